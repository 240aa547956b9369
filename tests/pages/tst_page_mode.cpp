/*
 * Checks the mode page per model: which captions, list items and rows it shows, that building and
 * drawing leave the document untouched, that unloading writes the edited values back, and how the
 * SIM mode, arming box, accelerometer label and converter protocol react to input. Each offscreen
 * case opens the page through a page driver built by Make_Page, which pairs it with a common page
 * of its own. cleanup closes that page after every case, so each case opens its own. The last case
 * starts the whole program and switches models, so the guard and common groups move onto the
 * common page and back.
 */
#include "comdeviceconfig.h"
#include "help.h"
#include "page_common.h"
#include "page_mode.h"
#include "pagedriver.h"
#include "programfixture.h"
#include "shellfixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The mode page beside a common page of its own, which hosts its groups on models without
// SIM modes.
TPageMode* Make_Page(T_ComDevice_Config& doc, QWidget* parent) {
    // The common page is sized and built before the mode page exists, because TPageMode takes it
    // by reference and may place its groups on it; both widgets are children of parent and go with
    // it.
    auto* common = new TPageCommon(doc, new QLabel(parent), parent);
    common->setGeometry(0, 0, 1000, 640);
    common->Create_();
    return new TPageMode(doc, *common, parent);
}

// Collects a combo box's item texts in order so a whole list is compared in one QCOMPARE; an empty
// combo gives an empty list.
QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

// The mode page offscreen, and in the whole program for the model switches that move its
// groups onto the common page and back.
class TstPageMode final : public QObject {
    Q_OBJECT

    TPageDriver<TPageMode> m_page{Make_Page};

private Q_SLOTS:
    // Runs after every case and every data row, so no page carries over into the next one.
    void cleanup() { m_page.Close(); }

    void captionsAndItemsPerModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("lockCaption");
        QTest::addColumn<QString>("unlockCaption");
        QTest::addColumn<QStringList>("smsItems");
        QTest::addColumn<int>("lockHelp");
        QTest::addColumn<bool>("guard");
        // For example, model 2 shows only the SMS row (false, false, false, true, false, false),
        // while model 7 adds the GSM-off time row that model 14 lacks.
        QTest::addColumn<QList<bool>>("rows"); // accel, main channel, reserve, SMS, antenna, time
        // Model 14 takes the relay caption for unlocking; the other three rows take the fire
        // caption.
        const QString fire = u"При снятии сначала выполняется сброс пожарных шлейфов и сирены"_s;
        const QString relay = u"При снятии сначала выполняется сброс реле с режимом \"сирена\""_s;
        const QStringList three = {u"запрещено"_s, u"только постановка/снятие"_s,
                                   u"полное управление"_s};
        const QStringList two = {u"запрещено"_s, u"разрешено"_s};
        QTest::newRow("14") << 14
                            << u"Запрещена постановка на охрану при отсутствии связи с пультом"_s
                            << relay << three << 224 << true
                            << QList<bool>{true, true, true, true, false, false};
        QTest::newRow("2") << 2
                           << u"Запрещена постановка на охрану при отсутствии связи с пультом по "
                              u"GPRS"_s
                           << fire << three << 224 << true
                           << QList<bool>{false, false, false, true, false, false};
        QTest::newRow("7") << 7
                           << u"Запрещена постановка на охрану при отсутствии связи с пультом"_s
                           << fire << three << 224 << true
                           << QList<bool>{true, true, true, true, false, true};
        QTest::newRow("26") << 26
                            << u"Запрещена постановка на охрану при отсутствии связи с пультом по "
                               u"GPRS"_s
                            << fire << two << 224 << false // no arming box, relays or fob
                            << QList<bool>{true, false, true, true, true, false};
    }
    // isVisible holds only when every ancestor is shown, so these checks also need the driver to
    // show the page's window.
    void captionsAndItemsPerModel() {
        QFETCH(int, model);
        QFETCH(QString, lockCaption);
        QFETCH(QString, unlockCaption);
        QFETCH(QStringList, smsItems);
        QFETCH(int, lockHelp);
        QFETCH(bool, guard);
        QFETCH(QList<bool>, rows);
        QVERIFY(m_page.Open(static_cast<quint8>(model)));
        const TPageMode& p = *m_page.P;
        QCOMPARE(p.Mode_LockNoIP.Edit->text(), lockCaption);
        QCOMPARE(p.Mode_UnlockMode.Edit->text(), unlockCaption);
        QCOMPARE(Items(p.Mode_RuleSMS.Edit), smsItems);
        // The help context of the arming box is 224 for every model in the table.
        QCOMPARE(Help::Help_Context(p.Mode_LockNoIP.Edit), lockHelp);
        QVERIFY(p.GB_Mode_ModeSIM->isVisible());
        QVERIFY(!p.GB_Mode_KonvertDevice->isVisible());
        QCOMPARE(p.GB_Mode_GuardDevice->isVisible(), guard);
        QVERIFY(p.GB_Mode_Common->isVisible());
        QVERIFY(p.Mode_LogEnable.Edit->isVisible());
        // Built in the order of the rows column so one comparison reports the whole pattern of
        // shown rows.
        const QList<bool> shown = {
            p.Mode_Accel.Edit->isVisible(),        p.Mode_MasterIP.Edit->isVisible(),
            p.Mode_PowerOffMode.Edit->isVisible(), p.Mode_RuleSMS.Edit->isVisible(),
            p.Mode_TypeGSM.Edit->isVisible(),      p.Mode_TimeGSMOff.Edit->isVisible()};
        QCOMPARE(shown, rows);
        // The ranges sit on the spin helpers: 1 to 20 connections and at most 120 for the SIM
        // delay.
        QCOMPARE(p.Mode_SIM_CountConect.UpDown->Min(), 1);
        QCOMPARE(p.Mode_SIM_CountConect.UpDown->Max(), 20);
        QCOMPARE(p.Mode_SIMDelay.UpDown->Max(), 120);
        // Saves a picture named per model, for example mode_14.png.
        m_page.Grab(u"mode_%1.png"_s.arg(model));
    }

    void logFileRowOnlyWithItsParameter_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("shown");
        QTest::newRow("2") << 2 << true;
        QTest::newRow("14") << 14 << true;
        QTest::newRow("26") << 26 << true;
        // No "lf" in their schema: a tick there would never reach the file.
        QTest::newRow("12 without the LOG file") << 12 << false;
        QTest::newRow("29 without the LOG file") << 29 << false;
        QTest::newRow("30 without the LOG file") << 30 << false;
        QTest::newRow("31 without the LOG file") << 31 << false;
    }
    // The LOG-file box is offered only where the model keeps the LOG file; its group still
    // shows the rows it has, whichever page it stands on.
    void logFileRowOnlyWithItsParameter() {
        QFETCH(int, model);
        QFETCH(bool, shown);
        QVERIFY(m_page.Open(static_cast<quint8>(model)));
        const TPageMode& p = *m_page.P;
        // isVisibleTo is used rather than isVisible, because on models without SIM modes the group
        // stands on the common page, which may not be the current tab.
        QCOMPARE(p.Mode_LogEnable.Edit->isVisibleTo(p.GB_Mode_Common), shown);
        // The group must be visible within whichever parent holds it, the mode page or the common
        // page.
        QVERIFY(p.GB_Mode_Common->isVisibleTo(p.GB_Mode_Common->parentWidget()));
        // At least one of these two rows stays, so the group never shows empty.
        QVERIFY(p.Mode_PowerOffMode.Edit->isVisibleTo(p.GB_Mode_Common) ||
                p.Mode_RuleSMS.Edit->isVisibleTo(p.GB_Mode_Common));
    }

    // The 18 kHz models caption the arming box with the transmitter's name.
    void armingCaptionOf18kHzModels() {
        // Model 30 stands here for the 18 kHz models.
        QVERIFY(m_page.Open(30));
        QCOMPARE(m_page.P->Mode_LockNoIP.Edit->text(),
                 u"Запрещена постановка на охрану при отсутствии связи с УТ"_s);
    }

    void buildingAndDrawingWriteNothing_data() {
        QTest::addColumn<int>("model");
        for (int model : {2, 7, 12, 14, 23, 26, 29})
            QTest::addRow("%d", model) << model;
    }
    void buildingAndDrawingWriteNothing() {
        QFETCH(int, model);
        // The document is seeded with the reserve SIM mode, a ticked arming box and SMS control 0,
        // so any write made by Create_, Redraw_ or the two channel handlers shows as a difference
        // in the snapshot.
        QVERIFY(m_page.Open(static_cast<quint8>(model), [](T_ComDevice_Config& doc) {
            doc.Set_SIM_Mode(2);
            doc.Set_Mode_LockNoIP(true);
            doc.Set_SMS_Control(0);
        }));
        // Taken after Open, so only writes by the calls below count.
        const QStringList before = Document_Snapshot(*m_page.Doc);
        m_page.P->Create_();
        m_page.P->Redraw_();
        // The channel handlers are included because they tick and enable the arming box; they must
        // change widgets only.
        m_page.P->Mode_LockNoIP_GPRS_Enable(true);
        m_page.P->Mode_LockNoIP_LAN_Enable(false);
        QCOMPARE(Document_Snapshot(*m_page.Doc), before);
    }

    // Empty number edits store 0 for the validation to judge; the rest as shown.
    void unloadWritesBack() {
        QVERIFY(m_page.Open(7));
        TPageMode& p = *m_page.P;
        Retype(p.Mode_SIM_CountConect.Edit, QString());
        // A real click on the reserve radio; the document then expects SIM mode 2.
        QTest::mouseClick(p.RB_Mode_SIMRezerv, Qt::LeftButton);
        Retype(p.Mode_SIMDelay.Edit, QString());
        p.Mode_SIM_Master.Edit->setCurrentIndex(1);
        p.Mode_Accel.Edit->setValue(0);
        p.Mode_TimeGSMOff.Edit->setCurrentIndex(1);
        // The click toggles the LOG box. The document then expects false, so for model 7 the box
        // must load ticked.
        p.Mode_LogEnable.Edit->click();
        // Nothing reaches the document before UnLoad_; every value below is read from the widgets
        // there.
        p.UnLoad_();
        const T_ComDevice_Config& doc = *m_page.Doc;
        QCOMPARE(doc.Get_CountConect(), 0);
        QCOMPARE(doc.Get_SIM_Mode(), 2);
        QCOMPARE(doc.Get_SIM_Delay(), 0);
        QCOMPARE(doc.Get_SIM_Master(), 2);
        QCOMPARE(doc.Get_Mode_Accel(), 0);
        QCOMPARE(doc.Get_Mode_TimeGSMOff(), 1);
        QVERIFY(!doc.Get_Mode_LogEnable());
    }

    // The reserve mode alone uses the return delay.
    void simModeEnablesTheDelay() {
        // SIM mode 1 loads as the symmetric radio; in that mode the delay edit and its caption are
        // both greyed.
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) { doc.Set_SIM_Mode(1); }));
        TPageMode& p = *m_page.P;
        QVERIFY(p.RB_Mode_SIMSymmetr->isChecked());
        QVERIFY(!p.Mode_SIMDelay.Edit->isEnabled());
        QVERIFY(!p.Mode_SIMDelay.Caption->isEnabled());
        QTest::mouseClick(p.RB_Mode_SIMRezerv, Qt::LeftButton);
        // QTRY polls, since the enabling may follow the click through the event loop.
        QTRY_VERIFY(p.Mode_SIMDelay.Edit->isEnabled());
        QVERIFY(p.Mode_SIMDelay.UpDown->isEnabled());
        QVERIFY(p.Mode_SIMDelay.Unit->isEnabled());
        // The master SIM list is enabled too in reserve mode.
        QVERIFY(p.Mode_SIM_Master.Edit->isEnabled());
        QTest::mouseClick(p.RB_Mode_SIMSymmetr, Qt::LeftButton);
        QTRY_VERIFY(!p.Mode_SIMDelay.Edit->isEnabled());
        // Setting the document and redrawing, with no click, must reselect the reserve radio and
        // enable the delay again.
        m_page.Doc->Set_SIM_Mode(2);
        p.Redraw_();
        QVERIFY(p.RB_Mode_SIMRezerv->isChecked());
        QVERIFY(p.Mode_SIMDelay.Edit->isEnabled());
    }

    // The arming box remembers the tick the user or the document gave it; the channel pages
    // may tick it back from that memory, never untick it, and always leave it enabled.
    void armingBoxKeepsItsMemory() {
        // Model 14 loads the box ticked, so the remembered tag starts at 1.
        QVERIFY(m_page.Open(14, [](T_ComDevice_Config& doc) { doc.Set_Mode_LockNoIP(true); }));
        TPageMode& p = *m_page.P;
        QCheckBox* lock = p.Mode_LockNoIP.Edit;
        QCOMPARE(p.LockNoIP_Tag(), 1);
        // The box is changed directly, as a channel page does. No handler runs, so the tag stays
        // 1.
        lock->setChecked(false); // a channel page greys and clears it
        lock->setEnabled(false);
        // With false the GPRS handler does not tick the box, yet it enables it again.
        p.Mode_LockNoIP_GPRS_Enable(false);
        QVERIFY(!lock->isChecked());
        QVERIFY(lock->isEnabled());
        // With true the tick comes back from the tag, not from the box's current state.
        p.Mode_LockNoIP_LAN_Enable(true);
        QVERIFY(lock->isChecked());
        // click(), unlike setChecked, runs the handler, so the tag drops to 0.
        lock->click(); // the user unticks it: the memory follows
        QCOMPARE(p.LockNoIP_Tag(), 0);
        // With the tag at 0, even a handler called with true leaves the box unticked.
        p.Mode_LockNoIP_GPRS_Enable(true);
        QVERIFY(!lock->isChecked());
        // setChecked leaves the tag at 0. Clicking the panic button box then runs the shared
        // handler, which takes the tick from the arming box and sets the tag back to 1.
        lock->setChecked(true);
        p.Mode_RadioKTS.Edit->click(); // the panic button box shares the handler
        QCOMPARE(p.LockNoIP_Tag(), 1);
    }

    void accelerometerLabelFollowsTheBar() {
        QVERIFY(m_page.Open(14, [](T_ComDevice_Config& doc) { doc.Set_Mode_Accel(0); }));
        TPageMode& p = *m_page.P;
        // 0 shows as " (выкл)"; any other value shows in brackets, for example 4 as " (4)".
        QCOMPARE(p.Mode_Accel.Unit->text(), u" (выкл)"_s);
        p.Mode_Accel.Edit->setValue(4);
        QCOMPARE(p.Mode_Accel.Unit->text(), u" (4)"_s);
    }

    void converterProtocolNeeds18kHz() {
        QVERIFY(m_page.Open(14));
        TPageMode& p = *m_page.P;
        QVERIFY(!p.Mode_Type18kHz.Edit->isEnabled());
        // The handler is called explicitly after each index change rather than left to the combo's
        // signal. Of the indices tried, only 1 enables the 18 kHz protocol; 2 greys it again.
        p.Mode_DevMode.Edit->setCurrentIndex(1);
        p.CB_Mode_DevMode_Change();
        QVERIFY(p.Mode_Type18kHz.Edit->isEnabled());
        QVERIFY(p.Mode_Type18kHz.Caption->isEnabled());
        p.Mode_DevMode.Edit->setCurrentIndex(2);
        p.CB_Mode_DevMode_Change();
        QVERIFY(!p.Mode_Type18kHz.Edit->isEnabled());
    }

    // Without SIM modes the guard and common groups stand on the common page under the
    // password; with them again, they come back to their own page, shown.
    void groupsMoveToTheCommonPageAndBack() {
        TProgramFixture fixture;
        QVERIFY(fixture.IsValid());
        const auto program = fixture.Start(14);
        QVERIFY(program);
        TFormMain& main = program->Main();
        // The window is shown and exposed so that the geometry and visibility checks below see
        // real values.
        QVERIFY(Show_Exposed(main));
        auto* common = static_cast<TPageCommon*>(main.Page(TPageId::Common));
        auto* mode = static_cast<TPageMode*>(main.Page(TPageId::Mode));
        // This follows the program's model switch: every page unloads first, then the command
        // layer and the document get the new model, and only then are all pages built and drawn
        // for it.
        const auto Switch_To = [&](quint8 model) {
            main.UnLoad_All();
            u_DevCommand_Base::Set_Current_Device(model);
            program->Document().Set_Device(model);
            main.Create_All();
            main.Redraw_All();
        };
        // Model 12 has no SIM modes, so the mode tab is hidden and its groups are reparented to
        // the common page.
        Switch_To(12);
        QVERIFY(!main.pgc_PagesParam_MS->isTabVisible(static_cast<int>(TPageId::Mode)));
        QVERIFY(mode->On_Common_Page());
        QCOMPARE(mode->GB_Mode_GuardDevice->parentWidget(), common);
        QVERIFY(mode->GB_Mode_GuardDevice->isVisibleTo(common));
        QVERIFY(mode->GB_Mode_Common->isVisibleTo(common));
        const QLineEdit* password = common->Common_Password.Edit;
        // Bottom edge of the password edit in common-page coordinates; the guard group must start
        // below it.
        const int below = password->mapTo(common, QPoint(0, password->height())).y();
        QVERIFY(mode->GB_Mode_GuardDevice->y() > below);
        // Below the channel check of the page rather than over it.
        QVERIFY(mode->GB_Mode_GuardDevice->y() >
                common->GB_Common_ChanalControl->geometry().bottom());
        // The common group follows the guard group, and the common page's minimum height reaches
        // past its bottom, so nothing is cut off.
        QVERIFY(mode->GB_Mode_Common->y() > mode->GB_Mode_GuardDevice->geometry().bottom());
        QVERIFY(common->minimumHeight() > mode->GB_Mode_Common->geometry().bottom());
        // In this layout the phone numbers group of the common page is hidden.
        QVERIFY(!common->G_PhonesNumber->isVisibleTo(common));
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Common));
        // The picture is saved next to the executable.
        QVERIFY(main.grab().save(QCoreApplication::applicationDirPath() +
                                 u"/common_without_sim_modes.png"_s));

        // Back on model 14, the groups return to the mode page.
        Switch_To(14);
        QVERIFY(main.pgc_PagesParam_MS->isTabVisible(static_cast<int>(TPageId::Mode)));
        QVERIFY(!mode->On_Common_Page());
        QCOMPARE(mode->GB_Mode_Common->parentWidget(), mode);
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Mode));
        // QTRY because switching the tab shows the page through events.
        QTRY_VERIFY(mode->GB_Mode_GuardDevice->isVisible());
        QVERIFY(mode->GB_Mode_Common->isVisible());
        QVERIFY(mode->GB_Mode_ModeSIM->isVisible());
        QVERIFY(mode->GB_Mode_GuardDevice->y() > mode->GB_Mode_ModeSIM->geometry().bottom());
        // The common page gets back its phone numbers, and its channel check again stands below
        // the balance parameters.
        QVERIFY(common->G_PhonesNumber->isVisibleTo(common));
        QVERIFY(common->GB_Common_ChanalControl->y() > common->G_Common_ParamBalance->y());
    }
};

QTEST_MAIN(TstPageMode)
#include "tst_page_mode.moc"
