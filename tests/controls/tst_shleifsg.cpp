/*
 * Checks the loop grid: the background each loop type gives its row, and the alignment and text of
 * the type column. It also checks which loop each row shows on a panel with an expander, and which
 * types the type editor offers per row. Type turns an image row into the stored loop-type value,
 * so the tests name types by image row. On the expander model, rows skip unbound loops until
 * Hide_Unbound is turned off. On the small-transmitter document, Prepare_Editor enables or
 * disables list items per row.
 */
#include "devicescope.h"
#include "editlb.h"
#include "gridfixture.h"
#include "shleif.h"
#include "shleifsg.h"

#include <QApplication>
#include <QTest>

using namespace GridFixture;

namespace {

constexpr TColor PaleBlue = 0xFFAAAA;
constexpr TColor PaleRed = 0xAAAAFF;

// Loop-type values by image row.
qint32 Type(int imageRow) {
    return Shleif::Get_Value(imageRow);
}

} // namespace

class TstShleifSG final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void rowTakesTheColourOfItsLoopType_data() {
        QTest::addColumn<int>("imageRow");
        QTest::addColumn<TColor>("back");
        QTest::newRow("delayed guard") << 1 << PaleBlue;
        QTest::newRow("unused") << 7 << clWindow;
        QTest::newRow("fire") << 8 << PaleRed;
        QTest::newRow("patrol") << 13 << PaleBlue;
    }
    void rowTakesTheColourOfItsLoopType() {
        QFETCH(int, imageRow);
        QFETCH(TColor, back);
        auto doc = Document(5);
        TShleifSG grid(*doc, 5, 5);
        doc->Set_Shleif_Type(3, Type(imageRow));
        // Columns 1 to 4 of the row share the background, and the font stays the window text
        // colour.
        for (int col = 1; col <= 4; ++col)
            QCOMPARE(grid.Cell_Look(col, 3, false).Back, back);
        QCOMPARE(grid.Cell_Look(1, 3, false).Font, clWindowText);
        // The selected cell of the focused grid is pale yellow whatever the type.
        QCOMPARE(grid.Cell_Look(2, 3, true).Back, TColor{0x96FFFF});
    }

    void typeColumnStartsLeftOthersCentred() {
        auto doc = Document(5);
        TShleifSG grid(*doc, 5, 5);
        grid.Set_Cells(1, 1, Shleif::Get_Text(1));
        const TCellLook type = grid.Cell_Look(1, 1, false);
        QVERIFY(type.Left);
        QCOMPARE(type.Text, QStringLiteral("охранный с задержкой (вход/выход)"));
        QVERIFY(!grid.Cell_Look(3, 1, false).Left);
        QCOMPARE(grid.property("tag").toInt(), 2);
    }

    // Panel with 8 board loops and expander loops 9..64; slot 2 holds loops 17..20.
    void expanderRowsFollowTheHideSwitch() {
        auto doc = Document(9);
        Bind(*doc, 53, 17, 4, 2);
        doc->Set_Shleif_Type(17, Type(8));
        doc->Set_Shleif_Type(9, Type(1)); // unbound, its type must not show
        TShleifSG grid(*doc, 5, 65);
        // Rows 1 to 8 are the board loops. With the unbound loops 9 to 16 hidden, row 9 goes to
        // loop 17, which is bound and shows the fire colour.
        QCOMPARE(grid.Shleif_Of_Row(8), 8);
        QCOMPARE(grid.Shleif_Of_Row(9), 17);
        QCOMPARE(grid.Cell_Look(1, 9, false).Back, PaleRed);
        TTableRows all = TTableRows::Loops(*doc);
        all.Hide_Unbound = false;
        grid.Set_Rows(all);
        QCOMPARE(grid.Shleif_Of_Row(9), 9);
        // With every loop shown, row 9 is loop 9. It stays uncoloured although its type was set,
        // because it is unbound.
        QCOMPARE(grid.Cell_Look(1, 9, false).Back, clWindow);
        QCOMPARE(grid.Cell_Look(1, 17, false).Back, PaleRed);
    }

    void smallTransmittersOfferTypesByRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("unused");
        QTest::addColumn<bool>("kts");
        QTest::addColumn<bool>("patrol");
        // Rows 1 to 3 offer the unused and KTS types, row 4 adds patrol, and row 5 offers none of
        // the three.
        QTest::newRow("row 1") << 1 << true << true << false;
        QTest::newRow("row 3") << 3 << true << true << false;
        QTest::newRow("row 4") << 4 << true << true << true;
        QTest::newRow("row 5") << 5 << false << false << false;
    }
    void smallTransmittersOfferTypesByRow() {
        QFETCH(int, row);
        QFETCH(bool, unused);
        QFETCH(bool, kts);
        QFETCH(bool, patrol);
        auto doc = Document(26);
        TShleifSG grid(*doc, 5, 6);
        TPopupForm* form = grid.Add_Shleif_List_Editor(nullptr, 1);
        auto* list = static_cast<TEditLB*>(form->Editor());
        // This document offers only three loop types, so the list has three items.
        QCOMPARE(Shleif::Get_Count(), 3);
        for (int k = 1; k <= Shleif::Get_Count(); ++k)
            list->addItem(Shleif::Get_Text(Shleif::Get_Row_By_Number(k)));
        // Starting from "x" shows that Prepare_Editor clears the preset.
        QString preset = QStringLiteral("x");
        grid.Prepare_Editor(1, *form, row, 1, preset);
        QVERIFY(preset.isEmpty());
        // List order on 25..27: "не используется", "Тревожный (КТС)", "ПАТРУЛЬ".
        QCOMPARE(list->Is_Item_Enabled(0), unused);
        QCOMPARE(list->Is_Item_Enabled(1), kts);
        QCOMPARE(list->Is_Item_Enabled(2), patrol);
    }

    void otherModelsKeepEveryTypeEnabled() {
        auto doc = Document(5);
        TShleifSG grid(*doc, 5, 6);
        TPopupForm* form = grid.Add_Shleif_List_Editor(nullptr, 1);
        auto* list = static_cast<TEditLB*>(form->Editor());
        for (int k = 1; k <= Shleif::Get_Count(); ++k)
            list->addItem(Shleif::Get_Text(Shleif::Get_Row_By_Number(k)));
        QString preset;
        grid.Prepare_Editor(1, *form, 5, 1, preset);
        // Here every type stays enabled for row 5, the row that disables all three on the small
        // transmitters.
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(list->Is_Item_Enabled(i));
    }
};

QTEST_MAIN(TstShleifSG)
#include "tst_shleifsg.moc"
