/*
 * Builds and fills the loops page: a loop table with mode, delay, alias and partition editors, the
 * alarm-fixing combo, the entry-message check and a common exit delay. Create_ gets the grid for
 * the model from m_loops.For_Model, sets its headings and hidden columns, shows the groups the
 * model has, rebinds the fields and sizes the columns. Redraw_ refreshes the bound fields, rebinds
 * the expander loops in the document, then resets and reports any loop whose type is invalid
 * before drawing its row. The hide switch reruns the rebinding and the table refill.
 * Recalk_Shleifs gives the mode column the width the others leave.
 */
#include "page_shleifs.h"

#include "comdeviceconfig.h"
#include "editlb.h"
#include "forms.h"
#include "help.h"
#include "itemhint.h"
#include "maskededits.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "shleif.h"
#include "shleifs_rows.h"
#include "shleifsg.h"
#include "tablekit.h"
#include "testlit.h"
#include "unit_setcolor.h"
#include "updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace u_DevCommand_Base;
using namespace Shleifs;

namespace {

// Built once on first use. Index 0 is auto-restore; index k from 1 to 9 fixes the loop in Alarm
// after k alarms.
const QStringList& Fix_Mode_Items() {
    static const QStringList items = {
        QStringLiteral("автовосстановление после устранения нарушения"),
        QStringLiteral("зафиксировать в Тревоге, после 1 Тревоги"),
        QStringLiteral("зафиксировать в Тревоге, после 2 Тревог"),
        QStringLiteral("зафиксировать в Тревоге, после 3 Тревог"),
        QStringLiteral("зафиксировать в Тревоге, после 4 Тревог"),
        QStringLiteral("зафиксировать в Тревоге, после 5 Тревог"),
        QStringLiteral("зафиксировать в Тревоге, после 6 Тревог"),
        QStringLiteral("зафиксировать в Тревоге, после 7 Тревог"),
        QStringLiteral("зафиксировать в Тревоге, после 8 Тревог"),
        QStringLiteral("зафиксировать в Тревоге, после 9 Тревог"),
    };
    return items;
}

// The short heading is used with expanders; Set_Up_Widths sizes the column to whichever form is
// returned.
QString Header_Delay() {
    return Has_Expanders() ? QStringLiteral("Зад(сек)") : QStringLiteral("Задержка(сек.)");
}

QString Header_Part() {
    return Has_Expanders() ? QStringLiteral("Разд") : QStringLiteral("Раздел");
}

} // namespace

TPageShleifs::TPageShleifs(T_ComDevice_Config& Config, QWidget* parent)
    : T_TablePage(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      gb_Shleifs(Named(new QGroupBox(QStringLiteral("Список шлейфов"), this), "gb_Shleifs")),
      cb_Shleifs_Empty(
          Named(new QCheckBox(QStringLiteral("Скрывать шлейфы без расширителей"), gb_Shleifs),
                "cb_Shleifs_Empty")),
      GB_Shleif_FixMode(
          Named(new QGroupBox(QStringLiteral("Фиксация и восстановление шлейфа"), this),
                "GB_Shleif_FixMode")),
      L_Shleif_AlarmRepeat(
          Named(new QLabel(QStringLiteral("Состояние шлейфа  "), GB_Shleif_FixMode),
                "L_Shleif_AlarmRepeat")),
      CB_Shleif_AlarmRepeat(Named(new QComboBox(GB_Shleif_FixMode), "CB_Shleif_AlarmRepeat")),
      CB_Shleif_EnterEnable(
          Named(new QCheckBox(QStringLiteral("Формировать сообщение \"ВХОД\" при нарушении шлейфа "
                                             "с задержкой"),
                              this),
                "CB_Shleif_EnterEnable")),
      pnl_Shleif_Param(Named(new QWidget(this), "pnl_Shleif_Param")),
      L_Shleif_ExitDelay1(
          Named(new QLabel(QStringLiteral("Задержка на выход (1..180):"), pnl_Shleif_Param),
                "L_Shleif_ExitDelay1")),
      E_Shleif_ExitDelay(Named(new QLineEdit(pnl_Shleif_Param), "E_Shleif_ExitDelay")),
      UD_Shleif_ExitDelay(Named(new TUpDown(pnl_Shleif_Param), "UD_Shleif_ExitDelay")),
      L_Shleif_ExitDelay2(
          Named(new QLabel(QStringLiteral("  сек."), pnl_Shleif_Param), "L_Shleif_ExitDelay2")),
      m_loops(*this, gb_Shleifs, Checks::TControlId::SG_Shleifs, ColCount - 1,
              [this](int row) { Draw_Row(row, m_loops.Item_Of_Row(row)); }) {
    // As on the relays page, the drawer maps each table row through Item_Of_Row before reading the
    // loop.
    setObjectName(QStringLiteral("Page_Shleifs"));
    // Shleif_Empty_Click: the switch rebinds the expander loops and refills the table.
    m_loops.Number_By(TTableRows::Loops(Config), cb_Shleifs_Empty, [this] {
        Redraw_Shleifs_Calk();
        Redraw_Shleifs_Table();
    });
    Set_Items(CB_Shleif_AlarmRepeat, Fix_Mode_Items());
    // Wide enough for four '8' digits plus 12 pixels, which holds the three-digit limit set below.
    E_Shleif_ExitDelay->setFixedWidth(
        E_Shleif_ExitDelay->fontMetrics().horizontalAdvance(QStringLiteral("8888")) + 12);
    TestLit::Set_Input_Class(E_Shleif_ExitDelay, TestLit::TInputClass::Digital);
    TestLit::Set_Max_Length(E_Shleif_ExitDelay, 3);
    UD_Shleif_ExitDelay->Set_Associate(E_Shleif_ExitDelay);
    // The up-down takes its own width but the edit's height, so the two line up.
    UD_Shleif_ExitDelay->setFixedSize(UD_Shleif_ExitDelay->sizeHint().width(),
                                      E_Shleif_ExitDelay->sizeHint().height());
    Build_Layout();
    Attach_Hints();
    Own({cb_Shleifs_Empty});
    Tracker().Watch_Children(this);
}

void TPageShleifs::Build_Layout() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(gb_Shleifs, 1);
    page->addWidget(GB_Shleif_FixMode);
    page->addWidget(CB_Shleif_EnterEnable);
    page->addWidget(pnl_Shleif_Param);
    auto* list = new QVBoxLayout(gb_Shleifs);
    list->addWidget(cb_Shleifs_Empty);
    list->addWidget(m_loops.Widget(), 1);
    auto* fix = new QHBoxLayout(GB_Shleif_FixMode);
    fix->addWidget(L_Shleif_AlarmRepeat);
    fix->addWidget(CB_Shleif_AlarmRepeat, 1);
    // The exit delay row has no spacing between its parts. A trailing stretch keeps them packed to
    // the left.
    auto* exit = new QHBoxLayout(pnl_Shleif_Param);
    exit->setContentsMargins(10, 5, 10, 5);
    exit->setSpacing(0);
    for (QWidget* w :
         {static_cast<QWidget*>(L_Shleif_ExitDelay1), static_cast<QWidget*>(E_Shleif_ExitDelay),
          static_cast<QWidget*>(UD_Shleif_ExitDelay), static_cast<QWidget*>(L_Shleif_ExitDelay2)})
        exit->addWidget(w);
    exit->addStretch();
    for (QLabel* label : {L_Shleif_AlarmRepeat, L_Shleif_ExitDelay1, L_Shleif_ExitDelay2})
        Unit_SetColor::Set_Control_Color(label, Unit_SetColor::TColorMode::Normal);
    // Each label is tied to the control it describes, so focus goes to the combo or the edit.
    Focus::Set_Focus_Control(L_Shleif_AlarmRepeat, CB_Shleif_AlarmRepeat);
    Focus::Set_Focus_Control(L_Shleif_ExitDelay1, E_Shleif_ExitDelay);
    Focus::Set_Focus_Control(L_Shleif_ExitDelay2, E_Shleif_ExitDelay);
}

void TPageShleifs::Attach_Hints() {
    Help::Set_Hint(this, 500);
    for (QWidget* w : {static_cast<QWidget*>(L_Shleif_AlarmRepeat),
                       static_cast<QWidget*>(CB_Shleif_AlarmRepeat)})
        Help::Set_Hint(w, 520);
    Help::Set_Hint(CB_Shleif_EnterEnable, 521);
    for (QWidget* w :
         {static_cast<QWidget*>(L_Shleif_ExitDelay1), static_cast<QWidget*>(E_Shleif_ExitDelay),
          static_cast<QWidget*>(UD_Shleif_ExitDelay), static_cast<QWidget*>(L_Shleif_ExitDelay2)})
        Help::Set_Hint(w, 522);
}

// --- building ---------------------------------------------------------------------------

void TPageShleifs::Create_() {
    // A model without loop modes gets no bindings, and the page's widgets stay as they were.
    if (!Model_Has(ParamId::Shleif_Mode)) {
        Fields().Clear();
        return;
    }
    // Made at a build for another model: the type list and the partition column follow it.
    TShleifSG& grid = m_loops.For_Model(
        {.Help = 510}, [this](TShleifSG& made) { Add_Editors(made); }, true);
    Set_Up_Columns(grid);
    GB_Shleif_FixMode->setVisible(Model_Has(ParamId::AlarmRepeat));
    CB_Shleif_EnterEnable->setVisible(Model_Has(ParamId::EnterEnable));
    m_loops.Show_Switch(Has_Expanders());
    pnl_Shleif_Param->setVisible(Has_Common_Exit());
    Bind_Fields();
    // Widths come after binding and after the partition column's visibility is set.
    Set_Up_Widths(grid);
}

void TPageShleifs::Set_Up_Columns(TShleifSG& Grid) {
    Grid.Set_ColCount(ColCount);
    // Row 0 holds the headings. With expanders, Redraw_Shleifs_Table resizes the rows from the
    // binding list.
    Grid.Set_RowCount(Get_Shleif_Count() + 1);
    Grid.Set_Cells(ColLabel, 0, Has_Expanders() ? QStringLiteral("№(Р-Ш)") : QStringLiteral("№"));
    Grid.Set_Cells(ColType, 0, QStringLiteral("Тип шлейфа"));
    Grid.Set_Cells(ColDelay, 0, Header_Delay());
    Grid.Set_Cells(ColName, 0, QStringLiteral("Псевдоним"));
    Grid.Set_Cells(ColPart, 0, Header_Part());
    // The grid index is converted to a view column by subtracting the fixed columns.
    Grid.setColumnHidden(ColPart - Grid.FixedCols(), !Has_Loop_Parts());
}

void TPageShleifs::Set_Up_Widths(TShleifSG& Grid) {
    const auto letters = [&Grid](qsizetype count) { return TableKit::Letters(Grid, count); };
    // Small transmitters size the mode column to list item 6's name, other models to item 5's,
    // less 3 letters.
    const int typeRow = Is_Small_Transmitter() ? 6 : 5;
    // Column 1 then takes the rest of the width, but never less than a name column.
    m_typeMinWidth = letters(10);
    Grid.Set_ColWidth(ColLabel, letters(Has_Expanders() ? 11 : 3) + 2);
    Grid.Set_ColWidth(ColType, letters(Item_Hint::Item_Name(Shleif::Get_Text(typeRow)).size() - 3));
    Grid.Set_ColWidth(ColDelay, letters(Header_Delay().size()));
    Grid.Set_ColWidth(ColName, letters(10));
    Grid.Set_ColWidth(ColPart, letters(Header_Part().size()));
    // Runs last because the fill depends on all the other widths set above.
    Recalk_Shleifs();
}

// Each store writes the loop the row shows and draws the row again: a new type brings its
// delay and partition with it.
void TPageShleifs::Add_Editors(TShleifSG& Grid) {
    // item is zero-based; the item+1 below is the one-based number Shleif::Get_Row_By_Number
    // expects.
    TPopupForm* type = m_loops.Edit_Column(
        Grid.Add_Shleif_List_Editor(nullptr, ColType), 511, TableKit::Accepted_Item,
        [this](int row, int item) {
            // No such item: nothing chosen.
            if (const int image = Shleif::Get_Row_By_Number(item + 1); image != 0)
                m_loops.Save(row, Save_Type, image);
        });
    auto* types = static_cast<TEditLB*>(type->Editor());
    // Items are added in number order, so list position p always holds number p+1. Choosing item
    // 2, for example, stores the row of number 3.
    for (int k = 1; k <= Shleif::Get_Count(); ++k)
        types->addItem(Shleif::Get_Text(Shleif::Get_Row_By_Number(k)));
    // The delay edit takes up to three digits.
    m_loops.Edit_Column(Grid.Add_Digit_Editor(nullptr, ColDelay, 3), 512, TableKit::Accepted_Number,
                        Save_Delay);
    // Aliases take up to 10 characters. The hint is 514 on models with SMS and 513 otherwise.
    m_loops.Edit_Column(Grid.Add_Text_Editor(nullptr, ColName, 10),
                        Model_Has(ParamId::SMS) ? 514 : 513, TableKit::Accepted_Text, Save_Name);
    // Without loop partitions no partition editor is made, matching the hidden column.
    if (!Has_Loop_Parts()) return;
    TPopupForm* part = m_loops.Edit_Column(
        Grid.Add_List_Editor(nullptr, ColPart), 515, TableKit::Accepted_Item,
        [this](int row, int item) { m_loops.Save(row, Save_Part, qint32{item + 1}); });
    auto* parts = static_cast<TEditLB*>(part->Editor());
    for (qint32 p = 1; p <= Get_Part_Count(); ++p)
        parts->addItem(QString::number(p));
}

void TPageShleifs::Bind_Fields() {
    // Cleared first so a rebuild does not keep the previous model's bindings alongside the new
    // ones.
    Fields().Clear();
    Bind_Table(ParamId::Shleif_Mode, m_loops);
    // The exit delay is bound with its limit getter as well as its getter and setter.
    if (Has_Common_Exit())
        Bind_Int(ParamId::Exit_Delay,
                 {.Edit = E_Shleif_ExitDelay,
                  .UpDown = UD_Shleif_ExitDelay,
                  .Caption = L_Shleif_ExitDelay1,
                  .Unit = L_Shleif_ExitDelay2},
                 &Doc::Get_Shleif_ExitDelay, &Doc::Set_Shleif_ExitDelay,
                 &Doc::Get_Shleif_ExitDelay_Limit);
    if (Model_Has(ParamId::EnterEnable))
        Bind_Check(ParamId::EnterEnable, {.Edit = CB_Shleif_EnterEnable},
                   &Doc::Get_Shleif_EnterEnable, &Doc::Set_Shleif_EnterEnable);
    if (Model_Has(ParamId::AlarmRepeat))
        Bind_Combo(ParamId::AlarmRepeat,
                   {.Edit = CB_Shleif_AlarmRepeat, .Caption = L_Shleif_AlarmRepeat},
                   &Doc::Get_Shleif_AlarmRepeat, &Doc::Set_Shleif_AlarmRepeat);
}

void TPageShleifs::Recalk_Shleifs() {
    if (SG_Shleifs() != nullptr && Model_Has(ParamId::Shleif_Mode))
        TableKit::Fill_Column(*SG_Shleifs(), ColType, m_typeMinWidth);
}

// --- document to table ------------------------------------------------------------------

void TPageShleifs::Redraw_() {
    T_TablePage::Redraw_();
    // A fixing mode the list lacks shows as the first item and is stored so.
    if (Model_Has(ParamId::AlarmRepeat) && CB_Shleif_AlarmRepeat->currentIndex() < 0) {
        // Signals are blocked, so moving the combo to item 0 does not itself fire its change
        // handlers.
        const QSignalBlocker blocker(CB_Shleif_AlarmRepeat);
        CB_Shleif_AlarmRepeat->setCurrentIndex(0);
    }
    // Bindings are recomputed before the table, because the rows are numbered from them.
    Redraw_Shleifs_Calk();
    Redraw_Shleifs_Table();
}

void TPageShleifs::Redraw_Shleifs_Calk() {
    Config().Calk_Shleif_Extenders();
}

void TPageShleifs::Redraw_Shleifs_Table() {
    TShleifSG* grid = SG_Shleifs();
    if (grid == nullptr || !Model_Has(ParamId::Shleif_Mode)) return;
    // Without expanders the row count stays as Set_Up_Columns set it, one row per loop plus the
    // heading.
    if (Has_Expanders()) grid->Set_RowCount(m_loops.Rows()->Row_Count() + 1);
    for (int row = 1; row < grid->RowCount(); ++row) {
        const qint32 N = m_loops.Item_Of_Row(row);
        // Each loop whose type gets reset raises its own error message while the table redraws.
        if (Reset_Invalid_Type(Config(), N))
            Forms::Show_Error(Invalid_Type_Message(N), Invalid_Type_Recommendation(N), false, true);
        // Drawn after the reset, so the row shows the type the document now holds.
        Draw_Row(row, N);
    }
    grid->viewport()->update();
}

void TPageShleifs::Draw_Row(int Row, qint32 N) {
    TShleifSG& grid = *SG_Shleifs();
    const TRow cells = Row_Cells(Config(), N);
    grid.Set_Cells(ColLabel, Row, cells.Label);
    TableKit::Put(grid, ColType, Row, cells.Type, &TShleifLB::staticMetaObject);
    TableKit::Put(grid, ColDelay, Row, cells.Delay, &TEditDigit::staticMetaObject);
    TableKit::Put(grid, ColName, Row, cells.Name, &TEditText::staticMetaObject);
    // The partition cell is filled only when the column exists for this model.
    if (Has_Loop_Parts()) TableKit::Put(grid, ColPart, Row, cells.Part, &TEditLB::staticMetaObject);
    grid.viewport()->update();
}
