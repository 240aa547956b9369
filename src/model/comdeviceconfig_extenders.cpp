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

QString CountText(qint32 count) {
    return count > 0 ? QString::number(count) : NotSetText;
}

QString StartText(qint32 count, qint32 start, const QString& unset) {
    return count != 0 && start > 0 ? QString::number(start) : unset;
}

} // namespace

// --- RS-485 buses: no model has them ---

qint32 T_ComDevice_Config::Get_EXT_485_Mode(qint32 n) const {
    return GetInt(36, n, 1);
}

bool T_ComDevice_Config::Set_EXT_485_Mode(qint32 n, qint32 v) {
    return SetInt(36, n, 1, v);
}

qint32 T_ComDevice_Config::Get_EXT_485_Loaded_Count() const {
    return LoadedCount(36);
}

// --- Firmware update ---

bool T_ComDevice_Config::Get_EXT_UpdateSW_Auto() const {
    return ScalarFlagIsOne(98);
}

bool T_ComDevice_Config::Set_EXT_UpdateSW_Auto(bool on) {
    return SetScalarFlag(98, on);
}

QString T_ComDevice_Config::Get_EXT_UpdateSW_Site() const {
    return ScalarText(99);
}

bool T_ComDevice_Config::Set_EXT_UpdateSW_Site(const QString& s) {
    return SetScalarText(99, s);
}

// --- Expander slots ---

bool T_ComDevice_Config::Has_Loaded_EXT() const {
    return IsLoaded(37, 1);
}

qint32 T_ComDevice_Config::Get_EXT_Count() const {
    qint32 count = 0;
    for (qint32 slot = 1; slot <= Get_EXT_Slot_Count(); ++slot)
        count += Get_EXT_Type(slot) > 0 ? 1 : 0;
    return count;
}

qint32 T_ComDevice_Config::Get_EXT_By_Row(qint32 row) const {
    for (qint32 slot = 1; row >= 1 && slot <= Get_EXT_Slot_Count(); ++slot) {
        if (Get_EXT_Type(slot) > 0 && --row == 0) return slot;
    }
    return 0;
}

qint32 T_ComDevice_Config::Get_EXT_Type(qint32 n) const {
    return GetInt(37, n, 1);
}

QString T_ComDevice_Config::Get_EXT_Type_Text(qint32 n) const {
    if (!Row(37)) return {};
    const T_ComDevice* e = Entry(37, n);
    return e ? Extender::Get_Ext_Text(e->Value1, e->Text2) : NoExtenderText;
}

// --- Loops of an expander ---

qint32 T_ComDevice_Config::Get_EXT_ShleifCount(qint32 n) const {
    const T_ComDevice* e = Entry(38, n);
    return e && IsLoopExtender(Get_EXT_Type(n)) && e->Value2 >= 1 ? e->Value1 : 0;
}

QString T_ComDevice_Config::Get_EXT_ShleifCount_Text(qint32 n) const {
    return Row(38) ? CountText(GetInt(38, n, 1)) : QString();
}

bool T_ComDevice_Config::Set_EXT_StartShleif(qint32 n, qint32 v) {
    T_ComDevice* e = Entry(38, n);
    return e && e->Value1 != 0 && e->Set_Value(2, v);
}

QString T_ComDevice_Config::Get_EXT_StartShleif_Text(qint32 n) const {
    return Row(38) ? StartText(GetInt(38, n, 1), GetInt(38, n, 2), NoStartLoopText) : QString();
}

// --- Partition and keypad display ---

qint32 T_ComDevice_Config::Get_EXT_Part(qint32 n) const {
    return GetInt(39, n, 1);
}

bool T_ComDevice_Config::Set_EXT_Part(qint32 n, qint32 v) {
    return SetInt(39, n, 1, v);
}

QString T_ComDevice_Config::Get_EXT_Part_Text(qint32 n) const {
    if (!Row(39)) return {};
    const qint32 part = Get_EXT_Part(n);
    return Get_EXT_KbdMode(n) == 0 && part != 0 ? QString::number(part) : DashText;
}

qint32 T_ComDevice_Config::Get_EXT_KbdMode(qint32 n) const {
    return GetInt(40, n, 1);
}

bool T_ComDevice_Config::Set_EXT_KbdMode(qint32 n, qint32 v) {
    return SetInt(40, n, 1, v);
}

QString T_ComDevice_Config::Get_EXT_KbdMode_Text(qint32 n) const {
    if (!Row(40)) return {};
    const T_ComDevice* e = Entry(40, n);
    return e ? Extender::Get_Type_Text(e->Value1) : DefaultKbdModeText;
}

qint32 T_ComDevice_Config::Get_EXT_KbdStart(qint32 n) const {
    return GetInt(40, n, 2);
}

bool T_ComDevice_Config::Set_EXT_KbdStart(qint32 n, qint32 v) {
    return SetInt(40, n, 2, v);
}

// Mode 0 starts at loop 1, mode 1 shows partitions, mode 2 starts at the given loop.
QString T_ComDevice_Config::Get_EXT_KbdStart_Text(qint32 n) const {
    if (!Row(40)) return {};
    const T_ComDevice* e = Entry(40, n);
    if (!e) return DashText;
    if (e->Value1 == 0) return QStringLiteral("1");
    if (e->Value1 == 2) return e->Value2 < 0 ? QString() : QString::number(e->Value2);
    return DashText;
}

// --- Relays of an expander ---

qint32 T_ComDevice_Config::Get_EXT_ReleCount(qint32 n) const {
    const T_ComDevice* e = Entry(41, n);
    return e && Get_EXT_Type(n) == ReleExtenderType && e->Value2 >= 1 ? e->Value1 : 0;
}

QString T_ComDevice_Config::Get_EXT_ReleCount_Text(qint32 n) const {
    return Row(41) ? CountText(GetInt(41, n, 1)) : QString();
}

bool T_ComDevice_Config::Set_EXT_StartRele(qint32 n, qint32 v) {
    T_ComDevice* e = Entry(41, n);
    return e && e->Value1 != 0 && e->Set_Value(2, v);
}

QString T_ComDevice_Config::Get_EXT_StartRele_Text(qint32 n) const {
    return Row(41) ? StartText(GetInt(41, n, 1), GetInt(41, n, 2), NoStartReleText) : QString();
}
