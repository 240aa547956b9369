// Opening texts under the size cap through the open command, as the user does: the file
// picked in the dialog, read, its model recognised, parsed, the pages rebuilt and the
// status line painted (OpenCommand); the open command's own reading steps alone, the file
// read and checked, its model recognised and its bytes parsed, without the pages
// (OpenReadingSteps); the command and then the raw-text window shown once (OpenShowRaw).
// Each figure is the median of the repetitions with their min and max, beside its goal.
#include "application.h"
#include "benchfigures.h"
#include "codec1251.h"
#include "devicecatalogue.h"
#include "fileopen.h"
#include "formdebug.h"
#include "forms.h"
#include "install.h"
#include "modal.h"
#include "program.h"
#include "textfile.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double Goal_Ms = 500; // "well under a second"
constexpr int Repetitions = 3;

QTemporaryDir* Work_Dir = nullptr;

QString Write_Case(const char* name, const QByteArray& bytes) {
    const QString path = Work_Dir->filePath(QString::fromLatin1(name) + QStringLiteral(".ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

// Ends with the line naming its model, as the program writes it.
QByteArray Real_Config() {
    QByteArray text = "Velmora-Config GSM4 soft v.3.0\r\nvc-10\r\n";
    for (int n = 1; n <= 16; ++n)
        text += "lm" + QByteArray::number(n) + "-2.0\r\nla" + QByteArray::number(n) + "-Zone\r\n";
    return text + *Codec1251::Encode(u_DevCommand_Base::Model_Mark_Lead) + "TAVIR6IP\r\n";
}

QByteArray Line_Ends() {
    return QByteArray(u_DevCommand_Base::MaxTextFileSize, '\r');
}

QByteArray Short_Lines() {
    return QByteArray("x\n").repeated(8'000'000);
}

QByteArray Long_First_Line() {
    return QByteArray(10'000'000, 'A') + "\r\n" + Real_Config();
}

struct TProgramOnScreen {
    TProgramOnScreen() {
        T_Program::TOptions options;
        options.Settings_File = Work_Dir->filePath(QStringLiteral("settings.ini"));
        options.Install_Pages = Install_Pages;
        options.Arguments = {Work_Dir->filePath(QStringLiteral("absent.ini"))};
        Program = std::make_unique<T_Program>(std::move(options));
        Program->Main().show();
        while (Program->Main().windowHandle() == nullptr ||
               !Program->Main().windowHandle()->isExposed())
            QCoreApplication::processEvents();
    }
    T_FileOpen& Opener() { return *Program->Main().findChild<T_FileOpen*>(); }

    std::unique_ptr<T_Program> Program;
};

// The dialog answers with the file; any error window with "Исправить".
Modal::THook Pick(const QString& file) {
    return [file](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(file);
            return int(QDialog::Accepted);
        }
        return Modal::mrFix;
    };
}

// OpenLoadFromFile and LoadFormFromFile as the command calls them, without the redraw.
void BM_Open_Reading_Steps(benchmark::State& state, const QString& file) {
    TProgramOnScreen screen;
    T_FileOpen& opener = screen.Opener();
    for (auto _ : state) {
        const auto content = opener.OpenLoadFromFile(file);
        if (!content) {
            state.SkipWithError("not read");
            break;
        }
        opener.LoadFormFromFile(screen.Program->Document(), *content, {}, false);
    }
}

void BM_Open(benchmark::State& state, const QString& file) {
    TProgramOnScreen screen;
    const Modal::THookScope scope(Pick(file));
    for (auto _ : state) {
        if (!screen.Opener().OpenFileDirectly()) state.SkipWithError("not opened");
        screen.Program->Main().StaticTextStatus->repaint();
        QCoreApplication::processEvents();
    }
}

void BM_Open_And_Show_Raw_Text(benchmark::State& state, const QString& file) {
    TProgramOnScreen screen;
    const Modal::THookScope scope(Pick(file));
    TFormDebug& raw = Forms::FormDebug();
    for (auto _ : state) {
        if (!screen.Opener().OpenFileDirectly()) state.SkipWithError("not opened");
        raw.show();
        raw.repaint();
        raw.hide();
    }
}

void Register(const char* name, const QByteArray& bytes) {
    const QString file = Write_Case(name, bytes);
    if (file.isEmpty()) return;
    for (auto* b :
         {benchmark::RegisterBenchmark((std::string("OpenCommand/") + name).c_str(), BM_Open, file),
          benchmark::RegisterBenchmark((std::string("OpenReadingSteps/") + name).c_str(),
                                       BM_Open_Reading_Steps, file),
          benchmark::RegisterBenchmark((std::string("OpenShowRaw/") + name).c_str(),
                                       BM_Open_And_Show_Raw_Text, file)})
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(Repetitions);
}

} // namespace

int main(int argc, char** argv) {
    BenchFigures::Default_To_Offscreen();
    TApplication app(argc, argv);
    QTemporaryDir dir;
    Work_Dir = &dir;
    if (!BenchFigures::Take_Arguments(argc, argv)) return 1;
    Register("real_config", Real_Config());
    Register("16MiB_of_CR", Line_Ends());
    Register("8M_short_lines", Short_Lines());
    Register("10MB_first_line", Long_First_Line());
    BenchFigures::TTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const std::string& name : reporter.Names())
        BenchFigures::Print(name.c_str(), reporter.Ms(name), "ms", Goal_Ms);
    benchmark::Shutdown();
    return reporter.Exit_Code();
}
