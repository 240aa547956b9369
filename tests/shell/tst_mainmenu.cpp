/*
 * Tests the main window's menu by starting a whole program for each case and driving its items.
 * Start writes a settings file naming the model, hands the program a fake 1-Wire opener that
 * shares m_script, and installs log pages whose entries land in m_log. TUser is put in front of
 * every modal window through Modal::THookScope, so an item that opens a dialog is recorded by kind
 * and answered without a real user. The whole test case runs inside a temporary folder set as the
 * current directory. init resets the reader script, the settings name and the current device to 14
 * before each case.
 */
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "dialogconfig.h"
#include "fakeonewire.h"
#include "fileopen.h"
#include "formabout.h"
#include "formdebug.h"
#include "formerror.h"
#include "formlogicaldisks.h"
#include "formok.h"
#include "forms.h"
#include "formsetkeyconfig.h"
#include "keyreader.h"
#include "mainmenu.h"
#include "parampage.h"
#include "paramschema.h"
#include "program.h"
#include "schemalisting.h"
#include "shellfixture.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyCombination>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace u_DevCommand_Base;

namespace {

// Turns a menu's actions into their captions, with a separator as "-", so a whole menu layout can
// be compared as one list, such as "&Открыть", …, "-", "Вы&ход".
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* a : actions)
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
}

// Collects the ticked items of the model group; the tests expect exactly one, the model in use.
QList<QAction*> Checked(const T_MainMenu& menu) {
    QList<QAction*> checked;
    for (QAction* a : menu.Model_Items->actions())
        if (a->isChecked()) checked << a;
    return checked;
}

// Stands in for the user at every modal window: notes each window and closes it.
struct TUser {
    // One description per modal window, in the order the windows appeared.
    QStringList Seen;
    // Optional; when unset the hook answers mrCancel, so each window closes as if cancelled.
    std::function<int(QDialog&)> Answer;

    // The lambda captures this, so the TUser must outlive every scope that installs the hook.
    Modal::THook Hook() {
        return [this](QDialog& dialog) {
            Seen << Describe(dialog);
            return Answer ? Answer(dialog) : Modal::mrCancel;
        };
    }

    // The specific types are tried first and the class name is the fallback. An error window gives
    // "error: " plus message and recommendation joined by " / ", a message box gives "message: "
    // plus its text, and a file dialog gives its object name, such as OpenDialog1.
    static QString Describe(QDialog& dialog) {
        if (auto* e = qobject_cast<TFormErrorMessage*>(&dialog))
            return QStringLiteral("error: ") + e->ST_Message->text() + QStringLiteral(" / ") +
                   e->ST_Recomendation->text();
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            return QStringLiteral("message: ") + box->text();
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) return files->objectName();
        return QString::fromLatin1(dialog.metaObject()->className());
    }
};

} // namespace

class TstMainMenu final : public QObject {
    Q_OBJECT

private:
    // Returns null when the settings file cannot be written or the window never gets exposed. The
    // extra settings follow the "Device=" line, so "PortTM=3\n" becomes the file's second line.
    // m_log is cleared after showing, so it holds only what the test itself causes.
    std::unique_ptr<T_Program> Start(int model, QStringList arguments = {},
                                     QByteArray settings = {}) {
        if (!Write_File(Settings_File(), "Device=" + QByteArray::number(model) + "\n" + settings))
            return nullptr;
        T_Program::TOptions options;
        options.Arguments = std::move(arguments);
        options.Settings_File = Settings_File();
        options.Open_Reader = Fake_Opener(m_script);
        options.Install_Pages = [this](TFormMain& main) {
            Install_Log_Pages(main, m_log, QStringLiteral("CRU"));
        };
        auto program = std::make_unique<T_Program>(std::move(options));
        if (!Show_Exposed(program->Main())) return nullptr;
        m_log.clear();
        return program;
    }

    // Dereferences the found menu without checking: the main window is expected to own one
    // T_MainMenu.
    static T_MainMenu& Menu(T_Program& program) { return *program.Main().findChild<T_MainMenu*>(); }

    // Each test's settings file sits in the temporary folder under m_settingsName.
    QString Settings_File() const { return m_dir.filePath(m_settingsName); }

    // Reads the Device key back from the file, proving a model switch was stored; a missing key
    // reads as 0.
    int Stored_Device() const {
        return QSettings(Settings_File(), QSettings::IniFormat).value("Device").toInt();
    }

    // The hook is active only while the item runs. Because trigger runs synchronously, every modal
    // window the item opens shows up in Seen.
    static QStringList Trigger(QAction* item, TUser& user) {
        Modal::THookScope scope(user.Hook());
        item->trigger();
        return user.Seen;
    }

    // Temporary folder, also the current directory for the whole run.
    QTemporaryDir m_dir;
    // Working directory before the run, restored at the end.
    QString m_home;
    // Entries written by the log pages, such as "U:…", "C:…" and "R:Tab_Common".
    QStringList m_log;
    // Script and counters of the fake reader, such as Opened, Alive, Ports and Setup_Calls.
    TOneWireScript m_script;
    // Qt keeps what a settings file held beyond its object: a test that breaks one uses its own.
    QString m_settingsName;

private Q_SLOTS:
    // If the folder cannot be entered, the failure stops the whole test case.
    void initTestCase() {
        m_home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path())); // the listing is written here
    }
    void cleanupTestCase() { QDir::setCurrent(m_home); }
    // Every case starts from settings.ini and model 14, so a case that switches model or breaks
    // its file leaves nothing behind for the next one.
    void init() {
        m_log.clear();
        m_script = TOneWireScript{};
        m_settingsName = QStringLiteral("settings.ini");
        Set_Current_Device(14);
    }

    // Checks the visible bar items, the file menu layout, the debug menu items, and that the bar
    // lies wholly above the central widget.
    void fixedPart() {
        const auto program = Start(14);
        QVERIFY(program);
        T_MainMenu& menu = Menu(*program);
        QCOMPARE(program->Main().menuBar(), menu.mm_Main);
        QStringList shown; // as the bar shows them: the access-key mark is no letter
        for (QAction* a : menu.mm_Main->actions())
            if (a->isVisible()) shown << QString(a->text()).remove(u'&');
        QCOMPARE(shown, (QStringList{QStringLiteral("Файл"), QStringLiteral("Прибор"),
                                     QStringLiteral("Настройки"), QStringLiteral("О программе")}));
        QCOMPARE(Captions(menu.mnu1_File->actions()),
                 (QStringList{QStringLiteral("&Открыть"), QStringLiteral("&Создать"),
                              QStringLiteral("&Сохранить"), QStringLiteral("&В устройство..."),
                              QStringLiteral("&Печать"), QStringLiteral("-"),
                              QStringLiteral("Вы&ход")}));
        QCOMPARE(Captions(menu.mni_Debug->actions()),
                 (QStringList{QStringLiteral("Текст"), QStringLiteral("Список ключей")}));
        QVERIFY(menu.mnu2_Print->isEnabled()); // the print command is connected
        QVERIFY(menu.mnu2_ToDevice->isEnabled());
        QVERIFY(menu.mm_Main->isVisible());
        QVERIFY(menu.mm_Main->geometry().bottom() < program->Main().centralWidget()->y());
    }

    // Each top menu has a letter of its own, debug menu included; Alt and the letter opens
    // the menu, or runs the item that has none.
    void accessKeysOpenTheirMenus_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window"); // what an item without a menu opens
        QTest::newRow("Файл") << QStringLiteral("mnu1_File") << QString();
        QTest::newRow("Прибор") << QStringLiteral("mnu1_Device") << QString();
        QTest::newRow("Настройки")
            << QStringLiteral("mnu1_Config") << QStringLiteral("TDialogConfig");
        QTest::newRow("Отладка") << QStringLiteral("mni_Debug") << QString();
        QTest::newRow("О программе") << QStringLiteral("mnu1_Help") << QStringLiteral("TFormAbout");
    }
    // "-debug" makes all five bar items visible. Each caption must give a mnemonic that is
    // non-empty and found once, so no two menus share a letter.
    void accessKeysOpenTheirMenus() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        const auto program = Start(14, {QStringLiteral("-debug")});
        QVERIFY(program);
        TFormMain& main = program->Main();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const T_MainMenu& menu = Menu(*program);
        QList<QKeySequence> keys;
        QAction* action = nullptr;
        for (QAction* a : menu.mm_Main->actions()) {
            QVERIFY2(a->isVisible(), qPrintable(a->text()));
            keys << QKeySequence::mnemonic(a->text());
            // Top menus are matched by the QMenu's object name, and the items without a menu by
            // the action's own name.
            if (a->objectName() == item || (a->menu() && a->menu()->objectName() == item))
                action = a;
        }
        QCOMPARE(keys.size(), 5);
        for (const QKeySequence& key : keys) {
            QVERIFY(!key.isEmpty());
            QCOMPARE(keys.count(key), 1);
        }
        QVERIFY(action != nullptr);
        // The first combination of the mnemonic, that is Alt together with the item's letter.
        const QKeyCombination key = QKeySequence::mnemonic(action->text())[0];
        TUser user;
        Modal::THookScope scope(user.Hook());
        // A Cyrillic key carries its letter; QTest knows Latin-1 keys only.
        const QString letter = QString(QChar(char16_t(key.key()))).toLower();
        // The lowercased letter goes along as the event text, as a typed key would carry it.
        QTest::sendKeyEvent(QTest::Click, &main, key.key(), letter, key.keyboardModifiers());
        // For an item that opens a window, the only check is that the hook saw exactly that
        // window.
        if (!window.isEmpty()) {
            QCOMPARE(user.Seen, QStringList{window});
            return;
        }
        // The menu opens and the bar marks its item active; Escape closes it again, and no modal
        // window may have appeared.
        QTRY_VERIFY(action->menu()->isVisible());
        QCOMPARE(menu.mm_Main->activeAction(), action);
        QTest::keyClick(action->menu(), Qt::Key_Escape);
        QTRY_VERIFY(!action->menu()->isVisible());
        QVERIFY(user.Seen.isEmpty());
    }

    // F10 opens the first menu; the arrows walk the bar from there.
    void f10ReachesTheMenuBar() {
        const auto program = Start(14);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Focus is put on a child button, so F10 has to work from inside the window and not only
        // on the window itself.
        main.B_Open->setFocus();
        const T_MainMenu& menu = Menu(*program);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_VERIFY(menu.mnu1_File->isVisible());
        QCOMPARE(menu.mm_Main->activeAction(), menu.mnu1_File->menuAction());
        QTest::keyClick(menu.mnu1_File, Qt::Key_Right);
        QTRY_VERIFY(menu.mnu1_Device->isVisible());
        QVERIFY(!menu.mnu1_File->isVisible());
        QTest::keyClick(menu.mnu1_Device, Qt::Key_Escape);
        QTRY_VERIFY(!menu.mnu1_Device->isVisible());
    }

    // Each item of the device menu must hold a submenu, and each entry in it carries a selectable
    // device number in its data. The entry's caption comes from Device_Images, and the entry is
    // checkable and belongs to the exclusive model group.
    void modelMenu() {
        const auto program = Start(14);
        QVERIFY(program);
        T_MainMenu& menu = Menu(*program);
        QStringList groups;
        int models = 0;
        for (QAction* groupItem : menu.mnu1_Device->actions()) {
            QMenu* group = groupItem->menu();
            QVERIFY2(group != nullptr, qPrintable(groupItem->text()));
            groups << group->title();
            for (QAction* item : group->actions()) {
                const int device = item->data().toInt();
                QVERIFY(Is_Selectable_Device(device));
                QCOMPARE(item->text(), Device_Images[device].Menu_Name.toString());
                QVERIFY(item->isCheckable());
                QCOMPARE(item->actionGroup(), menu.Model_Items);
                ++models;
            }
        }
        QCOMPARE(groups, (QStringList{QStringLiteral("ТАВИР \"Вельмо 4GSM\""),
                                      QStringLiteral("Вельмо-5х9x/5x8x (ТАВИР ВЕЛЬМО IP/GPRS)"),
                                      QStringLiteral("Вельмо-68xx (ЛКТ ВЕЛЬМО IP/GPRS)"),
                                      QStringLiteral("Вельмо-686x"), QStringLiteral("Вельмо-696x"),
                                      QStringLiteral("Вельмо-18 кГц")}));
        QCOMPARE(models, 25);
        QCOMPARE(menu.Model_Items->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
        QCOMPARE(Checked(menu), QList<QAction*>{Model_Item(menu, 14)});
        // The third group begins with model 12.
        QCOMPARE(menu.mnu1_Device->actions().at(2)->menu()->actions().first()->data().toInt(), 12);
        menu.Create_Menu(); // built again, not added to
        // The counts stay at 6 groups and 25 models, so the rebuild replaced the items; the tick
        // returns to the current model 14.
        QCOMPARE(menu.mnu1_Device->actions().size(), 6);
        QCOMPARE(menu.Model_Items->actions().size(), 25);
        QCOMPARE(Checked(menu), QList<QAction*>{Model_Item(menu, 14)});
    }

    // The flag is matched without regard to case and only as the first argument, as the last row
    // shows.
    void debugMenu_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no arguments") << QStringList() << false;
        QTest::newRow("-debug") << QStringList{QStringLiteral("-debug")} << true;
        QTest::newRow("-DEBUG and a file")
            << QStringList{QStringLiteral("-DEBUG"), QStringLiteral("absent.ini")} << true;
        QTest::newRow("a file, then -debug")
            << QStringList{QStringLiteral("absent.ini"), QStringLiteral("-debug")} << false;
    }
    void debugMenu() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shown);
        const auto program = Start(14, arguments);
        QVERIFY(program);
        QCOMPARE(Menu(*program).mni_Debug->menuAction()->isVisible(), shown);
    }

    // Recognising another model's file ticks that model, and nothing is switched yet.
    void fileOfAnotherModelMovesTheTick() {
        // Reading model12.ini ticks model 12 without unloading any page, since the log stays
        // empty.
        const auto program = Start(14);
        QVERIFY(program);
        T_MainMenu& menu = Menu(*program);
        T_FileOpen* open = program->Main().findChild<T_FileOpen*>();
        QVERIFY(open->OpenLoadFromFile(Open_Fixture("model12.ini")));
        QCOMPARE(Checked(menu), QList<QAction*>{Model_Item(menu, 12)});
        QVERIFY(m_log.isEmpty());
        // Set_Menu only moves the tick: the current device stays 12, its value after the file was
        // read.
        menu.Set_Menu(31);
        QCOMPARE(Checked(menu), QList<QAction*>{Model_Item(menu, 31)});
        QCOMPARE(Get_Current_Device(), 12); // ticking from code switches nothing
    }

    // Choosing model 29 opens no window. It sets and stores the device and resets the document to
    // the model's defaults. It also clears the key text, shows the model's five tabs, and puts the
    // full name followed by an empty file part in the title.
    void modelSwitch() {
        const auto program = Start(14);
        QVERIFY(program);
        TFormMain& main = program->Main();
        T_MainMenu& menu = Menu(*program);
        program->Document().Set_Name(QStringLiteral("Склад"));
        Forms::FormDialogSetKeyConfig().EditKEYConfig->setText(QStringLiteral("ключ"));
        TUser user;
        QCOMPARE(Trigger(Model_Item(menu, 29), user), QStringList());
        QCOMPARE(Get_Current_Device(), 29);
        QCOMPARE(Stored_Device(), 29);
        QCOMPARE(program->Document().Get_Device(), 29);
        QCOMPARE(program->Document().Get_Name(), QString()); // the model's defaults
        QCOMPARE(Forms::FormDialogSetKeyConfig().Key_Text(), QString());
        QCOMPARE(
            Visible_Tabs(main),
            (QStringList{QStringLiteral("Общие"), QStringLiteral("Индикация"),
                         QStringLiteral("Реле"), QStringLiteral("Ключи"), QStringLiteral("Логи")}));
        QCOMPARE(main.windowTitle(), Device_Images[29].Full_Name.toString() + u"   =>   ");
        QCOMPARE(main.StaticTextStatus->text(), QStringLiteral("Конфигурация \"по-умолчанию\""));
        QVERIFY(main.pnl_PagesParam_MS->isVisible());
        QCOMPARE(Checked(menu), QList<QAction*>{Model_Item(menu, 29)});
        // The pages were written into the document before it took the new model.
        QVERIFY(!m_log.isEmpty());
        // Every "U:" entry comes before the first "C:" entry, so all pages were unloaded before
        // any was created.
        const QRegularExpression unload(QStringLiteral("U:.*"));
        QVERIFY(m_log.first().startsWith(u"U:"));
        QVERIFY(m_log.lastIndexOf(unload) <
                m_log.indexOf(QRegularExpression(QStringLiteral("C:.*"))));
        QVERIFY(m_log.contains(QStringLiteral("R:Tab_Common")));
    }

    // The switch completes; then the user learns that the choice was not stored.
    void unstoredModelIsReportedAfterTheSwitch() {
        m_settingsName = QStringLiteral("unstored.ini");
        const auto program = Start(14);
        QVERIFY(program);
        // The settings file is replaced by a folder of the same name, so storing the new model
        // must fail.
        QVERIFY(QFile::remove(Settings_File()));
        QVERIFY(QDir(m_dir.path()).mkdir(m_settingsName)); // in the way
        TUser user;
        bool switchedFirst = false;
        // Notes whether the title already names model 29 when the error window appears, which
        // proves the switch came first; the answer then is mrFix.
        user.Answer = [&program, &switchedFirst](QDialog&) {
            switchedFirst = program->Main().windowTitle().startsWith(Device_Images[29].Full_Name);
            return Modal::mrFix;
        };
        const QStringList seen = Trigger(Model_Item(Menu(*program), 29), user);
        QVERIFY(switchedFirst);
        // The folder is removed before the checks, so a failing check leaves no obstacle behind.
        QDir(m_dir.path()).rmdir(m_settingsName);
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().startsWith(QStringLiteral(
                     "error: Ошибка записи настроек программы - настройки не сохранены")),
                 qPrintable(seen.first()));
        QCOMPARE(Get_Current_Device(), 29);
    }

    // Choosing the model already in use unloads nothing and keeps the document name and the window
    // title as they were.
    void currentModelChangesNothing() {
        const auto program = Start(14);
        QVERIFY(program);
        T_MainMenu& menu = Menu(*program);
        program->Document().Set_Name(QStringLiteral("Склад"));
        program->Main().setWindowTitle(QStringLiteral("opened.ini"));
        TUser user;
        Trigger(Model_Item(menu, 14), user);
        QVERIFY(m_log.isEmpty());
        QCOMPARE(program->Document().Get_Name(), QStringLiteral("Склад"));
        QCOMPARE(program->Main().windowTitle(), QStringLiteral("opened.ini"));
        QCOMPARE(Checked(menu), QList<QAction*>{Model_Item(menu, 14)});
    }

    // An armed device disables the menu item as it disables the button.
    void armedDeviceDisablesWritingFromTheMenu() {
        const auto program = Start(14);
        QVERIFY(program);
        TFormMain& main = program->Main();
        T_MainMenu& menu = Menu(*program);
        // A lock file beside the configuration's path marks the device as armed for the status
        // update below.
        QDir(m_dir.path()).mkdir(QStringLiteral("armed"));
        QFile lock(m_dir.filePath(QStringLiteral("armed/lock.txt")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        {
            TUser user;
            // The hook is installed around the status update, so any window it opens is closed at
            // once.
            Modal::THookScope scope(user.Hook());
            main.FormatStaticTextStatus(m_dir.filePath(QStringLiteral("armed/config.ini")), 1,
                                        false, QStringLiteral("01.02.2025"), QStringLiteral("1"));
        }
        QVERIFY(!main.B_SaveToDevice->isEnabled());
        QVERIFY(!menu.mnu2_ToDevice->isEnabled());
        TUser user;
        // The disabled item runs nothing: no disk chooser appears and no page is unloaded.
        QCOMPARE(Trigger(menu.mnu2_ToDevice, user), QStringList()); // no disk chooser
        QVERIFY(m_log.isEmpty());
        // An empty path clears the armed state, and the item comes back enabled.
        main.FormatStaticTextStatus({}, 0, false, {}, {});
        QVERIFY(menu.mnu2_ToDevice->isEnabled());
    }

    void itemsReachTheirCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("Открыть") << QStringLiteral("mnu2_Open") << QStringLiteral("OpenDialog1");
        QTest::newRow("Создать") << QStringLiteral("mnu2_New") << QStringLiteral("TFormOkMessage");
        QTest::newRow("Сохранить")
            << QStringLiteral("mnu2_SaveAs") << QStringLiteral("SaveDialog1");
        QTest::newRow("В устройство...")
            << QStringLiteral("mnu2_ToDevice") << QStringLiteral("TFormLogicalDisks");
        QTest::newRow("Настройки")
            << QStringLiteral("mnu1_Config") << QStringLiteral("TDialogConfig");
        QTest::newRow("О программе") << QStringLiteral("mnu1_Help") << QStringLiteral("TFormAbout");
        QTest::newRow("Текст") << QStringLiteral("mniN1") << QStringLiteral("TFormDebug");
    }
    // Each item opens exactly its named window, which the default answer cancels.
    void itemsReachTheirCommands() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        const auto program = Start(14, {QStringLiteral("-debug")});
        QVERIFY(program);
        auto* action = Menu(*program).findChild<QAction*>(item);
        // Items not found under the menu are looked up among the main window's own actions.
        if (action == nullptr) action = program->Main().findChild<QAction*>(item);
        QVERIFY(action != nullptr);
        TUser user;
        QCOMPARE(Trigger(action, user), QStringList{window});
    }

    // The exit item closes the main window.
    void exitClosesTheWindow() {
        const auto program = Start(14);
        QVERIFY(program);
        TUser user;
        Trigger(Menu(*program).mnu2_Exit, user);
        QVERIFY(!program->Main().isVisible());
    }

    // "Применить" binds the reader again, to the port it stored; the library stays loaded.
    void settingsRebindTheReader() {
        // The settings file stores port 3 for the reader.
        const auto program = Start(14, {}, "PortTM=3\n");
        QVERIFY(program);
        T_KeyReader* reader = &program->Key_Reader();
        // Nothing is loaded at start: the pages load it, as these stand-ins do not.
        QVERIFY(!reader->Library().Loaded());
        // The reader is bound to the stored port; Setup_Done is then forced true, so clearing it
        // proves the rebind.
        QVERIFY(reader->Load_Library(program->Settings().PortTM));
        QCOMPARE(reader->Library().PortNum(), qint16(3));
        reader->Library().Setup_Done = true;
        TUser user;
        // Shows the dialog, types port 12, presses OK and returns the dialog's own result, so the
        // caller sees it accepted.
        user.Answer = [](QDialog& dialog) {
            auto& config = static_cast<TDialogConfig&>(dialog);
            dialog.show();
            config.ME_PortTM->setText(QStringLiteral("12"));
            config.B_OK->click();
            return dialog.result();
        };
        QCOMPARE(Trigger(Menu(*program).mnu1_Config, user),
                 QStringList{QStringLiteral("TDialogConfig")});
        // The new port is stored and the reader is rebound to it with its setup reset. Opened
        // stays 1, so the same library was kept and not opened again.
        QCOMPARE(program->Settings().PortTM, 12);
        QCOMPARE(reader->Library().PortNum(), qint16(12));
        QVERIFY(!reader->Library().Setup_Done);
        QCOMPARE(m_script.Opened, 1);
    }

    // Alive counts loaded libraries: 0 at start, 1 after loading, and 0 once the program is
    // destroyed, so the reader goes with the window.
    void readerFreedWithTheWindow() {
        auto program = Start(14);
        QVERIFY(program);
        QCOMPARE(m_script.Alive, 0);
        QVERIFY(program->Key_Reader().Load_Library(1));
        QCOMPARE(m_script.Alive, 1);
        program.reset();
        QCOMPARE(m_script.Alive, 0);
    }

    // The listing file takes its name from the model.
    void listingWritten_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("file");
        QTest::newRow("6865: slashes dropped")
            << 22 << QStringLiteral("Вельмо-6865686668686862.txt");
        QTest::newRow("5860") << 2 << QStringLiteral("Вельмо-5860  (ТАВИР Вельмо 4GSM).txt");
    }
    // The old file is removed first, so the test proves a fresh write. The message box quotes the
    // file name, and the contents must equal SchemaListing::Bytes().
    void listingWritten() {
        QFETCH(int, model);
        QFETCH(QString, file);
        const auto program = Start(model, {QStringLiteral("-debug")});
        QVERIFY(program);
        QFile::remove(file);
        TUser user;
        QCOMPARE(Trigger(Menu(*program).mniN2, user),
                 QStringList{QStringLiteral(
                                 "message: Сформирован текстовый файл описания ключей прибора:\"") +
                             file + u'"'});
        QFile written(QDir::current().filePath(file));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), SchemaListing::Bytes());
    }

    // Nothing is reported as written that was not: the error window instead of the box.
    void listingNotWritten_data() {
        QTest::addColumn<bool>("folderInTheWay");
        QTest::addColumn<QString>("error");
        QTest::newRow("a folder of that name")
            << true
            << QStringLiteral("error: Ошибка записи в файл - файл не может быть создан / "
                              "Проверьте отсутствие запрета записи и наличие свободного места");
        QTest::newRow("a write-protected file")
            << false
            << QStringLiteral("error: Ошибка записи в файл - файл не может быть записан / "
                              "Проверьте отсутствие запрета записи");
    }
    // Model 21's listing is blocked either by a folder of the file's name or by a read-only file;
    // each case must show its own error and no success box.
    void listingNotWritten() {
        QFETCH(bool, folderInTheWay);
        QFETCH(QString, error);
        const auto program = Start(21, {QStringLiteral("-debug")});
        QVERIFY(program);
        const QString file = QDir::current().filePath(QStringLiteral("Вельмо-6867.txt"));
        // Write permission is restored first, so leftovers of an earlier row can be removed.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(file);
        QDir::current().rmdir(QStringLiteral("Вельмо-6867.txt"));
        if (folderInTheWay) {
            QVERIFY(QDir::current().mkdir(QStringLiteral("Вельмо-6867.txt")));
        } else {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            // Only read bits are left, so the later write must fail while the old contents stay.
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser));
        }
        TUser user;
        QCOMPARE(Trigger(Menu(*program).mniN2, user), QStringList{error});
        if (folderInTheWay) {
            // The folder is still there afterwards and is removed so that the next row starts
            // clean.
            QVERIFY(QFileInfo(file).isDir());
            QDir::current().rmdir(QStringLiteral("Вельмо-6867.txt"));
        } else {
            QFile old(file);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old"));
            // Write permission is given back, so the temporary folder can be deleted.
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
};

// The macro builds the application and runs the slots in order; the moc include is needed for the
// Q_OBJECT class in this file.
QTEST_MAIN(TstMainMenu)
#include "tst_mainmenu.moc"
