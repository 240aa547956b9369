/*
 * Implements the shared page base. The Bind_* methods wrap the document's getter, setter and limit
 * member pointers in lambdas, hand them to the page's TFields, and tie the result to its parameter
 * and row widgets with In_Row. Layout is deferred: Request_Lay_Out runs Lay_Out only for a visible
 * page and records the size it laid out, so show and resize events redo the layout when the size
 * differs. T_TablePage keeps the TTableSlots that register themselves on construction; its Go_To
 * and eventFilter walk them, and each slot swaps its designed QTableWidget for a TEditSG at
 * Install and deletes the old one in Retire.
 */
#include "page.h"

#include <algorithm>

#include "devicecatalogue.h"
#include "editsg.h"
#include "help.h"
#include "tablekit.h"

#include <QCheckBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QTableWidget>

// The tracker is a child of the page, so it is deleted with it, and the page is its Page, so
// showing the page refocuses as Slot says.
T_Page::T_Page(T_ComDevice_Config& Config, TFocusTracker::TSlot Slot, QWidget* parent)
    : T_ParamPage(parent), m_config(Config), m_focus(new TFocusTracker(this, Slot, this)) {}

void T_Page::Redraw_() {
    m_fields.Redraw();
}

void T_Page::UnLoad_() {
    m_fields.UnLoad();
}

QWidget* T_Page::Go_To(const Checks::TCheckFailure& Failure) {
    const QString name = Checks::Control_Name(Failure.Control);
    // The control is found among the page's children by the object name Checks gives it; an empty
    // name or no such child answers null.
    return name.isEmpty() ? nullptr : findChild<QWidget*>(name);
}

void T_Page::Add_Facts(Checks::TCheckFacts&) const {}

void T_Page::Default_Stored(const Checks::TCheckFailure&) {
    Redraw_();
}

// --- binding ---

TIntField& T_Page::Bind_Int(P Param, const TEditRow& Row, qint32 (Doc::*Get)() const,
                            bool (Doc::*Set)(qint32), qint32 (Doc::*Limit)(int) const) {
    // The lambdas hold a reference to the document, so the document must outlive the fields this
    // page keeps.
    Doc& doc = m_config;
    TIntField& field = m_fields.Int(
        Row.Edit, Row.UpDown, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](qint32 v) { return (doc.*Set)(v); },
        [&doc, Limit](int which) { return (doc.*Limit)(which); }, m_noNumber);
    In_Row(field, Param, Row);
    return field;
}

TIntField& T_Page::Bind_Int(P Param, const TEditRow& Row, qint32 N,
                            qint32 (Doc::*Get)(qint32) const, bool (Doc::*Set)(qint32, qint32),
                            qint32 (Doc::*Limit)(int) const) {
    Doc& doc = m_config;
    // N is captured by value, so each bound row keeps its own item: binding value 3 of a numbered
    // parameter reads Get(3) and writes Set(3, v).
    TIntField& field = m_fields.Int(
        Row.Edit, Row.UpDown, [&doc, Get, N] { return (doc.*Get)(N); },
        [&doc, Set, N](qint32 v) { return (doc.*Set)(N, v); },
        [&doc, Limit](int which) { return (doc.*Limit)(which); }, m_noNumber);
    In_Row(field, Param, Row);
    return field;
}

TTextField& T_Page::Bind_Text(P Param, const TEditRow& Row, QString (Doc::*Get)() const,
                              bool (Doc::*Set)(const QString&)) {
    Doc& doc = m_config;
    TTextField& field = m_fields.Text(
        Row.Edit, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](const QString& s) { return (doc.*Set)(s); });
    In_Row(field, Param, Row);
    return field;
}

TTextField& T_Page::Bind_Text(P Param, const TEditRow& Row, qint32 N,
                              QString (Doc::*Get)(qint32) const,
                              bool (Doc::*Set)(qint32, const QString&)) {
    Doc& doc = m_config;
    TTextField& field = m_fields.Text(
        Row.Edit, [&doc, Get, N] { return (doc.*Get)(N); },
        [&doc, Set, N](const QString& s) { return (doc.*Set)(N, s); });
    In_Row(field, Param, Row);
    return field;
}

TCheckField& T_Page::Bind_Check(P Param, const TCheckRow& Row, bool (Doc::*Get)() const,
                                bool (Doc::*Set)(bool)) {
    Doc& doc = m_config;
    TCheckField& field = m_fields.Check(
        Row.Edit, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](bool on) { return (doc.*Set)(on); });
    In_Row(field, Param, Row);
    return field;
}

TCheckField& T_Page::Bind_Bit(P Param, const TCheckRow& Row, int Bit, bool (Doc::*Get)(int) const,
                              bool (Doc::*Set)(int, bool)) {
    Doc& doc = m_config;
    TCheckField& field = m_fields.Check(
        Row.Edit, [&doc, Get, Bit] { return (doc.*Get)(Bit); },
        [&doc, Set, Bit](bool on) { return (doc.*Set)(Bit, on); });
    In_Row(field, Param, Row);
    return field;
}

TComboField& T_Page::Bind_Combo(P Param, const TComboRow& Row, qint32 (Doc::*Get)() const,
                                bool (Doc::*Set)(qint32), qint32 First) {
    Doc& doc = m_config;
    TComboField& field = m_fields.Combo(
        Row.Edit, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](qint32 v) { return (doc.*Set)(v); }, First);
    In_Row(field, Param, Row);
    return field;
}

TRadioField& T_Page::Bind_Radio(P Param, QAbstractButton* First, qint32 FirstValue,
                                QAbstractButton* Second, qint32 SecondValue,
                                qint32 (Doc::*Get)() const, bool (Doc::*Set)(qint32),
                                QLabel* Caption) {
    Doc& doc = m_config;
    TRadioField& field = m_fields.Radio(
        First, FirstValue, Second, SecondValue, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](qint32 v) { return (doc.*Set)(v); });
    // A radio pair has no unit or frame, so only Caption is handed to the row.
    field.In_Row(Param, {Caption});
    return field;
}

TTrackField& T_Page::Bind_Track(P Param, const TTrackRow& Row, qint32 (Doc::*Get)() const,
                                bool (Doc::*Set)(qint32)) {
    Doc& doc = m_config;
    TTrackField& field = m_fields.Track(
        Row.Edit, [&doc, Get] { return (doc.*Get)(); },
        [&doc, Set](qint32 v) { return (doc.*Set)(v); });
    In_Row(field, Param, Row);
    return field;
}

THandField& T_Page::Bind_Hand(P Param, const QList<QWidget*>& Controls,
                              const QList<QWidget*>& Labels, QWidget* Frame) {
    // The field stores no value itself; it only ties the controls to Param, their labels and their
    // frame.
    THandField& field = m_fields.Hand(Controls);
    field.In_Row(Param, Labels, Frame);
    return field;
}

void T_Page::Bind_Rows(const TRowTable& Table, bool GroupShown) {
    for (std::size_t i = 0; i < Table.Rows().size(); ++i) {
        const RowTable::TRow& row = Table.Rows()[i];
        // Hand rows are left to the page, and rows the table does not draw for the model get no
        // field at all. Every other row is bound, and it is shown only when both its group and the
        // row itself are shown.
        if (row.Look.Kind == RowTable::TKind::Hand || !Table.Drawn(i)) continue;
        const TRowTable::TAnyRow& widgets = Table.Widgets(i);
        In_Row(Bind_Row(row, widgets), row.Param, widgets).Shown(GroupShown && Table.Shown(i));
    }
}

TField& T_Page::Bind_Row(const RowTable::TRow& Row, const TRowTable::TAnyRow& Widgets) {
    using RowTable::TKind;
    Doc& doc = m_config;
    const qint32 n = Row.N;
    // Row.Get and Row.Set take the document and the row's number; capturing both with n gives the
    // parameterless getter and one-value setter the fields expect.
    const auto get = [&doc, Get = Row.Get, n] { return Get(doc, n); };
    const auto set = [&doc, Set = Row.Set, n](qint32 v) { return Set(doc, n, v); };
    switch (Row.Look.Kind) {
    case TKind::Combo:
        return m_fields.Combo(qobject_cast<QComboBox*>(Widgets.Edit), get, set, Row.First);
    case TKind::Check:
        return m_fields.Check(
            qobject_cast<QAbstractButton*>(Widgets.Edit), [get] { return get() != 0; },
            [set](bool on) { return set(on ? 1 : 0); });
    case TKind::Track:
        return m_fields.Track(qobject_cast<QSlider*>(Widgets.Edit), get, set);
    // Every other kind falls through to a line edit: a text field when the row has Get_Text,
    // otherwise an integer field.
    default:
        break;
    }
    auto* edit = qobject_cast<QLineEdit*>(Widgets.Edit);
    if (Row.Get_Text != nullptr)
        return m_fields.Text(
            edit, [&doc, Get = Row.Get_Text, n] { return Get(doc, n); },
            [&doc, Set = Row.Set_Text, n](const QString& s) { return Set(doc, n, s); });
    Bind::TLimit limit;
    // Without a Limit, limit stays default-constructed, so the field gets no limit function from
    // the document.
    if (Row.Limit != nullptr)
        limit = [&doc, Limit = Row.Limit](int which) { return (doc.*Limit)(which); };
    return m_fields.Int(edit, Widgets.UpDown, get, set, limit, m_noNumber);
}

// --- layout ---

void T_Page::Fit_Minimum(int Width) {
    // The width is the larger of the widest row and Width: with m_minWidth 400 and Width 500 it is
    // 500. The height is the bottom of the children's rectangle plus 6 pixels.
    const QSize least(std::max(m_minWidth, Width), childrenRect().bottom() + 6);
    // When the size is unchanged, nothing is set and no parent is asked to recompute its geometry.
    if (least == minimumSize()) return;
    setMinimumSize(least);
    // The layouts above keep the sizes they were given; a tab sheet that was never shown
    // passes nothing on by itself. They are all told, so the window's least size follows.
    for (QWidget* w = parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget())
        w->updateGeometry();
}

void T_Page::Request_Lay_Out() {
    // An empty QSize differs from any real size, so clearing it first makes the next showEvent lay
    // out a page that is hidden now.
    m_laidOut = QSize();
    if (!isVisible()) return;
    // The size is recorded before Lay_Out runs, so a resize event at that same size during the
    // layout does not start it again.
    m_laidOut = size();
    Lay_Out();
}

void T_Page::resizeEvent(QResizeEvent* event) {
    T_ParamPage::resizeEvent(event);
    // Only a visible page is laid out on a resize; a hidden one is compared again in showEvent.
    if (isVisible() && size() != m_laidOut) Request_Lay_Out();
}

void T_Page::showEvent(QShowEvent* event) {
    T_ParamPage::showEvent(event);
    // A page shown at the size it was last laid out for is left as it is. A missed resize, or a
    // pending request, lays it out now.
    if (size() != m_laidOut) Request_Lay_Out();
}

// --- table pages ---

void T_TablePage::Bind_Table(P Param, const TTableSlot& Table) {
    // Only the table's current widget is bound, by hand: its cells are written by the column
    // editors, not by a field.
    Bind_Hand(Param, {Table.Widget()});
}

QWidget* T_TablePage::Go_To(const Checks::TCheckFailure& Failure) {
    for (TTableSlot* table : m_tables) {
        // Only a built table whose control id matches the failure takes the fix; any other failure
        // falls back to the lookup by name.
        if (table->Grid() == nullptr || Failure.Control != Checks::TControl{table->Id()}) continue;
        table->Select(Failure.Item, Failure.Col);
        return table->Grid();
    }
    return T_Page::Go_To(Failure);
}

bool T_TablePage::eventFilter(QObject* watched, QEvent* event) {
    for (TTableSlot* table : m_tables) {
        // A viewport resize of any table refits the columns once for the whole page, so the walk
        // stops there; the event still reaches the base filter.
        if (TableKit::Viewport_Sized(table->Grid(), watched, event)) {
            Fit_Columns();
            break;
        }
        // Each paint of a table's viewport clears its share's Due flag.
        if (event->type() == QEvent::Paint && table->Grid() != nullptr &&
            watched == table->Grid()->viewport())
            table->Share().Due = false;
    }
    return T_Page::eventFilter(watched, event);
}

T_TablePage::TTableSlot::TTableSlot(T_TablePage& Page, QWidget* Parent, Checks::TControlId Id,
                                    int DataCols, std::function<void(int Row)> Draw_Row)
    : m_page(Page), m_id(Id), m_widget(new QTableWidget(0, DataCols, Parent)),
      m_draw(std::move(Draw_Row)) {
    // The designed grid takes the control's name at once, so a lookup by name finds it before the
    // first build.
    m_widget->setObjectName(Checks::Control_Name({Id}));
    // The page keeps the slot by address, so the slot must not move for the page's life; that is
    // why copying is deleted.
    Page.m_tables.push_back(this);
}

void T_TablePage::TTableSlot::Number_By(TTableRows Rows, QCheckBox* Box,
                                        std::function<void()> Refill) {
    m_rows = Rows;
    m_switch = Box;
    m_refill = std::move(Refill);
    // clicked fires only on a user's click, not on setChecked, so the switch changes that the code
    // makes below never start a refill. The page is the connection's context, so the connection
    // ends with the page.
    QObject::connect(Box, &QCheckBox::clicked, &m_page, [this] {
        Set_Hide_Unbound(m_switch->isChecked());
        m_refill();
    });
}

void T_TablePage::TTableSlot::Number_By(std::function<qint32(int Row)> Item_Of) {
    m_itemOf = std::move(Item_Of);
}

qint32 T_TablePage::TTableSlot::Item_Of_Row(int Row) const {
    // A row map comes first, then an Item_Of function; with neither, the row number is the item
    // number.
    if (m_rows) return m_rows->Item_Of_Row(Row);
    return m_itemOf ? m_itemOf(Row) : Row;
}

int T_TablePage::TTableSlot::Row_Of_Item(qint32 Item) const {
    // Without a row map the item is its own row, which is also how a table numbered by Item_Of is
    // selected.
    return m_rows ? m_rows->Row_Of_Item(Item) : static_cast<int>(Item);
}

void T_TablePage::TTableSlot::Set_Hide_Unbound(bool Hide) {
    // This needs the row map and the switch set by the first Number_By.
    m_rows->Hide_Unbound = Hide;
    // The box's signals are blocked so that its toggled handlers do not run for a change the code
    // makes.
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(Hide);
}

void T_TablePage::TTableSlot::Show_Switch(bool Shown) {
    m_switch->setVisible(Shown);
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(m_rows->Hide_Unbound);
}

bool T_TablePage::TTableSlot::Select(qint32 Item, int Col) {
    if (m_grid == nullptr) return false;
    if (m_rows) {
        // Items outside 1..Last() have no row.
        if (Item < 1 || Item > m_rows->Last()) return false;
        // Row 0 means the switch hides the item; turning the switch off and refilling gives the
        // item a row before its cell is selected.
        if (m_rows->Row_Of_Item(Item) == 0) {
            Set_Hide_Unbound(false);
            m_refill();
        }
    }
    return TableKit::Select_Cell(*m_grid, Col, Row_Of_Item(Item), m_grid->FixedCols(),
                                 m_grid->ColCount() - 1);
}

void T_TablePage::TTableSlot::Draw_All() {
    if (m_grid == nullptr || !m_draw) return;
    // Row 0 is not drawn by m_draw; the drawn rows start at 1.
    for (int row = 1; row < m_grid->RowCount(); ++row)
        m_draw(row);
    // The viewport is updated once after all the rows, not once per row.
    m_grid->viewport()->update();
}

void T_TablePage::TTableSlot::Hook(TPopupForm* Form, int Help,
                                   std::function<void(const TPopupForm&, int Row)> Closed) {
    if (Help != 0) Help::Set_Hint(Form->Editor(), Help);
    // The form keeps the hook, which runs when the form hides and hands Closed the form and the
    // row it edited.
    Form->Set_Hide_Hook([Closed = std::move(Closed)](TPopupForm& f) { Closed(f, f.Row()); });
}

bool T_TablePage::TTableSlot::Due(bool Anew) const {
    // Example: a table made for one model and asked again with Anew for another model is due;
    // without Anew it is kept across models.
    return m_grid == nullptr || (Anew && m_model != u_DevCommand_Base::Get_Current_Device());
}

QTableWidget& T_TablePage::TTableSlot::Leaving() {
    // m_grid is cleared before the new grid is built from this widget, so the page's filter loops
    // see no grid while the old table is deleted.
    m_grid = nullptr;
    return *m_widget;
}

void T_TablePage::TTableSlot::Install(TEditSG* Grid, const TTableLook& Look) {
    Grid->setObjectName(m_widget->objectName());
    // The old table is deleted only after the new grid has taken its object name.
    Retire(m_widget);
    m_widget = Grid;
    m_grid = Grid;
    // The model is recorded for Due's later comparison.
    m_model = u_DevCommand_Base::Get_Current_Device();
    Grid->setHorizontalScrollBarPolicy(Look.Horizontal);
    Grid->setVerticalScrollBarPolicy(Look.Vertical);
    // The page filters the viewport for resizes and paints; the tracker watches the grid for the
    // focus look and the last-control memory.
    Grid->viewport()->installEventFilter(&m_page);
    if (Look.Help != 0) Help::Set_Hint(Grid, Look.Help);
    m_page.Tracker().Watch(Grid);
}

// Nameless first, so that nothing finds the old table by its name while the new one takes
// its place, and no longer watched: the events its destruction sends must not reach the
// page's filters. Deleted where it stands: taking it out of the window first would walk the
// window's whole focus chain, for each table at each model.
void T_TablePage::TTableSlot::Retire(QTableWidget* Old) {
    // Both the table and its viewport may carry the page's and the tracker's filters; Qt ignores
    // removing a filter that was never installed.
    for (QObject* watched : {static_cast<QObject*>(Old), static_cast<QObject*>(Old->viewport())}) {
        watched->removeEventFilter(&m_page);
        watched->removeEventFilter(&m_page.Tracker());
    }
    Old->hide();
    Old->setObjectName(QString());
    delete Old;
}
