/*
 * Builds the keys page: a touch-memory group with a mode combo and a masked secret edit, the key
 * table run by m_keys, and a panel under the table holding the code-mask switch and the
 * partition-clearing buttons. Create_ rebuilds for the current model: it sets up the table's
 * editors, sizes the columns, makes the clearing list and binds the fields. Redraw_ then fills the
 * controls from Config, and UnLoad_ writes the secret back. Each cell editor's accept callback
 * calls a saver, which writes into Config and redraws that one row. The panel's widgets follow the
 * table's columns through Place_Under_Columns, which runs on scroll, on panel resize and after the
 * columns are refitted.
 */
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
#include "popuplist.h"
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

// How long the duplicate-code hint stays, in milliseconds; it is the interval of the single-shot
// T_HideToolTip.
constexpr int Hint_Ms = 2000;
// Tags of the two clearing buttons. Clear_Button reads caption tag - 1, so tag 13 takes caption 12
// of Main_Button_Captions and tag 14 takes caption 13.
constexpr int Clear_Tag = 13;
constexpr int Clear_Now_Tag = 14;
// The right column may narrow to this many letters before the table scrolls.
constexpr int Right_Min_Letters = 12;

// Four groups of four hexadecimal digits, upper case, the dashes the mask's own; blanks where
// nothing was typed (a "0" blank would be dropped from the text like any blank).
QLineEdit* Secret_Edit(QWidget* parent) {
    auto* edit = Named(new QLineEdit(parent), u"ME_KEY_CryCode"_s, 722);
    edit->setInputMask(u">hhhh-hhhh-hhhh-hhhh"_s);
    // Room for 19 of the widest letter (16 digits and 3 dashes) plus 12 pixels for the frame; the
    // height stays the edit's own.
    edit->resize(edit->fontMetrics().horizontalAdvance(u'W') * 19 + 12, edit->sizeHint().height());
    return edit;
}

TBitBtn* Clear_Button(QWidget* parent, const char* name, int tag) {
    // The tag picks the caption and is also kept on the button by Set_Tag.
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
    // pointSizeF is -1 when the grid's font is sized in pixels; the max then gives 1 + 2 = 3
    // points instead of 1.
    face.setPointSizeF(std::max(1.0, grid.pointSizeF()) + 2);
    face.setBold(true);
    return face;
}

QLabel* Double_Hint(QWidget* parent) {
    auto* label = Named(new QLabel(parent), u"ST_MessText"_s);
    label->setAlignment(Qt::AlignCenter);
    // Without autoFillBackground the red Window colour of the palette would not be painted behind
    // the text.
    label->setAutoFillBackground(true);
    QPalette red = label->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    label->setPalette(red);
    label->hide();
    return label;
}

} // namespace

// Members are built in their declared order, so each group or panel exists before the controls
// made inside it: GB_KEY_Cry before its rows, and pnl_KeyParts before its switch and buttons.
// m_keys gets the page's Draw_Row as its row painter.
TPageKeys::TPageKeys(T_ComDevice_Config& Config, QWidget* parent)
    : T_TablePage(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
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
      ST_MessText(Double_Hint(this)), m_keys(*this, this, Checks::TControlId::SG_Keys, ColCount - 1,
                                             [this](int row) { Draw_Row(row); }) {
    setObjectName(u"Page_Keys"_s);
    Help::Set_Hint(this, 700);
    // A press on "Очистить разделы" must reach the button before the list loses the focus.
    B_KeyPartClearNow->setFocusPolicy(Qt::TabFocus);
    // The "now" button replaces B_KeyPartClear only while the clearing list is open.
    B_KeyPartClearNow->hide();
    T_HideToolTip.setSingleShot(true);
    T_HideToolTip.setInterval(Hint_Ms);
    // The layout is built before the tracker watches the children, so every child made here is
    // already in place when it is watched.
    Build_Layout();
    Own({CB_HideKeyCodes});
    Tracker().Watch_Children(this);
    Tracker().Watch_Secret(ME_KEY_CryCode);
    // FocusOut on the secret edit normalises and masks it; a Resize of the panel re-places its
    // widgets under the columns.
    ME_KEY_CryCode->installEventFilter(this);
    pnl_KeyParts->installEventFilter(this);
    connect(&T_HideToolTip, &QTimer::timeout, this, [this] { T_HideToolTipTimer(); });
    connect(CB_HideKeyCodes, &QCheckBox::clicked, this, [this] { CB_HideKeyCodesClick(); });
    connect(B_KeyPartClear, &QPushButton::clicked, this, [this] { B_KeyPartClearClick(); });
    // Connected to pressed rather than clicked, so the list is applied on the press while it is
    // still visible; once the list has closed, the handler does nothing.
    connect(B_KeyPartClearNow, &QPushButton::pressed, this,
            [this] { B_KeyPartClearNowMouseDown(); });
}

void TPageKeys::Build_Layout() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(GB_KEY_Cry);
    // Stretch 1 gives the table all the spare height; the group and the panel keep their own
    // heights.
    page->addWidget(m_keys.Widget(), 1);
    page->addWidget(pnl_KeyParts);
    // The panel is as high as the taller of the button and the switch.
    pnl_KeyParts->setFixedHeight(
        std::max(B_KeyPartClear->sizeHint().height(), CB_HideKeyCodes->sizeHint().height()));
}

// --- building ---------------------------------------------------------------------------

void TPageKeys::Create_() {
    // Cleared first, so a model without keys keeps no bindings from the model built before it.
    Fields().Clear();
    if (!Model_Has(ParamId::Keys)) return;
    m_keys.For_Model({}, [this](TKeySG& grid) { Set_Up(grid); });
    // Every build starts with the codes masked; Redraw_Keys then ticks the switch to match.
    SG_Keys()->MaskCodes = true;
    GB_KEY_Cry->setVisible(Model_Has(ParamId::Key_CryCode));
    Set_Up_Columns();
    Make_Clear_List();
    Bind_Fields();
    Request_Lay_Out();
}

// The table is made at the first build; later builds give it the model's rows and list items,
// since its editors are the same for every model.
void TPageKeys::Set_Up(TKeySG& Grid) {
    Grid.setProperty("tag", 1);
    Grid.Set_ColCount(ColCount);
    // Scrolling the table sideways moves the switch and the buttons along with their columns.
    connect(Grid.horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { Place_Under_Columns(); });
    m_keys.Edit_Column(Grid.Add_Text_Editor(nullptr, ColName, 8), 0, TableKit::Accepted_Text,
                       [this](int row, const QString& name) { Keys_SaveName(row, name); });
    // The list item's index goes through m_rightRows to an image row. When Listed finds no row for
    // the index, nothing is saved.
    m_keys.Edit_Column(Grid.Add_Key_List_Editor(nullptr, ColRight), 714, TableKit::Accepted_Item,
                       [this](int row, int item) {
                           if (const auto right = TableKit::Listed(m_rightRows, item))
                               m_keys.Save(row, Save_Type, Keys::Get_Value(*right));
                       });
    TPopupForm* code =
        m_keys.Edit_Column(Grid.Add_Hex_Editor(nullptr, ColCode, 12), 715, TableKit::Accepted_Text,
                           [this](int row, const QString& code) { Keys_SaveCode(row, code); });
    // A code the device hides reads "************": the editor opens with it and keeps it.
    TestLit::Set_Input_Class(static_cast<QLineEdit*>(code->Editor()),
                             TestLit::TInputClass::HexAndStar);
    // The filter sees the editor's Show, where Code_Editor_Shown sets its font and calls
    // Code_Enter.
    code->Editor()->installEventFilter(this);
    m_keys.Edit_Column(Grid.Add_Key_CheckList_Editor(nullptr, ColParts), 718,
                       TableKit::Accepted_Checks,
                       [this](int row, const TSet256& parts) { Keys_SaveParts(row, parts); });
}

void TPageKeys::Set_Up_Columns() {
    TKeySG& grid = *SG_Keys();
    const bool sms = Model_Has(ParamId::SMS);
    const bool parts = Model_Has(ParamId::Key_Parts);
    Help::Set_Hint(&grid, sms ? 711 : 710);
    Help::Set_Hint(grid.Find_Column_Editor(&TEditText::staticMetaObject, ColName)->Editor(),
                   sms ? 713 : 712);
    // Row 0 is the header, so there is one row more than there are keys.
    grid.Set_RowCount(Get_Key_Count() + 1);
    grid.Set_Cells(ColLabel, 0, u"№"_s);
    grid.Set_Cells(ColName, 0, u"Пользователь"_s);
    grid.Set_Cells(ColRight, 0, u"Режим работы"_s);
    grid.Set_Cells(ColCode, 0, u" Код управления "_s);
    grid.Set_Cells(ColParts, 0, Header_Parts());
    for (int row = 1; row < grid.RowCount(); ++row)
        grid.Set_Cells(ColLabel, row, QString::number(row));
    const QFontMetrics metrics(grid.font());
    grid.Set_ColWidth(ColLabel, TableKit::Letters(grid, 3) + 2);
    m_nameWidth = TableKit::Letters(grid, u"Пользователь"_s.size());
    m_rightWidth = TableKit::Letters(grid, Item_Hint::Item_Name(Keys::Get_Text(0)).size());
    // " Код управления " is 16 characters, so the code column is as wide as 30 digits "8" in the
    // grid's font.
    m_codeWidth = metrics.horizontalAdvance(QString(u" Код управления "_s.size() + 14, u'8'));
    grid.Set_ColWidth(ColName, m_nameWidth);
    grid.Set_ColWidth(ColRight, m_rightWidth);
    grid.Set_ColWidth(ColCode, m_codeWidth);
    grid.Set_ColWidth(ColParts, TableKit::Letters(grid, 22));
    // setColumnHidden takes the view's column, which excludes the fixed columns;
    // Place_Under_Columns uses the same shift.
    grid.setColumnHidden(ColParts - grid.FixedCols(), !parts);
    // Without partitions the name and the code share the width the column leaves.
    m_keys.Share() = {.Due = !parts};
    B_KeyPartClear->setVisible(parts);
    // Hidden on every rebuild in case the clearing list was open when the model changed.
    B_KeyPartClearNow->hide();
    Fill_Right_List();
    Recalk_Keys();
}

void TPageKeys::Fill_Right_List() {
    auto* rights = SG_Keys()->Find_Column_Control<TKeyLB>(ColRight);
    rights->clear();
    // Item i of the right list stands for image row m_rightRows[i]; the saver in Set_Up depends on
    // this order.
    m_rightRows = Right_Rows();
    for (const int row : m_rightRows)
        rights->addItem(Keys::Get_Text(row));
}

// One list at a time, of the model's partitions: a rebuild keeps the list that has them
// (its ticks are cleared each time it opens) and makes it anew otherwise.
void TPageKeys::Make_Clear_List() {
    const qint32 parts = Model_Has(ParamId::Key_Parts) ? Get_Part_Count() : 0;
    // A list with the same number of partitions is kept as it is. Otherwise it is deleted, and a
    // count of 0 leaves m_clearList null, which every clearing handler checks.
    if (m_clearList != nullptr && m_clearList->count() == parts) return;
    delete m_clearList;
    m_clearList = nullptr;
    if (parts == 0) return;
    m_clearList = new TClearPartsCLB(*SG_Keys());
    m_clearList->setObjectName(u"CLB_KEY_PartClear"_s);
    Help::Set_Hint(m_clearList, 719);
    for (qint32 p = 1; p <= parts; ++p) {
        // Partitions are numbered from 1, so item i is partition i + 1; KEY_ClearParts relies on
        // that.
        auto* item = new QListWidgetItem(u"Раздел "_s + QString::number(p), m_clearList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The page's filter closes the list on FocusOut and takes Esc and Enter pressed in it.
    m_clearList->installEventFilter(this);
}

void TPageKeys::Bind_Fields() {
    // The table is bound on every model with keys; the touch-memory fields only where the model
    // has the secret.
    Bind_Table(ParamId::Keys, m_keys);
    if (!Model_Has(ParamId::Key_CryCode)) return;
    Bind_Combo(ParamId::Key_CryMode, KEY_CryMode, &Doc::Get_Key_CryMode, &Doc::Set_Key_CryMode);
    // Shown as asterisks and written back from its raw digits by the page.
    Bind_Hand(ParamId::Key_CryCode, KEY_CryCode);
}

// The group's two rows right-aligned, the mode over the secret.
void TPageKeys::Lay_Out() {
    // A hidden group places nothing and leaves the page's minimum width as it was.
    if (GB_KEY_Cry->isHidden()) return;
    const int width = GB_KEY_Cry->width() - 20;
    const int mode = Place_Row(10, 20, -width, KEY_CryMode);
    const int code = Place_Row(10, 20 + mode, -width, KEY_CryCode);
    // Place_Row answers a row's height. The group is the two rows plus 20 above them and 20 below.
    GB_KEY_Cry->setFixedHeight(mode + code + 40);
    Set_Minimum_Width(Natural_Width(KEY_CryMode) + 40);
}

void TPageKeys::Recalk_Keys() {
    // Fit_Columns can call this before any table exists, or on a model without keys.
    if (SG_Keys() == nullptr || !Model_Has(ParamId::Keys)) return;
    TableKit::Fill_With_Share(*SG_Keys(), m_keys.Share(),
                              {{ColName, m_nameWidth}, {ColCode, m_codeWidth}}, ColRight,
                              m_rightWidth, TableKit::Letters(*SG_Keys(), Right_Min_Letters));
    // The column widths have just changed, so the panel's widgets are moved to match.
    Place_Under_Columns();
}

// The mask switch under the code column, the clearing buttons under the partitions column;
// a column scrolled out of sight leaves them at the panel's edge, whole.
void TPageKeys::Place_Under_Columns() {
    TKeySG& grid = *SG_Keys();
    const auto under = [this, &grid](QWidget* widget, int Col) {
        const int column = Col - grid.FixedCols();
        const QPoint left = pnl_KeyParts->mapFrom(
            this, grid.viewport()->mapTo(this, QPoint(grid.columnViewportPosition(column), 0)));
        const int room = pnl_KeyParts->width();
        const int width = std::clamp(grid.columnWidth(column) - 2, 0, room);
        // Inset by 1 pixel on each side and kept whole inside the panel. Example: room 400 and
        // width 118 allow x from 0 to 282, so a column scrolled to x = -50 leaves the widget at 0.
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
    // If the switch ends left of the button, nothing overlaps.
    if (box.right() < end) return;
    const int width =
        std::min(std::max(end - box.x(), CB_HideKeyCodes->sizeHint().width()), std::max(0, end));
    box.setWidth(width);
    box.moveLeft(std::max(0, std::min(box.x(), end - width)));
    CB_HideKeyCodes->setGeometry(box);
}

bool TPageKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A null m_clearList matches no watched object, so its branches are then skipped.
    if (watched == pnl_KeyParts && type == QEvent::Resize && SG_Keys() != nullptr)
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
    return T_TablePage::eventFilter(watched, event);
}

void TPageKeys::Code_Editor_Shown(QWidget& Editor) {
    // The face is set only when it differs, so reopening the editor does not refont it each time.
    if (const QFont face = Code_Font(SG_Keys()->font()); Editor.font() != face)
        Editor.setFont(face);
    if (Code_Enter) Code_Enter(&Editor);
}

QWidget* TPageKeys::Code_Editor() const {
    const TKeySG* grid = SG_Keys();
    if (grid == nullptr) return nullptr;
    const TPopupForm* code = grid->Find_Column_Editor(&TEditHEX::staticMetaObject, ColCode);
    return code != nullptr ? code->Editor() : nullptr;
}

// --- document to controls ---------------------------------------------------------------

void TPageKeys::Redraw_() {
    T_TablePage::Redraw_();
    if (Model_Has(ParamId::Key_CryCode)) {
        // The blocker keeps the edit's signals quiet while the document's value is put in.
        const QSignalBlocker blocker(ME_KEY_CryCode);
        // Only secret number 1 is shown and stored by this page.
        ME_KEY_CryCode->setText(Secret_Display(Config().Get_Key_CryCode(1)));
    }
    Redraw_Keys();
}

void TPageKeys::Redraw_Keys() {
    TKeySG* grid = SG_Keys();
    if (grid == nullptr || !Model_Has(ParamId::Keys)) return;
    {
        const QSignalBlocker blocker(CB_HideKeyCodes);
        // The switch follows MaskCodes, which Create_ set to true or the switch's own click
        // changed.
        CB_HideKeyCodes->setChecked(grid->MaskCodes);
    }
    // Filled without the table hearing each cell: it repaints once, at the end.
    const QSignalBlocker blocker(grid->model());
    m_keys.Draw_All();
}

void TPageKeys::Draw_Row(int Row) {
    TKeySG& grid = *SG_Keys();
    // Row_Cells gives the texts of one key from the document; Draw_Row reads them through.
    const TRow cells = Row_Cells(Config(), Row);
    TableKit::Put(grid, ColName, Row, cells.Name.Text, &TEditText::staticMetaObject);
    TableKit::Put(grid, ColRight, Row, cells.Right, &TKeyLB::staticMetaObject);
    TableKit::Put(grid, ColCode, Row, cells.Code, &TEditHEX::staticMetaObject);
    // The partitions column is filled only where the model has partitions; it is hidden otherwise.
    if (Model_Has(ParamId::Key_Parts))
        TableKit::Put(grid, ColParts, Row, cells.Parts.Text, &TKeyCLB::staticMetaObject);
}

QString TPageKeys::Secret_Raw() const {
    // The mask keeps its dashes in the text but drops the blanks: each group is padded back.
    QString raw;
    for (const QString& group : ME_KEY_CryCode->text().split(u'-'))
        raw += group.leftJustified(4, u' ', true);
    return raw;
}

void TPageKeys::UnLoad_() {
    T_TablePage::UnLoad_();
    // The secret is written back from the edit's raw digits, whatever the edit shows.
    if (Model_Has(ParamId::Key_CryCode)) Config().Set_Key_CryCode(1, Secret_Digits(Secret_Raw()));
}

// --- plain controls ---------------------------------------------------------------------

void TPageKeys::E_KEY_CryCodeExit() {
    const QSignalBlocker blocker(ME_KEY_CryCode);
    // Leaving the edit rewrites its text in the Secret_Text form and switches it to password echo;
    // the blocker keeps that rewrite from counting as typing.
    ME_KEY_CryCode->setText(Secret_Text(Secret_Raw()));
    ME_KEY_CryCode->setEchoMode(QLineEdit::Password);
}

void TPageKeys::CB_HideKeyCodesClick() {
    TKeySG& grid = *SG_Keys();
    grid.MaskCodes = CB_HideKeyCodes->isChecked();
    // Only the viewport is repainted, since masking changes how cells are drawn, not what they
    // hold.
    grid.viewport()->update();
}

void TPageKeys::T_HideToolTipTimer() {
    T_HideToolTip.stop();
    ST_MessText->hide();
}

// --- cell savers ------------------------------------------------------------------------

void TPageKeys::Keys_SaveName(int Row, const QString& Name) {
    Save_Name(Config(), Row, Name);
    Draw_Row(Row);
    // The SMS-by-key page is renamed only when it has been set and the model has that page.
    if (m_smsk != nullptr && Model_Has(ParamId::SMSK)) m_smsk->SMSK_Redraw_KeyName(Row);
}

void TPageKeys::Keys_SaveCode(int Row, const QString& Code) {
    // Save_Code answers the number of another key that already holds the code, or 0 when none
    // does.
    const qint32 other = Save_Code(Config(), Row, Code);
    // The row is redrawn from the document, so it shows what was kept, not the refused text.
    Draw_Row(Row);
    if (other != 0) Show_Double(Row, other);
}

// The hint lies over the refused cell until its time runs out; a new refusal starts the
// time again.
void TPageKeys::Show_Double(int Row, qint32 Other) {
    TKeySG& grid = *SG_Keys();
    const QRect cell = grid.Cell_Rect(ColCode, Row);
    // The cell's rectangle is in viewport coordinates; the hint is a child of the page, so it is
    // mapped into the page.
    ST_MessText->setGeometry(QRect(grid.viewport()->mapTo(this, cell.topLeft()), cell.size()));
    QFont face = grid.font();
    // One point smaller than the grid's font, but never under 1.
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
    // There is no list when the model has no partitions.
    if (m_clearList == nullptr) return;
    if (m_clearList->isVisible()) {
        CLB_Key_ClearPart_Hide(true);
        return;
    }
    CLB_Key_ClearPart_Show();
    // The two buttons trade places while the list is open.
    B_KeyPartClearNow->show();
    B_KeyPartClear->hide();
}

void TPageKeys::B_KeyPartClearNowMouseDown() {
    if (m_clearList == nullptr || !m_clearList->isVisible()) return;
    CLB_Key_ClearPart_Hide(true);
}

// As high as its items, in the list's own font, up to the button's top; as wide as the
// button, or as its widest item where the page has the room.
void TPageKeys::Place_Clear_List() {
    const QPoint button = B_KeyPartClear->mapTo(this, QPoint(0, 0));
    const int item = std::max(1, m_clearList->sizeHintForRow(0));
    const int rows = m_clearList->count() * item + 2 * m_clearList->frameWidth() + 4;
    // The list may grow up to 1 pixel above the button, but is never lower than 40. Example: 8
    // items of 20 with frame 1 need 166; a button at y 100 allows 99, so the list scrolls and lies
    // at y 0.
    const int height = std::min(rows, std::max(40, button.y() - 1));
    // The true flag, set when not every item fits, makes room for a scroll bar in the width.
    const int needed = PopupList::Check_List_Width(*m_clearList, height < rows);
    const int width = std::min(std::max(B_KeyPartClear->width(), needed), this->width());
    // Kept inside the page even when it is wider than the button.
    const int x = std::clamp(button.x(), 0, std::max(0, this->width() - width));
    m_clearList->setGeometry(x, button.y() - 1 - height, width, height);
}

void TPageKeys::CLB_Key_ClearPart_Show() {
    // Every opening starts with nothing ticked.
    for (int i = 0; i < m_clearList->count(); ++i)
        m_clearList->item(i)->setCheckState(Qt::Unchecked);
    Place_Clear_List();
    m_clearList->show();
    m_clearList->raise();
    // The list takes the focus, so any FocusOut can close it.
    m_clearList->setFocus(Qt::OtherFocusReason);
}

void TPageKeys::CLB_Key_ClearPart_Hide(bool Apply) {
    B_KeyPartClearNow->hide();
    // The list is hidden before anything else. A FocusOut raised by the hiding then finds it
    // invisible, and CLB_KEY_PartClearExit does not close it a second time without clearing.
    m_clearList->hide();
    if (Apply) KEY_ClearParts();
    B_KeyPartClear->show();
    // The focus goes back to the button that opened the list.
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
    // Clear_Parts answers the keys it changed, and only those rows are redrawn.
    for (const qint32 key : Clear_Parts(Config(), parts))
        Draw_Row(key);
}
