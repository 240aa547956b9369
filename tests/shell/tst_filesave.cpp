/*
 * A Qt Test suite that drives the shell's save paths end to end: writing the configuration and a
 * marker file to a removable disk picked in a disk chooser, saving through a file dialog,
 * resetting to defaults, and the FileStore layer under both. Each test starts a T_Program from a
 * settings file in a temporary folder. Its log pages record page loads and unloads, and its check
 * hook logs "check" and returns m_checkPasses. A TUser installed through Modal::THookScope answers
 * the modal windows and records one line per window, so tests compare the sequence of windows
 * shown. Volumes::Set_Test_Sources fakes the removable disks and FileStore::Set_Test_Fault injects
 * failures at named steps; cleanup and scope guards reset both, and the real full-disk cases mount
 * a small tmpfs or skip.
 */
#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "fileopen.h"
#include "filesave.h"
#include "formerror.h"
#include "formlogicaldisks.h"
#include "formok.h"
#include "forms.h"
#include "formsetkeyconfig.h"
#include "parampage.h"
#include "program.h"
#include "readcode.h"
#include "regdevice.h"
#include "shellfixture.h"
#include "volumes.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// Takes hidden entries too and sorts by name, so a leftover file of any kind shows up and the
// result can be compared with a literal list.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Yields an empty array when rendering fails, so a failed render would only ever match an empty
// file on disk.
QByteArray Rendered(const T_ComDevice_Config& doc) {
    QByteArray bytes;
    return Analyz::Render_Config_File(doc, bytes) ? bytes : QByteArray();
}

// The error window's two headlines: protection failures show Written, while creation, store-step,
// full-disk and code-page failures show Created; tests tell the cases apart by which one appears.
const QString Written = u"Ошибка записи в файл - файл не может быть записан"_s;
const QString Created = u"Ошибка записи в файл - файл не может быть создан"_s;

#ifndef Q_OS_WIN
// A 64 KiB tmpfs in a folder of its own, unmounted when it goes. Mounting needs root and the
// right to mount: where the machine refuses, Why() says so and Path() is empty.
class TSmallDisk final {
public:
    // The mount is tried with a 10 second limit; m_path is set only after a clean exit with code
    // 0, so the destructor unmounts only what was really mounted.
    TSmallDisk() {
        const QString disk = m_place.filePath(u"tmpfs"_s);
        if (!QDir().mkpath(disk)) {
            m_why = u"no folder to mount a small tmpfs on"_s;
            return;
        }
        QProcess mount;
        mount.start(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s, u"tmpfs"_s, disk});
        const bool finished = mount.waitForFinished(10000);
        // A timeout, a crash or a nonzero exit code all count as refusal; the trimmed standard
        // error goes into m_why so the skip message says why.
        if (!finished || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
            m_why = u"mounting a small tmpfs needs root and the right to mount: "_s +
                    QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            return;
        }
        m_path = disk;
    }
    // The destructor body runs before members are destroyed, so the tmpfs is unmounted before
    // m_place's QTemporaryDir removes the folder it sat on.
    ~TSmallDisk() {
        if (!m_path.isEmpty()) QProcess::execute(u"umount"_s, {m_path});
    }
    // Copying is deleted because two copies would unmount the same path twice.
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    const QString& Path() const { return m_path; }
    const QString& Why() const { return m_why; }

private:
    // Declared first so it is constructed before the constructor body builds a path inside it.
    QTemporaryDir m_place;
    QString m_path;
    QString m_why;
};
#endif

// Stands in for the user at every modal window and notes what was shown.
struct TUser {
    QString File;          // picked in the save dialog; empty cancels it
    bool Pick_Disk = true; // "Выбрать" in the disk chooser, else "Отказаться"
    int Notice_Answer = Modal::mrOk;
    QStringList Seen;  // one line per window
    QString Proposed;  // the name the save dialog offered
    QStringList Disks; // the disk chooser's lines
    // The main form's wait panel, set by Write_To_Device; it stays null for plain saves, so their
    // error lines carry no " [wait]".
    const QWidget* Wait = nullptr;

    // Appends " [wait]" when the wait panel is visible at the moment a window is recorded, which
    // lets tests see that the panel is still up behind an error and gone before the success
    // notice.
    QString Wait_State() const {
        return Wait == nullptr ? QString() : Wait->isVisible() ? u" [wait]"_s : QString();
    }

    // Records the file name the dialog offered before changing anything; an empty File rejects the
    // dialog, otherwise File is selected and the dialog is reported accepted.
    int Answer_Save(QFileDialog& dialog) {
        Proposed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        Seen << u"save dialog"_s;
        if (File.isEmpty()) return QDialog::Rejected;
        dialog.selectFile(File);
        return QDialog::Accepted;
    }

    // Showing and hiding the chooser makes it fill its list, which is then copied line by line
    // into Disks. Picking returns mrOk without clicking anything; refusing clicks B_Cancel and
    // returns whatever result that click left on the dialog.
    int Answer_Disks(TFormLogicalDisks& disks) {
        disks.show(); // the chooser reads the disks as it is shown
        disks.hide();
        Disks.clear();
        for (int i = 0; i < disks.ListBoxDisks->count(); ++i)
            Disks << disks.ListBoxDisks->item(i)->text();
        Seen << u"disks"_s;
        if (Pick_Disk) return Modal::mrOk;
        disks.B_Cancel->click();
        return disks.result();
    }

    // Dispatches on the dialog's class with qobject_cast. Errors are answered mrFix, notices with
    // Notice_Answer, and any other dialog gets mrCancel without a line in Seen. The lambda
    // captures this, so the TUser must outlive the hook scope that holds it.
    Modal::THook Hook() {
        return [this](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) return Answer_Save(*files);
            if (auto* disks = qobject_cast<TFormLogicalDisks*>(&dialog))
                return Answer_Disks(*disks);
            if (auto* e = qobject_cast<TFormErrorMessage*>(&dialog)) {
                Seen << u"error: "_s + e->ST_Message->text() + u" / "_s +
                            e->ST_Recomendation->text() + Wait_State();
                return Modal::mrFix;
            }
            if (auto* n = qobject_cast<TFormOkMessage*>(&dialog)) {
                Seen << u"notice: "_s + n->StaticTextMessage->text() + u" / "_s +
                            n->StaticTextRecomendation->text() + u" / "_s +
                            n->BitBtnContinue->text() + Wait_State();
                return Notice_Answer;
            }
            return Modal::mrCancel;
        };
    }
};

} // namespace

// Drives T_Program and its save and store code through the user's buttons and through FileStore
// directly, checking the windows shown and the exact bytes and entries left in the target folders.
class TstFileSave final : public QObject {
    Q_OBJECT

private:
    // Writes the settings file as a "Device=" line for the model followed by any extra settings,
    // then builds the program with logging pages and a check hook. It returns null if the file
    // cannot be written or the main window is not exposed. The log is cleared after showing, so
    // page loads at startup do not count. Check_All reads m_checkPasses when it runs, not when
    // Start runs, so a test may change it afterwards.
    std::unique_ptr<T_Program> Start(int model, QByteArray settings = {}) {
        if (!Write_File(Settings_File(), "Device=" + QByteArray::number(model) + "\n" + settings))
            return nullptr;
        T_Program::TOptions options;
        options.Settings_File = Settings_File();
        options.Install_Pages = [this](TFormMain& main) {
            Install_Log_Pages(main, m_log, QStringLiteral("RU"));
        };
        options.Check_All = [this](TFormMain&) {
            m_log << u"check"_s;
            return m_checkPasses;
        };
        auto program = std::make_unique<T_Program>(std::move(options));
        if (!Show_Exposed(program->Main())) return nullptr;
        m_log.clear();
        return program;
    }

    // Dereferences the search result directly, so the main form must own a T_FileSave.
    static T_FileSave& Saver(T_Program& program) {
        return *program.Main().findChild<T_FileSave*>();
    }

    // The file sits in m_dir, which lives as long as the test object, so each Start rewrites the
    // same file.
    QString Settings_File() const { return m_dir.filePath(u"settings.ini"_s); }

    // The disk chooser offers one removable disk: folder, shown as drive E.
    static void Offer_Disk(const QString& folder) {
        Volumes::Set_Test_Sources({[folder] {
                                       return QList<Volumes::TVolume>{{u"E"_s, folder, u"SD"_s}};
                                   },
                                   {}});
    }

    // Fills the disk's folder with a file until no byte is free, then gives room back.
    static void Fill_Disk(const QString& folder, qint64 room) {
        // Unbuffered, so each write reaches the file system at once and the loop stops at the
        // first short write. The file is then shrunk by room bytes, and the disk's free space must
        // come out equal to room. For example, room 4096 frees exactly one page. A failed check
        // here returns from this helper only; QTest still records the failure.
        QFile filler(QDir(folder).filePath(u"filler"_s));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        // Ends when a write stores less than a full 4096-byte block, that is, when the disk has no
        // more room or the write fails.
        while (filler.write(block) == block.size()) {
        }
        QVERIFY(filler.resize(filler.size() - room));
        filler.close();
        QCOMPARE(QStorageInfo(folder).bytesAvailable(), room);
    }

    // The name and identifier are the parts the save dialog builds its proposed file name from, as
    // saveDialog's expected names show.
    static void Fill_Document(T_ComDevice_Config& doc) {
        doc.Set_Name(u"Объект №1"_s);
        doc.Set_PK4_Ident(u"0123-4567-89AB"_s);
    }

    // Sets Wait so error lines record the panel's state, and keeps the hook installed for the
    // click. The returned list relies on every window of the command having been answered before
    // the click returns.
    static QStringList Write_To_Device(T_Program& program, TUser& user) {
        user.Wait = program.Main().pnl_Wait;
        Modal::THookScope scope(user.Hook());
        program.Main().B_SaveToDevice->click();
        return user.Seen;
    }

    // No Wait is set here, so error lines from plain saves never carry " [wait]".
    static QStringList Save(T_Program& program, TUser& user) {
        Modal::THookScope scope(user.Hook());
        program.Main().B_Save->click();
        return user.Seen;
    }

    // The wait panel is gone by the time the notice of success shows.
    static QString Device_Notice() {
        return u"notice: Операция выполнена успешно\nФайлы записаны в устройство / "
               "Для применения настроек необходимо:\n"
               "- на компьютере выполнить «безопасное извлечение устройства»\n"
               "- отключить кабель USB\n"
               "- выключить и снова включить питание прибора / Завершить"_s;
    }

    // Holds the settings file that Start writes; shared by all tests of this object.
    QTemporaryDir m_dir;
    QStringList m_log;
    // Read by the Check_All hook; init resets it to passing before each test.
    bool m_checkPasses = true;

private Q_SLOTS:
    // Runs before each test, so no test inherits the log or a failing check from the one before;
    // the current device is set to 14 each time.
    void init() {
        m_log.clear();
        m_checkPasses = true;
        Set_Current_Device(14);
    }
    // Clears the fake volumes so a later test does not see an earlier test's disk.
    void cleanup() { Volumes::Set_Test_Sources({}); }

    // The exact files on the disk: the rendered text in Windows-1251 with CR LF, and the
    // 21-byte marker; nothing else is left there.
    void writeToDevice() {
        QTemporaryDir disk;
        Offer_Disk(disk.path());
        const auto program = Start(14);
        T_FileOpen& opener = *program->Main().findChild<T_FileOpen*>();
        // The program starts as model 14, but loading this fixture switches the document to 12, as
        // the next check confirms.
        const auto content = opener.OpenLoadFromFile(Open_Fixture("model12.ini"));
        QVERIFY(content);
        opener.LoadFormFromFile(program->Document(), *content, {}, true);
        QCOMPARE(program->Document().Get_Device(), quint8(12));
        m_log.clear();
        TUser user;
        // Only the disk chooser and the success notice appear, with no error in between.
        QCOMPARE(Write_To_Device(*program, user), QStringList({u"disks"_s, Device_Notice()}));
        QCOMPARE(user.Disks, QStringList({u"Disk E:\"SD\"[сменный диск]"_s}));
        // The pages were unloaded into the document before anything was written.
        QVERIFY(m_log.contains(u"U:Tab_Common"_s));
        QCOMPARE(m_log.last(), u"check"_s); // after the pages were unloaded

        // The file must equal the renderer's output byte for byte, so encoding and line endings
        // come from rendering, not from the writer.
        const QByteArray bytes = File_Bytes(disk.filePath(u"config.ini"_s));
        QCOMPARE(bytes, Rendered(program->Document()));
        QVERIFY(bytes.contains("\r\noa-\xD1\xEA\xEB\xE0\xE4"
                               "12 ")); // "Склад12"
        // Ends with CR LF, and removing every CR LF leaves no bare LF, so every line ending is CR
        // LF.
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!QByteArray(bytes).replace("\r\n", "").contains('\n'));
        // The marker has fixed content of exactly 21 bytes.
        QCOMPARE(File_Bytes(disk.filePath(u"clock.txt"_s)), QByteArray("TAVIR 4GSM clock file"));
        QCOMPARE(File_Bytes(disk.filePath(u"clock.txt"_s)).size(), 21);
        // Only the two files remain, with no temporary left beside them.
        QCOMPARE(Entries(disk.path()), QStringList({u"clock.txt"_s, u"config.ini"_s}));
        QVERIFY(program->Main().pnl_Wait->isHidden());
    }

    // An old configuration is replaced whole; an old marker too.
    void writeOverOldFiles() {
        QTemporaryDir disk;
        // An old configuration of 100000 bytes: if the new, shorter text were written over it in
        // place, the tail would remain and the comparison would fail.
        QVERIFY(Write_File(disk.filePath(u"config.ini"_s), QByteArray(100000, 'x')));
        // Longer than the new marker for the same reason: the marker must be replaced, not
        // overlaid.
        QVERIFY(Write_File(disk.filePath(u"clock.txt"_s), "old marker, longer than the new one"));
        Offer_Disk(disk.path());
        const auto program = Start(14);
        TUser user;
        QCOMPARE(Write_To_Device(*program, user), QStringList({u"disks"_s, Device_Notice()}));
        QCOMPARE(File_Bytes(disk.filePath(u"config.ini"_s)), Rendered(program->Document()));
        QCOMPARE(File_Bytes(disk.filePath(u"clock.txt"_s)), QByteArray("TAVIR 4GSM clock file"));
        QCOMPARE(Entries(disk.path()), QStringList({u"clock.txt"_s, u"config.ini"_s}));
    }

    // The check, the chooser's cancel and a chooser without disks each stop the command
    // before anything is written.
    void nothingWritten_data() {
        QTest::addColumn<bool>("checkPasses");
        QTest::addColumn<bool>("haveDisk");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QStringList>("seen");
        // With a failing check no window appears at all, not even the chooser.
        QTest::newRow("check fails") << false << true << true << QStringList();
        // Cancelling the chooser leaves its line as the only one recorded.
        QTest::newRow("chooser cancelled") << true << true << false << QStringList({u"disks"_s});
        // An empty volume list still shows the chooser, and the command stops there.
        QTest::newRow("no removable disk") << true << false << true << QStringList({u"disks"_s});
    }

    void nothingWritten() {
        QFETCH(bool, checkPasses);
        QFETCH(bool, haveDisk);
        QFETCH(bool, pick);
        QFETCH(QStringList, seen);
        QTemporaryDir disk;
        if (haveDisk)
            Offer_Disk(disk.path());
        else
            Volumes::Set_Test_Sources({[] { return QList<Volumes::TVolume>(); }, {}});
        const auto program = Start(14);
        // Set after Start, since the check hook reads it only when the button is clicked.
        m_checkPasses = checkPasses;
        TUser user;
        user.Pick_Disk = pick;
        QCOMPARE(Write_To_Device(*program, user), seen);
        // The pages are unloaded even when the command then stops.
        QVERIFY(m_log.contains(u"U:Tab_Common"_s)); // unloaded all the same
        // The offered folder stays empty in all three rows.
        QCOMPARE(Entries(disk.path()), QStringList());
    }

    // A protected config.ini stays, and no marker says it was written: as root too, where
    // the system would let the rename replace it.
    void writeProtectedConfig() {
        QTemporaryDir disk;
        const QString config = disk.filePath(u"config.ini"_s);
        QVERIFY(Write_File(config, "old\r\n"));
        // Read-only for everyone, so the writer must refuse by the permission bits even where root
        // could still replace the file.
        QVERIFY(QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ReadOther));
        // Gives the owner write access back when the test ends, however it ends.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        Offer_Disk(disk.path());
        const auto program = Start(14);
        TUser user;
        // A protected file shows the Written message with the shorter recommendation, and the wait
        // panel is still up behind it.
        QCOMPARE(Write_To_Device(*program, user),
                 QStringList({u"disks"_s, u"error: "_s + Written +
                                              u" / Проверьте отсутствие запрета записи [wait]"_s}));
        QCOMPARE(File_Bytes(config), QByteArray("old\r\n"));
        // No clock.txt: the marker is not written after a protected configuration.
        QCOMPARE(Entries(disk.path()), QStringList({u"config.ini"_s}));
        QVERIFY(program->Main().pnl_Wait->isHidden());
    }

    // The disk is gone between choosing it and writing to it.
    void vanishedFolder() {
        QTemporaryDir place;
        const QString folder = place.filePath(u"disk"_s);
        QVERIFY(QDir().mkpath(folder));
        // The source deletes the folder when the chooser asks for disks, so the disk the user
        // picks is already gone when the write starts.
        Volumes::Set_Test_Sources({[folder] {
                                       QDir(folder).removeRecursively();
                                       return QList<Volumes::TVolume>{{u"F"_s, folder, {}}};
                                   },
                                   {}});
        const auto program = Start(14);
        TUser user;
        QCOMPARE(Write_To_Device(*program, user),
                 QStringList({u"disks"_s, u"error: "_s + Created +
                                              u" / Проверьте отсутствие запрета записи и "
                                              "наличие свободного места [wait]"_s}));
        // With an empty label the line has no quoted name, unlike "Disk E:\"SD\"[сменный диск]".
        QCOMPARE(user.Disks, QStringList({u"Disk F:[сменный диск]"_s}));
        // The writer does not create the missing folder again.
        QVERIFY(!QFileInfo::exists(folder));
    }

    // config.ini is written, but a marker that cannot be written is an error, not success.
    void markerCannotBeWritten() {
        QTemporaryDir disk;
        const QString clock = disk.filePath(u"clock.txt"_s);
        QVERIFY(Write_File(clock, "old marker"));
        // Only the owner may read the marker, so writing clock.txt is refused.
        QVERIFY(QFile::setPermissions(clock, QFileDevice::ReadOwner));
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(clock, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        Offer_Disk(disk.path());
        const auto program = Start(14);
        TUser user;
        // A refused marker shows the Created message, not the Written one used for a protected
        // configuration.
        QCOMPARE(Write_To_Device(*program, user),
                 QStringList({u"disks"_s, u"error: "_s + Created +
                                              u" / Проверьте отсутствие запрета записи и "
                                              "наличие свободного места [wait]"_s}));
        // The configuration was written before the marker failed and stays written.
        QCOMPARE(File_Bytes(disk.filePath(u"config.ini"_s)), Rendered(program->Document()));
        QCOMPARE(File_Bytes(clock), QByteArray("old marker"));
        QCOMPARE(Entries(disk.path()), QStringList({u"clock.txt"_s, u"config.ini"_s}));
    }

    // A real full disk (root only: it mounts a small tmpfs). A configuration smaller than
    // the write buffer failed only inside the commit, where the failure went unseen. The old
    // configuration survives byte for byte, no temporary file is left behind, and a marker
    // that finds no room is an error, not a 0-byte file and a success notice.
    void fullDisk_data() {
        QTest::addColumn<int>("model");
        // Chooses between the "Записать в устройство" path and a plain save through the dialog.
        QTest::addColumn<bool>("toDevice"); // else "Сохранить" into the disk's folder
        QTest::addColumn<bool>("oldConfig");
        // -1 leaves no free byte; 0 leaves just enough whole pages for the new configuration.
        QTest::addColumn<int>("freePages"); // left free for the write; -1: none at all
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("newConfig"); // config.ini holds the new text
        QTest::newRow("large configuration")
            << 14 << true << true << -1 << QStringList({u"config.ini"_s, u"filler"_s}) << false;
        QTest::newRow("small configuration")
            << 29 << true << true << -1 << QStringList({u"config.ini"_s, u"filler"_s}) << false;
        QTest::newRow("small configuration saved")
            << 29 << false << true << -1 << QStringList({u"config.ini"_s, u"filler"_s}) << false;
        // No old configuration and room for it alone: config.ini is written, the marker finds no
        // room, and the result is still an error.
        QTest::newRow("room for config.ini only")
            << 29 << true << false << 0 << QStringList({u"config.ini"_s, u"filler"_s}) << true;
    }

    void fullDisk() {
#ifdef Q_OS_WIN
        QSKIP("a small tmpfs disk is made only on Linux");
#else
        QFETCH(int, model);
        QFETCH(bool, toDevice);
        QFETCH(bool, oldConfig);
        QFETCH(int, freePages);
        QFETCH(QStringList, entries);
        QFETCH(bool, newConfig);
        const TSmallDisk small;
        // Where the tmpfs cannot be mounted, the test is skipped with the reason from TSmallDisk.
        if (small.Path().isEmpty()) QSKIP(qPrintable(small.Why()));
        const QString& disk = small.Path();

        const auto program = Start(model);
        Fill_Document(program->Document());
        // The text the save would write, used both to size the free room and to compare with
        // config.ini afterwards.
        const QByteArray fresh = Rendered(program->Document());
        const QString config = QDir(disk).filePath(u"config.ini"_s);
        // The fixture's bytes serve as the old configuration that must survive a failed write.
        const QByteArray good = File_Bytes(Open_Fixture("model12.ini"));
        if (oldConfig) QVERIFY(Write_File(config, good));
        // Room for the configuration's own pages and not one byte more.
        const qint64 page = 4096;
        // -1 gives 0 free bytes; otherwise the new text's size is rounded up to whole 4096-byte
        // pages. For example, 5000 bytes gives (5000 + 4095) / 4096 * 4096 = 8192.
        const qint64 room = freePages < 0 ? 0 : (fresh.size() + page - 1) / page * page;
        Fill_Disk(disk, room);

        TUser user;
        QStringList seen;
        if (toDevice) {
            Offer_Disk(disk);
            seen = Write_To_Device(*program, user);
        } else {
            user.File = config;
            seen = Save(*program, user);
        }
        // The failure line: the Created message with the longer recommendation, plus " [wait]"
        // only on the device path, where Wait is set.
        const QString failure =
            u"error: "_s + Created +
            u" / Проверьте отсутствие запрета записи и наличие свободного места"_s +
            (toDevice ? u" [wait]"_s : QString());
        QCOMPARE(seen, QStringList({toDevice ? u"disks"_s : u"save dialog"_s, failure}));
        // Either the new text or the old fixture, byte for byte, never a cut-off mix.
        QCOMPARE(File_Bytes(config), newConfig ? fresh : good);
        // Only config.ini and the filler remain, so no marker and no temporary file were left on
        // the full disk.
        QCOMPARE(Entries(disk), entries);
#endif
    }

    // Each step of the store made to fail, as a full or vanishing disk would, without root:
    // the old files stay byte for byte, no temporary file is left, and the error window
    // says why, with no success notice. A marker that fails is an error too, after the
    // configuration was written. "sync" is a disk that does not take what it was given.
    void storeFaults_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("toDevice"); // else "Сохранить" onto config.ini
        QTest::addColumn<bool>("newConfig");
        // Adds four rows for each case, one per store step, named "case: step".
        const auto rows = [](const char* what, const QString& failing, bool toDevice,
                             bool newConfig) {
            for (const auto& [name, step] : {std::pair{"write", FileStore::TStep::Write},
                                             std::pair{"flush", FileStore::TStep::Flush},
                                             std::pair{"sync", FileStore::TStep::Sync},
                                             std::pair{"commit", FileStore::TStep::Commit}})
                QTest::addRow("%s: %s", what, name)
                    << int(step) << failing << toDevice << newConfig;
        };
        rows("config.ini to the device", u"config.ini"_s, true, false);
        // A marker failing at any step comes after config.ini was written, so the new
        // configuration is expected there.
        rows("clock.txt to the device", u"clock.txt"_s, true, true);
        rows("saved file", u"config.ini"_s, false, false);
    }

    void storeFaults() {
        QFETCH(int, step);
        QFETCH(QString, failing);
        QFETCH(bool, toDevice);
        QFETCH(bool, newConfig);
        QTemporaryDir disk;
        const QString config = disk.filePath(u"config.ini"_s);
        const QString clock = disk.filePath(u"clock.txt"_s);
        QVERIFY(Write_File(config, "old configuration\r\n"));
        QVERIFY(Write_File(clock, "old marker"));
        QStringList asked;
        // Records the name of every file the store asks about, and fails only the chosen step for
        // the chosen file.
        FileStore::Set_Test_Fault([&](FileStore::TStep s, const QString& file) {
            asked << QFileInfo(file).fileName();
            return int(s) == step && QFileInfo(file).fileName() == failing;
        });
        // Clears the fault hook however the test ends, so later tests store normally.
        const auto clear = qScopeGuard([] { FileStore::Set_Test_Fault({}); });
        const auto program = Start(14);
        TUser user;
        QStringList seen;
        if (toDevice) {
            Offer_Disk(disk.path());
            seen = Write_To_Device(*program, user);
        } else {
            user.File = config;
            seen = Save(*program, user);
        }
        // The failing file must have been reached at all, so a row cannot pass just because its
        // step never ran.
        QVERIFY(asked.contains(failing));
        QCOMPARE(seen, QStringList({toDevice ? u"disks"_s : u"save dialog"_s,
                                    u"error: "_s + Created +
                                        u" / Проверьте отсутствие запрета записи и наличие "
                                        "свободного места"_s +
                                        (toDevice ? u" [wait]"_s : QString())}));
        QCOMPARE(File_Bytes(config),
                 newConfig ? Rendered(program->Document()) : QByteArray("old configuration\r\n"));
        // The old marker survives in every row: it is not written after config.ini fails, and its
        // own failure leaves it as it was.
        QCOMPARE(File_Bytes(clock), QByteArray("old marker"));
        QCOMPARE(Entries(disk.path()), QStringList({u"clock.txt"_s, u"config.ini"_s}));
    }

    // A character the code page lacks: reported, and nothing is written.
    void characterOutsideCodePage() {
        QTemporaryDir disk;
        Offer_Disk(disk.path());
        const auto program = Start(14);
        // A character the code page lacks, placed in the document's name.
        program->Document().Set_Name(u"Дом ☃"_s);
        TUser user;
        const QStringList seen = Write_To_Device(*program, user);
        // The chooser and one error window; no success notice.
        QCOMPARE(seen.size(), 2);
        // The recommendation names the character that cannot be encoded.
        QVERIFY2(seen[1].startsWith(u"error: "_s + Created + u" / Символ \"☃\""_s),
                 qPrintable(seen[1]));
        // Nothing reaches the disk, not even a partial file.
        QCOMPARE(Entries(disk.path()), QStringList());
        TUser saver;
        saver.File = m_dir.filePath(u"never.ini"_s);
        // The plain save reports the same error before its dialog opens, so Seen holds a single
        // line.
        QCOMPARE(Save(*program, saver).size(), 1); // the error; no save dialog
        QVERIFY(!QFileInfo::exists(saver.File));
    }

    // Saved to a folder under the masked name, then opened again: the same document.
    void saveAndOpenAgain() {
        // Starts as model 12, the same model as the fixture loaded below.
        const auto program = Start(12);
        T_FileOpen& opener = *program->Main().findChild<T_FileOpen*>();
        const auto content = opener.OpenLoadFromFile(Open_Fixture("model12.ini"));
        QVERIFY(content);
        opener.LoadFormFromFile(program->Document(), *content, {}, true);
        program->Document().Set_PK4_Ident(u"0123-4567-89AB"_s);
        QStringList before;
        // The document's text before saving, to compare with the text after reopening the saved
        // file.
        Analyz::Write_Config_Text(program->Document(), before);

        QTemporaryDir folder;
        TUser user;
        user.File = folder.filePath(u"saved.ini"_s);
        m_log.clear();
        QCOMPARE(
            Save(*program, user),
            QStringList({u"save dialog"_s,
                         u"notice: Операция выполнена / Конфигурация сохранена / Завершить"_s}));
        // The proposed name joins the model's prefix, the document's name and its identifier with
        // "_", and adds ".ini".
        QCOMPARE(user.Proposed, u"V6879_Склад12_0123-4567-89AB.ini"_s);
        // The check runs as the last logged step of the save.
        QCOMPARE(m_log.last(), u"check"_s);
        QCOMPARE(File_Bytes(user.File), Rendered(program->Document()));
        QCOMPARE(Entries(folder.path()), QStringList({u"saved.ini"_s}));

        T_ComDevice_Config reread;
        const auto saved = opener.OpenLoadFromFile(user.File);
        QVERIFY(saved);
        // Reads the saved file back into a fresh document, so nothing carries over from the
        // program's own document.
        opener.LoadFormFromFile(reread, *saved, {}, false);
        QStringList after;
        Analyz::Write_Config_Text(reread, after);
        // The same text before and after, so the save loses nothing that loading reads back.
        QCOMPARE(after, before);
    }

    // A protected file of the chosen name stays as it was; a cancelled dialog writes nothing.
    void saveFailures() {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"kept.ini"_s);
        QVERIFY(Write_File(file, "kept\r\n"));
        // Owner read only, so the chosen file must be refused as protected.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
        const auto restore = qScopeGuard(
            [&] { QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
        const auto program = Start(14);
        TUser user;
        user.File = file;
        // A plain save of a protected file shows Written with the shorter recommendation and no "
        // [wait]".
        QCOMPARE(Save(*program, user),
                 QStringList({u"save dialog"_s, u"error: "_s + Written +
                                                    u" / Проверьте отсутствие запрета записи"_s}));
        QCOMPARE(File_Bytes(file), QByteArray("kept\r\n"));
        QCOMPARE(Entries(folder.path()), QStringList({u"kept.ini"_s}));

        TUser cancels;
        // A cancelled dialog is the only window shown, and the folder is unchanged.
        QCOMPARE(Save(*program, cancels), QStringList({u"save dialog"_s}));
        QCOMPARE(Entries(folder.path()), QStringList({u"kept.ini"_s}));

        // With a failing check the save stops before its dialog, so no window is shown at all.
        m_checkPasses = false;
        TUser checked;
        checked.File = folder.filePath(u"other.ini"_s);
        QCOMPARE(Save(*program, checked), QStringList());
        QCOMPARE(Entries(folder.path()), QStringList({u"kept.ini"_s}));
    }

    void saveDialog_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<bool>("startsInFolder");
        // With masking off, the proposed name is plain "config.ini".
        QTest::newRow("mask off") << QByteArray("[VEL-6889]\nMaskMode=0\n") << 14 << u"config.ini"_s
                                  << false;
        // Model 29 has no identifier, so the prefix alone makes the name.
        QTest::newRow("model without identifier: prefix only")
            << QByteArray() << 29 << u"TAVIR18_4.ini"_s << false;
        // A prefix holding "../../" and 100000 characters, with a two-dot delimiter: the expected
        // name shows the slashes dropped and the overlong parts cut.
        QTest::newRow("damaged settings: cleaned and cut")
            << "[VEL-6889]\nMaskPref=../../" + QByteArray(100'000, 'x') + "\nMaskDelim1=..\n"
            << 14 << u"....xxxxxx.Объект №1_0123-4567-89AB.ini"_s << false;
        // @FOLDER@ is replaced in the test with the temporary folder's path and a trailing "/".
        QTest::newRow("list mode starts in the model's folder")
            << QByteArray("[VEL-6889]\nListModeOpenSave=1\nListPathSave=@FOLDER@\n") << 14
            << u"V6889_Объект №1_0123-4567-89AB.ini"_s << true;
    }

    void saveDialog() {
        QFETCH(QByteArray, settings);
        QFETCH(int, model);
        QFETCH(QString, proposed);
        QFETCH(bool, startsInFolder);
        QTemporaryDir folder;
        const auto program =
            Start(model, settings.replace("@FOLDER@", QByteArray(folder.path().toUtf8() + '/')));
        QVERIFY(program);
        Fill_Document(program->Document());
        // The dialog object is kept by the saver and reused, so its settings and directory can be
        // read before and after a save.
        QFileDialog& dialog = Saver(*program).SaveDialog1();
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.defaultSuffix(), u"ini"_s);
        QCOMPARE(
            dialog.nameFilters(),
            QStringList({u"Конфигурация прибора (*.ini)"_s, u"Конфигурация GSM-прибора (*.gsm)"_s,
                         u"Все поддерживаемые форматы (*.ini, *.gsm)"_s}));
        // Overwrite confirmation stays on, so saving over an existing file asks first.
        QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
        TUser user; // cancels
        QCOMPARE(Save(*program, user), QStringList({u"save dialog"_s}));
        QCOMPARE(user.Proposed, proposed);
        // The dialog opens in the folder from ListPathSave only when list mode is on.
        QCOMPARE(QDir(dialog.directory()) == QDir(folder.path()), startsInFolder);
    }

    // The save dialog starts where the user's files are: the folder of the file opened, then
    // of the file saved; when that folder is gone, the model's folder of the settings.
    void saveDialogStartsWhereTheFilesAre() {
        QTemporaryDir root;
        const QDir dirs(root.path());
        for (const char* name : {"settings", "opened", "saved"})
            QVERIFY(dirs.mkdir(QString::fromLatin1(name)));
        const auto program = Start(14);
        QVERIFY(program);
        // Points every save parameter at the settings folder, the fallback when no file was opened
        // or saved.
        for (TSaveParam& p : program->Settings().Save_Params)
            p.ListPathSave = dirs.filePath(u"settings"_s) + u'/';
        QFileDialog& dialog = Saver(*program).SaveDialog1();
        // Runs a save that the user cancels, then checks which folder the dialog started in.
        const auto starts_in = [&](const char* name) {
            TUser user; // cancels
            Save(*program, user);
            return QDir(dialog.directory()) == QDir(dirs.filePath(QString::fromLatin1(name)));
        };
        QVERIFY(starts_in("settings"));
        const QString opened = dirs.filePath(u"opened/model12.ini"_s);
        QVERIFY(QFile::copy(Open_Fixture("model12.ini"), opened));
        // Opening a file makes its folder the start for the next save.
        QVERIFY(program->Main().findChild<T_FileOpen*>()->Open_File(opened, {}, 1));
        QVERIFY(starts_in("opened"));
        TUser saves;
        saves.File = dirs.filePath(u"saved/copy.ini"_s);
        // A completed save moves the start to the saved file's folder.
        Save(*program, saves);
        QVERIFY(QFileInfo::exists(saves.File));
        QVERIFY(starts_in("saved"));
        // With the saved folder gone, the dialog falls back to the settings folder, not to the
        // folder of the file opened earlier.
        QVERIFY(QDir(dirs.filePath(u"saved"_s)).removeRecursively());
        QVERIFY(starts_in("settings"));
    }

    // "По-умолчанию": asked first; on "Продолжить" the model's defaults, no file key, the
    // default status and caption.
    void resetToDefaults_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("continue") << int(Modal::mrOk);
        QTest::newRow("cancel") << int(Modal::mrCancel);
    }

    void resetToDefaults() {
        QFETCH(int, answer);
        const auto program = Start(12);
        TFormMain& main = program->Main();
        T_FileOpen& opener = *main.findChild<T_FileOpen*>();
        const auto content = opener.OpenLoadFromFile(Open_Fixture("model12.ini"));
        QVERIFY(content);
        opener.LoadFormFromFile(program->Document(), *content, {}, true);
        // Marks the title, status and key so the test can see whether the reset replaced them.
        main.setWindowTitle(u"opened"_s);
        main.StaticTextStatus->setText(u"opened"_s);
        Forms::FormDialogSetKeyConfig().EditKEYConfig->setText(u"key"_s);
        m_log.clear();
        TUser user;
        user.Notice_Answer = answer;
        Modal::THookScope scope(user.Hook());
        main.B_Default->click();
        // Only the question is shown, whatever the answer.
        QCOMPARE(user.Seen,
                 QStringList({u"notice: Вы хотите \"сбросить\" настройки в значение "
                              "\"по-умолчанию\"? / (все введённые значения параметров будут "
                              "потеряны) / Продолжить"_s}));
        // Only "Продолжить" resets; cancelling leaves the name, pages, key, title and status as
        // they were.
        const bool reset = answer == Modal::mrOk;
        QCOMPARE(program->Document().Get_Name().isEmpty(), reset);
        QCOMPARE(m_log.contains(u"R:Tab_Common"_s), reset);
        QCOMPARE(Forms::FormDialogSetKeyConfig().Key_Text().isEmpty(), reset);
        // After a reset the title is the model's full name followed by "   =>   ".
        QCOMPARE(main.windowTitle(),
                 reset ? Device_Images[12].Full_Name.toString() + u"   =>   "_s : u"opened"_s);
        QCOMPARE(main.StaticTextStatus->text(),
                 reset ? u"Конфигурация \"по-умолчанию\""_s : u"opened"_s);
        // The pages panel stays visible whichever answer was given.
        QVERIFY(main.pnl_PagesParam_MS->isVisible());
    }

    // Two saves of one file at once: the other puts its file in place right after ours.
    // Both wrote whole files, so neither is a failure; the name holds the later one.
    void twoSavesOfOneFile() {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"a.ini"_s);
        const QByteArray theirs = "the other save, longer than ours";
        QList<int> steps;
        bool otherSaving = false;
        // Starts as a failure, so the check on it below passes only if the nested store ran and
        // succeeded.
        TWrite other = Write_Fault(TFileCode::Create);
        // At the Placed step, the hook runs a second store of the same name. While that store
        // runs, otherSaving makes the hook fail nothing and record none of its steps, which also
        // stops it from nesting again.
        FileStore::Set_Test_Fault([&](FileStore::TStep step, const QString& name) {
            if (otherSaving) return false;
            steps << int(step);
            if (step == FileStore::TStep::Placed) {
                otherSaving = true;
                other = FileStore::Store(name, theirs);
                otherSaving = false;
            }
            return false;
        });
        const auto clear = qScopeGuard([] { FileStore::Set_Test_Fault({}); });
        // Our store succeeds although another file took its name right after it was placed.
        QVERIFY(FileStore::Store(file, "ours"));
        QVERIFY(other);
        using S = FileStore::TStep;
        // Placed is reported after Commit, so the nested store ran once our file was already in
        // place.
        QCOMPARE(steps, (QList<int>{int(S::Write), int(S::Flush), int(S::Sync), int(S::Commit),
                                    int(S::Placed)}));
        // The name holds the later file, the longer one.
        QCOMPARE(File_Bytes(file), theirs);
        // Neither store left a temporary file behind.
        QCOMPARE(Entries(folder.path()), QStringList({u"a.ini"_s}));
    }

    // The write itself: whole or not at all, judged by the permission bits.
    void store() {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"a.ini"_s);
        QVERIFY(FileStore::Store(file, "one"));
        QVERIFY(FileStore::Store(file, "two"));
        QCOMPARE(File_Bytes(file), QByteArray("two"));
        // Judged by the permission bits: the owner can write, so it is not protected.
        QVERIFY(!FileStore::Is_Write_Protected(file));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        QVERIFY(FileStore::Is_Write_Protected(file));
        // A protected file is refused with Protected before anything is written, and keeps "two".
        QCOMPARE(Read_Code(FileStore::Store(file, "three")), int(TFileCode::Protected));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // A missing parent folder gives Create; the folders are not made.
        QCOMPARE(Read_Code(FileStore::Store(folder.filePath(u"no/such/folder/a.ini"_s), "x")),
                 int(TFileCode::Create));
        // A folder that has the target name cannot be replaced by a file, which also gives Create.
        QVERIFY(QDir(folder.path()).mkdir(u"sub.ini"_s));
        QCOMPARE(Read_Code(FileStore::Store(folder.filePath(u"sub.ini"_s), "x")),
                 int(TFileCode::Create));
        QCOMPARE(Entries(folder.path()), QStringList({u"a.ini"_s, u"sub.ini"_s}));
        QCOMPARE(File_Bytes(file), QByteArray("two"));
    }

    // Each failing step answers with its own code, and the two lines the error window shows;
    // the old file stays and no temporary file is left.
    void storeFaultCodes_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("code");
        QTest::newRow("write") << int(FileStore::TStep::Write) << int(TFileCode::Write);
        QTest::newRow("flush") << int(FileStore::TStep::Flush) << int(TFileCode::Flush);
        QTest::newRow("sync") << int(FileStore::TStep::Sync) << int(TFileCode::Sync);
        QTest::newRow("commit") << int(FileStore::TStep::Commit) << int(TFileCode::Commit);
    }

    void storeFaultCodes() {
        QFETCH(int, step);
        QFETCH(int, code);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"a.ini"_s);
        QVERIFY(Write_File(file, "old"));
        // Fails the chosen step for any file.
        FileStore::Set_Test_Fault(
            [step](FileStore::TStep s, const QString&) { return int(s) == step; });
        const auto clear = qScopeGuard([] { FileStore::Set_Test_Fault({}); });
        // The new content is longer than the old, so a partial write over the old file would show
        // in the comparison.
        const TWrite written = FileStore::Store(file, "new, longer than the old");
        QCOMPARE(Read_Code(written), code);
        // The four steps return different codes but show the same message and recommendation.
        QCOMPARE(written.Fault().Message, Created);
        QCOMPARE(written.Fault().Recommendation,
                 u"Проверьте отсутствие запрета записи и наличие свободного места"_s);
        QCOMPARE(File_Bytes(file), QByteArray("old"));
        QCOMPARE(Entries(folder.path()), QStringList({u"a.ini"_s}));
    }

    // The device's files: a protected configuration is Protected and no marker follows; a
    // marker that is not written could not be made, whatever kept it.
    void deviceFileCodes_data() {
        QTest::addColumn<QString>("protectedFile");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("config.ini")
            << u"config.ini"_s << int(TFileCode::Protected) << QStringList({u"config.ini"_s});
        QTest::newRow("clock.txt") << u"clock.txt"_s << int(TFileCode::Create)
                                   << QStringList({u"clock.txt"_s, u"config.ini"_s});
        // With nothing protected, both files are written and the result is Read_Ok.
        QTest::newRow("none") << QString() << Read_Ok
                              << QStringList({u"clock.txt"_s, u"config.ini"_s});
    }

    void deviceFileCodes() {
        QFETCH(QString, protectedFile);
        QFETCH(int, code);
        QFETCH(QStringList, entries);
        QTemporaryDir disk;
        // Only used when protectedFile is not empty.
        const QString locked = disk.filePath(protectedFile);
        if (!protectedFile.isEmpty()) {
            QVERIFY(Write_File(locked, "old"));
            QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner));
        }
        const auto restore = qScopeGuard([&] {
            if (!protectedFile.isEmpty())
                QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        // Writes the configuration "config" and then the marker into the folder, returning the
        // first failing code or success.
        QCOMPARE(Read_Code(FileStore::Write_Device_Files(disk.path(), "config")), code);
        QCOMPARE(Entries(disk.path()), entries);
        // The protected file keeps its old bytes.
        if (!protectedFile.isEmpty()) QCOMPARE(File_Bytes(locked), QByteArray("old"));
    }

    // A full disk (root only: it mounts a small tmpfs) is told apart from a failed write; the
    // old file stays byte for byte and nothing is left of the new one.
    void storeOnAFullDisk() {
#ifdef Q_OS_WIN
        QSKIP("a small tmpfs disk is made only on Linux");
#else
        const TSmallDisk small;
        if (small.Path().isEmpty()) QSKIP(qPrintable(small.Why()));
        const QString& disk = small.Path();
        const QString file = QDir(disk).filePath(u"config.ini"_s);
        QVERIFY(Write_File(file, "old"));
        // Leaves exactly one 4096-byte page free.
        Fill_Disk(disk, 4096);
        // Three pages cannot fit in one free page, which is reported as Disk_Full rather than as a
        // failed write.
        const TWrite written = FileStore::Store(file, QByteArray(3 * 4096, 'x'));
        QCOMPARE(Read_Code(written), int(TFileCode::Disk_Full));
        // A full disk shows the same Created message as the other store failures.
        QCOMPARE(written.Fault().Message, Created);
        QCOMPARE(File_Bytes(file), QByteArray("old"));
        // No part of the new file is left beside the old one and the filler.
        QCOMPARE(Entries(disk), QStringList({u"config.ini"_s, u"filler"_s}));
        // 100 bytes need just one page, the free one, so the same store succeeds once the content
        // fits.
        QVERIFY(FileStore::Store(file, QByteArray(100, 'y'))); // what fits is written
#endif
    }
};

// Creates the application object that the forms need, then runs every test slot.
QTEST_MAIN(TstFileSave)
#include "tst_filesave.moc"
