#include "tabchain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace Tab_Chain {

namespace {

using TItems = std::vector<QWidget*>;

// Edges of neighbours may overlap by this much and still count as side by side.
constexpr int Overlap = 2;

bool Is_Container(const QWidget* w) {
    return qobject_cast<const QTabWidget*>(w) != nullptr ||
           qobject_cast<const QScrollArea*>(w) != nullptr ||
           qobject_cast<const QGroupBox*>(w) != nullptr;
}

const QWidget* Focus_Target(const QWidget* w) {
    while (w->focusProxy() != nullptr)
        w = w->focusProxy();
    return w;
}

bool Takes_Tab(const QWidget* w) {
    if (qobject_cast<const QTabWidget*>(w) || qobject_cast<const QScrollArea*>(w)) return false;
    const QWidget* target = Focus_Target(w);
    return (target->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && target->isEnabled() &&
           target->isVisible();
}

// The buttons that one exclusive radio button shares its tick with; none when it is alone.
QList<QAbstractButton*> Radio_Group(const QRadioButton& radio) {
    if (const QButtonGroup* buttons = radio.group())
        return buttons->exclusive() ? buttons->buttons() : QList<QAbstractButton*>();
    if (!radio.autoExclusive() || radio.parentWidget() == nullptr) return {};
    QList<QAbstractButton*> group;
    for (QAbstractButton* b :
         radio.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QRadioButton*>(b) && b->autoExclusive() && !b->group()) group << b;
    return group;
}

// Tab enters a radio group at its ticked button (arrow keys move inside the group); with
// none ticked, at the buttons Qt leaves in its own tab chain.
bool Radio_Stop(const QRadioButton& radio) {
    const QList<QAbstractButton*> group = Radio_Group(radio);
    const bool ticked = std::any_of(group.cbegin(), group.cend(), [](const QAbstractButton* b) {
        return b->isChecked() && b->isVisible() && b->isEnabled();
    });
    if (ticked) return radio.isChecked();
    return (radio.focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

bool Is_Stop(const QWidget* w) {
    const auto* radio = qobject_cast<const QRadioButton*>(w);
    if (radio == nullptr || Radio_Group(*radio).isEmpty()) return Takes_Tab(w);
    return radio->focusPolicy() != Qt::NoFocus && radio->isEnabled() && radio->isVisible() &&
           Radio_Stop(*radio);
}

bool Holds_Stop(const QWidget* w) {
    for (const QObject* child : w->children()) {
        const auto* c = qobject_cast<const QWidget*>(child);
        if (c && !c->isWindow() && c->isVisible() && (Is_Stop(c) || Holds_Stop(c))) return true;
    }
    return false;
}

// Cuts items into runs along one axis: a run ends where the next item starts beyond every
// item of the run.
std::vector<TItems> Cut(TItems items, bool rows) {
    const auto start = [rows](const QWidget* w) { return rows ? w->y() : w->x(); };
    const auto end = [rows](const QWidget* w) {
        return rows ? w->geometry().bottom() : w->geometry().right();
    };
    std::stable_sort(items.begin(), items.end(),
                     [&start](const QWidget* a, const QWidget* b) { return start(a) < start(b); });
    std::vector<TItems> runs;
    int reach = 0;
    for (QWidget* w : items) {
        if (runs.empty() || start(w) > reach - Overlap) {
            runs.emplace_back();
            reach = end(w);
        }
        runs.back().push_back(w);
        reach = std::max(reach, end(w));
    }
    return runs;
}

void Collect(QWidget* parent, QList<QWidget*>& chain);

void Visit(QWidget* w, QList<QWidget*>& chain) {
    if (Is_Stop(w)) chain << w;
    if (!Takes_Tab(w) || Is_Container(w)) Collect(w, chain);
}

// Rows first; a single row is cut into columns; what cuts no further reads row-wise.
void Order(TItems items, QList<QWidget*>& chain) {
    if (items.size() > 1) {
        for (const bool rows : {true, false}) {
            const std::vector<TItems> runs = Cut(items, rows);
            if (runs.size() < 2) continue;
            for (const TItems& run : runs)
                Order(run, chain);
            return;
        }
        std::stable_sort(items.begin(), items.end(), [](const QWidget* a, const QWidget* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
    }
    for (QWidget* w : items)
        Visit(w, chain);
}

void Collect(QWidget* parent, QList<QWidget*>& chain) {
    TItems items;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && w->isVisible() && (Is_Stop(w) || Holds_Stop(w)))
            items.push_back(w);
    }
    Order(std::move(items), chain);
}

} // namespace

QList<QWidget*> Reading_Order(QWidget* Root) {
    QList<QWidget*> chain;
    if (Root != nullptr) Collect(Root, chain);
    return chain;
}

QWidget* Step(const QList<QWidget*>& Chain, const QWidget* Focus, bool Next) {
    if (Chain.isEmpty()) return nullptr;
    qsizetype at = -1;
    for (const QWidget* w = Focus; w != nullptr && at < 0; w = w->parentWidget())
        at = Chain.indexOf(const_cast<QWidget*>(w));
    const qsizetype count = Chain.size();
    if (at < 0) return Next ? Chain.first() : Chain.last();
    return Chain[(at + (Next ? 1 : count - 1)) % count];
}

} // namespace Tab_Chain
