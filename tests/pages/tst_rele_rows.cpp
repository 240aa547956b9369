#include "analyz.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "docfixture.h"
#include "keys.h"
#include "paramschema.h"
#include "rele.h"
#include "rele_rows.h"

#include <QTest>

#include <memory>

using namespace Reles;
using namespace Qt::StringLiterals;
using namespace DocFixture;

namespace {

qint32 Mode(int imageRow) {
    return Rele::Get_Value(imageRow);
}

} // namespace

Q_DECLARE_METATYPE(TSet256)

// The relay table as functions over the document: what a row shows and what a new mode,
// time or partition set writes, with and without partitions and expanders.
class TstReleRows final : public QObject {
    Q_OBJECT

    TDeviceScope m_scope;

private Q_SLOTS:
    // Relay 1 of a model starts in mode From with partitions Parts and time 0, then takes mode
    // To. Device 5: 4 partitions; device 29 keeps partition lists without partitions.
    void newModeWritesTimeAndPartitions_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("from");
        QTest::addColumn<TSet256>("parts");
        QTest::addColumn<int>("to");
        QTest::addColumn<TSet256>("storedParts");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("timeCell");
        QTest::addColumn<int>("editor");
        const auto none = static_cast<int>(TPartsEditor::None);
        const auto single = static_cast<int>(TPartsEditor::Single);
        const auto check = static_cast<int>(TPartsEditor::Check);
        QTest::newRow("SMS control: no time, no partitions")
            << 5 << 3 << Set_Of({1, 3}) << RowSms << TSet256() << 90 << QString() << none;
        QTest::newRow("pulse: time kept, no partitions")
            << 5 << 3 << Set_Of({2}) << RowPulse << TSet256() << 90 << u"90"_s << none;
        QTest::newRow("lock keeps the lowest partition")
            << 5 << 3 << Set_Of({2, 3}) << RowLock << Set_Of({2}) << 90 << QString() << single;
        QTest::newRow("lock without partitions takes partition 1")
            << 5 << 3 << TSet256() << RowLock << Set_Of({1}) << 90 << QString() << single;
        QTest::newRow("guard from none takes partition 1")
            << 5 << 2 << TSet256() << 4 << Set_Of({1}) << 90 << u"90"_s << check;
        QTest::newRow("partitions past the model's count are not kept")
            << 5 << 3 << Set_Of({3, 7}) << 5 << Set_Of({3}) << 90 << u"90"_s << check;
        QTest::newRow("18 kHz panel: the nameless first mode")
            << 30 << 4 << Set_Of({2}) << 0 << Set_Of({2}) << 90 << u"90"_s << check;
        QTest::newRow("no partitions: the lists stay as read")
            << 29 << 3 << Set_Of({1, 3}) << 4 << Set_Of({1, 3}) << 90 << u"90"_s << none;
        QTest::newRow("no partitions: a lock leaves them too")
            << 29 << 3 << Set_Of({2, 3}) << RowLock << Set_Of({2, 3}) << 90 << QString() << none;
    }
    void newModeWritesTimeAndPartitions() {
        QFETCH(int, device);
        QFETCH(int, from);
        QFETCH(TSet256, parts);
        QFETCH(int, to);
        QFETCH(TSet256, storedParts);
        QFETCH(int, time);
        QFETCH(QString, timeCell);
        QFETCH(int, editor);
        auto doc = Document(static_cast<quint8>(device));
        doc->Set_Rele_Type(1, Mode(from));
        doc->Set_Rele_Delay(1, 0);
        // Written raw: the accessor would leave out what the model's partitions do not hold.
        T_ComDevice& lists = doc->Entries(ParamId::Rele_Parts).front();
        lists.List1.fill(0);
        int slot = 1;
        for (int p = 1; p < 256; ++p)
            if (parts.test(static_cast<std::size_t>(p))) lists.List1[slot++] = p;
        QVERIFY(Save_Type(*doc, 1, to));
        QCOMPARE(doc->Get_Rele_Type(1), Mode(to));
        QCOMPARE(doc->Get_Rele_Parts(1), storedParts);
        QCOMPARE(doc->Get_Rele_Delay(1), time);
        const TRow row = Row_Cells(*doc, 1);
        QCOMPARE(row.Time.Text, timeCell);
        QCOMPARE(row.Time.Editable, !timeCell.isEmpty());
        QCOMPARE(static_cast<int>(row.Parts_Editor), editor);
        QCOMPARE(row.Type.Text, Rele::Get_Text(to));
    }

    void onlyOfferedModesAreStored_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("imageRow");
        QTest::addColumn<bool>("stored");
        // The 18 kHz panels list the nameless mode first; choosing it stores its value.
        QTest::newRow("29, the nameless mode") << 29 << 0 << true;
        QTest::newRow("31, the nameless mode") << 31 << 0 << true;
        QTest::newRow("5, lock") << 5 << RowLock << true;
        // Row 0 is no mode of the others, nor a row past the table or one not on the list.
        QTest::newRow("5, row 0") << 5 << 0 << false;
        QTest::newRow("5, past the table") << 5 << 99 << false;
        QTest::newRow("2, pulse is not offered") << 2 << RowPulse << false;
        QTest::newRow("12, the 18 kHz panels' nameless mode") << 12 << 0 << false;
    }
    void onlyOfferedModesAreStored() {
        QFETCH(int, device);
        QFETCH(int, imageRow);
        QFETCH(bool, stored);
        auto doc = Document(static_cast<quint8>(device));
        doc->Set_Rele_Type(1, Mode(5));
        const qint32 before = doc->Get_Rele_Type(1);
        QCOMPARE(Save_Type(*doc, 1, imageRow), stored);
        QCOMPARE(doc->Get_Rele_Type(1), stored ? Mode(imageRow) : before);
    }

    void timeAndPartitionSavers() {
        auto doc = Document(5);
        doc->Set_Rele_Type(2, Mode(3));
        QVERIFY(Save_Delay(*doc, 2, 45));
        QCOMPARE(doc->Get_Rele_Delay(2), 45);
        QVERIFY(Save_Parts(*doc, 2, Set_Of({1, 3, 4})));
        QCOMPARE(Row_Cells(*doc, 2).Parts, u"1,3-4"_s);
        // A lock relay has no time to keep.
        doc->Set_Rele_Type(2, Mode(RowLock));
        Save_Delay(*doc, 2, 45);
        QCOMPARE(doc->Get_Rele_Delay(2), 0);
        // Without partitions nothing is written.
        auto none = Document(29);
        none->Entries(ParamId::Rele_Parts).front().List1[1] = 1;
        QVERIFY(!Save_Parts(*none, 1, Set_Of({2})));
        QCOMPARE(none->Entries(ParamId::Rele_Parts).front().List1[1], 1);
        auto model2 = Document(2);
        QVERIFY(!Has_Parts());
        QVERIFY(!Save_Parts(*model2, 1, Set_Of({1})));
    }

    // A relay leaving pulse mode leaves the relay lists of the pulse keys; other keys and a
    // relay staying in pulse mode are left alone. Switching back does not restore it.
    void leavingPulseDropsTheRelayFromPulseKeys() {
        auto doc = Document(5);
        const qint32 pulseKey = Keys::Get_Value(5);
        doc->Set_Rele_Type(2, Mode(RowPulse));
        doc->Set_Key_Type(1, pulseKey);
        doc->Set_Key_Parts(1, Set_Of({2, 3}));
        doc->Set_Key_Type(2, 0);
        doc->Set_Key_Parts(2, Set_Of({2}));
        std::vector<qint32> changed;
        Save_Type(*doc, 2, RowPulse, &changed);
        QVERIFY(changed.empty());
        QCOMPARE(doc->Get_Key_Parts(1), Set_Of({2, 3}));
        Save_Type(*doc, 2, 3, &changed);
        QCOMPARE(changed, std::vector<qint32>{1});
        QCOMPARE(doc->Get_Key_Parts(1), Set_Of({3}));
        QCOMPARE(doc->Get_Key_Parts(2), Set_Of({2}));
        Save_Type(*doc, 2, RowPulse, &changed);
        QCOMPARE(doc->Get_Key_Parts(1), Set_Of({3}));
    }

    // Device 9: 4 board relays, expander outputs 5..16 bound from the relay expanders.
    void expanderOutputsAreLabelledByTheirExpander() {
        auto doc = Document(9);
        Slot(*doc, 2, 4, 4, 9);
        Slot(*doc, 3, 4, 4, 3); // starts among the board relays: binds nothing
        doc->Calk_Rele_Extenders();
        QCOMPARE(Label(*doc, 4), u"4"_s);
        QCOMPARE(Label(*doc, 5), u"5(---)"_s);
        QCOMPARE(Label(*doc, 9), u"9(2-1)"_s);
        QCOMPARE(Label(*doc, 12), u"12(2-4)"_s);
        QCOMPARE(Label(*doc, 13), u"13(---)"_s);
        QCOMPARE(Header_Label(), u"№(Р-Р)"_s);
        // The expander moved: nothing of the old block stays bound.
        Slot(*doc, 2, 4, 4, 13);
        doc->Calk_Rele_Extenders();
        QCOMPARE(Label(*doc, 9), u"9(---)"_s);
        QCOMPARE(Label(*doc, 13), u"13(2-1)"_s);
        QCOMPARE(Label(*doc, 16), u"16(2-4)"_s);
        // An expander output takes its mode through the outputs' own list.
        QVERIFY(Save_Type(*doc, 13, RowLock));
        QCOMPARE(doc->Get_Rele_Type_All(13), Mode(RowLock));
        QCOMPARE(doc->Get_Rele_Parts_All(13), Set_Of({1}));
        QCOMPARE(Row_Cells(*doc, 13).Parts_Editor, TPartsEditor::Single);
    }

    // Output 6 is bound to no expander on every expander model: its mode cell shows the mode
    // the file holds, the default 0 ("управление SMS") included, and then the mode chosen.
    void unboundOutputShowsItsMode_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("held");
        for (const int device : {17, 18, 19, 9}) {
            QTest::addRow("model %d, default", device) << device << QString() << RowSms;
            QTest::addRow("model %d, lock read", device) << device << u"oo6-10.90\r\n"_s << RowLock;
        }
    }
    void unboundOutputShowsItsMode() {
        QFETCH(int, device);
        QFETCH(QString, text);
        QFETCH(int, held);
        auto doc = Document(static_cast<quint8>(device));
        Analyz::Parse_Config_Text(text, *doc, u_DevCommand_Base::DeviceCurrent);
        doc->Calk_Rele_Extenders();
        QCOMPARE(Label(*doc, 6), u"6(---)"_s);
        QCOMPARE(doc->Get_Rele_Type_All(6), Mode(held));
        QCOMPARE(Row_Cells(*doc, 6).Type.Text, Rele::Get_Text(held));
        QVERIFY(Row_Cells(*doc, 6).Type.Editable);
        QVERIFY(Save_Type(*doc, 6, 3));
        QCOMPARE(Row_Cells(*doc, 6).Type.Text, Rele::Get_Text(3));
    }

    void headingsAndListByModel() {
        auto doc = Document(5);
        QCOMPARE(Header_Time(), u"Работа/задержка(сек.)"_s);
        QCOMPARE(Header_Label(), u"№"_s);
        const std::vector<int> rows = Type_Rows();
        QCOMPARE(static_cast<int>(rows.size()), Rele::Get_Count());
        QCOMPARE(rows.back(), RowAsupt);
        doc = Document(14);
        QCOMPARE(Header_Time(), u"Время работы(сек.)"_s);
        for (const int row : Type_Rows())
            QVERIFY(row != RowPulse && row != RowAsupt);
    }
};

QTEST_MAIN(TstReleRows)
#include "tst_rele_rows.moc"
