#pragma once

#include <QString>
#include <QtGlobal>

#include <type_traits>
#include <utility>
#include <variant>

// Why a read gave nothing, or why a write left the old file as it was. Callers branch on the
// code; the message and its recommendation are the two lines of the error window.
enum class TFileCode : quint8 {
    // Reads
    Open,           // missing, unreadable, or not a regular file
    Read,           // opened, but reading it failed
    Too_Large,      // over the size cap
    Too_Many_Lines, // over the cap of lines
    Not_Text,       // control bytes that no configuration text holds
    Size,           // not whole cipher blocks
    No_Key,         // nothing left of the key once trimmed
    Wrong_Key,      // the checksum does not hold, or what it covers is no configuration text
    Memory,         // no memory left
    // Writes
    Protected, // the file exists and its permission bits forbid writing
    Create,    // the new file could not be opened for writing, or its content not made
    Write,     // writing the bytes failed
    Disk_Full, // writing them failed for want of room on the disk
    Flush,     // what was written did not leave the program
    Sync,      // the disk did not take what it was given
    Commit,    // the new file could not be put in the old one's place
    Encoding,  // a character the code page lacks: nothing was written
};

struct TFileFault {
    TFileCode Code = TFileCode::Open;
    QString Message;
    QString Recommendation;
};

// What a read or a write gives: its value, or the fault that kept it from being read or
// written. TFileResult<void> is one whose work is done in place.
template <typename T> class TFileResult {
    using TValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    TFileResult() requires(std::is_void_v<T>) = default;
    TFileResult(TValue value) : m_result(std::move(value)) {}
    TFileResult(TFileFault fault) : m_result(std::move(fault)) {}

    explicit operator bool() const { return m_result.index() == 0; }
    TValue& operator*() { return std::get<0>(m_result); }
    const TValue& operator*() const { return std::get<0>(m_result); }
    TValue* operator->() { return &std::get<0>(m_result); }
    const TValue* operator->() const { return &std::get<0>(m_result); }
    // Only of one that failed.
    const TFileFault& Fault() const { return std::get<1>(m_result); }

private:
    std::variant<TValue, TFileFault> m_result;
};

template <typename T> using TRead = TFileResult<T>;
// A file written whole, or the fault that left the old one in place.
using TWrite = TFileResult<void>;

// The names the readers were first written with.
using TReadCode = TFileCode;
using TReadFault = TFileFault;

// A file that could not be written, as the error window tells it: Protected says that the
// file forbids writing, every other code that the file could not be made.
TFileFault Write_Fault(TFileCode code);
