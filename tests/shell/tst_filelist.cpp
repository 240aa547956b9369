// The configuration file list over a temporary folder: what is examined when, what each
// file shows, sorting, opening, and that listing leaves the program as it was.
#include "../support/cryencoder.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "fifo.h"
#include "filelist.h"
#include "fileopen.h"
#include "formdebug.h"
#include "formerror.h"
#include "forms.h"
#include "formsetkeyconfig.h"
#include "help.h"
#include "mainmenu.h"
#include "nativepath.h"
#include "parampage.h"
#include "program.h"
#include "regdevice.h"
#include "shellfixture.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>


using namespace u_DevCommand_Base;
using namespace FileList;
using namespace Qt::StringLiterals;

namespace {

// Every enciphered file in these tests uses this key, and TUser answers each key dialog with it.
const QString Key = QStringLiteral("Ключ7");

// A page that only tells what was asked of it.
class TFakePage final : public T_ParamPage {
public:
    // Logs each Create and Redraw asked of it. Installed as the Common page, it leaves an empty
    // log when listing redrew no page.
    explicit TFakePage(QStringList& log) : m_log(log) {}
    void Create_() override { m_log << QStringLiteral("Create"); }
    void Redraw_() override { m_log << QStringLiteral("Redraw"); }

private:
    QStringList& m_log;
};

// True only when every byte was written.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A plain text whose alias is "Объект" followed by n and whose gi- line holds n as twelve
// lower-case hex digits. For example, n = 12 gives 00000000000c, which the list shows as
// 0000-0000-000c.
QByteArray Plain(int n) {
    return *Codec1251::Encode(QStringLiteral("Velmora v.%1\r\nvc-0\r\noa-Объект%1\r\ngi-%2\r\n")
                                  .arg(n)
                                  .arg(QStringLiteral("%1").arg(n, 12, 16, QChar(u'0'))));
}

// An enciphered file carrying the given header, alias and identifier over the short text "oa-x".
QByteArray Cry(const QString& header, const QString& alias, const QByteArray& ident) {
    CryEncoder::TCryFile f;
    f.Header = header;
    f.Alias = *Codec1251::Encode(alias);
    f.Ident = ident;
    f.Text = "oa-x\r\n";
    f.Key = Key;
    return CryEncoder::Make(f);
}

// Rejects file dialogs, answers every key dialog with Key and counts error windows; other windows
// get mrFix.
struct TUser {
    int Errors = 0;
    int Key_Dialogs = 0;
    int File_Dialogs = 0;
    Modal::THook Hook() {
        return [this](QDialog& dialog) {
            if (qobject_cast<QFileDialog*>(&dialog)) {
                ++File_Dialogs;
                return int(QDialog::Rejected);
            }
            if (auto* key = qobject_cast<TFormDialogSetKeyConfig*>(&dialog)) {
                ++Key_Dialogs;
                key->EditKEYConfig->setText(Key);
                key->BtnOK->click();
                return Modal::mrOk;
            }
            if (qobject_cast<TFormErrorMessage*>(&dialog)) ++Errors;
            return Modal::mrFix;
        };
    }
};

} // namespace

class TstFileList final : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    // What the fake page was asked to do.
    QStringList m_log;

    // Removes the settings file so each program starts from defaults. It then sets list mode and
    // the folder for the model in memory only; nothing is saved, which twelvePlainFiles checks
    // through the file's bytes.
    std::unique_ptr<T_Program> Start(quint8 model, const QString& folder) {
        const QString path = m_settings.filePath(QStringLiteral("settings.ini"));
        QFile::remove(path);
        T_Program::TOptions options;
        options.Settings_File = path;
        // The fake page takes the Common slot, so any redraw is logged.
        options.Install_Pages = [this](TFormMain& main) {
            main.Install_Page(TPageId::Common, new TFakePage(m_log));
        };
        auto program = std::make_unique<T_Program>(std::move(options));
        Set_Current_Device(model);
        TSaveParam& p = program->Settings().Save_Params[model];
        p.ListModeOpenSave = 1;
        p.ListPathSave = folder;
        return program;
    }

    // Assumes the main window owns a T_FileList.
    static T_FileList& List(T_Program& program) { return *program.Main().findChild<T_FileList*>(); }

    // alias and identifier of each row by file name, "?" for a row not yet examined.
    static QMap<QString, QString> Shown(T_FileList& list) {
        QMap<QString, QString> shown;
        const QTableWidget* t = list.ListFileConfig();
        for (int r = 0; r < t->rowCount(); ++r) {
            // A row counts as examined when its first cell's UserRole+1 is 0. The key is the file
            // name in column 3, and the value is the alias and identifier joined by "|".
            const bool examined = t->item(r, 0)->data(Qt::UserRole + 1).toInt() == 0;
            shown[t->item(r, 3)->text()] =
                examined ? t->item(r, 1)->text() + u'|' + t->item(r, 2)->text()
                         : QStringLiteral("?");
        }
        return shown;
    }

    // Rows whose State is not 0, still waiting to be examined.
    static int Waiting(const T_FileList& list) {
        return static_cast<int>(std::count_if(list.Items().begin(), list.Items().end(),
                                              [](const TListItem& i) { return i.State != 0; }));
    }

private Q_SLOTS:
    void init() {
        // The log and the raw-text window outlive a single test, so both start empty.
        m_log.clear();
        Forms::FormDebug().Set_Text({});
    }

    void formatIdent_data() {
        QTest::addColumn<QString>("ident");
        QTest::addColumn<QString>("shown");
        // An empty identifier shows as zeros in three groups of four.
        QTest::newRow("empty") << QString() << QStringLiteral("0000-0000-0000");
        QTest::newRow("twelve digits")
            << QStringLiteral("00AB12CD34EF") << QStringLiteral("00AB-12CD-34EF");
        // A short identifier is padded with zeros on the right: "12" becomes "1200-0000-0000".
        QTest::newRow("short: filled on the right")
            << QStringLiteral("12") << QStringLiteral("1200-0000-0000");
    }

    void formatIdent() {
        QFETCH(QString, ident);
        QFETCH(QString, shown);
        QCOMPARE(Format_Ident(ident), shown);
    }

    // Nothing shows the list before "Открыть" in list mode: it is made then, as it was made
    // at start before (columns, hint, headers), and only once.
    void listMadeAtItsFirstShowing() {
        QTemporaryDir folder;
        QVERIFY(Write(folder.filePath(QStringLiteral("f1.ini")), Plain(1)));
        const auto program = Start(14, folder.path());
        QVERIFY(Show_Exposed(program->Main()));
        // No table exists before "Открыть".
        QVERIFY(!program->Main().findChild<QTableWidget*>(QStringLiteral("ListFileConfig")));
        TUser user;
        Modal::THookScope scope(user.Hook());
        QTest::mouseClick(program->Main().B_Open, Qt::LeftButton);
        const auto made =
            program->Main().findChildren<QTableWidget*>(QStringLiteral("ListFileConfig"));
        // The click in list mode makes the table once, so exactly one is found.
        QCOMPARE(made.size(), 1);
        T_FileList& list = List(*program);
        QTableWidget* t = list.ListFileConfig();
        QCOMPARE(t, made.first());
        QVERIFY(t->isVisible());
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->item(0, 3)->text(), QStringLiteral("f1.ini"));
        // The first column no narrower than the header lets a section be.
        const int first = std::max(25, t->horizontalHeader()->minimumSectionSize());
        const QList<int> widths{t->columnWidth(0), t->columnWidth(1), t->columnWidth(2),
                                t->columnWidth(3)};
        // The other columns are 140, 185 and 780 wide.
        QCOMPARE(widths, (QList<int>{first, 140, 185, 780}));
        QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Псевдоним"));
        QCOMPARE(t->horizontalHeaderItem(3)->text(), QStringLiteral("Файл"));
        // Help context 16, and focus goes to the table.
        QCOMPARE(Help::Help_Context(t), 16);
        QVERIFY(t->hasFocus());
        // The position label shows the current row out of the total.
        QCOMPARE(list.LabelPozList->text(), QStringLiteral("1 из 1"));
    }

    // Twelve plain files: nine examined at once, the rest by the timer; the tick that
    // reaches the last row stops it. Listing touches neither the raw text, the model,
    // the settings nor the pages.
    void twelvePlainFiles() {
        QTemporaryDir folder;
        for (int n = 1; n <= 12; ++n)
            QVERIFY(Write(folder.filePath(QStringLiteral("f%1.ini").arg(n)), Plain(n)));
        QVERIFY(Write(folder.filePath(QStringLiteral("own.cry")),
                      Cry(QStringLiteral("ЛКТ Вельмо 4 IP/GPRS"), QStringLiteral("Склад-1   "),
                          "00AB12CD34EF")));
        QVERIFY(Write(
            folder.filePath(QStringLiteral("other.cry")),
            Cry(QStringLiteral("Вельмо-6967"), QStringLiteral("Дача      "), "000000000025")));
        // A folder named like a configuration and a .txt file are not listed, so 12 plain files
        // and two .cry files give 14 rows.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.ini")));
        QVERIFY(Write(folder.filePath(QStringLiteral("notes.txt")), "x"));
        const auto program = Start(14, folder.path());
        QVERIFY(Show_Exposed(program->Main()));
        // Raw text that listing must leave as it is.
        Forms::FormDebug().Set_Text(QStringLiteral("raw"));
        const auto settingsFile = [this] {
            QFile f(m_settings.filePath(QStringLiteral("settings.ini")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
        };
        const QByteArray settings = settingsFile();
        // Start may already have logged page work; only what the list does counts.
        m_log.clear();
        TUser user;
        Modal::THookScope scope(user.Hook());
        QTest::mouseClick(program->Main().B_Open, Qt::LeftButton);

        T_FileList& list = List(*program);
        QVERIFY(list.isVisible());
        // While the list shows, the parameter pages and the main buttons hide, the open buttons
        // show, and the four top menu entries hide.
        QVERIFY(!program->Main().pnl_PagesParam_MS->isVisible());
        QVERIFY(program->Main().pnl_ButtonOpen->isVisible());
        QVERIFY(!program->Main().pnl_ButtonMain->isVisible());
        const T_MainMenu& menu = *program->Main().findChild<T_MainMenu*>();
        const QList<QAction*> tops{menu.mnu1_File->menuAction(), menu.mnu1_Device->menuAction(),
                                   menu.mnu1_Config, menu.mnu1_Help};
        for (const QAction* top : tops)
            QVERIFY(!top->isVisible());
        QCOMPARE(list.ListFileConfig()->rowCount(), 14);
        // Eleven rows are examined at once, the two .cry files and nine plain ones, leaving three
        // to the timer.
        QCOMPARE(Waiting(list), 3);
        QCOMPARE(list.LabelPozList->text(), QStringLiteral("1 из 14"));
        QVERIFY(program->Main().B_OpenLIst->isEnabled());
        QVERIFY(list.TimerTestListConfig->isActive());
        // The timer fires every 50 ms.
        QCOMPARE(list.TimerTestListConfig->interval(), 50);
        const QMap<QString, QString> first = Shown(list);
        // own.cry shows its alias and identifier; other.cry's header gets an empty alias and
        // zeros.
        QCOMPARE(first[QStringLiteral("own.cry")], QStringLiteral("Склад-1   |00AB-12CD-34EF"));
        QCOMPARE(first[QStringLiteral("other.cry")], QStringLiteral("|0000-0000-0000"));
        QCOMPARE(first.values().count(QStringLiteral("?")), 3);
        for (int r = 0; r < 14; ++r)
            if (list.Items()[r].State != 0) {
                // A waiting row shows ten "?" as its alias and Ident_Placeholder as its
                // identifier.
                QCOMPARE(list.ListFileConfig()->item(r, 1)->text(), QStringLiteral("??????????"));
                QCOMPARE(list.ListFileConfig()->item(r, 2)->text(), Ident_Placeholder);
            }

        // Three files take far less than a tick's time: one tick examines them all and,
        // having reached the last row, stops the timer.
        list.TimerTestListConfigTimer();
        QCOMPARE(Waiting(list), 0);
        QVERIFY(!list.TimerTestListConfig->isActive());
        // The position label takes this colour once every row has been examined.
        QCOMPARE(list.LabelPozList->palette().color(QPalette::WindowText), QColor(0, 102, 204));
        const QMap<QString, QString> all = Shown(list);
        // Each plain file shows its alias and n in hex in the last group; for example, f12.ini
        // shows Объект12|0000-0000-000c.
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(all[QStringLiteral("f%1.ini").arg(n)],
                     QStringLiteral("Объект%1|0000-0000-%2")
                         .arg(n)
                         .arg(QStringLiteral("%1").arg(n, 4, 16, QChar(u'0'))));

        // Listing left the raw text, the model, the settings file and the pages untouched, and
        // raised no error.
        QCOMPARE(Forms::FormDebug().Text(), QStringLiteral("raw"));
        QCOMPARE(Get_Current_Device(), quint8(14));
        QCOMPARE(settingsFile(), settings);
        QCOMPARE(m_log, QStringList());
        QCOMPARE(user.Errors, 0);

        // Cancelling restores the pages, buttons and menus, and stops the timer.
        QTest::mouseClick(program->Main().B_CancelOpenList, Qt::LeftButton);
        QVERIFY(!list.isVisible());
        QVERIFY(program->Main().pnl_PagesParam_MS->isVisible());
        QVERIFY(program->Main().pnl_ButtonMain->isVisible());
        QVERIFY(!list.TimerTestListConfig->isActive());
        for (const QAction* top : tops)
            QVERIFY(top->isVisible());
    }

    // A tick whose time is spent after one file leaves the rest to the next ticks: each
    // examines the first row still waiting, in the order the list shows, and the tick that
    // examines the last one stops the timer.
    void ticksWalkTheRowsInOrder() {
        QTemporaryDir folder;
        for (int n = 1; n <= 14; ++n)
            QVERIFY(Write(folder.filePath(QStringLiteral("f%1.ini").arg(n)), Plain(n)));
        const auto program = Start(14, folder.path());
        QVERIFY(Show_Exposed(program->Main()));
        T_FileList& list = List(*program);
        // Show_List opens the list without clicking "Открыть".
        list.Show_List();
        list.TimerTestListConfig->stop();  // ticks by hand only
        list.ListFileConfigColumnClick(3); // by name: the walk follows the order shown
        // A zero budget lets each tick examine just one file.
        list.Tick_Budget = std::chrono::milliseconds(0);
        // 14 files with nine examined at once leave five.
        QCOMPARE(Waiting(list), 5);
        // Restarted so that isActive shows when a tick stops the timer.
        list.TimerTestListConfig->start();
        for (int left = 5; left > 0; --left) {
            // The first waiting row in Items order, which follows the order shown.
            const auto first = std::find_if(list.Items().begin(), list.Items().end(),
                                            [](const TListItem& i) { return i.State != 0; });
            const int row = static_cast<int>(first - list.Items().begin());
            list.TimerTestListConfigTimer();
            QCOMPARE(Waiting(list), left - 1);
            QCOMPARE(list.Items()[row].State, 0);
            // The alias comes from the file name: f13.ini gives Объект13.
            QCOMPARE(list.ListFileConfig()->item(row, 1)->text(),
                     list.Items()[row].File.chopped(4).replace(u'f', QStringLiteral("Объект")));
            // Only the tick that examines the last waiting row stops the timer.
            QCOMPARE(list.TimerTestListConfig->isActive(), left > 1);
        }
    }

    // The header "ЛКТ Вельмо ZAZ-ER", in any letter case, names the 6867.
    void zazErHeader() {
        QTemporaryDir folder;
        // Lower-case letters in the header still get its alias and identifier shown.
        QVERIFY(Write(folder.filePath(QStringLiteral("zaz.cry")),
                      Cry(QStringLiteral("лкт вельмо ZAZ-er"), QStringLiteral("Гараж     "),
                          "000000006867")));
        const auto program = Start(21, folder.path());
        QVERIFY(Show_Exposed(program->Main()));
        List(*program).Show_List();
        QCOMPARE(Shown(List(*program))[QStringLiteral("zaz.cry")],
                 QStringLiteral("Гараж     |0000-0000-6867"));
    }

    // A file that cannot be read is examined with empty fields, and no window is raised,
    // neither when the list opens nor at any tick.
    void unreadableFiles() {
        QTemporaryDir folder;
        // Control bytes make binary.ini unreadable as text, so it shows an empty alias and an
        // empty identifier, "|".
        QVERIFY(
            Write(folder.filePath(QStringLiteral("binary.ini")), QByteArray("\x01\x02\x1B", 3)));
        // A .cry file too short for its header shows an empty alias and zeros.
        QVERIFY(Write(folder.filePath(QStringLiteral("short.cry")), "ЛКТ"));
        for (int n = 1; n <= 10; ++n)
            QVERIFY(Write(folder.filePath(QStringLiteral("b%1.ini").arg(n)), "\x01"));
#ifdef Q_OS_UNIX
        // A pipe is never opened: it would block the list for good.
        QVERIFY(Make_Fifo(folder.filePath(QStringLiteral("pipe.ini"))));
#endif
        const auto program = Start(14, folder.path());
        QVERIFY(Show_Exposed(program->Main()));
        TUser user;
        Modal::THookScope scope(user.Hook());
        T_FileList& list = List(*program);
        list.Show_List();
        // Waits until the timer has examined every row and stopped.
        QTRY_VERIFY(!list.TimerTestListConfig->isActive());
        // binary.ini, short.cry and the ten b files; the pipe is not listed.
        QCOMPARE(list.ListFileConfig()->rowCount(), 12);
        const QMap<QString, QString> shown = Shown(list);
        QCOMPARE(shown[QStringLiteral("binary.ini")], QStringLiteral("|"));
        QCOMPARE(shown[QStringLiteral("short.cry")], QStringLiteral("|0000-0000-0000"));
        QVERIFY(!shown.contains(QStringLiteral("pipe.ini")));
        QCOMPARE(user.Errors, 0);
    }

    // Names that are not valid in the locale's encoding (UTF-8), here "Склад" as Windows-1251
    // bytes, are listed by those bytes, examined and opened like any other.
    void namesTheLocaleCannotDecode() {
#ifdef Q_OS_WIN
        QSKIP("Windows names files in UTF-16");
#else
        QTemporaryDir folder;
        const auto write = [&folder](const char* name, const QByteArray& bytes) {
            // Written through the native path, so the name's bytes reach the file system
            // unchanged. An empty result means the write failed.
            std::ofstream file(Native_Path(folder.path()) / name, std::ios::binary);
            file << bytes.toStdString();
            file.close();
            // Path_Text turns each byte that cannot be decoded into the lone surrogate U+DC00 plus
            // that byte; for example, 0xD1 becomes U+DCD1.
            return file ? Path_Text(std::filesystem::path(name)) : QString();
        };
        const QString plain = write("\xD1\xEA\xEB\xE0\xE4.ini", Plain(5));
        const QString crypto =
            write("\xD1\xEA\xEB\xE0\xE4.cry", Cry(QStringLiteral("ЛКТ Вельмо 4 IP/GPRS"),
                                                  QStringLiteral("Склад-1   "), "00AB12CD34EF"));
        QVERIFY(!plain.isEmpty() && !crypto.isEmpty());
        QCOMPARE(plain, u"\xDCD1\xDCEA\xDCEB\xDCE0\xDCE4.ini"_s);
        const auto program = Start(14, folder.path());
        QVERIFY(Show_Exposed(program->Main()));
        TUser user;
        Modal::THookScope scope(user.Hook());
        T_FileList& list = List(*program);
        list.Show_List();
        QCOMPARE(list.ListFileConfig()->rowCount(), 2);
        const QMap<QString, QString> shown = Shown(list);
        QCOMPARE(shown[plain], u"Объект5|0000-0000-0005"_s);
        QCOMPARE(shown[crypto], u"Склад-1   |00AB-12CD-34EF"_s);
        list.ListFileConfig()->selectRow(list.ListFileConfig()->item(0, 3)->text() == plain ? 0
                                                                                            : 1);
        // Return opens the plain file by its undecodable name, and its text loads as usual.
        QTest::keyClick(list.ListFileConfig(), Qt::Key_Return);
        QVERIFY(!list.isVisible());
        QCOMPARE(program->Document().Get_Name(), u"Объект5"_s);
        QCOMPARE(user.Errors, 0);
#endif
    }

    void emptyFolder() {
        QTemporaryDir folder;
        const auto program = Start(14, folder.path());
        QVERIFY(Show_Exposed(program->Main()));
        T_FileList& list = List(*program);
        list.Show_List();
        QCOMPARE(list.ListFileConfig()->rowCount(), 0);
        // "0 из 0", and the open button is disabled when there is nothing to open.
        QCOMPARE(list.LabelPozList->text(), QStringLiteral("0 из 0"));
        QVERIFY(!program->Main().B_OpenLIst->isEnabled());
    }

    // Every click turns the process-wide direction round; the clicked header shows it.
    void sortingTwiceByOneColumn() {
        QTemporaryDir folder;
        // Names that differ in case: a and b are lower case and C is upper case, so the ascending
        // order a, b, C ignores case.
        for (const char* name : {"b.ini", "a.ini", "C.ini"})
            QVERIFY(Write(folder.filePath(QString::fromLatin1(name)), "oa-x\r\n"));
        const auto program = Start(14, folder.path());
        QVERIFY(Show_Exposed(program->Main()));
        T_FileList& list = List(*program);
        list.Show_List();
        auto names = [&list] {
            QStringList n;
            for (int r = 0; r < list.ListFileConfig()->rowCount(); ++r)
                n << list.ListFileConfig()->item(r, 3)->text();
            return n;
        };
        auto images = [&list] {
            QList<int> i;
            for (int c = 0; c < 4; ++c)
                i << list.ListFileConfig()->horizontalHeaderItem(c)->data(Qt::UserRole).toInt();
            return i;
        };
        // Every header has image 2 before any sort.
        QCOMPARE(images(), QList<int>({2, 2, 2, 2}));
        // The direction is static and carries over from earlier tests, so the expectations are
        // built from its value here.
        const int before = T_FileList::Sort_Direction();
        // x = 25 + 140 + 185 + 100 lies past the first three columns, inside the file-name column.
        QTest::mouseClick(list.ListFileConfig()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(25 + 140 + 185 + 100, 5));
        QCOMPARE(T_FileList::Sort_Direction(), -before);
        const QStringList ascending{QStringLiteral("a.ini"), QStringLiteral("b.ini"),
                                    QStringLiteral("C.ini")};
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        // After the click, a direction of -1 lists the names descending with header image 4, and 1
        // lists them ascending with image 3.
        QCOMPARE(names(), before == 1 ? descending : ascending);
        QCOMPARE(images(), QList<int>({2, 2, 2, before == 1 ? 4 : 3}));
        // Calling the slot directly counts as a second click and turns the order round again.
        list.ListFileConfigColumnClick(3);
        QCOMPARE(names(), before == 1 ? ascending : descending);
        QCOMPARE(images(), QList<int>({2, 2, 2, before == 1 ? 3 : 4}));
    }

    // A double click or Enter opens; a single click only selects. An enciphered file is
    // tried with the key confirmed last and shows as read from the device.
    void openingFromTheList() {
        QTemporaryDir folder;
        QVERIFY(Write(folder.filePath(QStringLiteral("a.ini")), Plain(5)));
        CryEncoder::TCryFile f;
        f.Text = Plain(9);
        f.Key = Key;
        QVERIFY(Write(folder.filePath(QStringLiteral("b.cry")), CryEncoder::Make(f)));
        const auto program = Start(14, folder.path());
        QVERIFY(Show_Exposed(program->Main()));
        TUser user;
        Modal::THookScope scope(user.Hook());
        T_FileList& list = List(*program);
        list.Show_List();
        QTableWidget* t = list.ListFileConfig();
        // Sorting may put a.ini in either row.
        const int plainRow = t->item(0, 3)->text() == u"a.ini" ? 0 : 1;
        const QRect plainCell = t->visualItemRect(t->item(plainRow, 3));
        // A single click only selects, so the list stays open.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, plainCell.center());
        QVERIFY(list.isVisible());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, plainCell.center());
        QVERIFY(!list.isVisible());
        QVERIFY(program->Main().pnl_ButtonMain->isVisible());
        QCOMPARE(program->Document().Get_Name(), QStringLiteral("Объект5"));
        // A plain file shows the status of a saved configuration.
        QVERIFY(program->Main().StaticTextStatus->text().startsWith(u"Конфигурация сохраненная"));

        list.Show_List();
        t->selectRow(1 - plainRow);
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(user.Key_Dialogs, 1); // nothing confirmed before: the key is asked for
        QVERIFY(!list.isVisible());
        QCOMPARE(program->Document().Get_Name(), QStringLiteral("Объект9"));
        QCOMPARE(program->Document().Get_File_Key(), Key);
        // The enciphered file shows the status of a configuration read from the device.
        QVERIFY(program->Main().StaticTextStatus->text().startsWith(u"Конфигурация прибора"));
        QCOMPARE(user.Errors, 0);

        list.Show_List();
        t->selectRow(1 - plainRow);
        QTest::mouseClick(program->Main().B_OpenLIst, Qt::LeftButton);
        QCOMPARE(user.Key_Dialogs, 1); // the key confirmed last opened it
        QVERIFY(!list.isVisible());
    }

    void openDirectlyLeavesTheList() {
        QTemporaryDir folder;
        const auto program = Start(14, folder.path());
        QVERIFY(Show_Exposed(program->Main()));
        TUser user;
        Modal::THookScope scope(user.Hook());
        T_FileList& list = List(*program);
        list.Show_List();
        // The file dialog is rejected, yet the list has closed and the main buttons are back.
        QTest::mouseClick(program->Main().B_OpenDirectly, Qt::LeftButton);
        QCOMPARE(user.File_Dialogs, 1);
        QVERIFY(!list.isVisible());
        QVERIFY(program->Main().pnl_ButtonMain->isVisible());
    }
};

QTEST_MAIN(TstFileList)
#include "tst_filelist.moc"
