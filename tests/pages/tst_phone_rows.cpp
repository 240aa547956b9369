#include "analyz.h"
#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "docfixture.h"
#include "event.h"
#include "gsm.h"
#include "phone_rows.h"
#include "sms.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Phones;
using namespace Qt::StringLiterals;
using namespace DocFixture;

namespace {

// A document of the model read from a text, as a file is opened.
std::unique_ptr<T_ComDevice_Config> Read(quint8 device, const QString& text) {
    auto doc = Document(device);
    Analyz::Parse_Config_Text(text, *doc, device);
    return doc;
}

} // namespace

// The SMS, SMS-by-key and calls tables as functions over the document.
class TstPhoneRows final : public QObject {
    Q_OBJECT

    TDeviceScope m_scope;

private Q_SLOTS:
    void smsMode_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("events");
        QTest::newRow("a new document") << 14 << QString() << true;
        QTest::newRow("a file without event lists") << 14 << u"sn1-1.111\r\n"_s << false;
        QTest::newRow("a file with phone 2's") << 14 << u"so2-1,3.1\r\n"_s << true;
        QTest::newRow("only phone 3's") << 14 << u"so3-1,3.1\r\n"_s << false;
        QTest::newRow("a model without event lists") << 3 << QString() << false;
    }
    void smsMode() {
        QFETCH(int, device);
        QFETCH(QString, text);
        QFETCH(bool, events);
        auto doc = text.isEmpty() ? Document(static_cast<quint8>(device))
                                  : Read(static_cast<quint8>(device), text);
        QCOMPARE(SMS_Event_Mode(*doc), events);
    }

    // In event mode the set of each phone follows the class of its groups on unloading; in
    // list mode the set chosen stays.
    void unloadDerivesTheSetInEventModeOnly() {
        auto list = Read(14, u"sn1-1.111\r\n"_s);
        QVERIFY(!SMS_Event_Mode(*list));
        QVERIFY(SMS_Save_Type(*list, 2, SMS::Get_Value(3)));
        SMS_UnLoad_Types(*list);
        QCOMPARE(list->Get_SMS_Type(1), 1);
        QCOMPARE(list->Get_SMS_Type(2), SMS::Get_Value(3));
        QCOMPARE(SMS_Cells(*list, 2).Set, SMS::Get_Text(3));
        QCOMPARE(SMS_Cells(*list, 2).Parts, QString());

        auto events = Document(14);
        events->Set_SMS_Type(1, 1);
        events->Set_SMS_Events(2, Set_Of({3}));
        SMS_UnLoad_Types(*events);
        QCOMPARE(events->Get_SMS_Type(1), SMS::Get_Value(Event::Get_Set_Kind(TSet256())));
        QCOMPARE(events->Get_SMS_Type(2), SMS::Get_Value(Event::Get_Set_Kind(Set_Of({3}))));
    }

    // The set is the class of the groups stored: a preset's own code never reaches the
    // document.
    void eventsStoreGroupsAndTheirClass() {
        auto doc = Document(14);
        const TSet256 ticked = Events_Of_Items(
            {Item_Of_Code(Event::CodeStandard), Item_Of_Code(1), Item_Of_Code(3), Item_Of_Code(5)});
        QCOMPARE(ticked, Set_Of({1, 3, 5, Event::CodeStandard}));
        QVERIFY(SMS_Save_Events(*doc, 4, ticked));
        QCOMPARE(doc->Get_SMS_Events(4), Set_Of({1, 3, 5}));
        QCOMPARE(doc->Get_SMS_Type(4), SMS::Get_Value(Event::Get_Set_Kind(Set_Of({1, 3, 5}))));
        QCOMPARE(SMS_Cells(*doc, 4).Set, Event::Set_To_Text(Set_Of({1, 3, 5})));
        QVERIFY(SMS_Save_Parts(*doc, 4, Set_Of({2, 4})));
        QCOMPARE(SMS_Cells(*doc, 4).Parts, u"2,4"_s);
        QVERIFY(SMS_Save_Phone(*doc, 4, u"+79001234567"_s));
        QCOMPARE(SMS_Cells(*doc, 4).Phone, u"+79001234567"_s);
        // A model without event lists stores neither.
        auto none = Document(3);
        QVERIFY(!SMS_Save_Events(*none, 1, Set_Of({1})));
        QVERIFY(!SMS_Save_Parts(*none, 1, Set_Of({1})));
    }

    // A file read in list mode is saved with the event lists of every phone, as the document
    // holds them: the file opens again in event mode, each phone keeping its set until the
    // next unload gives it the class of its groups.
    void savedListModeReopensInEventMode() {
        auto list = Read(14, u"sn1-1.111\r\n"_s);
        QVERIFY(!SMS_Event_Mode(*list));
        SMS_UnLoad_Types(*list);
        QStringList lines;
        Analyz::Write_Config_Text(*list, lines);
        QVERIFY(!lines.filter(QRegularExpression(u"^so1-"_s)).isEmpty());
        auto again = Read(14, lines.join(u"\r\n"_s));
        QVERIFY(SMS_Event_Mode(*again));
        QCOMPARE(again->Get_SMS_Type(1), 1);
        QCOMPARE(again->Get_SMS_Events(1), list->Get_SMS_Events(1));
        QCOMPARE(again->Get_SMS_Phone(1), u"111"_s);
    }

    void fiveKeysAtMost() {
        auto doc = Document(14);
        QVERIFY(SMSK_Save_Keys(*doc, 2, Set_Of({1, 2, 3, 4, 5, 6, 7})));
        QCOMPARE(doc->Get_SMSK_Keys(2), Set_Of({1, 2, 3, 4, 5}));
        QCOMPARE(SMSK_Cells(*doc, 2).Keys, u"1,2,3,4,5"_s);
        QVERIFY(SMSK_Save_Phone(*doc, 2, u"#31#"_s));
        QCOMPARE(SMSK_Cells(*doc, 2).Phone, u"#31#"_s);
    }

    // The way of sending alarms names the phones' modes; their values stay.
    void theWayRenamesTheModes() {
        auto doc = Document(14);
        doc->Set_GSM_Type(1, 2);
        doc->Set_GSM_DataMode(0);
        const QString csd = GSM_Type_Text(*doc, 1);
        QCOMPARE(csd, GSM::Get_Text(1, 3));
        QCOMPARE(GSM_DataMode_Items().at(2), u"Только звонок без соединения (ГОЛОС)"_s);
        doc->Set_GSM_DataMode(GSM_DataMode_Value(2));
        QCOMPARE(doc->Get_GSM_DataMode(), 2);
        QCOMPARE(GSM_Type_Text(*doc, 1), GSM::Get_Text(3, 3));
        QVERIFY(GSM_Type_Text(*doc, 1) != csd);
        QCOMPARE(doc->Get_GSM_Type(1), 2);
        const std::vector<int> rows = GSM_Type_Rows(*doc);
        QCOMPARE(static_cast<int>(rows.size()), GSM::Get_Count(3));
        QCOMPARE(rows.front(), 1);
        QVERIFY(GSM_Save_Type(*doc, 3, GSM::Get_Value(3, 6)));
        QCOMPARE(doc->Get_GSM_Type(3), 5);
        QVERIFY(!GSM_Save_Type(*doc, 10, 1));
    }

    // The redraw's resets: a way the model does not offer, a protocol above 4. Protocols 2
    // and 3 show as the first item, which stores 0.
    void redrawResets_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("wayItem");
        QTest::addColumn<int>("storedWay");
        QTest::addColumn<int>("protocolItem");
        QTest::addColumn<int>("storedProtocol");
        QTest::newRow("as read") << 1 << 4 << 1 << 1 << 2 << 4;
        QTest::newRow("v.32") << 2 << 1 << 2 << 2 << 1 << 1;
        QTest::newRow("way not offered") << 7 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("protocol 5") << 0 << 5 << 0 << 0 << 0 << 0;
        QTest::newRow("protocol 3") << 0 << 3 << 0 << 0 << 0 << 3;
    }
    void redrawResets() {
        QFETCH(int, way);
        QFETCH(int, protocol);
        QFETCH(int, wayItem);
        QFETCH(int, storedWay);
        QFETCH(int, protocolItem);
        QFETCH(int, storedProtocol);
        auto doc = Document(14);
        doc->Entries(ParamId::GSM_DataMode).front().Value1 = way;
        doc->Entries(ParamId::GSM_Protocol).front().Value1 = protocol;
        QCOMPARE(GSM_Fix_DataMode(*doc), wayItem);
        QCOMPARE(doc->Get_GSM_DataMode(), storedWay);
        QCOMPARE(GSM_Protocol_Item(*doc), protocolItem);
        QCOMPARE(doc->Get_GSM_Protocol(), storedProtocol);
        QCOMPARE(GSM_Protocol_Of_Item(protocolItem), protocolItem == 1   ? 1
                                                     : protocolItem == 2 ? 4
                                                                         : 0);
    }
};

QTEST_MAIN(TstPhoneRows)
#include "tst_phone_rows.moc"
