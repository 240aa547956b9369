#include "devicescope.h"
#include "pagekeys.h"
#include "pagetable.h"
#include "programfixture.h"
#include "shellfixture.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using enum TPageId;

Q_DECLARE_METATYPE(TPageId)

namespace {

constexpr int Model_509x = 7;  // hides the partitions tab between loops and relays
constexpr int Model_18k4 = 29; // hides runs of tabs: after the common page, between
                               // indication and relays, between keys and logs

int Index(TPageId id) {
    return static_cast<int>(id);
}

// Where a switch of pages left the window.
struct TLanding {
    int Current = -1;   // the tab widget's page
    int Selected = -1;  // the tab row's selected tab
    bool Shown = false; // the selected tab is one the model shows
    QString Focus;      // the focus widget's name
};

TLanding Landing(const TFormMain& main) {
    const QTabWidget* tabs = main.pgc_PagesParam_MS;
    const int selected = tabs->tabBar()->currentIndex();
    QWidget* focus = QApplication::focusWidget();
    return {tabs->currentIndex(), selected,
            selected >= 0 && tabs->isTabVisible(selected) && tabs->currentWidget()->isVisible(),
            focus ? focus->objectName() : u"<none>"_s};
}

// The named control of a page; the tab row when unnamed.
QWidget* Control_Of(TFormMain& main, TPageId page, const QString& name) {
    if (name.isEmpty()) return main.pgc_PagesParam_MS->tabBar();
    return main.Tab_Sheet(page)->findChild<QWidget*>(name);
}

void Click_Tab(TFormMain& main, TPageId page) {
    QTabBar* bar = main.pgc_PagesParam_MS->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Index(page)).center());
}

} // namespace

class TstPageKeys final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;
    std::unique_ptr<TProgramFixture> m_fixture;

    // The program on model with every page made, the target page remembering its control
    // Remembered (when named), the focus on Control of page From; then Act, and where the
    // window stands after it.
    std::optional<TLanding> Land(int model, TPageId from, const QString& control, TPageId target,
                                 const QString& remembered,
                                 const std::function<void(TFormMain&, QWidget*)>& act) {
        const auto program = m_fixture->Start(model);
        TFormMain& main = program->Main();
        main.show();
        QApplication::setActiveWindow(&main);
        if (!QTest::qWaitForWindowActive(&main)) return std::nullopt;
        for (const TPageInfo& info : Page_Table)
            main.Page(info.Id);
        QTabWidget* tabs = main.pgc_PagesParam_MS;
        if (!remembered.isEmpty()) {
            tabs->setCurrentIndex(Index(target));
            QWidget* w = Control_Of(main, target, remembered);
            if (w == nullptr) return std::nullopt;
            w->setFocus(Qt::MouseFocusReason);
        }
        tabs->setCurrentIndex(Index(from));
        QWidget* start = Control_Of(main, from, control);
        if (start == nullptr || !start->isVisible()) return std::nullopt;
        start->setFocus(Qt::MouseFocusReason);
        if (!start->hasFocus()) return std::nullopt;
        act(main, start);
        return Landing(main);
    }

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TProgramFixture>();
        QVERIFY(m_fixture->IsValid());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void nextShownTab_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<QList<int>>("disabled");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("expected");
        const QList<int> none;
        QTest::newRow("plain step") << 5 << none << none << 1 << true << 2;
        QTest::newRow("over a hidden tab") << 5 << QList<int>{2} << none << 1 << true << 3;
        QTest::newRow("back over a hidden tab") << 5 << QList<int>{2} << none << 3 << false << 1;
        QTest::newRow("over a run") << 6 << QList<int>{2, 3, 4} << none << 1 << true << 5;
        QTest::newRow("over a disabled tab") << 5 << none << QList<int>{2} << 1 << true << 3;
        QTest::newRow("round the end") << 5 << none << none << 4 << true << 0;
        QTest::newRow("round the start") << 5 << none << none << 0 << false << 4;
        QTest::newRow("round the end over hidden")
            << 5 << QList<int>{0, 4} << none << 3 << true << 1;
        QTest::newRow("round the start over hidden")
            << 5 << QList<int>{0, 4} << none << 1 << false << 3;
        QTest::newRow("from a hidden tab") << 5 << QList<int>{2} << none << 2 << false << 1;
        QTest::newRow("no other tab shown") << 3 << QList<int>{0, 2} << none << 1 << true << -1;
        QTest::newRow("one tab") << 1 << none << none << 0 << false << -1;
        QTest::newRow("no tab") << 0 << none << none << -1 << true << -1;
    }

    // The step over the tab row alone, away from any window.
    void nextShownTab() {
        QFETCH(int, count);
        QFETCH(QList<int>, hidden);
        QFETCH(QList<int>, disabled);
        QFETCH(int, current);
        QFETCH(bool, next);
        QFETCH(int, expected);
        QTabWidget tabs;
        for (int i = 0; i < count; ++i)
            tabs.addTab(new QWidget, QString::number(i));
        if (current >= 0) tabs.setCurrentIndex(current);
        for (const int i : hidden)
            tabs.setTabVisible(i, false);
        for (const int i : disabled)
            tabs.setTabEnabled(i, false);
        if (current >= 0) tabs.setCurrentIndex(current);
        QCOMPARE(tabs.currentIndex(), current);
        QCOMPARE(Page_Keys::Next_Shown_Tab(tabs, next), expected);
    }

    void keysWalkTheShownTabs_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<TPageId>("from");
        QTest::addColumn<QString>("control"); // on page from; empty: the tab row
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<TPageId>("target");
        QTest::addColumn<QString>("remembered"); // what the target page was left on
        const int tab = Qt::Key_Tab;
        const int backtab = Qt::Key_Backtab;
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = (Qt::ControlModifier | Qt::ShiftModifier).toInt();
        const QString none;
        // Over the partitions tab that 509x hides, both ways.
        QTest::newRow("509x tab row, next")
            << Model_509x << Shleifs << none << tab << ctrl << Rele << none;
        QTest::newRow("509x table, next")
            << Model_509x << Shleifs << u"SG_Shleifs"_s << tab << ctrl << Rele << none;
        QTest::newRow("509x drop-down list, next")
            << Model_509x << Shleifs << u"CB_Shleif_AlarmRepeat"_s << tab << ctrl << Rele
            << u"CB_Rele_ActiveTamper"_s;
        QTest::newRow("509x field, next")
            << Model_509x << Shleifs << u"E_Shleif_ExitDelay"_s << tab << ctrl << Rele << none;
        QTest::newRow("509x check box, next") << Model_509x << Shleifs << u"CB_Shleif_EnterEnable"_s
                                              << tab << ctrl << Rele << u"SG_Reles"_s;
        QTest::newRow("509x tab row, previous")
            << Model_509x << Rele << none << backtab << ctrlShift << Shleifs << u"SG_Shleifs"_s;
        QTest::newRow("509x table, previous")
            << Model_509x << Rele << u"SG_Reles"_s << backtab << ctrlShift << Shleifs << none;
        QTest::newRow("509x check box, previous")
            << Model_509x << Rele << u"CB_Rele_ActiveKTS"_s << backtab << ctrlShift << Shleifs
            << u"E_Shleif_ExitDelay"_s;
        QTest::newRow("509x previous as Ctrl+Shift+Tab")
            << Model_509x << Rele << u"SG_Reles"_s << tab << ctrlShift << Shleifs << none;
        QTest::newRow("509x previous as Ctrl+Backtab")
            << Model_509x << Rele << u"SG_Reles"_s << backtab << ctrl << Shleifs << none;
        // Controls that take keys of their own, where no tab is hidden.
        QTest::newRow("509x drop-down list of the mode page")
            << Model_509x << Mode << u"CB_Mode_SIM_Master"_s << tab << ctrl << Indic << none;
        QTest::newRow("509x slider") << Model_509x << Mode << u"TB_Mode_Accel"_s << backtab
                                     << ctrlShift << Common << u"E_Common_Password"_s;
        QTest::newRow("509x radio button")
            << Model_509x << SMS << u"RB_SMS_ModeDouble"_s << tab << ctrl << SMSK << none;
        QTest::newRow("509x siren partitions cell")
            << Model_509x << Indic << u"SG_Indic_Sirena_Parts"_s << tab << ctrl << Shleifs << none;
        QTest::newRow("509x page button")
            << Model_509x << Keys << u"B_KeyPartClear"_s << tab << ctrl << SMS << none;
        // Round the ends of the row.
        QTest::newRow("509x check list, last to first")
            << Model_509x << Logs << u"chklst_LogsType"_s << tab << ctrl << Common
            << u"E_Common_KEYOld"_s;
        QTest::newRow("509x log table, last to first")
            << Model_509x << Logs << u"sg_Logs"_s << tab << ctrl << Common << none;
        QTest::newRow("509x tab row, last to first")
            << Model_509x << Logs << none << tab << ctrl << Common << none;
        QTest::newRow("509x field, first to last")
            << Model_509x << Common << u"E_Common_KEY"_s << backtab << ctrlShift << Logs
            << u"chklst_LogsType"_s;
        QTest::newRow("509x tab row, first to last")
            << Model_509x << Common << none << backtab << ctrlShift << Logs << none;
        QTest::newRow("509x check box, first to last")
            << Model_509x << Common << u"CB_Common_ChanalControl_List_SIM1"_s << backtab
            << ctrlShift << Logs << u"sg_Logs"_s;
        // Runs of hidden tabs.
        QTest::newRow("18 kHz 4 field, over the mode tab")
            << Model_18k4 << Common << u"E_Common_Password"_s << tab << ctrl << Indic << none;
        QTest::newRow("18 kHz 4 drop-down list, back over the mode tab")
            << Model_18k4 << Indic << u"CB_Indic_Mode"_s << backtab << ctrlShift << Common
            << u"CB_Mode_PowerOffMode"_s;
        QTest::newRow("18 kHz 4 tab row, over loops and partitions")
            << Model_18k4 << Indic << none << tab << ctrl << Rele << none;
        QTest::newRow("18 kHz 4 table, over the phone pages")
            << Model_18k4 << Keys << u"SG_Keys"_s << tab << ctrl << Logs << u"sg_Logs"_s;
        QTest::newRow("18 kHz 4 check list, back over the phone pages")
            << Model_18k4 << Logs << u"chklst_LogsType"_s << backtab << ctrlShift << Keys << none;
    }

    // Ctrl+Tab and Ctrl+Shift+Tab go to the next and previous tab the model shows, round the
    // ends, from any control of the pages, and land where a click on that tab lands: the tab
    // selected, its page shown, the focus on what the page remembered.
    void keysWalkTheShownTabs() {
        QFETCH(int, model);
        QFETCH(TPageId, from);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(TPageId, target);
        QFETCH(QString, remembered);
        const auto press = [&](TFormMain&, QWidget* start) {
            QTest::keyClick(start, static_cast<Qt::Key>(key),
                            Qt::KeyboardModifiers::fromInt(modifiers));
        };
        const auto click = [target](TFormMain& main, QWidget*) { Click_Tab(main, target); };
        const std::optional<TLanding> keyed = Land(model, from, control, target, remembered, press);
        QVERIFY(keyed);
        QCOMPARE(keyed->Current, Index(target));
        QCOMPARE(keyed->Selected, Index(target));
        QVERIFY(keyed->Shown);
        if (!remembered.isEmpty()) QCOMPARE(keyed->Focus, remembered);
        const std::optional<TLanding> clicked =
            Land(model, from, control, target, remembered, click);
        QVERIFY(clicked);
        QCOMPARE(clicked->Current, Index(target));
        QCOMPARE(keyed->Focus, clicked->Focus);
    }
};

QTEST_MAIN(TstPageKeys)
#include "tst_pagekeys.moc"
