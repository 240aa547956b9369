#pragma once

#include <QListWidget>

// A list whose items carry check boxes. A class of its own so that the colouring can tell
// it from a plain list box: the two have different normal colours.
class TCheckListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;
};
