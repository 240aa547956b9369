#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// What the benchmarks print after the console lines: per figure the median of the
// repetitions with their minimum and maximum, beside its goal.
namespace BenchFigures {

// Without a display the benchmarks run offscreen, unless the caller chose a platform.
inline void Default_To_Offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// What a process holds now and at most so far, as the system counts it: VmRSS and VmHWM in
// bytes where /proc tells (Linux); -1 elsewhere. process: "self" or a process id.
struct TProcess_Memory {
    qint64 Now = -1;
    qint64 Peak = -1;
};

inline TProcess_Memory Process_Memory(const QString& process = QStringLiteral("self")) {
    TProcess_Memory memory;
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly)) return memory;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto kilobytes = [&line] {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        };
        if (line.startsWith("VmRSS:")) memory.Now = kilobytes();
        if (line.startsWith("VmHWM:")) memory.Peak = kilobytes();
    }
    return memory;
}

// Google Benchmark takes its own arguments from argv; false when others are left, which it
// reports.
inline bool Take_Arguments(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

// The yardstick the text benchmarks are measured against: the bytes cut at each LF by memchr.
inline void Split_Lines(const QByteArray& bytes, std::vector<std::string_view>& lines) {
    lines.clear();
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    while (p < end) {
        const auto* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const char* stop = nl ? nl : end;
        lines.emplace_back(p, std::size_t(stop - p));
        p = stop + 1;
    }
}

struct TStats {
    double Median = 0, Min = 0, Max = 0;
    std::size_t Count = 0; // 0: no figure came out
};

// The median (the mean of the middle two for an even count), min and max; none for none.
inline TStats Stats(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back(), n};
}

// One figure taken once (a count that does not vary by the run).
inline TStats Once(double value) {
    return {value, value, value, 1};
}

// Repetition i of one benchmark against repetition i of the other, which ran close together.
inline std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (b[i] > 0) ratios.push_back(a[i] / b[i]);
    }
    return ratios;
}

// What a figure must stay at or under (At_Most) or reach; a Value of 0 is no goal.
struct TGoal {
    double Value = 0;
    bool At_Most = true;
};

inline std::string Goal_Text(TGoal goal, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, "goal %s %g %s", goal.At_Most ? "<=" : ">=", goal.Value, unit);
    return text;
}

// One line: the median with its range in unit, the goal beside it, and "MISSED" where the
// median does not meet it. tools/summary.sh counts the lines that name a goal; a figure
// that did not come out names none (the benchmark that stopped fails its program).
inline std::string Line(const char* what, const TStats& s, const char* unit, TGoal goal = {}) {
    char text[256];
    if (s.Count == 0) {
        std::snprintf(text, sizeof text, "%-46s no figure: the benchmark did not run or stopped",
                      what);
        return text;
    }
    std::snprintf(text, sizeof text, "%-46s median %9.3f %-5s (min %9.3f, max %9.3f)", what,
                  s.Median, unit, s.Min, s.Max);
    std::string line = text;
    if (goal.Value <= 0) return line;
    const bool met = goal.At_Most ? s.Median <= goal.Value : s.Median >= goal.Value;
    return line + "  " + Goal_Text(goal, unit) + (met ? "" : "  MISSED");
}

// A figure this machine cannot give (a tool missing): said so beside its goal, never met.
inline std::string Not_Measured_Line(const char* what, const char* why, const char* unit,
                                     TGoal goal) {
    char text[256];
    std::snprintf(text, sizeof text, "%-46s not measured: %s (%s)", what, why,
                  Goal_Text(goal, unit).c_str());
    return text;
}

inline void Print(const char* what, const TStats& s, const char* unit, double goal = 0,
                  bool atMost = true) {
    std::printf("%s\n", Line(what, s, unit, {goal, atMost}).c_str());
}

inline void Not_Measured(const char* what, const char* why, const char* unit, double goal,
                         bool atMost = true) {
    std::printf("%s\n", Not_Measured_Line(what, why, unit, {goal, atMost}).c_str());
}

// The console lines as usual (or only the medians of the repetitions); besides, the real time
// (or CPU time, which other work on the machine disturbs less) of every repetition in
// milliseconds, kept by the benchmark's name and its argument ("name/arg"). Without colours:
// the lines end up in CI logs, where escape codes are noise.
class TTimesReporter final : public benchmark::ConsoleReporter {
public:
    enum class TClock { Real, Cpu };
    enum class TConsole { Every_Run, Medians };

    explicit TTimesReporter(TClock clock = TClock::Real, TConsole console = TConsole::Every_Run)
        : ConsoleReporter(OO_Tabular), m_clock(clock), m_console(console) {}

    // Debian builds the library optimised but without NDEBUG, so every run would open with
    // "Library was built as DEBUG. Timings may be affected.": the library's own checks, a few
    // compares where timing starts and stops, nothing beside the milliseconds timed here.
    bool ReportContext(const Context& context) override {
        std::ostringstream header;
        std::ostream& err = GetErrorStream();
        SetErrorStream(&header);
        const bool ok = ConsoleReporter::ReportContext(context);
        SetErrorStream(&err);
        std::istringstream lines(header.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("Library was built as DEBUG") == std::string::npos) err << line << '\n';
        }
        return ok;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> medians;
        for (const Run& run : runs) {
            if (run.error_occurred) {
                m_errors.emplace(Name(run), run.error_message);
                medians.push_back(run);
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                m_ms[Name(run)].push_back(Time(run) / Per_Ms(run.time_unit));
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians.push_back(run);
        }
        if (m_console == TConsole::Every_Run)
            ConsoleReporter::ReportRuns(runs);
        else if (!medians.empty())
            ConsoleReporter::ReportRuns(medians);
    }

    // The median and range of the benchmark's repetitions, in milliseconds.
    TStats Ms(const std::string& name) const {
        const auto found = m_ms.find(name);
        return found == m_ms.end() ? TStats() : Stats(found->second);
    }
    // The times of the benchmark's repetitions, in the order they ran.
    const std::vector<double>& Times_Ms(const std::string& name) const {
        static const std::vector<double> none;
        const auto found = m_ms.find(name);
        return found == m_ms.end() ? none : found->second;
    }
    // 0, or 1 after naming every benchmark that stopped with an error: its figures are
    // missing because the work failed, which fails the program rather than reading as a
    // figure the machine could not give.
    int Exit_Code() const {
        for (const auto& [name, error] : m_errors)
            std::printf("benchmark %s stopped: %s\n", name.c_str(), error.c_str());
        return m_errors.empty() ? 0 : 1;
    }
    // Every benchmark that ran, by name.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : m_ms)
            names.push_back(entry.first);
        return names;
    }

private:
    static std::string Name(const Run& run) {
        const benchmark::BenchmarkName& name = run.run_name;
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }

    double Time(const Run& run) const {
        return m_clock == TClock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
    }

    static double Per_Ms(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kSecond:
            return 1e-3;
        default:
            return 1;
        }
    }

    TClock m_clock;
    TConsole m_console;
    std::map<std::string, std::vector<double>> m_ms;
    std::map<std::string, std::string> m_errors;
};

} // namespace BenchFigures
