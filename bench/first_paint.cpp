// The yardstick of the start-up benchmark (bench_process.cpp): a bare QMainWindow of the
// program's design size, nothing in it, started and ended the way the program is, with the
// same probe telling when its first frame is painted and the event loop has come round.
#include "readyprobe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1000, 700);
    TReadyProbe::Install_If_Asked(window);
    window.show();
    return QApplication::exec();
}
