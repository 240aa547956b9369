#pragma once

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

class T_ComDevice_Config;

// Address rules shared by the IP/UDP, GPRS and Ethernet checks. Whether an address is meant
// as an IP address or as a DNS name is never read from its text: the page's row says so.
namespace Checks {

// The four numbers of a text of digits and ",": four groups of one to three digits. Any
// other shape (a file may hold one) answers nothing.
std::optional<std::array<int, 4>> IP_Groups(QStringView text);

// Whether an address text is acceptable: empty always is; a DNS name must not be all digits
// and ","; an IP address of digits and "," must be four groups of 0..255.
bool IP_Text_Valid(QStringView text, bool IsIP);
// Whether an address text names a server: an IP address unless it is four zero groups, a DNS
// name unless it is empty.
bool IP_Text_In_Use(QStringView text, bool IsIP);

// The address of Number as the validation counts them: 1 own address, 2 mask, 3 gateway,
// 4..6 LAN servers, 7 the DNS server, 8..10 GPRS servers of SIM 1, 11..13 of SIM 2.
bool Check_IP_Serv(const T_ComDevice_Config& doc, int Number, bool IsIP);
// The server of Number with its port: 1..3 GPRS servers of SIM 1, 4..6 of SIM 2, 8..10 LAN
// servers. Every server needs a port within the port limits, one not in use too: the text
// cannot carry another port, which would read back as the default.
bool Check_IP_Port(const T_ComDevice_Config& doc, int Number);
// Whether the address of the server of Number names a server (IP_Text_In_Use): the port
// advice tells the user of one not in use why its port is checked too.
bool Port_In_Use(const T_ComDevice_Config& doc, int Number, bool IsIP);

} // namespace Checks
