/*
 * Reads and edits the expander slots with their loops, relays, partition and keypad display, plus
 * the RS-485 bus modes and the firmware update settings. A slot number n is the entry number in
 * each per-slot row (EXT_Type, EXT_Shleifs, EXT_Reles, EXT_Part, EXT_KbdMode), so one slot's data
 * is spread over several rows read with the same n. The _Text getters return an empty string when
 * their row is absent, a placeholder when the slot's entry is missing, and otherwise text built
 * from the entry's values. Loop counts are reported only for expander types 1 to 3, and relay
 * counts only for type 4.
 */
#include "comdeviceconfig.h"

#include "extender.h"

// Expander slots, the RS-485 buses and the firmware update (ids 36 to 41, 98, 99).

using namespace u_DevCommand_Base;

namespace {

const QString NoExtenderText =
    QStringLiteral("расширитель не назначен|Не задано привязки расширителя");
const QString DefaultKbdModeText = QStringLiteral("шл.рзд.|Отображаются шлейфы выбранного раздела");
const QString NotSetText = QStringLiteral("не задано");
const QString NoStartLoopText = QStringLiteral("шлейф не задан");
const QString NoStartReleText = QStringLiteral("реле не задано");
const QString DashText = QStringLiteral("-");

// Expander types with loops of their own bus, and the relay expander.
bool IsLoopExtender(qint32 type) {
    return type >= 1 && type <= 3;
}
constexpr qint32 ReleExtenderType = 4;

// A count of zero or below shows NotSetText; 16 shows "16".
QString CountText(qint32 count) {
    return count > 0 ? QString::number(count) : NotSetText;
}

// The start shows only when the count is nonzero and the start is positive. Count 8 with start 17
// gives "17", while count 0 or start 0 gives the unset text passed in.
QString StartText(qint32 count, qint32 start, const QString& unset) {
    return count != 0 && start > 0 ? QString::number(start) : unset;
}

} // namespace

// --- RS-485 buses: no model has them ---

qint32 T_ComDevice_Config::Get_EXT_485_Mode(qint32 n) const {
    return GetInt(ParamId::EXT_485, n, 1);
}

bool T_ComDevice_Config::Set_EXT_485_Mode(qint32 n, qint32 v) {
    return SetInt(ParamId::EXT_485, n, 1, v);
}

qint32 T_ComDevice_Config::Get_EXT_485_Loaded_Count() const {
    return LoadedCount(ParamId::EXT_485);
}

// --- Firmware update ---

bool T_ComDevice_Config::Get_EXT_UpdateSW_Auto() const {
    return ScalarFlagIsOne(ParamId::UpdateSW_Auto);
}

bool T_ComDevice_Config::Set_EXT_UpdateSW_Auto(bool on) {
    return SetScalarFlag(ParamId::UpdateSW_Auto, on);
}

QString T_ComDevice_Config::Get_EXT_UpdateSW_Site() const {
    return ScalarText(ParamId::UpdateSW_Site);
}

bool T_ComDevice_Config::Set_EXT_UpdateSW_Site(const QString& s) {
    return SetScalarText(ParamId::UpdateSW_Site, s);
}

// --- Expander slots ---

bool T_ComDevice_Config::Has_Loaded_EXT() const {
    return IsLoaded(ParamId::EXT_Type, 1);
}

// Counts the slots whose type is above zero across all Get_EXT_Slot_Count() slots; empty slots
// between them do not end the scan.
qint32 T_ComDevice_Config::Get_EXT_Count() const {
    qint32 count = 0;
    for (qint32 slot = 1; slot <= Get_EXT_Slot_Count(); ++slot)
        count += Get_EXT_Type(slot) > 0 ? 1 : 0;
    return count;
}

// Maps a 1-based row of a list of occupied slots to its slot number. With slot types 2, 0, 4, row
// 2 skips empty slot 2 and returns slot 3. A row below 1 or past the last occupied slot returns 0.
qint32 T_ComDevice_Config::Get_EXT_By_Row(qint32 row) const {
    for (qint32 slot = 1; row >= 1 && slot <= Get_EXT_Slot_Count(); ++slot) {
        if (Get_EXT_Type(slot) > 0 && --row == 0) return slot;
    }
    return 0;
}

qint32 T_ComDevice_Config::Get_EXT_Type(qint32 n) const {
    return GetInt(ParamId::EXT_Type, n, 1);
}

QString T_ComDevice_Config::Get_EXT_Type_Text(qint32 n) const {
    if (!Row(ParamId::EXT_Type)) return {};
    const T_ComDevice* e = Entry(ParamId::EXT_Type, n);
    // A missing entry for slot n shows NoExtenderText; otherwise the text comes from the entry's
    // type in Value1 and its Text2.
    return e ? Extender::Get_Ext_Text(e->Value1, e->Text2) : NoExtenderText;
}

// --- Loops of an expander ---

qint32 T_ComDevice_Config::Get_EXT_ShleifCount(qint32 n) const {
    // Both the loop-expander type and Value2 >= 1 must hold, otherwise the count reads 0 even if
    // Value1 holds a number.
    const T_ComDevice* e = Entry(ParamId::EXT_Shleifs, n);
    return e && IsLoopExtender(Get_EXT_Type(n)) && e->Value2 >= 1 ? e->Value1 : 0;
}

QString T_ComDevice_Config::Get_EXT_ShleifCount_Text(qint32 n) const {
    return Row(ParamId::EXT_Shleifs) ? CountText(GetInt(ParamId::EXT_Shleifs, n, 1)) : QString();
}

bool T_ComDevice_Config::Set_EXT_StartShleif(qint32 n, qint32 v) {
    T_ComDevice* e = Entry(ParamId::EXT_Shleifs, n);
    // A start loop is stored only for an entry whose loop count in Value1 is nonzero; otherwise it
    // returns false and writes nothing.
    return e && e->Value1 != 0 && e->Set_Value(2, v);
}

QString T_ComDevice_Config::Get_EXT_StartShleif_Text(qint32 n) const {
    return Row(ParamId::EXT_Shleifs)
               ? StartText(GetInt(ParamId::EXT_Shleifs, n, 1), GetInt(ParamId::EXT_Shleifs, n, 2),
                           NoStartLoopText)
               : QString();
}

// --- Partition and keypad display ---

qint32 T_ComDevice_Config::Get_EXT_Part(qint32 n) const {
    return GetInt(ParamId::EXT_Part, n, 1);
}

bool T_ComDevice_Config::Set_EXT_Part(qint32 n, qint32 v) {
    return SetInt(ParamId::EXT_Part, n, 1, v);
}

QString T_ComDevice_Config::Get_EXT_Part_Text(qint32 n) const {
    if (!Row(ParamId::EXT_Part)) return {};
    const qint32 part = Get_EXT_Part(n);
    // The partition number shows only in keypad mode 0 and when it is nonzero; any other mode, or
    // partition 0, shows a dash.
    return Get_EXT_KbdMode(n) == 0 && part != 0 ? QString::number(part) : DashText;
}

qint32 T_ComDevice_Config::Get_EXT_KbdMode(qint32 n) const {
    return GetInt(ParamId::EXT_KbdMode, n, 1);
}

bool T_ComDevice_Config::Set_EXT_KbdMode(qint32 n, qint32 v) {
    return SetInt(ParamId::EXT_KbdMode, n, 1, v);
}

QString T_ComDevice_Config::Get_EXT_KbdMode_Text(qint32 n) const {
    if (!Row(ParamId::EXT_KbdMode)) return {};
    const T_ComDevice* e = Entry(ParamId::EXT_KbdMode, n);
    return e ? Extender::Get_Type_Text(e->Value1) : DefaultKbdModeText;
}

qint32 T_ComDevice_Config::Get_EXT_KbdStart(qint32 n) const {
    return GetInt(ParamId::EXT_KbdMode, n, 2);
}

bool T_ComDevice_Config::Set_EXT_KbdStart(qint32 n, qint32 v) {
    return SetInt(ParamId::EXT_KbdMode, n, 2, v);
}

// Mode 0 starts at loop 1, mode 1 shows partitions, mode 2 starts at the given loop.
QString T_ComDevice_Config::Get_EXT_KbdStart_Text(qint32 n) const {
    if (!Row(ParamId::EXT_KbdMode)) return {};
    const T_ComDevice* e = Entry(ParamId::EXT_KbdMode, n);
    if (!e) return DashText;
    if (e->Value1 == 0) return QStringLiteral("1");
    // In mode 2 a negative start gives an empty string rather than a dash.
    if (e->Value1 == 2) return e->Value2 < 0 ? QString() : QString::number(e->Value2);
    return DashText;
}

// --- Relays of an expander ---

qint32 T_ComDevice_Config::Get_EXT_ReleCount(qint32 n) const {
    const T_ComDevice* e = Entry(ParamId::EXT_Reles, n);
    // Mirrors Get_EXT_ShleifCount: a relay count needs expander type 4 and Value2 >= 1.
    return e && Get_EXT_Type(n) == ReleExtenderType && e->Value2 >= 1 ? e->Value1 : 0;
}

QString T_ComDevice_Config::Get_EXT_ReleCount_Text(qint32 n) const {
    return Row(ParamId::EXT_Reles) ? CountText(GetInt(ParamId::EXT_Reles, n, 1)) : QString();
}

bool T_ComDevice_Config::Set_EXT_StartRele(qint32 n, qint32 v) {
    T_ComDevice* e = Entry(ParamId::EXT_Reles, n);
    // As with loops, a start relay is written only when the entry's relay count is nonzero.
    return e && e->Value1 != 0 && e->Set_Value(2, v);
}

QString T_ComDevice_Config::Get_EXT_StartRele_Text(qint32 n) const {
    return Row(ParamId::EXT_Reles) ? StartText(GetInt(ParamId::EXT_Reles, n, 1),
                                               GetInt(ParamId::EXT_Reles, n, 2), NoStartReleText)
                                   : QString();
}
