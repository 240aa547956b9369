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

// The key starts the text and is followed by nothing or a digit; letters in any case.
template <class C> bool KeyStarts(const TParamImage& p, TChars<C> text) {
    if (p.Key.isEmpty() || text.Size < p.Key.size()) return false;
    for (qsizetype i = 0; i < p.Key.size(); ++i) {
        if (AsciiLower(text.Data[i]) != AsciiLower(p.Key.at(i).unicode())) return false;
    }
    return text.Size == p.Key.size() || IsDigit(text.Data[p.Key.size()]);
}

// Every line starts with a word to look up: keep, per device type 0..39 and lower-cased
// first letter, the rows that can match, in table order.
constexpr int IndexedDevices = 40;
using KeyRows = std::array<std::vector<qint16>, 128>;

const std::array<KeyRows, IndexedDevices>& KeyIndex() {
    static const auto index = [] {
        std::array<KeyRows, IndexedDevices> all;
        for (int d = 0; d < IndexedDevices; ++d) {
            for (int row = 0; row < SchemaSize; ++row) {
                const TParamImage& p = Param_Images[row];
                if (!p.Key.isEmpty() && RowAppliesTo(p, d))
                    all[d][AsciiLower(p.Key.at(0).unicode()) & 0x7F].push_back(
                        static_cast<qint16>(row));
            }
        }
        return all;
    }();
    return index;
}

template <class C> int KeyRow(TChars<C> text, int device) {
    if (text.Size == 0) return -1;
    if (device >= 0 && device < IndexedDevices) {
        const char16_t first = AsciiLower(text.Data[0]);
        if (first >= 0x80) return -1; // every key is ASCII
        for (qint16 row : KeyIndex()[device][first]) {
            if (KeyStarts(Param_Images[row], text)) return row;
        }
        return -1;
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

// Set_Id without its Reset: the values come from the row here, and after Store_Item
// the lists are clear already (Store_Item resets the scratch entry).
void StartEntry(T_ComDevice& scratch, const TParamImage& p, quint8 device, bool listsClear) {
    scratch.Device = device;
    scratch.Id = p.Id;
    scratch.Loaded = 0;
    scratch.Text1.clear();
    scratch.Text2.clear();
    scratch.Value1 = p.Def1;
    scratch.Value2 = p.Def2;
    if (!listsClear) {
        scratch.List1.fill(0);
        scratch.List2.fill(0);
    }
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

// True when the line was stored.
bool ParseEntryLine(TLexPipe& lexer, T_ComDevice& scratch, T_ComDevice_Config& doc,
                    const TLexView& key, int row, quint8 device, bool listsClear) {
    const TParamImage& p = Param_Images[row];
    const qint32 index = KeyIndexOf(CharsOf(lexer, key), row);
    if (index < 0) {
        SkipRestOfLine(lexer);
        return false;
    }
    scratch.Set_Index(index);
    StartEntry(scratch, p, device, listsClear);
    if (ReadColumn1(lexer, scratch, row)) ReadColumn2(lexer, scratch, row);
    if (p.Id == 99) DropUnwrittenTail(scratch.Text1);
    Store_Item(scratch, doc, row);
    scratch.Loaded = 0;
    return true;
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
    bool listsClear = false;
    for (;;) {
        const TLexView& l = lexer.Next(lmNormal);
        if (header.IsOpen() && header.Take(lexer, l, device)) {
            if (l.Kind == lkEof) break;
            continue;
        }
        if (l.Kind == lkEol) continue;
        if (l.Kind == lkEof) break;
        const int row = ParamKeyRow(lexer, l, device);
        if (row >= 0) {
            header.Close();
            if (ParseEntryLine(lexer, scratch, doc, l, row, device, listsClear)) listsClear = true;
        } else {
            SkipRestOfLine(lexer);
        }
    }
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
    const auto clamp = [](TParamType type, qint32 min, qint32 def, qint32 max, qint32& value,
                          T_ComDevice::List& list) {
        if (min < 0) return; // a negative minimum means "take as read"
        if (type == ptDig && (value < min || value > max)) value = def;
        if (type == ptDigPlus) {
            for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
                if (list[k] < min || list[k] > max) list[k] = 0;
            }
        }
    };
    clamp(p.Type1, p.Min1, p.Def1, p.Max1, scratch.Value1, scratch.List1);
    clamp(p.Type2, p.Min2, p.Def2, p.Max2, scratch.Value2, scratch.List2);
    if (p.Id == 68 && !scratch.Text2.isEmpty()) {
        // Key codes are written reversed; inside they are held in display order.
        QString& code = scratch.Text2;
        if (code.contains(u'*')) {
            code = QString(12, u'*');
        } else {
            if (code.size() < 12) code += QString(12 - code.size(), u'0');
            for (QChar& c : code)
                c = AsciiUpper(c);
            std::reverse(code.begin(), code.end());
        }
    }
    if (p.Id == 79 && scratch.Value1 == 0) scratch.Text2.clear();
    std::vector<T_ComDevice>& entries = doc.Entries(p.Id);
    const qint64 pos = qint64{scratch.Index} - p.First_Index;
    // The scratch texts are cleared right after: hand them over instead of copying.
    if (pos >= 0 && pos < static_cast<qint64>(entries.size()))
        entries[pos].Assign(std::move(scratch));
    scratch.Reset();
}

} // namespace Analyz
