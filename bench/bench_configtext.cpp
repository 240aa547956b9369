// Reading and writing a full configuration text, each measured against a plain memchr
// line split of the same bytes in the same run; detection against the parse alone.
#include "analyz.h"
#include "analyz_write.h"
#include "benchfigures.h"
#include "codec1251.h"
#include "detect.h"
#include "fulltext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace u_DevCommand_Base;

namespace {

constexpr quint8 LargeModel = 10; // 16 board loops, expanders, 250 keys

void LineSplit(benchmark::State& state, const QByteArray& bytes) {
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        BenchFigures::Split_Lines(bytes, lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The file's bytes into a document already shaped for the model, as an open does.
void Parse(benchmark::State& state, const QByteArray& bytes, quint8 model) {
    Set_Current_Device(model);
    T_ComDevice_Config doc(model);
    for (auto _ : state) {
        Analyz::Parse_Config_Bytes(bytes, doc, model);
        benchmark::DoNotOptimize(doc.Entries(ParamId::Keys).data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The same from the text already decoded, as the open command holds it.
void ParseText(benchmark::State& state, const QByteArray& bytes, quint8 model) {
    Set_Current_Device(model);
    T_ComDevice_Config doc(model);
    const QString text = Codec1251::Decode(bytes);
    for (auto _ : state) {
        Analyz::Parse_Config_Text(text, doc, model);
        benchmark::DoNotOptimize(doc.Entries(ParamId::Keys).data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Write(benchmark::State& state, const QByteArray& bytes, quint8 model) {
    Set_Current_Device(model);
    T_ComDevice_Config doc(model);
    Analyz::Parse_Config_Text(Codec1251::Decode(bytes), doc, model);
    QByteArray out;
    for (auto _ : state) {
        Analyz::Render_Config_File(doc, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void ParseWrite(benchmark::State& state, const QByteArray& bytes, quint8 model) {
    Set_Current_Device(model);
    T_ComDevice_Config doc(model);
    QByteArray out;
    for (auto _ : state) {
        Analyz::Parse_Config_Bytes(bytes, doc, model);
        Analyz::Render_Config_File(doc, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Detect(benchmark::State& state, const QByteArray& bytes, quint8 model) {
    Set_Current_Device(model);
    for (auto _ : state)
        benchmark::DoNotOptimize(Detect_Bytes_Device(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// A fresh document with the model's defaults: every open does this before parsing.
void Shape(benchmark::State& state, quint8 model) {
    Set_Current_Device(model);
    T_ComDevice_Config doc;
    for (auto _ : state) {
        doc.Set_Device(model);
        benchmark::DoNotOptimize(doc.Entries(ParamId::Keys).data());
    }
}

constexpr int Repetitions = 9;

// The ratio of two benchmarks' times taken repetition by repetition; the stretch goal, where
// there is one, is named in the line.
void PrintRatio(const BenchFigures::TTimesReporter& reporter, const std::string& what,
                const std::string& a, const std::string& b, double goal, double stretch = 0) {
    const std::vector<double> ratios =
        BenchFigures::Ratios(reporter.Times_Ms(a), reporter.Times_Ms(b));
    char line[96];
    if (stretch > 0)
        std::snprintf(line, sizeof line, "%s (stretch <= %gx)", what.c_str(), stretch);
    else
        std::snprintf(line, sizeof line, "%s", what.c_str());
    BenchFigures::Print(line, BenchFigures::Stats(ratios), "x", goal);
}

} // namespace

int main(int argc, char** argv) {
    // The repetitions of all benchmarks run in turns, so that the two times of a ratio are
    // taken close together; the command line may still say otherwise.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + std::min(argc, 1), interleave);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    if (!BenchFigures::Take_Arguments(count, args.data())) return 1;
    const quint8 saved = Get_Current_Device();
    const quint8 largest = Largest_Config_Model();
    const QByteArray large = Full_Config_Text(LargeModel);
    const QByteArray biggest = Full_Config_Text(largest);
    const std::string l = "/model" + std::to_string(LargeModel);
    const std::string b = "/model" + std::to_string(largest);
    std::printf("model %d: %lld bytes, %lld lines; model %d: %lld bytes, %lld lines\n", LargeModel,
                static_cast<long long>(large.size()), static_cast<long long>(large.count('\n')),
                largest, static_cast<long long>(biggest.size()),
                static_cast<long long>(biggest.count('\n')));

    const auto add = [](const std::string& name, auto&&... args) {
        benchmark::RegisterBenchmark(name.c_str(), args...)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(Repetitions);
    };
    add("LineSplit" + l, LineSplit, large);
    add("Parse" + l, Parse, large, LargeModel);
    add("ParseText" + l, ParseText, large, LargeModel);
    add("Detect" + l, Detect, large, LargeModel);
    add("Shape" + l, Shape, LargeModel);
    add("LineSplit" + b, LineSplit, biggest);
    add("Write" + b, Write, biggest, largest);
    add("ParseWrite" + b, ParseWrite, biggest, largest);

    // CPU time: other work on the machine disturbs it least.
    BenchFigures::TTimesReporter reporter(BenchFigures::TTimesReporter::TClock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    PrintRatio(reporter, "parse / line split" + l, "Parse" + l, "LineSplit" + l, 15, 10);
    PrintRatio(reporter, "parse of the decoded text / line split" + l, "ParseText" + l,
               "LineSplit" + l, 0);
    PrintRatio(reporter, "parse+write / line split" + b, "ParseWrite" + b, "LineSplit" + b, 25, 20);
    PrintRatio(reporter, "write / line split" + b, "Write" + b, "LineSplit" + b, 8);
    PrintRatio(reporter, "detection / parse" + l, "Detect" + l, "Parse" + l, 1.0);
    PrintRatio(reporter, "shaping a document / line split" + l, "Shape" + l, "LineSplit" + l, 0);
    Set_Current_Device(saved);
    benchmark::Shutdown();
    return 0;
}
