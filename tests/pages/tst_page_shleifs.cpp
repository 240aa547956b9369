/*
 * Drives the loops page offscreen through a page driver and a grid driver, and checks two things:
 * that edits in its table reach the document, and that document state shows back in the table.
 * Each test opens the page for a device model number, sometimes seeding the document in a callback
 * before the page loads, and cleanup closes it so the next test starts fresh. The grid driver asks
 * the page for its table on every call, so it keeps working after a rebuild replaces the table.
 * Tests cover cell edits, expander layouts, the hide-unbound switch, rebuilds, focus, column
 * widths and the fields above the table.
 */
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "docfixture.h"
#include "editlb.h"
#include "editsg.h"
#include "formerror.h"
#include "griddriver.h"
#include "maskededits.h"
#include "modal.h"
#include "page_shleifs.h"
#include "pagedriver.h"
#include "paramschema.h"
#include "shleif.h"
#include "shleifsg.h"
#include "updown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Grid column indices as Cells and the editor calls take them; column 0 holds the loop number and
// row 0 the headers.
constexpr int ColType = 1;
constexpr int ColDelay = 2;
constexpr int ColName = 3;
constexpr int ColPart = 4;

// Turns a row of Shleif's type list into the value the document stores, so seeds and checks name
// types by list position.
qint32 Type(int imageRow) {
    return Shleif::Get_Value(imageRow);
}

} // namespace

class TstPageShleifs final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;
    // Holds the page, its window and the document for one test; cleanup calls Close after every
    // test.
    TPageDriver<TPageShleifs> m_driver;
    // Fetches the table through the page on each call instead of keeping a pointer, so the driver
    // follows the table that Rebuild creates.
    TGridDriver m_grid{[this]() -> TEditSG* { return m_driver.P->SG_Shleifs(); }};

    // Valid only after Open has built the document.
    T_ComDevice_Config& Doc() { return *m_driver.Doc; }
    TShleifSG* Grid() const { return m_driver.P->SG_Shleifs(); }

private Q_SLOTS:
    // Runs once for the whole run, so every width check and grabbed image comes from the same
    // style.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void cleanup() { m_driver.Close(); }

    void fourLoopModel() {
        // The callback runs on the document before the page loads: loop 2 gets list row 2's type
        // and loop 1 a name.
        QVERIFY(m_driver.Open(5, [](T_ComDevice_Config& doc) {
            doc.Set_Shleif_Type(2, Type(2));
            doc.Set_Shleif_Name(1, QStringLiteral("Дверь"));
        }));
        // Five rows are the header row plus loops 1 to 4, which is why column 0 of row 4 reads
        // "4".
        QCOMPARE(Grid()->RowCount(), 5);
        QCOMPARE(Grid()->objectName(), QStringLiteral("SG_Shleifs"));
        QCOMPARE(Grid()->Cells(ColType, 0), QStringLiteral("Тип шлейфа"));
        QCOMPARE(Grid()->Cells(ColDelay, 0), QStringLiteral("Задержка(сек.)"));
        QCOMPARE(Grid()->Cells(ColPart, 0), QStringLiteral("Раздел"));
        QCOMPARE(Grid()->Cells(0, 4), QStringLiteral("4"));
        QCOMPARE(Grid()->Cells(ColName, 1), QStringLiteral("Дверь"));
        // For this model the unbound checkbox stays hidden and the exit-delay panel shows;
        // expanderModel checks the reverse.
        QVERIFY(!m_driver.P->cb_Shleifs_Empty->isVisible());
        QVERIFY(m_driver.P->pnl_Shleif_Param->isVisible());
        QCOMPARE(m_driver.P->E_Shleif_ExitDelay->text(),
                 QString::number(Doc().Get_Shleif_ExitDelay()));

        // A guard loop becomes a delayed one: the delay takes the default, the partition 1.
        QVERIFY(m_grid.Editor<TEditDigit>(ColDelay, 2) == nullptr);
        // Choose opens the type editor on row 2 and picks the item with this text, which stores
        // the type at once.
        QVERIFY(m_grid.Choose(ColType, 2, Shleif::Get_Text(1)));
        QCOMPARE(Doc().Get_Shleif_Type(2), Type(1));
        QCOMPARE(Doc().Get_Shleif_Delay(2), 90);
        QCOMPARE(Grid()->Cells(ColType, 2), Shleif::Get_Text(1));
        QCOMPARE(Grid()->Cells(ColDelay, 2), QStringLiteral("90"));
        // The delay cell had no digit editor under the earlier type; the delay editor now follows
        // the new type.
        QVERIFY(m_grid.Editor<TEditDigit>(ColDelay, 2) != nullptr);
        // Only a partition of at least 1 is required; the cell must show whatever number the
        // document holds.
        QCOMPARE(Grid()->Cells(ColPart, 2), QString::number(Doc().Get_Shleif_Part(2)));
        QVERIFY(Doc().Get_Shleif_Part(2) >= 1);
        // The name cell's background follows the type; expanderModel checks another type's colour.
        QCOMPARE(Grid()->Cell_Look(ColName, 2, false).Back, TColor{0xFFAAAA});

        // And a patrol loop has neither delay nor partition.
        QVERIFY(m_grid.Choose(ColType, 2, Shleif::Get_Text(13)));
        QCOMPARE(Doc().Get_Shleif_Delay(2), 0);
        QCOMPARE(Doc().Get_Shleif_Part(2), 0);
        QCOMPARE(Grid()->Cells(ColDelay, 2), QString());
        QCOMPARE(Grid()->Cells(ColPart, 2), QString());
        // With this type the partition cell has no editor attached at all.
        QVERIFY(Grid()->Cell_Editor(ColPart, 2) == nullptr);
        QVERIFY(m_driver.Grab(QStringLiteral("loops_4.png")));
    }

    void sixteenLoopModel() {
        QVERIFY(
            m_driver.Open(7, [](T_ComDevice_Config& doc) { doc.Set_Shleif_Type(12, Type(15)); }));
        // Seventeen rows: the header plus sixteen loops.
        QCOMPARE(Grid()->RowCount(), 17);
        // Loop 12 was seeded with list row 15's type, whose delay cell shows the stored delay.
        QCOMPARE(Grid()->Cells(ColDelay, 12), QString::number(Doc().Get_Shleif_Delay(12)));

        // Type enters the text in the cell's editor and commits it; committing empty text stores
        // 0, as the lines after check.
        QVERIFY(m_grid.Type(ColDelay, 12, QStringLiteral("45")));
        QCOMPARE(Doc().Get_Shleif_Delay(12), 45);
        QCOMPARE(Grid()->Cells(ColDelay, 12), QStringLiteral("45"));
        QVERIFY(m_grid.Type(ColDelay, 12, QString()));
        QCOMPARE(Doc().Get_Shleif_Delay(12), 0);

        QVERIFY(m_grid.Type(ColName, 16, QStringLiteral("Склад_2")));
        QCOMPARE(Doc().Get_Shleif_Name(16), QStringLiteral("Склад_2"));
        QCOMPARE(Grid()->Cells(ColName, 16), QStringLiteral("Склад_2"));

        // The partition list shows plain numbers, so choosing "16" stores 16.
        QVERIFY(m_grid.Choose(ColPart, 12, QStringLiteral("16")));
        QCOMPARE(Doc().Get_Shleif_Part(12), 16);
        QCOMPARE(Grid()->Cells(ColPart, 12), QStringLiteral("16"));
        QVERIFY(m_driver.Grab(QStringLiteral("loops_16.png")));
    }

    void escapeLeavesTheDocumentAlone() {
        QVERIFY(m_driver.Open(7));
        const QString before = Doc().Get_Shleif_Name(3);
        // With Escape as the closing key the typed name is thrown away, in the document and in the
        // cell.
        QVERIFY(m_grid.Type(ColName, 3, QStringLiteral("Новое"), Qt::Key_Escape));
        QCOMPARE(Doc().Get_Shleif_Name(3), before);
        QCOMPARE(Grid()->Cells(ColName, 3), before);
        const qint32 type = Doc().Get_Shleif_Type(3);
        QVERIFY(m_grid.Open(ColType, 3));
        // Moving the selection in an open list stores nothing; only a commit would, and Escape
        // closes without one.
        QTest::keyClick(m_grid.Editor<TEditLB>(ColType, 3), Qt::Key_Down);
        QTest::keyClick(m_grid.Editor<TEditLB>(ColType, 3), Qt::Key_Escape);
        QCOMPARE(Doc().Get_Shleif_Type(3), type);
    }

    // The table's current cell may move before the editor closes; the value still goes to
    // the loop the editor was opened on.
    void storesIntoTheRowTheEditorWasOpenedOn() {
        QVERIFY(m_driver.Open(7));
        QVERIFY(m_grid.Open(ColName, 2));
        auto* edit = m_grid.Editor<TMaskEdit>(ColName, 2);
        edit->setText(QStringLiteral("Окно"));
        Grid()->Set_Current(ColName, 5);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(Doc().Get_Shleif_Name(2), QStringLiteral("Окно"));
        // Loop 5 starts with an empty name, so a write to the wrong row would show here.
        QCOMPARE(Doc().Get_Shleif_Name(5), QString());
        QCOMPARE(Grid()->Cells(ColName, 2), QStringLiteral("Окно"));
    }

    // 8 board loops; slot 2 (a 4-loop expander) takes loops 17..20.
    void expanderModel() {
        // Loop 9 gets a type although, with unbound rows hidden, it has no row of its own.
        QVERIFY(m_driver.Open(9, [](T_ComDevice_Config& doc) {
            DocFixture::Slot(doc, 2, 1, 4, 17);
            doc.Set_Shleif_Type(9, Type(1));
        }));
        QVERIFY(m_driver.P->cb_Shleifs_Empty->isVisible());
        QVERIFY(m_driver.P->cb_Shleifs_Empty->isChecked());
        QVERIFY(!m_driver.P->pnl_Shleif_Param->isVisible()); // one exit delay per partition
        QCOMPARE(Grid()->Cells(ColDelay, 0), QStringLiteral("Зад(сек)"));
        QCOMPARE(Grid()->Cells(ColPart, 0), QStringLiteral("Разд"));
        // Thirteen rows: header, board loops 1 to 8 and expander loops 17 to 20.
        QCOMPARE(Grid()->RowCount(), 13);
        QCOMPARE(Grid()->Cells(0, 8), QStringLiteral("8"));
        // Expander rows label the loop number with the slot and the position in it, e.g. loop 17
        // as "17(2-1)".
        QCOMPARE(Grid()->Cells(0, 9), QStringLiteral("17(2-1)"));
        QCOMPARE(Grid()->Cells(0, 12), QStringLiteral("20(2-4)"));

        // Row 9 shows loop 17: the edit lands on loop 17, not on loop 9.
        const qint32 loop9 = Doc().Get_Shleif_Type(9);
        // The edit goes through the row-to-loop mapping: row 9 writes loop 17.
        QVERIFY(m_grid.Choose(ColType, 9, Shleif::Get_Text(8)));
        QCOMPARE(Doc().Get_Shleif_Type(17), Type(8));
        QCOMPARE(Doc().Get_Shleif_Type(9), loop9);
        QCOMPARE(Grid()->Cell_Look(ColName, 9, false).Back, TColor{0xAAAAFF});
        QVERIFY(m_driver.Grab(QStringLiteral("loops_expanders.png")));

        // Unticked: every loop number, unbound ones marked; loop 9's type shows no colour.
        m_driver.P->cb_Shleifs_Empty->click();
        // Clicking the checkbox turns hiding off: 65 rows are the header plus loops 1 to 64, each
        // on the row of its own number.
        QVERIFY(!m_driver.P->Hide_Unbound());
        QCOMPARE(Grid()->RowCount(), 65);
        // A loop bound to no slot is labelled "(---)".
        QCOMPARE(Grid()->Cells(0, 9), QStringLiteral("9(---)"));
        QCOMPARE(Grid()->Cells(0, 17), QStringLiteral("17(2-1)"));
        QCOMPARE(Grid()->Cell_Look(ColName, 9, false).Back, clWindow);
        QCOMPARE(Grid()->Cell_Look(ColName, 17, false).Back, TColor{0xAAAAFF});
        // Unbound loops still take edits once shown.
        QVERIFY(m_grid.Type(ColName, 9, QStringLiteral("Девять")));
        QCOMPARE(Doc().Get_Shleif_Name(9), QStringLiteral("Девять"));
        QVERIFY(m_driver.Grab(QStringLiteral("loops_expanders_all.png")));
    }

    void fixReachesAHiddenRow() {
        QVERIFY(
            m_driver.Open(9, [](T_ComDevice_Config& doc) { DocFixture::Slot(doc, 2, 1, 4, 17); }));
        // Shleif_Row maps a loop to its row in the current view: loop 18 follows loop 17 on row 9,
        // so row 10; a hidden loop maps to 0.
        QCOMPARE(m_driver.P->Shleif_Row(18), 10);
        QCOMPARE(m_driver.P->Shleif_Row(30), 0);
        // Loop 18 is visible, so selecting it moves the current cell and leaves hiding on.
        QVERIFY(m_driver.P->Select_Shleif(18, ColDelay));
        QVERIFY(m_driver.P->Hide_Unbound());
        QCOMPARE(Grid()->Row(), 10);
        QCOMPARE(Grid()->Col(), ColDelay);
        // Loop 30 is hidden: the switch goes off and the table is redrawn first.
        QVERIFY(m_driver.P->Select_Shleif(30, ColType));
        QVERIFY(!m_driver.P->Hide_Unbound());
        QVERIFY(!m_driver.P->cb_Shleifs_Empty->isChecked());
        QCOMPARE(Grid()->RowCount(), 65);
        // With every loop shown the row equals the loop number.
        QCOMPARE(Grid()->Row(), 30);
        QCOMPARE(Grid()->Cells(0, 30), QStringLiteral("30(---)"));
        // Loop 65 has no row even with everything shown, so selection fails.
        QVERIFY(!m_driver.P->Select_Shleif(65, ColType));
    }

    void rebuildForAnotherModel() {
        QVERIFY(m_driver.Open(5));
        // Rebuild switches the page to another model without reopening it.
        m_driver.Rebuild(9);
        // Without an expander model 9 has nine rows: the header and eight board loops.
        QCOMPARE(Grid()->RowCount(), 9);
        QCOMPARE(Grid()->Cells(ColDelay, 0), QStringLiteral("Зад(сек)"));
        // Exactly one table in the window, so the old one is not left behind hidden.
        QCOMPARE(m_driver.Window->findChildren<QTableWidget*>().size(), 1);
        QVERIFY(m_grid.Choose(ColType, 3, Shleif::Get_Text(2)));
        QCOMPARE(Doc().Get_Shleif_Type(3), Type(2));
    }

    // The model changes while the table holds the focus: the old table goes without the
    // focus left on it, its name finds the new one, and the new one takes edits.
    void rebuildWithTheFocusInTheTable() {
        QVERIFY(m_driver.Open(5));
        Grid()->setFocus();
        QTRY_VERIFY(Grid()->hasFocus());
        // The QPointer turns null when the old table is destroyed, which tells deletion apart from
        // hiding.
        const QPointer<QTableWidget> old = Grid();
        m_driver.Rebuild(9);
        QVERIFY(old.isNull());
        QWidget& window = *m_driver.Window;
        QCOMPARE(window.findChild<QTableWidget*>(QStringLiteral("SG_Shleifs")), Grid());
        const QWidget* focus = QApplication::focusWidget();
        // Focus may be nowhere, on the window or inside it, but never on a widget outside the
        // window.
        QVERIFY(focus == nullptr || focus == &window || window.isAncestorOf(focus));
        QVERIFY(m_grid.Choose(ColType, 3, Shleif::Get_Text(2)));
        QCOMPARE(Doc().Get_Shleif_Type(3), Type(2));
    }

    void modelWithoutPartitionsPerLoop() {
        QVERIFY(m_driver.Open(2));
        // The grid column minus FixedCols gives the view column, which is hidden for this model.
        QVERIFY(Grid()->isColumnHidden(ColPart - Grid()->FixedCols()));
        QVERIFY(Grid()->Cell_Editor(ColPart, 1) == nullptr);
        QVERIFY(m_grid.Choose(ColType, 1, Shleif::Get_Text(1)));
        QCOMPARE(Doc().Get_Shleif_Type(1), Type(1));
    }

    void smallTransmitterOffersTypesByRow() {
        QVERIFY(m_driver.Open(26));
        QCOMPARE(Grid()->RowCount(), 5);
        // Row 4 accepts list row 13's type, and its delay cell stays empty.
        QVERIFY(m_grid.Choose(ColType, 4, Shleif::Get_Text(13)));
        QCOMPARE(Doc().Get_Shleif_Type(4), Type(13));
        QCOMPARE(Grid()->Cells(ColDelay, 4), QString());
        // Row 3 shows patrol but refuses it: Enter is dropped, the list stays open.
        QVERIFY(m_grid.Open(ColType, 3));
        auto* list = m_grid.Editor<TEditLB>(ColType, 3);
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Return);
        // Open_Editor still returns an editor, so the refused Return left the list open.
        QVERIFY(Grid()->Open_Editor() != nullptr);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(Doc().Get_Shleif_Type(3) != Type(13));
    }

    void typeTheModelLacksIsResetWithAMessage() {
        QStringList shown;
        bool offeredDefault = false;
        // While the scope lives every modal dialog reaches this hook. The hook records message and
        // recommendation joined by '|', notes whether the default button would show, and answers
        // mrFix.
        Modal::THookScope hook([&shown, &offeredDefault](QDialog& dialog) {
            auto& form = static_cast<TFormErrorMessage&>(dialog);
            shown << form.ST_Message->text() + u'|' + form.ST_Recomendation->text();
            // isVisibleTo the form tells whether the button would show, whether or not the dialog
            // itself is on screen yet.
            offeredDefault |= form.B_Default->isVisibleTo(&form);
            return Modal::mrFix;
        });
        QVERIFY(
            m_driver.Open(14, [](T_ComDevice_Config& doc) { doc.Set_Shleif_Type(3, Type(8)); }));
        QCOMPARE(shown, QStringList{QStringLiteral(
                            "Недопустимый тип шлейфа №3|Тип шлейфа №3 установлен как "
                            "\"НЕИСПОЛЬЗУЕМЫЙ\"")});
        QVERIFY(!offeredDefault);
        QCOMPARE(Doc().Get_Shleif_Type(3), Type(7));
        QCOMPARE(Grid()->Cells(ColType, 3), Shleif::Get_Text(7));
    }

    // Widening the window widens the type column alone.
    void onlyTheTypeColumnFollowsTheWidth() {
        QVERIFY(m_driver.Open(7));
        // Converts a grid column to the view column before asking its width.
        const auto width = [this](int col) {
            return Grid()->columnWidth(col - Grid()->FixedCols());
        };
        const int type = width(ColType);
        const int name = width(ColName);
        const int part = width(ColPart);
        m_driver.Window->resize(m_driver.Window->width() + 150, m_driver.Window->height());
        // QTRY_COMPARE waits, because the resize reaches the layout through the event loop; all
        // 150 extra pixels go to the type column.
        QTRY_COMPARE(width(ColType), type + 150);
        QCOMPARE(width(ColName), name);
        QCOMPARE(width(ColPart), part);
    }

    void plainFields() {
        QVERIFY(m_driver.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_Shleif_ExitDelay(120);
            doc.Set_Shleif_EnterEnable(true);
            doc.Set_Shleif_AlarmRepeat(3);
        }));
        QCOMPARE(m_driver.P->E_Shleif_ExitDelay->text(), QStringLiteral("120"));
        QCOMPARE(m_driver.P->UD_Shleif_ExitDelay->Max(), 180);
        QVERIFY(m_driver.P->CB_Shleif_EnterEnable->isChecked());
        // The combo index equals the stored repeat value, 3 here, within ten items.
        QCOMPARE(m_driver.P->CB_Shleif_AlarmRepeat->currentIndex(), 3);
        QCOMPARE(m_driver.P->CB_Shleif_AlarmRepeat->count(), 10);

        m_driver.P->E_Shleif_ExitDelay->setText(QString());
        m_driver.P->CB_Shleif_EnterEnable->setChecked(false);
        m_driver.P->CB_Shleif_AlarmRepeat->setCurrentIndex(9);
        QCOMPARE(Doc().Get_Shleif_ExitDelay(), 120); // nothing is written before the unload
        // UnLoad_ copies the widgets into the document: empty exit-delay text stores 0, the
        // unticked box false, index 9 the value 9.
        m_driver.P->UnLoad_();
        QCOMPARE(Doc().Get_Shleif_ExitDelay(), 0);
        QVERIFY(!Doc().Get_Shleif_EnterEnable());
        QCOMPARE(Doc().Get_Shleif_AlarmRepeat(), 9);

        // A fixing mode beyond the list shows as the first item.
        Doc().Set_Shleif_AlarmRepeat(12);
        m_driver.P->Redraw_();
        QCOMPARE(m_driver.P->CB_Shleif_AlarmRepeat->currentIndex(), 0);
    }
};

// QTEST_MAIN builds the application and runs the private slots in declaration order; the moc
// include is needed because the Q_OBJECT class lives in this file.
QTEST_MAIN(TstPageShleifs)
#include "tst_page_shleifs.moc"
