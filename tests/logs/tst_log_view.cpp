#include "codec1251.h"
#include "log_view.h"

#include <QTest>

using namespace Log_View;

namespace {

// Every character 7 pixels wide, "<" included; "8" as well.
TAdvances Fixed(int width) {
    TAdvances advance{};
    advance.fill(width);
    return advance;
}

TScroll_Input Input(int offset, int column, int grid = 1, int width8 = 7) {
    TScroll_Input in;
    in.Offset = offset;
    in.Column_Width = column;
    in.Grid = grid;
    in.Width_8 = width8;
    return in;
}

} // namespace

class TstLogView final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cells() {
        QCOMPARE(Number_Cell(42), QStringLiteral("    42"));
        QCOMPARE(Number_Cell(1234567), QStringLiteral("1234567"));
        QCOMPARE(File_Cell(3), QStringLiteral("3 "));
        QCOMPARE(Date_Cell(QString()), QString(17, u' '));
        QCOMPARE(Date_Cell(QStringLiteral("24/03/05,13:45:07")),
                 QStringLiteral("24/03/05,13:45:07"));
        QCOMPARE(Codec1251::Decode(Explanation_Bytes(171)), QStringLiteral("Перезапуск прибора."));
        QVERIFY(Explanation_Bytes(0).isEmpty());
        QVERIFY(Explanation_Bytes(210).isEmpty());
        QVERIFY(!Explanation_Bytes(34).isEmpty());
    }

    // Text 100 characters of 7 pixels (700 px) in a column of 140 px, grid 1, "8" 7 px:
    // the largest offset is (700 + 2 - 140 + 80) div 7 = 91.
    void scroll_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("off");
        QTest::addColumn<bool>("more");
        QTest::addColumn<bool>("mark");
        QTest::newRow("fits") << 10 << 140 << 5 << 0 << false << false;
        QTest::newRow("fits with grid lines") << 19 << 135 << 3 << 0 << false << false;
        QTest::newRow("one over") << 20 << 141 << 0 << 0 << true << false;
        QTest::newRow("start") << 100 << 140 << 0 << 0 << true << false;
        QTest::newRow("five") << 100 << 140 << 5 << 5 << true << true;
        QTest::newRow("one reads as two") << 100 << 140 << 1 << 2 << true << true;
        QTest::newRow("at the largest") << 100 << 140 << 91 << 91 << true << true;
        QTest::newRow("past the largest") << 100 << 140 << 92 << 91 << false << true;
        QTest::newRow("far past") << 100 << 140 << 100000 << 91 << false << true;
        QTest::newRow("negative") << 100 << 140 << -3 << 0 << true << false;
        // The slack would run past a short text's end: the offset stops at the end.
        QTest::newRow("slack past the end") << 3 << 10 << 50 << 3 << false << false;
    }

    void scroll() {
        QFETCH(int, length);
        QFETCH(int, column);
        QFETCH(int, offset);
        QFETCH(int, off);
        QFETCH(bool, more);
        QFETCH(bool, mark);
        const QByteArray text(length, 'a');
        const TScrolled shown = Scroll_Text(text, Fixed(7), Input(offset, column));
        QCOMPARE(int(shown.Off), off);
        QCOMPARE(shown.More, more);
        QCOMPARE(shown.Mark, mark);
        QVERIFY(shown.Off + shown.Count <= length);
        // Everything that reaches into the column is drawn, nothing far beyond it.
        QVERIFY(shown.Count * 7 >= std::min(column, (length - int(shown.Off)) * 7));
        QVERIFY(shown.Count * 7 < column + 7 || shown.Off + shown.Count == length);
    }

    // Characters of different widths: the sum decides, not the count.
    void scrollByWidth() {
        TAdvances advance = Fixed(2);
        advance['W'] = 20;
        const TScrolled narrow = Scroll_Text(QByteArray(30, 'i'), advance, Input(0, 100));
        QVERIFY(!narrow.More);
        const TScrolled wide = Scroll_Text(QByteArray(30, 'W'), advance, Input(0, 100));
        QVERIFY(wide.More);
        QCOMPARE(int(wide.Count), 5);
    }

    // A text of ten million characters costs what a short one does: only the characters up
    // to the offset and those in sight are looked at.
    void longText() {
        const QByteArray text(10'000'000, 'x');
        const TScrolled start = Scroll_Text(text, Fixed(7), Input(0, 300));
        QVERIFY(start.More);
        QCOMPARE(int(start.Count), 43);
        const TScrolled later = Scroll_Text(text, Fixed(7), Input(1000, 300));
        QCOMPARE(int(later.Off), 1000);
        QVERIFY(later.Mark);
        QCOMPARE(int(later.Count), 43);
    }

    void emptyText() {
        const TScrolled shown = Scroll_Text({}, Fixed(7), Input(5, 0));
        QCOMPARE(int(shown.Off), 0);
        QCOMPARE(int(shown.Count), 0);
        QVERIFY(!shown.Mark);
    }

    void columns() {
        const TColumns c = Resize_Columns(1000, 10, 1);
        QCOMPARE(c.Width[Col_Number], 70);
        QCOMPARE(c.Width[Col_File], 22);
        QCOMPARE(c.Width[Col_Date], 142);
        QCOMPARE(c.Width[Col_Text], 252);
        QCOMPARE(c.Spacer, 70 + 1 + 22 + 1 + 142 + 1);
        QCOMPARE(c.Text_Bar, 252);
        QCOMPARE(c.Width[Col_Explanation], 1000 - (c.Spacer + 252 + 1 + 25));
        QCOMPARE(c.Explanation_Bar, c.Width[Col_Explanation]);
        // A narrow table leaves the explanation nothing, never less.
        QCOMPARE(Resize_Columns(100, 10, 1).Width[Col_Explanation], 0);
        QCOMPARE(Resize_Columns(0, 10, 1).Explanation_Bar, 0);
    }
};

QTEST_GUILESS_MAIN(TstLogView)
#include "tst_log_view.moc"
