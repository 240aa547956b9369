#include "log_files.h"

#include "codec1251.h"
#include "log_image.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

using namespace u_Logs_Image;

namespace {

bool Is_Blank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The next CR or LF at or after a position. Each kind is searched for once per occurrence,
// so a file without CRs is not scanned again for every line.
class TBreak_Finder final {
public:
    explicit TBreak_Finder(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype Next(qsizetype pos) {
        if (m_lf < pos) m_lf = Find('\n', pos);
        if (m_cr < pos) m_cr = Find('\r', pos);
        return std::min(m_lf, m_cr);
    }

private:
    qsizetype Find(char c, qsizetype pos) const {
        const void* at =
            std::memchr(m_bytes.data() + pos, c, static_cast<std::size_t>(m_bytes.size() - pos));
        return at ? static_cast<const char*>(at) - m_bytes.data() : m_bytes.size();
    }

    QByteArrayView m_bytes;
    qsizetype m_lf = -1;
    qsizetype m_cr = -1;
};

// Most files hold no NUL at all: one fast search finds that out.
void Blank_Nuls(QByteArray& bytes) {
    char* data = bytes.data();
    const char* const end = data + bytes.size();
    for (char* p = data; p < end;) {
        auto* nul = static_cast<char*>(std::memchr(p, '\0', std::size_t(end - p)));
        if (nul == nullptr) break;
        *nul = ' ';
        p = nul + 1;
    }
}

// Eight bytes at a time: each byte equal to c gets a 1 in its lowest bit, all others 0. A
// byte equal to c turns to zero, and only a zero byte keeps its top bit clear after the sum
// (no carry crosses into the next byte).
quint64 Ones_Where(quint64 word, char c) {
    constexpr quint64 Ones = 0x0101010101010101ull;
    constexpr quint64 Low7 = 0x7F7F7F7F7F7F7F7Full;
    const quint64 x = word ^ (Ones * static_cast<unsigned char>(c));
    return (~(((x & Low7) + Low7) | x) & ~Low7) >> 7;
}

// The sum of the eight byte lanes.
qsizetype Lane_Sum(quint64 lanes) {
    constexpr quint64 Even = 0x00FF00FF00FF00FFull;
    const quint64 pairs = (lanes & Even) + ((lanes >> 8) & Even);
    return static_cast<qsizetype>((pairs * 0x0001000100010001ull) >> 48);
}

struct TBreaks {
    qsizetype Lf = 0;
    qsizetype Cr = 0;
    qsizetype Crlf = 0;
};

// The words in memory order, lowest byte first. Each lane counts up to 255 words before the
// lanes are summed.
void Count_Words(QByteArrayView bytes, qsizetype words, TBreaks& n) {
    quint64 carry = 0; // lane 0 set: the previous word ended with CR
    for (qsizetype i = 0; i < words;) {
        quint64 crs = 0;
        quint64 lfs = 0;
        quint64 pairs = 0;
        for (const qsizetype stop = std::min(words, i + 255); i < stop; ++i) {
            quint64 word;
            std::memcpy(&word, bytes.data() + 8 * i, sizeof word);
            const quint64 cr = Ones_Where(word, '\r');
            const quint64 lf = Ones_Where(word, '\n');
            crs += cr;
            lfs += lf;
            pairs += (cr & (lf >> 8)) | (carry & lf);
            carry = cr >> 56;
        }
        n.Cr += Lane_Sum(crs);
        n.Lf += Lane_Sum(lfs);
        n.Crlf += Lane_Sum(pairs);
    }
}

QString With_Number(const char* format, int n, const QString& text) {
    return QString::asprintf(format, n) + text;
}

} // namespace

qsizetype Log_Line_Count(QByteArrayView Bytes) {
    TBreaks n;
    qsizetype i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        Count_Words(Bytes, Bytes.size() / 8, n);
        i = Bytes.size() / 8 * 8;
    }
    for (; i < Bytes.size(); ++i) {
        n.Cr += Bytes[i] == '\r';
        n.Lf += Bytes[i] == '\n';
        n.Crlf += Bytes[i] == '\n' && i > 0 && Bytes[i - 1] == '\r';
    }
    const bool open_end = !Bytes.isEmpty() && Bytes.back() != '\r' && Bytes.back() != '\n';
    return n.Lf + n.Cr - n.Crlf + (open_end ? 1 : 0);
}

TLog_Line Parse_Log_Line(QByteArrayView Line) {
    TLog_Line parsed;
    parsed.Dated = Line.size() >= Log_Date_Length && Line[2] == '/' && Line[5] == '/' &&
                   Line[8] == ',' && Line[11] == ':' && Line[14] == ':';
    const qsizetype rest = parsed.Dated ? Log_Date_Length : 0;
    qsizetype begin = rest;
    qsizetype end = Line.size();
    while (begin < end && Is_Blank(Line[begin]))
        ++begin;
    while (end > begin && Is_Blank(Line[end - 1]))
        --end;
    parsed.Text_Start = begin;
    parsed.Text_Length = end - begin;
    parsed.Message = Log_Find_Message_Bytes(Line.sliced(rest));
    return parsed;
}

QString Log_Date_Text(QByteArrayView Line) {
    if (Line.size() < Log_Date_Length) return {};
    const QString d = Codec1251::Decode(Line.first(Log_Date_Length));
    return d.mid(6, 2) + u'/' + d.mid(3, 2) + u'/' + d.mid(0, 2) + u',' + d.mid(9, 8);
}

// --- records of one file ----------------------------------------------------------------

bool TLogRec_List::Split(QByteArray Bytes) {
    const qsizetype lines = Log_Line_Count(Bytes);
    if (lines > Log_Max_Records) return Refuse();
    return Split_Counted(std::move(Bytes), lines);
}

bool TLogRec_List::Split_Counted(QByteArray Bytes, qsizetype Lines) {
    return Hold(std::move(Bytes), Lines) && Fill();
}

bool TLogRec_List::Hold(QByteArray Bytes, qsizetype Lines) {
    *this = TLogRec_List();
    // A line's start must fit its record.
    if (Lines > Log_Max_Records || Bytes.size() > Log_Max_Folder_Size) return false;
    m_bytes = std::move(Bytes);
    // The NULs are blanked in place: bytes shared with the caller are copied here.
    if (!m_bytes.isEmpty()) m_bytes.detach();
    m_recs.reserve(static_cast<std::size_t>(Lines));
    // A text that far from its line's ends has at least Log_Far blanks of its own beside it.
    m_far.reserve(static_cast<std::size_t>(m_bytes.size() / qsizetype(Log_Far)));
    return true;
}

bool TLogRec_List::Fill() {
    if (m_bytes.isEmpty()) return true;
    Blank_Nuls(m_bytes);
    const QByteArrayView bytes(m_bytes);
    TBreak_Finder breaks(bytes);
    for (qsizetype pos = 0; pos < bytes.size();) {
        // The count is exact: the records never take more room than was reserved for them.
        if (m_recs.size() == m_recs.capacity()) return Refuse();
        const qsizetype end = breaks.Next(pos);
        Add(pos, end - pos);
        const bool crlf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        pos = end + (crlf ? 2 : 1);
    }
    return true;
}

bool TLogRec_List::Refuse() {
    *this = TLogRec_List();
    return false;
}

void TLogRec_List::Add(qsizetype start, qsizetype length) {
    const TLog_Line line = Parse_Log_Line(QByteArrayView(m_bytes).sliced(start, length));
    const qsizetype lead = line.Text_Start - (line.Dated ? Log_Date_Length : 0);
    const qsizetype trail = length - line.Text_Start - line.Text_Length;
    TLog_Rec rec{};
    rec.Start = static_cast<quint64>(start);
    rec.Message = static_cast<quint64>(line.Message);
    rec.Dated = line.Dated ? 1 : 0;
    if (lead < qsizetype(Log_Far) && trail < qsizetype(Log_Far)) {
        rec.Lead = static_cast<quint64>(lead);
        rec.Trail = static_cast<quint64>(trail);
    } else {
        rec.Lead = Log_Far;
        m_far.push_back({Count(), line.Text_Start, line.Text_Length});
    }
    m_recs.push_back(rec);
    m_maxText = std::max(m_maxText, line.Text_Length);
    m_maxExplanation = std::max(m_maxExplanation, Log_Row_Explanation(line.Message).size());
}

const TLog_Rec* TLogRec_List::Rec(int i) const {
    return i >= 0 && i < Count() ? &m_recs[static_cast<std::size_t>(i)] : nullptr;
}

const TLogRec_List::TFar* TLogRec_List::Far(int i) const {
    const auto found =
        std::lower_bound(m_far.begin(), m_far.end(), i,
                         [](const TFar& far, int index) { return far.Index < index; });
    return found != m_far.end() && found->Index == i ? &*found : nullptr;
}

// A line never holds a CR or an LF, so what ends the span up to the next line is its break.
QByteArrayView TLogRec_List::Line_Bytes(int i) const {
    const TLog_Rec* rec = Rec(i);
    if (rec == nullptr) return {};
    const qsizetype start = static_cast<qsizetype>(rec->Start);
    qsizetype end = i + 1 < Count() ? static_cast<qsizetype>(Rec(i + 1)->Start) : m_bytes.size();
    if (end > start && m_bytes[end - 1] == '\n') --end;
    if (end > start && m_bytes[end - 1] == '\r') --end;
    return QByteArrayView(m_bytes).sliced(start, end - start);
}

QByteArrayView TLogRec_List::Text_Bytes(int i) const {
    const TLog_Rec* rec = Rec(i);
    if (rec == nullptr) return {};
    const QByteArrayView line = Line_Bytes(i);
    if (rec->Lead == Log_Far) {
        const TFar* far = Far(i);
        return far != nullptr ? line.sliced(far->Text_Start, far->Text_Length) : QByteArrayView();
    }
    const qsizetype start = (rec->Dated ? Log_Date_Length : 0) + static_cast<qsizetype>(rec->Lead);
    return line.sliced(start, line.size() - start - static_cast<qsizetype>(rec->Trail));
}

QString TLogRec_List::Line(int i) const {
    return Codec1251::Decode(Line_Bytes(i));
}

QString TLogRec_List::Date(int i) const {
    const TLog_Rec* rec = Rec(i);
    return rec != nullptr && rec->Dated ? Log_Date_Text(Line_Bytes(i)) : QString();
}

QString TLogRec_List::Text(int i) const {
    return Codec1251::Decode(Text_Bytes(i));
}

int TLogRec_List::Message(int i) const {
    const TLog_Rec* rec = Rec(i);
    return rec != nullptr ? static_cast<int>(rec->Message) : 0;
}

QString TLogRec_List::Explanation(int i) const {
    const TLog_Rec* rec = Rec(i);
    return rec != nullptr ? Log_Row_Explanation(static_cast<int>(rec->Message)).toString()
                          : QString();
}

// --- one file ----------------------------------------------------------------------------

QString TLog_File::Line(int n, bool Numbered) const {
    const QString line = Records.Line(n - 1);
    return Numbered ? With_Number("%6d ", n, line) : line;
}

QString TLog_File::Date(int n, bool Numbered) const {
    const QString date = Records.Date(n - 1);
    return Numbered ? With_Number("<%6d> ", n, date) : date;
}

Log_Ring::TLog_Stat TLog_File::Stat() const {
    Log_Ring::TLog_Stat stat;
    stat.Exists = FileDate.isValid();
    stat.Size = Size;
    stat.Date = FileDate.isValid() ? FileDate.toMSecsSinceEpoch() : 0;
    return stat;
}

// --- reading a folder --------------------------------------------------------------------

namespace {

constexpr qint64 MiB = 1024 * 1024;

template <typename T> using TPer_File = std::array<T, Log_Ring::File_Count>;

QString Base_Name(int n) {
    return QStringLiteral("LOG%1.TXT").arg(n);
}

QString Path(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

QString Folder_Name(const QString& folder) {
    return QDir::toNativeSeparators(
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder).absolutePath());
}

// The device writes upper-case names; a copy may carry them in any case. The exact name
// wins when several differ only in case.
QString Find_Name(const QStringList& entries, int n) {
    const QString exact = Base_Name(n);
    if (entries.contains(exact)) return exact;
    for (const QString& entry : entries)
        if (entry.compare(exact, Qt::CaseInsensitive) == 0) return entry;
    return exact;
}

QStringList Log_Entries(const QString& folder) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    return dir.entryList({QStringLiteral("log?.txt")},
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDir::Name);
}

// One file of the folder, opened and measured before anything is read.
struct TProbe {
    QString Name;                // as the list shows it
    std::unique_ptr<QFile> File; // null: no such file
    qint64 Size = 0;
    QDateTime Date;
};

// What became of the table, and what to do.
QString Advice(TFileCode code) {
    const QString table =
        Log_Load_Kept(code)
            ? QStringLiteral("Логи не загружены, в таблице остались прежние записи. ")
            : QStringLiteral("Логи не загружены, таблица очищена. ");
    switch (code) {
    case TFileCode::Open:
    case TFileCode::Read:
        return table + QStringLiteral("Проверьте файл и загрузите логи снова");
    case TFileCode::Memory:
        return table + QStringLiteral("Закройте другие программы и загрузите логи снова");
    default:
        return table + QStringLiteral("Прибор пишет файлы логов не больше 65000 байт: выберите "
                                      "папку с логами прибора");
    }
}

// A file, or the folder for a cap over the whole folder, with why it was not read.
TFileFault Fault(TFileCode code, const QString& name, const QString& cause) {
    const QString what = Log_Fault_Of_File(code)
                             ? QStringLiteral("Ошибка чтения файла логов ")
                             : QStringLiteral("Ошибка загрузки логов из папки ");
    return {code, what + name + QStringLiteral(": ") + cause, Advice(code)};
}

TFileFault Probe_Fault(TFileCode code, const TProbe& probe, const QString& cause) {
    return Fault(code, QDir::toNativeSeparators(probe.Name), cause);
}

// Only a regular file is opened: a FIFO would block the program, a device never end. Why
// the file cannot be read, or nothing.
QString Open(TProbe& probe) {
    const QFileInfo info(probe.Name);
    if (!info.exists()) return {};
    const QFileInfo target(info.canonicalFilePath());
    if (target.isDir()) return QStringLiteral("на месте файла папка");
    if (!u_DevCommand_Base::Is_Regular_File(target.filePath()))
        return QStringLiteral("это не обычный файл");
    auto file = std::make_unique<QFile>(target.filePath());
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QStringLiteral("файл не открывается (%1)").arg(file->errorString());
    probe.Size = file->size();
    probe.Date = target.lastModified();
    probe.File = std::move(file);
    return {};
}

QString Megabytes(qint64 bytes) {
    return QStringLiteral("%1 МБ").arg((bytes + MiB - 1) / MiB);
}

// The folder's files together over the cap, named with the largest of them.
TRead<void> Within_Size(const QString& folder, const TPer_File<TProbe>& probes) {
    qint64 total = 0;
    const TProbe* largest = &probes[0];
    for (const TProbe& probe : probes) {
        total += probe.Size;
        if (probe.Size > largest->Size) largest = &probe;
    }
    if (total <= Log_Max_Folder_Size) return {};
    return Fault(TFileCode::Too_Large, Folder_Name(folder),
                 QStringLiteral("файлы логов вместе больше %1 (%2, из них %3 - %4)")
                     .arg(Megabytes(Log_Max_Folder_Size), Megabytes(total),
                          QFileInfo(largest->Name).fileName(), Megabytes(largest->Size)));
}

// A file's bytes in room the loading thread took, as a reading thread left them.
struct TFile_Bytes {
    QByteArray Bytes; // the file's size when it was opened
    qint64 Got = 0;
    qsizetype Lines = 0;
    bool Failed = false;
};

// Room for every file's bytes, taken before any reading thread runs.
TPer_File<TFile_Bytes> Take_Room(const TPer_File<qint64>& sizes) {
    TPer_File<TFile_Bytes> read;
    for (std::size_t k = 0; k < sizes.size(); ++k)
        if (sizes[k] > 0) read[k].Bytes = QByteArray(qsizetype(sizes[k]), Qt::Uninitialized);
    return read;
}

// The size read is the size the file had when it was opened: a file still being written
// is taken as it was then, and the folder's size stays what was checked. The file is
// unbuffered, so a read that goes well allocates nothing.
void Read_Into(QFile& file, TFile_Bytes& read) {
    if (read.Bytes.isEmpty()) return;
    const qint64 got = file.read(read.Bytes.data(), read.Bytes.size());
    read.Failed = got < 0 || file.error() != QFileDevice::NoError;
    if (read.Failed) return;
    read.Got = got;
    read.Lines = Log_Line_Count(QByteArrayView(read.Bytes).first(qsizetype(got)));
}

TLog_Thread_Seam Thread_Seam;

// The reading threads of one pass. A thread's end frees what started it, and in glibc a
// thread's first use of the heap costs it an arena of address space of its own unless one
// that another thread left is free: so the threads end one at a time, as they are joined,
// and all of them take the same arena. Every thread is joined by the end of the readers.
class TReaders final {
public:
    TReaders() = default;
    TReaders(const TReaders&) = delete;
    TReaders& operator=(const TReaders&) = delete;
    ~TReaders() { Join(); }

    // Runs run(k) on a thread of its own; false when the thread did not start: no thread to
    // be had, or no memory for one.
    template <typename TRun> bool Start(std::size_t k, const TRun& run) {
        const auto own = [this, &run](std::size_t file) {
            run(file);
            Wait_Turn(file);
        };
        try {
            if (Thread_Seam.Starting) Thread_Seam.Starting(int(k) + 1);
            m_threads[k] = std::jthread(own, k);
            return true;
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
        return false;
    }

    void Join() {
        for (std::size_t k = 0; k < m_threads.size(); ++k) {
            if (!m_threads[k].joinable()) continue;
            m_turn = int(k);
            m_turn.notify_all();
            m_threads[k].join();
        }
    }

private:
    void Wait_Turn(std::size_t k) {
        for (int turn = m_turn.load(); turn < int(k); turn = m_turn.load())
            m_turn.wait(turn);
    }

    std::atomic<int> m_turn{0};
    TPer_File<std::jthread> m_threads;
};

// work(k) for file 0 and every other file of some size, one thread a file: most of a load
// goes to reading the files and finding each line's catalogue row. The files whose thread
// does not start are worked on here, after file 0. False when memory ran out.
template <typename TWork> bool Side_By_Side(const TPer_File<qint64>& sizes, const TWork& work) {
    std::atomic<bool> enough{true};
    const auto guarded = [&](std::size_t k, bool own_thread) {
        try {
            if (own_thread && Thread_Seam.Started) Thread_Seam.Started(int(k) + 1);
            work(k);
        } catch (const std::bad_alloc&) {
            enough = false;
        }
    };
    const auto on_thread = [&guarded](std::size_t k) { guarded(k, true); };
    // File 0 is worked on here whatever its size, as is every file whose thread did not start.
    TPer_File<bool> here{true};
    TReaders readers;
    for (std::size_t k = 1; k < sizes.size(); ++k)
        here[k] = sizes[k] != 0 && !readers.Start(k, on_thread);
    for (std::size_t k = 0; k < sizes.size(); ++k)
        if (here[k]) guarded(k, false);
    readers.Join();
    return enough;
}

TFileFault Out_Of_Memory(const QString& folder) {
    return Fault(TFileCode::Memory, Folder_Name(folder), QStringLiteral("не хватает памяти"));
}

// A file that did not read, or more lines than the folder may hold; the sizes become what
// was read.
TRead<void> Check_Read(const QString& folder, TPer_File<TProbe>& probes,
                       TPer_File<TFile_Bytes>& read) {
    qsizetype lines = 0;
    for (std::size_t k = 0; k < probes.size(); ++k) {
        if (read[k].Failed)
            return Probe_Fault(
                TFileCode::Read, probes[k],
                QStringLiteral("ошибка чтения файла (%1)").arg(probes[k].File->errorString()));
        if (probes[k].File) probes[k].Size = read[k].Got;
        read[k].Bytes.truncate(qsizetype(read[k].Got));
        lines += read[k].Lines;
    }
    if (lines <= Log_Max_Records) return {};
    return Fault(TFileCode::Too_Many_Lines, Folder_Name(folder),
                 QStringLiteral("в файлах логов вместе больше %1 строк").arg(Log_Max_Records));
}

// Reads the opened files into the list's files. The lines of all of them are counted
// before room is taken for any record. The loading thread takes all the memory; the reading
// threads take none, so they cost no arena of address space of their own.
TRead<void> Read_Files(const QString& folder, TPer_File<TProbe>& probes,
                       std::vector<TLog_File>& files) {
    TPer_File<qint64> sizes{};
    for (std::size_t k = 0; k < probes.size(); ++k) {
        files[k].FileName = probes[k].Name;
        sizes[k] = probes[k].File ? probes[k].Size : 0;
    }
    TPer_File<TFile_Bytes> read = Take_Room(sizes);
    if (!Side_By_Side(sizes, [&](std::size_t k) {
            if (probes[k].File) Read_Into(*probes[k].File, read[k]);
        }))
        return Out_Of_Memory(folder);
    if (TRead<void> checked = Check_Read(folder, probes, read); !checked) return checked;
    // The lines were counted and found within the cap: holding fails only for want of memory.
    for (std::size_t k = 0; k < probes.size(); ++k)
        if (!files[k].Records.Hold(std::move(read[k].Bytes), read[k].Lines))
            return Out_Of_Memory(folder);
    // Made once before the threads that share it; a folder without a line never needs it
    // (the start-up read of a working folder without logs).
    if (std::any_of(read.begin(), read.end(), [](const TFile_Bytes& r) { return r.Got > 0; }))
        u_Logs_Image::Log_Prepare_Matcher();
    std::atomic<bool> filled{true};
    const bool made = Side_By_Side(sizes, [&](std::size_t k) {
        if (!files[k].Records.Fill()) filled = false;
    });
    if (!made || !filled) return Out_Of_Memory(folder);
    for (std::size_t k = 0; k < probes.size(); ++k) {
        files[k].Size = probes[k].Size;
        files[k].FileDate = probes[k].Date;
    }
    return {};
}

} // namespace

// --- the ring of files -------------------------------------------------------------------

void Set_Log_Thread_Seam(TLog_Thread_Seam Seam) {
    Thread_Seam = std::move(Seam);
}

TLogFile_List::TLogFile_List() {
    Clear();
}

void TLogFile_List::Clear() {
    m_files.clear();
    for (int n = 1; n <= Log_Ring::File_Count; ++n)
        m_files.emplace_back(static_cast<quint8>(n), Base_Name(n));
    m_ring = {};
    Make_Walk();
}

bool Log_Load_Kept(TFileCode code) {
    return code == TFileCode::Open || code == TFileCode::Too_Large;
}

bool Log_Fault_Of_File(TFileCode code) {
    return code == TFileCode::Open || code == TFileCode::Read;
}

TRead<void> TLogFile_List::Fail_Cleared(TFileFault Fault) {
    Clear();
    return Fault;
}

TRead<void> TLogFile_List::Load(const QString& Folder) {
    const QStringList entries = Log_Entries(Folder);
    TPer_File<TProbe> probes;
    for (int n = 1; n <= Log_Ring::File_Count; ++n) {
        TProbe& probe = probes[static_cast<std::size_t>(n - 1)];
        probe.Name = Path(Folder, Find_Name(entries, n));
        const QString cause = Open(probe);
        if (!cause.isEmpty()) return Probe_Fault(TFileCode::Open, probe, cause);
    }
    if (TRead<void> fits = Within_Size(Folder, probes); !fits) return fits;
    Clear();
    TRead<void> read;
    try {
        read = Read_Files(Folder, probes, m_files);
    } catch (const std::bad_alloc&) {
        read = Out_Of_Memory(Folder);
    }
    if (!read) return Fail_Cleared(read.Fault());
    std::array<Log_Ring::TLog_Stat, Log_Ring::File_Count> stats;
    for (std::size_t k = 0; k < stats.size(); ++k)
        stats[k] = m_files[k].Stat();
    m_ring = Log_Ring::Decide(stats);
    Make_Walk();
    return {};
}

void TLogFile_List::Make_Walk() {
    m_walk.clear();
    m_recordCount = 0;
    for (const TLog_File& file : m_files)
        m_recordCount += file.Count();
    int before = 0;
    for (quint8 f = Next_File(0); f != 0;) {
        const TLog_File* file = File_By_Number(f);
        if (file == nullptr) break;
        m_walk.push_back({f, before});
        before += file->Count();
        f = Next_File(f);
        if (f == m_ring.First) break;
    }
}

const TLog_File* TLogFile_List::File_By_Number(int n) const {
    return n >= 1 && n <= File_Count() ? &m_files[static_cast<std::size_t>(n - 1)] : nullptr;
}

quint8 TLogFile_List::Next_File(quint8 n) const {
    if (n == 0) return m_ring.First;
    if (n == m_ring.Current) return 0;
    return Log_Ring::After(n, File_Count());
}

quint8 TLogFile_List::Locate(int Global, quint8& FileNo, int& LocalNo) const {
    if (Global < 1) return 0;
    for (const TWalk& walk : m_walk) {
        if (Global - walk.Before <= File_By_Number(walk.File)->Count()) {
            FileNo = walk.File;
            LocalNo = Global - walk.Before;
            return walk.File;
        }
    }
    return 0;
}

quint8 TLogFile_List::File_Of(int Global) const {
    quint8 file = 0;
    int local = 0;
    return Locate(Global, file, local);
}

const TLog_File* TLogFile_List::Resolve(int Global, quint8 FileNo, int& LocalNo) const {
    if (FileNo == 0 && Locate(Global, FileNo, LocalNo) == 0) return nullptr;
    return File_By_Number(FileNo);
}

QString TLogFile_List::File_Name_At(int Global, quint8 FileNo, int LocalNo) const {
    const TLog_File* file = Resolve(Global, FileNo, LocalNo);
    return file != nullptr ? file->FileName : QString();
}

QString TLogFile_List::Line_At(int Global, quint8 FileNo, int LocalNo) const {
    const TLog_File* file = Resolve(Global, FileNo, LocalNo);
    return file != nullptr ? file->Line(LocalNo) : QString();
}

QString TLogFile_List::Date_At(int Global, quint8 FileNo, int LocalNo) const {
    const TLog_File* file = Resolve(Global, FileNo, LocalNo);
    return file != nullptr ? file->Date(LocalNo) : QString();
}

QString TLogFile_List::Text_At(int Global, quint8 FileNo, int LocalNo) const {
    const TLog_File* file = Resolve(Global, FileNo, LocalNo);
    return file != nullptr ? file->Text(LocalNo) : QString();
}

int TLogFile_List::Message_At(int Global, quint8 FileNo, int LocalNo) const {
    const TLog_File* file = Resolve(Global, FileNo, LocalNo);
    return file != nullptr ? file->Message(LocalNo) : 0;
}

QString TLogFile_List::Explanation_At(int Global, quint8 FileNo, int LocalNo) const {
    const TLog_File* file = Resolve(Global, FileNo, LocalNo);
    return file != nullptr ? file->Explanation(LocalNo) : QString();
}

QByteArrayView TLogFile_List::Text_Bytes_At(int Global, quint8 FileNo, int LocalNo) const {
    const TLog_File* file = Resolve(Global, FileNo, LocalNo);
    return file != nullptr ? file->Text_Bytes(LocalNo) : QByteArrayView();
}

void TLogFile_List::Set_First(int n) {
    if (n < 1 || n > File_Count()) return;
    m_ring.First = static_cast<quint8>(n);
    m_ring.Current = static_cast<quint8>(n == 1 ? File_Count() : n - 1);
    Make_Walk();
}

qsizetype TLogFile_List::Max_Text_Length() const {
    qsizetype longest = 0;
    for (const TLog_File& file : m_files)
        longest = std::max(longest, file.Records.Max_Text_Length());
    return longest;
}

qsizetype TLogFile_List::Max_Explanation_Length() const {
    qsizetype longest = 0;
    for (const TLog_File& file : m_files)
        longest = std::max(longest, file.Records.Max_Explanation_Length());
    return longest;
}

qsizetype TLogFile_List::File_Bytes() const {
    qsizetype total = 0;
    for (const TLog_File& file : m_files)
        total += file.Records.File_Bytes();
    return total;
}

qsizetype TLogFile_List::Record_Bytes() const {
    qsizetype total = 0;
    for (const TLog_File& file : m_files)
        total += file.Records.Record_Bytes();
    return total;
}
