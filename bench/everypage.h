#pragma once

#include "formmain.h"
#include "pagetable.h"

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

// Calls Made once, on the turn of the event loop after the main window's last page came
// to exist. Only the page shown first is made before the first frame; the others follow
// it one a turn, so whatever the program holds with every page made is known only then.
class TEveryPageProbe final : public QObject {
public:
    TEveryPageProbe(TFormMain& main, std::function<void()> Made)
        : QObject(&main), m_main(main), m_made(std::move(Made)) {
        connect(&m_turn, &QTimer::timeout, this, &TEveryPageProbe::Check);
        m_turn.start(0);
    }

    bool Every_Page_Made() const {
        return std::all_of(Page_Table.begin(), Page_Table.end(),
                           [this](const TPageInfo& info) { return m_main.Is_Made(info.Id); });
    }

private:
    void Check() {
        if (!Every_Page_Made()) return;
        m_turn.stop();
        m_made();
    }

    TFormMain& m_main;
    std::function<void()> m_made;
    QTimer m_turn; // 0 ms: once every turn of the event loop
};
