/*
 * Builds and lays out the rows of a settings page. Factory functions make each row's widgets with
 * design names derived from a stem and a help id: the control, an optional up-down, and frame,
 * caption and unit labels. Place_Row then sets their geometry left to right, sizes labels with
 * Caption_Width and ties each label to the row's control through Focus. Build_Group shows or hides
 * a group, centres it in its parent and lets the caller's Rows callback fill it and give its
 * height. Fixed_Width turns groups laid out at fixed widths into the width their parent needs.
 * Caption widths in the inherited font, standard control heights and button frames are measured
 * once into function-local statics, so a later change of style or application font does not reach
 * them.
 */
#include "placerow.h"

#include "binding.h"
#include "codec1251.h"
#include "focus.h"
#include "help.h"
#include "unit_setcolor.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLatin1StringView>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>

namespace {

// Fixed_Width also adds this after the rightmost control, so a group's right margin matches its
// left one.
constexpr int Row_Margin = 10; // rows start this far inside their group

// Captions size themselves to their text; a label is centred on the row's height.
void Place_Label(QLabel* label, int x, int rowTop, int rowHeight, int width) {
    const int height = Line_Height(label);
    label->setGeometry(x, rowTop + (rowHeight - height) / 2, width, height);
}

// Labels of a row show the button face and name the row's control; a row whose "edit" is
// itself a label (the status line) names nothing.
void Name_Control(QLabel* label, QWidget* edit) {
    Unit_SetColor::Set_Control_Color(label, Unit_SetColor::TColorMode::Normal);
    // A label has no focus of its own, so a row whose Edit is a label only gets the colour.
    if (edit != nullptr && qobject_cast<QLabel*>(edit) == nullptr)
        Focus::Set_Focus_Control(label, edit);
}

// Gives the width of the leading caption. It is the caption's text width, unless the row must be
// exactly -Width wide; then the caption takes whatever the edit, up-down and trailing label leave.
// For example, Width -300 with edit 100, up-down 20 and unit 40 gives 140. A tail wider than the
// row clamps to 0.
int Before_Width(int Width, const QLabel* before, const QLabel* after, const QWidget* edit,
                 const QWidget* upDown) {
    if (Width >= 0 || edit == nullptr) return Caption_Width(before);
    const int taken =
        edit->width() + (upDown ? upDown->width() : 0) + (after ? Caption_Width(after) : 0);
    return std::max(0, -Width - taken);
}

} // namespace

// Captions are measured again at every layout; shaping a text is costly, so the widths of
// texts in the program's own font are kept.
int Caption_Width(const QLabel* Label) {
    const QString text = Label->text();
    int width = 0;
    // Only labels whose font sets no attribute of its own share the cache, since it is keyed by
    // text alone; a label with its own font could measure differently, so it is measured each
    // time.
    if (Label->font().resolveMask() == 0) {
        // The cache lives as long as the program and only grows, so each distinct text is shaped
        // once.
        static QHash<QString, int> widths;
        const auto known = widths.constFind(text);
        width = known != widths.constEnd()
                    ? *known
                    : *widths.insert(text, Label->fontMetrics().horizontalAdvance(text));
    } else {
        width = Label->fontMetrics().horizontalAdvance(text);
    }
    // The minimum width is a floor, so a label given one stays at least that wide whatever its
    // current text.
    return std::max(width, Label->minimumWidth());
}

int Place_Row(int Left, int Top, int Width, QLabel* Frame, QLabel* LabelBefore, QLabel* LabelAfter,
              QWidget* Edit, QWidget* UpDown) {
    // The row's height comes from the control, because labels are centred on it; with neither an
    // edit nor a frame, nothing has height.
    const int H = Edit ? Edit->height() : Frame ? Frame->height() : 0;
    // A negative Top anchors the bottom edge: Top -200 with H 24 puts the row's top at 176.
    const int Y = Top >= 0 ? Top : -Top - H;
    int X = Left;
    if (LabelBefore) {
        const int width = Before_Width(Width, LabelBefore, LabelAfter, Edit, UpDown);
        Place_Label(LabelBefore, X, Y, H, width);
        X += width;
        Name_Control(LabelBefore, Edit);
    }
    if (Edit) {
        const bool alone = !Frame && !LabelBefore && !LabelAfter;
        // Only a control with no frame or labels takes the row's Width (a negative Width counts as
        // 0); otherwise the control keeps the width it was made with, and the labels absorb the
        // slack.
        Edit->setGeometry(X, Y, alone ? std::max(0, Width) : Edit->width(), H);
        X += Edit->width();
    }
    if (UpDown) {
        UpDown->setGeometry(X, Y, UpDown->width(), H);
        X += UpDown->width();
    }
    if (LabelAfter) {
        const int width = Caption_Width(LabelAfter);
        Place_Label(LabelAfter, X, Y, H, width);
        X += width;
        Name_Control(LabelAfter, Edit);
    }
    // Width 0 becomes the width actually used, so the frame spans exactly what was placed; a
    // negative Width is used as its magnitude.
    if (Width == 0) Width = X - Left;
    if (Frame) {
        Frame->setGeometry(Left, Y, std::abs(Width), H);
        Name_Control(Frame, Edit);
        Frame->lower(); // behind the row, where a click anywhere reaches the control
    }
    return H;
}

int Build_Group(QWidget* Group, bool Show, int Top, int Width,
                const std::function<int(int ClientWidth)>& Rows) {
    if (!Show) {
        Group->hide();
        return 0;
    }
    const QWidget* parent = Group->parentWidget();
    // Centres the group horizontally: a parent 500 wide and a group 400 wide give left 50.
    const int left = parent ? (parent->width() - Width) / 2 : 0;
    Group->setGeometry(left, Top, Width, Group->height());
    Group->show();
    // Rows receives the group's full width. Without Rows, the group keeps the height it already
    // had.
    const int height = Rows ? Rows(Width) : Group->height();
    Group->resize(Width, height);
    return height;
}

int Fixed_Width(std::initializer_list<const QWidget*> Groups) {
    int widest = 0;
    for (const QWidget* group : Groups) {
        // Groups that are hidden or have no parent contribute nothing, so an empty list or
        // all-hidden groups give 0.
        if (group == nullptr || group->isHidden() || group->parentWidget() == nullptr) continue;
        int right = 0;
        for (const QWidget* w : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && !w->isWindow())
                right = std::max(right, w->geometry().right() + 1);
        const int around = group->parentWidget()->width() - group->width();
        // A rightmost edge at 300, margin 10 and a parent 20 wider than the group give 330.
        widest = std::max(widest, right + Row_Margin + around);
    }
    return widest;
}

// --- the field-row kit ---

namespace {

// Joins three Latin-1 parts, so ("L_", stem, "_1") yields the caption label's name.
QString Name(const char* prefix, const char* stem, const char* suffix = "") {
    return QLatin1StringView(prefix) + QLatin1StringView(stem) + QLatin1StringView(suffix);
}

QLabel* Label(QWidget* parent, const char* stem, const char* suffix, const QString& text,
              int help) {
    return Named(new QLabel(text, parent), Name("L_", stem, suffix), help);
}

template <class Control>
void Add_Labels(TFieldRow<Control>& row, QWidget* parent, const char* stem, const QString& caption,
                const QString& unit, int help) {
    const TRowLabels labels = Row_Labels(parent, row.Edit, stem, caption, unit, help);
    row.Frame = labels.Frame;
    row.Caption = labels.Caption;
    row.Unit = labels.Unit;
}

int Text_Width(const QWidget* widget, int chars) {
    // Each character is counted at the width of '0', with at least one character, plus a fixed 12
    // pixels: with '0' 7 pixels wide, 2 characters give 26.
    return widget->fontMetrics().horizontalAdvance(u'0') * std::max(chars, 1) + 12;
}

// The sizes the style gives plain controls, measured once on one of each: asking every
// control of the window for its size hint would polish them all while the window is made.
template <class Control> const QSize& Standard_Size() {
    static const QSize size = [] {
        Control control;
        return control.sizeHint();
    }();
    return size;
}

// A default-constructed QSlider is vertical, so the horizontal size is measured on a horizontal
// one.
template <> const QSize& Standard_Size<QSlider>() {
    static const QSize size = QSlider(Qt::Horizontal).sizeHint();
    return size;
}

int Widest_Item(const QComboBox* combo, const QStringList& items) {
    int widest = 0;
    for (const QString& item : items)
        widest = std::max(widest, combo->fontMetrics().horizontalAdvance(item));
    return widest;
}

} // namespace

// The caption, the unit and the frame of a row, all naming its control.
TRowLabels Row_Labels(QWidget* Parent, QWidget* Control, const char* Stem, const QString& Caption,
                      const QString& Unit, int Help) {
    TRowLabels labels;
    // The frame is always made, with no text; a caption or unit label exists only for non-empty
    // text, so the loop skips the null ones.
    labels.Frame = Label(Parent, Stem, "_0", {}, Help);
    if (!Caption.isEmpty()) labels.Caption = Label(Parent, Stem, "_1", Caption, Help);
    if (!Unit.isEmpty()) labels.Unit = Label(Parent, Stem, "_2", Unit, Help);
    for (QLabel* label : {labels.Frame, labels.Caption, labels.Unit}) {
        if (label == nullptr) continue;
        Unit_SetColor::Set_Control_Color(label, Unit_SetColor::TColorMode::Normal);
        Focus::Set_Focus_Control(label, Control);
    }
    return labels;
}

TEditRow Edit_Row(QWidget* Parent, const char* Stem, const TEditSpec& Spec) {
    TEditRow row;
    row.Edit = Named(new QLineEdit(Parent), Name("E_", Stem), Spec.Help);
    // Spec.Width, when positive, sets the visible characters; otherwise Max_Length does. The
    // height is the style's standard line-edit height, shared by all edits.
    row.Edit->resize(Text_Width(row.Edit, Spec.Width > 0 ? Spec.Width : Spec.Max_Length),
                     Standard_Size<QLineEdit>().height());
    TestLit::Set_Input_Class(row.Edit, Spec.Input);
    TestLit::Set_Max_Length(row.Edit, Spec.Max_Length);
    if (Spec.UpDown) {
        row.UpDown = Named(new TUpDown(Parent), Name("UD_", Stem), Spec.Help);
        row.UpDown->Set_Associate(row.Edit);
        // The up-down matches the edit's height so that both sit on the same row line.
        row.UpDown->resize(row.UpDown->sizeHint().width(), row.Edit->height());
    }
    Add_Labels(row, Parent, Stem, Spec.Caption, Spec.Unit, Spec.Help);
    return row;
}

TestLit::TCharSet Text_Chars(u_DevCommand_Base::TParamType Type) {
    const TestLit::TCharSet printable = TestLit::Printable_Chars();
    TestLit::TCharSet chars;
    // Walks all 256 byte codes, maps each through the code page to its Unicode character, and
    // keeps the byte only if it is printable and Text_Fits accepts that character alone for Type.
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<unsigned char>(code);
        const QChar c = Codec1251::ToUnicode(static_cast<char>(byte));
        if (printable.Contains_Code(byte) && u_DevCommand_Base::Text_Fits(Type, QStringView(&c, 1)))
            chars = chars.With(byte);
    }
    return chars;
}

TComboRow Combo_Row(QWidget* Parent, const char* Stem, const TComboSpec& Spec) {
    TComboRow row;
    row.Edit = Named(new QComboBox(Parent), Name("CB_", Stem), Spec.Help);
    Set_Items(row.Edit, Spec.Items);
    // A fixed character count gets 20 extra pixels; otherwise the widest item gets 40, so a box
    // with no items is 40 wide.
    const int width = Spec.Width > 0 ? Text_Width(row.Edit, Spec.Width) + 20
                                     : Widest_Item(row.Edit, Spec.Items) + 40;
    row.Edit->resize(width, Standard_Size<QComboBox>().height());
    Add_Labels(row, Parent, Stem, Spec.Caption, {}, Spec.Help);
    return row;
}

TTrackRow Track_Row(QWidget* Parent, const char* Stem, const TTrackSpec& Spec) {
    TTrackRow row;
    row.Edit = Named(new QSlider(Qt::Horizontal, Parent), Name("TB_", Stem), Spec.Help);
    row.Edit->setRange(Spec.Min, Spec.Max);
    row.Edit->setPageStep(1);
    row.Edit->setTickPosition(QSlider::TicksBelow);
    row.Edit->resize(Spec.Width, Standard_Size<QSlider>().height());
    // The unit text is never empty here, so row.Unit always exists and the next line can use it
    // without a check.
    Add_Labels(row, Parent, Stem, Spec.Caption, QStringLiteral(" (выкл)"), Spec.Help);
    // As wide as the longest value text, so the row keeps its width as the value moves.
    row.Unit->setMinimumWidth(Caption_Width(row.Unit));
    return row;
}

TCheckRow Check_Row(QWidget* Parent, const char* Stem, const TCheckSpec& Spec) {
    TCheckRow row;
    // With Spec.Label, the box has no text and the caption goes to a separate label; without it,
    // Frame, Caption and Unit stay null.
    row.Edit = Named(new QCheckBox(Spec.Label ? QString() : Spec.Caption, Parent),
                     Name("CB_", Stem), Spec.Help);
    Fit_Button(row.Edit);
    Unit_SetColor::Set_Control_Color(row.Edit, Unit_SetColor::TColorMode::Normal);
    if (Spec.Label) Add_Labels(row, Parent, Stem, Spec.Caption, {}, Spec.Help);
    return row;
}

QGroupBox* Make_Group(QWidget* Parent, const char* Name, const QString& Caption, int Help) {
    return Named(new QGroupBox(Caption, Parent), QString::fromLatin1(Name), Help);
}

QWidget* Make_Panel(QWidget* Parent, const char* Name, int Help) {
    return Named(new QWidget(Parent), QString::fromLatin1(Name), Help);
}

QRadioButton* Make_Radio(QWidget* Parent, const QString& Name, const QString& Caption, int Help) {
    auto* button = Named(new QRadioButton(Caption, Parent), Name, Help);
    Fit_Button(button);
    return button;
}

QRadioButton* Make_Radio(QWidget* Parent, const char* Name, const QString& Caption, int Help) {
    return Make_Radio(Parent, QString::fromLatin1(Name), Caption, Help);
}

QButtonGroup* Make_Button_Group(QObject* Parent, std::initializer_list<QAbstractButton*> Buttons) {
    auto* group = new QButtonGroup(Parent);
    for (QAbstractButton* button : Buttons)
        group->addButton(button);
    return group;
}

QLabel* Make_Label(QWidget* Parent, const QString& Name, const QString& Caption, int Help) {
    auto* label = Named(new QLabel(Caption, Parent), Name, Help);
    label->resize(Caption_Width(label), Line_Height(label));
    return label;
}

QLabel* Make_Label(QWidget* Parent, const char* Name, const QString& Caption, int Help) {
    return Make_Label(Parent, QString::fromLatin1(Name), Caption, Help);
}

void Set_Design_Name(QWidget* Widget, const QString& Name, int Help) {
    Widget->setObjectName(Name);
    // A help id of 0 sets only the name and leaves any existing hint untouched.
    if (Help != 0) Help::Set_Hint(Widget, Help);
}

int Line_Height(const QLabel* Label) {
    return Label->fontMetrics().height();
}

// What the style adds to a caption's width and height around a check box or radio button,
// measured once on one with a caption of one digit.
template <class Button> QSize Button_Frame() {
    static const QSize frame = [] {
        Button button(QStringLiteral("0"));
        const QSize size = button.sizeHint();
        // Subtracting the width of the one-digit caption leaves what the style adds around any
        // caption. Each button class gets its own static, measured on first use.
        return QSize(size.width() - button.fontMetrics().horizontalAdvance(u'0'), size.height());
    }();
    return frame;
}

void Fit_Button(QAbstractButton* Button) {
    // Any button that is not a QRadioButton is sized with the check box frame.
    const QSize frame = qobject_cast<QRadioButton*>(Button) ? Button_Frame<QRadioButton>()
                                                            : Button_Frame<QCheckBox>();
    const int text = Button->fontMetrics().horizontalAdvance(Button->text());
    Button->resize(frame.width() + text, frame.height());
}

namespace RowKit {

// These helpers accept null, so row-wide loops can pass the widgets a row lacks.
int Width_Of(const QWidget* widget) {
    return widget != nullptr ? widget->width() : 0;
}

void Show(QWidget* widget, bool show) {
    if (widget != nullptr) widget->setVisible(show);
}

void Enable(QWidget* widget, bool enable) {
    if (widget != nullptr) widget->setEnabled(enable);
}

void Set_Help(QWidget* widget, int help) {
    if (widget != nullptr) Help::Set_Hint(widget, help);
}

} // namespace RowKit
