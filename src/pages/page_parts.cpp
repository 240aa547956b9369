#include "page_parts.h"

#include "comdeviceconfig.h"
#include "help.h"
#include "maskededits.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "partssg.h"
#include "tablekit.h"

#include <QHeaderView>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using u_DevCommand_Base::Get_Part_Count;

namespace {

constexpr int ColNumber = 0;
constexpr int ColDelay = 1;

} // namespace

TPageParts::TPageParts(T_ComDevice_Config& Config, QWidget* parent)
    : T_TablePage(Config, TFocusTracker::TSlot::None, parent),
      m_parts(*this, this, Checks::TControlId::SG_Parts, 1) {
    setObjectName(u"Page_Parts"_s);
    Help::Set_Hint(this, 400);
    Set_Minimum_Width(200);
}

// --- building ---------------------------------------------------------------------------

// The table is made at the first build; later builds only give it the model's rows, since its
// one editor is the same for every model.
void TPageParts::Create_() {
    TPartsSG& grid = m_parts.For_Model({}, [this](TPartsSG& made) { Set_Up(made); });
    grid.Set_RowCount(Get_Part_Count() + 1);
    grid.Set_Cells(ColNumber, 0, u"№"_s);
    for (int row = 1; row < grid.RowCount(); ++row)
        grid.Set_Cells(ColNumber, row, QString::number(row));
    for (int row = 1; row < grid.RowCount(); ++row)
        grid.Set_Cell_Editor<TEditDigit>(ColDelay, row);
    Fields().Clear();
    // Drawn also while its tab is hidden; bound only where the page is shown.
    if (Has_Part_Delays()) Bind_Table(ParamId::Exit_Delay, m_parts);
    Request_Lay_Out();
}

void TPageParts::Set_Up(TPartsSG& Grid) {
    Grid.show();
    Grid.setProperty("tag", 0);
    Grid.Set_ColCount(2);
    Grid.Set_Cells(ColDelay, 0, u"Задержка на выход (секунды)"_s);
    Grid.Set_ColWidth(ColNumber, Grid.fontMetrics().horizontalAdvance(u"Ж"_s) * 3 + 2);
    // Stored on every close of the editor, Esc included; no number stores 0.
    m_parts.Edit_Column(Grid.Add_Digit_Editor(nullptr, ColDelay, 3), 410, TableKit::Typed_Number,
                        [this](int row, qint32 value) { ZONE_SaveDelay(row, value); });
}

// As high as its rows when they fit the page; otherwise down to the page's foot, scrolling.
// The delay column takes the rest of the width.
void TPageParts::Lay_Out() {
    TPartsSG* grid = m_parts.Grid();
    if (grid == nullptr) return;
    constexpr int Top = 5;
    const int lines = grid->showGrid() ? 1 : 0;
    const int rows = grid->horizontalHeader()->height() + grid->verticalHeader()->length() +
                     (grid->RowCount() + 1) * lines + 2 * grid->frameWidth();
    const bool fits = Top + rows <= height();
    grid->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setGeometry(0, Top, width(), fits ? rows : std::max(0, height() - 5 - Top));
    const int column0 = grid->verticalHeader()->width() + lines;
    const int scroll = fits ? 0 : grid->verticalScrollBar()->sizeHint().width();
    grid->Set_ColWidth(ColDelay,
                       std::max(0, grid->width() - 2 * grid->frameWidth() - column0 - scroll));
}

// --- document to table ------------------------------------------------------------------

void TPageParts::Redraw_() {
    TPartsSG* grid = m_parts.Grid();
    if (grid == nullptr) return;
    for (int row = 1; row < grid->RowCount(); ++row)
        grid->Set_Cells(ColDelay, row, QString::number(Config().Get_Part_Delay(row)));
    grid->viewport()->update();
}

void TPageParts::ZONE_SaveDelay(int Row, qint32 Value) {
    m_parts.Grid()->Set_Cells(ColDelay, Row, QString::number(Value));
    Config().Set_Part_Delay(Row, Value);
}
