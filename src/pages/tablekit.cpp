/*
 * Sizes and fills the grids of the table pages and reads their closed pop-ups. Widths count
 * letters of the grid's font. A fill column takes what the other data columns leave of the
 * viewport, after Fill_With_Share has split part of it among shared columns while TShare.Due
 * holds. Column arguments are grid indexes that include the fixed columns, and row 0 holds the
 * captions. Each pop-up reader checks the editor's class and then, in all but Typed_Number, the
 * table's Accepted flag.
 */
#include "tablekit.h"

#include "binding.h"
#include "editclb.h"
#include "editlb.h"
#include "editsg.h"
#include "maskededits.h"
#include "phone_rows.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TableKit {

// For example, a letter 9 px wide with Count 17 gives 153 px.
int Letters(const TEditSG& Grid, qsizetype Count) {
    return QFontMetrics(Grid.font()).horizontalAdvance(u'Ж') * static_cast<int>(Count);
}

int Col_Width(const TEditSG& Grid, int Col) {
    // The view's own index starts after the fixed columns: with one fixed column, Col 3 is view
    // column 2. A column that is out of range or hidden counts as 0, so it takes no width from the
    // fill column.
    const int column = Col - Grid.FixedCols();
    if (column < 0 || column >= Grid.columnCount() || Grid.isColumnHidden(column)) return 0;
    return Grid.columnWidth(column);
}

void Fill_Column(TEditSG& Grid, int Col, int MinWidth) {
    int others = 0;
    for (int c = Grid.FixedCols(); c < Grid.ColCount(); ++c)
        if (c != Col) others += Col_Width(Grid, c);
    // For example, with a viewport of 500 and other columns of 120 and 80, Col gets 300; with
    // MinWidth 350 it gets 350, and the columns then run past the viewport.
    Grid.Set_ColWidth(Col, std::max(MinWidth, Grid.viewport()->width() - others));
}

void Fill_With_Share(TEditSG& Grid, TShare& Share, std::initializer_list<TShared> Shared,
                     int FillCol, int FillBase, int FillMin) {
    int taken = 0;
    for (int c = Grid.FixedCols(); c < Grid.ColCount(); ++c) {
        const bool shared =
            std::any_of(Shared.begin(), Shared.end(), [c](const TShared& s) { return s.Col == c; });
        // Shared columns are left out here because their bases are added below, and the fill
        // column is left out because it gets the rest.
        if (!shared && c != FillCol) taken += Col_Width(Grid, c);
    }
    for (const TShared& s : Shared)
        taken += s.Base;
    // At least 1, so an empty Shared list never divides by zero.
    const int count = std::max<int>(1, static_cast<int>(Shared.size()));
    const int width = Grid.viewport()->width() - taken;
    // While the first layout is due and the grid is shown, the share is taken again: width 400,
    // FillBase 100 and two shared columns give 150 each. After that, Width keeps its last value.
    if (Share.Due && Grid.isVisible()) Share.Width = std::max(0, (width - FillBase) / count);
    // The kept share gives way so the fill column keeps FillMin: width 300, FillMin 100 and two
    // shared columns cap it at 100. It never falls below 0.
    const int share = std::clamp(Share.Width, 0, std::max(0, (width - FillMin) / count));
    for (const TShared& s : Shared)
        Grid.Set_ColWidth(s.Col, s.Base + share);
    Fill_Column(Grid, FillCol, FillMin);
}

bool Select_Cell(TEditSG& Grid, int Col, qint32 Row, int FirstCol, int LastCol) {
    // Row 0 is the caption row, so only rows 1 to RowCount - 1 count.
    if (Row < 1 || Row >= Grid.RowCount()) return false;
    Grid.Set_Current(std::clamp(Col, FirstCol, LastCol), Row);
    return true;
}

void Fit_Rows_Height(TEditSG& Grid) {
    // The grid lines are drawn inside the cells.
    const int header = Grid.horizontalHeader()->isHidden() ? 0 : Grid.horizontalHeader()->height();
    // The frame is counted twice, once above and once below.
    Grid.setFixedHeight(header + Grid.verticalHeader()->length() + 2 * Grid.frameWidth());
}

void Phone_Columns(TEditSG& Grid, int Cols) {
    using namespace Phones;
    Grid.Set_ColCount(Cols);
    // One row more than the phones, for the captions in row 0.
    Grid.Set_RowCount(PhoneCount + 1);
    Grid.Set_Cells(ColLabel, 0, u"№"_s);
    Grid.Set_Cells(ColPhone, 0, u"Номер телефона"_s);
    for (int row = 1; row <= PhoneCount; ++row)
        Grid.Set_Cells(ColLabel, row, QString::number(row));
    // Two letters for the row numbers, plus 2 px.
    Grid.Set_ColWidth(ColLabel, Letters(Grid, 2) + 2);
    Grid.Set_ColWidth(ColPhone, Letters(Grid, 17));
}

void Phone_Table(TEditSG& Grid, const QString& SetHeader) {
    Phone_Columns(Grid, Phones::ColSet + 1);
    Grid.Set_Cells(Phones::ColSet, 0, SetHeader);
    Fit_Rows_Height(Grid);
}

void Fill_Phone_Set(TEditSG* Grid) {
    if (Grid != nullptr) Fill_Column(*Grid, Phones::ColSet, Letters(*Grid, 12));
}

// The viewport can reach its final width while hidden, without a resize event of that width:
// a show counts, too.
bool Viewport_Sized(const TEditSG* Grid, const QObject* Watched, const QEvent* Event) {
    const bool sized = Event->type() == QEvent::Resize || Event->type() == QEvent::Show;
    return sized && Grid != nullptr && Watched == Grid->viewport();
}

void Put(TEditSG& Grid, int Col, int Row, const QString& Text, const QMetaObject* Editor) {
    Grid.Set_Cells(Col, Row, Text);
    Grid.Set_Cell_Editor(Editor, Col, Row);
}

void Put(TEditSG& Grid, int Col, int Row, const TTableCell& Cell, const QMetaObject* Editor) {
    Put(Grid, Col, Row, Cell.Text, Cell.Editable ? Editor : nullptr);
}

std::optional<int> Accepted_Item(const TPopupForm& Form) {
    const auto* list = qobject_cast<const TEditLB*>(Form.Editor());
    // Answers nothing when the editor is not a TEditLB, the pop-up was not accepted, or no item is
    // chosen (index below 0).
    if (list == nullptr || !Form.Table().Accepted || list->ItemIndex() < 0) return std::nullopt;
    return list->ItemIndex();
}

std::optional<QString> Accepted_Item_Text(const TPopupForm& Form) {
    const std::optional<int> item = Accepted_Item(Form);
    if (!item) return std::nullopt;
    // The cast holds because Accepted_Item has already found a TEditLB.
    return static_cast<const TEditLB*>(Form.Editor())->item(*item)->text();
}

std::optional<QString> Accepted_Text(const TPopupForm& Form) {
    const auto* edit = qobject_cast<const TMaskEdit*>(Form.Editor());
    if (edit == nullptr || !Form.Table().Accepted) return std::nullopt;
    return edit->text();
}

std::optional<qint32> Accepted_Number(const TPopupForm& Form) {
    const std::optional<QString> text = Accepted_Text(Form);
    if (!text) return std::nullopt;
    // Text without digits, such as an empty edit, gives 0, so nothing means only a wrong editor or
    // no acceptance.
    return Parse_Digits(*text).value_or(0);
}

std::optional<qint32> Typed_Number(const TPopupForm& Form) {
    const auto* edit = qobject_cast<const TMaskEdit*>(Form.Editor());
    if (edit == nullptr) return std::nullopt;
    return Parse_Digits(edit->text()).value_or(0);
}

std::optional<std::vector<int>> Accepted_Indexes(const TPopupForm& Form) {
    const auto* list = qobject_cast<const TEditCLB*>(Form.Editor());
    if (list == nullptr || !Form.Table().Accepted) return std::nullopt;
    std::vector<int> checked;
    for (int i = 0; i < list->count(); ++i)
        if (list->Checked(i)) checked.push_back(i);
    // The indexes are in ascending order; an accepted list with nothing checked gives an empty
    // vector, not nothing.
    return checked;
}

std::optional<TSet256> Accepted_Checks(const TPopupForm& Form) {
    const auto indexes = Accepted_Indexes(Form);
    if (!indexes) return std::nullopt;
    TSet256 set;
    for (const int i : *indexes)
        if (i + 1 < static_cast<int>(set.size())) set.set(static_cast<std::size_t>(i + 1));
    return set;
}

TSet256 Single(qint32 N) {
    TSet256 set;
    // An N outside 0..size() - 1 gives the empty set.
    if (N >= 0 && N < static_cast<qint32>(set.size())) set.set(static_cast<std::size_t>(N));
    return set;
}

std::optional<int> Listed(const std::vector<int>& Rows, int Item) {
    if (Item < 0 || Item >= static_cast<int>(Rows.size())) return std::nullopt;
    return Rows[static_cast<std::size_t>(Item)];
}

TPopupForm* Add_Phone_Editor(TEditSG& Grid) {
    return Grid.Add_Phone_Editor(nullptr, Phones::ColPhone, Phones::PhoneLength);
}

} // namespace TableKit
