#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QHelpEvent;
class QTabWidget;
class QWidget;

// The window's hints for what has no hint of its own: the tab of a page shows the page's
// hint, a table column the hint of the column's editor (a column without one, the table's).
// Each hint holds while the pointer stays in its tab or column, and is asked anew beyond it.
class TShowHint final : public QObject {
    Q_OBJECT

public:
    // Answers the hints of Pages' tabs and of every table of the program.
    explicit TShowHint(QTabWidget& Pages, QObject* parent = nullptr);

    struct THint {
        QString Text;
        QRect Area; // in the control's coordinates
    };
    // The hint for the pointer at Pos over Control; empty text when it names none.
    THint My_onShowHint(const QWidget& Control, const QPoint& Pos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THint Tab_Hint(const QPoint& Pos) const;

    QTabWidget& m_pages;
};
