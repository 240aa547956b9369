#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Every benchmark is repeated; a single run says little on a machine that others share.
// This reporter prints, for each benchmark and for each ratio between two of them, the
// median of the repetitions with the minimum and maximum beside it and the goal.
class TMedianReporter final : public benchmark::ConsoleReporter {
public:
    enum class TClock { Cpu, Real };

    explicit TMedianReporter(TClock clock);

    // A goal for a benchmark's time, in the benchmark's own time unit.
    void Set_Goal(const std::string& name, double goal);

    void ReportRuns(const std::vector<Run>& runs) override;

    // The ratio a / b taken repetition by repetition; goal 0 means none.
    void PrintRatio(const std::string& what, const std::string& a, const std::string& b,
                    double goal, double stretch = 0) const;
    // True when some figure missed its goal; the figures are printed all the same.
    bool Missed() const { return m_missed; }

private:
    std::vector<double> Times(const std::string& name) const;

    TClock m_clock;
    std::map<std::string, std::vector<double>> m_times; // by name, in repetition order
    std::map<std::string, double> m_goals;
    mutable bool m_missed = false;
};

// The command line with a default number of repetitions in front, so that one given on
// the command line still wins.
std::vector<char*> With_Default_Repetitions(int argc, char** argv, int repetitions);
