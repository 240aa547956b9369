#include "devicecatalogue.h"
#include "dialogdriver.h"
#include "formerror.h"
#include "forms.h"
#include "hints.h"
#include "parampage.h"
#include "paramschema.h"
#include "program.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace u_DevCommand_Base;

namespace {

// A page that only tells what was asked of it.
class TFakePage final : public T_ParamPage {
public:
    TFakePage(QStringList& log, QString name, QSize least) : m_log(log), m_name(std::move(name)) {
        setMinimumSize(least);
    }
    void Create_() override { m_log << u"C:" + m_name; }
    void Redraw_() override { m_log << u"R:" + m_name; }
    void UnLoad_() override { m_log << u"U:" + m_name; }

private:
    QStringList& m_log;
    QString m_name;
};

// A page that notes the loop and relay counts it is built over.
class TCountProbe final : public T_ParamPage {
public:
    explicit TCountProbe(QStringList& counts) : m_counts(counts) {}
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

QString Name_Of(TPageId id) {
    return Page_Info(id).Sheet_Name.toString().remove(QStringLiteral("Tab_"));
}

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* n : names)
        list << QString::fromUtf8(n);
    return list;
}

} // namespace

class TstFormMain final : public QObject {
    Q_OBJECT

private:
    // A program over a settings file naming the model, run in an empty working folder.
    std::unique_ptr<T_Program> Start(int model, QStringList arguments = {},
                                     TFormMain::THooks hooks = {}, QSize gprsNeeds = {}) {
        QFile ini(m_dir.filePath(QStringLiteral("settings.ini")));
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) return nullptr;
        ini.write("Device=" + QByteArray::number(model) +
                  "\nHideHint=" + QByteArray::number(m_hideHint) + "\n");
        ini.close();
        T_Program::TOptions options;
        options.Arguments = std::move(arguments);
        options.Settings_File = ini.fileName();
        options.Hooks = std::move(hooks);
        options.Install_Pages = [this, gprsNeeds](TFormMain& main) {
            for (const TPageInfo& info : Page_Table) {
                const QSize least =
                    info.Id == TPageId::GPRS && gprsNeeds.isValid() ? gprsNeeds : QSize(0, 0);
                main.Install_Page(info.Id, new TFakePage(m_log, Name_Of(info.Id), least));
            }
        };
        return std::make_unique<T_Program>(std::move(options));
    }

    static bool Show(TFormMain& main) {
        main.show();
        return QTest::qWaitForWindowExposed(&main);
    }

    static QStringList Visible_Tabs(const TFormMain& main) {
        QStringList tabs;
        const QTabWidget* pages = main.pgc_PagesParam_MS;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i)) tabs << pages->tabText(i);
        return tabs;
    }

    QStringList Calls(QChar kind) const {
        QStringList calls;
        for (const QString& entry : m_log)
            if (entry.startsWith(kind)) calls << entry.mid(2);
        return calls;
    }

    QTemporaryDir m_dir;
    QString m_home;
    QStringList m_log;
    int m_hideHint = 0;

private Q_SLOTS:
    void initTestCase() {
        m_home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path())); // no config.ini or config.cry here
    }
    void cleanupTestCase() { QDir::setCurrent(m_home); }
    void init() {
        m_log.clear();
        m_hideHint = 0;
        Set_Current_Device(14);
    }

    void window_per_model_data() {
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

    void window_per_model() {
        QFETCH(int, model);
        QFETCH(QStringList, tabs);
        const auto program = Start(model);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show(main));
        QCOMPARE(Visible_Tabs(main), tabs);
        QCOMPARE(main.windowTitle(), Device_Images[model].Full_Name.toString() + u"   =>   ");
        QCOMPARE(main.StaticTextStatus->text(), QStringLiteral("Конфигурация \"по-умолчанию\""));
        QCOMPARE(main.StaticTextStatus->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(program->Document().Get_Device(), quint8(model));
        QCOMPARE(main.pgc_PagesParam_MS->objectName(), QStringLiteral("pgc_PagesParam_MS"));
        QCOMPARE(main.pgc_PagesParam_MS->count(), PageCount);
        const QString png = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("startup_model%1.png").arg(model));
        QVERIFY(main.grab().save(png));
    }

    void frame_controls() {
        const auto program = Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show(main));
        QStringList captions;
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
        main.Param_Visible(false);
        QVERIFY(!main.pnl_PagesParam_MS->isVisible());
        main.Param_Visible(true);
        QVERIFY(main.pnl_PagesParam_MS->isVisible());
    }

    void page_walks_data() {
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
        // Loops and partitions with an exit delay each, no phone pages.
        QTest::newRow("18 kHz 16")
            << 31
            << Names(
                   {"Common", "Mode", "Indic", "Parts", "Shleifs", "Rele", "Keys", "EXT", "tsLogs"})
            << Names({"Mode", "Indic", "Shleifs", "Rele", "Keys", "Common", "EXT"});
    }

    void page_walks() {
        QFETCH(int, model);
        QFETCH(QStringList, redraw);
        QFETCH(QStringList, unload);
        const auto program = Start(model);
        QVERIFY(Show(program->Main()));
        const QStringList build =
            Names({"Common", "Mode", "Indic", "Parts", "Rele", "SMS", "SMSK", "GSM", "PK4", "GPRS",
                   "LAN", "EXT", "Keys", "Shleifs", "tsLogs"});
        QCOMPARE(Calls(u'C'), build + build); // first build, then the defaults
        QCOMPARE(Calls(u'R'), redraw);
        QVERIFY(Calls(u'U').isEmpty());
        program->Main().UnLoad_All();
        QCOMPARE(Calls(u'U'), unload);
    }

    // A model switch without a file: the pages are built over the new model's loop and relay
    // counts, not the ones cached for the previous model.
    void create_all_counts_afresh() {
        const auto program = Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show(main));
        QStringList counts;
        auto* probe = new TCountProbe(counts);
        main.Install_Page(TPageId::Rele, probe);
        const QStringList models = {QStringLiteral("17"), QStringLiteral("31"),
                                    QStringLiteral("14")};
        for (const QString& model : models) {
            Set_Current_Device(static_cast<quint8>(model.toInt()));
            main.Create_All();
        }
        QCOMPARE(counts, Names({"4 128 1 17", "16 16 4 4", "4 4 1 1"}));
    }

    // A jump shows the named page and focuses the control; a hidden page is never made
    // current.
    void goto_item() {
        const auto program = Start(29); // no loop page
        TFormMain& main = program->Main();
        QVERIFY(Show(main));
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto* field = new QLineEdit(main.Page(TPageId::Keys));
        main.GotoItem(TPageId::Keys, field);
        QCOMPARE(main.pgc_PagesParam_MS->currentIndex(), static_cast<int>(TPageId::Keys));
        QVERIFY(field->hasFocus());
        main.GotoItem(TPageId::Shleifs, nullptr);
        QCOMPARE(main.pgc_PagesParam_MS->currentIndex(), static_cast<int>(TPageId::Keys));
    }

    // Showing the window again (after hiding or minimising) reloads nothing.
    void first_show_work_runs_once() {
        const auto program = Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show(main));
        const int calls = m_log.size();
        main.showMinimized();
        QCoreApplication::processEvents();
        main.showNormal();
        QCoreApplication::processEvents();
        main.hide();
        QVERIFY(Show(main));
        QCOMPARE(m_log.size(), calls);
    }

    void start_file_hook_data() {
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
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("gone.ini")} << true << QString() << QString() << false;
    }

    void start_file_hook() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, opens);
        QFETCH(QString, asked);
        QFETCH(QString, shown);
        QFETCH(bool, debug);
        QFile start(QStringLiteral("start.ini"));
        QVERIFY(start.open(QIODevice::WriteOnly));
        start.close();
        QString given;
        TFormMain::THooks hooks;
        hooks.Open_Start_File = [&](TFormMain&, const QString& name) {
            given = name;
            return opens;
        };
        const auto program = Start(14, arguments, hooks);
        QVERIFY(Show(program->Main()));
        QCOMPARE(given, asked);
        QCOMPARE(program->Main().windowTitle(), TFormMain::Caption_For(shown));
        QCOMPARE(program->Settings().Debug, quint8(debug));
        QCOMPARE(program->Document().Get_Device(), quint8(14));
        QFile::remove(QStringLiteral("start.ini"));
    }

    void status_line_for_armed_device() {
        const auto program = Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show(main));
        QTemporaryDir device;
        QFile lock(device.filePath(QStringLiteral("lock.txt")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        QStringList shown;
        {
            Modal::THookScope hook([&shown](QDialog&) {
                const TFormErrorMessage& e = Forms::FormErrorMessage();
                shown << e.ST_Message->text() << QString::number(e.B_Continue->isVisibleTo(&e))
                      << QString::number(e.B_Cancel->isVisibleTo(&e));
                return 1;
            });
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
        main.FormatStaticTextStatus(m_dir.filePath(QStringLiteral("config.ini")), 2, false,
                                    QStringLiteral("03.04.2025"), QStringLiteral("v2"));
        QCOMPARE(main.StaticTextStatus->text(),
                 QStringLiteral("Конфигурация прибора (v2) от 03.04.2025 года "));
        QVERIFY(main.B_SaveToDevice->isVisible());
        QVERIFY(main.B_SaveToDevice->isEnabled());
    }

    void start_size_data() {
        QTest::addColumn<QSize>("gprsNeeds");
        // Width 0: the design width or the wide one; -1: whatever holds the page.
        QTest::addColumn<QSize>("size");
        QTest::newRow("fits") << QSize(600, 400) << QSize(0, 700);
        QTest::newRow("too wide") << QSize(1100, 400) << QSize(1150, 700);
        QTest::newRow("wider than the wide size") << QSize(1300, 400) << QSize(-1, 700);
        // The menu bar, the tabs and the buttons share the 840 with the page.
        QTest::newRow("too tall") << QSize(600, 740) << QSize(0, 840);
        QTest::newRow("both") << QSize(1100, 740) << QSize(1150, 840);
    }

    // Grown once at start when the pages or their tabs do not fit, and never smaller
    // afterwards; the tab row alone may need the wide size, depending on the font.
    void start_size() {
        QFETCH(QSize, gprsNeeds);
        QFETCH(QSize, size);
        const auto program = Start(14, {}, {}, gprsNeeds);
        TFormMain& main = program->Main();
        if (size.width() == 0) {
            QVERIFY(main.width() == 1000 || main.width() == 1150);
            size.setWidth(main.width());
        } else if (size.width() < 0) {
            QVERIFY(main.width() > gprsNeeds.width());
            size.setWidth(main.width());
        }
        QCOMPARE(main.size(), size);
        QCOMPARE(main.minimumSize(), size);
        QVERIFY(Show(main));
        QVERIFY(main.pgc_PagesParam_MS->width() >=
                main.pgc_PagesParam_MS->tabBar()->sizeHint().width());
        main.resize(640, 480);
        QCOMPARE(main.size(), size);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&main, &activate);
        QCOMPARE(main.minimumSize(), size);
    }

    void hint_switch_from_settings() {
        m_hideHint = 1;
        auto program = Start(14);
        QVERIFY(!Hints::Show_Hint());
        program.reset();
        m_hideHint = 0;
        program = Start(14);
        QVERIFY(Hints::Show_Hint());
    }
};

QTEST_MAIN(TstFormMain)
#include "tst_formmain.moc"
