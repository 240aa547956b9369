/*
 * Keeps the per-user settings (the last chosen model, the hint switch, the port and each model's
 * save parameters) in a QSettings store: the registry or native settings file, or a given INI
 * file. Load reads the top-level values, then each keyed model row from the subkey that Key_Path
 * names, and Save writes the same keys back and syncs. Reads go through Read_Int and Read_Text,
 * which turn values of the wrong kind into nothing so that each caller's default applies.
 * Path_Default must be set before Load, as it is every row's default save path.
 */
#include "regdevice.h"

#include <QSettings>

#include <limits>

using namespace u_DevCommand_Base;

namespace {

// Every model key lies below the base key of row 0; the store is opened at the base.
QString Base_Key() {
    return Device_Images[0].Reg_Key.toString();
}

// Allows an optional leading minus and one to 18 digits, so the number always fits in a qint64:
// "-42" passes, while "-", "", "+5" and "4.0" fail.
bool Is_Plain_Integer(const QString& text) {
    const int start = text.startsWith(u'-') ? 1 : 0;
    if (text.size() <= start || text.size() - start > 18) return false;
    for (int i = start; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return false;
    return true;
}

bool Is_Integer_Kind(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<QSettings> Open_User_Store() {
#ifdef Q_OS_WIN
    // The path runs from the current user's hive to the base key; trailing backslashes are cut so
    // that the path names the key itself.
    QString path = QStringLiteral("HKEY_CURRENT_USER\\") + Base_Key();
    while (path.endsWith(u'\\'))
        path.chop(1);
    return std::make_unique<QSettings>(path, QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Varnek"), QStringLiteral("Velmora"));
#endif
}

} // namespace

T_RegDevice::T_RegDevice() : m_store(Open_User_Store()) {
#ifdef Q_OS_WIN
    m_typed = true; // the registry keeps DWORDs and strings apart
#endif
}

T_RegDevice::T_RegDevice(const QString& iniFile)
    : m_store(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

T_RegDevice::~T_RegDevice() = default;

QString T_RegDevice::Location() const {
    return m_store->fileName();
}

// Group headers have a name but no key: nothing of theirs is ever read or written.
bool T_RegDevice::Has_Key(int row) {
    return !Device_Images[row].Full_Name.isEmpty() && !Device_Images[row].Reg_Key.isEmpty();
}

// The row's key relative to the base key, "/"-separated; empty for the base itself.
QString T_RegDevice::Key_Path(int row) {
    // Example: base "A\B\" and row key "A\B\C\" give "C\", then "C/". Trailing slashes are cut and
    // one is put back, so k + name reads "C/name". A row keyed at the base gives "", putting its
    // names at the top.
    QString key = Device_Images[row].Reg_Key.toString();
    const QString base = Base_Key();
    if (key.startsWith(base)) key.remove(0, base.size());
    key.replace(u'\\', u'/');
    while (key.endsWith(u'/'))
        key.chop(1);
    return key.isEmpty() ? key : key + u'/';
}

std::optional<qint64> T_RegDevice::Read_Int(const QString& key) const {
    const QVariant v = m_store->value(key);
    if (Is_Integer_Kind(v)) return v.toLongLong();
    // A text store keeps every value as text; the registry must hold a number.
    if (!m_typed && v.typeId() == QMetaType::QString && Is_Plain_Integer(v.toString()))
        return v.toString().toLongLong();
    return std::nullopt;
}

std::optional<QString> T_RegDevice::Read_Text(const QString& key) const {
    const QVariant v = m_store->value(key);
    if (v.typeId() == QMetaType::QString) return v.toString();
    return std::nullopt;
}

quint8 T_RegDevice::Read_Flag(const QString& key, quint8 def) const {
    const std::optional<qint64> v = Read_Int(key);
    // Any nonzero number reads as 1, so a stored 5 gives flag 1; a missing or non-numeric value
    // gives def.
    return v ? quint8(*v != 0) : def;
}

quint8 T_RegDevice::Read_Kind(const QString& key, quint8 def) const {
    const std::optional<qint64> v = Read_Int(key);
    // Only 0 to 4 are valid part kinds; a stored 7 or -1 falls back to def.
    return v && *v >= 0 && *v <= 4 ? quint8(*v) : def;
}

QString T_RegDevice::Read_String(const QString& key, const QString& def) const {
    return Read_Text(key).value_or(def);
}

void T_RegDevice::Load() {
    Device = Get_Current_Device();
    if (const std::optional<qint64> device = Read_Int(QStringLiteral("Device"))) {
        // Only the low byte is kept, so a stored 258 becomes 2.
        Device = quint8(*device & 0xFF);
        Set_Current_Device(Device); // takes only selectable models
    }
    HideHint = Read_Flag(QStringLiteral("HideHint"), 0);
    const std::optional<qint64> port = Read_Int(QStringLiteral("PortTM"));
    // A missing port, or one outside the qint32 range, gives 0 rather than a truncated value.
    PortTM = port && *port >= std::numeric_limits<qint32>::min() &&
                     *port <= std::numeric_limits<qint32>::max()
                 ? qint32(*port)
                 : 0;
    // Row 0 is the base and holds the top-level values, so rows start at 1; rows without a key are
    // skipped, as Save skips them.
    for (int row = 1; row <= DeviceCurrent; ++row)
        if (Has_Key(row)) Load_Row(row);
}

void T_RegDevice::Load_Row(int row) {
    const QString k = Key_Path(row);
    // A default-constructed TSaveParam supplies each field's default, except the save path, which
    // takes Path_Default, and the prefix, which takes the model's short identifier.
    const TSaveParam def;
    TSaveParam& p = Save_Params[row];
    p.ListModeOpenSave = Read_Flag(k + u"ListModeOpenSave", def.ListModeOpenSave);
    p.ListPathSave = Read_String(k + u"ListPathSave", Path_Default);
    p.MaskMode = Read_Flag(k + u"MaskMode", def.MaskMode);
    p.MaskPref = Read_String(k + u"MaskPref", Device_Images[row].Short_Ident.toString());
    p.MaskDelim1 = Read_String(k + u"MaskDelim1", def.MaskDelim1);
    p.MaskDelim2 = Read_String(k + u"MaskDelim2", def.MaskDelim2);
    p.MaskDelim3 = Read_String(k + u"MaskDelim3", def.MaskDelim3);
    p.MaskSuff = Read_String(k + u"MaskSuff", def.MaskSuff);
    p.MaskIdent1 = Read_Kind(k + u"MaskIdent1", def.MaskIdent1);
    p.MaskIdent2 = Read_Kind(k + u"MaskIdent2", def.MaskIdent2);
    p.MaskIdent3 = Read_Kind(k + u"MaskIdent3", def.MaskIdent3);
    p.MaskIdent4 = Read_Kind(k + u"MaskIdent4", def.MaskIdent4);
}

bool T_RegDevice::Save() {
    // Numbers are written as int so that the registry stores them as numbers and Read_Int finds an
    // integer kind again; flags are written as 0 or 1.
    m_store->setValue(QStringLiteral("Device"), int(Device));
    m_store->setValue(QStringLiteral("HideHint"), int(HideHint != 0));
    m_store->setValue(QStringLiteral("PortTM"), PortTM);
    for (int row = 1; row <= DeviceCurrent; ++row)
        if (Has_Key(row)) Save_Row(row);
    return Sync();
}

void T_RegDevice::Save_Row(int row) {
    const QString k = Key_Path(row);
    const TSaveParam& p = Save_Params[row];
    m_store->setValue(k + u"ListModeOpenSave", int(p.ListModeOpenSave != 0));
    m_store->setValue(k + u"ListPathSave", p.ListPathSave);
    m_store->setValue(k + u"MaskMode", int(p.MaskMode != 0));
    m_store->setValue(k + u"MaskPref", p.MaskPref);
    m_store->setValue(k + u"MaskDelim1", p.MaskDelim1);
    m_store->setValue(k + u"MaskDelim2", p.MaskDelim2);
    m_store->setValue(k + u"MaskDelim3", p.MaskDelim3);
    m_store->setValue(k + u"MaskSuff", p.MaskSuff);
    m_store->setValue(k + u"MaskIdent1", int(p.MaskIdent1));
    m_store->setValue(k + u"MaskIdent2", int(p.MaskIdent2));
    m_store->setValue(k + u"MaskIdent3", int(p.MaskIdent3));
    m_store->setValue(k + u"MaskIdent4", int(p.MaskIdent4));
}

bool T_RegDevice::Save_Device(quint8 device) {
    Device = device;
    m_store->setValue(QStringLiteral("Device"), int(Device));
    return Sync();
}

bool T_RegDevice::Sync() {
    // The status left after sync tells whether the pending writes reached the store.
    m_store->sync();
    return m_store->status() == QSettings::NoError;
}
