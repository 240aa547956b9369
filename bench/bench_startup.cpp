#include "application.h"
#include "benchfigures.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "fileopen.h"
#include "fulltext.h"
#include "install.h"
#include "mainmenu.h"
#include "modal.h"
#include "pagetable.h"
#include "program.h"
#include "unsavededits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

constexpr int Repetitions = 5;

// The largest full configuration (every loop, key, phone and expander filled in) as a file.
bool Write_Largest(const QString& file) {
    const QByteArray text = Full_Config_Text(Largest_Config_Model());
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.flush();
}

// The window on screen with every page made, as the event loop makes them after the first
// frame, before the user can click.
void Show(TFormMain& main) {
    main.show();
    const auto made = [&main] {
        return std::all_of(Page_Table.begin(), Page_Table.end(),
                           [&main](const TPageInfo& info) { return main.Is_Made(info.Id); });
    };
    while (main.windowHandle() == nullptr || !main.windowHandle()->isExposed() || !made())
        QCoreApplication::processEvents();
}

// A key the user presses: the first one after a file is opened or the model changed makes
// the unsaved-edits keeper keep the document's text.
void User_Move(TFormMain& main) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(&main, &key);
}

// From nothing to the main window on screen with the current model's defaults: settings
// read, windows and menu made, documents shaped, first showing done. No goal of its own:
// start-up is judged as the user meets it, the process against a bare window
// (velmora_bench_process).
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
BENCHMARK(BM_Startup_To_Shown_Window)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(Repetitions);

// A person clicks a tab some time after the window appeared: whatever the event loop had
// left to do by then is done.
void Settle() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Counts the paints of one widget.
class TPaints final : public QObject {
public:
    explicit TPaints(QWidget& widget) { widget.installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Count;
        return QObject::eventFilter(watched, event);
    }
};

// The first switch to one tab after start, painted: the click's index change, the page's
// first showing (polish, layout) and the frame with it. Goal: at most 16 ms for any tab.
void BM_First_Switch_To_Tab(benchmark::State& state) {
    const int tab = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<T_Program>(Options());
        TFormMain& main = program->Main();
        Show(main);
        Settle();
        QTabWidget& tabs = *main.pgc_PagesParam_MS;
        QWidget* page = tabs.widget(tab);
        if (!page || !tabs.isTabVisible(tab) || tabs.currentIndex() == tab) {
            state.SkipWithError("no such tab to switch to");
            break;
        }
        TPaints paints(*page);
        state.ResumeTiming();
        tabs.setCurrentIndex(tab);
        QCoreApplication::processEvents();
        if (paints.Count == 0) page->repaint();
        state.PauseTiming();
        program.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The tabs a person can switch to at start: visible, and not the one shown first.
std::vector<std::pair<int, std::string>> Switchable_Tabs() {
    std::vector<std::pair<int, std::string>> found;
    T_Program program(Options());
    TFormMain& main = program.Main();
    Show(main);
    const QTabWidget& tabs = *main.pgc_PagesParam_MS;
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.isTabVisible(i) && i != tabs.currentIndex())
            found.emplace_back(i, tabs.tabText(i).toStdString());
    return found;
}

// The pages the current model shows.
std::vector<TPageId> Shown_Pages() {
    std::vector<TPageId> shown;
    for (const TPageInfo& info : Page_Table)
        if (Is_Page_Shown(info.Id)) shown.push_back(info.Id);
    return shown;
}

// The two models of an honest switch: the largest configuration, and the largest of the
// models that show every page it shows (loops, relays, keys, SMS, expanders...), so every
// table is rebuilt for another model on each switch.
std::pair<quint8, quint8> Full_Pair() {
    const quint8 saved = u_DevCommand_Base::Get_Current_Device();
    const quint8 largest = Largest_Config_Model();
    u_DevCommand_Base::Set_Current_Device(largest);
    const std::vector<TPageId> pages = Shown_Pages();
    quint8 other = 0;
    qsizetype otherSize = -1;
    for (int d = 1; d <= u_DevCommand_Base::DeviceLastRow; ++d) {
        if (d == largest || !u_DevCommand_Base::Is_Selectable_Device(d)) continue;
        u_DevCommand_Base::Set_Current_Device(static_cast<quint8>(d));
        const std::vector<TPageId> shown = Shown_Pages();
        if (!std::includes(shown.begin(), shown.end(), pages.begin(), pages.end())) continue;
        const qsizetype size = Full_Config_Text(static_cast<quint8>(d)).size();
        if (size > otherSize) {
            other = static_cast<quint8>(d);
            otherSize = size;
        }
    }
    u_DevCommand_Base::Set_Current_Device(saved);
    return {largest, other};
}

std::pair<quint8, quint8> Switch_Pair;

// The model switched to next: the other one of the pair.
quint8 Next_Model(std::pair<quint8, quint8> pair) {
    return u_DevCommand_Base::Get_Current_Device() == pair.first ? pair.second : pair.first;
}

// The window painted after a switch: the shown page repaints by itself, or is made to.
void Paint_Now(TFormMain& main) {
    QWidget* shown = main.pgc_PagesParam_MS->currentWidget();
    TPaints paints(*shown);
    QCoreApplication::processEvents();
    if (paints.Count == 0) main.repaint();
}

// A model switch as the user sees it, every page made: back and forth between the largest
// model and the largest one that shows every page it shows (Switch_Pair), so each switch
// reshapes the document and rebuilds every page's table for another model, refills every
// page and paints the window. Goal: at most 15 ms.
void BM_Model_Switch_Largest(benchmark::State& state) {
    T_Program program(Options());
    TFormMain& main = program.Main();
    Show(main);
    if (Switch_Pair.second == 0) {
        state.SkipWithError("no second model shows every page of the largest");
        return;
    }
    for (auto _ : state) {
        const quint8 model = Next_Model(Switch_Pair);
        u_DevCommand_Base::Set_Current_Device(model);
        program.Document().Set_Device(model);
        main.Create_All();
        main.Redraw_All();
        Paint_Now(main);
    }
}
BENCHMARK(BM_Model_Switch_Largest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(Repetitions);

// The user's model switch through the menu, one switch per iteration: the text kept at the
// user's move, pages unloaded and the text compared, the model stored, the document
// reshaped, every page rebuilt and refilled, the window painted. Between the two models of
// Switch_Pair (every table made for another model), and between the largest model and a
// small one (18 kHz, 4 relays), whose switch hides and shows tabs. Goal: at most 15 ms.
void Menu_Device_Change(benchmark::State& state, std::pair<quint8, quint8> pair) {
    T_Program program(Options());
    TFormMain& main = program.Main();
    Show(main);
    if (pair.second == 0) {
        state.SkipWithError("no second model shows every page of the largest");
        return;
    }
    T_MainMenu& menu = *main.findChild<T_MainMenu*>();
    for (auto _ : state) {
        User_Move(main);
        menu.MNU_DeviceChange(Next_Model(pair));
        Paint_Now(main);
    }
}

void BM_Menu_Device_Change(benchmark::State& state) {
    Menu_Device_Change(state, Switch_Pair);
}
BENCHMARK(BM_Menu_Device_Change)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(Repetitions);

void BM_Menu_Device_Change_Large_Small(benchmark::State& state) {
    constexpr quint8 Small = 29;
    Menu_Device_Change(state, {Switch_Pair.first, Small});
}
BENCHMARK(BM_Menu_Device_Change_Large_Small)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(Repetitions);

// The largest full configuration (every loop, key, phone and expander filled in) named on
// the command line, opened as the first showing does while another model is current: the
// file read, its model recognised and made current, the text parsed, every page rebuilt
// and refilled. Goal: at most 15 ms.
void BM_Open_Largest_Start_File(benchmark::State& state) {
    const quint8 other = 14;
    const QString file = Work_Dir->filePath(QStringLiteral("largest.ini"));
    if (!Write_Largest(file)) {
        state.SkipWithError("cannot write the configuration file");
        return;
    }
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
BENCHMARK(BM_Open_Largest_Start_File)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(Repetitions);

// What a close asks of the largest full configuration before the window goes: the pages
// unloaded, the document's text written and compared with the text kept when it was
// opened. Goal: at most 5 ms.
void BM_Close_Check_Largest(benchmark::State& state) {
    const QString file = Work_Dir->filePath(QStringLiteral("largest.ini"));
    if (!Write_Largest(file)) {
        state.SkipWithError("cannot write the configuration file");
        return;
    }
    T_Program program(Options());
    TFormMain& main = program.Main();
    Show(main);
    T_FileOpen* open = main.findChild<T_FileOpen*>();
    T_UnsavedEdits* edits = &program.Unsaved_Edits();
    bool asked = false;
    Modal::THookScope answer([&asked](QDialog&) {
        asked = true;
        return Modal::mrCancel;
    });
    if (!open || !edits || !open->Open_Start_File(file)) {
        state.SkipWithError("the file did not open");
        return;
    }
    edits->Mark_Unchanged();
    User_Move(main); // keeps the text

    for (auto _ : state) {
        if (!edits->May_Discard() || asked) {
            state.SkipWithError("the untouched file asked to be saved");
            break;
        }
    }
}
BENCHMARK(BM_Close_Check_Largest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(Repetitions);

} // namespace

int main(int argc, char** argv) {
    BenchFigures::Default_To_Offscreen();
    TApplication app(argc, argv);
    QTemporaryDir dir;
    Work_Dir = &dir;
    benchmark::Initialize(&argc, argv);
    Switch_Pair = Full_Pair();
    std::printf("model switch between %d and %d\n", Switch_Pair.first, Switch_Pair.second);
    const std::vector<std::pair<int, std::string>> tabs = Switchable_Tabs();
    for (const auto& [index, name] : tabs)
        benchmark::RegisterBenchmark("BM_First_Switch_To_Tab", BM_First_Switch_To_Tab)
            ->Arg(index)
            ->Iterations(1)
            ->Repetitions(Repetitions)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    BenchFigures::TTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    std::vector<double> slowest;
    for (const auto& [index, name] : tabs) {
        // Padded by characters: the figures line up after a Cyrillic name too.
        const QString text = QStringLiteral("first switch to tab %1 %2")
                                 .arg(index)
                                 .arg(QString::fromStdString(name))
                                 .leftJustified(46);
        const std::string line = text.toStdString();
        const BenchFigures::TStats s =
            reporter.Ms("BM_First_Switch_To_Tab/" + std::to_string(index));
        BenchFigures::Print(line.c_str(), s, "ms", 16);
        if (s.Median > 0) slowest.push_back(s.Median);
    }
    if (!slowest.empty()) {
        const double worst = *std::max_element(slowest.begin(), slowest.end());
        BenchFigures::Print("first switch, the slowest tab", BenchFigures::Once(worst), "ms", 16);
    }
    const std::pair<const char*, double> goals[] = {
        {"BM_Startup_To_Shown_Window", 0},  {"BM_Model_Switch_Largest", 15},
        {"BM_Menu_Device_Change", 15},      {"BM_Menu_Device_Change_Large_Small", 15},
        {"BM_Open_Largest_Start_File", 15}, {"BM_Close_Check_Largest", 5}};
    for (const auto& [name, goalMs] : goals)
        BenchFigures::Print(name, reporter.Ms(name), "ms", goalMs);
    benchmark::Shutdown();
    return reporter.Exit_Code();
}
