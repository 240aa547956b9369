/*
 * Tests the program's main window, built over a settings file that names a device model, with
 * every parameter page replaced by a page that logs its calls. Each test calls Start, which writes
 * settings.ini into a temporary working folder and builds a T_Program whose page installer puts a
 * TLogPage, or a page the test supplies, on each entry of Page_Table. The log lines are read back
 * through Calls, which checks the order in which the window builds, redraws and unloads its pages.
 * Other tests check the tabs shown per model, the button captions, the status line, the start-size
 * arithmetic, the focus chain and the hint switch. init resets the log, the hint flag and the
 * current device before each test, because Set_Current_Device keeps its value between tests.
 */
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "dialogdriver.h"
#include "formerror.h"
#include "forms.h"
#include "hints.h"
#include "parampage.h"
#include "paramschema.h"
#include "program.h"
#include "shellfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace u_DevCommand_Base;

namespace {

// A page laid out by hand, its controls made in another order than they stand: two groups
// side by side, the left one with an edit over a combo box, the right one with a check box
// and a radio pair whose second button is ticked; a table under both.
class TLaidOutPage final : public T_ParamPage {
public:
    // The members are created in declaration order, which differs from their on-screen order. The
    // tab chain test therefore shows that the window's focus order follows geometry and not
    // creation or sibling order.
    QGroupBox* Left = new QGroupBox(this);
    QGroupBox* Right = new QGroupBox(this);
    QTableWidget* Table = new QTableWidget(3, 3, this);
    QComboBox* Combo = new QComboBox(Left);
    QLineEdit* Edit = new QLineEdit(Left);
    QRadioButton* Radio2 = new QRadioButton(QStringLiteral("второй"), Right);
    QRadioButton* Radio1 = new QRadioButton(QStringLiteral("первый"), Right);
    QCheckBox* Check = new QCheckBox(QStringLiteral("флажок"), Right);
    QLabel* Caption = new QLabel(QStringLiteral("Порог "), Left);

    // Coordinates are relative to each control's parent. The edit is at y 80 and the combo box at
    // y 110, so the edit comes first in reading order, although the combo box was created before
    // it. The left group is at x 10 and the right group at x 300, so the left group is read first.
    TLaidOutPage() {
        setMinimumSize(600, 400);
        Table->setGeometry(10, 220, 580, 150);
        Table->setTabKeyNavigation(false); // as the program's tables
        Right->setGeometry(300, 10, 290, 200);
        Left->setGeometry(10, 10, 280, 200);
        Caption->setGeometry(10, 83, 60, 16);
        Combo->setGeometry(20, 110, 200, 24);
        Edit->setGeometry(70, 80, 150, 22); // right of its caption, over the combo box
        Check->setGeometry(10, 30, 200, 20);
        Radio1->setGeometry(10, 60, 100, 20);
        Radio2->setGeometry(120, 60, 100, 20);
        // With Radio2 ticked, only Radio2 of the pair should appear in the tab chain until the
        // test ticks Radio1.
        Radio2->setChecked(true);
    }
    void Create_() override {}
    void Redraw_() override {}
};

// A page that notes the loop and relay counts it is built over.
class TCountProbe final : public T_ParamPage {
public:
    // The list is held by reference, so the test must keep it alive for as long as the page
    // exists.
    explicit TCountProbe(QStringList& counts) : m_counts(counts) {}
    // Writes one line per build: loop count, last loop, relay count and last relay, read from the
    // base page when Create_ runs. For model 17 the test expects "4 128 1 17".
    void Create_() override {
        m_counts << QStringLiteral("%1 %2 %3 %4")
                        .arg(Get_Shleif_Count())
                        .arg(Get_Shleif_Last())
                        .arg(Get_Rele_Count())
                        .arg(Get_Rele_Last());
    }
    void Redraw_() override {}

private:
    QStringList& m_counts;
};

// Turns a page's sheet name into the short name used in the log, by dropping every "Tab_" in it.
QString Name_Of(TPageId id) {
    return Page_Info(id).Sheet_Name.toString().remove(QStringLiteral("Tab_"));
}

} // namespace

class TstFormMain final : public QObject {
    Q_OBJECT

private:
    // A program over a settings file naming the model, run in an empty working folder.
    std::unique_ptr<T_Program> Start(int model, QStringList arguments = {},
                                     TFormMain::THooks hooks = {}, QSize gprsNeeds = {}) {
        // The settings file sits in the temporary folder and is rewritten on every Start, so each
        // program sees the model and HideHint value set at that moment. A failed write returns
        // nullptr, and only windowPerModel checks for that before use.
        const QString ini = m_dir.filePath(QStringLiteral("settings.ini"));
        if (!Write_File(ini, "Device=" + QByteArray::number(model) +
                                 "\nHideHint=" + QByteArray::number(m_hideHint) + "\n"))
            return nullptr;
        T_Program::TOptions options;
        options.Arguments = std::move(arguments);
        options.Settings_File = ini;
        options.Hooks = std::move(hooks);
        // The installer reads m_common at the moment it runs, not when the lambda is made.
        // tabChainFollowsTheLayout clears m_common right after Start and still gets its page, so
        // the pages are installed while the program is being constructed.
        options.Install_Pages = [this, gprsNeeds](TFormMain& main) {
            for (const TPageInfo& info : Page_Table) {
                // Only the GPRS page gets a least size, and only when the test passed a valid
                // size. Every other page asks for 0 x 0.
                const QSize least =
                    info.Id == TPageId::GPRS && gprsNeeds.isValid() ? gprsNeeds : QSize(0, 0);
                // The common page is taken from m_common when a test supplies one. Every other
                // page is a TLogPage writing into m_log under its short name.
                T_ParamPage* page =
                    info.Id == TPageId::Common && m_common
                        ? m_common()
                        : new TLogPage(m_log, Name_Of(info.Id), QStringLiteral("CRU"), least);
                main.Install_Page(info.Id, page);
            }
        };
        return std::make_unique<T_Program>(std::move(options));
    }

    // Returns the log entries that start with the given kind letter, with the first two characters
    // dropped. For example, an entry "C Common" read with kind 'C' gives "Common".
    QStringList Calls(QChar kind) const {
        QStringList calls;
        for (const QString& entry : m_log)
            if (entry.startsWith(kind)) calls << entry.mid(2);
        return calls;
    }

    // Serves both as the working folder and as the home of settings.ini. It is removed when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    QString m_home;
    QStringList m_log;
    int m_hideHint = 0;
    std::function<T_ParamPage*()> m_common; // the common page, when a test brings its own

private Q_SLOTS:
    // The previous folder is saved so that cleanupTestCase can go back to it.
    void initTestCase() {
        m_home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path())); // no config.ini or config.cry here
    }
    void cleanupTestCase() { QDir::setCurrent(m_home); }
    void init() {
        m_log.clear();
        m_hideHint = 0;
        // The current device is global state. It is set back to model 14 so that a test that
        // switched models cannot affect the next one.
        Set_Current_Device(14);
    }

    void windowPerModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("6889, GPRS and Ethernet")
            << 14
            << Names({"Общие", "Режимы", "Индикация", "Шлейфы", "Реле", "Ключи", "SMS", "SMS-К",
                      "GSM-дозвон", "IP/UDP", "GPRS", "Ethernet", "Расширения", "Логи"});
        QTest::newRow("6879, Ethernet only")
            << 12
            << Names({"Общие", "Индикация", "Шлейфы", "Реле", "Ключи", "IP/UDP", "Ethernet",
                      "Расширения", "Логи"});
        QTest::newRow("18 kHz 4") << 29 << Names({"Общие", "Индикация", "Реле", "Ключи", "Логи"});
        QTest::newRow("18 kHz 16, exit delay per partition")
            << 31 << Names({"Общие", "Индикация", "Шлейфы", "Разделы", "Реле", "Ключи", "Логи"});
    }

    void windowPerModel() {
        QFETCH(int, model);
        QFETCH(QStringList, tabs);
        const auto program = Start(model);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        QCOMPARE(Visible_Tabs(main), tabs);
        // The caption is the model's full name followed by the separator, with no file part,
        // because no file was opened.
        QCOMPARE(main.windowTitle(), Device_Images[model].Full_Name.toString() + u"   =>   ");
        QCOMPARE(main.StaticTextStatus->text(), QStringLiteral("Конфигурация \"по-умолчанию\""));
        QCOMPARE(main.StaticTextStatus->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(program->Document().Get_Device(), quint8(model));
        QCOMPARE(main.pgc_PagesParam_MS->objectName(), QStringLiteral("pgc_PagesParam_MS"));
        QCOMPARE(main.pgc_PagesParam_MS->count(), PageCount);
        // Saves a screenshot of each model's window next to the test executable, named after the
        // model number, and fails if the image cannot be written.
        const QString png = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("startup_model%1.png").arg(model));
        QVERIFY(main.grab().save(png));
    }

    void frameControls() {
        const auto program = Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        QStringList captions;
        // Each caption is joined with the button's Tag, so one comparison checks both the text and
        // the tag of all seven buttons.
        for (const TBitBtn* b : {main.B_Open, main.B_SaveToDevice, main.B_Save, main.B_Default,
                                 main.B_CancelOpenList, main.B_OpenLIst, main.B_OpenDirectly})
            captions << b->text() + u'/' + QString::number(b->Tag());
        QCOMPARE(captions, Names({"Открыть/1", "В устройство.../3", "Сохранить/4", "По-умолчанию/6",
                                  "Отменить/8", "Открыть файл/9", "Выбрать файл \"в ручную\"/10"}));
        QVERIFY(main.pnl_ButtonMain->isVisible());
        QVERIFY(!main.pnl_ButtonOpen->isVisible());
        QVERIFY(!main.pnl_Wait->isVisible());
        QCOMPARE(main.pnl_Wait->text(), QStringLiteral("Выполняется запись...."));
        QVERIFY(!main.B_Open->toolTip().isEmpty());
        QVERIFY(main.pnl_PagesParam_MS->isVisible());
        // Param_Visible toggles only the page panel. The test turns it off and on again to check
        // both directions.
        main.Param_Visible(false);
        QVERIFY(!main.pnl_PagesParam_MS->isVisible());
        main.Param_Visible(true);
        QVERIFY(main.pnl_PagesParam_MS->isVisible());
    }

    void pageWalks_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("redraw");
        QTest::addColumn<QStringList>("unload");
        // The partition page is drawn for 6889 although its tab is hidden there.
        QTest::newRow("6889") << 14
                              << Names({"Common", "Mode", "Indic", "Parts", "Shleifs", "Rele",
                                        "Keys", "SMS", "SMSK", "GSM", "PK4", "GPRS", "LAN", "EXT",
                                        "tsLogs"})
                              << Names({"Mode", "Indic", "Shleifs", "Rele", "Keys", "SMS", "SMSK",
                                        "GSM", "PK4", "GPRS", "Common", "LAN", "EXT"});
        QTest::newRow("18 kHz 4") << 29
                                  << Names({"Common", "Mode", "Indic", "Rele", "Keys", "EXT",
                                            "tsLogs"})
                                  << Names({"Mode", "Indic", "Rele", "Keys", "Common", "EXT"});
        // The partition page's own parameter ("zn") is not the model's: the page is drawn for
        // the loops' partitions ("yz") alone.
        QTest::newRow("6888 with expanders")
            << 17
            << Names({"Common", "Mode", "Indic", "Parts", "Shleifs", "Rele", "Keys", "SMS", "SMSK",
                      "GSM", "PK4", "GPRS", "LAN", "EXT", "tsLogs"})
            << Names({"Mode", "Indic", "Shleifs", "Rele", "Keys", "SMS", "SMSK", "GSM", "PK4",
                      "GPRS", "Common", "LAN", "EXT"});
        // Loops and partitions with an exit delay each, no phone pages.
        QTest::newRow("18 kHz 16")
            << 31
            << Names(
                   {"Common", "Mode", "Indic", "Parts", "Shleifs", "Rele", "Keys", "EXT", "tsLogs"})
            << Names({"Mode", "Indic", "Shleifs", "Rele", "Keys", "Common", "EXT"});
    }

    void pageWalks() {
        QFETCH(int, model);
        QFETCH(QStringList, redraw);
        QFETCH(QStringList, unload);
        const auto program = Start(model);
        QVERIFY(Show_Exposed(program->Main()));
        const QStringList build =
            Names({"Common", "Mode", "Indic", "Parts", "Rele", "SMS", "SMSK", "GSM", "PK4", "GPRS",
                   "LAN", "EXT", "Keys", "Shleifs", "tsLogs"});
        // Every page is built twice: once when the window is first shown, and once more when the
        // defaults are loaded. The build order differs from the tab order; for example, Keys and
        // Shleifs come after EXT.
        QCOMPARE(Calls(u'C'), build + build); // first build, then the defaults
        QCOMPARE(Calls(u'R'), redraw);
        QVERIFY(Calls(u'U').isEmpty());
        program->Main().UnLoad_All();
        QCOMPARE(Calls(u'U'), unload);
    }

    // A model switch without a file: the pages are built over the new model's loop and relay
    // counts, not the ones cached for the previous model.
    void createAllCountsAfresh() {
        // The program starts as model 14. Install_Page then replaces the relay page with the
        // probe, so only later Create_All calls are recorded.
        const auto program = Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        QStringList counts;
        auto* probe = new TCountProbe(counts);
        main.Install_Page(TPageId::Rele, probe);
        const QStringList models = {QStringLiteral("17"), QStringLiteral("31"),
                                    QStringLiteral("14")};
        for (const QString& model : models) {
            // Each pass switches only the current device, without opening a file. The expected
            // lines show that the counts follow each new model: "16 16 4 4" for model 31, and back
            // to "4 4 1 1" for model 14.
            Set_Current_Device(static_cast<quint8>(model.toInt()));
            main.Create_All();
        }
        QCOMPARE(counts, Names({"4 128 1 17", "16 16 4 4", "4 4 1 1"}));
    }

    // A jump shows the named page and focuses the control; a hidden page is never made
    // current.
    void gotoItem() {
        // Model 29 has no loop tab, so the jump to Shleifs below targets a hidden page.
        const auto program = Start(29); // no loop page
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto* field = new QLineEdit(main.Page(TPageId::Keys));
        main.GotoItem(TPageId::Keys, field);
        // The tab index is compared with the page id cast to int, so this test relies on each page
        // sitting at the tab index equal to its id.
        QCOMPARE(main.pgc_PagesParam_MS->currentIndex(), static_cast<int>(TPageId::Keys));
        QVERIFY(field->hasFocus());
        // The jump to the hidden loop page must leave Keys as the current page. A null control is
        // passed, because there is nothing to focus.
        main.GotoItem(TPageId::Shleifs, nullptr);
        QCOMPARE(main.pgc_PagesParam_MS->currentIndex(), static_cast<int>(TPageId::Keys));
    }

    // Showing the window again (after hiding or minimising) reloads nothing.
    void firstShowWorkRunsOnce() {
        const auto program = Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        // The log size after the first show is the baseline. Any later reload would add entries to
        // m_log and break the final comparison.
        const int calls = m_log.size();
        main.showMinimized();
        QCoreApplication::processEvents();
        main.showNormal();
        QCoreApplication::processEvents();
        main.hide();
        QVERIFY(Show_Exposed(main));
        QCOMPARE(m_log.size(), calls);
    }

    void startFileHook_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("asked"); // what the hook was given; empty: not asked
        QTest::addColumn<QString>("shown"); // file part of the caption
        QTest::addColumn<bool>("debug");
        const QString file = QStringLiteral("start.ini");
        QTest::newRow("opened") << QStringList{file} << true << file << file << false;
        QTest::newRow("open failed") << QStringList{file} << false << file << QString() << false;
        QTest::newRow("debug and file")
            << QStringList{QStringLiteral("-Debug"), file} << true << file << file << true;
        // gone.ini does not exist in the working folder, so the hook must not be called, and the
        // caption shows no file.
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("gone.ini")} << true << QString() << QString() << false;
    }

    void startFileHook() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, opens);
        QFETCH(QString, asked);
        QFETCH(QString, shown);
        QFETCH(bool, debug);
        // start.ini is created empty in the working folder (the temporary directory), so the
        // argument names an existing file. The file is removed at the end of the test.
        QFile start(QStringLiteral("start.ini"));
        QVERIFY(start.open(QIODevice::WriteOnly));
        start.close();
        QString given;
        TFormMain::THooks hooks;
        // The hook records the name it receives and returns the row's result. The caption and the
        // Debug flag are then checked against what the window made of that result.
        hooks.Open_Start_File = [&](TFormMain&, const QString& name) {
            given = name;
            return opens;
        };
        const auto program = Start(14, arguments, hooks);
        QVERIFY(Show_Exposed(program->Main()));
        QCOMPARE(given, asked);
        QCOMPARE(program->Main().windowTitle(), TFormMain::Caption_For(shown));
        QCOMPARE(program->Settings().Debug, quint8(debug));
        QCOMPARE(program->Document().Get_Device(), quint8(14));
        QFile::remove(QStringLiteral("start.ini"));
    }

    void statusLineForArmedDevice() {
        const auto program = Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        // A separate temporary folder stands for the device. The lock.txt written into it is what
        // the first status call is expected to react to.
        QTemporaryDir device;
        QFile lock(device.filePath(QStringLiteral("lock.txt")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        QStringList shown;
        {
            // While this scope lives, any modal dialog goes to the lambda instead of waiting for a
            // user. The lambda records the error form's message and whether each of its two
            // buttons is visible, then answers 1.
            Modal::THookScope hook([&shown](QDialog&) {
                const TFormErrorMessage& e = Forms::FormErrorMessage();
                shown << e.ST_Message->text() << QString::number(e.B_Continue->isVisibleTo(&e))
                      << QString::number(e.B_Cancel->isVisibleTo(&e));
                return 1;
            });
            // The status text is expected to carry the version in brackets and the date that were
            // passed in, and to be drawn in red. The save-to-device button is expected to be
            // hidden and disabled.
            main.FormatStaticTextStatus(device.filePath(QStringLiteral("config.ini")), 1, false,
                                        QStringLiteral("01.02.2024"), QStringLiteral("v3.1"));
        }
        QCOMPARE(shown, Names({"Прибор находится во взятом состоянии, редактирование параметров "
                               "невозможно",
                               "1", "0"}));
        QCOMPARE(
            main.StaticTextStatus->text(),
            QStringLiteral("Конфигурация сохраненная (v3.1) от 01.02.2024 года (только чтение)"));
        QCOMPARE(main.StaticTextStatus->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!main.B_SaveToDevice->isVisible());
        QVERIFY(!main.B_SaveToDevice->isEnabled());
        // This call points at the working folder, which has no lock.txt. The expected text uses
        // the other mode, and the save-to-device button comes back.
        main.FormatStaticTextStatus(m_dir.filePath(QStringLiteral("config.ini")), 2, false,
                                    QStringLiteral("03.04.2025"), QStringLiteral("v2"));
        QCOMPARE(main.StaticTextStatus->text(),
                 QStringLiteral("Конфигурация прибора (v2) от 03.04.2025 года "));
        QVERIFY(main.B_SaveToDevice->isVisible());
        QVERIFY(main.B_SaveToDevice->isEnabled());
    }

    void startSize_data() {
        QTest::addColumn<QSize>("need");
        QTest::addColumn<QSize>("want"); // with the whole tab row
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("size");
        const QSize wide(1904, 1000); // a 1920 x 1080 screen less frame and task bar
        const QSize mid(1264, 720);   // 1280 x 800
        const QSize small(1008, 688); // 1024 x 768
        const QSize pages(600, 400);
        // These rows imply a design size of 1000 x 700. Pages that fit it, here 600 x 400, leave
        // the design size unchanged.
        QTest::newRow("fits") << pages << pages << wide << QSize(1000, 700);
        QTest::newRow("too wide") << QSize(1100, 400) << QSize(1100, 400) << wide
                                  << QSize(1150, 700);
        QTest::newRow("wider than the wide size")
            << QSize(1300, 400) << QSize(1300, 400) << wide << QSize(1300, 700);
        QTest::newRow("too tall") << QSize(600, 760) << QSize(600, 760) << wide << QSize(1000, 840);
        QTest::newRow("both") << QSize(1100, 760) << QSize(1100, 760) << wide << QSize(1150, 840);
        QTest::newRow("tab row wider than the design")
            << pages << QSize(1090, 400) << mid << QSize(1150, 700);
        // The result is clamped to the room. The tab row would grow the width to 1150, but the
        // small screen caps the size at 1008 x 688.
        QTest::newRow("tab row, small screen")
            << pages << QSize(1090, 400) << small << QSize(1008, 688);
        QTest::newRow("small screen, pages fit") << pages << pages << small << QSize(1000, 688);
        QTest::newRow("small screen, too wide")
            << QSize(1004, 400) << QSize(1004, 400) << small << QSize(1008, 688);
        // The height never drops below what the pages need: 710 is kept even though the room is
        // only 688 tall.
        QTest::newRow("small screen, too tall")
            << QSize(600, 710) << QSize(600, 710) << small << QSize(1000, 710);
        // Even the design size is cut down to the room when the screen is smaller than 1000 x 700.
        QTest::newRow("tiny screen") << pages << pages << QSize(784, 560) << QSize(784, 560);
    }

    // The design size, grown for pages or a tab row that do not fit it as far as the screen
    // has room; the window may shrink to what the pages need.
    void startSize() {
        QFETCH(QSize, need);
        QFETCH(QSize, want);
        QFETCH(QSize, room);
        QFETCH(QSize, size);
        QCOMPARE(TFormMain::Start_Size(need, want, room), size);
    }

    // The tab row scrolls rather than widen the window: the least size is what the widest
    // page needs, and the window fits the screen's work area.
    void leastSizeIsThePages() {
        const QSize gprs(700, 300);
        // Only the GPRS page asks for a least size (700 x 300). The window's least width must come
        // from that page and not from the width of the tab row.
        const auto program = Start(14, {}, {}, gprs);
        TFormMain& main = program->Main();
        QVERIFY(main.pgc_PagesParam_MS->usesScrollButtons());
        // Allows up to 40 pixels of frame and margins around the page. The message prints the
        // actual width if the check fails.
        QVERIFY(main.minimumWidth() >= gprs.width());
        QVERIFY2(main.minimumWidth() < gprs.width() + 40,
                 qPrintable(QString::number(main.minimumWidth())));
        QVERIFY(main.minimumHeight() < 500);
        QVERIFY(Show_Exposed(main));
        // The least size follows what the window holds, the menu bar included.
        QTRY_COMPARE(main.minimumSize(), main.minimumSizeHint());
        const QRect work = main.screen()->availableGeometry();
        QVERIFY(main.width() <= work.width() && main.height() <= work.height());
        main.resize(main.minimumSize());
        QTRY_COMPARE(main.size(), main.minimumSize());
        const QTabBar* tabs = main.pgc_PagesParam_MS->tabBar();
        QVERIFY(tabs->width() < tabs->sizeHint().width()); // scrolled, not squeezed out
        main.resize(main.minimumSize() + QSize(100, 100));
        QTRY_VERIFY(main.width() > main.minimumWidth());
        const QSize least = main.minimumSize();
        // A window activation must not recompute the least size.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&main, &activate);
        QCOMPARE(main.minimumSize(), least);
    }

    // Tab follows what the eye reads: the tab row, the page's groups and their controls top
    // to bottom and left to right, then the buttons left to right, round again.
    void tabChainFollowsTheLayout() {
        TLaidOutPage* page = nullptr;
        // The lambda stores the new page in the local pointer, so the test can reach the page's
        // controls after Start has installed it.
        m_common = [&page] { return page = new TLaidOutPage; };
        const auto program = Start(14);
        // Cleared at once so that later tests, which share this object, get log pages again.
        m_common = nullptr;
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Common));
        // The Caption label is missing from the chain, as are Radio1 (unticked) and both group
        // boxes.
        const QList<QWidget*> expected = {main.pgc_PagesParam_MS->tabBar(),
                                          page->Edit,
                                          page->Combo,
                                          page->Check,
                                          page->Radio2,
                                          page->Table,
                                          main.B_Open,
                                          main.B_Save,
                                          main.B_SaveToDevice,
                                          main.B_Default};
        QCOMPARE(main.Tab_Chain(), expected);
        expected.first()->setFocus();
        // Goes one step past the end of the list; i modulo the size wraps to index 0. This checks
        // that Tab from the last button returns to the tab row.
        for (qsizetype i = 1; i <= expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i % expected.size()]);
        }
        // After the loop the focus is back on the tab row, so Backtab must wrap backwards to the
        // last button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), main.B_Default);
        // The radio pair is entered at its ticked button, whichever that is.
        page->Radio1->setChecked(true);
        QVERIFY(main.Tab_Chain().contains(page->Radio1));
        QVERIFY(!main.Tab_Chain().contains(page->Radio2));
        // What is hidden or disabled is passed over.
        page->Right->hide();
        page->Edit->setEnabled(false);
        QCOMPARE(main.Tab_Chain(),
                 QList<QWidget*>({main.pgc_PagesParam_MS->tabBar(), page->Combo, page->Table,
                                  main.B_Open, main.B_Save, main.B_SaveToDevice, main.B_Default}));
    }

    void hintSwitchFromSettings() {
        m_hideHint = 1;
        auto program = Start(14);
        QVERIFY(!Hints::Show_Hint());
        // The first program is destroyed before the second starts, so only one program runs at a
        // time when the hint setting is read again.
        program.reset();
        m_hideHint = 0;
        program = Start(14);
        QVERIFY(Hints::Show_Hint());
    }
};

QTEST_MAIN(TstFormMain)
#include "tst_formmain.moc"
