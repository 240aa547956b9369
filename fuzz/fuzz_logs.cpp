// Any bytes are a device's log files to the program: reading them must never fail, the
// records must be the lines and texts a plain cut and trim of the file gives, the catalogue
// lookup must agree with a plain search row by row, and the ring must number every record
// exactly once, whichever file comes first. The input holds up to eight files separated by
// the bytes FF 00; the seeds are files of a device's size.
#include "codec1251.h"
#include "log_files.h"
#include "log_image.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace u_Logs_Image;

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

std::vector<QByteArray> Files_Of(QByteArrayView input) {
    std::vector<QByteArray> files;
    qsizetype from = 0;
    while (files.size() < 7) {
        const qsizetype at = input.indexOf(QByteArrayView("\xFF\0", 2), from);
        if (at < 0) break;
        files.emplace_back(input.sliced(from, at - from).toByteArray());
        from = at + 2;
    }
    files.emplace_back(input.sliced(from).toByteArray());
    return files;
}

// The catalogue searched one row at a time: the first row whose key occurs in the lowered
// text, then a later row whose longer key holds it and occurs as well.
int Plain_Find(QByteArrayView text) {
    if (text.isEmpty()) return 50;
    std::string lowered;
    for (const char c : text)
        lowered += Log_Lower(c);
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all(Log_Image_Count + 1);
        for (int row = 1; row <= Log_Image_Count; ++row)
            all[std::size_t(row)] = Codec1251::Encode(Log_Image(row).Key)->toStdString();
        return all;
    }();
    auto key = [](int row) -> const std::string& { return keys[std::size_t(row)]; };
    int best = 0;
    for (int row = 1; row <= Log_Image_Count && best == 0; ++row)
        if (!key(row).empty() && lowered.find(key(row)) != std::string::npos) best = row;
    for (bool moved = best != 0; moved;) {
        moved = false;
        for (int later = best + 1; later <= Log_Image_Count && !moved; ++later) {
            const std::string& k = key(later);
            if (k.size() > key(best).size() && k.find(key(best)) != std::string::npos &&
                lowered.find(k) != std::string::npos) {
                best = later;
                moved = true;
            }
        }
    }
    return best;
}

// The file cut by hand, one byte at a time: at CR LF, a lone CR and a lone LF; NULs read
// as blanks; a final line break adds no empty line.
std::vector<QByteArray> Plain_Lines(QByteArray bytes) {
    bytes.replace('\0', ' ');
    std::vector<QByteArray> lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = from;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.push_back(bytes.mid(from, end - from));
        const bool crlf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        from = end + (crlf ? 2 : 1);
    }
    return lines;
}

bool Plain_Dated(QByteArrayView line) {
    return line.size() >= 17 && line[2] == '/' && line[5] == '/' && line[8] == ',' &&
           line[11] == ':' && line[14] == ':';
}

QByteArrayView Plain_Text(QByteArrayView line) {
    QByteArrayView text = line.sliced(Plain_Dated(line) ? 17 : 0);
    while (!text.isEmpty() && uchar(text.front()) <= ' ')
        text = text.sliced(1);
    while (!text.isEmpty() && uchar(text.back()) <= ' ')
        text.chop(1);
    return text;
}

// The plain search costs a pass of the catalogue a line: the first lines of a file and
// every 32nd after them are compared.
bool Compared(int i) {
    return i < 32 || i % 32 == 0;
}

void Check_Records(const QByteArray& bytes) {
    TLogRec_List list;
    if (!list.Split(bytes)) return;
    const std::vector<QByteArray> lines = Plain_Lines(bytes);
    if (std::size_t(list.Count()) != lines.size()) Fail("records and lines differ in number");
    if (Log_Line_Count(bytes) != list.Count()) Fail("the line count is not exact");
    for (int i = 0; i < list.Count(); ++i) {
        const QByteArray& plain = lines[std::size_t(i)];
        const TLog_Rec& rec = *list.Rec(i);
        if (list.Line_Bytes(i) != plain) Fail("a line differs from the plain cut");
        if (bool(rec.Dated) != Plain_Dated(plain)) Fail("a date found or missed");
        if (list.Text_Bytes(i) != Plain_Text(plain)) Fail("a text differs from the plain trim");
        if (rec.Dated && list.Date(i).size() != 17) Fail("a date of the wrong length");
        if (Compared(i) && plain.size() <= 512 &&
            int(rec.Message) != Plain_Find(QByteArrayView(plain).sliced(rec.Dated ? 17 : 0)))
            Fail("the lookup and the plain search differ");
    }
}

// Every global number maps to one record, each record once, from every first file.
void Check_Ring(TLogFile_List& files) {
    for (int first = 0; first <= 8; ++first) {
        if (first > 0) files.Set_First(first);
        if (files.First() < 1 || files.First() > 8 || files.Current() < 1 || files.Current() > 8)
            Fail("first or current outside 1..8");
        std::vector<int> seen(9, 0);
        for (int g = 1; g <= files.Record_Count(); ++g) {
            quint8 file = 0;
            int local = 0;
            if (files.Locate(g, file, local) == 0) Fail("a record outside the ring");
            if (local != seen[file] + 1) Fail("records out of order");
            seen[file] = local;
        }
        for (int n = 1; n <= 8; ++n)
            if (seen[std::size_t(n)] != files.File_By_Number(n)->Count()) Fail("a record lost");
        quint8 file = 0;
        int local = 0;
        if (files.Locate(files.Record_Count() + 1, file, local) != 0) Fail("a record too many");
    }
}

// Writing the files is most of the work: a memory file system keeps the fuzzer fast where
// there is one.
QTemporaryDir& Folder() {
    static QTemporaryDir dir([] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        QString base = QDir::tempPath();
        if (shm.isDir() && shm.isWritable()) base = shm.filePath();
        base.append(QStringLiteral("/velmora-logs-XXXXXX"));
        return base;
    }());
    if (!dir.isValid()) Fail("no folder for the log files");
    return dir;
}

void Write_Folder(const std::vector<QByteArray>& files) {
    const QDir dir(Folder().path());
    for (int n = 1; n <= 8; ++n) {
        const QString path = dir.filePath(QStringLiteral("LOG%1.TXT").arg(n));
        if (std::size_t(n) > files.size()) {
            QFile::remove(path);
            continue;
        }
        const QByteArray& bytes = files[std::size_t(n - 1)];
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            Fail("cannot write the test folder");
        // The first byte picks the file's date, so ties and orders of dates come up.
        const int minutes = bytes.isEmpty() ? 0 : uchar(bytes[0]) % 4;
        file.setFileTime(QDateTime(QDate(2024, 3, 1), QTime(10, minutes)),
                         QFileDevice::FileModificationTime);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<QByteArray> files =
        Files_Of(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QByteArray& bytes : files)
        Check_Records(bytes);
    Write_Folder(files);
    TLogFile_List list;
    if (!list.Load(Folder().path())) Fail("a folder of plain files failed to load");
    Check_Ring(list);
    return 0;
}
