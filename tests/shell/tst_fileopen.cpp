/*
 * Qt Test suite that drives the shell's configuration-opening path end to end through a real
 * T_Program and compares what an open changes. Each test starts a program with a settings file
 * naming its model and installs a Modal::THookScope whose hook answers every modal window: file
 * dialogs, error windows and the model question. It then calls a T_FileOpen entry point, either
 * directly or through the "Открыть" button or start-up arguments. Results are read back as current
 * device, stored device, document, raw-text window, caption and status line, often as a TState
 * snapshot taken before and after. initTestCase moves the working folder into a temporary one for
 * the whole run, and init resets the current device to 14 and empties the raw text before every
 * row.
 */
#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "fifo.h"
#include "fileopen.h"
#include "filesave.h"
#include "formdebug.h"
#include "formerror.h"
#include "formok.h"
#include "formopenas.h"
#include "forms.h"
#include "mainmenu.h"
#include "parampage.h"
#include "program.h"
#include "regdevice.h"
#include "shellfixture.h"
#include "statusline.h"
#include "textfile.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// Reads the whole file and decodes it with Codec1251::Decode. A file that cannot be opened gives
// an empty string, the same result as an empty file.
QString File_Text(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return Codec1251::Decode(file.readAll());
}

// Builds the status line a successful open or save is expected to show. The date comes from the
// file's modification time, in the default locale's short format, so it must be called after the
// file was last written.
QString Saved_Status(const QString& path, const QString& version) {
    const QDate date = QFileInfo(path).lastModified().date();
    return u"Конфигурация сохраненная (" + version + u") от " +
           QLocale().toString(date, QLocale::ShortFormat) + u" года ";
}

// Stands in for the user at every modal window: picks File in the open dialog (cancels it
// when File is empty) and answers each error window with "Исправить".
struct TUser {
    // Path chosen in every file dialog; left empty, each file dialog is rejected, as in a user's
    // cancel.
    QString File;
    // Counts file dialogs that came up, so tests can check that exactly one appeared or that list
    // mode showed none.
    int File_Dialogs = 0;
    // Three entries per error window, which is why startFile compares Errors.size() with the
    // window count times 3.
    QStringList Errors;             // error line, recommendation and which buttons were offered
    // One entry per question: the model the combo box showed when it came up.
    QStringList Models_Proposed;    // per question of a file's model
    int Model_Answer = Modal::mrOk; // to it: take the model proposed

    // The lambda captures this, so the TUser must outlive every THookScope built from it; each
    // test declares the user before its scope. Dialog kinds are tried in order: file dialog, error
    // window, model question; any other window is answered with mrCancel.
    Modal::THook Hook() {
        return [this](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                ++File_Dialogs;
                if (File.isEmpty()) return int(QDialog::Rejected);
                files->selectFile(File);
                return int(QDialog::Accepted);
            }
            if (auto* e = qobject_cast<TFormErrorMessage*>(&dialog)) {
                // isVisibleTo is used because the hook never shows the error window; it tells
                // whether each button would be visible once shown, giving e.g. "continue 0, fix
                // 1".
                Errors << e->ST_Message->text() << e->ST_Recomendation->text()
                       << QStringLiteral("continue %1, fix %2")
                              .arg(e->B_Continue->isVisibleTo(e))
                              .arg(e->B_Cancel->isVisibleTo(e));
                return Modal::mrFix;
            }
            if (auto* model = qobject_cast<TFormOpenAs*>(&dialog)) {
                Models_Proposed << model->CB_Model->currentText();
                return Model_Answer;
            }
            return Modal::mrCancel;
        };
    }
};

// What an open may change.
struct TState {
    // Get_Current_Device() at snapshot time, separate from the value saved in the settings file.
    quint8 Current = 0;
    // Read back from disk by Stored_Device, so a change made only in memory shows as a difference.
    quint8 Stored = 0; // "Device" in the settings file
    quint8 Document_Device = 0;
    // The document written out as text lines, so two snapshots compare by their whole parameter
    // content.
    QStringList Document;
    QString Raw;
    QString Caption;
    QString Status;

    // Memberwise comparison of all seven fields, so one check proves that a refused or cancelled
    // open left everything untouched.
    bool operator==(const TState&) const = default;
};

} // namespace

// Test class; m_dir, m_home and m_log are shared by all rows, and each test builds its own
// T_Program through Start.
class TstFileOpen final : public QObject {
    Q_OBJECT

private:
    // Writes "Device=<model>\n" to the settings file before the program is built, so the program
    // starts as that model. A failed write returns nullptr. Install_Pages routes page installs
    // into m_log, which gives entries such as "C:Tab_Common" and "R:Tab_Common".
    std::unique_ptr<T_Program> Start(int model, QStringList arguments = {}) {
        if (!Write_File(Settings_File(), "Device=" + QByteArray::number(model) + "\n"))
            return nullptr;
        T_Program::TOptions options;
        options.Arguments = std::move(arguments);
        options.Settings_File = Settings_File();
        options.Install_Pages = [this](TFormMain& main) {
            Install_Log_Pages(main, m_log, QStringLiteral("CR"));
        };
        return std::make_unique<T_Program>(std::move(options));
    }

    // Takes the main window's T_FileOpen child and dereferences it unchecked, so the program must
    // have built one.
    static T_FileOpen& Opener(T_Program& program) {
        return *program.Main().findChild<T_FileOpen*>();
    }

    QString Settings_File() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

    // Loads a fresh T_RegDevice from the settings file rather than asking the program, to prove
    // the model was written out.
    quint8 Stored_Device() const {
        T_RegDevice settings(Settings_File());
        settings.Load();
        return settings.Device;
    }

    // Captures everything an open may change, in the field order of TState.
    TState State_Of(T_Program& program) const {
        TState state;
        state.Current = Get_Current_Device();
        state.Stored = Stored_Device();
        state.Document_Device = program.Document().Get_Device();
        Analyz::Write_Config_Text(program.Document(), state.Document);
        state.Raw = Forms::FormDebug().Text();
        state.Caption = program.Main().windowTitle();
        state.Status = program.Main().StaticTextStatus->text();
        return state;
    }

    // Opens a file through the dialog as the user would; answers what the user saw.
    static bool Open(T_Program& program, TUser& user) {
        // The scope ends when this returns, so the hook answers only the windows raised by this
        // one open.
        Modal::THookScope scope(user.Hook());
        return Opener(program).OpenFileDirectly();
    }

    // Saves the document by "Сохранить" as path; false when it did not, or a window came up
    // on the way besides the save dialog and the notice that it was saved.
    static bool Save(T_Program& program, const QString& path) {
        // Cleared by the hook when any window other than the save dialog and the saved notice
        // comes up.
        bool quiet = true;
        const Modal::THookScope scope([&](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            // The notice that the file was saved is expected and answered with mrOk without
            // clearing quiet.
            if (qobject_cast<TFormOkMessage*>(&dialog)) return int(Modal::mrOk); // saved
            if (!files) {
                quiet = false;
                return int(Modal::mrCancel);
            }
            files->selectFile(path);
            return int(QDialog::Accepted);
        });
        // B_SaveClick runs first, so the hook has seen every window before quiet is read.
        return program.Main().findChild<T_FileSave*>()->B_SaveClick() && quiet;
    }

    // Files that are no regular files, beside the usual ones in the test's folder.
    void Make_Odd_Files() {
        // A UTF-16 file with a byte-order mark, expected to be refused as not text.
        QFile utf16(m_dir.filePath(QStringLiteral("utf16.ini")));
        QVERIFY(utf16.open(QIODevice::WriteOnly));
        // The BOM's 2 bytes are followed by 16 bytes: the 8 UTF-16 code units of u"oa-Дом\r\n"
        // without the terminator.
        utf16.write(QByteArray("\xFF\xFE", 2) +
                    QByteArray(reinterpret_cast<const char*>(u"oa-Дом\r\n"), 16));
        utf16.close();
#ifndef Q_OS_WIN
        const QString fifo = m_dir.filePath(QStringLiteral("fifo.ini"));
        // Both badFiles and startFile call this for every row, so the FIFO is made only once.
        if (!QFileInfo::exists(fifo)) QVERIFY(Make_Fifo(fifo));
        // QFile::link results are not checked, so a link left over from an earlier row is simply
        // kept.
        QFile::link(fifo, m_dir.filePath(QStringLiteral("to_fifo.ini")));
        QFile::link(m_dir.filePath(QStringLiteral("nowhere.ini")),
                    m_dir.filePath(QStringLiteral("dangling.ini")));
        // loop1.ini and loop2.ini point at each other, so resolving either never reaches a file.
        QFile::link(m_dir.filePath(QStringLiteral("loop2.ini")),
                    m_dir.filePath(QStringLiteral("loop1.ini")));
        QFile::link(m_dir.filePath(QStringLiteral("loop1.ini")),
                    m_dir.filePath(QStringLiteral("loop2.ini")));
#endif
    }

    // Temporary folder made with the test object and removed with it; it is also the working
    // folder during the run.
    QTemporaryDir m_dir;
    QString m_home;
    QStringList m_log;

private Q_SLOTS:
    void initTestCase() {
        // The starting folder is kept so cleanupTestCase can switch back to it.
        m_home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path())); // no config.ini or config.cry here
    }
    void cleanupTestCase() {
        QDir::setCurrent(m_home);
    }
    // Runs before every row. Tests that call Start(14) and expect 14 after a refused or
    // no-capability open rely on this reset, and the raw-text window starts empty.
    void init() {
        m_log.clear();
        Set_Current_Device(14);
        Forms::FormDebug().Set_Text({});
    }

    // A configuration saved for one model opens as that model whatever model is current,
    // with no question asked, and saved again it is the same file. Before files named their
    // model, these came back as the current model (or, a 19, as a 17) and lost lines.
    void ownFileOpensAsItsModel_data() {
        // saved is also the model written to settings, so the file is saved while that model is
        // current.
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("current");
        QTest::newRow("6849 while 5860 is current") << 16 << 2;
        QTest::newRow("6889 while 5860 is current") << 14 << 2;
        QTest::newRow("6888 while 6889 is current") << 15 << 14;
        QTest::newRow("6882 while 6888 with expanders is current") << 19 << 17;
        QTest::newRow("18 kHz 4 while 6889 is current") << 29 << 14;
    }
    // Starts as saved, names the document and saves it, then switches the menu to current. Opening
    // the saved file must restore the saved model everywhere without questions or errors, and
    // saving again must reproduce the file byte for byte.
    void ownFileOpensAsItsModel() {
        QFETCH(int, saved);
        QFETCH(int, current);
        const auto program = Start(saved);
        QVERIFY(Show_Exposed(program->Main()));
        program->Document().Set_Name(u"Склад"_s);
        const QString first = m_dir.filePath(u"saved.ini"_s);
        QVERIFY(Save(*program, first));
        TUser switching;
        {
            // Switching models may raise windows; this TUser cancels file dialogs and answers
            // errors with "Исправить".
            Modal::THookScope scope(switching.Hook());
            Model_Item(*program->Main().findChild<T_MainMenu*>(), current)->trigger();
        }
        QCOMPARE(int(Get_Current_Device()), current);

        TUser user;
        user.File = first;
        QVERIFY(Open(*program, user));
        QCOMPARE(user.Models_Proposed, QStringList());
        QCOMPARE(user.Errors, QStringList());
        QCOMPARE(int(Get_Current_Device()), saved);
        QCOMPARE(int(Stored_Device()), saved);
        QCOMPARE(int(program->Document().Get_Device()), saved);
        QCOMPARE(program->Document().Get_Name(), u"Склад"_s);
        const QString again = m_dir.filePath(u"again.ini"_s);
        QVERIFY(Save(*program, again));
        // A byte comparison, so a lost line or a changed model mark in the round trip fails the
        // row.
        QVERIFY(File_Bytes(again) == File_Bytes(first));
    }

    // A file that names no model (here a 6849's, written before files named their model) is
    // not opened as the current model unasked: the user is shown the model proposed and
    // what another model would not keep, and may choose it, or give up.
    void fileOfNoModelAsksWhichModel_data() {
        // The reply given to the model question: mrOk opens, mrCancel gives up.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("chosen"); // the model chosen in the question; 0: the proposed
        QTest::addColumn<int>("model");  // the model it opens as; 0: not opened
        QTest::newRow("the proposed model") << int(Modal::mrOk) << 0 << 16;
        QTest::newRow("another model") << int(Modal::mrOk) << 2 << 2;
        QTest::newRow("given up") << int(Modal::mrCancel) << 2 << 0;
    }
    // The file is this model's own rendering, cut at the last model mark so it names no model. The
    // program starts as model 2, and the row decides whether the question is accepted as proposed,
    // accepted with another model, or given up.
    void fileOfNoModelAsksWhichModel() {
        QFETCH(int, answer);
        QFETCH(int, chosen);
        QFETCH(int, model);
        const QString path = m_dir.filePath(u"old.ini"_s);
        QByteArray bytes;
        {
            // Rendered inside a TDeviceScope of 16, which ends before the program starts.
            const TDeviceScope scope(16);
            QVERIFY(Analyz::Render_Config_File(T_ComDevice_Config(16), bytes));
        }
        // truncate drops everything from the last occurrence of the encoded Model_Mark_Lead on, so
        // the rendered text must contain that mark.
        bytes.truncate(bytes.lastIndexOf(*Codec1251::Encode(Model_Mark_Lead)));
        QVERIFY(Write_File(path, bytes));
        const auto program = Start(2);
        QVERIFY(Show_Exposed(program->Main()));
        // Snapshot for the given-up row, which must leave every part of it unchanged.
        const TState before = State_Of(*program);

        QStringList seen;
        const Modal::THookScope scope([&](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                files->selectFile(path);
                return int(QDialog::Accepted);
            }
            auto* question = qobject_cast<TFormOpenAs*>(&dialog);
            if (!question) return int(Modal::mrCancel);
            // The question is shown so that isVisible on the not-kept memo reflects real
            // visibility, and it is hidden again before the hook returns.
            question->show();
            seen << question->CB_Model->currentText() << question->StaticTextNotKept->text()
                 << QString::number(question->Memo_NotKept->isVisible());
            if (chosen != 0) {
                // Picks the model by its item data, i.e. the model number, not by its row in the
                // combo box.
                question->CB_Model->setCurrentIndex(question->CB_Model->findData(chosen));
                const QString lines = question->Memo_NotKept->toPlainText();
                seen << question->StaticTextNotKept->text()
                     << QString::number(question->Memo_NotKept->isVisible())
                     << QString::number(lines.contains(u"ie-0"_s) && lines.contains(u"ws-"_s));
            }
            question->hide();
            return answer;
        });
        // The open reports success exactly for the rows that open, i.e. model is not 0.
        QCOMPARE(Opener(*program).OpenFileDirectly(), model != 0);
        // Worked case: the proposed model is Device_Images[16].Menu_Name and reads every line, so
        // the memo stays hidden ("0"). After switching to model 2, 285 lines would be lost, the
        // memo shows ("1"), and the lines include both checked prefixes ("1").
        QStringList expected{Device_Images[16].Menu_Name.toString(),
                             u"Эта модель прочитает все строки параметров файла."_s, u"0"_s};
        if (chosen != 0)
            expected << u"Эта модель не прочитает строк параметров файла: 285. При сохранении "
                        u"они будут потеряны:"_s
                     << u"1"_s << u"1"_s;
        QCOMPARE(seen, expected);
        // Given up: a full snapshot comparison instead of the device checks below.
        if (model == 0) {
            QVERIFY(State_Of(*program) == before);
            return;
        }
        QCOMPARE(int(Get_Current_Device()), model);
        QCOMPARE(int(program->Document().Get_Device()), model);
    }

    void openThreeModels_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("loopType");
        QTest::addColumn<int>("loopDelay");
        // fileKeys holds Get_File_Key then Get_File_KeyOld; an empty string means no key.
        QTest::addColumn<QStringList>("fileKeys"); // the key and the previous key
        QTest::newRow("6879 by its type code")
            << Open_Fixture("model12.ini") << 12
            << Names({"Общие", "Индикация", "Шлейфы", "Реле", "Ключи", "IP/UDP", "Ethernet",
                      "Расширения", "Логи"})
            << QStringLiteral("LKT4 IP soft v.1.2") << QStringLiteral("Склад12") << 3 << 60
            << Names({"Ключ12", ""});
        QTest::newRow("6967, a .gsm file")
            << Open_Fixture("model25.gsm") << 25
            << Names({"Общие", "Режимы", "Индикация", "Шлейфы", "Ключи", "SMS", "SMS-К",
                      "GSM-дозвон", "IP/UDP", "GPRS", "Расширения", "Логи"})
            << QStringLiteral("Вельмо-6967 v.4.0") << QStringLiteral("Дача25") << 2 << 15
            << Names({"Старый", "Старый"});
        QTest::newRow("18 kHz 16 by its capabilities")
            << Open_Fixture("model31.ini") << 31
            << Names({"Общие", "Индикация", "Шлейфы", "Разделы", "Реле", "Ключи", "Логи"})
            << QStringLiteral("TAVIR 18 kHz 16 v.2.5") << QStringLiteral("Объект31") << 4 << 0
            << Names({"", ""});
    }

    // Opens one fixture per model from a program started as 14 and checks the model switch, the
    // tabs shown, the page log, the parsed parameters, the raw text, the caption and the status
    // line. The Set_Menu hook counts menu rebuilds, and exactly one is expected per open.
    void openThreeModels() {
        QFETCH(QString, path);
        QFETCH(int, model);
        QFETCH(QStringList, tabs);
        QFETCH(QString, version);
        QFETCH(QString, name);
        QFETCH(int, loopType);
        QFETCH(int, loopDelay);
        QFETCH(QStringList, fileKeys);
        const auto program = Start(14);
        TFormMain& main = program->Main();
        int menuTicks = 0;
        T_FileOpen::THooks hooks;
        hooks.Set_Menu = [&menuTicks] { ++menuTicks; };
        Opener(*program).Set_Hooks(hooks);
        QVERIFY(Show_Exposed(main));
        // Cleared after the window is shown, so the log holds only what the open itself did to the
        // pages.
        m_log.clear();
        TUser user;
        user.File = path;
        QVERIFY(Open(*program, user));
        QCOMPARE(user.File_Dialogs, 1);
        QCOMPARE(user.Errors, QStringList());

        QCOMPARE(Get_Current_Device(), quint8(model));
        // Both the program's in-memory settings and the file on disk must name the new model.
        QCOMPARE(program->Settings().Device, quint8(model));
        QCOMPARE(Stored_Device(), quint8(model));
        QCOMPARE(menuTicks, 1);
        QCOMPARE(Visible_Tabs(main), tabs);
        QVERIFY(m_log.contains(u"C:Tab_Common") && m_log.contains(u"R:Tab_Common"));
        QVERIFY(main.pnl_PagesParam_MS->isVisible());

        const T_ComDevice_Config& doc = program->Document();
        QCOMPARE(doc.Get_Device(), quint8(model));
        QCOMPARE(doc.Get_Version(), version);
        QCOMPARE(doc.Get_Name(), name);
        QCOMPARE(doc.Get_Shleif_Type(1), loopType);
        QCOMPARE(doc.Get_Shleif_Delay(1), loopDelay);
        QCOMPARE(QStringList({doc.Get_File_Key(), doc.Get_File_KeyOld()}), fileKeys);
        // The raw-text window holds exactly the decoded file, with nothing cut.
        QCOMPARE(Forms::FormDebug().Text(), File_Text(path));

        // Worked form of the caption: the model's Full_Name, then "   =>   ", then the path with
        // native separators.
        QCOMPARE(main.windowTitle(), Device_Images[model].Full_Name.toString() + u"   =>   " +
                                         QDir::toNativeSeparators(path));
        QCOMPARE(main.StaticTextStatus->text(), Saved_Status(path, version));
    }

    // OpenDialog1 hands back the dialog without running it, so its setup can be inspected
    // directly. The temporary folder holds one file of each supported kind plus a .txt file.
    void openDialog() {
        const auto program = Start(14);
        QVERIFY(Show_Exposed(program->Main()));
        QTemporaryDir folder;
        for (const char* name : {"a.ini", "b.gsm", "c.cry", "d.txt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFileDialog& dialog = Opener(*program).OpenDialog1();
        dialog.setDirectory(folder.path());
        QCOMPARE(dialog.nameFilters(),
                 Names({"Конфигурация прибора (*.ini)", "Конфигурация GSM-прибора (*.gsm)",
                        "Шифрованная конфигурация (*.cry)",
                        "Все поддерживаемые форматы (*.ini, *.gsm, *.cry)"}));
        // The preselected filter is the last one, "all supported formats".
        QCOMPARE(dialog.selectedNameFilter(), dialog.nameFilters().last());
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("ini"));
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        // Every supported kind is listed under the preselected filter, one kind under its own.
        const auto* files = dialog.findChild<QFileSystemModel*>();
        QVERIFY(files != nullptr);
        // The dialog's file model filters by all three patterns under the preselected filter, so
        // d.txt is not listed.
        QCOMPARE(files->nameFilters(), Names({"*.ini", "*.gsm", "*.cry"}));
        dialog.show();
        auto* kinds = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(kinds != nullptr);
        kinds->setFocus();
        // Home on the focused combo box selects its first entry, which switches the file model to
        // that filter alone.
        QTest::keyClick(kinds, Qt::Key_Home); // the user picks the first filter
        QCOMPARE(files->nameFilters(), Names({"*.ini"}));
        dialog.hide();
    }

    // An unreadable, missing, over-large or binary file: the error window, nothing else.
    void badFiles_data() {
        // errors holds the message, the recommendation and the offered-buttons line of the first
        // error window.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("errors");
        // Every refusal offers only "Исправить": "continue 0, fix 1".
        const QStringList open{QStringLiteral("Ошибка открытия файла"),
                               QStringLiteral("Проверьте наличие файла"),
                               QStringLiteral("continue 0, fix 1")};
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("gone.ini")) << open;
        QTest::newRow("a folder") << m_dir.filePath(QStringLiteral("folder.ini")) << open;
        QTest::newRow("over-large")
            << m_dir.filePath(QStringLiteral("huge.ini"))
            << Names({"Ошибка размера файла конфигурации - файл слишком велик",
                      "Проверьте источник файла", "continue 0, fix 1"});
        const QStringList notText =
            Names({"Ошибка формата файла конфигурации - файл не является текстовым",
                   "Проверьте источник файла", "continue 0, fix 1"});
        QTest::newRow("binary") << Open_Fixture("garbage.bin") << notText;
        QTest::newRow("UTF-16") << m_dir.filePath(QStringLiteral("utf16.ini")) << notText;
#ifndef Q_OS_WIN
        // Opening a FIFO waits for a writer: it must be refused before it is opened.
        QTest::newRow("a FIFO") << m_dir.filePath(QStringLiteral("fifo.ini")) << open;
        QTest::newRow("a device") << QStringLiteral("/dev/zero") << open;
        QTest::newRow("a link to a FIFO") << m_dir.filePath(QStringLiteral("to_fifo.ini")) << open;
        QTest::newRow("a dangling link") << m_dir.filePath(QStringLiteral("dangling.ini")) << open;
        QTest::newRow("a link loop") << m_dir.filePath(QStringLiteral("loop1.ini")) << open;
#endif
    }

    // Each row first opens a good fixture so that the snapshot is not the default one, then opens
    // the bad path. The open must fail with the expected error window, change nothing and log no
    // page work. The over-large file is MaxTextFileSize + 1 bytes, one past the size that
    // largeTexts shows still opens.
    void badFiles() {
        QFETCH(QString, path);
        QFETCH(QStringList, errors);
        // folder.ini is a directory, so it is refused like a missing file.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.ini")));
        Make_Odd_Files();
        QFile huge(m_dir.filePath(QStringLiteral("huge.ini")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(MaxTextFileSize + 1));
        huge.close();

        const auto program = Start(14);
        QVERIFY(Show_Exposed(program->Main()));
        TUser first;
        first.File = Open_Fixture("model31.ini");
        QVERIFY(Open(*program, first));
        const TState before = State_Of(*program);
        m_log.clear();

        TUser user;
        user.File = path;
        QVERIFY(!Open(*program, user));
        // Only the first error window is compared; mid(0, 3) takes its three entries.
        QCOMPARE(user.Errors.mid(0, 3), errors);
        QVERIFY(State_Of(*program) == before);
        QCOMPARE(m_log, QStringList());
        // huge.ini is made again on every row and removed at the end of each.
        huge.remove();
    }

    // Texts under the size cap that are no configuration: they open, with the model's
    // defaults; the raw text is kept whole for parsing, but the raw-text window shows only
    // its beginning and the status line one short line of the version.
    void largeTexts_data() {
        // Each text is written as is to large.ini and opened from a program started as 14.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("memoLines");   // blocks of the memo once shown
        QTest::addColumn<QString>("version"); // as the status line shows it
        QTest::newRow("16 MiB of CR") << QByteArray(MaxTextFileSize, '\r')
                                      << TFormDebug::Shown_Lines + 1 << QStringLiteral("??????");
        // 8,000,000 lines of "x\n", i.e. 16,000,000 bytes; the version is "x".
        QTest::newRow("8 million short lines")
            << QByteArray("x\n").repeated(8'000'000) << TFormDebug::Shown_Lines + 1
            << QStringLiteral("x");
        // The status cuts the version to Shown_Version_Chars - 1 characters plus an ellipsis
        // (U+2026), while the memo shows three blocks: the cut line, "oa-Дом" and the empty block
        // after the last line end.
        QTest::newRow("a 10 MB first line")
            << QByteArray(10'000'000, 'A') + "\r\noa-Дом\r\n"
            << 3 << QString(StatusLine::Shown_Version_Chars - 1, u'A') + QChar(0x2026);
    }

    // The file is removed by the scope guard even if a check fails. The raw text keeps one
    // character per byte, while the memo is filled only when the window is shown and then holds no
    // more than the shown part.
    void largeTexts() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, memoLines);
        QFETCH(QString, version);
        const QString path = m_dir.filePath(QStringLiteral("large.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        const auto remove = qScopeGuard([&file] { file.remove(); });
        const auto program = Start(14);
        QVERIFY(Show_Exposed(program->Main()));
        TUser user;
        user.File = path;
        QVERIFY(Open(*program, user));
        QCOMPARE(user.Errors, QStringList());
        QCOMPARE(Forms::FormDebug().Text().size(), bytes.size());
        QCOMPARE(program->Main().StaticTextStatus->text(), Saved_Status(path, version));
        // The document keeps the whole first line; for the 10 MB row that is 10,000,000
        // characters, though the status shows only a few.
        QCOMPARE(program->Document().Get_Version().size(),
                 version.size() > 10 ? qsizetype(10'000'000) : version.size());

        TFormDebug& raw = Forms::FormDebug();
        // An empty QTextDocument counts one character, its final paragraph separator, so 1 means
        // nothing was put in yet.
        QCOMPARE(raw.memo_Debug->document()->characterCount(), 1); // empty until shown
        raw.show();
        // Shown_Lines line ends give Shown_Lines + 1 blocks; e.g. the 16 MiB of CR is cut to
        // Shown_Lines lines, each ending in "\n".
        QCOMPARE(raw.memo_Debug->blockCount(), memoLines);
        // The bound allows Shown_Chars text characters plus one separator per block.
        QVERIFY(raw.memo_Debug->document()->characterCount() <=
                TFormDebug::Shown_Chars + memoLines);
        raw.hide();
    }

    // What the raw-text window shows of a text: its first lines, each line cut.
    void rawTextShownPart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QString();
        // "\r\n", a lone "\r" and "\n" all become "\n", and a last line without an end gets none.
        QTest::newRow("line ends of every kind")
            << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral("a\nb\nc\nd");
        QTest::newRow("a last line end") << QStringLiteral("a\r\n") << QStringLiteral("a\n");
        // A line of Shown_Line_Chars + 5 characters loses its last 5; the next line is kept.
        QTest::newRow("a long line cut")
            << QString(TFormDebug::Shown_Line_Chars + 5, u'x') + QStringLiteral("\ny")
            << QString(TFormDebug::Shown_Line_Chars, u'x') + QStringLiteral("\ny");
        // Shown_Lines + 5 empty lines are cut to Shown_Lines.
        QTest::newRow("lines counted") << QStringLiteral("\n").repeated(TFormDebug::Shown_Lines + 5)
                                       << QStringLiteral("\n").repeated(TFormDebug::Shown_Lines);
    }

    void rawTextShownPart() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(TFormDebug::Shown_Part(text), shown);
    }

    // First a good fixture is opened, then the dialog is rejected: exactly one dialog appears, no
    // errors, no state change and no page work.
    void cancelChangesNothing() {
        const auto program = Start(14);
        QVERIFY(Show_Exposed(program->Main()));
        TUser first;
        first.File = Open_Fixture("model12.ini");
        QVERIFY(Open(*program, first));
        const TState before = State_Of(*program);
        m_log.clear();
        TUser user; // no file: the dialog is cancelled
        QVERIFY(!Open(*program, user));
        QCOMPARE(user.File_Dialogs, 1);
        QCOMPARE(user.Errors, QStringList());
        QVERIFY(State_Of(*program) == before);
        QCOMPARE(m_log, QStringList());
    }

    // The file is read once: its bytes are parsed as they are and kept for the raw-text
    // window, which decodes them only when it is shown. The document, the raw text and what
    // the window shows are those of the decoded text, NULs read as line ends.
    void readOnce_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("model");
        QTest::newRow("6879") << Open_Fixture("model12.ini") << 12;
        QTest::newRow("6967, a .gsm file") << Open_Fixture("model25.gsm") << 25;
        QTest::newRow("18 kHz 16") << Open_Fixture("model31.ini") << 31;
        QTest::newRow("NUL lines") << Open_Fixture("nul_lines.ini") << 14;
    }
    // Builds the expected document by parsing the decoded text, with NULs turned into line ends,
    // as the given model and with an empty file key. It compares both documents by their written
    // lines and their versions. Before the window is shown it holds bytes but no memo text; once
    // shown the memo equals Shown_Part of that text, and Text() is the whole decoded text.
    void readOnce() {
        QFETCH(QString, path);
        QFETCH(int, model);
        const auto program = Start(14);
        QVERIFY(Show_Exposed(program->Main()));
        TUser user;
        user.File = path;
        QVERIFY(Open(*program, user));
        QCOMPARE(Get_Current_Device(), quint8(model));
        TFormDebug& raw = Forms::FormDebug();
        QVERIFY(raw.Has_Bytes());
        QCOMPARE(raw.memo_Debug->document()->characterCount(), 1); // nothing made until shown
        const QString text = File_Text(path).replace(QChar(0), u'\n');
        T_ComDevice_Config expected(static_cast<quint8>(model));
        Analyz::Parse_Config_Text(text, expected, static_cast<quint8>(model));
        // An empty key, as an open from the dialog applies no key.
        Apply_File_Key(expected, {});
        QStringList written;
        QStringList expectedLines;
        Analyz::Write_Config_Text(program->Document(), written);
        Analyz::Write_Config_Text(expected, expectedLines);
        QCOMPARE(written, expectedLines);
        QCOMPARE(program->Document().Get_Version(), expected.Get_Version());
        raw.show();
        QCOMPARE(raw.memo_Debug->toPlainText(), TFormDebug::Shown_Part(text));
        raw.hide();
        QCOMPARE(raw.Text(), text);
    }

    // NULs end lines; a text that names no capability keeps the current model.
    void nulLinesWithoutCapabilities() {
        // No page redraw is expected when the model stays, hence zero menu rebuilds.
        const auto program = Start(14);
        int menuTicks = 0;
        T_FileOpen::THooks hooks;
        hooks.Set_Menu = [&menuTicks] { ++menuTicks; };
        Opener(*program).Set_Hooks(hooks);
        QVERIFY(Show_Exposed(program->Main()));
        TUser user;
        user.File = Open_Fixture("nul_lines.ini");
        QVERIFY(Open(*program, user));
        // The three NUL line ends read as "\n", the same as any other line end.
        QCOMPARE(Forms::FormDebug().Text(), QStringLiteral("Velmora-NUL v.1\noa-Дом\n\n\n"));
        QCOMPARE(Get_Current_Device(), quint8(14));
        QCOMPARE(Stored_Device(), quint8(14));
        QCOMPARE(menuTicks, 0);
        QCOMPARE(program->Document().Get_Device(), quint8(14));
        QCOMPARE(program->Document().Get_Name(), QStringLiteral("Дом"));
        // Here the first line "Velmora-NUL v.1" gives the version "NUL v.1".
        QCOMPARE(program->Document().Get_Version(), QStringLiteral("NUL v.1"));
    }

    // Worked rules from the rows: with no ks lines, the opening key K becomes both keys. With only
    // ks1-A, A is the file key and K the old one. With only ks2-B, B is both. With both lines, A
    // and B are kept. ks1-A with no key leaves the old key empty.
    void fileKeyRules_data() {
        QTest::addColumn<QString>("lines"); // "ks" lines of the file
        QTest::addColumn<QString>("key");   // the key the file was opened with
        QTest::addColumn<QString>("fileKey");
        QTest::addColumn<QString>("oldKey");
        QTest::newRow("none, no key") << QString() << QString() << QString() << QString();
        QTest::newRow("none, key")
            << QString() << QStringLiteral("K") << QStringLiteral("K") << QStringLiteral("K");
        QTest::newRow("own key kept") << QStringLiteral("ks1-A\r\n") << QStringLiteral("K")
                                      << QStringLiteral("A") << QStringLiteral("K");
        QTest::newRow("previous key becomes the key")
            << QStringLiteral("ks2-B\r\n") << QStringLiteral("K") << QStringLiteral("B")
            << QStringLiteral("B");
        QTest::newRow("both kept") << QStringLiteral("ks1-A\r\nks2-B\r\n") << QStringLiteral("K")
                                   << QStringLiteral("A") << QStringLiteral("B");
        QTest::newRow("own key, no key")
            << QStringLiteral("ks1-A\r\n") << QString() << QStringLiteral("A") << QString();
    }

    // LoadFormFromFile fills a separate document from a text made here, not the program's own
    // document. The text names no capability, so the document takes the current model 14.
    void fileKeyRules() {
        QFETCH(QString, lines);
        QFETCH(QString, key);
        QFETCH(QString, fileKey);
        QFETCH(QString, oldKey);
        const auto program = Start(14);
        QVERIFY(Show_Exposed(program->Main()));
        m_log.clear();
        ConfigFile::TContent content;
        content.Text = u"Velmora-v.1\r\n" + lines + u"oa-Имя\r\n";
        T_ComDevice_Config doc;
        Opener(*program).LoadFormFromFile(doc, content, key, false);
        QCOMPARE(doc.Get_Device(), quint8(14));
        QCOMPARE(doc.Get_Name(), QStringLiteral("Имя"));
        QCOMPARE(doc.Get_File_Key(), fileKey);
        QCOMPARE(doc.Get_File_KeyOld(), oldKey);
        QCOMPARE(m_log, QStringList()); // no redraw asked
    }

    // What a file was read as is what its parse reads, handed over whole: the raw-text
    // window only shows it, and a text put there in between changes nothing.
    void parsesWhatWasRead_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::newRow("cut by recognition")
            << Open_Fixture("model12.ini") << 12 << QStringLiteral("Склад12");
        QTest::newRow("NUL lines, read as they are")
            << Open_Fixture("nul_lines.ini") << 14 << QStringLiteral("Дом");
    }

    // OpenLoadFromFile reads and recognizes the file and returns its content. The raw-text window
    // is then overwritten with a foreign name before parsing; the parse must still give the file's
    // own model and name, as it reads only the returned content.
    void parsesWhatWasRead() {
        QFETCH(QString, path);
        QFETCH(int, model);
        QFETCH(QString, name);
        const auto program = Start(14);
        QVERIFY(Show_Exposed(program->Main()));
        TUser user;
        std::optional<ConfigFile::TContent> content;
        {
            Modal::THookScope scope(user.Hook());
            content = Opener(*program).OpenLoadFromFile(path);
        }
        QVERIFY(content);
        QCOMPARE(content->Device, quint8(model));
        // The raw window keeps the file's exact bytes, undecoded.
        QCOMPARE(Forms::FormDebug().Bytes(), File_Bytes(path));
        Forms::FormDebug().Set_Text(QStringLiteral("oa-Чужой\r\n"));
        T_ComDevice_Config doc;
        Opener(*program).LoadFormFromFile(doc, *content, {}, false);
        QCOMPARE(doc.Get_Device(), quint8(model));
        QCOMPARE(doc.Get_Name(), name);
    }

    void startFile_data() {
        QTest::addColumn<QStringList>("arguments");
        // localName is a bare name, so the copy lands in the working folder, m_dir.
        QTest::addColumn<QString>("local"); // fixture copied into the working folder, by name
        QTest::addColumn<QString>("localName");
        QTest::addColumn<bool>("reader"); // a stand-in reader of enciphered files
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("shown"); // file part of the caption; empty: defaults
        // Number of error windows expected during start-up.
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("name"); // of the opened configuration
        const QString m31 = Open_Fixture("model31.ini");
        const QString m12 = Open_Fixture("model12.ini");
        // The caption shows the start file as this relative native path, not as an absolute one.
        const QString configIni = QDir::toNativeSeparators(QStringLiteral("./config.ini"));
        const QString configCry = QDir::toNativeSeparators(QStringLiteral("./config.cry"));
        const QString none;
        QTest::newRow("command line") << QStringList{m31} << none << none << false << 31 << m31 << 0
                                      << QStringLiteral("Объект31");
        QTest::newRow("after -debug") << QStringList{QStringLiteral("-debug"), m12} << none << none
                                      << false << 12 << m12 << 0 << QStringLiteral("Склад12");
        QTest::newRow("config.ini of the working folder")
            << QStringList() << Open_Fixture("model25.gsm") << QStringLiteral("config.ini") << false
            << 25 << configIni << 0 << QStringLiteral("Дача25");
        // A refused start file leaves model 14 with the default configuration and one error
        // window.
        QTest::newRow("binary start file") << QStringList{Open_Fixture("garbage.bin")} << none
                                           << none << false << 14 << none << 1 << none;
#ifndef Q_OS_WIN
        QTest::newRow("a FIFO as start file")
            << QStringList{m_dir.filePath(QStringLiteral("fifo.ini"))} << none << none << false
            << 14 << none << 1 << none;
#endif
        QTest::newRow("config.cry through its reader")
            << QStringList() << m31 << QStringLiteral("config.cry") << true << 31 << configCry << 0
            << QStringLiteral("Объект31");
    }

    // Starts a program with the row's arguments and, where set, a fixture copied into the working
    // folder. The start-up open happens while the window is being shown, so the hook scope covers
    // only Show_Exposed and counts its error windows.
    void startFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, local);
        QFETCH(QString, localName);
        QFETCH(bool, reader);
        QFETCH(int, model);
        QFETCH(QString, shown);
        QFETCH(int, errors);
        QFETCH(QString, name);
        Make_Odd_Files();
        // Removes the copied file even when a check fails, so the next row does not find it at
        // start-up.
        const auto removeLocal = qScopeGuard([&localName] {
            if (!localName.isEmpty()) QFile::remove(localName);
        });
        if (!local.isEmpty()) QVERIFY(QFile::copy(local, localName));
        const auto program = Start(14, arguments);
        QStringList asked;
        if (reader) {
            T_FileOpen::THooks hooks;
            // Records how the reader was called, makes 31 current and hands back the key "Секрет"
            // with the local fixture's decoded text as content.
            hooks.CryptoLoadFromFile = [&asked, local](const QString& name, QString& key,
                                                       bool startUp) {
                asked << name << key << QString::number(startUp);
                Set_Current_Device(31);
                key = QStringLiteral("Секрет");
                return std::optional(ConfigFile::Text_Content(File_Text(local)));
            };
            Opener(*program).Set_Hooks(hooks);
        }
        TUser user;
        {
            Modal::THookScope scope(user.Hook());
            QVERIFY(Show_Exposed(program->Main()));
        }
        QCOMPARE(user.Errors.size(), errors * 3);
        QCOMPARE(Get_Current_Device(), quint8(model));
        QCOMPARE(program->Document().Get_Device(), quint8(model));
        // An empty shown gives the caption of the default configuration, matching the status check
        // below.
        QCOMPARE(program->Main().windowTitle(), TFormMain::Caption_For(shown));
        const QString status = program->Main().StaticTextStatus->text();
        if (shown.isEmpty()) {
            QCOMPARE(status, QStringLiteral("Конфигурация \"по-умолчанию\""));
        } else {
            QCOMPARE(status, Saved_Status(shown, program->Document().Get_Version()));
            QCOMPARE(program->Document().Get_Name(), name);
        }
        if (reader) {
            // The reader is asked once, with the shown path, an empty key and startUp "1"; the key
            // it returned becomes both the file key and the old key.
            QCOMPARE(asked, QStringList({shown, QString(), QStringLiteral("1")}));
            QCOMPARE(program->Document().Get_File_Key(), QStringLiteral("Секрет"));
            QCOMPARE(program->Document().Get_File_KeyOld(), QStringLiteral("Секрет"));
        }
    }

    // A path typed into the dialog pops its completer up; once the dialog is closed the
    // pop-up is gone and stays gone, even when the file model completes again late.
    void completerClosesWithTheDialog() {
        // Two names that share the prefix "con", so the typed path has completions to pop up.
        QTemporaryDir folder;
        for (const char* name : {"config1.ini", "config2.ini"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const auto program = Start(14);
        QVERIFY(Show_Exposed(program->Main()));
        // A QPointer, so a pop-up destroyed with the dialog reads as null instead of dangling.
        QPointer<QWidget> popup;
        QCompleter* completer = nullptr;
        // The hook shows the dialog and types into its name field until the completer pops up,
        // then rejects. It returns 0 early if there is no completer, the window never becomes
        // active or no pop-up appears, and popup then stays null so the check below fails.
        Modal::THookScope scope([&](QDialog& dialog) {
            dialog.show();
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            completer = name ? name->completer() : nullptr;
            if (completer == nullptr || !QTest::qWaitForWindowActive(&dialog)) return 0;
            name->setFocus();
            QTest::keyClicks(name, folder.filePath(QStringLiteral("con")));
            if (!QTest::qWaitFor([completer] { return completer->popup()->isVisible(); })) return 0;
            popup = completer->popup();
            dialog.reject();
            return dialog.result();
        });
        QVERIFY(!Opener(*program).OpenFileDirectly());
        QVERIFY(popup);
        QVERIFY(!popup->isVisible());
        // complete() is called once more after the dialog is gone.
        completer->complete(); // what the file model does when a folder has been read
        // QTRY_VERIFY keeps trying while events are processed, and the wait that follows checks
        // that the pop-up stays hidden.
        QTRY_VERIFY(!popup->isVisible());
        QTest::qWait(50);
        QVERIFY(!popup->isVisible());
    }

    // "Открыть" opens the dialog; in list mode the file list.
    void openButton() {
        // The TUser has no file, so each dialog that comes up is cancelled and only counted.
        const auto program = Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        TUser user;
        Modal::THookScope scope(user.Hook());
        QTest::mouseClick(main.B_Open, Qt::LeftButton);
        QCOMPARE(user.File_Dialogs, 1);
        // List mode is set for the current model only; the next click shows the open-list panel
        // instead of a dialog, so the count stays 1.
        program->Settings().Save_Params[Get_Current_Device()].ListModeOpenSave = 1;
        QTest::mouseClick(main.B_Open, Qt::LeftButton);
        QCOMPARE(user.File_Dialogs, 1);
        QVERIFY(main.pnl_ButtonOpen->isVisible());
        QVERIFY(!main.pnl_ButtonMain->isVisible());
        QTest::mouseClick(main.B_CancelOpenList, Qt::LeftButton);
        QVERIFY(main.pnl_ButtonMain->isVisible());
        int lists = 0;
        T_FileOpen::THooks hooks;
        // With the OpenFileList hook set, a click in list mode calls the hook once and still
        // raises no dialog.
        hooks.OpenFileList = [&lists] { ++lists; };
        Opener(*program).Set_Hooks(hooks);
        QTest::mouseClick(main.B_Open, Qt::LeftButton);
        QCOMPARE(lists, 1);
        QCOMPARE(user.File_Dialogs, 1);
    }
};

// Creates the application object and runs every private slot in order, each _data slot feeding its
// test's rows.
QTEST_MAIN(TstFileOpen)
#include "tst_fileopen.moc"
