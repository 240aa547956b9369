/*
 * Builds a group's widgets from its row table, then answers the page's layout questions over them.
 * The constructor walks the rows once. It makes each kit row through Make and leaves each hand row
 * empty for the page to fill through Adopt. Order_Tabs, Caption_Column and Stack then read m_made
 * and m_controls by the same index as m_rows, so all three must keep the table's size. Shown and
 * Drawn read only the row's own tests or the model's parameters.
 */
#include "rowtable.h"

#include "modelfacts.h"

#include <QLatin1StringView>

#include <algorithm>

using namespace RowTable;

namespace {

// Copies the pick-list items up to the first empty view. For example, {"A", "B", "", "C"} yields
// two items, and "C" after the gap is dropped.
QStringList Items_Of(const TLook& Look) {
    QStringList items;
    for (const QStringView item : Look.Items) {
        if (item.isEmpty()) break;
        items << item.toString();
    }
    return items;
}

TRowTable::TAnyRow Make_Edit(QWidget* Group, const TRow& Row) {
    const TLook& look = Row.Look;
    const TEditRow row = Edit_Row(Group, Row.Stem,
                                  {.Caption = look.Caption.toString(),
                                   .Unit = look.Unit.toString(),
                                   .Help = look.Help,
                                   .Input = look.Input,
                                   .Max_Length = look.Max_Length,
                                   .Width = look.Width,
                                   .UpDown = look.UpDown});
    // The filter is set after Edit_Row has made the edit, so the row's own character set takes
    // effect on top of what the input class set up.
    if (look.Chars != nullptr) TestLit::Set_Char_Filter(row.Edit, look.Chars(), true);
    return Any_Row(row);
}

TRowTable::TAnyRow Make(QWidget* Group, const TRow& Row) {
    const TLook& look = Row.Look;
    switch (look.Kind) {
    case TKind::Edit:
        return Make_Edit(Group, Row);
    case TKind::Combo:
        return Any_Row(Combo_Row(Group, Row.Stem,
                                 {.Caption = look.Caption.toString(),
                                  .Unit = look.Unit.toString(),
                                  .Help = look.Help,
                                  .Items = Items_Of(look),
                                  .Width = look.Width}));
    case TKind::Check:
        return Any_Row(Check_Row(
            Group, Row.Stem,
            {.Caption = look.Caption.toString(), .Help = look.Help, .Label = look.Label}));
    case TKind::Track:
        return Any_Row(Track_Row(Group, Row.Stem,
                                 {.Caption = look.Caption.toString(),
                                  .Help = look.Help,
                                  .Min = look.Min,
                                  .Max = look.Max}));
    case TKind::Hand:
        break;
    }
    // A Hand row, and any kind the switch does not list, gets an all-null row. The page replaces
    // it through Adopt; until then Stack skips it because it has neither Edit nor Frame.
    return {};
}

} // namespace

TRowTable::TRowTable(QWidget* Group, std::span<const TRow> Rows) : m_rows(Rows) {
    m_made.reserve(Rows.size());
    for (const TRow& row : Rows) {
        // Rows are pushed in table order, so m_made[i] always belongs to m_rows[i], which every
        // index-based method relies on.
        m_made.push_back(Make(Group, row));
        // Only rows that asked for it and actually have a caption are renamed, from the kit's name
        // to L_<stem>.
        if (row.Look.Caption_Named_By_Stem && m_made.back().Caption != nullptr)
            m_made.back().Caption->setObjectName(QLatin1StringView("L_") +
                                                 QLatin1StringView(row.Stem));
    }
    // Sized up front so that Order_Tabs can read every row's extra controls, including rows the
    // page never adopts (their list stays empty).
    m_controls.resize(Rows.size());
}

void TRowTable::Adopt(std::size_t Index, const TAnyRow& Row, const QList<QWidget*>& Controls) {
    m_made[Index] = Row;
    m_controls[Index] = Controls;
}

void TRowTable::Order_Tabs() const {
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < m_made.size(); ++i) {
        // Within a row, the Edit and up-down come first, then the controls given through Adopt.
        // Rows follow table order, not the order the widgets were created in.
        QList<QWidget*> controls = {m_made[i].Edit, m_made[i].UpDown};
        controls += m_controls[i];
        for (QWidget* control : controls) {
            // An up-down passes the focus to its edit.
            if (control == nullptr || control->focusProxy() != nullptr ||
                (control->focusPolicy() & Qt::TabFocus) == 0)
                continue;
            // Each kept control is chained after the last kept one, so skipped controls leave no
            // break in the chain.
            if (previous != nullptr) QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }
}

bool TRowTable::Shown(std::size_t Index) const {
    const TRow& row = m_rows[Index];
    // Without its own test, a row shows exactly when the current model has its parameter.
    return row.Shown != nullptr ? row.Shown() : Model_Has(row.Param);
}

bool TRowTable::Drawn(std::size_t Index) const {
    const TRow& row = m_rows[Index];
    // Without its own test, a row is drawn and written back just when it is shown.
    return row.Drawn != nullptr ? row.Drawn() : Shown(Index);
}

int TRowTable::Caption_Column() const {
    int widest = 0;
    for (std::size_t i = 0; i < m_made.size(); ++i)
        if (m_made[i].Caption != nullptr && !m_rows[i].Look.Beside)
            widest = std::max(widest, Caption_Width(m_made[i].Caption));
    // Captions of rows laid beside another are left out; the column is the widest remaining
    // caption width plus a margin of 6.
    return widest + 6;
}

void TRowTable::Stack(TRowStack& Stack, const THook& Hook, std::size_t First,
                      std::size_t Count) const {
    // Count is capped at the table size before the addition, so the default Count of the largest
    // size_t cannot overflow. For example, with 10 rows, First 4 and the default Count, end =
    // min(10, 4 + 10) = 10.
    const std::size_t end = std::min(m_rows.size(), First + std::min(Count, m_rows.size()));
    for (std::size_t i = First; i < end; ++i) {
        const bool shown = Shown(i);
        // A shown hand or beside row goes to the hook when there is one. Otherwise it is stacked
        // like any row, but only if it has an Edit or Frame. A hidden row is still added with
        // shown false, so it keeps its place.
        const bool page = m_rows[i].Look.Kind == TKind::Hand || m_rows[i].Look.Beside;
        if (page && Hook && shown)
            Hook(i, Stack);
        else if (m_made[i].Edit != nullptr || m_made[i].Frame != nullptr)
            Stack.Add(m_made[i], shown);
    }
}
