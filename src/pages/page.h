#pragma once

#include "binding.h"
#include "check_failure.h"
#include "focus.h"
#include "parampage.h"
#include "placerow.h"

#include <QTableWidget>

class T_ComDevice_Config;

// What every parameter page shares: the document it edits, its bound fields, its focus
// handling, its layout on show and resize, and its side of the validation.
//
// How a page is written (the common and mode pages are the plain examples, the loops page
// the table example):
// - The constructor makes every widget of the design with its name, through the row kit
//   (placerow.h): captions, list items, hints, input classes. It reads nothing from the
//   document.
// - Create_() can run again at any time: it shows what the current model has, binds the
//   fields (Fields().Clear(), then one Bind_ line per field) and calls Request_Lay_Out().
// - Lay_Out() places the groups for the page's width (Build_Group, TRowStack, Place_Row). It
//   runs when a page on screen is rebuilt or resized, and when a page is shown after a
//   rebuild or a resize it missed: a hidden tab's width is stale, and a page nobody looks at
//   is not laid out.
// - Redraw_() only draws; the default redraws the bound fields. UnLoad_() stores what a save
//   needs even when no focus-out ran; the default unloads the bound fields.
// - A failure of the validation reaches the page through Go_To; a page with controls the
//   checks read adds them in Add_Facts; a page that does more than redraw after a stored
//   default overrides Default_Stored.
// - A table page puts its table in place of the designed grid with Replace_Table, writes each
//   cell through a saver as its editor closes, and, when the table can hide the items of
//   absent expanders, owns the TTableRows its table numbers rows by.
// - A page that places groups on another page, or calls into it, is given that page at
//   install (install.cpp); the mode page is the example.
class T_Page : public T_ParamPage {
    Q_OBJECT

public:
    T_Page(T_ComDevice_Config& Config, TFocusTracker::TSlot Slot, QWidget* parent = nullptr);

    void Redraw_() override;
    void UnLoad_() override;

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
    // What an integer edit without a number stores on this page (0 unless set).
    void Set_No_Number(Bind::TNoNumber NoNumber) { m_noNumber = NoNumber; }
    TIntField& Bind_Int(const TEditRow& Row, qint32 (Doc::*Get)() const, bool (Doc::*Set)(qint32),
                        qint32 (Doc::*Limit)(int) const);
    // Value N of a numbered parameter.
    TIntField& Bind_Int(const TEditRow& Row, qint32 N, qint32 (Doc::*Get)(qint32) const,
                        bool (Doc::*Set)(qint32, qint32), qint32 (Doc::*Limit)(int) const);
    TTextField& Bind_Text(QLineEdit* Edit, QString (Doc::*Get)() const,
                          bool (Doc::*Set)(const QString&));
    TTextField& Bind_Text(QLineEdit* Edit, qint32 N, QString (Doc::*Get)(qint32) const,
                          bool (Doc::*Set)(qint32, const QString&));
    TCheckField& Bind_Check(QAbstractButton* Box, bool (Doc::*Get)() const, bool (Doc::*Set)(bool));
    // Bit Bit of a bit mask.
    TCheckField& Bind_Bit(QAbstractButton* Box, int Bit, bool (Doc::*Get)(int) const,
                          bool (Doc::*Set)(int, bool));
    // Item index = value - First.
    TComboField& Bind_Combo(QComboBox* Combo, qint32 (Doc::*Get)() const, bool (Doc::*Set)(qint32),
                            qint32 First = 0);
    TRadioField& Bind_Radio(QAbstractButton* First, qint32 FirstValue, QAbstractButton* Second,
                            qint32 SecondValue, qint32 (Doc::*Get)() const,
                            bool (Doc::*Set)(qint32));
    TTrackField& Bind_Track(QSlider* Track, qint32 (Doc::*Get)() const, bool (Doc::*Set)(qint32));

    // --- Layout ---
    // Places the groups for the page's width; the default places nothing.
    virtual void Lay_Out() {}
    // Lays the page out now when it is on screen, else when it is next shown.
    void Request_Lay_Out();
    void Set_Minimum_Width(int Width) { m_minWidth = Width; }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // A table of class Grid in place of Old (the designed grid, or the table of the previous
    // build), so that no editor or row of an earlier model survives; Old is deleted. A page
    // that keeps the old table in a field of its own clears it first.
    template <class Grid> Grid* Replace_Table(QTableWidget*& Old);

private:
    void Retire(QTableWidget* old);

    T_ComDevice_Config& m_config;
    TFocusTracker* m_focus;
    TFields m_fields;
    Bind::TNoNumber m_noNumber = Bind::TNoNumber::Zero;
    int m_minWidth = 0;
    // The size of the last layout; empty: a layout is due.
    QSize m_laidOut;
};

template <class Grid> Grid* T_Page::Replace_Table(QTableWidget*& Old) {
    auto* grid = new Grid(Config(), *Old);
    grid->setObjectName(Old->objectName());
    Retire(Old);
    Old = grid;
    return grid;
}
