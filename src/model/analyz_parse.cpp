#include "analyz.h"

#include "paramschema.h"

#include <array>
#include <limits>
#include <utility>
#include <vector>

using namespace u_DevCommand_Base;

namespace Analyz {

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QChar AsciiLower(QChar c) {
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

QChar AsciiUpper(QChar c) {
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

// Only the blank counts as white space in the configuration text.
QString TrimBlanks(const QString& s) {
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s.at(from) == u' ')
        ++from;
    while (to > from && s.at(to - 1) == u' ')
        --to;
    return s.mid(from, to - from);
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

// Reads a line value after its lead lexeme; skips the line when the result is unused.
QString ReadRestOfLine(TLexPipe& lexer, TLexema& l) {
    lexer.Next_Lexema(lmNormal, l);
    if (l.Kind == lkEol || l.Kind == lkEof) return {};
    lexer.Next_Lexema(lmLine, l);
    return TrimTrailingBlanks(l.Text);
}

bool ReadList(TLexPipe& lexer, T_ComDevice::List& list, TLexema& l, bool eolAfterNumberEnds) {
    for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
        lexer.Next_Lexema(lmNormal, l);
        if (l.Kind == lkNumber) {
            list[k] = l.Value;
            lexer.Next_Lexema(lmNormal, l);
            if (l.Kind == lkComma) continue;
            lexer.Back_Lexema();
            if (l.Kind == lkDot) return true;
            if (l.Kind == lkEol) return eolAfterNumberEnds;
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

bool ExpectKind(TLexPipe& lexer, TLexema& l, quint8 kind) {
    lexer.Next_Lexema(lmNormal, l);
    if (l.Kind == kind) return true;
    lexer.Back_Lexema();
    return false;
}

// The text before the first parameter line; it becomes the version text when the
// configuration has no version line of its own.
class Header {
public:
    bool IsOpen() const { return m_open; }
    void Close() { m_open = false; }
    QString Text() const { return m_text; }

    // Takes a lexeme while the header is open; false when it is a key to handle.
    bool Take(TLexPipe& lexer, TLexema& l, int device) {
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
        const int row = Find_Key_Row(l, device);
        if (row >= 0 && Param_Images[row].Id != 0) {
            m_open = false;
            return false;
        }
        QString line = l.Text;
        lexer.Next_Lexema(lmLine, l);
        // The blank that ended the word was dropped by the lexer; punctuation was not.
        if (!l.Text.isEmpty() && !QStringView(u",-.;").contains(l.Text.front())) line += u' ';
        Append(TrimTrailingBlanks(line + l.Text), true);
        if (l.Kind == lkEof) m_open = false;
        return true;
    }

private:
    void Append(QStringView piece, bool wordLike) {
        if (wordLike && m_lastWordLike) m_text += u' ';
        m_text += piece;
        m_lastWordLike = wordLike;
    }

    QString m_text;
    bool m_open = true;
    bool m_lastWordLike = false;
};

bool ReadColumn1(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row) {
    switch (Param_Images[row].Type1) {
    case ptDig:
        return Read_Column1_Int(lexer, scratch, l, row);
    case ptStrPlus:
        return Read_Column1_Line(lexer, scratch, l, row);
    case ptDigPlus:
        return Read_Column1_List(lexer, scratch, l, row);
    default:
        return Read_Column1_Word(lexer, scratch, l, row);
    }
}

void ReadColumn2(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row) {
    switch (Param_Images[row].Type2) {
    case ptDig:
        Read_Column2_Int(lexer, scratch, l, row);
        break;
    case ptStr:
        Read_Column2_Word(lexer, scratch, l, row);
        break;
    case ptStrPlus:
        Read_Column2_Line(lexer, scratch, l, row);
        break;
    case ptDigPlus:
        Read_Column2_List(lexer, scratch, l, row);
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

// True when the line was stored.
bool ParseEntryLine(TLexPipe& lexer, T_ComDevice& scratch, T_ComDevice_Config& doc, TLexema& l,
                    int row, quint8 device, bool listsClear) {
    const TParamImage& p = Param_Images[row];
    const qint32 index = Get_Key_Index(l, row);
    if (index < 0) {
        ReadRestOfLine(lexer, l);
        return false;
    }
    scratch.Set_Index(index);
    StartEntry(scratch, p, device, listsClear);
    if (ReadColumn1(lexer, scratch, l, row)) ReadColumn2(lexer, scratch, l, row);
    if (p.Id == 99) {
        // Unwritten flash bytes (FF) at the end of the site address read as blanks, and
        // trailing blanks are no part of a value: drop the whole tail of both, so the
        // address reads the same after it has been written once.
        qsizetype i = scratch.Text1.size();
        while (i > 0 &&
               (scratch.Text1.at(i - 1) == QChar(u'\u044F') || scratch.Text1.at(i - 1) == u' '))
            --i;
        scratch.Text1.truncate(i);
    }
    Store_Item(scratch, doc, row);
    scratch.Loaded = 0;
    return true;
}

} // namespace

void Parse_Config_Text(T_ComDevice& scratch, TLexPipe& lexer, T_ComDevice_Config& doc,
                       quint8 device) {
    if (device == DeviceCurrent) device = Get_Current_Device();
    Header header;
    doc.Clear_Loaded_SMS_Events_2();
    doc.Set_Version(QString());
    TLexema l;
    bool listsClear = false;
    for (;;) {
        lexer.Next_Lexema(lmNormal, l);
        if (header.IsOpen() && header.Take(lexer, l, device)) {
            if (l.Kind == lkEof) break;
            continue;
        }
        if (l.Kind == lkEol) continue;
        if (l.Kind == lkEof) break;
        const int row = l.Kind == lkWord ? Find_Key_Row(l, device) : -1;
        if (row >= 0 && Param_Images[row].Id != 0) {
            header.Close();
            if (ParseEntryLine(lexer, scratch, doc, l, row, device, listsClear)) listsClear = true;
        } else {
            ReadRestOfLine(lexer, l);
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

namespace {

// The key starts the text and is followed by nothing or a digit; letters in any case.
bool KeyStarts(const TParamImage& p, const QString& text) {
    if (p.Key.isEmpty() || text.size() < p.Key.size()) return false;
    for (qsizetype i = 0; i < p.Key.size(); ++i) {
        if (AsciiLower(text.at(i)) != AsciiLower(p.Key.at(i))) return false;
    }
    return text.size() == p.Key.size() || IsDigit(text.at(p.Key.size()));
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
                    all[d][AsciiLower(p.Key.at(0)).unicode() & 0x7F].push_back(
                        static_cast<qint16>(row));
            }
        }
        return all;
    }();
    return index;
}

} // namespace

int Find_Key_Row(const TLexema& lexeme, int device) {
    const QString& text = lexeme.Text;
    if (text.isEmpty()) return -1;
    if (device >= 0 && device < IndexedDevices) {
        const char16_t first = AsciiLower(text.at(0)).unicode();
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

qint32 Get_Key_Index(const TLexema& lexeme, int row) {
    const TParamImage& p = Param_Images[row];
    if (!p.IsNumbered()) return 0;
    const QStringView digits = QStringView(lexeme.Text).mid(p.Key.size());
    if (digits.isEmpty()) return p.First_Index;
    qint64 value = 0;
    for (QChar c : digits) {
        if (!IsDigit(c)) return -1;
        // Saturate: a long run of digits must never wrap onto a real index.
        value =
            std::min<qint64>(value * 10 + (c.unicode() - u'0'), std::numeric_limits<qint32>::max());
    }
    return p.HoldsIndex(static_cast<qint32>(value)) ? static_cast<qint32>(value) : -1;
}

bool Read_Column1_Int(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    if (!ExpectKind(lexer, l, lkMinus)) return false;
    lexer.Next_Lexema(lmNormal, l);
    switch (l.Kind) {
    case lkEol:
        scratch.Value1 = 0;
        return true;
    case lkNumber:
        scratch.Value1 = l.Value;
        return true;
    case lkDot:
    case lkComma:
        scratch.Value1 = 0;
        lexer.Back_Lexema();
        return true;
    default:
        lexer.Back_Lexema();
        return false;
    }
}

bool Read_Column1_Word(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    if (!ExpectKind(lexer, l, lkMinus)) return false;
    lexer.Next_Lexema(lmWord, l);
    switch (l.Kind) {
    case lkEol:
        scratch.Text1.clear();
        return true;
    case lkWord:
        scratch.Text1 = TrimBlanks(l.Text);
        return true;
    case lkDot:
        scratch.Text1.clear();
        lexer.Back_Lexema();
        return true;
    default:
        lexer.Back_Lexema();
        return false;
    }
}

bool Read_Column1_Line(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    scratch.Text1 = ReadRestOfLine(lexer, l);
    return true;
}

bool Read_Column1_List(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row) {
    if (!ExpectKind(lexer, l, lkMinus)) return false;
    return ReadList(lexer, scratch.List1, l, Param_Images[row].Type2 == ptNone);
}

bool Read_Column2_Int(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    lexer.Next_Lexema(lmNormal, l);
    if (l.Kind == lkEol) {
        scratch.Value2 = 0;
        return true;
    }
    if (l.Kind != lkDot) {
        lexer.Back_Lexema();
        return false;
    }
    lexer.Next_Lexema(lmNormal, l);
    if (l.Kind == lkEol || l.Kind == lkNumber) {
        scratch.Value2 = l.Kind == lkNumber ? l.Value : 0;
        return true;
    }
    lexer.Back_Lexema();
    return false;
}

bool Read_Column2_Word(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    lexer.Next_Lexema(lmNormal, l);
    if (l.Kind == lkEol) {
        scratch.Text2.clear();
        return true;
    }
    if (l.Kind != lkDot) {
        lexer.Back_Lexema();
        return false;
    }
    lexer.Next_Lexema(lmWord, l);
    if (l.Kind == lkEol || l.Kind == lkWord) {
        scratch.Text2 = l.Kind == lkWord ? TrimBlanks(l.Text) : QString();
        return true;
    }
    lexer.Back_Lexema();
    return false;
}

bool Read_Column2_Line(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    scratch.Text2 = ReadRestOfLine(lexer, l);
    return true;
}

bool Read_Column2_List(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    if (!ExpectKind(lexer, l, lkDot)) return false;
    return ReadList(lexer, scratch.List2, l, true);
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
