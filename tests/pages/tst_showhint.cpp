/*
 * Tests TShowHint, which finds the hint for a point in a widget together with the area that hint
 * covers. On a tab bar the hint is the tool tip of the page inside the sheet under the point. On a
 * TEditSG viewport or header it is the tool tip of the column's editor, or the table's own when
 * the column has no editor. The second test also sends a real ToolTip help event to check that the
 * hint appears as a QToolTip. It then checks that Hints::Set_Show_Hint(false) keeps the hint from
 * appearing.
 */
#include "comdeviceconfig.h"
#include "editsg.h"
#include "help.h"
#include "hints.h"
#include "showhint.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The window's hints of page tabs and of table columns.
class TstShowHint final : public QObject {
    Q_OBJECT

    T_ComDevice_Config m_doc;

    // Three sheets, each holding a page with its hint; the second tab hidden.
    static void Add_Sheet(QTabWidget& tabs, const QString& caption, const QString& hint) {
        auto* sheet = new QWidget(&tabs);
        auto* page = new QLabel(caption, sheet);
        // The hint is set on the page inside the sheet, not on the sheet, so the lookup has to
        // find it on the sheet's child.
        page->setToolTip(hint);
        (new QVBoxLayout(sheet))->addWidget(page);
        tabs.addTab(sheet, caption);
    }

private Q_SLOTS:
    void tabsShowTheirPagesHint() {
        QTabWidget tabs;
        Add_Sheet(tabs, u"Общие"_s, u"общие"_s);
        Add_Sheet(tabs, u"Режимы"_s, u"режимы"_s);
        Add_Sheet(tabs, u"Реле"_s, u"реле"_s);
        // With tab 1 hidden, tab 2 must still map to the third sheet's page.
        tabs.setTabVisible(1, false);
        tabs.resize(400, 200);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        const TShowHint hints(tabs);
        const QRect third = tabs.tabBar()->tabRect(2);
        const TShowHint::THint hint = hints.My_onShowHint(*tabs.tabBar(), third.center());
        QCOMPARE(hint.Text, u"реле"_s);
        QCOMPARE(hint.Area, third);
        QCOMPARE(hints.My_onShowHint(*tabs.tabBar(), tabs.tabBar()->tabRect(0).center()).Text,
                 u"общие"_s);
        // A point on the tab widget itself, not on its tab bar, has no hint.
        QCOMPARE(hints.My_onShowHint(tabs, QPoint(1, 1)).Text, QString());
    }

    // A column with an editor shows the editor's hint; one without, the table's.
    void columnsShowTheirEditorsHint() {
        QTabWidget tabs;
        TEditSG grid(m_doc, 4, 3);
        grid.setToolTip(u"таблица"_s);
        grid.Add_Digit_Editor(nullptr, 2, 3)->Editor()->setToolTip(u"время"_s);
        // Column 3 gets a list of two editors; the hint shown for it below is the first editor's.
        TEditorList* parts = grid.Add_Column_List(3);
        grid.Add_CheckList_Editor(parts, 3)->Editor()->setToolTip(u"разделы"_s);
        grid.Add_List_Editor(parts, 3)->Editor()->setToolTip(u"раздел"_s);
        grid.resize(500, 200);
        for (int col = 1; col < 4; ++col)
            grid.Set_ColWidth(col, 100);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const TShowHint hints(tabs);
        const auto at = [&](int col) {
            // The grid's column numbers include the fixed columns, but columnViewportPosition does
            // not count them, so they are subtracted.
            const int x = grid.columnViewportPosition(col - grid.FixedCols()) + 50;
            return hints.My_onShowHint(*grid.viewport(), QPoint(x, 5));
        };
        QCOMPARE(at(1).Text, u"таблица"_s);
        QCOMPARE(at(2).Text, u"время"_s);
        QCOMPARE(at(2).Area.left(), grid.columnViewportPosition(1));
        QCOMPARE(at(2).Area.width(), 100);
        QCOMPARE(at(3).Text, u"разделы"_s);
        QCOMPARE(hints
                     .My_onShowHint(*grid.horizontalHeader(),
                                    QPoint(grid.columnViewportPosition(1) + 5, 3))
                     .Text,
                 u"время"_s);

        // The hint shows on the pointer's pause, unless hints are off.
        const QPoint inside(grid.columnViewportPosition(1) + 50, 5);
        QHelpEvent ask(QEvent::ToolTip, inside, grid.viewport()->mapToGlobal(inside));
        QApplication::sendEvent(grid.viewport(), &ask);
        // The tool tip comes up after the event is handled, so visibility is polled.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"время"_s);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        Hints::Set_Show_Hint(false);
        QApplication::sendEvent(grid.viewport(), &ask);
        // Gives a tool tip time to appear before checking that none did.
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
        // Hints are a global setting, so they are turned back on for whatever runs next.
        Hints::Set_Show_Hint(true);
    }
};

QTEST_MAIN(TstShowHint)
#include "tst_showhint.moc"
