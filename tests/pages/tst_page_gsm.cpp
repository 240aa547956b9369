/*
 * Drives the calls page offscreen through a page driver and a grid driver over model 14 documents.
 * Each test opens a fresh document, optionally seeded by a lambda, then works the way combo box,
 * the protocol box and the phone grid. It checks what the page shows against what the document
 * holds. init sets the style before every test and cleanup closes the page after it.
 */
#include "comdeviceconfig.h"
#include "editlb.h"
#include "griddriver.h"
#include "gsm.h"
#include "page_gsm.h"
#include "pagedriver.h"
#include "phone_rows.h"
#include "phonesg.h"

#include <QComboBox>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Phones;

// The calls page offscreen: the way alarms are sent, which only the user's own choice stores,
// names the phones' modes.
class TstPageGSM final : public QObject {
    Q_OBJECT

    TPageDriver<TPageGSM> m_driver;
    // The lambda reads m_driver.P each time it runs, so the grid driver reaches whichever page the
    // current test has opened.
    TGridDriver m_grid{[this]() -> TEditSG* { return m_driver.P->SG_GSM(); }};

    T_ComDevice_Config& Doc() { return *m_driver.Doc; }
    TGsmSG* Grid() { return m_driver.P->SG_GSM(); }
    QComboBox* Way() { return m_driver.P->CB_GSM_DataMode; }

private Q_SLOTS:
    // Every test gets the same style, so the width and grab results do not depend on the
    // platform's style.
    void init() { QApplication::setStyle(u"Fusion"_s); }
    void cleanup() { m_driver.Close(); }

    // A file's way survives the build and the drawing of the page.
    void theFileWayStays() {
        QVERIFY(m_driver.Open(14, [](T_ComDevice_Config& doc) {
            doc.Set_GSM_DataMode(2);
            doc.Set_GSM_Type(1, 3);
        }));
        QCOMPARE(Way()->count(), 3);
        QCOMPARE(Way()->itemText(1), u"Звонок без соединения (ГОЛОС), затем с соединением (CSD)"_s);
        QCOMPARE(Doc().Get_GSM_DataMode(), 2);
        QCOMPARE(Way()->currentIndex(), 2);
        // The mode text is looked up by way plus one and type plus one: way 2 with type 3 gives
        // Get_Text(3, 4).
        QCOMPARE(Grid()->Cells(ColSet, 1), GSM::Get_Text(3, 4));
        m_driver.P->Create_();
        m_driver.P->Redraw_();
        QCOMPARE(Doc().Get_GSM_DataMode(), 2);
        QCOMPARE(Way()->currentIndex(), 2);
        m_driver.Grab(u"gsm.png"_s);
    }

    // The user's choice is stored at once; every phone's mode is named anew, its value kept.
    void choosingAWayRenamesTheModes() {
        QVERIFY(m_driver.Open(14, [](T_ComDevice_Config& doc) { doc.Set_GSM_Type(2, 4); }));
        QCOMPARE(Grid()->Cells(ColSet, 2), GSM::Get_Text(1, 5));
        Way()->setFocus();
        // A key press counts as the user's own choice, so the way is stored at once: 0 becomes 1.
        QTest::keyClick(Way(), Qt::Key_Down);
        QCOMPARE(Doc().Get_GSM_DataMode(), 1);
        QCOMPARE(Grid()->Cells(ColSet, 2), GSM::Get_Text(2, 5));
        QCOMPARE(Doc().Get_GSM_Type(2), 4);
        auto* modes = Grid()->Find_Column_Control<TGsmLB>(ColSet);
        QCOMPARE(modes->count(), GSM::Get_Count(2));
        QCOMPARE(modes->item(1)->text(), GSM::Get_Text(2, 2));

        // The grid is matched on the text before "|". The document then stores the value behind
        // that text, not its position.
        QVERIFY(m_grid.Choose(ColSet, 3, GSM::Get_Text(2, 6).section(u'|', 0, 0)));
        QCOMPARE(Doc().Get_GSM_Type(3), GSM::Get_Value(2, 6));
        QCOMPARE(Grid()->Cells(ColSet, 3), GSM::Get_Text(2, 6));
        QVERIFY(m_grid.Type(ColPhone, 3, u"+79990001122"_s));
        QCOMPARE(Doc().Get_GSM_Phone(3), u"+79990001122"_s);
    }

    // Protocols 2 and 3 show as "Автоопределение" and are stored as 0; 5 and above are reset.
    void protocol() {
        // Protocol 3 shows index 0 but stays 3 until UnLoad_ writes 0; index 2 writes 4.
        QVERIFY(m_driver.Open(14, [](T_ComDevice_Config& doc) { doc.Set_GSM_Protocol(3); }));
        QCOMPARE(m_driver.P->CB_GSM_Protocol->currentIndex(), 0);
        QCOMPARE(Doc().Get_GSM_Protocol(), 3);
        m_driver.P->UnLoad_();
        QCOMPARE(Doc().Get_GSM_Protocol(), 0);
        m_driver.P->CB_GSM_Protocol->setCurrentIndex(2);
        m_driver.P->UnLoad_();
        QCOMPARE(Doc().Get_GSM_Protocol(), 4);
        // This sets the raw entry to 7 without going through a setter; Redraw_ alone brings it
        // back to 0.
        Doc().Entries(ParamId::GSM_Protocol).front().Value1 = 7;
        m_driver.P->Redraw_();
        QCOMPARE(Doc().Get_GSM_Protocol(), 0);
    }

    void onlyTheModeColumnFollowsTheWidth() {
        QVERIFY(m_driver.Open(14));
        const int phone = m_grid.Width(ColPhone);
        const int mode = m_grid.Width(ColSet);
        // Adding 100 pixels to the window's width goes entirely to the mode column, while the
        // phone column keeps its width.
        m_driver.Window->resize(m_driver.Window->width() + 100, m_driver.Window->height());
        QTRY_COMPARE(m_grid.Width(ColSet), mode + 100);
        QCOMPARE(m_grid.Width(ColPhone), phone);
    }
};

QTEST_MAIN(TstPageGSM)
#include "tst_page_gsm.moc"
