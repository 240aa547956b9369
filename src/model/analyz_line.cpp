#include "analyz_line.h"

#include "analyz_entry.h"
#include "paramschema.h"
#include "textbytes.h"

#include <bit>
#include <limits>

using namespace u_DevCommand_Base;
using namespace TextBytes;

namespace Analyz::Detail {

namespace {

// Eight bytes at a time: a line is mostly blanks that pad it to its width.
constexpr bool WordScan = std::endian::native == std::endian::little;
constexpr quint64 Ones = 0x0101'0101'0101'0101ULL;

// The high bit of each byte of v that equals c; the lowest one marked is always a true one.
constexpr quint64 Bytes_Equal(quint64 v, char c) {
    const quint64 x = v ^ (Ones * static_cast<unsigned char>(c));
    return (x - Ones) & ~x & (Ones * 0x80);
}

// What ends a line, a rest-of-line value and a value word, marked eight bytes at a time.
struct Line_Ends {
    quint64 operator()(quint64 v) const {
        return Bytes_Equal(v, '\0') | Bytes_Equal(v, '\n') | Bytes_Equal(v, '\r');
    }
};
struct Line_Value_Stops {
    quint64 operator()(quint64 v) const { return Line_Ends()(v) | Bytes_Equal(v, '$'); }
};
struct Value_Stops {
    quint64 operator()(quint64 v) const {
        return Line_Value_Stops()(v) | Bytes_Equal(v, '.') | Bytes_Equal(v, ';');
    }
};

// The first position from from on whose byte is of the class stops (marked eight at a time
// by Stops8), or size.
template <class Stops8>
qsizetype First_Stop(const char* bytes, qsizetype from, qsizetype size, quint8 stops) {
    if constexpr (WordScan) {
        for (; size - from >= 8; from += 8) {
            const quint64 v = Load8(bytes + from);
            if (v == Eight_Blanks) continue;
            if (const quint64 m = Stops8()(v)) return from + std::countr_zero(m) / 8;
        }
    }
    while (from < size && (Class_Of(bytes[from]) & stops) == 0)
        ++from;
    return from;
}

// The first byte from from on that is neither a blank nor a line end, or size: empty lines
// and blanks before a line's first word give the lexemes nothing but line ends.
inline qsizetype Skip_Empty(const char* bytes, qsizetype from, qsizetype size) {
    while (from < size && (bytes[from] == ' ' || (Class_Of(bytes[from]) & Line_End)))
        from = bytes[from] == ' ' ? Skip_Blanks(bytes, from, size) : from + 1;
    return from;
}

// Where the line after the line end at end starts: past the LF of a CR LF as well.
qsizetype After_Line_End(const char* bytes, qsizetype size, qsizetype end) {
    return end + (bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n' ? 2 : 1);
}

// How a value ended: at the "." before value 2; at the line end, the lexemes then giving
// value 2 a line end; at the line end after a list that thereby failed, so that value 2
// is not read at all; or in a way only the lexemes read alike.
enum class TEnd : quint8 { Dot, Line_End, Line_End_Unread, Other };

// A line from its first word on. Whatever reads up to the line end (CR, LF or NUL) leaves
// it in End; the end of the text is no line end here.
class TLine {
public:
    TLine(const char* bytes, qsizetype size) : m_bytes(bytes), m_size(size) {}

    // The byte at i; past the text a byte that nothing here takes for its own.
    char At(qsizetype i) const { return i < m_size ? m_bytes[i] : '\x01'; }
    bool Is_Line_End(qsizetype i) const { return i < m_size && (Class_Of(m_bytes[i]) & Line_End); }

    qsizetype Value_End(qsizetype from) const {
        return First_Stop<Value_Stops>(m_bytes, from, m_size, Ends_Value_Word);
    }
    qsizetype Line_Value_End(qsizetype from) const {
        return First_Stop<Line_Value_Stops>(m_bytes, from, m_size, Ends_Line_Value);
    }

    // True when only blanks stand from from to the line end, which End then takes.
    bool Reaches_End(qsizetype from) { return Ends_At(Skip_Blanks(m_bytes, from, m_size)); }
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

    // How a number that ends at pos ends.
    TEnd End_At(qsizetype pos) {
        if (At(pos) == '.') return TEnd::Dot;
        return Reaches_End(pos) ? TEnd::Line_End : TEnd::Other;
    }

    // The span of from..to without the blanks trim drops, as a value's text is taken.
    void Text(qsizetype from, qsizetype to, TTrim trim, qint32& a, qint32& b) const {
        if (trim == TTrim::Both) from = Skip_Blanks(m_bytes, from, to);
        if (trim != TTrim::None) to = Skip_Blanks_Back(m_bytes, from, to);
        a = static_cast<qint32>(from);
        b = static_cast<qint32>(to);
    }

    qsizetype End = -1;

private:
    const char* m_bytes;
    qsizetype m_size;
};

// A list of up to 32 numbers joined by "," (an empty item leaves its slot 0), read from
// pos as the lexemes read it; pos is left where the list ends (at a "." that ends it).
// lastEndsList: a line end right after a number ends the list as read (value 2) rather
// than as failed (value 1 before a value 2).
TEnd ReadList(TLine& line, qsizetype& pos, bool lastEndsList) {
    for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
        qint32 value = 0;
        qsizetype to = pos;
        if (line.Number(pos, value, to)) {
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

TEnd ReadWord1(TLine& line, qsizetype& pos, TLineCut& cut) {
    const qsizetype to = line.Value_End(pos);
    if (line.At(to) != '.' && (to == pos || !line.Ends_At(to)))
        return TEnd::Other; // an empty word at the line end: value 2 would be the next line
    line.Text(pos, to, TTrim::Both, cut.A1, cut.B1);
    pos = to;
    return line.At(to) == '.' ? TEnd::Dot : TEnd::Line_End;
}

// rest: the blanks a rest-of-line value drops.
TEnd ReadValue1(TLine& line, qsizetype& pos, TLineCut& cut, TParamType type1, TParamType type2,
                TTrim rest) {
    switch (type1) {
    case ptDig:
        return ReadNumber1(line, pos, cut.A1);
    case ptStr:
        return ReadWord1(line, pos, cut);
    case ptStrPlus: {
        const qsizetype to = line.Line_Value_End(pos);
        if (type2 != ptNone || !line.Ends_At(to)) return TEnd::Other;
        line.Text(pos, to, rest, cut.A1, cut.B1);
        return TEnd::Line_End;
    }
    case ptDigPlus: {
        cut.A1 = static_cast<qint32>(pos);
        const TEnd end = ReadList(line, pos, type2 == ptNone);
        cut.B1 = static_cast<qint32>(pos);
        return end;
    }
    default:
        return TEnd::Other;
    }
}

// Value 2 after its "."; false when the rest of the line is not ordinary.
bool ReadValue2(TLine& line, qsizetype pos, TLineCut& cut, TParamType type2, TTrim rest) {
    switch (type2) {
    case ptDig: {
        qsizetype to = pos;
        if (line.Number(pos, cut.A2, to)) return line.Reaches_End(to);
        cut.A2 = 0;
        return to == pos && line.Reaches_End(pos);
    }
    case ptStr: {
        const qsizetype to = line.Value_End(pos);
        if (!line.Ends_At(to)) return false;
        line.Text(pos, to, TTrim::Both, cut.A2, cut.B2);
        return true;
    }
    case ptStrPlus: {
        // The lexemes pass the "." and take the rest of the line.
        const qsizetype to = line.Line_Value_End(pos);
        if (!line.Ends_At(to)) return false;
        line.Text(pos, to, rest, cut.A2, cut.B2);
        return true;
    }
    case ptDigPlus: {
        cut.A2 = static_cast<qint32>(pos);
        const TEnd end = ReadList(line, pos, true);
        cut.B2 = static_cast<qint32>(pos);
        return end == TEnd::Line_End || end == TEnd::Line_End_Unread;
    }
    default:
        return false;
    }
}

// The values of a line whose key has been read, up to its line end; false when the line
// is not ordinary.
bool ReadValues(TLine& line, qsizetype pos, TLineCut& cut, TParamType type1, TParamType type2,
                TTrim rest) {
    switch (ReadValue1(line, pos, cut, type1, type2, rest)) {
    case TEnd::Dot:
        if (!ReadValue2(line, pos + 1, cut, type2, rest)) return false;
        cut.Flags |= TLineCut::Has_Value2;
        return true;
    case TEnd::Line_End:
        // Value 2 of a number is then read as a line end: 0.
        if (type2 == ptDig) {
            cut.A2 = 0;
            cut.Flags |= TLineCut::Has_Value2;
        }
        return true;
    case TEnd::Line_End_Unread:
        return true;
    default:
        return false;
    }
}

// The first word of the line at start: where it ends, its key slot and what follows the
// key in it.
void Cut_Key(const TKeyTable& keys, const char* bytes, qsizetype size, qsizetype start,
             TLineCut& cut) {
    cut = TLineCut();
    cut.Start = static_cast<qint32>(start);
    qsizetype end = start;
    while (end < size && (Class_Of(bytes[end]) & Ends_Word) == 0 && !Is_Digit(bytes[end]))
        ++end;
    const qsizetype prefix = end; // the first digit, if any
    while (end < size && (Class_Of(bytes[end]) & Ends_Word) == 0)
        ++end;
    cut.Key_End = static_cast<qint32>(end);
    if (prefix == start) return; // a number is no key
    cut.Slot = static_cast<qint16>(keys.Slot(CharsOf(bytes, start, prefix - start)));
    if (cut.Slot < 0) return;
    const TKeyDigits digits = Key_Digits(CharsOf(bytes, prefix, end - prefix));
    cut.Digits_Kind = digits.Kind;
    cut.Digits = digits.Value;
}

// Where the line ends for a reader that passes it over: at its line end, when no "$"
// comes first.
void Cut_End(const char* bytes, qsizetype size, TLineCut& cut) {
    cut.Flags |= TLineCut::End_Cut;
    const qsizetype end = First_Stop<Line_Value_Stops>(bytes, cut.Start, size, Ends_Line_Value);
    cut.Next = end < size && (Class_Of(bytes[end]) & Line_End)
                   ? static_cast<qint32>(After_Line_End(bytes, size, end))
                   : -1;
}

// Whether the line is ordinary for its key's kinds of value, and its values when it is.
void Cut_Values(const TKeyTable& keys, const char* bytes, qsizetype size, TLineCut& cut) {
    cut.Flags |= TLineCut::Values_Cut;
    TParamType type1 = ptNone;
    TParamType type2 = ptNone;
    TTrim rest = TTrim::Tail;
    if (!keys.Types(cut.Slot, type1, type2, rest)) return;
    TLine line(bytes, size);
    if (cut.Key_End < size && bytes[cut.Key_End] == '-') {
        if (!ReadValues(line, cut.Key_End + 1, cut, type1, type2, rest)) return;
        cut.Flags |= TLineCut::Has_Value1;
    } else if (!line.Reaches_End(cut.Key_End) || (type1 == ptStrPlus && type2 != ptNone)) {
        // A key alone on its line keeps its defaults, unless a rest-of-line value 1 takes
        // the line end and value 2 is then read from the next line.
        return;
    }
    cut.Flags |= TLineCut::Ordinary | TLineCut::End_Cut;
    cut.Next = static_cast<qint32>(After_Line_End(bytes, size, line.End));
}

// The items of a list an ordinary line holds: numbers joined by ",", empty ones left 0.
void Fill_List(T_ComDevice::List& list, const char* bytes, qint32 from, qint32 to) {
    int k = 1;
    qint32 value = -1;
    for (qint32 i = from; i < to; ++i) {
        if (bytes[i] == ',') {
            if (value >= 0) list[k] = value;
            ++k;
            value = -1;
            continue;
        }
        value = (value < 0 ? 0 : value * 10) + (bytes[i] - '0');
    }
    if (value >= 0) list[k] = value;
}

QString Span_Text(const TLexPipe& lexer, qint32 from, qint32 to) {
    return lexer.Skips_Value_Texts() ? QString() : lexer.Text_Of(from, to - from);
}

// Value 1 or 2 of an ordinary line, a..b, as its kind reads it.
void Fill_Value(TParamType type, qint32 a, qint32 b, const TLexPipe& lexer, qint32& value,
                T_ComDevice::List& list, QString& text) {
    switch (type) {
    case ptDig:
        value = a;
        break;
    case ptDigPlus:
        Fill_List(list, lexer.Bytes(), a, b);
        break;
    default:
        text = Span_Text(lexer, a, b);
        break;
    }
}

// The values of an ordinary line into an entry of its parameter, made ready for it.
void Fill_Entry(T_ComDevice& e, const TParamImage& p, const TLineCut& cut, const TLexPipe& lexer) {
    if ((cut.Flags & TLineCut::Has_Value1) == 0) return;
    Fill_Value(p.Type1, cut.A1, cut.B1, lexer, e.Value1, e.List1, e.Text1);
    if ((cut.Flags & TLineCut::Has_Value2) == 0) return;
    Fill_Value(p.Type2, cut.A2, cut.B2, lexer, e.Value2, e.List2, e.Text2);
}

// The row the line's key has for the device, when it is a parameter's; -1 otherwise.
int ParamRow(const TKeyTable& keys, const TLineCut& cut, int device) {
    const int row = keys.Row(cut.Slot, device);
    return row >= 0 && Param_Images[row].Id != ParamId::Header ? row : -1;
}

} // namespace

TLineCursor::TLineCursor(const TLexPipe& lexer, const TTextCut* cut)
    : m_keys(Key_Table()), m_bytes(lexer.Bytes()), m_size(lexer.Size()) {
    if (!cut || !cut->Of(m_bytes, m_size)) return;
    m_lines = cut->Lines().data();
    m_count = cut->Lines().size();
    m_covered = cut->Covered();
}

const TLineCut& TLineCursor::Cut_Own(qsizetype start) {
    Cut_Key(m_keys, m_bytes, m_size, start, m_own);
    return m_own;
}

// Only a line of its own lacks its end or values.
const TLineCut& TLineCursor::Cut_Own_End() {
    Cut_End(m_bytes, m_size, m_own);
    return m_own;
}

const TLineCut& TLineCursor::Cut_Own_Values() {
    Cut_Values(m_keys, m_bytes, m_size, m_own);
    return m_own;
}

void Read_Ordinary_Lines(TLexPipe& lexer, T_ComDevice& scratch, T_ComDevice_Config& doc,
                         quint8 device, TLineCursor& lines, TLastLine& last) {
    const TKeyTable& keys = lines.Keys();
    // Without the table every key is looked up by the lexemes.
    if (lexer.Handing_Back() || !keys.Usable(device)) return;
    const char* bytes = lexer.Bytes();
    const qsizetype size = lexer.Size();
    qsizetype start = Skip_Empty(bytes, lexer.Position(), size);
    // At the end, or at a line the lexemes read: they go on from its first word.
    for (;; start = Skip_Empty(bytes, start, size)) {
        if (start == size) break;
        const TLineCut& key = lines.Line(start);
        const int row = ParamRow(keys, key, device);
        const qint32 index =
            row < 0 ? -1 : Key_Index({TKeyDigits::TKind(key.Digits_Kind), key.Digits}, row);
        if (index < 0) {
            // No parameter line: the lexemes skip it whole, unless a "$" lets them read on.
            const TLineCut& line = lines.End_Of(key);
            if (line.Next < 0) break;
            start = line.Next;
            continue;
        }
        const TLineCut& line = lines.Values_Of(key);
        if ((line.Flags & TLineCut::Ordinary) == 0) break;
        const TParamImage& p = Param_Images[row];
        T_ComDevice& e = Target_Of(doc, scratch, p, index);
        // A line the document has no entry for is read and dropped: the scratch entry is
        // reset when the parse ends, so it need not take the values.
        if (&e != &scratch) {
            Start_Entry(e, p, device, index);
            Fill_Entry(e, p, line, lexer);
            Finish_Entry(e, p, true);
        }
        last = {true, device, p.Id, index};
        start = line.Next;
    }
    lexer.Continue_At(start);
}

void Pass_Empty_Lines(TLexPipe& lexer) {
    if (!lexer.Handing_Back())
        lexer.Continue_At(Skip_Empty(lexer.Bytes(), lexer.Position(), lexer.Size()));
}

} // namespace Analyz::Detail

namespace Analyz {

using namespace Detail;

TTextCut::TTextCut(const QByteArray& bytes) : m_bytes(bytes), m_made(true) {
    const char* text = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    const TKeyTable& keys = Key_Table();
    // Positions are kept in 32 bits; larger texts, and every text when the table cannot
    // hold the keys, are cut as they are read.
    if (size >= std::numeric_limits<qint32>::max() || !keys.Usable()) return;
    // Lines are padded to 45 columns: room for lines of 32 bytes is mostly enough.
    m_lines.reserve(static_cast<std::size_t>(std::min<qsizetype>(size / 32 + 16, Max_Lines)));
    qsizetype pos = 0;
    while (static_cast<int>(m_lines.size()) < Max_Lines) {
        const qsizetype start = Skip_Empty(text, pos, size);
        if (start == size) {
            m_covered = size;
            return;
        }
        TLineCut& line = m_lines.emplace_back();
        Cut_Key(keys, text, size, start, line);
        if (line.Slot >= 0) Cut_Values(keys, text, size, line);
        if ((line.Flags & TLineCut::End_Cut) == 0) Cut_End(text, size, line);
        // A line with a "$" ends at its line end all the same.
        pos = line.Next >= 0 ? line.Next : First_Stop<Line_Ends>(text, start, size, Line_End);
        m_covered = pos;
    }
}

} // namespace Analyz
