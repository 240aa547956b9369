/*
 * Runs the "Параметры работы" dialog over a T_RegDevice. The constructor creates every widget and
 * then wires them in a fixed order: mask controls, layout, hints, handlers, label clicks and tabs.
 * On the first show, FormShow copies the per-model settings into m_rows and loads the shown
 * model's row into the widgets. A tab change stores the row being left and loads the new one. Only
 * B_OKClick writes the copy back and saves it; done undoes the hint switch on any other exit.
 * TDialogLook filters label clicks and focus colours, and Limit_Typing with Set_Whole_Text keep
 * the typing limits without cutting texts that the program sets.
 */
#include "dialogconfig.h"

#include "devicecatalogue.h"
#include "formpathtree.h"
#include "forms.h"
#include "help.h"
#include "hints.h"
#include "maskname.h"
#include "paramschema.h"
#include "testlit.h"
#include "unit_setcolor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

using namespace u_DevCommand_Base;

namespace {

// Typing limits: three digits for the port, ten characters for the prefix and the suffix, and one
// for each delimiter.
constexpr int Port_Length = 3;
constexpr int Piece_Length = 10;
constexpr int Delimiter_Length = 1;

// Caption colours of the mask group boxes, following whether the mask checkbox is on.
const QColor Caption_Enabled(128, 0, 0);      // maroon
const QColor Caption_Disabled(128, 128, 128); // $808080

// Indexed by mask kind, which is both the button id in each element's QButtonGroup and the index
// into TMaskGroup::RB.
const std::array<QString, 5>& Kind_Captions() {
    static const std::array<QString, 5> captions{
        QStringLiteral("Пусто"), QStringLiteral("Префикс"), QStringLiteral("Псевдоним"),
        QStringLiteral("Идентификатор"), QStringLiteral("Постфикс")};
    return captions;
}

// The element's number is appended to these, so the second element's prefix choice is named
// "RB_MaskPref2".
const std::array<QString, 5>& Kind_Names() {
    static const std::array<QString, 5> names{
        QStringLiteral("RB_MaskEmpty"), QStringLiteral("RB_MaskPref"),
        QStringLiteral("RB_MaskName"), QStringLiteral("RB_MaskIdent"),
        QStringLiteral("RB_MaskSuff")};
    return names;
}

// Gives back the same pointer, so a widget can be created, named and stored in one member
// initialiser.
template <typename T> T* Named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* Make_Label(const QString& text, const char* name, QWidget* parent) {
    return Named(new QLabel(text, parent), QString::fromLatin1(name));
}

QLineEdit* Make_Edit(const char* name, QWidget* parent) {
    return Named(new QLineEdit(parent), QString::fromLatin1(name));
}

// Typing stops at limit characters; a longer text set by the program is shown whole, and
// the limit returns once the user has shortened it.
void Limit_Typing(QLineEdit* edit, int limit) {
    // The limit is also kept in the "typingLimit" property, which Set_Whole_Text reads back.
    TestLit::Set_Max_Length(edit, limit);
    edit->setProperty("typingLimit", limit);
    // textEdited fires only on user edits, never on setText. Example: a delimiter set to "--" has
    // its limit raised to 2; deleting one character leaves size 1, which is within 1, so the limit
    // returns to 1.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, limit](const QString& text) {
        if (text.size() <= limit) TestLit::Set_Max_Length(edit, limit);
    });
}

void Set_Whole_Text(QLineEdit* edit, const QString& text) {
    // An edit never passed to Limit_Typing, such as E_SavePath, has no property, so toInt gives 0
    // and its maximum length is left alone.
    const int limit = edit->property("typingLimit").toInt();
    if (limit > 0) TestLit::Set_Max_Length(edit, qMax(limit, int(text.size())));
    edit->setText(text);
}

void Set_Caption_Colour(QGroupBox* box, bool enabled) {
    // A group box draws its title with WindowText, so only that role is changed.
    QPalette palette = box->palette();
    const QColor colour = enabled ? Caption_Enabled : Caption_Disabled;
    palette.setColor(QPalette::WindowText, colour);
    box->setPalette(palette);
}

// Clicks on labels and the focus colour of the dialog's fields and choices.
class TDialogLook final : public QObject {
public:
    using QObject::QObject;

    // Registering the same label again replaces its earlier action.
    void On_Click(QLabel* label, std::function<void()> action) {
        m_clicks.insert(label, std::move(action));
        label->installEventFilter(this);
    }
    void Watch_Focus(QWidget* control) { control->installEventFilter(this); }

protected:
    // Always returns false, so the labels and fields still get every event they are sent.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            if (const auto it = m_clicks.constFind(watched); it != m_clicks.constEnd())
                it.value()();
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const bool in = event->type() == QEvent::FocusIn;
            Unit_SetColor::Set_Control_Color(static_cast<QWidget*>(watched),
                                             in ? Unit_SetColor::TColorMode::Focus
                                                : Unit_SetColor::TColorMode::Normal);
        }
        return false;
    }

private:
    // Keyed by label; only labels given to On_Click have an entry.
    QHash<QObject*, std::function<void()>> m_clicks;
};

} // namespace

// Forwards unchanged to MaskName::Build_Mask_Name so the dialog's example and any other caller
// build names the same way.
QString TDialogConfig::Build_Mask_Name(quint8 kind1, const QString& prefix, const QString& delim1,
                                       quint8 kind2, const QString& alias, const QString& delim2,
                                       quint8 kind3, const QString& ident, const QString& delim3,
                                       quint8 kind4, const QString& suffix) {
    return MaskName::Build_Mask_Name(kind1, prefix, delim1, kind2, alias, delim2, kind3, ident,
                                     delim3, kind4, suffix);
}

// Members are initialised in their header order. The mask groups and delimiter arrays are filled
// later by Make_Mask_Controls. The path picker is created once here and reused by every
// B_SavePathClick.
TDialogConfig::TDialogConfig(T_RegDevice& settings, QWidget* parent)
    : TModalForm(parent),
      L_PortTM(Make_Label(QStringLiteral("COM-порт iButton:"), "L_PortTM", this)),
      ME_PortTM(Make_Edit("ME_PortTM", this)),
      CB_HideHint(Named(new QCheckBox(QStringLiteral("Скрыть всплывающие подсказки"), this),
                        QStringLiteral("CB_HideHint"))),
      tbc_SaveParam(Named(new QTabBar(this), QStringLiteral("tbc_SaveParam"))),
      L_OpenMode(Make_Label(QStringLiteral("Режим открытия/сохранения :"), "L_OpenMode", this)),
      RB_OpenNormal(Named(new QRadioButton(QStringLiteral("обычный"), this),
                          QStringLiteral("RB_OpenNormal"))),
      RB_OpenList(
          Named(new QRadioButton(QStringLiteral("список "), this), QStringLiteral("RB_OpenList"))),
      L_SavePath(Make_Label(QStringLiteral("Каталог сохранения файлов:"), "L_SavePath", this)),
      E_SavePath(Make_Edit("E_SavePath", this)),
      B_SavePath(Named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("B_SavePath"))),
      CB_SaveMask(Named(
          new QCheckBox(QStringLiteral("При сохранении формировать имя файла по маске :"), this),
          QStringLiteral("CB_SaveMask"))),
      GB_SaveMask(Named(new QGroupBox(QStringLiteral("Маска имени файла"), this),
                        QStringLiteral("GB_SaveMask"))),
      L_MaskPref(Make_Label(QStringLiteral("Префикс:"), "L_MaskPref", this)),
      E_MaskPref(Make_Edit("E_MaskPref", this)),
      L_MaskSuff(Make_Label(QStringLiteral("Постфикс:"), "L_MaskSuff", this)),
      E_MaskSuff(Make_Edit("E_MaskSuff", this)),
      L_Example(Make_Label(QStringLiteral("Пример имени файла:"), "L_Example", this)),
      ST_Example(Make_Label(QString(), "ST_Example", this)),
      B_OK(Named(new QPushButton(QStringLiteral("Применить"), this), QStringLiteral("B_OK"))),
      B_Cancel(Make_Button(QStringLiteral("Отказаться"), Modal::mrCancel)), m_settings(settings),
      m_pathTree(new TFormSelectPathTree(this)) {
    setObjectName(QStringLiteral("DialogConfig"));
    setWindowTitle(QStringLiteral("Параметры работы"));
    B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
    B_OK->setAutoDefault(true);
    // Plain text, so a typed piece is never taken as rich-text markup.
    ST_Example->setTextFormat(Qt::PlainText);
    // The order matters: layout, hints, handlers and label clicks all use the mask group boxes and
    // delimiter edits created first.
    Make_Mask_Controls();
    Build_Layout();
    Attach_Hints();
    Attach_Handlers();
    Attach_Label_Clicks();
    Make_Tabs();
}

void TDialogConfig::Make_Mask_Controls() {
    // Each element gets its own exclusive button group, and each button's id is its kind, so
    // checkedId gives the element's kind directly.
    for (int k = 0; k < 4; ++k) {
        TMaskGroup& group = GB_Mask[k];
        const QString n = QString::number(k + 1);
        group.Box = Named(new QGroupBox(QStringLiteral("Элемент №") + n, GB_SaveMask),
                          QStringLiteral("GB_Mask") + n);
        group.Kinds = new QButtonGroup(group.Box);
        for (int kind = 0; kind < 5; ++kind) {
            group.RB[kind] =
                Named(new QRadioButton(Kind_Captions()[kind], group.Box), Kind_Names()[kind] + n);
            group.Kinds->addButton(group.RB[kind], kind);
        }
    }
    for (int d = 0; d < 3; ++d) {
        const QString n = QString::number(d + 1);
        L_MaskDelimiter[d] = Named(new QLabel(QStringLiteral("Разделитель №") + n + u':', this),
                                   QStringLiteral("L_MaskDelimiter") + n);
        E_MaskDelimiter[d] = Named(new QLineEdit(this), QStringLiteral("E_MaskDelimiter") + n);
        Limit_Typing(E_MaskDelimiter[d], Delimiter_Length);
    }
    Limit_Typing(E_MaskPref, Piece_Length);
    Limit_Typing(E_MaskSuff, Piece_Length);
    // Wide enough to show a whole piece.
    for (QLineEdit* edit : {E_MaskPref, E_MaskSuff})
        edit->setMinimumWidth(
            edit->fontMetrics().horizontalAdvance(QString(Piece_Length + 1, u'0')));
    Limit_Typing(ME_PortTM, Port_Length);
    TestLit::Set_Input_Class(ME_PortTM, TestLit::TInputClass::Digital);
    // The same forbidden-character set from MaskName applies to every piece typed into a file
    // name.
    for (QLineEdit* edit :
         {E_MaskPref, E_MaskSuff, E_MaskDelimiter[0], E_MaskDelimiter[1], E_MaskDelimiter[2]})
        TestLit::Set_Char_Filter(edit, MaskName::Forbidden_Chars(), false);
}

void TDialogConfig::Build_Layout() {
    auto* top = new QHBoxLayout;
    top->addWidget(L_PortTM);
    top->addWidget(ME_PortTM);
    ME_PortTM->setFixedWidth(50);
    top->addSpacing(20);
    top->addWidget(CB_HideHint);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_OK);
    buttons->addWidget(B_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tbc_SaveParam);
    layout->addWidget(Build_Model_Panel());
    layout->addLayout(buttons);
}

QWidget* TDialogConfig::Build_Model_Panel() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    // Grid columns: 0 holds the labels, 1 the fields and 2 the folder button; the mode row and the
    // mask rows span all three.
    auto* modes = new QHBoxLayout;
    modes->addWidget(RB_OpenNormal);
    modes->addWidget(RB_OpenList);
    modes->addStretch();
    grid->addWidget(L_OpenMode, 0, 0);
    grid->addLayout(modes, 0, 1, 1, 2);
    grid->addWidget(L_SavePath, 1, 0);
    grid->addWidget(E_SavePath, 1, 1);
    grid->addWidget(B_SavePath, 1, 2);
    grid->addWidget(CB_SaveMask, 2, 0, 1, 3);
    grid->addWidget(Build_Mask_Box(), 3, 0, 1, 3);
    return panel;
}

QGroupBox* TDialogConfig::Build_Mask_Box() {
    auto* grid = new QGridLayout(GB_SaveMask);
    // Each element box spans two columns, so the four boxes fill columns 0–7. Below them,
    // delimiter d puts its label in column 2d and its edit in column 2d+1.
    for (int k = 0; k < 4; ++k) {
        auto* column = new QVBoxLayout(GB_Mask[k].Box);
        for (QRadioButton* rb : GB_Mask[k].RB)
            column->addWidget(rb);
        grid->addWidget(GB_Mask[k].Box, 0, 2 * k, 1, 2);
    }
    grid->addWidget(L_MaskPref, 1, 0);
    grid->addWidget(E_MaskPref, 1, 1);
    grid->addWidget(L_MaskSuff, 1, 2);
    grid->addWidget(E_MaskSuff, 1, 3);
    for (int d = 0; d < 3; ++d) {
        grid->addWidget(L_MaskDelimiter[d], 2, 2 * d);
        grid->addWidget(E_MaskDelimiter[d], 2, 2 * d + 1);
        E_MaskDelimiter[d]->setFixedWidth(30);
    }
    grid->addWidget(L_Example, 3, 0, 1, 2);
    // The example spans columns 2–7, beside its label in columns 0–1.
    grid->addWidget(ST_Example, 3, 2, 1, 6);
    return GB_SaveMask;
}

void TDialogConfig::Attach_Hints() {
    // A label and its field share one hint number, so both show the same help.
    Help::Set_Hint(this, 2000);
    Help::Set_Hint(CB_HideHint, 2001);
    Help::Set_Hint(L_OpenMode, 2002);
    Help::Set_Hint(RB_OpenNormal, 2003);
    Help::Set_Hint(RB_OpenList, 2004);
    for (QWidget* w : {static_cast<QWidget*>(L_SavePath), static_cast<QWidget*>(E_SavePath)})
        Help::Set_Hint(w, 2005);
    Help::Set_Hint(B_SavePath, 2006);
    Help::Set_Hint(CB_SaveMask, 2007);
    Help::Set_Hint(GB_SaveMask, 2100);
    Help::Set_Hint(L_MaskPref, 2110);
    Help::Set_Hint(E_MaskPref, 2110);
    Help::Set_Hint(L_MaskSuff, 2111);
    Help::Set_Hint(E_MaskSuff, 2111);
    for (int d = 0; d < 3; ++d) {
        Help::Set_Hint(L_MaskDelimiter[d], 2112 + d);
        Help::Set_Hint(E_MaskDelimiter[d], 2112 + d);
    }
    for (const TMaskGroup& group : GB_Mask) {
        Help::Set_Hint(group.Box, 2120);
        for (int kind = 0; kind < 5; ++kind)
            Help::Set_Hint(group.RB[kind], 2121 + kind);
    }
    Help::Set_Hint(L_Example, 2130);
}

void TDialogConfig::Attach_Handlers() {
    connect(tbc_SaveParam, &QTabBar::currentChanged, this, &TDialogConfig::Tab_Changed);
    // The switch takes effect at once on a user click; done puts it back if the dialog is left
    // without "Применить".
    connect(CB_HideHint, &QCheckBox::clicked, this,
            [](bool checked) { Hints::Set_Show_Hint(!checked); });
    // The two mode buttons share a parent and exclude each other, so checking "обычный" also
    // toggles RB_OpenList and runs Enable_Folder.
    connect(RB_OpenList, &QRadioButton::toggled, this, &TDialogConfig::Enable_Folder);
    connect(CB_SaveMask, &QCheckBox::toggled, this, &TDialogConfig::Enable_Mask);
    connect(B_SavePath, &QPushButton::clicked, this, &TDialogConfig::B_SavePathClick);
    connect(B_OK, &QPushButton::clicked, this, &TDialogConfig::B_OKClick);
    // idClicked reports user clicks only; programmatic checks in Load_Kinds and Show_Kinds are
    // followed by the explicit Update_Example in Load_Row.
    for (const TMaskGroup& group : GB_Mask)
        connect(group.Kinds, &QButtonGroup::idClicked, this, &TDialogConfig::Update_Example);
    // textChanged also fires on setText, so the example follows loaded texts as well as typed
    // ones.
    for (QLineEdit* edit :
         {E_MaskPref, E_MaskSuff, E_MaskDelimiter[0], E_MaskDelimiter[1], E_MaskDelimiter[2]})
        connect(edit, &QLineEdit::textChanged, this, &TDialogConfig::Update_Example);
}

void TDialogConfig::Attach_Label_Clicks() {
    // Parented to the dialog, so the filter lives exactly as long as the widgets it watches.
    auto* look = new TDialogLook(this);
    const auto focus = [look](QLabel* label, QWidget* control) {
        look->On_Click(label, [control] { control->setFocus(Qt::MouseFocusReason); });
    };
    focus(L_PortTM, ME_PortTM);
    focus(L_SavePath, E_SavePath);
    focus(L_MaskPref, E_MaskPref);
    focus(L_MaskSuff, E_MaskSuff);
    for (int d = 0; d < 3; ++d)
        focus(L_MaskDelimiter[d], E_MaskDelimiter[d]);
    // Clicking the mode label focuses whichever mode button is checked.
    look->On_Click(L_OpenMode, [this] {
        (RB_OpenList->isChecked() ? RB_OpenList : RB_OpenNormal)->setFocus(Qt::MouseFocusReason);
    });
    for (QWidget* w : {static_cast<QWidget*>(ME_PortTM), static_cast<QWidget*>(E_SavePath),
                       static_cast<QWidget*>(E_MaskPref), static_cast<QWidget*>(E_MaskSuff)})
        look->Watch_Focus(w);
    for (QLineEdit* edit : E_MaskDelimiter)
        look->Watch_Focus(edit);
}

// One tab per selectable model, captioned with its menu name without "ВЕЛЬМО".
void TDialogConfig::Make_Tabs() {
    // -1 marks a catalogue row with no tab; the array covers rows 0 to DeviceCurrent.
    m_tabOfRow.fill(-1);
    for (int row = 0; row <= DeviceCurrent; ++row) {
        if (!Is_Selectable_Device(row)) continue;
        QString caption = Device_Images[row].Menu_Name.toString();
        caption.remove(QStringLiteral("ВЕЛЬМО"));
        // If adding the first tab reports a current-tab change, m_rowOfTab does not yet hold this
        // row, so Tab_Changed looks up -1 and returns without storing or loading.
        m_tabOfRow[row] = tbc_SaveParam->addTab(caption);
        m_rowOfTab << row;
    }
}

int TDialogConfig::Tab_Of(int row) const {
    // Any row outside 0..DeviceCurrent has no tab.
    return row >= 0 && row <= DeviceCurrent ? m_tabOfRow[row] : -1;
}

void TDialogConfig::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    if (m_open) return; // restored after minimising: the edits in progress stay
    // Cleared again by done, so the next opening starts from the saved settings.
    m_open = true;
    FormShow();
}

void TDialogConfig::FormShow() {
    // All tab edits work on this copy; m_settings.Save_Params changes only in B_OKClick.
    m_rows = m_settings.Save_Params;
    CB_HideHint->setChecked(m_settings.HideHint != 0);
    Set_Whole_Text(ME_PortTM, QString::number(m_settings.PortTM));
    // The current device is shown if it has a tab; otherwise the first tab's row is shown, or -1
    // when there are no tabs.
    m_row = Tab_Of(Get_Current_Device()) >= 0 ? Get_Current_Device() : m_rowOfTab.value(0, -1);
    // Blocked because Tab_Changed would otherwise store the widgets, still holding the previous
    // session's values, into the freshly copied row.
    const QSignalBlocker blocker(tbc_SaveParam);
    tbc_SaveParam->setCurrentIndex(Tab_Of(m_row));
    // With no tabs, m_row is -1 and the widgets are left as they are.
    if (m_row >= 0) Load_Row(m_row);
}

// Every way out but "Применить" drops the edits, the hint switch clicked here included.
void TDialogConfig::done(int result) {
    m_open = false;
    // Undoes a hint switch clicked during this session, using the saved value.
    if (result != Modal::mrOk) Hints::Set_Show_Hint(m_settings.HideHint == 0);
    TModalForm::done(result);
}

void TDialogConfig::Load_Row(int row) {
    const TSaveParam& p = m_rows[row];
    Set_Whole_Text(E_SavePath, p.ListPathSave);
    RB_OpenNormal->setChecked(p.ListModeOpenSave == 0);
    RB_OpenList->setChecked(p.ListModeOpenSave != 0);
    CB_SaveMask->setChecked(p.MaskMode != 0);
    Set_Whole_Text(E_MaskPref, p.MaskPref);
    Set_Whole_Text(E_MaskDelimiter[0], p.MaskDelim1);
    Set_Whole_Text(E_MaskDelimiter[1], p.MaskDelim2);
    Set_Whole_Text(E_MaskDelimiter[2], p.MaskDelim3);
    Set_Whole_Text(E_MaskSuff, p.MaskSuff);
    // Kinds are loaded before Show_Kinds, so a stored alias or identifier choice that the model
    // lacks is replaced by "Пусто".
    Load_Kinds(p);
    Show_Kinds(row);
    Enable_Folder();
    Enable_Mask();
    Update_Example();
}

void TDialogConfig::Load_Kinds(const TSaveParam& p) {
    const std::array<quint8, 4> kinds{p.MaskIdent1, p.MaskIdent2, p.MaskIdent3, p.MaskIdent4};
    for (int k = 0; k < 4; ++k)
        GB_Mask[k].RB[MaskName::Valid_Kind(k + 1, kinds[k])]->setChecked(true);
}

// A model without the alias or the identifier offers no such choice; a hidden choice
// that was checked becomes "Пусто".
void TDialogConfig::Show_Kinds(int row) {
    // A model offers the alias or identifier choice only when its catalogue row has the Name or
    // PK4 parameter.
    const bool alias = Find_Param_Row(ParamId::Name, row) >= 0;
    const bool ident = Find_Param_Row(ParamId::PK4, row) >= 0;
    for (const TMaskGroup& group : GB_Mask) {
        group.RB[MaskName::mkName]->setVisible(alias);
        group.RB[MaskName::mkIdent]->setVisible(ident);
        const int kind = group.Kinds->checkedId();
        if ((kind == MaskName::mkName && !alias) || (kind == MaskName::mkIdent && !ident))
            group.RB[MaskName::mkEmpty]->setChecked(true);
    }
}

void TDialogConfig::Store_Row(int row) {
    TSaveParam& p = m_rows[row];
    p.ListModeOpenSave = RB_OpenList->isChecked() ? 1 : 0;
    // The folder is normalised on the way in, so an empty field stores the default path.
    p.ListPathSave = Folder_Setting(E_SavePath->text());
    p.MaskMode = CB_SaveMask->isChecked() ? 1 : 0;
    p.MaskPref = E_MaskPref->text();
    p.MaskDelim1 = E_MaskDelimiter[0]->text();
    p.MaskDelim2 = E_MaskDelimiter[1]->text();
    p.MaskDelim3 = E_MaskDelimiter[2]->text();
    p.MaskSuff = E_MaskSuff->text();
    p.MaskIdent1 = Checked_Kind(0);
    p.MaskIdent2 = Checked_Kind(1);
    p.MaskIdent3 = Checked_Kind(2);
    p.MaskIdent4 = Checked_Kind(3);
}

quint8 TDialogConfig::Checked_Kind(int element) const {
    // checkedId is -1 when no button in the element is checked; that value also goes through
    // Valid_Kind.
    return MaskName::Valid_Kind(element + 1, GB_Mask[element].Kinds->checkedId());
}

// An emptied field means the program's own folder (never a drive root); a folder ends in
// the system's separator.
QString TDialogConfig::Folder_Setting(const QString& text) const {
    if (text.isEmpty()) return m_settings.Path_Default;
    // Example: "C:\Data" becomes "C:\Data" plus the system separator. A text already ending in the
    // separator or in '/' is kept as typed.
    if (text.endsWith(QDir::separator()) || text.endsWith(u'/')) return text;
    return text + QDir::separator();
}

void TDialogConfig::Tab_Changed(int index) {
    const int row = m_rowOfTab.value(index, -1);
    if (row < 0) return;
    // The row being left is stored before the new one loads, so switching back shows the edits.
    if (m_row >= 0 && m_row < DeviceCurrent) Store_Row(m_row);
    Load_Row(row);
    m_row = row;
}

void TDialogConfig::Enable_Folder() {
    const bool list = RB_OpenList->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(L_SavePath), static_cast<QWidget*>(E_SavePath),
                       static_cast<QWidget*>(B_SavePath)})
        w->setEnabled(list);
}

void TDialogConfig::Enable_Mask() {
    const bool mask = CB_SaveMask->isChecked();
    GB_SaveMask->setEnabled(mask);
    // Disabling the box greys its controls; the caption colours of the box and its four elements
    // are set to match.
    Set_Caption_Colour(GB_SaveMask, mask);
    for (const TMaskGroup& group : GB_Mask)
        Set_Caption_Colour(group.Box, mask);
}

void TDialogConfig::Update_Example() {
    // Fixed sample texts stand in for the alias and identifier; the prefix, suffix and delimiters
    // are the ones typed.
    ST_Example->setText(
        Build_Mask_Name(Checked_Kind(0), E_MaskPref->text(), E_MaskDelimiter[0]->text(),
                        Checked_Kind(1), QStringLiteral("ПСЕВДОНИМ"), E_MaskDelimiter[1]->text(),
                        Checked_Kind(2), QStringLiteral("AAAABBBBCCCC"), E_MaskDelimiter[2]->text(),
                        Checked_Kind(3), E_MaskSuff->text()));
}

void TDialogConfig::B_SavePathClick() {
    m_pathTree->Set_Path(E_SavePath->text());
    // The field changes only when the picker closes with OK.
    if (m_pathTree->ShowModal() == Modal::mrOk) Set_Whole_Text(E_SavePath, m_pathTree->Path());
}

// A port field left empty stores port 0.
void TDialogConfig::B_OKClick() {
    bool number = false;
    // toInt fails on an empty or non-numeric text, so port 0 is stored; "007" gives 7.
    const int port = ME_PortTM->text().toInt(&number);
    m_settings.PortTM = number ? port : 0;
    // Called after PortTM is updated, so the binder sees the new port.
    if (m_bindReader) m_bindReader();
    m_settings.HideHint = CB_HideHint->isChecked() ? 1 : 0;
    Hints::Set_Show_Hint(m_settings.HideHint == 0);
    // The shown tab's edits are stored before the whole copy is written back.
    if (m_row >= 0 && m_row < DeviceCurrent) Store_Row(m_row);
    m_settings.Save_Params = m_rows;
    // A failed save is reported but the dialog still closes with OK, and the new values stay in
    // m_settings in memory.
    if (!m_settings.Save()) Forms::Report_Settings_Not_Saved(m_settings.Location());
    done(Modal::mrOk);
}
