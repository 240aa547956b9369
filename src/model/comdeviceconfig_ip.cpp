/*
 * Maps the IP channel, GPRS, LAN and WiFi settings onto parameter rows. GPRS and LAN servers share
 * the one Servers row: the anonymous helpers turn a SIM and server number, or a LAN server number,
 * into an entry number, and host and port sit in values 1 and 2 of that entry. Paired settings,
 * such as the two duty periods or the wait and no-answer times, share a row and differ by value
 * number. The Has_Loaded_* methods ask IsLoaded about one entry of a section's row.
 */
#include "comdeviceconfig.h"

// IP channel, GPRS, LAN and WiFi (ids 82 to 97).

using namespace u_DevCommand_Base;

namespace {

// "gs" holds the GPRS servers first (three per SIM card), then the LAN servers.
constexpr qint32 ServersPerSim = 3;
// LAN server n is entry 6 + n, so entries 7 to 9 follow the six GPRS entries.
constexpr qint32 LanServerBase = 6;

// Entry number of a GPRS server, or -1 (no entry at all) when SIM or N is out of range.
qint32 GprsServerEntry(qint32 sim, qint32 n) {
    // SIM 1 servers are entries 1 to 3 and SIM 2 servers are entries 4 to 6. For example, sim 2, n
    // 3 gives (2 - 1) * 3 + 3 = 6.
    if (sim < 1 || sim > 2 || n < 1 || n > ServersPerSim) return -1;
    return (sim - 1) * ServersPerSim + n;
}

qint32 LanServerEntry(qint32 n) {
    // For example, n 2 gives entry 8, while n 0 or n 4 gives -1.
    return n >= 1 && n <= ServersPerSim ? LanServerBase + n : -1;
}

} // namespace

// --- IP channel ---

QString T_ComDevice_Config::Get_PK4_Ident() const {
    return ScalarText(ParamId::PK4);
}

bool T_ComDevice_Config::Set_PK4_Ident(const QString& s) {
    return SetScalarText(ParamId::PK4, s);
}

QString T_ComDevice_Config::Get_PK4_Key(qint32 n) const {
    return GetText(ParamId::PK4_Key, n, 1);
}

bool T_ComDevice_Config::Set_PK4_Key(qint32 n, const QString& s) {
    return SetText(ParamId::PK4_Key, n, 1, s);
}

// Duty 1 and Duty 2 are values 1 and 2 of the one PK4_Duty row, each with its own Limit.
qint32 T_ComDevice_Config::Get_PK4_Duty1() const {
    return ScalarInt(ParamId::PK4_Duty);
}

bool T_ComDevice_Config::Set_PK4_Duty1(qint32 v) {
    return SetScalarInt(ParamId::PK4_Duty, v);
}

qint32 T_ComDevice_Config::Get_PK4_Duty1_Limit(int which) const {
    return Limit(ParamId::PK4_Duty, 1, which);
}

qint32 T_ComDevice_Config::Get_PK4_Duty2() const {
    return ScalarInt(ParamId::PK4_Duty, 2);
}

bool T_ComDevice_Config::Set_PK4_Duty2(qint32 v) {
    return SetScalarInt(ParamId::PK4_Duty, v, 2);
}

qint32 T_ComDevice_Config::Get_PK4_Duty2_Limit(int which) const {
    return Limit(ParamId::PK4_Duty, 2, which);
}

qint32 T_ComDevice_Config::Get_PK4_WaitAns() const {
    return ScalarInt(ParamId::PK4_Wait);
}

bool T_ComDevice_Config::Set_PK4_WaitAns(qint32 v) {
    return SetScalarInt(ParamId::PK4_Wait, v);
}

qint32 T_ComDevice_Config::Get_PK4_WaitAns_Limit(int which) const {
    return Limit(ParamId::PK4_Wait, 1, which);
}

// The no-answer time is value 2 of PK4_Wait, next to the answer wait in value 1.
qint32 T_ComDevice_Config::Get_PK4_NoAnswer() const {
    return ScalarInt(ParamId::PK4_Wait, 2);
}

bool T_ComDevice_Config::Set_PK4_NoAnswer(qint32 v) {
    return SetScalarInt(ParamId::PK4_Wait, v, 2);
}

qint32 T_ComDevice_Config::Get_PK4_NoAnswer_Limit(int which) const {
    return Limit(ParamId::PK4_Wait, 2, which);
}

// --- GPRS ---

bool T_ComDevice_Config::Get_GPRS_On() const {
    return ScalarFlagIsOne(ParamId::GPRS);
}

bool T_ComDevice_Config::Set_GPRS_On(bool on) {
    return SetScalarFlag(ParamId::GPRS, on);
}

QString T_ComDevice_Config::Get_GPRS_APN(qint32 n) const {
    return GetText(ParamId::GPRS_APN, n, 1);
}

bool T_ComDevice_Config::Set_GPRS_APN(qint32 n, const QString& s) {
    return SetText(ParamId::GPRS_APN, n, 1, s);
}

bool T_ComDevice_Config::Has_Loaded_GPRS() const {
    return IsLoaded(ParamId::GPRS_APN, 1);
}

QString T_ComDevice_Config::Get_GPRS_Login(qint32 n) const {
    return GetText(ParamId::GPRS_Login, n, 1);
}

bool T_ComDevice_Config::Set_GPRS_Login(qint32 n, const QString& s) {
    return SetText(ParamId::GPRS_Login, n, 1, s);
}

QString T_ComDevice_Config::Get_GPRS_Password(qint32 n) const {
    return GetText(ParamId::GPRS_Password, n, 1);
}

bool T_ComDevice_Config::Set_GPRS_Password(qint32 n, const QString& s) {
    return SetText(ParamId::GPRS_Password, n, 1, s);
}

// The entry number is checked against the model's own range of "gs", so the GPRS
// servers of a model whose "gs" holds only LAN servers (7..9) read empty.
QString T_ComDevice_Config::Get_GPRS_Server(qint32 sim, qint32 n) const {
    return GetText(ParamId::Servers, GprsServerEntry(sim, n), 1);
}

bool T_ComDevice_Config::Set_GPRS_Server(qint32 sim, qint32 n, const QString& s) {
    return SetText(ParamId::Servers, GprsServerEntry(sim, n), 1, s);
}

qint32 T_ComDevice_Config::Get_GPRS_Port(qint32 sim, qint32 n) const {
    return GetInt(ParamId::Servers, GprsServerEntry(sim, n), 2);
}

bool T_ComDevice_Config::Set_GPRS_Port(qint32 sim, qint32 n, qint32 v) {
    return SetInt(ParamId::Servers, GprsServerEntry(sim, n), 2, v);
}

// GPRS and LAN ports share this one bound, taken from value 2 of the Servers row that holds both.
qint32 T_ComDevice_Config::Get_GPRS_Port_Limit(int which) const {
    return Limit(ParamId::Servers, 2, which);
}

// --- LAN ---

QString T_ComDevice_Config::Get_LAN_Server(qint32 n) const {
    return GetText(ParamId::Servers, LanServerEntry(n), 1);
}

bool T_ComDevice_Config::Set_LAN_Server(qint32 n, const QString& s) {
    return SetText(ParamId::Servers, LanServerEntry(n), 1, s);
}

qint32 T_ComDevice_Config::Get_LAN_Port(qint32 n) const {
    return GetInt(ParamId::Servers, LanServerEntry(n), 2);
}

bool T_ComDevice_Config::Set_LAN_Port(qint32 n, qint32 v) {
    return SetInt(ParamId::Servers, LanServerEntry(n), 2, v);
}

qint32 T_ComDevice_Config::Get_LAN_Port_Limit(int which) const {
    return Limit(ParamId::Servers, 2, which);
}

qint32 T_ComDevice_Config::Get_LAN_Mode() const {
    return ScalarInt(ParamId::LAN);
}

bool T_ComDevice_Config::Set_LAN_Mode(qint32 v) {
    // 0 off, 1 Ethernet, 2 WiFi; anything else switches the LAN off.
    return SetScalarInt(ParamId::LAN, v >= 0 && v <= 2 ? v : 0);
}

bool T_ComDevice_Config::Has_Loaded_LAN() const {
    // The check is made at the LAN row's first entry from FirstIndex, not at entry 1 as
    // Has_Loaded_GPRS does.
    return IsLoaded(ParamId::LAN, FirstIndex(ParamId::LAN));
}

QString T_ComDevice_Config::Get_LAN_IP() const {
    // LAN_Address holds four text entries in order: address 1, gateway 2, mask 3, DNS 4.
    return GetText(ParamId::LAN_Address, 1, 1);
}

bool T_ComDevice_Config::Set_LAN_IP(const QString& s) {
    return SetText(ParamId::LAN_Address, 1, 1, s);
}

QString T_ComDevice_Config::Get_LAN_GateWay() const {
    return GetText(ParamId::LAN_Address, 2, 1);
}

bool T_ComDevice_Config::Set_LAN_GateWay(const QString& s) {
    return SetText(ParamId::LAN_Address, 2, 1, s);
}

QString T_ComDevice_Config::Get_LAN_Mask() const {
    return GetText(ParamId::LAN_Address, 3, 1);
}

bool T_ComDevice_Config::Set_LAN_Mask(const QString& s) {
    return SetText(ParamId::LAN_Address, 3, 1, s);
}

QString T_ComDevice_Config::Get_LAN_DNS() const {
    return GetText(ParamId::LAN_Address, 4, 1);
}

bool T_ComDevice_Config::Set_LAN_DNS(const QString& s) {
    return SetText(ParamId::LAN_Address, 4, 1, s);
}

// The two MAC addresses have getters only. The WiFi MAC is the scalar text of the WiFi row itself,
// while the network name and password have their own rows.
QString T_ComDevice_Config::Get_LAN_Eth_MAC() const {
    return ScalarText(ParamId::LAN_Eth_MAC);
}

QString T_ComDevice_Config::Get_LAN_WiFi_MAC() const {
    return ScalarText(ParamId::WiFi);
}

QString T_ComDevice_Config::Get_LAN_WiFi_Name() const {
    return ScalarText(ParamId::WiFi_Name);
}

bool T_ComDevice_Config::Set_LAN_WiFi_Name(const QString& s) {
    return SetScalarText(ParamId::WiFi_Name, s);
}

bool T_ComDevice_Config::Has_Loaded_WiFi() const {
    return IsLoaded(ParamId::WiFi_Name, FirstIndex(ParamId::WiFi_Name));
}

QString T_ComDevice_Config::Get_LAN_WiFi_Pass() const {
    return ScalarText(ParamId::WiFi_Pass);
}

bool T_ComDevice_Config::Set_LAN_WiFi_Pass(const QString& s) {
    return SetScalarText(ParamId::WiFi_Pass, s);
}
