#pragma once

#include "analyz_write.h"

#include <QString>
#include <QStringView>

class QRandomGenerator;

// How the IP/UDP, GPRS and Ethernet pages show the document's values and store what the
// edits hold: grouped hexadecimal identifiers and keys, IPv4 addresses, server addresses
// that are either an address or a DNS name. No widget here.
namespace Channels {

// Hexadecimal values: the IP identifier and the MAC addresses (12 digits in groups of 4),
// each part of the IP key (16 digits in groups of 2).
inline constexpr int Ident_Digits = 12;
inline constexpr int Ident_Group = 4;
inline constexpr int Key_Digits = 16;
inline constexpr int Key_Group = 2;

// The edit form of a stored value: its hexadecimal digits, left-filled with "0", grouped with
// "-" ("123" with 12 and 4: "0000-0000-0123").
QString Hex_Display(const QString& Stored, int Digits, int Group);
// The stored form of an edit's text: each run of hexadecimal digits left-filled to a group,
// the whole left-filled to Digits, without separators.
QString Hex_Unload(const QString& Text, int Digits, int Group);
// What leaving an edit of Digits hexadecimal places makes of the text it shows (its blanks
// and separators included): a place left blank, or missing, becomes "0" where it stands,
// and the places are grouped with "-" ("1234-5678-AB__" gives "1234-5678-AB00").
QString Positional_Fill(QStringView Display, int Digits, int Group);

// IPv4 addresses: stored as four groups of three digits joined by ",", shown joined by ".".
inline constexpr QStringView Zero_IP = u"000,000,000,000";
inline constexpr QStringView Zero_IP_Display = u"000.000.000.000";
// Digits of the text only, each run left-filled to 3, the whole to 12, grouped with ".".
QString IP_Display(const QString& Stored);
// The same grouped with ",".
QString IP_Unload(const QString& Text);

// APN, GPRS logins and passwords and DNS names keep "," for "." in the document.
QString Dots(const QString& Stored);
QString Commas(const QString& Text);
// Without leading and trailing blanks (U+0020 only).
using Analyz::Trim_Blanks;

// A server address: a text of digits and "," (the empty text too) is an IP address, any
// other text a DNS name.
struct TServerForm {
    bool Is_IP = true;
    QString IP;  // the IP edit: the address, or all zeros beside a DNS name
    QString DNS; // the name edit: the name with "." for ",", or empty beside an address
};
TServerForm Server_Display(const QString& Address);
// The stored address of a server row: the IP edit's address, or the trimmed name with ","
// for ".".
QString Server_Unload(bool Is_IP, const QString& IPText, const QString& DNSText);

// One part of a new IP key: 16 random hexadecimal digits in groups of 2 joined by "-".
QString Key_Part(QRandomGenerator& Random);
// The value "Очистка ключа" puts into every part of the key.
inline constexpr QStringView Clear_Key = u"7C-2E-91-D4-05-BA-68-F3";

} // namespace Channels
