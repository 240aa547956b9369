/*
 * Shows log records in a table that never holds more rows than fit on screen. TLogsModel answers
 * for a window of rows: m_top records above it and up to m_window rows. TLogsSG sizes that window
 * to the viewport, maps the vertical bar and cursor keys onto record numbers, and keeps the
 * current cell as a record and column (m_record, m_column) while the window moves. TLogsDelegate
 * paints each cell from the model, scrolling the text and explanation columns by the table's
 * per-column offsets. While m_moving is set, scrollContentsBy, scrollTo and currentChanged ignore
 * the changes the table itself causes.
 */
#include "logssg.h"

#include "codec1251.h"
#include "log_files.h"
#include "unit_setcolor.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <climits>
#include <optional>

using namespace Log_View;
using namespace u_Logs_Image;

// --- model -------------------------------------------------------------------------------

TLogsModel::TLogsModel(const TLogFile_List& Files, const TLog_Mask& Mask, QObject* parent)
    : QAbstractTableModel(parent), m_files(Files), m_mask(Mask) {}

int TLogsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows_Of(m_top, m_window);
}

int TLogsModel::Record_Count() const {
    return m_files.Record_Count();
}

// Example: 10 records, top 8 and window 5 give 2 rows; with no records there is still 1 blank row.
int TLogsModel::Rows_Of(int top, int window) const {
    const int count = Record_Count();
    return count == 0 ? 1 : std::clamp(count - top, 1, window);
}

void TLogsModel::Set_Window(int Top, int Rows) {
    const int window = std::max(Rows, 1);
    // Top stays within the records: with 0 records it is 0.
    const int top = std::clamp(Top, 0, std::max(Record_Count() - 1, 0));
    const int before = rowCount();
    const int after = Rows_Of(top, window);
    const bool moved = top != m_top;
    // Rows come and go at the end only. Example: before 5 and after 2 removes rows 2 to 4; the
    // begin and end calls must wrap the change of m_top and m_window.
    if (after < before) beginRemoveRows({}, after, before - 1);
    if (after > before) beginInsertRows({}, before, after - 1);
    m_top = top;
    m_window = window;
    if (after < before) endRemoveRows();
    if (after > before) endInsertRows();
    // The rows kept now show other records, so their data is announced changed; the rows added or
    // removed were signalled above.
    if (moved) Q_EMIT dataChanged(index(0, 0), index(std::min(before, after) - 1, Col_Count - 1));
}

int TLogsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Col_Count;
}

int TLogsModel::Global(int row) const {
    // Records count from 1: top 100 and row 0 give record 101; a row past the window or the
    // records gives 0.
    return row >= 0 && row < rowCount() && m_top + row < Record_Count() ? m_top + row + 1 : 0;
}

int TLogsModel::Category(int row) const {
    return Log_Record_Category(m_files.Message_At(Global(row)), m_mask.Log_Mask());
}

const TLog_Color& TLogsModel::Colors(int row) const {
    // The category is used directly as the index into Log_Colors.
    return Log_Colors[static_cast<std::size_t>(Category(row))];
}

QByteArrayView TLogsModel::Scrolled_Bytes(int row, int column) const {
    const int global = Global(row);
    // The blank row scrolls over nothing.
    if (global == 0) return {};
    if (column == Col_Text) return m_files.Text_Bytes_At(global);
    return column == Col_Explanation ? Explanation_Bytes(m_files.Message_At(global))
                                     : QByteArrayView();
}

QVariant TLogsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    if (role == Qt::ForegroundRole) return Unit_SetColor::To_QColor(Font_Color(row));
    if (role == Qt::BackgroundRole) return Unit_SetColor::To_QColor(Back_Color(row));
    if (role != Qt::DisplayRole) return {};
    const int global = Global(row);
    quint8 file = 0;
    int local = 0;
    // Locate finds the record's file and its place within that file; an answer of 0 leaves the
    // cell empty.
    if (global == 0 || m_files.Locate(global, file, local) == 0) return QString();
    switch (index.column()) {
    case Col_Number:
        return Number_Cell(global);
    case Col_File:
        return File_Cell(file);
    case Col_Date:
        return Date_Cell(m_files.Date_At(global, file, local));
    case Col_Text:
        return Text_Cell(m_files.Text_Bytes_At(global, file, local));
    default:
        // The explanation column, the last of Col_Count.
        return m_files.Explanation_At(global, file, local);
    }
}

QVariant TLogsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Built once, at the first call.
    static const std::array<QString, Col_Count> headers = {
        QStringLiteral("№"), QStringLiteral("Ф"), QStringLiteral("Дата, время"),
        QStringLiteral("Текст"), QStringLiteral("Пояснение")};
    return section >= 0 && section < Col_Count ? headers[static_cast<std::size_t>(section)]
                                               : QVariant();
}

void TLogsModel::Refill() {
    // A full reset rather than row signals; the window keeps its size and goes back to the first
    // record.
    beginResetModel();
    m_top = 0;
    endResetModel();
}

// --- drawing -----------------------------------------------------------------------------

namespace {

// The width of each of the 256 bytes decoded by Codec1251, so the scrolling code can measure a
// line byte by byte.
TAdvances Advances_Of(const QFontMetrics& metrics) {
    TAdvances advance{};
    for (int b = 0; b < 256; ++b)
        advance[static_cast<std::size_t>(b)] =
            metrics.horizontalAdvance(Codec1251::ToUnicode(static_cast<char>(b)));
    return advance;
}

} // namespace

// Draws every cell from its record: the colours of its category (pale yellow for the
// focused table's selected cell of the current row), the short fields centred, text and
// explanation from the left, scrolled by the column's offset. Only the characters in sight
// are laid out, whatever the length of the line.
class TLogsDelegate final : public QStyledItemDelegate {
public:
    explicit TLogsDelegate(TLogsSG& table) : QStyledItemDelegate(&table), m_table(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int row = index.row();
        // The pale focus look needs all three: the table has focus, the cell is selected and it
        // lies on the current row.
        const bool focused = m_table.hasFocus() && option.state.testFlag(QStyle::State_Selected) &&
                             m_table.currentIndex().row() == row;
        // The row's category once per cell, and none for the focused cell.
        TColor back = Unit_SetColor::Focus_Cell_Color;
        TColor font = clWindowText;
        if (!focused) {
            const TLog_Color& colors = m_table.Model()->Colors(row);
            back = colors.Back_Color;
            font = colors.Font_Color;
        }
        painter->save();
        painter->fillRect(option.rect, Unit_SetColor::To_QColor(back));
        painter->setPen(Unit_SetColor::To_QColor(font));
        // Clipping keeps a long line from spilling into the next cell.
        painter->setClipRect(option.rect);
        painter->setFont(m_table.font());
        Draw_Text(*painter, option.rect, index);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Every cell gets the headers' default sizes, so the view never measures contents.
        return {m_table.horizontalHeader()->defaultSectionSize(),
                m_table.verticalHeader()->defaultSectionSize()};
    }

    // Measured when a line is first drawn: 256 characters, some of them from fallback fonts,
    // are too dear to measure for a page nobody has opened.
    void Font_Changed() { m_advance.reset(); }

private:
    void Draw_Text(QPainter& painter, const QRect& cell, const QModelIndex& index) const {
        const QFontMetrics metrics = m_table.fontMetrics();
        const int column = index.column();
        QString text;
        int x = cell.left();
        if (column == Col_Text || column == Col_Explanation) {
            text = Scrolled(cell.width(), index);
            // Scrolled columns start half a digit's width in; the others are centred.
            x += metrics.horizontalAdvance(u'8') / 2;
        } else {
            text = index.data().toString();
            x += (cell.width() - metrics.horizontalAdvance(text)) / 2;
        }
        // The baseline sits 2 pixels plus the ascent below the cell's top, matching the 4 pixels
        // Row_Height adds.
        painter.drawText(QPoint(x, cell.top() + 2 + metrics.ascent()), text);
    }

    QString Scrolled(int width, const QModelIndex& index) const {
        const int column = index.column();
        const QByteArrayView bytes = m_table.Model()->Scrolled_Bytes(index.row(), column);
        TScroll_Input in;
        in.Offset = m_table.Offset(column);
        in.Column_Width = width;
        in.Grid = m_table.Grid_Width();
        // Filled here, at the first draw, and emptied again by Font_Changed.
        if (!m_advance) m_advance = Advances_Of(m_table.fontMetrics());
        in.Width_8 = (*m_advance)[static_cast<unsigned char>('8')];
        const TScrolled shown = Scroll_Text(bytes, *m_advance, in);
        // Scroll_Text reports characters still hidden on the right; the flag lets Ctrl+Right step
        // once more.
        if (shown.More) m_table.Set_More(column);
        const QString part = Codec1251::Decode(bytes.sliced(shown.Off, shown.Count));
        return shown.Mark ? u'<' + part : part;
    }

    TLogsSG& m_table;
    // Mutable because paint is const.
    mutable std::optional<TAdvances> m_advance;
};

// --- table -------------------------------------------------------------------------------

TLogsSG::TLogsSG(TLogsModel* Model, QScrollBar* ScrollExpl, QScrollBar* ScrollText, QWidget* Spacer,
                 QWidget* parent)
    : QTableView(parent), m_model(Model), m_scrollText(ScrollText), m_scrollExpl(ScrollExpl),
      m_spacer(Spacer) {
    setModel(Model);
    m_delegate = new TLogsDelegate(*this);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar is always on because it runs over all records, not over the rows the model
    // holds.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->hide();
    // One height for every row: nothing is ever measured per row.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(Row_Height());
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Zero lets the explanation column shrink to nothing.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    if (m_scrollText)
        connect(m_scrollText, &QScrollBar::valueChanged, this, [this] { Scroll_Column(Col_Text); });
    if (m_scrollExpl)
        connect(m_scrollExpl, &QScrollBar::valueChanged, this,
                [this] { Scroll_Column(Col_Explanation); });
    for (QScrollBar* bar : {ScrollText, ScrollExpl})
        if (bar) bar->setRange(0, 0);
    Resize_Columns();
}

QScrollBar* TLogsSG::Scroll_Bar(int Column) const {
    if (Column == Col_Text) return m_scrollText;
    return Column == Col_Explanation ? m_scrollExpl.data() : nullptr;
}

namespace {

// Placed by hand rather than by a layout: the bars follow the table's width and must never
// hold the window at the width they had.
void Place(QWidget* part, int x, int width) {
    if (part == nullptr) return;
    // A part takes its parent's full height, or keeps its own when it has no parent.
    const int height = part->parentWidget() ? part->parentWidget()->height() : part->height();
    part->setGeometry(x, 0, std::max(width, 0), height);
}

} // namespace

// Section sizes hold the grid line after each column. The spacer takes the table's frame as
// well, so the bars stand right under their columns.
void TLogsSG::Resize_Columns() {
    // The minimum width comes first, so the table cannot be narrowed below its fixed columns.
    Fit_Minimum_Width();
    const TColumns columns =
        Log_View::Resize_Columns(width(), fontMetrics().horizontalAdvance(u'Ж'), Grid_Width());
    for (int col = 0; col < Col_Count; ++col)
        setColumnWidth(col, columns.Width[static_cast<std::size_t>(col)] + Grid_Width());
    const int frame = frameWidth();
    Place(m_spacer, 0, frame + columns.Spacer);
    Place(m_scrollText, frame + columns.Spacer, columns.Text_Bar);
    // The explanation bar starts one grid line after the text bar.
    Place(m_scrollExpl, frame + columns.Spacer + columns.Text_Bar + Grid_Width(),
          columns.Explanation_Bar);
}

// The columns of fixed width and the text bar under them always show whole; the
// explanation takes what is left, nothing at the least.
void TLogsSG::Fit_Minimum_Width() {
    // With a huge width the explanation takes all that is left, so subtracting it leaves the sum
    // of the other columns. Example: if the other columns take 400, the minimum width is 400.
    constexpr int Wide = 1 << 20;
    const TColumns columns =
        Log_View::Resize_Columns(Wide, fontMetrics().horizontalAdvance(u'Ж'), Grid_Width());
    setMinimumWidth(Wide - columns.Width[Log_View::Col_Explanation]);
}

void TLogsSG::Set_Scroll_Max(int Column, qsizetype Length) {
    QScrollBar* bar = Scroll_Bar(Column);
    if (bar == nullptr) return;
    if (Length < 0)
        bar->setMaximum(0);
    else if (Length > bar->maximum())
        bar->setMaximum(static_cast<int>(std::min<qsizetype>(Length, INT_MAX)));
}

void TLogsSG::Scroll_Column(int Column) {
    if (!Scrolls(Column)) return;
    const QScrollBar* bar = Scroll_Bar(Column);
    m_offset[Slot(Column)] = bar ? bar->value() : 0;
    // Cleared here; the repaint sets it again if the column still hides characters.
    m_more[Slot(Column)] = false;
    Redraw_Column();
}

// One repaint of what is in sight, however many rows the table holds.
void TLogsSG::Redraw_Column() {
    viewport()->update();
}

bool TLogsSG::Scroll_By_Key(int key) {
    const int column = currentIndex().column();
    if (!Scrolls(column)) return false;
    int& offset = m_offset[Slot(column)];
    bool& more = m_more[Slot(column)];
    if (key == Qt::Key_Home) {
        offset = 0;
    } else if (key == Qt::Key_Left) {
        offset = std::max(offset - 1, 0);
    } else if (key == Qt::Key_Right) {
        // Right moves only when the last paint hid characters, and then once until the next paint
        // sets the flag again.
        if (!more) return true;
        ++offset;
        more = false;
    } else {
        return false;
    }
    Redraw_Column();
    return true;
}

void TLogsSG::keyPressEvent(QKeyEvent* event) {
    // Shift or Ctrl is needed; plain arrows keep moving the current cell.
    const bool held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (held && Scroll_By_Key(event->key())) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TLogsSG::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    Resize_Columns();
}

// The selected cell's look depends on the focus.
void TLogsSG::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    viewport()->update();
}

void TLogsSG::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void TLogsSG::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // A new font needs new byte widths, a new row height and new column widths.
    m_delegate->Font_Changed();
    verticalHeader()->setDefaultSectionSize(Row_Height());
    Resize_Columns();
}

int TLogsSG::Row_Height() const {
    // 2 pixels above and below the text.
    return fontMetrics().height() + 4;
}

// --- the window over the records -----------------------------------------------------------

// Where a key takes the current cell, over all records; the first column and the last wrap
// to the row before and after for Tab and Shift+Tab.
TLogsSG::TCell TLogsSG::Moved(CursorAction action, bool control, TCell from, int page) {
    constexpr int last = Col_Count - 1;
    switch (action) {
    case MoveUp:
        // Record may fall outside 1 to the record count here; moveCursor clamps it.
        return {from.Record - 1, from.Column};
    case MoveDown:
        return {from.Record + 1, from.Column};
    case MovePageUp:
        return {from.Record - page, from.Column};
    case MovePageDown:
        return {from.Record + page, from.Column};
    case MoveLeft:
        return {from.Record, std::max(from.Column - 1, 0)};
    case MoveRight:
        return {from.Record, std::min(from.Column + 1, last)};
    case MoveHome:
        // Ctrl+Home goes to record 1; Ctrl+End asks for INT_MAX, clamped to the last record.
        return {control ? 1 : from.Record, 0};
    case MoveEnd:
        return {control ? INT_MAX : from.Record, last};
    case MoveNext:
        return from.Column < last ? TCell{from.Record, from.Column + 1} : TCell{from.Record + 1, 0};
    case MovePrevious:
        return from.Column > 0 ? TCell{from.Record, from.Column - 1} : TCell{from.Record - 1, last};
    }
    return from;
}

// The view lays its rows out as if it scrolled them itself; it never does: its offset stays
// at the first row, and the bar is set over the records again.
void TLogsSG::updateGeometries() {
    {
        // The base layout may scroll; m_moving keeps that from moving the window.
        const QScopedValueRollback moving(m_moving, true);
        QTableView::updateGeometries();
    }
    // Then the window is sized and the bar set over the records.
    Fit_Window();
}

void TLogsSG::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    Fit_Window();
}

// A hidden table has no height of its own yet: its window is made for the screen.
void TLogsSG::Fit_Window() {
    const int row = std::max(verticalHeader()->defaultSectionSize(), 1);
    const QScreen* shown = screen();
    // A visible table, or one with no screen, uses its viewport; a hidden one sizes its window for
    // the whole screen.
    const int height = isVisible() || shown == nullptr ? viewport()->height()
                                                       : shown->availableGeometry().height();
    // Whole rows in sight against rows that touch the viewport. Example: height 110 and rows of 20
    // give 5 in sight and a window of 6.
    m_inSight = std::max(height / row, 1);
    const int rows = std::max((height + row - 1) / row, 1);
    // The window already fits and its top is valid: only the bar needs setting.
    if (rows == m_model->Window() && m_model->Top() <= Top_Max()) {
        Sync_Bar();
        return;
    }
    const QScopedValueRollback moving(m_moving, true);
    // A taller table lowers Top_Max, so the top is pulled back with it.
    m_model->Set_Window(std::min(m_model->Top(), Top_Max()), rows);
    Place_Current();
    Sync_Bar();
}

int TLogsSG::Top_Max() const {
    // Example: 1000 records with 20 in sight give 980, the last record on the last whole row.
    return std::max(m_model->Record_Count() - m_inSight, 0);
}

void TLogsSG::Move_Window(int top) {
    top = std::clamp(top, 0, Top_Max());
    if (top == m_model->Top()) return;
    const QScopedValueRollback moving(m_moving, true);
    m_model->Set_Window(top, m_model->Window());
    Place_Current();
    Sync_Bar();
    // The rows now show other records, so they are all repainted.
    viewport()->update();
}

void TLogsSG::Place_Current() {
    QItemSelectionModel* selection = selectionModel();
    if (selection == nullptr) return;
    // The current record's row within the window; m_moving keeps currentChanged from overwriting
    // m_record.
    const int row = m_record - 1 - m_model->Top();
    if (m_record != 0 && row >= 0 && row < m_model->rowCount()) {
        selection->setCurrentIndex(m_model->index(row, m_column),
                                   QItemSelectionModel::ClearAndSelect);
    } else {
        // Out of the window the cell has no index, but m_record is kept, so the cell comes back
        // when the window returns.
        selection->clearCurrentIndex();
        selection->clearSelection();
    }
}

void TLogsSG::Sync_Bar() {
    const QScopedValueRollback moving(m_moving, true);
    QScrollBar* bar = verticalScrollBar();
    // The bar runs over window tops, not rows; the header offset stays 0 because the view never
    // scrolls its rows.
    bar->setRange(0, Top_Max());
    bar->setPageStep(m_inSight);
    bar->setSingleStep(1);
    bar->setValue(m_model->Top());
    verticalHeader()->setOffset(0);
}

void TLogsSG::scrollContentsBy(int dx, int dy) {
    if (dx != 0) QTableView::scrollContentsBy(dx, 0);
    // Vertical scrolling is never passed to the base class: a user's bar move shifts the model's
    // window instead.
    if (dy != 0 && !m_moving) Move_Window(verticalScrollBar()->value());
}

// Example for EnsureVisible: top 50 with 20 in sight; record 45 gives 44, record 75 gives 55,
// record 60 stays.
void TLogsSG::Show_Record(int record, ScrollHint hint) {
    const int top = m_model->Top();
    int wanted = top;
    if (hint == PositionAtTop)
        wanted = record - 1;
    else if (hint == PositionAtBottom)
        wanted = record - m_inSight;
    else if (hint == PositionAtCenter)
        wanted = record - 1 - m_inSight / 2;
    else if (record - 1 < top)
        wanted = record - 1;
    else if (record > top + m_inSight)
        wanted = record - m_inSight;
    Move_Window(wanted);
}

void TLogsSG::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // The base view calls this whenever it sets the current index; while the table moves things
    // itself, that would move the window again.
    if (m_moving || !index.isValid()) return;
    const int record = m_model->Global(index.row());
    if (record != 0) Show_Record(record, hint);
}

// Keys move the current cell over all records, the window following it.
QModelIndex TLogsSG::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int count = m_model->Record_Count();
    // With no records the base class moves over the blank row.
    if (count == 0) return QTableView::moveCursor(action, modifiers);
    // With no current record yet, a key first lands on the first cell.
    if (m_record == 0) return m_model->index(0, 0);
    TCell to = Moved(action, modifiers & Qt::ControlModifier, {m_record, m_column}, m_inSight);
    to.Record = std::clamp(to.Record, 1, count);
    Show_Record(to.Record);
    // The index is relative to the window's new top; currentChanged then records it.
    return m_model->index(to.Record - 1 - m_model->Top(), to.Column);
}

void TLogsSG::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (!m_moving) {
        // Index changes made while m_moving is set come from window moves and must not change the
        // record.
        m_record = current.isValid() ? m_model->Global(current.row()) : 0;
        m_column = current.isValid() ? current.column() : 0;
    }
    QTableView::currentChanged(current, previous);
}

void TLogsSG::reset() {
    // A reset drops the current record and sets the bar over the records again.
    m_record = 0;
    m_column = 0;
    QTableView::reset();
    Sync_Bar();
}
