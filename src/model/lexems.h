#pragma once

#include <QString>
#include <QtGlobal>

// The lexer of the configuration text: words, numbers, ".", ",", "-", line ends and
// the end of the text, with blanks and ";" comments dropped.

enum TLexKind : quint8 {
    lkEol = 0,
    lkWord = 1,
    lkNumber = 2, // 1 to 5 decimal digits
    lkDot = 3,
    lkComma = 4,
    lkMinus = 5,
    lkEof = 6,
};

// Mode of one read: a key or number, a one-word value (blanks, "," and "-" are part of
// it), or the rest of the line. Any other value behaves as lmNormal.
enum TLexMode : quint8 {
    lmNormal = 0,
    lmWord = 1,
    lmLine = 6,
};

class TLexema {
public:
    void Clear() { *this = TLexema(); }
    quint8 Get_Kind() const { return Kind; }
    void Set_Kind(quint8 kind) { Kind = kind; }
    const QString& Get_Text() const { return Text; }
    void Set_Text(const QString& text) { Text = text; }
    qint32 Get_Value() const { return Value; }
    void Set_Value(qint32 value) { Value = value; }

    quint8 Kind = lkEol;
    QString Text;
    qint32 Value = 0;
};

// Character source over a string; a NUL inside the text reads as a line feed and the
// exhausted text reads as NUL.
class TLitPipe {
public:
    void Set_Text(const QString& s);
    // Inline: the lexer asks for every character of the text.
    QChar Next_Char() {
        const QChar c = Peek_Char();
        if (Pos >= 1 && Pos <= Text.size()) ++Pos;
        return c;
    }
    void Back_Char() {
        if (Pos > 0) --Pos;
    }
    // The character Next_Char would return, without moving.
    QChar Peek_Char() const {
        if (Pos < 1 || Pos > Text.size()) return QChar(u'\0');
        const QChar c = Text.at(Pos - 1);
        return c == QChar(u'\0') ? QChar(u'\n') : c;
    }

    QString Text;
    qint32 Pos = 0; // 1-based position of the next character; 0 for an empty text
};

class TLexPipe {
public:
    void Set_Text(const QString& s);
    // Reads the next lexeme in the given mode into l (cleared first).
    void Next_Lexema(quint8 mode, TLexema& l);
    // The next read returns the current lexeme again (one lexeme of push-back).
    void Back_Lexema() { Back = 1; }

private:
    // The readers scan the text by index and leave the position in Lit when done.
    void Read_Lexema(qsizetype& pos);
    void Read_Line(qsizetype& pos);
    void Read_Number(qsizetype& pos, qsizetype start);
    void Read_Word(qsizetype& pos, qsizetype start);
    bool Skip_Comment(qsizetype& pos);
    // A line end that ends a word, number, comment or line value is handed back as a
    // line end of its own, except the CR of a CR LF pair (the LF follows anyway), so
    // LF-only and CR-only texts read exactly like CR LF texts. pos is past c.
    void End_At_Line_End(char16_t c, qsizetype& pos) const;
    void Set_Lex(quint8 kind, const QChar* from = nullptr, qsizetype size = 0);

    TLitPipe Lit;
    TLexema Lex; // kind and value; the text is m_lexText, read in place
    const QChar* m_lexText = nullptr;
    qsizetype m_lexSize = 0;
    QString m_heldText; // keeps m_lexText alive when a new text comes with a lexeme handed back
    quint8 Back = 0;
    quint8 Mode = lmNormal;
};
