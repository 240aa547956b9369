// The yardstick of the start-up benchmark (bench_process.cpp): a bare QMainWindow of the
// program's design size with the text every window of its kind draws (a menu bar, a label
// and a status line) and nothing more, started and ended the way the program is, with the
// same probe telling when its first frame is painted and the event loop has come round.
#include "readyprobe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1000, 700);
    for (const QString& title :
         {QStringLiteral("Файл"), QStringLiteral("Прибор"), QStringLiteral("Справка")})
        window.menuBar()->addMenu(title);
    window.setCentralWidget(new QLabel(QStringLiteral("Параметры прибора"), &window));
    window.statusBar()->showMessage(QStringLiteral("Новая конфигурация"));
    TReadyProbe::Install_If_Asked(window);
    window.show();
    return QApplication::exec();
}
