#include "application.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "install.h"
#include "program.h"

#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* Work_Dir = nullptr;

// The program as main() wires it, over fresh settings; the start file named does not exist,
// so the window shows the defaults whatever lies in the working folder.
T_Program::TOptions Options() {
    T_Program::TOptions options;
    options.Settings_File = Work_Dir->filePath(QStringLiteral("settings.ini"));
    options.Install_Pages = Install_Pages;
    options.Arguments = {Work_Dir->filePath(QStringLiteral("absent.ini"))};
    return options;
}

// From nothing to the main window on screen with the current model's defaults: settings
// read, windows made, documents shaped, first showing done.
void BM_Startup_To_Shown_Window(benchmark::State& state) {
    const T_Program::TOptions options = Options();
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

// A model switch as the user sees it, onto the largest model (128 loops): the document
// reshaped, every page rebuilt and refilled. Goal: at most 50 ms.
void BM_Model_Switch_Largest(benchmark::State& state) {
    T_Program program(Options());
    TFormMain& main = program.Main();
    main.show();
    while (main.windowHandle() == nullptr || !main.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    constexpr quint8 Largest = 18;
    for (auto _ : state) {
        u_DevCommand_Base::Set_Current_Device(Largest);
        program.Document().Set_Device(Largest);
        main.Create_All();
        main.Redraw_All();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Model_Switch_Largest)->Unit(benchmark::kMillisecond)->UseRealTime();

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
