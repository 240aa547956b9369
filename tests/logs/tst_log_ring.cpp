/*
 * Checks how Decide picks the first and current files of a ring of File_Count log files from their
 * existence, size and date. It also covers the Smallest and Newest numbers Decide reports and the
 * wrap-around of After. Expected values number files from 1 while stat arrays are indexed from 0.
 */
#include "log_ring.h"

#include <QTest>

using namespace Log_Ring;

namespace {

using TStats = std::array<TLog_Stat, File_Count>;

// Files by size; 0 = missing. Dates run with the file number unless given.
TStats Sizes(std::initializer_list<qint64> sizes, std::initializer_list<qint64> dates = {}) {
    // Value-initialized so files left out of the list stay missing with size and date 0.
    TStats stats{};
    int n = 0;
    for (const qint64 size : sizes) {
        stats[n].Exists = size != 0;
        stats[n].Size = size;
        // Dates grow with the index, so a later-numbered file counts as newer unless dates are
        // given.
        stats[n].Date = size != 0 ? 1000 + n : 0;
        ++n;
    }
    n = 0;
    for (const qint64 date : dates) {
        // A date of 0 in the list keeps the default.
        if (date != 0) stats[n].Date = date;
        ++n;
    }
    return stats;
}

} // namespace

// Registers TStats so QTest can hold it in a data column.
Q_DECLARE_METATYPE(TStats)

class TstLogRing final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decide_data() {
        QTest::addColumn<TStats>("stats");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("current");
        // With no files, first and current are both file 1.
        QTest::newRow("none") << TStats{} << 1 << 1;
        QTest::newRow("three, third smallest")
            << Sizes({60000, 60000, 100, 0, 0, 0, 0, 0}) << 1 << 3;
        QTest::newRow("all, fifth smallest")
            << Sizes({64000, 64000, 64000, 64000, 10, 64000, 64000, 64000}) << 6 << 5;
        QTest::newRow("only fourth") << Sizes({0, 0, 0, 500}) << 4 << 4;
        QTest::newRow("equal sizes, lowest number") << Sizes({300, 300, 300}) << 2 << 1;
        // Files over the size limit are passed over: file 2, with 100 bytes, becomes current and
        // the next existing file, 3, is first.
        QTest::newRow("full ones skipped") << Sizes({70000, 100, 90000}) << 3 << 2;
        QTest::newRow("gap in the ring") << Sizes({800, 0, 0, 0, 0, 0, 500, 900}) << 8 << 7;
        // Every file full: the one written last is being filled (lowest number on a tie).
        QTest::newRow("all full, latest third")
            << Sizes({65000, 70000, 65000, 0, 0}, {10, 20, 30}) << 1 << 3;
        QTest::newRow("all full, tie") << Sizes({65000, 70000, 65000}, {30, 20, 30}) << 2 << 1;
        QTest::newRow("one full") << Sizes({0, 0, 66000}) << 3 << 3;
        // Only empty files: the newest of them; nothing follows it.
        QTest::newRow("empty files") << [] {
            TStats s{};
            s[1] = {true, 0, 50};
            s[5] = {true, 0, 70};
            return s;
        }() << 6 << 6;
    }

    void decide() {
        QFETCH(TStats, stats);
        QFETCH(int, first);
        QFETCH(int, current);
        const TLog_Ring ring = Decide(stats);
        QCOMPARE(int(ring.First), first);
        QCOMPARE(int(ring.Current), current);
    }

    void smallestAndNewest() {
        const TLog_Ring ring = Decide(Sizes({70000, 300, 200}, {5, 9, 7}));
        QCOMPARE(int(ring.Smallest), 3);
        QCOMPARE(int(ring.Newest), 2);
        // With no files, Smallest and Newest are both 0.
        const TLog_Ring none = Decide(TStats{});
        QCOMPARE(int(none.Smallest), 0);
        QCOMPARE(int(none.Newest), 0);
    }

    void after() {
        QCOMPARE(int(After(1)), 2);
        QCOMPARE(int(After(8)), 1);
        // With 3 as the second argument, file 3 is followed by file 1.
        QCOMPARE(int(After(3, 3)), 1);
    }
};

QTEST_GUILESS_MAIN(TstLogRing)
#include "tst_log_ring.moc"
