#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <utility>

// For the start-up benchmark, and off unless VELMORA_READY_PROBE is set: once the window
// has painted its first frame and the event loop has come round, "velmora: ready" goes to
// stderr; the program then waits for a line on its standard input (or its end) and quits
// the usual way. Set to "pages", the probe waits on, a turn of the event loop at a time,
// until Started answers true (every page made: the pages after the first are made after
// the first frame), and says "velmora: every page made" instead.
class TReadyProbe final : public QObject {
public:
    static void Install_If_Asked(QWidget& window, std::function<bool()> Started = {}) {
        if (!qEnvironmentVariableIsSet("VELMORA_READY_PROBE")) return;
        if (qgetenv("VELMORA_READY_PROBE") != "pages") Started = nullptr;
        new TReadyProbe(window, std::move(Started));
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
    TReadyProbe(QWidget& window, std::function<bool()> Started)
        : QObject(&window), m_started(std::move(Started)) {
        window.installEventFilter(this);
    }

    void Ready() {
        if (m_started && !m_started()) {
            QTimer::singleShot(0, this, &TReadyProbe::Ready);
            return;
        }
        std::fputs(m_started ? "velmora: every page made\n" : "velmora: ready\n", stderr);
        std::fflush(stderr);
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
        }
        QCoreApplication::quit();
    }

    bool m_painted = false;
    std::function<bool()> m_started;
};
