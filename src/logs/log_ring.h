#pragma once

#include <QtGlobal>

#include <array>

// Which of the device's eight log files is being written and which holds the oldest
// records. The device fills one file, then goes on to the next number (after 8 comes 1);
// the file being filled is the small one.
namespace Log_Ring {

inline constexpr int File_Count = 8;
// A file this large or larger is full: the device has gone on to the next one.
inline constexpr qint64 Full_Size = 65000;

struct TLog_Stat {
    bool Exists = false;
    qint64 Size = 0;
    qint64 Date = 0; // last write, milliseconds since the epoch; compared only
};

struct TLog_Ring {
    quint8 First = 1;    // holds the oldest records
    quint8 Current = 1;  // holds the newest records
    quint8 Smallest = 0; // chosen by size; 0 = none
    quint8 Newest = 0;   // latest date of the existing files; 0 = none
};

// Current: the smallest non-empty file under the full size (the lowest number on a tie);
// when every non-empty file is full, the non-empty one written last (the lowest number on
// a tie); when no file has content, the existing one written last; else 1. First: the next
// non-empty file after Current around the ring, or Current itself.
TLog_Ring Decide(const std::array<TLog_Stat, File_Count>& Files);

// The number after n around the ring of Count files.
constexpr quint8 After(quint8 n, int Count = File_Count) {
    return static_cast<quint8>(n >= Count ? 1 : n + 1);
}

} // namespace Log_Ring
