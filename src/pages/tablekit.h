#pragma once

#include "set256.h"
#include "tablecell.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

class QEvent;
class QMetaObject;
class QObject;
class TEditCLB;
class TEditSG;
class TPopupForm;
class T_ComDevice_Config;

// What the table pages share: column widths measured in letters, the column that fills the
// table's width, a cell drawn with its editor, and the value of a closed pop-up read only when
// the user accepted it.
namespace TableKit {

// The width of Count letters "Ж" in the table's font.
int Letters(const TEditSG& Grid, qsizetype Count);
// The width of data column Col; 0 while it is hidden.
int Col_Width(const TEditSG& Grid, int Col);
// Column Col takes the width the other data columns leave, but never less than MinWidth.
void Fill_Column(TEditSG& Grid, int Col, int MinWidth);
// Columns that take, besides their own width, an equal share of what the fill column leaves
// at the table's first layout: the share follows the table's width until the table is first
// painted, when its header and scroll bars have taken their places, however late the table
// was made. Later the fill column alone follows the table's width, until it is down to its
// least width and the share gives way.
struct TShare {
    bool Due = false; // the first layout is still to come: set by the build, cleared by the
                      // table's paint (T_TablePage)
    int Width = 0;
};
struct TShared {
    int Col;
    int Base; // the column's own width
};
void Fill_With_Share(TEditSG& Grid, TShare& Share, std::initializer_list<TShared> Shared,
                     int FillCol, int FillBase, int FillMin);
// Cell (Col kept within FirstCol..LastCol, Row) made current when Row is one of the table's
// data rows; else the table stays as it is and the answer is false.
bool Select_Cell(TEditSG& Grid, int Col, qint32 Row, int FirstCol, int LastCol);
// A table without scroll bars as high as its rows.
void Fit_Rows_Height(TEditSG& Grid);
// A table of the nine phones (SMS, SMS by key, calls) with Cols columns: the number column
// with its row numbers and the phone column, captioned and sized.
void Phone_Columns(TEditSG& Grid, int Cols);
// The same with the set column (the last) captioned SetHeader, the table as high as its rows.
void Phone_Table(TEditSG& Grid, const QString& SetHeader);
// The set column of a phone table takes the width the others leave, but at least 12 letters.
void Fill_Phone_Set(TEditSG* Grid);
// Whether Event resized or showed Grid's viewport (none: never), when the table fits its
// columns to its width.
bool Viewport_Sized(const TEditSG* Grid, const QObject* Watched, const QEvent* Event);
// Text in cell (Col, Row), edited by the column's editor of class Editor; none: read-only.
void Put(TEditSG& Grid, int Col, int Row, const QString& Text, const QMetaObject* Editor);
// The same for a cell the rows give: edited by Editor only when the user may edit it.
void Put(TEditSG& Grid, int Col, int Row, const TTableCell& Cell, const QMetaObject* Editor);

// What a pop-up gives as it closes: each reader answers nothing unless the user accepted it.
// The item chosen in a list pop-up.
std::optional<int> Accepted_Item(const TPopupForm& Form);
// The text of the item chosen in a list pop-up.
std::optional<QString> Accepted_Item_Text(const TPopupForm& Form);
// The text of a masked-edit pop-up.
std::optional<QString> Accepted_Text(const TPopupForm& Form);
// The same as a number; 0 when it is none.
std::optional<qint32> Accepted_Number(const TPopupForm& Form);
// The number of a masked-edit pop-up however it closed, Esc included; 0 when it is none.
std::optional<qint32> Typed_Number(const TPopupForm& Form);
// The indexes of the checked items of a check-list pop-up the user accepted.
std::optional<std::vector<int>> Accepted_Indexes(const TPopupForm& Form);
// The same as the set of item numbers (index + 1).
std::optional<TSet256> Accepted_Checks(const TPopupForm& Form);
// The set of the one member N.
TSet256 Single(qint32 N);
// The entry of Rows at list position Item; nothing past its end.
std::optional<int> Listed(const std::vector<int>& Rows, int Item);
// The phone editor of a phone table's number column.
TPopupForm* Add_Phone_Editor(TEditSG& Grid);

} // namespace TableKit
