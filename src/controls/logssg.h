#pragma once

#include "log_image.h"
#include "log_view.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>

#include <array>

class QScrollBar;
class TLogFile_List;
class TLogsDelegate;

// The log table's cells, made when they are drawn: the five texts of a record and the
// colours its catalogue row takes under the filter mask. The header row is the view's
// header; with no records one blank row stands. The rows are a window over the records,
// as many as the table shows: a view keeps data for every row its model has, and a
// folder may hold millions of records.
class TLogsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    TLogsModel(const TLogFile_List& Files, const u_Logs_Image::TLog_Mask& Mask,
               QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The list was loaded or renumbered: the window goes back to the first record.
    void Refill();
    int Record_Count() const;
    // Records above the window.
    int Top() const { return m_top; }
    // Rows the window holds at most.
    int Window() const { return m_window; }
    // The window starts after Top records (kept inside the records) and holds up to Rows
    // rows; rows come and go at its end.
    void Set_Window(int Top, int Rows);
    // Global record number of a table row (from 0); 0 for the blank row.
    int Global(int row) const;
    // The bytes a column-3 or -4 cell scrolls over.
    QByteArrayView Scrolled_Bytes(int row, int column) const;
    // Text and background of a row under the mask ($BBGGRR or system colours).
    const u_Logs_Image::TLog_Color& Colors(int row) const;
    TColor Font_Color(int row) const { return Colors(row).Font_Color; }
    TColor Back_Color(int row) const { return Colors(row).Back_Color; }

private:
    int Category(int row) const;
    int Rows_Of(int top, int window) const;

    const TLogFile_List& m_files;
    const u_Logs_Image::TLog_Mask& m_mask;
    int m_top = 0;
    int m_window = 1;
};

// The log table: five columns (number, file, date, text, explanation), the first three
// fixed in width, rows of one fixed height. The text and explanation columns scroll their
// texts sideways character by character, by their scroll bars under them or by Shift or
// Ctrl with Home, Left and Right. The vertical scroll bar runs over the records and moves
// the model's window; the current cell stays with its record, in sight or not.
class TLogsSG final : public QTableView {
    Q_OBJECT

public:
    // The bars and the spacer stand under the columns; each may be null.
    TLogsSG(TLogsModel* Model, QScrollBar* ScrollExpl, QScrollBar* ScrollText, QWidget* Spacer,
            QWidget* parent = nullptr);

    TLogsModel* Model() const { return m_model; }
    int Offset(int Column) const { return m_offset[Slot(Column)]; }
    bool More(int Column) const { return m_more[Slot(Column)]; }
    // Set while a cell is drawn that keeps characters hidden to its right.
    void Set_More(int Column) const { m_more[Slot(Column)] = true; }
    int Grid_Width() const { return 1; }

    // Column widths for the table's width; the bars and the spacer follow their columns.
    void Resize_Columns();
    // n < 0 brings the bar's maximum to 0; otherwise it only ever grows to n.
    void Set_Scroll_Max(int Column, qsizetype Length);
    // Takes the column's offset from its bar and redraws the column.
    void Scroll_Column(int Column);
    QScrollBar* Scroll_Bar(int Column) const;
    // Typing a letter searches nothing: a search would read every record's text.
    void keyboardSearch(const QString&) override {}
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void reset() override;
    // Rows wholly in sight, at least 1.
    int Rows_In_Sight() const { return m_inSight; }
    // The record of the current cell; 0 for none.
    int Current_Record() const { return m_record; }

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct TCell {
        int Record;
        int Column;
    };
    static TCell Moved(CursorAction action, bool control, TCell from, int page);
    static std::size_t Slot(int Column) { return Column == Log_View::Col_Text ? 0 : 1; }
    static bool Scrolls(int Column) {
        return Column == Log_View::Col_Text || Column == Log_View::Col_Explanation;
    }
    bool Scroll_By_Key(int key);
    void Fit_Minimum_Width();
    void Redraw_Column();
    int Row_Height() const;
    // The window for the table's height, its top kept.
    void Fit_Window();
    void Move_Window(int top);
    int Top_Max() const;
    void Show_Record(int record, ScrollHint hint = EnsureVisible);
    // The current cell follows its record after the window moved.
    void Place_Current();
    void Sync_Bar();

    TLogsModel* m_model;
    TLogsDelegate* m_delegate = nullptr;
    QPointer<QScrollBar> m_scrollText;
    QPointer<QScrollBar> m_scrollExpl;
    QPointer<QWidget> m_spacer;
    std::array<int, 2> m_offset{};
    mutable std::array<bool, 2> m_more{};
    int m_inSight = 1;
    int m_record = 0;
    int m_column = 0;
    // Set while the table itself moves the window, the bar or the current cell.
    bool m_moving = false;
};
