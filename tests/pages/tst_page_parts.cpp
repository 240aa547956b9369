/*
 * Checks the partitions page: a two-column table of exit delays with one row per partition, how
 * its cell editor stores what is typed, how a validation failure selects a cell, and that a model
 * with one common exit delay hides the tab yet still builds and draws the table. Offscreen cases
 * go through a page driver. The grid driver reaches the table through Grid() each time it acts, so
 * it follows whatever table the page holds at that moment.
 */
#include "comdeviceconfig.h"
#include "editsg.h"
#include "griddriver.h"
#include "help.h"
#include "maskededits.h"
#include "page_parts.h"
#include "pagedriver.h"
#include "partssg.h"
#include "programfixture.h"
#include "shellfixture.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The partitions page offscreen, and in the whole program for a model that hides it.
class TstPageParts final : public QObject {
    Q_OBJECT

    TPageDriver<TPageParts> m_page;

    TPartsSG* Grid() const { return m_page.P->SG_Parts(); }

    // The lambda is called anew on each action, so the grid driver never keeps a pointer from an
    // earlier page.
    TGridDriver m_grid{[this]() -> TEditSG* { return Grid(); }};

private Q_SLOTS:
    void cleanup() { m_page.Close(); }

    void onePerPartition() {
        // Model 30 has nine rows, a header and eight partitions. Partition 2 is set to 120, and
        // partition 1 shows the loaded 90 for comparison.
        QVERIFY(m_page.Open(30, [](T_ComDevice_Config& doc) { doc.Set_Part_Delay(2, 120); }));
        TPartsSG* grid = Grid();
        QCOMPARE(grid->objectName(), u"SG_Parts"_s);
        QCOMPARE(grid->RowCount(), 9);
        QCOMPARE(grid->ColCount(), 2);
        QCOMPARE(grid->Cells(0, 0), u"№"_s);
        QCOMPARE(grid->Cells(1, 0), u"Задержка на выход (секунды)"_s);
        QCOMPARE(grid->Cells(0, 8), u"8"_s);
        QCOMPARE(grid->Cells(1, 1), u"90"_s);
        QCOMPARE(grid->Cells(1, 2), u"120"_s);
        // The editor of the last partition accepts at most three digits.
        TPopupForm* editor = grid->Cell_Editor(1, 8);
        QVERIFY(editor != nullptr);
        QCOMPARE(TestLit::Max_Length(qobject_cast<TEditDigit*>(editor->Editor())), 3);
        QCOMPARE(Help::Help_Context(editor->Editor()), 410);
        QCOMPARE(Help::Help_Context(m_page.P), 400);
        // The delay column takes the width the number column leaves.
        QCOMPARE(grid->columnWidth(0) + grid->verticalHeader()->width() + 1 +
                     2 * grid->frameWidth(),
                 grid->width());
        // At the page's default size every row fits, so there is no scrollbar.
        QVERIFY(grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
        m_page.Grab(u"parts_30.png"_s);
        // A page too short for its rows scrolls.
        m_page.Window->resize(600, 150);
        QTRY_COMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(grid->geometry().bottom() < m_page.P->height());
    }

    // Every close of the editor stores, Esc included; an empty editor stores 0.
    void editorStoresOnEveryClose_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("close");
        QTest::addColumn<int>("stored");
        QTest::newRow("Enter") << u"45"_s << int(Qt::Key_Return) << 45;
        QTest::newRow("Esc") << u"60"_s << int(Qt::Key_Escape) << 60;
        QTest::newRow("empty") << QString() << int(Qt::Key_Return) << 0;
        // 999 is stored as typed; judging the range is left to the validation.
        QTest::newRow("out of range, for the validation") << u"999"_s << int(Qt::Key_Return) << 999;
    }
    void editorStoresOnEveryClose() {
        QFETCH(QString, text);
        QFETCH(int, close);
        QFETCH(int, stored);
        QVERIFY(m_page.Open(31));
        QVERIFY(m_grid.Type(1, 5, text, static_cast<Qt::Key>(close)));
        QCOMPARE(m_page.Doc->Get_Part_Delay(5), stored);
        QCOMPARE(Grid()->Cells(1, 5), QString::number(stored));
        // Partition 4 keeps 90, so the edit touches only its own row.
        QCOMPARE(m_page.Doc->Get_Part_Delay(4), 90);
    }

    // "Исправить" lands on the partition's delay.
    void fixSelectsThePartition() {
        QVERIFY(m_page.Open(31));
        // A failure on SG_Parts at row 12, column 1: Go_To returns the table and moves its current
        // cell there.
        Checks::TCheckFailure failure =
            Checks::At_Cell(Checks::Failure({Checks::TControlId::SG_Parts}, {}, {}), 12, 1);
        QCOMPARE(m_page.P->Go_To(failure), Grid());
        QCOMPARE(Grid()->Row(), 12);
        QCOMPARE(Grid()->Col(), 1);
    }

    // One common exit delay: the tab is hidden, yet the table exists and is drawn with the
    // rest of the program, and building and drawing write nothing.
    void hiddenWithOneExitDelay() {
        TProgramFixture fixture;
        QVERIFY(fixture.IsValid());
        // Model 7 has one common exit delay.
        const auto program = fixture.Start(7);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        QVERIFY(!main.pgc_PagesParam_MS->isTabVisible(static_cast<int>(TPageId::Parts)));
        auto* parts = static_cast<TPageParts*>(main.Page(TPageId::Parts));
        const QStringList before = Document_Snapshot(program->Document());
        main.Create_All();
        main.Redraw_All();
        QCOMPARE(Document_Snapshot(program->Document()), before);
        // Seventeen rows: the header and sixteen partitions, the last showing 90.
        QCOMPARE(parts->SG_Parts()->RowCount(), 17);
        QCOMPARE(parts->SG_Parts()->Cells(1, 16), u"90"_s);
    }
};

QTEST_MAIN(TstPageParts)
#include "testlit.h"
#include "tst_page_parts.moc"
