#include "binding.h"
#include "check_driver.h"
#include "checkscript.h"
#include "editsg.h"
#include "fakepage.h"
#include "formerror.h"
#include "formmain.h"
#include "modal.h"
#include "page_common.h"
#include "page_indic.h"
#include "page_mode.h"
#include "page_parts.h"
#include "page_shleifs.h"
#include "paramschema.h"
#include "partssg.h"
#include "regdevice.h"
#include "shleifsg.h"
#include "tablerows.h"
#include "validation_ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>

using namespace Checks;
using Doc = T_ComDevice_Config;
using TSetup = std::function<void(T_ComDevice_Config&)>;
Q_DECLARE_METATYPE(TSetup)
using namespace Qt::StringLiterals;

namespace {

// A table page whose switch hides the items of absent expanders, as the loops and relays
// pages do: a click on the switch redraws the table with the new row count, and a fix on a
// hidden item turns the switch off the way the user would.
class TFakeTablePage final : public TFakePage {
public:
    TFakeTablePage(Doc& doc, const QString& table, const QString& hideSwitch,
                   std::optional<TTableRows> rows)
        : TFakePage(doc, {}), Table(new TEditSG(doc, 5, 2, this)), Switch(new QCheckBox(this)),
          m_rows(rows) {
        Table->setObjectName(table);
        Switch->setObjectName(hideSwitch);
        Switch->setChecked(true);
        layout()->addWidget(Switch);
        layout()->addWidget(Table);
        connect(Switch, &QCheckBox::clicked, this, [this] {
            ++Switch_Clicks;
            if (m_rows) m_rows->Hide_Unbound = Switch->isChecked();
            Redraw_();
        });
    }
    void Redraw_() override {
        TFakePage::Redraw_();
        Table->Set_RowCount((m_rows ? m_rows->Row_Count() : 16) + 1);
    }
    QWidget* Go_To(const TCheckFailure& failure) override {
        if (Control_Name(failure.Control) != Table->objectName()) return TFakePage::Go_To(failure);
        if (Row(failure.Item) == 0) Switch->click();
        Table->Set_Current(failure.Col, Row(failure.Item));
        return Table;
    }

    TEditSG* const Table;
    QCheckBox* const Switch;
    int Switch_Clicks = 0;

private:
    int Row(qint32 item) const { return m_rows ? m_rows->Row_Of_Item(item) : item; }

    std::optional<TTableRows> m_rows;
};

void Bind_To_Slot(Doc& doc, int id, qint32 n, qint32 slot) {
    const auto* row = u_DevCommand_Base::Find_Param(id, u_DevCommand_Base::DeviceCurrent);
    doc.Entries(id).at(static_cast<std::size_t>(n - row->First_Index)).Value1 = slot;
}

} // namespace

class TstValidationUi final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<T_RegDevice> m_settings;
    Doc m_doc;
    std::unique_ptr<TFormMain> m_main;
    TPageMode* m_mode = nullptr;
    TPageIndic* m_indic = nullptr;
    TPageParts* m_parts = nullptr;
    TPageCommon* m_common = nullptr;
    TFakeTablePage* m_loops = nullptr;
    TPageShleifs* m_realLoops = nullptr;
    TFakeTablePage* m_reles = nullptr;

    // A main window for the model with the pages the checks below need; the document is
    // clean afterwards (the first showing loads the defaults).
    void Open(quint8 model, bool realLoops = false) {
        u_DevCommand_Base::Set_Current_Device(model);
        m_settings = std::make_unique<T_RegDevice>(m_dir.filePath(u"settings.ini"_s));
        m_main = std::make_unique<TFormMain>(
            *m_settings, m_doc, [this, realLoops](TFormMain& main) { Install(main, realLoops); });
        m_main->show();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        Make_Clean(m_doc, model);
        m_main->Redraw_All();
        m_main->Page(TPageId::Rele)->Redraw_();
    }

    void Install(TFormMain& main, bool realLoops) {
        m_common = new TPageCommon(m_doc, main.StaticTextStatus);
        m_mode = new TPageMode(m_doc, *m_common);
        m_indic = new TPageIndic(m_doc);
        m_parts = new TPageParts(m_doc);
        m_reles = new TFakeTablePage(m_doc, u"SG_Reles"_s, u"chk_Rules_Empty"_s,
                                     TTableRows::Reles(m_doc));
        main.Install_Page(TPageId::Common, m_common);
        main.Install_Page(TPageId::Mode, m_mode);
        main.Install_Page(TPageId::Indic, m_indic);
        main.Install_Page(TPageId::Parts, m_parts);
        main.Install_Page(TPageId::Rele, m_reles);
        m_loops = nullptr;
        m_realLoops = nullptr;
        if (realLoops) {
            m_realLoops = new TPageShleifs(m_doc);
            main.Install_Page(TPageId::Shleifs, m_realLoops);
        } else {
            m_loops = new TFakeTablePage(m_doc, u"SG_Shleifs"_s, u"cb_Shleifs_Empty"_s,
                                         TTableRows::Loops(m_doc));
            main.Install_Page(TPageId::Shleifs, m_loops);
        }
    }

    QWidget* Current_Sheet() const { return m_main->pgc_PagesParam_MS->currentWidget(); }

    void Show_Tab(TPageId id) {
        m_main->pgc_PagesParam_MS->setCurrentWidget(m_main->Tab_Sheet(id));
    }

    // Runs the validation with the error window answered from answers, then Fix.
    bool Validate(std::deque<int> answers, std::vector<QString>* asked = nullptr) {
        Modal::THookScope hook([&answers, asked](QDialog& dialog) {
            auto& form = static_cast<TFormErrorMessage&>(dialog);
            if (asked) asked->push_back(form.ST_Message->text());
            if (answers.empty()) return Modal::mrFix;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        return Validation::Check_All(*m_main);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void cleanup() {
        m_main.reset();
        m_settings.reset();
    }

    void cleanDocumentSaves() {
        Open(7);
        QVERIFY(Validate({}));
    }

    // Fix: the save stops, the page is selected and the field has the focus.
    void fixFocusesField() {
        Open(7);
        m_doc.Set_CountConect(21);
        QVERIFY(!Validate({Modal::mrFix}));
        QCOMPARE(Current_Sheet(), m_main->Tab_Sheet(TPageId::Mode));
        QTRY_COMPARE(QApplication::focusWidget(), m_mode->Mode_SIM_CountConect.Edit);
    }

    // The close box stops the save and moves nothing.
    void closeBoxMovesNothing() {
        Open(7);
        m_doc.Set_CountConect(21);
        Show_Tab(TPageId::Common);
        QVERIFY(!Validate({Modal::mrCancel}));
        QCOMPARE(Current_Sheet(), m_main->Tab_Sheet(TPageId::Common));
        QCOMPARE(m_doc.Get_CountConect(), 21);
    }

    // The window offers set-default for a range failure only, and never Continue.
    void windowButtons() {
        Open(7);
        m_doc.Set_CountConect(21);
        m_doc.Set_SMS_Type(1, 1);
        QStringList shown; // the visible buttons, the default one marked
        Modal::THookScope hook([&shown](QDialog& dialog) {
            auto& form = static_cast<TFormErrorMessage&>(dialog);
            QStringList buttons;
            for (QPushButton* b : {form.B_Continue, form.B_Default, form.B_Cancel})
                if (!b->isHidden()) buttons << (b->isDefault() ? u"*"_s : QString()) + b->text();
            shown << buttons.join(u'|');
            return shown.size() == 1 ? Modal::mrOk : Modal::mrFix;
        });
        QVERIFY(!Validation::Check_All(*m_main));
        QCOMPARE(shown,
                 QStringList({u"Установить \"по-умолчанию\"|*Исправить"_s, u"*Исправить"_s}));
    }

    // Set-default stores the default, redraws its page and goes on to the next failure.
    void defaultThenNextFailure() {
        Open(7);
        m_doc.Set_CountConect(21);
        m_doc.Set_Indic_Sirena(1000);
        std::vector<QString> asked;
        QVERIFY(!Validate({Modal::mrOk, Modal::mrFix}, &asked));
        QCOMPARE(asked.size(), std::size_t{2});
        QCOMPARE(m_doc.Get_CountConect(), 3);
        QCOMPARE(m_mode->Mode_SIM_CountConect.Edit->text(), u"3"_s); // the page redrawn
        QCOMPARE(m_doc.Get_Indic_Sirena(), 1000);
        QCOMPARE(Current_Sheet(), m_main->Tab_Sheet(TPageId::Indic));
    }

    // A digit text beyond the 32-bit range is kept as the largest value, so the range rule
    // offers the default instead of passing a wrapped small number.
    void saturatedTextOffersDefault() {
        Open(7);
        const std::optional<qint32> typed = Parse_Digits(u"4294967299");
        QVERIFY(typed);
        m_doc.Set_CountConect(*typed);
        std::vector<QString> asked;
        QVERIFY(Validate({Modal::mrOk}, &asked));
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(m_doc.Get_CountConect(), 3);
    }

    // The partitions page is redrawn after its default even while another page is shown.
    void partsRedrawnOffScreen() {
        Open(10);
        m_doc.Set_Part_Delay(3, 0);
        m_parts->Redraw_();
        QCOMPARE(m_parts->SG_Parts()->Cells(1, 3), u"0"_s);
        Show_Tab(TPageId::Common);
        QVERIFY(Validate({Modal::mrOk}));
        QCOMPARE(m_doc.Get_Part_Delay(3), 90);
        QCOMPARE(m_parts->SG_Parts()->Cells(1, 3), u"90"_s); // redrawn
        QCOMPARE(Current_Sheet(), m_main->Tab_Sheet(TPageId::Common));
    }

    // A fix on a loop the hide switch hides turns the switch off, then selects its row.
    void hiddenLoopRow() {
        Open(10);
        Bind_To_Slot(m_doc, 53, 17, 2);
        m_doc.Set_Shleif_Type(18, 1);
        m_doc.Set_Shleif_Delay(18, 0);
        m_loops->Redraw_();
        QVERIFY(!Validate({Modal::mrFix}));
        QCOMPARE(m_loops->Switch_Clicks, 1);
        QVERIFY(!m_loops->Switch->isChecked());
        QCOMPARE(m_loops->Table->Row(), 18);
        QCOMPARE(m_loops->Table->Col(), 2);
    }

    // The same with the loops page itself: its switch goes off, its table shows the loop.
    void hiddenLoopRowRealPage() {
        Open(10, true);
        m_doc.Set_Shleif_Type(18, 1);
        m_doc.Set_Shleif_Delay(18, 0);
        m_realLoops->Redraw_();
        QVERIFY(m_realLoops->cb_Shleifs_Empty->isChecked());
        QCOMPARE(m_realLoops->Shleif_Row(18), 0);
        QVERIFY(!Validate({Modal::mrFix}));
        QVERIFY(!m_realLoops->Hide_Unbound());
        QVERIFY(!m_realLoops->cb_Shleifs_Empty->isChecked());
        QCOMPARE(m_realLoops->SG_Shleifs()->Row(), m_realLoops->Shleif_Row(18));
        QCOMPARE(m_realLoops->SG_Shleifs()->Row(), 18);
        QCOMPARE(m_realLoops->SG_Shleifs()->Col(), 2);
    }

    void hiddenReleRow() {
        Open(10);
        m_doc.Set_Rele_Type_All(5, 1);
        m_doc.Set_Rele_Delay_All(5, 0);
        QVERIFY(!Validate({Modal::mrFix}));
        QVERIFY(!m_reles->Switch->isChecked());
        QCOMPARE(m_reles->Table->Row(), 5);
        QCOMPARE(m_reles->Table->Col(), 2);
    }

    // A bound output keeps the switch on and is found at its shown row.
    void shownReleRow() {
        Open(10);
        Bind_To_Slot(m_doc, 67, 6, 1);
        m_reles->Redraw_();
        m_doc.Set_Rele_Type_All(6, 1);
        m_doc.Set_Rele_Delay_All(6, 0);
        QVERIFY(!Validate({Modal::mrFix}));
        QCOMPARE(m_reles->Switch_Clicks, 0);
        QVERIFY(m_reles->Switch->isChecked());
        QCOMPARE(m_reles->Table->Row(), 5);
    }

    // A page that has not been built yet: the jump stops at its tab.
    void pageNotBuilt() {
        Open(7);
        m_doc.Set_SMS_Type(2, 1);
        QVERIFY(!Validate({Modal::mrFix}));
        QCOMPARE(Current_Sheet(), m_main->Tab_Sheet(TPageId::SMS));
    }

    // A hidden tab is not searched for, and a field that cannot take the focus keeps none.
    void gotoItemGuards() {
        Open(7); // one common exit delay: the partitions tab is hidden
        Show_Tab(TPageId::Common);
        QLineEdit* sirena = m_indic->Indic_Sirena.Edit;
        m_main->GotoItem(TPageId::Parts, sirena);
        QCOMPARE(Current_Sheet(), m_main->Tab_Sheet(TPageId::Common));
        QVERIFY(!sirena->hasFocus());

        sirena->setEnabled(false);
        m_main->GotoItem(TPageId::Indic, sirena);
        QCOMPARE(Current_Sheet(), m_main->Tab_Sheet(TPageId::Indic));
        QVERIFY(!sirena->hasFocus());

        sirena->setEnabled(true);
        QLineEdit* hidden = m_indic->Indic_DropKTS_Time.Edit; // the model has no panic time
        Show_Tab(TPageId::Common);
        m_main->GotoItem(TPageId::Indic, hidden);
        QVERIFY(!hidden->hasFocus());

        m_main->GotoItem(TPageId::Indic, sirena);
        QTRY_VERIFY(sirena->hasFocus());
    }

    // "Исправить" on each failure of the mode, indication, partitions and common checks
    // lands on its page and control; on the partitions table, at the partition's row.
    void fixLandsOnTheControl_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<QString>("check");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        const auto row = [](const char* name, int model, TSetup setup, const char* check, int sub,
                            TPageId page, const char* control) {
            QTest::newRow(name) << model << setup << QString::fromLatin1(check) << sub
                                << static_cast<int>(page) << QString::fromLatin1(control);
        };
        row(
            "attempts", 7, [](Doc& d) { d.Set_CountConect(21); }, "Check_Mode", 1, TPageId::Mode,
            "E_Mode_SIM_CountConect");
        row(
            "return delay", 7,
            [](Doc& d) {
                d.Set_SIM_Mode(2);
                d.Set_SIM_Delay(0);
            },
            "Check_Mode", 2, TPageId::Mode, "E_Mode_SIMDelay");
        row(
            "standby period", 7, [](Doc& d) { d.Set_Indic_DutyDelay(49); }, "Check_Indic", 1,
            TPageId::Indic, "E_Indic_DutyDelay");
        row(
            "indicator reset", 7, [](Doc& d) { d.Set_Indic_ExtIndic(0); }, "Check_Indic", 2,
            TPageId::Indic, "E_Indic_ExtIndic");
        row(
            "siren time", 7, [](Doc& d) { d.Set_Indic_Sirena(1000); }, "Check_Indic", 3,
            TPageId::Indic, "E_Indic_Sirena");
        row(
            "exit delay of partition 3", 31, [](Doc& d) { d.Set_Part_Delay(3, 181); },
            "Check_Parts", 3, TPageId::Parts, "SG_Parts");
        row(
            "balance period 1", 7, [](Doc& d) { d.Set_BalanceDelay(1, 49); }, "Check_Common", 1,
            TPageId::Common, "E_Common_BalanceDelay1");
        row(
            "balance period 2", 7, [](Doc& d) { d.Set_BalanceDelay(2, 49); }, "Check_Common", 2,
            TPageId::Common, "E_Common_BalanceDelay2");
        row(
            "balance code 1", 7, [](Doc& d) { d.Set_BalanceDelay(1, 5); }, "Check_Common", 3,
            TPageId::Common, "E_Common_BalancePhone1");
        row(
            "balance code 2", 7, [](Doc& d) { d.Set_BalanceDelay(2, 5); }, "Check_Common", 4,
            TPageId::Common, "E_Common_BalancePhone2");
        row(
            "threshold 1", 7, [](Doc& d) { d.Set_BalanceVal(1, 0); }, "Check_Common", 5,
            TPageId::Common, "E_Common_BalanceVal1");
        row(
            "threshold 2", 7, [](Doc& d) { d.Set_BalanceVal(2, 256); }, "Check_Common", 6,
            TPageId::Common, "E_Common_BalanceVal2");
        row(
            "channel period", 7, [](Doc& d) { d.Set_ChanalControl_Period(256); }, "Check_Common", 7,
            TPageId::Common, "E_Common_ChanalControl_Period");
        row(
            "short password", 7, [](Doc& d) { d.Set_Password(u"123"_s); }, "Check_Common", 8,
            TPageId::Common, "E_Common_Password");
        row(
            "no password", 12, [](Doc& d) { d.Set_Password({}); }, "Check_Common", 9,
            TPageId::Common, "E_Common_Password");
    }
    void fixLandsOnTheControl() {
        QFETCH(int, model);
        QFETCH(TSetup, setup);
        QFETCH(QString, check);
        QFETCH(int, sub);
        QFETCH(int, page);
        QFETCH(QString, control);
        Open(static_cast<quint8>(model));
        setup(m_doc);
        m_main->Redraw_All();
        Show_Tab(TPageId::Shleifs);
        TCheckScript asked;
        Checks::Check_All(m_doc, Validation::Read_Facts(*m_main), asked);
        QCOMPARE(asked.Checks_Asked().value(0), check);
        QCOMPARE(asked.Asked.front().Sub, sub);
        QVERIFY(!Validate({Modal::mrFix}));
        QCOMPARE(Current_Sheet(), m_main->Tab_Sheet(static_cast<TPageId>(page)));
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), control);
        if (control == u"SG_Parts"_s) {
            QCOMPARE(m_parts->SG_Parts()->Row(), 3);
            QCOMPARE(m_parts->SG_Parts()->Col(), 1);
        }
    }

    // Absent channel controls read as IP addresses and unequal servers.
    void factsWithoutChannelPages() {
        Open(7);
        const TCheckFacts facts = Validation::Read_Facts(*m_main);
        QVERIFY(facts.GPRS_Server_IsIP[5]);
        QVERIFY(facts.LAN_Server_IsIP[2]);
        QVERIFY(!facts.GPRS_Equal);
    }
};

QTEST_MAIN(TstValidationUi)
#include "tst_validation_ui.moc"
