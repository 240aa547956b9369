// Reading and writing a full configuration text, each measured against a plain memchr line
// split of the same bytes in the same run. Reading is timed through the open command's own
// reading steps, the functions it calls: the file read and checked, its model recognised,
// the document shaped and the bytes parsed (OpenLoadFromFile, then LoadFormFromFile without
// rebuilding the pages). Writing is the save command's rendering of the document.
#include "analyz.h"
#include "analyz_write.h"
#include "application.h"
#include "benchfigures.h"
#include "comdeviceconfig.h"
#include "detect.h"
#include "fileopen.h"
#include "fulltext.h"
#include "program.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace u_DevCommand_Base;

namespace {

QTemporaryDir* Work_Dir = nullptr;
T_Program* Program = nullptr;
// Looked up once: finding it among the window's children is no part of an open.
T_FileOpen* File_Opener = nullptr;

T_FileOpen& Opener() {
    return *File_Opener;
}

struct TCase {
    quint8 Model = 0;
    QByteArray Bytes;
    QString File;
};

TCase Make_Case(quint8 model) {
    TCase c{model, Full_Config_Text(model), {}};
    c.File = Work_Dir->filePath(QStringLiteral("model%1.ini").arg(model));
    QFile file(c.File);
    if (!file.open(QIODevice::WriteOnly) || file.write(c.Bytes) != c.Bytes.size()) c.File.clear();
    return c;
}

void LineSplit(benchmark::State& state, const TCase& c) {
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        BenchFigures::Split_Lines(c.Bytes, lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * c.Bytes.size());
}

// What "Открыть" does with a plain file before it rebuilds the pages.
bool Open_Reading_Steps(const TCase& c) {
    const auto content = Opener().OpenLoadFromFile(c.File);
    if (!content) return false;
    Opener().LoadFormFromFile(Program->Document(), *content, {}, false);
    return true;
}

// The model is made current before timing, as the file makes it: an open that switches
// the model also stores it in the settings, which is not the reading's own work.
bool Prepare(benchmark::State& state, const TCase& c) {
    Set_Current_Device(c.Model);
    if (c.File.isEmpty() || !Open_Reading_Steps(c) || Get_Current_Device() != c.Model) {
        state.SkipWithError("the file did not open as its own model");
        return false;
    }
    return true;
}

void OpenReadingSteps(benchmark::State& state, const TCase& c) {
    if (!Prepare(state, c)) return;
    for (auto _ : state) {
        Open_Reading_Steps(c);
        benchmark::DoNotOptimize(Program->Document().Entries(ParamId::Keys).data());
    }
    state.SetBytesProcessed(state.iterations() * c.Bytes.size());
}

// The document of the file rendered as the save command writes it.
void Write(benchmark::State& state, const TCase& c) {
    if (!Prepare(state, c)) return;
    QByteArray out;
    for (auto _ : state) {
        Analyz::Render_Config_File(Program->Document(), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * c.Bytes.size());
}

void OpenReadingStepsWrite(benchmark::State& state, const TCase& c) {
    if (!Prepare(state, c)) return;
    QByteArray out;
    for (auto _ : state) {
        Open_Reading_Steps(c);
        Analyz::Render_Config_File(Program->Document(), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * c.Bytes.size());
}

// The parts of the reading steps, for where the time goes.
void Recognise(benchmark::State& state, const TCase& c) {
    Set_Current_Device(c.Model);
    for (auto _ : state)
        benchmark::DoNotOptimize(Detect_Bytes_Device(c.Bytes));
    state.SetBytesProcessed(state.iterations() * c.Bytes.size());
}

// Recognition as it was done before: a parse into a whole throw-away document.
void RecogniseWhole(benchmark::State& state, const TCase& c) {
    Set_Current_Device(c.Model);
    for (auto _ : state)
        benchmark::DoNotOptimize(Detect_Bytes_Device_By_Whole_Parse(c.Bytes));
    state.SetBytesProcessed(state.iterations() * c.Bytes.size());
}

void Parse(benchmark::State& state, const TCase& c) {
    Set_Current_Device(c.Model);
    T_ComDevice_Config doc(c.Model);
    for (auto _ : state) {
        Analyz::Parse_Config_Bytes(c.Bytes, doc, c.Model);
        benchmark::DoNotOptimize(doc.Entries(ParamId::Keys).data());
    }
    state.SetBytesProcessed(state.iterations() * c.Bytes.size());
}

// A fresh document with the model's defaults: every open does this before parsing.
void Shape(benchmark::State& state, const TCase& c) {
    Set_Current_Device(c.Model);
    T_ComDevice_Config doc;
    for (auto _ : state) {
        doc.Set_Device(c.Model);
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
    char line[120];
    if (stretch > 0)
        std::snprintf(line, sizeof line, "%s (stretch <= %gx)", what.c_str(), stretch);
    else
        std::snprintf(line, sizeof line, "%s", what.c_str());
    BenchFigures::Print(line, BenchFigures::Stats(ratios), "x", goal);
}

} // namespace

int main(int argc, char** argv) {
    BenchFigures::Default_To_Offscreen();
    // The repetitions of all benchmarks run in turns, so that the two times of a ratio are
    // taken close together; the command line may still say otherwise.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + std::min(argc, 1), interleave);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    TApplication app(argc, argv);
    if (!BenchFigures::Take_Arguments(count, args.data())) return 1;
    QTemporaryDir dir;
    Work_Dir = &dir;
    const quint8 saved = Get_Current_Device();
    T_Program::TOptions options;
    options.Settings_File = dir.filePath(QStringLiteral("settings.ini"));
    options.Arguments = {dir.filePath(QStringLiteral("absent.ini"))};
    T_Program program(std::move(options));
    Program = &program;
    File_Opener = program.Main().findChild<T_FileOpen*>();

    const TCase large = Make_Case(Largest_Config_Model());
    const TCase small = Make_Case(Smallest_Config_Model());
    const std::string l = "/model" + std::to_string(large.Model);
    const std::string s = "/model" + std::to_string(small.Model);
    std::printf("model %d: %lld bytes, %lld lines; model %d: %lld bytes, %lld lines\n", large.Model,
                static_cast<long long>(large.Bytes.size()),
                static_cast<long long>(large.Bytes.count('\n')), small.Model,
                static_cast<long long>(small.Bytes.size()),
                static_cast<long long>(small.Bytes.count('\n')));

    const auto add = [](const std::string& name, auto&&... args) {
        benchmark::RegisterBenchmark(name.c_str(), args...)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(Repetitions);
    };
    for (const TCase* c : {&large, &small}) {
        const std::string m = "/model" + std::to_string(c->Model);
        add("LineSplit" + m, LineSplit, *c);
        add("OpenReadingSteps" + m, OpenReadingSteps, *c);
        add("Recognise" + m, Recognise, *c);
        add("RecogniseWhole" + m, RecogniseWhole, *c);
        add("Parse" + m, Parse, *c);
        add("Shape" + m, Shape, *c);
    }
    add("Write" + l, Write, large);
    add("OpenReadingStepsWrite" + l, OpenReadingStepsWrite, large);

    // CPU time: other work on the machine disturbs it least.
    BenchFigures::TTimesReporter reporter(BenchFigures::TTimesReporter::TClock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    PrintRatio(reporter, "open's reading steps / line split" + l, "OpenReadingSteps" + l,
               "LineSplit" + l, 15, 10);
    PrintRatio(reporter, "open's reading steps / line split" + s, "OpenReadingSteps" + s,
               "LineSplit" + s, 30);
    PrintRatio(reporter, "reading steps+write / line split" + l, "OpenReadingStepsWrite" + l,
               "LineSplit" + l, 25, 20);
    PrintRatio(reporter, "write / line split" + l, "Write" + l, "LineSplit" + l, 8);
    for (const std::string& m : {l, s}) {
        PrintRatio(reporter, "  of which recognition / line split" + m, "Recognise" + m,
                   "LineSplit" + m, 0);
        PrintRatio(reporter, "  (recognition by a whole document / line split" + m + ")",
                   "RecogniseWhole" + m, "LineSplit" + m, 0);
        PrintRatio(reporter, "  of which parse / line split" + m, "Parse" + m, "LineSplit" + m, 0);
        PrintRatio(reporter, "  of which shaping / line split" + m, "Shape" + m, "LineSplit" + m,
                   0);
    }
    Program = nullptr;
    File_Opener = nullptr;
    Set_Current_Device(saved);
    benchmark::Shutdown();
    return reporter.Exit_Code();
}
