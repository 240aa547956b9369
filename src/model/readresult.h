#pragma once

#include <QString>
#include <QtGlobal>

#include <type_traits>
#include <utility>
#include <variant>

// Why a read gave nothing. Callers branch on the code; the message and its recommendation
// are the two lines of the error window.
enum class TReadCode : quint8 {
    Open,           // missing, unreadable, or not a regular file
    Read,           // opened, but reading it failed
    Too_Large,      // over the size cap
    Too_Many_Lines, // over the cap of lines
    Not_Text,       // control bytes that no configuration text holds
    Size,           // not whole cipher blocks
    No_Key,         // nothing left of the key once trimmed
    Wrong_Key,      // the checksum does not hold, or what it covers is no configuration text
    Memory,         // no memory left
};

struct TReadFault {
    TReadCode Code = TReadCode::Open;
    QString Message;
    QString Recommendation;
};

// What a read gives: its value, or the fault that kept it from being read. TRead<void> is a
// read whose work is done in place.
template <typename T> class TRead {
    using TValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    TRead() requires(std::is_void_v<T>) = default;
    TRead(TValue value) : m_read(std::move(value)) {}
    TRead(TReadFault fault) : m_read(std::move(fault)) {}

    explicit operator bool() const { return m_read.index() == 0; }
    TValue& operator*() { return std::get<0>(m_read); }
    const TValue& operator*() const { return std::get<0>(m_read); }
    TValue* operator->() { return &std::get<0>(m_read); }
    const TValue* operator->() const { return &std::get<0>(m_read); }
    // Only of a read that failed.
    const TReadFault& Fault() const { return std::get<1>(m_read); }

private:
    std::variant<TValue, TReadFault> m_read;
};
