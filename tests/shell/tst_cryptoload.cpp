// Opening enciphered files: the key dialog loop, at start-up and later, from the open
// dialog; what changes on success and what does not on failure.
#include "../support/cryencoder.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "cryptoload.h"
#include "devicecatalogue.h"
#include "fifo.h"
#include "fileopen.h"
#include "formdebug.h"
#include "formerror.h"
#include "formopenas.h"
#include "forms.h"
#include "formsetkeyconfig.h"
#include "program.h"
#include "regdevice.h"
#include "shellfixture.h"
#include "statusline.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// Cry_File enciphers with this key unless it is given another, and the tests that type this key
// expect the file to open.
const QString Right_Key = QStringLiteral("Секрет1");

// Reads a fixture from the test data's open folder. A file that cannot be opened gives an empty
// array, which then fails the comparisons that use it rather than stopping the run.
QByteArray Fixture_Bytes(const char* name) {
    QFile file(QStringLiteral(VELMORA_TEST_DATA "/open/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The user at every window: picks File in the open dialog, answers the key dialog with
// the next of Keys (an empty one cancels, as does running out), "Исправить" elsewhere.
struct TUser {
    TUser(QString file, QStringList keys) : File(std::move(file)), Keys(std::move(keys)) {}

    QString File;
    QStringList Keys;
    // Three entries per key dialog, so Asked.size() / 3 is the number of dialogs raised.
    QStringList Asked; // per key dialog: cancel caption, wrong-key line shown, field text
    QStringList Errors;
    QStringList OpenedAs; // per question of the model: the model proposed

    // The hook captures this, so each TUser is declared before the THookScope that installs its
    // hook and outlives that scope. Windows it does not recognise, error messages included, are
    // answered with mrFix.
    Modal::THook Hook() {
        return [this](QDialog& dialog) {
            // The open dialog is accepted with File selected. Its result is the plain
            // QDialog::Accepted code, not a Modal one.
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                files->selectFile(File);
                return int(QDialog::Accepted);
            }
            if (auto* key = qobject_cast<TFormDialogSetKeyConfig*>(&dialog)) return Answer(*key);
            // A text that names no model opens as the model proposed.
            if (auto* model = qobject_cast<TFormOpenAs*>(&dialog)) {
                OpenedAs << model->CB_Model->currentText();
                return Modal::mrOk;
            }
            // Records the message and the recommendation as two entries, then falls through to
            // mrFix like any other window.
            if (auto* e = qobject_cast<TFormErrorMessage*>(&dialog))
                Errors << e->ST_Message->text() << e->ST_Recomendation->text();
            return Modal::mrFix;
        };
    }

    // Records the dialog as the user first sees it, before anything is typed. On the second pass
    // after a wrong key, the field still holds that key and the wrong-key entry reads "1". A key
    // made of blanks is not empty, so it is typed and confirmed like any other key.
    int Answer(TFormDialogSetKeyConfig& dialog) {
        Asked << dialog.BtnCancel->text()
              << QString::number(dialog.StaticTextErrorKey->isVisibleTo(&dialog))
              << dialog.Key_Text();
        const QString key = Keys.isEmpty() ? QString() : Keys.takeFirst();
        if (key.isEmpty()) {
            // The button is clicked as well as mrCancel being returned, so the dialog's own
            // handling of cancel also runs.
            dialog.BtnCancel->click();
            return Modal::mrCancel;
        }
        dialog.EditKEYConfig->setText(key);
        dialog.BtnOK->click();
        return Modal::mrOk;
    }
};

// A snapshot of what a failed open must leave alone. The defaulted operator== compares every
// field.
struct TState {
    quint8 Current = 0;
    // The document as Write_Config_Text renders it, so a value changed anywhere shows up as a
    // changed line.
    QStringList Document;
    QString Raw;
    QString Caption;
    QString Status;
    bool operator==(const TState&) const = default;
};

} // namespace

class TstCryptoLoad final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The working folder before the tests, restored when they end.
    QString m_home;

    QString Settings_File() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

    // Writes "Device=14" first, so each program starts from stored device 14. Returns null when
    // the settings file cannot be written.
    std::unique_ptr<T_Program> Start(QStringList arguments = {}) {
        if (!Write_File(Settings_File(), "Device=14\n")) return nullptr;
        T_Program::TOptions options;
        options.Arguments = std::move(arguments);
        options.Settings_File = Settings_File();
        return std::make_unique<T_Program>(std::move(options));
    }

    // A fresh T_RegDevice reads the file back, so this reports what was saved, not what the
    // running program holds.
    quint8 Stored_Device() const {
        T_RegDevice settings(Settings_File());
        settings.Load();
        return settings.Device;
    }

    // An enciphered copy of a plain fixture.
    QString Cry_File(const char* name, const char* fixture, const QString& key = Right_Key) {
        CryEncoder::TCryFile f;
        f.Text = Fixture_Bytes(fixture);
        f.Key = key;
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        // A target that cannot be opened gives an empty path, which readFaults checks. A fixture
        // that cannot be read still yields a file, enciphering an empty text.
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(CryEncoder::Make(f));
        return file.fileName();
    }

    static TState State_Of(T_Program& program) {
        TState state;
        state.Current = Get_Current_Device();
        Analyz::Write_Config_Text(program.Document(), state.Document);
        // The raw-text window is reached through Forms rather than the program, and it is part of
        // what a failure must not touch.
        state.Raw = Forms::FormDebug().Text();
        state.Caption = program.Main().windowTitle();
        state.Status = program.Main().StaticTextStatus->text();
        return state;
    }

    // Takes the first T_FileOpen that the main window owns and assumes there is one.
    static T_FileOpen& Opener(T_Program& program) {
        return *program.Main().findChild<T_FileOpen*>();
    }

private Q_SLOTS:
    // Relative paths now land in the temporary folder, so the "config.cry" of startUpWithKey is
    // created and removed there.
    void initTestCase() {
        m_home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(m_home); }
    // The key dialog is one shared form. A key left over from an earlier test would be tried first
    // without asking, and every Asked count would change. Clearing it and restoring device 14
    // makes each test start alike.
    void init() {
        Set_Current_Device(14);
        Forms::FormDialogSetKeyConfig().Clear_Key();
    }

    // A wrong key brings the dialog back with its line; the right key opens the file,
    // makes its model current and stored, and becomes the document's file key. The text
    // replaces whatever the raw-text window held.
    void wrongKeyThenRightKey() {
        const QString path = Cry_File("m25.cry", "model25.gsm");
        const auto program = Start();
        QVERIFY(Show_Exposed(program->Main()));
        // Foreign content in the raw-text window shows that a successful open replaces the text
        // rather than adding to it.
        Forms::FormDebug().Set_Text(QStringLiteral("oa-Чужой\r\nks1-Чужой\r\n"));
        TUser user{path, {QStringLiteral("неверный"), Right_Key}};
        {
            Modal::THookScope scope(user.Hook());
            QVERIFY(Opener(*program).OpenFileDirectly());
        }
        // Two dialogs. The first has "Закрыть", no wrong-key line and an empty field. The second,
        // after "неверный" failed, shows the line and still holds that key in the field.
        QCOMPARE(user.Asked, QStringList({QStringLiteral("Закрыть"),
                                          QStringLiteral("0"),
                                          {},
                                          QStringLiteral("Закрыть"),
                                          QStringLiteral("1"),
                                          QStringLiteral("неверный")}));
        QCOMPARE(user.Errors, QStringList());
        // The window shows the whole deciphered text, decoded by Codec1251.
        QCOMPARE(Forms::FormDebug().Text(), Codec1251::Decode(Fixture_Bytes("model25.gsm")));
        QCOMPARE(Get_Current_Device(), quint8(25));
        QCOMPARE(Stored_Device(), quint8(25));
        const T_ComDevice_Config& doc = program->Document();
        QCOMPARE(doc.Get_Name(), QStringLiteral("Дача25"));
        // The file names only a previous key, which becomes its key.
        QCOMPARE(doc.Get_File_Key(), QStringLiteral("Старый"));
        QCOMPARE(doc.Get_File_KeyOld(), QStringLiteral("Старый"));
        // The caption names the path with native separators.
        QCOMPARE(program->Main().windowTitle(),
                 TFormMain::Caption_For(QDir::toNativeSeparators(path)));
        QVERIFY(program->Main().StaticTextStatus->text().startsWith(u"Конфигурация сохраненная"));
        // The right key is remembered as the last key, which lastKeyTriedFirst relies on being
        // tried first.
        QCOMPARE(TFormDialogSetKeyConfig::Last_Key(), Right_Key);
    }

    // The key typed last is tried first, without asking.
    void lastKeyTriedFirst() {
        const QString path = Cry_File("m12.cry", "model12.ini");
        const auto program = Start();
        QVERIFY(Show_Exposed(program->Main()));
        // The key goes straight into the shared form's field, as if typed earlier. TUser has no
        // keys, so any dialog would cancel and the open would fail; an empty Asked therefore shows
        // that no dialog was raised.
        Forms::FormDialogSetKeyConfig().EditKEYConfig->setText(Right_Key);
        TUser user{path, {}};
        Modal::THookScope scope(user.Hook());
        QVERIFY(Opener(*program).OpenFileDirectly());
        QCOMPARE(user.Asked, QStringList());
        QCOMPARE(Get_Current_Device(), quint8(12));
    }

    // Cancelling, a size error or a blank key: false, and nothing has changed.
    void failuresChangeNothing_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: the enciphered model 25
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QStringList>("errors");
        const QStringList sizeError{
            QStringLiteral("Ошибка размера файла конфигурации - файл не верный "),
            QStringLiteral("Проверьте источник файла")};
        // One dialog, cancelled at once for want of keys.
        QTest::newRow("cancel") << QByteArray() << QStringList() << 1 << QStringList();
        QTest::newRow("wrong key, then cancel")
            << QByteArray() << QStringList{QStringLiteral("нет")} << 2 << QStringList();
        // Three blanks are refused and the dialog comes back. It then runs out of keys and
        // cancels: two dialogs in all.
        QTest::newRow("blank key asks again")
            << QByteArray() << QStringList{QStringLiteral("   ")} << 2 << QStringList();
        // The right key is accepted at the first dialog, but the appended byte makes the size
        // wrong, and the error is shown instead of loading.
        QTest::newRow("one extra byte: asked once, size error")
            << QByteArray("x") << QStringList{Right_Key} << 1 << sizeError;
        QTest::newRow("cut after the clear part")
            << QByteArray("cut") << QStringList{Right_Key} << 1 << sizeError;
    }

    void failuresChangeNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, keys);
        QFETCH(int, dialogs);
        QFETCH(QStringList, errors);
        QString path = Cry_File("bad.cry", "model25.gsm");
        QFile file(path);
        // "x" appends one byte to the enciphered file. "cut" keeps only the header, its line end
        // and 22 more bytes, with lengths measured on a default TCryFile.
        if (bytes == "x") {
            QVERIFY(file.open(QIODevice::Append) && file.write(bytes) == 1);
            file.close();
        } else if (bytes == "cut") {
            const CryEncoder::TCryFile f;
            QVERIFY(file.resize(Codec1251::Encode(f.Header)->size() + f.Line_End.size() + 22));
        }
        const auto program = Start();
        QVERIFY(Show_Exposed(program->Main()));
        // A first successful open of model12.ini gives the program a loaded document and a current
        // model other than 14, so an unchanged state means something.
        TUser first{Cry_File("m12.cry", "model12.ini"), {Right_Key}};
        {
            Modal::THookScope scope(first.Hook());
            QVERIFY(Opener(*program).OpenFileDirectly());
        }
        // Without this, the key that opened m12.cry would be tried first on bad.cry, and the
        // dialog count would not match.
        Forms::FormDialogSetKeyConfig().Clear_Key();
        const TState before = State_Of(*program);
        TUser user{path, keys};
        {
            Modal::THookScope scope(user.Hook());
            QVERIFY(!Opener(*program).OpenFileDirectly());
        }
        // Each dialog adds three entries; for example, six entries mean two dialogs.
        QCOMPARE(user.Asked.size() / 3, dialogs);
        QCOMPARE(user.Errors, errors);
        QVERIFY(State_Of(*program) == before);
        // Unlike cancelling at start-up, failing from the open dialog leaves the main window open.
        QVERIFY(program->Main().isVisible());
    }

    // A .cry path that is no readable file gets the plain path's open error before any key
    // is asked for, and nothing changes.
    void readFaults_data() {
        QTest::addColumn<QString>("fault");
        // One row for each way a ".cry" path can fail to be a readable file. readFaults builds the
        // path from the row name.
        for (const char* fault : {"missing", "unreadable", "FIFO", "folder", "dangling link"})
            QTest::newRow(fault) << QString::fromLatin1(fault);
    }

    void readFaults() {
        QFETCH(QString, fault);
        const QString path = m_dir.filePath(u"fault "_s + fault + u".cry"_s);
        if (fault == u"unreadable") {
            QVERIFY(!Cry_File("fault unreadable.cry", "model25.gsm").isEmpty());
            // All permissions are removed. When the process can still open the file, the row is
            // skipped, because no failure would follow.
            QVERIFY(QFile::setPermissions(path, {}));
            if (QFile file(path); file.open(QIODevice::ReadOnly))
                QSKIP("this user reads files whatever their permissions");
        } else if (fault == u"FIFO") {
#ifdef Q_OS_WIN
            QSKIP("no FIFO on Windows");
#else
            // A FIFO with no writer, which an open for reading would wait on.
            QVERIFY(Make_Fifo(path));
#endif
        } else if (fault == u"folder") {
            // A folder that bears the .cry name.
            QVERIFY(QDir(m_dir.path()).mkdir(QFileInfo(path).fileName()));
        } else if (fault == u"dangling link") {
            // A link whose target is never created.
            QVERIFY(QFile::link(m_dir.filePath(u"nowhere.cry"_s), path));
        }
        const auto program = Start();
        QVERIFY(Show_Exposed(program->Main()));
        const TState before = State_Of(*program);
        TUser user{path, {Right_Key}};
        {
            Modal::THookScope scope(user.Hook());
            // Open_File is handed the path, so no file dialog takes part. Right_Key is ready, so
            // an empty Asked shows the read failed before any key dialog.
            QVERIFY(!Opener(*program).Open_File(path, QString(), StatusLine::smSavedFile));
        }
        QCOMPARE(user.Asked, QStringList());
        QCOMPARE(user.Errors,
                 QStringList({u"Ошибка открытия файла"_s, u"Проверьте наличие файла"_s}));
        QVERIFY(State_Of(*program) == before);
    }

    // Blanks typed around the key open the file, and the key is kept without them.
    void keyKeptWithoutBlanks() {
        CryEncoder::TCryFile f;
        // The text names no model, so TFormOpenAs is raised once and answered with the proposed
        // model. The text holds no key line either.
        f.Text = Codec1251::Encode(u"oa-Дом\r\n"_s).value();
        f.Key = Right_Key;
        QFile file(m_dir.filePath(u"nokey.cry"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(CryEncoder::Make(f)) > 0);
        file.close();
        const auto program = Start();
        QVERIFY(Show_Exposed(program->Main()));
        // Two blanks before the key and three after it.
        TUser user{file.fileName(), {u"  "_s + Right_Key + u"   "_s}};
        {
            Modal::THookScope scope(user.Hook());
            QVERIFY(Opener(*program).OpenFileDirectly());
        }
        QCOMPARE(user.Asked.size(), 3);
        QCOMPARE(user.OpenedAs.size(), 1);
        // Both keys are the typed key with its blanks trimmed, because the text names no previous
        // key.
        QCOMPARE(program->Document().Get_File_Key(), Right_Key);
        QCOMPARE(program->Document().Get_File_KeyOld(), Right_Key);
    }

    // At start-up the dialog offers "Выход"; taking it closes the main window.
    void cancelAtStartUpCloses() {
        const QString path = Cry_File("start.cry", "model25.gsm");
        // With the path as an argument, the program opens it when the main window is first shown.
        const auto program = Start({path});
        TUser user{path, {}};
        {
            Modal::THookScope scope(user.Hook());
            // Showing the window runs the start-up open inside the hook scope. With no keys, the
            // first dialog cancels.
            program->Main().show();
        }
        QCOMPARE(user.Asked.value(0), QStringLiteral("Выход"));
        // The window closes after show returns, so the check is retried until it holds.
        QTRY_VERIFY(!program->Main().isVisible());
        QCOMPARE(Get_Current_Device(), quint8(14));
    }

    // A "config.cry" of the working folder opens at start-up with the key asked for.
    void startUpWithKey() {
        // Copied into the working folder, which initTestCase made the temporary one. The guard
        // removes the copy even when a check fails.
        QVERIFY(QFile::copy(Cry_File("x.cry", "model31.ini"), QStringLiteral("config.cry")));
        const auto removeLocal = qScopeGuard([] { QFile::remove(QStringLiteral("config.cry")); });
        const auto program = Start();
        // No file dialog is expected, so File stays empty.
        TUser user{{}, {Right_Key}};
        {
            Modal::THookScope scope(user.Hook());
            QVERIFY(Show_Exposed(program->Main()));
        }
        QCOMPARE(user.Asked.value(0), QStringLiteral("Выход"));
        QCOMPARE(Get_Current_Device(), quint8(31));
        QCOMPARE(program->Document().Get_Name(), QStringLiteral("Объект31"));
        QCOMPARE(program->Document().Get_File_Key(), Right_Key);
        QCOMPARE(program->Main().windowTitle(),
                 TFormMain::Caption_For(QDir::toNativeSeparators(QStringLiteral("./config.cry"))));
    }

    // A text that names no model says so and keeps the current one: the caller asks.
    void textOfNoModelKeepsTheCurrent() {
        CryEncoder::TCryFile f;
        f.Text = Codec1251::Encode(QStringLiteral("oa-Дом\r\n")).value();
        f.Key = Right_Key;
        QFile file(m_dir.filePath(QStringLiteral("plain.cry")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(CryEncoder::Make(f));
        file.close();
        const auto program = Start();
        QVERIFY(Show_Exposed(program->Main()));
        // Set after start, so the checks show that the load left this model current rather than
        // switching it.
        Set_Current_Device(12);
        // The key is passed in ready, so no dialog is needed.
        QString key = Right_Key;
        const auto content = CryptoLoadFromFile(program->Main(), file.fileName(), key, false);
        QVERIFY(content);
        // The content reports that nothing in the text named a model.
        QCOMPARE(content->Named_By, u_DevCommand_Base::TNamedBy::Nothing);
        QCOMPARE(Get_Current_Device(), quint8(12));
        QCOMPARE(Forms::FormDebug().Text(), QStringLiteral("oa-Дом\r\n"));
    }
};

QTEST_MAIN(TstCryptoLoad)
#include "tst_cryptoload.moc"
