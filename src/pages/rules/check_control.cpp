/*
 * Maps each control identifier to its page, object-name stem and row count through one constexpr
 * table, and checks at compile time that the table's rows follow the enumeration. Control_Info
 * relies on that order to index the table directly by identifier. Control_Name builds an object
 * name from a row's stem and an optional row number. Any edit to the enumeration or the table must
 * keep both static_asserts true.
 */
#include "check_control.h"

#include <array>

namespace Checks {

namespace {

using enum TControlId;

// clang-format off
constexpr auto Controls = std::to_array<TControlInfo>({
    {E_Common_BalanceDelay,         TPageId::Common,  u"E_Common_BalanceDelay",         2},
    {E_Common_BalancePhone,         TPageId::Common,  u"E_Common_BalancePhone",         2},
    {E_Common_BalanceVal,           TPageId::Common,  u"E_Common_BalanceVal",           2},
    {E_Common_ChanalControl_Period, TPageId::Common,  u"E_Common_ChanalControl_Period", 0},
    {E_Common_Password,             TPageId::Common,  u"E_Common_Password",             0},
    {E_Mode_SIM_CountConect,        TPageId::Mode,    u"E_Mode_SIM_CountConect",        0},
    {E_Mode_SIMDelay,               TPageId::Mode,    u"E_Mode_SIMDelay",               0},
    {E_Indic_DutyDelay,             TPageId::Indic,   u"E_Indic_DutyDelay",             0},
    {E_Indic_ExtIndic,              TPageId::Indic,   u"E_Indic_ExtIndic",              0},
    {E_Indic_Sirena,                TPageId::Indic,   u"E_Indic_Sirena",                0},
    {SG_Parts,                      TPageId::Parts,   u"SG_Parts",                      0},
    {SG_Shleifs,                    TPageId::Shleifs, u"SG_Shleifs",                    0},
    {E_Shleif_ExitDelay,            TPageId::Shleifs, u"E_Shleif_ExitDelay",            0},
    {SG_Reles,                      TPageId::Rele,    u"SG_Reles",                      0},
    {SG_OKs,                        TPageId::Rele,    u"SG_OKs",                        0},
    {SG_Keys,                       TPageId::Keys,    u"SG_Keys",                       0},
    {ME_KEY_CryCode,                TPageId::Keys,    u"ME_KEY_CryCode",                0},
    {SG_SMS,                        TPageId::SMS,     u"SG_SMS",                        0},
    {SG_SMSK,                       TPageId::SMSK,    u"SG_SMSK",                       0},
    {SG_GSM,                        TPageId::GSM,     u"SG_GSM",                        0},
    {SG_Extender,                   TPageId::EXT,     u"SG_Extender",                   0},
    {E_PK4_Duty1,                   TPageId::PK4,     u"E_PK4_Duty1",                   0},
    {E_PK4_Duty2,                   TPageId::PK4,     u"E_PK4_Duty2",                   0},
    {E_PK4_Answer,                  TPageId::PK4,     u"E_PK4_Answer",                  0},
    {E_PK4_NoAnswer,                TPageId::PK4,     u"E_PK4_NoAnswer",                0},
    {E_GPRS_IP_Server,              TPageId::GPRS,    u"E_GPRS_IP_Server",              6},
    {E_GPRS_DNS_Server,             TPageId::GPRS,    u"E_GPRS_DNS_Server",             6},
    {E_GPRS_Port,                   TPageId::GPRS,    u"E_GPRS_Port",                   6},
    {E_LAN_IP,                      TPageId::LAN,     u"E_LAN_IP",                      0},
    {E_LAN_Mask,                    TPageId::LAN,     u"E_LAN_Mask",                    0},
    {E_LAN_GateWay,                 TPageId::LAN,     u"E_LAN_GateWay",                 0},
    {E_LAN_WiFi_Name,               TPageId::LAN,     u"E_LAN_WiFi_Name",               0},
    {E_LAN_IP_Server,               TPageId::LAN,     u"E_LAN_IP_Server",               3},
    {E_LAN_DNS_Server,              TPageId::LAN,     u"E_LAN_DNS_Server",              3},
    {E_LAN_DNS,                     TPageId::LAN,     u"E_LAN_DNS",                     0},
    {E_LAN_Port,                    TPageId::LAN,     u"E_LAN_Port",                    3},
    {E_EXT_UpdateSW_Site,           TPageId::EXT,     u"E_EXT_UpdateSW_Site",           0},
});
// clang-format on

// Row k describes the control k + 1: the enumeration is the table's index.
constexpr bool In_Enum_Order() {
    // The static_assert below runs this loop at compile time, so a row moved out of place fails
    // the build at that row.
    for (std::size_t k = 0; k < Controls.size(); ++k)
        if (static_cast<std::size_t>(Controls[k].Id) != k + 1) return false;
    return true;
}
// This is what makes Control_Info's index arithmetic valid: identifier 3 lands at Controls[2].
static_assert(In_Enum_Order());
// Ties the table's length to E_EXT_UpdateSW_Site. With the assert above, the rows end exactly at
// that enumerator, and none of the enumerators before it lacks a row.
static_assert(static_cast<std::size_t>(E_EXT_UpdateSW_Site) == Controls.size());

} // namespace

// The span views a table with static storage, so it stays valid for the whole run of the program.
std::span<const TControlInfo> Control_Table() {
    return Controls;
}

// Precondition: Id is not None. None has no row, because row k holds identifier k + 1.
const TControlInfo& Control_Info(TControlId Id) {
    Q_ASSERT(Id != None);
    // Identifier 1 maps to row 0.
    return Controls[static_cast<std::size_t>(Id) - 1];
}

QString Control_Name(TControl Control) {
    // A failure with no control gets an empty object name, so it targets no widget.
    if (Control.Id == None) return {};
    const QString stem = Control_Info(Control.Id).Stem.toString();
    // Examples: {E_GPRS_Port, 3} gives "E_GPRS_Port3", and {E_LAN_IP, 0} gives "E_LAN_IP". N is
    // not checked against the row's Rows count.
    return Control.N > 0 ? stem + QString::number(Control.N) : stem;
}

} // namespace Checks
