#include "analyz.h"

#include "paramschema.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

using namespace u_DevCommand_Base;

namespace Analyz {

namespace {

template <class C> bool IsDigit(C c) {
    return c >= '0' && c <= '9';
}

template <class C> char16_t AsciiLower(C c) {
    const auto u = static_cast<char16_t>(c);
    return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
}

QChar AsciiUpper(QChar c) {
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

// The code units of a lexeme's text as the key lookup sees them: the string's own, or the
// bytes of the lexer (where every character above ASCII is a byte above ASCII).
template <class C> struct TChars {
    const C* Data;
    qsizetype Size;
};

TChars<char16_t> CharsOf(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.constData()), s.size()};
}

TChars<unsigned char> CharsOf(const TLexPipe& lexer, const TLexView& l) {
    return {reinterpret_cast<const unsigned char*>(lexer.Bytes()) + l.From, l.Size};
}

// The text of the characters from..to of the lexer's text without the blanks at its ends;
// only the blank counts as white space in the configuration text.
QString TrimmedText(const TLexPipe& lexer, qsizetype from, qsizetype to, bool leading) {
    const char* bytes = lexer.Bytes();
    while (leading && from < to && bytes[from] == ' ')
        ++from;
    while (to > from && bytes[to - 1] == ' ')
        --to;
    return lexer.Text_Of(from, to - from);
}

QString ValueWord(const TLexPipe& lexer, const TLexView& l) {
    return TrimmedText(lexer, l.From, l.From + l.Size, true);
}

QString LineValue(const TLexPipe& lexer, const TLexView& l) {
    return TrimmedText(lexer, l.From, l.From + l.Size, false);
}

QString TrimTrailingBlanks(const QString& s) {
    qsizetype to = s.size();
    while (to > 0 && s.at(to - 1) == u' ')
        --to;
    return s.left(to);
}

bool RowAppliesTo(const TParamImage& row, int device) {
    return row.Devices.Contains(0) || (device > 0 && row.Devices.Contains(device));
}

// A line value after its lead lexeme (normally the "-").
QString ReadRestOfLine(TLexPipe& lexer) {
    const quint8 lead = lexer.Next(lmNormal).Kind;
    if (lead == lkEol || lead == lkEof) return {};
    return LineValue(lexer, lexer.Next(lmLine));
}

// The same, when the value is of no use: the line is passed over.
void SkipRestOfLine(TLexPipe& lexer) {
    const quint8 lead = lexer.Next(lmNormal).Kind;
    if (lead != lkEol && lead != lkEof) lexer.Next(lmLine);
}

bool ReadList(TLexPipe& lexer, T_ComDevice::List& list, bool eolAfterNumberEnds) {
    for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
        const TLexView& l = lexer.Next(lmNormal);
        if (l.Kind == lkNumber) {
            list[k] = l.Value;
            const quint8 next = lexer.Next(lmNormal).Kind;
            if (next == lkComma) continue;
            lexer.Back_Lexema();
            if (next == lkDot) return true;
            if (next == lkEol) return eolAfterNumberEnds;
            return false;
        }
        if (l.Kind == lkComma) continue;
        if (l.Kind == lkDot) {
            lexer.Back_Lexema();
            return true;
        }
        if (l.Kind == lkEol) return true;
        lexer.Back_Lexema();
        return false;
    }
    return true;
}

bool ExpectKind(TLexPipe& lexer, quint8 kind) {
    if (lexer.Next(lmNormal).Kind == kind) return true;
    lexer.Back_Lexema();
    return false;
}

// Every line starts with a word to look up. No key holds a digit, so the key of a word can
// only be the word up to its first digit, in any case: the rows are kept by that text, the
// first row in table order for each device type 0..39.
class TKeyTable {
public:
    static constexpr int Devices = 40;

    TKeyTable() {
        for (auto& rows : m_rows)
            rows.fill(-1);
        for (int row = 0; row < SchemaSize; ++row) {
            const TParamImage& p = Param_Images[row];
            if (p.Key.isEmpty()) continue;
            const int slot = SlotFor(p.Key);
            if (slot < 0) return; // a key the table cannot hold: every lookup scans instead
            for (int d = 0; d < Devices; ++d) {
                if (m_rows[d][slot] < 0 && RowAppliesTo(p, d)) m_rows[d][slot] = qint16(row);
            }
        }
        m_usable = true;
    }

    bool Usable(int device) const { return m_usable && device >= 0 && device < Devices; }

    // The row of the word whose text before its first digit is prefix; -1 when none.
    template <class C> int Row(TChars<C> prefix, int device) const {
        const int slot = prefix.Size == 2 ? TwoLetterSlot(prefix) : LongSlot(prefix);
        return slot < 0 ? -1 : m_rows[device][slot];
    }

private:
    static constexpr int MaxSlots = 255;

    static int Code(char16_t c) { return c < 0x80 ? AsciiLower(c) : -1; }

    template <class C> int TwoLetterSlot(TChars<C> prefix) const {
        const int a = Code(static_cast<char16_t>(prefix.Data[0]));
        const int b = Code(static_cast<char16_t>(prefix.Data[1]));
        return a < 0 || b < 0 ? -1 : m_twoLetters[a * 128 + b] - 1;
    }

    template <class C> int LongSlot(TChars<C> prefix) const {
        for (std::size_t slot = 0; slot < m_long.size(); ++slot) {
            const QString& key = m_long[slot];
            if (key.isEmpty() || key.size() != prefix.Size) continue;
            qsizetype i = 0;
            while (i < prefix.Size && AsciiLower(prefix.Data[i]) == key.at(i).unicode())
                ++i;
            if (i == prefix.Size) return static_cast<int>(slot);
        }
        return -1;
    }

    // The slot of a key, made on first sight; -1 when the key has a digit or the table is
    // full.
    int SlotFor(QStringView key) {
        QString lower;
        for (QChar c : key) {
            if (IsDigit(c.unicode()) || c.unicode() >= 0x80) return -1;
            lower += QChar(AsciiLower(c.unicode()));
        }
        const TChars<char16_t> chars{reinterpret_cast<const char16_t*>(lower.constData()),
                                     lower.size()};
        int slot = lower.size() == 2 ? TwoLetterSlot(chars) : LongSlot(chars);
        if (slot >= 0) return slot;
        if (m_long.size() >= MaxSlots) return -1;
        slot = static_cast<int>(m_long.size());
        m_long.push_back(lower.size() == 2 ? QString() : lower);
        if (lower.size() == 2)
            m_twoLetters[lower.at(0).unicode() * 128 + lower.at(1).unicode()] = quint8(slot + 1);
        return slot;
    }

    std::array<quint8, 128 * 128> m_twoLetters{}; // slot + 1 of a two-letter key
    std::vector<QString> m_long;                  // by slot: the longer keys (empty: two letters)
    std::array<std::array<qint16, MaxSlots>, Devices> m_rows;
    bool m_usable = false;
};

const TKeyTable& KeyTable() {
    static const TKeyTable table;
    return table;
}

// The key starts the text and is followed by nothing or a digit; letters in any case.
template <class C> bool KeyStarts(const TParamImage& p, TChars<C> text) {
    if (p.Key.isEmpty() || text.Size < p.Key.size()) return false;
    for (qsizetype i = 0; i < p.Key.size(); ++i) {
        if (AsciiLower(text.Data[i]) != AsciiLower(p.Key.at(i).unicode())) return false;
    }
    return text.Size == p.Key.size() || IsDigit(text.Data[p.Key.size()]);
}

template <class C> int KeyRow(TChars<C> text, int device) {
    if (text.Size == 0) return -1;
    const TKeyTable& table = KeyTable();
    if (table.Usable(device)) {
        qsizetype n = 0;
        while (n < text.Size && !IsDigit(text.Data[n]))
            ++n;
        return table.Row(TChars<C>{text.Data, n}, device);
    }
    for (int row = 0; row < SchemaSize; ++row) {
        const TParamImage& p = Param_Images[row];
        if (RowAppliesTo(p, device) && KeyStarts(p, text)) return row;
    }
    return -1;
}

template <class C> qint32 KeyIndexOf(TChars<C> text, int row) {
    const TParamImage& p = Param_Images[row];
    if (!p.IsNumbered()) return 0;
    if (text.Size <= p.Key.size()) return p.First_Index;
    qint64 value = 0;
    for (qsizetype i = p.Key.size(); i < text.Size; ++i) {
        if (!IsDigit(text.Data[i])) return -1;
        // Saturate: a long run of digits must never wrap onto a real index.
        value =
            std::min<qint64>(value * 10 + (text.Data[i] - '0'), std::numeric_limits<qint32>::max());
    }
    return p.HoldsIndex(static_cast<qint32>(value)) ? static_cast<qint32>(value) : -1;
}

// A word of the lexer that is the key of a parameter line: its row, or -1.
int ParamKeyRow(const TLexPipe& lexer, const TLexView& l, int device) {
    if (l.Kind != lkWord) return -1;
    const int row = KeyRow(CharsOf(lexer, l), device);
    return row >= 0 && Param_Images[row].Id != 0 ? row : -1;
}

// The text before the first parameter line; it becomes the version text when the
// configuration has no version line of its own.
class Header {
public:
    bool IsOpen() const { return m_open; }
    void Close() { m_open = false; }
    QString Text() const { return m_text; }

    // Takes a lexeme while the header is open; false when it is a key to handle. A word
    // takes the rest of its line with it, and l is then the lexeme of that rest.
    bool Take(TLexPipe& lexer, const TLexView& l, int device) {
        switch (l.Kind) {
        case lkEol:
            if (!m_text.isEmpty()) m_open = false;
            return true;
        case lkEof:
            m_open = false;
            return true;
        case lkDot:
            Append(u".", false);
            return true;
        case lkComma:
            Append(u",", false);
            return true;
        case lkMinus:
            Append(u"-", false);
            return true;
        case lkNumber:
            Append(QString::number(l.Value), true);
            return true;
        default:
            break;
        }
        if (ParamKeyRow(lexer, l, device) >= 0) {
            m_open = false;
            return false;
        }
        TakeWordLine(lexer, lexer.Text_Of(l));
        return true;
    }

private:
    void TakeWordLine(TLexPipe& lexer, QString line) {
        const TLexView& rest = lexer.Next(lmLine);
        const QString text = lexer.Text_Of(rest);
        // The blank that ended the word was dropped by the lexer; punctuation was not.
        if (!text.isEmpty() && !QStringView(u",-.;").contains(text.front())) line += u' ';
        Append(TrimTrailingBlanks(line + text), true);
        if (rest.Kind == lkEof) m_open = false;
    }

    void Append(QStringView piece, bool wordLike) {
        if (wordLike && m_lastWordLike) m_text += u' ';
        m_text += piece;
        m_lastWordLike = wordLike;
    }

    QString m_text;
    bool m_open = true;
    bool m_lastWordLike = false;
};

// --- Column readers over the lexer's views ---

bool Column1Int(TLexPipe& lexer, qint32& value) {
    if (!ExpectKind(lexer, lkMinus)) return false;
    const TLexView& l = lexer.Next(lmNormal);
    switch (l.Kind) {
    case lkEol:
        value = 0;
        return true;
    case lkNumber:
        value = l.Value;
        return true;
    case lkDot:
    case lkComma:
        value = 0;
        lexer.Back_Lexema();
        return true;
    default:
        lexer.Back_Lexema();
        return false;
    }
}

bool Column1Word(TLexPipe& lexer, QString& text) {
    if (!ExpectKind(lexer, lkMinus)) return false;
    const TLexView& l = lexer.Next(lmWord);
    switch (l.Kind) {
    case lkEol:
        text.clear();
        return true;
    case lkWord:
        text = ValueWord(lexer, l);
        return true;
    case lkDot:
        text.clear();
        lexer.Back_Lexema();
        return true;
    default:
        lexer.Back_Lexema();
        return false;
    }
}

bool Column1List(TLexPipe& lexer, T_ComDevice::List& list, int row) {
    if (!ExpectKind(lexer, lkMinus)) return false;
    return ReadList(lexer, list, Param_Images[row].Type2 == ptNone);
}

bool Column2Int(TLexPipe& lexer, qint32& value) {
    const quint8 first = lexer.Next(lmNormal).Kind;
    if (first == lkEol) {
        value = 0;
        return true;
    }
    if (first != lkDot) {
        lexer.Back_Lexema();
        return false;
    }
    const TLexView& l = lexer.Next(lmNormal);
    if (l.Kind == lkEol || l.Kind == lkNumber) {
        value = l.Kind == lkNumber ? l.Value : 0;
        return true;
    }
    lexer.Back_Lexema();
    return false;
}

bool Column2Word(TLexPipe& lexer, QString& text) {
    const quint8 first = lexer.Next(lmNormal).Kind;
    if (first == lkEol) {
        text.clear();
        return true;
    }
    if (first != lkDot) {
        lexer.Back_Lexema();
        return false;
    }
    const TLexView& l = lexer.Next(lmWord);
    if (l.Kind == lkEol || l.Kind == lkWord) {
        text = l.Kind == lkWord ? ValueWord(lexer, l) : QString();
        return true;
    }
    lexer.Back_Lexema();
    return false;
}

bool Column2List(TLexPipe& lexer, T_ComDevice::List& list) {
    if (!ExpectKind(lexer, lkDot)) return false;
    return ReadList(lexer, list, true);
}

bool ReadColumn1(TLexPipe& lexer, T_ComDevice& e, int row) {
    switch (Param_Images[row].Type1) {
    case ptDig:
        return Column1Int(lexer, e.Value1);
    case ptStrPlus:
        e.Text1 = ReadRestOfLine(lexer);
        return true;
    case ptDigPlus:
        return Column1List(lexer, e.List1, row);
    default:
        return Column1Word(lexer, e.Text1);
    }
}

void ReadColumn2(TLexPipe& lexer, T_ComDevice& e, int row) {
    switch (Param_Images[row].Type2) {
    case ptDig:
        Column2Int(lexer, e.Value2);
        break;
    case ptStr:
        Column2Word(lexer, e.Text2);
        break;
    case ptStrPlus:
        e.Text2 = ReadRestOfLine(lexer);
        break;
    case ptDigPlus:
        Column2List(lexer, e.List2);
        break;
    default:
        break;
    }
}

// The entry a line of the row fills: its place in the document, or the scratch entry when
// the document holds no entry of that index (the line is then read and dropped).
T_ComDevice& TargetOf(T_ComDevice_Config& doc, T_ComDevice& scratch, const TParamImage& p,
                      qint32 index) {
    std::vector<T_ComDevice>& entries = doc.Entries(p.Id);
    const qint64 pos = qint64{index} - p.First_Index;
    return pos >= 0 && pos < static_cast<qint64>(entries.size()) ? entries[pos] : scratch;
}

// What a line overwrites before its values are read: every value gets its default, and a
// list the row reads starts empty. Lists the row has no column for are left as they are.
void StartEntry(T_ComDevice& e, const TParamImage& p, quint8 device, qint32 index) {
    e.Device = device;
    e.Id = p.Id;
    e.Index = index;
    e.Loaded = 0;
    e.Text1.clear();
    e.Text2.clear();
    e.Value1 = p.Def1;
    e.Value2 = p.Def2;
    if (p.Type1 == ptDigPlus) e.List1.fill(0);
    if (p.Type2 == ptDigPlus) e.List2.fill(0);
}

// Unwritten flash bytes (FF) at the end of the site address read as blanks, and trailing
// blanks are no part of a value: drop the whole tail of both, so the address reads the
// same after it has been written once.
void DropUnwrittenTail(QString& text) {
    qsizetype i = text.size();
    while (i > 0 && (text.at(i - 1) == QChar(u'\u044F') || text.at(i - 1) == u' '))
        --i;
    text.truncate(i);
}

void Clamp(TParamType type, qint32 min, qint32 def, qint32 max, qint32& value,
           T_ComDevice::List& list) {
    if (min < 0) return; // a negative minimum means "take as read"
    if (type == ptDig && (value < min || value > max)) value = def;
    if (type == ptDigPlus) {
        for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
            if (list[k] < min || list[k] > max) list[k] = 0;
        }
    }
}

// Key codes are written reversed; inside they are held in display order.
void NormaliseKeyCode(QString& code) {
    if (code.contains(u'*')) {
        code = QString(12, u'*');
        return;
    }
    if (code.size() < 12) code += QString(12 - code.size(), u'0');
    for (QChar& c : code)
        c = AsciiUpper(c);
    std::reverse(code.begin(), code.end());
}

// Out-of-range values take their defaults; key codes and phones without a call mode are
// brought to the form the document holds.
void Normalise(T_ComDevice& e, const TParamImage& p) {
    Clamp(p.Type1, p.Min1, p.Def1, p.Max1, e.Value1, e.List1);
    Clamp(p.Type2, p.Min2, p.Def2, p.Max2, e.Value2, e.List2);
    if (p.Id == 68 && !e.Text2.isEmpty()) NormaliseKeyCode(e.Text2);
    if (p.Id == 79 && e.Value1 == 0) e.Text2.clear();
}

// Reads one parameter line into its entry and answers it; nothing when its index is no
// index of the row.
T_ComDevice* ParseEntryLine(TLexPipe& lexer, T_ComDevice& scratch, T_ComDevice_Config& doc,
                            const TLexView& key, int row, quint8 device) {
    const TParamImage& p = Param_Images[row];
    const qint32 index = KeyIndexOf(CharsOf(lexer, key), row);
    if (index < 0) {
        SkipRestOfLine(lexer);
        return nullptr;
    }
    T_ComDevice& e = TargetOf(doc, scratch, p, index);
    StartEntry(e, p, device, index);
    if (ReadColumn1(lexer, e, row)) ReadColumn2(lexer, e, row);
    if (p.Id == 99) DropUnwrittenTail(e.Text1);
    Normalise(e, p);
    e.Loaded = &e == &scratch ? 0 : 1;
    return &e;
}

// The scratch entry ends a parse as if every line had passed through it: made for the
// last line's parameter and index, with nothing of its own.
void EndScratch(T_ComDevice& scratch, const T_ComDevice* last) {
    if (!last) return;
    scratch.Device = last->Device;
    scratch.Id = last->Id;
    scratch.Index = last->Index;
    scratch.Reset();
}

// The lexeme a public column reader ends on, for its caller.
bool Reported(const TLexPipe& lexer, TLexema& out, bool result) {
    const TLexView& l = lexer.Current();
    out.Kind = l.Kind;
    out.Value = l.Value;
    out.Text = lexer.Text_Of(l);
    return result;
}

} // namespace

void Parse_Config_Text(T_ComDevice& scratch, TLexPipe& lexer, T_ComDevice_Config& doc,
                       quint8 device) {
    if (device == DeviceCurrent) device = Get_Current_Device();
    Header header;
    doc.Clear_Loaded_SMS_Events_2();
    doc.Set_Version(QString());
    const T_ComDevice* last = nullptr;
    for (;;) {
        const TLexView& l = lexer.Next(lmNormal);
        if (header.IsOpen() && header.Take(lexer, l, device)) {
            if (l.Kind == lkEof) break;
            continue;
        }
        if (l.Kind == lkEol) continue;
        if (l.Kind == lkEof) break;
        const int row = ParamKeyRow(lexer, l, device);
        if (row < 0) {
            SkipRestOfLine(lexer);
            continue;
        }
        header.Close();
        if (const T_ComDevice* e = ParseEntryLine(lexer, scratch, doc, l, row, device)) last = e;
    }
    EndScratch(scratch, last);
    const QString headerText = header.Text().isEmpty() ? QStringLiteral("??????") : header.Text();
    if (doc.Get_Version().isEmpty()) doc.Set_Version(headerText);
    Reset_Count_Caches();
}

void Parse_Config_Text(const QString& text, T_ComDevice_Config& doc, quint8 device) {
    TLexPipe lexer;
    lexer.Set_Text(text);
    T_ComDevice scratch;
    Parse_Config_Text(scratch, lexer, doc, device);
}

void Parse_Config_Bytes(const QByteArray& bytes, T_ComDevice_Config& doc, quint8 device) {
    TLexPipe lexer;
    lexer.Set_Bytes(bytes);
    T_ComDevice scratch;
    Parse_Config_Text(scratch, lexer, doc, device);
}

int Find_Key_Row(const TLexema& lexeme, int device) {
    return KeyRow(CharsOf(lexeme.Text), device);
}

qint32 Get_Key_Index(const TLexema& lexeme, int row) {
    return KeyIndexOf(CharsOf(lexeme.Text), row);
}

bool Read_Column1_Int(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    return Reported(lexer, l, Column1Int(lexer, scratch.Value1));
}

bool Read_Column1_Word(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    return Reported(lexer, l, Column1Word(lexer, scratch.Text1));
}

bool Read_Column1_Line(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    scratch.Text1 = ReadRestOfLine(lexer);
    return Reported(lexer, l, true);
}

bool Read_Column1_List(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row) {
    return Reported(lexer, l, Column1List(lexer, scratch.List1, row));
}

bool Read_Column2_Int(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    return Reported(lexer, l, Column2Int(lexer, scratch.Value2));
}

bool Read_Column2_Word(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    return Reported(lexer, l, Column2Word(lexer, scratch.Text2));
}

bool Read_Column2_Line(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    scratch.Text2 = ReadRestOfLine(lexer);
    return Reported(lexer, l, true);
}

bool Read_Column2_List(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    return Reported(lexer, l, Column2List(lexer, scratch.List2));
}

void Store_Item(T_ComDevice& scratch, T_ComDevice_Config& doc, int row) {
    const TParamImage& p = Param_Images[row];
    Normalise(scratch, p);
    T_ComDevice& target = TargetOf(doc, scratch, p, scratch.Index);
    // The scratch texts are cleared right after: hand them over instead of copying.
    if (&target != &scratch) target.Assign(std::move(scratch));
    scratch.Reset();
}

} // namespace Analyz
