#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "docfixture.h"
#include "paramschema.h"
#include "tablerows.h"

#include <QTest>

#include <memory>

using namespace DocFixture;

namespace {

// Binds expander item n (a loop of id 53 or an output of id 67) to slot, or unbinds it.
void Bind(T_ComDevice_Config& doc, int id, qint32 n, qint32 slot) {
    const auto* row = u_DevCommand_Base::Find_Param(id, u_DevCommand_Base::DeviceCurrent);
    doc.Entries(id).at(static_cast<std::size_t>(n - row->First_Index)).Value1 = slot;
}

TTableRows Showing_All(TTableRows rows) {
    rows.Hide_Unbound = false;
    return rows;
}

} // namespace

// Which row of the loop and output tables shows which item, with the hide switch on and off,
// and the expander binding the loop rows follow.
class TstTableRows final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;

private Q_SLOTS:
    // Device 9: 8 board loops, expander loops 9..64.
    void expanderLoopsAreBoundFromTheSlots() {
        auto doc = Document(9);
        Slot(*doc, 2, 1, 4, 9);   // 4 loops from loop 9
        Slot(*doc, 3, 1, 8, 3);   // starts among the board loops: ignored
        Slot(*doc, 4, 1, 16, 60); // runs past loop 64: cut there
        doc->Calk_Shleif_Extenders();
        QCOMPARE(doc->Get_Shleif_Extender(9), 2);
        QCOMPARE(doc->Get_Shleif_Extender_Input(12), 4);
        QCOMPARE(doc->Get_Shleif_Extender(13), 0);
        QCOMPARE(doc->Get_Shleif_Extender(64), 4);
        QCOMPARE(doc->Get_Shleif_Extender_Input(64), 5);
        QCOMPARE(doc->Get_Shleif_Extender(3), 0);
        // Moving the slot rebinds: nothing of the old block stays bound.
        Slot(*doc, 2, 1, 4, 17);
        doc->Calk_Shleif_Extenders();
        QCOMPARE(doc->Get_Shleif_Extender(9), 0);
        QCOMPARE(doc->Get_Shleif_Extender(17), 2);
        QCOMPARE(doc->Get_Shleif_Extender_Input(17), 1);
    }

    void loopRowsFollowTheHideSwitch() {
        auto doc = Document(9);
        Slot(*doc, 2, 1, 4, 17);
        doc->Calk_Shleif_Extenders();
        const TTableRows rows = TTableRows::Loops(*doc);
        const TTableRows all = Showing_All(rows);
        QVERIFY(rows.Hiding());
        QVERIFY(!all.Hiding());
        QCOMPARE(rows.Row_Count(), 12);
        QCOMPARE(all.Row_Count(), 64);
        QCOMPARE(rows.Item_Of_Row(8), 8);
        QCOMPARE(rows.Item_Of_Row(9), 17);
        QCOMPARE(rows.Item_Of_Row(12), 20);
        QCOMPARE(all.Item_Of_Row(9), 9);
        QCOMPARE(rows.Row_Of_Item(18), 10);
        QCOMPARE(rows.Row_Of_Item(9), 0); // hidden
        QCOMPARE(all.Row_Of_Item(9), 9);
        QCOMPARE(rows.Row_Of_Item(5), 5);
    }

    // Two expanders over one block: the rows are the bound loops, not the loops claimed.
    void overlappingExpandersAddNoRows() {
        auto doc = Document(9);
        Slot(*doc, 1, 1, 8, 9);
        Slot(*doc, 2, 1, 8, 9);
        doc->Calk_Shleif_Extenders();
        QCOMPARE(doc->Get_Shleif_Count_All(), 24);
        const TTableRows rows = TTableRows::Loops(*doc);
        QCOMPARE(rows.Row_Count(), 16);
        QCOMPARE(rows.Item_Of_Row(16), 16);
        QCOMPARE(doc->Get_Shleif_Extender(16), 2);
        QCOMPARE(doc->Get_Shleif_Extender_Input(16), 8);
    }

    // Loops of absent expanders hidden by the switch have no row until it goes off.
    void hiddenLoopsHaveNoRow() {
        auto doc = Document(10);
        Bind(*doc, 53, 17, 2);
        Bind(*doc, 53, 19, 2);
        const TTableRows rows = TTableRows::Loops(*doc);
        QCOMPARE(rows.Row_Of_Item(5), 5);
        QCOMPARE(rows.Row_Of_Item(17), 17);
        QCOMPARE(rows.Row_Of_Item(19), 18);
        QCOMPARE(rows.Row_Of_Item(18), 0);
        QCOMPARE(Showing_All(rows).Row_Of_Item(18), 18);
        QCOMPARE(rows.Row_Of_Item(40), 0);
        QCOMPARE(Showing_All(rows).Row_Of_Item(40), 40);
    }

    void outputRows() {
        auto doc = Document(10);
        Bind(*doc, 67, 6, 1);
        const TTableRows rows = TTableRows::Reles(*doc);
        QCOMPARE(rows.Row_Of_Item(2), 2);
        QCOMPARE(rows.Row_Of_Item(5), 0);
        QCOMPARE(rows.Row_Of_Item(6), 5);
        QCOMPARE(rows.Item_Of_Row(5), 6);
        QCOMPARE(Showing_All(rows).Row_Of_Item(5), 5);
    }

    // A model without expanders never hides a loop.
    void modelsWithoutExpandersNumberByItem() {
        auto doc = Document(7);
        const TTableRows rows = TTableRows::Loops(*doc);
        QVERIFY(!rows.Hiding());
        QCOMPARE(rows.Row_Count(), 16);
        QCOMPARE(rows.Item_Of_Row(16), 16);
        QCOMPARE(rows.Row_Of_Item(16), 16);
    }
};

QTEST_GUILESS_MAIN(TstTableRows)
#include "tst_tablerows.moc"
