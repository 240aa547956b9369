#pragma once

#include "codec1251.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <optional>

// Where the writer puts the configuration text: lines as strings (for callers that look at
// them one by one), or the file's Windows-1251 bytes with CR LF straight into one buffer.
// Both count characters alike, since every character of the code page is one byte.
namespace TextSink {

inline int Digit_Count(quint32 n) {
    int count = 1;
    for (; n >= 10; n /= 10)
        ++count;
    return count;
}

// The decimal text of v, written backwards so that it ends at end; its length is
// Number_Size(v).
inline void Put_Number(qint32 v, char* end) {
    static constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                                    "31323334353637383940414243444546474849505152535455565758596061"
                                    "62636465666768697071727374757677787980818283848586878889909192"
                                    "93949596979899";
    quint32 n = v < 0 ? 0u - static_cast<quint32>(v) : static_cast<quint32>(v);
    for (; n >= 100; n /= 100) {
        end -= 2;
        std::memcpy(end, Pairs + 2 * (n % 100), 2);
    }
    if (n >= 10) {
        end -= 2;
        std::memcpy(end, Pairs + 2 * n, 2);
    } else {
        *--end = static_cast<char>('0' + n);
    }
    if (v < 0) *--end = '-';
}

inline int Number_Size(qint32 v) {
    return v < 0 ? 1 + Digit_Count(0u - static_cast<quint32>(v))
                 : Digit_Count(static_cast<quint32>(v));
}

class TStrings final {
public:
    explicit TStrings(QStringList* lines = nullptr) : m_lines(lines) {}

    void Ascii(QStringView s) { m_line += s; }
    void Ascii(char16_t c) { m_line += QChar(c); }
    void Number(qint32 v) {
        char buf[12];
        const int size = Number_Size(v);
        Put_Number(v, buf + size);
        for (int i = 0; i < size; ++i)
            m_line += QChar(static_cast<char16_t>(buf[i]));
    }
    void Text(const QString& s) { m_line += s; }
    void Text_Reversed(const QString& s) {
        for (qsizetype i = s.size(); i > 0; --i)
            m_line += s.at(i - 1);
    }
    qsizetype Line_Size() const { return m_line.size(); }
    void Pad_To(qsizetype width) {
        if (m_line.size() < width) m_line.resize(width, u' ');
    }
    void Blanks(qsizetype n) { m_line.resize(m_line.size() + n, u' '); }
    void End_Line() {
        if (m_lines) m_lines->append(m_line);
        m_line.clear();
    }
    QString& Line() { return m_line; }

private:
    QStringList* m_lines;
    QString m_line;
};

// The first character that the code page lacks is remembered with its line; what is
// written in its place does not matter, since such a render fails as a whole. The buffer
// keeps a little room beyond what is asked, so short runs are stored in whole words.
class TBytes final {
public:
    explicit TBytes(qsizetype expected) { Grow(expected); }

    void Ascii(QStringView s) {
        char* p = Room(s.size());
        for (QChar c : s)
            *p++ = static_cast<char>(c.unicode());
        m_size += s.size();
    }
    void Ascii(char16_t c) {
        *Room(1) = static_cast<char>(c);
        ++m_size;
    }
    void Number(qint32 v) {
        const int size = Number_Size(v);
        Put_Number(v, Room(size) + size);
        m_size += size;
    }
    void Text(const QString& s) {
        char* p = Room(s.size());
        for (QChar c : s)
            *p++ = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : Byte(c);
        m_size += s.size();
    }
    void Text_Reversed(const QString& s) {
        char* p = Room(s.size());
        for (qsizetype i = s.size(); i > 0; --i)
            *p++ = Byte(s.at(i - 1));
        m_size += s.size();
    }
    qsizetype Line_Size() const { return m_size - m_lineStart; }
    void Pad_To(qsizetype width) {
        if (Line_Size() < width) Blanks(width - Line_Size());
    }
    void Blanks(qsizetype n) {
        char* p = Room(n + Slack);
        for (qsizetype i = 0; i < n; i += Slack)
            std::memcpy(p + i, "        ", Slack);
        m_size += n;
    }
    void End_Line() {
        std::memcpy(Room(2), "\r\n", 2);
        m_size += 2;
        m_lineStart = m_size;
        ++m_lineCount;
    }

    bool Failed() const { return m_badLine > 0; }
    QChar Bad_Char() const { return m_badChar; }
    qsizetype Bad_Line() const { return m_badLine; }
    QByteArray Take() {
        m_bytes.truncate(m_size);
        m_data = nullptr;
        m_capacity = 0;
        return std::move(m_bytes);
    }

private:
    static constexpr qsizetype Slack = 8;

    char* Room(qsizetype n) {
        if (m_size + n > m_capacity) Grow(m_size + n);
        return m_data + m_size;
    }
    void Grow(qsizetype need) {
        m_bytes.resize(std::max({m_bytes.size() * 2, need, qsizetype{64}}));
        m_data = m_bytes.data();
        m_capacity = m_bytes.size();
    }
    char Byte(QChar c) {
        const char16_t u = c.unicode();
        if (u < 0x80) return static_cast<char>(u);
        if (u >= 0x0410 && u <= 0x044F) return static_cast<char>(0xC0 + (u - 0x0410));
        if (const std::optional<char> b = Codec1251::FromUnicode(c)) return *b;
        if (!Failed()) {
            m_badChar = c;
            m_badLine = m_lineCount + 1;
        }
        return '?';
    }

    QByteArray m_bytes;
    char* m_data = nullptr;
    qsizetype m_capacity = 0;
    qsizetype m_size = 0;
    qsizetype m_lineStart = 0;
    qsizetype m_lineCount = 0;
    QChar m_badChar;
    qsizetype m_badLine = 0;
};

} // namespace TextSink
