/*
 * Acts as an application-wide event filter that answers tooltip events for two kinds of widget:
 * the page tab bar, and the viewport or header of a TEditSG table. A tab's hint is the sheet's own
 * tooltip or, failing that, the first direct child's non-empty one. A column's hint is the tooltip
 * of that column's popup editor, falling back to the table's own tooltip. Every event for these
 * widgets is consumed, so Qt's default tooltip never appears for them.
 */
#include "showhint.h"

#include "editsg.h"
#include "hints.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

#include <limits>

namespace {

// The table whose cells or heading Control shows, if any.
const TEditSG* Table_Of(const QWidget& Control) {
    // Only a direct TEditSG parent is accepted, and only when Control is its viewport or
    // horizontal header.
    const auto* table = qobject_cast<const TEditSG*>(Control.parentWidget());
    if (table == nullptr) return nullptr;
    if (&Control == table->viewport() || &Control == table->horizontalHeader()) return table;
    return nullptr;
}

TShowHint::THint Column_Hint(const TEditSG& Table, const QWidget& Control, const QPoint& Pos) {
    const int column = Table.columnAt(Pos.x());
    // A point past the last column gets the table's hint, bounded by the whole control.
    if (column < 0) return {Table.toolTip(), Control.rect()};
    const int left = Table.columnViewportPosition(column);
    const QRect area(left, 0, Table.columnWidth(column), Control.height());
    // Column_Editor is indexed with the fixed columns added to the visible column index.
    const TPopupForm* editor = Table.Column_Editor(column + Table.FixedCols());
    const QString hint = editor != nullptr ? editor->Editor()->toolTip() : QString();
    return {hint.isEmpty() ? Table.toolTip() : hint, area};
}

} // namespace

TShowHint::TShowHint(QTabWidget& Pages, QObject* parent) : QObject(parent), m_pages(Pages) {
    // Installed on the application, so every object's events pass through eventFilter. The parent
    // owns this object.
    qApp->installEventFilter(this);
}

TShowHint::THint TShowHint::Tab_Hint(const QPoint& Pos) const {
    const QTabBar* tabs = m_pages.tabBar();
    const int index = tabs->tabAt(Pos);
    // Hidden tabs and points between tabs get an empty hint, which hides any shown tooltip.
    if (index < 0 || !m_pages.isTabVisible(index)) return {};
    const QWidget* sheet = m_pages.widget(index);
    QString hint = sheet->toolTip();
    // The page on the sheet carries the hint.
    for (const QWidget* page : sheet->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (hint.isEmpty()) hint = page->toolTip();
    return {hint, tabs->tabRect(index)};
}

TShowHint::THint TShowHint::My_onShowHint(const QWidget& Control, const QPoint& Pos) const {
    if (&Control == m_pages.tabBar()) return Tab_Hint(Pos);
    if (const TEditSG* table = Table_Of(Control)) return Column_Hint(*table, Control, Pos);
    return {};
}

bool TShowHint::eventFilter(QObject* watched, QEvent* event) {
    // Every event other than a tooltip on a widget passes on untouched.
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (control != m_pages.tabBar() && Table_Of(*control) == nullptr) return false;
    if (!Hints::Show_Hint()) return true; // hints are off for the whole program
    const auto* help = static_cast<QHelpEvent*>(event);
    const THint hint = My_onShowHint(*control, help->pos());
    // An empty hint hides any tooltip already shown and still consumes the event.
    if (hint.Text.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // Like every hint of the program, it stays until the pointer leaves its tab or column.
    QToolTip::showText(help->globalPos(), hint.Text, control, hint.Area,
                       std::numeric_limits<int>::max());
    return true;
}
