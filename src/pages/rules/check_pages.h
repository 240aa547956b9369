#pragma once

#include "check_failure.h"

// The page checks: sub-check k (1 .. the page's count) of each, evaluated on its own, so
// that a default stored for one sub-check is seen by the next. Each answers the failure of
// sub-check k or nothing when it passes.
namespace Checks {

int Check_Mode_Count(const T_ComDevice_Config& doc);
TCheckResult Check_Mode(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);

int Check_Indic_Count(const T_ComDevice_Config& doc);
TCheckResult Check_Indic(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);

// One sub-check per partition.
int Check_Parts_Count(const T_ComDevice_Config& doc);
TCheckResult Check_Parts(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);

// Three sub-checks per loop (delay, control loop rule, key conflict), then the common
// exit delay.
int Check_Shleifs_Count(const T_ComDevice_Config& doc);
TCheckResult Check_Shleifs(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);

// One sub-check per output, board and expanders.
int Check_Rele_Count(const T_ComDevice_Config& doc);
TCheckResult Check_Rele(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);

// Two sub-checks per key (duplicate code, no partitions), then the crypto fob secret.
int Check_Keys_Count(const T_ComDevice_Config& doc);
TCheckResult Check_Keys(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);

// One sub-check per phone; the calls page adds the full-set rule as its tenth.
int Check_SMS_Count(const T_ComDevice_Config& doc);
TCheckResult Check_SMS(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);
int Check_SMSK_Count(const T_ComDevice_Config& doc);
TCheckResult Check_SMSK(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);
int Check_GSM_Count(const T_ComDevice_Config& doc);
TCheckResult Check_GSM(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);
// The full-set rule of the calls page: true when it passes.
bool Check_GSM_Full(const T_ComDevice_Config& doc);

// The IP/UDP channel's four timings, as ranges.
int Check_PK4_Count(const T_ComDevice_Config& doc);
TCheckResult Check_PK4(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);
// The GPRS servers' addresses (5..10) and ports (11..16), only while GPRS is on.
int Check_GPRS_Count(const T_ComDevice_Config& doc);
TCheckResult Check_GPRS(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);
// The own addressing by the LAN mode (1..3), then the servers, the DNS server and the ports;
// nothing while the network is off.
int Check_LAN_Count(const T_ComDevice_Config& doc);
TCheckResult Check_LAN(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);

// The update site, which must not end in what the device drops.
int Check_EXT_Count(const T_ComDevice_Config& doc);
TCheckResult Check_EXT(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);

int Check_Common_Count(const T_ComDevice_Config& doc);
TCheckResult Check_Common(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);

} // namespace Checks
