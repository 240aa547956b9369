/*
 * Builds the expanders page from three groups: software-update settings, two RS-485 channel combos
 * and a table of expanders. Each group is shown only when the device model has the matching
 * parameter. Create_ clears the field bindings, sets what is visible, builds or refills the table,
 * binds fields to the document's getters and setters and asks for a layout. Redraw_ then sizes the
 * table to the document's expander count and draws each row from Row_Cells. Cell editors save
 * through m_expanders.Save or Extender_SaveStartShReleOk, which also redraws the loop or relay
 * page when a block is renumbered.
 */
#include "page_ext.h"

#include "comdeviceconfig.h"
#include "editlb.h"
#include "ext_rows.h"
#include "extendersg.h"
#include "focus.h"
#include "help.h"
#include "modelfacts.h"
#include "page_rele.h"
#include "page_shleifs.h"
#include "paramschema.h"
#include "tablekit.h"
#include "testlit.h"
#include "unit_setcolor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace u_DevCommand_Base;
using namespace ExtRows;
using namespace Qt::StringLiterals;

namespace {

// Longest site text the edit accepts, in characters, passed to TestLit::Set_Max_Length below.
constexpr int Site_Length = 150;

// The site goes into one line of the configuration text: no line ends or other control
// characters, no "$" (which ends the line's value), and only characters the code page has.
QLineEdit* Site_Edit(QWidget* parent) {
    auto* edit = Named(new QLineEdit(parent), u"E_EXT_UpdateSW_Site"_s);
    TestLit::Set_Char_Filter(edit, Text_Chars(u_DevCommand_Base::ptStrPlus), true);
    TestLit::Set_Max_Length(edit, Site_Length);
    return edit;
}

} // namespace

// Members are built in their declaration order, which the list follows, so each group or panel
// exists before the widgets given it as parent.
TPageEXT::TPageEXT(T_ComDevice_Config& Config, TPageShleifs& Shleifs, TPageRele& Rele,
                   QWidget* parent)
    : T_TablePage(Config, TFocusTracker::TSlot::Remember_Only, parent),
      GB_EXT_UpdateSW(Make_Group(this, "GB_EXT_UpdateSW", u"Параметры обновления ПО"_s, 1407)),
      CB_EXT_UpdateSW_Auto(
          Named(new QCheckBox(u"Автоматическая проверка наличия обновления ПО"_s, GB_EXT_UpdateSW),
                u"CB_EXT_UpdateSW_Auto"_s)),
      pnl_UpdateSite(Make_Panel(GB_EXT_UpdateSW, "pnl_UpdateSite", 0)),
      L_EXT_UpdateSW_Site(
          Named(new QLabel(u"Домен обновления ПО"_s, pnl_UpdateSite), u"L_EXT_UpdateSW_Site"_s)),
      E_EXT_UpdateSW_Site(Site_Edit(pnl_UpdateSite)),
      GB_EXT_485(Make_Group(this, "GB_EXT_485", u"Режимы работы канала RS-485"_s, 0)),
      EXT_485_1_MODE(
          Combo_Row(GB_EXT_485, "EXT_485_1_MODE", {.Caption = u"Канал №1"_s, .Help = 1401})),
      EXT_485_2_MODE(
          Combo_Row(GB_EXT_485, "EXT_485_2_MODE", {.Caption = u"Канал №2"_s, .Help = 1401})),
      grp_EXT(Make_Group(this, "grp_EXT", u"Подключенные расширители:"_s, 0)),
      L_Extender_None(Named(new QLabel(u"\n\nНет расширителей"_s, grp_EXT), u"L_Extender_None"_s)),
      m_shleifs(Shleifs), m_rele(Rele),
      m_expanders(*this, grp_EXT, Checks::TControlId::SG_Extender, Columns - 1,
                  [this](int row) { Draw_Row(row); }) {
    setObjectName(u"Page_EXT"_s);
    L_Extender_None->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Hints go on before the layout is built; the layout only places the widgets.
    Attach_Hints();
    Build_Layout();
    // Runs after every child widget has been created and laid out, so all of them are there when
    // the tracker is pointed at the page.
    Tracker().Watch_Children(this);
    // Table row r maps to the document item Get_EXT_By_Row(r) returns; the lambda captures the
    // document by reference, not the page.
    m_expanders.Number_By([&doc = Config](int row) { return doc.Get_EXT_By_Row(row); });
}

void TPageEXT::Attach_Hints() {
    Help::Set_Hint(this, 1400);
    Help::Set_Hint(CB_EXT_UpdateSW_Auto, 1408);
    Help::Set_Hint(L_EXT_UpdateSW_Site, 1409);
    Help::Set_Hint(E_EXT_UpdateSW_Site, 1409);
    Unit_SetColor::Set_Control_Color(L_EXT_UpdateSW_Site, Unit_SetColor::TColorMode::Normal);
    // Focus on the site label is handed on to the site edit beside it.
    Focus::Set_Focus_Control(L_EXT_UpdateSW_Site, E_EXT_UpdateSW_Site);
}

void TPageEXT::Build_Layout() {
    // The expanders group gets stretch 1, so it takes the height the two upper groups leave.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(5, 5, 5, 5);
    page->addWidget(GB_EXT_UpdateSW);
    page->addWidget(GB_EXT_485);
    page->addWidget(grp_EXT, 1);
    auto* update = new QVBoxLayout(GB_EXT_UpdateSW);
    update->addWidget(CB_EXT_UpdateSW_Auto);
    update->addWidget(pnl_UpdateSite);
    auto* site = new QHBoxLayout(pnl_UpdateSite);
    // Zero margins keep the label and edit in line with the check box above them.
    site->setContentsMargins(0, 0, 0, 0);
    site->addWidget(L_EXT_UpdateSW_Site);
    site->addWidget(E_EXT_UpdateSW_Site, 1);
    auto* expanders = new QVBoxLayout(grp_EXT);
    // The "none" label and the table share one group; Redraw_ shows exactly one of them.
    expanders->addWidget(L_Extender_None);
    expanders->addWidget(m_expanders.Widget(), 1);
}

// --- building ---------------------------------------------------------------------------

void TPageEXT::Create_() {
    // Clearing first drops the previous model's bindings before Bind_Fields adds this model's.
    Fields().Clear();
    // With none of the three parameters, the groups keep the visibility of the last build and no
    // field is bound.
    if (!Model_Has(ParamId::EXT_485) && !Model_Has(ParamId::EXT_Type) &&
        !Model_Has(ParamId::UpdateSW_Site))
        return;
    GB_EXT_UpdateSW->setVisible(Model_Has(ParamId::UpdateSW_Site));
    // The check box follows its own parameter, so a model with a site but no automatic check shows
    // the group with the site row alone.
    CB_EXT_UpdateSW_Auto->setVisible(Model_Has(ParamId::UpdateSW_Auto));
    Create_485();
    grp_EXT->setVisible(Model_Has(ParamId::EXT_Type));
    if (Model_Has(ParamId::EXT_Type)) {
        // The table is made at the first build; later builds give its partition list the
        // model's partitions.
        m_expanders.For_Model({.Horizontal = Qt::ScrollBarAlwaysOff, .Help = 1410},
                              [this](TExtenderSG& grid) { Add_Editors(grid); });
        // Reads the part column's editor, so it must run after For_Model has called Add_Editors on
        // the first build.
        Fill_Part_List();
        Set_Up_Columns();
    }
    Bind_Fields();
    Request_Lay_Out();
}

// No model has the RS-485 channels yet; the group is built for the models that will.
void TPageEXT::Create_485() {
    GB_EXT_485->setVisible(Model_Has(ParamId::EXT_485));
    if (!Model_Has(ParamId::EXT_485)) return;
    const QString varnek = u"\"Варнек-485\""_s;
    // On an IP panel channel 1 is the editable one and gets a third item; otherwise only channel 2
    // is editable.
    const bool first = Is_IP_Panel();
    Set_Items(EXT_485_1_MODE.Edit, first ? QStringList{u"ВЫКЛЮЧЕН"_s, varnek, u"\"КорВиль\""_s}
                                         : QStringList{u"ВЫКЛЮЧЕН"_s, varnek});
    Set_Items(EXT_485_2_MODE.Edit, {u"ВЫКЛЮЧЕН"_s, varnek});
    Enable_Row(EXT_485_1_MODE, first);
    Enable_Row(EXT_485_2_MODE, !first);
    const TParamImage* row = Find_Param(ParamId::EXT_485, DeviceCurrent);
    // A missing parameter hides channel 2 as well; one entry shows only channel 1.
    Show_Row(EXT_485_2_MODE, row != nullptr && row->EntryCount() > 1);
}

// Called back from For_Model with the grid each editor column is added to.
void TPageEXT::Add_Editors(TExtenderSG& Grid) {
    // Types are not edited here: the column has its list, but no cell is given it.
    Help::Set_Hint(Grid.Add_List_Editor(nullptr, ColType)->Editor(), 1411);
    m_expanders.Edit_Column(
        Grid.Add_List_Editor(nullptr, ColPart), 1412, TableKit::Accepted_Item,
        [this](int row, int item) { m_expanders.Save(row, Save_Part, qint32{item + 1}); });
    TPopupForm* mode = m_expanders.Edit_Column(
        Grid.Add_List_Editor(nullptr, ColMode), 1413, TableKit::Accepted_Item,
        [this](int row, int item) { m_expanders.Save(row, Save_Kbd_Mode, qint32{item}); });
    static_cast<TEditLB*>(mode->Editor())->addItems(Mode_Items());
    // The chosen first number, the board's loop count when it is none.
    m_expanders.Edit_Column(Grid.Add_List_Editor(nullptr, ColStart), 1414,
                            TableKit::Accepted_Item_Text, [this](int row, const QString& text) {
                                // Text "12" saves 12; text without digits makes Parse_Digits empty
                                // and saves Get_Shleif_Count().
                                Extender_SaveStartShReleOk(
                                    row, Parse_Digits(text).value_or(Get_Shleif_Count()));
                            });
}

void TPageEXT::Fill_Part_List() {
    auto* parts = static_cast<TEditLB*>(SG_Extender()->Column_Editor(ColPart)->Editor());
    // Cleared first so repeated builds do not append a second run of numbers.
    parts->clear();
    // With Get_Part_Count() of 4 the list holds 1..4; a count of 0 or less leaves it empty.
    for (qint32 p = 1; p <= Get_Part_Count(); ++p)
        parts->addItem(QString::number(p));
}

void TPageEXT::Set_Up_Columns() {
    TExtenderSG& grid = *SG_Extender();
    grid.Set_ColCount(Columns);
    // One row per slot plus row 0, which holds the column headings.
    grid.Set_RowCount(Get_EXT_Slot_Count() + 1);
    const QStringList heads = {u"№"_s,         u" Тип расширителя "_s, u" Рзд."_s,
                               u"  Режим  "_s, u" Шл./реле нач."_s,    u" Число шл./реле/рзд."_s};
    for (int col = 0; col < Columns; ++col) {
        grid.Set_Cells(col, 0, heads[col]);
        // Each column is as wide as its heading in letters plus 2; the slot column takes 4 letters
        // because its one-letter heading would be too narrow.
        grid.Set_ColWidth(col, TableKit::Letters(grid, col == ColSlot ? 4 : heads[col].size()) + 2);
    }
    // The type heading's width is kept as the floor Recalk_EXT passes to Fill_Column for the type
    // column.
    m_typeMinWidth = TableKit::Letters(grid, heads[ColType].size()) + 2;
    Recalk_EXT();
}

// Binds only the parameters the model has; each RS-485 row captures its channel number by value
// and the document by reference.
void TPageEXT::Bind_Fields() {
    if (Model_Has(ParamId::EXT_Type)) Bind_Table(ParamId::EXT_Type, m_expanders);
    if (Model_Has(ParamId::UpdateSW_Auto))
        Bind_Check(ParamId::UpdateSW_Auto, {.Edit = CB_EXT_UpdateSW_Auto},
                   &Doc::Get_EXT_UpdateSW_Auto, &Doc::Set_EXT_UpdateSW_Auto);
    if (Model_Has(ParamId::UpdateSW_Site))
        Bind_Text(ParamId::UpdateSW_Site, {.Edit = E_EXT_UpdateSW_Site},
                  &Doc::Get_EXT_UpdateSW_Site, &Doc::Set_EXT_UpdateSW_Site);
    if (!Model_Has(ParamId::EXT_485)) return;
    Doc& doc = Config();
    for (const qint32 channel : {1, 2}) {
        const TComboRow& row = channel == 1 ? EXT_485_1_MODE : EXT_485_2_MODE;
        In_Row(Fields().Combo(
                   row.Edit, [&doc, channel] { return doc.Get_EXT_485_Mode(channel); },
                   [&doc, channel](qint32 v) { return doc.Set_EXT_485_Mode(channel, v); }),
               ParamId::EXT_485, row);
    }
}

void TPageEXT::Lay_Out() {
    // A hidden RS-485 group keeps whatever height it had.
    if (GB_EXT_485->isHidden()) return;
    TRowStack stack(-(GB_EXT_485->width() - 20));
    stack.Add(EXT_485_1_MODE);
    // Channel 2 is stacked only while its edit is visible, so the fixed height shrinks to one row
    // when Create_485 hid it.
    stack.Add(EXT_485_2_MODE, !EXT_485_2_MODE.Edit->isHidden());
    GB_EXT_485->setFixedHeight(stack.Height());
}

void TPageEXT::Recalk_EXT() {
    // The grid is null until For_Model has made the table, and Fit_Columns can call this before
    // that.
    if (SG_Extender() != nullptr && Model_Has(ParamId::EXT_Type))
        TableKit::Fill_Column(*SG_Extender(), ColType, m_typeMinWidth);
}

// --- document to controls ---------------------------------------------------------------

void TPageEXT::Redraw_() {
    T_TablePage::Redraw_();
    TExtenderSG* grid = SG_Extender();
    if (grid == nullptr || !Model_Has(ParamId::EXT_Type)) return;
    const qint32 count = Config().Get_EXT_Count();
    // Setting the count drops rows left from a document with more expanders.
    grid->Set_RowCount(count + 1);
    grid->setVisible(count > 0);
    L_Extender_None->setVisible(count == 0);
    for (int row = 1; row <= count; ++row) {
        // Fix_Kbd_Part runs before the row is drawn, so the cells show the document as it adjusts
        // it.
        Fix_Kbd_Part(Config(), m_expanders.Item_Of_Row(row));
        Draw_Row(row);
    }
    // Repaints the viewport so the cells refilled above show at once.
    grid->viewport()->update();
}

void TPageEXT::Draw_Row(int Row) {
    TExtenderSG& grid = *SG_Extender();
    const TRow cells = Row_Cells(Config(), m_expanders.Item_Of_Row(Row));
    grid.Set_Cells(ColSlot, Row, cells.Slot);
    // Only the part, mode and start cells are given the list editor's class; type and count cells
    // get none.
    TableKit::Put(grid, ColType, Row, cells.Type, nullptr);
    TableKit::Put(grid, ColPart, Row, cells.Part, &TEditLB::staticMetaObject);
    TableKit::Put(grid, ColMode, Row, cells.Mode, &TEditLB::staticMetaObject);
    TableKit::Put(grid, ColStart, Row, cells.Start, &TEditLB::staticMetaObject);
    TableKit::Put(grid, ColCount, Row, cells.Count, nullptr);
}

// --- cell savers ------------------------------------------------------------------------

// The loop or relay page follows a block moved at once.
void TPageEXT::Extender_SaveStartShReleOk(int Row, qint32 Number) {
    // Save_Start writes the new first number and says which page's numbering it moved, if any.
    const TRenumber renumber = Save_Start(Config(), m_expanders.Item_Of_Row(Row), Number);
    // The edited row is redrawn in every case; the other pages are redrawn only for a loop or
    // relay renumbering.
    Draw_Row(Row);
    if (renumber == TRenumber::Loops) {
        m_shleifs.Redraw_Shleifs_Calk();
        m_shleifs.Redraw_Shleifs_Table();
    } else if (renumber == TRenumber::Reles) {
        m_rele.Redraw_Reles_Calk_Rule();
        m_rele.Redraw_Reles_Table();
    }
}
