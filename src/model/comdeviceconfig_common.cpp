#include "comdeviceconfig.h"

// Common, mode and indication pages: scalar parameters of ids 1 to 35.

using namespace u_DevCommand_Base;

// --- Common page ---

QString T_ComDevice_Config::Get_Version() const {
    return ScalarText(1);
}

bool T_ComDevice_Config::Set_Version(const QString& s) {
    return SetScalarText(1, s);
}

qint32 T_ComDevice_Config::Get_Device_Type() const {
    return ScalarInt(3);
}

bool T_ComDevice_Config::Has_Device_Type() const {
    return Row(3) != nullptr;
}

QString T_ComDevice_Config::Get_File_Key() const {
    return GetText(5, 1, 1);
}

bool T_ComDevice_Config::Set_File_Key(const QString& s) {
    return SetText(5, 1, 1, s);
}

QString T_ComDevice_Config::Get_File_KeyOld() const {
    return GetText(5, 2, 1);
}

bool T_ComDevice_Config::Set_File_KeyOld(const QString& s) {
    return SetText(5, 2, 1, s);
}

QString T_ComDevice_Config::Get_Password() const {
    return ScalarText(6);
}

bool T_ComDevice_Config::Set_Password(const QString& s) {
    return SetScalarText(6, s);
}

QString T_ComDevice_Config::Get_Name() const {
    return ScalarText(7);
}

bool T_ComDevice_Config::Set_Name(const QString& s) {
    return SetScalarText(7, s);
}

QString T_ComDevice_Config::Get_PhoneNumber(qint32 n) const {
    return GetText(8, n, 1);
}

bool T_ComDevice_Config::Set_PhoneNumber(qint32 n, const QString& s) {
    return SetText(8, n, 1, s);
}

qint32 T_ComDevice_Config::Get_SIM_Mode() const {
    return ScalarInt(9);
}

bool T_ComDevice_Config::Set_SIM_Mode(qint32 v) {
    // 1 symmetric, 2 reserve; nothing else is a mode.
    return (v == 1 || v == 2) && SetScalarInt(9, v);
}

qint32 T_ComDevice_Config::Get_SIM_Delay() const {
    return ScalarInt(9, 2);
}

bool T_ComDevice_Config::Set_SIM_Delay(qint32 v) {
    return SetScalarInt(9, v, 2);
}

qint32 T_ComDevice_Config::Get_SIM_Delay_Limit(int which) const {
    return Limit(9, 2, which);
}

qint32 T_ComDevice_Config::Get_SIM_Master() const {
    return Row(10) ? ScalarInt(10) + 1 : 0;
}

bool T_ComDevice_Config::Set_SIM_Master(qint32 n) {
    return (n == 1 || n == 2) && SetScalarInt(10, n - 1);
}

qint32 T_ComDevice_Config::Get_CountConect() const {
    return ScalarInt(11);
}

bool T_ComDevice_Config::Set_CountConect(qint32 v) {
    return SetScalarInt(11, v);
}

qint32 T_ComDevice_Config::Get_CountConect_Limit(int which) const {
    return Limit(11, 1, which);
}

QString T_ComDevice_Config::Get_BalancePhone(qint32 n) const {
    return GetText(12, n, 2);
}

bool T_ComDevice_Config::Set_BalancePhone(qint32 n, const QString& s) {
    return SetText(12, n, 2, s);
}

qint32 T_ComDevice_Config::Get_BalanceDelay(qint32 n) const {
    return GetInt(12, n, 1);
}

bool T_ComDevice_Config::Set_BalanceDelay(qint32 n, qint32 v) {
    return SetInt(12, n, 1, v);
}

qint32 T_ComDevice_Config::Get_BalanceDelay_Limit(int which) const {
    return Limit(12, 1, which);
}

qint32 T_ComDevice_Config::Get_BalanceVal(qint32 n) const {
    return GetInt(13, n, 1);
}

bool T_ComDevice_Config::Set_BalanceVal(qint32 n, qint32 v) {
    return SetInt(13, n, 1, v);
}

qint32 T_ComDevice_Config::Get_BalanceVal_Limit(int which) const {
    return Limit(13, 1, which);
}

qint32 T_ComDevice_Config::Get_ChanalControl_Period() const {
    return ScalarInt(14, 2);
}

bool T_ComDevice_Config::Set_ChanalControl_Period(qint32 v) {
    return SetScalarInt(14, v, 2);
}

qint32 T_ComDevice_Config::Get_ChanalControl_Period_Limit(int which) const {
    return Limit(14, 2, which);
}

// Value 1 is a bit mask of the controlled channels: 0 Ethernet, 1 WiFi, 2 SIM1, 3 SIM2.
bool T_ComDevice_Config::Get_ChanalControl_List(int bit) const {
    if (bit < 0 || bit > 31) return false;
    return (static_cast<quint32>(ScalarInt(14)) >> bit) & 1u;
}

bool T_ComDevice_Config::Set_ChanalControl_List(int bit, bool on) {
    if (bit < 0 || bit > 31) return false;
    const quint32 mask = 1u << bit;
    const quint32 old = static_cast<quint32>(ScalarInt(14));
    return SetScalarInt(14, static_cast<qint32>(on ? old | mask : old & ~mask));
}

// --- Mode page ---

bool T_ComDevice_Config::Get_Mode_LockNoIP() const {
    return ScalarFlag(15);
}

bool T_ComDevice_Config::Set_Mode_LockNoIP(bool on) {
    return SetScalarFlag(15, on);
}

bool T_ComDevice_Config::Get_Mode_LogEnable() const {
    return ScalarFlag(16);
}

bool T_ComDevice_Config::Set_Mode_LogEnable(bool on) {
    return SetScalarFlag(16, on);
}

bool T_ComDevice_Config::Get_Mode_UnlockMode() const {
    return ScalarFlag(17);
}

bool T_ComDevice_Config::Set_Mode_UnlockMode(bool on) {
    return SetScalarFlag(17, on);
}

qint32 T_ComDevice_Config::Get_Mode_MasterIP() const {
    return ScalarInt(18);
}

bool T_ComDevice_Config::Set_Mode_MasterIP(qint32 v) {
    if (v < Limit(18, 1, 0) || v > Limit(18, 1, 2)) return false;
    return SetScalarInt(18, v);
}

qint32 T_ComDevice_Config::Get_Mode_PowerOffMode() const {
    return ScalarInt(19);
}

bool T_ComDevice_Config::Set_Mode_PowerOffMode(qint32 v) {
    return (v == 0 || v == 1) && SetScalarInt(19, v);
}

qint32 T_ComDevice_Config::Get_Mode_Accel() const {
    return ScalarInt(20);
}

bool T_ComDevice_Config::Set_Mode_Accel(qint32 v) {
    return SetScalarInt(20, v);
}

bool T_ComDevice_Config::Get_Mode_TypeGSM() const {
    return ScalarFlag(22);
}

bool T_ComDevice_Config::Set_Mode_TypeGSM(bool on) {
    return SetScalarFlag(22, on);
}

bool T_ComDevice_Config::Get_Mode_RadioKTS() const {
    return ScalarFlag(23);
}

bool T_ComDevice_Config::Set_Mode_RadioKTS(bool on) {
    return SetScalarFlag(23, on);
}

qint32 T_ComDevice_Config::Get_Mode_TimeGSMOff() const {
    return ScalarInt(24);
}

bool T_ComDevice_Config::Set_Mode_TimeGSMOff(qint32 v) {
    return SetScalarInt(24, v);
}

// --- Indication page ---

qint32 T_ComDevice_Config::Get_Indic_DutyDelay() const {
    return ScalarInt(21);
}

bool T_ComDevice_Config::Set_Indic_DutyDelay(qint32 v) {
    return SetScalarInt(21, v);
}

qint32 T_ComDevice_Config::Get_Indic_DutyDelay_Limit(int which) const {
    return Limit(21, 1, which);
}

qint32 T_ComDevice_Config::Get_Indic_IntZummer() const {
    return ScalarInt(25);
}

bool T_ComDevice_Config::Set_Indic_IntZummer(qint32 v) {
    return SetScalarInt(25, v);
}

qint32 T_ComDevice_Config::Get_Indic_Sirena() const {
    return ScalarInt(26);
}

bool T_ComDevice_Config::Set_Indic_Sirena(qint32 v) {
    return SetScalarInt(26, v);
}

qint32 T_ComDevice_Config::Get_Indic_Sirena_Limit(int which) const {
    return Limit(26, 1, which);
}

TSet256 T_ComDevice_Config::Get_Indic_Sirena_Parts() const {
    return GetSet(27, FirstIndex(27), 1);
}

bool T_ComDevice_Config::Set_Indic_Sirena_Parts(const TSet256& parts) {
    return SetSet(27, FirstIndex(27), 1, parts, Get_Part_Count());
}

bool T_ComDevice_Config::Get_Indic_ExtZummer() const {
    return ScalarFlag(28);
}

bool T_ComDevice_Config::Set_Indic_ExtZummer(bool on) {
    return SetScalarFlag(28, on);
}

qint32 T_ComDevice_Config::Get_Indic_Mode() const {
    return ScalarInt(29);
}

bool T_ComDevice_Config::Set_Indic_Mode(qint32 v) {
    return SetScalarInt(29, v);
}

qint32 T_ComDevice_Config::Get_Indic_ExtIndic() const {
    return ScalarInt(30);
}

bool T_ComDevice_Config::Set_Indic_ExtIndic(qint32 v) {
    return SetScalarInt(30, v);
}

qint32 T_ComDevice_Config::Get_Indic_ExtIndic_Limit(int which) const {
    return Limit(30, 1, which);
}

qint32 T_ComDevice_Config::Get_Indic_ExtIndicOff() const {
    return ScalarInt(31);
}

bool T_ComDevice_Config::Set_Indic_ExtIndicOff(qint32 v) {
    return SetScalarInt(31, v);
}

qint32 T_ComDevice_Config::Get_Indic_Zone() const {
    return ScalarInt(32);
}

bool T_ComDevice_Config::Set_Indic_Zone(qint32 v) {
    return SetScalarInt(32, v);
}

qint32 T_ComDevice_Config::Get_Indic_SirenaRadio() const {
    return ScalarInt(33);
}

bool T_ComDevice_Config::Set_Indic_SirenaRadio(qint32 v) {
    return SetScalarInt(33, v);
}

qint32 T_ComDevice_Config::Get_Indic_DropKTS_Time() const {
    return ScalarInt(34);
}

bool T_ComDevice_Config::Set_Indic_DropKTS_Time(qint32 v) {
    return SetScalarInt(34, v);
}

qint32 T_ComDevice_Config::Get_Indic_DropKTS_Time_Limit(int which) const {
    return Limit(34, 1, which);
}

qint32 T_ComDevice_Config::Get_Indic_ExtKbd_Mode() const {
    return ScalarInt(35);
}

bool T_ComDevice_Config::Set_Indic_ExtKbd_Mode(qint32 v) {
    return SetScalarInt(35, v);
}

bool T_ComDevice_Config::Has_ExtKbd_Mode() const {
    return Row(35) && !Params[35].empty();
}
