/*
 * Checks the text helpers the configuration writer relies on: zero-filled numbers, reshaping a
 * delimited string into fixed-width groups of a character set, replacing one character with
 * another, and testing for text made only of digits and commas. Each data-driven check pairs a
 * _data slot, which builds a table of rows, with a slot that fetches one row and compares the
 * result. Separate checks confirm that extreme widths and group lengths are cut to MaxFormatWidth.
 */
#include "analyz_write.h"

#include <QTest>

#include <limits>

using namespace Analyz;

class TstTextHelpers final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void intToStrPad_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        // The fill goes in front of the whole number, sign included, so -5 at width 4 becomes
        // "00-5". A width at or below the number's length, zero or negative leaves the digits
        // unchanged.
        QTest::newRow("filled") << 7 << 2 << QStringLiteral("07");
        QTest::newRow("wider than width") << 250 << 2 << QStringLiteral("250");
        QTest::newRow("exact") << 42 << 2 << QStringLiteral("42");
        QTest::newRow("zero width") << 5 << 0 << QStringLiteral("5");
        QTest::newRow("negative width") << 5 << -3 << QStringLiteral("5");
        QTest::newRow("negative value") << -5 << 4 << QStringLiteral("00-5");
    }
    void intToStrPad() {
        QFETCH(int, value);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(Int_To_Str_Pad(value, width, u'0'), expected);
    }

    // The largest qint32 width is cut to MaxFormatWidth characters, and the number still ends the
    // string.
    void intToStrPadClampsAHugeWidth() {
        const QString s = Int_To_Str_Pad(1, std::numeric_limits<qint32>::max(), u'0');
        QCOMPARE(s.size(), MaxFormatWidth);
        QVERIFY(s.endsWith(u"01"));
    }

    void formatByCharSet_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("chars");
        QTest::addColumn<QChar>("delim");
        QTest::addColumn<bool>("group");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("groupLen");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("result");
        const QString digits = CharSet_Digits.toString();
        const QString hex = CharSet_Hex.toString();
        // A negative width fills each group on the left and a positive one on the right. The group
        // count is the width's size divided by the group length, so -12 with 3 gives four groups
        // of three. The boolean column is compared exactly as the table gives it.
        QTest::newRow("ip, same delimiter")
            << QStringLiteral("192.168.1.1") << digits << QChar(u'.') << true << -12 << 3
            << QStringLiteral("192.168.001.001") << false;
        QTest::newRow("ip to document form")
            << QStringLiteral("192.168.1.1") << digits << QChar(u',') << true << -12 << 3
            << QStringLiteral("192,168,001,001") << true;
        QTest::newRow("short ip") << QStringLiteral("10.1") << digits << QChar(u',') << true << -12
                                  << 3 << QStringLiteral("000,000,010,001") << true;
        QTest::newRow("already normal")
            << QStringLiteral("192,168,001,001") << digits << QChar(u',') << true << -12 << 3
            << QStringLiteral("192,168,001,001") << false;
        // Twelve over four allows three groups, so the fourth run of digits is dropped.
        QTest::newRow("too many digits")
            << QStringLiteral("1234.5678.9012.3456") << digits << QChar(u'.') << true << -12 << 4
            << QStringLiteral("1234.5678.9012") << true;
        QTest::newRow("empty") << QString() << digits << QChar(u',') << true << -12 << 3
                               << QStringLiteral("000,000,000,000") << true;
        QTest::newRow("identifier") << QStringLiteral("ab-12") << hex << QChar(u'-') << true << -12
                                    << 4 << QStringLiteral("0000-00ab-0012") << true;
        // Width 6 with group length 3 gives two groups filled on the right, so "1" becomes "100"
        // and "2" becomes "200".
        QTest::newRow("fill on the right") << QStringLiteral("1.2") << digits << QChar(u',') << true
                                           << 6 << 3 << QStringLiteral("100,200") << true;
        // Without grouping each run is still filled to the group length and only the delimiters
        // are dropped. "ab" and "12" become "00ab" and "0012", and the result is then filled on
        // the left to 12.
        QTest::newRow("no grouping") << QStringLiteral("ab-12") << hex << QChar(u'-') << false
                                     << -12 << 4 << QStringLiteral("000000ab0012") << false;
        QTest::newRow("no grouping, short") << QStringLiteral("1") << digits << QChar(u'-') << false
                                            << -12 << 4 << QStringLiteral("000000000001") << false;
        // Width 0 leaves a single fill character and nothing of the input.
        QTest::newRow("width 0 keeps only fill") << QStringLiteral("12") << digits << QChar(u',')
                                                 << false << 0 << 3 << QStringLiteral("0") << false;
        // A group length below 1 cannot group (it used to divide by zero).
        QTest::newRow("group length 0")
            << QStringLiteral("192.168.1.1") << digits << QChar(u',') << true << -12 << 0
            << QStringLiteral("000019216811") << false;
        QTest::newRow("group length negative")
            << QStringLiteral("1.2") << digits << QChar(u',') << true << -4 << -3
            << QStringLiteral("0012") << false;
    }
    // The helper reshapes its argument in place and returns a flag, so both the flag and the
    // changed string are compared.
    void formatByCharSet() {
        QFETCH(QString, input);
        QFETCH(QString, chars);
        QFETCH(QChar, delim);
        QFETCH(bool, group);
        QFETCH(int, width);
        QFETCH(int, groupLen);
        QFETCH(QString, expected);
        QFETCH(bool, result);
        QString s = input;
        QCOMPARE(Format_By_CharSet(s, chars, delim, group, width, groupLen, u'0'), result);
        QCOMPARE(s, expected);
    }

    void formatByCharSetClampsWidths() {
        QString s = QStringLiteral("7");
        // The smallest qint32 width is clamped to MaxFormatWidth characters, filled on the left,
        // with the digit last.
        QVERIFY(!Format_By_CharSet(s, CharSet_Digits, u',', false,
                                   std::numeric_limits<qint32>::min(), 3, u'0'));
        QCOMPARE(s.size(), MaxFormatWidth);
        QVERIFY(s.endsWith(u"007"));
        // The run is filled to the clamped group length; the first four characters stay.
        s = QStringLiteral("7");
        QVERIFY(Format_By_CharSet(s, CharSet_Digits, u',', true, -4,
                                  std::numeric_limits<qint32>::max(), u'0'));
        QCOMPARE(s, QStringLiteral("0000"));
    }

    void replaceChar() {
        QCOMPARE(Replace_Char(QStringLiteral("internet.mts.ru"), u'.', u','),
                 QStringLiteral("internet,mts,ru"));
        // An empty string stays empty.
        QCOMPARE(Replace_Char(QString(), u'.', u','), QString());
    }

    void isDigitsAndCommas_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("ip") << QStringLiteral("192,168,001,001") << true;
        // An empty string passes. Only the ASCII digits 0 to 9 count as digits, so an Arabic-Indic
        // digit fails.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("host") << QStringLiteral("srv,example,ru") << false;
        QTest::newRow("dot") << QStringLiteral("192.168") << false;
        QTest::newRow("blank") << QStringLiteral("1 2") << false;
        QTest::newRow("arabic-indic digit") << QStringLiteral("1\u0663") << false;
    }
    void isDigitsAndCommas() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(Is_Digits_And_Commas(text), expected);
    }
};

// No application object is created, since these helpers use no widgets.
QTEST_APPLESS_MAIN(TstTextHelpers)
#include "tst_texthelpers.moc"
