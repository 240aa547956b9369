#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace Analyz {

namespace Detail {

// One line of a text as it reads before a model is chosen: where it starts and ends, its
// first word as a key, and the values of an ordinary line ("key index - value . value" and
// blanks) as the key's kinds of value read them, which are the same for every model.
struct TLineCut {
    enum : quint8 {
        Ordinary = 1,   // an ordinary line, whose values are below
        Has_Value1 = 2, // value 1 was read (it is, unless the key stands alone)
        Has_Value2 = 4, // value 2 was read (or read as 0 at the line end)
        Values_Cut = 8, // Ordinary and the values are known
        End_Cut = 16,   // Next is known
    };
    qint32 Start = 0;       // the first byte that is neither a blank nor a line end
    qint32 Next = -1;       // where the next line starts, when the line ends at a line end with no
                            // "$" before it (which lets the lexemes read on); -1 otherwise
    qint32 Key_End = 0;     // the end of the first word
    qint16 Slot = -1;       // the key slot of the word before its first digit; -1 for no key
    quint8 Digits_Kind = 0; // what follows that: TKeyDigits
    quint8 Flags = 0;
    qint32 Digits = 0;
    // Value 1 and value 2: a number in A, or the span A..B of a text (without the blanks the
    // value drops) or of a list.
    qint32 A1 = 0, B1 = 0, A2 = 0, B2 = 0;
};

} // namespace Detail

// A text cut into its lines once for every reading of it: recognition reads which parameters
// the lines assign for the detection pseudo-model, then the parse takes the values for the
// model recognised, and neither cuts the text again. Holds the bytes it was cut from. Lines
// past the first Max_Lines are not cut ahead: a reading cuts them as it comes to them.
class TTextCut {
public:
    static constexpr int Max_Lines = 1 << 15;

    TTextCut() = default; // holds no text
    explicit TTextCut(const QByteArray& bytes);

    const QByteArray& Bytes() const { return m_bytes; }
    // Whether the cut was made of these very bytes (not merely equal ones).
    bool Of(const char* data, qsizetype size) const {
        return m_made && size == m_bytes.size() && data == m_bytes.constData();
    }
    bool Of(const QByteArray& bytes) const { return Of(bytes.constData(), bytes.size()); }
    bool Made() const { return m_made; }
    // The lines by their start, and the position before which every line start is among them.
    const std::vector<Detail::TLineCut>& Lines() const { return m_lines; }
    qsizetype Covered() const { return m_covered; }

private:
    QByteArray m_bytes;
    std::vector<Detail::TLineCut> m_lines;
    qsizetype m_covered = 0;
    bool m_made = false;
};

} // namespace Analyz
