#include "page_keys.h"

#include "bitbtn.h"
#include "comdeviceconfig.h"
#include "editclb.h"
#include "editlb.h"
#include "help.h"
#include "itemhint.h"
#include "key_rows.h"
#include "keys.h"
#include "keysg.h"
#include "maskededits.h"
#include "modelfacts.h"
#include "page_smsk.h"
#include "paramschema.h"
#include "tablekit.h"
#include "unit_setcolor.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace u_DevCommand_Base;
using namespace KeyRows;
using namespace Qt::StringLiterals;

namespace {

constexpr int Hint_Ms = 2000;
constexpr int Clear_Tag = 13;
constexpr int Clear_Now_Tag = 14;
// The right column may narrow to this many letters before the table scrolls.
constexpr int Right_Min_Letters = 12;

// Four groups of four hexadecimal digits, upper case, the dashes the mask's own; blanks where
// nothing was typed (a "0" blank would be dropped from the text like any blank).
QLineEdit* Secret_Edit(QWidget* parent) {
    auto* edit = Named(new QLineEdit(parent), u"ME_KEY_CryCode"_s, 722);
    edit->setInputMask(u">hhhh-hhhh-hhhh-hhhh"_s);
    edit->resize(edit->fontMetrics().horizontalAdvance(u'W') * 19 + 12, edit->sizeHint().height());
    return edit;
}

TBitBtn* Clear_Button(QWidget* parent, const char* name, int tag) {
    auto* button = new TBitBtn(Unit_SetColor::Main_Button_Captions().at(tag - 1), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->Set_Tag(tag);
    Help::Set_Hint(button, 719);
    Unit_SetColor::Draw_Button_Normal(button, {}, button->text());
    return button;
}

// The code editor's face, given as the editor is shown rather than made: finding a face the
// system may lack is dear, and many never open the editor.
QFont Code_Font(const QFont& grid) {
    QFont face(u"Courier"_s);
    face.setPointSizeF(std::max(1.0, grid.pointSizeF()) + 2);
    face.setBold(true);
    return face;
}

QLabel* Double_Hint(QWidget* parent) {
    auto* label = Named(new QLabel(parent), u"ST_MessText"_s);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette red = label->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    label->setPalette(red);
    label->hide();
    return label;
}

} // namespace

TPageKeys::TPageKeys(T_ComDevice_Config& Config, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      GB_KEY_Cry(
          Make_Group(this, "GB_KEY_Cry", u"Параметры использования интерфейса TouchMemory"_s, 720)),
      KEY_CryMode(Combo_Row(GB_KEY_Cry, "KEY_CryMode",
                            {.Caption = u"Режим TouchMemory"_s,
                             .Help = 721,
                             .Items = {u"без защиты от копирования + ТЛЗ (любого типа)"_s,
                                       u"с защитой от копирования + ТЛЗ (адресный)"_s}})),
      ME_KEY_CryCode(Secret_Edit(GB_KEY_Cry)),
      KEY_CryCode(Control_Row(GB_KEY_Cry, ME_KEY_CryCode, "KEY_CryCode",
                              u"Секретный ключ, записываемый в DS1961"_s, 722)),
      pnl_KeyParts(Make_Panel(this, "pnl_KeyParts", 0)),
      CB_HideKeyCodes(Named(new QCheckBox(u"Скрывать коды"_s, pnl_KeyParts), u"CB_HideKeyCodes"_s)),
      B_KeyPartClear(Clear_Button(pnl_KeyParts, "B_KeyPartClear", Clear_Tag)),
      B_KeyPartClearNow(Clear_Button(pnl_KeyParts, "B_KeyPartClearNow", Clear_Now_Tag)),
      ST_MessText(Double_Hint(this)),
      m_table(Named(new QTableWidget(0, ColCount - 1, this), u"SG_Keys"_s)) {
    setObjectName(u"Page_Keys"_s);
    Help::Set_Hint(this, 700);
    // A press on "Очистить разделы" must reach the button before the list loses the focus.
    B_KeyPartClearNow->setFocusPolicy(Qt::TabFocus);
    B_KeyPartClearNow->hide();
    T_HideToolTip.setSingleShot(true);
    T_HideToolTip.setInterval(Hint_Ms);
    Build_Layout();
    Tracker().Watch_Children(this);
    Tracker().Watch_Secret(ME_KEY_CryCode);
    ME_KEY_CryCode->installEventFilter(this);
    pnl_KeyParts->installEventFilter(this);
    connect(&T_HideToolTip, &QTimer::timeout, this, [this] { T_HideToolTipTimer(); });
    connect(CB_HideKeyCodes, &QCheckBox::clicked, this, [this] { CB_HideKeyCodesClick(); });
    connect(B_KeyPartClear, &QPushButton::clicked, this, [this] { B_KeyPartClearClick(); });
    connect(B_KeyPartClearNow, &QPushButton::pressed, this,
            [this] { B_KeyPartClearNowMouseDown(); });
}

void TPageKeys::Build_Layout() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(GB_KEY_Cry);
    page->addWidget(m_table, 1);
    page->addWidget(pnl_KeyParts);
    pnl_KeyParts->setFixedHeight(
        std::max(B_KeyPartClear->sizeHint().height(), CB_HideKeyCodes->sizeHint().height()));
}

// --- building ---------------------------------------------------------------------------

void TPageKeys::Create_() {
    Fields().Clear();
    if (!Model_Has(ParamId::Keys)) return;
    if (m_grid == nullptr) Make_Table();
    m_grid->MaskCodes = true;
    GB_KEY_Cry->setVisible(Model_Has(ParamId::Key_CryCode));
    Set_Up_Columns();
    Make_Clear_List();
    Bind_Fields();
    Request_Lay_Out();
}

// The table is made at the first build; later builds give it the model's rows and list items,
// since its editors are the same for every model.
void TPageKeys::Make_Table() {
    m_grid = Replace_Table<TKeySG>(m_table);
    m_grid->setProperty("tag", 1);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->Set_ColCount(ColCount);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { Place_Under_Columns(); });
    Tracker().Watch(m_grid);

    TPopupForm* name = m_grid->Add_Text_Editor(nullptr, ColName, 8);
    name->Set_Hide_Hook([this](TPopupForm& f) { KEY_SG_ME_Name_Exit(f); });
    TPopupForm* right = m_grid->Add_Key_List_Editor(nullptr, ColRight);
    Help::Set_Hint(right->Editor(), 714);
    right->Set_Hide_Hook([this](TPopupForm& f) { KEY_SG_LB_Type_Exit(f); });
    TPopupForm* code = m_grid->Add_Hex_Editor(nullptr, ColCode, 12);
    // A code the device hides reads "************": the editor opens with it and keeps it.
    TestLit::Set_Input_Class(static_cast<QLineEdit*>(code->Editor()),
                             TestLit::TInputClass::HexAndStar);
    code->Editor()->installEventFilter(this);
    Help::Set_Hint(code->Editor(), 715);
    code->Set_Hide_Hook([this](TPopupForm& f) { KEY_SG_ME_Code_Exit(f); });
    TPopupForm* parts = m_grid->Add_Key_CheckList_Editor(nullptr, ColParts);
    Help::Set_Hint(parts->Editor(), 718);
    parts->Set_Hide_Hook([this](TPopupForm& f) { KEY_SG_CLB_Part_Exit(f); });
}

void TPageKeys::Set_Up_Columns() {
    const bool sms = Model_Has(ParamId::SMS);
    const bool parts = Model_Has(ParamId::Key_Parts);
    Help::Set_Hint(m_grid, sms ? 711 : 710);
    Help::Set_Hint(m_grid->Find_Column_Editor(&TEditText::staticMetaObject, ColName)->Editor(),
                   sms ? 713 : 712);
    m_grid->Set_RowCount(Get_Key_Count() + 1);
    m_grid->Set_Cells(ColLabel, 0, u"№"_s);
    m_grid->Set_Cells(ColName, 0, u"Пользователь"_s);
    m_grid->Set_Cells(ColRight, 0, u"Режим работы"_s);
    m_grid->Set_Cells(ColCode, 0, u" Код управления "_s);
    m_grid->Set_Cells(ColParts, 0, Header_Parts());
    for (int row = 1; row < m_grid->RowCount(); ++row)
        m_grid->Set_Cells(ColLabel, row, QString::number(row));
    const QFontMetrics metrics(m_grid->font());
    m_grid->Set_ColWidth(ColLabel, TableKit::Letters(*m_grid, 3) + 2);
    m_nameWidth = TableKit::Letters(*m_grid, u"Пользователь"_s.size());
    m_rightWidth = TableKit::Letters(*m_grid, Item_Hint::Item_Name(Keys::Get_Text(0)).size());
    m_codeWidth = metrics.horizontalAdvance(QString(u" Код управления "_s.size() + 14, u'8'));
    m_grid->Set_ColWidth(ColName, m_nameWidth);
    m_grid->Set_ColWidth(ColRight, m_rightWidth);
    m_grid->Set_ColWidth(ColCode, m_codeWidth);
    m_grid->Set_ColWidth(ColParts, TableKit::Letters(*m_grid, 22));
    m_grid->setColumnHidden(ColParts - m_grid->FixedCols(), !parts);
    // Without partitions the name and the code share the width the column leaves.
    m_share = {.Due = !parts};
    B_KeyPartClear->setVisible(parts);
    B_KeyPartClearNow->hide();
    Fill_Right_List();
    Recalk_Keys();
}

void TPageKeys::Fill_Right_List() {
    auto* rights = m_grid->Find_Column_Control<TKeyLB>(ColRight);
    rights->clear();
    m_rightRows = Right_Rows();
    for (const int row : m_rightRows)
        rights->addItem(Keys::Get_Text(row));
}

// One list at a time: a rebuild makes it anew for the model's partitions.
void TPageKeys::Make_Clear_List() {
    delete m_clearList;
    m_clearList = nullptr;
    if (!Model_Has(ParamId::Key_Parts)) return;
    m_clearList = new TClearPartsCLB(*m_grid);
    m_clearList->setObjectName(u"CLB_KEY_PartClear"_s);
    Help::Set_Hint(m_clearList, 719);
    for (qint32 p = 1; p <= Get_Part_Count(); ++p) {
        auto* item = new QListWidgetItem(u"Раздел "_s + QString::number(p), m_clearList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_clearList->installEventFilter(this);
}

void TPageKeys::Bind_Fields() {
    if (Model_Has(ParamId::Key_CryCode))
        Bind_Combo(KEY_CryMode.Edit, &Doc::Get_Key_CryMode, &Doc::Set_Key_CryMode);
}

// The group's two rows right-aligned, the mode over the secret.
void TPageKeys::Lay_Out() {
    if (GB_KEY_Cry->isHidden()) return;
    const int width = GB_KEY_Cry->width() - 20;
    const int mode = Place_Row(10, 20, -width, KEY_CryMode);
    const int code = Place_Row(10, 20 + mode, -width, KEY_CryCode);
    GB_KEY_Cry->setFixedHeight(mode + code + 40);
    Set_Minimum_Width(Natural_Width(KEY_CryMode) + 40);
}

void TPageKeys::Recalk_Keys() {
    if (m_grid == nullptr || !Model_Has(ParamId::Keys)) return;
    TableKit::Fill_With_Share(*m_grid, m_share, {{ColName, m_nameWidth}, {ColCode, m_codeWidth}},
                              ColRight, m_rightWidth,
                              TableKit::Letters(*m_grid, Right_Min_Letters));
    Place_Under_Columns();
}

// The mask switch under the code column, the clearing buttons under the partitions column;
// a column scrolled out of sight leaves them at the panel's edge, whole.
void TPageKeys::Place_Under_Columns() {
    const auto under = [this](QWidget* widget, int Col) {
        const int column = Col - m_grid->FixedCols();
        const QPoint left = pnl_KeyParts->mapFrom(
            this,
            m_grid->viewport()->mapTo(this, QPoint(m_grid->columnViewportPosition(column), 0)));
        const int room = pnl_KeyParts->width();
        const int width = std::clamp(m_grid->columnWidth(column) - 2, 0, room);
        const int x = std::clamp(left.x() + 1, 0, std::max(0, room - width));
        widget->setGeometry(x, 0, width, pnl_KeyParts->height());
    };
    under(CB_HideKeyCodes, ColCode);
    under(B_KeyPartClear, ColParts);
    under(B_KeyPartClearNow, ColParts);
    // A button pushed back to the panel's edge leaves the switch its caption on its left.
    if (!B_KeyPartClear->isVisibleTo(this)) return;
    const int end = B_KeyPartClear->x() - 1;
    QRect box = CB_HideKeyCodes->geometry();
    if (box.right() < end) return;
    const int width =
        std::min(std::max(end - box.x(), CB_HideKeyCodes->sizeHint().width()), std::max(0, end));
    box.setWidth(width);
    box.moveLeft(std::max(0, std::min(box.x(), end - width)));
    CB_HideKeyCodes->setGeometry(box);
}

bool TPageKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (TableKit::Viewport_Sized(m_grid, watched, event))
        Tab_KeysResize();
    else if (watched == pnl_KeyParts && type == QEvent::Resize && m_grid != nullptr)
        Place_Under_Columns();
    else if (watched == ME_KEY_CryCode && type == QEvent::FocusOut)
        E_KEY_CryCodeExit();
    else if (watched == m_clearList && type == QEvent::FocusOut)
        CLB_KEY_PartClearExit();
    else if (watched == m_clearList && type == QEvent::KeyPress &&
             KEY_CLB_PartClearKeyPress(static_cast<QKeyEvent*>(event)->key()))
        return true;
    else if (type == QEvent::Show && watched == Code_Editor())
        Code_Editor_Shown(*static_cast<QWidget*>(watched));
    return T_Page::eventFilter(watched, event);
}

void TPageKeys::Code_Editor_Shown(QWidget& Editor) {
    if (const QFont face = Code_Font(m_grid->font()); Editor.font() != face) Editor.setFont(face);
    if (Code_Enter) Code_Enter(&Editor);
}

QWidget* TPageKeys::Code_Editor() const {
    if (m_grid == nullptr) return nullptr;
    const TPopupForm* code = m_grid->Find_Column_Editor(&TEditHEX::staticMetaObject, ColCode);
    return code != nullptr ? code->Editor() : nullptr;
}

// --- document to controls ---------------------------------------------------------------

void TPageKeys::Redraw_() {
    T_Page::Redraw_();
    if (Model_Has(ParamId::Key_CryCode)) {
        const QSignalBlocker blocker(ME_KEY_CryCode);
        ME_KEY_CryCode->setText(Secret_Display(Config().Get_Key_CryCode(1)));
    }
    Redraw_Keys();
}

void TPageKeys::Redraw_Keys() {
    if (m_grid == nullptr || !Model_Has(ParamId::Keys)) return;
    {
        const QSignalBlocker blocker(CB_HideKeyCodes);
        CB_HideKeyCodes->setChecked(m_grid->MaskCodes);
    }
    // Filled without the table hearing each cell: it repaints once, at the end.
    {
        const QSignalBlocker blocker(m_grid->model());
        for (int row = 1; row < m_grid->RowCount(); ++row)
            Draw_Row(row);
    }
    m_grid->viewport()->update();
}

void TPageKeys::Draw_Row(int Row) {
    const TRow cells = Row_Cells(Config(), Row);
    TableKit::Put(*m_grid, ColName, Row, cells.Name.Text, &TEditText::staticMetaObject);
    TableKit::Put(*m_grid, ColRight, Row, cells.Right, &TKeyLB::staticMetaObject);
    TableKit::Put(*m_grid, ColCode, Row, cells.Code, &TEditHEX::staticMetaObject);
    if (Model_Has(ParamId::Key_Parts))
        TableKit::Put(*m_grid, ColParts, Row, cells.Parts.Text, &TKeyCLB::staticMetaObject);
}

QString TPageKeys::Secret_Raw() const {
    // The mask keeps its dashes in the text but drops the blanks: each group is padded back.
    QString raw;
    for (const QString& group : ME_KEY_CryCode->text().split(u'-'))
        raw += group.leftJustified(4, u' ', true);
    return raw;
}

void TPageKeys::UnLoad_() {
    T_Page::UnLoad_();
    if (Model_Has(ParamId::Key_CryCode)) Config().Set_Key_CryCode(1, Secret_Digits(Secret_Raw()));
}

QWidget* TPageKeys::Go_To(const Checks::TCheckFailure& Failure) {
    if (m_grid == nullptr || Failure.Control != u"SG_Keys"_s) return T_Page::Go_To(Failure);
    TableKit::Select_Cell(*m_grid, Failure.Col, Failure.Item, ColName, ColCount - 1);
    return m_grid;
}

// --- plain controls ---------------------------------------------------------------------

void TPageKeys::E_KEY_CryCodeExit() {
    const QSignalBlocker blocker(ME_KEY_CryCode);
    ME_KEY_CryCode->setText(Secret_Text(Secret_Raw()));
    ME_KEY_CryCode->setEchoMode(QLineEdit::Password);
}

void TPageKeys::CB_HideKeyCodesClick() {
    m_grid->MaskCodes = CB_HideKeyCodes->isChecked();
    m_grid->viewport()->update();
}

void TPageKeys::T_HideToolTipTimer() {
    T_HideToolTip.stop();
    ST_MessText->hide();
}

// --- cell savers ------------------------------------------------------------------------

void TPageKeys::Keys_SaveName(int Row, const QString& Name) {
    Save_Name(Config(), Row, Name);
    Draw_Row(Row);
    if (m_smsk != nullptr && Model_Has(ParamId::SMSK)) m_smsk->SMSK_Redraw_KeyName(Row);
}

void TPageKeys::Keys_SaveType(int Row, qint32 RightValue) {
    Save_Type(Config(), Row, RightValue);
    Draw_Row(Row);
}

void TPageKeys::Keys_SaveCode(int Row, const QString& Code) {
    const qint32 other = Save_Code(Config(), Row, Code);
    Draw_Row(Row);
    if (other != 0) Show_Double(Row, other);
}

// The hint lies over the refused cell until its time runs out; a new refusal starts the
// time again.
void TPageKeys::Show_Double(int Row, qint32 Other) {
    const QRect cell = m_grid->Cell_Rect(ColCode, Row);
    ST_MessText->setGeometry(QRect(m_grid->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    QFont face = m_grid->font();
    face.setPointSizeF(std::max(1.0, face.pointSizeF() - 1));
    ST_MessText->setFont(face);
    ST_MessText->setText(u"Повтор (ключ №"_s + QString::number(Other) + u')');
    ST_MessText->show();
    ST_MessText->raise();
    T_HideToolTip.start();
}

void TPageKeys::Keys_SaveParts(int Row, const TSet256& Parts) {
    Save_Parts(Config(), Row, Parts);
    Draw_Row(Row);
}

// --- partition clearing -----------------------------------------------------------------

void TPageKeys::B_KeyPartClearClick() {
    if (m_clearList == nullptr) return;
    if (m_clearList->isVisible()) {
        CLB_Key_ClearPart_Hide(true);
        return;
    }
    CLB_Key_ClearPart_Show();
    B_KeyPartClearNow->show();
    B_KeyPartClear->hide();
}

void TPageKeys::B_KeyPartClearNowMouseDown() {
    if (m_clearList == nullptr || !m_clearList->isVisible()) return;
    CLB_Key_ClearPart_Hide(true);
}

void TPageKeys::Place_Clear_List() {
    const QPoint button = B_KeyPartClear->mapTo(this, QPoint(0, 0));
    // As high as its items, in the list's own font.
    const int item = std::max(1, m_clearList->sizeHintForRow(0));
    const int rows = m_clearList->count() * item + 2 * m_clearList->frameWidth() + 4;
    const int height = std::min(rows, std::max(40, button.y() - 1));
    m_clearList->setGeometry(button.x(), button.y() - 1 - height, B_KeyPartClear->width(), height);
}

void TPageKeys::CLB_Key_ClearPart_Show() {
    for (int i = 0; i < m_clearList->count(); ++i)
        m_clearList->item(i)->setCheckState(Qt::Unchecked);
    Place_Clear_List();
    m_clearList->show();
    m_clearList->raise();
    m_clearList->setFocus(Qt::OtherFocusReason);
}

void TPageKeys::CLB_Key_ClearPart_Hide(bool Apply) {
    B_KeyPartClearNow->hide();
    m_clearList->hide();
    if (Apply) KEY_ClearParts();
    B_KeyPartClear->show();
    B_KeyPartClear->setFocus(Qt::OtherFocusReason);
}

// Leaving the list any other way closes it and clears nothing.
void TPageKeys::CLB_KEY_PartClearExit() {
    if (m_clearList != nullptr && m_clearList->isVisible()) CLB_Key_ClearPart_Hide(false);
}

bool TPageKeys::KEY_CLB_PartClearKeyPress(int Key) {
    if (Key == Qt::Key_Escape) {
        CLB_Key_ClearPart_Hide(false);
        return true;
    }
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        CLB_Key_ClearPart_Hide(true);
        return true;
    }
    return false;
}

void TPageKeys::KEY_ClearParts() {
    TSet256 parts;
    for (int i = 0; i < m_clearList->count(); ++i)
        if (m_clearList->item(i)->checkState() == Qt::Checked)
            parts.set(static_cast<std::size_t>(i + 1));
    for (const qint32 key : Clear_Parts(Config(), parts))
        Draw_Row(key);
}

// --- editor hide hooks: store into the row the editor was opened on --------------------

void TPageKeys::KEY_SG_ME_Name_Exit(TPopupForm& Sender) {
    if (const auto text = TableKit::Accepted_Text(Sender)) Keys_SaveName(Sender.Row(), *text);
}

void TPageKeys::KEY_SG_LB_Type_Exit(TPopupForm& Sender) {
    const int item = TableKit::Accepted_Item(Sender);
    if (item >= 0 && item < static_cast<int>(m_rightRows.size()))
        Keys_SaveType(Sender.Row(), Keys::Get_Value(m_rightRows[static_cast<std::size_t>(item)]));
}

void TPageKeys::KEY_SG_ME_Code_Exit(TPopupForm& Sender) {
    if (const auto text = TableKit::Accepted_Text(Sender)) Keys_SaveCode(Sender.Row(), *text);
}

void TPageKeys::KEY_SG_CLB_Part_Exit(TPopupForm& Sender) {
    if (const auto checked = TableKit::Accepted_Checks(Sender))
        Keys_SaveParts(Sender.Row(), *checked);
}
