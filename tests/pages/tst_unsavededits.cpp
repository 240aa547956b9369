#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "filelist.h"
#include "formasksave.h"
#include "formerror.h"
#include "formlogicaldisks.h"
#include "formok.h"
#include "griddriver.h"
#include "key_rows.h"
#include "keysg.h"
#include "mainmenu.h"
#include "modal.h"
#include "page_indic.h"
#include "page_keys.h"
#include "page_shleifs.h"
#include "programfixture.h"
#include "regdevice.h"
#include "shellfixture.h"
#include "shleifs_rows.h"
#include "shleifsg.h"
#include "unsavededits.h"
#include "validation_ui.h"
#include "volumes.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "pagedriver.h"

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

enum TRoad { rdClose, rdModel, rdOpen, rdList, rdCreate, rdSession, rdSave, rdDevice, rdPrint };

constexpr quint8 Model = 14;       // 6889
constexpr quint8 Other_Model = 29; // 18 kHz 4
const QString Typed = u"73915"_s;

// Stands in for the user at every modal window: notes each one by its class, answers the
// question as told, the open dialog with File and the save dialog with Save_To (none:
// cancelled), picks the offered disk, goes on at the program's other windows (the reset
// question: "Продолжить"; the error window: Error_Answer) and cancels the print dialog. Note,
// when given, tells what the user sees as each window comes up.
struct TUser {
    QStringList Seen;
    QStringList Noted;
    int Answer = Modal::mrCancel;
    int Error_Answer = Modal::mrOk;
    QString File;
    QString Save_To;
    std::function<QString()> Note;

    Modal::THook Hook() {
        return [this](QDialog& dialog) {
            Seen << QString::fromLatin1(dialog.metaObject()->className());
            if (Note) Noted << Seen.last() + u": "_s + Note();
            if (qobject_cast<TFormAskSave*>(&dialog)) return Answer;
            if (qobject_cast<TFormErrorMessage*>(&dialog)) return Error_Answer;
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                const QString chosen =
                    files->acceptMode() == QFileDialog::AcceptOpen ? File : Save_To;
                if (chosen.isEmpty()) return int(QDialog::Rejected);
                files->selectFile(chosen);
                return int(QDialog::Accepted);
            }
            if (auto* disks = qobject_cast<TFormLogicalDisks*>(&dialog)) {
                disks->show(); // the chooser reads the disks as it is shown
                disks->hide();
                return Modal::mrOk;
            }
            // The program's own windows go on; the print dialog is cancelled.
            return qobject_cast<TModalForm*>(&dialog) ? Modal::mrOk : int(QDialog::Rejected);
        };
    }
};

T_MainMenu& Menu(T_Program& program) {
    return *program.Main().findChild<T_MainMenu*>();
}

int Ticked_Model(T_Program& program) {
    for (QAction* a : Menu(program).Model_Items->actions())
        if (a->isChecked()) return a->data().toInt();
    return -1;
}

QLineEdit* Password(TFormMain& main) {
    return main.findChild<QLineEdit*>(u"E_Common_Password"_s);
}

// What the user sees of the configuration: the window, its model, file and the edit.
struct TScene {
    bool Visible = false;
    int Model = 0;
    int Ticked = 0;
    QString Title;
    QString Status;
    QString Field;
    QString Stored;
    bool Pages = false;

    static TScene Of(T_Program& program) {
        TFormMain& main = program.Main();
        main.UnLoad_All();
        return {main.isVisible(),
                Get_Current_Device(),
                Ticked_Model(program),
                main.windowTitle(),
                main.StaticTextStatus->text(),
                Password(main)->text(),
                program.Document().Get_Password(),
                main.pnl_PagesParam_MS->isVisible()};
    }
    bool operator==(const TScene&) const = default;
};

QString Describe(const TScene& s) {
    return u"visible %1, model %2, ticked %3, title %4, status %5, field %6, stored %7, pages %8"_s
        .arg(s.Visible)
        .arg(s.Model)
        .arg(s.Ticked)
        .arg(s.Title, s.Status, s.Field, s.Stored)
        .arg(s.Pages);
}

// The file of the model the open tests read, when it has one.
QString Data_File(int model) {
    const QString name = u"model%1"_s.arg(model, 2, 10, QChar(u'0'));
    const QStringList candidates = {u"/golden/"_s + name + u".ini"_s,
                                    u"/open/"_s + name + u".ini"_s, u"/open/"_s + name + u".gsm"_s};
    for (const QString& path : candidates)
        if (QFile::exists(QStringLiteral(VELMORA_TEST_DATA) + path))
            return QStringLiteral(VELMORA_TEST_DATA) + path;
    return {};
}

// The model's defaults as the program saves them.
bool Write_Defaults(int model, const QString& path) {
    const TDeviceScope scope(model);
    const T_ComDevice_Config doc(model);
    QByteArray bytes;
    return Analyz::Render_Config_File(doc, bytes) && Write_File(path, bytes);
}

// The editors a road may find open, each with a change in it: a masked edit (a loop's delay),
// a list (a loop's type), a check list (a key's partitions) and the indication page's list of
// the siren's partitions laid over its field.
enum TEditor { edDelay, edType, edKeyParts, edSirena };

const QString Typed_Delay = u"77"_s;

TPageId Page_Of(TEditor editor) {
    switch (editor) {
    case edKeyParts:
        return TPageId::Keys;
    case edSirena:
        return TPageId::Indic;
    default:
        return TPageId::Shleifs;
    }
}

TEditSG* Grid_Of(TFormMain& main, TEditor editor) {
    if (editor == edKeyParts) return qobject_cast<TPageKeys*>(main.Page(TPageId::Keys))->SG_Keys();
    return qobject_cast<TPageShleifs*>(main.Page(TPageId::Shleifs))->SG_Shleifs();
}

// What the document holds of the edited value.
QString Stored(const T_ComDevice_Config& doc, TEditor editor) {
    switch (editor) {
    case edDelay:
        return QString::number(doc.Get_Shleif_Delay(1));
    case edType:
        return QString::number(doc.Get_Shleif_Type(1));
    case edKeyParts:
        return T_ComDevice_Config::Parts_To_Str(doc.Get_Key_Parts(1));
    case edSirena:
        return T_ComDevice_Config::Parts_To_Str(doc.Get_Indic_Sirena_Parts());
    }
    return {};
}

bool Open_Sirena_List(TFormMain& main) {
    auto* page = qobject_cast<TPageIndic*>(main.Page(TPageId::Indic));
    page->SG_Indic_Sirena_Parts->setFocus();
    QTest::keyClick(page->SG_Indic_Sirena_Parts, Qt::Key_Return);
    page->PARTS_CLB->setCurrentRow(1);
    QTest::keyClick(page->PARTS_CLB, Qt::Key_Space);
    return page->PARTS_CLB->isVisible();
}

// Opens the editor of the first row as the user does and changes it, leaving it open: the
// delay typed, the next type made current but not confirmed, the second partition ticked.
bool Open_And_Change(TFormMain& main, TEditor editor) {
    main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(Page_Of(editor)));
    if (editor == edSirena) return Open_Sirena_List(main);
    const TGridDriver grid([&main, editor] { return Grid_Of(main, editor); });
    const int col = editor == edDelay  ? Shleifs::ColDelay
                    : editor == edType ? Shleifs::ColType
                                       : KeyRows::ColParts;
    if (!grid.Open(col, 1)) return false;
    QWidget* control = grid.Grid()->Open_Editor()->Editor();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        Type_Text(edit, Typed_Delay);
    } else if (editor == edType) {
        QTest::keyClick(control, Qt::Key_Down);
    } else {
        qobject_cast<QListWidget*>(control)->setCurrentRow(1);
        QTest::keyClick(control, Qt::Key_Space);
    }
    return grid.Grid()->Open_Editor() != nullptr;
}

// Whether a pop-up is open as a window comes up, and what the document holds then.
QString Popup_And_Value(const T_ComDevice_Config& doc, TEditor editor) {
    const QString popup = QApplication::activePopupWidget() ? u"open"_s : u"closed"_s;
    return popup + u' ' + Stored(doc, editor);
}

// The document as a save would write it.
QByteArray Rendered(const T_ComDevice_Config& doc) {
    QByteArray bytes;
    return Analyz::Render_Config_File(doc, bytes) ? bytes : QByteArray("<not rendered>");
}

} // namespace

Q_DECLARE_METATYPE(TRoad)
Q_DECLARE_METATYPE(TEditor)

// The whole program as main() wires it: a command that would throw away what the user typed
// asks first, and asks nothing when nothing was typed.
class TstUnsavedEdits final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;
    std::unique_ptr<TProgramFixture> m_fixture;
    QTemporaryDir m_files;

    // The program on model's defaults, shown; with a list folder the open command lists it.
    std::unique_ptr<T_Program> Start(quint8 model, const QString& listFolder = {},
                                     std::function<bool(TFormMain&)> checkAll = {}) {
        auto program = m_fixture->Start(model, std::move(checkAll));
        if (!program) return nullptr;
        if (!listFolder.isEmpty()) {
            TSaveParam& p = program->Settings().Save_Params[model];
            p.ListModeOpenSave = 1;
            p.ListPathSave = listFolder;
        }
        if (!Show_Exposed(program->Main())) return nullptr;
        return program;
    }

    // The user's own typing into the password field of the common page.
    static void Type_Password(TFormMain& main) {
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Common));
        QLineEdit* field = Password(main);
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        Type_Text(field, Typed);
    }

    // Runs the road as the user would; a listed file is opened from the list when it shows.
    static void Take(T_Program& program, TRoad road) {
        TFormMain& main = program.Main();
        switch (road) {
        case rdClose:
            main.close();
            break;
        case rdModel:
            Model_Item(Menu(program), Other_Model)->trigger();
            break;
        case rdOpen:
        case rdList:
            QTest::mouseClick(main.B_Open, Qt::LeftButton);
            if (auto* list = main.findChild<T_FileList*>(); list && list->isVisible()) {
                list->ListFileConfig()->selectRow(0);
                QTest::mouseClick(main.B_OpenLIst, Qt::LeftButton);
            }
            break;
        case rdCreate:
            QTest::mouseClick(main.B_Default, Qt::LeftButton);
            break;
        default:
            Take_Command(program, road);
            break;
        }
    }

    // The road taken by the menu's command (as its keys would take it), or asked by the window
    // system or the session: no click lands outside an open editor to close it first.
    static bool Take_Command(T_Program& program, TRoad road) {
        TFormMain& main = program.Main();
        T_MainMenu& menu = Menu(program);
        switch (road) {
        case rdClose:
            return main.close();
        case rdSession:
            return program.Unsaved_Edits().May_End_Session(true);
        case rdModel:
            Model_Item(menu, Other_Model)->trigger();
            break;
        case rdOpen:
        case rdList:
            menu.mnu2_Open->trigger();
            break;
        case rdCreate:
            menu.mnu2_New->trigger();
            break;
        case rdSave:
            menu.mnu2_SaveAs->trigger();
            break;
        case rdDevice:
            menu.mnu2_ToDevice->trigger();
            break;
        case rdPrint:
            menu.mnu2_Print->trigger();
            break;
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TProgramFixture>();
        QVERIFY(m_fixture->IsValid());
        QVERIFY(m_files.isValid());
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/open/model12.ini"),
                            m_files.filePath(u"model12.ini"_s)));
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void roads_data() {
        QTest::addColumn<TRoad>("road");
        QTest::addColumn<int>("answer");
        const std::pair<const char*, TRoad> roads[] = {{"close", rdClose},
                                                       {"model switch", rdModel},
                                                       {"open", rdOpen},
                                                       {"file list", rdList},
                                                       {"create", rdCreate}};
        for (const auto& [name, road] : roads) {
            QTest::addRow("%s, cancel", name) << road << Modal::mrCancel;
            QTest::addRow("%s, don't save", name) << road << Modal::mrNo;
        }
    }

    // Cancel leaves everything as it was; "Не сохранять" lets the road go on.
    void roads() {
        QFETCH(TRoad, road);
        QFETCH(int, answer);
        const auto program = Start(Model, road == rdList ? m_files.path() : QString());
        QVERIFY(program);
        TFormMain& main = program->Main();
        Type_Password(main);
        const TScene before = TScene::Of(*program);
        QCOMPARE(before.Stored, Typed);

        TUser user;
        user.Answer = answer;
        user.File = m_files.filePath(u"model12.ini"_s);
        const Modal::THookScope hook(user.Hook());
        Take(*program, road);

        QStringList asked{u"TFormAskSave"_s};
        if (road == rdCreate) asked.prepend(u"TFormOkMessage"_s); // its own question first
        if (answer == Modal::mrCancel) {
            QCOMPARE(user.Seen, asked);
            const TScene after = TScene::Of(*program);
            QVERIFY2(after == before, qPrintable(Describe(after)));
            return;
        }
        if (road == rdOpen) asked << u"QFileDialog"_s;
        QCOMPARE(user.Seen, asked);
        const TScene after = TScene::Of(*program);
        QCOMPARE(after.Visible, road != rdClose);
        if (road == rdClose) return;
        const int model = road == rdModel ? Other_Model : road == rdCreate ? Model : 12;
        QCOMPARE(after.Model, model);
        QCOMPARE(after.Ticked, model);
        QVERIFY(after.Stored != Typed);
        QVERIFY(after.Pages);
        // What the road left is the unchanged document: closing now asks nothing.
        user.Seen.clear();
        QVERIFY(main.close());
        QCOMPARE(user.Seen, QStringList());
    }

    void saveFirst_data() {
        QTest::addColumn<TRoad>("road");
        QTest::addColumn<bool>("saved"); // the save dialog is answered, not cancelled
        QTest::newRow("close, saved") << rdClose << true;
        QTest::newRow("close, save cancelled") << rdClose << false;
        QTest::newRow("model switch, saved") << rdModel << true;
        QTest::newRow("model switch, save cancelled") << rdModel << false;
    }

    // "Сохранить" is the save command itself: the road goes on once the file is written,
    // and stops with everything kept when the save does not happen.
    void saveFirst() {
        QFETCH(TRoad, road);
        QFETCH(bool, saved);
        const auto program = Start(Model);
        QVERIFY(program);
        Type_Password(program->Main());
        const TScene before = TScene::Of(*program);
        QTemporaryDir folder;
        TUser user;
        user.Answer = Modal::mrYes;
        if (saved) user.Save_To = folder.filePath(u"saved.ini"_s);
        const Modal::THookScope hook(user.Hook());
        Take(*program, road);

        QStringList asked{u"TFormAskSave"_s, u"QFileDialog"_s};
        if (saved) asked << u"TFormOkMessage"_s; // "Конфигурация сохранена"
        QCOMPARE(user.Seen, asked);
        if (!saved) {
            QCOMPARE(TScene::Of(*program), before);
            QVERIFY(!QFile::exists(folder.filePath(u"saved.ini"_s)));
            return;
        }
        QVERIFY(File_Bytes(user.Save_To).contains("!!-73915"));
        QCOMPARE(program->Main().isVisible(), road != rdClose);
        if (road == rdModel) QCOMPARE(Get_Current_Device(), Other_Model);
    }

    // A value the check refuses stops the save, and with it the close: the user is shown
    // the faulty value, and nothing is lost.
    void failedSaveKeepsTheWindow() {
        const auto program = Start(Model, {}, Validation::Check_All);
        QVERIFY(program);
        TFormMain& main = program->Main();
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Common));
        QLineEdit* field = Password(main);
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        Type_Text(field, u"123"_s); // too short: the check refuses it
        TUser user;
        user.Answer = Modal::mrYes;
        const Modal::THookScope hook(user.Hook());
        const bool closed = main.close();
        QCOMPARE(user.Seen, QStringList({u"TFormAskSave"_s, u"TFormErrorMessage"_s}));
        QVERIFY(!closed);
        QVERIFY(main.isVisible());
        QCOMPARE(Password(main)->text(), u"123"_s);
        QCOMPARE(program->Document().Get_Password(), u"123"_s);
    }

    void aWrittenConfigurationClosesWithoutAQuestion_data() {
        QTest::addColumn<bool>("toDevice");
        QTest::newRow("Сохранить") << false;
        QTest::newRow("В устройство...") << true;
    }

    void aWrittenConfigurationClosesWithoutAQuestion() {
        QFETCH(bool, toDevice);
        QTemporaryDir folder;
        Volumes::Set_Test_Sources(
            {[&folder] {
                 return QList<Volumes::TVolume>{{u"E"_s, folder.path(), u"SD"_s}};
             },
             {}});
        const auto clear = qScopeGuard([] { Volumes::Set_Test_Sources({}); });
        const auto program = Start(Model);
        QVERIFY(program);
        TFormMain& main = program->Main();
        Type_Password(main);
        TUser user;
        user.Save_To = folder.filePath(u"config.ini"_s);
        const Modal::THookScope hook(user.Hook());
        QTest::mouseClick(toDevice ? main.B_SaveToDevice : main.B_Save, Qt::LeftButton);
        QVERIFY(File_Bytes(folder.filePath(u"config.ini"_s)).contains("!!-73915"));
        QCOMPARE(user.Seen.size(), 2); // the dialog or the chooser, then the notice
        user.Seen.clear();
        QVERIFY(main.close());
        QCOMPARE(user.Seen, QStringList());
    }

    // Typing a value and typing the old one back is no change.
    void anEditUndoneByHandIsNoChange() {
        const auto program = Start(Model);
        QVERIFY(program);
        TFormMain& main = program->Main();
        const QString factory = program->Document().Get_Password();
        Type_Password(main);
        Password(main)->selectAll();
        QTest::keyClick(Password(main), Qt::Key_Delete);
        Type_Text(Password(main), factory);
        TUser user;
        const Modal::THookScope hook(user.Hook());
        const bool closed = main.close();
        QCOMPARE(user.Seen, QStringList());
        QVERIFY(closed);
    }

    void untouchedClosesWithoutAQuestion_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("file"); // empty: the defaults of a fresh start
        for (int model = 0; model < DeviceCurrent; ++model) {
            if (!Is_Selectable_Device(model)) continue;
            QString file = Data_File(model);
            if (file.isEmpty()) {
                file = m_files.filePath(u"defaults%1.ini"_s.arg(model));
                QVERIFY(Write_Defaults(model, file));
            }
            QTest::addRow("%d, fresh start", model) << model << QString();
            QTest::addRow("%d, %s", model, qPrintable(QFileInfo(file).fileName())) << model << file;
        }
    }

    // Whatever the pages store back on their own is no change: a fresh start, or a file of
    // any model opened, looked through page by page and closed asks nothing.
    void untouchedClosesWithoutAQuestion() {
        QFETCH(int, model);
        QFETCH(QString, file);
        const auto program = Start(model);
        QVERIFY(program);
        TFormMain& main = program->Main();
        TUser user;
        user.File = file;
        const Modal::THookScope hook(user.Hook());
        if (!file.isEmpty()) {
            QTest::mouseClick(main.B_Open, Qt::LeftButton);
            QCOMPARE(user.Seen.value(0), u"QFileDialog"_s);
            QVERIFY(main.windowTitle().endsWith(QDir::toNativeSeparators(file)));
            user.Seen.clear();
        }
        // Every page shown and every control of it visited with Tab, as a reader would.
        for (int page = 0; page < main.pgc_PagesParam_MS->count(); ++page) {
            if (!main.pgc_PagesParam_MS->isTabVisible(page)) continue;
            main.pgc_PagesParam_MS->setCurrentIndex(page);
            const qsizetype stops = main.Tab_Chain().size();
            QTest::mouseClick(main.pgc_PagesParam_MS->tabBar(), Qt::LeftButton, {},
                              main.pgc_PagesParam_MS->tabBar()->tabRect(page).center());
            for (qsizetype i = 0; i < stops && QApplication::focusWidget(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Printing stores the identifier in its printed form: no change either.
        Menu(*program).mnu2_Print->trigger();
        QCOMPARE(user.Seen, QStringList{u"QPrintDialog"_s});
        user.Seen.clear();
        QVERIFY(main.close());
        QCOMPARE(user.Seen, QStringList());
    }

    // Closed before any input, the window asks nothing and makes no page to find that out.
    void closed_before_any_input() {
        const auto program = m_fixture->Start(14);
        QVERIFY(program);
        TFormMain& main = program->Main();
        main.show();
        TUser user;
        const Modal::THookScope hook(user.Hook());
        QVERIFY(main.close());
        QCOMPARE(user.Seen, QStringList());
        QVERIFY(!main.Is_Made(TPageId::EXT));
    }

    void pointerPassingOverIsNoInput_data() {
        QTest::addColumn<int>("type");
        QTest::addRow("enter") << int(QEvent::Enter);
        QTest::addRow("hover") << int(QEvent::HoverMove);
        QTest::addRow("move, no button") << int(QEvent::MouseMove);
        QTest::addRow("leave") << int(QEvent::Leave);
    }

    // The pointer stands over the window as it first appears: that is no input, and nothing
    // is unloaded for it (which would make every page before the first frame).
    void pointerPassingOverIsNoInput() {
        QFETCH(int, type);
        const auto program = m_fixture->Start(14);
        QVERIFY(program);
        TFormMain& main = program->Main();
        main.show();
        QWidget* target = main.B_Open;
        const QPointF at(5, 5);
        const QPointF global = target->mapToGlobal(at);
        const auto eventType = static_cast<QEvent::Type>(type);
        if (eventType == QEvent::Enter) {
            QEnterEvent event(at, at, global);
            QCoreApplication::sendEvent(target, &event);
        } else if (eventType == QEvent::HoverMove) {
            QHoverEvent event(eventType, at, global, at);
            QCoreApplication::sendEvent(target, &event);
        } else if (eventType == QEvent::MouseMove) {
            QMouseEvent event(eventType, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        } else {
            QEvent event(eventType);
            QCoreApplication::sendEvent(target, &event);
        }
        QVERIFY(!main.Is_Made(TPageId::EXT));
        // A click still counts: the pages are made and unloaded for it.
        QTest::mouseClick(main.pgc_PagesParam_MS->tabBar(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(main.Is_Made(TPageId::EXT));
    }

    void first_input_before_every_page_is_made_data() {
        QTest::addColumn<int>("model");
        for (const int model : {14, 16, 18, 29})
            QTest::addRow("%d", model) << model;
    }

    // The first key may come before the pages after the first one are made: made after it,
    // they store back what they show, and that is no change either.
    void first_input_before_every_page_is_made() {
        QFETCH(int, model);
        const auto program = m_fixture->Start(model);
        QVERIFY(program);
        TFormMain& main = program->Main();
        main.show();
        QVERIFY(!main.Is_Made(TPageId::EXT));
        QTest::keyClick(main.pgc_PagesParam_MS->tabBar(), Qt::Key_Right);
        QTRY_VERIFY(main.Is_Made(TPageId::EXT));
        TUser user;
        const Modal::THookScope hook(user.Hook());
        QVERIFY(main.close());
        QCOMPARE(user.Seen, QStringList());
    }

    void anOpenEditorIsClosedFirst_data() {
        QTest::addColumn<TRoad>("road");
        QTest::addColumn<QStringList>("windows");
        const QString ask = u"TFormAskSave"_s;
        const QString notice = u"TFormOkMessage"_s;
        QTest::newRow("close") << rdClose << QStringList{ask};
        QTest::newRow("session end") << rdSession << QStringList{ask};
        QTest::newRow("model switch") << rdModel << QStringList{ask};
        QTest::newRow("open") << rdOpen << QStringList{ask};
        QTest::newRow("file list") << rdList << QStringList{ask};
        QTest::newRow("create") << rdCreate << QStringList{notice, ask};
        QTest::newRow("save") << rdSave << QStringList{u"QFileDialog"_s, notice};
        QTest::newRow("to the device") << rdDevice << QStringList{u"TFormLogicalDisks"_s, notice};
        QTest::newRow("print") << rdPrint << QStringList{u"QPrintDialog"_s};
    }

    // A delay typed into the loop table and still in its open editor is part of what every
    // command works on: the editor is closed and its value stored before the command asks,
    // saves, writes or prints. The question is cancelled.
    void anOpenEditorIsClosedFirst() {
        QFETCH(TRoad, road);
        QFETCH(QStringList, windows);
        QTemporaryDir folder;
        Volumes::Set_Test_Sources(
            {[&folder] {
                 return QList<Volumes::TVolume>{{u"E"_s, folder.path(), u"SD"_s}};
             },
             {}});
        const auto clear = qScopeGuard([] { Volumes::Set_Test_Sources({}); });
        const auto program = Start(Model, road == rdList ? m_files.path() : QString());
        QVERIFY(program);
        TFormMain& main = program->Main();
        const T_ComDevice_Config& doc = program->Document();
        QVERIFY(Stored(doc, edDelay) != Typed_Delay);
        QVERIFY(Open_And_Change(main, edDelay));
        TUser user;
        user.Save_To = folder.filePath(u"saved.ini"_s);
        user.Note = [&doc] { return Popup_And_Value(doc, edDelay); };
        const Modal::THookScope hook(user.Hook());
        Take_Command(*program, road);

        QStringList noted;
        for (const QString& window : windows)
            noted << window + u": closed "_s + Typed_Delay;
        QCOMPARE(user.Noted, noted);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(Stored(doc, edDelay), Typed_Delay);
        QCOMPARE(Grid_Of(main, edDelay)->Cells(Shleifs::ColDelay, 1), Typed_Delay);
        if (road == rdSave) QCOMPARE(File_Bytes(user.Save_To), Rendered(doc));
        if (road == rdDevice) QCOMPARE(File_Bytes(folder.filePath(u"config.ini"_s)), Rendered(doc));
    }

    void closingLeavesEachEditorAsAClickOutside_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<TEditor>("editor");
        QTest::addColumn<bool>("kept");
        QTest::newRow("masked edit, loop delay") << 14 << edDelay << true;
        QTest::newRow("check list, key partitions") << 14 << edKeyParts << true;
        QTest::newRow("list, loop type") << 14 << edType << false;
        QTest::newRow("siren partitions over their field") << 7 << edSirena << true;
    }

    // A close leaves the open editor as a click outside it would: a masked edit and a check
    // list keep their value, and the question sees it; a list drops the item not confirmed,
    // and with nothing else changed the window closes without a question.
    void closingLeavesEachEditorAsAClickOutside() {
        QFETCH(int, model);
        QFETCH(TEditor, editor);
        QFETCH(bool, kept);
        const auto program = Start(static_cast<quint8>(model));
        QVERIFY(program);
        TFormMain& main = program->Main();
        const T_ComDevice_Config& doc = program->Document();
        const QString before = Stored(doc, editor);
        QVERIFY(Open_And_Change(main, editor));
        TUser user;
        user.Note = [&doc, editor] { return Popup_And_Value(doc, editor); };
        const Modal::THookScope hook(user.Hook());
        const bool closed = main.close();

        QCOMPARE(closed, !kept);
        QCOMPARE(user.Seen, kept ? QStringList{u"TFormAskSave"_s} : QStringList{});
        if (kept)
            QCOMPARE(user.Noted, QStringList{u"TFormAskSave: closed "_s + Stored(doc, editor)});
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(Stored(doc, editor) != before, kept);
    }

    void sessionEnd_data() {
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("asked, cancel") << true << Modal::mrCancel << false;
        QTest::newRow("asked, don't save") << true << Modal::mrNo << true;
        QTest::newRow("no leave to ask") << false << Modal::mrCancel << true;
    }

    // The end of the session asks as a close does; a cancel keeps the session going. Where the
    // session lets no window come up, nothing is asked.
    void sessionEnd() {
        QFETCH(bool, mayAsk);
        QFETCH(int, answer);
        QFETCH(bool, ends);
        const auto program = Start(Model);
        QVERIFY(program);
        TFormMain& main = program->Main();
        Type_Password(main);
        TUser user;
        user.Answer = answer;
        const Modal::THookScope hook(user.Hook());
        QCOMPARE(program->Unsaved_Edits().May_End_Session(mayAsk), ends);
        QCOMPARE(user.Seen, mayAsk ? QStringList{u"TFormAskSave"_s} : QStringList{});
        QVERIFY(main.isVisible());
        QCOMPARE(Password(main)->text(), Typed);
    }

    void aFixAskedBehindTheListLandsOnThePages_data() {
        QTest::addColumn<TRoad>("road");
        QTest::newRow("close") << rdClose;
        QTest::newRow("session end") << rdSession;
    }

    // The file list is on screen over edits the check refuses; "Сохранить" of the question
    // runs the check, and its "Исправить" leaves the list as "Отменить" does and lands on the
    // faulty field, in sight and focused.
    void aFixAskedBehindTheListLandsOnThePages() {
        QFETCH(TRoad, road);
        const auto program = Start(Model, m_files.path(), Validation::Check_All);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Common));
        QLineEdit* field = Password(main);
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        Type_Text(field, u"123"_s); // too short: the check refuses it
        TUser user;
        user.Answer = Modal::mrNo;
        const Modal::THookScope hook(user.Hook());
        QTest::mouseClick(main.B_Open, Qt::LeftButton);
        auto* list = main.findChild<T_FileList*>();
        QVERIFY(list != nullptr && list->isVisible());
        QVERIFY(!main.pnl_PagesParam_MS->isVisible());
        // The fix brings its own page up, whichever was current.
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Keys));

        user.Seen.clear();
        user.Answer = Modal::mrYes;
        user.Error_Answer = Modal::mrFix;
        QVERIFY(!Take_Command(*program, road));
        QCOMPARE(user.Seen, QStringList({u"TFormAskSave"_s, u"TFormErrorMessage"_s}));
        QVERIFY(main.isVisible());
        QVERIFY(!list->isVisible());
        QVERIFY(!list->TimerTestListConfig->isActive());
        QVERIFY(main.pnl_PagesParam_MS->isVisible());
        QVERIFY(main.pnl_ButtonMain->isVisible());
        QVERIFY(!main.pnl_ButtonOpen->isVisible());
        QVERIFY(Menu(*program).mnu1_File->menuAction()->isVisible());
        QCOMPARE(main.pgc_PagesParam_MS->currentIndex(), static_cast<int>(TPageId::Common));
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->text(), u"123"_s);
    }
};

QTEST_MAIN(TstUnsavedEdits)
#include "tst_unsavededits.moc"
