#include "log_files.h"

#include "codec1251.h"
#include "log_image.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <cstring>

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

// Eight bytes at a time: a byte equal to c turns to zero, and only a zero byte keeps its top
// bit clear after the sum (no carry crosses into the next byte).
std::size_t Count_Byte(QByteArrayView bytes, char c) {
    constexpr quint64 Ones = 0x0101010101010101ull;
    constexpr quint64 Low7 = 0x7F7F7F7F7F7F7F7Full;
    const quint64 pattern = Ones * static_cast<unsigned char>(c);
    std::size_t count = 0;
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        const quint64 x = word ^ pattern;
        const quint64 nonzero = ((x & Low7) + Low7) | x;
        count += std::size_t(std::popcount(~nonzero & ~Low7));
    }
    for (; i < bytes.size(); ++i)
        count += bytes[i] == c;
    return count;
}

// Exact for files of CR LF or LF line ends, the device's and a copy's.
std::size_t Line_Estimate(QByteArrayView bytes) {
    if (bytes.isEmpty()) return 0;
    return Count_Byte(bytes, '\n') + (bytes.back() == '\n' ? 0 : 1);
}

QString With_Number(const char* format, int n, const QString& text) {
    return QString::asprintf(format, n) + text;
}

} // namespace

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
    m_bytes = std::move(Bytes);
    Blank_Nuls(m_bytes);
    m_recs.clear();
    const QByteArrayView bytes(m_bytes);
    // Every line feed ends a line, so a count past the limit is refused before room is
    // taken for records that could never all be kept.
    const std::size_t estimate = Line_Estimate(bytes);
    if (estimate > static_cast<std::size_t>(Log_Max_File_Records)) return Refuse();
    m_recs.reserve(estimate);
    TBreak_Finder breaks(bytes);
    for (qsizetype pos = 0; pos < bytes.size();) {
        if (m_recs.size() >= static_cast<std::size_t>(Log_Max_File_Records)) return Refuse();
        const qsizetype end = breaks.Next(pos);
        Add(pos, end - pos);
        const bool crlf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        pos = end + (crlf ? 2 : 1);
    }
    // Lone CRs outgrow the estimate; the records then take only the room they need.
    if (m_recs.capacity() > m_recs.size()) m_recs.shrink_to_fit();
    return true;
}

bool TLogRec_List::Refuse() {
    *this = TLogRec_List();
    return false;
}

void TLogRec_List::Add(qsizetype start, qsizetype length) {
    const TLog_Line line = Parse_Log_Line(QByteArrayView(m_bytes).sliced(start, length));
    TLog_Rec rec{};
    rec.Start = static_cast<quint64>(start);
    rec.Length = static_cast<quint64>(length);
    rec.Message = static_cast<quint64>(line.Message);
    rec.Dated = line.Dated ? 1 : 0;
    rec.Text_Start = static_cast<quint64>(line.Text_Start);
    rec.Text_Length = static_cast<quint64>(line.Text_Length);
    m_recs.push_back(rec);
    m_maxText = std::max(m_maxText, line.Text_Length);
    m_maxExplanation = std::max(m_maxExplanation, Log_Row_Explanation(line.Message).size());
}

const TLog_Rec* TLogRec_List::Rec(int i) const {
    return i >= 0 && i < Count() ? &m_recs[static_cast<std::size_t>(i)] : nullptr;
}

QByteArrayView TLogRec_List::Line_Bytes(int i) const {
    const TLog_Rec* rec = Rec(i);
    if (rec == nullptr) return {};
    return QByteArrayView(m_bytes).sliced(static_cast<qsizetype>(rec->Start),
                                          static_cast<qsizetype>(rec->Length));
}

QByteArrayView TLogRec_List::Text_Bytes(int i) const {
    const TLog_Rec* rec = Rec(i);
    if (rec == nullptr) return {};
    return QByteArrayView(m_bytes).sliced(static_cast<qsizetype>(rec->Start + rec->Text_Start),
                                          static_cast<qsizetype>(rec->Text_Length));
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

enum class TOutcome : quint8 { Read, Missing, Refused, Failed };

struct TRead {
    TOutcome Outcome = TOutcome::Missing;
    QString Cause;
};

QString Base_Name(int n) {
    return QStringLiteral("LOG%1.TXT").arg(n);
}

QString Path(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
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

TRead Problem(TOutcome outcome, const QString& cause) {
    return {outcome, cause};
}

TRead Too_Large() {
    return Problem(TOutcome::Refused, QStringLiteral("файл больше 64 МБ, это не файл логов"));
}

// Only a regular file is opened: a FIFO would block the program, a device never end.
TRead Check_Target(const QFileInfo& target) {
    if (target.isDir()) return Problem(TOutcome::Failed, QStringLiteral("на месте файла папка"));
    if (!u_DevCommand_Base::Is_Regular_File(target.filePath()))
        return Problem(TOutcome::Failed, QStringLiteral("это не обычный файл"));
    if (target.size() > Log_Max_File_Size) return Too_Large();
    return Problem(TOutcome::Read, {});
}

// The size read is the size the file had when it was opened: a file still being written
// is taken as it was then.
TRead Read_Bytes(const QFileInfo& target, QByteArray& bytes) {
    QFile file(target.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return Problem(TOutcome::Failed,
                       QStringLiteral("файл не открывается (%1)").arg(file.errorString()));
    const qint64 size = std::min(file.size(), Log_Max_File_Size);
    bytes = QByteArray(static_cast<qsizetype>(size), Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), size);
    if (got < 0 || file.error() != QFileDevice::NoError)
        return Problem(TOutcome::Failed,
                       QStringLiteral("ошибка чтения файла (%1)").arg(file.errorString()));
    bytes.truncate(static_cast<qsizetype>(got));
    return Problem(TOutcome::Read, {});
}

TRead Read_File(TLog_File& file) {
    const QFileInfo info(file.FileName);
    if (!info.exists()) return {};
    const QFileInfo target(info.canonicalFilePath());
    TRead read = Check_Target(target);
    QByteArray bytes;
    if (read.Outcome == TOutcome::Read) read = Read_Bytes(target, bytes);
    if (read.Outcome != TOutcome::Read) return read;
    const qint64 size = bytes.size();
    if (!file.Records.Split(std::move(bytes)))
        return Problem(TOutcome::Refused,
                       QStringLiteral("в файле больше %1 строк").arg(Log_Max_File_Records));
    file.Size = size;
    file.FileDate = target.lastModified();
    return read;
}

} // namespace

// --- the ring of files -------------------------------------------------------------------

TLogFile_List::TLogFile_List() {
    for (int n = 1; n <= Log_Ring::File_Count; ++n)
        m_files.emplace_back(static_cast<quint8>(n), Base_Name(n));
    Make_Walk();
}

TLog_Load_Result TLogFile_List::Load(const QString& Folder) {
    const QStringList entries = Log_Entries(Folder);
    TLog_Load_Result result;
    std::vector<TLog_File> files;
    std::array<Log_Ring::TLog_Stat, Log_Ring::File_Count> stats;
    for (int n = 1; n <= Log_Ring::File_Count; ++n) {
        TLog_File& file =
            files.emplace_back(static_cast<quint8>(n), Path(Folder, Find_Name(entries, n)));
        const TRead read = Read_File(file);
        const TLog_Problem problem{QDir::toNativeSeparators(file.FileName), read.Cause};
        if (read.Outcome == TOutcome::Failed) {
            result.Failed = problem;
            return result;
        }
        if (read.Outcome == TOutcome::Refused) result.Refused.append(problem);
        stats[static_cast<std::size_t>(n - 1)] = file.Stat();
    }
    m_files = std::move(files);
    m_ring = Log_Ring::Decide(stats);
    Make_Walk();
    return result;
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
