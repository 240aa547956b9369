// The device log viewer over synthetic device logs: splitting and classifying the bytes
// against a plain memchr line split of the same bytes, from the load command to the first
// painted table, a filter click and a scroll step at two sizes, the memory held, and the
// paint cost of a 10 MB line. Each figure is printed as the median of the repetitions with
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
#include <QFile>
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
// little smaller, the one being written.
void Write_Folder(const QString& folder, const std::vector<QByteArray>& blocks, int megabytes) {
    for (int n = 1; n <= 8; ++n) {
        QByteArray bytes = blocks[std::size_t(n - 1)].repeated(megabytes);
        if (n == 8) bytes.chop(1000);
        Write_File(QDir(folder).filePath(QStringLiteral("LOG%1.TXT").arg(n)), bytes);
    }
}

struct TFixture {
    QTemporaryDir Dir;
    QString Small; // 8 x 1 MB
    QString Large; // 8 x 10 MB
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

void Print_Memory() {
    TLogFile_List files;
    files.Load(Data->Large);
    qint64 onDisk = 0;
    for (int n = 1; n <= 8; ++n)
        onDisk += files.File_By_Number(n)->Size;
    const double perRecord = double(files.Record_Bytes()) / std::max(files.Record_Count(), 1);
    std::printf("memory, 8 x 10 MB: file bytes held %.1f MB for %.1f MB on disk (goal: held "
                "once)%s\n",
                double(files.File_Bytes()) / MiB, double(onDisk) / MiB,
                files.File_Bytes() <= onDisk + 8 * 64 ? "" : "  MISSED");
    std::printf("memory, 8 x 10 MB: %d records, %.2f bytes a record beyond the file bytes "
                "(goal <= 16)%s\n",
                files.Record_Count(), perRecord, perRecord <= 16 ? "" : "  MISSED");
}

void Make_Data(TFixture& data) {
    data.Small = data.Dir.filePath(QStringLiteral("small"));
    data.Large = data.Dir.filePath(QStringLiteral("large"));
    data.Long_Line = data.Dir.filePath(QStringLiteral("long"));
    data.Short_Lines = data.Dir.filePath(QStringLiteral("short"));
    for (const QString& folder : {data.Small, data.Large, data.Long_Line, data.Short_Lines})
        QDir().mkpath(folder);
    std::vector<QByteArray> blocks;
    for (int n = 1; n <= 8; ++n)
        blocks.push_back(Synthetic_Log(MiB, quint32(n)));
    Write_Folder(data.Small, blocks, 1);
    Write_Folder(data.Large, blocks, 10);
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
    Print_Memory();
    benchmark::Shutdown();
    return 0;
}
