/*
 * Tests the getters and setters of T_ComDevice_Config, model by model, along with the static
 * set-to-text helpers and the Analyz render and parse round trip. Each test builds a document
 * through DocumentFor, which sets the current device before constructing, and then checks three
 * things. Getters return 0, an empty text or an empty set where the document's model lacks the
 * parameter or the position is out of range. Setters return true only when a stored value changes.
 * Limits, partition counts and key counts follow the current model, while the document's own model
 * decides which rows exist. A fresh TDeviceScope is held in m_device around every test function.
 */
#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "docfixture.h"
#include "paramschema.h"

#include <QTest>

#include <limits>
#include <optional>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;
using namespace DocFixture;

namespace {

// The current device is set before the constructor runs. documentModelAndCurrentLimits shows that
// limits and valid members follow the current model, so a document built without this step would
// be checked against whatever model an earlier test left current.
T_ComDevice_Config DocumentFor(quint8 model) {
    Set_Current_Device(model);
    return T_ComDevice_Config(model);
}

// Reads positions 1..count of list `list` through Get_List_Item, so indexing is 1-based. Asking
// for more slots than members exposes the zeros that end a list: {1, 4, 0} means exactly two
// members were stored.
QList<qint32> Slots(const T_ComDevice& e, int list, int count) {
    QList<qint32> values;
    for (int k = 1; k <= count; ++k)
        values << e.Get_List_Item(list, k);
    return values;
}

// Text fields of model 16, one of each kind of value.
enum TTextField {
    // The values are indices that Set_Text_Field and Text_Field both switch on. tfFileKey is
    // reached through the default branch in both, so any int past tfWiFiPass also lands on the
    // file key.
    tfName,
    tfKeyName,
    tfKeyCode,
    tfLoopName,
    tfWiFiName,
    tfVersion,
    tfAPN,
    tfBalanceCode,
    tfServer,
    tfSite,
    tfWiFiPass,
    tfFileKey
};

// Fixed positions are used: key 1, loop 1, APN 1, balance phone 2 and server 2 of SIM 1. They must
// match Text_Field case by case, or the round-trip tests would compare one field with another. The
// setter's change report is passed back unchanged.
bool Set_Text_Field(T_ComDevice_Config& doc, int field, const QString& text) {
    switch (field) {
    case tfName:
        return doc.Set_Name(text);
    case tfKeyName:
        return doc.Set_Key_Name(1, text);
    case tfKeyCode:
        return doc.Set_Key_Code(1, text);
    case tfLoopName:
        return doc.Set_Shleif_Name(1, text);
    case tfWiFiName:
        return doc.Set_LAN_WiFi_Name(text);
    case tfVersion:
        return doc.Set_Version(text);
    case tfAPN:
        return doc.Set_GPRS_APN(1, text);
    case tfBalanceCode:
        return doc.Set_BalancePhone(2, text);
    case tfServer:
        return doc.Set_GPRS_Server(1, 2, text);
    case tfSite:
        return doc.Set_EXT_UpdateSW_Site(text);
    case tfWiFiPass:
        return doc.Set_LAN_WiFi_Pass(text);
    default:
        return doc.Set_File_Key(text);
    }
}

// Reads the same positions that Set_Text_Field writes, so a value set through one can be read
// through the other.
QString Text_Field(const T_ComDevice_Config& doc, int field) {
    switch (field) {
    case tfName:
        return doc.Get_Name();
    case tfKeyName:
        return doc.Get_Key_Name(1);
    case tfKeyCode:
        return doc.Get_Key_Code(1);
    case tfLoopName:
        return doc.Get_Shleif_Name(1);
    case tfWiFiName:
        return doc.Get_LAN_WiFi_Name();
    case tfVersion:
        return doc.Get_Version();
    case tfAPN:
        return doc.Get_GPRS_APN(1);
    case tfBalanceCode:
        return doc.Get_BalancePhone(2);
    case tfServer:
        return doc.Get_GPRS_Server(1, 2);
    case tfSite:
        return doc.Get_EXT_UpdateSW_Site();
    case tfWiFiPass:
        return doc.Get_LAN_WiFi_Pass();
    default:
        return doc.Get_File_Key();
    }
}

} // namespace

// m_device is emplaced before and reset after every test function, and QtTest also repeats this
// for each data row. Every row therefore runs inside its own TDeviceScope.
class TstAccessors final : public QObject {
    Q_OBJECT

    std::optional<TDeviceScope> m_device;

private Q_SLOTS:
    void init() { m_device.emplace(); }
    void cleanup() { m_device.reset(); }

    // --- Lookup, limits, change reports ---

    // Ids 28, 33, 36, 60, 61, 62 and 77 have no schema row at all.
    void parametersNoModelHas_data() {
        // One row is added per selectable model from 1 to DeviceLastRow, so the test below covers
        // every model the program lets the user pick.
        QTest::addColumn<int>("model");
        for (int d = 1; d <= DeviceLastRow; ++d) {
            if (Is_Selectable_Device(d)) QTest::addRow("model %d", d) << d;
        }
    }
    // Runs on every selectable model: each setter here must return false and each getter must give
    // 0, an empty text or an empty set. This is the path taken when the document has no schema row
    // for the parameter.
    void parametersNoModelHas() {
        QFETCH(int, model);
        T_ComDevice_Config doc = DocumentFor(static_cast<quint8>(model));
        QVERIFY(!doc.Set_Indic_ExtZummer(true));
        QVERIFY(!doc.Get_Indic_ExtZummer());
        QVERIFY(!doc.Set_Indic_SirenaRadio(3));
        QCOMPARE(doc.Get_Indic_SirenaRadio(), 0);
        QVERIFY(!doc.Set_EXT_485_Mode(1, 2));
        QCOMPARE(doc.Get_EXT_485_Mode(1), 0);
        QCOMPARE(doc.Get_EXT_485_Loaded_Count(), 0);
        QVERIFY(!doc.Set_Rele_SirenaRadio(1));
        QCOMPARE(doc.Get_Rele_SirenaRadio(), 0);
        QVERIFY(!doc.Set_OK_Type(1, 3));
        QCOMPARE(doc.Get_OK_Type(1), 0);
        QVERIFY(doc.Get_OK_Type_Text(1).isEmpty());
        QVERIFY(!doc.Set_OK_Delay(1, 3));
        QCOMPARE(doc.Get_OK_Delay(1), 0);
        QCOMPARE(doc.Get_OK_Delay_Limit(2), 0);
        QVERIFY(!doc.Set_OK_Parts(1, Set_Of({1})));
        QVERIFY(doc.Get_OK_Parts(1).none());
        QVERIFY(!doc.Set_SMS_Radio(1));
        QCOMPARE(doc.Get_SMS_Radio(), 0);
    }

    // The document's own model decides whether a parameter exists; limits are the
    // current model's.
    void documentModelAndCurrentLimits() {
        // Model 21 is current while this document is built, so the limit is 32767. Once the
        // current device becomes 2, the same unchanged document reports 255.
        const T_ComDevice_Config transmitter = DocumentFor(21);
        QCOMPARE(transmitter.Get_BalanceVal_Limit(2), 32767);
        T_ComDevice_Config ethernetOnly = DocumentFor(12);
        Set_Current_Device(2);
        QCOMPARE(transmitter.Get_BalanceVal_Limit(2), 255);
        // The free function Get_Param_Limit gives the current model's limit directly, without any
        // document.
        QCOMPARE(Get_Param_Limit(ParamId::CountConect, 1, 1), 3);
        // The current model 2 has a limit of 3, yet the model-12 document reports 0. The existence
        // of a parameter is settled by the document's own model before any limit is looked up.
        QCOMPARE(ethernetOnly.Get_CountConect_Limit(1), 0); // model 12 has no "ca"
        QVERIFY(!ethernetOnly.Set_PhoneNumber(1, QStringLiteral("+7900")));
        QVERIFY(ethernetOnly.Get_PhoneNumber(1).isEmpty());
        QCOMPARE(ethernetOnly.Get_SIM_Master(), 0);
        QCOMPARE(ethernetOnly.Get_SIM_Mode(), 0);
    }

    // The argument selects which limit is returned: on model 2, 0 gives 1, 1 gives 3 and 2 gives
    // 20. Any other selector, negative ones included, gives 0, as do unrelated parameters such as
    // SIM delay (120) or port (10001) for selector 2 and 1.
    void limitWhich() {
        const T_ComDevice_Config doc = DocumentFor(2);
        QCOMPARE(doc.Get_CountConect_Limit(0), 1);
        QCOMPARE(doc.Get_CountConect_Limit(1), 3);
        QCOMPARE(doc.Get_CountConect_Limit(2), 20);
        QCOMPARE(doc.Get_CountConect_Limit(3), 0);
        QCOMPARE(doc.Get_CountConect_Limit(-1), 0);
        QCOMPARE(doc.Get_SIM_Delay_Limit(2), 120);
        QCOMPARE(doc.Get_Shleif_Delay_Limit(2), 180);
        QCOMPARE(doc.Get_GPRS_Port_Limit(1), 10001);
    }

    // Setting the value already stored returns false for text, number and flag setters alike.
    // File_Key and File_KeyOld are kept apart: each setter leaves the other's text as it was.
    void settersReportChanges() {
        T_ComDevice_Config doc = DocumentFor(2);
        QVERIFY(doc.Set_Name(QStringLiteral("Склад")));
        QVERIFY(!doc.Set_Name(QStringLiteral("Склад")));
        QCOMPARE(doc.Get_Name(), QStringLiteral("Склад"));
        QVERIFY(doc.Set_CountConect(5));
        QVERIFY(!doc.Set_CountConect(5));
        QVERIFY(doc.Set_File_Key(QStringLiteral("new")));
        QVERIFY(doc.Set_File_KeyOld(QStringLiteral("old")));
        QCOMPARE(doc.Get_File_Key(), QStringLiteral("new"));
        QCOMPARE(doc.Get_File_KeyOld(), QStringLiteral("old"));
        QVERIFY(doc.Set_Mode_LogEnable(false));
        QVERIFY(!doc.Set_Mode_LogEnable(false));
    }

    // Setters that take only some values change nothing for the others.
    void restrictedSetters() {
        // On model 5, SIM_Mode takes 2 but neither 0 nor 3. SIM_Master 2 is stored as raw 1 in
        // Value1 and read back as 2, so getter and setter translate between the two forms. A
        // refused value leaves the stored one as it was.
        T_ComDevice_Config doc = DocumentFor(5);
        QVERIFY(!doc.Set_SIM_Mode(3));
        QVERIFY(!doc.Set_SIM_Mode(0));
        QVERIFY(doc.Set_SIM_Mode(2));
        QCOMPARE(doc.Get_SIM_Mode(), 2);
        QVERIFY(doc.Set_SIM_Master(2));
        QCOMPARE(doc.Entries(ParamId::SIM_Master)[0].Value1, 1);
        QCOMPARE(doc.Get_SIM_Master(), 2);
        QVERIFY(!doc.Set_SIM_Master(3));
        QVERIFY(!doc.Set_SIM_Master(0));
        QCOMPARE(doc.Get_SIM_Master(), 2);
        QVERIFY(!doc.Set_Mode_PowerOffMode(2));
        QVERIFY(doc.Set_Mode_PowerOffMode(1));
        // SMS_Control starts at 2 here, and both 3 and -1 are refused without touching it.
        QVERIFY(!doc.Set_Mode_MasterIP(2)); // 0..1 on this model
        QVERIFY(doc.Set_Mode_MasterIP(1));
        QCOMPARE(doc.Get_SMS_Control(), 2);
        QVERIFY(!doc.Set_SMS_Control(3));
        QVERIFY(!doc.Set_SMS_Control(-1));
        QCOMPARE(doc.Get_SMS_Control(), 2);
        // LAN_Mode setters return true for 5 and for -3, which both read back as 0. The change
        // reports true because the stored value moves from 2 or 1 to a value that reads as 0.
        QVERIFY(doc.Set_LAN_Mode(2));
        QVERIFY(doc.Set_LAN_Mode(5));
        QCOMPARE(doc.Get_LAN_Mode(), 0);
        QVERIFY(doc.Set_LAN_Mode(1));
        QVERIFY(doc.Set_LAN_Mode(-3));
        QCOMPARE(doc.Get_LAN_Mode(), 0);
    }

    // Flags marked "= 1" are true only for 1; the others for anything but 0.
    void flags() {
        // GPRS counts as on only for raw 1: a raw 2 reads false, and Set_GPRS_On(true) reports a
        // change because it writes 1. LogEnable counts as on for any nonzero value, yet setting
        // true still rewrites 2 to 1 and so reports a change.
        T_ComDevice_Config doc = DocumentFor(5);
        doc.Entries(ParamId::GPRS)[0].Value1 = 2;
        QVERIFY(!doc.Get_GPRS_On());
        QVERIFY(doc.Set_GPRS_On(true));
        QVERIFY(doc.Get_GPRS_On());
        doc.Entries(ParamId::LogEnable)[0].Value1 = 2;
        QVERIFY(doc.Get_Mode_LogEnable());
        QVERIFY(doc.Set_Mode_LogEnable(true));
        QCOMPARE(doc.Entries(ParamId::LogEnable)[0].Value1, 1);
    }

    // Value1 holds one bit per channel: setting bit 2 gives 4, adding bit 0 gives 5, and clearing
    // bit 0 returns it to 4. Bits outside 0..31 are refused, including INT_MIN, where a plain
    // shift would overflow. Value1 stays 4 through all of them.
    void channelControlBits() {
        T_ComDevice_Config doc = DocumentFor(5);
        QVERIFY(doc.Set_ChanalControl_List(2, true));
        QVERIFY(doc.Set_ChanalControl_List(0, true));
        QVERIFY(!doc.Set_ChanalControl_List(0, true));
        QCOMPARE(doc.Entries(ParamId::ChanalControl)[0].Value1, 5);
        QVERIFY(doc.Set_ChanalControl_List(0, false));
        QCOMPARE(doc.Entries(ParamId::ChanalControl)[0].Value1, 4);
        QVERIFY(doc.Get_ChanalControl_List(2));
        QVERIFY(!doc.Get_ChanalControl_List(3));
        for (int bit : {-1, 32, 1000, std::numeric_limits<int>::min()}) {
            QVERIFY(!doc.Set_ChanalControl_List(bit, true));
            QVERIFY(!doc.Get_ChanalControl_List(bit));
        }
        QCOMPARE(doc.Entries(ParamId::ChanalControl)[0].Value1, 4);
        // The period goes to Value2, so setting it leaves the channel bits in Value1 untouched.
        QVERIFY(doc.Set_ChanalControl_Period(30));
        QCOMPARE(doc.Entries(ParamId::ChanalControl)[0].Value2, 30);
        QVERIFY(doc.Get_ChanalControl_List(2)); // the period lives in the other column
    }

    // --- Sets ---

    void releParts() {
        // Model 3 starts relay 1 with partition list {1, 0, 0}. Writing an empty set is reported
        // as a change and zeroes all 32 slots.
        T_ComDevice_Config doc = DocumentFor(3);
        QCOMPARE(Slots(doc.Entries(ParamId::Rele_Parts)[0], 1, 3), (QList<qint32>{1, 0, 0}));
        QVERIFY(doc.Set_Rele_Parts(1, TSet256()));
        QCOMPARE(Slots(doc.Entries(ParamId::Rele_Parts)[0], 1, 32), QList<qint32>(32, 0));
        QVERIFY(doc.Set_Rele_Parts(1, Set_Of({1})));
        QVERIFY(!doc.Set_Rele_Parts(1, Set_Of({1})));
    }

    // Members outside the partitions (or keys) of the current model are not written.
    void setsKeepOnlyValidMembers() {
        // Model 3 has 4 partitions, so from {0, 1, 4, 5, 200} only 1 and 4 are stored, followed by
        // a terminating 0. The getter returns the filtered set, not the set that was passed in.
        T_ComDevice_Config doc = DocumentFor(3); // 4 partitions
        QVERIFY(doc.Set_Key_Parts(1, Set_Of({0, 1, 4, 5, 200})));
        QCOMPARE(Slots(doc.Entries(ParamId::Key_Parts)[0], 1, 3), (QList<qint32>{1, 4, 0}));
        QCOMPARE(doc.Get_Key_Parts(1), Set_Of({1, 4}));
        QVERIFY(doc.Set_Indic_Sirena_Parts(Set_Of({2, 3, 9})));
        QCOMPARE(doc.Get_Indic_Sirena_Parts(), Set_Of({2, 3}));
    }

    void smsEvents() {
        // On model 7, 17 and 100 are dropped while 1, 2 and 16 are stored. Raw values written
        // straight into List1 show that the getter accepts 150 in the fifth slot but not 250 in
        // the sixth. The readable values are therefore not just the range 1..16.
        T_ComDevice_Config doc = DocumentFor(7);
        QVERIFY(doc.Set_SMS_Events(1, Set_Of({1, 2, 16, 17, 100})));
        QCOMPARE(Slots(doc.Entries(ParamId::SMS_Events)[0], 1, 4), (QList<qint32>{1, 2, 16, 0}));
        doc.Entries(ParamId::SMS_Events)[0].List1[4] = 150;
        doc.Entries(ParamId::SMS_Events)[0].List1[5] = 250; // not an event group
        QCOMPARE(doc.Get_SMS_Events(1), Set_Of({1, 2, 16, 150}));
    }

    void smsByKeyTakesFiveKeys() {
        // Only the first five keys of the seven are stored, so slot 6 reads 0. SMSK phone 9 is
        // accepted and phone 10 is refused on model 5.
        T_ComDevice_Config doc = DocumentFor(5);
        QVERIFY(doc.Set_SMSK_Keys(1, Set_Of({1, 2, 3, 4, 5, 6, 7})));
        QCOMPARE(Slots(doc.Entries(ParamId::SMSK)[0], 1, 6), (QList<qint32>{1, 2, 3, 4, 5, 0}));
        QVERIFY(doc.Set_SMSK_Phone(9, QStringLiteral("+79001234567")));
        QCOMPARE(doc.Get_SMSK_Phone(9), QStringLiteral("+79001234567"));
        QVERIFY(!doc.Set_SMSK_Phone(10, QStringLiteral("+7")));
    }

    // Runs of two or more consecutive partitions are written as "a-b", and everything else is
    // comma-separated in ascending order. Members above the current model's partition count are
    // dropped first. On model 3, with 4 partitions, {1, 3, 4, 5} therefore becomes "1,3-4". Model
    // 2 has no partitions and gives an empty text.
    void partsToStr_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("members");
        QTest::addColumn<QString>("text");
        QTest::newRow("run cut at 4 partitions") << 3 << QList<int>{1, 3, 4, 5} << u"1,3-4"_s;
        QTest::newRow("run of three") << 6 << QList<int>{1, 3, 4, 5} << u"1,3-5"_s;
        QTest::newRow("run of two") << 6 << QList<int>{1, 2} << u"1-2"_s;
        QTest::newRow("no runs") << 6 << QList<int>{2, 4} << u"2,4"_s;
        QTest::newRow("single") << 6 << QList<int>{8} << u"8"_s;
        QTest::newRow("all sixteen")
            << 7 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16} << u"1-16"_s;
        QTest::newRow("two runs") << 7 << QList<int>{1, 2, 3, 7, 8, 16} << u"1-3,7-8,16"_s;
        QTest::newRow("empty") << 7 << QList<int>{} << QString();
        QTest::newRow("outside ignored") << 7 << QList<int>{0, 17, 255} << QString();
        QTest::newRow("no partitions") << 2 << QList<int>{1, 2} << QString();
    }
    void partsToStr() {
        QFETCH(int, model);
        QFETCH(QList<int>, members);
        QFETCH(QString, text);
        // Parts_To_Str is static and reads the partition count from the current device, so the
        // model must be set before the call.
        Set_Current_Device(static_cast<quint8>(model));
        TSet256 set;
        for (int m : members)
            set.set(static_cast<std::size_t>(m));
        QCOMPARE(T_ComDevice_Config::Parts_To_Str(set), text);
    }

    // Keys_To_Str never joins runs: {1, 2, 3} stays "1,2,3". Model 5 keeps keys up to 250, so 251
    // is dropped.
    void keysToStr() {
        Set_Current_Device(5);
        QCOMPARE(T_ComDevice_Config::Keys_To_Str(Set_Of({1, 4, 7})), u"1,4,7"_s);
        QCOMPARE(T_ComDevice_Config::Keys_To_Str(Set_Of({1, 2, 3, 250, 251})), u"1,2,3,250"_s);
        QVERIFY(T_ComDevice_Config::Keys_To_Str(TSet256()).isEmpty());
    }

    // --- Keys ---

    void keyTypeAndName_data() {
        // The first character encodes the type: ! gives 1, * gives 2, # gives 3 and @ gives 4, and
        // it is stripped from the name. Any other first character gives type 0 and leaves the
        // whole text as the name. The "@" row shows the name cut to 9 characters.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("#") << u"#Склад"_s << 3 << u"Склад"_s;
        QTest::newRow("!") << u"!A"_s << 1 << u"A"_s;
        QTest::newRow("*") << u"*"_s << 2 << QString();
        QTest::newRow("@ long") << u"@1234567890AB"_s << 4 << u"123456789"_s;
        QTest::newRow("no mark") << u"Склад"_s << 0 << u"Склад"_s;
        QTest::newRow("other mark") << u"$x"_s << 0 << u"$x"_s;
        QTest::newRow("empty") << QString() << 0 << QString();
    }
    // Entries(ParamId::Keys) is 0-based, so index 6 is key 7, which is the number the getters
    // take.
    void keyTypeAndName() {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(QString, name);
        T_ComDevice_Config doc = DocumentFor(5);
        doc.Entries(ParamId::Keys)[6].Text1 = text;
        QCOMPARE(doc.Get_Key_Type(7), type);
        QCOMPARE(doc.Get_Key_Name(7), name);
    }

    // Changing the type rewrites only the leading mark and keeps the name: type 3 adds "#", and
    // type 0 removes it. Types 5 and -1 are refused. With type 2 a 15-character name is cut to 9,
    // giving the 10 stored characters "*" plus 9.
    void keyEdits() {
        T_ComDevice_Config doc = DocumentFor(5);
        QVERIFY(doc.Set_Key_Name(7, QStringLiteral("Склад")));
        QVERIFY(doc.Set_Key_Type(7, 3));
        QCOMPARE(doc.Entries(ParamId::Keys)[6].Text1, u"#Склад"_s);
        QVERIFY(doc.Set_Key_Type(7, 0));
        QCOMPARE(doc.Entries(ParamId::Keys)[6].Text1, u"Склад"_s);
        QVERIFY(!doc.Set_Key_Type(7, 5));
        QVERIFY(!doc.Set_Key_Type(7, -1));
        QVERIFY(doc.Set_Key_Type(7, 2));
        QVERIFY(doc.Set_Key_Name(7, QStringLiteral("ОченьДлинноеИмя")));
        QCOMPARE(doc.Entries(ParamId::Keys)[6].Text1, u"*ОченьДлин"_s);
        QCOMPARE(doc.Get_Key_Type(7), 2);
    }

    // A short code is padded with "0" to 12 characters, so "ABCDEF12" reads back as
    // "ABCDEF120000", and an empty code clears the field. The caption pads the key number to three
    // digits and adds the quoted name only when a name is set. Keys 0 and 251 are outside model
    // 5's range of 1..250 and give an empty caption.
    void keyCodeAndCaption() {
        T_ComDevice_Config doc = DocumentFor(5);
        QVERIFY(doc.Set_Key_Code(1, QStringLiteral("ABCDEF12")));
        QCOMPARE(doc.Get_Key_Code(1), u"ABCDEF120000"_s);
        QVERIFY(doc.Set_Key_Code(1, QString()));
        QVERIFY(doc.Get_Key_Code(1).isEmpty());
        QVERIFY(doc.Set_Key_Name(7, QStringLiteral("Склад")));
        QCOMPARE(doc.Get_Key_Caption(7), u"Ключ №007(\"Склад\")"_s);
        QCOMPARE(doc.Get_Key_Caption(12), u"Ключ №012"_s);
        QCOMPARE(doc.Get_Key_Caption(250), u"Ключ №250"_s);
        QVERIFY(doc.Get_Key_Caption(0).isEmpty());
        QVERIFY(doc.Get_Key_Caption(251).isEmpty());
    }

    // --- Relays and outputs ---

    // Models 12 to 19 keep their single relay in an unnumbered row: it is relay 1.
    void unnumberedRelayIsRelayOne_data() {
        // One row per model from 12 to 19, which is the range the comment above names.
        QTest::addColumn<int>("model");
        for (int d = 12; d <= 19; ++d)
            QTest::addRow("model %d", d) << d;
    }
    // Relay 1 reads and writes Rele[0], and the "_All" accessors with number 1 reach the same row:
    // Set_Rele_Delay_All(1, 5) is read back by Get_Rele_Delay(1). Numbers 0 and 2 read mode 0 and
    // refuse writes, leaving mode 10 in place.
    void unnumberedRelayIsRelayOne() {
        QFETCH(int, model);
        T_ComDevice_Config doc = DocumentFor(static_cast<quint8>(model));
        QCOMPARE(doc.Get_Rele_Type(1), 4);
        QVERIFY(doc.Get_Rele_Type_Text(1).startsWith(u"СИРЕНА-1(охрана)|"_s));
        QCOMPARE(doc.Get_Rele_Delay(1), 90);
        QCOMPARE(doc.Get_Rele_Parts(1), Set_Of({1}));
        QVERIFY(doc.Set_Rele_Type(1, 10));
        QCOMPARE(doc.Get_Rele_Type(1), 10);
        QCOMPARE(doc.Entries(ParamId::Rele)[0].Value1, 10);
        QVERIFY(doc.Get_Rele_Type_All_Text(1).startsWith(u"ЗАМОК|"_s));
        QVERIFY(doc.Set_Rele_Delay_All(1, 5));
        QCOMPARE(doc.Get_Rele_Delay(1), 5);
        // Out of range: the mode of row 2 of the relay modes and its text.
        QCOMPARE(doc.Get_Rele_Type(0), 0);
        QCOMPARE(doc.Get_Rele_Type(2), 0);
        QVERIFY(doc.Get_Rele_Type_Text(2).startsWith(u"управление SMS|"_s));
        QVERIFY(!doc.Set_Rele_Type(0, 3));
        QVERIFY(!doc.Set_Rele_Type(2, 3));
        QCOMPARE(doc.Get_Rele_Type(1), 10);
    }

    // Model 8 numbers its outputs as one sequence: 1..4 are board relays, and 5 is the first row
    // of Rele_Ext and Rele_Ext_Parts. Set_Rele_Parts_All(2) therefore lands on board relay 2.
    // Output 5 shows a mode text only after Rele_Extender[0].Value1 becomes nonzero. A board relay
    // such as 4 reports extender 0, and output 17 is past the end.
    void panelRelays() {
        T_ComDevice_Config doc = DocumentFor(8); // 4 board relays, outputs 5..16
        QCOMPARE(doc.Get_Rele_Type_All(2), 2);
        QVERIFY(doc.Set_Rele_Type_All(5, 11));
        QCOMPARE(doc.Entries(ParamId::Rele_Ext)[0].Value1, 11);
        QVERIFY(doc.Set_Rele_Parts_All(5, Set_Of({2, 3})));
        QCOMPARE(Slots(doc.Entries(ParamId::Rele_Ext_Parts)[0], 1, 3), (QList<qint32>{2, 3, 0}));
        QVERIFY(doc.Set_Rele_Parts_All(2, Set_Of({4})));
        QCOMPARE(doc.Get_Rele_Parts(2), Set_Of({4}));
        // An output no expander drives shows no mode.
        QVERIFY(doc.Get_Rele_Type_All_Text(5).isEmpty());
        doc.Entries(ParamId::Rele_Extender)[0].Value1 = 3;
        QVERIFY(doc.Get_Rele_Type_All_Text(5).startsWith(u"ИМПУЛЬС|"_s));
        QCOMPARE(doc.Get_Rele_Extender(5), 3);
        QCOMPARE(doc.Get_Rele_Extender(4), 0);
        QCOMPARE(doc.Get_Rele_Type_All(17), 0);
        QVERIFY(!doc.Set_Rele_Type_All(17, 1));
    }

    // Both counts stay 0 until a config text is parsed into the document. After "lm3-2.0" and
    // "rm2-1.5" they read 3 and 2. On model 14 the unnumbered "rm" line counts as one relay.
    void loadedCounts() {
        T_ComDevice_Config doc = DocumentFor(2);
        QCOMPARE(doc.Get_Shleif_Loaded_Count(), 0);
        QCOMPARE(doc.Get_Rele_Loaded_Count(), 0);
        Analyz::Parse_Config_Text(u"lm3-2.0\r\nrm2-1.5\r\n"_s, doc, DeviceCurrent);
        QCOMPARE(doc.Get_Shleif_Loaded_Count(), 3);
        QCOMPARE(doc.Get_Rele_Loaded_Count(), 2);
        T_ComDevice_Config transmitter = DocumentFor(14);
        Analyz::Parse_Config_Text(u"rm-1.5\r\n"_s, transmitter, DeviceCurrent);
        QCOMPARE(transmitter.Get_Rele_Loaded_Count(), 1);
    }

    // --- Loops ---

    void boardAndExpanderLoops() {
        // Loops 1..4 go to Shleif_Name, so loop 4 is index 3. Loop 5 is index 0 of
        // Shleif_Name_Ext, and in general the expander row is loop minus 5: loop 7 maps to
        // Shleif_Extender[2]. Loop 64 is the last row and 65 is refused, and board loop 3 reports
        // extender 0.
        T_ComDevice_Config doc = DocumentFor(8); // 4 board loops, expander loops 5..64
        QVERIFY(doc.Set_Shleif_Name(4, QStringLiteral("Board")));
        QVERIFY(doc.Set_Shleif_Name(5, QStringLiteral("Ext")));
        QCOMPARE(doc.Entries(ParamId::Shleif_Name)[3].Text1, u"Board"_s);
        QCOMPARE(doc.Entries(ParamId::Shleif_Name_Ext)[0].Text1, u"Ext"_s);
        QVERIFY(doc.Set_Shleif_Type(64, 2));
        QVERIFY(doc.Set_Shleif_Delay(64, 10));
        QCOMPARE(doc.Entries(ParamId::Shleif_Mode_Ext).back().Value1, 2);
        QCOMPARE(doc.Get_Shleif_Delay(64), 10);
        QCOMPARE(doc.Get_Shleif_Type(65), 0);
        QVERIFY(!doc.Set_Shleif_Type(65, 2));
        doc.Entries(ParamId::Shleif_Extender)[2].Value1 = 5;
        doc.Entries(ParamId::Shleif_Extender)[2].Value2 = 3;
        QCOMPARE(doc.Get_Shleif_Extender(7), 5);
        QCOMPARE(doc.Get_Shleif_Extender_Input(7), 3);
        QCOMPARE(doc.Get_Shleif_Extender(3), 0);
    }

    // Model 7 keeps each partition's loops as a list in Part_Lists rather than one partition per
    // loop. Moving loop 3 to partition 2 puts it into Part_Lists[1] and leaves loop 4 in partition
    // 1. Partition 0 takes the loop out of every list, and loops 0 and 17 are outside model 7's
    // range of 16.
    void loopPartitionLists() {
        T_ComDevice_Config doc = DocumentFor(7); // "zn": loops listed per partition
        QVERIFY(!doc.Set_Shleif_Part(1, 1));     // already there: no change to report
        QVERIFY(doc.Set_Shleif_Part(3, 2));
        QVERIFY(!doc.Set_Shleif_Part(3, 2));
        QCOMPARE(doc.Get_Shleif_Part(3), 2);
        QCOMPARE(Slots(doc.Entries(ParamId::Part_Lists)[1], 1, 2), (QList<qint32>{3, 0}));
        QCOMPARE(doc.Get_Shleif_Part(4), 1);
        QVERIFY(doc.Set_Shleif_Part(3, 0));
        QCOMPARE(doc.Get_Shleif_Part(3), 0);
        QVERIFY(!doc.Set_Shleif_Part(17, 1));
        QVERIFY(!doc.Set_Shleif_Part(0, 1));
        // No partition 17, nor -1: refused, the loop keeps its partition.
        QVERIFY(!doc.Set_Shleif_Part(5, 17));
        QVERIFY(!doc.Set_Shleif_Part(5, -1));
        QCOMPARE(doc.Get_Shleif_Part(5), 1);
    }

    // A text the file cannot hold is refused and changes nothing: written raw, a "." or
    // ";" would end a word early and move the rest into the next value, a line end would
    // start a line of its own. A text that is taken reads back whole.
    void textsTheFileCannotHold_data() {
        // Which characters are refused depends on the field. The name refuses ".", ";", CR, LF,
        // "$" and NUL, while the WiFi name accepts "." and ";" but still refuses a line feed.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("name") << int(tfName) << u"Склад 1-2, корпус"_s << true;
        QTest::newRow("name with a dot") << int(tfName) << u"Дом.1"_s << false;
        QTest::newRow("name with a semicolon") << int(tfName) << u"Дом;1"_s << false;
        QTest::newRow("name with CR") << int(tfName) << u"Дом\r1"_s << false;
        QTest::newRow("name with LF") << int(tfName) << u"Дом\n1"_s << false;
        QTest::newRow("name with a dollar") << int(tfName) << u"Дом$1"_s << false;
        QTest::newRow("name with NUL") << int(tfName) << u"Дом"_s + QChar(0) << false;
        QTest::newRow("key name") << int(tfKeyName) << u"Иван П"_s << true;
        QTest::newRow("key name with a dot") << int(tfKeyName) << u"Иван.П"_s << false;
        QTest::newRow("key code with a semicolon") << int(tfKeyCode) << u"ABC;DEF"_s << false;
        QTest::newRow("loop name with a dot") << int(tfLoopName) << u"Окно.1"_s << false;
        QTest::newRow("WiFi name with a dot and a semicolon")
            << int(tfWiFiName) << u"my.net;5"_s << true;
        QTest::newRow("WiFi name with LF") << int(tfWiFiName) << u"my\nnet"_s << false;
        QTest::newRow("version with a line of its own")
            << int(tfVersion) << u"v.1\r\nla1-x"_s << false;
        QTest::newRow("file key with a dollar") << int(tfFileKey) << u"ab$c"_s << false;
    }

    // Three checks are made per row: the setter's report matches `taken`, a refused text leaves
    // the earlier value, and the stored text survives a render to bytes, a Windows-1251 decode and
    // a parse into a fresh model-16 document.
    void textsTheFileCannotHold() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        T_ComDevice_Config doc = DocumentFor(16);
        const QString before = Text_Field(doc, field);
        QCOMPARE(Set_Text_Field(doc, field, text), taken);
        QCOMPARE(Text_Field(doc, field), taken ? text : before);
        QByteArray bytes;
        QVERIFY(Analyz::Render_Config_File(doc, bytes));
        T_ComDevice_Config reread = DocumentFor(16);
        Analyz::Parse_Config_Text(Codec1251::Decode(bytes), reread, 16);
        QCOMPARE(Text_Field(reread, field), Text_Field(doc, field));
    }

    // The document keeps of a text only what its line gives back: a word loses the blanks
    // at its ends, a rest-of-line text those at its end, except the WiFi name and password,
    // which are written unpadded so as to keep them. Setting the same text again, or what
    // was kept of it, changes nothing.
    void blanksAtTheEnds_data() {
        // "kept" is what the getter returns after setting "text". Blank-only text in a word field
        // becomes empty, whereas the WiFi password keeps "  " unchanged.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("name") << int(tfName) << u" Склад 1 "_s << u"Склад 1"_s;
        QTest::newRow("name of blanks only") << int(tfName) << u"   "_s << QString();
        QTest::newRow("key name") << int(tfKeyName) << u"  Иван П "_s << u"Иван П"_s;
        QTest::newRow("loop name") << int(tfLoopName) << u"Окно "_s << u"Окно"_s;
        QTest::newRow("APN") << int(tfAPN) << u" internet,mts,ru "_s << u"internet,mts,ru"_s;
        QTest::newRow("word as value 2") << int(tfBalanceCode) << u" *100# "_s << u"*100#"_s;
        QTest::newRow("word before a number") << int(tfServer) << u" srv,ru  "_s << u"srv,ru"_s;
        QTest::newRow("version") << int(tfVersion) << u" v 1 "_s << u" v 1"_s;
        QTest::newRow("file key") << int(tfFileKey) << u" k k  "_s << u" k k"_s;
        QTest::newRow("site") << int(tfSite) << u" http://a/fw/ "_s << u" http://a/fw/"_s;
        QTest::newRow("WiFi name") << int(tfWiFiName) << u" net 5 "_s << u" net 5 "_s;
        QTest::newRow("WiFi password") << int(tfWiFiPass) << u"pass "_s << u"pass "_s;
        QTest::newRow("WiFi password of blanks") << int(tfWiFiPass) << u"  "_s << u"  "_s;
    }

    // "x" is set first so that the next setter is a real change even when the kept value is empty.
    // Setting either the raw text or the kept text again must then return false. The round trip
    // here parses the raw bytes rather than decoded text.
    void blanksAtTheEnds() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        T_ComDevice_Config doc = DocumentFor(16);
        QVERIFY(Set_Text_Field(doc, field, u"x"_s));
        QVERIFY(Set_Text_Field(doc, field, text));
        QCOMPARE(Text_Field(doc, field), kept);
        QVERIFY(!Set_Text_Field(doc, field, text));
        QVERIFY(!Set_Text_Field(doc, field, kept));
        QByteArray bytes;
        QVERIFY(Analyz::Render_Config_File(doc, bytes));
        T_ComDevice_Config reread = DocumentFor(16);
        Analyz::Parse_Config_Bytes(bytes, reread, 16);
        QCOMPARE(Text_Field(reread, field), kept);
    }

    // Model 17 has one Shleif_Part row per loop, so loop 100 is index 99. Loop 129 is refused, and
    // so is a partition one past Get_Part_Count(), with loop 100 keeping 7. Has_Loaded_Parts stays
    // false after setter calls and turns true only once a "yz" line is parsed.
    void loopPartitionBindingRow() {
        T_ComDevice_Config doc = DocumentFor(17); // "yz" for all 128 loops
        QVERIFY(doc.Set_Shleif_Part(100, 7));
        QCOMPARE(doc.Get_Shleif_Part(100), 7);
        QCOMPARE(doc.Entries(ParamId::Shleif_Part)[99].Value1, 7);
        QVERIFY(!doc.Set_Shleif_Part(129, 1));
        QVERIFY(!doc.Set_Shleif_Part(100, Get_Part_Count() + 1)); // stored, it would be lost
        QVERIFY(!doc.Set_Shleif_Part(100, -1));
        QCOMPARE(doc.Get_Shleif_Part(100), 7);
        QVERIFY(!doc.Has_Loaded_Parts());
        Analyz::Parse_Config_Text(u"yz1-2\r\n"_s, doc, DeviceCurrent);
        QVERIFY(doc.Has_Loaded_Parts());
    }

    // One common exit delay (unnumbered row) or one delay per partition.
    void exitDelays() {
        // Model 2 has a single exit delay of 90. Get_Part_Delay returns it for any partition,
        // while Set_Part_Delay is refused and its limit is 0.
        T_ComDevice_Config common = DocumentFor(2);
        QCOMPARE(common.Get_Shleif_ExitDelay(), 90);
        QVERIFY(common.Set_Shleif_ExitDelay(30));
        QCOMPARE(common.Get_Part_Delay(3), 30);
        QVERIFY(!common.Set_Part_Delay(1, 40));
        QCOMPARE(common.Get_Part_Delay_Limit(2), 0);
        QCOMPARE(common.Get_Shleif_ExitDelay_Limit(2), 180);

        // Model 30 has no common delay but one delay per partition: partition 8 is accepted and 9
        // is refused. Selector 0 of the partition-delay limit gives 1.
        T_ComDevice_Config perPartition = DocumentFor(30);
        QCOMPARE(perPartition.Get_Shleif_ExitDelay(), 0);
        QVERIFY(!perPartition.Set_Shleif_ExitDelay(30));
        QCOMPARE(perPartition.Get_Shleif_ExitDelay_Limit(2), 0);
        QVERIFY(perPartition.Set_Part_Delay(8, 40));
        QCOMPARE(perPartition.Get_Part_Delay(8), 40);
        QCOMPARE(perPartition.Get_Part_Delay(9), 0);
        QVERIFY(!perPartition.Set_Part_Delay(9, 40));
        QCOMPARE(perPartition.Get_Part_Delay_Limit(0), 1);
    }

    // --- Grid rows and totals over expanders ---

    void loopRowsSkipUnboundExpanderLoops() {
        // Rows 1..4 are the board loops. Later rows go to expander loops that have an extender
        // bound, in loop order: here row 5 is loop 9 and row 6 is loop 12. Get_Shleif_Row is the
        // inverse mapping. The offset of 122 at the top of qint32 matches the 124 expander loops
        // 5..128 less the two bound here, computed without overflow.
        T_ComDevice_Config doc = DocumentFor(17);            // 4 board loops, expander loops 5..128
        doc.Entries(ParamId::Shleif_Extender)[4].Value1 = 1; // loop 9
        doc.Entries(ParamId::Shleif_Extender)[7].Value1 = 2; // loop 12
        QCOMPARE(doc.Get_Shleif_By_Row(3), 3);
        QCOMPARE(doc.Get_Shleif_By_Row(5), 9);
        QCOMPARE(doc.Get_Shleif_By_Row(6), 12);
        QCOMPARE(doc.Get_Shleif_By_Row(7), 7); // fewer bound loops than rows
        QCOMPARE(doc.Get_Shleif_Row(4), 4);
        QCOMPARE(doc.Get_Shleif_Row(9), 5);
        QCOMPARE(doc.Get_Shleif_Row(12), 6);
        QCOMPARE(doc.Get_Shleif_By_Row(-5), -5);
        QCOMPARE(doc.Get_Shleif_Row(std::numeric_limits<qint32>::max()),
                 std::numeric_limits<qint32>::max() - 122);

        // With no binding row, row and loop number are the same in both directions.
        const T_ComDevice_Config plain = DocumentFor(7); // no binding row
        QCOMPARE(plain.Get_Shleif_By_Row(20), 20);
        QCOMPARE(plain.Get_Shleif_Row(20), 20);
    }

    // Row 1 is the single board relay, and the next row is the first expander output with a bound
    // extender. Rele_Extender[2] is output 4, since the offset is output minus 2. Get_Rele_Row(4)
    // gives 2 back.
    void outputRowsSkipUnboundExpanderOutputs() {
        T_ComDevice_Config doc = DocumentFor(17);          // 1 board relay, outputs 2..17
        doc.Entries(ParamId::Rele_Extender)[2].Value1 = 1; // output 4
        QCOMPARE(doc.Get_Rele_By_Row(1), 1);
        QCOMPARE(doc.Get_Rele_By_Row(2), 4);
        QCOMPARE(doc.Get_Rele_By_Row(3), 3);
        QCOMPARE(doc.Get_Rele_Row(4), 2);
    }

    // The total is the board loops plus each counted slot's loop count, capped at the last
    // expander loop. Here that is 4 + 8 + 16 = 28. Later 4 + 31 × 16 = 500, which is cut to 128.
    // Slots with no first loop, or of type 5, add nothing.
    void loopTotal() {
        T_ComDevice_Config doc = DocumentFor(17);
        QCOMPARE(doc.Get_Shleif_Count_All(), 4);
        Slot(doc, 1, 2, 8, 5);
        Slot(doc, 2, 3, 16, 13);
        Slot(doc, 3, 3, 16, 0);  // no first loop: not counted
        Slot(doc, 4, 5, 16, 29); // not a loop expander of the own bus
        QCOMPARE(doc.Get_EXT_ShleifCount(3), 0);
        QCOMPARE(doc.Get_EXT_ShleifCount(4), 0);
        QCOMPARE(doc.Get_Shleif_Count_All(), 28);
        for (int slot = 1; slot <= 31; ++slot)
            Slot(doc, slot, 3, 16, 5);
        QCOMPARE(doc.Get_Shleif_Count_All(), 128); // the last expander loop
        QCOMPARE(DocumentFor(7).Get_Shleif_Count_All(), 16);
        QCOMPARE(DocumentFor(29).Get_Shleif_Count_All(), 0);
    }

    // Outputs beyond the last one would be rows whose edits go nowhere.
    void outputTotalStopsAtTheLastOutput() {
        // The same rule applies to outputs. One board relay plus 4 gives 5, the slot with no first
        // output is skipped, and 1 + 10 × 4 = 41 is capped at output 17. Model 2 has 4 board
        // relays, and model 25 has none.
        T_ComDevice_Config doc = DocumentFor(17); // 1 board relay, outputs up to 17
        QCOMPARE(doc.Get_Rele_Count_All(), 1);
        Slot(doc, 1, 4, 4, 2);
        Slot(doc, 2, 4, 4, 0); // no first output: not counted
        QCOMPARE(doc.Get_Rele_Count_All(), 5);
        for (int slot = 1; slot <= 10; ++slot)
            Slot(doc, slot, 4, 4, 2);
        QCOMPARE(doc.Get_Rele_Count_All(), 17);
        QCOMPARE(DocumentFor(2).Get_Rele_Count_All(), 4);
        QCOMPARE(DocumentFor(25).Get_Rele_Count_All(), 0);
    }

    // --- Expander slots ---

    void expanderSlots() {
        // Only filled slots are counted. Row k maps to the k-th filled slot in slot order, so row
        // 1 is slot 3 and row 2 is slot 7, while rows 0 and 3 give 0. Slot 3 has loops but no
        // outputs, so its start output is refused. Its start loop goes to EXT_Shleifs[2].Value2
        // because slot numbers are 1-based.
        T_ComDevice_Config doc = DocumentFor(8);
        QCOMPARE(doc.Get_EXT_Count(), 0);
        QVERIFY(!doc.Has_Loaded_EXT());
        Slot(doc, 3, 2, 8, 5);
        Slot(doc, 7, 4, 4, 5);
        QCOMPARE(doc.Get_EXT_Count(), 2);
        QCOMPARE(doc.Get_EXT_By_Row(1), 3);
        QCOMPARE(doc.Get_EXT_By_Row(2), 7);
        QCOMPARE(doc.Get_EXT_By_Row(3), 0);
        QCOMPARE(doc.Get_EXT_By_Row(0), 0);
        QCOMPARE(doc.Get_EXT_ReleCount(7), 4);
        QCOMPARE(doc.Get_EXT_ReleCount(3), 0);
        QCOMPARE(doc.Get_EXT_ShleifCount(3), 8);
        QVERIFY(doc.Set_EXT_StartShleif(3, 9));
        QCOMPARE(doc.Entries(ParamId::EXT_Shleifs)[2].Value2, 9);
        QVERIFY(!doc.Set_EXT_StartShleif(4, 9)); // no loops on that slot
        QVERIFY(!doc.Set_EXT_StartRele(3, 9));
        QVERIFY(doc.Set_EXT_StartRele(7, 6));
    }

    // With type 2 and Text2 "12", the type text includes the version. Before Slot fills slot 1,
    // the count and start texts are placeholder words, and afterwards they are the plain numbers
    // "8" and "5".
    void expanderTexts() {
        T_ComDevice_Config doc = DocumentFor(8);
        doc.Entries(ParamId::EXT_Type)[0].Value1 = 2;
        doc.Entries(ParamId::EXT_Type)[0].Text2 = QStringLiteral("12");
        QCOMPARE(doc.Get_EXT_Type_Text(1), u"Вельмо-9356 (ver.12)|Вельмо-9356 (8 шлейфов)"_s);
        QCOMPARE(doc.Get_EXT_Type_Text(32),
                 u"расширитель не назначен|Не задано привязки расширителя"_s);
        QCOMPARE(doc.Get_EXT_ShleifCount_Text(1), u"не задано"_s);
        QCOMPARE(doc.Get_EXT_StartShleif_Text(1), u"шлейф не задан"_s);
        QCOMPARE(doc.Get_EXT_ReleCount_Text(1), u"не задано"_s);
        QCOMPARE(doc.Get_EXT_StartRele_Text(1), u"реле не задано"_s);
        Slot(doc, 1, 2, 8, 5);
        QCOMPARE(doc.Get_EXT_ShleifCount_Text(1), u"8"_s);
        QCOMPARE(doc.Get_EXT_StartShleif_Text(1), u"5"_s);
        QCOMPARE(doc.Get_EXT_KbdMode_Text(0), u"шл.рзд.|Отображаются шлейфы выбранного раздела"_s);
        QVERIFY(doc.Get_EXT_KbdMode_Text(1).startsWith(u"шл.рзд.|"_s));
    }

    // Mode decides what is shown. Mode 0 shows "1" as its start and the partition, or "-" for
    // partition 0. Mode 2 shows its own start but no partition. Modes 1 and 5 show "-" for both,
    // and a negative start in mode 2 gives an empty text rather than "-".
    void keypadTexts_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("partText");
        QTest::newRow("loops of a partition") << 0 << 7 << 3 << u"1"_s << u"3"_s;
        QTest::newRow("no partition") << 0 << 7 << 0 << u"1"_s << u"-"_s;
        QTest::newRow("partitions") << 1 << 7 << 3 << u"-"_s << u"-"_s;
        QTest::newRow("loops from") << 2 << 7 << 3 << u"7"_s << u"-"_s;
        QTest::newRow("negative start") << 2 << -1 << 3 << QString() << u"-"_s;
        QTest::newRow("unknown mode") << 5 << 7 << 3 << u"-"_s << u"-"_s;
    }
    void keypadTexts() {
        QFETCH(int, mode);
        QFETCH(int, start);
        QFETCH(int, part);
        QFETCH(QString, startText);
        QFETCH(QString, partText);
        // The setters' reports are ignored here. Only the texts for slot 2 are checked, along with
        // slot 32, whose start text is "-".
        T_ComDevice_Config doc = DocumentFor(17);
        doc.Set_EXT_KbdMode(2, mode);
        doc.Set_EXT_KbdStart(2, start);
        doc.Set_EXT_Part(2, part);
        QCOMPARE(doc.Get_EXT_KbdStart_Text(2), startText);
        QCOMPARE(doc.Get_EXT_Part_Text(2), partText);
        QCOMPARE(doc.Get_EXT_KbdStart_Text(32), u"-"_s);
    }

    // --- Servers ---

    // Model 12's "gs" holds only the LAN servers 7..9: its GPRS servers do not exist.
    void serversOfAnEthernetOnlyModel() {
        // Model 12's Servers rows 0..2 are LAN servers 1..3, so LAN port 3 is Value2 of row 2.
        // Every GPRS server and port of both SIMs reads empty or 0 and refuses writes.
        T_ComDevice_Config doc = DocumentFor(12);
        QVERIFY(doc.Set_LAN_Server(1, QStringLiteral("10,0,0,1")));
        QVERIFY(doc.Set_LAN_Port(3, 5000));
        QCOMPARE(doc.Entries(ParamId::Servers)[0].Text1, u"10,0,0,1"_s);
        QCOMPARE(doc.Entries(ParamId::Servers)[2].Value2, 5000);
        for (int sim = 1; sim <= 2; ++sim) {
            for (int n = 1; n <= 3; ++n) {
                QVERIFY(doc.Get_GPRS_Server(sim, n).isEmpty());
                QCOMPARE(doc.Get_GPRS_Port(sim, n), 0);
                QVERIFY(!doc.Set_GPRS_Server(sim, n, QStringLiteral("x")));
                QVERIFY(!doc.Set_GPRS_Port(sim, n, 1));
            }
        }
        QCOMPARE(doc.Get_LAN_Server(1), u"10,0,0,1"_s);
        QCOMPARE(doc.Get_LAN_Port(3), 5000);
    }

    void serversOfGprsAndLanModels() {
        // Model 5 stores GPRS server n of SIM s at row (s − 1) × 3 + n − 1, followed by the LAN
        // servers. SIM 2, server 3 therefore lands at (2 − 1) × 3 + 3 − 1 = 5, and LAN 1 at 6. SIM
        // 3, server 4 and SIM 0 are refused, and LAN 4 is refused without touching row 7.
        T_ComDevice_Config both = DocumentFor(5); // entries 1..9
        QVERIFY(both.Set_GPRS_Server(2, 3, QStringLiteral("gprs")));
        QVERIFY(both.Set_LAN_Server(1, QStringLiteral("lan")));
        QCOMPARE(both.Entries(ParamId::Servers)[5].Text1, u"gprs"_s);
        QCOMPARE(both.Entries(ParamId::Servers)[6].Text1, u"lan"_s);
        QVERIFY(!both.Set_GPRS_Server(3, 1, QStringLiteral("x")));
        QVERIFY(!both.Set_GPRS_Server(1, 4, QStringLiteral("x")));
        QVERIFY(!both.Set_GPRS_Server(0, 7, QStringLiteral("x")));
        QVERIFY(!both.Set_LAN_Server(4, QStringLiteral("x")));
        QCOMPARE(both.Entries(ParamId::Servers)[7].Text1, QString());

        // Model 2 has only the six GPRS rows, so LAN servers do not exist. GPRS port 2, 3 lands at
        // row 5.
        T_ComDevice_Config gsm = DocumentFor(2); // entries 1..6
        QVERIFY(gsm.Get_LAN_Server(1).isEmpty());
        QVERIFY(!gsm.Set_LAN_Server(1, QStringLiteral("x")));
        QVERIFY(gsm.Set_GPRS_Port(2, 3, 7000));
        QCOMPARE(gsm.Entries(ParamId::Servers)[5].Value2, 7000);
    }

    void lanAddresses() {
        // The mask is stored in LAN_Address[2]. Setting addresses or the WiFi name through
        // accessors leaves both loaded flags false.
        T_ComDevice_Config doc = DocumentFor(16);
        QVERIFY(doc.Set_LAN_IP(u"192,168,001,010"_s));
        QVERIFY(doc.Set_LAN_GateWay(u"192,168,001,001"_s));
        QVERIFY(doc.Set_LAN_Mask(u"255,255,255,000"_s));
        QVERIFY(doc.Set_LAN_DNS(u"008,008,008,008"_s));
        QCOMPARE(doc.Entries(ParamId::LAN_Address)[2].Text1, u"255,255,255,000"_s);
        QCOMPARE(doc.Get_LAN_DNS(), u"008,008,008,008"_s);
        QVERIFY(doc.Set_LAN_WiFi_Name(u"Home net"_s));
        QCOMPARE(doc.Get_LAN_WiFi_Name(), u"Home net"_s);
        QVERIFY(!doc.Has_Loaded_WiFi());
        QVERIFY(!doc.Has_Loaded_LAN());
    }

    // Model 21 has a type code of 17. Model 29 has none and reads 0.
    void typeCodeAndKeypadMode() {
        QVERIFY(DocumentFor(21).Has_Device_Type());
        QCOMPARE(DocumentFor(21).Get_Device_Type(), 17);
        QVERIFY(!DocumentFor(29).Has_Device_Type());
        QCOMPARE(DocumentFor(29).Get_Device_Type(), 0);
        QVERIFY(DocumentFor(5).Has_ExtKbd_Mode());
        QVERIFY(!DocumentFor(2).Has_ExtKbd_Mode());
    }

    // --- Bounds ---

    void positionsOutOfRange_data() {
        // Each row is a position no list of model 17 covers, including both ends of qint32, so
        // index arithmetic must not overflow.
        QTest::addColumn<qint32>("n");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("past the end") << 300;
        QTest::newRow("min") << std::numeric_limits<qint32>::min();
        QTest::newRow("max") << std::numeric_limits<qint32>::max();
    }
    // Every accessor is tried with the out-of-range position, and then each entry of every ParamId
    // is compared field by field with the copy taken first. This proves that no refused setter
    // wrote anything. Note that n is passed as the SIM number to Get_GPRS_Server but as the server
    // number to Set_GPRS_Server.
    void positionsOutOfRange() {
        QFETCH(qint32, n);
        T_ComDevice_Config doc = DocumentFor(17);
        const T_ComDevice_Config before = doc;
        const QString s = QStringLiteral("x");
        QVERIFY(doc.Get_Shleif_Name(n).isEmpty() && !doc.Set_Shleif_Name(n, s));
        QVERIFY(doc.Get_Shleif_Type(n) == 0 && !doc.Set_Shleif_Type(n, 2));
        QVERIFY(doc.Get_Shleif_Delay(n) == 0 && !doc.Set_Shleif_Delay(n, 2));
        QVERIFY(doc.Get_Shleif_Part(n) == 0 && !doc.Set_Shleif_Part(n, 1));
        QVERIFY(doc.Get_Shleif_Extender(n) == 0 && doc.Get_Shleif_Extender_Input(n) == 0);
        QVERIFY(doc.Get_Rele_Type_All(n) == 0 && !doc.Set_Rele_Type_All(n, 2));
        QVERIFY(doc.Get_Rele_Delay_All(n) == 0 && !doc.Set_Rele_Delay_All(n, 2));
        QVERIFY(doc.Get_Rele_Parts_All(n).none() && !doc.Set_Rele_Parts_All(n, Set_Of({1})));
        QVERIFY(doc.Get_Rele_Type_All_Text(n).isEmpty());
        QVERIFY(doc.Get_Rele_Extender(n) == 0 && doc.Get_Rele_Extender_Output(n) == 0);
        QVERIFY(doc.Get_Key_Name(n).isEmpty() && !doc.Set_Key_Name(n, s));
        QVERIFY(doc.Get_Key_Code(n).isEmpty() && !doc.Set_Key_Code(n, s));
        QVERIFY(!doc.Set_Key_Type(n, 1) && doc.Get_Key_Caption(n).isEmpty());
        QVERIFY(doc.Get_Key_Parts(n).none() && !doc.Set_Key_Parts(n, Set_Of({1})));
        QVERIFY(doc.Get_SMS_Phone(n).isEmpty() && !doc.Set_SMS_Phone(n, s));
        QVERIFY(doc.Get_SMS_Events(n).none() && !doc.Set_SMS_Events(n, Set_Of({1})));
        QVERIFY(doc.Get_GSM_Type(n) == 0 && !doc.Set_GSM_Type(n, 1));
        QVERIFY(doc.Get_GPRS_Server(n, 1).isEmpty() && !doc.Set_GPRS_Server(1, n, s));
        QVERIFY(doc.Get_GPRS_APN(n).isEmpty() && !doc.Set_GPRS_APN(n, s));
        QVERIFY(doc.Get_LAN_Server(n).isEmpty() && !doc.Set_LAN_Port(n, 1));
        QVERIFY(doc.Get_PK4_Key(n).isEmpty() && !doc.Set_PK4_Key(n, s));
        QVERIFY(doc.Get_EXT_Type(n) == 0 && doc.Get_EXT_ShleifCount(n) == 0);
        QVERIFY(!doc.Set_EXT_Part(n, 1) && !doc.Set_EXT_StartShleif(n, 1));
        QVERIFY(!doc.Set_EXT_StartRele(n, 1) && !doc.Set_EXT_KbdMode(n, 1));
        QCOMPARE(doc.Get_EXT_KbdStart_Text(n), u"-"_s);
        QVERIFY(doc.Get_EXT_Type_Text(n).startsWith(u"расширитель не назначен|"_s));
        QCOMPARE(doc.Get_EXT_By_Row(n), 0);
        QVERIFY(doc.Get_PhoneNumber(n).isEmpty() && !doc.Set_BalanceVal(n, 1));
        QCOMPARE(doc.Get_Part_Delay(n), 0);
        for (int id = 0; id < ParamIdCount; ++id) {
            for (std::size_t k = 0; k < doc.Entries(id).size(); ++k) {
                const T_ComDevice& a = doc.Entries(id)[k];
                const T_ComDevice& b = before.Entries(id)[k];
                QVERIFY(a.Value1 == b.Value1 && a.Value2 == b.Value2 && a.Text1 == b.Text1 &&
                        a.Text2 == b.Text2 && a.List1 == b.List1 && a.List2 == b.List2);
            }
        }
    }

    // A document from the plain constructor has no entries: nothing reads or writes.
    void emptyDocument() {
        // Loop and output totals are still 4 and 1 here, taken from current model 17, and the row
        // maps are the identity. The final Clear_Loaded_SMS_Events_2 has no check: the test only
        // needs it to return on a document with no entries.
        Set_Current_Device(17);
        T_ComDevice_Config doc;
        const QString s = QStringLiteral("x");
        QVERIFY(doc.Get_Version().isEmpty() && !doc.Set_Version(s));
        QVERIFY(doc.Get_Name().isEmpty() && !doc.Set_Name(s));
        QVERIFY(doc.Get_File_Key().isEmpty() && !doc.Set_File_KeyOld(s));
        QVERIFY(!doc.Set_ChanalControl_List(1, true) && !doc.Get_ChanalControl_List(1));
        QVERIFY(doc.Get_Shleif_Type(1) == 0 && !doc.Set_Shleif_Type(1, 2));
        QVERIFY(doc.Get_Shleif_Part(1) == 0 && !doc.Set_Shleif_Part(1, 1));
        QCOMPARE(doc.Get_Shleif_Loaded_Count(), 0);
        QCOMPARE(doc.Get_Rele_Loaded_Count(), 0);
        QVERIFY(doc.Get_Rele_Type(1) == 0 && !doc.Set_Rele_Type(1, 2));
        QVERIFY(doc.Get_Rele_Parts(1).none() && !doc.Set_Rele_Parts(1, Set_Of({1})));
        QVERIFY(doc.Get_Key_Name(1).isEmpty() && !doc.Set_Key_Type(1, 2));
        QVERIFY(doc.Get_Key_Caption(1).isEmpty());
        QVERIFY(!doc.Set_SMSK_Keys(1, Set_Of({1})) && doc.Get_SMSK_Keys(1).none());
        QVERIFY(!doc.Has_Loaded_SMS_Events() && !doc.Has_Loaded_SMS_Events_2_Only());
        QVERIFY(!doc.Has_Loaded_Parts() && !doc.Has_Loaded_GPRS() && !doc.Has_Loaded_EXT());
        QVERIFY(!doc.Has_Loaded_LAN() && !doc.Has_Loaded_WiFi());
        QVERIFY(doc.Get_GPRS_Server(1, 1).isEmpty() && !doc.Set_LAN_Server(1, s));
        QVERIFY(!doc.Set_LAN_Mode(1) && doc.Get_LAN_Mode() == 0);
        QCOMPARE(doc.Get_EXT_Count(), 0);
        QCOMPARE(doc.Get_Shleif_By_Row(5), 5);
        QCOMPARE(doc.Get_Rele_By_Row(5), 5);
        QCOMPARE(doc.Get_Shleif_Count_All(), 4);
        QCOMPARE(doc.Get_Rele_Count_All(), 1);
        QVERIFY(!doc.Set_Part_Delay(1, 5) && !doc.Set_Shleif_ExitDelay(5));
        QCOMPARE(doc.Get_Part_Delay(1), 0);
        doc.Clear_Loaded_SMS_Events_2();
    }
};

// Builds a main without a GUI application. The moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstAccessors)
#include "tst_accessors.moc"
