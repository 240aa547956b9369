#include "application.h"
#include "program.h"

#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* Work_Dir = nullptr;

// From nothing to the main window on screen with the current model's defaults: settings
// read, windows made, documents shaped, first showing done.
void BM_Startup_To_Shown_Window(benchmark::State& state) {
    T_Program::TOptions options;
    options.Settings_File = Work_Dir->filePath(QStringLiteral("settings.ini"));
    // A start file that is not there: the defaults, whatever lies in the working folder.
    options.Arguments = {Work_Dir->filePath(QStringLiteral("absent.ini"))};
    for (auto _ : state) {
        auto program = std::make_unique<T_Program>(options);
        TFormMain& main = program->Main();
        main.show();
        while (main.windowHandle() == nullptr || !main.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        state.PauseTiming();
        program.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Startup_To_Shown_Window)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    QTemporaryDir dir;
    Work_Dir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
