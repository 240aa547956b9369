#include "analyz_line.h"

#include "analyz_entry.h"
#include "paramschema.h"
#include "textbytes.h"

#include <bit>

using namespace u_DevCommand_Base;
using namespace TextBytes;

namespace Analyz::Detail {

namespace {

// Eight bytes at a time: a line is mostly blanks that pad it to its width.
constexpr bool WordScan = std::endian::native == std::endian::little;
constexpr quint64 Ones = 0x0101'0101'0101'0101ULL;

// The high bit of each byte of v that equals c; the lowest one marked is always a true one.
quint64 Bytes_Equal(quint64 v, char c) {
    const quint64 x = v ^ (Ones * static_cast<unsigned char>(c));
    return (x - Ones) & ~x & (Ones * 0x80);
}

quint64 Line_Value_Stops(quint64 v) {
    return Bytes_Equal(v, '\0') | Bytes_Equal(v, '\n') | Bytes_Equal(v, '\r') | Bytes_Equal(v, '$');
}

quint64 Value_Stops(quint64 v) {
    return Line_Value_Stops(v) | Bytes_Equal(v, '.') | Bytes_Equal(v, ';');
}

// The first position from from on whose byte is of the class stops (marked eight at a time
// by stops8), or size.
template <class Stops8>
qsizetype First_Stop(const char* bytes, qsizetype from, qsizetype size, quint8 stops,
                     Stops8 stops8) {
    if constexpr (WordScan) {
        for (; size - from >= 8; from += 8) {
            const quint64 v = Load8(bytes + from);
            if (v == Eight_Blanks) continue;
            if (const quint64 m = stops8(v)) return from + std::countr_zero(m) / 8;
        }
    }
    while (from < size && (Class_Of(bytes[from]) & stops) == 0)
        ++from;
    return from;
}

// How a value ended: at the "." before value 2; at the line end, the lexemes then giving
// value 2 a line end; at the line end after a list that thereby failed, so that value 2
// is not read at all; or in a way only the lexemes read alike.
enum class TEnd : quint8 { Dot, Line_End, Line_End_Unread, Other };

// The line from the lexer's position on. Whatever reads up to the line end (CR, LF or NUL)
// leaves it in End; the end of the text is no line end here.
class TLine {
public:
    // Empty lines and blanks before the first word are passed, as the lexemes pass them
    // (they only give line ends).
    explicit TLine(const TLexPipe& lexer)
        : m_lexer(lexer), m_bytes(lexer.Bytes()), m_size(lexer.Size()),
          m_start(Skip_Empty(lexer.Position())) {}

    qsizetype Start() const { return m_start; }
    const char* Bytes() const { return m_bytes; }
    // The byte at i; past the text a byte that nothing here takes for its own.
    char At(qsizetype i) const { return i < m_size ? m_bytes[i] : '\x01'; }
    bool Is_Line_End(qsizetype i) const { return i < m_size && (Class_Of(m_bytes[i]) & Line_End); }

    // Where the next line starts: past the line end, and past the LF of a CR LF.
    qsizetype Next_Line() const {
        const bool crlf = m_bytes[End] == '\r' && At(End + 1) == '\n';
        return End + (crlf ? 2 : 1);
    }

    qsizetype Key_End() const {
        qsizetype i = m_start;
        while (i < m_size && (Class_Of(m_bytes[i]) & Ends_Word) == 0)
            ++i;
        return i;
    }
    qsizetype Value_End(qsizetype from) const {
        return First_Stop(m_bytes, from, m_size, Ends_Value_Word, Value_Stops);
    }
    qsizetype Line_Value_End(qsizetype from) const {
        return First_Stop(m_bytes, from, m_size, Ends_Line_Value, Line_Value_Stops);
    }

    // True when only blanks stand from from to the line end, which End then takes.
    bool Reaches_End(qsizetype from) {
        const qsizetype i = Skip_Blanks(m_bytes, from, m_size);
        if (!Is_Line_End(i)) return false;
        End = i;
        return true;
    }
    // Reaches_End at a line end found already.
    bool Ends_At(qsizetype i) {
        if (!Is_Line_End(i)) return false;
        End = i;
        return true;
    }

    // The run of digits at from: true with its value for one to five digits (the end in
    // to); false for none or for six and more, which the lexer takes for a word.
    bool Number(qsizetype from, qint32& value, qsizetype& to) const {
        to = from;
        value = 0;
        while (to < m_size && Is_Digit(m_bytes[to]) && to - from <= Max_Number_Digits) {
            value = value * 10 + (m_bytes[to] - '0');
            ++to;
        }
        return to > from && to - from <= Max_Number_Digits;
    }

    // The text of from..to without its blanks at the ends (the leading ones only when
    // asked).
    QString Text(qsizetype from, qsizetype to, bool leading) const {
        return Trimmed_Text(m_lexer, from, to, leading);
    }

    // How a number that ends at pos ends.
    TEnd End_At(qsizetype pos) {
        if (At(pos) == '.') return TEnd::Dot;
        return Reaches_End(pos) ? TEnd::Line_End : TEnd::Other;
    }

    qsizetype End = -1;

private:
    qsizetype Skip_Empty(qsizetype from) const {
        while (from < m_size && (m_bytes[from] == ' ' || (Class_Of(m_bytes[from]) & Line_End)))
            from = m_bytes[from] == ' ' ? Skip_Blanks(m_bytes, from, m_size) : from + 1;
        return from;
    }

    const TLexPipe& m_lexer;
    const char* m_bytes;
    qsizetype m_size;
    qsizetype m_start;
};

// A list of up to 32 numbers joined by "," (an empty item leaves its slot 0), read from
// pos as the lexemes read it; pos is left at a "." that ends it. lastEndsList: a line end
// right after a number ends the list as read (value 2) rather than as failed (value 1
// before a value 2).
TEnd ReadList(TLine& line, qsizetype& pos, T_ComDevice::List& list, bool lastEndsList) {
    for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
        qint32 value = 0;
        qsizetype to = pos;
        if (line.Number(pos, value, to)) {
            list[k] = value;
            pos = to;
            if (line.At(to) == ',' && k < T_ComDevice::ListSize) {
                ++pos;
                continue;
            }
            const TEnd end = line.End_At(to);
            return end == TEnd::Line_End && !lastEndsList ? TEnd::Line_End_Unread : end;
        }
        if (to - pos > Max_Number_Digits) return TEnd::Other;
        if (line.At(pos) == ',' && k < T_ComDevice::ListSize) {
            ++pos;
            continue;
        }
        if (line.At(pos) == '.') return TEnd::Dot;
        // A line end in place of a number is taken with the list: value 2 would be read
        // from the next line, which only the lexemes do.
        return lastEndsList && line.Reaches_End(pos) ? TEnd::Line_End_Unread : TEnd::Other;
    }
    return TEnd::Other;
}

// Each reader of value 1 leaves pos where the value ended.
TEnd ReadNumber1(TLine& line, qsizetype& pos, qint32& value) {
    qsizetype to = pos;
    if (line.Number(pos, value, to)) {
        pos = to;
        return line.End_At(to);
    }
    value = 0;
    return to == pos && line.At(pos) == '.' ? TEnd::Dot : TEnd::Other;
}

TEnd ReadWord1(TLine& line, qsizetype& pos, QString& text) {
    const qsizetype to = line.Value_End(pos);
    if (line.At(to) != '.' && (to == pos || !line.Ends_At(to)))
        return TEnd::Other; // an empty word at the line end: value 2 would be the next line
    text = line.Text(pos, to, true);
    pos = to;
    return line.At(to) == '.' ? TEnd::Dot : TEnd::Line_End;
}

TEnd ReadValue1(TLine& line, qsizetype& pos, T_ComDevice& e, const TParamImage& p) {
    switch (p.Type1) {
    case ptDig:
        return ReadNumber1(line, pos, e.Value1);
    case ptStr:
        return ReadWord1(line, pos, e.Text1);
    case ptStrPlus: {
        const qsizetype to = line.Line_Value_End(pos);
        if (p.Type2 != ptNone || !line.Ends_At(to)) return TEnd::Other;
        e.Text1 = line.Text(pos, to, false);
        return TEnd::Line_End;
    }
    case ptDigPlus:
        return ReadList(line, pos, e.List1, p.Type2 == ptNone);
    default:
        return TEnd::Other;
    }
}

// Value 2 after its "."; false when the rest of the line is not ordinary.
bool ReadValue2(TLine& line, qsizetype pos, T_ComDevice& e, const TParamImage& p) {
    switch (p.Type2) {
    case ptDig: {
        qsizetype to = pos;
        if (line.Number(pos, e.Value2, to)) return line.Reaches_End(to);
        e.Value2 = 0;
        return to == pos && line.Reaches_End(pos);
    }
    case ptStr: {
        const qsizetype to = line.Value_End(pos);
        if (!line.Ends_At(to)) return false;
        e.Text2 = line.Text(pos, to, true);
        return true;
    }
    case ptDigPlus: {
        const TEnd end = ReadList(line, pos, e.List2, true);
        return end == TEnd::Line_End || end == TEnd::Line_End_Unread;
    }
    default:
        return false;
    }
}

// The values of a line whose key has been read, up to its line end; false when the line
// is not ordinary.
bool ReadValues(TLine& line, qsizetype pos, T_ComDevice& e, const TParamImage& p) {
    switch (ReadValue1(line, pos, e, p)) {
    case TEnd::Dot:
        return ReadValue2(line, pos + 1, e, p);
    case TEnd::Line_End:
        // Value 2 of a number is then read as a line end: 0.
        if (p.Type2 == ptDig) e.Value2 = 0;
        return true;
    case TEnd::Line_End_Unread:
        return true;
    default:
        return false;
    }
}

// The row of a line's key word (the text before its first digit in prefix characters),
// from the memo when the line before had the same key, as the lines of one parameter
// mostly do.
int KeyRowOf(TChars<unsigned char> word, qsizetype prefix, int device, TKeyMemo& memo) {
    if (prefix > 8) return Key_Row(word, device);
    // Shifted in byte by byte: a short copy read back whole would stall the load.
    quint64 packed = 0;
    for (qsizetype i = 0; i < prefix; ++i)
        packed = packed << 8 | word.Data[i];
    if (memo.Size == prefix && memo.Prefix == packed) return memo.Row;
    memo = {packed, prefix, Key_Row(word, device)};
    return memo.Row;
}

// One line at the lexer's position.
TLineRead ReadLine(TLexPipe& lexer, T_ComDevice& scratch, T_ComDevice_Config& doc, quint8 device,
                   TKeyMemo& memo, T_ComDevice*& entry) {
    TLine line(lexer);
    const qsizetype start = line.Start();
    if (start == lexer.Size()) {
        lexer.Continue_At(start); // nothing but empty lines to the end, which the lexemes read
        return TLineRead::Left;
    }
    const qsizetype keyEnd = line.Key_End();
    const TChars<unsigned char> word = CharsOf(line.Bytes(), start, keyEnd - start);
    qsizetype prefix = 0;
    while (prefix < word.Size && !Is_Digit(static_cast<char>(word.Data[prefix])))
        ++prefix;
    const int row = prefix == 0 ? -1 : KeyRowOf(word, prefix, device, memo);
    const qint32 index =
        row < 0 || Param_Images[row].Id == ParamId::Header ? -1 : Key_Index(word, row);
    if (index < 0) {
        // No parameter line: the lexemes skip it whole, unless a "$" lets them read on.
        if (!line.Ends_At(line.Line_Value_End(start))) return TLineRead::Left;
        lexer.Continue_At(line.Next_Line());
        return TLineRead::Passed_Over;
    }
    const TParamImage& p = Param_Images[row];
    if (line.At(keyEnd) != '-') return TLineRead::Left;
    T_ComDevice& e = Target_Of(doc, scratch, p, index);
    Start_Entry(e, p, device, index);
    if (!ReadValues(line, keyEnd + 1, e, p)) return TLineRead::Left;
    Finish_Entry(e, p, &e != &scratch);
    lexer.Continue_At(line.Next_Line());
    entry = &e;
    return TLineRead::Entry;
}

} // namespace

TLineRead Read_Ordinary_Line(TLexPipe& lexer, T_ComDevice& scratch, T_ComDevice_Config& doc,
                             quint8 device, TKeyMemo& memo, T_ComDevice*& entry) {
    if (lexer.Handing_Back()) return TLineRead::Left;
    // Lines without a parameter come in runs (in a foreign file, all of them): they are
    // passed here one after another.
    for (;;) {
        const TLineRead read = ReadLine(lexer, scratch, doc, device, memo, entry);
        if (read != TLineRead::Passed_Over) return read;
    }
}

void Pass_Empty_Lines(TLexPipe& lexer) {
    if (!lexer.Handing_Back()) lexer.Continue_At(TLine(lexer).Start());
}

} // namespace Analyz::Detail
