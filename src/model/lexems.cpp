#include "lexems.h"

namespace {
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
constexpr QChar EndOfText = QChar(u'\0');
constexpr int MaxNumberDigits = 5;
} // namespace

void TLitPipe::Set_Text(const QString& s) {
    Text = s;
    Pos = s.isEmpty() ? 0 : 1;
}

void TLexPipe::End_At_Line_End(QChar c) {
    if (c == u'\r' && Lit.Peek_Char() == u'\n')
        return;
    if (IsLineEnd(c))
        Lit.Back_Char();
}

void TLexPipe::Next_Lexema(quint8 mode, TLexema& l) {
    Mode = mode;
    Buf.clear();
    l.Clear();
    if (Back) {
        Back = 0;
        l = Lex;
        return;
    }
    Lex.Clear();
    bool comment = false;
    for (;;) {
        const QChar c = Lit.Next_Char();
        if (comment) {
            if (c == EndOfText) {
                Lex.Kind = lkEof; // a comment on the last line ends with the text
                break;
            }
            if (IsLineEnd(c) || c == u'$') {
                comment = false;
                End_At_Line_End(c);
            }
            continue;
        }
        if (Mode == lmLine) {
            if (c == EndOfText || IsLineEnd(c) || c == u'$') {
                Lex.Kind = c == EndOfText ? lkEof : lkWord;
                Lex.Text = Buf;
                End_At_Line_End(c);
                break;
            }
            Buf.append(c);
            continue;
        }
        if (c == EndOfText) {
            Lex.Kind = lkEof;
        } else if (IsLineEnd(c)) {
            Lex.Kind = lkEol;
            Lex.Text = QStringLiteral("\n");
        } else if (c == u' ' && Mode != lmWord) {
            continue;
        } else if (c == u'$') {
            continue;
        } else if (c == u';') {
            comment = true;
            continue;
        } else if (c == u'.') {
            Lex.Kind = lkDot;
        } else if ((c == u',' || c == u'-') && Mode != lmWord) {
            Lex.Kind = c == u',' ? lkComma : lkMinus;
        } else if (IsDigit(c) && Mode != lmWord) {
            Buf.append(c);
            Read_Number();
        } else {
            Buf.append(c);
            Read_Word();
        }
        break;
    }
    l = Lex;
}

void TLexPipe::Read_Number() {
    for (;;) {
        const QChar c = Lit.Next_Char();
        if (IsDigit(c)) {
            Buf.append(c);
            if (Buf.size() > MaxNumberDigits) {
                Read_Word(); // six or more digits are a word
                return;
            }
            continue;
        }
        if (c == u'$' || c == EndOfText || c == u' ')
            break;
        if (IsLineEnd(c)) {
            End_At_Line_End(c);
            break;
        }
        Lit.Back_Char();
        break;
    }
    Lex.Kind = lkNumber;
    Lex.Text = Buf;
    Lex.Value = Buf.toInt();
}

void TLexPipe::Read_Word() {
    for (;;) {
        const QChar c = Lit.Next_Char();
        if (c == u'$' || c == EndOfText)
            break;
        if (IsLineEnd(c)) {
            End_At_Line_End(c);
            break;
        }
        if (c == u' ' && Mode != lmWord)
            break;
        if ((c == u',' || c == u'-') && Mode != lmWord) {
            Lit.Back_Char();
            break;
        }
        if (c == u'.' || c == u';') {
            Lit.Back_Char();
            break;
        }
        Buf.append(c);
    }
    Lex.Kind = lkWord;
    Lex.Text = Buf;
}
