/*
 * Checks the lexer TLexPipe and its character source TLitPipe. Each test feeds a text, or its
 * code-page bytes, and compares the lexemes read. LexAll reads in one mode up to the end-of-text
 * lexeme, and Describe turns each lexeme into a short token so a whole sequence compares as one
 * string. Data rows pin how words, numbers, punctuation, comments, dollars and line ends split in
 * mode 0 and in value-word mode 1. Other slots cover Back_Lexema across a new input, line mode and
 * the texts of line ends.
 */
#include "codec1251.h"
#include "lexems.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Declared ahead so that the text overload below can hand its pipe to it.
QString LexAll(TLexPipe& pipe, quint8 mode);

// A kind not listed gives "?", so an unexpected kind still shows in the compared string.
QString Describe(const TLexema& l) {
    switch (l.Kind) {
    case lkEol:
        return QStringLiteral("EOL");
    case lkWord:
        return u"W(" + l.Text + u')';
    case lkNumber:
        return u"N(" + QString::number(l.Value) + u')';
    case lkDot:
        return QStringLiteral(".");
    case lkComma:
        return QStringLiteral(",");
    case lkMinus:
        return QStringLiteral("-");
    case lkEof:
        return QStringLiteral("EOF");
    default:
        return QStringLiteral("?");
    }
}

// Every lexeme of a text in one mode, up to and including the end of the text.
QString LexAll(const QString& text, quint8 mode) {
    TLexPipe pipe;
    pipe.Set_Text(text);
    return LexAll(pipe, mode);
}

QString LexAll(TLexPipe& pipe, quint8 mode) {
    QStringList out;
    TLexema l;
    // The guard caps a read at 1000 lexemes, so a lexer that never reaches the end fails the
    // comparison instead of hanging.
    for (int guard = 0; guard < 1000; ++guard) {
        pipe.Next_Lexema(mode, l);
        out << Describe(l);
        // The end lexeme is appended before the break, so every sequence ends in EOF.
        if (l.Kind == lkEof) break;
    }
    return out.join(u' ');
}

} // namespace

class TstLexems final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sequences_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("lexemes");
        QTest::newRow("key minus number") << u"ca-3"_s << 0 << u"W(ca) - N(3) EOF"_s;
        // A run of digits is a number only up to five digits: 12345 gives N(12345), while 123456
        // gives W(123456).
        QTest::newRow("six digits are a word") << u"123456"_s << 0 << u"W(123456) EOF"_s;
        QTest::newRow("five digits are a number") << u"12345"_s << 0 << u"N(12345) EOF"_s;
        QTest::newRow("no sign in numbers") << u"-5"_s << 0 << u"- N(5) EOF"_s;
        QTest::newRow("comment then CR LF") << u"  ;note\r\nx"_s << 0 << u"EOL W(x) EOF"_s;
        QTest::newRow("comment then LF") << u"  ;note\nx"_s << 0 << u"EOL W(x) EOF"_s;
        QTest::newRow("comment then CR") << u"  ;note\rx"_s << 0 << u"EOL W(x) EOF"_s;
        // A dollar ends a comment without giving a line end, so no EOL comes before x.
        QTest::newRow("dollar ends a comment") << u";c$x"_s << 0 << u"W(x) EOF"_s;
        QTest::newRow("comment on the last line ends with the text")
            << u"ca-1 ;last"_s << 0 << u"W(ca) - N(1) EOF"_s;
        QTest::newRow("blank splits words") << u"a b"_s << 0 << u"W(a) W(b) EOF"_s;
        // In mode 1 a value word keeps blanks, commas and minus signs; only a dot or a line end
        // ends it.
        QTest::newRow("blank is part of a value word") << u"a b"_s << 1 << u"W(a b) EOF"_s;
        QTest::newRow("value word keeps comma and minus")
            << u"8-912,34"_s << 1 << u"W(8-912,34) EOF"_s;
        QTest::newRow("value word ends at dot") << u"ab.c"_s << 1 << u"W(ab) . W(c) EOF"_s;
        // The _s literal keeps the embedded NUL, which the lexer reads like a line end.
        QTest::newRow("NUL acts as a line end")
            << QString(u"a\0b"_s) << 0 << u"W(a) EOL W(b) EOF"_s;
        QTest::newRow("CR LF after a word gives one line end")
            << u"ab\r\ncd"_s << 0 << u"W(ab) EOL W(cd) EOF"_s;
        QTest::newRow("LF after a word gives a line end")
            << u"ab\ncd"_s << 0 << u"W(ab) EOL W(cd) EOF"_s;
        QTest::newRow("CR after a number gives a line end")
            << u"12\rcd"_s << 0 << u"N(12) EOL W(cd) EOF"_s;
        QTest::newRow("key with digits is one word") << u"la12-x"_s << 0 << u"W(la12) - W(x) EOF"_s;
        QTest::newRow("number before punctuation")
            << u"4.60,1"_s << 0 << u"N(4) . N(60) , N(1) EOF"_s;
        QTest::newRow("dollar is skipped") << u"$$a$b"_s << 0 << u"W(a) W(b) EOF"_s;
        QTest::newRow("empty text") << QString() << 0 << u"EOF"_s;
        QTest::newRow("control characters start words") << u"\x01x"_s << 0 << u"W(\x01x) EOF"_s;
    }
    void sequences() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QString, lexemes);
        QCOMPARE(LexAll(text, static_cast<quint8>(mode)), lexemes);
    }

    // The file's bytes are read as their decoded text is, in every mode.
    void bytesReadLikeTheirText_data() {
        // Reuses every row of sequences_data and ignores its lexeme column. The expected result is
        // the lexing of the decoded text itself.
        sequences_data();
        QTest::newRow("letters of the code page") << u"Дом-3,я.ёЁ"_s << 0 << QString();
        QTest::newRow("value word of the code page") << u"Дом, дача-2.x"_s << 1 << QString();
    }
    void bytesReadLikeTheirText() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        // Each row is read in its own mode and in line mode, so both paths see the bytes.
        for (const quint8 m : {quint8(mode), quint8(lmLine)}) {
            TLexPipe pipe;
            // Encode is dereferenced unchecked, so every row's text must be encodable in the code
            // page.
            pipe.Set_Bytes(*Codec1251::Encode(text));
            QCOMPARE(LexAll(pipe, m), LexAll(text, m));
        }
    }

    // A lexeme handed back is read again from the text it came from, whatever text the
    // lexer was given meanwhile.
    void lexemeHandedBackOutlivesItsText() {
        TLexPipe pipe;
        pipe.Set_Text(u"ab cd"_s);
        TLexema l;
        pipe.Next_Lexema(lmNormal, l);
        pipe.Back_Lexema();
        // The handed-back lexeme keeps its text from the old input. Only after it is read again
        // does the new input start.
        pipe.Set_Bytes(QByteArrayLiteral("xy"));
        pipe.Next_Lexema(lmNormal, l);
        QCOMPARE(l.Text, u"ab"_s);
        pipe.Next_Lexema(lmNormal, l);
        QCOMPARE(l.Text, u"xy"_s);
    }

    void lineModeKeepsBlanks() {
        TLexPipe pipe;
        pipe.Set_Text(u"  a ; b.c  \r\nx"_s);
        TLexema l;
        pipe.Next_Lexema(lmLine, l);
        QCOMPARE(int(l.Kind), int(lkWord));
        // Line mode takes everything up to the line end, blanks, semicolon and dot included, and
        // leaves the line end for the next read.
        QCOMPARE(l.Text, u"  a ; b.c  "_s);
        pipe.Next_Lexema(lmNormal, l);
        QCOMPARE(int(l.Kind), int(lkEol));
    }

    void lineModeAtTheEndOfTheText() {
        TLexPipe pipe;
        pipe.Set_Text(u"rest"_s);
        TLexema l;
        pipe.Next_Lexema(lmLine, l);
        // At the end of the text, line mode returns an EOF lexeme that still carries the rest of
        // the line.
        QCOMPARE(int(l.Kind), int(lkEof));
        QCOMPARE(l.Text, u"rest"_s);
    }

    void backLexemaReturnsTheSameLexemeInAnyMode() {
        TLexPipe pipe;
        pipe.Set_Text(u"ab cd"_s);
        TLexema l;
        pipe.Next_Lexema(lmNormal, l);
        pipe.Back_Lexema();
        // A handed-back lexeme returns as it was read, although line mode would otherwise have
        // taken the whole line.
        pipe.Next_Lexema(lmLine, l);
        QCOMPARE(int(l.Kind), int(lkWord));
        QCOMPARE(l.Text, u"ab"_s);
        pipe.Next_Lexema(lmNormal, l);
        QCOMPARE(l.Text, u"cd"_s);
    }

    // Every line end reads as a line feed; handed back before any read, the lexer gives an
    // empty line end.
    void lineEndTexts() {
        TLexPipe pipe;
        // CR, NUL and LF, built with an explicit length so that the NUL stays.
        pipe.Set_Bytes(QByteArray("\r\0\n", 3));
        TLexema l;
        // Handing back before any read gives an empty lexeme, which reads as a line end with no
        // text.
        pipe.Back_Lexema();
        pipe.Next_Lexema(lmNormal, l);
        QCOMPARE(int(l.Kind), int(lkEol));
        QCOMPARE(l.Text, QString());
        // No CR LF pair is present, so each of CR, NUL and LF is its own line end, and each reads
        // as a line feed.
        for (int i = 0; i < 3; ++i) {
            pipe.Next_Lexema(lmNormal, l);
            QCOMPARE(int(l.Kind), int(lkEol));
            QCOMPARE(l.Text, u"\n"_s);
        }
    }

    void litPipe() {
        TLitPipe lit;
        lit.Set_Text(QString());
        QCOMPARE(lit.Pos, 0);
        // Past the end, Next_Char returns NUL and keeps doing so; Back_Char at position 0 leaves
        // the position at 0.
        QCOMPARE(lit.Next_Char(), QChar(u'\0'));
        lit.Back_Char();
        QCOMPARE(lit.Pos, 0);
        lit.Set_Text(u"x"_s);
        QCOMPARE(lit.Next_Char(), QChar(u'x'));
        QCOMPARE(lit.Next_Char(), QChar(u'\0'));
        QCOMPARE(lit.Next_Char(), QChar(u'\0'));
    }
};

QTEST_APPLESS_MAIN(TstLexems)
#include "tst_lexems.moc"
