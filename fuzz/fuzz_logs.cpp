// Any bytes are a device's log files to the program: reading them must never fail, every
// record must lie inside its file, the catalogue lookup must agree with a plain search row
// by row, and the ring must number every record exactly once, whichever file comes first.
// The input holds up to eight files separated by the bytes FF 00.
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
    std::vector<QByteArray> files(1);
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (files.size() < 8 && i + 1 < input.size() && input[i] == '\xFF' &&
            input[i + 1] == '\0') {
            files.emplace_back();
            ++i;
        } else {
            files.back().append(input[i]);
        }
    }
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

void Check_Records(const QByteArray& bytes) {
    TLogRec_List list;
    if (!list.Split(bytes)) return;
    if (list.Count() > bytes.size()) Fail("more records than bytes");
    for (int i = 0; i < list.Count(); ++i) {
        const TLog_Rec& rec = *list.Rec(i);
        if (rec.Start + rec.Length > quint64(bytes.size())) Fail("a line past the file's end");
        if (rec.Text_Start + rec.Text_Length > rec.Length) Fail("a text past its line");
        const QByteArrayView line = list.Line_Bytes(i);
        if (line.contains('\r') || line.contains('\n')) Fail("a line break inside a line");
        const QByteArrayView text = list.Text_Bytes(i);
        if (!text.isEmpty() && (uchar(text.front()) <= ' ' || uchar(text.back()) <= ' '))
            Fail("a text not trimmed");
        if (rec.Dated && list.Date(i).size() != 17) Fail("a date of the wrong length");
        if (line.size() <= 512 && int(rec.Message) != Plain_Find(line.sliced(rec.Dated ? 17 : 0)))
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
        const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
        return base + QStringLiteral("/velmora-logs-XXXXXX");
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
    if (list.Load(Folder().path()).Failed) Fail("a folder of plain files failed to load");
    Check_Ring(list);
    return 0;
}
