#include "devicescope.h"
#include "editlb.h"
#include "extendersg.h"
#include "gridfixture.h"

#include <QApplication>
#include <QTest>

using namespace GridFixture;

namespace {

constexpr int ColStart = 4;

std::vector<qint32> Range(qint32 first, qint32 last) {
    std::vector<qint32> numbers;
    for (qint32 n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

QStringList Items(const TEditLB& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

} // namespace

class TstExtenderSG final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void rowTakesTheColourOfItsSlotsType_data() {
        QTest::addColumn<qint32>("type");
        QTest::addColumn<TColor>("back");
        QTest::newRow("loop expander") << 3 << TColor{0xFFAAAA};
        QTest::newRow("relay expander") << 4 << clWindow;
        QTest::newRow("keypad") << 6 << TColor{0x71FF71};
        QTest::newRow("card reader") << 11 << TColor{0x71FF71};
    }
    void rowTakesTheColourOfItsSlotsType() {
        QFETCH(qint32, type);
        QFETCH(TColor, back);
        auto doc = Document(9);
        Extender(*doc, 2, 1);
        Extender(*doc, 5, type);
        TExtenderSG grid(*doc, 6, 3);
        // Row 2 is the second occupied slot, slot 5.
        QCOMPARE(grid.Cell_Look(3, 2, false).Back, back);
        QCOMPARE(grid.Cell_Look(3, 1, false).Back, TColor{0xFFAAAA});
        QVERIFY(grid.Cell_Look(1, 2, false).Left);
        QCOMPARE(grid.Cell_Look(3, 2, true).Back, TColor{0x96FFFF});
    }

    // 8 board loops, 64 in all: a 16-loop expander may start at 9..49, less the blocks that
    // hold a loop of another expander; its own loops do not stand in its way.
    void loopBlocksAvoidOtherExpanders() {
        auto doc = Document(9);
        Extender(*doc, 1, 3, 16, 9);
        Extender(*doc, 2, 1, 4, 40);
        Bind(*doc, 53, 9, 16, 1);
        Bind(*doc, 53, 40, 4, 2);
        std::vector<qint32> expected = Range(9, 24); // blocks ending before loop 40
        for (const qint32 b : Range(44, 49))         // and those starting after loop 43
            expected.push_back(b);
        QCOMPARE(Extender_Start_Numbers(*doc, 1), expected);
        QCOMPARE(Extender_Start_Numbers(*doc, 3), std::vector<qint32>{});
        Bind(*doc, 53, 40, 4, 0);
        QCOMPARE(Extender_Start_Numbers(*doc, 1), Range(9, 49));
    }

    void relayAndBusBlocks() {
        auto doc = Document(9); // 4 board relays, outputs up to 16
        Extender(*doc, 1, 4);
        Extender(*doc, 2, 4);
        Bind(*doc, 67, 5, 4, 2);
        QCOMPARE(Extender_Start_Numbers(*doc, 1), Range(9, 13));
        QCOMPARE(Extender_Start_Numbers(*doc, 2), Range(5, 13));
        Extender(*doc, 3, 6); // keypad with 8 bus loops: no binding test
        QCOMPARE(Extender_Start_Numbers(*doc, 3), Range(1, 57));
        QCOMPARE(Extender_Block_Size(8), 0);
    }

    // A keypad shows at most loop 61 first: numbers the document cannot keep are not offered.
    void startsTheDocumentCannotKeepAreLeftOut() {
        auto doc = Document(17); // 128 loops
        Extender(*doc, 1, 5);
        QCOMPARE(Extender_Start_Numbers(*doc, 1), Range(1, 61));
        Extender(*doc, 2, 3, 16, 5);
        QCOMPARE(Extender_Start_Numbers(*doc, 2).back(), 113);
    }

    void startListIsRefilledPerRow() {
        auto doc = Document(9);
        Extender(*doc, 1, 3, 16, 9);
        Extender(*doc, 2, 10);
        TExtenderSG grid(*doc, 6, 3);
        TPopupForm* form = grid.Add_List_Editor(nullptr, ColStart);
        auto* list = static_cast<TEditLB*>(form->Editor());
        list->addItem(QStringLiteral("old"));
        QString preset;
        grid.Prepare_Editor(1, *form, 2, ColStart, preset); // a card reader: list untouched
        QCOMPARE(Items(*list), QStringList{QStringLiteral("old")});
        grid.Prepare_Editor(1, *form, 1, 3, preset); // another column: untouched
        QCOMPARE(Items(*list), QStringList{QStringLiteral("old")});
        grid.Prepare_Editor(1, *form, 1, ColStart, preset);
        QCOMPARE(list->count(), 41);
        QCOMPARE(list->item(0)->text(), QStringLiteral("9"));
        QCOMPARE(list->item(40)->text(), QStringLiteral("49"));
    }
};

QTEST_MAIN(TstExtenderSG)
#include "tst_extendersg.moc"
