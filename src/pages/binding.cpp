/*
 * Binds page controls (number edits with an optional up-down, check boxes, combo boxes, pairs of
 * radio buttons, sliders and text edits) to getter and setter functions. Redraw copies the
 * getter's value into the control with the control's signals blocked; UnLoad hands the control's
 * value to the setter and returns the setter's result. Write_At_Once connects the control's user
 * signals to UnLoad or the setter, using m_context as the connection context. TFields owns the
 * fields in the order they were added, redraws or unloads them all, and collects a row from each
 * field that has a parameter and is shown.
 */
#include "binding.h"

#include "testlit.h"
#include "updown.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <limits>

// Only ASCII digits are accepted: an empty text, a sign or any other character gives no value. Too
// large a number saturates, so "99999999999" gives 2147483647.
std::optional<qint32> Parse_Digits(QStringView text) {
    if (text.isEmpty()) return std::nullopt;
    constexpr qint64 Largest = std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // Clamping at every step keeps value times ten plus a digit far inside qint64.
        value = std::min(Largest, value * 10 + (c.unicode() - u'0'));
    }
    return static_cast<qint32>(value);
}

// The minus sign counts as one character, so -123 gives 4 and 0 gives 1. Negating value / 10
// rather than value avoids overflow at the qint64 minimum.
int Digit_Count(qint64 value) {
    int count = value < 0 ? 2 : 1;
    for (qint64 rest = value < 0 ? -(value / 10) : value / 10; rest != 0; rest /= 10)
        ++count;
    return count;
}

// Signals are blocked so that filling the combo writes nothing back, and index -1 leaves it with
// no selection until Redraw chooses one.
void Set_Items(QComboBox* Combo, const QStringList& Items) {
    const QSignalBlocker blocker(Combo);
    Combo->clear();
    Combo->addItems(Items);
    Combo->setCurrentIndex(-1);
}

// --- TField ---

TField& TField::In_Row(ParamId::TParamId Param, const QList<QWidget*>& Labels, QWidget* Frame) {
    // Null labels are dropped. The field is returned so calls can be chained.
    m_param = Param;
    m_labels.clear();
    for (QWidget* label : Labels)
        if (label != nullptr) m_labels << label;
    m_frame = Frame;
    return *this;
}

std::optional<TBoundRow> TField::Row() const {
    // No row while the field has no parameter or m_shown is false; null controls are left out of
    // the row.
    if (!m_param || !m_shown) return std::nullopt;
    QList<QWidget*> controls;
    for (QWidget* control : Controls())
        if (control != nullptr) controls << control;
    return TBoundRow{*m_param, controls, m_labels, m_frame};
}

// --- TIntField ---

TIntField::TIntField(QLineEdit* Edit, TUpDown* UpDown, Bind::TGetInt Get, Bind::TSetInt Set,
                     Bind::TLimit Limit, Bind::TNoNumber NoNumber)
    : m_edit(Edit), m_upDown(UpDown), m_get(std::move(Get)), m_set(std::move(Set)),
      m_limit(std::move(Limit)), m_noNumber(NoNumber) {
    if (m_upDown) m_upDown->Set_Associate(m_edit);
}

void TIntField::Redraw() {
    const qint32 value = m_get();
    // m_limit is asked with 0 for the lowest value and 2 for the highest. Without it, the range is
    // 0 to the qint32 maximum.
    const qint32 max = m_limit ? m_limit(2) : std::numeric_limits<qint32>::max();
    if (m_upDown) {
        const QSignalBlocker blocker(m_upDown);
        m_upDown->Set_Range(m_limit ? m_limit(0) : 0, max);
        m_upDown->Set_Position(value);
    }
    const QSignalBlocker blocker(m_edit);
    // The length fits the larger of the maximum and the current value, so a stored value outside
    // the range still shows whole: with maximum 255 and value 1000, the limit is 4.
    TestLit::Set_Max_Length(m_edit, std::max(Digit_Count(max), Digit_Count(value)));
    m_edit->setText(QString::number(value));
}

qint32 TIntField::Value() const {
    // An edit holding no number gives m_limit(1) when NoNumber is Default and a limit exists, and
    // 0 otherwise.
    if (const std::optional<qint32> typed = Parse_Digits(m_edit->text())) return *typed;
    return m_noNumber == Bind::TNoNumber::Default && m_limit ? m_limit(1) : 0;
}

bool TIntField::UnLoad() {
    return m_set(Value());
}

void TIntField::Write_At_Once() {
    // textEdited fires only for the user's typing, not for setText in Redraw, so redrawing never
    // writes back.
    QObject::connect(m_edit, &QLineEdit::textEdited, &m_context, [this] { UnLoad(); });
    if (m_upDown) QObject::connect(m_upDown, &TUpDown::Stepped, &m_context, [this] { UnLoad(); });
}

QList<QWidget*> TIntField::Controls() const {
    return {m_edit, m_upDown};
}

// --- TCheckField ---

TCheckField::TCheckField(QAbstractButton* Box, Bind::TGetBool Get, Bind::TSetBool Set)
    : m_box(Box), m_get(std::move(Get)), m_set(std::move(Set)) {}

void TCheckField::Redraw() {
    const QSignalBlocker blocker(m_box);
    m_box->setChecked(m_get());
}

bool TCheckField::UnLoad() {
    return m_set(m_box->isChecked());
}

void TCheckField::Write_At_Once() {
    QObject::connect(m_box, &QAbstractButton::clicked, &m_context, [this] { UnLoad(); });
}

QList<QWidget*> TCheckField::Controls() const {
    return {m_box};
}

// --- TComboField ---

TComboField::TComboField(QComboBox* Combo, Bind::TGetInt Get, Bind::TSetInt Set, qint32 First)
    : m_combo(Combo), m_get(std::move(Get)), m_set(std::move(Set)), m_first(First) {}

void TComboField::Redraw() {
    // The value is widened before First is subtracted so the difference cannot overflow. With
    // First 1 and value 0, the index is -1 and the combo shows nothing.
    const qint64 index = qint64{m_get()} - m_first;
    const QSignalBlocker blocker(m_combo);
    m_combo->setCurrentIndex(index >= 0 && index < m_combo->count() ? static_cast<int>(index) : -1);
}

bool TComboField::UnLoad() {
    const int index = m_combo->currentIndex();
    // With nothing selected, the setter is not called and UnLoad reports no change.
    return index >= 0 && m_set(index + m_first);
}

void TComboField::Write_At_Once() {
    QObject::connect(m_combo, &QComboBox::activated, &m_context, [this] { UnLoad(); });
}

QList<QWidget*> TComboField::Controls() const {
    return {m_combo};
}

// --- TRadioField ---

TRadioField::TRadioField(QAbstractButton* First, qint32 FirstValue, QAbstractButton* Second,
                         qint32 SecondValue, Bind::TGetInt Get, Bind::TSetInt Set)
    : m_first(First), m_second(Second), m_firstValue(FirstValue), m_secondValue(SecondValue),
      m_get(std::move(Get)), m_set(std::move(Set)) {}

void TRadioField::Redraw() {
    // Any value other than the second button's value ticks the first button.
    const bool second = m_get() == m_secondValue;
    const QSignalBlocker firstBlocker(m_first);
    const QSignalBlocker secondBlocker(m_second);
    // Tick before untick: a button of an exclusive pair cannot be unticked on its own.
    (second ? m_second : m_first)->setChecked(true);
    (second ? m_first : m_second)->setChecked(false);
}

bool TRadioField::UnLoad() {
    return m_set(m_second->isChecked() ? m_secondValue : m_firstValue);
}

void TRadioField::Write_At_Once() {
    for (QAbstractButton* button : {m_first, m_second})
        QObject::connect(button, &QAbstractButton::clicked, &m_context, [this] { UnLoad(); });
}

QList<QWidget*> TRadioField::Controls() const {
    return {m_first, m_second};
}

// --- TTrackField ---

TTrackField::TTrackField(QSlider* Track, Bind::TGetInt Get, Bind::TSetInt Set)
    : m_track(Track), m_get(std::move(Get)), m_set(std::move(Set)) {}

void TTrackField::Redraw() {
    const QSignalBlocker blocker(m_track);
    m_track->setValue(m_get());
}

// The position the user has reached, also while the value still follows.
bool TTrackField::UnLoad() {
    return m_set(m_track->sliderPosition());
}

void TTrackField::Write_At_Once() {
    // actionTriggered fires for each user step and drag move. At that point the slider position
    // already follows the action but the value may not, which is why UnLoad reads sliderPosition.
    QObject::connect(m_track, &QAbstractSlider::actionTriggered, &m_context, [this] { UnLoad(); });
}

QList<QWidget*> TTrackField::Controls() const {
    return {m_track};
}

// --- TTextField ---

TTextField::TTextField(QLineEdit* Edit, Bind::TGetText Get, Bind::TSetText Set)
    : m_edit(Edit), m_get(std::move(Get)), m_set(std::move(Set)),
      m_maxLength(TestLit::Max_Length(Edit)) {}

void TTextField::Set_Max_Length(int length) {
    m_maxLength = length;
    TestLit::Set_Max_Length(m_edit, length);
}

void TTextField::Redraw() {
    const QString text = m_get();
    const QSignalBlocker blocker(m_edit);
    // The limit is raised to the stored text's length for this redraw, so a longer stored text is
    // shown whole rather than cut to m_maxLength.
    TestLit::Set_Max_Length(m_edit, std::max<int>(m_maxLength, static_cast<int>(text.size())));
    m_edit->setText(text);
}

// The setter keeps only what the text's line gives back (no blanks at the ends of a word):
// the edit then shows what was kept. An edit that already shows it is left alone, caret and
// all.
bool TTextField::UnLoad() {
    const bool changed = m_set(m_edit->text());
    // Redrawing only on a difference keeps the caret where the user left it.
    if (m_get() != m_edit->text()) Redraw();
    return changed;
}

// While the user types, the edit keeps the blank just typed between two words.
void TTextField::Write_At_Once() {
    QObject::connect(m_edit, &QLineEdit::textEdited, &m_context, [this] { m_set(m_edit->text()); });
}

QList<QWidget*> TTextField::Controls() const {
    return {m_edit};
}

// --- TFields ---

template <class Field> Field& TFields::Add(std::unique_ptr<Field> field) {
    // The reference is taken before the pointer is moved into the list, since field is empty
    // afterwards.
    Field& added = *field;
    m_fields.push_back(std::move(field));
    return added;
}

TIntField& TFields::Int(QLineEdit* Edit, TUpDown* UpDown, Bind::TGetInt Get, Bind::TSetInt Set,
                        Bind::TLimit Limit, Bind::TNoNumber NoNumber) {
    return Add(std::make_unique<TIntField>(Edit, UpDown, std::move(Get), std::move(Set),
                                           std::move(Limit), NoNumber));
}

TCheckField& TFields::Check(QAbstractButton* Box, Bind::TGetBool Get, Bind::TSetBool Set) {
    return Add(std::make_unique<TCheckField>(Box, std::move(Get), std::move(Set)));
}

TComboField& TFields::Combo(QComboBox* Combo, Bind::TGetInt Get, Bind::TSetInt Set, qint32 First) {
    return Add(std::make_unique<TComboField>(Combo, std::move(Get), std::move(Set), First));
}

TRadioField& TFields::Radio(QAbstractButton* First, qint32 FirstValue, QAbstractButton* Second,
                            qint32 SecondValue, Bind::TGetInt Get, Bind::TSetInt Set) {
    return Add(std::make_unique<TRadioField>(First, FirstValue, Second, SecondValue, std::move(Get),
                                             std::move(Set)));
}

TTextField& TFields::Text(QLineEdit* Edit, Bind::TGetText Get, Bind::TSetText Set) {
    return Add(std::make_unique<TTextField>(Edit, std::move(Get), std::move(Set)));
}

TTrackField& TFields::Track(QSlider* Track, Bind::TGetInt Get, Bind::TSetInt Set) {
    return Add(std::make_unique<TTrackField>(Track, std::move(Get), std::move(Set)));
}

THandField& TFields::Hand(QList<QWidget*> Controls) {
    return Add(std::make_unique<THandField>(std::move(Controls)));
}

QList<TBoundRow> TFields::Rows() const {
    QList<TBoundRow> rows;
    for (const auto& field : m_fields)
        if (std::optional<TBoundRow> row = field->Row()) rows << *row;
    return rows;
}

void TFields::Redraw() const {
    for (const auto& field : m_fields)
        field->Redraw();
}

bool TFields::UnLoad() const {
    bool changed = false;
    for (const auto& field : m_fields)
        changed = field->UnLoad() || changed;
    return changed;
}
