/*
 * Stores each key's right and name in one text value: an optional mark character followed by the
 * name, at most 10 characters together. The key code sits in value 2 of the same Keys entry. The
 * helpers convert between a mark and a right number, and the getters and setters split or rebuild
 * that text, so changing the right keeps the name and changing the name keeps the right. Also
 * builds a key's caption and a comma list of key numbers from a set.
 */
#include "comdeviceconfig.h"

// Keys and users (ids 68 to 71), and the key-list text.

using namespace u_DevCommand_Base;

namespace {

// The key's right is a mark in front of its name: none, "!", "*", "#", "@".
constexpr int KeyTypeCount = 5;
// Slot 0 is the unmarked type; TypeOfMark starts at 1 so it never matches it.
constexpr char16_t KeyMarks[KeyTypeCount] = {0, u'!', u'*', u'#', u'@'};
constexpr qsizetype KeyTextMax = 10;
constexpr qsizetype KeyCodeLength = 12;

qint32 TypeOfMark(const QString& text) {
    if (text.isEmpty()) return 0;
    for (int type = 1; type < KeyTypeCount; ++type) {
        if (text.at(0) == QChar(KeyMarks[type])) return type;
    }
    return 0;
}

QString MarkOf(qint32 type) {
    return type >= 1 && type < KeyTypeCount ? QString(QChar(KeyMarks[type])) : QString();
}

} // namespace

qint32 T_ComDevice_Config::Get_Key_Type(qint32 n) const {
    return TypeOfMark(GetText(ParamId::Keys, n, 1));
}

QString T_ComDevice_Config::Get_Key_Name(qint32 n) const {
    const QString text = GetText(ParamId::Keys, n, 1);
    // With a mark, the text is cut to 10 characters and then the first character is dropped, so
    // "!Guard" gives "Guard".
    return TypeOfMark(text) == 0 ? text : text.left(KeyTextMax).mid(1);
}

bool T_ComDevice_Config::Set_Key_Name(qint32 n, const QString& s) {
    // The current mark is kept and counts toward the 10 characters, so a marked key's name keeps
    // at most 9.
    return SetText(ParamId::Keys, n, 1, QString(MarkOf(Get_Key_Type(n)) + s).left(KeyTextMax));
}

bool T_ComDevice_Config::Set_Key_Type(qint32 n, qint32 type) {
    if (type < 0 || type >= KeyTypeCount) return false; // not a key right: keep the key as it is
    // The name is read before the text is rewritten, so only the mark changes.
    return SetText(ParamId::Keys, n, 1, QString(MarkOf(type) + Get_Key_Name(n)).left(KeyTextMax));
}

QString T_ComDevice_Config::Get_Key_Code(qint32 n) const {
    return GetText(ParamId::Keys, n, 2);
}

bool T_ComDevice_Config::Set_Key_Code(qint32 n, const QString& s) {
    QString code = s;
    // Short codes are right-padded with '0' to 12 characters, so "ABC" gains nine zeros. Empty
    // codes and codes of 12 or more characters are stored unchanged.
    if (!code.isEmpty() && code.size() < KeyCodeLength)
        code += QString(KeyCodeLength - code.size(), u'0');
    return SetText(ParamId::Keys, n, 2, code);
}

QString T_ComDevice_Config::Get_Key_Caption(qint32 n) const {
    if (!Entry(ParamId::Keys, n)) return {};
    // Key 7 gets the prefix followed by "007".
    QString caption = QStringLiteral("Ключ №") + QString::number(n).rightJustified(3, u'0');
    const QString name = Get_Key_Name(n);
    if (!name.isEmpty()) caption += QStringLiteral("(\"") + name + QStringLiteral("\")");
    return caption;
}

TSet256 T_ComDevice_Config::Get_Key_Parts(qint32 n) const {
    return GetSet(ParamId::Key_Parts, n, 1);
}

bool T_ComDevice_Config::Set_Key_Parts(qint32 n, const TSet256& parts) {
    return SetSet(ParamId::Key_Parts, n, 1, parts, Get_Part_Count());
}

qint32 T_ComDevice_Config::Get_Key_CryMode() const {
    return ScalarInt(ParamId::Key_CryMode);
}

bool T_ComDevice_Config::Set_Key_CryMode(qint32 v) {
    return SetScalarInt(ParamId::Key_CryMode, v);
}

QString T_ComDevice_Config::Get_Key_CryCode(qint32 n) const {
    return GetText(ParamId::Key_CryCode, n, 1);
}

bool T_ComDevice_Config::Set_Key_CryCode(qint32 n, const QString& s) {
    return SetText(ParamId::Key_CryCode, n, 1, s);
}

QString T_ComDevice_Config::Keys_To_Str(const TSet256& keys) {
    QString text;
    // Only bits 1 up to the key count are listed, with the count capped at 255; bit 0 and bits
    // above the count are ignored. Keys {2, 5, 9} with 8 keys give "2,5".
    const qint32 count = std::min<qint32>(Get_Key_Count(), 255);
    for (qint32 k = 1; k <= count; ++k) {
        if (!keys.test(static_cast<std::size_t>(k))) continue;
        if (!text.isEmpty()) text += u',';
        text += QString::number(k);
    }
    return text;
}
