// The device log viewer over synthetic device logs: splitting and classifying the bytes
// against a plain memchr line split of the same bytes, from the load command to the first
// painted table, a filter click and a scroll step at two sizes, the paint cost of a 10 MB
// line; then the first load of a fresh process (this program started again for each
// repetition) at two sizes and for the largest folders accepted, with the memory the
// process grew by and its peak. Each figure is printed as the median of the repetitions with
// their minimum and maximum, beside its goal.
#include "benchfigures.h"
#include "codec1251.h"
#include "log_files.h"
#include "log_image.h"
#include "logssg.h"
#include "logtypeclb.h"
#include "page_logs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Repetitions = 5;
constexpr qsizetype MiB = 1024 * 1024;

// Lines as the device writes them: a date, then half the time a catalogue message with its
// particulars, half the time something the catalogue does not know.
QByteArray Synthetic_Log(qsizetype size, quint32 seed) {
    static const QStringList unknown = {
        QStringLiteral("Напряжение питания 12.%1 В"),
        QStringLiteral("t=%1 ms, очередь пуста"),
        QStringLiteral("ВЫХОД %1 включен"),
        QStringLiteral("Уровень сигнала %1"),
        QStringLiteral("adc ch%1 ok"),
        QStringLiteral("Сообщение %1 в очереди"),
    };
    QRandomGenerator random(seed);
    QByteArray bytes;
    bytes.reserve(size + 256);
    for (int n = 0; bytes.size() < size; ++n) {
        QString line = QString::asprintf("%02d/03/24,%02d:%02d:%02d ", 1 + n % 28, n / 3600 % 24,
                                         n / 60 % 60, n % 60);
        if (random.bounded(2) == 0) {
            const int row = random.bounded(1, u_Logs_Image::Log_Image_Count + 1);
            QString key = u_Logs_Image::Log_Image(row).Key.toString();
            if (random.bounded(3) == 0) key = key.toUpper();
            line += key + QStringLiteral(" %1").arg(random.bounded(100));
        } else {
            line += unknown[random.bounded(int(unknown.size()))].arg(random.bounded(1000));
        }
        bytes += Codec1251::Encode(line).value_or(QByteArray()) + "\r\n";
    }
    return bytes;
}

void Write_File(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("cannot write %s", qPrintable(path));
}

// Eight files of megabytes each, every one its own megabyte of lines over again; file 8 a
// little smaller, the one being written, unless the folder is to be as large as it may be.
void Write_Folder(const QString& folder, const std::vector<QByteArray>& blocks, int megabytes,
                  bool full = false) {
    for (int n = 1; n <= 8; ++n) {
        QByteArray bytes = blocks[std::size_t(n - 1)].repeated(megabytes);
        bytes.truncate(megabytes * MiB - (n == 8 && !full ? 1000 : 0));
        Write_File(QDir(folder).filePath(QStringLiteral("LOG%1.TXT").arg(n)), bytes);
    }
}

// As many lines as a folder may hold, filling its bytes: the worst a folder can cost.
void Write_Most_Lines(const QString& folder) {
    const qsizetype lines = Log_Max_Records / 8;
    const qsizetype length = Log_Max_Folder_Size / 8 / lines; // with CR LF
    const QByteArray line = QByteArray(length - 2, 'x') + "\r\n";
    for (int n = 1; n <= 8; ++n)
        Write_File(QDir(folder).filePath(QStringLiteral("LOG%1.TXT").arg(n)), line.repeated(lines));
}

struct TFixture {
    QTemporaryDir Dir;
    QString Small;      // 8 x 1 MB
    QString Large;      // 8 x 10 MB
    QString At_Cap;     // 8 x 10 MB to the byte: the largest folder accepted
    QString Most_Lines; // at the cap of bytes and of lines
    QString Long_Line;
    QString Short_Lines;
    QByteArray Ten_MB;
};
TFixture* Data = nullptr;

// The page in a window on the (offscreen) screen, as the user sees it.
struct TShownPage {
    QWidget Window;
    TPageLogs* Page;

    explicit TShownPage(const QString& folder) : Page(new TPageLogs(folder, &Window)) {
        auto* layout = new QVBoxLayout(&Window);
        layout->addWidget(Page);
        Window.resize(1000, 700);
        Page->Create_();
        Page->Redraw_();
        Window.show();
        QCoreApplication::processEvents();
        Paint();
    }
    void Paint() { Page->sg_Logs->viewport()->repaint(); }
};

QString Folder(int megabytes) {
    return megabytes == 1 ? Data->Small : Data->Large;
}

// --- split and classify ---------------------------------------------------------------

void BM_Line_Split(benchmark::State& state) {
    const QByteArray& bytes = Data->Ten_MB;
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        BenchFigures::Split_Lines(bytes, lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * qint64(lines.size()));
}

void BM_Split_Classify(benchmark::State& state) {
    int records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray copy(Data->Ten_MB.constData(), Data->Ten_MB.size());
        TLogRec_List list;
        state.ResumeTiming();
        list.Split(std::move(copy));
        records = list.Count();
        benchmark::DoNotOptimize(records);
    }
    state.SetItemsProcessed(state.iterations() * records);
}

// --- the page ---------------------------------------------------------------------------

void BM_Load_To_Paint(benchmark::State& state) {
    QTemporaryDir empty;
    TShownPage shown(empty.path());
    const QString folder = Folder(int(state.range(0)));
    for (auto _ : state) {
        shown.Page->Load_Folder(folder);
        shown.Paint();
    }
}

void BM_Filter_Click(benchmark::State& state) {
    TShownPage shown(Folder(int(state.range(0))));
    QListWidgetItem* errors = shown.Page->chklst_LogsType->item(0);
    for (auto _ : state) {
        errors->setCheckState(errors->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        shown.Paint();
    }
}

void BM_Scroll_Step(benchmark::State& state) {
    TShownPage shown(Folder(int(state.range(0))));
    QScrollBar* bar = shown.Page->scrlbr_Log_Main;
    for (auto _ : state) {
        bar->setValue(bar->value() == 0 ? 1 : 0);
        shown.Paint();
    }
}

void BM_Paint(benchmark::State& state, const QString& folder) {
    TShownPage shown(folder);
    for (auto _ : state)
        shown.Paint();
}

// --- the figures ------------------------------------------------------------------------

using BenchFigures::Print;
using BenchFigures::Ratios;
using BenchFigures::Stats;
using BenchFigures::TTimesReporter;

void Print_Figures(const TTimesReporter& f, int records) {
    std::printf("\n");
    const std::vector<double>& split = f.Times_Ms("BM_Split_Classify");
    Print("split+classify / memchr line split, 10 MB",
          Stats(Ratios(split, f.Times_Ms("BM_Line_Split"))), "x", 15, true);
    std::vector<double> rate;
    for (const double ms : split)
        if (ms > 0) rate.push_back(records / ms / 1e3);
    Print("records classified a second", Stats(rate), "M", 6, false);
    Print("load to first paint, 8 x 1 MB", f.Ms("BM_Load_To_Paint/1"), "ms", 60);
    Print("load to first paint, 8 x 10 MB", f.Ms("BM_Load_To_Paint/10"), "ms", 400);
    Print("filter click, 8 x 1 MB", f.Ms("BM_Filter_Click/1"), "ms", 16);
    Print("filter click, 8 x 10 MB", f.Ms("BM_Filter_Click/10"), "ms", 16);
    Print("scroll step, 8 x 1 MB", f.Ms("BM_Scroll_Step/1"), "ms", 16);
    Print("scroll step, 8 x 10 MB", f.Ms("BM_Scroll_Step/10"), "ms", 16);
    Print("paint with a 10 MB line / with short lines",
          Stats(Ratios(f.Times_Ms("BM_Paint_Long_Line"), f.Times_Ms("BM_Paint_Short_Lines"))), "x",
          1.5, true);
}

void Print_Held() {
    TLogFile_List files;
    files.Load(Data->Large);
    qint64 onDisk = 0;
    for (int n = 1; n <= 8; ++n)
        onDisk += files.File_By_Number(n)->Size;
    std::printf("memory, 8 x 10 MB: file bytes held %.1f MB for %.1f MB on disk (goal: held "
                "once)%s\n",
                double(files.File_Bytes()) / MiB, double(onDisk) / MiB,
                files.File_Bytes() <= onDisk + 8 * 64 ? "" : "  MISSED");
}

// --- the first load of a fresh process --------------------------------------------------

constexpr const char* First_Load_Argument = "--first-load";

// The child: the page shown empty, as after start-up, then the user's load of the folder
// to its first paint; one line of figures on stdout. Without the system's figures the
// memory is what the list counts it holds, marked so.
int First_Load(const QString& folder) {
    QTemporaryDir empty;
    TShownPage shown(empty.path());
    const BenchFigures::TProcess_Memory before = BenchFigures::Process_Memory();
    QElapsedTimer timer;
    timer.start();
    const bool loaded = shown.Page->Load_Folder(folder);
    shown.Paint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const BenchFigures::TProcess_Memory after = BenchFigures::Process_Memory();
    const TLogFile_List& files = shown.Page->Log_Files();
    qint64 onDisk = 0;
    for (int n = 1; n <= 8; ++n)
        onDisk += files.File_By_Number(n)->Size;
    const bool measured = before.Now >= 0 && after.Now >= 0;
    const qint64 grown =
        measured ? after.Now - before.Now : qint64(files.File_Bytes() + files.Record_Bytes());
    std::printf("first-load %d %.3f %d %lld %lld %lld %d\n", loaded ? 1 : 0, ms,
                files.Record_Count(), static_cast<long long>(onDisk), static_cast<long long>(grown),
                static_cast<long long>(after.Peak), measured ? 1 : 0);
    return loaded ? 0 : 1;
}

struct TFirst_Loads {
    std::vector<double> Ms;
    std::vector<double> Per_Record; // bytes the process grew by beyond the file bytes
    std::vector<double> Peak_MB;
    bool Measured = true;
    int Failed = 0; // runs that did not load or did not say what they measured
};

TFirst_Loads Run_First_Loads(const QString& folder) {
    TFirst_Loads runs;
    for (int i = 0; i < Repetitions; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(First_Load_Argument), folder});
        const bool ended = child.waitForFinished(120000);
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
            f.size() != 8 || f[0] != "first-load") {
            std::printf("first load of %s: run %d failed\n", qPrintable(folder), i + 1);
            ++runs.Failed;
            continue;
        }
        const double records = std::max(f[3].toDouble(), 1.0);
        runs.Ms.push_back(f[2].toDouble());
        runs.Per_Record.push_back((f[5].toDouble() - f[4].toDouble()) / records);
        if (f[6].toLongLong() > 0) runs.Peak_MB.push_back(f[6].toDouble() / MiB);
        runs.Measured = runs.Measured && f[7] == "1";
    }
    return runs;
}

// The peak at the cap, where the system tells it.
void Print_Peak(const char* what, const TFirst_Loads& runs) {
    if (runs.Peak_MB.empty() && runs.Failed == 0)
        BenchFigures::Not_Measured(what, "no /proc/<pid>/status here", "MB", 200);
    else
        Print(what, Stats(runs.Peak_MB), "MB", 200);
}

// false when a run failed: its figures are missing for a fault, not for want of a tool.
bool Print_First_Loads() {
    std::printf("\n");
    const TFirst_Loads small = Run_First_Loads(Data->Small);
    const TFirst_Loads large = Run_First_Loads(Data->Large);
    const TFirst_Loads cap = Run_First_Loads(Data->At_Cap);
    const TFirst_Loads lines = Run_First_Loads(Data->Most_Lines);
    Print("first load, fresh process, 8 x 1 MB", Stats(small.Ms), "ms", 60);
    Print("first load, fresh process, 8 x 10 MB", Stats(large.Ms), "ms", 400);
    Print("first load, fresh process, 80 MB (the cap)", Stats(cap.Ms), "ms", 400);
    Print("first load, fresh process, 80 MB of 4 Mi lines", Stats(lines.Ms), "ms", 400);
    Print(large.Measured ? "process growth a record beyond files, 10 MB"
                         : "held a record beyond files (counted), 10 MB",
          Stats(large.Per_Record), "B", 16);
    Print_Peak("peak of the process, 80 MB (the cap)", cap);
    Print_Peak("peak of the process, 80 MB of 4 Mi lines", lines);
    return small.Failed + large.Failed + cap.Failed + lines.Failed == 0;
}

void Make_Data(TFixture& data) {
    data.Small = data.Dir.filePath(QStringLiteral("small"));
    data.Large = data.Dir.filePath(QStringLiteral("large"));
    data.At_Cap = data.Dir.filePath(QStringLiteral("cap"));
    data.Most_Lines = data.Dir.filePath(QStringLiteral("lines"));
    data.Long_Line = data.Dir.filePath(QStringLiteral("long"));
    data.Short_Lines = data.Dir.filePath(QStringLiteral("short"));
    for (const QString& folder :
         {data.Small, data.Large, data.At_Cap, data.Most_Lines, data.Long_Line, data.Short_Lines})
        QDir().mkpath(folder);
    std::vector<QByteArray> blocks;
    for (int n = 1; n <= 8; ++n)
        blocks.push_back(Synthetic_Log(MiB, quint32(n)));
    Write_Folder(data.Small, blocks, 1);
    Write_Folder(data.Large, blocks, 10);
    static_assert(Log_Max_Folder_Size == 8 * 10 * MiB, "the folder at the cap is 8 x 10 MB");
    Write_Folder(data.At_Cap, blocks, 10, true);
    Write_Most_Lines(data.Most_Lines);
    data.Ten_MB = Synthetic_Log(10 * MiB, 99);
    // The same screenful, once with a 10 MB line without a break in sight, once without.
    const QByteArray lines = Synthetic_Log(2000, 7);
    Write_File(QDir(data.Long_Line).filePath(QStringLiteral("LOG1.TXT")),
               lines + "01/03/24,00:00:00 " + QByteArray(10 * MiB, 'x') + "\r\n" + lines);
    Write_File(QDir(data.Short_Lines).filePath(QStringLiteral("LOG1.TXT")),
               lines + "01/03/24,00:00:00 " + QByteArray(60, 'x') + "\r\n" + lines);
}

} // namespace

int main(int argc, char** argv) {
    BenchFigures::Default_To_Offscreen();
    QApplication app(argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == First_Load_Argument)
        return First_Load(QString::fromLocal8Bit(argv[2]));
    if (!BenchFigures::Take_Arguments(argc, argv)) return 1;
    TFixture data;
    Make_Data(data);
    Data = &data;
    TLogRec_List sample;
    sample.Split(data.Ten_MB);

    benchmark::RegisterBenchmark("BM_Line_Split", BM_Line_Split)->Repetitions(Repetitions);
    benchmark::RegisterBenchmark("BM_Split_Classify", BM_Split_Classify)->Repetitions(Repetitions);
    for (auto* bench : {benchmark::RegisterBenchmark("BM_Load_To_Paint", BM_Load_To_Paint),
                        benchmark::RegisterBenchmark("BM_Filter_Click", BM_Filter_Click),
                        benchmark::RegisterBenchmark("BM_Scroll_Step", BM_Scroll_Step)})
        bench->Arg(1)
            ->Arg(10)
            ->Repetitions(Repetitions)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Paint_Long_Line", BM_Paint, data.Long_Line)
        ->Repetitions(Repetitions)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_Paint_Short_Lines", BM_Paint, data.Short_Lines)
        ->Repetitions(Repetitions)
        ->UseRealTime();

    // The console shows the medians; every repetition is kept for the figures.
    TTimesReporter figures(TTimesReporter::TClock::Real, TTimesReporter::TConsole::Medians);
    benchmark::RunSpecifiedBenchmarks(&figures);
    Print_Figures(figures, sample.Count());
    Print_Held();
    const bool loaded = Print_First_Loads();
    benchmark::Shutdown();
    return figures.Exit_Code() != 0 || !loaded ? 1 : 0;
}
