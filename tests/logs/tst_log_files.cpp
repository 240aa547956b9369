#include "codec1251.h"
#include "fifo.h"
#include "log_files.h"
#include "log_image.h"
#include "processio.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

// An address-space limit needs Linux, and AddressSanitizer's shadow memory alone outgrows
// any limit worth setting.
#if defined(Q_OS_LINUX) && !defined(VELMORA_SANITIZE) && !defined(__SANITIZE_ADDRESS__)
#define LIMITED_ADDRESS_SPACE 1
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#undef LIMITED_ADDRESS_SPACE
#endif
#endif
#endif
#ifdef LIMITED_ADDRESS_SPACE
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The largest single request made through operator new while watched: a reservation that
// is made and then never touched costs nothing on a test machine, yet a Windows user's
// commit charge pays for it whole. Besides, the bytes held through operator new and their
// highest mark, to see what a load holds at once. Records are made on several threads.
std::atomic<bool> Watching{false};
std::atomic<std::size_t> Largest_Request{0};
std::atomic<std::size_t> Live{0};
std::atomic<std::size_t> Peak_Live{0};

void Raise(std::atomic<std::size_t>& mark, std::size_t value) {
    std::size_t seen = mark.load();
    while (value > seen && !mark.compare_exchange_weak(seen, value)) {
    }
}

class TWatch_Requests final {
public:
    TWatch_Requests() {
        Largest_Request = 0;
        Peak_Live = Live.load();
        Watching = true;
    }
    ~TWatch_Requests() { Watching = false; }
    TWatch_Requests(const TWatch_Requests&) = delete;
    TWatch_Requests& operator=(const TWatch_Requests&) = delete;
};

// Each block carries its size in front of it.
constexpr std::size_t Header = alignof(std::max_align_t);

} // namespace

void* operator new(std::size_t size) {
    if (Watching) Raise(Largest_Request, size);
    void* block = std::malloc(size + Header);
    if (block == nullptr) throw std::bad_alloc();
    std::memcpy(block, &size, sizeof size);
    Raise(Peak_Live, Live += size);
    return static_cast<char*>(block) + Header;
}

void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    char* block = static_cast<char*>(p) - Header;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    Live -= size;
    std::free(block);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

QByteArray Bytes(const QString& text) {
    return *Codec1251::Encode(text);
}

// A log folder of handmade files.
class TFolder final {
public:
    QString Path() const { return m_dir.path(); }
    QString File(const QString& name) const { return m_dir.filePath(name); }

    void Write(const QString& name, const QByteArray& bytes, qint64 msecs = 0) const {
        QFile file(File(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        if (msecs != 0) Set_Time(name, msecs);
    }
    void Write(int n, const QString& text, qint64 msecs = 0) const {
        Write(QStringLiteral("LOG%1.TXT").arg(n), Bytes(text), msecs);
    }
    void Set_Time(const QString& name, qint64 msecs) const {
        QFile file(File(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::fromMSecsSinceEpoch(msecs),
                                 QFileDevice::FileModificationTime));
    }

private:
    QTemporaryDir m_dir;
};

// Files 1 to 3 of three, two and one lines: "1a".."1c", "2a", "2b", "3a".
void Write_Three(const TFolder& folder) {
    folder.Write(1, QStringLiteral("1a\n1b\n1c\n"));
    folder.Write(2, QStringLiteral("2a\n2b\n"));
    folder.Write(3, QStringLiteral("3a\n"));
}

QStringList Lines(const TLogRec_List& list) {
    QStringList lines;
    for (int i = 0; i < list.Count(); ++i)
        lines << list.Line(i);
    return lines;
}

QStringList All_Texts(const TLogFile_List& files) {
    QStringList texts;
    for (int g = 1; g <= files.Record_Count(); ++g)
        texts << files.Text_At(g);
    return texts;
}

#ifdef LIMITED_ADDRESS_SPACE
// Eight files of one line over and over, filling the folder to its cap.
void Write_Cap(const TFolder& folder, const QByteArray& line) {
    const qsizetype lines = Log_Max_Folder_Size / 8 / line.size();
    QCOMPARE(lines * line.size(), Log_Max_Folder_Size / 8);
    const QByteArray bytes = line.repeated(lines);
    for (int n = 1; n <= 8; ++n)
        folder.Write(QStringLiteral("LOG%1.TXT").arg(n), bytes);
}

// The test program run again loads a folder in an address space of 1 GiB.
constexpr std::string_view Limited_Load = "--load-in-1-gib";

// When the user loads logs the program's window is up, and the threads Qt painted it with
// are still alive, each with a malloc arena of its own (64 MB of address space); these
// stand in for them.
class TPainter_Threads final {
public:
    TPainter_Threads() {
        for (std::size_t i = 0; i < m_threads.size(); ++i)
            m_threads[i] = std::thread([this, i] {
                m_blocks[i] = std::malloc(64);
                m_started.count_down();
                m_done.wait();
                std::free(m_blocks[i]);
            });
        m_started.wait();
    }
    ~TPainter_Threads() {
        m_done.count_down();
        for (std::thread& thread : m_threads)
            thread.join();
    }
    TPainter_Threads(const TPainter_Threads&) = delete;
    TPainter_Threads& operator=(const TPainter_Threads&) = delete;

private:
    static constexpr std::size_t Count = 8;
    std::latch m_started{Count};
    std::latch m_done{1};
    std::array<void*, Count> m_blocks{};
    std::array<std::thread, Count> m_threads;
};

// The program goes on after a load: it paints the table, the user opens a configuration.
constexpr int Room_After_Load_Mb = 128;

// How many megabytes can still be taken, up to most, 8 at a time.
int Room_Mb(int most) {
    std::vector<void*> blocks(std::size_t(most / 8), nullptr);
    std::size_t taken = 0;
    while (taken < blocks.size() && (blocks[taken] = std::malloc(8 << 20)) != nullptr)
        ++taken;
    for (void* block : blocks)
        std::free(block);
    return int(8 * taken);
}

// Prints the records loaded and whether room is left after them, or why none were loaded.
int Load_Limited(const QString& folder) {
    const TPainter_Threads painters;
    const rlim_t gib = rlim_t(1) << 30;
    const rlimit limit{gib, gib};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) return 2;
    TLogFile_List files;
    const TRead<void> loaded = files.Load(folder);
    if (!loaded) {
        std::fputs(loaded.Fault().Message.toUtf8().constData(), stdout);
        return 1;
    }
    const int room = Room_Mb(Room_After_Load_Mb);
    std::printf("records %d, room %s", files.Record_Count(),
                room < Room_After_Load_Mb ? QByteArray::number(room).constData() : "enough");
    return 0;
}
#endif

} // namespace

class TstLogFiles final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::newRow("dated") << u"05/03/24,13:45:07 GSM: power on"_s << u"24/03/05,13:45:07"_s
                               << u"GSM: power on"_s << 34;
        QTest::newRow("date only")
            << u"05/03/24,13:45:07"_s << u"24/03/05,13:45:07"_s << u""_s << 50;
        QTest::newRow("separator missing") << u"05/03/24 13:45:07 GSM: power on"_s << u""_s
                                           << u"05/03/24 13:45:07 GSM: power on"_s << 34;
        QTest::newRow("separator moved")
            << u"5/03/24,13:45:07 x"_s << u""_s << u"5/03/24,13:45:07 x"_s << 0;
        QTest::newRow("short") << u"05/03/24,13:45"_s << u""_s << u"05/03/24,13:45"_s << 0;
        QTest::newRow("digits unchecked")
            << u"ab/cd/ef,gh:ij:klвзятие"_s << u"ef/cd/ab,gh:ij:kl"_s << u"взятие"_s << 146;
        QTest::newRow("blanks and controls")
            << u" \t\x01 взятие \t "_s << u""_s << u"взятие"_s << 146;
        QTest::newRow("blanks after date")
            << u"01/02/03,04:05:06    "_s << u"03/02/01,04:05:06"_s << u""_s << 0;
        QTest::newRow("empty") << u""_s << u""_s << u""_s << 50;
    }

    void parseLine() {
        QFETCH(QString, line);
        QFETCH(QString, date);
        QFETCH(QString, text);
        QFETCH(int, message);
        TLogRec_List list;
        QVERIFY(list.Split(Bytes(line)));
        QCOMPARE(list.Count(), line.isEmpty() ? 0 : 1);
        if (line.isEmpty()) {
            QCOMPARE(Parse_Log_Line({}).Message, message);
            return;
        }
        QCOMPARE(list.Line(0), line);
        QCOMPARE(list.Date(0), date);
        QCOMPARE(list.Text(0), text);
        QCOMPARE(list.Message(0), message);
        QCOMPARE(list.Explanation(0), u_Logs_Image::Log_Row_Explanation(message).toString());
    }

    void split_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lf, no final break") << QByteArray("a\nb") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("empty line")
            << QByteArray("a\r\n\r\nb") << QStringList{u"a"_s, u""_s, u"b"_s};
        QTest::newRow("lf then cr") << QByteArray("a\n\rb") << QStringList{u"a"_s, u""_s, u"b"_s};
        QTest::newRow("cr then crlf") << QByteArray("\r\r\n") << QStringList{u""_s, u""_s};
        QTest::newRow("one break") << QByteArray("\n") << QStringList{u""_s};
        QTest::newRow("nothing") << QByteArray() << QStringList{};
        QTest::newRow("nul") << QByteArray("a\0b\n\0", 5) << QStringList{u"a b"_s, u" "_s};
    }

    void split() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        TLogRec_List list;
        QVERIFY(list.Split(bytes));
        QCOMPARE(Lines(list), lines);
        QCOMPARE(list.Record_Bytes(), qsizetype(lines.size() * sizeof(TLog_Rec)));
        QVERIFY(list.Rec(lines.size()) == nullptr);
        QCOMPARE(list.Line(lines.size()), QString());
        QCOMPARE(list.Message(-1), 0);
    }

    void numberedGetters() {
        TLog_File file(1, QStringLiteral("LOG1.TXT"));
        QVERIFY(file.Records.Split("01/02/03,04:05:06 reboot\r\n"));
        QCOMPARE(file.Line(1, true), QStringLiteral("     1 01/02/03,04:05:06 reboot"));
        QCOMPARE(file.Date(1, true), QStringLiteral("<     1> 03/02/01,04:05:06"));
        QCOMPARE(file.Text(1), QStringLiteral("reboot"));
        QCOMPARE(file.Explanation(1), QStringLiteral("Перезапуск прибора."));
        QCOMPARE(file.Text(2), QString());
    }

    void emptyList() {
        TLogFile_List files;
        QCOMPARE(files.Record_Count(), 0);
        QCOMPARE(int(files.First()), 1);
        QCOMPARE(int(files.Current()), 1);
        QCOMPARE(files.File_Count(), 8);
        QVERIFY(files.File_By_Number(0) == nullptr);
        QVERIFY(files.File_By_Number(9) == nullptr);
        QCOMPARE(files.File_By_Number(8)->FileName, QStringLiteral("LOG8.TXT"));
    }

    void loadFolderWithoutLogs() {
        TFolder folder;
        TLogFile_List files;
        const TRead<void> result = files.Load(folder.Path());
        QVERIFY(result);
        QCOMPARE(files.Record_Count(), 0);
        QCOMPARE(int(files.Current()), 1);
        QCOMPARE(int(files.First()), 1);
        QVERIFY(files.Load(folder.File(QStringLiteral("absent"))));
    }

    // Three files with every kind of line break: file 3 is the small one being written, the
    // ring starts with file 1.
    void loadRing() {
        TFolder folder;
        folder.Write(
            1, QStringLiteral("01/01/24,10:00:00 старт лог файла\r\nGSM: power on\r\nтретья"));
        folder.Write(2, QStringLiteral("a\nbb\n"));
        folder.Write(QStringLiteral("LOG3.TXT"), QByteArray("c\0d\r", 4));
        TLogFile_List files;
        QVERIFY(files.Load(folder.Path()));
        QCOMPARE(int(files.Current()), 3);
        QCOMPARE(int(files.First()), 1);
        QCOMPARE(files.Record_Count(), 6);
        QCOMPARE(All_Texts(files), (QStringList{u"старт лог файла"_s, u"GSM: power on"_s,
                                                u"третья"_s, u"a"_s, u"bb"_s, u"c d"_s}));
        QCOMPARE(files.Date_At(1), QStringLiteral("24/01/01,10:00:00"));
        QCOMPARE(files.Message_At(2), 34);
        QCOMPARE(files.Explanation_At(1), QStringLiteral("Включение питания прибора"));
        QCOMPARE(files.Line_At(1), QStringLiteral("01/01/24,10:00:00 старт лог файла"));
        QCOMPARE(files.File_Name_At(4), QDir(folder.Path()).filePath(QStringLiteral("LOG2.TXT")));
        QCOMPARE(files.File_By_Number(3)->Size, 4);
        QVERIFY(files.File_By_Number(3)->FileDate.isValid());
        QVERIFY(!files.File_By_Number(4)->FileDate.isValid());
        QCOMPARE(files.Max_Text_Length(), 15);
        QCOMPARE(files.Record_Bytes(), qsizetype(6 * sizeof(TLog_Rec)));
    }

    void locate() {
        TFolder folder;
        Write_Three(folder);
        TLogFile_List files;
        QVERIFY(files.Load(folder.Path()));
        quint8 file = 77;
        int local = 77;
        QCOMPARE(int(files.Locate(4, file, local)), 2);
        QCOMPARE(int(file), 2);
        QCOMPARE(local, 1);
        file = 77;
        QCOMPARE(int(files.Locate(7, file, local)), 0);
        QCOMPARE(int(files.Locate(0, file, local)), 0);
        QCOMPARE(int(file), 77);
        QCOMPARE(int(files.File_Of(6)), 3);
        QCOMPARE(files.Text_At(99), QString());
        QCOMPARE(files.Message_At(99), 0);
        QCOMPARE(files.Text_At(0, 2, 2), QStringLiteral("2b"));
        QCOMPARE(int(files.Next_File(0)), 1);
        QCOMPARE(int(files.Next_File(3)), 0);
        QCOMPARE(int(files.Next_File(2)), 3);
        QCOMPARE(int(files.Next_File(8)), 1);
    }

    void setFirst() {
        TFolder folder;
        Write_Three(folder);
        TLogFile_List files;
        QVERIFY(files.Load(folder.Path()));
        files.Set_First(2);
        QCOMPARE(int(files.First()), 2);
        QCOMPARE(int(files.Current()), 1);
        QCOMPARE(All_Texts(files),
                 (QStringList{u"2a"_s, u"2b"_s, u"3a"_s, u"1a"_s, u"1b"_s, u"1c"_s}));
        files.Set_First(1);
        QCOMPARE(int(files.Current()), 8);
        QCOMPARE(All_Texts(files).first(), QStringLiteral("1a"));
        files.Set_First(0);
        files.Set_First(9);
        QCOMPARE(int(files.First()), 1);
        QCOMPARE(int(files.Current()), 8);
        QCOMPARE(files.Record_Count(), 6);
    }

    // All eight non-empty, file 5 the small one: the ring runs 6, 7, 8, 1, 2, 3, 4, 5.
    void fullRing() {
        TFolder folder;
        for (int n = 1; n <= 8; ++n)
            folder.Write(n, n == 5 ? QStringLiteral("5\n") : QStringLiteral("%1\n%1\n").arg(n));
        TLogFile_List files;
        QVERIFY(files.Load(folder.Path()));
        QCOMPARE(int(files.Current()), 5);
        QCOMPARE(int(files.First()), 6);
        QCOMPARE(All_Texts(files),
                 (QStringList{u"6"_s, u"6"_s, u"7"_s, u"7"_s, u"8"_s, u"8"_s, u"1"_s, u"1"_s,
                              u"2"_s, u"2"_s, u"3"_s, u"3"_s, u"4"_s, u"4"_s, u"5"_s}));
    }

    // Every file full: the one written last is the newest, whatever its number.
    void allFullByDate() {
        TFolder folder;
        const QByteArray full(65000, 'x');
        const qint64 base = QDateTime(QDate(2024, 3, 5), QTime(12, 0)).toMSecsSinceEpoch();
        folder.Write(QStringLiteral("LOG1.TXT"), full + "\n1", base + 1000);
        folder.Write(QStringLiteral("LOG2.TXT"), full + "\n2", base + 3000);
        folder.Write(QStringLiteral("LOG3.TXT"), full + "\n3", base + 2000);
        TLogFile_List files;
        QVERIFY(files.Load(folder.Path()));
        QCOMPARE(int(files.Current()), 2);
        QCOMPARE(int(files.First()), 3);
        QCOMPARE(int(files.Smallest()), 1);
        QCOMPARE(int(files.Newest()), 2);
    }

    // A copy of the device's disk may carry the names in any case.
    void namesInAnyCase() {
        TFolder folder;
        folder.Write(QStringLiteral("log1.txt"), "lower\n");
        folder.Write(QStringLiteral("Log2.Txt"), "mixed\n");
        TLogFile_List files;
        QVERIFY(files.Load(folder.Path()));
        QCOMPARE(files.Record_Count(), 2);
        QCOMPARE(files.File_By_Number(1)->FileName, folder.File(QStringLiteral("log1.txt")));
        QCOMPARE(files.File_By_Number(2)->Count(), 1);
        // Where both spellings stand (a case-sensitive disk), the device's own wins.
        folder.Write(QStringLiteral("LOG1.TXT"), "upper\n");
        if (QDir(folder.Path()).entryList(QDir::Files).size() == 3) {
            QVERIFY(files.Load(folder.Path()));
            QCOMPARE(files.Text_At(0, 1, 1), QStringLiteral("upper"));
        }
    }

    void unreadableKeepsOld_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << u"folder"_s;
        QTest::newRow("fifo") << u"fifo"_s;
        QTest::newRow("no permission") << u"permission"_s;
    }

    void unreadableKeepsOld() {
        QFETCH(QString, kind);
        TFolder old;
        old.Write(1, QStringLiteral("old line\n"));
        TLogFile_List files;
        QVERIFY(files.Load(old.Path()));
        TFolder folder;
        folder.Write(1, QStringLiteral("new line\n"));
        const QString bad = folder.File(QStringLiteral("LOG2.TXT"));
        if (kind == u"folder") {
            QVERIFY(QDir(folder.Path()).mkdir(QStringLiteral("LOG2.TXT")));
        } else if (kind == u"fifo") {
#ifndef Q_OS_UNIX
            QSKIP("no FIFO here");
#endif
            QVERIFY(Make_Fifo(bad));
        } else {
            folder.Write(2, QStringLiteral("secret\n"));
            QVERIFY(QFile::setPermissions(bad, QFileDevice::WriteOwner));
            QFile probe(bad);
            if (probe.open(QIODevice::ReadOnly)) QSKIP("permissions are not enforced here");
        }
        const TRead<void> result = files.Load(folder.Path());
        QVERIFY(!result);
        // The file named, then why it was not read.
        const QString named =
            u"Ошибка чтения файла логов "_s + QDir::toNativeSeparators(bad) + u": ";
        QVERIFY(result.Fault().Message.startsWith(named));
        QCOMPARE_GT(result.Fault().Message.size(), named.size());
        QCOMPARE(All_Texts(files), QStringList{u"old line"_s});
        QFile::setPermissions(bad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The cap holds over the whole folder and is checked from the sizes alone: a folder over
    // it is refused before a byte is read or room taken, and the files loaded before stay.
    // Exactly at the cap is a (strange) log still. Sparse files stand for large ones.
    void folderSizeCap_data() {
        QTest::addColumn<QList<qint64>>("sparse"); // LOG2.. LOG8, 0 for none
        QTest::addColumn<bool>("accepted");
        QTest::newRow("at the cap") << QList<qint64>{} << true;
        // With "new line\n" of LOG1, 9 bytes.
        QTest::newRow("a byte over") << QList<qint64>{Log_Max_Folder_Size - 8} << false;
        const qint64 part = Log_Max_Folder_Size / 7 + 1;
        QTest::newRow("files over together, each far under")
            << QList<qint64>{part, part, part, part, part, part, part} << false;
        QTest::newRow("one huge file") << QList<qint64>{0, 4 * Log_Max_Folder_Size} << false;
    }

    void folderSizeCap() {
        QFETCH(QList<qint64>, sparse);
        QFETCH(bool, accepted);
        TFolder old;
        old.Write(1, QStringLiteral("old line\n"));
        TLogFile_List files;
        QVERIFY(files.Load(old.Path()));
        TFolder folder;
        if (accepted) {
            // "one\n" and a line filling the rest of the cap.
            folder.Write(1, QStringLiteral("one\n"));
            QFile exact(folder.File(QStringLiteral("LOG3.TXT")));
            QVERIFY(exact.open(QIODevice::WriteOnly));
            const qint64 rest = Log_Max_Folder_Size - 4;
            QCOMPARE(exact.write(QByteArray(rest - 4, 'x') + " sim"), rest);
        } else {
            folder.Write(1, QStringLiteral("new line\n"));
            for (int k = 0; k < sparse.size(); ++k) {
                if (sparse[k] == 0) continue;
                QFile big(folder.File(QStringLiteral("LOG%1.TXT").arg(k + 2)));
                QVERIFY(big.open(QIODevice::WriteOnly));
                QVERIFY(big.resize(sparse[k]));
            }
        }
        const qint64 read_before = Process_Bytes_Read();
        TRead<void> result;
        {
            const TWatch_Requests watch;
            result = files.Load(folder.Path());
        }
        if (accepted) {
            QVERIFY(result);
            QCOMPARE(files.Record_Count(), 2);
            QCOMPARE(int(files.Current()), 1);
            QCOMPARE(int(files.First()), 3);
            QCOMPARE(files.Text_Bytes_At(1).size(), Log_Max_Folder_Size - 4);
            QCOMPARE(files.Message_At(1), 189);
            QCOMPARE(files.Text_At(2), QStringLiteral("one"));
            return;
        }
        QVERIFY(!result);
        QCOMPARE(result.Fault().Code, TReadCode::Too_Large);
        QVERIFY(result.Fault().Message.startsWith(u"Ошибка загрузки логов из папки "_s +
                                                  QDir::toNativeSeparators(folder.Path()) + u": "));
        QVERIFY(result.Fault().Message.contains(QStringLiteral("80 МБ")));
        QVERIFY(Log_Load_Kept(result.Fault().Code));
        QCOMPARE(All_Texts(files), QStringList{u"old line"_s});
        QCOMPARE_LT(Largest_Request.load(), std::size_t(64 * 1024));
        if (read_before >= 0) QCOMPARE_LT(Process_Bytes_Read() - read_before, 1024 * 1024);
    }

    // The largest file is named beside the cap: it is the one to look at.
    void folderSizeNamesTheLargestFile() {
        TFolder folder;
        folder.Write(1, QStringLiteral("one\n"));
        QFile big(folder.File(QStringLiteral("LOG5.TXT")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(Log_Max_Folder_Size + 1));
        big.close();
        TLogFile_List files;
        const TRead<void> result = files.Load(folder.Path());
        QVERIFY(!result);
        QVERIFY(result.Fault().Message.contains(QStringLiteral("LOG5.TXT")));
    }

    // Lines are counted over the whole folder before room is taken for their records. Found
    // while reading, after the old files were let go: the list is left empty.
    void folderLineCap_data() {
        QTest::addColumn<qsizetype>("first");  // line feeds of LOG1
        QTest::addColumn<qsizetype>("second"); // lines "x" of LOG2
        QTest::addColumn<bool>("accepted");
        const qsizetype half = Log_Max_Records / 2;
        QTest::newRow("one file over") << Log_Max_Records << qsizetype(0) << false;
        QTest::newRow("two files over together") << half << half << false;
        QTest::newRow("at the cap") << half << half - 1 << true;
    }

    void folderLineCap() {
        QFETCH(qsizetype, first);
        QFETCH(qsizetype, second);
        QFETCH(bool, accepted);
        TFolder old;
        old.Write(1, QStringLiteral("old line\n"));
        TLogFile_List files;
        QVERIFY(files.Load(old.Path()));
        TFolder folder;
        folder.Write(QStringLiteral("LOG1.TXT"), QByteArray(first, '\n'));
        if (second > 0)
            folder.Write(QStringLiteral("LOG2.TXT"), QByteArray("x\n").repeated(second));
        folder.Write(3, QStringLiteral("two\n"));
        TRead<void> result;
        {
            const TWatch_Requests watch;
            result = files.Load(folder.Path());
        }
        QCOMPARE_LE(Largest_Request.load(), std::size_t(Log_Max_Records) * sizeof(TLog_Rec));
        if (accepted) {
            QVERIFY(result);
            QCOMPARE(files.Record_Count(), Log_Max_Records);
            QCOMPARE(files.Text_At(files.Record_Count()), QStringLiteral("two"));
            return;
        }
        QVERIFY(!result);
        QCOMPARE(result.Fault().Code, TReadCode::Too_Many_Lines);
        QVERIFY(result.Fault().Message.contains(QString::number(Log_Max_Records)));
        QVERIFY(!Log_Load_Kept(result.Fault().Code));
        QCOMPARE(files.Record_Count(), 0);
        QCOMPARE(files.File_Bytes(), 0);
    }

    // A second load lets the first folder go before it reads: the records of two folders are
    // never held at once.
    void secondLoadLetsTheFirstGo() {
        TFolder folder;
        folder.Write(QStringLiteral("LOG1.TXT"), QByteArray("x\n").repeated(1 << 20));
        TLogFile_List files;
        QVERIFY(files.Load(folder.Path()));
        const std::size_t held = std::size_t(files.Record_Bytes());
        QCOMPARE_GE(held, std::size_t(1 << 20) * sizeof(TLog_Rec));
        std::size_t before = 0;
        {
            const TWatch_Requests watch;
            before = Live.load();
            QVERIFY(files.Load(folder.Path()));
        }
        QCOMPARE_LT(Peak_Live.load() - before, held / 2);
        QCOMPARE(files.Record_Count(), 1 << 20);
    }

    // A file of more line ends than a folder may have lines is refused before room is taken
    // for its records: never more than the records a folder may hold.
    void tooManyLinesTakeNoRoom_data() {
        QTest::addColumn<QByteArray>("bytes");
        const qsizetype twice = 2 * qsizetype(Log_Max_Records);
        QTest::newRow("line feeds") << QByteArray(twice, '\n');
        QTest::newRow("CR LF") << QByteArray("\r\n").repeated(twice);
        QTest::newRow("lines of a character") << QByteArray("x\n").repeated(twice);
        QTest::newRow("lone CRs") << QByteArray(twice, '\r');
    }
    void tooManyLinesTakeNoRoom() {
        QFETCH(QByteArray, bytes);
        TLogRec_List list;
        bool split = true;
        {
            const TWatch_Requests watch;
            split = list.Split(std::move(bytes));
        }
        QVERIFY(!split);
        QCOMPARE(list.Count(), 0);
        QCOMPARE_LE(Largest_Request.load(), std::size_t(Log_Max_Records) * sizeof(TLog_Rec));
    }

    // The count Split reserves by is exact for every kind of line break, across the eight
    // bytes the counting takes at once.
    void lineCount_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no break") << QByteArray("abc");
        QTest::newRow("crlf across words") << QByteArray("1234567\r\nabcdefg\r\r\n\n\r");
        QTest::newRow("mixed") << QByteArray("a\r\n\n\r\rb\n\r\nc\r").repeated(37);
        QTest::newRow("cr at a word's end") << QByteArray("1234567\r") + QByteArray("\n");
        QTest::newRow("open end") << QByteArray("\r\n\r\nlast line");
    }
    void lineCount() {
        QFETCH(QByteArray, bytes);
        TLogRec_List list;
        QVERIFY(list.Split(bytes));
        QCOMPARE(Log_Line_Count(bytes), qsizetype(list.Count()));
        QCOMPARE(list.Record_Bytes(), qsizetype(list.Count() * sizeof(TLog_Rec)));
    }

    // A reading thread that does not start, for want of a thread or of memory for one,
    // leaves its file to the loading thread: every file is read into the same table, and no
    // thread is left behind.
    void threadStartFails_data() {
        QTest::addColumn<bool>("memory"); // else no thread to be had
        QTest::addColumn<QList<int>>("failing");
        const QList<int> all{2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("no thread for any file") << false << all;
        QTest::newRow("no memory for any thread") << true << all;
        QTest::newRow("no memory for the third") << true << QList<int>{3};
        QTest::newRow("no thread for the last") << false << QList<int>{8};
    }
    void threadStartFails() {
        QFETCH(bool, memory);
        QFETCH(QList<int>, failing);
        TFolder folder;
        for (int n = 1; n <= 8; ++n)
            folder.Write(n, QStringLiteral("05/03/24,13:45:07 GSM: power on %1\r\n")
                                .arg(n)
                                .repeated(n == 5 ? 2 : 3));
        TLogFile_List files;
        QVERIFY(files.Load(folder.Path()));
        const QStringList texts = All_Texts(files);
        std::atomic<int> onThreads{0};
        Set_Log_Thread_Seam({[&](int file) {
                                 if (!failing.contains(file)) return;
                                 if (memory) throw std::bad_alloc();
                                 throw std::system_error(std::make_error_code(
                                     std::errc::resource_unavailable_try_again));
                             },
                             [&](int) { ++onThreads; }});
        const auto restore = qScopeGuard([] { Set_Log_Thread_Seam({}); });
        const int threads = Process_Thread_Count();
        TLogFile_List again;
        QVERIFY(again.Load(folder.Path()));
        QCOMPARE(All_Texts(again), texts);
        QCOMPARE(int(again.First()), 6);
        // Two passes over the files: the lines counted, then made into records.
        QCOMPARE(onThreads.load(), 2 * (7 - int(failing.size())));
        QCOMPARE(Process_Thread_Count(), threads);
    }

    // The folder at the cap needs about 140 MB: it loads in a program of 1 GiB of address
    // space that has other threads (with their arenas) running, and leaves room to go on;
    // at the cap of bytes with the device's lines, and at the cap of lines too.
    void capLoadsInOneGib_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("device lines") << QByteArray("05/03/24,13:45:07 GSM: power on 12.5 V\r\n");
        QTest::newRow("most lines") << QByteArray("18 characters, xyz\r\n");
    }
    void capLoadsInOneGib() {
#ifndef LIMITED_ADDRESS_SPACE
        QSKIP("the address space is limited on Linux only, and not under AddressSanitizer");
#else
        QFETCH(QByteArray, line);
        TFolder folder;
        Write_Cap(folder, line);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(Limited_Load), folder.Path()});
        // Not a time limit: a child that hangs must not hang the run.
        QVERIFY(child.waitForFinished(300000));
        const QByteArray said = child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 said.constData());
        QCOMPARE(said, "records " + QByteArray::number(Log_Max_Folder_Size / line.size()) +
                           ", room enough");
#endif
    }

    // A text with more blanks around it than a record counts keeps its place.
    void farText() {
        const QByteArray lead(20000, ' ');
        TLogRec_List list;
        QVERIFY(list.Split("01/02/03,04:05:06" + lead + "sim ok" + lead + "\r\nnext  \r\n"));
        QCOMPARE(list.Count(), 2);
        QCOMPARE(list.Text(0), QStringLiteral("sim ok"));
        QCOMPARE(list.Line_Bytes(0).size(), 17 + 2 * lead.size() + 6);
        QCOMPARE(list.Date(0), QStringLiteral("03/02/01,04:05:06"));
        QCOMPARE(list.Text(1), QStringLiteral("next"));
        QCOMPARE(list.Max_Text_Length(), 6);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
#ifdef LIMITED_ADDRESS_SPACE
    if (argc == 3 && argv[1] == Limited_Load) return Load_Limited(QString::fromLocal8Bit(argv[2]));
#endif
    TstLogFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_log_files.moc"
