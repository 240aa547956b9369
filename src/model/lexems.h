#pragma once

#include <QByteArray>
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

// A lexeme whose text is left where it stands in the text being read: From and Size in
// characters. The parser looks at most lexemes only to take their kind or number, so
// their text is made a string only when it is kept.
struct TLexView {
    quint8 Kind = lkEol;
    qint32 Value = 0;
    qsizetype From = 0;
    qsizetype Size = 0;
};

// Character source over a string; a NUL inside the text reads as a line feed and the
// exhausted text reads as NUL.
class TLitPipe {
public:
    void Set_Text(const QString& s);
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

// The lexer reads single bytes: a Windows-1251 text as it came from the file, or a byte
// image of a string in which every character above ASCII stands as one byte above ASCII.
// Only ASCII characters steer the lexer, so both read alike; texts are then taken from
// the string itself, so no character of it is lost.
class TLexPipe {
public:
    void Set_Text(const QString& s);
    // Windows-1251 bytes, as read from a file.
    void Set_Bytes(const QByteArray& bytes);
    // Reads the next lexeme in the given mode into l (cleared first).
    void Next_Lexema(quint8 mode, TLexema& l);
    // The next read returns the current lexeme again (one lexeme of push-back).
    void Back_Lexema() { Back = 1; }

    // Next_Lexema without making a string of the text: valid until the next read.
    const TLexView& Next(quint8 mode) {
        Mode = mode;
        if (Back)
            Back = 0;
        else
            Read_Lexema();
        return Lex;
    }
    const TLexView& Current() const { return Lex; }
    // The text of a lexeme, or of characters From..From+Size of the text read.
    QString Text_Of(const TLexView& l) const;
    QString Text_Of(qsizetype from, qsizetype size) const;
    // The bytes read (an image of the string for a string; see above), their number and
    // the position of the next one.
    const char* Bytes() const { return m_bytes.constData(); }
    qsizetype Size() const { return m_bytes.size(); }
    qsizetype Position() const { return m_pos; }
    bool Handing_Back() const { return Back != 0; }
    // Reading goes on at pos, with no lexeme handed back: for a reader that has taken the
    // bytes up to there itself.
    void Continue_At(qsizetype pos);
    // Values read as empty texts, for a reader that looks only at which lines there are
    // (model detection): nothing in how a text is read depends on the texts of its values.
    void Skip_Value_Texts(bool skip) { m_skipValueTexts = skip; }
    bool Skips_Value_Texts() const { return m_skipValueTexts; }

private:
    struct TSource {
        QString Text; // null when the text came as bytes
        QByteArray Bytes;
    };

    void Set_Source(TSource source);
    void Read_Lexema();
    void Read_Line(qsizetype& pos);
    void Read_Number(qsizetype& pos, qsizetype start);
    void Read_Word(qsizetype& pos, qsizetype start);
    bool Skip_Comment(qsizetype& pos) const;
    // A line end that ends a word, number, comment or line value is handed back as a
    // line end of its own, except the CR of a CR LF pair (the LF follows anyway), so
    // LF-only and CR-only texts read exactly like CR LF texts. pos is past c.
    void End_At_Line_End(char c, qsizetype& pos) const;
    void Set_Lex(quint8 kind, qsizetype from = 0, qsizetype size = 0);

    TLitPipe Lit;        // the text when it came as a string
    QByteArray m_bytes;  // what is scanned
    qsizetype m_pos = 0; // 0-based position of the next byte
    TSource m_held;      // the text that a lexeme handed back was read from, when a new text came
    bool m_holding = false;
    TLexView Lex;
    quint8 Back = 0;
    quint8 Mode = lmNormal;
    bool m_skipValueTexts = false;
};
