#include "lexems.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char16_t EndOfText = u'\0';
constexpr QChar LineFeed = QChar(u'\n');
constexpr int MaxNumberDigits = 5;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsLineEnd(char16_t c) {
    return c == u'\n' || c == u'\r';
}

// What Next_Char would return at pos: a NUL inside reads as a line feed.
char16_t CharAt(const QString& text, qsizetype pos) {
    if (pos >= text.size()) return EndOfText;
    const char16_t c = text.constData()[pos].unicode();
    return c == u'\0' ? u'\n' : c;
}

char16_t Take(const QString& text, qsizetype& pos) {
    const char16_t c = CharAt(text, pos);
    if (pos < text.size()) ++pos;
    return c;
}

// What ends a run of characters, by ASCII code: a line value, a value word, a key or
// number word. No character above ASCII ends anything.
enum : quint8 { EndsLine = 1, EndsValueWord = 2, EndsWord = 4 };

constexpr std::array<quint8, 128> Stops = [] {
    std::array<quint8, 128> stops{};
    for (char16_t c : {u'\0', u'\n', u'\r', u'$'})
        stops[c] = EndsLine | EndsValueWord | EndsWord;
    for (char16_t c : {u'.', u';'})
        stops[c] = EndsValueWord | EndsWord;
    for (char16_t c : {u' ', u',', u'-'})
        stops[c] = EndsWord;
    return stops;
}();

// Lines are padded with blanks to a fixed width: pass them four at a time.
qsizetype SkipBlanks(const QChar* text, qsizetype pos, qsizetype size) {
    constexpr quint64 FourBlanks = 0x0020'0020'0020'0020ULL;
    while (size - pos >= 4) {
        quint64 four;
        std::memcpy(&four, text + pos, sizeof four);
        if (four != FourBlanks) break;
        pos += 4;
    }
    while (pos < size && text[pos] == u' ')
        ++pos;
    return pos;
}

// The first position from pos on whose character is one of the given stops, or the end.
qsizetype FindStop(const QChar* text, qsizetype pos, qsizetype size, quint8 stops) {
    while (pos < size) {
        const char16_t c = text[pos].unicode();
        if (c == u' ' && (stops & EndsWord) == 0) {
            pos = SkipBlanks(text, pos, size);
            continue;
        }
        if (c < Stops.size() && (Stops[c] & stops) != 0) break;
        ++pos;
    }
    return pos;
}

// Into the string's own buffer: a lexeme comes every few characters, and a fresh
// allocation for each costs more than reading the text.
void CopyChars(QString& to, const QChar* from, qsizetype size) {
    if (size == 0 && to.isEmpty()) return;
    if (!to.isDetached()) {
        to = QString(from, size); // the caller kept the last text: leave it to them
        return;
    }
    if (to.size() != size) to.resize(size);
    std::copy_n(from, size, to.data());
}

} // namespace

void TLitPipe::Set_Text(const QString& s) {
    Text = s;
    Pos = s.isEmpty() ? 0 : 1;
}

void TLexPipe::Set_Text(const QString& s) {
    if (!Back)
        m_heldText = QString();
    else if (m_heldText.isNull())
        m_heldText = Lit.Text; // the lexeme handed back was read from this text
    Lit.Set_Text(s);
}

void TLexPipe::Next_Lexema(quint8 mode, TLexema& l) {
    Mode = mode;
    if (Back) {
        Back = 0;
    } else {
        if (!m_heldText.isNull()) m_heldText = QString();
        // Pos is 0 only for an empty text, which stays at its end.
        qsizetype pos = Lit.Pos > 0 ? Lit.Pos - 1 : Lit.Text.size();
        Read_Lexema(pos);
        if (!Lit.Text.isEmpty()) Lit.Pos = static_cast<qint32>(pos + 1);
    }
    l.Kind = Lex.Kind;
    l.Value = Lex.Value;
    CopyChars(l.Text, m_lexText, m_lexSize);
}

void TLexPipe::Set_Lex(quint8 kind, const QChar* from, qsizetype size) {
    Lex.Kind = kind;
    Lex.Value = 0;
    m_lexText = from;
    m_lexSize = size;
}

void TLexPipe::End_At_Line_End(char16_t c, qsizetype& pos) const {
    if (c == u'\r' && CharAt(Lit.Text, pos) == u'\n') return;
    if (IsLineEnd(c)) --pos;
}

void TLexPipe::Read_Lexema(qsizetype& pos) {
    if (Mode == lmLine) {
        Read_Line(pos);
        return;
    }
    const QChar* text = Lit.Text.constData();
    const qsizetype size = Lit.Text.size();
    for (;;) {
        // Lines are padded with blanks: pass them in one go.
        if (Mode != lmWord) pos = SkipBlanks(text, pos, size);
        const qsizetype start = pos;
        const char16_t c = Take(Lit.Text, pos);
        switch (c) {
        case EndOfText:
            Set_Lex(lkEof);
            return;
        case u'\n':
        case u'\r':
            Set_Lex(lkEol, &LineFeed, 1);
            return;
        case u'$':
            continue;
        case u';':
            if (Skip_Comment(pos)) continue;
            Set_Lex(lkEof); // a comment on the last line ends with the text
            return;
        case u'.':
            Set_Lex(lkDot);
            return;
        default:
            break;
        }
        if (Mode != lmWord) {
            if (c == u' ') continue;
            if (c == u',' || c == u'-') {
                Set_Lex(c == u',' ? lkComma : lkMinus);
                return;
            }
            if (IsDigit(c)) {
                Read_Number(pos, start);
                return;
            }
        }
        Read_Word(pos, start);
        return;
    }
}

// False when the text ends inside the comment.
bool TLexPipe::Skip_Comment(qsizetype& pos) {
    for (;;) {
        const char16_t c = Take(Lit.Text, pos);
        if (c == EndOfText) return false;
        if (IsLineEnd(c) || c == u'$') {
            End_At_Line_End(c, pos);
            return true;
        }
    }
}

void TLexPipe::Read_Line(qsizetype& pos) {
    const QChar* text = Lit.Text.constData();
    const qsizetype size = Lit.Text.size();
    const qsizetype end = FindStop(text, pos, size, EndsLine);
    Set_Lex(end == size ? lkEof : lkWord, text + pos, end - pos);
    pos = end;
    if (end < size) End_At_Line_End(Take(Lit.Text, pos), pos);
}

// The first digit at start is read; six or more digits are a word.
void TLexPipe::Read_Number(qsizetype& pos, qsizetype start) {
    const QChar* text = Lit.Text.constData();
    const qsizetype size = Lit.Text.size();
    qsizetype end = pos;
    const qsizetype last = std::min(size, start + MaxNumberDigits + 1);
    while (end < last && IsDigit(text[end].unicode()))
        ++end;
    pos = end;
    if (end - start > MaxNumberDigits) {
        Read_Word(pos, start);
        return;
    }
    qint32 value = 0;
    for (qsizetype i = start; i < end; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    Set_Lex(lkNumber, text + start, end - start);
    Lex.Value = value;
    if (end == size) return;
    const char16_t c = Take(Lit.Text, pos);
    if (IsLineEnd(c))
        End_At_Line_End(c, pos);
    else if (c != u'$' && c != u' ')
        --pos; // punctuation or a letter starts the next lexeme
}

// The word began at start; pos is past the characters already taken into it.
void TLexPipe::Read_Word(qsizetype& pos, qsizetype start) {
    const QChar* text = Lit.Text.constData();
    const qsizetype size = Lit.Text.size();
    const qsizetype end = FindStop(text, pos, size, Mode == lmWord ? EndsValueWord : EndsWord);
    Set_Lex(lkWord, text + start, end - start);
    pos = end;
    if (end == size) return;
    const char16_t c = Take(Lit.Text, pos);
    if (IsLineEnd(c))
        End_At_Line_End(c, pos);
    else if (c != u'$' && c != u' ')
        --pos; // ",", "-", "." and ";" start the next lexeme
}
