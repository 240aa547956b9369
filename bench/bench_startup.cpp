#include "application.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "fileopen.h"
#include "fulltext.h"
#include "install.h"
#include "medianreport.h"
#include "modal.h"
#include "program.h"

#include <QFile>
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

void Show(TFormMain& main) {
    main.show();
    while (main.windowHandle() == nullptr || !main.windowHandle()->isExposed())
        QCoreApplication::processEvents();
}

// From nothing to the main window on screen with the current model's defaults: settings
// read, windows made, documents shaped, first showing done.
void BM_Startup_To_Shown_Window(benchmark::State& state) {
    const T_Program::TOptions options = Options();
    for (auto _ : state) {
        auto program = std::make_unique<T_Program>(options);
        Show(program->Main());
        state.PauseTiming();
        program.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Startup_To_Shown_Window)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr quint8 Largest = 18; // 128 loops

// A model switch as the user sees it, onto the largest model: the document reshaped,
// every page rebuilt and refilled.
void BM_Model_Switch_Largest(benchmark::State& state) {
    T_Program program(Options());
    TFormMain& main = program.Main();
    Show(main);
    for (auto _ : state) {
        u_DevCommand_Base::Set_Current_Device(Largest);
        program.Document().Set_Device(Largest);
        main.Create_All();
        main.Redraw_All();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Model_Switch_Largest)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest full configuration named on the command line, opened as the first showing
// does while another model is current: the file read, its model recognised and made
// current, the text parsed, every page rebuilt and refilled.
void BM_Open_Largest_Start_File(benchmark::State& state) {
    const quint8 other = 14;
    const QString file = Work_Dir->filePath(QStringLiteral("largest.ini"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(Full_Config_Text(Largest_Config_Model())) < 0 || !out.flush()) {
        state.SkipWithError("cannot write the configuration file");
        return;
    }
    out.close();
    u_DevCommand_Base::Set_Current_Device(other);
    T_Program program(Options());
    TFormMain& main = program.Main();
    Show(main);
    T_FileOpen* open = main.findChild<T_FileOpen*>();
    // A window that asks the user stops the measurement instead of waiting for an answer.
    bool asked = false;
    Modal::THookScope answer([&asked](QDialog&) {
        asked = true;
        return Modal::mrCancel;
    });
    for (auto _ : state) {
        state.PauseTiming();
        u_DevCommand_Base::Set_Current_Device(other);
        program.Document().Set_Device(other);
        main.Create_All();
        main.Redraw_All();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!open || !open->Open_Start_File(file) || asked) {
            state.SkipWithError("the file did not open without questions");
            break;
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Open_Largest_Start_File)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    QTemporaryDir dir;
    Work_Dir = &dir;
    std::vector<char*> args = With_Default_Repetitions(argc, argv, 5);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    TMedianReporter reporter(TMedianReporter::TClock::Real);
    reporter.Set_Goal("BM_Model_Switch_Largest", 50);
    reporter.Set_Goal("BM_Open_Largest_Start_File", 15);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
