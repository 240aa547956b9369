#include "page_parts.h"

#include "comdeviceconfig.h"
#include "help.h"
#include "maskededits.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "partssg.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using u_DevCommand_Base::Get_Part_Count;

namespace {

constexpr int ColNumber = 0;
constexpr int ColDelay = 1;

} // namespace

TPageParts::TPageParts(T_ComDevice_Config& Config, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::None, parent), m_table(new QTableWidget(0, 1, this)) {
    setObjectName(u"Page_Parts"_s);
    m_table->setObjectName(u"SG_Parts"_s);
    Help::Set_Hint(this, 400);
    Set_Minimum_Width(200);
}

// --- building ---------------------------------------------------------------------------

// The table is made at the first build; later builds only give it the model's rows, since its
// one editor is the same for every model.
void TPageParts::Create_() {
    if (m_grid == nullptr) Make_Table();
    m_grid->Set_RowCount(Get_Part_Count() + 1);
    m_grid->Set_Cells(ColNumber, 0, u"№"_s);
    for (int row = 1; row < m_grid->RowCount(); ++row)
        m_grid->Set_Cells(ColNumber, row, QString::number(row));
    for (int row = 1; row < m_grid->RowCount(); ++row)
        m_grid->Set_Cell_Editor<TEditDigit>(ColDelay, row);
    Request_Lay_Out();
}

void TPageParts::Make_Table() {
    m_grid = Replace_Table<TPartsSG>(m_table);
    m_grid->show();
    m_grid->setProperty("tag", 0);
    Tracker().Watch(m_grid);
    m_grid->Set_ColCount(2);
    m_grid->Set_Cells(ColDelay, 0, u"Задержка на выход (секунды)"_s);
    m_grid->Set_ColWidth(ColNumber, m_grid->fontMetrics().horizontalAdvance(u"Ж"_s) * 3 + 2);
    TPopupForm* delay = m_grid->Add_Digit_Editor(nullptr, ColDelay, 3);
    Help::Set_Hint(delay->Editor(), 410);
    delay->Set_Hide_Hook([this](TPopupForm& f) { ZONE_SG_ME_Delay_Exit(f); });
}

// As high as its rows when they fit the page; otherwise down to the page's foot, scrolling.
// The delay column takes the rest of the width.
void TPageParts::Lay_Out() {
    if (m_grid == nullptr) return;
    constexpr int Top = 5;
    const int lines = m_grid->showGrid() ? 1 : 0;
    const int rows = m_grid->horizontalHeader()->height() + m_grid->verticalHeader()->length() +
                     (m_grid->RowCount() + 1) * lines + 2 * m_grid->frameWidth();
    const bool fits = Top + rows <= height();
    m_grid->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setGeometry(0, Top, width(), fits ? rows : std::max(0, height() - 5 - Top));
    const int column0 = m_grid->verticalHeader()->width() + lines;
    const int scroll = fits ? 0 : m_grid->verticalScrollBar()->sizeHint().width();
    m_grid->Set_ColWidth(
        ColDelay, std::max(0, m_grid->width() - 2 * m_grid->frameWidth() - column0 - scroll));
}

// --- document to table ------------------------------------------------------------------

void TPageParts::Redraw_() {
    if (m_grid == nullptr) return;
    for (int row = 1; row < m_grid->RowCount(); ++row)
        m_grid->Set_Cells(ColDelay, row, QString::number(Config().Get_Part_Delay(row)));
    m_grid->viewport()->update();
}

void TPageParts::ZONE_SaveDelay(int Row, qint32 Value) {
    m_grid->Set_Cells(ColDelay, Row, QString::number(Value));
    Config().Set_Part_Delay(Row, Value);
}

void TPageParts::ZONE_SG_ME_Delay_Exit(TPopupForm& Sender) {
    if (const auto* edit = qobject_cast<const TMaskEdit*>(Sender.Editor()))
        ZONE_SaveDelay(Sender.Row(), Parse_Digits(edit->text()).value_or(0));
}

QWidget* TPageParts::Go_To(const Checks::TCheckFailure& Failure) {
    if (m_grid == nullptr || Failure.Control != u"SG_Parts"_s) return T_Page::Go_To(Failure);
    m_grid->Set_Current(Failure.Col, Failure.Item);
    return m_grid;
}
