/*
 * Tests TPageEXT offscreen beside real loop and relay pages, because choices on the expanders page
 * renumber the rows those pages show. The driver's factory builds an indicator page, a loop page
 * and a relay page, and creates and draws the latter two while hidden. It keeps them in m_shleifs
 * and m_rele and then builds TPageEXT over them. TGridDriver edits the expander grid of whichever
 * page the driver currently holds, and the tests compare grid cells, document values and the
 * neighbouring pages' labels.
 */
#include "comdeviceconfig.h"
#include "docfixture.h"
#include "editlb.h"
#include "extendersg.h"
#include "griddriver.h"
#include "page_ext.h"
#include "page_indic.h"
#include "page_rele.h"
#include "page_shleifs.h"
#include "pagedriver.h"
#include "relesg.h"
#include "shleifsg.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Expander grid columns. Column 0 holds the slot number, row 0 is the header, and column 1 is the
// type column.
constexpr int ColPart = 2;
constexpr int ColMode = 3;
constexpr int ColStart = 4;

// A loop expander of 4 loops (type 1) or 8 (type 2).
void Loop_Slot(T_ComDevice_Config& doc, int slot, qint32 count, qint32 start) {
    // Four loops give type 1 and any other count gives type 2, so only 4 and 8 are meaningful
    // counts.
    DocFixture::Slot(doc, slot, count == 4 ? 1 : 2, count, start);
}

} // namespace

// The expanders page offscreen, beside the loop and relay pages it renumbers.
class TstPageEXT final : public QObject {
    Q_OBJECT

    TPageShleifs* m_shleifs = nullptr;
    // The factory replaces m_shleifs and m_rele on every Open, so they refer to the pages beside
    // the current TPageEXT.
    TPageRele* m_rele = nullptr;
    TPageDriver<TPageEXT> m_driver{[this](T_ComDevice_Config& doc, QWidget* parent) {
        auto* indic = new TPageIndic(doc, parent);
        m_shleifs = new TPageShleifs(doc, parent);
        m_rele = new TPageRele(doc, *indic, parent);
        // The loop and relay pages are created and drawn before TPageEXT exists, so their grids
        // already hold labels for the expanders page to renumber.
        for (T_Page* page : {static_cast<T_Page*>(m_shleifs), static_cast<T_Page*>(m_rele)}) {
            page->hide();
            page->Create_();
            page->Redraw_();
        }
        // The indicator page exists only because the relay page takes it by reference, and it
        // stays hidden.
        indic->hide();
        return new TPageEXT(doc, *m_shleifs, *m_rele, parent);
    }};
    // The lambda reads P on each call, so the grid driver follows the page after every Open.
    TGridDriver m_grid{[this]() -> TEditSG* { return m_driver.P->SG_Extender(); }};

    T_ComDevice_Config& Doc() { return *m_driver.Doc; }
    TExtenderSG* Grid() { return m_driver.P->SG_Extender(); }

private Q_SLOTS:
    // Set before each test so that sizes, column widths and screenshots do not depend on the
    // platform's default style.
    void init() { QApplication::setStyle(u"Fusion"_s); }
    void cleanup() { m_driver.Close(); }

    void noExpanders() {
        QVERIFY(m_driver.Open(9));
        // With no slot filled, model 9 shows the empty label instead of the grid and hides the 485
        // group.
        QVERIFY(m_driver.P->L_Extender_None->isVisible());
        QVERIFY(!Grid()->isVisible());
        QVERIFY(m_driver.P->L_Extender_None->text().endsWith(u"Нет расширителей"_s));
        QVERIFY(!m_driver.P->GB_EXT_485->isVisible());
        m_driver.Grab(u"ext_none.png"_s);
    }

    // Slots 2 and 5 occupied: two rows labelled 2 and 5.
    void occupiedSlotsOnly() {
        QVERIFY(m_driver.Open(9, [](T_ComDevice_Config& doc) {
            Loop_Slot(doc, 2, 8, 9);
            // Slot 5 is given type 6 straight through the entries table, at index 4 because the
            // table counts from 0 while slots count from 1. The checks below treat that type as a
            // keyboard.
            doc.Entries(ParamId::EXT_Type).at(4).Value1 = 6;
        }));
        QVERIFY(Grid()->isVisible());
        QVERIFY(!m_driver.P->L_Extender_None->isVisible());
        // The header row plus one row per occupied slot: slots 1, 3 and 4 are left out.
        QCOMPARE(Grid()->RowCount(), 3);
        QCOMPARE(Grid()->Cells(0, 1), u"2"_s);
        QCOMPARE(Grid()->Cells(0, 2), u"5"_s);
        QCOMPARE(Grid()->Cells(0, 0), u"№"_s);
        // The loop expander has no partition and shows a dash.
        QCOMPARE(Grid()->Cells(ColPart, 1), u"-"_s);
        // The keyboard in slot 5 is bound to partition 1 by the redraw.
        QCOMPARE(Grid()->Cells(ColPart, 2), u"1"_s);
        QCOMPARE(Doc().Get_EXT_Part(5), 1);
        m_driver.Grab(u"ext_rows.png"_s);

        // Choosing the partitions mode stores 1 and drops the partition cell to a dash with no
        // editor.
        QVERIFY(m_grid.Choose(ColMode, 2, u"разделы"_s));
        QCOMPARE(Doc().Get_EXT_KbdMode(5), 1);
        QCOMPARE(Grid()->Cells(ColPart, 2), u"-"_s);
        QVERIFY(Grid()->Cell_Editor(ColPart, 2) == nullptr);
        // Switching back to the loops mode resets the start to 1. Then choosing 57 stores it and
        // shows it.
        QVERIFY(m_grid.Choose(ColMode, 2, u"шлейфы"_s));
        QCOMPARE(Doc().Get_EXT_KbdStart(5), 1);
        QVERIFY(m_grid.Choose(ColStart, 2, u"57"_s));
        QCOMPARE(Doc().Get_EXT_KbdStart(5), 57);
        QCOMPARE(Grid()->Cells(ColStart, 2), u"57"_s);
    }

    // A new first loop renumbers the loop page, a new first output the relay page, at once.
    void aNewStartRelabelsLoopsAndOutputs() {
        QVERIFY(m_driver.Open(9, [](T_ComDevice_Config& doc) {
            Loop_Slot(doc, 1, 4, 9);
            DocFixture::Slot(doc, 2, 4, 4, 9);
        }));
        // Each page labels a block's first member with its number, then the slot and position in
        // brackets.
        QCOMPARE(m_shleifs->SG_Shleifs()->Cells(0, 9), u"9(1-1)"_s);
        QCOMPARE(m_rele->SG_Reles()->Cells(0, 5), u"9(2-1)"_s);
        // Choosing a new start relabels the loop page at once, with no unload or redraw in
        // between.
        QVERIFY(m_grid.Choose(ColStart, 1, u"21"_s));
        QCOMPARE(Grid()->Cells(ColStart, 1), u"21"_s);
        QCOMPARE(m_shleifs->SG_Shleifs()->Cells(0, 9), u"21(1-1)"_s);
        QVERIFY(m_grid.Choose(ColStart, 2, u"13"_s));
        QCOMPARE(m_rele->SG_Reles()->Cells(0, 5), u"13(2-1)"_s);
        QCOMPARE(Doc().Get_Rele_Extender(9), 0);
        // Esc keeps the block where it was.
        QVERIFY(m_grid.Choose(ColStart, 2, u"5"_s, Qt::Key_Escape));
        QCOMPARE(m_rele->SG_Reles()->Cells(0, 5), u"13(2-1)"_s);
    }

    // The update site goes into one line of the text: no line end, tab or character the code
    // page lacks, typed or pasted.
    void updateSite() {
        QVERIFY(m_driver.Open(9, [](T_ComDevice_Config& doc) {
            doc.Set_EXT_UpdateSW_Site(u"example.org/fw"_s);
            doc.Set_EXT_UpdateSW_Auto(true);
        }));
        QLineEdit* site = m_driver.P->E_EXT_UpdateSW_Site;
        QCOMPARE(site->text(), u"example.org/fw"_s);
        QVERIFY(m_driver.P->CB_EXT_UpdateSW_Auto->isChecked());
        QCOMPARE(TestLit::Max_Length(site), 150);
        // Carriage return, line feed, tab and the check mark are dropped while typing, but the
        // Cyrillic letter is kept. The filter goes by the code page, not by ASCII.
        Retype(site, u"a\rb\nc\td✓е"_s);
        QCOMPARE(site->text(), u"abcdе"_s);
        // Pasting passes the same filter, which also drops the DEL control character and the
        // leading line end.
        QApplication::clipboard()->setText(u"\r\nнов.сайт\x7f/✓x"_s);
        site->selectAll();
        site->paste();
        QCOMPARE(site->text(), u"нов.сайт/x"_s);
        // Clears the auto box that the setup turned on, which is read back as false after the
        // unload.
        m_driver.P->CB_EXT_UpdateSW_Auto->click();
        m_driver.P->UnLoad_();
        QCOMPARE(Doc().Get_EXT_UpdateSW_Site(), u"нов.сайт/x"_s);
        QVERIFY(!Doc().Get_EXT_UpdateSW_Auto());
    }

    // A "$" ends the site's value in the text: typed or pasted, the field does not take it,
    // so the site it shows is the one stored, not the old one kept in silence.
    void siteRefusesTheDollar() {
        QVERIFY(m_driver.Open(
            9, [](T_ComDevice_Config& doc) { doc.Set_EXT_UpdateSW_Site(u"old.org"_s); }));
        QLineEdit* site = m_driver.P->E_EXT_UpdateSW_Site;
        Retype(site, u"a$b"_s);
        QCOMPARE(site->text(), u"ab"_s);
        // Every dollar is dropped, at either end of the pasted text.
        QApplication::clipboard()->setText(u"$new.org/x;y$"_s);
        site->selectAll();
        site->paste();
        QCOMPARE(site->text(), u"new.org/x;y"_s);
        m_driver.P->UnLoad_();
        QCOMPARE(Doc().Get_EXT_UpdateSW_Site(), u"new.org/x;y"_s);
    }

    // The page remembers its last control but gives it no focus when shown again.
    void remembersWithoutRestoring() {
        QVERIFY(m_driver.Open(9));
        m_driver.P->E_EXT_UpdateSW_Site->setFocus();
        QCOMPARE(m_driver.P->Tracker().Last(), m_driver.P->E_EXT_UpdateSW_Site);
        // Focus is cleared before the page is hidden and shown again, so any restore of focus on
        // show would appear as hasFocus.
        m_driver.P->E_EXT_UpdateSW_Site->clearFocus();
        m_driver.P->hide();
        m_driver.P->show();
        QVERIFY(!m_driver.P->E_EXT_UpdateSW_Site->hasFocus());
        QCOMPARE(m_driver.P->Tracker().Last(), m_driver.P->E_EXT_UpdateSW_Site);
    }

    void siteStartsEmpty() {
        // Built without the driver, over a default-constructed document. The locals are destroyed
        // in reverse order, so the expanders page goes before the pages it refers to.
        T_ComDevice_Config doc;
        TPageShleifs shleifs(doc);
        TPageIndic indic(doc);
        TPageRele rele(doc, indic);
        TPageEXT page(doc, shleifs, rele);
        QCOMPARE(page.E_EXT_UpdateSW_Site->text(), QString());
    }

    void onlyTheTypeColumnFollowsTheWidth() {
        QVERIFY(m_driver.Open(17, [](T_ComDevice_Config& doc) { Loop_Slot(doc, 1, 8, 5); }));
        const int part = m_grid.Width(ColPart);
        const int start = m_grid.Width(ColStart);
        const int type = m_grid.Width(1);
        // Widening the window by 100 pixels must go entirely to the type column, while the
        // partition and start columns keep their widths.
        m_driver.Window->resize(m_driver.Window->width() + 100, m_driver.Window->height());
        QTRY_COMPARE(m_grid.Width(1), type + 100);
        QCOMPARE(m_grid.Width(ColPart), part);
        QCOMPARE(m_grid.Width(ColStart), start);
    }
};

QTEST_MAIN(TstPageEXT)
#include "testlit.h"
#include "tst_page_ext.moc"
