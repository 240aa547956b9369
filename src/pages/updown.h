#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// The up-down spinner beside an integer edit. It never touches the edit on its own: what
// the user types, empty or out of range, stays in the edit until the page's validation
// judges it. A click steps from the edit's number (clamped into Min..Max), writes the new
// number into the edit and gives the edit the focus.
class TUpDown final : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* parent = nullptr);

    void Set_Associate(QLineEdit* edit) { m_edit = edit; }
    QLineEdit* Associate() const { return m_edit; }

    qint32 Min() const { return m_min; }
    qint32 Max() const { return m_max; }
    qint32 Position() const { return m_position; }
    // A maximum below the minimum is raised to it.
    void Set_Range(qint32 min, qint32 max);
    // Kept inside Min..Max.
    void Set_Position(qint32 position);

    // One step up (+1) or down (-1), as a click does.
    void Step(int delta);

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user stepped the value (never sent for Set_Range or Set_Position).
    void Stepped(qint32 position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* Make_Button(Qt::ArrowType arrow, int delta);

    QLineEdit* m_edit = nullptr;
    qint32 m_min = 0;
    qint32 m_max = 100;
    qint32 m_position = 0;
};
