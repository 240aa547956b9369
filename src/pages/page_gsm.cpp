/*
 * Builds the GSM calls page: two captioned pick lists above a phone table, all acted on only when
 * the model has the GSM parameter. Create_ fills the lists, gets the table on the first build and
 * binds the document fields. Redraw_ sets both lists from the document with their signals blocked,
 * then rebuilds the call-mode list and redraws every row. A way the user picks is stored at once
 * and renames the modes, while the protocol is written only in UnLoad_. m_typeRows keeps, for each
 * item of the mode list, the row whose text it shows, and the mode editor saves through it.
 */
#include "page_gsm.h"

#include "comdeviceconfig.h"
#include "editlb.h"
#include "focus.h"
#include "gsm.h"
#include "help.h"
#include "maskededits.h"
#include "modelfacts.h"
#include "phone_rows.h"
#include "phonesg.h"
#include "tablekit.h"
#include "unit_setcolor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Phones;
using namespace Qt::StringLiterals;

namespace {

// A caption and its pick list side by side on a panel.
void Pair(QWidget* panel, QLabel* label, QComboBox* combo) {
    // The layout belongs to the panel; the trailing stretch keeps caption and list packed to the
    // left.
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(10, 2, 10, 2);
    row->addWidget(label);
    row->addWidget(combo);
    row->addStretch();
    row->setAlignment(combo, Qt::AlignTop);
    Unit_SetColor::Set_Control_Color(label, Unit_SetColor::TColorMode::Normal);
    Focus::Set_Focus_Control(label, combo);
}

} // namespace

// Members are made in the header's order, so each panel exists before the label and combo parented
// to it; the table draws each row through Draw_Row.
TPageGSM::TPageGSM(T_ComDevice_Config& Config, QWidget* parent)
    : T_TablePage(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      pnl_GSM_ModeAlarm(Make_Panel(this, "pnl_GSM_ModeAlarm", 0)),
      L_GSM_DataMode(Named(new QLabel(u"Способ передачи тревожных сообщений:"_s, pnl_GSM_ModeAlarm),
                           u"L_GSM_DataMode"_s, 1011)),
      CB_GSM_DataMode(Named(new QComboBox(pnl_GSM_ModeAlarm), u"CB_GSM_DataMode"_s, 1011)),
      pnl_GSM_Protocol(Make_Panel(this, "pnl_GSM_Protocol", 0)),
      L_GSM_Protocol(Named(new QLabel(u"Протокол для соединения:"_s, pnl_GSM_Protocol),
                           u"L_GSM_Protocol"_s, 1012)),
      CB_GSM_Protocol(Named(new QComboBox(pnl_GSM_Protocol), u"CB_GSM_Protocol"_s, 1012)),
      pnl_GSM_noCSD(Named(new QLabel(u"CSD не поодерживается"_s, this), u"pnl_GSM_noCSD"_s)),
      m_phones(*this, this, Checks::TControlId::SG_GSM, 2, [this](int row) { Draw_Row(row); }) {
    setObjectName(u"Page_GSM"_s);
    Help::Set_Hint(this, 1000);
    // Three fixed items; UnLoad_ turns the chosen index into the stored protocol through
    // GSM_Protocol_Of_Item.
    Set_Items(CB_GSM_Protocol, {u"Автоопределение"_s, u"v.32"_s, u"v.110"_s});
    pnl_GSM_noCSD->hide();
    Build_Layout();
    Tracker().Watch_Children(this);
    // activated fires only on a user's pick, not on setCurrentIndex, so filling or redrawing the
    // list never stores a way.
    connect(CB_GSM_DataMode, &QComboBox::activated, this,
            [this](int index) { CB_GSM_DataModeChange(index); });
}

void TPageGSM::Build_Layout() {
    Pair(pnl_GSM_ModeAlarm, L_GSM_DataMode, CB_GSM_DataMode);
    Pair(pnl_GSM_Protocol, L_GSM_Protocol, CB_GSM_Protocol);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(pnl_GSM_ModeAlarm);
    page->addWidget(pnl_GSM_Protocol);
    page->addWidget(pnl_GSM_noCSD);
    page->addWidget(m_phones.Widget());
    page->addStretch();
}

// --- building ---------------------------------------------------------------------------

void TPageGSM::Create_() {
    // Fields are cleared before the model check, so a model without GSM is left with nothing
    // bound.
    Fields().Clear();
    if (!Model_Has(ParamId::GSM)) return;
    pnl_GSM_Protocol->show();
    pnl_GSM_ModeAlarm->setEnabled(true);
    CB_GSM_DataMode->setEnabled(true);
    pnl_GSM_noCSD->hide();
    // Filled without a signal: only the user's own choice stores a way.
    Set_Items(CB_GSM_DataMode, GSM_DataMode_Items());
    // The table is made at the first build: its editors are the same for every model, and the
    // way of sending alarms fills its list.
    TGsmSG& grid = m_phones.For_Model(
        {.Horizontal = Qt::ScrollBarAlwaysOff, .Vertical = Qt::ScrollBarAlwaysOff, .Help = 1020},
        [this](TGsmSG& made) { Add_Editors(made); });
    TableKit::Phone_Table(grid, u"Режим выполнения звонков"_s);
    // Fills the table's phone set now that the grid exists.
    Recalk_GSM();
    Bind_Table(ParamId::GSM, m_phones);
    // The way is stored as it is chosen, the protocol on the unload, both by the page.
    Bind_Hand(ParamId::GSM_DataMode, {CB_GSM_DataMode}, {L_GSM_DataMode});
    Bind_Hand(ParamId::GSM_Protocol, {CB_GSM_Protocol}, {L_GSM_Protocol});
}

void TPageGSM::Add_Editors(TGsmSG& Grid) {
    m_phones.Edit_Column(TableKit::Add_Phone_Editor(Grid), 1021, TableKit::Accepted_Text,
                         GSM_Save_Phone);
    m_phones.Edit_Column(Grid.Add_Gsm_List_Editor(nullptr, ColSet), 1022, TableKit::Accepted_Item,
                         [this](int row, int item) {
                             // When Listed finds no row for the item, nothing is saved; otherwise
                             // the row is turned into a value for the current mode before it is
                             // stored.
                             if (const auto type = TableKit::Listed(m_typeRows, item))
                                 m_phones.Save(row, GSM_Save_Type,
                                               GSM::Get_Value(GSM_Mode(Config()), *type));
                         });
}

// --- document to controls ---------------------------------------------------------------

void TPageGSM::Redraw_() {
    // Before the first Create_ there is no grid, and without GSM nothing is drawn.
    if (SG_GSM() == nullptr || !Model_Has(ParamId::GSM)) return;
    const int way = GSM_Fix_DataMode(Config());
    {
        // The blockers end with this scope, so the lists give signals again before the rebuild
        // below.
        const QSignalBlocker protocol(CB_GSM_Protocol);
        CB_GSM_Protocol->setCurrentIndex(GSM_Protocol_Item(Config()));
        const QSignalBlocker mode(CB_GSM_DataMode);
        CB_GSM_DataMode->setCurrentIndex(way);
    }
    // The mode names depend on the way just set, so the list is rebuilt only after it.
    GSM_PhoneType_Rebuld();
    m_phones.Draw_All();
}

void TPageGSM::Draw_Row(int Row) {
    TGsmSG& grid = *SG_GSM();
    TableKit::Put(grid, ColPhone, Row, Config().Get_GSM_Phone(Row), &TEditPhone::staticMetaObject);
    TableKit::Put(grid, ColSet, Row, GSM_Type_Text(Config(), Row), &TGsmLB::staticMetaObject);
}

// The protocol reaches the document only here; the way was already stored when it was picked.
void TPageGSM::UnLoad_() {
    if (Model_Has(ParamId::GSM))
        Config().Set_GSM_Protocol(GSM_Protocol_Of_Item(CB_GSM_Protocol->currentIndex()));
}

void TPageGSM::CB_GSM_DataModeChange(int Index) {
    // Index is -1 when nothing is selected; that stores nothing.
    if (Index < 0) return;
    Config().Set_GSM_DataMode(GSM_DataMode_Value(Index));
    GSM_PhoneType_Rebuld();
}

void TPageGSM::Recalk_GSM() {
    if (Model_Has(ParamId::GSM)) TableKit::Fill_Phone_Set(SG_GSM());
}

void TPageGSM::GSM_PhoneType_Rebuld() {
    TGsmSG* grid = SG_GSM();
    if (grid == nullptr || !Model_Has(ParamId::GSM)) return;
    const int mode = GSM_Mode(Config());
    auto* types = grid->Find_Column_Control<TGsmLB>(ColSet);
    // Cleared and refilled, so item i always matches m_typeRows[i], the mapping the mode editor
    // reads back.
    types->clear();
    m_typeRows = GSM_Type_Rows(Config());
    for (const int row : m_typeRows)
        types->addItem(GSM::Get_Text(mode, row));
    // Rows run 1 to PhoneCount since row n is phone n; each cell is renamed for the new mode.
    for (int row = 1; row <= PhoneCount; ++row)
        grid->Set_Cells(ColSet, row, GSM_Type_Text(Config(), row));
    // The cells were changed in place, so the viewport is repainted by hand.
    grid->viewport()->update();
}
