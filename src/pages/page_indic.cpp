/*
 * Builds the indication page: four group boxes whose rows come from constexpr tables, each row
 * naming its document parameter and how it reads and writes it, plus two rows the page makes
 * itself, the standby period and the siren's partitions. Create_ refills the partition lists for
 * the model and rebinds the fields, Lay_Out stacks the groups from the top, and Redraw_ refreshes
 * the dependent states after the base redraw. The siren's partitions sit in a one-cell grid
 * painted by a delegate; Enter or a double click opens a pop-up check list over it, and whenever
 * that list hides, PARTS_CLB_Exit stores the ticked items and rewrites the cell. One event filter
 * sends the grid's and the list's keys and mouse events to the handlers.
 */
#include "page_indic.h"

#include "checklistbox.h"
#include "comdeviceconfig.h"
#include "help.h"
#include "indic_rows.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "parselist.h"
#include "popuplist.h"
#include "screenfit.h"
#include "unit_setcolor.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using u_DevCommand_Base::Get_Part_Count;

// Parsing is left to Parse_List; the siren's list is ticked with ',' between items and '-' marking
// ranges.
void Set_CheckListBox(const QString& Text, QChar ItemSep, TCheckListBox& CheckList,
                      QChar RangeSep) {
    Parse_List(Text, ItemSep, RangeSep, CheckList);
}

// Any non-empty text ticks the box, whatever it says.
void Set_CheckBox(const QString& Text, QAbstractButton& CheckBox) {
    CheckBox.setChecked(!Text.isEmpty());
}

namespace {

// Paints the siren's one cell through the page's painter.
class TSirenaCell final : public QStyledItemDelegate {
public:
    // Parented to the grid, so the delegate goes when the grid does.
    TSirenaCell(const TPageIndic& page, QTableWidget& grid)
        : QStyledItemDelegate(&grid), m_page(page), m_grid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex&) const override {
        // The selection colour shows only while the grid has focus, so the cell looks plain once
        // focus leaves.
        const bool selected = (option.state & QStyle::State_Selected) && m_grid.hasFocus();
        // The grid has one cell, so the index is not needed; the page paints it from the item's
        // text.
        m_page.SG_Indic_Sirena_Parts_DrawCell(*painter, option.rect, selected);
    }

private:
    const TPageIndic& m_page;
    const QTableWidget& m_grid;
};

QTableWidget* Make_Sirena_Grid(QWidget* parent) {
    auto* grid = new QTableWidget(1, 1, parent);
    grid->setObjectName(u"SG_Indic_Sirena_Parts"_s);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // The one column stretches to the grid's whole width.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    // The item must exist before its text is set, and the current cell lets key presses land on
    // it.
    grid->setItem(0, 0, new QTableWidgetItem());
    grid->setCurrentCell(0, 0);
    // A row is the font's height plus 6 px; the grid is exactly one row tall plus its frame top
    // and bottom.
    const int row = grid->fontMetrics().height() + 6;
    grid->verticalHeader()->setDefaultSectionSize(row);
    // Wide enough for two columns of "Раздел 16" in the list it opens.
    grid->resize(grid->fontMetrics().horizontalAdvance(u"Раздел 16"_s) * 2 + 80,
                 row + 2 * grid->frameWidth());
    return grid;
}

// Yellow, in the grid's font, two columns, hidden until the grid opens it; a pop-up, so a
// click anywhere else closes it.
TCheckListBox* Make_Parts_List(QTableWidget* grid) {
    // Parented to the grid's parent, but the Popup flag makes it a window of its own.
    auto* list = new TCheckListBox(grid->parentWidget());
    list->setObjectName(u"PARTS_CLB"_s);
    list->setWindowFlags(Qt::Popup);
    list->hide();
    Unit_SetColor::Set_Control_Color(list, Unit_SetColor::TColorMode::Given, clYellow);
    list->setFont(grid->font());
    // Items fill a column top to bottom, then wrap into the next; the edit sizes them so that at
    // most 8 rows fit, giving two columns.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Help::Set_Hint(list, 333);
    return list;
}

namespace P = ParamId;
using namespace RowTable;

// The standby message: its box is ticked for a period above 0 and writes nothing itself; the
// period, a row of the page's own, writes 0 for an unticked box.
constexpr auto Duty_Rows = std::to_array<TRow>({
    {.Stem = "Indic_DutyActive",
     .Look = {.Kind = TKind::Check,
              .Caption = u"Функция формирования сообщения активна ",
              .Help = 311,
              .Label = true},
     .Param = P::DutyDelay,
     .Get = [](const Doc& doc, qint32) { return qint32{doc.Get_Indic_DutyDelay() > 0}; },
     .Set = [](Doc&, qint32, qint32) { return false; }},
    {.Stem = "Indic_DutyDelay", .Look = {.Kind = TKind::Hand}, .Param = P::DutyDelay},
});

// A switch-off time the list cannot show keeps its value.
constexpr auto IndExt_Rows = std::to_array<TRow>({
    {.Stem = "Indic_ExtIndic",
     .Look = {.Caption = u"Сброс индикации \"памяти тревог\" после снятия через",
              .Unit = u" секунд ",
              .Help = 321,
              .Max_Length = 3,
              .UpDown = true},
     .Param = P::ExtIndic,
     .Get = Get<&Doc::Get_Indic_ExtIndic>,
     .Set = Set<&Doc::Set_Indic_ExtIndic>,
     .Limit = &Doc::Get_Indic_ExtIndic_Limit},
    {.Stem = "Indic_ExtIndicOff",
     .Look = {.Kind = TKind::Combo,
              .Caption = u"Режим работы после постановки на охрану",
              .Help = 322,
              .Items = {u"Включен всегда", u"Гашение через 5 сек", u"Гашение через 15 сек",
                        u"Гашение через 30 сек", u"Гашение через 60 сек", u"Гашение через 120 сек",
                        u"Гашение через 180 сек"}},
     .Param = P::ExtIndicOff,
     .Get = [](const Doc& doc,
               qint32) { return qint32{Indic::Switch_Off_Item(doc.Get_Indic_ExtIndicOff())}; },
     .Set =
         [](Doc& doc, qint32, qint32 item) {
             // An item without a time gives no value; then Set reports false and nothing is
             // written.
             const std::optional<qint32> time = Indic::Switch_Off_Value(item);
             return time && doc.Set_Indic_ExtIndicOff(*time);
         }},
    // Its items are the model's partitions (Create_).
    {.Stem = "Indic_Zone",
     .Look = {.Kind = TKind::Combo, .Caption = u"Привязка к разделу", .Help = 323, .Width = 10},
     .Param = P::Indic_Zone,
     .Get = Get<&Doc::Get_Indic_Zone>,
     .Set = Set<&Doc::Set_Indic_Zone>,
     .First = 1},
});

// The siren's partitions are a row of the page's own: a one-cell grid with its check list.
constexpr auto Signal_Rows = std::to_array<TRow>({
    {.Stem = "Indic_IntZummer",
     .Look = {.Kind = TKind::Track,
              .Caption = u"Громкость встроенного зуммера (выкл,1..4)",
              .Help = 331,
              .Max = 4},
     .Param = P::IntZummer,
     .Get = Get<&Doc::Get_Indic_IntZummer>,
     .Set = Set<&Doc::Set_Indic_IntZummer>},
    {.Stem = "Indic_ExtZummer",
     .Look =
         {.Kind = TKind::Check, .Caption = u"Внешний зуммер включен", .Help = 332, .Label = true},
     .Param = P::ExtZummer,
     .Get = Get<&Doc::Get_Indic_ExtZummer>,
     .Set = Set<&Doc::Set_Indic_ExtZummer>},
    {.Stem = "Indic_Sirena",
     .Look = {.Caption = u"Время работы сирены (1..999,  0 - выключена)",
              .Unit = u" секунд",
              .Help = 334,
              .Max_Length = 3,
              .UpDown = true},
     .Param = P::Sirena,
     .Get = Get<&Doc::Get_Indic_Sirena>,
     .Set = Set<&Doc::Set_Indic_Sirena>,
     .Limit = &Doc::Get_Indic_Sirena_Limit},
    {.Stem = "Indic_Sirena_Parts", .Look = {.Kind = TKind::Hand}, .Param = P::Sirena_Parts},
    {.Stem = "Indic_SirenaRadio",
     .Look = {.Kind = TKind::Combo,
              .Caption = u"Сирена при неисправности радиодатчика",
              .Help = 337,
              .Items = {u"Включать всегда", u"Включать при взятом разделе", u"Не включать"}},
     .Param = P::SirenaRadio,
     .Get = Get<&Doc::Get_Indic_SirenaRadio>,
     .Set = Set<&Doc::Set_Indic_SirenaRadio>},
    {.Stem = "Indic_Mode",
     .Look = {.Kind = TKind::Combo,
              .Caption = u"Режим работы индикации на корпусе",
              .Help = 336,
              .Items = {u"Включена всегда", u"Гашение через 30 сек."}},
     .Param = P::Indic_Mode,
     .Get = Get<&Doc::Get_Indic_Mode>,
     .Set = Set<&Doc::Set_Indic_Mode>},
    {.Stem = "Indic_DropKTS_Time",
     .Look = {.Caption = u"Время индикации тревоги КТС (1..999,  0 - индикации нет)",
              .Unit = u" секунд",
              .Help = 338,
              .Max_Length = 3,
              .UpDown = true},
     .Param = P::DropKTS_Time,
     .Get = Get<&Doc::Get_Indic_DropKTS_Time>,
     .Set = Set<&Doc::Set_Indic_DropKTS_Time>,
     .Limit = &Doc::Get_Indic_DropKTS_Time_Limit},
});

// Bound only on models with ExtKbd_Mode (Bind_Fields).
constexpr auto ExtKbd_Rows = std::to_array<TRow>({
    {.Stem = "Indic_ExtKbd_Mode",
     .Look = {.Kind = TKind::Combo,
              .Caption = u"Тип отображаемой информации",
              .Help = 339,
              .Items = {u"шлейфы", u"разделы"}},
     .Param = P::ExtKbd_Mode,
     .Get = Get<&Doc::Get_Indic_ExtKbd_Mode>,
     .Set = Set<&Doc::Set_Indic_ExtKbd_Mode>},
});

// Checked at compile time, so a broken table fails the build rather than the page.
static_assert(Rows_Sound(Duty_Rows) && Rows_Sound(IndExt_Rows) && Rows_Sound(Signal_Rows) &&
                  Rows_Sound(ExtKbd_Rows),
              "Every row of a group has a stem of its own and says how it reaches its value");

} // namespace

// Each group is made before the rows placed in it, and the siren grid before its row and before
// PARTS_CLB, which takes the grid's parent and font.
TPageIndic::TPageIndic(T_ComDevice_Config& Config, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      GB_Indic_DutyMode(Make_Group(this, "GB_Indic_DutyMode",
                                   u"Параметры формирования сообщения \"Дежурный режим\" "_s, 310)),
      Indic_Duty_Rows(GB_Indic_DutyMode, Duty_Rows),
      Indic_DutyActive(Indic_Duty_Rows.Row<QCheckBox>(Index_Of(Duty_Rows, "Indic_DutyActive"))),
      Indic_DutyDelay(Edit_Row(GB_Indic_DutyMode, "Indic_DutyDelay",
                               {.Caption = u"Периодичность формирования сообщений (1-48) "_s,
                                .Unit = u" часов"_s,
                                .Help = 312,
                                .UpDown = true})),
      GB_Indic_IndExt(Make_Group(this, "GB_Indic_IndExt", u"Выносной индикатор"_s, 320)),
      Indic_IndExt_Rows(GB_Indic_IndExt, IndExt_Rows),
      Indic_ExtIndic(Indic_IndExt_Rows.Row<QLineEdit>(Index_Of(IndExt_Rows, "Indic_ExtIndic"))),
      Indic_ExtIndicOff(
          Indic_IndExt_Rows.Row<QComboBox>(Index_Of(IndExt_Rows, "Indic_ExtIndicOff"))),
      Indic_Zone(Indic_IndExt_Rows.Row<QComboBox>(Index_Of(IndExt_Rows, "Indic_Zone"))),
      GB_Indic_SignalAndInd(
          Make_Group(this, "GB_Indic_SignalAndInd", u"Индикация и сигнализация "_s, 330)),
      Indic_Signal_Rows(GB_Indic_SignalAndInd, Signal_Rows),
      Indic_IntZummer(Indic_Signal_Rows.Row<QSlider>(Index_Of(Signal_Rows, "Indic_IntZummer"))),
      Indic_ExtZummer(Indic_Signal_Rows.Row<QCheckBox>(Index_Of(Signal_Rows, "Indic_ExtZummer"))),
      Indic_Sirena(Indic_Signal_Rows.Row<QLineEdit>(Index_Of(Signal_Rows, "Indic_Sirena"))),
      SG_Indic_Sirena_Parts(Make_Sirena_Grid(GB_Indic_SignalAndInd)),
      Indic_Sirena_Parts(Control_Row(GB_Indic_SignalAndInd, SG_Indic_Sirena_Parts,
                                     "Indic_Sirena_Parts", u"Привязка сирены к разделам"_s, 333)),
      Indic_SirenaRadio(
          Indic_Signal_Rows.Row<QComboBox>(Index_Of(Signal_Rows, "Indic_SirenaRadio"))),
      Indic_Mode(Indic_Signal_Rows.Row<QComboBox>(Index_Of(Signal_Rows, "Indic_Mode"))),
      Indic_DropKTS_Time(
          Indic_Signal_Rows.Row<QLineEdit>(Index_Of(Signal_Rows, "Indic_DropKTS_Time"))),
      GB_Indic_ExtKbd(
          Make_Group(this, "GB_Indic_ExtKbd", u"Выносная клавиатура, подключаемая по ТМ "_s, 339)),
      Indic_ExtKbd_Rows(GB_Indic_ExtKbd, ExtKbd_Rows),
      Indic_ExtKbd_Mode(
          Indic_ExtKbd_Rows.Row<QComboBox>(Index_Of(ExtKbd_Rows, "Indic_ExtKbd_Mode"))),
      PARTS_CLB(Make_Parts_List(SG_Indic_Sirena_Parts)) {
    setObjectName(u"Page_Indic"_s);
    Help::Set_Hint(this, 300);
    SG_Indic_Sirena_Parts->setItemDelegate(new TSirenaCell(*this, *SG_Indic_Sirena_Parts));
    // The page-made period row takes its slot in the table, so it is stacked and ordered with the
    // others.
    Indic_Duty_Rows.Adopt(Index_Of(Duty_Rows, "Indic_DutyDelay"), Any_Row(Indic_DutyDelay));
    Indic_Signal_Rows.Adopt(Index_Of(Signal_Rows, "Indic_Sirena_Parts"),
                            Any_Row(Indic_Sirena_Parts));
    // Tab order is set after both page-made rows are adopted, so they take their places in it.
    Indic_Signal_Rows.Order_Tabs();
    Set_Minimum_Width(std::max(Natural_Width(Indic_DropKTS_Time), Natural_Width(Indic_ExtIndic)) +
                      40);
    Tracker().Watch_Children(this);
    // A click on these captions toggles their boxes.
    Focus::Set_Label_Action(Indic_DutyActive.Caption, [this] { L_Indic_DutyActive_Click(); });
    Focus::Set_Label_Action(Indic_ExtZummer.Caption, [this] { L_Indic_ExtZumm_Click(); });
    connect(Indic_DutyActive.Edit, &QCheckBox::clicked, this,
            [this] { CB_Indic_DutyActiveClick(); });
    connect(Indic_IntZummer.Edit, &QSlider::valueChanged, this,
            [this] { TB_Indic_IntZummerChange(); });
    connect(Indic_Zone.Edit, &QComboBox::activated, this, [this] { E_Indic_ZoneChange(); });
    // Filters go on both widget and viewport: mouse events reach the viewport, keys the widget.
    SG_Indic_Sirena_Parts->installEventFilter(this);
    SG_Indic_Sirena_Parts->viewport()->installEventFilter(this);
    PARTS_CLB->installEventFilter(this);
    PARTS_CLB->viewport()->installEventFilter(this);
}

// --- building ---------------------------------------------------------------------------

// The partition lists follow the model; refilling them writes nothing.
void TPageIndic::Create_() {
    // Item i stands for partition i+1, as E_Indic_ZoneChange stores it.
    Set_Items(Indic_Zone.Edit, Indic::Zone_Items(Get_Part_Count()));
    m_partsEditable = Has_Sirena_Parts();
    // Without partitions to offer, the cell only shows what the file holds.
    Enable_Row(Indic_Sirena_Parts, m_partsEditable);
    Fill_Parts_List();
    Set_Sirena_Hint();
    Bind_Fields();
    Request_Lay_Out();
}

void TPageIndic::Fill_Parts_List() {
    // Hiding first lets an open list store its ticks through PARTS_CLB_Exit before its items are
    // dropped.
    PARTS_CLB->hide();
    PARTS_CLB->clear();
    for (const QString& text : Indic::Sirena_Part_Items(Get_Part_Count())) {
        auto* item = new QListWidgetItem(text, PARTS_CLB);
        // Checks change through the page's own handlers only.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
}

// With the accelerometer the siren also sounds on a shock.
void TPageIndic::Set_Sirena_Hint() {
    // The help text of the siren row depends on the model having an accelerometer.
    Set_Row_Help(Indic_Sirena, Model_Has(ParamId::Accel) ? 335 : 334);
}

// Empty number edits store 0.
void TPageIndic::Bind_Fields() {
    // Cleared first, so each Create_ binds the fields afresh for the current model.
    Fields().Clear();
    const bool duty = Model_Has(ParamId::DutyDelay);
    Bind_Rows(Indic_Duty_Rows, duty);
    // The period is the page's own row, bound by hand, and only when the model has the message.
    if (duty) Bind_Duty();
    Bind_Rows(Indic_IndExt_Rows);
    Bind_Rows(Indic_Signal_Rows);
    // The cell is stored as its check list closes.
    if (Model_Has(ParamId::Sirena_Parts)) Bind_Hand(ParamId::Sirena_Parts, Indic_Sirena_Parts);
    Bind_Rows(Indic_ExtKbd_Rows, Model_Has(ParamId::ExtKbd_Mode));
}

// A period of 0 switches the message off: the box unticked, the default period shown greyed.
// Unloaded, an unticked box stores 0 and a ticked one the period shown.
void TPageIndic::Bind_Duty() {
    T_ComDevice_Config& doc = Config();
    const QCheckBox* active = Indic_DutyActive.Edit;
    In_Row(Fields().Int(
               Indic_DutyDelay.Edit, Indic_DutyDelay.UpDown,
               [&doc] {
                   const qint32 period = doc.Get_Indic_DutyDelay();
                   // Stored 0 shows the period from Get_Indic_DutyDelay_Limit(1), while the ticked
                   // box (Duty_Rows) reads 0 as unticked and Redraw_ greys the edit.
                   return period > 0 ? period : doc.Get_Indic_DutyDelay_Limit(1);
               },
               [&doc, active](qint32 period) {
                   // Read at unload: an unticked box stores 0 whatever the edit shows, a ticked
                   // one stores the period shown.
                   return doc.Set_Indic_DutyDelay(active->isChecked() ? period : 0);
               },
               [&doc](int which) { return doc.Get_Indic_DutyDelay_Limit(which); },
               Bind::TNoNumber::Zero),
           ParamId::DutyDelay, Indic_DutyDelay);
}

void TPageIndic::Add_Facts(Checks::TCheckFacts& Facts) const {
    // Only a model with the message can report a ticked box.
    Facts.Duty_Ticked = Model_Has(ParamId::DutyDelay) && Indic_DutyActive.Edit->isChecked();
}

// --- layout -----------------------------------------------------------------------------

// Without the standby message the groups stack from the top of the page.
void TPageIndic::Lay_Out() {
    // Groups are laid out from 5 px down, each 20 px narrower than the page.
    const int W = width();
    int y = Create_Indic_DUTY(Model_Has(ParamId::DutyDelay), 5, W - 20);
    // The external indicator group is stacked only while it is still a child of this page.
    if (GB_Indic_IndExt->parentWidget() == this) y += Create_Indic_Guard2(true, y + 5, W - 20);
    y += Create_Indic_Guard1(true, y + 5, W - 20);
    Create_Indic_ExtKbd(Model_Has(ParamId::ExtKbd_Mode), y + 5, W - 20);
    Fit_Minimum(
        Fixed_Width({GB_Indic_DutyMode, GB_Indic_IndExt, GB_Indic_SignalAndInd, GB_Indic_ExtKbd}));
}

int TPageIndic::Create_Indic_DUTY(bool Show, int Top, int Width) {
    return Stack_Group(GB_Indic_DutyMode, Indic_Duty_Rows, Show, Top, Width);
}

int TPageIndic::Create_Indic_Guard2(bool Show, int Top, int Width) {
    return Stack_Group(GB_Indic_IndExt, Indic_IndExt_Rows, Show, Top, Width);
}

int TPageIndic::Create_Indic_Guard1(bool Show, int Top, int Width) {
    return Stack_Group(GB_Indic_SignalAndInd, Indic_Signal_Rows, Show, Top, Width);
}

int TPageIndic::Create_Indic_ExtKbd(bool Show, int Top, int Width) {
    return Stack_Group(GB_Indic_ExtKbd, Indic_ExtKbd_Rows, Show, Top, Width);
}

// Every group of the page: its rows one under the other, lined up after its caption column.
int TPageIndic::Stack_Group(QWidget* Group, const TRowTable& Rows, bool Show, int Top, int Width) {
    // Build_Group gets the height of the group's rows, stacked under its caption column.
    return Build_Group(Group, Show, Top, Width, [&Rows](int) {
        TRowStack stack = TRowStack::Column(Rows.Caption_Column());
        Rows.Stack(stack);
        return stack.Height();
    });
}

// --- document to controls ---------------------------------------------------------------

void TPageIndic::Redraw_() {
    // The base redraw first sets the controls from the document; the states below depend on those
    // values.
    T_Page::Redraw_();
    // Greys or enables the period to match the box just loaded.
    if (Model_Has(ParamId::DutyDelay)) CB_Indic_DutyActiveClick();
    TB_Indic_IntZummerChange();
    // The cell is not a bound field, so its text is set here.
    SG_Indic_Sirena_Parts->item(0, 0)->setText(Sirena_Parts_Text());
}

// Everything the document holds, also on a model without partitions, whose file's list the
// page shows and keeps.
QString TPageIndic::Sirena_Parts_Text() const {
    return T_ComDevice_Config::Parts_To_Str(Config().Get_Indic_Sirena_Parts(), 255);
}

// --- handlers ---------------------------------------------------------------------------

void TPageIndic::CB_Indic_DutyActiveClick() {
    // The period can be edited only while the box is ticked.
    Enable_Row(Indic_DutyDelay, Indic_DutyActive.Edit->isChecked());
}

void TPageIndic::TB_Indic_IntZummerChange() {
    // The unit label beside the slider shows the level as text.
    Indic_IntZummer.Unit->setText(TB_Indic_IntZummer_Str(Indic_IntZummer.Edit->value()));
}

QString TPageIndic::TB_Indic_IntZummer_Str(int Position) {
    return Indic::Level_Text(Position);
}

void TPageIndic::E_Indic_ZoneChange() {
    const int index = Indic_Zone.Edit->currentIndex();
    // Items start at partition 1, hence index+1; with no selection (-1) nothing is stored.
    if (index >= 0) Config().Set_Indic_Zone(index + 1);
}

void TPageIndic::L_Indic_DutyActive_Click() {
    // toggle does not emit clicked, so the period's state is updated by hand.
    Indic_DutyActive.Edit->toggle();
    CB_Indic_DutyActiveClick();
}

void TPageIndic::L_Indic_ExtZumm_Click() {
    Indic_ExtZummer.Edit->toggle();
}

// --- the siren's partitions -------------------------------------------------------------

void TPageIndic::SG_Indic_Sirena_Parts_DrawCell(QPainter& Painter, const QRect& Rect,
                                                bool FocusedSelected) const {
    const QPalette& palette = SG_Indic_Sirena_Parts->palette();
    Painter.fillRect(Rect, FocusedSelected ? Unit_SetColor::To_QColor(Unit_SetColor::Focus_Color)
                                           : palette.color(QPalette::Base));
    Painter.setPen(palette.color(QPalette::Text));
    const QString text = SG_Indic_Sirena_Parts->item(0, 0)->text();
    const QFontMetrics metrics(SG_Indic_Sirena_Parts->font());
    // Centred across the cell; text wider than the cell starts left of it. The baseline is 2 px
    // below the top plus the font's ascent.
    const int left = Rect.left() + (Rect.width() - metrics.horizontalAdvance(text)) / 2;
    Painter.drawText(left, Rect.top() + 2 + metrics.ascent(), text);
}

// Over the grid, as many rows as items up to 8, two columns; ticked from the cell's text.
// At least the grid's width, wider where an item would not show whole and the screen has
// the room.
void TPageIndic::SG_Indic_Sirena_Parts_Edit() {
    // A model without partitions, or an empty list, leaves the cell read-only.
    if (!m_partsEditable || PARTS_CLB->count() == 0) return;
    QTableWidget* grid = SG_Indic_Sirena_Parts;
    // 16 items give 8 rows in two columns; 5 items give 5 rows.
    const int rows = std::min(PARTS_CLB->count(), 8);
    // Each item is the grid's height plus 2 px.
    const int rowHeight = grid->height() + 2;
    // A pixel to spare, so the eighth row never wraps into a third column.
    const int frame = 2 * PARTS_CLB->frameWidth() + 1;
    const QRect work = grid->screen()->availableGeometry();
    const int widest = PopupList::Check_List_Width(*PARTS_CLB, false) - 2 * PARTS_CLB->frameWidth();
    // Half the grid's inner width, or the widest item if larger, but no more than half the screen.
    // Grid width 200, frame 5: 97; widest 120 gives 120; on a 1920 px screen the cap is 957, so
    // 120.
    const int column =
        std::min(std::max((grid->width() - frame) / 2, widest), (work.width() - frame) / 2);
    for (int i = 0; i < PARTS_CLB->count(); ++i)
        PARTS_CLB->item(i)->setSizeHint(QSize(column, rowHeight));
    const QRect cell(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    // Two columns plus the frame wide, placed below the cell as the screen allows.
    PARTS_CLB->setGeometry(
        Screen_Fit::Drop_Down(cell, QSize(2 * column + frame, rows * rowHeight + frame), work));
    // The ticks come from the text the cell shows, not from the document.
    Set_CheckListBox(grid->item(0, 0)->text(), u',', *PARTS_CLB, u'-');
    PARTS_CLB->setCurrentRow(0);
    // Set before show, so the Hide that ends the list is what stores it.
    m_listOpen = true;
    PARTS_CLB->show();
    PARTS_CLB->setFocus(Qt::PopupFocusReason);
}

void TPageIndic::SG_Indic_Sirena_Parts_DblClick() {
    SG_Indic_Sirena_Parts_Edit();
}

// Enter opens the list; other characters are swallowed, navigation keys pass.
bool TPageIndic::SG_Indic_Sirena_Parts_KeyPress(const QKeyEvent& Key) {
    if (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) {
        SG_Indic_Sirena_Parts_Edit();
        return true;
    }
    // Keys with text are swallowed, so typing does nothing in the cell; Tab and Backtab carry text
    // too, hence their own test; arrows and other keys without text pass.
    return !Key.text().isEmpty() && Key.key() != Qt::Key_Tab && Key.key() != Qt::Key_Backtab;
}

void TPageIndic::Toggle_Part(int index) {
    QListWidgetItem* item = PARTS_CLB->item(index);
    if (item == nullptr) return;
    // A null item, from index -1 or out of range, is ignored.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TPageIndic::PARTS_CLB_DblClick() {
    Toggle_Part(PARTS_CLB->currentRow());
}

// Enter and Esc both close the list, and closing stores: Esc does not cancel here.
bool TPageIndic::PARTS_CLB_KeyPress(const QKeyEvent& Key) {
    switch (Key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Focus returns to the grid before the list hides; the Hide event then stores the ticks.
        SG_Indic_Sirena_Parts->setFocus(Qt::OtherFocusReason);
        PARTS_CLB->hide();
        return true;
    case Qt::Key_Space:
        // Space ticks or unticks the current item.
        Toggle_Part(PARTS_CLB->currentRow());
        return true;
    default:
        return false;
    }
}

// The list closes however it is left (a key, a click outside); whatever is ticked then is
// stored and shown in the cell.
void TPageIndic::PARTS_CLB_Exit() {
    // Hides while the list was never opened, as in Fill_Parts_List, store nothing.
    if (!m_listOpen) return;
    m_listOpen = false;
    TSet256 parts;
    for (int i = 0; i < PARTS_CLB->count(); ++i)
        if (PARTS_CLB->item(i)->checkState() == Qt::Checked)
            parts.set(static_cast<std::size_t>(i + 1));
    Config().Set_Indic_Sirena_Parts(parts);
    SG_Indic_Sirena_Parts->item(0, 0)->setText(Sirena_Parts_Text());
    PARTS_CLB->hide();
}

// The item whose box lies under a point of the list, or -1.
int TPageIndic::Box_At(const QPoint& At) const {
    // Items are placed in viewport coordinates, so the list's point is moved there first.
    const QPoint at = PARTS_CLB->viewport()->mapFrom(PARTS_CLB, At);
    const QListWidgetItem* item = PARTS_CLB->itemAt(at);
    const int box = PARTS_CLB->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, PARTS_CLB);
    // The box counts as the item's first indicator-width plus 8 px; with a 13 px indicator,
    // offsets 0 to 20 hit it.
    if (item == nullptr || at.x() - PARTS_CLB->visualItemRect(item).left() >= box + 8) return -1;
    return PARTS_CLB->row(item);
}

// A press outside the list closes it; on an item's box it ticks or unticks the item.
bool TPageIndic::_EXTRA_MouseDown(const QPoint& At) {
    if (!PARTS_CLB->rect().contains(At)) {
        PARTS_CLB->hide();
        // A Popup window gets presses outside itself too; the press is used up in closing the
        // list.
        return true;
    }
    Toggle_Part(Box_At(At));
    // false lets the list handle the press as well, making the item under it current.
    return false;
}

// A second press on a box is one more click on it; elsewhere the item under the pointer
// becomes current, as its first press made it, and the double click toggles it.
void TPageIndic::List_Double_Click(const QPoint& At) {
    const int box = Box_At(At);
    if (box >= 0) {
        Toggle_Part(box);
        return;
    }
    if (QListWidgetItem* item = PARTS_CLB->itemAt(PARTS_CLB->viewport()->mapFrom(PARTS_CLB, At)))
        PARTS_CLB->setCurrentItem(item);
    // Toggles the item that is now current.
    PARTS_CLB_DblClick();
}

bool TPageIndic::Grid_Event(const QEvent& Event) {
    if (Event.type() == QEvent::KeyPress)
        return SG_Indic_Sirena_Parts_KeyPress(static_cast<const QKeyEvent&>(Event));
    // Only keys and double clicks are handled; everything else goes on to the grid.
    if (Event.type() != QEvent::MouseButtonDblClick) return false;
    SG_Indic_Sirena_Parts_DblClick();
    return true;
}

// Mouse positions in the list's own coordinates, whether the list or its viewport got them.
bool TPageIndic::List_Event(const QWidget& Receiver, const QEvent& Event) {
    // Read only for mouse events, so the cast to QMouseEvent holds wherever it is used.
    const auto at = [this, &Receiver, &Event] {
        const QPoint local = static_cast<const QMouseEvent&>(Event).position().toPoint();
        return &Receiver == PARTS_CLB ? local : Receiver.mapTo(PARTS_CLB, local);
    };
    switch (Event.type()) {
    case QEvent::KeyPress:
        return PARTS_CLB_KeyPress(static_cast<const QKeyEvent&>(Event));
    case QEvent::MouseButtonPress:
        return _EXTRA_MouseDown(at());
    case QEvent::MouseButtonDblClick:
        List_Double_Click(at());
        return true;
    default:
        return false;
    }
}

bool TPageIndic::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SG_Indic_Sirena_Parts || watched == SG_Indic_Sirena_Parts->viewport()) {
        if (Grid_Event(*event)) return true;
    } else if (watched == PARTS_CLB || watched == PARTS_CLB->viewport()) {
        // A Hide covers every way the list closes, so storing is done here before the event is
        // handled.
        if (watched == PARTS_CLB && event->type() == QEvent::Hide) PARTS_CLB_Exit();
        if (List_Event(*static_cast<QWidget*>(watched), *event)) return true;
    }
    // Whatever the page does not handle goes on to the base page's filter.
    return T_Page::eventFilter(watched, event);
}
