#pragma once

#include <QList>

class QWidget;

// The order Tab visits the controls of a window in: the order the eye reads them. Sibling
// controls and groups are cut into rows top to bottom and each row into columns left to
// right, again and again, so that a group's controls come together before the next group;
// a group box, a page control's current page or a panel is entered where it stands.
namespace Tab_Chain {

// The controls under Root that take the focus by Tab, in reading order. Of the radio
// buttons of one group only the ticked one is visited (arrow keys move inside the group).
QList<QWidget*> Reading_Order(QWidget* Root);

// The control of Chain after (Next) or before the one holding the focus widget Focus, round
// the end; the first (or last) when Focus is none of them. Null for an empty chain.
QWidget* Step(const QList<QWidget*>& Chain, const QWidget* Focus, bool Next);

} // namespace Tab_Chain
