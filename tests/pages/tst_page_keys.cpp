/*
 * Drives the key page of a device configuration offscreen: TPageDriver opens it over a fixture
 * document of a chosen model, and TGridDriver types into, chooses in, ticks and opens the key
 * grid's cell editors. Each test seeds the document in the Open callback, acts on the grid or the
 * page's plain controls, then checks the document getters against what the grid and widgets show.
 * init sets the Fusion style before every test, so size and font checks run against one fixed
 * style. cleanup closes the driver after each slot, so every test starts from a newly built page.
 */
#include "bitbtn.h"
#include "comdeviceconfig.h"
#include "docfixture.h"
#include "editclb.h"
#include "griddriver.h"
#include "key_rows.h"
#include "keys.h"
#include "keysg.h"
#include "page_keys.h"
#include "pagedriver.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace KeyRows;
using namespace DocFixture;

// The key page offscreen over a fixture document, driven through its cell editors and its
// plain controls.
class TstPageKeys final : public QObject {
    Q_OBJECT

    TPageDriver<TPageKeys> m_driver;
    // The grid driver is given a getter rather than a grid pointer, so it reaches the grid of
    // whatever page is current, including after Open or Rebuild builds a new one.
    TGridDriver m_grid{[this]() -> TEditSG* { return m_driver.P->SG_Keys(); }};

    // These shortcuts dereference the driver's page and document, so they are only usable between
    // a successful Open and Close.
    T_ComDevice_Config& Doc() { return *m_driver.Doc; }
    TKeySG* Grid() { return m_driver.P->SG_Keys(); }
    // Returns nullptr for a model without partitions, as withoutKeyPartitions expects.
    QListWidget* Clear_List() { return m_driver.P->CLB_KEY_PartClear(); }

private Q_SLOTS:
    void init() { QApplication::setStyle(u"Fusion"_s); }
    void cleanup() { m_driver.Close(); }

    // Model 14 gives 251 rows: row 0 holds the headings and rows 1 to 250 the keys, so the row
    // index is the key number and the label of row 250 reads "250".
    void cellsOfAKey() {
        QVERIFY(m_driver.Open(14, [](T_ComDevice_Config& doc) {
            doc.Set_Key_Name(1, u"Иванов"_s);
            doc.Set_Key_Code(1, u"ABCD00000000"_s);
        }));
        QCOMPARE(Grid()->objectName(), u"SG_Keys"_s);
        QCOMPARE(Grid()->RowCount(), 251);
        QCOMPARE(Grid()->Cells(ColName, 0), u"Пользователь"_s);
        QCOMPARE(Grid()->Cells(ColCode, 0), u" Код управления "_s);
        QCOMPARE(Grid()->Cells(ColParts, 0), u"Разделы"_s);
        QCOMPARE(Grid()->Cells(ColName, 1), u"Иванов"_s);
        QCOMPARE(Grid()->Cells(ColLabel, 250), u"250"_s);

        // Typing into a cell stores the value in the document as soon as the editor closes.
        QVERIFY(m_grid.Type(ColName, 2, u"Склад_1"_s));
        QCOMPARE(Doc().Get_Key_Name(2), u"Склад_1"_s);
        // A right is chosen by the first "|"-separated part of its list text; the document then
        // holds its value and the cell shows its short name.
        QVERIFY(m_grid.Choose(ColRight, 2, Keys::Get_Text(2).section(u'|', 0, 0)));
        QCOMPARE(Doc().Get_Key_Type(2), Keys::Get_Value(2));
        QCOMPARE(Grid()->Cells(ColRight, 2), Keys::Get_Short_Name(2));
        QCOMPARE(Grid()->Cells(ColName, 2), u"Склад_1"_s);
        // Check takes zero-based item indices of the partition list, so ticking items 1 and 3
        // stores partitions 2 and 4, shown as "2,4".
        QVERIFY(m_grid.Check(ColParts, 2, {1, 3}));
        QCOMPARE(Doc().Get_Key_Parts(2), Set_Of({2, 4}));
        QCOMPARE(Grid()->Cells(ColParts, 2), u"2,4"_s);

        // Codes: padded and raised as stored; the editor opens with the significant digits.
        QVERIFY(m_grid.Type(ColCode, 2, u"12ab"_s));
        // "12ab" is raised to "12AB" and padded with zeros to twelve characters.
        QCOMPARE(Doc().Get_Key_Code(2), u"12AB00000000"_s);
        QCOMPARE(Grid()->Cells(ColCode, 2), u"12AB00000000"_s);
        QVERIFY(m_grid.Open(ColCode, 2));
        auto* code = qobject_cast<QLineEdit*>(Grid()->Open_Editor()->Editor());
        QCOMPARE(code->text(), u"12AB"_s);
        // Escape closes the editor without storing anything.
        QTest::keyClick(code, Qt::Key_Escape);
        // Empty text clears the code instead of padding it to all zeros.
        QVERIFY(m_grid.Type(ColCode, 2, QString()));
        QCOMPARE(Doc().Get_Key_Code(2), QString());
        // Saves a screenshot of the page under this name.
        m_driver.Grab(u"keys_14.png"_s);
    }

    // A code the device hides is kept through its editor; a "*" typed hides a code.
    void hiddenCodes() {
        QVERIFY(m_driver.Open(
            14, [](T_ComDevice_Config& doc) { doc.Set_Key_Code(5, u"************"_s); }));
        QVERIFY(m_grid.Open(ColCode, 5));
        auto* code = qobject_cast<QLineEdit*>(Grid()->Open_Editor()->Editor());
        QCOMPARE(code->text(), u"************"_s);
        // Return commits the editor's unchanged text, so the hidden code stays twelve stars.
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(Doc().Get_Key_Code(5), u"************"_s);
        // A single "*" anywhere in the typed text makes the whole stored code twelve stars.
        QVERIFY(m_grid.Type(ColCode, 6, u"12*"_s));
        QCOMPARE(Doc().Get_Key_Code(6), u"************"_s);
    }

    // Another key's code is refused with a hint over the cell, which goes after its time; a
    // new refusal starts the time again.
    void duplicateHint() {
        QVERIFY(m_driver.Open(14, [](T_ComDevice_Config& doc) {
            doc.Set_Key_Code(7, u"ABC123000000"_s);
            doc.Set_Key_Code(3, u"111111000000"_s);
        }));
        QLabel* hint = m_driver.P->ST_MessText;
        QVERIFY(!hint->isVisible());
        // "abc123" raised and padded equals key 7's code, so row 3 refuses it and both its
        // document value and its cell keep the old code.
        QVERIFY(m_grid.Type(ColCode, 3, u"abc123"_s));
        QCOMPARE(Doc().Get_Key_Code(3), u"111111000000"_s);
        QCOMPARE(Grid()->Cells(ColCode, 3), u"111111000000"_s);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), u"Повтор (ключ №7)"_s);
        // The hint sits over the refused cell: the cell's centre, mapped from the viewport into
        // page coordinates, must fall inside the label.
        const QRect cell = Grid()->Cell_Rect(ColCode, 3);
        QVERIFY(hint->geometry().contains(Grid()->viewport()->mapTo(m_driver.P, cell.center())));
        QCOMPARE(m_driver.P->T_HideToolTip.interval(), 2000);
        m_driver.Grab(u"keys_duplicate.png"_s);
        // After half a second a second refusal must restart the 2000 ms timer; more than 1700 ms
        // left rules out the roughly 1500 ms the first timer would still have.
        QTest::qWait(500);
        QVERIFY(m_grid.Type(ColCode, 3, u"ABC123"_s));
        QVERIFY(m_driver.P->T_HideToolTip.remainingTime() > 1700);
        // Up to 3000 ms is allowed for the restarted timer to hide the hint.
        QTRY_VERIFY_WITH_TIMEOUT(!hint->isVisible(), 3000);
        // Its own code again is accepted.
        QVERIFY(m_grid.Type(ColCode, 7, u"abc123"_s));
        QVERIFY(!hint->isVisible());
    }

    // Codes start masked: the cell look shows twelve stars; unmasked, the look splits into the
    // significant digits in Text and the zero padding in Tail.
    void maskedCodes() {
        QVERIFY(m_driver.Open(
            14, [](T_ComDevice_Config& doc) { doc.Set_Key_Code(1, u"12AB00000000"_s); }));
        QVERIFY(m_driver.P->CB_HideKeyCodes->isChecked());
        QCOMPARE(Grid()->Cell_Look(ColCode, 1, false).Text, u"************"_s);
        // Clicking the box turns off the grid's MaskCodes, which the cell look follows.
        m_driver.P->CB_HideKeyCodes->click();
        QVERIFY(!Grid()->MaskCodes);
        QCOMPARE(Grid()->Cell_Look(ColCode, 1, false).Text, u"12AB"_s);
        QCOMPARE(Grid()->Cell_Look(ColCode, 1, false).Tail, u"00000000"_s);
        // A rebuild masks them again.
        m_driver.Rebuild(14);
        QVERIFY(Grid()->MaskCodes);
        QVERIFY(m_driver.P->CB_HideKeyCodes->isChecked());
    }

    // Ticked partitions leave every key on Enter or "Очистить разделы"; leaving the list any
    // other way, Esc or a click elsewhere, clears nothing.
    void clearingPartitions() {
        // Model 7 gives a partition list of 16 items; keys 1 and 9 both hold partition 2.
        QVERIFY(m_driver.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_Key_Parts(1, Set_Of({1, 2, 3}));
            doc.Set_Key_Parts(9, Set_Of({2}));
        }));
        TBitBtn* clear = m_driver.P->B_KeyPartClear;
        TBitBtn* now = m_driver.P->B_KeyPartClearNow;
        // Only one of the two buttons shows at a time: opening the list swaps B_KeyPartClear for
        // B_KeyPartClearNow and closing it swaps them back.
        QVERIFY(clear->isVisible());
        QVERIFY(!now->isVisible());
        const auto open_with_2 = [&] {
            clear->click();
            QVERIFY(Clear_List()->isVisible());
            QVERIFY(now->isVisible());
            QVERIFY(!clear->isVisible());
            QCOMPARE(Clear_List()->count(), 16);
            // Item 1 is partition 2.
            Clear_List()->item(1)->setCheckState(Qt::Checked);
        };

        open_with_2();
        const QRect cell = Grid()->Cell_Rect(ColName, 2);
        // A click on a grid cell leaves the list; QTRY waits because the list may close only after
        // events are processed.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center()); // elsewhere
        QTRY_VERIFY(!Clear_List()->isVisible());
        QVERIFY(clear->isVisible());
        QCOMPARE(Doc().Get_Key_Parts(1), Set_Of({1, 2, 3}));

        open_with_2();
        QTest::keyClick(Clear_List(), Qt::Key_Escape);
        QVERIFY(!Clear_List()->isVisible());
        QCOMPARE(Doc().Get_Key_Parts(1), Set_Of({1, 2, 3}));

        open_with_2();
        m_driver.Grab(u"keys_clearing.png"_s);
        // The clear-now button removes partition 2 from every key: key 1 keeps {1, 3}, key 9 is
        // left with the empty set and the cell reads "1,3".
        QTest::mouseClick(now, Qt::LeftButton);
        QVERIFY(!Clear_List()->isVisible());
        QCOMPARE(Doc().Get_Key_Parts(1), Set_Of({1, 3}));
        QCOMPARE(Doc().Get_Key_Parts(9), TSet256());
        QCOMPARE(Grid()->Cells(ColParts, 1), u"1,3"_s);

        // The ticks start clear at every opening; Enter clears.
        clear->click();
        QVERIFY(Clear_List()->item(1)->checkState() == Qt::Unchecked);
        Clear_List()->item(2)->setCheckState(Qt::Checked);
        QTest::keyClick(Clear_List(), Qt::Key_Return);
        QCOMPARE(Doc().Get_Key_Parts(1), Set_Of({1}));
        // After Enter the focus returns to the clearing button.
        QVERIFY(clear->hasFocus());
    }

    // A pulse key holds relays in the same list: the clearing list leaves its relays alone
    // and its cell as it was.
    void clearingLeavesPulseKeys() {
        // RowPulse names the list row of the pulse key type; its value is what the document stores
        // as the key's type.
        const qint32 pulse = Keys::Get_Value(RowPulse);
        QVERIFY(m_driver.Open(5, [pulse](T_ComDevice_Config& doc) {
            doc.Set_Key_Type(4, pulse);
            doc.Set_Key_Parts(4, Set_Of({1, 2}));
            doc.Set_Key_Parts(5, Set_Of({1, 2}));
        }));
        m_driver.P->B_KeyPartClear->click();
        QVERIFY(Clear_List()->isVisible());
        // Ticking items 0 and 1 clears partitions 1 and 2: key 5 loses both and its cell goes
        // blank, while pulse key 4 keeps them and its cell still shows the range "1-2".
        Clear_List()->item(0)->setCheckState(Qt::Checked);
        Clear_List()->item(1)->setCheckState(Qt::Checked);
        QTest::keyClick(Clear_List(), Qt::Key_Return);
        QVERIFY(!Clear_List()->isVisible());
        QCOMPARE(Doc().Get_Key_Parts(4), Set_Of({1, 2}));
        QCOMPARE(Grid()->Cells(ColParts, 4), u"1-2"_s);
        QCOMPARE(Doc().Get_Key_Parts(5), TSet256());
        QCOMPARE(Grid()->Cells(ColParts, 5), QString());
    }

    // The partition lists show each partition whole however large their font: the clearing
    // list grows past its button inside the page, the table's list up to the screen's width.
    void partitionListsAsWideAsTheirItems() {
        QVERIFY(m_driver.Open(7));
        QListWidget& clearing = *Clear_List();
        QFont large = clearing.font();
        large.setPixelSize(60);
        clearing.setFont(large);
        m_driver.P->B_KeyPartClear->click();
        QVERIFY(clearing.isVisible());
        // The widest item is "Раздел 16" plus the check indicator; at a 60-pixel font the viewport
        // must fit that whole.
        const int indicator =
            clearing.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &clearing);
        const int widest = indicator + QFontMetrics(large).horizontalAdvance(u"Раздел 16"_s);
        QVERIFY2(clearing.viewport()->width() >= widest,
                 qPrintable(QString::number(clearing.viewport()->width())));
        QVERIFY(clearing.width() > m_driver.P->B_KeyPartClear->width());
        // The list may be wider than its button but must stay inside the page's rectangle.
        QVERIFY(m_driver.P->rect().contains(clearing.geometry()));
        m_driver.Grab(u"keys_clearing_large.png"_s);
        QTest::keyClick(&clearing, Qt::Key_Escape);

        // The cell editor is fetched before it opens so its font can be enlarged first.
        auto* parts = m_grid.Editor<TEditCLB>(ColParts, 2);
        QVERIFY(parts != nullptr);
        QFont huge = parts->font();
        huge.setPixelSize(200);
        parts->setFont(huge);
        QVERIFY(m_grid.Open(ColParts, 2));
        // The popup window is bounded by the screen's available geometry, not just by the page.
        const QRect work = Grid()->screen()->availableGeometry();
        QVERIFY2(parts->window()->width() <= work.width(),
                 qPrintable(QString::number(parts->window()->width())));
        QVERIFY(work.contains(parts->window()->geometry()));
        QTest::keyClick(parts, Qt::Key_Escape);
    }

    // The crypto fob secret: left, it reads as sixteen digits; unloaded, it is stored the
    // same way whether or not the focus ever left it.
    void cryptoSecret() {
        QVERIFY(m_driver.Open(14, [](T_ComDevice_Config& doc) {
            doc.Set_Key_CryCode(1, u"5E19C0A73B62D84F"_s);
            doc.Set_Key_CryMode(1);
        }));
        QLineEdit* secret = m_driver.P->ME_KEY_CryCode;
        QVERIFY(m_driver.P->GB_KEY_Cry->isVisible());
        // Sixteen hex digits are shown in dash-separated groups of four, with password echo while
        // the edit lacks focus.
        QCOMPARE(secret->text(), u"5E19-C0A7-3B62-D84F"_s);
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        QCOMPARE(m_driver.P->KEY_CryMode.Edit->currentIndex(), 1);

        secret->setFocus();
        // Focus alone switches the echo to normal so the secret can be edited.
        QCOMPARE(secret->echoMode(), QLineEdit::Normal);
        secret->selectAll();
        QTest::keyClick(secret, Qt::Key_Delete);
        secret->home(false);
        QTest::keyClicks(secret, u"12ab"_s);
        // Unloading while focus is still in the edit stores "12ab" raised and padded with zeros to
        // sixteen digits.
        m_driver.P->UnLoad_();
        QCOMPARE(Doc().Get_Key_CryCode(1), u"12AB000000000000"_s);
        // Moving focus away reformats the text into groups and masks it again.
        m_driver.P->CB_HideKeyCodes->setFocus();
        QCOMPARE(secret->text(), u"12AB-0000-0000-0000"_s);
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        m_driver.P->KEY_CryMode.Edit->setCurrentIndex(0);
        m_driver.P->UnLoad_();
        QCOMPARE(Doc().Get_Key_CryMode(), 0);
        QCOMPARE(Doc().Get_Key_CryCode(1), u"12AB000000000000"_s);
    }

    // The reader is told each time the code editor opens.
    void codeEditorCallsTheReader() {
        QList<QWidget*> opened;
        QVERIFY(m_driver.Open(14));
        // Code_Enter is called with the editor widget; here it records each call.
        m_driver.P->Code_Enter = [&opened](QWidget* editor) { opened << editor; };
        QVERIFY(m_grid.Open(ColCode, 4));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), Grid()->Open_Editor()->Editor());
        QTest::keyClick(opened.first(), Qt::Key_Escape);
        // Opening the name editor must not call Code_Enter, so the count stays at one.
        QVERIFY(m_grid.Open(ColName, 4));
        QCOMPARE(opened.size(), 1);
    }

    // The code editor opens in Courier, bold, two points above the table's font, and keeps
    // its face when opened again.
    void codeEditorFace() {
        QVERIFY(m_driver.Open(14));
        // Two rows are opened in turn, so the second opening checks that the face set on the first
        // is kept.
        for (int row : {4, 5}) {
            QVERIFY(m_grid.Open(ColCode, row));
            QWidget* code = Grid()->Open_Editor()->Editor();
            QCOMPARE(code->font().family(), u"Courier"_s);
            QVERIFY(code->font().bold());
            QCOMPARE(code->font().pointSizeF(), Grid()->font().pointSizeF() + 2);
            QTest::keyClick(code, Qt::Key_Escape);
        }
    }

    void alarmButtonsOfModel27() {
        QVERIFY(m_driver.Open(27));
        QCOMPARE(Grid()->Cells(ColRight, 1), u"Тревога КТС"_s);
        // In model 27, row 10 offers no editor for its right or its code, while row 11 does and
        // stores a chosen right.
        QVERIFY(Grid()->Cell_Editor(ColRight, 10) == nullptr);
        QVERIFY(Grid()->Cell_Editor(ColCode, 10) == nullptr);
        QVERIFY(Grid()->Cell_Editor(ColRight, 11) != nullptr);
        QVERIFY(m_grid.Choose(ColRight, 11, Keys::Get_Text(4).section(u'|', 0, 0)));
        QCOMPARE(Doc().Get_Key_Type(11), Keys::Get_Value(4));
    }

    // Model 2: no partitions column, no clearing; name and code share the spare width.
    void withoutKeyPartitions() {
        QVERIFY(m_driver.Open(2));
        // ColParts counts the grid's fixed columns and the view's column index does not, hence the
        // subtraction.
        QVERIFY(Grid()->isColumnHidden(ColParts - Grid()->FixedCols()));
        QVERIFY(!m_driver.P->B_KeyPartClear->isVisible());
        QVERIFY(Clear_List() == nullptr);
        const QFontMetrics metrics(Grid()->font());
        // The name column must fit at least twelve wide "Ж" glyphs.
        QVERIFY(m_grid.Width(ColName) > metrics.horizontalAdvance(u"Ж"_s) * 12);
        // The three shown columns together fill the viewport exactly, with no gap or overflow.
        QCOMPARE(m_grid.Width(ColName) + m_grid.Width(ColRight) + m_grid.Width(ColCode),
                 Grid()->viewport()->width());
    }

    // Widening the window widens the right column alone; the switch and the buttons stay
    // under their columns.
    void onlyTheRightColumnFollowsTheWidth() {
        QVERIFY(m_driver.Open(7));
        const int name = m_grid.Width(ColName);
        const int right = m_grid.Width(ColRight);
        const int code = m_grid.Width(ColCode);
        const int parts = m_grid.Width(ColParts);
        // Widening by 120 pixels; QTRY waits for the relayout to reach the grid.
        m_driver.Window->resize(m_driver.Window->width() + 120, m_driver.Window->height());
        QTRY_COMPARE(m_grid.Width(ColRight), right + 120);
        QCOMPARE(m_grid.Width(ColName), name);
        QCOMPARE(m_grid.Width(ColCode), code);
        QCOMPARE(m_grid.Width(ColParts), parts);
        const auto left_of = [this](QWidget* w) { return w->mapTo(m_driver.P, QPoint(0, 0)).x(); };
        const int column = ColParts - Grid()->FixedCols();
        const int columnLeft =
            Grid()
                ->viewport()
                ->mapTo(m_driver.P, QPoint(Grid()->columnViewportPosition(column), 0))
                .x();
        // Both sides are mapped into page coordinates; the clearing button starts one pixel right
        // of the partitions column's left edge.
        QCOMPARE(left_of(m_driver.P->B_KeyPartClear), columnLeft + 1);
        m_driver.Grab(u"keys_7_wide.png"_s);
    }

    // In a narrow window the partitions column lies partly out of sight: the mask switch
    // and the clearing button both stay whole, side by side.
    void switchAndButtonApartWhenNarrow() {
        QVERIFY(m_driver.Open(7));
        // A 700-pixel window is narrower than the grid, which forces its horizontal scroll bar.
        m_driver.Window->resize(700, m_driver.Window->height());
        QTRY_VERIFY(m_driver.P->width() <= 700);
        const TPageKeys& p = *m_driver.P;
        QVERIFY(Grid()->horizontalScrollBar()->isVisible());
        QVERIFY(!p.B_KeyPartClear->geometry().intersects(p.CB_HideKeyCodes->geometry()));
        // The switch is not squeezed below its size hint and does not start left of the page.
        QVERIFY(p.CB_HideKeyCodes->width() >= p.CB_HideKeyCodes->sizeHint().width());
        QVERIFY(p.CB_HideKeyCodes->x() >= 0);
        // The button's right edge stays inside pnl_KeyParts.
        QVERIFY(p.B_KeyPartClear->geometry().right() < p.pnl_KeyParts->width());
    }
};

// QTEST_MAIN runs every private slot with init and cleanup around each; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstPageKeys)
#include "tst_page_keys.moc"
