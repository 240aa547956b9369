// The program as its main() starts it, for the peak memory of the start-up benchmark
// (bench_process.cpp). The program's own probe holds the event loop at the first frame,
// before the pages made after it exist; this one says "velmora: every page made" on stderr
// once the last of them is made, then holds the program there until a line (or the end)
// comes on its standard input, and quits the usual way.
#include "application.h"
#include "everypage.h"
#include "install.h"
#include "program.h"
#include "validation_ui.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace {

void Say_Made_And_Hold() {
    std::fputs("velmora: every page made\n", stderr);
    std::fflush(stderr);
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
    }
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv) {
    // Asked for, the program's own probe would hold the event loop before the pages.
    qunsetenv("VELMORA_READY_PROBE");
    TApplication app(argc, argv);
    T_Program::TOptions options;
    options.Arguments = QCoreApplication::arguments().mid(1);
    options.Install_Pages = Install_Pages;
    options.Check_All = Validation::Check_All;
    T_Program program(std::move(options));
    new TEveryPageProbe(program.Main(), Say_Made_And_Hold);
    return program.Run();
}
