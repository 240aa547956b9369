#pragma once

#include "log_image.h"
#include "log_ring.h"
#include "readresult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

// The device's eight log files LOG1.TXT..LOG8.TXT read as one ring of records. Each file's
// bytes are kept once; a record is where its line and text lie in them and its catalogue
// row, and the date and text are made only when asked for.

// The device writes files of at most 65000 bytes, so a folder of eight such files holds
// about half a megabyte. The caps leave more than a hundred times that and hold over the
// whole folder: its bytes are checked from the directory before anything is read, its
// lines before room is taken for their records.
inline constexpr qint64 Log_Max_Folder_Size = qint64(80) * 1024 * 1024;
// A folder of nothing but line ends would cost far more memory than its size. A folder at
// the size cap stays within this while its lines average 20 bytes with their breaks; the
// device's are longer.
inline constexpr qsizetype Log_Max_Records = qsizetype(4) * 1024 * 1024;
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

// One line of a file, 8 bytes: where it starts, its catalogue row and how many blanks and
// control characters stand before and after its text. The line ends where the next one
// starts, less the line break.
struct TLog_Rec {
    quint64 Start : 27;  // the line in the file's bytes
    quint64 Message : 8; // catalogue row
    quint64 Dated : 1;
    quint64 Lead : 14;  // before the text, after the date; Log_Far: the list's far texts
    quint64 Trail : 14; // after the text
};
static_assert(sizeof(TLog_Rec) == 8);
static_assert(Log_Max_Folder_Size <= qint64(1) << 27, "a line's start must fit its field");
static_assert(u_Logs_Image::Log_Image_Count < 256, "a catalogue row must fit its field");
// Lead of a line whose blanks outnumber what the fields hold.
inline constexpr quint64 Log_Far = (quint64(1) << 14) - 1;

// Lines as Split cuts them: every LF, every CR not followed by LF, and the rest after the
// last break.
qsizetype Log_Line_Count(QByteArrayView Bytes);

// The records of one file in file order, over the file's bytes (NULs read as blanks).
class TLogRec_List final {
public:
    TLogRec_List() = default;
    // Splits at CR LF, a lone CR and a lone LF; a final line break adds no empty line. False
    // (and no records) when the file holds more than Log_Max_Records lines (they are
    // counted before room is taken for them) or more bytes than a folder may.
    bool Split(QByteArray Bytes);
    // The same for bytes whose lines were counted already (Log_Line_Count).
    bool Split_Counted(QByteArray Bytes, qsizetype Lines);
    // Split_Counted in two steps: Hold keeps the bytes and takes all the room their records
    // can need, Fill (once, after Hold) makes the records and takes no memory, so a reading
    // thread can run it without memory of its own (in glibc a thread's first allocation or
    // release costs it a heap arena of 64 MB of address space). Fill fails, leaving no
    // records, only when the bytes hold more lines than Hold was told.
    bool Hold(QByteArray Bytes, qsizetype Lines);
    bool Fill();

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
        return static_cast<qsizetype>(m_recs.capacity() * sizeof(TLog_Rec) +
                                      m_far.capacity() * sizeof(TFar));
    }
    qsizetype File_Bytes() const { return m_bytes.capacity(); }

private:
    // The text of a line with more blanks around it than a record holds.
    struct TFar {
        int Index;
        qsizetype Text_Start; // from the line's start
        qsizetype Text_Length;
    };

    bool Refuse(); // no records, no bytes; false
    void Add(qsizetype start, qsizetype length);
    const TFar* Far(int i) const;

    QByteArray m_bytes;
    std::vector<TLog_Rec> m_recs;
    std::vector<TFar> m_far; // by index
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

// Where a test stands in for the system around the reading threads of a load. Starting runs
// on the loading thread just before a thread is started to read file n (1 to 8), Started
// first thing on that thread; each may throw what the system would there (std::system_error,
// std::bad_alloc). Empty functions are not called.
struct TLog_Thread_Seam {
    std::function<void(int)> Starting;
    std::function<void(int)> Started;
};
void Set_Log_Thread_Seam(TLog_Thread_Seam Seam);

// Whether a load that failed with code left the old files in the list: only what is found
// before they are let go does (a file that does not open, a folder over the size cap); what
// is found while reading (a file that does not read, too many lines, no memory) leaves the
// list empty.
bool Log_Load_Kept(TFileCode code);

// Whether a load failed on one file (it does not open or read) rather than on the whole
// folder (over a cap, or no memory to read it).
bool Log_Fault_Of_File(TFileCode code);

// The eight files in the order 1 to 8, their ring and one running record number over them
// from the oldest record to the newest.
class TLogFile_List final {
public:
    // Eight missing files of the working folder.
    TLogFile_List();

    // Reads LOG1.TXT..LOG8.TXT of Folder (names in any case; empty: the working folder) and
    // decides the ring. Every file is opened and the folder's size checked first; only then
    // are the old files let go, before the new ones are read, so a load never holds two
    // folders at once. Files are read side by side, a thread each, into memory the loading
    // thread took for them; a file whose thread does not start is read by the loading thread.
    // Faults: Open or Read name a file; Too_Large (over Log_Max_Folder_Size), Too_Many_Lines
    // (over Log_Max_Records) and Memory name the folder.
    TRead<void> Load(const QString& Folder);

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
    // Eight missing files: the old records are let go.
    void Clear();
    TRead<void> Fail_Cleared(TFileFault Fault);

    std::vector<TLog_File> m_files;
    Log_Ring::TLog_Ring m_ring;
    std::vector<TWalk> m_walk;
    int m_recordCount = 0;
};
