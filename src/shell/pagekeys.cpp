#include "pagekeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace Page_Keys {

namespace {

void Step(QTabWidget& pages, bool next) {
    const int index = Next_Shown_Tab(pages, next);
    if (index >= 0) pages.setCurrentIndex(index);
}

// The tab widget's own handling passes over disabled tabs only, and never sees the keys a
// drop-down list takes first: a shortcut comes before both.
void Add_Shortcut(QTabWidget& pages, QWidget& scope, const QList<QKeySequence>& keys, bool next) {
    auto* shortcut = new QShortcut(&scope);
    shortcut->setObjectName(next ? QStringLiteral("Next_Page") : QStringLiteral("Previous_Page"));
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &pages,
                     [&pages, next] { Step(pages, next); });
}

} // namespace

int Next_Shown_Tab(const QTabWidget& Pages, bool Next) {
    const int count = Pages.count();
    const int from = Pages.currentIndex();
    for (int step = 1; step < count; ++step) {
        const int index = ((from + (Next ? step : -step)) % count + count) % count;
        if (Pages.isTabVisible(index) && Pages.isTabEnabled(index)) return index;
    }
    return -1;
}

void Install(QTabWidget& Pages, QWidget& Scope) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    Add_Shortcut(Pages, Scope, {ctrl | Qt::Key_Tab}, true);
    // Shift+Tab arrives as Backtab on most systems, as Tab on some.
    Add_Shortcut(Pages, Scope,
                 {ctrlShift | Qt::Key_Backtab, ctrlShift | Qt::Key_Tab, ctrl | Qt::Key_Backtab},
                 false);
}

} // namespace Page_Keys
