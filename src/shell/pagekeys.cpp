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
void Add_Shortcut(QTabWidget& pages, QWidget& scope, QKeyCombination key, bool next) {
    auto* shortcut = new QShortcut(QKeySequence(key), &scope);
    shortcut->setObjectName(next ? QStringLiteral("Next_Page") : QStringLiteral("Previous_Page"));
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

// One key each way. X sends Ctrl+Shift+Tab as Backtab and offers it to the shortcuts both as
// Ctrl+Shift+Tab and as Ctrl+Backtab: a second key of either (here or in another shortcut)
// would match the same press twice, and Qt then activates nothing. Where a press comes as
// Ctrl+Shift+Backtab alone, Qt tries it as Ctrl+Shift+Tab itself.
void Install(QTabWidget& Pages, std::initializer_list<QWidget*> Scopes) {
    for (QWidget* scope : Scopes) {
        Add_Shortcut(Pages, *scope, Qt::ControlModifier | Qt::Key_Tab, true);
        Add_Shortcut(Pages, *scope, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Tab, false);
    }
}

} // namespace Page_Keys
