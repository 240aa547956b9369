/*
 * Checks the cell looks of the relay grid and the control-output grid: background and font by
 * relay mode, and left alignment in the first column only. On a model with an expander it also
 * checks which relay each row shows when unbound outputs are hidden or shown.
 */
#include "devicescope.h"
#include "gridfixture.h"
#include "ok.h"
#include "rele.h"
#include "relesg.h"

#include <QApplication>
#include <QTest>

using namespace GridFixture;

class TstReleSG final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void rowTakesTheColoursOfItsMode_data() {
        QTest::addColumn<int>("imageRow");
        QTest::addColumn<TColor>("back");
        QTest::newRow("SMS control") << 2 << clWindow;
        QTest::newRow("guard") << 3 << TColor{0x71FF71};
        QTest::newRow("fire") << 8 << TColor{0xAAAAFF};
        QTest::newRow("pulse") << 13 << TColor{0xFFDDDD};
    }
    void rowTakesTheColoursOfItsMode() {
        QFETCH(int, imageRow);
        QFETCH(TColor, back);
        auto doc = Document(5);
        TReleSG grid(*doc, 4, 5);
        // Image row 2 may already be the stored type, so a false return is accepted only there.
        QVERIFY(doc->Set_Rele_Type(2, Rele::Get_Value(imageRow)) || imageRow == 2);
        const TCellLook look = grid.Cell_Look(3, 2, false);
        QCOMPARE(look.Back, back);
        QCOMPARE(look.Font, Rele::Get_Font_Color(imageRow));
        QVERIFY(grid.Cell_Look(1, 2, false).Left);
        QVERIFY(!look.Left);
    }

    // Expander model: 4 board relays, outputs 5..16; slot 2 drives outputs 9..12.
    void expanderRowsFollowRulesEmpty() {
        auto doc = Document(9);
        Bind(*doc, 67, 9, 4, 2);
        QVERIFY(doc->Set_Rele_Type_All(9, Rele::Get_Value(8)));
        TReleSG grid(*doc, 4, 17);
        // With unbound outputs hidden, rows 1 to 4 are the board relays and row 5 goes straight to
        // output 9, the first bound one.
        QCOMPARE(grid.Rele_Of_Row(5), 9);
        QCOMPARE(grid.Cell_Look(1, 5, false).Back, TColor{0xAAAAFF});
        TTableRows all = TTableRows::Reles(*doc);
        all.Hide_Unbound = false;
        grid.Set_Rows(all);
        // Once unbound outputs are shown, row n holds output n, so the bound output 9 moves to row
        // 9 and keeps its colour.
        QCOMPARE(grid.Rele_Of_Row(5), 5);
        QCOMPARE(grid.Cell_Look(1, 9, false).Back, TColor{0xAAAAFF});
    }

    void controlOutputsUseTheOutputModes() {
        // No model offers an output mode: every row keeps the grid's own colours.
        auto doc = Document(5);
        TOkSG grid(*doc, 4, 3);
        QCOMPARE(grid.Cell_Look(2, 1, false).Back, OK::Get_Back_Color(0));
        QCOMPARE(grid.Cell_Look(2, 1, false).Font, OK::Get_Font_Color(0));
        QVERIFY(grid.Cell_Look(1, 1, false).Left);
    }
};

QTEST_MAIN(TstReleSG)
#include "tst_relesg.moc"
