#include "hints.h"

#include "itemhint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <limits>

namespace Hints {

namespace {

bool& Switch() {
    static bool show = true;
    return show;
}

class THintFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        if (!Switch()) return true; // hints are off: nobody sees the request
        // Qt hides a hint after some seconds by default; ours stay until the mouse leaves.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->toolTipDuration() < 0)
            widget->setToolTipDuration(std::numeric_limits<int>::max());
        return false;
    }
};

} // namespace

void Install(QApplication& app) {
    static THintFilter* filter = nullptr;
    if (filter && filter->parent() == &app) return;
    filter = new THintFilter(&app);
    app.installEventFilter(filter);
}

void Set_Show_Hint(bool show) {
    Switch() = show;
    Item_Hint::Set_HideHint(!show); // the hints beside list items follow the same switch
}

bool Show_Hint() {
    return Switch();
}

} // namespace Hints
