// Reading and writing a full configuration text, each measured against a plain memchr
// line split of the same bytes in the same run; detection against the parse alone.
#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"

#if __has_include("detect.h")
#include "detect.h"
#define VELMORA_HAVE_DETECT 1
#endif

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace u_DevCommand_Base;

namespace {

constexpr quint8 LargeModel = 10; // 16 board loops, expanders, 250 keys

void FillList(T_ComDevice::List& list, qint32 min, qint32 max, int pos, int count) {
    const qint32 lo = std::max(min, 1);
    const qint32 span = max - lo + 1;
    for (int k = 1; k <= std::min<qint32>({span, count, T_ComDevice::ListSize}); ++k)
        list[k] = lo + (k - 1 + pos) % span;
}

// An installer's full configuration: every loop, key, phone and expander filled in.
void FillEntry(T_ComDevice& e, const TParamImage& row, int pos) {
    if (row.Type1 == ptDig) e.Value1 = row.Min1 + pos % (row.Max1 - row.Min1 + 1);
    if (row.Type2 == ptDig) e.Value2 = row.Min2 + (pos * 7) % (row.Max2 - row.Min2 + 1);
    if (row.Type1 == ptDigPlus) FillList(e.List1, row.Min1, row.Max1, pos, 3);
    if (row.Type2 == ptDigPlus) FillList(e.List2, row.Min2, row.Max2, pos, 16);
    if (row.Type1 == ptStr || row.Type1 == ptStrPlus)
        e.Text1 = QStringLiteral("Зона %1, корпус Б").arg(pos + 1);
    if (row.Type2 == ptStr || row.Type2 == ptStrPlus)
        e.Text2 = QStringLiteral("+7 912 345-67-%1").arg(pos % 100, 2, 10, QChar(u'0'));
    if (row.Id == 68) {
        e.Text1 = QStringLiteral("Сотрудник %1").arg(pos + 1);
        e.Text2 = QStringLiteral("%1").arg(pos * 104729 + 17, 12, 16, QChar(u'0')).toUpper();
    }
}

QByteArray FullText(quint8 model) {
    Set_Current_Device(model);
    T_ComDevice_Config doc(model);
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, model);
        std::vector<T_ComDevice>& entries = doc.Entries(id);
        for (int pos = 0; row && pos < static_cast<int>(entries.size()); ++pos)
            FillEntry(entries[pos], *row, pos);
    }
    QByteArray bytes;
    Analyz::Render_Config_File(doc, bytes);
    return bytes;
}

quint8 LargestModel() {
    quint8 best = LargeModel;
    qsizetype bestSize = 0;
    for (int d = 1; d <= DeviceLastRow; ++d) {
        if (!Is_Selectable_Device(d)) continue;
        const qsizetype size = FullText(static_cast<quint8>(d)).size();
        if (size > bestSize) {
            best = static_cast<quint8>(d);
            bestSize = size;
        }
    }
    return best;
}

void LineSplit(benchmark::State& state, const QByteArray& bytes) {
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        lines.clear();
        const char* p = bytes.constData();
        const char* const end = p + bytes.size();
        while (p < end) {
            const auto* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
            const char* stop = nl ? nl : end;
            lines.emplace_back(p, stop - p);
            p = stop + 1;
        }
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Parse(benchmark::State& state, const QByteArray& bytes, quint8 model) {
    Set_Current_Device(model);
    T_ComDevice_Config doc(model);
    for (auto _ : state) {
        Analyz::Parse_Config_Text(Codec1251::Decode(bytes), doc, model);
        benchmark::DoNotOptimize(doc.Entries(68).data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void ParseWrite(benchmark::State& state, const QByteArray& bytes, quint8 model) {
    Set_Current_Device(model);
    T_ComDevice_Config doc(model);
    QByteArray out;
    for (auto _ : state) {
        Analyz::Parse_Config_Text(Codec1251::Decode(bytes), doc, model);
        Analyz::Render_Config_File(doc, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

#ifdef VELMORA_HAVE_DETECT
void Detect(benchmark::State& state, const QByteArray& bytes, quint8 model) {
    Set_Current_Device(model);
    for (auto _ : state)
        benchmark::DoNotOptimize(Detect_Text_Device(Codec1251::Decode(bytes)));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
#endif

// Console output as usual, plus the CPU time of every run kept by name for the ratios
// (CPU time: other work on the machine disturbs it least).
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const char* what, const std::string& a, const std::string& b,
                    double goal) const {
        const auto x = m_times.find(a);
        const auto y = m_times.find(b);
        if (x == m_times.end() || y == m_times.end() || y->second <= 0) return;
        const double ratio = x->second / y->second;
        std::printf("%-44s %6.2fx  (goal <= %gx)%s\n", what, ratio, goal,
                    ratio <= goal ? "" : "  MISSED");
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const quint8 saved = Get_Current_Device();
    const quint8 largest = LargestModel();
    const QByteArray large = FullText(LargeModel);
    const QByteArray biggest = FullText(largest);
    const std::string l = "/model" + std::to_string(LargeModel);
    const std::string b = "/model" + std::to_string(largest);

    benchmark::RegisterBenchmark(("LineSplit" + l).c_str(), LineSplit, large);
    benchmark::RegisterBenchmark(("Parse" + l).c_str(), Parse, large, LargeModel);
#ifdef VELMORA_HAVE_DETECT
    benchmark::RegisterBenchmark(("Detect" + l).c_str(), Detect, large, LargeModel);
#endif
    benchmark::RegisterBenchmark(("LineSplit" + b).c_str(), LineSplit, biggest);
    benchmark::RegisterBenchmark(("ParseWrite" + b).c_str(), ParseWrite, biggest, largest);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintRatio(("parse / line split" + l).c_str(), "Parse" + l, "LineSplit" + l, 10);
    reporter.PrintRatio(("parse+write / line split" + b).c_str(), "ParseWrite" + b, "LineSplit" + b,
                        10);
#ifdef VELMORA_HAVE_DETECT
    reporter.PrintRatio(("detection / parse" + l).c_str(), "Detect" + l, "Parse" + l, 3);
#else
    std::printf("detection: not built yet\n");
#endif
    Set_Current_Device(saved);
    benchmark::Shutdown();
    return 0;
}
