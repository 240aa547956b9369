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
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace u_DevCommand_Base;
using namespace Shleifs;

namespace {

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

QString Header_Delay() {
    return Has_Expanders() ? QStringLiteral("Зад(сек)") : QStringLiteral("Задержка(сек.)");
}

QString Header_Part() {
    return Has_Expanders() ? QStringLiteral("Разд") : QStringLiteral("Раздел");
}

} // namespace

TPageShleifs::TPageShleifs(T_ComDevice_Config& Config, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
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
      m_table(Named(new QTableWidget(0, ColCount - 1, gb_Shleifs), "SG_Shleifs")),
      m_rows(TTableRows::Loops(Config)) {
    setObjectName(QStringLiteral("Page_Shleifs"));
    Set_Items(CB_Shleif_AlarmRepeat, Fix_Mode_Items());
    E_Shleif_ExitDelay->setFixedWidth(
        E_Shleif_ExitDelay->fontMetrics().horizontalAdvance(QStringLiteral("8888")) + 12);
    TestLit::Set_Input_Class(E_Shleif_ExitDelay, TestLit::TInputClass::Digital);
    TestLit::Set_Max_Length(E_Shleif_ExitDelay, 3);
    UD_Shleif_ExitDelay->Set_Associate(E_Shleif_ExitDelay);
    UD_Shleif_ExitDelay->setFixedSize(UD_Shleif_ExitDelay->sizeHint().width(),
                                      E_Shleif_ExitDelay->sizeHint().height());
    Build_Layout();
    Attach_Hints();
    Tracker().Watch_Children(this);
    connect(cb_Shleifs_Empty, &QCheckBox::clicked, this, [this] { Shleif_Empty_Click(); });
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
    list->addWidget(m_table, 1);
    auto* fix = new QHBoxLayout(GB_Shleif_FixMode);
    fix->addWidget(L_Shleif_AlarmRepeat);
    fix->addWidget(CB_Shleif_AlarmRepeat, 1);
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
    if (!Model_Has(ParamId::Shleif_Mode)) {
        Fields().Clear();
        return;
    }
    Replace_Grid();
    Set_Up_Columns();
    Add_Editors();
    GB_Shleif_FixMode->setVisible(Model_Has(ParamId::AlarmRepeat));
    CB_Shleif_EnterEnable->setVisible(Model_Has(ParamId::EnterEnable));
    cb_Shleifs_Empty->setVisible(Has_Expanders());
    {
        const QSignalBlocker blocker(cb_Shleifs_Empty);
        cb_Shleifs_Empty->setChecked(m_rows.Hide_Unbound);
    }
    pnl_Shleif_Param->setVisible(Has_Common_Exit());
    Bind_Fields();
    Set_Up_Widths();
}

// A new table in place of the old one (or of the designed grid), so that no editor or
// row of the previous model survives.
void TPageShleifs::Replace_Grid() {
    // Forgotten before it goes: its destruction sends events, and the page's filter must not
    // take the half-destroyed table for its own.
    m_grid = nullptr;
    m_grid = Replace_Table<TShleifSG>(m_table);
    m_grid->Set_Rows(m_rows);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->viewport()->installEventFilter(this);
    Help::Set_Hint(m_grid, 510);
    Tracker().Watch(m_grid);
}

void TPageShleifs::Set_Up_Columns() {
    m_grid->Set_ColCount(ColCount);
    m_grid->Set_RowCount(Get_Shleif_Count() + 1);
    m_grid->Set_Cells(ColLabel, 0,
                      Has_Expanders() ? QStringLiteral("№(Р-Ш)") : QStringLiteral("№"));
    m_grid->Set_Cells(ColType, 0, QStringLiteral("Тип шлейфа"));
    m_grid->Set_Cells(ColDelay, 0, Header_Delay());
    m_grid->Set_Cells(ColName, 0, QStringLiteral("Псевдоним"));
    m_grid->Set_Cells(ColPart, 0, Header_Part());
    m_grid->setColumnHidden(ColPart - m_grid->FixedCols(), !Has_Loop_Parts());
}

void TPageShleifs::Set_Up_Widths() {
    const auto letters = [this](qsizetype count) { return TableKit::Letters(*m_grid, count); };
    const int typeRow = Is_Small_Transmitter() ? 6 : 5;
    // Column 1 then takes the rest of the width, but never less than a name column.
    m_typeMinWidth = letters(10);
    m_grid->Set_ColWidth(ColLabel, letters(Has_Expanders() ? 11 : 3) + 2);
    m_grid->Set_ColWidth(ColType,
                         letters(Item_Hint::Item_Name(Shleif::Get_Text(typeRow)).size() - 3));
    m_grid->Set_ColWidth(ColDelay, letters(Header_Delay().size()));
    m_grid->Set_ColWidth(ColName, letters(10));
    m_grid->Set_ColWidth(ColPart, letters(Header_Part().size()));
    Recalk_Shleifs();
}

void TPageShleifs::Add_Editors() {
    TPopupForm* type = m_grid->Add_Shleif_List_Editor(nullptr, ColType);
    auto* types = static_cast<TEditLB*>(type->Editor());
    for (int k = 1; k <= Shleif::Get_Count(); ++k)
        types->addItem(Shleif::Get_Text(Shleif::Get_Row_By_Number(k)));
    Help::Set_Hint(types, 511);
    type->Set_Hide_Hook([this](TPopupForm& f) { SHL_SG_LB_Type_Exit(f); });

    TPopupForm* delay = m_grid->Add_Digit_Editor(nullptr, ColDelay, 3);
    Help::Set_Hint(delay->Editor(), 512);
    delay->Set_Hide_Hook([this](TPopupForm& f) { SHL_SG_ME_Delay_Exit(f); });

    TPopupForm* name = m_grid->Add_Text_Editor(nullptr, ColName, 10);
    Help::Set_Hint(name->Editor(), Model_Has(ParamId::SMS) ? 514 : 513);
    name->Set_Hide_Hook([this](TPopupForm& f) { SHL_SG_ME_Name_Exit(f); });

    if (!Has_Loop_Parts()) return;
    TPopupForm* part = m_grid->Add_List_Editor(nullptr, ColPart);
    auto* parts = static_cast<TEditLB*>(part->Editor());
    for (qint32 p = 1; p <= Get_Part_Count(); ++p)
        parts->addItem(QString::number(p));
    Help::Set_Hint(parts, 515);
    part->Set_Hide_Hook([this](TPopupForm& f) { SHL_SG_LB_Part_Exit(f); });
}

void TPageShleifs::Bind_Fields() {
    Fields().Clear();
    if (Has_Common_Exit())
        Bind_Int({.Edit = E_Shleif_ExitDelay, .UpDown = UD_Shleif_ExitDelay},
                 &Doc::Get_Shleif_ExitDelay, &Doc::Set_Shleif_ExitDelay,
                 &Doc::Get_Shleif_ExitDelay_Limit);
    if (Model_Has(ParamId::EnterEnable))
        Bind_Check(CB_Shleif_EnterEnable, &Doc::Get_Shleif_EnterEnable,
                   &Doc::Set_Shleif_EnterEnable);
    if (Model_Has(ParamId::AlarmRepeat))
        Bind_Combo(CB_Shleif_AlarmRepeat, &Doc::Get_Shleif_AlarmRepeat,
                   &Doc::Set_Shleif_AlarmRepeat);
}

void TPageShleifs::Recalk_Shleifs() {
    if (m_grid != nullptr && Model_Has(ParamId::Shleif_Mode))
        TableKit::Fill_Column(*m_grid, ColType, m_typeMinWidth);
}

bool TPageShleifs::eventFilter(QObject* watched, QEvent* event) {
    if (TableKit::Viewport_Sized(m_grid, watched, event)) Tab_ShleifsResize();
    return T_Page::eventFilter(watched, event);
}

// --- document to table ------------------------------------------------------------------

void TPageShleifs::Redraw_() {
    T_Page::Redraw_();
    // A fixing mode the list lacks shows as the first item and is stored so.
    if (Model_Has(ParamId::AlarmRepeat) && CB_Shleif_AlarmRepeat->currentIndex() < 0) {
        const QSignalBlocker blocker(CB_Shleif_AlarmRepeat);
        CB_Shleif_AlarmRepeat->setCurrentIndex(0);
    }
    Redraw_Shleifs_Calk();
    Redraw_Shleifs_Table();
}

void TPageShleifs::Redraw_Shleifs_Calk() {
    Config().Calk_Shleif_Extenders();
}

void TPageShleifs::Redraw_Shleifs_Table() {
    if (m_grid == nullptr || !Model_Has(ParamId::Shleif_Mode)) return;
    if (Has_Expanders()) m_grid->Set_RowCount(m_rows.Row_Count() + 1);
    for (int row = 1; row < m_grid->RowCount(); ++row) {
        const qint32 N = Loop_Of_Row(row);
        if (Reset_Invalid_Type(Config(), N))
            Forms::Show_Error(Invalid_Type_Message(N), Invalid_Type_Recommendation(N), false, true);
        Draw_Row(row, N);
    }
    m_grid->viewport()->update();
}

void TPageShleifs::Draw_Row(int Row, qint32 N) {
    const TRow cells = Row_Cells(Config(), N);
    m_grid->Set_Cells(ColLabel, Row, cells.Label);
    TableKit::Put(*m_grid, ColType, Row, cells.Type, &TShleifLB::staticMetaObject);
    TableKit::Put(*m_grid, ColDelay, Row, cells.Delay, &TEditDigit::staticMetaObject);
    TableKit::Put(*m_grid, ColName, Row, cells.Name, &TEditText::staticMetaObject);
    if (Has_Loop_Parts())
        TableKit::Put(*m_grid, ColPart, Row, cells.Part, &TEditLB::staticMetaObject);
    m_grid->viewport()->update();
}

// --- the hide switch and fixes ----------------------------------------------------------

void TPageShleifs::Set_Hide_Unbound(bool hide) {
    m_rows.Hide_Unbound = hide;
    const QSignalBlocker blocker(cb_Shleifs_Empty);
    cb_Shleifs_Empty->setChecked(hide);
}

void TPageShleifs::Shleif_Empty_Click() {
    Set_Hide_Unbound(cb_Shleifs_Empty->isChecked());
    Redraw_Shleifs_Calk();
    Redraw_Shleifs_Table();
}

bool TPageShleifs::Select_Shleif(qint32 N, int Col) {
    if (m_grid == nullptr || N < 1 || N > Get_Shleif_Last()) return false;
    if (Shleif_Row(N) == 0) {
        Set_Hide_Unbound(false);
        Redraw_Shleifs_Calk();
        Redraw_Shleifs_Table();
    }
    return TableKit::Select_Cell(*m_grid, Col, Shleif_Row(N), ColType, ColCount - 1);
}

QWidget* TPageShleifs::Go_To(const Checks::TCheckFailure& Failure) {
    if (Failure.Control != QStringLiteral("SG_Shleifs")) return T_Page::Go_To(Failure);
    Select_Shleif(Failure.Item, Failure.Col);
    return m_grid;
}

// --- cell savers ------------------------------------------------------------------------

void TPageShleifs::Shleifs_SaveType(int Row, int ImageRow) {
    if (ImageRow == 0) return; // no such item: nothing chosen
    const qint32 N = Loop_Of_Row(Row);
    Save_Type(Config(), N, ImageRow);
    Draw_Row(Row, N);
}

void TPageShleifs::Shleifs_SaveDelay(int Row, qint32 Value) {
    const qint32 N = Loop_Of_Row(Row);
    Save_Delay(Config(), N, Value);
    Draw_Row(Row, N);
}

void TPageShleifs::Shleifs_SavePart(int Row, qint32 Value) {
    const qint32 N = Loop_Of_Row(Row);
    Save_Part(Config(), N, Value);
    Draw_Row(Row, N);
}

void TPageShleifs::Shleifs_SaveName(int Row, const QString& Text) {
    const qint32 N = Loop_Of_Row(Row);
    Save_Name(Config(), N, Text);
    Draw_Row(Row, N);
}

// --- editor hide hooks: store into the row the editor was opened on --------------------

void TPageShleifs::SHL_SG_LB_Type_Exit(TPopupForm& Sender) {
    if (const int item = TableKit::Accepted_Item(Sender); item >= 0)
        Shleifs_SaveType(Sender.Row(), Shleif::Get_Row_By_Number(item + 1));
}

void TPageShleifs::SHL_SG_ME_Delay_Exit(TPopupForm& Sender) {
    if (const auto text = TableKit::Accepted_Text(Sender))
        Shleifs_SaveDelay(Sender.Row(), Parse_Digits(*text).value_or(0));
}

void TPageShleifs::SHL_SG_LB_Part_Exit(TPopupForm& Sender) {
    if (const int item = TableKit::Accepted_Item(Sender); item >= 0)
        Shleifs_SavePart(Sender.Row(), item + 1);
}

void TPageShleifs::SHL_SG_ME_Name_Exit(TPopupForm& Sender) {
    if (const auto text = TableKit::Accepted_Text(Sender)) Shleifs_SaveName(Sender.Row(), *text);
}
