/*
 * Exposes the scalar settings of the common, mode and indication pages as typed getters and
 * setters over parameter rows, each addressed by a ParamId, an entry number and a value number.
 * Getters read through ScalarInt, ScalarText, ScalarFlag, GetText and GetInt, and setters return
 * whatever the matching store helper returns. A few setters check the value first and return false
 * without writing. Limit gives the bounds of a value. Several settings share one row and differ
 * only in value number, so a change to a row's layout touches more than one accessor.
 */
#include "comdeviceconfig.h"

// Common, mode and indication pages: scalar parameters of ids 1 to 35.

using namespace u_DevCommand_Base;

// --- Common page ---

QString T_ComDevice_Config::Get_Version() const {
    return ScalarText(ParamId::Version);
}

bool T_ComDevice_Config::Set_Version(const QString& s) {
    return SetScalarText(ParamId::Version, s);
}

qint32 T_ComDevice_Config::Get_Device_Type() const {
    return ScalarInt(ParamId::Device_Type);
}

// Checks only that the Device_Type row exists, whatever value it holds.
bool T_ComDevice_Config::Has_Device_Type() const {
    return Row(ParamId::Device_Type) != nullptr;
}

// File_Key holds two entries, both read as value 1: entry 1 is read here and entry 2 by
// Get_File_KeyOld.
QString T_ComDevice_Config::Get_File_Key() const {
    return GetText(ParamId::File_Key, 1, 1);
}

bool T_ComDevice_Config::Set_File_Key(const QString& s) {
    return SetText(ParamId::File_Key, 1, 1, s);
}

QString T_ComDevice_Config::Get_File_KeyOld() const {
    return GetText(ParamId::File_Key, 2, 1);
}

bool T_ComDevice_Config::Set_File_KeyOld(const QString& s) {
    return SetText(ParamId::File_Key, 2, 1, s);
}

QString T_ComDevice_Config::Get_Password() const {
    return ScalarText(ParamId::Password);
}

bool T_ComDevice_Config::Set_Password(const QString& s) {
    return SetScalarText(ParamId::Password, s);
}

QString T_ComDevice_Config::Get_Name() const {
    return ScalarText(ParamId::Name);
}

bool T_ComDevice_Config::Set_Name(const QString& s) {
    return SetScalarText(ParamId::Name, s);
}

QString T_ComDevice_Config::Get_PhoneNumber(qint32 n) const {
    return GetText(ParamId::PhoneNumber, n, 1);
}

bool T_ComDevice_Config::Set_PhoneNumber(qint32 n, const QString& s) {
    return SetText(ParamId::PhoneNumber, n, 1, s);
}

qint32 T_ComDevice_Config::Get_SIM_Mode() const {
    return ScalarInt(ParamId::SIM_Mode);
}

// The && short-circuits, so a rejected mode returns false and the stored value stays as it was.
bool T_ComDevice_Config::Set_SIM_Mode(qint32 v) {
    // 1 symmetric, 2 reserve; nothing else is a mode.
    return (v == 1 || v == 2) && SetScalarInt(ParamId::SIM_Mode, v);
}

// The delay is value 2 of the SIM_Mode row, so it is stored and limited alongside the mode in
// value 1 rather than in a parameter of its own.
qint32 T_ComDevice_Config::Get_SIM_Delay() const {
    return ScalarInt(ParamId::SIM_Mode, 2);
}

bool T_ComDevice_Config::Set_SIM_Delay(qint32 v) {
    return SetScalarInt(ParamId::SIM_Mode, v, 2);
}

// Which selects the bound: Set_Mode_MasterIP reads which 0 as the lowest allowed value and which 2
// as the highest.
qint32 T_ComDevice_Config::Get_SIM_Delay_Limit(int which) const {
    return Limit(ParamId::SIM_Mode, 2, which);
}

// The row stores the master SIM zero-based while callers see 1 or 2. Stored 0 reads as 1 and
// stored 1 reads as 2. A missing row reads as 0, which is not a SIM number.
qint32 T_ComDevice_Config::Get_SIM_Master() const {
    return Row(ParamId::SIM_Master) ? ScalarInt(ParamId::SIM_Master) + 1 : 0;
}

// This is the inverse of Get_SIM_Master: only 1 or 2 is accepted, and n - 1 is stored, so setting
// 2 writes 1.
bool T_ComDevice_Config::Set_SIM_Master(qint32 n) {
    return (n == 1 || n == 2) && SetScalarInt(ParamId::SIM_Master, n - 1);
}

qint32 T_ComDevice_Config::Get_CountConect() const {
    return ScalarInt(ParamId::CountConect);
}

bool T_ComDevice_Config::Set_CountConect(qint32 v) {
    return SetScalarInt(ParamId::CountConect, v);
}

qint32 T_ComDevice_Config::Get_CountConect_Limit(int which) const {
    return Limit(ParamId::CountConect, 1, which);
}

// Each Balance entry carries a phone as text in value 2 and a delay as a number in value 1, so
// this and Get_BalanceDelay address the same entry n.
QString T_ComDevice_Config::Get_BalancePhone(qint32 n) const {
    return GetText(ParamId::Balance, n, 2);
}

bool T_ComDevice_Config::Set_BalancePhone(qint32 n, const QString& s) {
    return SetText(ParamId::Balance, n, 2, s);
}

qint32 T_ComDevice_Config::Get_BalanceDelay(qint32 n) const {
    return GetInt(ParamId::Balance, n, 1);
}

bool T_ComDevice_Config::Set_BalanceDelay(qint32 n, qint32 v) {
    return SetInt(ParamId::Balance, n, 1, v);
}

qint32 T_ComDevice_Config::Get_BalanceDelay_Limit(int which) const {
    return Limit(ParamId::Balance, 1, which);
}

qint32 T_ComDevice_Config::Get_BalanceVal(qint32 n) const {
    return GetInt(ParamId::BalanceVal, n, 1);
}

bool T_ComDevice_Config::Set_BalanceVal(qint32 n, qint32 v) {
    return SetInt(ParamId::BalanceVal, n, 1, v);
}

qint32 T_ComDevice_Config::Get_BalanceVal_Limit(int which) const {
    return Limit(ParamId::BalanceVal, 1, which);
}

// The period is value 2 of the ChanalControl row; value 1 of that row is the channel mask used by
// Get_ChanalControl_List.
qint32 T_ComDevice_Config::Get_ChanalControl_Period() const {
    return ScalarInt(ParamId::ChanalControl, 2);
}

bool T_ComDevice_Config::Set_ChanalControl_Period(qint32 v) {
    return SetScalarInt(ParamId::ChanalControl, v, 2);
}

qint32 T_ComDevice_Config::Get_ChanalControl_Period_Limit(int which) const {
    return Limit(ParamId::ChanalControl, 2, which);
}

// Value 1 is a bit mask of the controlled channels: 0 Ethernet, 1 WiFi, 2 SIM1, 3 SIM2.
bool T_ComDevice_Config::Get_ChanalControl_List(int bit) const {
    // Bits outside 0..31 return false, which also keeps the shift inside the width of quint32.
    // With a mask of 5, bit 2 gives (5 >> 2) & 1 = 1, so it returns true.
    if (bit < 0 || bit > 31) return false;
    return (static_cast<quint32>(ScalarInt(ParamId::ChanalControl)) >> bit) & 1u;
}

bool T_ComDevice_Config::Set_ChanalControl_List(int bit, bool on) {
    if (bit < 0 || bit > 31) return false;
    // This is a read-modify-write of value 1 that changes only the chosen bit. With old mask 5,
    // switching bit 3 on stores 5 | 8 = 13, and switching bit 0 off stores 5 & ~1 = 4. Working in
    // quint32 keeps 1u << 31 an unsigned shift.
    const quint32 mask = 1u << bit;
    const quint32 old = static_cast<quint32>(ScalarInt(ParamId::ChanalControl));
    return SetScalarInt(ParamId::ChanalControl, static_cast<qint32>(on ? old | mask : old & ~mask));
}

// --- Mode page ---

bool T_ComDevice_Config::Get_Mode_LockNoIP() const {
    return ScalarFlag(ParamId::LockNoIP);
}

bool T_ComDevice_Config::Set_Mode_LockNoIP(bool on) {
    return SetScalarFlag(ParamId::LockNoIP, on);
}

bool T_ComDevice_Config::Get_Mode_LogEnable() const {
    return ScalarFlag(ParamId::LogEnable);
}

bool T_ComDevice_Config::Set_Mode_LogEnable(bool on) {
    return SetScalarFlag(ParamId::LogEnable, on);
}

bool T_ComDevice_Config::Get_Mode_UnlockMode() const {
    return ScalarFlag(ParamId::UnlockMode);
}

bool T_ComDevice_Config::Set_Mode_UnlockMode(bool on) {
    return SetScalarFlag(ParamId::UnlockMode, on);
}

qint32 T_ComDevice_Config::Get_Mode_MasterIP() const {
    return ScalarInt(ParamId::MasterIP);
}

bool T_ComDevice_Config::Set_Mode_MasterIP(qint32 v) {
    // The range comes from the row itself, with which 0 as low and which 2 as high, so a value
    // outside the model's limits is refused before anything is written.
    if (v < Limit(ParamId::MasterIP, 1, 0) || v > Limit(ParamId::MasterIP, 1, 2)) return false;
    return SetScalarInt(ParamId::MasterIP, v);
}

qint32 T_ComDevice_Config::Get_Mode_PowerOffMode() const {
    return ScalarInt(ParamId::PowerOffMode);
}

bool T_ComDevice_Config::Set_Mode_PowerOffMode(qint32 v) {
    // Only 0 and 1 are stored; any other value returns false and keeps the old mode.
    return (v == 0 || v == 1) && SetScalarInt(ParamId::PowerOffMode, v);
}

qint32 T_ComDevice_Config::Get_Mode_Accel() const {
    return ScalarInt(ParamId::Accel);
}

bool T_ComDevice_Config::Set_Mode_Accel(qint32 v) {
    return SetScalarInt(ParamId::Accel, v);
}

bool T_ComDevice_Config::Get_Mode_TypeGSM() const {
    return ScalarFlag(ParamId::TypeGSM);
}

bool T_ComDevice_Config::Set_Mode_TypeGSM(bool on) {
    return SetScalarFlag(ParamId::TypeGSM, on);
}

bool T_ComDevice_Config::Get_Mode_RadioKTS() const {
    return ScalarFlag(ParamId::RadioKTS);
}

bool T_ComDevice_Config::Set_Mode_RadioKTS(bool on) {
    return SetScalarFlag(ParamId::RadioKTS, on);
}

qint32 T_ComDevice_Config::Get_Mode_TimeGSMOff() const {
    return ScalarInt(ParamId::TimeGSMOff);
}

bool T_ComDevice_Config::Set_Mode_TimeGSMOff(qint32 v) {
    return SetScalarInt(ParamId::TimeGSMOff, v);
}

// --- Indication page ---

qint32 T_ComDevice_Config::Get_Indic_DutyDelay() const {
    return ScalarInt(ParamId::DutyDelay);
}

bool T_ComDevice_Config::Set_Indic_DutyDelay(qint32 v) {
    return SetScalarInt(ParamId::DutyDelay, v);
}

qint32 T_ComDevice_Config::Get_Indic_DutyDelay_Limit(int which) const {
    return Limit(ParamId::DutyDelay, 1, which);
}

qint32 T_ComDevice_Config::Get_Indic_IntZummer() const {
    return ScalarInt(ParamId::IntZummer);
}

bool T_ComDevice_Config::Set_Indic_IntZummer(qint32 v) {
    return SetScalarInt(ParamId::IntZummer, v);
}

qint32 T_ComDevice_Config::Get_Indic_Sirena() const {
    return ScalarInt(ParamId::Sirena);
}

bool T_ComDevice_Config::Set_Indic_Sirena(qint32 v) {
    return SetScalarInt(ParamId::Sirena, v);
}

qint32 T_ComDevice_Config::Get_Indic_Sirena_Limit(int which) const {
    return Limit(ParamId::Sirena, 1, which);
}

// The partition set is read from value 1 of the row's first entry as given by FirstIndex, not from
// a fixed entry 1.
TSet256 T_ComDevice_Config::Get_Indic_Sirena_Parts() const {
    return GetSet(ParamId::Sirena_Parts, FirstIndex(ParamId::Sirena_Parts), 1);
}

bool T_ComDevice_Config::Set_Indic_Sirena_Parts(const TSet256& parts) {
    // The current partition count from Get_Part_Count() is passed to SetSet along with the set.
    return SetSet(ParamId::Sirena_Parts, FirstIndex(ParamId::Sirena_Parts), 1, parts,
                  Get_Part_Count());
}

bool T_ComDevice_Config::Get_Indic_ExtZummer() const {
    return ScalarFlag(ParamId::ExtZummer);
}

bool T_ComDevice_Config::Set_Indic_ExtZummer(bool on) {
    return SetScalarFlag(ParamId::ExtZummer, on);
}

qint32 T_ComDevice_Config::Get_Indic_Mode() const {
    return ScalarInt(ParamId::Indic_Mode);
}

bool T_ComDevice_Config::Set_Indic_Mode(qint32 v) {
    return SetScalarInt(ParamId::Indic_Mode, v);
}

qint32 T_ComDevice_Config::Get_Indic_ExtIndic() const {
    return ScalarInt(ParamId::ExtIndic);
}

bool T_ComDevice_Config::Set_Indic_ExtIndic(qint32 v) {
    return SetScalarInt(ParamId::ExtIndic, v);
}

qint32 T_ComDevice_Config::Get_Indic_ExtIndic_Limit(int which) const {
    return Limit(ParamId::ExtIndic, 1, which);
}

qint32 T_ComDevice_Config::Get_Indic_ExtIndicOff() const {
    return ScalarInt(ParamId::ExtIndicOff);
}

bool T_ComDevice_Config::Set_Indic_ExtIndicOff(qint32 v) {
    return SetScalarInt(ParamId::ExtIndicOff, v);
}

qint32 T_ComDevice_Config::Get_Indic_Zone() const {
    return ScalarInt(ParamId::Indic_Zone);
}

bool T_ComDevice_Config::Set_Indic_Zone(qint32 v) {
    return SetScalarInt(ParamId::Indic_Zone, v);
}

qint32 T_ComDevice_Config::Get_Indic_SirenaRadio() const {
    return ScalarInt(ParamId::SirenaRadio);
}

bool T_ComDevice_Config::Set_Indic_SirenaRadio(qint32 v) {
    return SetScalarInt(ParamId::SirenaRadio, v);
}

qint32 T_ComDevice_Config::Get_Indic_DropKTS_Time() const {
    return ScalarInt(ParamId::DropKTS_Time);
}

bool T_ComDevice_Config::Set_Indic_DropKTS_Time(qint32 v) {
    return SetScalarInt(ParamId::DropKTS_Time, v);
}

qint32 T_ComDevice_Config::Get_Indic_DropKTS_Time_Limit(int which) const {
    return Limit(ParamId::DropKTS_Time, 1, which);
}

qint32 T_ComDevice_Config::Get_Indic_ExtKbd_Mode() const {
    return ScalarInt(ParamId::ExtKbd_Mode);
}

bool T_ComDevice_Config::Set_Indic_ExtKbd_Mode(qint32 v) {
    return SetScalarInt(ParamId::ExtKbd_Mode, v);
}

bool T_ComDevice_Config::Has_ExtKbd_Mode() const {
    // A present row is not enough: the Params entries for ExtKbd_Mode must also be non-empty.
    // Has_Device_Type, by contrast, checks the row alone.
    return Row(ParamId::ExtKbd_Mode) && !Params[ParamId::ExtKbd_Mode].empty();
}
