#include "page.h"

#include <algorithm>

#include "comdeviceconfig.h"

#include <QTableWidget>

T_Page::T_Page(T_ComDevice_Config& Config, TFocusTracker::TSlot Slot, QWidget* parent)
    : T_ParamPage(parent), m_config(Config), m_focus(new TFocusTracker(this, Slot, this)) {}

void T_Page::Redraw_() {
    m_fields.Redraw();
}

void T_Page::UnLoad_() {
    m_fields.UnLoad();
}

QWidget* T_Page::Go_To(const Checks::TCheckFailure& Failure) {
    return Failure.Control.isEmpty() ? nullptr : findChild<QWidget*>(Failure.Control);
}

void T_Page::Add_Facts(Checks::TCheckFacts&) const {}

void T_Page::Default_Stored(const Checks::TCheckFailure&) {
    Redraw_();
}

// --- binding ---

TIntField& T_Page::Bind_Int(const TEditRow& Row, qint32 (Doc::*Get)() const,
                            bool (Doc::*Set)(qint32), qint32 (Doc::*Limit)(int) const) {
    Doc& doc = m_config;
    return m_fields.Int(
        Row.Edit, Row.UpDown, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](qint32 v) { return (doc.*Set)(v); },
        [&doc, Limit](int which) { return (doc.*Limit)(which); }, m_noNumber);
}

TIntField& T_Page::Bind_Int(const TEditRow& Row, qint32 N, qint32 (Doc::*Get)(qint32) const,
                            bool (Doc::*Set)(qint32, qint32), qint32 (Doc::*Limit)(int) const) {
    Doc& doc = m_config;
    return m_fields.Int(
        Row.Edit, Row.UpDown, [&doc, Get, N] { return (doc.*Get)(N); },
        [&doc, Set, N](qint32 v) { return (doc.*Set)(N, v); },
        [&doc, Limit](int which) { return (doc.*Limit)(which); }, m_noNumber);
}

TTextField& T_Page::Bind_Text(QLineEdit* Edit, QString (Doc::*Get)() const,
                              bool (Doc::*Set)(const QString&)) {
    Doc& doc = m_config;
    return m_fields.Text(
        Edit, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](const QString& s) { return (doc.*Set)(s); });
}

TTextField& T_Page::Bind_Text(QLineEdit* Edit, qint32 N, QString (Doc::*Get)(qint32) const,
                              bool (Doc::*Set)(qint32, const QString&)) {
    Doc& doc = m_config;
    return m_fields.Text(
        Edit, [&doc, Get, N] { return (doc.*Get)(N); },
        [&doc, Set, N](const QString& s) { return (doc.*Set)(N, s); });
}

TCheckField& T_Page::Bind_Check(QAbstractButton* Box, bool (Doc::*Get)() const,
                                bool (Doc::*Set)(bool)) {
    Doc& doc = m_config;
    return m_fields.Check(
        Box, [&doc, Get] { return (doc.*Get)(); }, [&doc, Set](bool on) { return (doc.*Set)(on); });
}

TCheckField& T_Page::Bind_Bit(QAbstractButton* Box, int Bit, bool (Doc::*Get)(int) const,
                              bool (Doc::*Set)(int, bool)) {
    Doc& doc = m_config;
    return m_fields.Check(
        Box, [&doc, Get, Bit] { return (doc.*Get)(Bit); },
        [&doc, Set, Bit](bool on) { return (doc.*Set)(Bit, on); });
}

TComboField& T_Page::Bind_Combo(QComboBox* Combo, qint32 (Doc::*Get)() const,
                                bool (Doc::*Set)(qint32), qint32 First) {
    Doc& doc = m_config;
    return m_fields.Combo(
        Combo, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](qint32 v) { return (doc.*Set)(v); }, First);
}

TRadioField& T_Page::Bind_Radio(QAbstractButton* First, qint32 FirstValue, QAbstractButton* Second,
                                qint32 SecondValue, qint32 (Doc::*Get)() const,
                                bool (Doc::*Set)(qint32)) {
    Doc& doc = m_config;
    return m_fields.Radio(
        First, FirstValue, Second, SecondValue, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](qint32 v) { return (doc.*Set)(v); });
}

TTrackField& T_Page::Bind_Track(QSlider* Track, qint32 (Doc::*Get)() const,
                                bool (Doc::*Set)(qint32)) {
    Doc& doc = m_config;
    return m_fields.Track(
        Track, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](qint32 v) { return (doc.*Set)(v); });
}

// --- layout ---

void T_Page::Fit_Minimum(int Width) {
    const QSize least(std::max(m_minWidth, Width), childrenRect().bottom() + 6);
    if (least == minimumSize()) return;
    setMinimumSize(least);
    // The layouts above keep the sizes they were given; a tab sheet that was never shown
    // passes nothing on by itself. They are all told, so the window's least size follows.
    for (QWidget* w = parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget())
        w->updateGeometry();
}

void T_Page::Request_Lay_Out() {
    m_laidOut = QSize();
    if (!isVisible()) return;
    m_laidOut = size();
    Lay_Out();
}

void T_Page::resizeEvent(QResizeEvent* event) {
    T_ParamPage::resizeEvent(event);
    if (isVisible() && size() != m_laidOut) Request_Lay_Out();
}

void T_Page::showEvent(QShowEvent* event) {
    T_ParamPage::showEvent(event);
    if (size() != m_laidOut) Request_Lay_Out();
}

// Nameless first, so that nothing finds the old table by its name while the new one takes
// its place, and no longer watched: the events its destruction sends must not reach the
// page's filters. Deleted where it stands: taking it out of the window first would walk the
// window's whole focus chain, for each table at each model.
void T_Page::Retire(QTableWidget* old) {
    for (QObject* watched : {static_cast<QObject*>(old), static_cast<QObject*>(old->viewport())}) {
        watched->removeEventFilter(this);
        watched->removeEventFilter(m_focus);
    }
    old->hide();
    old->setObjectName(QString());
    delete old;
}
