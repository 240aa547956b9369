// Enciphered files and the file list: deciphering a payload at the file-size limit against a
// memcpy of the same bytes, the whole read of such a file from disk as the open command reads
// it (goal: within 1 ms); the file list of a folder of 1,000 files and of 10,000 files shown
// with its first examinations (goal: within 100 ms), the list of 10,000 sorted by a header
// click (goal: within 50 ms), and every row of 1,000 files filled in by the list's timer
// (goal: within 2 s). Each figure is the median of repetitions, with min and max.
#include "../tests/support/cryencoder.h"
#include "analyz_write.h"
#include "application.h"
#include "benchfigures.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "cryfile.h"
#include "cryptoload.h"
#include "devicecatalogue.h"
#include "filelist.h"
#include "fileopen.h"
#include "modal.h"
#include "program.h"
#include "regdevice.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Repetitions = 9;
constexpr int List_Crypto_Per_Mille = 50; // of every 1,000 files, the first 50 enciphered
const QString Key = QStringLiteral("Ключ-бенчмарка");

QTemporaryDir* Work_Dir = nullptr;

// The largest file a device may write: its payload fills the file-size limit.
QByteArray Largest_File() {
    CryEncoder::TCryFile f;
    f.Header = QStringLiteral("ЛКТ Вельмо 4 IP/GPRS 1234"); // 25 bytes: whole blocks fill it
    f.Key = Key;
    const int payload = static_cast<int>(CryFile::Max_File_Size) - 25 - 2 - CryFile::Clear_Size;
    // Ends with the line naming its model, as the program writes it: the model the other
    // benchmarks keep current (a file of another model would make that one current).
    const QByteArray mark =
        "\r\n" + *Codec1251::Encode(u_DevCommand_Base::Model_Mark_Lead) + "VEL-6889\r\n";
    QByteArray text;
    while (text.size() < payload - 3 - f.Filler - mark.size())
        text += "oa-Объект, корпус Б, этаж 2\r\n";
    text.truncate(payload - 3 - f.Filler - mark.size());
    f.Text = text + mark;
    return CryEncoder::Make(f);
}

qsizetype Payload_Size(const QByteArray& file) {
    return file.size() - (file.indexOf('\n') + 1) - CryFile::Clear_Size;
}

void BM_Memcpy_Payload(benchmark::State& state) {
    const QByteArray file = Largest_File();
    const QByteArray payload = file.right(Payload_Size(file));
    QByteArray copy(payload.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), payload.constData(), payload.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * payload.size());
}

void BM_Decipher_Payload(benchmark::State& state) {
    const QByteArray file = Largest_File();
    for (auto _ : state) {
        const TRead<QString> text = CryFile::Decipher_Cry(file, Key);
        if (!text) state.SkipWithError("the file did not read");
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * Payload_Size(file));
}

T_Program::TOptions Options() {
    T_Program::TOptions options;
    options.Settings_File = Work_Dir->filePath(QStringLiteral("settings.ini"));
    options.Arguments = {Work_Dir->filePath(QStringLiteral("absent.ini"))};
    return options;
}

// From the file name to the text, as the open command reads an enciphered file with the
// key the user gave: the file read, its blocks deciphered, the checksum, its model
// recognised and made current, the text put in the raw-text window.
void BM_Read_Largest_File(benchmark::State& state) {
    const QString path = Work_Dir->filePath(QStringLiteral("largest.cry"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(Largest_File()) != CryFile::Max_File_Size ||
        !out.flush()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    out.close();
    T_Program program(Options());
    T_FileOpen& opener = *program.Main().findChild<T_FileOpen*>();
    // A window that asks or reports stops the measurement instead of waiting for an answer.
    bool asked = false;
    const Modal::THookScope answer([&asked](QDialog&) {
        asked = true;
        return Modal::mrCancel;
    });
    for (auto _ : state) {
        QString key = Key;
        std::optional<ConfigFile::TContent> content =
            CryptoLoadFromFile(program.Main(), path, key, false);
        if (!content || !opener.Settle_Model(*content, path) || asked) {
            state.SkipWithError("the file did not read without questions");
            break;
        }
    }
}

QByteArray Plain_Config(int n) {
    T_ComDevice_Config doc(14);
    doc.Set_Name(QStringLiteral("Объект%1").arg(n));
    doc.Set_PK4_Ident(QStringLiteral("%1").arg(n, 12, 16, QChar(u'0')));
    QByteArray bytes;
    Analyz::Render_Config_File(doc, bytes, 14);
    return bytes;
}

bool Make_Folder(const QString& folder, int files) {
    if (!QDir().mkpath(folder)) return false;
    const QByteArray cry = Largest_File().left(200);
    for (int n = 0; n < files; ++n) {
        const bool crypto = n % 1000 < List_Crypto_Per_Mille;
        QFile file(QDir(folder).filePath(
            QStringLiteral("config_%1.%2")
                .arg(n)
                .arg(crypto ? QStringLiteral("cry") : QStringLiteral("ini"))));
        const QByteArray bytes = crypto ? cry : Plain_Config(n);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    }
    return true;
}

// The main window on screen in list mode over a folder of files, made once per run.
class TListOnScreen {
public:
    TListOnScreen(benchmark::State& state, int files) : m_files(files) {
        u_DevCommand_Base::Set_Current_Device(14);
        const QString folder = Work_Dir->filePath(QStringLiteral("list%1").arg(files));
        if (!QFileInfo::exists(folder) && !Make_Folder(folder, files)) {
            state.SkipWithError("cannot make the folder");
            return;
        }
        m_program = std::make_unique<T_Program>(Options());
        TSaveParam& p = m_program->Settings().Save_Params[14];
        p.ListModeOpenSave = 1;
        p.ListPathSave = folder;
        TFormMain& main = m_program->Main();
        main.show();
        while (main.windowHandle() == nullptr || !main.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        m_list = main.findChild<T_FileList*>();
    }
    bool Ready() const { return m_list != nullptr; }
    T_FileList& List() { return *m_list; }

    // "Открыть" in list mode to the list on screen; false (and the benchmark stopped) when
    // it does not list every file.
    bool Show(benchmark::State& state) {
        m_list->Show_List();
        m_list->ListFileConfig()->repaint();
        if (m_list->ListFileConfig()->rowCount() == m_files) return true;
        state.SkipWithError("files missing");
        return false;
    }
    void Leave() {
        m_list->B_CancelOpenListClick();
        QCoreApplication::processEvents();
    }

private:
    int m_files;
    std::unique_ptr<T_Program> m_program;
    T_FileList* m_list = nullptr;
};

// "Открыть" in list mode to the list on screen: the folder read, nine files of each kind
// examined, the rows filled and painted.
void BM_File_List_Shown(benchmark::State& state) {
    TListOnScreen screen(state, static_cast<int>(state.range(0)));
    if (!screen.Ready()) return;
    for (auto _ : state) {
        if (!screen.Show(state)) break;
        state.PauseTiming();
        screen.Leave();
        state.ResumeTiming();
    }
}

// A click on the file name's header to the list painted in the new order.
void BM_File_List_Sorted(benchmark::State& state) {
    TListOnScreen screen(state, static_cast<int>(state.range(0)));
    if (!screen.Ready()) return;
    if (!screen.Show(state)) return;
    T_FileList& list = screen.List();
    list.TimerTestListConfig->stop(); // the order alone, not the examination
    QCoreApplication::processEvents();
    for (auto _ : state) {
        list.ListFileConfigColumnClick(3);
        list.ListFileConfig()->repaint();
    }
    screen.Leave();
}

// From "Открыть" to the last row filled in by the list's own timer, the event loop
// running as it does for the user.
void BM_File_List_All_Rows_Filled(benchmark::State& state) {
    TListOnScreen screen(state, static_cast<int>(state.range(0)));
    if (!screen.Ready()) return;
    T_FileList& list = screen.List();
    for (auto _ : state) {
        if (!screen.Show(state)) break;
        while (list.TimerTestListConfig->isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        const bool examined = std::all_of(
            list.Items().begin(), list.Items().end(),
            [](const FileList::TListItem& item) { return item.State == FileList::State_Examined; });
        screen.Leave();
        state.ResumeTiming();
        if (!examined) {
            state.SkipWithError("a row left");
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    BenchFigures::Default_To_Offscreen();
    TApplication app(argc, argv);
    QTemporaryDir dir;
    Work_Dir = &dir;
    if (!BenchFigures::Take_Arguments(argc, argv)) return 1;
    for (auto* b :
         {benchmark::RegisterBenchmark("Memcpy_Payload", BM_Memcpy_Payload),
          benchmark::RegisterBenchmark("Decipher_Payload", BM_Decipher_Payload),
          benchmark::RegisterBenchmark("Read_Largest_File", BM_Read_Largest_File),
          benchmark::RegisterBenchmark("File_List_Shown", BM_File_List_Shown)
              ->Arg(1000)
              ->Arg(10000),
          benchmark::RegisterBenchmark("File_List_Sorted", BM_File_List_Sorted)->Arg(10000)})
        b->Repetitions(Repetitions)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("File_List_All_Rows_Filled", BM_File_List_All_Rows_Filled)
        ->Arg(1000)
        ->Repetitions(3)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    BenchFigures::TTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nEnciphered files and the file list, %d repetitions each:\n", Repetitions);
    const BenchFigures::TStats copy = reporter.Ms("Memcpy_Payload");
    const BenchFigures::TStats decipher = reporter.Ms("Decipher_Payload");
    BenchFigures::Print("memcpy of the payload (63952 B)", copy, "ms", 0);
    BenchFigures::Print("deciphering the payload, checksum", decipher, "ms", 1);
    BenchFigures::Print(
        "deciphering / memcpy",
        BenchFigures::Stats(BenchFigures::Ratios(reporter.Times_Ms("Decipher_Payload"),
                                                 reporter.Times_Ms("Memcpy_Payload"))),
        "x", 0);
    BenchFigures::Print("whole read of a 64001-byte file", reporter.Ms("Read_Largest_File"), "ms",
                        1);
    BenchFigures::Print("file list of 1,000 files shown", reporter.Ms("File_List_Shown/1000"), "ms",
                        100);
    BenchFigures::Print("file list of 10,000 files shown", reporter.Ms("File_List_Shown/10000"),
                        "ms", 100);
    BenchFigures::Print("file list of 10,000 files sorted", reporter.Ms("File_List_Sorted/10000"),
                        "ms", 50);
    BenchFigures::Print("all rows filled for 1,000 files",
                        reporter.Ms("File_List_All_Rows_Filled/1000"), "ms", 2000);
    benchmark::Shutdown();
    return reporter.Exit_Code();
}
