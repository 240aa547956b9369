#pragma once

#include <QWidget>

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
};
