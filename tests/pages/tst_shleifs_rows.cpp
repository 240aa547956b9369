/*
 * Tests the rules behind the loop table's rows. Expander slots bind the loops past the board ones
 * and give them their labels, and each model decides which loop types carry a delay or a
 * partition. The tests also check which cells a row shows and can edit, and what saving a type,
 * delay, partition or name does to the values that depend on it. Each test builds a document for
 * one model with Document, fills it through the setters, and reads it back through the row
 * helpers. Labels only change after Calk_Shleif_Extenders runs.
 */
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "docfixture.h"
#include "paramschema.h"
#include "shleif.h"
#include "shleifs_rows.h"

#include <QTest>

#include <memory>

using namespace Shleifs;
using namespace DocFixture;

namespace {

// Turns a row of the type list into the type code the document stores, so the tests can compare
// codes without spelling them out.
qint32 Type(int imageRow) {
    return Shleif::Get_Value(imageRow);
}

} // namespace

class TstShleifsRows final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;

private Q_SLOTS:
    // Device 9: 8 board loops, expander loops 9..64.
    void expanderLoopsAreBoundFromTheSlots() {
        auto doc = Document(9);
        Slot(*doc, 2, 1, 4, 9);   // 4 loops from loop 9
        // Loop 3 is among the board loops 1..8, so this slot binds nothing; the
        // Get_Shleif_Extender check below expects 0.
        Slot(*doc, 3, 2, 8, 3);   // starts among the board loops: ignored
        // Sixteen loops from 60 would run to 75, but binding stops at 64, so loops 60..64 are slot
        // 4's first to fifth loops.
        Slot(*doc, 4, 3, 16, 60); // runs past loop 64: cut there
        doc->Calk_Shleif_Extenders();
        QCOMPARE(Label(*doc, 8), QStringLiteral("8"));
        // The label is "loop(slot-index)": loop 9 is the first loop bound by slot 2.
        QCOMPARE(Label(*doc, 9), QStringLiteral("9(2-1)"));
        QCOMPARE(Label(*doc, 12), QStringLiteral("12(2-4)"));
        // Slot 2 binds only loops 9..12, so loop 13 has no binding and shows "---".
        QCOMPARE(Label(*doc, 13), QStringLiteral("13(---)"));
        QCOMPARE(Label(*doc, 64), QStringLiteral("64(4-5)"));
        QCOMPARE(doc->Get_Shleif_Extender(3), 0);
        // Moving the slot rebinds: nothing of the old block stays bound.
        Slot(*doc, 2, 1, 4, 17);
        // Labels are only recalculated here, so the moved slot shows no effect until this call.
        doc->Calk_Shleif_Extenders();
        QCOMPARE(Label(*doc, 9), QStringLiteral("9(---)"));
        QCOMPARE(Label(*doc, 17), QStringLiteral("17(2-1)"));
    }

    // Two expanders over one block: the later slot's binding is the one the label shows.
    void overlappingExpandersLabelByTheLaterSlot() {
        auto doc = Document(9);
        Slot(*doc, 1, 2, 8, 9);
        Slot(*doc, 2, 2, 8, 9);
        doc->Calk_Shleif_Extenders();
        // Both slots cover loops 9..16, and loop 16 is the eighth of the block; the label names
        // slot 2, the later one.
        QCOMPARE(Label(*doc, 16), QStringLiteral("16(2-8)"));
    }

    void modelsWithoutExpandersLabelByLoop() {
        auto doc = Document(7);
        QCOMPARE(Label(*doc, 16), QStringLiteral("16"));
    }

    void typeRules_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("imageRow");
        QTest::addColumn<bool>("delay");
        QTest::addColumn<bool>("part");
        // Each row gives a model, a type-list row, and whether that type allows a delay and a
        // partition; the same type can differ by model (unused on 27, delayed on 26).
        QTest::newRow("delayed") << 5 << 1 << true << true;
        QTest::newRow("fixed delay") << 5 << 15 << true << true;
        QTest::newRow("guard") << 5 << 2 << false << true;
        QTest::newRow("patrol") << 5 << 13 << false << false;
        QTest::newRow("unused") << 5 << 7 << false << false;
        QTest::newRow("unused on 27") << 27 << 7 << false << true;
        QTest::newRow("patrol on 27") << 27 << 13 << false << false;
        QTest::newRow("delayed on 26") << 26 << 1 << false << true;
    }
    void typeRules() {
        QFETCH(int, device);
        QFETCH(int, imageRow);
        QFETCH(bool, delay);
        QFETCH(bool, part);
        // Type_Has_Delay and Type_Has_Part read the current device, so it is set for each row
        // before asking.
        u_DevCommand_Base::Set_Current_Device(static_cast<quint8>(device));
        QCOMPARE(Type_Has_Delay(imageRow), delay);
        QCOMPARE(Type_Has_Part(imageRow), part);
    }

    void rowCellsShowWhatTheTypeAllows() {
        auto doc = Document(5);
        doc->Set_Shleif_Type(1, Type(1));
        doc->Set_Shleif_Delay(1, 30);
        doc->Set_Shleif_Part(1, 3);
        doc->Set_Shleif_Name(1, QStringLiteral("Вход"));
        TRow row = Row_Cells(*doc, 1);
        QCOMPARE(row.Label, QStringLiteral("1"));
        QCOMPARE(row.Type.Text, Shleif::Get_Text(1));
        QVERIFY(row.Type.Editable);
        QCOMPARE(row.Delay.Text, QStringLiteral("30"));
        QVERIFY(row.Delay.Editable);
        QCOMPARE(row.Name.Text, QStringLiteral("Вход"));
        QCOMPARE(row.Part.Text, QStringLiteral("3"));
        QVERIFY(row.Part.Editable);
        doc->Set_Shleif_Type(2, Type(13));
        row = Row_Cells(*doc, 2);
        // A patrol type allows no delay, so the delay cell is empty and read-only.
        QCOMPARE(row.Delay.Text, QString());
        QVERIFY(!row.Delay.Editable);
        QVERIFY(!row.Part.Editable);
        // A model without partitions per loop has no partition cell.
        auto plain = Document(2);
        plain->Set_Shleif_Type(1, Type(2));
        QVERIFY(!Row_Cells(*plain, 1).Part.Editable);
    }

    void savingATypeSetsItsDependants() {
        auto doc = Document(5);
        QVERIFY(doc->Set_Shleif_Type(2, Type(2)));
        // This passes whether the setter took the 0 or the delay was already 0, so the save below
        // starts from a delay of 0.
        QVERIFY(doc->Set_Shleif_Delay(2, 0) || doc->Get_Shleif_Delay(2) == 0);
        QVERIFY(Save_Type(*doc, 2, 1));
        QCOMPARE(doc->Get_Shleif_Type(2), Type(1));
        QCOMPARE(doc->Get_Shleif_Delay(2), 90); // the schema default for a delay of 0
        QVERIFY(doc->Set_Shleif_Delay(2, 45));
        Save_Type(*doc, 2, 15);
        QCOMPARE(doc->Get_Shleif_Delay(2), 45); // a delay already set stays
        Save_Type(*doc, 2, 2);
        QCOMPARE(doc->Get_Shleif_Delay(2), 0);

        QVERIFY(doc->Set_Shleif_Part(2, 3));
        Save_Type(*doc, 2, 13);
        // Saving a type without partitions clears the partition to 0; saving a type with
        // partitions afterwards puts back 1, not the 3 set before.
        QCOMPARE(doc->Get_Shleif_Part(2), 0);
        Save_Type(*doc, 2, 2);
        QCOMPARE(doc->Get_Shleif_Part(2), 1);
    }

    void model27KeepsThePartitionOfAnUnusedLoop() {
        auto doc = Document(27);
        QVERIFY(doc->Set_Shleif_Part(1, 2));
        Save_Type(*doc, 1, 7);
        QCOMPARE(doc->Get_Shleif_Part(1), 2);
        QCOMPARE(doc->Get_Shleif_Delay(1), 0);
        Save_Type(*doc, 1, 6);
        QCOMPARE(doc->Get_Shleif_Delay(1), 0); // no delays on 25..27
    }

    void delayAndPartFollowTheType() {
        auto doc = Document(5);
        doc->Set_Shleif_Type(1, Type(2));
        Save_Delay(*doc, 1, 50);
        // Type 2 allows no delay, so the delay typed in is not stored.
        QCOMPARE(doc->Get_Shleif_Delay(1), 0);
        doc->Set_Shleif_Type(1, Type(1));
        QVERIFY(Save_Delay(*doc, 1, 50));
        QCOMPARE(doc->Get_Shleif_Delay(1), 50);
        QVERIFY(Save_Part(*doc, 1, 4));
        QCOMPARE(doc->Get_Shleif_Part(1), 4);
        doc->Set_Shleif_Type(1, Type(13));
        Save_Part(*doc, 1, 3);
        // Once the type allows no partition, a saved partition ends up as 0.
        QCOMPARE(doc->Get_Shleif_Part(1), 0);
        QVERIFY(Save_Name(*doc, 1, QStringLiteral("Окно_2")));
        QCOMPARE(doc->Get_Shleif_Name(1), QStringLiteral("Окно_2"));
    }

    void aTypeTheModelLacksIsReset() {
        auto doc = Document(14);
        QVERIFY(doc->Set_Shleif_Type(3, Type(8))); // a fire loop on a transmitter
        // Returns true when it changed the type, which here means resetting it to the unused type;
        // the second call finds the type valid and returns false.
        QVERIFY(Reset_Invalid_Type(*doc, 3));
        QCOMPARE(doc->Get_Shleif_Type(3), Type(7));
        QVERIFY(!Reset_Invalid_Type(*doc, 3));
        QCOMPARE(Invalid_Type_Message(3), QStringLiteral("Недопустимый тип шлейфа №3"));
        QCOMPARE(Invalid_Type_Recommendation(3),
                 QStringLiteral("Тип шлейфа №3 установлен как \"НЕИСПОЛЬЗУЕМЫЙ\""));
    }
};

QTEST_GUILESS_MAIN(TstShleifsRows)
#include "tst_shleifs_rows.moc"
