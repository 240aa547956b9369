/*
 * Converts between Windows-1251 bytes and Qt UTF-16 text. Bytes below 0x80 map to themselves, 0xC0
 * and above map by a fixed offset, and the 64 bytes in between come from the High table. ByteTable
 * precomputes all 256 results for Decode. FromUnicode reverses the mapping by testing the two
 * ranges and then searching High. Encode and CanEncode both stop at the first character
 * FromUnicode rejects.
 */
#include "codec1251.h"

#include <array>
#include <cstring>

namespace Codec1251 {

namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F.
constexpr std::array<char16_t, 64> High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

} // namespace

QChar ToUnicode(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) return QChar(static_cast<char16_t>(b));
    if (b >= 0xC0) return QChar(static_cast<char16_t>(0x0410 + (b - 0xC0)));
    // b is here in 0x80..0xBF, so the index is 0..63.
    return QChar(High[b - 0x80]);
}

std::optional<char> FromUnicode(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return static_cast<char>(u);
    if (u >= 0x0410 && u <= 0x044F) return static_cast<char>(0xC0 + (u - 0x0410));
    // A linear scan of the 64 entries; a character found nowhere has no byte in this code page.
    for (std::size_t i = 0; i < High.size(); ++i) {
        if (High[i] == u) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// Every byte at once: a whole configuration text is decoded on each open.
constexpr std::array<char16_t, 256> ByteTable = [] {
    // Every slot is assigned by one of the three loops below, so the zero fill never remains.
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 0x80; ++b)
        table[b] = static_cast<char16_t>(b);
    for (int b = 0x80; b < 0xC0; ++b)
        table[b] = High[b - 0x80];
    for (int b = 0xC0; b < 0x100; ++b)
        table[b] = static_cast<char16_t>(0x0410 + (b - 0xC0));
    return table;
}();

// Sixteen bytes at a time while they are plain ASCII, which most of a text is; the copy
// into a local block lets the compiler widen it in vector registers.
QString Decode(QByteArrayView bytes) {
    // Each byte decodes to exactly one UTF-16 unit, so the text has the same length as the input.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    const char* in = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (size - i >= 16) {
        std::array<unsigned char, 16> block;
        std::memcpy(block.data(), in + i, block.size());
        unsigned char high = 0;
        for (unsigned char b : block)
            high |= b;
        // The OR of a block stays below 0x80 only when every byte is ASCII; a single 0xC1 sends
        // the whole block through ByteTable.
        if (high < 0x80) {
            for (std::size_t k = 0; k < block.size(); ++k)
                out[i + k] = QChar(static_cast<char16_t>(block[k]));
        } else {
            for (std::size_t k = 0; k < block.size(); ++k)
                out[i + k] = QChar(ByteTable[block[k]]);
        }
        i += 16;
    }
    // This handles the remainder of fewer than 16 bytes; a 37-byte input leaves 5 bytes after two
    // blocks.
    for (; i < size; ++i)
        out[i] = QChar(ByteTable[static_cast<unsigned char>(in[i])]);
    return text;
}

std::optional<QByteArray> Encode(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text) {
        const std::optional<char> b = FromUnicode(c);
        // A failure discards the partly filled buffer, so callers get either all bytes or none.
        if (!b) return std::nullopt;
        *out++ = *b;
    }
    return bytes;
}

// This runs the same test as Encode without building the bytes.
bool CanEncode(QStringView text) {
    for (QChar c : text) {
        if (!FromUnicode(c)) return false;
    }
    return true;
}

} // namespace Codec1251
