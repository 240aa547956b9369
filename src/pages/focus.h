#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

// Focus handling shared by the pages: the field with the focus and the labels naming it
// turn yellow, a captioned button repaints its face, secret fields read in clear only while
// they are edited, a label click focuses its field, and each page gives the focus back to
// the control last used on it when the page is shown again.
namespace Focus {

// Makes Control the label's focus control: a click on the label focuses it, and the label
// turns yellow together with it.
void Set_Focus_Control(QLabel* Label, QWidget* Control);
// A label whose click does something first (toggling the check box it names).
void Set_Label_Action(QLabel* Label, std::function<void()> Action);

// Focus look on: Sender and the labels of its window whose focus control it is.
void Event_Enter(QWidget* Sender);
// Focus look off: every label of the window that names a control, then Sender.
void Event_Exit(QWidget* Sender);

} // namespace Focus

// The focus handling of one page (or of the window's frame buttons): watches the page's
// controls and keeps the page's last control.
class TFocusTracker final : public QObject {
    Q_OBJECT

public:
    enum class TSlot {
        Restore_On_Show, // remember the last control, focus it when the page is shown
        Remember_Only,   // remember, never refocus
        None,            // nothing remembered
    };

    // Page: the widget whose showing refocuses the last control; null for the frame.
    TFocusTracker(QWidget* Page, TSlot Slot, QObject* parent = nullptr);

    // Focus look (a captioned button: its painted face) and the last-control memory.
    void Watch(QWidget* Control);
    // Every focusable editing control and captioned button under Root, in its window.
    void Watch_Children(QWidget* Root);
    // A secret edit: in clear while it has the focus, asterisks otherwise.
    void Watch_Secret(QLineEdit* Edit);

    QWidget* Last() const { return m_last; }
    void Set_Last(QWidget* Control) { m_last = Control; }
    // Focuses the last control when it can take the focus; otherwise forgets it.
    void Restore_Focus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Pass_On(QWidget* control, const QEvent& event);
    void Entered(QWidget* control);
    void Left(QWidget* control);

    QPointer<QWidget> m_page;
    TSlot m_slot;
    QPointer<QWidget> m_last;
};
