#include "lexems.h"

#include "codec1251.h"
#include "textbytes.h"

#include <algorithm>

using namespace TextBytes;

namespace {

constexpr char EndOfText = '\0';

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// What the character source gives at pos: a NUL inside reads as a line feed, the end of
// the text as NUL.
char CharAt(const char* text, qsizetype size, qsizetype pos) {
    if (pos >= size) return EndOfText;
    return text[pos] == '\0' ? '\n' : text[pos];
}

char Take(const char* text, qsizetype size, qsizetype& pos) {
    const char c = CharAt(text, size, pos);
    if (pos < size) ++pos;
    return c;
}

// The first position from pos on whose byte is one of the given stops, or the end.
qsizetype FindStop(const char* text, qsizetype pos, qsizetype size, quint8 stops) {
    while (pos < size) {
        const char c = text[pos];
        if (c == ' ' && (stops & Ends_Word) == 0) {
            pos = Skip_Blanks(text, pos, size);
            continue;
        }
        if ((Class_Of(c) & stops) != 0) break;
        ++pos;
    }
    return pos;
}

// Every character above ASCII stands as one byte above ASCII: the lexer never looks
// further at such a byte.
QByteArray ByteImage(const QString& s) {
    QByteArray bytes(s.size(), Qt::Uninitialized);
    const QChar* from = s.constData();
    char* to = bytes.data();
    for (qsizetype i = 0; i < s.size(); ++i)
        to[i] = from[i].unicode() < 0x80 ? static_cast<char>(from[i].unicode())
                                         : static_cast<char>(0x80);
    return bytes;
}

} // namespace

void TLitPipe::Set_Text(const QString& s) {
    Text = s;
    Pos = s.isEmpty() ? 0 : 1;
}

void TLexPipe::Set_Text(const QString& s) {
    Set_Source({s, ByteImage(s)});
}

void TLexPipe::Set_Bytes(const QByteArray& bytes) {
    Set_Source({QString(), bytes});
}

void TLexPipe::Set_Source(TSource source) {
    if (Back && !m_holding) {
        m_held = {Lit.Text, m_bytes}; // the lexeme handed back was read from this text
        m_holding = true;
    }
    Lit.Set_Text(source.Text);
    m_bytes = std::move(source.Bytes);
    m_pos = 0;
}

void TLexPipe::Continue_At(qsizetype pos) {
    m_pos = std::clamp<qsizetype>(pos, 0, m_bytes.size());
    Back = 0;
    if (m_holding) {
        m_held = {};
        m_holding = false;
    }
}

void TLexPipe::Next_Lexema(quint8 mode, TLexema& l) {
    const TLexView& lex = Next(mode);
    l.Kind = lex.Kind;
    l.Value = lex.Value;
    l.Text = Text_Of(lex);
}

QString TLexPipe::Text_Of(const TLexView& l) const {
    // Any line end reads as a line feed; nothing read yet has no text.
    if (l.Kind == lkEol) return l.Size > 0 ? QStringLiteral("\n") : QString();
    return Text_Of(l.From, l.Size);
}

QString TLexPipe::Text_Of(qsizetype from, qsizetype size) const {
    const QString& text = m_holding ? m_held.Text : Lit.Text;
    const QByteArray& bytes = m_holding ? m_held.Bytes : m_bytes;
    if (size <= 0) return {};
    if (!text.isNull()) return text.mid(from, size);
    return Codec1251::Decode(QByteArrayView(bytes).sliced(from, size));
}

void TLexPipe::Set_Lex(quint8 kind, qsizetype from, qsizetype size) {
    Lex.Kind = kind;
    Lex.Value = 0;
    Lex.From = from;
    Lex.Size = size;
}

void TLexPipe::End_At_Line_End(char c, qsizetype& pos) const {
    if (c == '\r' && CharAt(m_bytes.constData(), m_bytes.size(), pos) == '\n') return;
    if (IsLineEnd(c)) --pos;
}

void TLexPipe::Read_Lexema() {
    if (m_holding) {
        m_held = {};
        m_holding = false;
    }
    qsizetype pos = m_pos;
    if (Mode == lmLine) {
        Read_Line(pos);
        m_pos = pos;
        return;
    }
    const char* text = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    for (;;) {
        // Lines are padded with blanks: pass them in one go.
        if (Mode != lmWord) pos = Skip_Blanks(text, pos, size);
        const qsizetype start = pos;
        const char c = Take(text, size, pos);
        switch (c) {
        case EndOfText:
            Set_Lex(lkEof);
            m_pos = pos;
            return;
        case '\n':
        case '\r':
            Set_Lex(lkEol, start, 1);
            m_pos = pos;
            return;
        case '$':
            continue;
        case ';':
            if (Skip_Comment(pos)) continue;
            Set_Lex(lkEof); // a comment on the last line ends with the text
            m_pos = pos;
            return;
        case '.':
            Set_Lex(lkDot);
            m_pos = pos;
            return;
        default:
            break;
        }
        if (Mode != lmWord) {
            if (c == ' ') continue;
            if (c == ',' || c == '-') {
                Set_Lex(c == ',' ? lkComma : lkMinus);
                m_pos = pos;
                return;
            }
            if (Is_Digit(c)) {
                Read_Number(pos, start);
                m_pos = pos;
                return;
            }
        }
        Read_Word(pos, start);
        m_pos = pos;
        return;
    }
}

// False when the text ends inside the comment.
bool TLexPipe::Skip_Comment(qsizetype& pos) const {
    const char* text = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    for (;;) {
        const char c = Take(text, size, pos);
        if (c == EndOfText) return false;
        if (IsLineEnd(c) || c == '$') {
            End_At_Line_End(c, pos);
            return true;
        }
    }
}

void TLexPipe::Read_Line(qsizetype& pos) {
    const char* text = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    const qsizetype end = FindStop(text, pos, size, Ends_Line_Value);
    Set_Lex(end == size ? lkEof : lkWord, pos, end - pos);
    pos = end;
    if (end < size) End_At_Line_End(Take(text, size, pos), pos);
}

// The first digit at start is read; six or more digits are a word.
void TLexPipe::Read_Number(qsizetype& pos, qsizetype start) {
    const char* text = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    qsizetype end = pos;
    const qsizetype last = std::min(size, start + Max_Number_Digits + 1);
    while (end < last && Is_Digit(text[end]))
        ++end;
    pos = end;
    if (end - start > Max_Number_Digits) {
        Read_Word(pos, start);
        return;
    }
    qint32 value = 0;
    for (qsizetype i = start; i < end; ++i)
        value = value * 10 + (text[i] - '0');
    Set_Lex(lkNumber, start, end - start);
    Lex.Value = value;
    if (end == size) return;
    const char c = Take(text, size, pos);
    if (IsLineEnd(c))
        End_At_Line_End(c, pos);
    else if (c != '$' && c != ' ')
        --pos; // punctuation or a letter starts the next lexeme
}

// The word began at start; pos is past the characters already taken into it.
void TLexPipe::Read_Word(qsizetype& pos, qsizetype start) {
    const char* text = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    const qsizetype end = FindStop(text, pos, size, Mode == lmWord ? Ends_Value_Word : Ends_Word);
    Set_Lex(lkWord, start, end - start);
    pos = end;
    if (end == size) return;
    const char c = Take(text, size, pos);
    if (IsLineEnd(c))
        End_At_Line_End(c, pos);
    else if (c != '$' && c != ' ')
        --pos; // ",", "-", "." and ";" start the next lexeme
}
