/*
 * Checks how the SMS, SMS-by-key and call grids pick cell backgrounds from a document, and how the
 * SMS grid fills its check list editors. Each test builds a document with Document from the grid
 * fixture and then a grid over it. The SMS tests change the document after the grid exists and
 * then read Cell_Look, so the look follows the document at call time. The call test sets its modes
 * before the grid is built. The editor tests fill the list themselves and then let
 * Set_Checks_From_Cell set the checks for one row.
 */
#include "devicescope.h"
#include "docfixture.h"
#include "editclb.h"
#include "event.h"
#include "gridfixture.h"
#include "gsm.h"
#include "phonesg.h"
#include "sms.h"

#include <QApplication>
#include <QTest>

using namespace GridFixture;

namespace {

constexpr int ColEvents = 2;
constexpr int ColParts = 3;

// The document as read from a file without "so" lines: the SMS table runs in list mode.
void Forget_Loaded_Events(T_ComDevice_Config& doc) {
    // Every SMS_Events entry gets Loaded set to 0, which the list-mode test relies on.
    for (T_ComDevice& e : doc.Entries(ParamId::SMS_Events))
        e.Loaded = 0;
}

} // namespace

class TstPhoneSG final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void smsRowInEventModeTakesTheColourOfItsGroups() {
        auto doc = Document(5);
        // Event-mode colouring needs loaded events, so this precondition is checked before the
        // grid is built.
        QVERIFY(doc->Has_Loaded_SMS_Events());
        TSmsSG grid(*doc, 4, 10);
        QVERIFY(doc->Set_SMS_Events(1, DocFixture::Set_Of({9, 10})));
        QCOMPARE(grid.Cell_Look(1, 1, false).Back, TColor{0xFFFFBB});
        // Emptying the row's set brings back the plain window colour.
        QVERIFY(doc->Set_SMS_Events(1, TSet256()));
        QCOMPARE(grid.Cell_Look(1, 1, false).Back, clWindow);
    }

    void smsRowInListModeTakesTheColourOfItsSet() {
        auto doc = Document(5);
        Forget_Loaded_Events(*doc);
        TSmsSG grid(*doc, 4, 10);
        QVERIFY(doc->Set_SMS_Events(1, DocFixture::Set_Of({9, 10})));
        // Passes whether the setter reports a change or the type already reads 3, so a false
        // return for an unchanged value does not fail the test.
        QVERIFY(doc->Set_SMS_Type(1, 3) || doc->Get_SMS_Type(1) == 3);
        QCOMPARE(grid.Cell_Look(1, 1, false).Back, TColor{0x71FF71});
        // A model without event groups per phone colours by the set in every case.
        auto plain = Document(2);
        TSmsSG plainGrid(*plain, 4, 10);
        QVERIFY(plain->Set_SMS_Type(2, 1));
        QCOMPARE(plainGrid.Cell_Look(1, 2, false).Back, TColor{0xAAAAFF});
    }

    void eventListIsCheckedFromTheDocument() {
        auto doc = Document(5);
        TSmsSG grid(*doc, 4, 10);
        TPopupForm* form = grid.Add_Event_CheckList_Editor(nullptr, ColEvents);
        auto* list = static_cast<TEditCLB*>(form->Editor());
        // Items are added in event-number order, so item i stands for event number i + 1, which
        // checkedCodes maps back to a code.
        for (int n = 1; n <= Event::Get_Count(); ++n)
            list->addItem(Event::Get_Text_By_Code(Event::Get_Code_By_Number(n)));
        const auto checkedCodes = [&] {
            QList<int> codes;
            for (int i = 0; i < list->count(); ++i)
                if (list->Checked(i)) codes << Event::Get_Code_By_Number(i + 1);
            return codes;
        };
        // The cell says 1,2 while the document holds 1, 2, 3 and 5, so the result shows which
        // source was used.
        grid.Set_Cells(ColEvents, 1, QStringLiteral("1,2")); // the cell text is not read
        QVERIFY(doc->Set_SMS_Events(1, DocFixture::Set_Of({1, 2, 3, 5})));
        grid.Set_Checks_From_Cell(ColEvents, 1, *list);
        // The groups, and the preset "СТАНДАРТНЫЕ" of this model that equals them.
        QCOMPARE(checkedCodes(), (QList<int>{103, 1, 2, 3, 5}));
        // The narrower set {4} shows that checks from the previous call are cleared, not only
        // added to.
        QVERIFY(doc->Set_SMS_Events(1, DocFixture::Set_Of({4})));
        grid.Set_Checks_From_Cell(ColEvents, 1, *list);
        QCOMPARE(checkedCodes(), (QList<int>{4}));
    }

    void partitionListIsCheckedFromTheCell() {
        auto doc = Document(5);
        TSmsSG grid(*doc, 4, 10);
        TPopupForm* form = grid.Add_CheckList_Editor(nullptr, ColParts);
        auto* list = static_cast<TEditCLB*>(form->Editor());
        for (int n = 1; n <= 4; ++n)
            list->addItem(QStringLiteral("Раздел ") + QString::number(n));
        // Unlike the events column, the partitions column is read from the cell text: "2-3" checks
        // items 1 and 2 of the zero-based list.
        grid.Set_Cells(ColParts, 1, QStringLiteral("2-3"));
        grid.Set_Checks_From_Cell(ColParts, 1, *list);
        QVERIFY(!list->Checked(0));
        QVERIFY(list->Checked(1));
        QVERIFY(list->Checked(2));
        QVERIFY(!list->Checked(3));
    }

    void smsByKeyColoursOnlyTheSelection() {
        auto doc = Document(5);
        TSmskSG grid(*doc, 3, 10);
        // Unselected cells keep the window colour; only the selected cell of a focused grid is
        // coloured. The text is not left aligned either.
        QCOMPARE(grid.Cell_Look(1, 1, false).Back, clWindow);
        QCOMPARE(grid.Cell_Look(1, 1, true).Back, TColor{0x96FFFF});
        QVERIFY(!grid.Cell_Look(1, 1, false).Left);
    }

    void callRowTakesTheColourOfItsMode_data() {
        // Each row gives the GSM data mode, the mode of phone 3, and the background expected in
        // column 2 of row 3.
        QTest::addColumn<qint32>("dataMode");
        QTest::addColumn<qint32>("phoneMode");
        QTest::addColumn<TColor>("back");
        QTest::newRow("unused") << 0 << 0 << clWindow;
        QTest::newRow("alarms") << 0 << 1 << TColor{0xAAAAFF};
        QTest::newRow("arming by voice") << 2 << 5 << TColor{0x71FF71};
        QTest::newRow("duty") << 1 << 7 << TColor{0xFFAAAA};
    }
    void callRowTakesTheColourOfItsMode() {
        QFETCH(qint32, dataMode);
        QFETCH(qint32, phoneMode);
        QFETCH(TColor, back);
        auto doc = Document(5);
        doc->Set_GSM_DataMode(dataMode);
        doc->Set_GSM_Type(3, phoneMode);
        TGsmSG grid(*doc, 3, 10);
        QCOMPARE(grid.Cell_Look(2, 3, false).Back, back);
    }
};

QTEST_MAIN(TstPhoneSG)
#include "tst_phonesg.moc"
