/*
 * Tests TKeySG, the grid of keys built over a document from GridFixture::Document. It covers the
 * row colour chosen by a key's right, how the code cell splits and masks its text, the red painted
 * for padding zeros, and how Prepare_Editor sets up the name, code and target editors. Each test
 * builds its own document and grid and changes the document through its setters after the grid
 * exists. It then reads the result back through Cell_Look or the prepared editor, so these checks
 * rely on the grid following document changes made after construction.
 */
#include "devicescope.h"
#include "editclb.h"
#include "gridfixture.h"
#include "keys.h"
#include "keysg.h"
#include "maskededits.h"
#include "rele.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace GridFixture;

namespace {

// Column indices of the name, code and target cells in the grid.
constexpr int ColName = 1;
constexpr int ColCode = 3;
constexpr int ColTargets = 4;
// Four significant characters padded with zeros to twelve. The tests expect it to split into the
// text "12AB" and the tail "00000000".
const QString Short_Code = QStringLiteral("12AB00000000");

// Scans the area with both edges included. A pixel counts as red when red > 200 and green and blue
// < 60: (255,0,0) passes, (255,128,128) does not.
bool Has_Red(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return true;
        }
    }
    return false;
}

} // namespace

class TstKeySG final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;

private Q_SLOTS:
    // The Fusion style paints alike on every platform, which the pixel checks depend on.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void rowTakesTheColourOfTheKeysRight_data() {
        QTest::addColumn<qint32>("right");
        QTest::addColumn<TColor>("back");
        QTest::newRow("arm/disarm") << 0 << TColor{0x71FF71};
        QTest::newRow("duress") << 1 << TColor{0xAAAAFF};
        QTest::newRow("pulse") << 3 << TColor{0xFFDDDD};
        QTest::newRow("service") << 4 << TColor{0x96FFFF};
    }
    void rowTakesTheColourOfTheKeysRight() {
        QFETCH(qint32, right);
        QFETCH(TColor, back);
        auto doc = Document(5);
        TKeySG grid(*doc, 5, 4);
        // For right 0 the setter need not return true; the colour is checked either way.
        QVERIFY(doc->Set_Key_Type(2, right) || right == 0);
        QCOMPARE(grid.Cell_Look(ColName, 2, false).Back, back);
        QVERIFY(!grid.Cell_Look(ColName, 2, false).Left);
    }

    // Text is drawn in the code font and Tail after it in Tail_Color. A masked code shows stars
    // unless its cell is selected, and an empty or all-zero code shows nothing when masked.
    void codeCell_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("mask");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tail");
        const QString stars = QStringLiteral("************");
        const QString zeros = QStringLiteral("000000000000");
        QTest::newRow("shown: zeros apart") << 5 << 1 << false << false << Short_Code
                                            << QStringLiteral("12AB") << QStringLiteral("00000000");
        QTest::newRow("full code") << 5 << 1 << false << false << QStringLiteral("ABCDEF123456")
                                   << QStringLiteral("ABCDEF123456") << QString();
        // An all-zero code has no significant characters, so unmasked it is all tail and has no
        // text.
        QTest::newRow("zero code shown") << 5 << 1 << false << false << zeros << QString() << zeros;
        QTest::newRow("masked") << 5 << 1 << true << false << Short_Code << stars << QString();
        QTest::newRow("masked but selected")
            << 5 << 1 << true << true << Short_Code << QStringLiteral("12AB")
            << QStringLiteral("00000000");
        QTest::newRow("masked empty")
            << 5 << 1 << true << false << QString() << QString() << QString();
        QTest::newRow("masked zero code")
            << 5 << 1 << true << false << zeros << QString() << QString();
        // With masking on, device 23 row 10 and device 27 row 1 still show their codes while
        // device 23 row 11 is masked, so masking depends on both device and row.
        QTest::newRow("device 23 row 10") << 23 << 10 << true << false << Short_Code
                                          << QStringLiteral("12AB") << QStringLiteral("00000000");
        QTest::newRow("device 23 row 11")
            << 23 << 11 << true << false << Short_Code << stars << QString();
        QTest::newRow("device 27 row 1") << 27 << 1 << true << false << Short_Code
                                         << QStringLiteral("12AB") << QStringLiteral("00000000");
    }
    void codeCell() {
        QFETCH(int, device);
        QFETCH(int, row);
        QFETCH(bool, mask);
        QFETCH(bool, selected);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, tail);
        auto doc = Document(static_cast<quint8>(device));
        TKeySG grid(*doc, 5, 12);
        // A new grid starts with MaskCodes on; each row then sets the value it needs.
        QVERIFY(grid.MaskCodes);
        grid.MaskCodes = mask;
        grid.Set_Cells(ColCode, row, code);
        const TCellLook look = grid.Cell_Look(ColCode, row, selected);
        QCOMPARE(look.Text, text);
        QCOMPARE(look.Tail, tail);
        QVERIFY(look.Code_Font);
        QVERIFY(!look.Left);
        // Whenever there is a tail, it is drawn in 0x0000FF.
        if (!tail.isEmpty()) QCOMPARE(look.Tail_Color, TColor{0x0000FF});
    }

    void paddingZerosArePaintedRed() {
        auto doc = Document(5);
        TKeySG grid(*doc, 5, 3);
        grid.resize(600, 120);
        grid.Set_ColWidth(ColCode, 200);
        grid.Set_Cells(ColCode, 2, Short_Code);
        // A selected code cell would be shown unmasked (see codeCell), which would make the first
        // check below meaningless.
        grid.Set_Current(ColName, 1); // the code cell is not the selected one
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QRect cell = grid.Cell_Rect(ColCode, 2);
        const auto red = [&] {
            const QImage image = grid.viewport()->grab().toImage();
            // The rect is shrunk by one pixel on each side so the cell borders are not sampled.
            return Has_Red(image, cell.adjusted(1, 1, -1, -1));
        };
        // Masked, the cell shows stars only, so no red padding zeros are painted.
        QVERIFY(!red()); // masked
        grid.MaskCodes = false;
        grid.viewport()->update();
        QVERIFY(red());
    }

    // The name editor's limit follows the row's right: 10 for a new key, 9 once key 2 has right 1.
    void nameLengthFollowsTheRight() {
        auto doc = Document(5);
        TKeySG grid(*doc, 5, 4);
        TPopupForm* form = grid.Add_Text_Editor(nullptr, ColName, 8);
        auto* edit = static_cast<TMaskEdit*>(form->Editor());
        QString preset;
        grid.Prepare_Editor(1, *form, 1, ColName, preset);
        QCOMPARE(TestLit::Max_Length(edit), 10);
        QVERIFY(doc->Set_Key_Type(2, 1));
        grid.Prepare_Editor(1, *form, 2, ColName, preset);
        QCOMPARE(TestLit::Max_Length(edit), 9);
        QVERIFY(preset.isEmpty());
    }

    // For the code column the preset is the code without its padding zeros, here "12AB".
    void codeEditorOpensOnTheSignificantDigits() {
        auto doc = Document(5);
        TKeySG grid(*doc, 5, 4);
        QVERIFY(doc->Set_Key_Code(2, QStringLiteral("12AB")));
        TPopupForm* form = grid.Add_Hex_Editor(nullptr, ColCode, 12);
        QString preset;
        grid.Prepare_Editor(1, *form, 2, ColCode, preset);
        QCOMPARE(preset, QStringLiteral("12AB"));
        // Only trailing zeros are dropped: "1020300000A0" loses its final '0' and keeps every
        // inner zero.
        QCOMPARE(Key_Code_Significant(QStringLiteral("1020300000A0")),
                 QStringLiteral("1020300000A"));
    }

    void targetsArePartitionsOrPulseRelays() {
        auto doc = Document(7); // 16 partitions, 4 relays
        TKeySG grid(*doc, 5, 4);
        TPopupForm* form = grid.Add_Key_CheckList_Editor(nullptr, ColTargets);
        auto* list = static_cast<TEditCLB*>(form->Editor());
        QString preset;
        grid.Prepare_Editor(1, *form, 1, ColTargets, preset);
        QCOMPARE(list->count(), 16);
        QCOMPARE(list->item(15)->text(), QStringLiteral("Раздел 16"));
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(list->Is_Item_Enabled(i));

        // With right 3 the list becomes the four relays. Once relay 2 is given
        // Rele::Get_Value(13), only its item (index 1) is enabled.
        QVERIFY(doc->Set_Key_Type(1, 3));
        QVERIFY(doc->Set_Rele_Type(2, Rele::Get_Value(13)));
        grid.Prepare_Editor(1, *form, 1, ColTargets, preset);
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(1)->text(), QStringLiteral("Реле 2"));
        QVERIFY(!list->Is_Item_Enabled(0));
        QVERIFY(list->Is_Item_Enabled(1));
        QVERIFY(!list->Is_Item_Enabled(2));
        QVERIFY(!list->Is_Item_Enabled(3));
    }
};

// QTEST_MAIN creates the QApplication that the grid widgets and the style need.
QTEST_MAIN(TstKeySG)
#include "testlit.h"
#include "tst_keysg.moc"
