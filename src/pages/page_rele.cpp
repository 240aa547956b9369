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
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace u_DevCommand_Base;
using namespace Reles;
using namespace Qt::StringLiterals;

namespace {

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

TPageRele::TPageRele(T_ComDevice_Config& Config, TPageIndic& Indic, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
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
      m_indic(Indic),
      m_table(Named(new QTableWidget(0, ColCount - 1, GB_RELE_Reles), u"SG_Reles"_s)),
      m_okTable(Named(new QTableWidget(0, ColCount - 1, GB_RELE_OK), u"SG_OKs"_s)),
      m_rows(TTableRows::Reles(Config)) {
    setObjectName(u"Page_Rele"_s);
    Set_Captions(false);
    Build_Layout();
    GB_RELE_OK->hide();
    Tracker().Watch_Children(this);
    connect(chk_Rules_Empty, &QCheckBox::clicked, this, [this] { Rules_Empty_Click(); });
}

void TPageRele::Build_Layout() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(GB_RELE_Reles, 1);
    page->addWidget(GB_RELE_OK);
    page->addWidget(GB_RELE_Param);
    auto* reles = new QVBoxLayout(GB_RELE_Reles);
    reles->addWidget(chk_Rules_Empty);
    reles->addWidget(m_table, 1);
    auto* oks = new QVBoxLayout(GB_RELE_OK);
    oks->addWidget(m_okTable, 1);
    oks->addWidget(pnl_RELE_OK_Param);
    new QVBoxLayout(pnl_RELE_OK_Param);
    auto* param = new QVBoxLayout(GB_RELE_Param);
    param->addWidget(pnl_Rele_SirenaRadio);
    param->addWidget(CB_Rele_ActiveKTS);
    param->addWidget(CB_Rele_ActiveTamper);
}

// --- building ---------------------------------------------------------------------------

void TPageRele::Create_() {
    const bool relays = Model_Has(ParamId::Rele);
    const bool outputs = Model_Has(ParamId::OK);
    Fields().Clear();
    if (!relays && !outputs) return;
    Create_Rele_SetHelp(relays, outputs);
    Create_Rele_SetParam();
    Make_Tables(relays, outputs);
    GB_RELE_Reles->setVisible(relays);
    if (relays) Create_Rele_Set_SG_Rele_Columns();
    GB_RELE_OK->setVisible(outputs);
    if (outputs) Create_Rele_Set_SG_OK_Columns();
    Place_Indicator(outputs);
    Set_Captions(outputs);
    chk_Rules_Empty->setVisible(Model_Has(ParamId::Rele_Extender));
    {
        const QSignalBlocker blocker(chk_Rules_Empty);
        chk_Rules_Empty->setChecked(m_rows.Hide_Unbound);
    }
    Bind_Fields();
    Request_Lay_Out();
}

void TPageRele::Create_Rele_SetHelp(bool HasRelays, bool HasOutputs) {
    Help::Set_Hint(this, HasRelays && HasOutputs ? 602 : HasRelays ? 600 : 601);
}

// The rows the model has, in the design's order: the siren, the panic loops, the tamper.
void TPageRele::Create_Rele_SetParam() {
    Show_Row(Rele_SirenaRadio, Model_Has(ParamId::Rele_SirenaRadio));
    pnl_Rele_SirenaRadio->setVisible(Model_Has(ParamId::Rele_SirenaRadio));
    CB_Rele_ActiveKTS->setVisible(Model_Has(ParamId::Rele_ActiveKTS));
    CB_Rele_ActiveTamper->setVisible(Model_Has(ParamId::Rele_ActiveTamper));
    GB_RELE_Param->setVisible(Model_Has(ParamId::Rele_SirenaRadio) ||
                              Model_Has(ParamId::Rele_ActiveKTS) ||
                              Model_Has(ParamId::Rele_ActiveTamper));
}

// The tables are made at the first build that needs them; later builds give them the model's
// rows, headings and list items, since their editors are the same for every model.
void TPageRele::Make_Tables(bool relays, bool outputs) {
    if (relays && m_grid == nullptr) {
        m_grid = Replace_Table<TReleSG>(m_table);
        m_grid->Set_Rows(m_rows);
        m_grid->viewport()->installEventFilter(this);
        Help::Set_Hint(m_grid, 610);
        Tracker().Watch(m_grid);
        Add_Editors(*m_grid, true);
    }
    if (outputs && m_okGrid == nullptr) {
        m_okGrid = Replace_Table<TOkSG>(m_okTable);
        m_okGrid->viewport()->installEventFilter(this);
        Help::Set_Hint(m_okGrid, 630);
        Tracker().Watch(m_okGrid);
        Add_Editors(*m_okGrid, false);
    }
}

void TPageRele::Add_Editors(TEditSG& grid, bool relays) {
    TPopupForm* type = relays ? grid.Add_Rele_List_Editor(nullptr, ColType)
                              : grid.Add_OK_List_Editor(nullptr, ColType);
    Help::Set_Hint(type->Editor(), relays ? 611 : 631);
    TPopupForm* time = grid.Add_Digit_Editor(nullptr, ColTime, 3);
    Help::Set_Hint(time->Editor(), relays ? 612 : 632);
    TEditorList* editors = grid.Add_Column_List(ColParts);
    TPopupForm* check = grid.Add_CheckList_Editor(editors, ColParts);
    TPopupForm* single = grid.Add_List_Editor(editors, ColParts);
    Help::Set_Hint(check->Editor(), relays ? 613 : 633);
    Help::Set_Hint(single->Editor(), relays ? 613 : 633);
    if (relays) {
        type->Set_Hide_Hook([this](TPopupForm& f) { RELE_SG_CB_Type_Exit(f); });
        time->Set_Hide_Hook([this](TPopupForm& f) { RELE_SG_ME_Delay_Exit(f); });
        check->Set_Hide_Hook([this](TPopupForm& f) { RELE_SG_CLB_Part_Exit(f); });
        single->Set_Hide_Hook([this](TPopupForm& f) { RELE_SG_LB_Part_Exit(f); });
    } else {
        type->Set_Hide_Hook([this](TPopupForm& f) { OK_SG_CB_Type_Exit(f); });
        time->Set_Hide_Hook([this](TPopupForm& f) { OK_SG_ME_Delay_Exit(f); });
        check->Set_Hide_Hook([this](TPopupForm& f) { OK_SG_CLB_Part_Exit(f); });
        single->Set_Hide_Hook([this](TPopupForm& f) { OK_SG_LB_Part_Exit(f); });
    }
}

void TPageRele::Create_Rele_Set_SG_Rele_Columns() {
    m_grid->Set_ColCount(ColCount);
    m_grid->Set_RowCount(Get_Rele_Count() + 1);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Create_Rele_Set_SG_Rele_NO();
    Create_Rele_Set_SG_Rele_TYPE();
    Create_Rele_Set_SG_Rele_TIME();
    Create_Rele_Set_SG_Rele_PART();
    Create_Rele_Set_SG_Rele_Calk();
}

void TPageRele::Create_Rele_Set_SG_Rele_NO() {
    m_grid->Set_Cells(ColLabel, 0, Header_Label());
    m_grid->Set_ColWidth(ColLabel, TableKit::Letters(*m_grid, Has_Expanders() ? 11 : 2) + 2);
}

void TPageRele::Create_Rele_Set_SG_Rele_TYPE() {
    m_grid->Set_Cells(ColType, 0, u"Тип реле"_s);
    m_typeMinWidth =
        TableKit::Letters(*m_grid, Item_Hint::Item_Name(Rele::Get_Text(4)).size() + 1) + 2;
    m_grid->Set_ColWidth(ColType, m_typeMinWidth);
    auto* types = m_grid->Find_Column_Control<TReleLB>(ColType);
    types->clear();
    for (const int row : Type_Rows())
        types->addItem(Rele::Get_Text(row));
}

void TPageRele::Create_Rele_Set_SG_Rele_TIME() {
    const QString header = Header_Time();
    m_grid->Set_Cells(ColTime, 0, header);
    m_timeWidth = TableKit::Letters(*m_grid, header.size());
    m_grid->Set_ColWidth(ColTime, m_timeWidth);
}

// Without the partition lists the column is gone and columns 1 and 2 share its width.
void TPageRele::Create_Rele_Set_SG_Rele_PART() {
    const bool parts = Model_Has(ParamId::Rele_Parts);
    m_grid->setColumnHidden(ColParts - m_grid->FixedCols(), !parts);
    m_share = {.Due = !parts};
    if (!parts) return;
    m_grid->Set_Cells(ColParts, 0, u"Разделы"_s);
    // Room beside the column for the scroll bar, and for the output table's when it is there.
    const int room = Model_Has(ParamId::OK) ? 40 : 20;
    m_grid->Set_ColWidth(ColParts, std::max(TableKit::Letters(*m_grid, 20) - room, 20));
    Fill_Part_Lists(*m_grid);
}

// The check list names the partitions, the single-choice list numbers them.
void TPageRele::Fill_Part_Lists(TEditSG& grid) {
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
    if (m_grid == nullptr || !Model_Has(ParamId::Rele)) return;
    TableKit::Fill_With_Share(*m_grid, m_share, {{ColTime, m_timeWidth}}, ColType, m_typeMinWidth,
                              m_typeMinWidth);
}

void TPageRele::Create_Rele_Set_SG_OK_Columns() {
    m_okGrid->Set_ColCount(ColCount);
    m_okGrid->Set_RowCount(Get_OK_Count() + 1);
    m_okGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_okGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Create_Rele_Set_SG_OK_NO();
    Create_Rele_Set_SG_OK_TYPE();
    Create_Rele_Set_SG_OK_TIME();
    Create_Rele_Set_SG_OK_PART();
    Create_Rele_Set_SG_OK_Calk();
}

void TPageRele::Create_Rele_Set_SG_OK_NO() {
    m_okGrid->Set_Cells(ColLabel, 0, Has_Expanders() ? u"№(Р-ОК)"_s : u"№"_s);
    m_okGrid->Set_ColWidth(ColLabel, TableKit::Letters(*m_okGrid, Has_Expanders() ? 11 : 2) + 2);
    for (int row = 1; row < m_okGrid->RowCount(); ++row)
        m_okGrid->Set_Cells(ColLabel, row, QString::number(row));
}

void TPageRele::Create_Rele_Set_SG_OK_TYPE() {
    m_okGrid->Set_Cells(ColType, 0, u"Тип OK"_s);
    m_okTypeMinWidth =
        TableKit::Letters(*m_okGrid, Item_Hint::Item_Name(OK::Get_Text(2)).size() + 1) + 2;
    m_okGrid->Set_ColWidth(ColType, m_okTypeMinWidth);
    auto* types = m_okGrid->Find_Column_Control<TOkLB>(ColType);
    types->clear();
    for (const int row : Oks::Type_Rows())
        types->addItem(OK::Get_Text(row));
}

void TPageRele::Create_Rele_Set_SG_OK_TIME() {
    const QString header = u"Время работы(сек.)"_s;
    m_okGrid->Set_Cells(ColTime, 0, header);
    m_okGrid->Set_ColWidth(ColTime, TableKit::Letters(*m_okGrid, header.size()));
}

void TPageRele::Create_Rele_Set_SG_OK_PART() {
    m_okGrid->Set_Cells(ColParts, 0, u"Разделы"_s);
    m_okGrid->Set_ColWidth(ColParts, TableKit::Letters(*m_okGrid, 22));
    Fill_Part_Lists(*m_okGrid);
}

void TPageRele::Create_Rele_Set_SG_OK_Calk() {
    if (m_okGrid != nullptr && Model_Has(ParamId::OK))
        TableKit::Fill_Column(*m_okGrid, ColType, m_okTypeMinWidth);
}

void TPageRele::Recalk_Rele() {
    Create_Rele_Set_SG_Rele_Calk();
    Create_Rele_Set_SG_OK_Calk();
}

// With control outputs the external indicator sits beside their table; otherwise it stays on
// (or goes back to) the indication page.
void TPageRele::Place_Indicator(bool outputs) {
    QWidget* group = m_indic.GB_Indic_IndExt;
    QWidget* home = outputs ? pnl_RELE_OK_Param : static_cast<QWidget*>(&m_indic);
    if (group->parentWidget() == home) return;
    const bool shown = !group->isHidden();
    group->setParent(home);
    if (outputs) pnl_RELE_OK_Param->layout()->addWidget(group);
    group->setVisible(shown);
}

void TPageRele::Set_Captions(bool outputs) {
    GB_RELE_Param->setTitle(outputs ? u"Параметры работы реле и ОК"_s : u"Параметры работы реле"_s);
    CB_Rele_ActiveTamper->setText(outputs ? u"Активация реле и ОК при нарушении тампера"_s
                                          : u"Активация реле при нарушении тампера"_s);
    CB_Rele_ActiveKTS->setText(outputs ? u"Активация реле и ОК при нарушении шлейфа КТС"_s
                                       : u"Активация реле при нарушении шлейфа КТС"_s);
    Fit_Button(CB_Rele_ActiveTamper);
    Fit_Button(CB_Rele_ActiveKTS);
}

void TPageRele::Bind_Fields() {
    if (Model_Has(ParamId::Rele_SirenaRadio))
        Bind_Combo(Rele_SirenaRadio.Edit, &Doc::Get_Rele_SirenaRadio, &Doc::Set_Rele_SirenaRadio);
    if (Model_Has(ParamId::Rele_ActiveKTS))
        Bind_Check(CB_Rele_ActiveKTS, &Doc::Get_Rele_ActiveKTS, &Doc::Set_Rele_ActiveKTS);
    if (Model_Has(ParamId::Rele_ActiveTamper))
        Bind_Check(CB_Rele_ActiveTamper, &Doc::Get_Rele_ActiveTamper, &Doc::Set_Rele_ActiveTamper);
}

void TPageRele::Lay_Out() {
    if (!pnl_Rele_SirenaRadio->isHidden()) {
        const int height = Place_Row(5, 0, -(GB_RELE_Param->width() - 30), Rele_SirenaRadio);
        pnl_Rele_SirenaRadio->setFixedHeight(height);
    }
}

bool TPageRele::eventFilter(QObject* watched, QEvent* event) {
    if (TableKit::Viewport_Sized(m_grid, watched, event) ||
        TableKit::Viewport_Sized(m_okGrid, watched, event))
        Tab_ReleResize();
    return T_Page::eventFilter(watched, event);
}

// --- document to tables -----------------------------------------------------------------

void TPageRele::Redraw_() {
    T_Page::Redraw_();
    Redraw_Rele();
    Redraw_OK();
}

void TPageRele::Redraw_Rele() {
    if (!Model_Has(ParamId::Rele)) return;
    Redraw_Reles_Calk_Rule();
    Redraw_Reles_Table();
}

void TPageRele::Redraw_Reles_Calk_Rule() {
    Config().Calk_Rele_Extenders();
}

void TPageRele::Redraw_Reles_Table() {
    if (m_grid == nullptr || !Model_Has(ParamId::Rele)) return;
    if (Model_Has(ParamId::Rele_Extender))
        Redraw_Reles_Table_Rule();
    else
        Redraw_Reles_Table_Rele();
    m_grid->viewport()->update();
}

void TPageRele::Redraw_Reles_Table_Rele() {
    chk_Rules_Empty->hide();
    m_grid->Set_RowCount(Get_Rele_Count() + 1);
    for (int row = 1; row < m_grid->RowCount(); ++row)
        Draw_Row(row, row);
}

void TPageRele::Redraw_Reles_Table_Rule() {
    m_grid->Set_RowCount(m_rows.Row_Count() + 1);
    for (int row = 1; row < m_grid->RowCount(); ++row)
        Draw_Row(row, Rele_Of_Row(row));
}

void TPageRele::Draw_Row(int Row, qint32 N) {
    const TRow cells = Row_Cells(Config(), N);
    m_grid->Set_Cells(ColLabel, Row, cells.Label);
    TableKit::Put(*m_grid, ColType, Row, cells.Type, &TReleLB::staticMetaObject);
    TableKit::Put(*m_grid, ColTime, Row, cells.Time, &TEditDigit::staticMetaObject);
    if (!Model_Has(ParamId::Rele_Parts)) return;
    const QMetaObject* editor =
        cells.Parts_Editor == TPartsEditor::Single  ? &TEditLB::staticMetaObject
        : cells.Parts_Editor == TPartsEditor::Check ? &TEditCLB::staticMetaObject
                                                    : nullptr;
    TableKit::Put(*m_grid, ColParts, Row, cells.Parts, editor);
}

void TPageRele::Redraw_OK() {
    if (m_okGrid == nullptr || !Model_Has(ParamId::OK)) return;
    for (int row = 1; row < m_okGrid->RowCount(); ++row)
        Draw_OK_Row(row);
    m_okGrid->viewport()->update();
}

void TPageRele::Draw_OK_Row(int Row) {
    const TRow cells = Oks::Row_Cells(Config(), Row);
    TableKit::Put(*m_okGrid, ColType, Row, cells.Type.Text, &TOkLB::staticMetaObject);
    TableKit::Put(*m_okGrid, ColTime, Row, cells.Time, &TEditDigit::staticMetaObject);
    TableKit::Put(*m_okGrid, ColParts, Row, cells.Parts,
                  cells.Parts_Editor == TPartsEditor::Single ? &TEditLB::staticMetaObject
                                                             : &TEditCLB::staticMetaObject);
    if (Row == 1)
        Redraw_OK_EXT_IND_Enable(OK::Get_Row_By_Value(Config().Get_OK_Type(1)) ==
                                 Oks::RowIndicator);
}

void TPageRele::Redraw_OK_EXT_IND_Enable(bool Enabled) {
    m_indic.GB_Indic_IndExt->setEnabled(Enabled);
    Enable_Row(m_indic.Indic_ExtIndic, Enabled);
    Enable_Row(m_indic.Indic_ExtIndicOff, Enabled);
}

// --- the hide switch and fixes ----------------------------------------------------------

void TPageRele::Set_Hide_Unbound(bool hide) {
    m_rows.Hide_Unbound = hide;
    const QSignalBlocker blocker(chk_Rules_Empty);
    chk_Rules_Empty->setChecked(hide);
}

void TPageRele::Rules_Empty_Click() {
    Set_Hide_Unbound(chk_Rules_Empty->isChecked());
    Redraw_Reles_Calk_Rule();
    Redraw_Reles_Table();
}

bool TPageRele::Select_Rele(qint32 N, int Col) {
    if (m_grid == nullptr || N < 1 || N > Get_Rele_Last()) return false;
    if (Rele_Row(N) == 0) {
        Set_Hide_Unbound(false);
        Redraw_Reles_Calk_Rule();
        Redraw_Reles_Table();
    }
    return TableKit::Select_Cell(*m_grid, Col, Rele_Row(N), ColType, ColCount - 1);
}

QWidget* TPageRele::Go_To(const Checks::TCheckFailure& Failure) {
    if (Failure.Control != u"SG_Reles"_s) return T_Page::Go_To(Failure);
    Select_Rele(Failure.Item, Failure.Col);
    return m_grid;
}

// --- cell savers ------------------------------------------------------------------------

void TPageRele::Reles_SaveType(int Row, int ListPosition) {
    const qint32 N = Rele_Of_Row(Row);
    std::vector<qint32> keys;
    Save_Type(Config(), N, Rele::Get_Row_By_Number(ListPosition), &keys);
    Draw_Row(Row, N);
    for (const qint32 key : keys)
        if (m_keys != nullptr) m_keys->Keys_SaveParts(key, Config().Get_Key_Parts(key));
}

void TPageRele::Reles_SaveDelay(int Row, qint32 Seconds) {
    const qint32 N = Rele_Of_Row(Row);
    Save_Delay(Config(), N, Seconds);
    Draw_Row(Row, N);
}

void TPageRele::Reles_SaveParts(int Row, const TSet256& Parts) {
    const qint32 N = Rele_Of_Row(Row);
    Save_Parts(Config(), N, Parts);
    Draw_Row(Row, N);
}

void TPageRele::Oks_SaveType(int Row, int ListPosition) {
    Oks::Save_Type(Config(), Row, OK::Get_Row_By_Number(ListPosition));
    Draw_OK_Row(Row);
}

void TPageRele::OKs_SaveDelay(int Row, qint32 Seconds) {
    Oks::Save_Delay(Config(), Row, Seconds);
    Draw_OK_Row(Row);
}

void TPageRele::Oks_SaveParts(int Row, const TSet256& Parts) {
    Oks::Save_Parts(Config(), Row, Parts);
    Draw_OK_Row(Row);
}

// --- editor hide hooks: store into the row the editor was opened on --------------------

void TPageRele::RELE_SG_CB_Type_Exit(TPopupForm& Sender) {
    if (const int item = TableKit::Accepted_Item(Sender); item >= 0)
        Reles_SaveType(Sender.Row(), item + 1);
}

void TPageRele::RELE_SG_ME_Delay_Exit(TPopupForm& Sender) {
    if (const auto text = TableKit::Accepted_Text(Sender))
        Reles_SaveDelay(Sender.Row(), Parse_Digits(*text).value_or(0));
}

// One partition; Esc or a click elsewhere leaves the relay as it was.
void TPageRele::RELE_SG_LB_Part_Exit(TPopupForm& Sender) {
    if (const int item = TableKit::Accepted_Item(Sender); item >= 0)
        Reles_SaveParts(Sender.Row(), TableKit::Single(item + 1));
}

void TPageRele::RELE_SG_CLB_Part_Exit(TPopupForm& Sender) {
    if (const auto checked = TableKit::Accepted_Checks(Sender))
        Reles_SaveParts(Sender.Row(), *checked);
}

void TPageRele::OK_SG_CB_Type_Exit(TPopupForm& Sender) {
    if (const int item = TableKit::Accepted_Item(Sender); item >= 0)
        Oks_SaveType(Sender.Row(), item + 1);
}

void TPageRele::OK_SG_ME_Delay_Exit(TPopupForm& Sender) {
    if (const auto text = TableKit::Accepted_Text(Sender))
        OKs_SaveDelay(Sender.Row(), Parse_Digits(*text).value_or(0));
}

void TPageRele::OK_SG_LB_Part_Exit(TPopupForm& Sender) {
    if (const int item = TableKit::Accepted_Item(Sender); item >= 0)
        Oks_SaveParts(Sender.Row(), TableKit::Single(item + 1));
}

void TPageRele::OK_SG_CLB_Part_Exit(TPopupForm& Sender) {
    if (const auto checked = TableKit::Accepted_Checks(Sender))
        Oks_SaveParts(Sender.Row(), *checked);
}
