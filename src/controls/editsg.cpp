/*
 * Implements the table used by the editing pages. It is a QTableWidget that offers a string-grid
 * view, with fixed header rows and columns mapped onto Qt's header items, and pop-up editors
 * opened over the current cell. Each editor is a TPopupForm, a frameless popup holding a mask edit
 * or a list, registered per column either as a single form or in a TEditorList. Set_Cell_Editor
 * stores the chosen form in a cell's item data, and Show_Editor reads it back on Enter, Space or a
 * double click. Every hide of an open form ends in Popup_Hidden. Cells are painted through a
 * delegate calling the virtual Draw_Cell.
 */
#include "editsg.h"

#include "editclb.h"
#include "editlb.h"
#include "itemhint.h"
#include "maskededits.h"
#include "parselist.h"
#include "screenfit.h"
#include "unit_setcolor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Where a data cell keeps the pop-up form that edits it.
constexpr int EditorRole = Qt::UserRole + 1;

const QString Face_Arial_Cyr = QStringLiteral("Arial Cyr");
const QString Face_Times = QStringLiteral("Times New Roman");

} // namespace

// ---------------------------------------------------------------------------------------

TPopupForm::TPopupForm(TEditSG& table, QWidget* editor)
    : QFrame(&table, Qt::Popup | Qt::FramelessWindowHint), m_table(table), m_editor(editor) {
    setFrameStyle(QFrame::NoFrame);
    // The form fills itself yellow so any area the editor leaves uncovered matches the editor
    // colour.
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, Unit_SetColor::To_QColor(clYellow));
    setPalette(yellow);
    setFont(table.font());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // SetNoConstraint lets Open's setGeometry give any size, even below the layout's minimum.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(editor);
    // The table decides the size; a list's own minimum would stretch short lists.
    editor->setMinimumSize(1, 1);
}

void TPopupForm::Open(int col, int row, const QRect& geometry) {
    m_col = col;
    m_row = row;
    setGeometry(geometry);
    // m_open is set before show, so only a hide after this opening reports to the table.
    m_open = true;
    show();
    m_editor->setFocus(Qt::PopupFocusReason);
}

void TPopupForm::Disarm() {
    // Clearing m_open and the hook before hide makes hideEvent return early, so neither
    // Popup_Hidden nor the hook runs.
    m_open = false;
    m_hideHook = nullptr;
    hide();
}

void TPopupForm::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    // Each opening is reported once, whether the form was hidden by Close_Editor, Popup_Deactivate
    // or a click outside the popup. The first hide clears m_open, so a repeated hide is ignored.
    if (!m_open) return;
    m_open = false;
    m_table.Popup_Hidden(*this);
}

// ---------------------------------------------------------------------------------------

// Hands the painting of every data cell to the table (and so to the per-table classes).
class TEditSGDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TEditSGDelegate(TEditSG& table) : QStyledItemDelegate(&table), m_table(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The current cell shows the focus colour only while the table has focus.
        const bool focusedCurrent = index == m_table.currentIndex() && m_table.hasFocus();
        painter->save();
        // Clipping keeps text that is wider than the cell from spilling into its neighbours.
        painter->setClipRect(option.rect);
        painter->setFont(option.font);
        // Model indexes count data cells only; adding the fixed counts gives string-grid
        // coordinates. Example: with both headers shown, model cell (0,0) is Col 1, Row 1.
        m_table.Draw_Cell(*painter, option.rect, index.column() + m_table.FixedCols(),
                          index.row() + m_table.FixedRows(), focusedCurrent);
        painter->restore();
    }

private:
    TEditSG& m_table;
};

// ---------------------------------------------------------------------------------------

TEditSG::TEditSG(T_ComDevice_Config& config, QTableWidget& Template)
    : QTableWidget(Template.parentWidget()), Config(config) {
    Init_Grid();
    Copy_Template(Template);
}

TEditSG::TEditSG(T_ComDevice_Config& config, int colCount, int rowCount, QWidget* parent)
    : QTableWidget(parent), Config(config) {
    Init_Grid();
    Set_ColCount(colCount);
    Set_RowCount(rowCount);
}

TEditSG::~TEditSG() {
    // The forms go first, without running page hooks against a table half destroyed.
    for (TPopupForm* form : m_forms)
        form->Disarm();
    Item_Hint::Hide();
    // The forms are children of the table; deleting them here takes them out of its child list, so
    // Qt's own child cleanup does not delete them again.
    qDeleteAll(m_forms);
}

void TEditSG::Init_Grid() {
    // Qt's own editing is off; cells change through the pop-up forms and Set_Cells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab moves focus out of the grid instead of from cell to cell.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 1 lets Set_Default_Row_Height make rows smaller than the style's usual minimum.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setItemDelegate(new TEditSGDelegate(*this));
    // Qt's corner button is the one header cell that draws no text of its own.
    m_corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    // Without a corner button, the corner text is still stored but never drawn.
    if (m_corner != nullptr) m_corner->installEventFilter(this);
}

bool TEditSG::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_corner && event->type() == QEvent::Paint) {
        Paint_Corner(*m_corner);
        // Returning true stops the button's own paint, which would draw an empty disabled square
        // over the header look.
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void TEditSG::Paint_Corner(QWidget& corner) const {
    // Qt's corner button is disabled (it would select the whole table); the header is not,
    // and its look is the one to copy.
    QStyleOptionHeader option;
    option.initFrom(horizontalHeader());
    option.state |= QStyle::State_Raised;
    option.rect = corner.rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = m_cornerText;
    option.textAlignment = Qt::AlignCenter;
    QPainter painter(&corner);
    painter.setFont(horizontalHeader()->font());
    option.fontMetrics = painter.fontMetrics();
    corner.style()->drawControl(QStyle::CE_Header, &option, &painter, &corner);
}

void TEditSG::Copy_Template(QTableWidget& templ) {
    // A shown header becomes one fixed row or column, so the counts below include it. Example: a
    // template with 3 data columns and a shown vertical header gives ColCount 4.
    m_fixedRows = templ.horizontalHeader()->isHidden() ? 0 : 1;
    m_fixedCols = templ.verticalHeader()->isHidden() ? 0 : 1;
    horizontalHeader()->setVisible(m_fixedRows > 0);
    verticalHeader()->setVisible(m_fixedCols > 0);
    setGeometry(templ.geometry());
    setSizePolicy(templ.sizePolicy());
    setFont(templ.font());
    Set_Default_Row_Height(templ.verticalHeader()->defaultSectionSize());
    // Column and row counts are set after m_fixedCols and m_fixedRows, since both setters subtract
    // the fixed part.
    Set_ColCount(templ.columnCount() + m_fixedCols);
    Set_RowCount(templ.rowCount() + m_fixedRows);
    if (QWidget* parent = templ.parentWidget(); parent && parent->layout())
        delete parent->layout()->replaceWidget(&templ, this); // the template's item is ours
    // Right behind the template in the tab chain: its place once the template is gone.
    QWidget::setTabOrder(&templ, this);
    // The table starts out shown or hidden as the template was.
    setVisible(!templ.isHidden());
}

// --- string-grid view ----------------------------------------------------------------

void TEditSG::Set_ColCount(int count) {
    // Counts include the fixed part. A count smaller than the fixed part gives zero data columns
    // rather than a negative count.
    setColumnCount(std::max(count - m_fixedCols, 0));
    for (int c = 0; c < columnCount(); ++c) {
        // A header without an item would show Qt's own numbers.
        if (horizontalHeaderItem(c) == nullptr) setHorizontalHeaderItem(c, new QTableWidgetItem());
    }
}

void TEditSG::Set_RowCount(int count) {
    setRowCount(std::max(count - m_fixedRows, 0));
    for (int r = 0; r < rowCount(); ++r) {
        if (verticalHeaderItem(r) == nullptr) setVerticalHeaderItem(r, new QTableWidgetItem());
    }
}

bool TEditSG::Is_Corner(int Col, int Row) const {
    // The corner is where fixed rows and fixed columns cross. It has no item, and its text lives
    // in m_cornerText.
    return Col >= 0 && Row >= 0 && Col < m_fixedCols && Row < m_fixedRows;
}

QTableWidgetItem* TEditSG::Item_At(int Col, int Row) const {
    // Grid coordinates map to items as follows: fixed row 0 to horizontal header items, fixed
    // column 0 to vertical header items, the rest to data items. Out-of-range cells and the corner
    // give null. A data item may also be null until Make_Item creates it.
    if (Col < 0 || Row < 0 || Col >= ColCount() || Row >= RowCount() || Is_Corner(Col, Row))
        return nullptr;
    if (Row < m_fixedRows) return horizontalHeaderItem(Col - m_fixedCols);
    if (Col < m_fixedCols) return verticalHeaderItem(Row - m_fixedRows);
    return item(Row - m_fixedRows, Col - m_fixedCols);
}

QTableWidgetItem* TEditSG::Make_Item(int Col, int Row) {
    QTableWidgetItem* cell = Item_At(Col, Row);
    const bool data = Col >= m_fixedCols && Row >= m_fixedRows;
    // Only missing data items are created; header items come from Set_ColCount and Set_RowCount.
    if (cell != nullptr || !data || Col >= ColCount() || Row >= RowCount()) return cell;
    cell = new QTableWidgetItem();
    setItem(Row - m_fixedRows, Col - m_fixedCols, cell);
    return cell;
}

QString TEditSG::Cells(int Col, int Row) const {
    if (Is_Corner(Col, Row)) return m_cornerText;
    const QTableWidgetItem* cell = Item_At(Col, Row);
    return cell ? cell->text() : QString();
}

void TEditSG::Set_Cells(int Col, int Row, const QString& text) {
    if (Is_Corner(Col, Row)) {
        // The corner button is repainted by hand, since its text is drawn only by Paint_Corner.
        m_cornerText = text;
        if (m_corner != nullptr) m_corner->update();
    } else if (QTableWidgetItem* cell = Make_Item(Col, Row)) {
        // Writing a cell repaints it even when its text stays: the row's colours may have
        // changed with the document, and the pages rewrite cells to show that. The whole
        // viewport: one cheap mark, where a cell's rect costs a walk over the sections.
        if (cell->text() == text)
            viewport()->update();
        else
            cell->setText(text);
    }
}

int TEditSG::Col() const {
    // With no current cell this returns 0, the fixed column's index, rather than -1; Row behaves
    // the same way.
    return currentColumn() < 0 ? 0 : currentColumn() + m_fixedCols;
}
int TEditSG::Row() const {
    return currentRow() < 0 ? 0 : currentRow() + m_fixedRows;
}

void TEditSG::Set_Current(int Col, int Row) {
    setCurrentCell(Row - m_fixedRows, Col - m_fixedCols);
}

void TEditSG::Set_ColWidth(int Col, int width) {
    // A fixed column is the vertical header, so its width is the header's width.
    if (Col < m_fixedCols)
        verticalHeader()->setFixedWidth(width);
    else
        setColumnWidth(Col - m_fixedCols, width);
}

void TEditSG::Set_Default_Row_Height(int height) {
    if (height <= 0) return;
    // Data rows and the horizontal header share one height, so the fixed row looks like the rest.
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

QRect TEditSG::Cell_Rect(int Col, int Row) const {
    if (Col < m_fixedCols || Row < m_fixedRows || Col >= ColCount() || Row >= RowCount()) return {};
    return visualRect(model()->index(Row - m_fixedRows, Col - m_fixedCols));
}

int TEditSG::Header_Height() const {
    // This is the first item height of the pop-up lists; without a fixed row the default row
    // height is used.
    return m_fixedRows > 0 ? horizontalHeader()->height() : verticalHeader()->defaultSectionSize();
}

// --- editor registry -----------------------------------------------------------------

TEditorList* TEditSG::Add_Column_List(int Col) {
    // A column holds either a single form or a list. Starting a list drops any single form, and
    // Register with no list does the reverse.
    TColumnEditors& column = m_columns[Col];
    column.Form = nullptr;
    column.List = std::make_unique<TEditorList>();
    return column.List.get();
}

TPopupForm* TEditSG::Register(TPopupForm* form, TEditorList* list, int Col) {
    // Every form goes into m_forms and is deleted with the table. With Col 0 or less and no list,
    // the form is owned but cannot be found by column lookup.
    m_forms.push_back(form);
    if (list != nullptr) {
        list->Append(form);
    } else if (Col > 0) {
        TColumnEditors& column = m_columns[Col];
        column.List.reset();
        column.Form = form;
    }
    return form;
}

QFont TEditSG::Editor_Font(const QString& face, int sizeDelta, bool bold) const {
    QFont result = font();
    result.setFamily(face);
    // A pixel-sized font reports no point size, so the delta goes to the pixel size instead. Lists
    // use -1 here, mask edits 0.
    if (result.pointSizeF() > 0)
        result.setPointSizeF(result.pointSizeF() + sizeDelta);
    else
        result.setPixelSize(result.pixelSize() + sizeDelta);
    if (bold) result.setBold(true);
    return result;
}

TPopupForm* TEditSG::Add_Mask_Editor(TMaskEdit* edit, TEditorList* list, int Col, int maxLen) {
    // No limit given means the edit's own (a limit of 0 would refuse every character).
    if (maxLen > 0) TestLit::Set_Max_Length(edit, maxLen);
    // Mask edits use the grid's family in bold, so typed text stands out from the cells.
    edit->setFont(Editor_Font(font().family(), 0, true));
    edit->setFrame(false);
    Unit_SetColor::Set_Control_Color(edit, Unit_SetColor::TColorMode::Given, clYellow);
    edit->Set_Table(this);
    return Register(new TPopupForm(*this, edit), list, Col);
}

template <class List>
TPopupForm* TEditSG::Add_Popup_List(List* control, const QString& face, TEditorList* list,
                                    int Col) {
    control->setFont(Editor_Font(face, -1, false));
    control->Set_Table(this);
    // The item height set here is only a start; Drop_List and Drop_CheckList reset it from the
    // current cell.
    control->Set_Item_Height(Header_Height());
    return Register(new TPopupForm(*this, control), list, Col);
}

TPopupForm* TEditSG::Add_Digit_Editor(TEditorList* List, int Col, int MaxLen) {
    return Add_Mask_Editor(new TEditDigit(), List, Col, MaxLen);
}
TPopupForm* TEditSG::Add_Text_Editor(TEditorList* List, int Col, int MaxLen) {
    return Add_Mask_Editor(new TEditText(), List, Col, MaxLen);
}
TPopupForm* TEditSG::Add_Phone_Editor(TEditorList* List, int Col, int MaxLen) {
    return Add_Mask_Editor(new TEditPhone(), List, Col, MaxLen);
}
TPopupForm* TEditSG::Add_Hex_Editor(TEditorList* List, int Col, int MaxLen) {
    return Add_Mask_Editor(new TEditHEX(), List, Col, MaxLen);
}

TPopupForm* TEditSG::Add_CheckList_Editor(TEditorList* List, int Col) {
    return Add_Popup_List(new TEditCLB(), QApplication::font().family(), List, Col);
}
TPopupForm* TEditSG::Add_Event_CheckList_Editor(TEditorList* List, int Col) {
    return Add_Popup_List(new TEventCLB(), Face_Times, List, Col);
}
TPopupForm* TEditSG::Add_Key_CheckList_Editor(TEditorList* List, int Col) {
    return Add_Popup_List(new TKeyCLB(), Face_Times, List, Col);
}
TPopupForm* TEditSG::Add_List_Editor(TEditorList* List, int Col) {
    return Add_Popup_List(new TEditLB(), Face_Arial_Cyr, List, Col);
}
TPopupForm* TEditSG::Add_Rele_List_Editor(TEditorList* List, int Col) {
    return Add_Popup_List(new TReleLB(), QApplication::font().family(), List, Col);
}
TPopupForm* TEditSG::Add_OK_List_Editor(TEditorList* List, int Col) {
    return Add_Popup_List(new TOkLB(), QApplication::font().family(), List, Col);
}
TPopupForm* TEditSG::Add_Key_List_Editor(TEditorList* List, int Col) {
    return Add_Popup_List(new TKeyLB(), QApplication::font().family(), List, Col);
}
TPopupForm* TEditSG::Add_Shleif_List_Editor(TEditorList* List, int Col) {
    return Add_Popup_List(new TShleifLB(), QApplication::font().family(), List, Col);
}
TPopupForm* TEditSG::Add_SMS_List_Editor(TEditorList* List, int Col) {
    return Add_Popup_List(new TSmsLB(), QApplication::font().family(), List, Col);
}
TPopupForm* TEditSG::Add_Gsm_List_Editor(TEditorList* List, int Col) {
    return Add_Popup_List(new TGsmLB(), QApplication::font().family(), List, Col);
}

bool TEditSG::Matches(const TPopupForm* form, const QMetaObject* editorClass) {
    // The meta-object must match exactly: a subclass such as TEventCLB does not match TEditCLB's
    // class.
    return form != nullptr && form->Editor() != nullptr &&
           form->Editor()->metaObject() == editorClass;
}

TPopupForm* TEditSG::Find_Column_Editor(const QMetaObject* EditorClass, int Col) const {
    const auto column = m_columns.find(Col);
    if (EditorClass == nullptr || column == m_columns.end()) return nullptr;
    // A column with a list returns the first form in the list of that class. A column with a
    // single form returns it only if it matches.
    if (column->second.List) {
        for (TPopupForm* form : column->second.List->Forms()) {
            if (Matches(form, EditorClass)) return form;
        }
        return nullptr;
    }
    return Matches(column->second.Form, EditorClass) ? column->second.Form : nullptr;
}

void TEditSG::Set_Cell_Editor(const QMetaObject* EditorClass, int Col, int Row) {
    if (Col < m_fixedCols || Row < m_fixedRows) return;
    QTableWidgetItem* cell = Make_Item(Col, Row);
    if (cell == nullptr) return;
    TPopupForm* form = Find_Column_Editor(EditorClass, Col);
    // The form is stored as a QObject* under EditorRole. With no match the role is cleared, so the
    // cell opens nothing.
    cell->setData(EditorRole, form ? QVariant::fromValue(static_cast<QObject*>(form)) : QVariant());
}

TPopupForm* TEditSG::Column_Editor(int Col) const {
    const auto column = m_columns.find(Col);
    if (column == m_columns.end()) return nullptr;
    // For a list column, the first registered form stands for the column; an empty list gives
    // null.
    if (!column->second.List) return column->second.Form;
    const std::vector<TPopupForm*>& forms = column->second.List->Forms();
    return forms.empty() ? nullptr : forms.front();
}

TPopupForm* TEditSG::Cell_Editor(int Col, int Row) const {
    if (Col < m_fixedCols || Row < m_fixedRows) return nullptr;
    const QTableWidgetItem* cell = Item_At(Col, Row);
    // An item without EditorRole data casts to null, so such a cell has no editor.
    return cell ? qobject_cast<TPopupForm*>(cell->data(EditorRole).value<QObject*>()) : nullptr;
}

// --- opening and closing -----------------------------------------------------------

void TEditSG::Show_Editor() {
    if (currentRow() < 0 || currentColumn() < 0) return;
    TPopupForm* form = Cell_Editor(Col(), Row());
    if (form == nullptr) return;
    // Only one form is open at a time. Hiding the old one first runs its Popup_Hidden and hook
    // before the new one is prepared.
    if (m_openForm != nullptr) m_openForm->hide();
    QString preset;
    // Prepare_Editor is the subclass hook that runs before the form is sized. It can fill the
    // preset text; the base version clears it.
    Prepare_Editor(1, *form, Row(), Col(), preset);
    QWidget* editor = form->Editor();
    // TEditLB and TEditCLB are separate hierarchies, so the order of these casts does not matter.
    if (auto* list = qobject_cast<TEditLB*>(editor))
        Drop_List(*form, *list);
    else if (auto* checkList = qobject_cast<TEditCLB*>(editor))
        Drop_CheckList(*form, *checkList);
    else if (auto* edit = qobject_cast<TMaskEdit*>(editor))
        Show_MaskEdit(*form, *edit, preset);
}

// The cell rectangle leaves out the grid line below; an item takes it in.
int TEditSG::List_Item_Height() const {
    return Cell_Rect(Col(), Row()).height() + 1;
}

QRect TEditSG::List_Geometry(const QListWidget& list, const PopupList::TOwnerDraw& owner) const {
    const QRect cell = Cell_Rect(Col(), Row());
    const int item = List_Item_Height();
    const int full = list.count() * item + 4;
    // Example with 17-pixel items and 10 items: full is 174. On a 200-pixel screen the cap is 100,
    // and 100 - (96 % 17) = 89, which shows exactly five items.
    int height = std::min(full, screen()->geometry().height() / 2);
    // Cut to whole items: a list that scrolls shows no half item at its foot.
    if (height < full) height -= (height - 4) % item;
    const QRect work = screen()->availableGeometry();
    // As wide as the widest item, where the screen has the room.
    const int width = std::min(
        std::max(cell.width(), PopupList::Needed_Width(list, owner, height < full)), work.width());
    const QRect global(viewport()->mapToGlobal(cell.topLeft()), cell.size());
    return Screen_Fit::Drop_Down(global, QSize(width, height), work);
}

void TEditSG::Drop_List(TPopupForm& form, TEditLB& list) {
    if (list.count() == 0) return;
    // Accepted starts false; only Key_Enter on an enabled item sets it, so every other close
    // stores nothing.
    Accepted = false;
    list.Set_Item_Height(List_Item_Height());
    const QRect geometry = List_Geometry(list, list);
    const QString text = Cells(Col(), Row());
    int current = 0;
    // The item whose full text equals the cell's text becomes current; with no match the first
    // item does.
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text() == text) {
            current = i;
            break;
        }
    }
    list.setCurrentRow(current);
    list.scrollToItem(list.item(current));
    // Only a real move of the pointer tracks: the list may open under a resting pointer.
    Last_Mouse_Pos = QCursor::pos();
    m_openForm = &form;
    form.Open(Col(), Row(), geometry);
    PopupList::Show_Item_Hint(list, list.Hint_Inset());
}

void TEditSG::Drop_CheckList(TPopupForm& form, TEditCLB& checkList) {
    if (checkList.count() == 0) return;
    // Accepted starts true: the checks are stored on any close unless Escape clears the flag or
    // Popup_Hidden finds the checks unchanged.
    Accepted = true;
    checkList.Set_Item_Height(List_Item_Height());
    const QRect geometry = List_Geometry(checkList, checkList);
    Set_Checks_From_Cell(Col(), Row(), checkList);
    // The snapshot must follow Set_Checks_From_Cell, so Checks_Changed reports only the user's own
    // changes.
    checkList.Remember_Checks();
    // The first row becomes current without being selected.
    checkList.setCurrentRow(0, QItemSelectionModel::NoUpdate);
    checkList.scrollToTop();
    Last_Mouse_Pos = QCursor::pos();
    m_openForm = &form;
    form.Open(Col(), Row(), geometry);
    PopupList::Show_Item_Hint(checkList, checkList.Hint_Inset());
}

void TEditSG::Show_MaskEdit(TPopupForm& form, TMaskEdit& edit, const QString& PresetText) {
    Accepted = true;
    const QRect cell = Cell_Rect(Col(), Row());
    // Over the cell and the grid line before it.
    const QRect geometry(viewport()->mapToGlobal(cell.topLeft() - QPoint(1, 1)),
                         cell.size() + QSize(1, 1));
    Align_Like_Cell(edit, Col());
    // A preset text from Prepare_Editor replaces the cell's text; an empty preset keeps the cell's
    // text.
    edit.setText(PresetText.isEmpty() ? Cells(Col(), Row()) : PresetText);
    // With all text selected, the first typed character replaces the old value.
    edit.selectAll();
    m_openForm = &form;
    form.Open(Col(), Row(), geometry);
}

// The text stays where the cell showed it: the edit starts on the grid line before the
// cell and keeps a margin of its own before the text; centred, it also leaves room for
// its caret after the text. Both are taken off here.
void TEditSG::Align_Like_Cell(TMaskEdit& edit, int Col) const {
    constexpr int Edit_Margin = 2; // QLineEdit's own space before the text
    const int caret = 1 + edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &edit);
    const bool left = Col == Left_Col();
    edit.setAlignment((left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    // Example with a 4-pixel Left_Indent: left-column text gets a margin of 1 + 4 - 2 = 3. With a
    // 1-pixel caret, centred text gets 1 + 2 = 3.
    edit.setTextMargins(left ? std::max(0, 1 + Left_Indent() - Edit_Margin) : 1 + caret, 1, 0, 0);
}

void TEditSG::Close_Editor() {
    TPopupForm* form = m_openForm;
    if (form == nullptr) return;
    // Focus goes back to the table before the hide. The hide then reaches Popup_Hidden through the
    // form's hideEvent.
    setFocus(Qt::PopupFocusReason);
    form->hide();
}

void TEditSG::Popup_Deactivate(TPopupForm& Sender) {
    Sender.hide();
}

void TEditSG::Popup_Hidden(TPopupForm& form) {
    // The open form is forgotten only when it is this one, so hiding an older form does not drop a
    // newer open one.
    if (m_openForm == &form) m_openForm = nullptr;
    Item_Hint::Hide();
    // A check list closed without a change stores nothing: a preset such as "ВСЕ" must
    // not turn into the same groups written as a user set.
    if (auto* checkList = qobject_cast<TEditCLB*>(form.Editor());
        checkList != nullptr && !checkList->Checks_Changed())
        Accepted = false;
    // Focus is taken only while the table is visible; a hidden table could not take it.
    if (isVisible()) setFocus(Qt::PopupFocusReason);
    // The hook runs after Accepted is final, so it sees whether the edit is to be stored.
    if (form.m_hideHook) form.m_hideHook(form);
    viewport()->update();
}

void TEditSG::Set_Checks_From_Cell(int Col, int Row, TEditCLB& CheckList) {
    Parse_List(Cells(Col, Row), u',', u'-', CheckList);
}

void TEditSG::Prepare_Editor(int, TPopupForm&, int, int, QString& PresetText) {
    // The base version clears the preset, so the editor opens on the cell's own text.
    PresetText.clear();
}

// --- painting and input --------------------------------------------------------------

int TEditSG::Left_Indent() const {
    // Example: with an '8' 8 pixels wide, left-column text starts 4 pixels in.
    return fontMetrics().horizontalAdvance(u'8') / 2;
}

int TEditSG::Baseline(const QRect& rect, const QFontMetrics& metrics) {
    // The text line is centred vertically. Example: a rect at top 20 and 18 high, with font height
    // 14 and ascent 11, gives 20 + 2 + 11 = 33.
    return rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
}

void TEditSG::Draw_Cell(QPainter& painter, const QRect& rect, int Col, int Row,
                        bool focusedCurrent) const {
    const QColor back = focusedCurrent ? Unit_SetColor::To_QColor(Unit_SetColor::Focus_Cell_Color)
                                       : palette().color(QPalette::Base);
    painter.fillRect(rect, back);
    painter.setPen(Unit_SetColor::To_QColor(clWindowText));
    const QString text = Item_Hint::Item_Name(Cells(Col, Row)).toString();
    const QFontMetrics metrics(painter.font());
    const int left =
        Col == Left_Col() ? Left_Indent() : (rect.width() - metrics.horizontalAdvance(text)) / 2;
    painter.drawText(QPoint(rect.left() + left, Baseline(rect, metrics)), text);
}

void TEditSG::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Return, Enter and Space open the editor. With Ctrl or Alt held, or for any other key, the
    // table's usual handling runs.
    if (!opens || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    Show_Editor();
    event->accept();
}

void TEditSG::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    // A double click on the empty area below the rows opens nothing.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        Show_Editor();
}

#include "editsg.moc"
