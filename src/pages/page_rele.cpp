/*
 * Builds and fills the relays page for the current model. Create_ reads which groups the model has
 * and makes each table's popup editors through For_Model. It then sets row counts, headings, list
 * items and widths, moves the external indicator group, and binds the scalar fields. Redraw_ runs
 * the base redraw, rebinds the expander outputs in the document, and redraws every relay row from
 * Row_Cells and every output row through m_oks. The cell savers write the document and redraw
 * their row; a mode change also passes each changed key's partitions to the key page when one is
 * set. Fit_Columns re-runs the width sharing, so the mode column takes whatever width is left.
 */
#include "page_rele.h"

#include "comdeviceconfig.h"
#include "editclb.h"
#include "editlb.h"
#include "help.h"
#include "itemhint.h"
#include "maskededits.h"
#include "modelfacts.h"
#include "ok.h"
#include "page_indic.h"
#include "page_keys.h"
#include "paramschema.h"
#include "rele.h"
#include "relesg.h"
#include "tablekit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

using namespace u_DevCommand_Base;
using namespace Reles;
using namespace Qt::StringLiterals;

namespace {

// Makes the combo row for the siren on a radio sensor fault, with its three fixed choices in list
// order.
TComboRow Siren_Row(QWidget* parent) {
    TComboRow row = Combo_Row(
        parent, "Rele_SirenaRadio",
        {.Caption = u"Реле \"СИРЕНА\" при неисправности радиодатчика:"_s,
         .Help = 623,
         .Items = {u"Включать всегда"_s, u"Включать при взятом разделе"_s, u"Не включать"_s}});
    // The design names this row's labels without the stem's underscore.
    row.Frame->setObjectName(u"L_Rele_SirenaRadio0"_s);
    row.Caption->setObjectName(u"L_Rele_SirenaRadio1"_s);
    return row;
}

} // namespace

// The row drawers take a table row, not an output number. With the hide switch on, row k can show
// any output, so m_reles maps the row through Item_Of_Row first.
TPageRele::TPageRele(T_ComDevice_Config& Config, TPageIndic& Indic, QWidget* parent)
    : T_TablePage(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      GB_RELE_Reles(Make_Group(this, "GB_RELE_Reles", u"Режимы работы реле"_s, 0)),
      chk_Rules_Empty(Named(new QCheckBox(u"Скрывать реле без расширителей"_s, GB_RELE_Reles),
                            u"chk_Rules_Empty"_s)),
      GB_RELE_OK(Make_Group(this, "GB_RELE_OK", u"Режимы работы ОК"_s, 0)),
      pnl_RELE_OK_Param(Make_Panel(GB_RELE_OK, "pnl_RELE_OK_Param", 0)),
      GB_RELE_Param(Make_Group(this, "GB_RELE_Param", u"Параметры реле"_s, 0)),
      pnl_Rele_SirenaRadio(Make_Panel(GB_RELE_Param, "pnl_Rele_SirenaRadio", 0)),
      Rele_SirenaRadio(Siren_Row(pnl_Rele_SirenaRadio)),
      CB_Rele_ActiveKTS(
          Check_Row(GB_RELE_Param, "Rele_ActiveKTS", {.Caption = {}, .Help = 621}).Edit),
      CB_Rele_ActiveTamper(
          Check_Row(GB_RELE_Param, "Rele_ActiveTamper", {.Caption = {}, .Help = 622}).Edit),
      m_indic(Indic), m_reles(*this, GB_RELE_Reles, Checks::TControlId::SG_Reles, ColCount - 1,
                              [this](int row) { Draw_Row(row, m_reles.Item_Of_Row(row)); }),
      m_oks(*this, GB_RELE_OK, Checks::TControlId::SG_OKs, ColCount - 1,
            [this](int row) { Draw_OK_Row(row); }) {
    setObjectName(u"Page_Rele"_s);
    // Rules_Empty_Click: the switch rebinds the expander outputs and refills the table.
    m_reles.Number_By(TTableRows::Reles(Config), chk_Rules_Empty, [this] {
        Redraw_Reles_Calk_Rule();
        Redraw_Reles_Table();
    });
    // Relay-only texts until Create_ learns whether the model has control outputs.
    Set_Captions(false);
    Build_Layout();
    // Stays hidden until Create_ shows it for a model with control outputs.
    GB_RELE_OK->hide();
    Own({chk_Rules_Empty});
    Tracker().Watch_Children(this);
}

void TPageRele::Build_Layout() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    // Stretch 1 lets the relay table take the page's spare height.
    page->addWidget(GB_RELE_Reles, 1);
    page->addWidget(GB_RELE_OK);
    page->addWidget(GB_RELE_Param);
    auto* reles = new QVBoxLayout(GB_RELE_Reles);
    reles->addWidget(chk_Rules_Empty);
    reles->addWidget(m_reles.Widget(), 1);
    auto* oks = new QVBoxLayout(GB_RELE_OK);
    oks->addWidget(m_oks.Widget(), 1);
    oks->addWidget(pnl_RELE_OK_Param);
    // An empty layout that Place_Indicator relies on: it adds the indicator group through
    // pnl_RELE_OK_Param->layout(), which would be null without this.
    new QVBoxLayout(pnl_RELE_OK_Param);
    auto* param = new QVBoxLayout(GB_RELE_Param);
    param->addWidget(pnl_Rele_SirenaRadio);
    param->addWidget(CB_Rele_ActiveKTS);
    param->addWidget(CB_Rele_ActiveTamper);
}

// --- building ---------------------------------------------------------------------------

void TPageRele::Create_() {
    // Both flags are read before the fields are cleared. A model with neither relays nor outputs
    // then returns with no bindings, and its widgets stay as the last build left them.
    const bool relays = Model_Has(ParamId::Rele);
    const bool outputs = Model_Has(ParamId::OK);
    Fields().Clear();
    if (!relays && !outputs) return;
    Create_Rele_SetHelp(relays, outputs);
    Create_Rele_SetParam();
    // The grids must exist before the column setup below, because those steps dereference
    // SG_Reles() and SG_OKs().
    Make_Tables(relays, outputs);
    GB_RELE_Reles->setVisible(relays);
    if (relays) Create_Rele_Set_SG_Rele_Columns();
    GB_RELE_OK->setVisible(outputs);
    if (outputs) Create_Rele_Set_SG_OK_Columns();
    Place_Indicator(outputs);
    Set_Captions(outputs);
    m_reles.Show_Switch(Model_Has(ParamId::Rele_Extender));
    // Binding runs after the tables exist, since Bind_Table takes the table slots.
    Bind_Fields();
    Request_Lay_Out();
}

void TPageRele::Create_Rele_SetHelp(bool HasRelays, bool HasOutputs) {
    // Hint 602 when both groups exist, 600 for relays only, 601 for outputs only.
    Help::Set_Hint(this, HasRelays && HasOutputs ? 602 : HasRelays ? 600 : 601);
}

// The rows the model has, in the design's order: the siren, the panic loops, the tamper.
void TPageRele::Create_Rele_SetParam() {
    // Both the row and the panel that holds it are hidden, so Lay_Out skips placing an absent row.
    Show_Row(Rele_SirenaRadio, Model_Has(ParamId::Rele_SirenaRadio));
    pnl_Rele_SirenaRadio->setVisible(Model_Has(ParamId::Rele_SirenaRadio));
    CB_Rele_ActiveKTS->setVisible(Model_Has(ParamId::Rele_ActiveKTS));
    CB_Rele_ActiveTamper->setVisible(Model_Has(ParamId::Rele_ActiveTamper));
    // The whole group disappears when the model has none of the three rows.
    GB_RELE_Param->setVisible(Model_Has(ParamId::Rele_SirenaRadio) ||
                              Model_Has(ParamId::Rele_ActiveKTS) ||
                              Model_Has(ParamId::Rele_ActiveTamper));
}

// The tables are made at the first build that needs them; later builds give them the model's
// rows, headings and list items, since their editors are the same for every model.
void TPageRele::Make_Tables(bool relays, bool outputs) {
    if (relays) {
        m_reles.For_Model({.Help = 610}, [this](TReleSG& grid) {
            // The list editor reports a zero-based item; the saver gets it as a one-based list
            // position. For example, item 0 becomes position 1, which Reles_SaveType turns into a
            // mode through Rele::Get_Row_By_Number(1).
            m_reles.Edit_Column(grid.Add_Rele_List_Editor(nullptr, ColType), 611,
                                TableKit::Accepted_Item,
                                [this](int row, int item) { Reles_SaveType(row, item + 1); });
            Add_Editors(m_reles, 611, {Save_Delay, Save_Parts});
        });
    }
    if (outputs) {
        m_oks.For_Model({.Help = 630}, [this](TOkSG& grid) {
            m_oks.Edit_Column(grid.Add_OK_List_Editor(nullptr, ColType), 631,
                              TableKit::Accepted_Item, [this](int row, int item) {
                                  // Output modes are stored as the row that OK::Get_Row_By_Number
                                  // gives for the one-based position.
                                  m_oks.Save(row, Oks::Save_Type, OK::Get_Row_By_Number(item + 1));
                              });
            Add_Editors(m_oks, 631, {Oks::Save_Delay, Oks::Save_Parts});
        });
    }
}

// The time and, for the partitions, a check list and a single-choice list: the row takes one.
// Their hints follow the mode's, Help.
void TPageRele::Add_Editors(TTableSlot& Table, int Help, TSavers Savers) {
    // Both tables share this editor set. Table is m_reles or m_oks, both members of the page, so
    // the reference captured below lives as long as the page.
    TEditSG& grid = *Table.Grid();
    // The delay accepts up to three digits and saves through the table's own delay saver.
    Table.Edit_Column(grid.Add_Digit_Editor(nullptr, ColTime, 3), Help + 1,
                      TableKit::Accepted_Number, Savers.Delay);
    // The check list and the single-choice list share one column list. Draw_Row passes each cell's
    // editor type, and that decides which of the two the cell uses.
    TEditorList* editors = grid.Add_Column_List(ColParts);
    Table.Edit_Column(grid.Add_CheckList_Editor(editors, ColParts), Help + 2,
                      TableKit::Accepted_Checks, Savers.Parts);
    // One partition; Esc or a click elsewhere leaves the output as it was.
    Table.Edit_Column(grid.Add_List_Editor(editors, ColParts), Help + 2, TableKit::Accepted_Item,
                      [&Table, save = Savers.Parts](int row, int item) {
                          // The chosen position becomes a one-element partition set: item 2 is
                          // saved as the set holding partition 3.
                          Table.Save(row, save, TableKit::Single(item + 1));
                      });
}

void TPageRele::Create_Rele_Set_SG_Rele_Columns() {
    TReleSG& grid = *SG_Reles();
    grid.Set_ColCount(ColCount);
    // Row 0 holds the headings, so the grid has one row more than there are relays.
    grid.Set_RowCount(Get_Rele_Count() + 1);
    Create_Rele_Set_SG_Rele_NO();
    Create_Rele_Set_SG_Rele_TYPE();
    Create_Rele_Set_SG_Rele_TIME();
    Create_Rele_Set_SG_Rele_PART();
    // Runs last because it shares out the widths that the mode and time steps stored.
    Create_Rele_Set_SG_Rele_Calk();
}

void TPageRele::Create_Rele_Set_SG_Rele_NO() {
    TReleSG& grid = *SG_Reles();
    grid.Set_Cells(ColLabel, 0, Header_Label());
    // Room for 11 letters when labels number expander and output, 2 letters otherwise, plus 2
    // pixels.
    grid.Set_ColWidth(ColLabel, TableKit::Letters(grid, Has_Expanders() ? 11 : 2) + 2);
}

void TPageRele::Create_Rele_Set_SG_Rele_TYPE() {
    TReleSG& grid = *SG_Reles();
    grid.Set_Cells(ColType, 0, u"Тип реле"_s);
    // The minimum width fits the name of mode list item 4 plus one letter, plus 2 pixels.
    m_typeMinWidth =
        TableKit::Letters(grid, Item_Hint::Item_Name(Rele::Get_Text(4)).size() + 1) + 2;
    grid.Set_ColWidth(ColType, m_typeMinWidth);
    auto* types = grid.Find_Column_Control<TReleLB>(ColType);
    // Cleared first so a rebuild for another model does not append a second copy of the modes.
    types->clear();
    for (const int row : Type_Rows())
        types->addItem(Rele::Get_Text(row));
}

void TPageRele::Create_Rele_Set_SG_Rele_TIME() {
    TReleSG& grid = *SG_Reles();
    const QString header = Header_Time();
    grid.Set_Cells(ColTime, 0, header);
    // Kept so Fill_With_Share can give the time column this width back when it recomputes.
    m_timeWidth = TableKit::Letters(grid, header.size());
    grid.Set_ColWidth(ColTime, m_timeWidth);
}

// Without the partition lists the column is gone and columns 1 and 2 share its width.
void TPageRele::Create_Rele_Set_SG_Rele_PART() {
    TReleSG& grid = *SG_Reles();
    const bool parts = Model_Has(ParamId::Rele_Parts);
    // setColumnHidden works in view columns, so the grid's fixed columns are subtracted from the
    // grid index.
    grid.setColumnHidden(ColParts - grid.FixedCols(), !parts);
    // Without partitions the share is due: the time column takes part in splitting the rest with
    // the mode column.
    m_reles.Share() = {.Due = !parts};
    if (!parts) return;
    grid.Set_Cells(ColParts, 0, u"Разделы"_s);
    // Room beside the column for the scroll bar, and for the output table's when it is there.
    const int room = Model_Has(ParamId::OK) ? 40 : 20;
    // If 20 letters measure 140 pixels, a model with outputs gets 100 and one without gets 120.
    // The width never drops below 20.
    grid.Set_ColWidth(ColParts, std::max(TableKit::Letters(grid, 20) - room, 20));
    Fill_Part_Lists(grid);
}

// The check list names the partitions, the single-choice list numbers them.
void TPageRele::Fill_Part_Lists(TEditSG& grid) {
    // List position k stands for partition k+1 in both lists, matching the item+1 the savers add.
    // A part count of 0 leaves both lists empty.
    auto* checks = grid.Find_Column_Control<TEditCLB>(ColParts);
    auto* list = grid.Find_Column_Control<TEditLB>(ColParts);
    checks->clear();
    list->clear();
    for (qint32 p = 1; p <= Get_Part_Count(); ++p) {
        checks->addItem(u"Раздел "_s + QString::number(p));
        list->addItem(QString::number(p));
    }
}

void TPageRele::Create_Rele_Set_SG_Rele_Calk() {
    // Does nothing before the first build has made the grid, and for models without relays.
    if (SG_Reles() == nullptr || !Model_Has(ParamId::Rele)) return;
    TableKit::Fill_With_Share(*SG_Reles(), m_reles.Share(), {{ColTime, m_timeWidth}}, ColType,
                              m_typeMinWidth, m_typeMinWidth);
}

void TPageRele::Create_Rele_Set_SG_OK_Columns() {
    TOkSG& grid = *SG_OKs();
    grid.Set_ColCount(ColCount);
    // As for relays, row 0 is the heading row.
    grid.Set_RowCount(Get_OK_Count() + 1);
    Create_Rele_Set_SG_OK_NO();
    Create_Rele_Set_SG_OK_TYPE();
    Create_Rele_Set_SG_OK_TIME();
    Create_Rele_Set_SG_OK_PART();
    Create_Rele_Set_SG_OK_Calk();
}

void TPageRele::Create_Rele_Set_SG_OK_NO() {
    TOkSG& grid = *SG_OKs();
    grid.Set_Cells(ColLabel, 0, Has_Expanders() ? u"№(Р-ОК)"_s : u"№"_s);
    grid.Set_ColWidth(ColLabel, TableKit::Letters(grid, Has_Expanders() ? 11 : 2) + 2);
    // Output labels are plain row numbers, unlike relay labels, which come from Row_Cells.
    for (int row = 1; row < grid.RowCount(); ++row)
        grid.Set_Cells(ColLabel, row, QString::number(row));
}

void TPageRele::Create_Rele_Set_SG_OK_TYPE() {
    TOkSG& grid = *SG_OKs();
    grid.Set_Cells(ColType, 0, u"Тип OK"_s);
    m_okTypeMinWidth =
        TableKit::Letters(grid, Item_Hint::Item_Name(OK::Get_Text(2)).size() + 1) + 2;
    grid.Set_ColWidth(ColType, m_okTypeMinWidth);
    auto* types = grid.Find_Column_Control<TOkLB>(ColType);
    types->clear();
    for (const int row : Oks::Type_Rows())
        types->addItem(OK::Get_Text(row));
}

void TPageRele::Create_Rele_Set_SG_OK_TIME() {
    TOkSG& grid = *SG_OKs();
    const QString header = u"Время работы(сек.)"_s;
    grid.Set_Cells(ColTime, 0, header);
    // This width is not stored, because the output table does not share widths.
    grid.Set_ColWidth(ColTime, TableKit::Letters(grid, header.size()));
}

void TPageRele::Create_Rele_Set_SG_OK_PART() {
    TOkSG& grid = *SG_OKs();
    grid.Set_Cells(ColParts, 0, u"Разделы"_s);
    // A fixed 22 letters, with no room taken off for scroll bars.
    grid.Set_ColWidth(ColParts, TableKit::Letters(grid, 22));
    Fill_Part_Lists(grid);
}

void TPageRele::Create_Rele_Set_SG_OK_Calk() {
    if (SG_OKs() != nullptr && Model_Has(ParamId::OK))
        TableKit::Fill_Column(*SG_OKs(), ColType, m_okTypeMinWidth);
}

void TPageRele::Recalk_Rele() {
    Create_Rele_Set_SG_Rele_Calk();
    Create_Rele_Set_SG_OK_Calk();
}

// With control outputs the external indicator sits beside their table; otherwise it stays on
// (or goes back to) the indication page.
void TPageRele::Place_Indicator(bool outputs) {
    // The group belongs to the indication page. Returning early when it already sits in the right
    // parent keeps it from being added to the panel's layout twice.
    QWidget* group = m_indic.GB_Indic_IndExt;
    QWidget* home = outputs ? pnl_RELE_OK_Param : static_cast<QWidget*>(&m_indic);
    if (group->parentWidget() == home) return;
    // Read before setParent, because Qt hides a widget whose parent changes; the old state is
    // restored below.
    const bool shown = !group->isHidden();
    group->setParent(home);
    // Only the output panel gets a layout entry; going back to the indication page just reparents
    // the group.
    if (outputs) pnl_RELE_OK_Param->layout()->addWidget(group);
    group->setVisible(shown);
}

void TPageRele::Set_Captions(bool outputs) {
    GB_RELE_Param->setTitle(outputs ? u"Параметры работы реле и ОК"_s : u"Параметры работы реле"_s);
    CB_Rele_ActiveTamper->setText(outputs ? u"Активация реле и ОК при нарушении тампера"_s
                                          : u"Активация реле при нарушении тампера"_s);
    CB_Rele_ActiveKTS->setText(outputs ? u"Активация реле и ОК при нарушении шлейфа КТС"_s
                                       : u"Активация реле при нарушении шлейфа КТС"_s);
    // Called after the texts change, since the new texts have different lengths.
    Fit_Button(CB_Rele_ActiveTamper);
    Fit_Button(CB_Rele_ActiveKTS);
}

void TPageRele::Bind_Fields() {
    // Only parameters the model has are bound, so absent rows never write to the document.
    if (Model_Has(ParamId::Rele)) Bind_Table(ParamId::Rele, m_reles);
    if (Model_Has(ParamId::OK)) Bind_Table(ParamId::OK, m_oks);
    if (Model_Has(ParamId::Rele_SirenaRadio))
        Bind_Combo(ParamId::Rele_SirenaRadio, Rele_SirenaRadio, &Doc::Get_Rele_SirenaRadio,
                   &Doc::Set_Rele_SirenaRadio);
    if (Model_Has(ParamId::Rele_ActiveKTS))
        Bind_Check(ParamId::Rele_ActiveKTS, {.Edit = CB_Rele_ActiveKTS}, &Doc::Get_Rele_ActiveKTS,
                   &Doc::Set_Rele_ActiveKTS);
    if (Model_Has(ParamId::Rele_ActiveTamper))
        Bind_Check(ParamId::Rele_ActiveTamper, {.Edit = CB_Rele_ActiveTamper},
                   &Doc::Get_Rele_ActiveTamper, &Doc::Set_Rele_ActiveTamper);
}

void TPageRele::Lay_Out() {
    if (!pnl_Rele_SirenaRadio->isHidden()) {
        // Only a shown panel is placed, and its height is fixed to what Place_Row returns.
        const int height = Place_Row(5, 0, -(GB_RELE_Param->width() - 30), Rele_SirenaRadio);
        pnl_Rele_SirenaRadio->setFixedHeight(height);
    }
}

// --- document to tables -----------------------------------------------------------------

void TPageRele::Redraw_() {
    // The base redraw comes first and refreshes the bound fields; the tables follow.
    T_TablePage::Redraw_();
    Redraw_Rele();
    Redraw_OK();
}

void TPageRele::Redraw_Rele() {
    if (!Model_Has(ParamId::Rele)) return;
    // Bindings are recomputed first, because the table's rows are numbered from them.
    Redraw_Reles_Calk_Rule();
    Redraw_Reles_Table();
}

void TPageRele::Redraw_Reles_Calk_Rule() {
    Config().Calk_Rele_Extenders();
}

void TPageRele::Redraw_Reles_Table() {
    if (SG_Reles() == nullptr || !Model_Has(ParamId::Rele)) return;
    // With expanders the rows come from the binding list; without them each row shows the relay of
    // the same number.
    if (Model_Has(ParamId::Rele_Extender))
        Redraw_Reles_Table_Rule();
    else
        Redraw_Reles_Table_Rele();
    SG_Reles()->viewport()->update();
}

void TPageRele::Redraw_Reles_Table_Rele() {
    TReleSG& grid = *SG_Reles();
    // Without expanders there is nothing unbound to hide, so the switch is hidden.
    chk_Rules_Empty->hide();
    grid.Set_RowCount(Get_Rele_Count() + 1);
    for (int row = 1; row < grid.RowCount(); ++row)
        Draw_Row(row, row);
}

void TPageRele::Redraw_Reles_Table_Rule() {
    TReleSG& grid = *SG_Reles();
    // With the switch on, unbound outputs are left out, so the row count can be smaller than the
    // relay count.
    grid.Set_RowCount(m_reles.Rows()->Row_Count() + 1);
    for (int row = 1; row < grid.RowCount(); ++row)
        Draw_Row(row, m_reles.Item_Of_Row(row));
}

void TPageRele::Draw_Row(int Row, qint32 N) {
    TReleSG& grid = *SG_Reles();
    const TRow cells = Row_Cells(Config(), N);
    grid.Set_Cells(ColLabel, Row, cells.Label);
    TableKit::Put(grid, ColType, Row, cells.Type, &TReleLB::staticMetaObject);
    TableKit::Put(grid, ColTime, Row, cells.Time, &TEditDigit::staticMetaObject);
    if (!Model_Has(ParamId::Rele_Parts)) return;
    // Single and Check pick an editor type; any other value passes a null editor type to Put.
    const QMetaObject* editor =
        cells.Parts_Editor == TPartsEditor::Single  ? &TEditLB::staticMetaObject
        : cells.Parts_Editor == TPartsEditor::Check ? &TEditCLB::staticMetaObject
                                                    : nullptr;
    TableKit::Put(grid, ColParts, Row, cells.Parts, editor);
}

void TPageRele::Redraw_OK() {
    // Draw_All calls the constructor's drawer, Draw_OK_Row, once for each row.
    if (Model_Has(ParamId::OK)) m_oks.Draw_All();
}

void TPageRele::Draw_OK_Row(int Row) {
    TOkSG& grid = *SG_OKs();
    const TRow cells = Oks::Row_Cells(Config(), Row);
    TableKit::Put(grid, ColType, Row, cells.Type.Text, &TOkLB::staticMetaObject);
    TableKit::Put(grid, ColTime, Row, cells.Time, &TEditDigit::staticMetaObject);
    TableKit::Put(grid, ColParts, Row, cells.Parts,
                  cells.Parts_Editor == TPartsEditor::Single ? &TEditLB::staticMetaObject
                                                             : &TEditCLB::staticMetaObject);
    // Only after drawing row 1 does the indicator group's state follow output 1. It is enabled
    // exactly when output 1's mode maps to Oks::RowIndicator.
    if (Row == 1)
        Redraw_OK_EXT_IND_Enable(OK::Get_Row_By_Value(Config().Get_OK_Type(1)) ==
                                 Oks::RowIndicator);
}

void TPageRele::Redraw_OK_EXT_IND_Enable(bool Enabled) {
    m_indic.GB_Indic_IndExt->setEnabled(Enabled);
    Enable_Row(m_indic.Indic_ExtIndic, Enabled);
    Enable_Row(m_indic.Indic_ExtIndicOff, Enabled);
}

// --- cell savers ------------------------------------------------------------------------

void TPageRele::Reles_SaveType(int Row, int ListPosition) {
    // The table row is mapped to its output first, because with the switch on, rows and outputs
    // differ.
    const qint32 N = m_reles.Item_Of_Row(Row);
    std::vector<qint32> keys;
    // Save_Type fills keys with the keys its change touched.
    Save_Type(Config(), N, Rele::Get_Row_By_Number(ListPosition), &keys);
    Draw_Row(Row, N);
    // Without a key page, the touched keys are not pushed anywhere; the document change still
    // stands.
    for (const qint32 key : keys)
        if (m_keys != nullptr) m_keys->Keys_SaveParts(key, Config().Get_Key_Parts(key));
}
