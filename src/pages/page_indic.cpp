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

void Set_CheckListBox(const QString& Text, QChar ItemSep, TCheckListBox& CheckList,
                      QChar RangeSep) {
    Parse_List(Text, ItemSep, RangeSep, CheckList);
}

void Set_CheckBox(const QString& Text, QAbstractButton& CheckBox) {
    CheckBox.setChecked(!Text.isEmpty());
}

namespace {

// Paints the siren's one cell through the page's painter.
class TSirenaCell final : public QStyledItemDelegate {
public:
    TSirenaCell(const TPageIndic& page, QTableWidget& grid)
        : QStyledItemDelegate(&grid), m_page(page), m_grid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex&) const override {
        const bool selected = (option.state & QStyle::State_Selected) && m_grid.hasFocus();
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
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    grid->setItem(0, 0, new QTableWidgetItem());
    grid->setCurrentCell(0, 0);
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
    auto* list = new TCheckListBox(grid->parentWidget());
    list->setObjectName(u"PARTS_CLB"_s);
    list->setWindowFlags(Qt::Popup);
    list->hide();
    Unit_SetColor::Set_Control_Color(list, Unit_SetColor::TColorMode::Given, clYellow);
    list->setFont(grid->font());
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Help::Set_Hint(list, 333);
    return list;
}

} // namespace

TPageIndic::TPageIndic(T_ComDevice_Config& Config, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      GB_Indic_DutyMode(Make_Group(this, "GB_Indic_DutyMode",
                                   u"Параметры формирования сообщения \"Дежурный режим\" "_s, 310)),
      Indic_DutyActive(Check_Row(
          GB_Indic_DutyMode, "Indic_DutyActive",
          {.Caption = u"Функция формирования сообщения активна "_s, .Help = 311, .Label = true})),
      Indic_DutyDelay(Edit_Row(GB_Indic_DutyMode, "Indic_DutyDelay",
                               {.Caption = u"Периодичность формирования сообщений (1-48) "_s,
                                .Unit = u" часов"_s,
                                .Help = 312,
                                .UpDown = true})),
      GB_Indic_IndExt(Make_Group(this, "GB_Indic_IndExt", u"Выносной индикатор"_s, 320)),
      Indic_ExtIndic(Edit_Row(GB_Indic_IndExt, "Indic_ExtIndic",
                              {.Caption = u"Сброс индикации \"памяти тревог\" после снятия через"_s,
                               .Unit = u" секунд "_s,
                               .Help = 321,
                               .Max_Length = 3,
                               .UpDown = true})),
      Indic_ExtIndicOff(Combo_Row(
          GB_Indic_IndExt, "Indic_ExtIndicOff",
          {.Caption = u"Режим работы после постановки на охрану"_s,
           .Help = 322,
           .Items = {u"Включен всегда"_s, u"Гашение через 5 сек"_s, u"Гашение через 15 сек"_s,
                     u"Гашение через 30 сек"_s, u"Гашение через 60 сек"_s,
                     u"Гашение через 120 сек"_s, u"Гашение через 180 сек"_s}})),
      Indic_Zone(Combo_Row(GB_Indic_IndExt, "Indic_Zone",
                           {.Caption = u"Привязка к разделу"_s, .Help = 323, .Width = 10})),
      GB_Indic_SignalAndInd(
          Make_Group(this, "GB_Indic_SignalAndInd", u"Индикация и сигнализация "_s, 330)),
      Indic_IntZummer(Track_Row(
          GB_Indic_SignalAndInd, "Indic_IntZummer",
          {.Caption = u"Громкость встроенного зуммера (выкл,1..4)"_s, .Help = 331, .Max = 4})),
      Indic_ExtZummer(
          Check_Row(GB_Indic_SignalAndInd, "Indic_ExtZummer",
                    {.Caption = u"Внешний зуммер включен"_s, .Help = 332, .Label = true})),
      Indic_Sirena(Edit_Row(GB_Indic_SignalAndInd, "Indic_Sirena",
                            {.Caption = u"Время работы сирены (1..999,  0 - выключена)"_s,
                             .Unit = u" секунд"_s,
                             .Help = 334,
                             .Max_Length = 3,
                             .UpDown = true})),
      SG_Indic_Sirena_Parts(Make_Sirena_Grid(GB_Indic_SignalAndInd)),
      Indic_Sirena_Parts(Control_Row(GB_Indic_SignalAndInd, SG_Indic_Sirena_Parts,
                                     "Indic_Sirena_Parts", u"Привязка сирены к разделам"_s, 333)),
      Indic_SirenaRadio(Combo_Row(
          GB_Indic_SignalAndInd, "Indic_SirenaRadio",
          {.Caption = u"Сирена при неисправности радиодатчика"_s,
           .Help = 337,
           .Items = {u"Включать всегда"_s, u"Включать при взятом разделе"_s, u"Не включать"_s}})),
      Indic_Mode(Combo_Row(GB_Indic_SignalAndInd, "Indic_Mode",
                           {.Caption = u"Режим работы индикации на корпусе"_s,
                            .Help = 336,
                            .Items = {u"Включена всегда"_s, u"Гашение через 30 сек."_s}})),
      Indic_DropKTS_Time(
          Edit_Row(GB_Indic_SignalAndInd, "Indic_DropKTS_Time",
                   {.Caption = u"Время индикации тревоги КТС (1..999,  0 - индикации нет)"_s,
                    .Unit = u" секунд"_s,
                    .Help = 338,
                    .Max_Length = 3,
                    .UpDown = true})),
      GB_Indic_ExtKbd(
          Make_Group(this, "GB_Indic_ExtKbd", u"Выносная клавиатура, подключаемая по ТМ "_s, 339)),
      Indic_ExtKbd_Mode(Combo_Row(GB_Indic_ExtKbd, "Indic_ExtKbd_Mode",
                                  {.Caption = u"Тип отображаемой информации"_s,
                                   .Help = 339,
                                   .Items = {u"шлейфы"_s, u"разделы"_s}})),
      PARTS_CLB(Make_Parts_List(SG_Indic_Sirena_Parts)) {
    setObjectName(u"Page_Indic"_s);
    Help::Set_Hint(this, 300);
    SG_Indic_Sirena_Parts->setItemDelegate(new TSirenaCell(*this, *SG_Indic_Sirena_Parts));
    Set_Minimum_Width(std::max(Natural_Width(Indic_DropKTS_Time), Natural_Width(Indic_ExtIndic)) +
                      40);
    Tracker().Watch_Children(this);
    Focus::Set_Label_Action(Indic_DutyActive.Caption, [this] { L_Indic_DutyActive_Click(); });
    Focus::Set_Label_Action(Indic_ExtZummer.Caption, [this] { L_Indic_ExtZumm_Click(); });
    connect(Indic_DutyActive.Edit, &QCheckBox::clicked, this,
            [this] { CB_Indic_DutyActiveClick(); });
    connect(Indic_IntZummer.Edit, &QSlider::valueChanged, this,
            [this] { TB_Indic_IntZummerChange(); });
    connect(Indic_Zone.Edit, &QComboBox::activated, this, [this] { E_Indic_ZoneChange(); });
    SG_Indic_Sirena_Parts->installEventFilter(this);
    SG_Indic_Sirena_Parts->viewport()->installEventFilter(this);
    PARTS_CLB->installEventFilter(this);
    PARTS_CLB->viewport()->installEventFilter(this);
}

// --- building ---------------------------------------------------------------------------

// The partition lists follow the model; refilling them writes nothing.
void TPageIndic::Create_() {
    Set_Items(Indic_Zone.Edit, Indic::Zone_Items(Get_Part_Count()));
    m_partsEditable = Model_Has(ParamId::Sirena_Parts) && Get_Part_Count() > 0;
    // Without partitions to offer, the cell only shows what the file holds.
    Enable_Row(Indic_Sirena_Parts, m_partsEditable);
    Fill_Parts_List();
    Set_Sirena_Hint();
    Bind_Fields();
    Request_Lay_Out();
}

void TPageIndic::Fill_Parts_List() {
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
    Set_Row_Help(Indic_Sirena, Model_Has(ParamId::Accel) ? 335 : 334);
}

// Empty number edits store 0; a switch-off time the list cannot show keeps its value.
void TPageIndic::Bind_Fields() {
    Fields().Clear();
    T_ComDevice_Config& doc = Config();
    if (Model_Has(ParamId::DutyDelay)) Bind_Duty();
    if (Model_Has(ParamId::ExtIndic))
        Bind_Int(ParamId::ExtIndic, Indic_ExtIndic, &Doc::Get_Indic_ExtIndic,
                 &Doc::Set_Indic_ExtIndic, &Doc::Get_Indic_ExtIndic_Limit);
    if (Model_Has(ParamId::ExtIndicOff))
        In_Row(Fields().Combo(
                   Indic_ExtIndicOff.Edit,
                   [&doc] { return Indic::Switch_Off_Item(doc.Get_Indic_ExtIndicOff()); },
                   [&doc](qint32 item) {
                       const std::optional<qint32> time = Indic::Switch_Off_Value(item);
                       return time && doc.Set_Indic_ExtIndicOff(*time);
                   }),
               ParamId::ExtIndicOff, Indic_ExtIndicOff);
    if (Model_Has(ParamId::Indic_Zone))
        Bind_Combo(ParamId::Indic_Zone, Indic_Zone, &Doc::Get_Indic_Zone, &Doc::Set_Indic_Zone, 1);
    if (Model_Has(ParamId::IntZummer))
        Bind_Track(ParamId::IntZummer, Indic_IntZummer, &Doc::Get_Indic_IntZummer,
                   &Doc::Set_Indic_IntZummer);
    if (Model_Has(ParamId::Sirena))
        Bind_Int(ParamId::Sirena, Indic_Sirena, &Doc::Get_Indic_Sirena, &Doc::Set_Indic_Sirena,
                 &Doc::Get_Indic_Sirena_Limit);
    // The cell is stored as its check list closes.
    if (Model_Has(ParamId::Sirena_Parts)) Bind_Hand(ParamId::Sirena_Parts, Indic_Sirena_Parts);
    if (Model_Has(ParamId::SirenaRadio))
        Bind_Combo(ParamId::SirenaRadio, Indic_SirenaRadio, &Doc::Get_Indic_SirenaRadio,
                   &Doc::Set_Indic_SirenaRadio);
    if (Model_Has(ParamId::ExtZummer))
        Bind_Check(ParamId::ExtZummer, Indic_ExtZummer, &Doc::Get_Indic_ExtZummer,
                   &Doc::Set_Indic_ExtZummer);
    if (Model_Has(ParamId::Indic_Mode))
        Bind_Combo(ParamId::Indic_Mode, Indic_Mode, &Doc::Get_Indic_Mode, &Doc::Set_Indic_Mode);
    if (Model_Has(ParamId::DropKTS_Time))
        Bind_Int(ParamId::DropKTS_Time, Indic_DropKTS_Time, &Doc::Get_Indic_DropKTS_Time,
                 &Doc::Set_Indic_DropKTS_Time, &Doc::Get_Indic_DropKTS_Time_Limit);
    if (Model_Has(ParamId::ExtKbd_Mode))
        Bind_Combo(ParamId::ExtKbd_Mode, Indic_ExtKbd_Mode, &Doc::Get_Indic_ExtKbd_Mode,
                   &Doc::Set_Indic_ExtKbd_Mode);
}

// A period of 0 switches the message off: the box unticked, the default period shown greyed.
// Unloaded, an unticked box stores 0 and a ticked one the period shown.
void TPageIndic::Bind_Duty() {
    T_ComDevice_Config& doc = Config();
    const QCheckBox* active = Indic_DutyActive.Edit;
    In_Row(Fields().Check(
               Indic_DutyActive.Edit, [&doc] { return doc.Get_Indic_DutyDelay() > 0; },
               [](bool) { return false; }),
           ParamId::DutyDelay, Indic_DutyActive);
    In_Row(Fields().Int(
               Indic_DutyDelay.Edit, Indic_DutyDelay.UpDown,
               [&doc] {
                   const qint32 period = doc.Get_Indic_DutyDelay();
                   return period > 0 ? period : doc.Get_Indic_DutyDelay_Limit(1);
               },
               [&doc, active](qint32 period) {
                   return doc.Set_Indic_DutyDelay(active->isChecked() ? period : 0);
               },
               [&doc](int which) { return doc.Get_Indic_DutyDelay_Limit(which); },
               Bind::TNoNumber::Zero),
           ParamId::DutyDelay, Indic_DutyDelay);
}

// --- layout -----------------------------------------------------------------------------

// Without the standby message the groups stack from the top of the page.
void TPageIndic::Lay_Out() {
    const int W = width();
    int y = Create_Indic_DUTY(Model_Has(ParamId::DutyDelay), 5, W - 20);
    if (GB_Indic_IndExt->parentWidget() == this) y += Create_Indic_Guard2(true, y + 5, W - 20);
    y += Create_Indic_Guard1(true, y + 5, W - 20);
    Create_Indic_ExtKbd(Model_Has(ParamId::ExtKbd_Mode), y + 5, W - 20);
    Fit_Minimum(
        Fixed_Width({GB_Indic_DutyMode, GB_Indic_IndExt, GB_Indic_SignalAndInd, GB_Indic_ExtKbd}));
}

int TPageIndic::Create_Indic_DUTY(bool Show, int Top, int Width) {
    return Build_Group(GB_Indic_DutyMode, Show, Top, Width, [this](int) {
        TRowStack stack = TRowStack::Column(Caption_Column(Indic_DutyActive, Indic_DutyDelay));
        stack.Add(Indic_DutyActive);
        stack.Add(Indic_DutyDelay);
        return stack.Height();
    });
}

int TPageIndic::Create_Indic_Guard2(bool Show, int Top, int Width) {
    return Build_Group(GB_Indic_IndExt, Show, Top, Width, [this](int) {
        TRowStack stack =
            TRowStack::Column(Caption_Column(Indic_ExtIndic, Indic_ExtIndicOff, Indic_Zone));
        stack.Add(Indic_ExtIndic, Model_Has(ParamId::ExtIndic));
        stack.Add(Indic_ExtIndicOff, Model_Has(ParamId::ExtIndicOff));
        stack.Add(Indic_Zone, Model_Has(ParamId::Indic_Zone));
        return stack.Height();
    });
}

int TPageIndic::Create_Indic_Guard1(bool Show, int Top, int Width) {
    return Build_Group(GB_Indic_SignalAndInd, Show, Top, Width, [this](int) {
        TRowStack stack = TRowStack::Column(
            Caption_Column(Indic_IntZummer, Indic_ExtZummer, Indic_Sirena, Indic_Sirena_Parts,
                           Indic_SirenaRadio, Indic_Mode, Indic_DropKTS_Time));
        stack.Add(Indic_IntZummer, Model_Has(ParamId::IntZummer));
        stack.Add(Indic_ExtZummer, Model_Has(ParamId::ExtZummer));
        stack.Add(Indic_Sirena, Model_Has(ParamId::Sirena));
        stack.Add(Indic_Sirena_Parts, Model_Has(ParamId::Sirena_Parts));
        stack.Add(Indic_SirenaRadio, Model_Has(ParamId::SirenaRadio));
        stack.Add(Indic_Mode, Model_Has(ParamId::Indic_Mode));
        stack.Add(Indic_DropKTS_Time, Model_Has(ParamId::DropKTS_Time));
        return stack.Height();
    });
}

int TPageIndic::Create_Indic_ExtKbd(bool Show, int Top, int Width) {
    return Build_Group(GB_Indic_ExtKbd, Show, Top, Width, [this](int) {
        TRowStack stack = TRowStack::Column(Caption_Column(Indic_ExtKbd_Mode));
        stack.Add(Indic_ExtKbd_Mode);
        return stack.Height();
    });
}

// --- document to controls ---------------------------------------------------------------

void TPageIndic::Redraw_() {
    T_Page::Redraw_();
    if (Model_Has(ParamId::DutyDelay)) CB_Indic_DutyActiveClick();
    TB_Indic_IntZummerChange();
    SG_Indic_Sirena_Parts->item(0, 0)->setText(Sirena_Parts_Text());
}

// Everything the document holds, also on a model without partitions, whose file's list the
// page shows and keeps.
QString TPageIndic::Sirena_Parts_Text() const {
    return T_ComDevice_Config::Parts_To_Str(Config().Get_Indic_Sirena_Parts(), 255);
}

// --- handlers ---------------------------------------------------------------------------

void TPageIndic::CB_Indic_DutyActiveClick() {
    Enable_Row(Indic_DutyDelay, Indic_DutyActive.Edit->isChecked());
}

void TPageIndic::TB_Indic_IntZummerChange() {
    Indic_IntZummer.Unit->setText(TB_Indic_IntZummer_Str(Indic_IntZummer.Edit->value()));
}

QString TPageIndic::TB_Indic_IntZummer_Str(int Position) {
    return Indic::Level_Text(Position);
}

void TPageIndic::E_Indic_ZoneChange() {
    const int index = Indic_Zone.Edit->currentIndex();
    if (index >= 0) Config().Set_Indic_Zone(index + 1);
}

void TPageIndic::L_Indic_DutyActive_Click() {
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
    const int left = Rect.left() + (Rect.width() - metrics.horizontalAdvance(text)) / 2;
    Painter.drawText(left, Rect.top() + 2 + metrics.ascent(), text);
}

// Over the grid, as many rows as items up to 8, two columns; ticked from the cell's text.
// At least the grid's width, wider where an item would not show whole and the screen has
// the room.
void TPageIndic::SG_Indic_Sirena_Parts_Edit() {
    if (!m_partsEditable || PARTS_CLB->count() == 0) return;
    QTableWidget* grid = SG_Indic_Sirena_Parts;
    const int rows = std::min(PARTS_CLB->count(), 8);
    const int rowHeight = grid->height() + 2;
    // A pixel to spare, so the eighth row never wraps into a third column.
    const int frame = 2 * PARTS_CLB->frameWidth() + 1;
    const QRect work = grid->screen()->availableGeometry();
    const int widest = PopupList::Check_List_Width(*PARTS_CLB, false) - 2 * PARTS_CLB->frameWidth();
    const int column =
        std::min(std::max((grid->width() - frame) / 2, widest), (work.width() - frame) / 2);
    for (int i = 0; i < PARTS_CLB->count(); ++i)
        PARTS_CLB->item(i)->setSizeHint(QSize(column, rowHeight));
    const QRect cell(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    PARTS_CLB->setGeometry(
        Screen_Fit::Drop_Down(cell, QSize(2 * column + frame, rows * rowHeight + frame), work));
    Set_CheckListBox(grid->item(0, 0)->text(), u',', *PARTS_CLB, u'-');
    PARTS_CLB->setCurrentRow(0);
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
    return !Key.text().isEmpty() && Key.key() != Qt::Key_Tab && Key.key() != Qt::Key_Backtab;
}

void TPageIndic::Toggle_Part(int index) {
    QListWidgetItem* item = PARTS_CLB->item(index);
    if (item == nullptr) return;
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
        SG_Indic_Sirena_Parts->setFocus(Qt::OtherFocusReason);
        PARTS_CLB->hide();
        return true;
    case Qt::Key_Space:
        Toggle_Part(PARTS_CLB->currentRow());
        return true;
    default:
        return false;
    }
}

// The list closes however it is left (a key, a click outside); whatever is ticked then is
// stored and shown in the cell.
void TPageIndic::PARTS_CLB_Exit() {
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
    const QPoint at = PARTS_CLB->viewport()->mapFrom(PARTS_CLB, At);
    const QListWidgetItem* item = PARTS_CLB->itemAt(at);
    const int box = PARTS_CLB->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, PARTS_CLB);
    if (item == nullptr || at.x() - PARTS_CLB->visualItemRect(item).left() >= box + 8) return -1;
    return PARTS_CLB->row(item);
}

// A press outside the list closes it; on an item's box it ticks or unticks the item.
bool TPageIndic::_EXTRA_MouseDown(const QPoint& At) {
    if (!PARTS_CLB->rect().contains(At)) {
        PARTS_CLB->hide();
        return true;
    }
    Toggle_Part(Box_At(At));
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
    PARTS_CLB_DblClick();
}

bool TPageIndic::Grid_Event(const QEvent& Event) {
    if (Event.type() == QEvent::KeyPress)
        return SG_Indic_Sirena_Parts_KeyPress(static_cast<const QKeyEvent&>(Event));
    if (Event.type() != QEvent::MouseButtonDblClick) return false;
    SG_Indic_Sirena_Parts_DblClick();
    return true;
}

// Mouse positions in the list's own coordinates, whether the list or its viewport got them.
bool TPageIndic::List_Event(const QWidget& Receiver, const QEvent& Event) {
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
        if (watched == PARTS_CLB && event->type() == QEvent::Hide) PARTS_CLB_Exit();
        if (List_Event(*static_cast<QWidget*>(watched), *event)) return true;
    }
    return T_Page::eventFilter(watched, event);
}
