#pragma once

#include "log_ring.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The device's eight log files LOG1.TXT..LOG8.TXT read as one ring of records. Each file's
// bytes are kept once; a record is where its line and text lie in them and its catalogue
// row, and the date and text are made only when asked for.

// A file larger than this is no log of the device and is refused.
inline constexpr qint64 Log_Max_File_Size = qint64(64) * 1024 * 1024;
// A file of nothing but line ends would cost far more memory than its size.
inline constexpr int Log_Max_File_Records = 4 * 1024 * 1024;
// DD/MM/YY,HH:MM:SS at the start of a dated line.
inline constexpr int Log_Date_Length = 17;

// What a line holds, offsets counted in the line's bytes.
struct TLog_Line {
    bool Dated = false;
    qsizetype Text_Start = 0; // after the date, blanks and control characters
    qsizetype Text_Length = 0;
    int Message = 0; // catalogue row of the untrimmed rest of the line; 0 none
};
TLog_Line Parse_Log_Line(QByteArrayView Line);
// YY/MM/DD,HH:MM:SS from the date at the start of a dated line.
QString Log_Date_Text(QByteArrayView Line);

// One line of a file, 16 bytes.
struct TLog_Rec {
    quint64 Start : 27;  // the line in the file's bytes
    quint64 Length : 27; // without its line break
    quint64 Message : 8; // catalogue row
    quint64 Dated : 1;
    quint64 Text_Start : 27; // from Start
    quint64 Text_Length : 27;
};
static_assert(sizeof(TLog_Rec) == 16);

// The records of one file in file order, over the file's bytes (NULs read as blanks).
class TLogRec_List final {
public:
    TLogRec_List() = default;
    // Splits at CR LF, a lone CR and a lone LF; a final line break adds no empty line. False
    // (and no records) when the file holds more lines than a file may.
    bool Split(QByteArray Bytes);

    int Count() const { return static_cast<int>(m_recs.size()); }
    // Index from 0; nothing, or empty texts, at or beyond the count.
    const TLog_Rec* Rec(int i) const;
    QString Line(int i) const;
    QString Date(int i) const;
    QString Text(int i) const;
    int Message(int i) const;
    QString Explanation(int i) const;
    QByteArrayView Line_Bytes(int i) const;
    QByteArrayView Text_Bytes(int i) const;

    qsizetype Max_Text_Length() const { return m_maxText; }
    qsizetype Max_Explanation_Length() const { return m_maxExplanation; }
    qsizetype Record_Bytes() const {
        return static_cast<qsizetype>(m_recs.capacity() * sizeof(TLog_Rec));
    }
    qsizetype File_Bytes() const { return m_bytes.capacity(); }

private:
    bool Refuse(); // no records, no bytes; false
    void Add(qsizetype start, qsizetype length);

    QByteArray m_bytes;
    std::vector<TLog_Rec> m_recs;
    qsizetype m_maxText = 0;
    qsizetype m_maxExplanation = 0;
};

// One log file; record numbers count from 1 within the file.
class TLog_File final {
public:
    TLog_File(quint8 Number, QString FileName) : FileName(std::move(FileName)), Number(Number) {}

    QString FileName;
    quint8 Number;
    qint64 Size = 0;    // 0 when the file does not exist
    QDateTime FileDate; // invalid when the file does not exist
    TLogRec_List Records;

    int Count() const { return Records.Count(); }
    // With Numbered: "%6d " before the line, "<%6d> " before the date.
    QString Line(int n, bool Numbered = false) const;
    QString Date(int n, bool Numbered = false) const;
    QString Text(int n) const { return Records.Text(n - 1); }
    int Message(int n) const { return Records.Message(n - 1); }
    QString Explanation(int n) const { return Records.Explanation(n - 1); }
    QByteArrayView Text_Bytes(int n) const { return Records.Text_Bytes(n - 1); }
    bool IsSmaller(qint64 Limit) const { return Size < Log_Ring::Full_Size && Size < Limit; }
    bool IsNewer(const QDateTime& Date) const { return FileDate.isValid() && FileDate > Date; }
    Log_Ring::TLog_Stat Stat() const;
};

// A file named with why it was not read.
struct TLog_Problem {
    QString FileName;
    QString Cause;
};

struct TLog_Load_Result {
    // A file that exists but cannot be read: nothing changed.
    std::optional<TLog_Problem> Failed;
    // Files left out (too large); the others were loaded.
    QList<TLog_Problem> Refused;
};

// The eight files in the order 1 to 8, their ring and one running record number over them
// from the oldest record to the newest.
class TLogFile_List final {
public:
    // Eight missing files of the working folder.
    TLogFile_List();

    // Reads LOG1.TXT..LOG8.TXT of Folder (names in any case; empty: the working folder) and
    // decides the ring. The new files replace the old ones only when every file could be
    // read or left out.
    TLog_Load_Result Load(const QString& Folder);

    int File_Count() const { return static_cast<int>(m_files.size()); }
    // Nothing for 0 or a number beyond the files.
    const TLog_File* File_By_Number(int n) const;
    // For 0, First; for Current, 0 (the end of the ring); else the next number around.
    quint8 Next_File(quint8 n) const;
    int Record_Count() const { return m_recordCount; }
    // The file and the record within it of global record Global; returns the file, 0 (and
    // the out values untouched) when Global lies outside the ring.
    quint8 Locate(int Global, quint8& FileNo, int& LocalNo) const;
    quint8 File_Of(int Global) const;

    // By global number; with FileNo 0 the pair is located from Global.
    QString File_Name_At(int Global, quint8 FileNo = 0, int LocalNo = 0) const;
    QString Line_At(int Global, quint8 FileNo = 0, int LocalNo = 0) const;
    QString Date_At(int Global, quint8 FileNo = 0, int LocalNo = 0) const;
    QString Text_At(int Global, quint8 FileNo = 0, int LocalNo = 0) const;
    int Message_At(int Global, quint8 FileNo = 0, int LocalNo = 0) const;
    QString Explanation_At(int Global, quint8 FileNo = 0, int LocalNo = 0) const;
    QByteArrayView Text_Bytes_At(int Global, quint8 FileNo = 0, int LocalNo = 0) const;

    // First := n, Current := the file before it; other values change nothing.
    void Set_First(int n);

    quint8 First() const { return m_ring.First; }
    quint8 Current() const { return m_ring.Current; }
    quint8 Smallest() const { return m_ring.Smallest; }
    quint8 Newest() const { return m_ring.Newest; }

    // The longest text and explanation of all records, in characters.
    qsizetype Max_Text_Length() const;
    qsizetype Max_Explanation_Length() const;
    // Memory held: the files' bytes and the records.
    qsizetype File_Bytes() const;
    qsizetype Record_Bytes() const;

private:
    struct TWalk {
        quint8 File;
        int Before; // records of the ring before this file
    };
    const TLog_File* Resolve(int Global, quint8 FileNo, int& LocalNo) const;
    void Make_Walk();

    std::vector<TLog_File> m_files;
    Log_Ring::TLog_Ring m_ring;
    std::vector<TWalk> m_walk;
    int m_recordCount = 0;
};
