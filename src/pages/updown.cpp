/*
 * Two stacked, auto-repeating arrow buttons step the number in an associated line edit by one. A
 * click calls Step with +1 or -1, which reads the edit, clamps, writes back and emits Stepped.
 * Neither the widget nor its buttons take focus; the filter installed on the buttons passes the
 * focus to the edit instead.
 */
#include "updown.h"

#include "binding.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Make_Button(Qt::UpArrow, 1));
    layout->addWidget(Make_Button(Qt::DownArrow, -1));
    resize(sizeHint());
}

QToolButton* TUpDown::Make_Button(Qt::ArrowType arrow, int delta) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
    return button;
}

QSize TUpDown::sizeHint() const {
    return {17, 22};
}

void TUpDown::Set_Range(qint32 min, qint32 max) {
    m_min = min;
    m_max = std::max(min, max);
    m_position = std::clamp(m_position, m_min, m_max);
}

void TUpDown::Set_Position(qint32 position) {
    m_position = std::clamp(position, m_min, m_max);
}

void TUpDown::Step(int delta) {
    const std::optional<qint32> typed = m_edit ? Parse_Digits(m_edit->text()) : std::nullopt;
    // Empty or digitless text steps from the stored position. A typed number is clamped first, so
    // with a range of 0..100 and 250 typed, a step up gives 100.
    const qint64 from = std::clamp(typed.value_or(m_position), m_min, m_max);
    // The sum is taken in 64 bits, so a step past the qint32 limits cannot overflow.
    m_position = static_cast<qint32>(std::clamp<qint64>(from + delta, m_min, m_max));
    if (m_edit) m_edit->setText(QString::number(m_position));
    Q_EMIT Stepped(m_position);
}

// A press on either arrow first moves the focus to the edit, so the value being changed
// shows the focus colour.
bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && isEnabled() && m_edit && m_edit->isEnabled())
        m_edit->setFocus(Qt::MouseFocusReason);
    // Returning the base filter's answer lets the press still reach the button.
    return QWidget::eventFilter(watched, event);
}
