#pragma once

#include "binding.h"
#include "check_failure.h"
#include "focus.h"
#include "parampage.h"
#include "placerow.h"
#include "rowtable.h"
#include "tablekit.h"
#include "tablerows.h"

#include <QTableWidget>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class QCheckBox;
class T_ComDevice_Config;
class TEditSG;
class TPopupForm;

// What every parameter page shares: the document it edits, its bound fields, its focus
// handling, its layout on show and resize, and its side of the validation.
//
// How a page is written (the mode page is the plain example, the loops page the table
// example):
// - A plain field is one row of its group's table (rowtable.h): its look, the parameter the
//   model must have for it to show, and how it reaches its value. The constructor makes each
//   group's rows from its table (TRowTable) and every other widget of the design with its
//   name, through the row kit (placerow.h). It reads nothing from the document.
// - Create_() can run again at any time: it shows what the current model has, binds the
//   fields (Fields().Clear(), then Bind_Rows per group, and one Bind_ line per row of the
//   page's own, each naming its parameter) and calls Request_Lay_Out().
// - Lay_Out() places the groups for the page's width (Build_Group, TRowStack with the table's
//   Caption_Column and Stack, Place_Row for a row of the page's own). It
//   runs when a page on screen is rebuilt or resized, and when a page is shown after a
//   rebuild or a resize it missed: a hidden tab's width is stale, and a page nobody looks at
//   is not laid out.
// - Redraw_() only draws; the default redraws the bound fields. UnLoad_() stores what a save
//   needs even when no focus-out ran; the default unloads the bound fields.
// - A failure of the validation reaches the page through Go_To; a page with controls the
//   checks read adds them in Add_Facts; a page that does more than redraw after a stored
//   default overrides Default_Stored.
// - A table page derives from T_TablePage and keeps a TTable for each designed grid: its
//   Create_ asks the table For_Model (made at the first build, with the editors that serve
//   every model), gives each column its editor with Edit_Column (the hint, how an accepted
//   value is read, and the saver that stores it into the row's item before the row is drawn
//   again), and draws rows in its own Draw_Row. Fixes, the fit of columns on a resize and,
//   for tables that list expander items, the switch that hides the unbound ones, are the
//   base's.
// - A page that places groups on another page, or calls into it, is given that page at
//   install (install.cpp); the mode page is the example.
class T_Page : public T_ParamPage {
    Q_OBJECT

public:
    T_Page(T_ComDevice_Config& Config, TFocusTracker::TSlot Slot, QWidget* parent = nullptr);

    void Redraw_() override;
    void UnLoad_() override;
    QList<TBoundRow> Bound_Rows() const override { return m_fields.Rows(); }
    QList<QWidget*> Own_Controls() const override { return m_own; }

    // The fix of a validation failure on this page, which is already the current page:
    // brings the failure's control into view (on a table page, selects the failure's item and
    // column) and answers the control to focus, or null. By default the control the failure
    // names, when the page has it.
    virtual QWidget* Go_To(const Checks::TCheckFailure& Failure);
    // Adds to Facts what the checks read from this page's controls rather than the document.
    virtual void Add_Facts(Checks::TCheckFacts& Facts) const;
    // The validation has stored the failure's default: the page shows the document again.
    // By default a redraw.
    virtual void Default_Stored(const Checks::TCheckFailure& Failure);

    TFocusTracker& Tracker() const { return *m_focus; }

    // The page never gets smaller than its content: the width of its widest row (see
    // Set_Minimum_Width), at least Width, the height down to its lowest visible widget,
    // wherever it came from (a page that places groups on another page calls this on that
    // page).
    void Fit_Minimum(int Width = 0);

protected:
    using Doc = T_ComDevice_Config;

    T_ComDevice_Config& Config() const { return m_config; }
    TFields& Fields() { return m_fields; }

    // --- One-line binding, from the document's getter, setter and limit ---
    // Each names the parameter it moves: the walk over the pages checks that every control is
    // bound, for a parameter the model has, and laid out with its row.
    using P = ParamId::TParamId;
    // What an integer edit without a number stores on this page (0 unless set).
    void Set_No_Number(Bind::TNoNumber NoNumber) { m_noNumber = NoNumber; }
    TIntField& Bind_Int(P Param, const TEditRow& Row, qint32 (Doc::*Get)() const,
                        bool (Doc::*Set)(qint32), qint32 (Doc::*Limit)(int) const);
    // Value N of a numbered parameter.
    TIntField& Bind_Int(P Param, const TEditRow& Row, qint32 N, qint32 (Doc::*Get)(qint32) const,
                        bool (Doc::*Set)(qint32, qint32), qint32 (Doc::*Limit)(int) const);
    TTextField& Bind_Text(P Param, const TEditRow& Row, QString (Doc::*Get)() const,
                          bool (Doc::*Set)(const QString&));
    TTextField& Bind_Text(P Param, const TEditRow& Row, qint32 N, QString (Doc::*Get)(qint32) const,
                          bool (Doc::*Set)(qint32, const QString&));
    TCheckField& Bind_Check(P Param, const TCheckRow& Row, bool (Doc::*Get)() const,
                            bool (Doc::*Set)(bool));
    // Bit Bit of a bit mask.
    TCheckField& Bind_Bit(P Param, const TCheckRow& Row, int Bit, bool (Doc::*Get)(int) const,
                          bool (Doc::*Set)(int, bool));
    // Item index = value - First.
    TComboField& Bind_Combo(P Param, const TComboRow& Row, qint32 (Doc::*Get)() const,
                            bool (Doc::*Set)(qint32), qint32 First = 0);
    // Caption: the label before the pair, if any.
    TRadioField& Bind_Radio(P Param, QAbstractButton* First, qint32 FirstValue,
                            QAbstractButton* Second, qint32 SecondValue, qint32 (Doc::*Get)() const,
                            bool (Doc::*Set)(qint32), QLabel* Caption = nullptr);
    TTrackField& Bind_Track(P Param, const TTrackRow& Row, qint32 (Doc::*Get)() const,
                            bool (Doc::*Set)(qint32));
    // A field made with Fields() directly, in the kit row Row.
    template <class Control>
    static TField& In_Row(TField& Field, P Param, const TFieldRow<Control>& Row) {
        return Field.In_Row(Param, {Row.Caption, Row.Unit}, Row.Frame);
    }
    // Controls whose values the page's own code moves (a row with logic of its own).
    THandField& Bind_Hand(P Param, const QList<QWidget*>& Controls,
                          const QList<QWidget*>& Labels = {}, QWidget* Frame = nullptr);
    template <class Control> THandField& Bind_Hand(P Param, const TFieldRow<Control>& Row) {
        return Bind_Hand(Param, {Row.Edit, Row.UpDown}, {Row.Caption, Row.Unit}, Row.Frame);
    }
    // Every row of Table that is drawn for the model, its group being shown or not: each
    // bound as its row says, a row of the page where it shows. Hand rows are the page's.
    void Bind_Rows(const TRowTable& Table, bool GroupShown = true);
    // Controls that are the page's own and bound to nothing: view options, commands, switches
    // that only show rows, controls no model shows.
    void Own(std::initializer_list<QWidget*> Controls) { m_own.append(Controls); }

    // --- Layout ---
    // Places the groups for the page's width; the default places nothing.
    virtual void Lay_Out() {}
    // Lays the page out now when it is on screen, else when it is next shown.
    void Request_Lay_Out();
    void Set_Minimum_Width(int Width) { m_minWidth = Width; }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TField& Bind_Row(const RowTable::TRow& Row, const TRowTable::TAnyRow& Widgets);

    T_ComDevice_Config& m_config;
    TFocusTracker* m_focus;
    TFields m_fields;
    QList<QWidget*> m_own;
    Bind::TNoNumber m_noNumber = Bind::TNoNumber::Zero;
    int m_minWidth = 0;
    // The size of the last layout; empty: a layout is due.
    QSize m_laidOut;
};

// What a table of a table page looks like from the build that makes it.
struct TTableLook {
    Qt::ScrollBarPolicy Horizontal = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy Vertical = Qt::ScrollBarAsNeeded;
    int Help = 0; // the table's hint; 0: the page gives it by model
};

// A page whose tables stand in place of grids of the design. It owns them, leads the fix of
// a failure in one of them to its item's cell, and has them fit their columns when their
// width changes.
class T_TablePage : public T_Page {
    Q_OBJECT

public:
    using T_Page::T_Page;

    // A failure in one of the page's tables selects its item's cell; others as on any page.
    QWidget* Go_To(const Checks::TCheckFailure& Failure) override;

protected:
    class TTableSlot;
    template <class TGrid> class TTable;

    // The table's cells are stored as they are edited: bound to Param, nothing moved.
    void Bind_Table(P Param, const TTableSlot& Table);

    // A table's width changed (the page was resized, or shown): the columns follow it.
    virtual void Fit_Columns() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<TTableSlot*> m_tables;
};

// One table of a table page: the grid of the design, named after its control, until the
// build that makes the page's table control in its place under the same name. It knows which
// item each row shows, stores what an editor accepts into the item of the editor's row and
// draws that row again, and selects an item's cell for a fix.
class T_TablePage::TTableSlot {
public:
    // Draw_Row draws one row from the document.
    TTableSlot(T_TablePage& Page, QWidget* Parent, Checks::TControlId Id, int DataCols,
               std::function<void(int Row)> Draw_Row = {});
    TTableSlot(const TTableSlot&) = delete;
    TTableSlot& operator=(const TTableSlot&) = delete;

    // What stands in the page's layout: the designed grid until the first build.
    QTableWidget* Widget() const { return m_widget; }
    // None until the first build.
    TEditSG* Grid() const { return m_grid; }
    Checks::TControlId Id() const { return m_id; }

    // --- which item each row shows ---
    // Rows numbered by Rows, which leaves out the expander items bound to none while the
    // switch Box is on; Refill binds the items again and redraws the table. The table
    // numbers its rows by the same map.
    void Number_By(TTableRows Rows, QCheckBox* Box, std::function<void()> Refill);
    // Row Row shows item Item_Of(Row). Only the drawing goes by it: a fix on such a table
    // (Select, Go_To) takes the item number as its row, so no rule points into one.
    void Number_By(std::function<qint32(int Row)> Item_Of);
    const TTableRows* Rows() const { return m_rows ? &*m_rows : nullptr; }
    qint32 Item_Of_Row(int Row) const;
    // 0 while the switch hides the item.
    int Row_Of_Item(qint32 Item) const;
    // The switch; on at start.
    bool Hide_Unbound() const { return m_rows && m_rows->Hide_Unbound; }
    void Set_Hide_Unbound(bool Hide);
    // Shown for the models it serves, ticked as it stands.
    void Show_Switch(bool Shown);
    // Selects column Col (kept within the data columns) of Item's row; an item the switch
    // hides is brought back first by turning the switch off. False when there is no such row.
    bool Select(qint32 Item, int Col);

    // --- column editors ---
    // The column editor Form (one of the table's Add_*_Editor) with the hint Help (0: none).
    // When the user accepts, Read gives the value and Store takes it: a saver over the
    // document, Store(doc, the item of the editor's row, value), after which the row is drawn
    // again; or the page's own Store(row, value).
    template <class V, class TStore>
    TPopupForm* Edit_Column(TPopupForm* Form, int Help, std::optional<V> (*Read)(const TPopupForm&),
                            TStore Store);
    // Every row drawn again from the document, then the table repainted once.
    void Draw_All();
    // The share of the width its columns take beside the fill column (see TableKit); the
    // table's first paint ends its first layout.
    TableKit::TShare& Share() { return m_share; }
    // Value stored with Saver into the item of Row, then the row drawn again.
    template <class TSaver, class V> void Save(int Row, TSaver Saver, const V& Value) {
        Saver(m_page.Config(), Item_Of_Row(Row), Value);
        if (m_draw) m_draw(Row);
    }

protected:
    // Whether the build must make the table: the first one, or one for another model for a
    // table whose editors follow the model (for the same model its rows are simply drawn
    // again).
    bool Due(bool Anew) const;
    // Forgets the table that goes: its destruction sends events, and the page's filter must
    // not take the half-destroyed table for its own.
    QTableWidget& Leaving();
    // Grid in place of the table that was there, which is deleted.
    void Install(TEditSG* Grid, const TTableLook& Look);
    T_ComDevice_Config& Document() const { return m_page.Config(); }

private:
    void Hook(TPopupForm* Form, int Help, std::function<void(const TPopupForm&, int Row)> Closed);
    void Retire(QTableWidget* Old);

    T_TablePage& m_page;
    Checks::TControlId m_id;
    QTableWidget* m_widget;
    TEditSG* m_grid = nullptr;
    std::function<void(int Row)> m_draw;
    std::optional<TTableRows> m_rows;
    quint8 m_model = 0; // the model the table was made for
    QCheckBox* m_switch = nullptr;
    std::function<void()> m_refill;
    std::function<qint32(int Row)> m_itemOf;
    TableKit::TShare m_share;
};

template <class V, class TStore>
TPopupForm* T_TablePage::TTableSlot::Edit_Column(TPopupForm* Form, int Help,
                                                 std::optional<V> (*Read)(const TPopupForm&),
                                                 TStore Store) {
    Hook(Form, Help, [this, Read, Store](const TPopupForm& form, int row) {
        const std::optional<V> value = Read(form);
        if (!value) return;
        if constexpr (std::is_invocable_v<TStore&, T_ComDevice_Config&, qint32, const V&>)
            Save(row, Store, *value);
        else
            Store(row, *value);
    });
    return Form;
}

// A slot whose table is a TGrid.
template <class TGrid> class T_TablePage::TTable final : public TTableSlot {
public:
    using TTableSlot::TTableSlot;

    // None until the first build.
    TGrid* Grid() const { return m_typed; }

    // The table for the model being built: made at the first build, where Setup gives it the
    // editors that serve every model, and kept at the later ones; made Anew at a build for
    // another model when its editors follow the model.
    TGrid& For_Model(const TTableLook& Look, const std::function<void(TGrid&)>& Setup,
                     bool Anew = false) {
        if (!Due(Anew)) return *m_typed;
        m_typed = nullptr;
        auto* grid = new TGrid(Document(), Leaving());
        if constexpr (requires(TGrid & g, const TTableRows& r) { g.Set_Rows(r); })
            if (Rows() != nullptr) grid->Set_Rows(*Rows());
        Install(grid, Look);
        m_typed = grid;
        if (Setup) Setup(*grid);
        return *grid;
    }

private:
    TGrid* m_typed = nullptr;
};
