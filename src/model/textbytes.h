#pragma once

#include <QtGlobal>

#include <array>
#include <bit>
#include <cstring>

// The bytes of a configuration text as both its readers see them (the lexer and the reader of
// ordinary lines), so that the two stop at the same bytes: what ends a key or number word, a
// value word, a rest-of-line value and a line, and the blanks that pad a line to its width.
namespace TextBytes {

// Six digits and more make a word.
inline constexpr int Max_Number_Digits = 5;

// What ends what, by byte. No byte above ASCII ends anything.
enum : quint8 { Ends_Word = 1, Ends_Value_Word = 2, Ends_Line_Value = 4, Line_End = 8 };

inline constexpr std::array<quint8, 256> Classes = [] {
    std::array<quint8, 256> classes{};
    for (char c : {'\0', '\n', '\r'})
        classes[static_cast<unsigned char>(c)] =
            Ends_Word | Ends_Value_Word | Ends_Line_Value | Line_End;
    classes['$'] = Ends_Word | Ends_Value_Word | Ends_Line_Value;
    for (char c : {'.', ';'})
        classes[static_cast<unsigned char>(c)] = Ends_Word | Ends_Value_Word;
    for (char c : {' ', ',', '-'})
        classes[static_cast<unsigned char>(c)] = Ends_Word;
    return classes;
}();

inline quint8 Class_Of(char c) {
    return Classes[static_cast<unsigned char>(c)];
}

inline bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

inline constexpr quint64 Eight_Blanks = 0x2020'2020'2020'2020ULL;

inline quint64 Load8(const char* p) {
    quint64 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The first position from from to to whose byte is no blank, or to. Lines are padded with
// blanks: they are passed eight at a time, and the first other byte of eight is found
// without a loop (where the bytes of a word lie in order of address).
inline qsizetype Skip_Blanks(const char* bytes, qsizetype from, qsizetype to) {
    for (; to - from >= 8; from += 8) {
        const quint64 other = Load8(bytes + from) ^ Eight_Blanks;
        if constexpr (std::endian::native == std::endian::little) {
            if (other != 0) return from + std::countr_zero(other) / 8;
        } else if (other != 0) {
            break;
        }
    }
    while (from < to && bytes[from] == ' ')
        ++from;
    return from;
}

// The end of from..to without the blanks it ends in.
inline qsizetype Skip_Blanks_Back(const char* bytes, qsizetype from, qsizetype to) {
    for (; to - from >= 8; to -= 8) {
        const quint64 other = Load8(bytes + to - 8) ^ Eight_Blanks;
        if constexpr (std::endian::native == std::endian::little) {
            if (other != 0) return to - std::countl_zero(other) / 8;
        } else if (other != 0) {
            break;
        }
    }
    while (to > from && bytes[to - 1] == ' ')
        --to;
    return to;
}

} // namespace TextBytes
