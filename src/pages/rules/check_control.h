#pragma once

#include "pageid.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <span>

// The controls a validation failure leads to, by the design's names, so that a misspelt
// target cannot compile. A control of a numbered row (a SIM card, a server) is named by its
// stem and the row's number.
namespace Checks {

enum class TControlId : quint8 {
    None,
    // common page
    E_Common_BalanceDelay, // SIM 1, 2
    E_Common_BalancePhone, // SIM 1, 2
    E_Common_BalanceVal,   // SIM 1, 2
    E_Common_ChanalControl_Period,
    E_Common_Password,
    // mode and indication pages
    E_Mode_SIM_CountConect,
    E_Mode_SIMDelay,
    E_Indic_DutyDelay,
    E_Indic_ExtIndic,
    E_Indic_Sirena,
    // the table pages
    SG_Parts,
    SG_Shleifs,
    E_Shleif_ExitDelay,
    SG_Reles,
    SG_OKs,
    SG_Keys,
    ME_KEY_CryCode,
    SG_SMS,
    SG_SMSK,
    SG_GSM,
    SG_Extender,
    // channel pages
    E_PK4_Duty1,
    E_PK4_Duty2,
    E_PK4_Answer,
    E_PK4_NoAnswer,
    E_GPRS_IP_Server,  // servers 1..6
    E_GPRS_DNS_Server, // servers 1..6
    E_GPRS_Port,       // servers 1..6
    E_LAN_IP,
    E_LAN_Mask,
    E_LAN_GateWay,
    E_LAN_WiFi_Name,
    E_LAN_IP_Server,  // servers 1..3
    E_LAN_DNS_Server, // servers 1..3
    E_LAN_DNS,
    E_LAN_Port, // servers 1..3
    // expanders page
    E_EXT_UpdateSW_Site,
};

// One control: the control of row N of a numbered stem, or N 0 for a control of its own.
struct TControl {
    TControlId Id = TControlId::None;
    int N = 0;

    friend bool operator==(const TControl&, const TControl&) = default;
};

struct TControlInfo {
    TControlId Id;
    TPageId Page; // the page whose control it is
    QStringView Stem;
    int Rows; // 0: one control; else the rows 1..Rows of the stem
};

// Every control but None, in the order of the enumeration.
std::span<const TControlInfo> Control_Table();
const TControlInfo& Control_Info(TControlId Id);

// The object name of the control; empty for None.
QString Control_Name(TControl Control);

} // namespace Checks
