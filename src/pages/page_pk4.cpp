/*
 * Shows and edits a device identifier and a four-part encryption key as masked hexadecimal text,
 * along with four session timing rows drawn from a row table. The constructor builds both groups,
 * wires the buttons and the hide box, and filters events on the identifier and key edits.
 * Create_PK4 binds fields only on models with PK4. Redraw_PK4 fills the edits from the document,
 * and UnLoad_PK4 completes each edit's blank places before writing it back. m_hideKey links the
 * hide box, focus handling and the exit handlers: with it set, every key part except the focused
 * one shows password characters.
 */
#include "page_pk4.h"

#include "bitbtn.h"
#include "channel_forms.h"
#include "comdeviceconfig.h"
#include "help.h"
#include "modelfacts.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QStyle>

using namespace Qt::StringLiterals;
using namespace Channels;

namespace {

// Both tags are given to their buttons through Set_Tag; Key_Help is shared by the key's caption
// row and all four key edits.
constexpr int Generate_Tag = 11;
constexpr int Clear_Tag = 12;
constexpr int Key_Help = 1112;

// Qt's mask letter "h" is an optional hexadecimal digit; "_" marks a blank place, so that a
// typed "0" is never taken for one.
const QString Ident_Mask = u">hhhh-hhhh-hhhh;_"_s;
// Eight groups of two digits joined by seven dashes make 23 characters, the count Key_Edit passes
// to Set_Mask; the identifier's three groups of four and two dashes make the 14 used for it.
const QString Key_Mask = u">hh-hh-hh-hh-hh-hh-hh-hh;_"_s;

// Wide enough for the value, and for as many of the style's password characters.
void Set_Mask(QLineEdit* edit, const QString& mask, int chars) {
    TestLit::Clear_Char_Filter(edit);
    edit->setInputMask(mask);
    const QFontMetrics metrics = edit->fontMetrics();
    // In Password mode an edit draws this character instead of each digit, so the width must hold
    // whichever of the two renderings is wider.
    const QChar secret(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter));
    const int text = std::max(metrics.horizontalAdvance(QString(chars, u'0')),
                              metrics.horizontalAdvance(QString(chars, secret)));
    // With chars 23, the text is the wider of 23 zeros and 23 password characters, plus 16 for the
    // frame and margins; the height is left as set.
    edit->resize(text + 16, edit->height());
}

QLineEdit* Key_Edit(QWidget* parent, int n, int height) {
    auto* edit = Named(new QLineEdit(parent), u"E_PK4_Key"_s + QString::number(n), Key_Help);
    // Key parts take the identifier edit's height, passed in by the constructor, so the rows line
    // up.
    edit->resize(edit->width(), height);
    Set_Mask(edit, Key_Mask, 23);
    return edit;
}

std::array<QLineEdit*, 4> Key_Edits(QWidget* parent, int height) {
    return {Key_Edit(parent, 1, height), Key_Edit(parent, 2, height), Key_Edit(parent, 3, height),
            Key_Edit(parent, 4, height)};
}

TBitBtn* Button(QWidget* parent, const char* name, const QString& caption, int tag, int help) {
    auto* button = Named(new TBitBtn(caption, parent), name, help);
    button->Set_Tag(tag);
    return button;
}

namespace P = ParamId;
using namespace RowTable;

// The type-2 period continues the type-1 row. An emptied number is stored as 0, for the
// validation to offer the default.
constexpr auto Param_Rows = std::to_array<TRow>({
    {.Stem = "PK4_Duty1",
     .Look = {.Caption = u"Период тестовых сообщений IP-канала:   тип 1 ",
              .Unit = u" сек., ",
              .Help = 1121,
              .Max_Length = 3,
              .UpDown = true},
     .Param = P::PK4_Duty,
     .Get = Get<&Doc::Get_PK4_Duty1>,
     .Set = Set<&Doc::Set_PK4_Duty1>,
     .Limit = &Doc::Get_PK4_Duty1_Limit},
    {.Stem = "PK4_Duty2",
     .Look = {.Caption = u"тип 2 ",
              .Unit = u" сек.",
              .Help = 1122,
              .Max_Length = 3,
              .UpDown = true,
              .Beside = true},
     .Param = P::PK4_Duty,
     .Get = Get<&Doc::Get_PK4_Duty2>,
     .Set = Set<&Doc::Set_PK4_Duty2>,
     .Limit = &Doc::Get_PK4_Duty2_Limit},
    {.Stem = "PK4_Answer",
     .Look = {.Caption = u"Ожидание ответа на переданное сообщение ",
              .Unit = u" сек.",
              .Help = 1123,
              .Max_Length = 3,
              .UpDown = true},
     .Param = P::PK4_Wait,
     .Get = Get<&Doc::Get_PK4_WaitAns>,
     .Set = Set<&Doc::Set_PK4_WaitAns>,
     .Limit = &Doc::Get_PK4_WaitAns_Limit},
    {.Stem = "PK4_NoAnswer",
     .Look = {.Caption = u"Максимальное число неответов на сообщение",
              .Help = 1124,
              .Max_Length = 3,
              .UpDown = true},
     .Param = P::PK4_Wait,
     .Get = Get<&Doc::Get_PK4_NoAnswer>,
     .Set = Set<&Doc::Set_PK4_NoAnswer>,
     .Limit = &Doc::Get_PK4_NoAnswer_Limit},
});

static_assert(Rows_Sound(Param_Rows),
              "Every row of a group has a stem of its own and says how it reaches its value");

// The text the edit shows, blanks in place, even while it shows asterisks.
QString Shown_Text(QLineEdit* edit) {
    // In Password mode displayText returns the password characters, so the echo mode is switched
    // to Normal just long enough to read the digits and blanks, then restored.
    const QLineEdit::EchoMode mode = edit->echoMode();
    if (mode == QLineEdit::Normal) return edit->displayText();
    edit->setEchoMode(QLineEdit::Normal);
    const QString text = edit->displayText();
    edit->setEchoMode(mode);
    return text;
}

} // namespace

// E_PK4_Key reads PK4_Ident.Edit's height, so PK4_Ident must be built before it. The four duty and
// answer members are looked up by stem in the row table, and they must match Param_Rows.
TPagePK4::TPagePK4(T_ComDevice_Config& Config, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      GB_PK4_Ident(Make_Group(this, "GB_PK4_Ident", u"Параметры идентификации:"_s, 1110)),
      PK4_Ident(Edit_Row(GB_PK4_Ident, "PK4_Ident",
                         {.Caption = u"Идентификатор"_s,
                          .Help = 1111,
                          .Input = TestLit::TInputClass::Hex,
                          .Max_Length = 14})),
      PK4_Key(Row_Labels(GB_PK4_Ident, nullptr, "PK4_Key", u"Ключ шифрации "_s, {}, Key_Help)),
      E_PK4_Key(Key_Edits(GB_PK4_Ident, PK4_Ident.Edit->height())),
      B_PK4_KeyGenerate(
          Button(GB_PK4_Ident, "B_PK4_KeyGenerate", u"Генерация ключа"_s, Generate_Tag, 1113)),
      B_PK4_KeyClear(Button(GB_PK4_Ident, "B_PK4_KeyClear", u"Очистка ключа"_s, Clear_Tag, 1114)),
      CB_PK4_KeyHide(Check_Row(GB_PK4_Ident, "PK4_KeyHide", {.Caption = u"Скрывать ключ"_s}).Edit),
      GB_PK4_Param(Make_Group(this, "GB_PK4_Param", u"Параметры сеансов связи:"_s, 1120)),
      PK4_Param_Rows(GB_PK4_Param, Param_Rows),
      PK4_Duty1(PK4_Param_Rows.Row<QLineEdit>(Index_Of(Param_Rows, "PK4_Duty1"))),
      PK4_Duty2(PK4_Param_Rows.Row<QLineEdit>(Index_Of(Param_Rows, "PK4_Duty2"))),
      PK4_Answer(PK4_Param_Rows.Row<QLineEdit>(Index_Of(Param_Rows, "PK4_Answer"))),
      PK4_NoAnswer(PK4_Param_Rows.Row<QLineEdit>(Index_Of(Param_Rows, "PK4_NoAnswer"))) {
    setObjectName(u"Page_PK4"_s);
    Help::Set_Hint(this, 1100);
    Set_Mask(PK4_Ident.Edit, Ident_Mask, 14);
    // A click on the key's frame or caption moves the focus to the first key part.
    for (QLabel* label : {PK4_Key.Frame, PK4_Key.Caption})
        Focus::Set_Focus_Control(label, E_PK4_Key[0]);
    // The design names the unit labels by their place in the group.
    PK4_Duty1.Unit->setObjectName(u"L_PK4_Sec1"_s);
    PK4_Duty2.Unit->setObjectName(u"L_PK4_Sec2"_s);
    PK4_Answer.Unit->setObjectName(u"L_PK4_Sec3"_s);
    for (TBitBtn* button : {B_PK4_KeyGenerate, B_PK4_KeyClear})
        button->resize(button->sizeHint());
    // The type-2 period shares the type-1 row, so the minimum width covers the caption column, the
    // type-1 tail and the whole type-2 row, plus 40.
    Set_Minimum_Width(PK4_Param_Rows.Caption_Column() + Tail_Width(PK4_Duty1) +
                      Natural_Width(PK4_Duty2) + 40);
    Own({CB_PK4_KeyHide});
    Tracker().Watch_Children(this);
    // Only the identifier and key edits are filtered; eventFilter relies on this when it casts the
    // watched object.
    PK4_Ident.Edit->installEventFilter(this);
    for (QLineEdit* key : E_PK4_Key)
        key->installEventFilter(this);
    connect(B_PK4_KeyGenerate, &QPushButton::clicked, this, [this] { B_PK4_KeyGenerateClick(); });
    connect(B_PK4_KeyClear, &QPushButton::clicked, this, [this] { B_PK4_KeyClearClick(); });
    connect(CB_PK4_KeyHide, &QCheckBox::clicked, this, [this] { CB_PK4_KeyHideClick(); });
}

// --- building ---------------------------------------------------------------------------

// Every build hides the key again.
void TPagePK4::Create_PK4() {
    // Bindings are cleared before the model check, so a model without PK4 keeps none from an
    // earlier build.
    Fields().Clear();
    if (!Model_Has(ParamId::PK4)) return;
    Bind_Fields();
    // Redraw_PK4 copies this flag into the hide box, so after each build the key starts hidden.
    m_hideKey = true;
    Request_Lay_Out();
}

void TPagePK4::Bind_Fields() {
    Fields().Clear();
    // The identifier and the key are shown in groups and written back by the page.
    Bind_Hand(ParamId::PK4, PK4_Ident);
    // The first key part carries the caption and frame; the other three are bound to the same
    // parameter with no labels.
    Bind_Hand(ParamId::PK4_Key, {E_PK4_Key[0]}, {PK4_Key.Caption}, PK4_Key.Frame);
    for (std::size_t i = 1; i < E_PK4_Key.size(); ++i)
        Bind_Hand(ParamId::PK4_Key, {E_PK4_Key[i]});
    Bind_Rows(PK4_Param_Rows);
}

// --- layout -----------------------------------------------------------------------------

void TPagePK4::Lay_Out() {
    const int W = width() - 10;
    // The identifier group starts 5 pixels from the top, and the parameter group starts 5 pixels
    // below the bottom of the identifier group.
    const int y = 5 + Build_Group(GB_PK4_Ident, true, 5, W,
                                  [this](int client) { return Place_Ident(client); });
    Build_Group(GB_PK4_Param, true, y + 5, W, [this](int) { return Place_Params(); });
    Fit_Minimum(Fixed_Width({GB_PK4_Ident, GB_PK4_Param}));
}

// The identifier's and the first key part's edits line up after one caption column; the
// other parts stand under the first, the buttons and the hide box beside them.
int TPagePK4::Place_Ident(int) {
    const int column =
        std::max(Caption_Width(PK4_Ident.Caption), Caption_Width(PK4_Key.Caption)) + 6;
    int y = 20;
    y += Place_Row(10, y, -(column + PK4_Ident.Edit->width()), PK4_Ident) + 5;
    QLineEdit* first = E_PK4_Key[0];
    Place_Row(10, y, -(column + first->width()), PK4_Key.Frame, PK4_Key.Caption, nullptr, first,
              nullptr);
    // Each remaining key part sits one pixel below the part above it, keeping the first part's x.
    for (std::size_t i = 1; i < E_PK4_Key.size(); ++i)
        E_PK4_Key[i]->move(first->x(), E_PK4_Key[i - 1]->geometry().bottom() + 1);
    const int x = first->geometry().right() + 20;
    B_PK4_KeyGenerate->move(x, first->y());
    B_PK4_KeyClear->move(x, B_PK4_KeyGenerate->geometry().bottom() + 5);
    CB_PK4_KeyHide->move(x, B_PK4_KeyClear->geometry().bottom() + 5);
    const int bottom =
        std::max(E_PK4_Key.back()->geometry().bottom(), CB_PK4_KeyHide->geometry().bottom());
    // Adding 1 turns the bottom coordinate into a height, and 10 more is the group's lower margin.
    return bottom + 1 + 10;
}

// The type-2 period continues the type-1 row after its " сек., ".
int TPagePK4::Place_Params() {
    TRowStack stack = TRowStack::Column(PK4_Param_Rows.Caption_Column());
    PK4_Param_Rows.Stack(stack, [this](std::size_t, TRowStack&) {
        // The type-2 row starts one pixel right of the type-1 unit label, at the type-1 edit's y.
        Place_Row(PK4_Duty1.Unit->geometry().right() + 1, PK4_Duty1.Edit->y(), 0, PK4_Duty2);
    });
    return stack.Height();
}

// --- document to controls and back ------------------------------------------------------

void TPagePK4::Redraw_PK4() {
    {
        // The blocker keeps setChecked from raising the box's change signals; the click handler is
        // then called directly to apply the echo modes.
        const QSignalBlocker blocker(CB_PK4_KeyHide);
        CB_PK4_KeyHide->setChecked(m_hideKey);
    }
    CB_PK4_KeyHideClick();
    const T_ComDevice_Config& doc = Config();
    PK4_Ident.Edit->setText(Hex_Display(doc.Get_PK4_Ident(), Ident_Digits, Ident_Group));
    for (int n = 1; n <= 4; ++n)
        E_PK4_Key[static_cast<std::size_t>(n - 1)]->setText(
            Hex_Display(doc.Get_PK4_Key(n), Key_Digits, Key_Group));
    Fields().Redraw();
}

void TPagePK4::UnLoad_PK4() {
    T_ComDevice_Config& doc = Config();
    // Each edit's blank places are completed first, so Hex_Unload reads the completed text.
    Fill_Places(PK4_Ident.Edit, Ident_Digits, Ident_Group);
    doc.Set_PK4_Ident(Hex_Unload(PK4_Ident.Edit->text(), Ident_Digits, Ident_Group));
    for (int n = 1; n <= 4; ++n) {
        QLineEdit* key = E_PK4_Key[static_cast<std::size_t>(n - 1)];
        Fill_Places(key, Key_Digits, Key_Group);
        doc.Set_PK4_Key(n, Hex_Unload(key->text(), Key_Digits, Key_Group));
    }
    Fields().UnLoad();
}

// --- handlers ---------------------------------------------------------------------------

void TPagePK4::Fill_Places(QLineEdit* Edit, int Digits, int Group) {
    // Shown_Text reads the real digits and blanks even while the edit shows asterisks. setText is
    // called only when the completed text differs from the current text.
    const QString filled = Positional_Fill(Shown_Text(Edit), Digits, Group);
    if (filled != Edit->text()) Edit->setText(filled);
}

void TPagePK4::E_PK4_IdentExit() {
    Fill_Places(PK4_Ident.Edit, Ident_Digits, Ident_Group);
}

void TPagePK4::E_PK4_KeyExit(QLineEdit* Sender) {
    Fill_Places(Sender, Key_Digits, Key_Group);
    // When a part is left with hiding on, it goes back to password characters.
    if (m_hideKey) Sender->setEchoMode(QLineEdit::Password);
}

// From the system's generator: a key must not be guessable from when it was made.
void TPagePK4::B_PK4_KeyGenerateClick() {
    // Each of the four parts gets its own draw from the system generator.
    for (QLineEdit* key : E_PK4_Key)
        key->setText(Key_Part(*QRandomGenerator::system()));
}

void TPagePK4::B_PK4_KeyClearClick() {
    for (QLineEdit* key : E_PK4_Key)
        key->setText(Clear_Key.toString());
}

// A part being edited stays readable until it is left.
void TPagePK4::CB_PK4_KeyHideClick() {
    m_hideKey = CB_PK4_KeyHide->isChecked();
    for (QLineEdit* key : E_PK4_Key)
        key->setEchoMode(m_hideKey && !key->hasFocus() ? QLineEdit::Password : QLineEdit::Normal);
}

bool TPagePK4::Is_Key(const QObject* watched) const {
    // Matches by pointer against the four key edits only, so the identifier edit is not a key.
    return std::find(E_PK4_Key.begin(), E_PK4_Key.end(), watched) != E_PK4_Key.end();
}

// A key part reads in clear while it is edited; pop-up menus take the focus only for a moment.
bool TPagePK4::eventFilter(QObject* watched, QEvent* event) {
    const bool key = Is_Key(watched);
    // On focus entry a key part shows its digits, whatever the hide flag.
    if (key && event->type() == QEvent::FocusIn)
        static_cast<QLineEdit*>(watched)->setEchoMode(QLineEdit::Normal);
    // A focus loss caused by a popup, such as a context menu, skips the exit handling, so the text
    // is neither completed nor masked while the menu is open.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (key) E_PK4_KeyExit(static_cast<QLineEdit*>(watched));
        if (watched == PK4_Ident.Edit) E_PK4_IdentExit();
    }
    // Every event is passed on to the base class; the filter itself never consumes one.
    return T_Page::eventFilter(watched, event);
}
