#include "analyz.h"

#include "analyz_entry.h"
#include "analyz_line.h"
#include "paramschema.h"

#include <utility>

using namespace u_DevCommand_Base;
using namespace Analyz::Detail;

namespace Analyz {

namespace {

QString ValueWord(const TLexPipe& lexer, const TLexView& l) {
    return Trimmed_Text(lexer, l.From, l.From + l.Size, TTrim::Both);
}

QString TrimTrailingBlanks(const QString& s) {
    qsizetype to = s.size();
    while (to > 0 && s.at(to - 1) == u' ')
        --to;
    return s.left(to);
}

// The rest-of-line value of a row after its lead lexeme (normally the "-"), without the
// blanks it drops at its end; a number that is no row drops them, as most rows do.
QString ReadRestOfLine(TLexPipe& lexer, int row) {
    const bool known = row >= 0 && row < static_cast<int>(Param_Images.size());
    const TTrim trim = known ? Rest_Of_Line_Trim(Param_Images[row].Id) : TTrim::Tail;
    const quint8 lead = lexer.Next(lmNormal).Kind;
    if (lead == lkEol || lead == lkEof) return {};
    const TLexView& l = lexer.Next(lmLine);
    return Trimmed_Text(lexer, l.From, l.From + l.Size, trim);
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

// A word of the lexer that is the key of a parameter line: its row, or -1.
int ParamKeyRow(const TLexPipe& lexer, const TLexView& l, int device) {
    if (l.Kind != lkWord) return -1;
    const int row = Key_Row(CharsOf(lexer.Bytes(), l.From, l.Size), device);
    return row >= 0 && Param_Images[row].Id != ParamId::Header ? row : -1;
}

// The text before the first parameter line; it becomes the version text when the
// configuration has no version line of its own.
class Header {
public:
    bool IsOpen() const { return m_open; }
    bool Empty() const { return m_text.isEmpty(); }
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
        e.Text1 = ReadRestOfLine(lexer, row);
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
        e.Text2 = ReadRestOfLine(lexer, row);
        break;
    case ptDigPlus:
        Column2List(lexer, e.List2);
        break;
    default:
        break;
    }
}

// Reads one parameter line into its entry and answers it; nothing when its index is no
// index of the row.
T_ComDevice* ParseEntryLine(TLexPipe& lexer, T_ComDevice& scratch, T_ComDevice_Config& doc,
                            const TLexView& key, int row, quint8 device) {
    const TParamImage& p = Param_Images[row];
    const qint32 index = Key_Index(CharsOf(lexer.Bytes(), key.From, key.Size), row);
    if (index < 0) {
        SkipRestOfLine(lexer);
        return nullptr;
    }
    T_ComDevice& e = Target_Of(doc, scratch, p, index);
    Start_Entry(e, p, device, index);
    if (ReadColumn1(lexer, e, row)) ReadColumn2(lexer, e, row);
    Finish_Entry(e, p, &e != &scratch);
    return &e;
}

// One parse of a whole text: ordinary lines straight into their entries (when direct),
// every other line lexeme by lexeme.
class TTextParse {
public:
    TTextParse(T_ComDevice& scratch, TLexPipe& lexer, T_ComDevice_Config& doc, quint8 device,
               bool direct, const TTextCut* cut)
        : m_scratch(scratch), m_lexer(lexer), m_doc(doc), m_device(device), m_direct(direct),
          m_lines(lexer, cut) {}

    // Reads lines, or a lexeme; false at the end of the text.
    bool Step() {
        if (m_direct && m_lineStart && !m_header.IsOpen())
            Read_Ordinary_Lines(m_lexer, m_scratch, m_doc, m_device, m_lines, m_last);
        if (m_direct && m_header.IsOpen() && m_header.Empty()) Pass_Empty_Lines(m_lexer);
        const TLexView& l = m_lexer.Next(lmNormal);
        m_lineStart = l.Kind == lkEol;
        if (m_header.IsOpen() && m_header.Take(m_lexer, l, m_device)) return l.Kind != lkEof;
        if (l.Kind == lkEol) return true;
        if (l.Kind == lkEof) return false;
        Lexeme_Line(l);
        return true;
    }

    // The version text, and the scratch entry as if every line had passed through it: made
    // for the last line's parameter and index, with nothing of its own.
    void Finish() {
        const QString header =
            m_header.Text().isEmpty() ? QStringLiteral("??????") : m_header.Text();
        if (m_doc.Get_Version().isEmpty()) m_doc.Set_Version(header);
        if (!m_last.Any) return;
        m_scratch.Device = m_last.Device;
        m_scratch.Id = m_last.Id;
        m_scratch.Index = m_last.Index;
        m_scratch.Reset();
    }

private:
    // A line that starts with the lexeme l.
    void Lexeme_Line(const TLexView& l) {
        const int row = ParamKeyRow(m_lexer, l, m_device);
        if (row < 0) {
            SkipRestOfLine(m_lexer);
            return;
        }
        m_header.Close();
        if (const T_ComDevice* e = ParseEntryLine(m_lexer, m_scratch, m_doc, l, row, m_device))
            m_last = {true, e->Device, e->Id, e->Index};
    }

    T_ComDevice& m_scratch;
    TLexPipe& m_lexer;
    T_ComDevice_Config& m_doc;
    const quint8 m_device;
    const bool m_direct;
    Header m_header;
    TLastLine m_last; // the line stored last
    bool m_lineStart = true;
    TLineCursor m_lines;
};

// The lexeme a public column reader ends on, for its caller.
bool Reported(const TLexPipe& lexer, TLexema& out, bool result) {
    const TLexView& l = lexer.Current();
    out.Kind = l.Kind;
    out.Value = l.Value;
    out.Text = lexer.Text_Of(l);
    return result;
}

} // namespace

namespace {

void Parse(T_ComDevice& scratch, TLexPipe& lexer, T_ComDevice_Config& doc, quint8 device,
           TLineReading reading, const TTextCut* cut) {
    if (device == DeviceCurrent) device = Get_Current_Device();
    doc.Clear_Loaded_SMS_Events_2();
    doc.Set_Version(QString());
    TTextParse parse(scratch, lexer, doc, device, reading == TLineReading::Direct, cut);
    while (parse.Step()) {
    }
    parse.Finish();
    Reset_Count_Caches();
}

} // namespace

void Parse_Config_Text(T_ComDevice& scratch, TLexPipe& lexer, T_ComDevice_Config& doc,
                       quint8 device, TLineReading reading) {
    Parse(scratch, lexer, doc, device, reading, nullptr);
}

void Parse_Config_Cut(T_ComDevice& scratch, TLexPipe& lexer, const TTextCut& cut,
                      T_ComDevice_Config& doc, quint8 device) {
    Parse(scratch, lexer, doc, device, TLineReading::Direct, &cut);
}

void Parse_Config_Text(const QString& text, T_ComDevice_Config& doc, quint8 device,
                       TLineReading reading) {
    TLexPipe lexer;
    lexer.Set_Text(text);
    T_ComDevice scratch;
    Parse_Config_Text(scratch, lexer, doc, device, reading);
}

void Parse_Config_Bytes(const QByteArray& bytes, T_ComDevice_Config& doc, quint8 device,
                        TLineReading reading) {
    TLexPipe lexer;
    lexer.Set_Bytes(bytes);
    T_ComDevice scratch;
    Parse_Config_Text(scratch, lexer, doc, device, reading);
}

void Parse_Config_Bytes(const TTextCut& cut, T_ComDevice_Config& doc, quint8 device) {
    TLexPipe lexer;
    lexer.Set_Bytes(cut.Bytes());
    T_ComDevice scratch;
    Parse_Config_Cut(scratch, lexer, cut, doc, device);
}

int Find_Key_Row(const TLexema& lexeme, int device) {
    return Key_Row(CharsOf(lexeme.Text), device);
}

qint32 Get_Key_Index(const TLexema& lexeme, int row) {
    return Key_Index(CharsOf(lexeme.Text), row);
}

bool Read_Column1_Int(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    return Reported(lexer, l, Column1Int(lexer, scratch.Value1));
}

bool Read_Column1_Word(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    return Reported(lexer, l, Column1Word(lexer, scratch.Text1));
}

bool Read_Column1_Line(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row) {
    scratch.Text1 = ReadRestOfLine(lexer, row);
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

bool Read_Column2_Line(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row) {
    scratch.Text2 = ReadRestOfLine(lexer, row);
    return Reported(lexer, l, true);
}

bool Read_Column2_List(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int) {
    return Reported(lexer, l, Column2List(lexer, scratch.List2));
}

void Store_Item(T_ComDevice& scratch, T_ComDevice_Config& doc, int row) {
    const TParamImage& p = Param_Images[row];
    Normalise(scratch, p);
    T_ComDevice& target = Target_Of(doc, scratch, p, scratch.Index);
    // The scratch texts are cleared right after: hand them over instead of copying.
    if (&target != &scratch) target.Assign(std::move(scratch));
    scratch.Reset();
}

} // namespace Analyz
