/*
 * Checks Parse_List, which reads a text of 1-based item numbers and ranges, split by a separator
 * and a range mark, and returns one check flag per item. Anything outside the list is dropped. The
 * data table covers ranges cut to the list, tokens that are skipped, and the empty token that
 * stops the scan. A last case runs the overload that writes check states straight into a
 * QListWidget.
 */
#include "parselist.h"

#include <QListWidget>
#include <QTest>

class TstParseList final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected"); // one character per item, "x" = checked

        QTest::newRow("set and range") << "1,3-5" << 8 << "x.xxx...";
        QTest::newRow("reversed range") << "5-3" << 8 << "........";
        QTest::newRow("number beyond the list") << "9" << 8 << "........";
        QTest::newRow("range cut to the list") << "7-9" << 8 << "......xx";
        QTest::newRow("range wholly beyond") << "9-12" << 8 << "........";
        QTest::newRow("empty text") << "" << 8 << "........";
        // Only item 1 is checked: scanning stops at the empty token between the commas, so the 3
        // after it is never read.
        QTest::newRow("empty token ends the scan") << "1,,3" << 8 << "x.......";
        QTest::newRow("leading separator") << ",2" << 8 << "........";
        QTest::newRow("trailing separator") << "2,4," << 8 << ".x.x....";
        QTest::newRow("zero skipped") << "0,2" << 8 << ".x......";
        // The whole range 0-2 is skipped rather than cut to 1-2, so only item 4 remains.
        QTest::newRow("range from zero skipped") << "0-2,4" << 8 << "...x....";
        QTest::newRow("words skipped") << "a,2,b-3,3-c" << 8 << ".x......";
        QTest::newRow("blank is no digit") << " 2,3" << 8 << "..x.....";
        QTest::newRow("sign is no digit") << "+2,-3,4" << 8 << "...x....";
        QTest::newRow("non-ASCII digits skipped") << QStringLiteral("\u0663,4") << 8 << "...x....";
        QTest::newRow("open range skipped") << "3-,5" << 8 << "....x...";
        QTest::newRow("double range skipped") << "1-3-5,8" << 8 << ".......x";
        // The first number overflows and is skipped, yet the range from 2 is kept and cut to the
        // list's four items, giving items 2 to 4.
        QTest::newRow("huge numbers")
            << "99999999999999999999,2-99999999999999999999" << 4 << ".xxx";
        QTest::newRow("one item, some text") << "zzz" << 1 << "x";
        QTest::newRow("one item, empty text") << "" << 1 << ".";
        QTest::newRow("no items") << "1-5" << 0 << "";
        QTest::newRow("negative count") << "1" << -3 << "";
    }

    void checks() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // Each flag becomes an x or a dot, so a result of the wrong length also fails; a count of
        // 0 or below must give an empty string.
        const std::vector<bool> checks = Parse_List(text, u',', u'-', count);
        QString got;
        for (bool c : checks)
            got += c ? u'x' : u'.';
        QCOMPARE(got, expected);
    }

    // Applied to a list: every item gets a state, stale checks are cleared.
    void appliesToAList() {
        QListWidget list;
        for (int i = 1; i <= 6; ++i)
            list.addItem(QString::number(i));
        // Item 6 starts checked, so the call must clear it and not just set items 2 and 3.
        list.item(5)->setCheckState(Qt::Checked);
        Parse_List(u"2-3", u',', u'-', list);
        QList<Qt::CheckState> states;
        for (int i = 0; i < list.count(); ++i)
            states << list.item(i)->checkState();
        QCOMPARE(states, (QList<Qt::CheckState>{Qt::Unchecked, Qt::Checked, Qt::Checked,
                                                Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
    }
};

QTEST_MAIN(TstParseList)
#include "tst_parselist.moc"
