#include "analyz_write.h"
#include "checklistbox.h"
#include "comdeviceconfig.h"
#include "docfixture.h"
#include "help.h"
#include "page_indic.h"
#include "pagedriver.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace DocFixture;

namespace {

QList<int> Checked(const TCheckListBox& list) {
    QList<int> items;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->checkState() == Qt::Checked) items << i + 1;
    return items;
}

} // namespace

// The indication page offscreen over a fixture document of each kind of model.
class TstPageIndic final : public QObject {
    Q_OBJECT

    TPageDriver<TPageIndic> m_page;

    TPageIndic& P() { return *m_page.P; }
    QTableWidget* Grid() { return P().SG_Indic_Sirena_Parts; }

    // The siren's list opened as the user does, from the grid with Enter.
    void Open_List() {
        Grid()->setFocus();
        QTest::keyClick(Grid(), Qt::Key_Return);
        QVERIFY(P().PARTS_CLB->isVisible());
    }

private Q_SLOTS:
    void cleanup() { m_page.Close(); }

    void groupsAndRowsPerModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("duty");
        // reset delay, switch-off, partition, buzzer, siren, siren partitions, case, panic time
        QTest::addColumn<QList<bool>>("rows");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<int>("zones");
        QTest::addColumn<int>("sirenaHelp");
        QTest::newRow("7") << 7 << true
                           << QList<bool>{true, true, true, true, true, true, true, false} << true
                           << 16 << 335;
        QTest::newRow("26") << 26 << true
                            << QList<bool>{true, false, true, true, false, false, true, true}
                            << false << 4 << 335;
        QTest::newRow("29 without the standby message")
            << 29 << false << QList<bool>{true, false, false, true, true, true, true, false}
            << false << 0 << 335;
        QTest::newRow("2") << 2 << true
                           << QList<bool>{true, false, false, true, true, false, false, false}
                           << false << 0 << 334;
    }
    void groupsAndRowsPerModel() {
        QFETCH(int, model);
        QFETCH(bool, duty);
        QFETCH(QList<bool>, rows);
        QFETCH(bool, keyboard);
        QFETCH(int, zones);
        QFETCH(int, sirenaHelp);
        QVERIFY(m_page.Open(static_cast<quint8>(model)));
        TPageIndic& p = P();
        QCOMPARE(p.GB_Indic_DutyMode->isVisible(), duty);
        QCOMPARE(p.GB_Indic_ExtKbd->isVisible(), keyboard);
        const QList<bool> shown = {
            p.Indic_ExtIndic.Edit->isVisible(), p.Indic_ExtIndicOff.Edit->isVisible(),
            p.Indic_Zone.Edit->isVisible(),     p.Indic_IntZummer.Edit->isVisible(),
            p.Indic_Sirena.Edit->isVisible(),   p.SG_Indic_Sirena_Parts->isVisible(),
            p.Indic_Mode.Edit->isVisible(),     p.Indic_DropKTS_Time.Edit->isVisible()};
        QCOMPARE(shown, rows);
        QVERIFY(!p.Indic_ExtZummer.Edit->isVisible()); // no model has an external buzzer
        QVERIFY(!p.Indic_SirenaRadio.Edit->isVisible());
        // The first group shown stands at the top, whether or not it is the standby group.
        const QGroupBox* first = duty ? p.GB_Indic_DutyMode : p.GB_Indic_IndExt;
        QCOMPARE(first->y(), 5);
        QVERIFY(p.GB_Indic_SignalAndInd->y() >= p.GB_Indic_IndExt->geometry().bottom());
        QCOMPARE(p.Indic_Zone.Edit->count(), zones);
        if (zones > 0) QCOMPARE(p.Indic_Zone.Edit->itemText(zones - 1), u"раздел %1"_s.arg(zones));
        QCOMPARE(Help::Help_Context(p.Indic_Sirena.Edit), sirenaHelp);
        if (rows[4]) QCOMPARE(p.Indic_Sirena.UpDown->Max(), 999);
        if (rows[0]) QCOMPARE(p.Indic_ExtIndic.UpDown->Min(), 1);
        m_page.Grab(u"indic_%1.png"_s.arg(model));
    }

    void buildingAndDrawingWriteNothing_data() {
        QTest::addColumn<int>("model");
        for (int model : {2, 7, 12, 26, 29, 30})
            QTest::addRow("%d", model) << model;
    }
    void buildingAndDrawingWriteNothing() {
        QFETCH(int, model);
        QVERIFY(m_page.Open(static_cast<quint8>(model), [](T_ComDevice_Config& doc) {
            doc.Set_Indic_DutyDelay(0);
            doc.Set_Indic_Zone(3);
            doc.Set_Indic_ExtIndicOff(200);
            doc.Set_Indic_Sirena_Parts(Set_Of({1, 3}));
        }));
        const QStringList before = Document_Snapshot(*m_page.Doc);
        P().Create_();
        P().Redraw_();
        m_page.Window->resize(800, 700);
        QCOMPARE(Document_Snapshot(*m_page.Doc), before);
    }

    // Unloaded: an empty number edit stores 0; the standby period only while its box is
    // ticked; the switch-off time by its table; a time the list cannot show stays.
    void unloadWritesBack() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_Indic_DutyDelay(12);
            doc.Set_Indic_ExtIndicOff(10);
        }));
        TPageIndic& p = P();
        QVERIFY(p.Indic_DutyActive.Edit->isChecked());
        QCOMPARE(p.Indic_ExtIndicOff.Edit->currentText(), u"Гашение через 15 сек"_s);
        Retype(p.Indic_ExtIndic.Edit, QString());
        Retype(p.Indic_Sirena.Edit, u"45"_s);
        p.Indic_Mode.Edit->setCurrentIndex(1);
        p.UnLoad_();
        const T_ComDevice_Config& doc = *m_page.Doc;
        QCOMPARE(doc.Get_Indic_DutyDelay(), 12);
        QCOMPARE(doc.Get_Indic_ExtIndic(), 0);
        QCOMPARE(doc.Get_Indic_Sirena(), 45);
        QCOMPARE(doc.Get_Indic_ExtIndicOff(), 15);
        QCOMPARE(doc.Get_Indic_Mode(), 1);
        Retype(p.Indic_DutyDelay.Edit, QString());
        p.UnLoad_();
        QCOMPARE(doc.Get_Indic_DutyDelay(), 0);
        p.Indic_DutyActive.Edit->click();
        QVERIFY(!p.Indic_DutyDelay.Edit->isEnabled());
        Retype(p.Indic_DutyDelay.Edit, u"30"_s);
        p.UnLoad_();
        QCOMPARE(doc.Get_Indic_DutyDelay(), 0);
        m_page.Doc->Set_Indic_ExtIndicOff(200);
        p.Redraw_();
        QCOMPARE(p.Indic_ExtIndicOff.Edit->currentIndex(), -1);
        p.UnLoad_();
        QCOMPARE(doc.Get_Indic_ExtIndicOff(), 200);
    }

    // Period 0: the box unticked and the default period greyed; ticking the box, by the
    // box or by its label, and saving stores the period shown.
    void standbyMessageSwitchedOff() {
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) { doc.Set_Indic_DutyDelay(0); }));
        TPageIndic& p = P();
        QVERIFY(!p.Indic_DutyActive.Edit->isChecked());
        QVERIFY(!p.Indic_DutyDelay.Edit->isEnabled());
        QVERIFY(!p.Indic_DutyDelay.Caption->isEnabled());
        QCOMPARE(p.Indic_DutyDelay.Edit->text(), u"24"_s);
        QCOMPARE(p.Indic_DutyDelay.UpDown->Position(), 24);
        QTest::mouseClick(p.Indic_DutyActive.Caption, Qt::LeftButton);
        QVERIFY(p.Indic_DutyActive.Edit->isChecked());
        QVERIFY(p.Indic_DutyDelay.Edit->isEnabled());
        QTRY_VERIFY(p.Indic_DutyActive.Edit->hasFocus());
        p.UnLoad_();
        QCOMPARE(m_page.Doc->Get_Indic_DutyDelay(), 24);
    }

    // The check learns whether the box is ticked, which a period of 0 cannot tell it; a
    // model without the message ticks nothing.
    void standbyBoxIsAFactOfTheCheck() {
        QVERIFY(m_page.Open(7));
        Checks::TCheckFacts facts;
        P().Add_Facts(facts);
        QVERIFY(facts.Duty_Ticked);
        QTest::mouseClick(P().Indic_DutyActive.Caption, Qt::LeftButton);
        P().Add_Facts(facts);
        QVERIFY(!facts.Duty_Ticked);
        QVERIFY(m_page.Open(29));
        P().Indic_DutyActive.Edit->setChecked(true);
        P().Add_Facts(facts);
        QVERIFY(!facts.Duty_Ticked);
    }

    // The indicator's partition is written when the user picks it, never by a rebuild.
    void zoneWrittenOnTheUsersChoice() {
        QVERIFY(m_page.Open(6, [](T_ComDevice_Config& doc) { doc.Set_Indic_Zone(5); }));
        TPageIndic& p = P();
        QCOMPARE(p.Indic_Zone.Edit->currentText(), u"раздел 5"_s);
        p.Indic_Zone.Edit->setCurrentIndex(0); // programmatic: nothing written
        QCOMPARE(m_page.Doc->Get_Indic_Zone(), 5);
        p.Create_();
        p.Redraw_();
        QCOMPARE(m_page.Doc->Get_Indic_Zone(), 5);
        QCOMPARE(p.Indic_Zone.Edit->currentText(), u"раздел 5"_s);
        p.Indic_Zone.Edit->setFocus();
        QTest::keyClick(p.Indic_Zone.Edit, Qt::Key_Down); // the user's choice
        QCOMPARE(m_page.Doc->Get_Indic_Zone(), 6);
    }

    // Partitions named by the cell tick their items, those past the list ignored.
    void sirenaTextToChecks_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("checked");
        QTest::newRow("8 partitions") << 6 << u"1,3-5"_s << QList<int>{1, 3, 4, 5};
        QTest::newRow("4 partitions") << 5 << u"1,3-5"_s << QList<int>{1, 3, 4};
        QTest::newRow("junk and 0") << 6 << u"0,x,2,9-12,7"_s << QList<int>{2, 7};
        QTest::newRow("empty") << 6 << QString() << QList<int>{};
    }
    void sirenaTextToChecks() {
        QFETCH(int, model);
        QFETCH(QString, text);
        QFETCH(QList<int>, checked);
        QVERIFY(m_page.Open(static_cast<quint8>(model)));
        Grid()->item(0, 0)->setText(text);
        Open_List();
        QCOMPARE(Checked(*P().PARTS_CLB), checked);
        QTest::keyClick(P().PARTS_CLB, Qt::Key_Return);
        QVERIFY(!P().PARTS_CLB->isVisible());
    }

    // Esc, Enter and a click outside all close the list and store its ticks.
    void sirenaListStoresOnEveryClose_data() {
        QTest::addColumn<int>("close"); // 0 Esc, 1 Enter, 2 a click elsewhere
        QTest::newRow("Esc") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("click outside") << 2;
    }
    void sirenaListStoresOnEveryClose() {
        QFETCH(int, close);
        QVERIFY(m_page.Open(
            7, [](T_ComDevice_Config& doc) { doc.Set_Indic_Sirena_Parts(Set_Of({2})); }));
        QCOMPARE(Grid()->item(0, 0)->text(), u"2"_s);
        Open_List();
        TCheckListBox& list = *P().PARTS_CLB;
        list.setCurrentRow(1);
        QTest::keyClick(&list, Qt::Key_Space); // unticks 2
        list.setCurrentRow(9);
        QTest::keyClick(&list, Qt::Key_Space); // ticks 10
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                           list.visualItemRect(list.item(10)).center()); // ticks 11
        const QString dir = qEnvironmentVariable("VELMORA_GRAB_DIR");
        if (!dir.isEmpty()) list.grab().save(dir + u"/indic_sirena_list.png"_s);
        QCOMPARE(Checked(list), (QList<int>{10, 11}));
        if (close == 0) QTest::keyClick(&list, Qt::Key_Escape);
        if (close == 1) QTest::keyClick(&list, Qt::Key_Return);
        if (close == 2) QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(-20, -20));
        QTRY_VERIFY(!list.isVisible());
        QCOMPARE(m_page.Doc->Get_Indic_Sirena_Parts(), Set_Of({10, 11}));
        QCOMPARE(Grid()->item(0, 0)->text(), u"10-11"_s);
    }

    // Each partition shows whole, check box and name, however large the list's font: the
    // list grows past the grid's width, inside the screen.
    void sirenaListAsWideAsItsItems() {
        QVERIFY(m_page.Open(7));
        TCheckListBox& list = *P().PARTS_CLB;
        QFont large = list.font();
        large.setPixelSize(28);
        list.setFont(large);
        Open_List();
        const int indicator = list.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list);
        const QFontMetrics metrics(large);
        for (int i = 0; i < list.count(); ++i)
            QVERIFY2(list.visualItemRect(list.item(i)).width() >=
                         indicator + metrics.horizontalAdvance(list.item(i)->text()),
                     qPrintable(list.item(i)->text()));
        QVERIFY(list.width() > Grid()->width());
        QVERIFY(Grid()->screen()->availableGeometry().contains(list.geometry()));
        // Still two columns of eight.
        QCOMPARE(list.visualItemRect(list.item(8)).top(), list.visualItemRect(list.item(0)).top());
        QVERIFY(list.visualItemRect(list.item(8)).left() >
                list.visualItemRect(list.item(7)).left());
        const QString dir = qEnvironmentVariable("VELMORA_GRAB_DIR");
        if (!dir.isEmpty()) list.grab().save(dir + u"/indic_sirena_list_large.png"_s);
        QTest::keyClick(&list, Qt::Key_Escape);
    }

    // The grid opens the list on Enter only; other characters do nothing.
    void gridKeys() {
        QVERIFY(m_page.Open(
            7, [](T_ComDevice_Config& doc) { doc.Set_Indic_Sirena_Parts(Set_Of({1})); }));
        Grid()->setFocus();
        QTest::keyClicks(Grid(), u"12"_s);
        QVERIFY(!P().PARTS_CLB->isVisible());
        QCOMPARE(Grid()->item(0, 0)->text(), u"1"_s);
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton);
        QVERIFY(P().PARTS_CLB->isVisible());
        QTest::keyClick(P().PARTS_CLB, Qt::Key_Escape);
        QTRY_VERIFY(Grid()->hasFocus());
    }

    void sirenaCellGreyedWithoutPartitions_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("3, four partitions") << 3 << true;
        QTest::newRow("30, eight partitions") << 30 << true;
        QTest::newRow("29, no partitions") << 29 << false;
    }
    // A model whose siren has no partition to choose shows its cell greyed, not as a field
    // that takes nothing; it greys with its caption and comes back with the partitions.
    void sirenaCellGreyedWithoutPartitions() {
        QFETCH(int, model);
        QFETCH(bool, enabled);
        QVERIFY(m_page.Open(static_cast<quint8>(model)));
        QVERIFY(Grid()->isVisible());
        QCOMPARE(Grid()->isEnabled(), enabled);
        QCOMPARE(P().Indic_Sirena_Parts.Caption->isEnabled(), enabled);
        m_page.Rebuild(7);
        QVERIFY(Grid()->isEnabled());
        QVERIFY(P().Indic_Sirena_Parts.Caption->isEnabled());
    }

    // A model without partitions keeps the siren's list of its file: no editor opens, and
    // neither redraw, unload nor the saved text lose it.
    void sirenaListWithoutPartitionsSurvives() {
        QVERIFY(m_page.Open(29, [](T_ComDevice_Config& doc) {
            T_ComDevice& siren = doc.Entries(ParamId::Sirena_Parts).at(0);
            siren.List1[1] = 1;
            siren.List1[2] = 3;
        }));
        QCOMPARE(Grid()->item(0, 0)->text(), u"1,3"_s);
        QVERIFY(!P().Sirena_Parts_Editable());
        Grid()->setFocus();
        QTest::keyClick(Grid(), Qt::Key_Return);
        QVERIFY(!P().PARTS_CLB->isVisible());
        P().Redraw_();
        P().UnLoad_();
        QCOMPARE(m_page.Doc->Get_Indic_Sirena_Parts(), Set_Of({1, 3}));
        QStringList lines;
        Analyz::Write_Config_Text(*m_page.Doc, lines);
        QVERIFY(lines.filter(u"sz-1,3"_s).size() == 1);
    }
};

QTEST_MAIN(TstPageIndic)
#include "tst_page_indic.moc"
