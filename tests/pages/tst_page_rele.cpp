#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "docfixture.h"
#include "editclb.h"
#include "editlb.h"
#include "griddriver.h"
#include "maskededits.h"
#include "page_indic.h"
#include "page_rele.h"
#include "pagedriver.h"
#include "rele.h"
#include "relesg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Reles;
using namespace DocFixture;

namespace {

qint32 Mode(int imageRow) {
    return Rele::Get_Value(imageRow);
}

QString Mode_Name(int imageRow) {
    return Rele::Get_Text(imageRow).section(u'|', 0, 0);
}

} // namespace

// The relay page offscreen over a fixture document, driven through its cell editors.
class TstPageRele final : public QObject {
    Q_OBJECT

    TPageIndic* m_indic = nullptr;
    TPageDriver<TPageRele> m_driver{[this](T_ComDevice_Config& doc, QWidget* parent) {
        m_indic = new TPageIndic(doc, parent);
        m_indic->hide();
        return new TPageRele(doc, *m_indic, parent);
    }};
    TGridDriver m_grid{[this]() -> TEditSG* { return m_driver.P->SG_Reles(); }};

    T_ComDevice_Config& Doc() { return *m_driver.Doc; }
    TReleSG* Grid() { return m_driver.P->SG_Reles(); }

    // The item the mode list of Row opens on; the list is closed again with Esc.
    QString Opens_On(int Row) {
        if (!m_grid.Open(ColType, Row)) return {};
        auto* list = qobject_cast<TEditLB*>(Grid()->Open_Editor()->Editor());
        const QString text = list && list->currentItem() ? list->currentItem()->text() : QString();
        if (list) QTest::keyClick(list, Qt::Key_Escape);
        return text;
    }

private Q_SLOTS:
    void init() { QApplication::setStyle(u"Fusion"_s); }
    void cleanup() { m_driver.Close(); }

    void modesOfABoardRelay() {
        QVERIFY(m_driver.Open(5, [](T_ComDevice_Config& doc) {
            doc.Set_Rele_Type(3, Mode(3));
            doc.Set_Rele_Parts(3, Set_Of({2, 3}));
        }));
        QCOMPARE(Grid()->objectName(), u"SG_Reles"_s);
        QCOMPARE(Grid()->RowCount(), 5);
        QCOMPARE(Grid()->Cells(ColType, 0), u"Тип реле"_s);
        QCOMPARE(Grid()->Cells(ColTime, 0), u"Работа/задержка(сек.)"_s);
        QCOMPARE(Grid()->Cells(ColParts, 0), u"Разделы"_s);
        QCOMPARE(Grid()->Cells(ColLabel, 4), u"4"_s);
        QVERIFY(!m_driver.P->chk_Rules_Empty->isVisible());
        QVERIFY(!m_driver.P->GB_RELE_OK->isVisible());
        QCOMPARE(m_driver.P->GB_RELE_Param->title(), u"Параметры работы реле"_s);
        QCOMPARE(m_indic->GB_Indic_IndExt->parentWidget(), m_indic);

        // SMS control: no time, no partitions.
        QVERIFY(m_grid.Choose(ColType, 2, Mode_Name(RowSms)));
        QCOMPARE(Doc().Get_Rele_Type(2), Mode(RowSms));
        QCOMPARE(Grid()->Cells(ColTime, 2), QString());
        QCOMPARE(Grid()->Cells(ColParts, 2), QString());
        QVERIFY(Grid()->Cell_Editor(ColTime, 2) == nullptr);
        QVERIFY(Grid()->Cell_Editor(ColParts, 2) == nullptr);

        // A lock: the lowest partition, chosen from a plain list.
        QVERIFY(m_grid.Choose(ColType, 3, Mode_Name(RowLock)));
        QCOMPARE(Doc().Get_Rele_Parts(3), Set_Of({2}));
        QCOMPARE(Grid()->Cells(ColParts, 3), u"2"_s);
        QVERIFY(m_grid.Editor<TEditLB>(ColParts, 3) != nullptr);
        // Esc leaves it as it was; Enter stores the partition chosen.
        QVERIFY(m_grid.Choose(ColParts, 3, u"4"_s, Qt::Key_Escape));
        QCOMPARE(Doc().Get_Rele_Parts(3), Set_Of({2}));
        QCOMPARE(Grid()->Cells(ColParts, 3), u"2"_s);
        QVERIFY(m_grid.Choose(ColParts, 3, u"4"_s));
        QCOMPARE(Doc().Get_Rele_Parts(3), Set_Of({4}));
        QVERIFY(m_grid.Editor<TEditLB>(ColParts, 3) != nullptr);

        // Any other mode: partitions from a check list, the time typed.
        QVERIFY(m_grid.Check(ColParts, 1, {0, 2, 3}));
        QCOMPARE(Doc().Get_Rele_Parts(1), Set_Of({1, 3, 4}));
        QCOMPARE(Grid()->Cells(ColParts, 1), u"1,3-4"_s);
        QVERIFY(m_grid.Type(ColTime, 1, u"125"_s));
        QCOMPARE(Doc().Get_Rele_Delay(1), 125);
        QVERIFY(m_grid.Type(ColTime, 1, QString()));
        QCOMPARE(Doc().Get_Rele_Delay(1), 0);
        // A time beyond the schema stays for the validation to judge.
        QVERIFY(m_grid.Type(ColTime, 1, u"999"_s));
        QCOMPARE(Grid()->Cells(ColTime, 1), u"999"_s);
        m_driver.Grab(u"rele_5.png"_s);
    }

    // Model 29 keeps partition lists but has no partitions: they are shown, never edited, and
    // no mode change or save touches them.
    void withoutPartitionsTheListsSurvive() {
        QVERIFY(m_driver.Open(29, [](T_ComDevice_Config& doc) {
            doc.Entries(ParamId::Rele_Parts).at(0).List1[1] = 1;
            doc.Entries(ParamId::Rele_Parts).at(0).List1[2] = 3;
        }));
        QVERIFY(Grid()->Cell_Editor(ColParts, 1) == nullptr);
        QVERIFY(m_grid.Choose(ColType, 1, Mode_Name(RowLock)));
        QVERIFY(m_grid.Choose(ColType, 1, Mode_Name(3)));
        QCOMPARE(Doc().Get_Rele_Type(1), Mode(3));
        m_driver.P->UnLoad_();
        QStringList lines;
        Analyz::Write_Config_Text(Doc(), lines);
        QVERIFY(lines.filter(QRegularExpression(u"^rz1-1,3 *$"_s)).size() == 1);
    }

    // Device 9: outputs 5..16 of expanders; slot 2 has 4 relays from output 9.
    void expanderOutputs() {
        QVERIFY(m_driver.Open(9, [](T_ComDevice_Config& doc) { Slot(doc, 2, 4, 4, 9); }));
        QCheckBox* hide = m_driver.P->chk_Rules_Empty;
        QVERIFY(hide->isVisible());
        QVERIFY(hide->isChecked());
        QCOMPARE(Grid()->Cells(ColLabel, 0), u"№(Р-Р)"_s);
        QCOMPARE(Grid()->RowCount(), 9);
        QCOMPARE(Grid()->Cells(ColLabel, 5), u"9(2-1)"_s);
        QCOMPARE(Grid()->Cells(ColLabel, 8), u"12(2-4)"_s);
        // Row 5 shows output 9: the edit lands there, not on output 5.
        const qint32 five = Doc().Get_Rele_Type_All(5);
        QVERIFY(m_grid.Choose(ColType, 5, Mode_Name(RowLock)));
        QCOMPARE(Doc().Get_Rele_Type_All(9), Mode(RowLock));
        QCOMPARE(Doc().Get_Rele_Type_All(5), five);
        m_driver.Grab(u"rele_expanders.png"_s);

        hide->click();
        QVERIFY(!m_driver.P->Rules_Empty());
        QCOMPARE(Grid()->RowCount(), 17);
        QCOMPARE(Grid()->Cells(ColLabel, 5), u"5(---)"_s);
        QCOMPARE(Grid()->Cells(ColLabel, 9), u"9(2-1)"_s);

        // A fix reaches an output the switch hides by turning the switch off.
        hide->click();
        QCOMPARE(m_driver.P->Rele_Row(14), 0);
        QVERIFY(m_driver.P->Select_Rele(14, ColTime));
        QVERIFY(!hide->isChecked());
        QCOMPARE(Grid()->Row(), 14);
        QCOMPARE(Grid()->Col(), ColTime);
        QVERIFY(!m_driver.P->Select_Rele(17, ColTime));
    }

    // Expander models without expanders, the switch off: output 6 holds a lock, output 7 the
    // default mode 0. Each mode cell shows what the document holds and its list opens on it; a
    // mode chosen there shows at once.
    void unboundOutputsShowTheirModes_data() {
        QTest::addColumn<int>("device");
        for (const int device : {17, 18, 19, 9})
            QTest::addRow("model %d", device) << device;
    }
    void unboundOutputsShowTheirModes() {
        QFETCH(int, device);
        QVERIFY(m_driver.Open(device, [](T_ComDevice_Config& doc) {
            QVERIFY(doc.Set_Rele_Type_All(6, Mode(RowLock)));
        }));
        m_driver.P->chk_Rules_Empty->click();
        const int lock = m_driver.P->Rele_Row(6);
        const int sms = m_driver.P->Rele_Row(7);
        QCOMPARE(Grid()->Cells(ColLabel, lock), u"6(---)"_s);
        QCOMPARE(Grid()->Cells(ColType, lock), Rele::Get_Text(RowLock));
        QCOMPARE(Opens_On(lock), Rele::Get_Text(RowLock));
        QCOMPARE(Grid()->Cells(ColType, sms), Rele::Get_Text(RowSms));
        QCOMPARE(Opens_On(sms), Rele::Get_Text(RowSms));
        QVERIFY(m_grid.Choose(ColType, sms, Mode_Name(3)));
        QCOMPARE(Doc().Get_Rele_Type_All(7), Mode(3));
        QCOMPARE(Grid()->Cells(ColType, sms), Rele::Get_Text(3));
        QCOMPARE(Opens_On(sms), Rele::Get_Text(3));
    }

    // Widening the window widens the mode column alone.
    void onlyTheModeColumnFollowsTheWidth() {
        QVERIFY(m_driver.Open(7));
        const int type = m_grid.Width(ColType);
        const int time = m_grid.Width(ColTime);
        const int parts = m_grid.Width(ColParts);
        m_driver.Window->resize(m_driver.Window->width() + 200, m_driver.Window->height());
        QTRY_COMPARE(m_grid.Width(ColType), type + 200);
        QCOMPARE(m_grid.Width(ColTime), time);
        QCOMPARE(m_grid.Width(ColParts), parts);
        // The columns end with the table, whatever the resizes before.
        m_driver.Window->resize(m_driver.Window->width() - 150, m_driver.Window->height());
        QTRY_COMPARE(m_grid.Width(ColType), type + 50);
        QCOMPARE(m_grid.Width(ColParts), parts);
    }

    // Model 2 has no partition lists: three columns, the spare width shared by mode and time.
    void withoutPartitionListsThreeColumns() {
        QVERIFY(m_driver.Open(2));
        QVERIFY(Grid()->isColumnHidden(ColParts - Grid()->FixedCols()));
        QCOMPARE(Grid()->Cells(ColTime, 0), u"Время работы(сек.)"_s);
        const QFontMetrics metrics(Grid()->font());
        QVERIFY(m_grid.Width(ColTime) > metrics.horizontalAdvance(u'Ж') * 18);
        QCOMPARE(m_grid.Width(ColType) + m_grid.Width(ColTime), Grid()->viewport()->width());
        m_driver.Grab(u"rele_2.png"_s);
    }

    void flagsUnderTheTable() {
        QVERIFY(m_driver.Open(14, [](T_ComDevice_Config& doc) {
            doc.Set_Rele_ActiveKTS(true);
            doc.Set_Rele_ActiveTamper(false);
        }));
        QCOMPARE(Grid()->RowCount(), 2);
        QVERIFY(m_driver.P->CB_Rele_ActiveKTS->isChecked());
        QVERIFY(!m_driver.P->CB_Rele_ActiveTamper->isChecked());
        QCOMPARE(m_driver.P->CB_Rele_ActiveKTS->text(),
                 u"Активация реле при нарушении шлейфа КТС"_s);
        QVERIFY(!m_driver.P->pnl_Rele_SirenaRadio->isVisible());
        m_driver.P->CB_Rele_ActiveTamper->click();
        QVERIFY(!Doc().Get_Rele_ActiveTamper()); // stored by the unload only
        m_driver.P->UnLoad_();
        QVERIFY(Doc().Get_Rele_ActiveTamper());
        QVERIFY(Doc().Get_Rele_ActiveKTS());
    }

    // A model switch keeps one table and gives it the new model's rows and lists.
    void rebuildForAnotherModel() {
        QVERIFY(m_driver.Open(14));
        TReleSG* table = Grid();
        m_driver.Rebuild(9);
        QCOMPARE(Grid(), table);
        QCOMPARE(Grid()->RowCount(), 5);
        auto* types = Grid()->Find_Column_Control<TReleLB>(ColType);
        QCOMPARE(types->count(), Rele::Get_Count());
        QCOMPARE(Grid()->Find_Column_Control<TEditCLB>(ColParts)->count(), 16);
        QVERIFY(m_grid.Choose(ColType, 4, Mode_Name(RowPulse)));
        QCOMPARE(Doc().Get_Rele_Type(4), Mode(RowPulse));
    }
};

QTEST_MAIN(TstPageRele)
#include "tst_page_rele.moc"
