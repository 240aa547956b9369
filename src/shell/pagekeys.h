#pragma once

class QTabWidget;
class QWidget;

// Ctrl+Tab and Ctrl+Shift+Tab walk the parameter pages the way a click on their tabs
// would: only the tabs the model shows, round the ends, from wherever the focus stands among
// the pages.
namespace Page_Keys {

// The tab after (Next) or before the current one that is shown and enabled, round the ends;
// -1 when no other tab is.
int Next_Shown_Tab(const QTabWidget& Pages, bool Next);

// Gives the keys to Pages while the focus is anywhere under Scope (the panel around Pages).
void Install(QTabWidget& Pages, QWidget& Scope);

} // namespace Page_Keys
