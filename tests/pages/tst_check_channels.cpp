/*
 * Tests the rules of the IP/UDP (PK4), GPRS and Ethernet pages against configuration documents,
 * and the address predicates those rules share. A case prepares a clean document for a model with
 * Make_Clean, then a setup lambda spoils one value in the document or marks a server row as a name
 * in TCheckFacts. The checks then run with a TCheckScript, which is given the user's answers in
 * order and records what was asked, where the run went and which pages were redrawn. Documents
 * from Cases() must stop at their expected rule, sub-number and texts, and documents from
 * Passing() must get through every rule.
 */
#include "analyz.h"
#include "check_channels.h"
#include "check_driver.h"
#include "check_pages.h"
#include "checkscript.h"

#include <QTest>

#include <functional>
#include <limits>
#include <map>

using namespace Checks;
using Doc = T_ComDevice_Config;
using namespace Qt::StringLiterals;

namespace {

using TSetup = std::function<void(Doc&, TCheckFacts&)>;

// One document per rule family and the first failure it must give.
struct TCase {
    // Row name handed to Add_Case_Rows and shown by QTest.
    const char* Name;
    // Model number passed to Make_Clean before Setup runs.
    quint8 Model;
    // Runs on the clean document and may also mark server rows as names in the facts.
    TSetup Setup;
    // Name of the rule expected to fail first. firstFailure maps it to the page the failure must
    // point at.
    const char* Check;
    // Sub-number within the rule. For GPRS, SIM s server j has index (s-1)*3+j, its address check
    // is 4 plus that index and its port check is 10 plus it. SIM 2 server 3 thus gives index 6,
    // sub 16 and control E_GPRS_Port6.
    int Sub;
    // Message and recommendation are compared whole, so any change in a rule's wording breaks its
    // row.
    QString Message;
    QString Recommendation;
    // Object name of the control the failure points to.
    const char* Control;
    std::optional<qint32> Default; // set-default offered, with this value
};

// Decodes the UTF-8 literals so the Cyrillic texts compare equal to the texts the rules give.
QString S(const char* text) {
    return QString::fromUtf8(text);
}

// Texts shared by several rows; each must equal the rule's text character for character.
const QString ServerIP = S("Недопустимый IP-адрес сервера для приема сообщений.");
const QString Octets = S("Элементы IP-адреса должны находится в диапазоне 0..255");
const QString DigitsName = S("DNS-имя сервера не может состоять из одних цифр");
const QString BadPort = S("Недопустимый номер порта сервера для приема сообщений.");
const QString Period = S("Период отправки сообщений может быть задан в диапазоне 10..900 секунд");
// A valid non-zero address, which the predicates count as in use; rows use it to make a server's
// port matter.
const QString Address = u"010,000,000,001"_s;
// Appended to the port recommendation only in the rows where the server counts as not in use.
const QString UnusedPort =
    S(", в том числе у неиспользуемого сервера: иначе файл конфигурации его не сохранит");

void Gprs_On(Doc& d) {
    d.Set_GPRS_On(true);
}

// The network on Ethernet, its own address left as obtained automatically.
void Lan_On(Doc& d) {
    d.Set_LAN_Mode(1);
}

// A configuration text parsed into the document, as a file would bring it.
void Parse(Doc& d, const char* text) {
    // Runs the text through the configuration parser, so a row can reach states Set_GPRS_On cannot
    // set, such as the mode 3 read in the Passing rows.
    Analyz::Parse_Config_Text(QString::fromLatin1(text), d, u_DevCommand_Base::DeviceCurrent);
}

// clang-format off
const std::vector<TCase>& Cases() {
    // A function-local static, so the _data slot and the test slot index the same vector by row
    // number.
    static const std::vector<TCase> cases = {
        {"pk4: type-1 period 0", 7, [](Doc& d, TCheckFacts&) { d.Set_PK4_Duty1(0); },
         "Check_PK4", 1,
         S("Недопустимая величина периода отправки сообщений дежурного режим первого типа (без "
           "подтверждения пульта)."),
         Period, "E_PK4_Duty1", 20},
        {"pk4: type-2 period 901", 7, [](Doc& d, TCheckFacts&) { d.Set_PK4_Duty2(901); },
         "Check_PK4", 2,
         S("Недопустимая величина периода отправки сообщений дежурного режим второго типа (с "
           "подтверждением от пульта)."),
         Period, "E_PK4_Duty2", 20},
        {"pk4: answer wait 61", 7, [](Doc& d, TCheckFacts&) { d.Set_PK4_WaitAns(61); },
         "Check_PK4", 3,
         S("Недопустимая величина времени ожидания ответа на переданное сообщение."),
         S("Время ожидания может быть задано в диапазоне 2..60 секунд"), "E_PK4_Answer", 7},
        {"pk4: missed answers 0", 7, [](Doc& d, TCheckFacts&) { d.Set_PK4_NoAnswer(0); },
         "Check_PK4", 4,
         S("Недопустимая величина числа неответов на переданное сообщение, после которого "
           "происходит снижение темпа повторов сообщения."),
         S("Допустимое число неответов может быть задано в диапазоне 1..100"), "E_PK4_NoAnswer",
         4},
        {"gprs: address above 255", 7,
         [](Doc& d, TCheckFacts&) { Gprs_On(d); d.Set_GPRS_Server(1, 1, u"256,000,000,001"_s); },
         "Check_GPRS", 5, ServerIP, Octets, "E_GPRS_IP_Server1", std::nullopt},
        {"gprs: address of five groups from a file", 7,
         [](Doc& d, TCheckFacts&) { Gprs_On(d); d.Set_GPRS_Server(1, 2, u"1,2,3,4,5"_s); },
         "Check_GPRS", 6, ServerIP, Octets, "E_GPRS_IP_Server2", std::nullopt},
        {"gprs: address with an empty group", 7,
         [](Doc& d, TCheckFacts&) { Gprs_On(d); d.Set_GPRS_Server(2, 1, u"10,,0,1"_s); },
         "Check_GPRS", 8, ServerIP, Octets, "E_GPRS_IP_Server4", std::nullopt},
        {"gprs: dotted number as a name", 7,
         [](Doc& d, TCheckFacts& f) {
             Gprs_On(d);
             d.Set_GPRS_Server(2, 2, u"10,0,0,1"_s);
             // Index 4 is SIM 2 server 2. Marking it a name makes a text of digits and commas fail
             // as a name at sub 9 instead of passing as an address.
             f.GPRS_Server_IsIP[4] = false;
         },
         "Check_GPRS", 9, S("Недопустимое DNS-имя сервера для приема сообщений."), DigitsName,
         "E_GPRS_DNS_Server5", std::nullopt},
        {"gprs: port 0 of a server in use", 7,
         [](Doc& d, TCheckFacts&) {
             Gprs_On(d);
             d.Set_GPRS_Server(2, 3, Address);
             // SIM 2 server 3 has index 6, so its port fails at sub 16 with control E_GPRS_Port6.
             d.Set_GPRS_Port(2, 3, 0);
         },
         "Check_GPRS", 16, BadPort, S("Порт может быть задан в диапазоне 1..65535"), "E_GPRS_Port6",
         10001},
        {"gprs: port 0 of an empty address row", 7,
         [](Doc& d, TCheckFacts&) { Gprs_On(d); d.Set_GPRS_Server(1, 1, {}); d.Set_GPRS_Port(1, 1, 0); },
         "Check_GPRS", 11, BadPort, S("Порт может быть задан в диапазоне 1..65535"), "E_GPRS_Port1",
         10001},
        {"gprs: port 0 of a named server", 7,
         [](Doc& d, TCheckFacts& f) {
             Gprs_On(d);
             d.Set_GPRS_Server(1, 3, u"srv,ru"_s);
             d.Set_GPRS_Port(1, 3, 0);
             // Index 2 is SIM 1 server 3. A non-empty name is in use, so the plain recommendation
             // is expected, without UnusedPort.
             f.GPRS_Server_IsIP[2] = false;
         },
         "Check_GPRS", 13, BadPort, S("Порт может быть задан в диапазоне 1..65535"), "E_GPRS_Port3",
         10001},
        // A server not in use keeps its port too: port 0 would read back as the default.
        {"gprs: port 0 of an all-zero address", 7,
         [](Doc& d, TCheckFacts&) {
             // All zeros count as not in use, so sub 12 (SIM 1 server 2) carries the UnusedPort
             // suffix.
             Gprs_On(d); d.Set_GPRS_Server(1, 2, u"000,000,000,000"_s); d.Set_GPRS_Port(1, 2, 0);
         },
         "Check_GPRS", 12, BadPort, S("Порт может быть задан в диапазоне 1..65535") + UnusedPort,
         "E_GPRS_Port2", 10001},
        {"gprs: port 0 of a short all-zero address", 7,
         [](Doc& d, TCheckFacts&) {
             // The short groups read as the same zeros, so this row expects the same failure as
             // the padded form.
             Gprs_On(d); d.Set_GPRS_Server(1, 2, u"0,0,0,0"_s); d.Set_GPRS_Port(1, 2, 0);
         },
         "Check_GPRS", 12, BadPort, S("Порт может быть задан в диапазоне 1..65535") + UnusedPort,
         "E_GPRS_Port2", 10001},
        {"gprs: port 0 of an empty name", 7,
         [](Doc& d, TCheckFacts& f) {
             // This is the same empty text as the empty address row, but as a name it counts as
             // not in use, so the recommendation gains UnusedPort.
             Gprs_On(d); d.Set_GPRS_Server(1, 1, {}); d.Set_GPRS_Port(1, 1, 0);
             f.GPRS_Server_IsIP[0] = false;
         },
         "Check_GPRS", 11, BadPort, S("Порт может быть задан в диапазоне 1..65535") + UnusedPort,
         "E_GPRS_Port1", 10001},
        {"lan: own address above 255", 7,
         [](Doc& d, TCheckFacts&) { d.Set_LAN_Mode(1); d.Set_LAN_IP(u"300,000,000,001"_s); },
         "Check_LAN", 1, S("Недопустимый IP-адрес устройства."), Octets, "E_LAN_IP", std::nullopt},
        {"lan: mask above 255", 7,
         [](Doc& d, TCheckFacts&) { d.Set_LAN_Mode(1); d.Set_LAN_Mask(u"255,255,256,000"_s); },
         "Check_LAN", 2, S("Недопустимая маска устройства."),
         S("Элементы маски должны находится в диапазоне 0..255"), "E_LAN_Mask", std::nullopt},
        {"lan: gateway of three groups", 7,
         [](Doc& d, TCheckFacts&) { d.Set_LAN_Mode(1); d.Set_LAN_GateWay(u"192,168,1"_s); },
         "Check_LAN", 3, S("Недопустимый IP-адрес шлюза."), Octets, "E_LAN_GateWay", std::nullopt},
        {"lan: WiFi without a network name", 16,
         [](Doc& d, TCheckFacts&) { d.Set_LAN_Mode(2); d.Set_LAN_IP(u"999,0,0,0"_s); },
         "Check_LAN", 1, S("Необходимо указать имя используемой WiFi-сети."),
         S("Укажите имя используемой WiFi-сети."), "E_LAN_WiFi_Name", std::nullopt},
        {"lan: server address above 255", 7,
         [](Doc& d, TCheckFacts&) { Lan_On(d); d.Set_LAN_Server(1, u"010,000,000,256"_s); },
         "Check_LAN", 4, ServerIP, Octets, "E_LAN_IP_Server1", std::nullopt},
        {"lan: server name of digits", 7,
         [](Doc& d, TCheckFacts& f) {
             Lan_On(d);
             d.Set_LAN_Server(3, u"123"_s);
             // Index 2 is LAN server 3; its name check is sub 3+3 = 6.
             f.LAN_Server_IsIP[2] = false;
         },
         "Check_LAN", 6, S("Недопустимое DNS-имя сервера приема сообщений."), DigitsName,
         "E_LAN_DNS_Server3", std::nullopt},
        {"lan: DNS server above 255", 7,
         [](Doc& d, TCheckFacts&) { Lan_On(d); d.Set_LAN_DNS(u"008,008,008,888"_s); },
         "Check_LAN", 7, S("Недопустимый адрес DNS-сервера."), Octets, "E_LAN_DNS", std::nullopt},
        {"lan: port 0 of a server in use", 7,
         [](Doc& d, TCheckFacts&) { Lan_On(d); d.Set_LAN_Server(2, Address); d.Set_LAN_Port(2, 0); },
         "Check_LAN", 9, BadPort, S("Порт не может принимать нулевое значение и быть больше 65535"),
         "E_LAN_Port2", 10001},
        // The network on, so that the server alone is unused: with it off nothing is checked.
        {"lan: emptied port of an unused server", 18,
         [](Doc& d, TCheckFacts&) {
             // LAN port checks are numbered 7 plus the server, so server 3 fails at sub 10.
             Lan_On(d); d.Set_LAN_Server(3, u"000,000,000,000"_s); d.Set_LAN_Port(3, 0);
         },
         "Check_LAN", 10, BadPort,
         S("Порт не может принимать нулевое значение и быть больше 65535") + UnusedPort,
         "E_LAN_Port3", 10001},
        {"lan: named server with port 70000", 12,
         [](Doc& d, TCheckFacts& f) {
             Lan_On(d);
             d.Set_LAN_Server(1, u"srv,example,ru"_s);
             // Puts 70000, above 65535, straight into the first Servers entry, which holds server
             // 1's port as the expected E_LAN_Port1 failure shows.
             d.Entries(ParamId::Servers).front().Value2 = 70000;
             f.LAN_Server_IsIP[0] = false;
         },
         "Check_LAN", 8, BadPort, S("Порт не может принимать нулевое значение и быть больше 65535"),
         "E_LAN_Port1", 10001},
        {"lan: port 0 of a server in use, WiFi", 16,
         [](Doc& d, TCheckFacts&) {
             // On WiFi with a network name given, server ports are still checked, although the
             // Passing rows show the device's own addresses are not.
             d.Set_LAN_Mode(2);
             d.Set_LAN_WiFi_Name(u"home"_s);
             d.Set_LAN_Server(3, Address);
             d.Set_LAN_Port(3, 0);
         },
         "Check_LAN", 10, BadPort, S("Порт не может принимать нулевое значение и быть больше 65535"),
         "E_LAN_Port3", 10001},
    };
    return cases;
}

// Documents that must pass: the edge cases where a rule must not fire.
const std::vector<std::pair<const char*, std::pair<quint8, TSetup>>>& Passing() {
    // Rows carry only a model and a setup; edgePasses hands the result to Verify_Passes.
    static const std::vector<std::pair<const char*, std::pair<quint8, TSetup>>> cases = {
        {"all 255", {7, [](Doc& d, TCheckFacts&) {
             // 255 in every group is the top of the accepted range.
             Gprs_On(d); d.Set_GPRS_Server(1, 1, u"255,255,255,255"_s); }}},
        {"empty servers", {7, [](Doc& d, TCheckFacts&) {
             // Per the predicates rows, empty texts are valid, so empty servers must not fail.
             Gprs_On(d); d.Set_GPRS_Server(1, 1, {}); d.Set_LAN_Server(1, {}); }}},
        {"name with a letter", {7, [](Doc& d, TCheckFacts& f) {
             // The letter keeps the text from being all digits, so the name rule has nothing to
             // catch.
             Gprs_On(d); d.Set_GPRS_Server(1, 1, u"10,0,0,a"_s); f.GPRS_Server_IsIP[0] = false; }}},
        {"name in an IP row", {7, [](Doc& d, TCheckFacts&) {
             // A name left in a row marked as an address is still valid, as the predicate row ip
             // row holding a name shows.
             Gprs_On(d); d.Set_GPRS_Server(1, 1, u"srv,ru"_s); }}},
        {"GPRS off, bad servers", {7, [](Doc& d, TCheckFacts&) {
             // With GPRS off, neither the bad server nor its port 0 fails.
             d.Set_GPRS_On(false); d.Set_GPRS_Server(1, 1, u"999,0,0,0"_s); d.Set_GPRS_Port(1, 1, 0); }}},
        {"GPRS mode 3 from a file, bad servers", {7, [](Doc& d, TCheckFacts&) {
             // Mode 3 read from a file leaves the GPRS servers unchecked, so the bad SIM 2 server
             // 1 passes.
             Parse(d, "sm-3\r\n"); d.Set_GPRS_Server(2, 1, u"999,0,0,0"_s); }}},
        {"WiFi: own addresses not validated", {16, [](Doc& d, TCheckFacts&) {
             d.Set_LAN_Mode(2); d.Set_LAN_WiFi_Name(u"home"_s); d.Set_LAN_IP(u"999,0,0,0"_s); }}},
        {"LAN off: own addresses not validated", {7, [](Doc& d, TCheckFacts&) {
             d.Set_LAN_Mode(0); d.Set_LAN_Mask(u"999,0,0,0"_s); }}},
        // The page greys all of them then: no fix could reach them.
        {"LAN off: servers, DNS server and ports not validated", {7, [](Doc& d, TCheckFacts& f) {
             d.Set_LAN_Mode(0); d.Set_LAN_Server(1, u"256,0,0,1"_s); d.Set_LAN_Server(2, u"10,0,0,1"_s);
             f.LAN_Server_IsIP[1] = false; d.Set_LAN_Server(3, Address); d.Set_LAN_Port(3, 0);
             d.Set_LAN_DNS(u"300,0,0,0"_s); }}},
        {"LAN off: emptied port of an unused server not validated", {18, [](Doc& d, TCheckFacts&) {
             // This is the Cases row for the emptied port with the network switched off, and here
             // it must pass.
             d.Set_LAN_Mode(0); d.Set_LAN_Server(3, u"000,000,000,000"_s); d.Set_LAN_Port(3, 0); }}},
        {"DHCP: all zero", {7, [](Doc& d, TCheckFacts&) {
             // Zeros are a valid address, as the predicate row ip zero shows, so an all-zero own
             // address and DNS server pass in mode 1.
             d.Set_LAN_Mode(1); d.Set_LAN_IP(u"000,000,000,000"_s); d.Set_LAN_DNS(u"000,000,000,000"_s); }}},
        {"model without GPRS servers", {12, [](Doc& d, TCheckFacts&) { d.Set_LAN_Mode(1); }}},
    };
    return cases;
}
// clang-format on

// A document whose GPRS server 2 of both SIM cards is in use with port 0.
void Two_Bad_Ports(Doc& doc) {
    // Each SIM gets a non-zero address so both servers count as in use. Their ports fail at subs
    // 12 and 15, with controls E_GPRS_Port2 and E_GPRS_Port5.
    Make_Clean(doc, 7);
    doc.Set_GPRS_On(true);
    for (qint32 sim : {1, 2}) {
        doc.Set_GPRS_Server(sim, 2, Address);
        doc.Set_GPRS_Port(sim, 2, 0);
    }
}

} // namespace

// The rules of the IP/UDP, GPRS and Ethernet pages over documents, and the address
// predicates they share.
class TstCheckChannels final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and sets the current device back to 14, so a change made in
    // one test does not reach the next.
    void cleanup() { u_DevCommand_Base::Set_Current_Device(14); }

    // Per the rows, IP_Groups reads four comma-separated groups of one to three digits and gives
    // their values; 192,168,001,010 sums to 371. 999 per group is still parsed, which leaves the
    // 0..255 limit to the rules.
    void ipGroups_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<int>("sum");
        QTest::newRow("document form") << u"192,168,001,010"_s << true << 371;
        QTest::newRow("short groups") << u"10,0,0,1"_s << true << 11;
        QTest::newRow("zeros") << u"000,000,000,000"_s << true << 0;
        QTest::newRow("999") << u"999,999,999,999"_s << true << 3996;
        QTest::newRow("empty") << QString() << false << 0;
        QTest::newRow("three groups") << u"1,2,3"_s << false << 0;
        QTest::newRow("five groups") << u"1,2,3,4,5"_s << false << 0;
        QTest::newRow("four digits") << u"1000,0,0,1"_s << false << 0;
        QTest::newRow("empty group") << u"1,,3,4"_s << false << 0;
        QTest::newRow("trailing comma") << u"1,2,3,4,"_s << false << 0;
        QTest::newRow("leading comma") << u",1,2,3"_s << false << 0;
        QTest::newRow("commas only") << u",,,"_s << false << 0;
        QTest::newRow("twelve digits") << u"192168001010"_s << false << 0;
        QTest::newRow("dots") << u"1.2.3.4"_s << false << 0;
        // A 5000-digit group must be refused like any group longer than three digits.
        QTest::newRow("huge run") << QString(5000, u'9') << false << 0;
    }
    void ipGroups() {
        QFETCH(QString, text);
        QFETCH(bool, parsed);
        QFETCH(int, sum);
        const std::optional<std::array<int, 4>> groups = IP_Groups(text);
        QCOMPARE(groups.has_value(), parsed);
        // Only a parsed result is summed; a failed parse has no groups to read.
        if (groups) QCOMPARE((*groups)[0] + (*groups)[1] + (*groups)[2] + (*groups)[3], sum);
    }

    // Per the rows, an address text of digits and commas is invalid unless it gives four groups
    // within 0..255, while texts holding letters and the empty text stay valid. A name fails when
    // made of digits and commas alone. Here only all zeros as an address and an empty name count
    // as not in use.
    void predicates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isIP");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("inUse");
        QTest::newRow("ip") << u"010,000,000,001"_s << true << true << true;
        QTest::newRow("ip 255") << u"255,255,255,255"_s << true << true << true;
        QTest::newRow("ip 256") << u"256,000,000,001"_s << true << false << true;
        QTest::newRow("ip zero") << u"000,000,000,000"_s << true << true << false;
        QTest::newRow("ip empty") << QString() << true << true << true;
        QTest::newRow("ip five groups") << u"1,2,3,4,5"_s << true << false << true;
        QTest::newRow("ip commas only") << u",,,"_s << true << false << true;
        QTest::newRow("ip digits only") << u"000000000000"_s << true << false << true;
        QTest::newRow("ip row holding a name") << u"srv,ru"_s << true << true << true;
        QTest::newRow("name") << u"srv,example,ru"_s << false << true << true;
        QTest::newRow("name of digits") << u"10,0,0,1"_s << false << false << true;
        QTest::newRow("name of one digit") << u"7"_s << false << false << true;
        QTest::newRow("name empty") << QString() << false << true << false;
        QTest::newRow("name with a blank") << u" "_s << false << true << true;
    }
    void predicates() {
        QFETCH(QString, text);
        QFETCH(bool, isIP);
        QFETCH(bool, valid);
        QFETCH(bool, inUse);
        QCOMPARE(IP_Text_Valid(text, isIP), valid);
        QCOMPARE(IP_Text_In_Use(text, isIP), inUse);
    }

    // Each number reads its own address: a bad one there fails that number alone.
    void addressNumbers() {
        // Each entry n-1 writes the address that Check_IP_Serv number n reads. Numbers 1 to 3 are
        // the own address, mask and gateway, 4 to 6 the LAN servers and 7 the DNS server. Numbers
        // 8 to 13 are the GPRS servers, SIM 1 first.
        const std::vector<std::function<void(Doc&, const QString&)>> put = {
            [](Doc& d, const QString& s) { d.Set_LAN_IP(s); },
            [](Doc& d, const QString& s) { d.Set_LAN_Mask(s); },
            [](Doc& d, const QString& s) { d.Set_LAN_GateWay(s); },
            [](Doc& d, const QString& s) { d.Set_LAN_Server(1, s); },
            [](Doc& d, const QString& s) { d.Set_LAN_Server(2, s); },
            [](Doc& d, const QString& s) { d.Set_LAN_Server(3, s); },
            [](Doc& d, const QString& s) { d.Set_LAN_DNS(s); },
            [](Doc& d, const QString& s) { d.Set_GPRS_Server(1, 1, s); },
            [](Doc& d, const QString& s) { d.Set_GPRS_Server(1, 2, s); },
            [](Doc& d, const QString& s) { d.Set_GPRS_Server(1, 3, s); },
            [](Doc& d, const QString& s) { d.Set_GPRS_Server(2, 1, s); },
            [](Doc& d, const QString& s) { d.Set_GPRS_Server(2, 2, s); },
            [](Doc& d, const QString& s) { d.Set_GPRS_Server(2, 3, s); },
        };
        for (int bad = 1; bad <= 13; ++bad) {
            Doc doc;
            Make_Clean(doc, 7);
            put[static_cast<std::size_t>(bad - 1)](doc, u"999,000,000,000"_s);
            // Every number other than the spoiled one must pass, including 0 and 14 outside the
            // table, which also shows Make_Clean's document passes all of them.
            for (int number = 0; number <= 14; ++number)
                QVERIFY2(Check_IP_Serv(doc, number, true) == (number != bad),
                         qPrintable(u"%1 read for %2"_s.arg(number).arg(bad)));
        }
    }

    void portNumbers() {
        // Check_IP_Port numbers 1 to 6 are the GPRS ports, SIM 1 first, and 8 to 10 are the LAN
        // ports. Numbers 0, 7 and 11 are never spoiled here, so they must always pass.
        const std::vector<std::pair<int, std::function<void(Doc&)>>> put = {
            {1, [](Doc& d) { d.Set_GPRS_Port(1, 1, 0); }},
            {2, [](Doc& d) { d.Set_GPRS_Port(1, 2, 0); }},
            {3, [](Doc& d) { d.Set_GPRS_Port(1, 3, 0); }},
            {4, [](Doc& d) { d.Set_GPRS_Port(2, 1, 0); }},
            {5, [](Doc& d) { d.Set_GPRS_Port(2, 2, 0); }},
            {6, [](Doc& d) { d.Set_GPRS_Port(2, 3, 0); }},
            {8, [](Doc& d) { d.Set_LAN_Port(1, 0); }},
            {9, [](Doc& d) { d.Set_LAN_Port(2, 0); }},
            {10, [](Doc& d) { d.Set_LAN_Port(3, 0); }},
        };
        for (const auto& [bad, setPort] : put) {
            Doc doc;
            Make_Clean(doc, 7);
            setPort(doc);
            // The port is read whether its server is in use or not (an empty name is not).
            for (int number = 0; number <= 11; ++number) {
                QVERIFY2(Check_IP_Port(doc, number) == (number != bad),
                         qPrintable(u"%1 read for %2"_s.arg(number).arg(bad)));
                QVERIFY(!Port_In_Use(doc, number, false));
            }
        }
    }

    void firstFailure_data() {
        // Rows carry only an index into Cases(); the test slot fetches it as row and reads the
        // case from the same static vector.
        Add_Case_Rows(Cases(), [](const TCase& c) { return c.Name; });
    }

    // The rule family's document stops the run at its failure, with the exact texts.
    void firstFailure() {
        QFETCH(int, row);
        const TCase& c = Cases()[static_cast<std::size_t>(row)];
        Doc doc;
        Make_Clean(doc, c.Model);
        TCheckFacts facts;
        c.Setup(doc, facts);
        // A single mrFix answer: the first failure stops the run, and the question is recorded in
        // Asked.
        TCheckScript user({Checks::mrFix});
        Verify_First_Failure(doc, facts, c, user);
        // Returning here avoids reading Asked.front() when the run asked nothing.
        if (QTest::currentTestFailed()) return;
        // Maps each rule name to the page its failure must send the user to.
        const std::map<QString, TPageId> pages = {{u"Check_PK4"_s, TPageId::PK4},
                                                  {u"Check_GPRS"_s, TPageId::GPRS},
                                                  {u"Check_LAN"_s, TPageId::LAN}};
        QVERIFY(user.Asked.front().Page == pages.at(QString::fromLatin1(c.Check)));
    }

    void edgePasses_data() {
        Add_Case_Rows(Passing(), [](const auto& p) { return p.first; });
    }
    void edgePasses() {
        QFETCH(int, row);
        // Unpacks the model and setup from the row's pair.
        const auto& [model, setup] = Passing()[static_cast<std::size_t>(row)].second;
        Doc doc;
        Make_Clean(doc, model);
        TCheckFacts facts;
        setup(doc, facts);
        Verify_Passes(doc, facts);
    }

    // Equal servers: the default of port 2 goes to server 2 of both SIM cards at once.
    void gprsDefaultWithEqual() {
        Doc doc;
        Two_Bad_Ports(doc);
        TCheckFacts facts;
        // With GPRS_Equal, sub 12 for SIM 1 is the only question, and its default is written to
        // server 2 of both SIM cards, so sub 15 never fails.
        facts.GPRS_Equal = true;
        TCheckScript user({mrSetDefault});
        QVERIFY(Check_All(doc, facts, user));
        QCOMPARE(user.Asked.size(), std::size_t{1});
        QCOMPARE(user.Asked.front().Sub, 12);
        QCOMPARE(doc.Get_GPRS_Port(1, 2), 10001);
        QCOMPARE(doc.Get_GPRS_Port(2, 2), 10001);
        // The GPRS page is redrawn once, after the default is written.
        QCOMPARE(user.Redrawn, QList<TPageId>{TPageId::GPRS});
    }

    // Without Equal each server gets its own default; a fix on the second keeps the first.
    void gprsDefaultWithoutEqual() {
        Doc doc;
        Two_Bad_Ports(doc);
        // The first answer writes the default for sub 12 and the run goes on. The second, mrFix,
        // stops at sub 15, so Check_All returns false and one move to a control is recorded.
        TCheckScript user({mrSetDefault, mrFix});
        QVERIFY(!Check_All(doc, {}, user));
        QCOMPARE(user.Asked.size(), std::size_t{2});
        QCOMPARE(Control_Name(user.Asked[0].Control), u"E_GPRS_Port2"_s);
        QCOMPARE(Control_Name(user.Asked[1].Control), u"E_GPRS_Port5"_s);
        QCOMPARE(doc.Get_GPRS_Port(1, 2), 10001);
        // mrFix writes nothing, so SIM 2's port stays 0.
        QCOMPARE(doc.Get_GPRS_Port(2, 2), 0);
        QCOMPARE(user.Went.size(), std::size_t{1});
    }

    // The LAN port's default comes from its own limit accessor; the run goes on to the next.
    void lanPortDefault() {
        Doc doc;
        Make_Clean(doc, 7);
        Lan_On(doc);
        // Servers 1 and 3 in use with port 0 give two failures, at subs 8 and 10.
        for (qint32 j : {1, 3}) {
            doc.Set_LAN_Server(j, Address);
            doc.Set_LAN_Port(j, 0);
        }
        TCheckScript user({mrSetDefault, mrSetDefault});
        QVERIFY(Check_All(doc, {}, user));
        QCOMPARE(user.Asked.size(), std::size_t{2});
        // Server 1's default is compared with the model's own limit accessor rather than a fixed
        // number, while server 3 still gets 10001.
        QCOMPARE(doc.Get_LAN_Port(1), doc.Get_LAN_Port_Limit(1));
        QCOMPARE(doc.Get_LAN_Port(3), 10001);
        QCOMPARE(user.Redrawn, QList<TPageId>({TPageId::LAN, TPageId::LAN}));
    }

    // A rule failure of the LAN page offers no default: set-default stops the run as well.
    void lanRuleStopsOnAnyAnswer() {
        Doc doc;
        Make_Clean(doc, 7);
        Lan_On(doc);
        // A DNS server of 300 fails at sub 7, which offers no default.
        doc.Set_LAN_DNS(u"300,0,0,0"_s);
        TCheckScript user({mrSetDefault});
        QVERIFY(!Check_All(doc, {}, user));
        // No move to a control is made and the document keeps its bad value.
        QVERIFY(user.Went.empty());
        QCOMPARE(doc.Get_LAN_DNS(), u"300,0,0,0"_s);
    }

    // A saturated number typed into a period still offers the default.
    void saturatedPeriod() {
        Doc doc;
        Make_Clean(doc, 7);
        // qint32's largest value stands for a typed number too large for the period.
        doc.Set_PK4_Duty1(std::numeric_limits<qint32>::max());
        // Runs only rule 1 of Check_PK4; the result tests true when that rule fails.
        const TCheckResult f = Check_PK4(doc, {}, 1);
        QVERIFY(f);
        // Write_Default returns true and writes 20, the same default the type-1 period row
        // expects.
        QVERIFY(f->Write_Default(doc));
        QCOMPARE(doc.Get_PK4_Duty1(), 20);
        // Once the default is written, the same rule passes.
        QVERIFY(!Check_PK4(doc, {}, 1));
    }
};

QTEST_GUILESS_MAIN(TstCheckChannels)
#include "tst_check_channels.moc"
