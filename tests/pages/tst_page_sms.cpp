/*
 * Drives the SMS page offscreen and checks its phone table in both modes the page shows; the
 * header, the partitions column and how the set is stored differ between them. In event mode the
 * set column is a list of event groups and presets, and the stored type follows the class of the
 * ticked groups. In list mode the set column is a single choice that survives unloading. The
 * fields above the table are checked after UnLoad_, and a rebuild for another model relabels the
 * mode buttons.
 */
#include "analyz.h"
#include "comdeviceconfig.h"
#include "docfixture.h"
#include "event.h"
#include "griddriver.h"
#include "page_sms.h"
#include "pagedriver.h"
#include "phone_rows.h"
#include "phonesg.h"
#include "sms.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Phones;
using namespace DocFixture;

// The SMS page offscreen, in event mode and in list mode.
class TstPageSMS final : public QObject {
    Q_OBJECT

    TPageDriver<TPageSMS> m_driver;
    // Looks the table up through the page on each call, so it follows a rebuilt table.
    TGridDriver m_grid{[this]() -> TEditSG* { return m_driver.P->SG_SMS(); }};

    T_ComDevice_Config& Doc() { return *m_driver.Doc; }
    TSmsSG* Grid() { return m_driver.P->SG_SMS(); }

private Q_SLOTS:
    // Unlike initTestCase, init runs before every test.
    void init() { QApplication::setStyle(u"Fusion"_s); }
    void cleanup() { m_driver.Close(); }

    // A new document of a model with event lists: groups and partitions per phone.
    void eventMode() {
        QVERIFY(m_driver.Open(14));
        // Ten rows: the header plus phones 1 to 9.
        QCOMPARE(Grid()->RowCount(), 10);
        QCOMPARE(Grid()->Cells(ColPhone, 0), u"Номер телефона"_s);
        QCOMPARE(Grid()->Cells(ColSet, 0), u"Набор сообщений"_s);
        QCOMPARE(Grid()->Cells(ColParts, 0), u"Разделы"_s);
        QCOMPARE(Grid()->Cells(ColLabel, 9), u"9"_s);
        QVERIFY(Grid()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);

        // Ticking the preset "ВСЕ" ticks every group the model offers: the groups are stored
        // with their class.
        QVERIFY(m_grid.Toggle(ColSet, 1, {Item_Of_Code(Event::CodeAll)}));
        // The expected set holds every group code below CodeAll that the model lists; the preset's
        // own code is left out.
        TSet256 all;
        for (int i = 1; i <= Event::Get_Count(); ++i)
            if (Event::Get_Code_By_Number(i) < Event::CodeAll)
                all.set(static_cast<std::size_t>(Event::Get_Code_By_Number(i)));
        QCOMPARE(Doc().Get_SMS_Events(1), all);
        // The stored type is derived from the kind of the stored set, not chosen.
        QCOMPARE(Doc().Get_SMS_Type(1), SMS::Get_Value(Event::Get_Set_Kind(all)));
        QCOMPARE(Grid()->Cells(ColSet, 1), Event::Set_To_Text(all));
        // Closed unchanged, the list stores nothing.
        QVERIFY(m_grid.Toggle(ColSet, 1, {}, Qt::Key_Return));
        QCOMPARE(Doc().Get_SMS_Events(1), all);

        // Items 0 and 2 are partitions 1 and 3, since the list starts at partition 1.
        QVERIFY(m_grid.Check(ColParts, 2, {0, 2}));
        QCOMPARE(Doc().Get_SMS_Parts(2), Set_Of({1, 3}));
        QCOMPARE(Grid()->Cells(ColParts, 2), u"1,3"_s);
        // Everything but digits and '+' is dropped: "+7(900)1a23" stores "+7900123".
        QVERIFY(m_grid.Type(ColPhone, 2, u"+7(900)1a23"_s));
        QCOMPARE(Doc().Get_SMS_Phone(2), u"+7900123"_s);
        m_driver.Grab(u"sms_events.png"_s);
    }

    // A file without event lists: an SMS set per phone, chosen from a list and kept on
    // unloading.
    void listMode() {
        QVERIFY(m_driver.Open(14, [](T_ComDevice_Config& doc) {
            // The parsed line gives a document without event lists, so the page opens in list
            // mode.
            Analyz::Parse_Config_Text(u"sn1-1.111\r\n"_s, doc, 14);
        }));
        QCOMPARE(Grid()->Cells(ColSet, 0), u"Режим отправки сообщений"_s);
        QVERIFY(Grid()->isColumnHidden(ColParts - Grid()->FixedCols()));
        QCOMPARE(Grid()->Cells(ColSet, 1), SMS::Get_Text(1));
        // The list item's text is the first '|' section of SMS::Get_Text, while the cell shows the
        // whole text.
        QVERIFY(m_grid.Choose(ColSet, 3, SMS::Get_Text(3).section(u'|', 0, 0)));
        QCOMPARE(Doc().Get_SMS_Type(3), SMS::Get_Value(3));
        QCOMPARE(Grid()->Cells(ColSet, 3), SMS::Get_Text(3));
        // Unloading in list mode keeps the chosen type 3 and phone 1's type 1 rather than deriving
        // them.
        m_driver.P->UnLoad_();
        QCOMPARE(Doc().Get_SMS_Type(3), SMS::Get_Value(3));
        QCOMPARE(Doc().Get_SMS_Type(1), 1);
        m_driver.Grab(u"sms_list.png"_s);
    }

    void fieldsAboveTheTable() {
        QVERIFY(m_driver.Open(19, [](T_ComDevice_Config& doc) {
            doc.Set_Name(u"Склад"_s);
            // ModeDouble false shows as the reserve radio button being checked.
            doc.Set_SMS_ModeDouble(false);
            doc.Set_SMS_Cyrillic(true);
        }));
        QCOMPARE(m_driver.P->SMS_Name.Edit->text(), u"Склад"_s);
        QVERIFY(m_driver.P->RB_SMS_ModeRezerv->isChecked());
        QVERIFY(m_driver.P->RB_SMS_Cyrillic->isChecked());
        QCOMPARE(m_driver.P->RB_SMS_ModeDouble->text(), u"дублирование IP"_s); // no calls
        QVERIFY(!m_driver.P->pnl_SMS_Radio->isVisible());
        Retype(m_driver.P->SMS_Name.Edit, u"Офис 2"_s); // the blank is refused
        m_driver.P->RB_SMS_ModeDouble->click();
        m_driver.P->RB_SMS_Translit->click();
        // Name, mode and alphabet reach the document only here; the typed blank never reached the
        // name.
        m_driver.P->UnLoad_();
        QCOMPARE(Doc().Get_Name(), u"Офис2"_s);
        QVERIFY(Doc().Get_SMS_ModeDouble());
        QVERIFY(!Doc().Get_SMS_Cyrillic());
        // The same button takes the label of model 14.
        m_driver.Rebuild(14);
        QCOMPARE(m_driver.P->RB_SMS_ModeRezerv->text(), u"резервирование IP/CSD"_s);
    }

    void onlyTheSetColumnFollowsTheWidth() {
        QVERIFY(m_driver.Open(14));
        const int phone = m_grid.Width(ColPhone);
        const int set = m_grid.Width(ColSet);
        const int parts = m_grid.Width(ColParts);
        m_driver.Window->resize(m_driver.Window->width() + 100, m_driver.Window->height());
        // Only the set column takes the 100 extra pixels.
        QTRY_COMPARE(m_grid.Width(ColSet), set + 100);
        QCOMPARE(m_grid.Width(ColPhone), phone);
        QCOMPARE(m_grid.Width(ColParts), parts);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TstPageSMS)
#include "tst_page_sms.moc"
