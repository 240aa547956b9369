#pragma once

#include <QFrame>
#include <QPoint>
#include <QString>
#include <QTableWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace PopupList {
class TOwnerDraw;
}
class QListWidget;
class T_ComDevice_Config;
class TEditCLB;
class TEditLB;
class TEditSG;
class TMaskEdit;

// The small borderless window laid over a table cell while its editor is open. It hosts
// one editing control; the page that owns the table stores the value in its hide hook.
class TPopupForm final : public QFrame {
    Q_OBJECT

public:
    using THideHook = std::function<void(TPopupForm& Sender)>;

    TPopupForm(TEditSG& table, QWidget* editor);

    TEditSG& Table() const { return m_table; }
    QWidget* Editor() const { return m_editor; }
    // The page's store hook, run once each time an opened pop-up is hidden.
    void Set_Hide_Hook(THideHook hook) { m_hideHook = std::move(hook); }
    // The cell this pop-up was last opened on, in the table's numbering. The hook stores
    // there: the table's current cell may have moved on by the time the pop-up hides.
    int Col() const { return m_col; }
    int Row() const { return m_row; }
    bool Is_Open() const { return m_open; }

    void Open(int col, int row, const QRect& geometry);
    // Closed without running the hook (the table is going away).
    void Disarm();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    TEditSG& m_table;
    QWidget* m_editor;
    THideHook m_hideHook;
    int m_col = 0;
    int m_row = 0;
    bool m_open = false;

    friend class TEditSG;
};

// The editors registered for one column when it offers several (the page picks one per
// cell). The forms belong to the table.
class TEditorList final {
public:
    const std::vector<TPopupForm*>& Forms() const { return m_forms; }
    void Append(TPopupForm* form) { m_forms.push_back(form); }

private:
    std::vector<TPopupForm*> m_forms;
};

// The table of a table page: a grid that never lets the user type into a cell. An editable
// cell is bound to a pop-up editor (list, check list or masked edit) opened by a double
// click, Enter or Space; the page stores the value in the pop-up's hide hook when Accepted
// is set.
//
// Cells are addressed as in a string grid: column 0 and row 0 are the fixed label column
// and header row (the table's vertical and horizontal headers), data cells start at 1.
class TEditSG : public QTableWidget {
    Q_OBJECT

public:
    // Takes the place of a grid laid out by the page: same parent, layout slot, geometry,
    // font, row height, tab position and size (header row and label column when the
    // template shows its headers). The page frees the template afterwards.
    TEditSG(T_ComDevice_Config& config, QTableWidget& Template);
    TEditSG(T_ComDevice_Config& config, int colCount, int rowCount, QWidget* parent = nullptr);
    ~TEditSG() override;

    T_ComDevice_Config& Config;
    // Last pointer position (screen) seen by a list of this table, for hot tracking.
    QPoint Last_Mouse_Pos;
    // Whether the value of the open or just closed pop-up is to be stored.
    bool Accepted = false;

    // --- string-grid view of the cells ---
    int ColCount() const { return columnCount() + FixedCols(); }
    int RowCount() const { return rowCount() + FixedRows(); }
    int FixedCols() const { return m_fixedCols; }
    int FixedRows() const { return m_fixedRows; }
    void Set_ColCount(int count);
    void Set_RowCount(int count);
    QString Cells(int Col, int Row) const;
    void Set_Cells(int Col, int Row, const QString& text);
    int Col() const;
    int Row() const;
    void Set_Current(int Col, int Row);
    void Set_ColWidth(int Col, int width);
    void Set_Default_Row_Height(int height);
    // Rectangle of a data cell in viewport coordinates; empty for a fixed cell.
    QRect Cell_Rect(int Col, int Row) const;

    // --- editor registry ---
    TEditorList* Add_Column_List(int Col);
    TPopupForm* Add_Digit_Editor(TEditorList* List, int Col, int MaxLen);
    TPopupForm* Add_Text_Editor(TEditorList* List, int Col, int MaxLen);
    TPopupForm* Add_Phone_Editor(TEditorList* List, int Col, int MaxLen);
    TPopupForm* Add_Hex_Editor(TEditorList* List, int Col, int MaxLen);
    TPopupForm* Add_CheckList_Editor(TEditorList* List, int Col);
    TPopupForm* Add_Event_CheckList_Editor(TEditorList* List, int Col);
    TPopupForm* Add_Key_CheckList_Editor(TEditorList* List, int Col);
    TPopupForm* Add_List_Editor(TEditorList* List, int Col);
    TPopupForm* Add_Rele_List_Editor(TEditorList* List, int Col);
    TPopupForm* Add_OK_List_Editor(TEditorList* List, int Col);
    TPopupForm* Add_Key_List_Editor(TEditorList* List, int Col);
    TPopupForm* Add_Shleif_List_Editor(TEditorList* List, int Col);
    TPopupForm* Add_SMS_List_Editor(TEditorList* List, int Col);
    TPopupForm* Add_Gsm_List_Editor(TEditorList* List, int Col);

    // Binds a data cell to the column's form whose control is exactly of EditorClass (no
    // descendants); nullptr, or no such form, leaves the cell read-only.
    void Set_Cell_Editor(const QMetaObject* EditorClass, int Col, int Row);
    template <class Editor> void Set_Cell_Editor(int Col, int Row) {
        Set_Cell_Editor(&Editor::staticMetaObject, Col, Row);
    }
    TPopupForm* Find_Column_Editor(const QMetaObject* EditorClass, int Col) const;
    template <class Editor> Editor* Find_Column_Control(int Col) const {
        TPopupForm* form = Find_Column_Editor(&Editor::staticMetaObject, Col);
        return form ? static_cast<Editor*>(form->Editor()) : nullptr;
    }
    TPopupForm* Cell_Editor(int Col, int Row) const;
    // The editor a column names first (its only one, or the first of its list); none when the
    // column has no editor. Its hint is the column's.
    TPopupForm* Column_Editor(int Col) const;

    // Opens the editor of the current cell.
    void Show_Editor();
    // The pop-up that is open now, if any.
    TPopupForm* Open_Editor() const { return m_openForm; }
    // Enter or Esc in an editor: focus back to the table, which hides the pop-up.
    void Close_Editor();
    // Deactivation of a pop-up: hide it, which runs its hide hook.
    void Popup_Deactivate(TPopupForm& Sender);

    // Sets the checks of CheckList from the text of cell (Col, Row).
    virtual void Set_Checks_From_Cell(int Col, int Row, TEditCLB& CheckList);
    // Called before the pop-up of cell (Col, Row) opens; may adapt the control to the row
    // and give a text for a masked edit to open with. Overrides empty PresetText first.
    virtual void Prepare_Editor(int Flag, TPopupForm& EditorForm, int Row, int Col,
                                QString& PresetText);

protected:
    // The column whose text starts half an "8" inside the cell; 0: every column is centred.
    virtual int Left_Col() const { return 0; }
    int Left_Indent() const;
    // Cell texts, row numbers and headers share one vertical place: the middle of the row.
    static int Baseline(const QRect& rect, const QFontMetrics& metrics);

    // Paints one data cell; the per-table classes colour rows by their coded values.
    virtual void Draw_Cell(QPainter& painter, const QRect& rect, int Col, int Row,
                           bool focusedCurrent) const;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Init_Grid();
    // The corner cell above the row labels shows its text like every header cell.
    void Paint_Corner(QWidget& corner) const;
    void Copy_Template(QTableWidget& templ);
    bool Is_Corner(int Col, int Row) const;
    // The item of a cell (a header item for a fixed cell); none for the corner or outside.
    QTableWidgetItem* Item_At(int Col, int Row) const;
    QTableWidgetItem* Make_Item(int Col, int Row);
    QFont Editor_Font(const QString& face, int sizeDelta, bool bold) const;
    int Header_Height() const;

    TPopupForm* Register(TPopupForm* form, TEditorList* list, int Col);
    TPopupForm* Add_Mask_Editor(TMaskEdit* edit, TEditorList* list, int Col, int maxLen);
    template <class List>
    TPopupForm* Add_Popup_List(List* control, const QString& face, TEditorList* list, int Col);
    static bool Matches(const TPopupForm* form, const QMetaObject* editorClass);

    void Drop_List(TPopupForm& form, TEditLB& list);
    void Drop_CheckList(TPopupForm& form, TEditCLB& checkList);
    void Show_MaskEdit(TPopupForm& form, TMaskEdit& edit, const QString& PresetText);
    void Align_Like_Cell(TMaskEdit& edit, int Col) const;
    int List_Item_Height() const;
    // Over the current cell, wide enough for the widest item, inside the work area.
    QRect List_Geometry(const QListWidget& list, const PopupList::TOwnerDraw& owner) const;
    void Popup_Hidden(TPopupForm& form);

    struct TColumnEditors {
        TPopupForm* Form = nullptr;        // a column with one editor
        std::unique_ptr<TEditorList> List; // a column with several
    };

    std::map<int, TColumnEditors> m_columns;
    std::vector<TPopupForm*> m_forms; // every form, owned
    TPopupForm* m_openForm = nullptr;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    QString m_cornerText;
    QWidget* m_corner = nullptr;

    friend class TPopupForm;
    friend class TEditSGDelegate;
};
