// Start-up as the user gets it: the program (build/src/app/velmora) run as a whole process
// against a yardstick (velmora_first_paint: a bare Qt main window with a menu bar, a label
// and a status line), the two in turns in the same run. Each run is timed from the spawn
// to "ready for input" (its first frame painted and the event loop come round; both say so
// on stderr when VELMORA_READY_PROBE is set), then from the request to quit to the end of
// the process; start-up is judged by the program's time to ready against the yardstick's.
// Beside them: the peak memory (VmHWM) of the program once every page is made (the pages
// after the first are made one a turn after the first frame: the program's probe, asked with
// VELMORA_READY_PROBE=pages, says when the last one is), and the instructions of each
// whole process under callgrind. Offscreen always; under Xvfb as well when it is installed.
#include "benchfigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int Runs = 15;
constexpr int Peak_Runs = 5;
constexpr int Ready_Timeout_Ms = 30'000;

// The goals: time to ready against the yardstick's, offscreen and under X; the peak with
// every page made, under X (offscreen it is shown beside); whole-process instructions
// against the yardstick's.
constexpr double Ready_Goal_Offscreen = 2.0;
constexpr double Ready_Goal_X = 1.5;
constexpr double Peak_Goal_X_MiB = 40;
constexpr double Instructions_Goal = 2.0;

const char* const Ready_Mark = "velmora: ready";
const char* const Made_Mark = "velmora: every page made";

struct TRun {
    double Ready_Ms = 0;
    double Exit_Ms = 0;
    double Peak_MiB = 0; // 0: not known
};

// The environment of every run: its own settings and runtime folders, the platform asked
// for, the ready probe on.
QProcessEnvironment Environment(const QString& home, const QString& platform,
                                const QString& display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("VELMORA_READY_PROBE"), QStringLiteral("1"));
    if (display.isEmpty())
        env.remove(QStringLiteral("DISPLAY"));
    else
        env.insert(QStringLiteral("DISPLAY"), display);
    return env;
}

// The process's high-water mark of resident memory, where the system tells it; 0 elsewhere.
double Peak_MiB(qint64 pid) {
    const qint64 peak = BenchFigures::Process_Memory(QString::number(pid)).Peak;
    return peak < 0 ? 0 : double(peak) / (1024.0 * 1024.0);
}

// Waits for mark on the process's stderr; false when it ended or went quiet first.
bool Wait_For(QProcess& process, const char* mark) {
    QByteArray err;
    while (!err.contains(mark)) {
        if (!process.waitForReadyRead(Ready_Timeout_Ms)) return false;
        err += process.readAllStandardError();
    }
    return true;
}

// One run: from the spawn to mark, the peak read there while the process holds, then from
// the line that lets it quit to its end, which must be a clean one.
std::optional<TRun> Run_Once(const QString& exe, const QProcessEnvironment& env,
                             const QString& folder, const char* mark = Ready_Mark) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder); // no config.ini there: the defaults are shown
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(exe, {});
    if (!process.waitForStarted(Ready_Timeout_Ms)) return std::nullopt;
    if (!Wait_For(process, mark)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    TRun run;
    run.Ready_Ms = double(clock.nsecsElapsed()) / 1e6;
    run.Peak_MiB = Peak_MiB(process.processId());
    clock.restart();
    process.write("\n");
    process.closeWriteChannel();
    if (!process.waitForFinished(Ready_Timeout_Ms) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    run.Exit_Ms = double(clock.nsecsElapsed()) / 1e6;
    return run;
}

// Instructions counted by callgrind, to ready for input and for the whole process.
struct TCount {
    double Ready = 0;
    double Whole = 0;
};

// The total of one callgrind dump file; nothing when it has none.
std::optional<double> Callgrind_Total(const QString& file) {
    QFile dump(file);
    if (!dump.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& line : dump.readAll().split('\n')) {
        if (!line.startsWith("summary:")) continue;
        bool number = false;
        const double count = line.mid(8).trimmed().toDouble(&number);
        return number ? std::optional<double>(count) : std::nullopt;
    }
    return std::nullopt;
}

// One run under callgrind, which dumps its count as the probe quits after "ready" (the
// first dump) and again at the end (the rest).
std::optional<TCount> Callgrind(const QString& valgrind, const QString& exe,
                                const QProcessEnvironment& env, const QString& folder,
                                const QString& name) {
    const QString out = folder + QStringLiteral("/") + name + QStringLiteral(".callgrind");
    QFile::remove(out);
    QFile::remove(out + QStringLiteral(".1"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice()); // the probe quits at once
    process.start(valgrind, {QStringLiteral("--tool=callgrind"),
                             QStringLiteral("--dump-before=QCoreApplication::quit*"),
                             QStringLiteral("--callgrind-out-file=") + out, exe});
    if (!process.waitForFinished(10 * Ready_Timeout_Ms) || process.exitCode() != 0)
        return std::nullopt;
    const std::optional<double> ready = Callgrind_Total(out + QStringLiteral(".1"));
    const std::optional<double> rest = Callgrind_Total(out);
    if (!ready || !rest) return std::nullopt;
    return TCount{*ready / 1e6, (*ready + *rest) / 1e6};
}

// One run of each under callgrind, offscreen (a run takes seconds; the count hardly varies
// from run to run). By hand: valgrind --tool=callgrind --dump-before='QCoreApplication::quit*'
// <exe> </dev/null with QT_QPA_PLATFORM=offscreen and VELMORA_READY_PROBE=1; the ".1" dump's
// summary is the count to ready, the two summaries together the whole process. false when a
// run failed.
bool Print_Instructions(const QString& home) {
    const char* const ratio = "whole-process instructions / yardstick";
    std::printf("\nInstructions under callgrind, offscreen, one run of each:\n");
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        BenchFigures::Not_Measured(ratio, "valgrind (callgrind) is not installed", "x",
                                   Instructions_Goal);
        return true;
    }
    const QProcessEnvironment env = Environment(home, QStringLiteral("offscreen"), QString());
    const std::optional<TCount> p = Callgrind(valgrind, QString::fromUtf8(VELMORA_PROGRAM), env,
                                              home, QStringLiteral("program"));
    const std::optional<TCount> b = Callgrind(valgrind, QString::fromUtf8(VELMORA_BARE_WINDOW), env,
                                              home, QStringLiteral("bare"));
    if (!p || !b) {
        std::printf("%s: a run under callgrind failed\n", !p ? "program" : "yardstick");
        return false;
    }
    using BenchFigures::Once;
    using BenchFigures::Print;
    Print("instructions to ready, program", Once(p->Ready), "M");
    Print("instructions to ready, yardstick", Once(b->Ready), "M");
    Print("instructions to ready / yardstick", Once(p->Ready / b->Ready), "x");
    Print("whole-process instructions, program", Once(p->Whole), "M");
    Print("whole-process instructions, yardstick", Once(b->Whole), "M");
    Print(ratio, Once(p->Whole / b->Whole), "x", Instructions_Goal);
    return true;
}

struct TSeries {
    std::vector<double> Ready, Exit, Peak;
    std::vector<double> Pages_Peak; // the program only: with every page made
};

// Runs the program and the yardstick in turns; false when a run failed.
bool Measure(const QProcessEnvironment& env, const QString& home, TSeries& program, TSeries& bare) {
    for (int i = 0; i < Runs; ++i) {
        // The order changes every round, so that neither always runs on a warmer machine.
        const bool programFirst = i % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool isProgram = (k == 0) == programFirst;
            const std::optional<TRun> run = Run_Once(
                QString::fromUtf8(isProgram ? VELMORA_PROGRAM : VELMORA_BARE_WINDOW), env, home);
            if (!run) {
                std::printf("%s: a run did not become ready or did not end cleanly\n",
                            isProgram ? "program" : "yardstick");
                return false;
            }
            TSeries& s = isProgram ? program : bare;
            s.Ready.push_back(run->Ready_Ms);
            s.Exit.push_back(run->Exit_Ms);
            if (run->Peak_MiB > 0) s.Peak.push_back(run->Peak_MiB);
        }
    }
    return true;
}

// The program's peak once every page is made; false when a run failed.
bool Measure_Pages_Peak(QProcessEnvironment env, const QString& home, TSeries& program) {
    env.insert(QStringLiteral("VELMORA_READY_PROBE"), QStringLiteral("pages"));
    for (int i = 0; i < Peak_Runs; ++i) {
        const std::optional<TRun> run =
            Run_Once(QString::fromUtf8(VELMORA_PROGRAM), env, home, Made_Mark);
        if (!run) {
            std::printf("program: a run did not make every page or did not end cleanly\n");
            return false;
        }
        if (run->Peak_MiB > 0) program.Pages_Peak.push_back(run->Peak_MiB);
    }
    return true;
}

// Both measurements on one platform; false when a run failed.
bool Measure_All(const QString& platform, const QString& display, const QString& home,
                 TSeries& program, TSeries& bare) {
    const QProcessEnvironment env = Environment(home, platform, display);
    return Measure(env, home, program, bare) && Measure_Pages_Peak(env, home, program);
}

void Print_Peaks(const TSeries& program, const TSeries& bare, double peakGoal) {
    using BenchFigures::Print;
    using BenchFigures::Stats;
    const char* const pages = "peak memory, every page made (VmHWM), program";
    if (program.Pages_Peak.empty()) {
        const char* const why = "no /proc/<pid>/status here";
        if (peakGoal > 0)
            BenchFigures::Not_Measured(pages, why, "MiB", peakGoal);
        else
            std::printf("%-46s %s\n", pages, why);
        return;
    }
    Print(pages, Stats(program.Pages_Peak), "MiB", peakGoal);
    Print("peak memory at ready, program", Stats(program.Peak), "MiB");
    Print("peak memory at ready, yardstick", Stats(bare.Peak), "MiB");
}

void Print_Series(const char* where, const TSeries& program, const TSeries& bare, double readyGoal,
                  double peakGoal) {
    std::printf("\nStart-up %s, %d runs of each, in turns (the peak: %d runs):\n", where, Runs,
                Peak_Runs);
    using BenchFigures::Print;
    using BenchFigures::Stats;
    Print("ready for input, program", Stats(program.Ready), "ms");
    Print("ready for input, yardstick window", Stats(bare.Ready), "ms");
    Print("ready for input / yardstick", Stats(BenchFigures::Ratios(program.Ready, bare.Ready)),
          "x", readyGoal);
    Print("exit (quit asked to process end), program", Stats(program.Exit), "ms");
    Print("exit, yardstick window", Stats(bare.Exit), "ms");
    Print_Peaks(program, bare, peakGoal);
}

// An X server of its own for the Xvfb runs; its display, or nothing when none started.
QString Start_Xvfb(QProcess& xvfb) {
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (exe.isEmpty()) return {};
    // -displayfd: the server picks a free display and writes its number once it is ready.
    xvfb.start(exe, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray out;
    while (!out.contains('\n') && xvfb.waitForReadyRead(10'000))
        out += xvfb.readAllStandardOutput();
    bool number = false;
    const int display = out.trimmed().toInt(&number);
    return number ? QStringLiteral(":%1").arg(display) : QString();
}

void Stop(QProcess& xvfb) {
    if (xvfb.state() == QProcess::NotRunning) return;
    xvfb.terminate();
    if (!xvfb.waitForFinished(5'000)) xvfb.kill();
    xvfb.waitForFinished();
}

// The figures under X; false when a run failed.
bool Under_Xvfb(const QString& home) {
    QProcess xvfb;
    const QString display = Start_Xvfb(xvfb);
    if (display.isEmpty()) {
        Stop(xvfb);
        const char* const why = "Xvfb is not installed or did not start";
        std::printf("\nStart-up under Xvfb:\n");
        BenchFigures::Not_Measured("ready for input / yardstick", why, "x", Ready_Goal_X);
        BenchFigures::Not_Measured("peak memory, every page made (VmHWM), program", why, "MiB",
                                   Peak_Goal_X_MiB);
        return true;
    }
    TSeries program, bare;
    const bool measured = Measure_All(QStringLiteral("xcb"), display, home, program, bare);
    if (measured) Print_Series("under Xvfb", program, bare, Ready_Goal_X, Peak_Goal_X_MiB);
    Stop(xvfb);
    return measured;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral("runtime")) ||
        !QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner)) {
        std::printf("no folder for the runs\n");
        return 1;
    }
    TSeries program, bare;
    if (!Measure_All(QStringLiteral("offscreen"), QString(), home.path(), program, bare)) return 1;
    Print_Series("offscreen", program, bare, Ready_Goal_Offscreen, 0);
    const bool counted = Print_Instructions(home.path());
    const bool underX = Under_Xvfb(home.path());
    return counted && underX ? 0 : 1;
}
