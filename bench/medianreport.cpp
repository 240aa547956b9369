/*
 * Prints benchmark results as one line per benchmark with the median, minimum and maximum, next to
 * an optional goal, in place of Google Benchmark's usual console lines. ReportRuns keeps each
 * benchmark's repetition times by name and sets the missed flag when a median exceeds its goal, so
 * Set_Goal must come before the runs. PrintRatio then pairs repetition i of one benchmark with
 * repetition i of another. With_Default_Repetitions prepares argv for the library.
 */
#include "medianreport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

struct TSpread {
    double median = 0;
    double min = 0;
    double max = 0;
};

// The values must not be empty: both callers check for that first.
TSpread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

std::string GoalText(double goal, double stretch, const char* unit) {
    if (goal <= 0) return "no goal";
    char text[64];
    if (stretch > 0)
        std::snprintf(text, sizeof text, "goal <= %g%s, stretch <= %g%s", goal, unit, stretch,
                      unit);
    else
        std::snprintf(text, sizeof text, "goal <= %g%s", goal, unit);
    return text;
}

// Example: goal 5 and stretch 3 give "(stretch met)" for a median of 2.5, nothing for 4, and
// MISSED for 6.
const char* Verdict(double median, double goal, double stretch) {
    if (goal <= 0) return "";
    if (median > goal) return "  MISSED";
    return stretch > 0 && median <= stretch ? "  (stretch met)" : "";
}

} // namespace

TMedianReporter::TMedianReporter(TClock clock) : m_clock(clock) {}

void TMedianReporter::Set_Goal(const std::string& name, double goal) {
    m_goals[name] = goal;
}

void TMedianReporter::ReportRuns(const std::vector<Run>& runs) {
    std::vector<double> times;
    std::string name;
    const char* unit = "";
    bool failed = false;
    for (const Run& run : runs) {
        // A failed benchmark is still passed to the console reporter below, so its error message
        // shows.
        failed = failed || run.error_occurred;
        // Aggregate runs are skipped because the spread is computed here from the raw repetitions.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
        unit = benchmark::GetTimeUnitString(run.time_unit);
        times.push_back(m_clock == TClock::Cpu ? run.GetAdjustedCPUTime()
                                               : run.GetAdjustedRealTime());
    }
    if (failed) ConsoleReporter::ReportRuns(runs); // shows the error
    if (times.empty()) return; // the aggregates come on their own: ours are printed
    // The name comes from the last iteration run; all runs in one call belong to the same
    // benchmark.
    m_times[name] = times;
    const TSpread s = SpreadOf(times);
    const auto goal = m_goals.find(name);
    const double g = goal == m_goals.end() ? 0 : goal->second;
    if (g > 0 && s.median > g) m_missed = true;
    std::printf("%-40s median %10.3f %-2s  min %10.3f  max %10.3f  (%zu runs, %s)%s\n",
                name.c_str(), s.median, unit, s.min, s.max, times.size(),
                GoalText(g, 0, unit).c_str(), Verdict(s.median, g, 0));
    std::fflush(stdout);
}

std::vector<double> TMedianReporter::Times(const std::string& name) const {
    const auto found = m_times.find(name);
    return found == m_times.end() ? std::vector<double>() : found->second;
}

void TMedianReporter::PrintRatio(const std::string& what, const std::string& a,
                                 const std::string& b, double goal, double stretch) const {
    const std::vector<double> x = Times(a);
    const std::vector<double> y = Times(b);
    const std::size_t n = std::min(x.size(), y.size());
    std::vector<double> ratios;
    // Pairs with a zero or negative divisor are dropped, and any extra repetitions of the longer
    // series are ignored.
    for (std::size_t i = 0; i < n; ++i) {
        if (y[i] > 0) ratios.push_back(x[i] / y[i]);
    }
    if (ratios.empty()) {
        std::printf("%-44s not measured\n", what.c_str());
        return;
    }
    const TSpread s = SpreadOf(ratios);
    if (goal > 0 && s.median > goal) m_missed = true;
    std::printf("%-44s median %6.2fx  min %6.2fx  max %6.2fx  (%s)%s\n", what.c_str(), s.median,
                s.min, s.max, GoalText(goal, stretch, "x").c_str(),
                Verdict(s.median, goal, stretch));
}

std::vector<char*> With_Default_Repetitions(int argc, char** argv, int repetitions) {
    // Static, so the pointer placed in the returned vector still points to live text after the
    // function returns.
    static std::string flag;
    flag = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::vector<char*> args(argv, argv + argc);
    // Inserted right after the program name and before the caller's own arguments. With an empty
    // argv it goes first.
    args.insert(args.begin() + (argc > 0 ? 1 : 0), flag.data());
    // The list ends with a null pointer, as argv does.
    args.push_back(nullptr);
    return args;
}
