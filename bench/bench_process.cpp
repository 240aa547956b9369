// Start-up as the user gets it: the program (build/src/app/velmora) run as a whole process
// against a bare Qt main window (velmora_first_paint), the two in turns in the same run.
// Each run is timed from the spawn to "ready for input" (its first frame painted and the
// event loop come round; the program says so on stderr when VELMORA_READY_PROBE is set),
// then from the request to quit to the end of the process. Beside them: the peak memory of
// the process when it is ready (VmHWM), and the instructions of the whole process where
// perf can count them, or under callgrind when VELMORA_BENCH_CALLGRIND is set. Offscreen
// always; under Xvfb as well when it is installed.
#include "benchfigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 15;
constexpr int Ready_Timeout_Ms = 30'000;

struct TRun {
    double Ready_Ms = 0;
    double Exit_Ms = 0;
    double Peak_MiB = 0; // 0: not known
};

// The environment of every run: its own settings and runtime folders, the platform asked
// for, the probe on.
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

std::optional<TRun> Run_Once(const QString& exe, const QProcessEnvironment& env,
                             const QString& folder) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder); // no config.ini there: the defaults are shown
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(exe, {});
    if (!process.waitForStarted(Ready_Timeout_Ms)) return std::nullopt;
    QByteArray err;
    while (!err.contains("velmora: ready")) {
        if (!process.waitForReadyRead(Ready_Timeout_Ms)) {
            process.kill();
            process.waitForFinished();
            return std::nullopt;
        }
        err += process.readAllStandardError();
    }
    TRun run;
    run.Ready_Ms = double(clock.nsecsElapsed()) / 1e6;
    run.Peak_MiB = Peak_MiB(process.processId());
    clock.restart();
    process.write("\n");
    process.closeWriteChannel();
    if (!process.waitForFinished(Ready_Timeout_Ms) || process.exitCode() != 0) return std::nullopt;
    run.Exit_Ms = double(clock.nsecsElapsed()) / 1e6;
    return run;
}

// Instructions of one whole run, counted by perf stat; nothing where it cannot count them.
std::optional<double> Instructions(const QString& exe, QProcessEnvironment env,
                                   const QString& folder) {
    const QString perf = QStandardPaths::findExecutable(QStringLiteral("perf"));
    if (perf.isEmpty()) return std::nullopt;
    const QString out = folder + QStringLiteral("/perf.csv");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice()); // the probe quits at once
    process.start(perf, {QStringLiteral("stat"), QStringLiteral("-x,"), QStringLiteral("-e"),
                         QStringLiteral("instructions"), QStringLiteral("-o"), out,
                         QStringLiteral("--"), exe});
    if (!process.waitForFinished(Ready_Timeout_Ms) || process.exitCode() != 0) return std::nullopt;
    QFile csv(out);
    if (!csv.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& line : csv.readAll().split('\n')) {
        if (!line.contains("instructions")) continue;
        bool number = false;
        const double count = line.split(',').value(0).toDouble(&number);
        return number ? std::optional<double>(count) : std::nullopt;
    }
    return std::nullopt;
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

// Only when VELMORA_BENCH_CALLGRIND is set (a run takes seconds): one run of each, offscreen.
// By hand: valgrind --tool=callgrind --dump-before='QCoreApplication::quit*' <exe> </dev/null
// with QT_QPA_PLATFORM=offscreen and VELMORA_READY_PROBE=1; the ".1" dump's summary is the
// count to ready, the two summaries together the whole process.
void Print_Callgrind(const QString& home) {
    if (!qEnvironmentVariableIsSet("VELMORA_BENCH_CALLGRIND")) return;
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::printf("%-46s not measured: valgrind is not installed\n", "callgrind instructions");
        return;
    }
    const QProcessEnvironment env = Environment(home, QStringLiteral("offscreen"), QString());
    const std::optional<TCount> p = Callgrind(valgrind, QString::fromUtf8(VELMORA_PROGRAM), env,
                                              home, QStringLiteral("program"));
    const std::optional<TCount> b = Callgrind(valgrind, QString::fromUtf8(VELMORA_BARE_WINDOW), env,
                                              home, QStringLiteral("bare"));
    if (!p || !b) {
        std::printf("%-46s not measured: a run under callgrind failed\n", "callgrind instructions");
        return;
    }
    using BenchFigures::Print;
    const auto one = [](double v) { return BenchFigures::TStats{v, v, v}; };
    std::printf("\nInstructions under callgrind, offscreen, one run of each:\n");
    Print("instructions to ready, program", one(p->Ready), "M", 0);
    Print("instructions to ready, bare window", one(b->Ready), "M", 0);
    Print("instructions to ready / bare window", one(p->Ready / b->Ready), "x", 0);
    Print("whole-process instructions, program", one(p->Whole), "M", 0);
    Print("whole-process instructions, bare window", one(b->Whole), "M", 0);
    Print("whole-process instructions / bare window", one(p->Whole / b->Whole), "x", 2.0);
}

struct TSeries {
    std::vector<double> Ready, Exit, Peak;
};

// Runs the program and the bare window in turns; false when a run failed.
bool Measure(const QString& platform, const QString& display, const QString& home, TSeries& program,
             TSeries& bare) {
    const QProcessEnvironment env = Environment(home, platform, display);
    for (int i = 0; i < Runs; ++i) {
        // The order changes every round, so that neither always runs on a warmer machine.
        const bool programFirst = i % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool isProgram = (k == 0) == programFirst;
            const std::optional<TRun> run = Run_Once(
                QString::fromUtf8(isProgram ? VELMORA_PROGRAM : VELMORA_BARE_WINDOW), env, home);
            if (!run) {
                std::printf("%s: a run under %s did not become ready or did not end\n",
                            isProgram ? "program" : "bare window", qPrintable(platform));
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

void Print_Series(const char* where, const TSeries& program, const TSeries& bare, double readyGoal,
                  double peakGoal) {
    std::printf("\nStart-up %s, %d runs of each, in turns:\n", where, Runs);
    using BenchFigures::Print;
    using BenchFigures::Stats;
    Print("ready for input, program", Stats(program.Ready), "ms", 0);
    Print("ready for input, bare Qt main window", Stats(bare.Ready), "ms", 0);
    Print("ready for input / bare window", Stats(BenchFigures::Ratios(program.Ready, bare.Ready)),
          "x", readyGoal);
    Print("exit (quit asked to process end), program", Stats(program.Exit), "ms", 0);
    Print("exit, bare Qt main window", Stats(bare.Exit), "ms", 0);
    if (program.Peak.empty()) {
        std::printf("%-46s not measured: no /proc/<pid>/status here\n", "peak memory at start");
        return;
    }
    Print("peak memory at start (VmHWM), program", Stats(program.Peak), "MiB", peakGoal);
    Print("peak memory at start, bare Qt main window", Stats(bare.Peak), "MiB", 0);
}

void Print_Instructions(const QString& home) {
    const QProcessEnvironment env = Environment(home, QStringLiteral("offscreen"), QString());
    std::vector<double> program, bare;
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> p = Instructions(QString::fromUtf8(VELMORA_PROGRAM), env, home);
        const std::optional<double> b =
            Instructions(QString::fromUtf8(VELMORA_BARE_WINDOW), env, home);
        if (!p || !b) {
            std::printf("%-46s not measured: perf stat cannot count instructions here "
                        "(goal <= 2x the bare window)\n",
                        "whole-process instructions");
            return;
        }
        program.push_back(*p / 1e6);
        bare.push_back(*b / 1e6);
    }
    BenchFigures::Print("whole-process instructions, program", BenchFigures::Stats(program), "M",
                        0);
    BenchFigures::Print("whole-process instructions, bare window", BenchFigures::Stats(bare), "M",
                        0);
    BenchFigures::Print("instructions / bare window",
                        BenchFigures::Stats(BenchFigures::Ratios(program, bare)), "x", 2.0);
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
    if (!Measure(QStringLiteral("offscreen"), QString(), home.path(), program, bare)) return 1;
    Print_Series("offscreen", program, bare, 2.0, 40);
    Print_Instructions(home.path());
    Print_Callgrind(home.path());

    QProcess xvfb;
    const QString display = Start_Xvfb(xvfb);
    if (display.isEmpty()) {
        std::printf("\nStart-up under Xvfb: not measured, Xvfb is not installed or did not start "
                    "(goal <= 1.5x the bare window)\n");
        return 0;
    }
    TSeries xProgram, xBare;
    const bool measured = Measure(QStringLiteral("xcb"), display, home.path(), xProgram, xBare);
    if (measured) Print_Series("under Xvfb", xProgram, xBare, 1.5, 40);
    xvfb.terminate();
    if (!xvfb.waitForFinished(5'000)) xvfb.kill();
    xvfb.waitForFinished();
    return measured ? 0 : 1;
}
