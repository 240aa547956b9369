// Start to the first painted main window, as one whole process, for timing from outside
// (/usr/bin/time -v, or any timer of whole runs):
//   velmora_first_paint           the program as main() wires it, over fresh settings and
//                                 without a start file, quits once its window has painted;
//   velmora_first_paint --bare    a bare QMainWindow of the same size does the same.
// Goal: the program within 1.6 times the bare window.
#include "application.h"
#include "install.h"
#include "program.h"
#include "validation_ui.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

namespace {

// Quits the event loop right after the window's first paint.
class TQuitOnPaint final : public QObject {
public:
    explicit TQuitOnPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

int Bare(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1000, 700);
    new TQuitOnPaint(window);
    window.show();
    return QApplication::exec();
}

int Program(int argc, char** argv) {
    TApplication app(argc, argv);
    QTemporaryDir dir;
    T_Program::TOptions options;
    options.Settings_File = dir.filePath(QStringLiteral("settings.ini"));
    options.Arguments = {dir.filePath(QStringLiteral("absent.ini"))};
    options.Install_Pages = Install_Pages;
    options.Check_All = Validation::Check_All;
    T_Program program(std::move(options));
    new TQuitOnPaint(program.Main());
    return program.Run();
}

} // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    return bare ? Bare(argc, argv) : Program(argc, argv);
}
