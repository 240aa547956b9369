#pragma once

#include <initializer_list>

class QTabWidget;
class QWidget;

// Ctrl+Tab and Ctrl+Shift+Tab walk the parameter pages the way a click on their tabs
// would: only the tabs the model shows, round the ends, from wherever the focus stands among
// the pages or on the window's buttons under them.
namespace Page_Keys {

// The tab after (Next) or before the current one that is shown and enabled, round the ends;
// -1 when no other tab is.
int Next_Shown_Tab(const QTabWidget& Pages, bool Next);

// Gives the keys to Pages while the focus is anywhere under one of Scopes (the panel around
// Pages, the buttons under it). No scope may hold another: one press would then reach two
// shortcuts, and Qt takes neither.
void Install(QTabWidget& Pages, std::initializer_list<QWidget*> Scopes);

} // namespace Page_Keys
