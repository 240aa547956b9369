#include "devicescope.h"
#include "pagekeys.h"
#include "pagetable.h"
#include "programfixture.h"
#include "shellfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QShortcut>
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

// The named control of a page, or of the buttons under the pages; the tab row when unnamed.
QWidget* Control_Of(TFormMain& main, TPageId page, const QString& name) {
    if (name.isEmpty()) return main.pgc_PagesParam_MS->tabBar();
    if (auto* control = main.Tab_Sheet(page)->findChild<QWidget*>(name)) return control;
    return main.pnl_ButtonMain->findChild<QWidget*>(name);
}

// The focus on Control, a table with a cell of its own current, as a click leaves it.
bool Focus_On(QWidget& control) {
    if (auto* table = qobject_cast<QAbstractItemView*>(&control); table && table->model())
        table->setCurrentIndex(table->model()->index(0, 1));
    control.setFocus(Qt::MouseFocusReason);
    return control.hasFocus();
}

// The shown tab after or before From, round the ends, as the tab row shows them.
int Shown_Neighbour(const QTabWidget& tabs, int from, bool next) {
    QList<int> shown;
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.isTabVisible(i)) shown << i;
    const qsizetype at = shown.indexOf(from);
    if (at < 0) return -1;
    return shown[(at + (next ? 1 : shown.size() - 1)) % shown.size()];
}

// One press of a key as the window system hands it to the program: the key event, and every
// combination its key mapper offers the shortcut map for that one press. X (xkb) sends
// Ctrl+Shift+Tab as Backtab with Ctrl+Shift and offers it as Ctrl+Shift+Tab and as
// Ctrl+Backtab; offscreen, a key event offers itself alone, which hid an ambiguous match.
struct TPress {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QList<QKeyCombination> Offered;
    bool Next;
};

enum TPressId { Ctrl_Tab, Ctrl_Shift_Tab_X, Ctrl_Shift_Tab_As_Tab };

const TPress Presses[] = {
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, {Qt::ControlModifier | Qt::Key_Tab}, true},
    {"Ctrl+Shift+Tab as X sends it",
     Qt::Key_Backtab,
     Qt::ControlModifier | Qt::ShiftModifier,
     {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Tab, Qt::ControlModifier | Qt::Key_Backtab},
     false},
    {"Ctrl+Shift+Tab as Tab",
     Qt::Key_Tab,
     Qt::ControlModifier | Qt::ShiftModifier,
     {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Tab},
     false},
};

// Counts what the window's shortcuts report while it lives.
class TShortcutWatch final : public QObject {
public:
    explicit TShortcutWatch(QWidget& window) {
        for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
            connect(shortcut, &QShortcut::activated, this, [this] { ++Activated; });
            connect(shortcut, &QShortcut::activatedAmbiguously, this, [this] { ++Ambiguous; });
        }
    }
    int Activated = 0;
    int Ambiguous = 0;
};

// Holds key presses and releases back from every widget while it lives: only the shortcut
// map answers (it asks the focus widget first with a ShortcutOverride, which goes through).
class TKeyHold final : public QObject {
public:
    TKeyHold() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
               QObject::eventFilter(watched, event);
    }
};

struct TReach {
    int Offered = 0;   // shortcuts the combinations offered for the press reached together
    int Ambiguous = 0; // ambiguous matches reported by any shortcut of the window
};

// Press from where the focus stands, as the window system delivers it. First each
// combination offered for the press goes through the shortcut map alone, from the same tab
// and focus: together they must reach one shortcut, since Qt activates none when one press
// matches two. Then the press itself, to the focus widget.
TReach Press(TFormMain& main, const TPress& press) {
    QTabWidget* tabs = main.pgc_PagesParam_MS;
    const int from = tabs->currentIndex();
    QWidget* focus = QApplication::focusWidget();
    const auto restore = [&] {
        tabs->setCurrentIndex(from);
        focus->setFocus(Qt::MouseFocusReason);
    };
    TReach reach;
    {
        const TShortcutWatch offered(main);
        const TKeyHold hold;
        for (const QKeyCombination key : press.Offered) {
            restore();
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        }
        reach.Offered = offered.Activated + offered.Ambiguous;
        reach.Ambiguous = offered.Ambiguous;
    }
    restore();
    const TShortcutWatch pressed(main);
    QTest::keyClick(QApplication::focusWidget(), press.Key, press.Modifiers);
    reach.Ambiguous += pressed.Ambiguous;
    return reach;
}

bool Show_Active(TFormMain& main) {
    main.show();
    QApplication::setActiveWindow(&main);
    return QTest::qWaitForWindowActive(&main);
}

void Make_Every_Page(TFormMain& main) {
    for (const TPageInfo& info : Page_Table)
        main.Page(info.Id);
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
        if (!Show_Active(main)) return std::nullopt;
        Make_Every_Page(main);
        QTabWidget* tabs = main.pgc_PagesParam_MS;
        if (!remembered.isEmpty()) {
            tabs->setCurrentIndex(Index(target));
            QWidget* w = Control_Of(main, target, remembered);
            if (w == nullptr) return std::nullopt;
            w->setFocus(Qt::MouseFocusReason);
        }
        tabs->setCurrentIndex(Index(from));
        QWidget* start = Control_Of(main, from, control);
        if (start == nullptr || !start->isVisible() || !Focus_On(*start)) return std::nullopt;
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
        QTest::addColumn<int>("press");
        QTest::addColumn<TPageId>("target");
        QTest::addColumn<QString>("remembered"); // what the target page was left on
        const int next = Ctrl_Tab;
        const int previous = Ctrl_Shift_Tab_X;
        const QString none;
        // Over the partitions tab that 509x hides, both ways.
        QTest::newRow("509x tab row, next")
            << Model_509x << Shleifs << none << next << Rele << none;
        QTest::newRow("509x table, next")
            << Model_509x << Shleifs << u"SG_Shleifs"_s << next << Rele << none;
        QTest::newRow("509x drop-down list, next")
            << Model_509x << Shleifs << u"CB_Shleif_AlarmRepeat"_s << next << Rele
            << u"CB_Rele_ActiveTamper"_s;
        QTest::newRow("509x field, next")
            << Model_509x << Shleifs << u"E_Shleif_ExitDelay"_s << next << Rele << none;
        QTest::newRow("509x check box, next")
            << Model_509x << Shleifs << u"CB_Shleif_EnterEnable"_s << next << Rele << u"SG_Reles"_s;
        QTest::newRow("509x tab row, previous")
            << Model_509x << Rele << none << previous << Shleifs << u"SG_Shleifs"_s;
        QTest::newRow("509x table, previous")
            << Model_509x << Rele << u"SG_Reles"_s << previous << Shleifs << none;
        QTest::newRow("509x check box, previous") << Model_509x << Rele << u"CB_Rele_ActiveKTS"_s
                                                  << previous << Shleifs << u"E_Shleif_ExitDelay"_s;
        QTest::newRow("509x previous as Ctrl+Shift+Tab")
            << Model_509x << Rele << u"SG_Reles"_s << int(Ctrl_Shift_Tab_As_Tab) << Shleifs << none;
        // Controls that take keys of their own, where no tab is hidden.
        QTest::newRow("509x drop-down list of the mode page")
            << Model_509x << Mode << u"CB_Mode_SIM_Master"_s << next << Indic << none;
        QTest::newRow("509x slider") << Model_509x << Mode << u"TB_Mode_Accel"_s << previous
                                     << Common << u"E_Common_Password"_s;
        QTest::newRow("509x radio button")
            << Model_509x << SMS << u"RB_SMS_ModeDouble"_s << next << SMSK << none;
        QTest::newRow("509x siren partitions cell")
            << Model_509x << Indic << u"SG_Indic_Sirena_Parts"_s << next << Shleifs << none;
        QTest::newRow("509x page button")
            << Model_509x << Keys << u"B_KeyPartClear"_s << next << SMS << none;
        // Round the ends of the row.
        QTest::newRow("509x check list, last to first")
            << Model_509x << Logs << u"chklst_LogsType"_s << next << Common << u"E_Common_KEYOld"_s;
        QTest::newRow("509x log table, last to first")
            << Model_509x << Logs << u"sg_Logs"_s << next << Common << none;
        QTest::newRow("509x tab row, last to first")
            << Model_509x << Logs << none << next << Common << none;
        QTest::newRow("509x field, first to last") << Model_509x << Common << u"E_Common_KEY"_s
                                                   << previous << Logs << u"chklst_LogsType"_s;
        QTest::newRow("509x tab row, first to last")
            << Model_509x << Common << none << previous << Logs << none;
        QTest::newRow("509x check box, first to last")
            << Model_509x << Common << u"CB_Common_ChanalControl_List_SIM1"_s << previous << Logs
            << u"sg_Logs"_s;
        // Runs of hidden tabs.
        QTest::newRow("18 kHz 4 field, over the mode tab")
            << Model_18k4 << Common << u"E_Common_Password"_s << next << Indic << none;
        QTest::newRow("18 kHz 4 drop-down list, back over the mode tab")
            << Model_18k4 << Indic << u"CB_Indic_Mode"_s << previous << Common
            << u"CB_Mode_PowerOffMode"_s;
        QTest::newRow("18 kHz 4 tab row, over loops and partitions")
            << Model_18k4 << Indic << none << next << Rele << none;
        QTest::newRow("18 kHz 4 table, over the phone pages")
            << Model_18k4 << Keys << u"SG_Keys"_s << next << Logs << u"sg_Logs"_s;
        QTest::newRow("18 kHz 4 check list, back over the phone pages")
            << Model_18k4 << Logs << u"chklst_LogsType"_s << previous << Keys << none;
    }

    // Ctrl+Tab and Ctrl+Shift+Tab go to the next and previous tab the model shows, round the
    // ends, from any control of the pages, and land where a click on that tab lands: the tab
    // selected, its page shown, the focus on what the page remembered.
    void keysWalkTheShownTabs() {
        QFETCH(int, model);
        QFETCH(TPageId, from);
        QFETCH(QString, control);
        QFETCH(int, press);
        QFETCH(TPageId, target);
        QFETCH(QString, remembered);
        TReach reach;
        const auto keys = [&](TFormMain& main, QWidget*) { reach = Press(main, Presses[press]); };
        const auto click = [target](TFormMain& main, QWidget*) { Click_Tab(main, target); };
        const std::optional<TLanding> keyed = Land(model, from, control, target, remembered, keys);
        QVERIFY(keyed);
        QCOMPARE(reach.Offered, 1);
        QCOMPARE(reach.Ambiguous, 0);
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

    void keysFromEveryKindOfControl_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<TPageId>("from");
        QTest::addColumn<QString>("control"); // empty: the tab row
        QTest::addColumn<int>("press");
        struct TStart {
            int Model;
            const char* Kind;
            TPageId From;
            QString Control;
        };
        // Model 29 has no loops: its table is the relays'.
        const TStart starts[] = {
            {2, "check box", Shleifs, u"CB_Shleif_EnterEnable"_s},
            {2, "line edit", Common, u"E_Common_Password"_s},
            {2, "table cell", Shleifs, u"SG_Shleifs"_s},
            {2, "tab row", Logs, {}},
            {2, "bottom button", Rele, u"B_Open"_s},
            {7, "check box", Common, u"CB_Common_ChanalControl_List_SIM1"_s},
            {7, "line edit", Shleifs, u"E_Shleif_ExitDelay"_s},
            {7, "table cell", Shleifs, u"SG_Shleifs"_s},
            {7, "tab row", Indic, {}},
            {7, "bottom button", Common, u"B_Save"_s},
            {14, "check box", Rele, u"CB_Rele_ActiveKTS"_s},
            {14, "line edit", SMS, u"E_SMS_Name"_s},
            {14, "table cell", Shleifs, u"SG_Shleifs"_s},
            {14, "tab row", GSM, {}},
            {14, "bottom button", Keys, u"B_SaveToDevice"_s},
            {16, "check box", EXT, u"CB_EXT_UpdateSW_Auto"_s},
            {16, "line edit", PK4, u"E_PK4_Ident"_s},
            {16, "table cell", Shleifs, u"SG_Shleifs"_s},
            {16, "tab row", LAN, {}},
            {16, "bottom button", Logs, u"B_Default"_s},
            {29, "check box", Common, u"CB_Mode_UnlockMode"_s},
            {29, "line edit", Indic, u"E_Indic_Sirena"_s},
            {29, "table cell", Rele, u"SG_Reles"_s},
            {29, "tab row", Keys, {}},
            {29, "bottom button", Indic, u"B_Save"_s},
        };
        for (const TStart& start : starts)
            for (const int press : {Ctrl_Tab, Ctrl_Shift_Tab_X, Ctrl_Shift_Tab_As_Tab})
                QTest::addRow("model %d, %s, %s", start.Model, start.Kind, Presses[press].Name)
                    << start.Model << start.From << start.Control << press;
    }

    // From every kind of control on the pages and from the buttons under them, one press
    // reaches one shortcut, none reports an ambiguous match, and the window lands on the
    // next or previous shown tab, round the ends, where a click on that tab lands.
    void keysFromEveryKindOfControl() {
        QFETCH(int, model);
        QFETCH(TPageId, from);
        QFETCH(QString, control);
        QFETCH(int, press);
        const auto program = m_fixture->Start(model);
        TFormMain& main = program->Main();
        QVERIFY(Show_Active(main));
        Make_Every_Page(main);
        QTabWidget* tabs = main.pgc_PagesParam_MS;
        tabs->setCurrentIndex(Index(from));
        QWidget* start = Control_Of(main, from, control);
        QVERIFY(start != nullptr && start->isVisible());
        const int target = Shown_Neighbour(*tabs, Index(from), Presses[press].Next);
        QVERIFY(target >= 0 && target != Index(from));
        QVERIFY(Focus_On(*start));
        Click_Tab(main, static_cast<TPageId>(target));
        const TLanding clicked = Landing(main);
        tabs->setCurrentIndex(Index(from));
        QVERIFY(Focus_On(*start));
        const TReach reach = Press(main, Presses[press]);
        QCOMPARE(reach.Offered, 1);
        QCOMPARE(reach.Ambiguous, 0);
        const TLanding keyed = Landing(main);
        QCOMPARE(keyed.Current, target);
        QCOMPARE(keyed.Selected, target);
        QVERIFY(keyed.Shown);
        QCOMPARE(keyed.Focus, clicked.Focus);
    }

    void keysAfterAModelSwitch_data() {
        QTest::addColumn<int>("press");
        for (const int press : {Ctrl_Tab, Ctrl_Shift_Tab_X, Ctrl_Shift_Tab_As_Tab})
            QTest::newRow(Presses[press].Name) << press;
    }

    // A model chosen in the menu leaves the focus on the buttons under the pages; the keys
    // walk the new model's tabs from there.
    void keysAfterAModelSwitch() {
        QFETCH(int, press);
        const auto program = m_fixture->Start(2);
        TFormMain& main = program->Main();
        QVERIFY(Show_Active(main));
        QTabWidget* tabs = main.pgc_PagesParam_MS;
        QVERIFY(Focus_On(*tabs->tabBar()));
        auto* model = main.findChild<QAction*>(u"mnu_Device%1"_s.arg(Model_509x));
        QVERIFY(model != nullptr);
        model->trigger();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr && main.pnl_ButtonMain->isAncestorOf(focus));
        const int target = Shown_Neighbour(*tabs, tabs->currentIndex(), Presses[press].Next);
        const TReach reach = Press(main, Presses[press]);
        QCOMPARE(reach.Offered, 1);
        QCOMPARE(reach.Ambiguous, 0);
        QCOMPARE(tabs->currentIndex(), target);
        QCOMPARE(tabs->tabBar()->currentIndex(), target);
    }
};

QTEST_MAIN(TstPageKeys)
#include "tst_pagekeys.moc"
