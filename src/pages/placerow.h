#pragma once

#include "paramschema.h"
#include "testlit.h"
#include "updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

// Lays out one row of a page left to right from Left: LabelBefore, Edit, UpDown,
// LabelAfter, with Frame stretched behind the whole row. Answers the row's height: Edit's
// height, or Frame's without an Edit, 0 without both.
// - Top >= 0 is the row's top; a negative Top puts the row's bottom edge at -Top.
// - Width < 0 with an Edit makes the row exactly -Width wide: LabelBefore takes the slack.
// - Width 0 gives the Frame the row's natural width; an Edit alone is made Width wide.
// Every label given turns to the button face colour and, when Edit is a control rather
// than a label, names Edit: a click on it focuses Edit.
int Place_Row(int Left, int Top, int Width, QLabel* Frame, QLabel* LabelBefore, QLabel* LabelAfter,
              QWidget* Edit, QWidget* UpDown);

// The width of a label's caption in the label's font (at least the label's minimum width,
// which a label whose text changes keeps for its longest text).
int Caption_Width(const QLabel* Label);

// The height of a label's line of text.
int Line_Height(const QLabel* Label);
// Sizes a check box or radio button to its caption, without asking its size hint (which
// would polish it long before it is shown).
void Fit_Button(QAbstractButton* Button);

// The shape every group builder of a page shares. Hidden (Show false): the group is hidden
// and the answer is 0. Shown: the group is made visible at Top, Width wide and centred in
// its parent; Rows lays out its rows, gets the group's client width and answers the
// group's height, which is also the answer.
int Build_Group(QWidget* Group, bool Show, int Top, int Width,
                const std::function<int(int ClientWidth)>& Rows);

// The width a page needs for groups whose rows do not follow its width (rows lined up after
// a caption column, controls placed by hand): each visible group's rightmost control, the
// group's right margin as wide as its left one, and the room the page leaves around the
// group.
int Fixed_Width(std::initializer_list<const QWidget*> Groups);

// --- The field-row kit -------------------------------------------------------------------
//
// A page makes each row of its design with one call, from the row's stem, so that every
// widget carries the name the design gives it (validation and tests find controls by it):
//
//     Indic_DutyDelay(Edit_Row(GB_Indic_DutyMode, "Indic_DutyDelay",
//                              {.Caption = u"Периодичность ... "_s,
//                               .Unit = u" часов"_s, .Help = 312, .UpDown = true})),
//
// makes E_Indic_DutyDelay (digits, 2 characters wide), UD_Indic_DutyDelay, the frame
// L_Indic_DutyDelay_0, the caption L_Indic_DutyDelay_1 and the unit L_Indic_DutyDelay_2,
// every one with help 312. Plain fields are rows of their group's table (rowtable.h), which
// makes them so; a row of the page's own is made here, laid out with Place_Row or a TRowStack
// and bound with one Bind_ line on T_Page.

// The widgets of one row. Edit is E_<stem> (CB_<stem> for a pick list, TB_<stem> for a track
// bar), UpDown UD_<stem>, Frame L_<stem>_0 (behind the row, a click target for Edit), Caption
// L_<stem>_1 before the control, Unit L_<stem>_2 after it (a track bar's value label). A row
// without caption, unit or up-down has null there.
template <class Control> struct TFieldRow {
    Control* Edit = nullptr;
    TUpDown* UpDown = nullptr;
    QLabel* Frame = nullptr;
    QLabel* Caption = nullptr;
    QLabel* Unit = nullptr;
};
using TEditRow = TFieldRow<QLineEdit>;
using TComboRow = TFieldRow<QComboBox>;
using TTrackRow = TFieldRow<QSlider>;
using TCheckRow = TFieldRow<QCheckBox>;

struct TEditSpec {
    QString Caption = {}; // empty: no caption label
    QString Unit = {};    // empty: no unit label
    int Help = 0;         // help id of every widget of the row; 0: none
    TestLit::TInputClass Input = TestLit::TInputClass::Digital;
    int Max_Length = 2; // characters the edit takes; a bound integer edit follows its limits
    int Width = 0;      // characters the edit shows; 0: Max_Length
    bool UpDown = false;
};
TEditRow Edit_Row(QWidget* Parent, const char* Stem, const TEditSpec& Spec);
// The printable characters of the code page that the document keeps as they are in a text of
// kind Type (a one-word text ends at "." and ";", any text at "$"): the class of a free-text
// field whose text goes into the document unchanged.
TestLit::TCharSet Text_Chars(u_DevCommand_Base::TParamType Type);

struct TComboSpec {
    QString Caption = {};
    QString Unit = {};
    int Help = 0;
    QStringList Items = {}; // nothing selected until the page draws a value
    int Width = 0;          // characters the box shows; 0: its widest item
};
TComboRow Combo_Row(QWidget* Parent, const char* Stem, const TComboSpec& Spec);

struct TTrackSpec {
    QString Caption = {};
    int Help = 0;
    int Min = 0;
    int Max = 0;
    int Width = 120; // pixels of the bar
};
// The value label L_<stem>_2 is the row's Unit; the page writes the value into it.
TTrackRow Track_Row(QWidget* Parent, const char* Stem, const TTrackSpec& Spec);

// A check box CB_<stem>. With a caption the box carries it; with a Label the box stays bare
// and L_<stem>_1 before it holds the text, with the frame L_<stem>_0 behind the row (a click
// on either focuses the box; Focus::Set_Label_Action adds a toggle).
struct TCheckSpec {
    QString Caption = {};
    int Help = 0;
    bool Label = false;
};
TCheckRow Check_Row(QWidget* Parent, const char* Stem, const TCheckSpec& Spec);

// A row around a control the page makes itself (a one-cell grid): the control keeps its own
// name; the frame L_<stem>_0, the caption L_<stem>_1 and the unit L_<stem>_2 are made here.
struct TRowLabels {
    QLabel* Frame = nullptr;
    QLabel* Caption = nullptr;
    QLabel* Unit = nullptr;
};
TRowLabels Row_Labels(QWidget* Parent, QWidget* Control, const char* Stem, const QString& Caption,
                      const QString& Unit, int Help);
template <class Control>
TFieldRow<Control> Control_Row(QWidget* Parent, Control* Edit, const char* Stem,
                               const QString& Caption, int Help) {
    const TRowLabels labels = Row_Labels(Parent, Edit, Stem, Caption, {}, Help);
    return {Edit, nullptr, labels.Frame, labels.Caption, labels.Unit};
}

// A group box or a plain panel with its design name, caption and help id.
QGroupBox* Make_Group(QWidget* Parent, const char* Name, const QString& Caption, int Help);
QWidget* Make_Panel(QWidget* Parent, const char* Name, int Help);
// A radio button sized to its caption, with its design name and help id (0: none).
QRadioButton* Make_Radio(QWidget* Parent, const QString& Name, const QString& Caption, int Help);
QRadioButton* Make_Radio(QWidget* Parent, const char* Name, const QString& Caption, int Help);
// An exclusive group of Buttons, in their order.
QButtonGroup* Make_Button_Group(QObject* Parent, std::initializer_list<QAbstractButton*> Buttons);
// A label sized to its caption, with its design name and help id (0: none).
QLabel* Make_Label(QWidget* Parent, const QString& Name, const QString& Caption, int Help);
QLabel* Make_Label(QWidget* Parent, const char* Name, const QString& Caption, int Help);

// A widget a page makes itself, given its design name and help id (0: none).
void Set_Design_Name(QWidget* Widget, const QString& Name, int Help);
template <class Widget> Widget* Named(Widget* widget, const QString& name, int help = 0) {
    Set_Design_Name(widget, name, help);
    return widget;
}
template <class Widget> Widget* Named(Widget* widget, const char* name, int help = 0) {
    return Named(widget, QString::fromLatin1(name), help);
}

namespace RowKit {
int Width_Of(const QWidget* widget);
void Show(QWidget* widget, bool show);
void Enable(QWidget* widget, bool enable);
void Set_Help(QWidget* widget, int help);
} // namespace RowKit

// Lays out a row of the kit.
template <class Control>
int Place_Row(int Left, int Top, int Width, const TFieldRow<Control>& Row) {
    return Place_Row(Left, Top, Width, Row.Frame, Row.Caption, Row.Unit, Row.Edit, Row.UpDown);
}

// What a row takes besides its caption: control, up-down and unit.
template <class Control> int Tail_Width(const TFieldRow<Control>& Row);
// The row's width when nothing is stretched: caption and tail.
template <class Control> int Natural_Width(const TFieldRow<Control>& Row);

// Every widget of a row, null where the row has none.
template <class Control> std::array<QWidget*, 5> Row_Widgets(const TFieldRow<Control>& Row);
// Shows or hides, enables or disables every widget of a row.
template <class Control> void Show_Row(const TFieldRow<Control>& Row, bool Show);
template <class Control> void Enable_Row(const TFieldRow<Control>& Row, bool Enable);
// Gives every widget of a row the help id Help.
template <class Control> void Set_Row_Help(const TFieldRow<Control>& Row, int Help);

// The widest caption among rows and a small gap: the column after which their controls line
// up.
template <class... Rows> int Caption_Column(const Rows&... rows);

// Rows stacked one under the other inside a group, from Top 20 at Left 10, each laid with
// Place_Row and Width: negative, right-aligned at the group's right margin; 0, natural.
// Column(CaptionWidth) lines the controls up after a caption column instead. A control alone
// (a check box with its own caption) keeps its width. A hidden row takes no room and is
// hidden. Height() is the group's: the rows shown plus 30 of margins.
class TRowStack final {
public:
    explicit TRowStack(int Width, int Top = 20) : m_width(Width), m_top(Top), m_y(Top) {}
    static TRowStack Column(int CaptionWidth, int Top = 20) {
        TRowStack stack(0, Top);
        stack.m_column = CaptionWidth;
        return stack;
    }

    template <class Control> void Add(const TFieldRow<Control>& Row, bool Show = true) {
        Show_Row(Row, Show);
        if (Show) m_y += Place_Row(10, m_y, Row_Width(Row), Row);
    }
    // Moves down by height pixels (a separator, a row placed by hand).
    void Skip(int height) { m_y += height; }
    int Y() const { return m_y; }
    int Height() const { return m_y - m_top + 30; }

private:
    template <class Control> int Row_Width(const TFieldRow<Control>& Row) const {
        if (Row.Caption == nullptr && Row.Unit == nullptr) return RowKit::Width_Of(Row.Edit);
        return m_column > 0 ? -(m_column + Tail_Width(Row)) : m_width;
    }

    int m_width;
    int m_top;
    int m_y;
    int m_column = 0;
};

// --- template definitions ---

template <class Control> int Tail_Width(const TFieldRow<Control>& Row) {
    return RowKit::Width_Of(Row.Edit) + RowKit::Width_Of(Row.UpDown) +
           (Row.Unit ? Caption_Width(Row.Unit) : 0);
}

template <class Control> int Natural_Width(const TFieldRow<Control>& Row) {
    return (Row.Caption ? Caption_Width(Row.Caption) : 0) + Tail_Width(Row);
}

template <class... Rows> int Caption_Column(const Rows&... rows) {
    int widest = 0;
    ((widest = std::max(widest, rows.Caption ? Caption_Width(rows.Caption) : 0)), ...);
    return widest + 6;
}

template <class Control> std::array<QWidget*, 5> Row_Widgets(const TFieldRow<Control>& Row) {
    return {Row.Edit, Row.UpDown, Row.Frame, Row.Caption, Row.Unit};
}

template <class Control> void Show_Row(const TFieldRow<Control>& Row, bool Show) {
    for (QWidget* w : Row_Widgets(Row))
        RowKit::Show(w, Show);
}

template <class Control> void Enable_Row(const TFieldRow<Control>& Row, bool Enable) {
    for (QWidget* w : Row_Widgets(Row))
        RowKit::Enable(w, Enable);
}

template <class Control> void Set_Row_Help(const TFieldRow<Control>& Row, int Help) {
    for (QWidget* w : Row_Widgets(Row))
        RowKit::Set_Help(w, Help);
}
