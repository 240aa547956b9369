#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// For the start-up benchmark, and off unless VELMORA_READY_PROBE is set: once the window
// has painted its first frame and the event loop has come round, "velmora: ready" goes to
// stderr; the program then waits for a line on its standard input (or its end) and quits
// the usual way.
class TReadyProbe final : public QObject {
public:
    static void Install_If_Asked(QWidget& window) {
        if (qEnvironmentVariableIsSet("VELMORA_READY_PROBE")) new TReadyProbe(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, &TReadyProbe::Ready);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit TReadyProbe(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    void Ready() {
        std::fputs("velmora: ready\n", stderr);
        std::fflush(stderr);
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
        }
        QCoreApplication::quit();
    }

    bool m_painted = false;
};
