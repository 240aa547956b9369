#include "comdeviceconfig.h"
#include "editclb.h"
#include "griddriver.h"
#include "page_smsk.h"
#include "pagedriver.h"
#include "phone_rows.h"
#include "phonesg.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Phones;

// The SMS-by-key page offscreen: phones, at most five keys each, the key list named as the
// keys are.
class TstPageSMSK final : public QObject {
    Q_OBJECT

    TPageDriver<TPageSMSK> m_driver;
    TGridDriver m_grid{[this]() -> TEditSG* { return m_driver.P->SG_SMSK(); }};

    T_ComDevice_Config& Doc() { return *m_driver.Doc; }
    TSmskSG* Grid() { return m_driver.P->SG_SMSK(); }
    TEditCLB* Keys() { return Grid()->Find_Column_Control<TEditCLB>(ColSet); }

private Q_SLOTS:
    void init() { QApplication::setStyle(u"Fusion"_s); }
    void cleanup() { m_driver.Close(); }

    void phonesAndKeys() {
        QVERIFY(
            m_driver.Open(14, [](T_ComDevice_Config& doc) { doc.Set_Key_Name(3, u"Склад"_s); }));
        QCOMPARE(Grid()->RowCount(), 10);
        QCOMPARE(Grid()->Cells(ColSet, 0), u"Набор ключей (не более 5-и)"_s);
        QCOMPARE(Keys()->count(), 250);
        QCOMPARE(Keys()->item(2)->text(), u"Ключ №003(\"Склад\")"_s);
        QCOMPARE(Keys()->item(3)->text(), u"Ключ №004"_s);

        // Six keys ticked: the five lowest are kept.
        QVERIFY(m_grid.Check(ColSet, 2, {0, 2, 4, 6, 8, 10}));
        QCOMPARE(Grid()->Cells(ColSet, 2), u"1,3,5,7,9"_s);
        QCOMPARE(Doc().Get_SMSK_Keys(2).count(), std::size_t{5});
        QVERIFY(m_grid.Editor<TEditCLB>(ColSet, 2) != nullptr);
        QVERIFY(m_grid.Type(ColPhone, 2, u"+79001234567"_s));
        QCOMPARE(Doc().Get_SMSK_Phone(2), u"+79001234567"_s);
        QVERIFY(m_grid.Check(ColSet, 2, {1}, Qt::Key_Escape));
        QCOMPARE(Grid()->Cells(ColSet, 2), u"1,3,5,7,9"_s);

        // A key renamed elsewhere renames its item.
        Doc().Set_Key_Name(4, u"Дверь"_s);
        m_driver.P->SMSK_Redraw_KeyName(4);
        QCOMPARE(Keys()->item(3)->text(), u"Ключ №004(\"Дверь\")"_s);
        m_driver.P->SMSK_Redraw_KeyName(251); // beyond the list: nothing
        m_driver.Grab(u"smsk.png"_s);
    }

    // The page remembers no control: showing it again focuses nothing of its own.
    void remembersNothing() {
        QVERIFY(m_driver.Open(14));
        Grid()->setFocus();
        QVERIFY(Grid()->hasFocus());
        QVERIFY(m_driver.P->Tracker().Last() == nullptr);
    }

    // The key list opens with four keys to a line.
    void keysFourToALine() {
        QVERIFY(m_driver.Open(14));
        QVERIFY(m_grid.Open(ColSet, 1));
        const QRect first = Keys()->visualItemRect(Keys()->item(0));
        const QRect fifth = Keys()->visualItemRect(Keys()->item(4));
        QVERIFY(Keys()->visualItemRect(Keys()->item(3)).top() == first.top());
        QVERIFY(fifth.top() > first.top());
        QCOMPARE(fifth.left(), first.left());
        QVERIFY(first.width() * 4 <= Keys()->viewport()->width());
        QVERIFY(first.width() * 5 > Keys()->viewport()->width());
        // A click in the box of the sixth key ticks it.
        const QRect sixth = Keys()->visualItemRect(Keys()->item(5));
        QTest::mouseClick(Keys()->viewport(), Qt::LeftButton, {}, sixth.topLeft() + QPoint(4, 4));
        QVERIFY(Keys()->Checked(5));
        if (const QString dir = qEnvironmentVariable("VELMORA_GRAB_DIR"); !dir.isEmpty())
            Grid()->Open_Editor()->grab().save(dir + u"/smsk_keys.png"_s);
        QTest::keyClick(Keys(), Qt::Key_Escape);
    }
};

QTEST_MAIN(TstPageSMSK)
#include "tst_page_smsk.moc"
