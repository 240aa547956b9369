/*
 * Tests the indication page's value rules with no widgets: mapping switch-off times to list items
 * and back, and building the numbered zone, siren and level texts.
 */
#include "indic_rows.h"

#include <QTest>

// The indication page's value rules, without a widget.
class TstIndicRows final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The nearest entry of 0, 5, 15, 30, 60, 120, 180; the upper one on a tie.
    void switchOffItem_data() {
        // Example: 7 is 2 from 5 and 8 from 15, so it gives item 1; 10 is 5 from both 5 and 15, so
        // the tie goes to the upper item, 2.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("item");
        QTest::newRow("always on") << 0 << 0;
        QTest::newRow("1 counts as 5") << 1 << 1;
        QTest::newRow("5") << 5 << 1;
        QTest::newRow("7 nearer 5") << 7 << 1;
        QTest::newRow("10 tie: the upper") << 10 << 2;
        QTest::newRow("11") << 11 << 2;
        QTest::newRow("22 nearer 15") << 22 << 2;
        QTest::newRow("23 nearer 30") << 23 << 3;
        QTest::newRow("45 tie") << 45 << 4;
        QTest::newRow("150 tie") << 150 << 6;
        QTest::newRow("180") << 180 << 6;
        // Values above 180 or below 0 map to no item and give -1.
        QTest::newRow("past the table") << 181 << -1;
        QTest::newRow("negative") << -1 << -1;
    }
    void switchOffItem() {
        QFETCH(int, value);
        QFETCH(int, item);
        QCOMPARE(Indic::Switch_Off_Item(value), item);
    }

    // Every item stores its own time, and that time shows the same item again.
    void switchOffBothWays() {
        // The round trip runs for every entry: item to time through Switch_Off_Value, then time
        // back to the same item.
        for (int item = 0; item < static_cast<int>(Indic::Switch_Off_Times.size()); ++item) {
            const std::optional<qint32> time = Indic::Switch_Off_Value(item);
            QVERIFY(time);
            QCOMPARE(*time, Indic::Switch_Off_Times[static_cast<std::size_t>(item)]);
            QCOMPARE(Indic::Switch_Off_Item(*time), item);
        }
        QVERIFY(!Indic::Switch_Off_Value(-1));
        // The table has seven entries, so item 7, like -1, is out of range and gives an empty
        // optional.
        QVERIFY(!Indic::Switch_Off_Value(7));
    }

    void lists() {
        QCOMPARE(Indic::Zone_Items(3),
                 QStringList({QStringLiteral("раздел 1"), QStringLiteral("раздел 2"),
                              QStringLiteral("раздел 3")}));
        QCOMPARE(Indic::Sirena_Part_Items(2),
                 QStringList({QStringLiteral("Раздел 1"), QStringLiteral("Раздел 2")}));
        QVERIFY(Indic::Zone_Items(0).isEmpty());
        // Level 0 reads as off; any other level shows its number in parentheses.
        QCOMPARE(Indic::Level_Text(0), QStringLiteral(" (выкл)"));
        QCOMPARE(Indic::Level_Text(3), QStringLiteral(" (3)"));
    }
};

// No widgets are made here, so no GUI application is needed.
QTEST_GUILESS_MAIN(TstIndicRows)
#include "tst_indic_rows.moc"
