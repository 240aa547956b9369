#pragma once

#include "paramid.h"

#include <QList>
#include <QWidget>

// A row of a page bound to the document, as a walk over the pages sees it: the parameter it
// moves, the controls the user changes, its labels and the frame stretched behind it.
struct TBoundRow {
    ParamId::TParamId Param{};
    QList<QWidget*> Controls;
    QList<QWidget*> Labels;
    QWidget* Frame = nullptr;
};

// The contract of one parameter page of the main window. A page makes its controls when
// it is constructed (the window makes it when it is first needed) and is then driven by the
// main window's walks: Create_ shows what the current model has, Redraw_ fills the controls
// from the document, UnLoad_ writes them back. The tab's visibility is set before Create_,
// which runs whether the tab is shown or not: a page may place groups on another page's tab
// and so has to hide its own contents itself.
class T_ParamPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void Create_() = 0;
    virtual void Redraw_() = 0;
    // Table pages store each cell as it is edited and keep this empty.
    virtual void UnLoad_() {}

    // The rows bound to the document at the last build, on this page or on one it places
    // groups on.
    virtual QList<TBoundRow> Bound_Rows() const { return {}; }
    // The controls the page keeps for itself: view options, commands, switches that only show
    // rows.
    virtual QList<QWidget*> Own_Controls() const { return {}; }
};
