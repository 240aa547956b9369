#include "focus.h"

#include "bitbtn.h"
#include "unit_setcolor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <cstdlib>

using Unit_SetColor::TColorMode;

namespace {

// The click of a label: its own action first, then the focus moves to its control.
class TLabelClick final : public QObject {
public:
    explicit TLabelClick(QLabel* label) : QObject(label), m_label(label) {
        label->installEventFilter(this);
    }
    void Set_Action(std::function<void()> action) { m_action = std::move(action); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_label && event->type() == QEvent::MouseButtonRelease &&
            Is_Click(*static_cast<QMouseEvent*>(event)))
            Clicked();
        return QObject::eventFilter(watched, event);
    }

private:
    bool Is_Click(const QMouseEvent& event) const {
        return event.button() == Qt::LeftButton && m_label->isEnabled() &&
               m_label->rect().contains(event.position().toPoint());
    }
    void Clicked() {
        if (m_action) m_action();
        QWidget* control = m_label->buddy();
        if (control && control->isEnabled() && control->isVisible())
            control->setFocus(Qt::MouseFocusReason);
    }

    QLabel* m_label;
    std::function<void()> m_action;
};

TLabelClick* Label_Click(QLabel* label) {
    auto* click = label->findChild<TLabelClick*>(QString(), Qt::FindDirectChildrenOnly);
    return click ? click : new TLabelClick(label);
}

QString Button_Caption(const TBitBtn& button) {
    const QStringList& captions = Unit_SetColor::Main_Button_Captions();
    const int index = std::abs(button.Tag()) - 1;
    return index >= 0 && index < captions.size() ? captions[index] : button.text();
}

// Popup menus and pick lists take the focus only for a moment; the field stays the one
// being edited.
bool Is_Passing(const QEvent& event) {
    return static_cast<const QFocusEvent&>(event).reason() == Qt::PopupFocusReason;
}

bool Is_Editing_Control(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

bool Is_Watchable(const QWidget* w, const QWidget* window) {
    return w->window() == window && w->focusPolicy() != Qt::NoFocus && w->focusProxy() == nullptr &&
           Is_Editing_Control(w) && !qobject_cast<const QComboBox*>(w->parentWidget());
}

// Only a control that can hold the focus is given back the focus; a radio button only while
// it is the ticked one, since focusing it would tick it.
bool Can_Take_Focus(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w) || !w->isEnabled() || !w->isVisible()) return false;
    const auto* radio = qobject_cast<const QRadioButton*>(w);
    return radio == nullptr || radio->isChecked();
}

// The ticked button among a radio button's own group (or its exclusive siblings).
QAbstractButton* Ticked_Sibling(const QRadioButton& radio) {
    if (const QButtonGroup* group = radio.group()) return group->checkedButton();
    if (!radio.autoExclusive() || radio.parentWidget() == nullptr) return nullptr;
    for (QRadioButton* other :
         radio.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->isChecked() && other->autoExclusive()) return other;
    return nullptr;
}

// Given the focus by the program, not by the user (a click or Tab), while not ticked: Qt
// hands a page's remembered child the focus back when the page is shown, and clearFocus()
// on a control that has no focus leaves that memory as it was (Qt 6.4).
QRadioButton* Unticked_Radio(QWidget* control, const QEvent& event) {
    auto* radio = qobject_cast<QRadioButton*>(control);
    const bool byProgram = static_cast<const QFocusEvent&>(event).reason() == Qt::OtherFocusReason;
    return radio && byProgram && !radio->isChecked() ? radio : nullptr;
}

constexpr const char* Secret_Property = "velmoraSecret";

QLineEdit* Secret(QWidget* control) {
    auto* edit = qobject_cast<QLineEdit*>(control);
    return edit && edit->property(Secret_Property).toBool() ? edit : nullptr;
}

} // namespace

namespace Focus {

void Set_Focus_Control(QLabel* Label, QWidget* Control) {
    if (Label == nullptr) return;
    Label->setBuddy(Control);
    Label_Click(Label);
}

void Set_Label_Action(QLabel* Label, std::function<void()> Action) {
    if (Label != nullptr) Label_Click(Label)->Set_Action(std::move(Action));
}

void Event_Enter(QWidget* Sender) {
    if (Sender == nullptr) return;
    for (QLabel* label : Sender->window()->findChildren<QLabel*>())
        if (label->buddy() == Sender) Unit_SetColor::Set_Control_Color(label, TColorMode::Focus);
    Unit_SetColor::Set_Control_Color(Sender, TColorMode::Focus);
}

// Labels that name no control never turned yellow, and other labels of the window (the
// status line, the wait panel) keep their own colours.
void Event_Exit(QWidget* Sender) {
    if (Sender == nullptr) return;
    for (QLabel* label : Sender->window()->findChildren<QLabel*>())
        if (label->buddy() != nullptr) Unit_SetColor::Set_Control_Color(label, TColorMode::Normal);
    Unit_SetColor::Set_Control_Color(Sender, TColorMode::Normal);
}

} // namespace Focus

TFocusTracker::TFocusTracker(QWidget* Page, TSlot Slot, QObject* parent)
    : QObject(parent ? parent : Page), m_page(Page), m_slot(Slot) {
    if (Page != nullptr && Slot == TSlot::Restore_On_Show) Page->installEventFilter(this);
}

void TFocusTracker::Watch(QWidget* Control) {
    if (Control != nullptr) Control->installEventFilter(this);
}

void TFocusTracker::Watch_Children(QWidget* Root) {
    if (Root == nullptr) return;
    const QWidget* window = Root->window();
    for (QWidget* w : Root->findChildren<QWidget*>())
        if (Is_Watchable(w, window)) Watch(w);
}

void TFocusTracker::Watch_Secret(QLineEdit* Edit) {
    if (Edit == nullptr) return;
    Edit->setProperty(Secret_Property, true);
    Edit->setEchoMode(QLineEdit::Password);
    Watch(Edit);
}

void TFocusTracker::Restore_Focus() {
    if (!m_last) return;
    if (Can_Take_Focus(m_last)) {
        m_last->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Qt keeps its own memory of a page's focused child and would hand it the focus back.
    if (!m_last->hasFocus()) m_last->clearFocus();
    m_last = nullptr;
}

bool TFocusTracker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_page && event->type() == QEvent::Show) Restore_Focus();
    auto* control = qobject_cast<QWidget*>(watched);
    if (control != nullptr && watched != m_page) {
        if (event->type() == QEvent::FocusIn && Pass_On(control, *event)) return true;
        if (event->type() == QEvent::FocusIn && !Is_Passing(*event)) Entered(control);
        if (event->type() == QEvent::FocusOut && !Is_Passing(*event)) Left(control);
    }
    return QObject::eventFilter(watched, event);
}

// An unticked radio button given the focus by the program passes it to the ticked one of
// its group, where Tab would have put it.
bool TFocusTracker::Pass_On(QWidget* control, const QEvent& event) {
    QRadioButton* radio = Unticked_Radio(control, event);
    QAbstractButton* ticked = radio ? Ticked_Sibling(*radio) : nullptr;
    if (ticked == nullptr || !Can_Take_Focus(ticked)) return false;
    ticked->setFocus(Qt::OtherFocusReason);
    return true;
}

void TFocusTracker::Entered(QWidget* control) {
    if (m_slot != TSlot::None) m_last = control;
    if (auto* button = qobject_cast<TBitBtn*>(control)) {
        Unit_SetColor::Draw_Button_Focused(button, {}, Button_Caption(*button));
        return;
    }
    if (QLineEdit* edit = Secret(control)) edit->setEchoMode(QLineEdit::Normal);
    Focus::Event_Enter(control);
}

void TFocusTracker::Left(QWidget* control) {
    if (auto* button = qobject_cast<TBitBtn*>(control)) {
        Unit_SetColor::Draw_Button_Normal(button, {}, Button_Caption(*button));
        return;
    }
    if (QLineEdit* edit = Secret(control)) edit->setEchoMode(QLineEdit::Password);
    Focus::Event_Exit(control);
}
