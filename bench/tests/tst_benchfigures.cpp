// The figure lines the benchmarks print, which tools/summary.sh counts as goals met, missed
// and not measured, and the reporter's verdict on benchmarks that stopped.
#include "benchfigures.h"

#include <QTest>

#include <sstream>
#include <string>

using BenchFigures::TGoal;
using BenchFigures::TStats;

class TTestBenchFigures final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figureLine_data();
    void figureLine();
    void notMeasured();
    void stats_data();
    void stats();
    void stoppedBenchmark_data();
    void stoppedBenchmark();
};

// Each row gives Line a median and a repetition count. The "expected" column is only the tail the
// line must end with, so the empty string in the "at its goal" row checks nothing by itself and
// leaves that row to the MISSED and goal checks.
void TTestBenchFigures::figureLine_data() {
    QTest::addColumn<double>("median");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("goal");
    QTest::addColumn<bool>("atMost");
    QTest::addColumn<QString>("expected"); // the line's end after the figure's name
    QTest::addColumn<bool>("missed");

    // These minimum and maximum figures come from the Min of 1 and Max of 20 that figureLine
    // builds whenever count is nonzero.
    const QString range = QStringLiteral("(min     1.000, max    20.000)");
    QTest::newRow("under its goal")
        << 5.0 << 3 << 10.0 << true
        << QStringLiteral("median     5.000 ms    %1  goal <= 10 ms").arg(range) << false;
    // A median of exactly 10 against a goal of at most 10 counts as met: no MISSED mark, and the
    // row expects missed to be false.
    QTest::newRow("at its goal is met") << 10.0 << 3 << 10.0 << true << QString() << false;
    QTest::newRow("over its goal")
        << 10.5 << 3 << 10.0 << true << QStringLiteral("goal <= 10 ms  MISSED") << true;
    QTest::newRow("reaches a goal to reach")
        << 7.0 << 3 << 6.0 << false << QStringLiteral("goal >= 6 ms") << false;
    QTest::newRow("short of a goal to reach")
        << 5.0 << 3 << 6.0 << false << QStringLiteral("goal >= 6 ms  MISSED") << true;
    // A goal of 0 means no goal, so the line ends with the range and never holds the word "goal".
    QTest::newRow("no goal") << 5.0 << 3 << 0.0 << true << range << false;
    // A benchmark that stopped gives no figure: never met, nor taken for a figure the
    // machine could not measure.
    QTest::newRow("no figure") << 0.0 << 0 << 10.0 << true
                               << QStringLiteral("no figure: the benchmark did not run or stopped")
                               << false;
}

void TTestBenchFigures::figureLine() {
    QFETCH(double, median);
    QFETCH(int, count);
    QFETCH(double, goal);
    QFETCH(bool, atMost);
    QFETCH(QString, expected);
    QFETCH(bool, missed);
    // A count of zero also zeroes Min and Max, so the "no figure" row looks like a benchmark with
    // no repetitions at all.
    const TStats s{median, count ? 1.0 : 0.0, count ? 20.0 : 0.0, std::size_t(count)};
    const QString line = QString::fromStdString(
        BenchFigures::Line("load to first paint", s, "ms", TGoal{goal, atMost}));
    QVERIFY2(line.startsWith(QStringLiteral("load to first paint ")), qPrintable(line));
    QVERIFY2(line.endsWith(expected), qPrintable(line));
    QCOMPARE(line.contains(QStringLiteral("MISSED")), missed);
    // "goal" appears only when there is a figure and a positive goal. The "no figure" row carries
    // a goal of 10, yet its line must not show it.
    QCOMPARE(line.contains(QStringLiteral("goal")), count > 0 && goal > 0);
    QVERIFY(!line.contains(QStringLiteral("not measured")));
}

// What a machine cannot measure names its goal and says so, and is never taken as met.
void TTestBenchFigures::notMeasured() {
    const std::string line = BenchFigures::Not_Measured_Line(
        "ready for input / yardstick", "Xvfb is not installed", "x", TGoal{1.5, true});
    // The spaces after the name are part of the expected text, so any change to the width of the
    // name column changes this string too.
    QCOMPARE(QString::fromStdString(line),
             QStringLiteral("ready for input / yardstick                    not measured: Xvfb is "
                            "not installed (goal <= 1.5 x)"));
}

void TTestBenchFigures::stats_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    // These rows check that Stats does not rely on sorted input and that an even count takes the
    // mean of the middle two: 4, 1, 2, 8 sorts to 1, 2, 4, 8, giving (2 + 4) / 2 = 3.
    QTest::newRow("odd count, unsorted") << QList<double>{9, 1, 5} << 5.0 << 1.0 << 9.0;
    QTest::newRow("even count: mean of the middle two")
        << QList<double>{4, 1, 2, 8} << 3.0 << 1.0 << 8.0;
    QTest::newRow("one") << QList<double>{2.5} << 2.5 << 2.5 << 2.5;
}

void TTestBenchFigures::stats() {
    QFETCH(QList<double>, values);
    QFETCH(double, median);
    QFETCH(double, min);
    QFETCH(double, max);
    const TStats s = BenchFigures::Stats({values.begin(), values.end()});
    QCOMPARE(s.Median, median);
    QCOMPARE(s.Min, min);
    QCOMPARE(s.Max, max);
    QCOMPARE(s.Count, std::size_t(values.size()));
    // An empty input gives a count of zero, the same count the stopped benchmark's figure must
    // show.
    QCOMPARE(BenchFigures::Stats({}).Count, std::size_t(0));
}

// Stops ends every repetition with an error at its first iteration. Runs only keeps its loop from
// being optimised away.
void Stops(benchmark::State& state) {
    for (auto _ : state)
        state.SkipWithError("the file did not read");
}

void Runs(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}

// A benchmark that stops with an error fails its program (exit code 1) and is shown in
// either console form, while its figure is missing; one that runs keeps a time a
// repetition.
void TTestBenchFigures::stoppedBenchmark_data() {
    QTest::addColumn<bool>("medians");
    QTest::addColumn<bool>("stops");
    QTest::newRow("every run shown, one stops") << false << true;
    QTest::newRow("medians shown, one stops") << true << true;
    QTest::newRow("none stops") << true << false;
}

void TTestBenchFigures::stoppedBenchmark() {
    QFETCH(bool, medians);
    QFETCH(bool, stops);
    using TReporter = BenchFigures::TTimesReporter;
    // Clearing before and after keeps any other registered benchmark in this process from running
    // here, and keeps these two from running in a later test.
    benchmark::ClearRegisteredBenchmarks();
    // One iteration a repetition and three repetitions, so Runs must keep exactly three times.
    if (stops) benchmark::RegisterBenchmark("Stops", Stops)->Iterations(1)->Repetitions(3);
    benchmark::RegisterBenchmark("Runs", Runs)->Iterations(1)->Repetitions(3);
    TReporter reporter(TReporter::TClock::Real,
                       medians ? TReporter::TConsole::Medians : TReporter::TConsole::Every_Run);
    std::ostringstream console;
    // Both streams go into one buffer, so the error text is found whichever stream the reporter
    // writes it to.
    reporter.SetOutputStream(&console);
    reporter.SetErrorStream(&console);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();

    QCOMPARE(reporter.Exit_Code(), stops ? 1 : 0);
    // Stops has no times even in the row where it is never registered, so this check holds in
    // every row.
    QCOMPARE(reporter.Ms("Stops").Count, std::size_t(0));
    QCOMPARE(reporter.Ms("Runs").Count, std::size_t(3));
    QCOMPARE(console.str().find("the file did not read") != std::string::npos, stops);
}

QTEST_GUILESS_MAIN(TTestBenchFigures)
#include "tst_benchfigures.moc"
