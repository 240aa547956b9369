/*
 * Validates the IP/UDP channel, GPRS and Ethernet/WiFi settings for the check pages, one numbered
 * sub-check at a time. Each Check_* entry maps its sub-check k onto a helper. The helper reads the
 * address text or port through two numbering schemes: Serv_Text for addresses and Port_Server for
 * servers with ports. It then judges the result with the address predicates defined here. A
 * failing sub-check returns a Failure naming the control and item. The port checks add a default
 * value through With_Default, which a fix can write back into the document.
 */
#include "check_channels.h"

#include "analyz_write.h"
#include "check_pages.h"
#include "check_range.h"
#include "comdeviceconfig.h"

// The IP/UDP channel, GPRS and Ethernet/WiFi pages: session timings, server addresses and
// ports, the own addressing and the WiFi network.

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;

// Each SIM card has three GPRS servers, so GPRS servers 1..3 belong to SIM 1 and 4..6 to SIM 2.
constexpr int ServersPerSim = 3;
constexpr int GprsServers = 6;
constexpr int LanServers = 3;
constexpr int MaxOctet = 255;
constexpr qint32 LanEthernet = 1;
constexpr qint32 LanWiFi = 2;

const QString Octets_Advice =
    QStringLiteral("Элементы IP-адреса должны находится в диапазоне 0..255");
const QString Digits_Name_Advice =
    QStringLiteral("DNS-имя сервера не может состоять из одних цифр");
const QString Bad_Server_IP = QStringLiteral("Недопустимый IP-адрес сервера для приема сообщений.");
const QString Bad_Port = QStringLiteral("Недопустимый номер порта сервера для приема сообщений.");

// SIM card and server number (1..3) of GPRS server s (1..6).
int Sim_Of(int s) {
    // For example, server 5 gives (5 - 1) / 3 + 1 = SIM 2.
    return (s - 1) / ServersPerSim + 1;
}

int N_Of(int s) {
    // For example, server 5 gives (5 - 1) % 3 + 1 = server 2 of its SIM.
    return (s - 1) % ServersPerSim + 1;
}

// Maps an address number onto the document: 1..3 and 7 are the own addressing and DNS, 4..6 LAN
// servers 1..3, and 8..13 GPRS servers 1..6. Any other number yields an empty text, which
// IP_Text_Valid accepts.
QString Serv_Text(const Doc& doc, int Number) {
    switch (Number) {
    case 1:
        return doc.Get_LAN_IP();
    case 2:
        return doc.Get_LAN_Mask();
    case 3:
        return doc.Get_LAN_GateWay();
    case 7:
        return doc.Get_LAN_DNS();
    default:
        break;
    }
    // For example, Number 12 is GPRS server 5, which is SIM 2, server 2.
    if (Number >= 4 && Number <= 6) return doc.Get_LAN_Server(Number - 3);
    if (Number >= 8 && Number <= 13)
        return doc.Get_GPRS_Server(Sim_Of(Number - 7), N_Of(Number - 7));
    return {};
}

struct TServer {
    QString Address;
    qint32 Port = 0;
};

// Uses a different numbering from Serv_Text: 1..6 are GPRS servers directly and 8..10 LAN servers
// 1..3. Number 7 and anything outside these ranges has no port.
std::optional<TServer> Port_Server(const Doc& doc, int Number) {
    if (Number >= 1 && Number <= GprsServers)
        return TServer{doc.Get_GPRS_Server(Sim_Of(Number), N_Of(Number)),
                       doc.Get_GPRS_Port(Sim_Of(Number), N_Of(Number))};
    if (Number >= 8 && Number <= 10)
        return TServer{doc.Get_LAN_Server(Number - 7), doc.Get_LAN_Port(Number - 7)};
    return std::nullopt;
}

// What the port advice adds for a server not in use: why its port is checked too.
QString Unused_Port_Advice(const Doc& doc, int Number, bool IsIP) {
    // Returns no addition when the server is in use, so the advice only grows for servers whose
    // address names nothing.
    if (Port_In_Use(doc, Number, IsIP)) return {};
    return QStringLiteral(", в том числе у неиспользуемого сервера: иначе файл конфигурации "
                          "его не сохранит");
}

// --- IP/UDP channel ---

std::span<const TRangeRule> PK4_Rules() {
    static const QString period =
        QStringLiteral("Период отправки сообщений может быть задан в диапазоне ");
    static const QString seconds = QStringLiteral(" секунд");
    // Built once on first call. The order of the four rules is the sub-check order that Check_PK4
    // counts in.
    static const auto rules = std::to_array<TRangeRule>({
        {.Get = Value<&Doc::Get_PK4_Duty1>,
         .Set = Store<&Doc::Set_PK4_Duty1>,
         .Limit = &Doc::Get_PK4_Duty1_Limit,
         .Control = TControlId::E_PK4_Duty1,
         .Message = QStringLiteral("Недопустимая величина периода отправки сообщений дежурного "
                                   "режим первого типа (без подтверждения пульта)."),
         .Prefix = period,
         .Unit = seconds},
        {.Get = Value<&Doc::Get_PK4_Duty2>,
         .Set = Store<&Doc::Set_PK4_Duty2>,
         .Limit = &Doc::Get_PK4_Duty2_Limit,
         .Control = TControlId::E_PK4_Duty2,
         .Message = QStringLiteral("Недопустимая величина периода отправки сообщений дежурного "
                                   "режим второго типа (с подтверждением от пульта)."),
         .Prefix = period,
         .Unit = seconds},
        {.Get = Value<&Doc::Get_PK4_WaitAns>,
         .Set = Store<&Doc::Set_PK4_WaitAns>,
         .Limit = &Doc::Get_PK4_WaitAns_Limit,
         .Control = TControlId::E_PK4_Answer,
         .Message = QStringLiteral("Недопустимая величина времени ожидания ответа на переданное "
                                   "сообщение."),
         .Prefix = QStringLiteral("Время ожидания может быть задано в диапазоне "),
         .Unit = seconds},
        {.Get = Value<&Doc::Get_PK4_NoAnswer>,
         .Set = Store<&Doc::Set_PK4_NoAnswer>,
         .Limit = &Doc::Get_PK4_NoAnswer_Limit,
         .Control = TControlId::E_PK4_NoAnswer,
         .Message = QStringLiteral("Недопустимая величина числа неответов на переданное "
                                   "сообщение, после которого происходит снижение темпа "
                                   "повторов сообщения."),
         .Prefix = QStringLiteral("Допустимое число неответов может быть задано в диапазоне ")},
    });
    return rules;
}

// --- GPRS ---

TCheckResult GPRS_Address(const Doc& doc, const TCheckFacts& facts, int s) {
    // The page's row decides IP versus DNS name; s is 1-based, so the flag array is read at s - 1.
    const bool isIP = facts.GPRS_Server_IsIP[static_cast<std::size_t>(s - 1)];
    // s + 7 turns GPRS server s into Serv_Text's numbering: s = 1 reads address 8.
    if (Check_IP_Serv(doc, s + 7, isIP)) return std::nullopt;
    if (isIP) return Failure({TControlId::E_GPRS_IP_Server, s}, Bad_Server_IP, Octets_Advice);
    return Failure({TControlId::E_GPRS_DNS_Server, s},
                   QStringLiteral("Недопустимое DNS-имя сервера для приема сообщений."),
                   Digits_Name_Advice);
}

// With SIM 2's servers declared equal to SIM 1's, the default goes to both.
TCheckResult GPRS_Port(const Doc& doc, const TCheckFacts& facts, int s) {
    if (Check_IP_Port(doc, s)) return std::nullopt;
    const TLimits l = Limits_Of(doc, &Doc::Get_GPRS_Port_Limit);
    const int sim = Sim_Of(s);
    const int n = N_Of(s);
    const bool both = facts.GPRS_Equal;
    const bool isIP = facts.GPRS_Server_IsIP[static_cast<std::size_t>(s - 1)];
    return With_Default(Failure({TControlId::E_GPRS_Port, s}, Bad_Port,
                                Range_Text(QStringLiteral("Порт может быть задан в диапазоне "),
                                           l.Min, l.Max, Unused_Port_Advice(doc, s, isIP))),
                        l.Def, [sim, n, both](Doc& d, qint32 v) {
                            if (!both) return d.Set_GPRS_Port(sim, n, v);
                            // The first result is stored before the || so that SIM 2's port is
                            // always written too. It reports a change if either write changed
                            // anything.
                            const bool first = d.Set_GPRS_Port(1, n, v);
                            return d.Set_GPRS_Port(2, n, v) || first;
                        });
}

// --- Ethernet and WiFi ---

TCheckResult LAN_Own_Address(const Doc& doc, int k) {
    // The own addressing is judged only under Ethernet; in any other mode these sub-checks pass.
    if (doc.Get_LAN_Mode() != LanEthernet || Check_IP_Serv(doc, k, true)) return std::nullopt;
    switch (k) {
    case 1:
        return Failure({TControlId::E_LAN_IP}, QStringLiteral("Недопустимый IP-адрес устройства."),
                       Octets_Advice);
    case 2:
        return Failure({TControlId::E_LAN_Mask}, QStringLiteral("Недопустимая маска устройства."),
                       QStringLiteral("Элементы маски должны находится в диапазоне 0..255"));
    default:
        return Failure({TControlId::E_LAN_GateWay}, QStringLiteral("Недопустимый IP-адрес шлюза."),
                       Octets_Advice);
    }
}

TCheckResult LAN_WiFi_Name(const Doc& doc) {
    // An empty network name fails only under WiFi.
    if (doc.Get_LAN_Mode() != LanWiFi || !doc.Get_LAN_WiFi_Name().isEmpty()) return std::nullopt;
    return Failure({TControlId::E_LAN_WiFi_Name},
                   QStringLiteral("Необходимо указать имя используемой WiFi-сети."),
                   QStringLiteral("Укажите имя используемой WiFi-сети."));
}

TCheckResult LAN_Server(const Doc& doc, const TCheckFacts& facts, int j) {
    const bool isIP = facts.LAN_Server_IsIP[static_cast<std::size_t>(j - 1)];
    // j + 3 turns LAN server j into Serv_Text's numbering: j = 1 reads address 4.
    if (Check_IP_Serv(doc, j + 3, isIP)) return std::nullopt;
    if (isIP) return Failure({TControlId::E_LAN_IP_Server, j}, Bad_Server_IP, Octets_Advice);
    return Failure({TControlId::E_LAN_DNS_Server, j},
                   QStringLiteral("Недопустимое DNS-имя сервера приема сообщений."),
                   Digits_Name_Advice);
}

TCheckResult LAN_DNS(const Doc& doc) {
    if (Check_IP_Serv(doc, 7, true)) return std::nullopt;
    return Failure({TControlId::E_LAN_DNS}, QStringLiteral("Недопустимый адрес DNS-сервера."),
                   Octets_Advice);
}

// The recommendation is a fixed text here, not built from the limits.
TCheckResult LAN_Port(const Doc& doc, const TCheckFacts& facts, int j) {
    // j + 7 turns LAN server j into Port_Server's numbering: j = 1 gives 8.
    if (Check_IP_Port(doc, j + 7)) return std::nullopt;
    const bool isIP = facts.LAN_Server_IsIP[static_cast<std::size_t>(j - 1)];
    return With_Default(
        Failure({TControlId::E_LAN_Port, j}, Bad_Port,
                QStringLiteral("Порт не может принимать нулевое значение и быть больше 65535") +
                    Unused_Port_Advice(doc, j + 7, isIP)),
        doc.Get_LAN_Port_Limit(1), [j](Doc& d, qint32 v) { return d.Set_LAN_Port(j, v); });
}

} // namespace

// --- address predicates ---

std::optional<std::array<int, 4>> IP_Groups(QStringView text) {
    std::array<int, 4> groups{};
    std::size_t group = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (c == u',') {
            // A comma ends a group; it fails on an empty group or on a fifth group. For example,
            // "1,,2,3" fails at the second comma.
            if (digits == 0 || ++group == groups.size()) return std::nullopt;
            digits = 0;
            continue;
        }
        // Any non-digit, or a fourth digit in one group, fails. Groups therefore stay within
        // 0..999, and range checks are left to the caller.
        if (c < u'0' || c > u'9' || ++digits > 3) return std::nullopt;
        groups[group] = groups[group] * 10 + (c.unicode() - u'0');
    }
    // The text must end on a digit of the fourth group: "1,2,3" and "1,2,3," both fail.
    if (digits == 0 || group != groups.size() - 1) return std::nullopt;
    return groups;
}

bool IP_Text_Valid(QStringView text, bool IsIP) {
    if (text.isEmpty()) return true;
    // A text with characters other than digits and commas is accepted here whichever way the row
    // reads it.
    if (!Analyz::Is_Digits_And_Commas(text)) return true;
    if (!IsIP) return false;
    const std::optional<std::array<int, 4>> groups = IP_Groups(text);
    // Digits-and-commas text must split into four groups, each at most 255. For example,
    // "10,0,0,256" fails on its last group.
    return groups &&
           std::all_of(groups->begin(), groups->end(), [](int octet) { return octet <= MaxOctet; });
}

bool IP_Text_In_Use(QStringView text, bool IsIP) {
    // For an IP address, an empty or non-numeric text, or one that is not four groups, counts as
    // in use. Only four groups that are all zero, such as "0,0,0,0", count as unused.
    if (!IsIP) return !text.isEmpty();
    if (text.isEmpty() || !Analyz::Is_Digits_And_Commas(text)) return true;
    const std::optional<std::array<int, 4>> groups = IP_Groups(text);
    return !groups || std::any_of(groups->begin(), groups->end(), [](int g) { return g != 0; });
}

bool Check_IP_Serv(const Doc& doc, int Number, bool IsIP) {
    return IP_Text_Valid(Serv_Text(doc, Number), IsIP);
}

bool Check_IP_Port(const Doc& doc, int Number) {
    const std::optional<TServer> server = Port_Server(doc, Number);
    // A Number with no server passes. Every server's port, GPRS or LAN, is checked against the
    // GPRS port limits.
    return !server || !Limits_Of(doc, &Doc::Get_GPRS_Port_Limit).Outside(server->Port);
}

bool Port_In_Use(const Doc& doc, int Number, bool IsIP) {
    const std::optional<TServer> server = Port_Server(doc, Number);
    return server && IP_Text_In_Use(server->Address, IsIP);
}

// --- page checks ---

int Check_PK4_Count(const Doc&) {
    // One sub-check per rule in PK4_Rules.
    return static_cast<int>(PK4_Rules().size());
}

TCheckResult Check_PK4(const Doc& doc, const TCheckFacts&, int k) {
    return Check_Row(doc, PK4_Rules(), k);
}

// Sub-checks 5..10 are the six addresses, 11..16 their ports; nothing while GPRS is off.
int Check_GPRS_Count(const Doc&) {
    return 16;
}

// With GPRS off every sub-check passes; sub-checks 1..4 always pass here. For example, k = 9
// checks the address of GPRS server 5.
TCheckResult Check_GPRS(const Doc& doc, const TCheckFacts& facts, int k) {
    if (!doc.Get_GPRS_On()) return std::nullopt;
    if (k >= 5 && k <= 10) return GPRS_Address(doc, facts, k - 4);
    if (k >= 11 && k <= 16) return GPRS_Port(doc, facts, k - 10);
    return std::nullopt;
}

// 1..3 the own addressing under Ethernet (1 the network name under WiFi), then 4..6 the server
// addresses, 7 the DNS server, 8..10 the server ports. Nothing while the network is off: the
// page greys all of it then, so no fix could reach it, and the device uses none of it.
int Check_LAN_Count(const Doc&) {
    return 10;
}

// Any mode other than Ethernet or WiFi passes everything. Under WiFi, k = 1 checks the network
// name, and k = 2 or 3 pass because LAN_Own_Address only judges under Ethernet.
TCheckResult Check_LAN(const Doc& doc, const TCheckFacts& facts, int k) {
    const qint32 mode = doc.Get_LAN_Mode();
    if (mode != LanEthernet && mode != LanWiFi) return std::nullopt;
    if (k == 1 && mode == LanWiFi) return LAN_WiFi_Name(doc);
    if (k >= 1 && k <= 3) return LAN_Own_Address(doc, k);
    if (k >= 4 && k <= 3 + LanServers) return LAN_Server(doc, facts, k - 3);
    if (k == 7) return LAN_DNS(doc);
    if (k >= 8 && k <= 7 + LanServers) return LAN_Port(doc, facts, k - 7);
    return std::nullopt;
}

} // namespace Checks
