#include "page_common.h"

#include "comdeviceconfig.h"
#include "help.h"
#include "modelfacts.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;
using TestLit::TInputClass;

namespace {

using TestLit::TInputClass;
namespace P = ParamId;
using namespace RowTable;

// The page's width in the window of its design size. A wider window leaves the groups this
// wide, centred: the key rows are right-aligned, and their fields would otherwise run away
// from their captions to the far edge.
constexpr int Design_Width = 988;

QCheckBox* Channel_Box(QWidget* parent, const char* stem, const QString& caption, int help) {
    return Check_Row(parent, stem, {.Caption = caption, .Help = help}).Edit;
}

// The keys and the password; the password's caption, class and hint follow the model
// (Set_Password_Class).
constexpr auto Password_Rows = std::to_array<TRow>({
    {.Stem = "Common_KEY",
     .Look = {.Caption = u"Ключ шифрования файла",
              .Help = 101,
              .Input = TInputClass::TextSpace,
              .Max_Length = 32,
              .Width = 24},
     .Param = P::File_Key,
     .Get_Text = Get_Text<&Doc::Get_File_Key>,
     .Set_Text = Set_Text<&Doc::Set_File_Key>},
    {.Stem = "Common_KEYOld",
     .Look = {.Caption = u"\"Старый\" ключ (для смены ключа)",
              .Help = 102,
              .Input = TInputClass::TextSpace,
              .Max_Length = 32,
              .Width = 24},
     .Param = P::File_Key,
     .Get_Text = Get_Text<&Doc::Get_File_KeyOld>,
     .Set_Text = Set_Text<&Doc::Set_File_KeyOld>},
    {.Stem = "Common_Password",
     .Look = {.Caption = u"Пароль удаленного управления",
              .Help = 104,
              .Input = TInputClass::Text,
              .Max_Length = 5},
     .Param = P::Password,
     .Get_Text = Get_Text<&Doc::Get_Password>,
     .Set_Text = Set_Text<&Doc::Set_Password>},
});

// The rows of the SIM cards are drawn and written back on every model, shown or not: a number
// edit holding no number stores the schema default. Each SIM card's rows differ only in its
// number and their stems and captions.
constexpr TLook Phone_Look(QStringView Caption, int Help) {
    return {.Caption = Caption, .Help = Help, .Input = TInputClass::PhoneNumber, .Max_Length = 16};
}

constexpr TRow Phone_Row(const char* Stem, QStringView Caption, qint32 Sim) {
    return {.Stem = Stem,
            .Look = Phone_Look(Caption, 106),
            .Param = P::PhoneNumber,
            .Drawn = Always,
            .Get_Text = Get_Text<&Doc::Get_PhoneNumber>,
            .Set_Text = Set_Text<&Doc::Set_PhoneNumber>,
            .N = Sim};
}

constexpr auto Phone_Rows = std::to_array<TRow>({
    Phone_Row("Common_PhoneNumber1", u"Номер телефона SIM-карты №1  ", 1),
    Phone_Row("Common_PhoneNumber2", u"Номер телефона SIM-карты №2 ", 2),
});

constexpr TRow Balance_Code(const char* Stem, QStringView Caption, qint32 Sim) {
    return {.Stem = Stem,
            .Look = Phone_Look(Caption, 108),
            .Param = P::Balance,
            .Drawn = Always,
            .Get_Text = Get_Text<&Doc::Get_BalancePhone>,
            .Set_Text = Set_Text<&Doc::Set_BalancePhone>,
            .N = Sim};
}

constexpr TRow Balance_Period(const char* Stem, QStringView Caption, qint32 Sim) {
    return {.Stem = Stem,
            .Look = {.Caption = Caption, .Unit = u"  час.", .Help = 109, .UpDown = true},
            .Param = P::Balance,
            .Drawn = Always,
            .Get = Get<&Doc::Get_BalanceDelay>,
            .Set = Set<&Doc::Set_BalanceDelay>,
            .Limit = &Doc::Get_BalanceDelay_Limit,
            .N = Sim};
}

constexpr TRow Balance_Threshold(const char* Stem, qint32 Sim) {
    return {.Stem = Stem,
            .Look = {.Caption = u"Порог оповещения о низком балансе счета ",
                     .Unit = u"  единиц тарификации",
                     .Help = 110,
                     .Max_Length = 5,
                     .UpDown = true},
            .Param = P::BalanceVal,
            .Drawn = Always,
            .Get = Get<&Doc::Get_BalanceVal>,
            .Set = Set<&Doc::Set_BalanceVal>,
            .Limit = &Doc::Get_BalanceVal_Limit,
            .N = Sim};
}

// Three rows per SIM card; a line of underscores, a row of the page's own, between the two.
constexpr auto Balance_Rows = std::to_array<TRow>({
    Balance_Code("Common_BalancePhone1", u"Код запроса баланса SIM-карты №1 ", 1),
    Balance_Period("Common_BalanceDelay1", u"Период опроса баланса SIM-карты №1 (0..48) ", 1),
    Balance_Threshold("Common_BalanceVal1", 1),
    {.Stem = "L_Common_BalanceLine", .Look = {.Kind = TKind::Hand}, .Param = P::Balance},
    Balance_Code("Common_BalancePhone2", u"Код запроса баланса SIM-карты №2 ", 2),
    Balance_Period("Common_BalanceDelay2", u"Период опроса баланса SIM-карты №2 (0..48) ", 2),
    Balance_Threshold("Common_BalanceVal2", 2),
});

// The period of the channel check, in a panel of its own above the channel boxes.
constexpr auto Period_Rows = std::to_array<TRow>({
    {.Stem = "Common_ChanalControl_Period",
     .Look = {.Caption = u"  Период проверки каналов (1..255, 0 - по-умолчанию)  ",
              .Unit = u" дней",
              .Help = 114,
              .Max_Length = 3,
              .UpDown = true},
     .Param = P::ChanalControl,
     .Drawn = Always,
     .Get = Get<&Doc::Get_ChanalControl_Period>,
     .Set = Set<&Doc::Set_ChanalControl_Period>,
     .Limit = &Doc::Get_ChanalControl_Period_Limit},
});

static_assert(Rows_Sound(Password_Rows) && Rows_Sound(Phone_Rows) && Rows_Sound(Balance_Rows) &&
                  Rows_Sound(Period_Rows),
              "Every row of a group has a stem of its own and says how it reaches its value");

} // namespace

TPageCommon::TPageCommon(T_ComDevice_Config& Config, QLabel* StaticTextStatus, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      StaticTextStatus(StaticTextStatus),
      pnl_Common_Password(Make_Panel(this, "pnl_Common_Password", 101)),
      Common_Password_Rows(pnl_Common_Password, Password_Rows),
      Common_KEY(Common_Password_Rows.Row<QLineEdit>(Index_Of(Password_Rows, "Common_KEY"))),
      Common_KEYOld(Common_Password_Rows.Row<QLineEdit>(Index_Of(Password_Rows, "Common_KEYOld"))),
      Common_Password(
          Common_Password_Rows.Row<QLineEdit>(Index_Of(Password_Rows, "Common_Password"))),
      G_PhonesNumber(Make_Group(this, "G_PhonesNumber",
                                u"Номера используемых SIM-карт (для справки, прибором в работе "
                                u"не используются)"_s,
                                105)),
      Common_Phone_Rows(G_PhonesNumber, Phone_Rows),
      Common_PhoneNumber1(
          Common_Phone_Rows.Row<QLineEdit>(Index_Of(Phone_Rows, "Common_PhoneNumber1"))),
      Common_PhoneNumber2(
          Common_Phone_Rows.Row<QLineEdit>(Index_Of(Phone_Rows, "Common_PhoneNumber2"))),
      G_Common_ParamBalance(Make_Group(this, "G_Common_ParamBalance", u"Контроль баланса"_s, 107)),
      Common_Balance_Rows(G_Common_ParamBalance, Balance_Rows),
      Common_BalancePhone1(
          Common_Balance_Rows.Row<QLineEdit>(Index_Of(Balance_Rows, "Common_BalancePhone1"))),
      Common_BalanceDelay1(
          Common_Balance_Rows.Row<QLineEdit>(Index_Of(Balance_Rows, "Common_BalanceDelay1"))),
      Common_BalanceVal1(
          Common_Balance_Rows.Row<QLineEdit>(Index_Of(Balance_Rows, "Common_BalanceVal1"))),
      L_Common_BalanceLine(Named(new QLabel(G_Common_ParamBalance), "L_Common_BalanceLine")),
      Common_BalancePhone2(
          Common_Balance_Rows.Row<QLineEdit>(Index_Of(Balance_Rows, "Common_BalancePhone2"))),
      Common_BalanceDelay2(
          Common_Balance_Rows.Row<QLineEdit>(Index_Of(Balance_Rows, "Common_BalanceDelay2"))),
      Common_BalanceVal2(
          Common_Balance_Rows.Row<QLineEdit>(Index_Of(Balance_Rows, "Common_BalanceVal2"))),
      GB_Common_ChanalControl(
          Make_Group(this, "GB_Common_ChanalControl", u"Параметры проверки каналов связи"_s, 113)),
      pnl_Common_ChanalControl_Period(
          Make_Panel(GB_Common_ChanalControl, "pnl_Common_ChanalControl_Period", 114)),
      Common_Period_Rows(pnl_Common_ChanalControl_Period, Period_Rows),
      Common_ChanalControl_Period(
          Common_Period_Rows.Row<QLineEdit>(Index_Of(Period_Rows, "Common_ChanalControl_Period"))),
      pnl_Common_ChanalControl_List(
          Make_Panel(GB_Common_ChanalControl, "pnl_Common_ChanalControl_List", 115)),
      L_Common_ChanalControl_List_1(Make_Label(pnl_Common_ChanalControl_List,
                                               "L_Common_ChanalControl_List_1",
                                               u"  Контролируемые каналы"_s, 115)),
      CB_Common_ChanalControl_List_Eth(Channel_Box(
          pnl_Common_ChanalControl_List, "Common_ChanalControl_List_Eth", u"Ethernet"_s, 116)),
      CB_Common_ChanalControl_List_WiFi(Channel_Box(
          pnl_Common_ChanalControl_List, "Common_ChanalControl_List_WiFi", u"WiFi"_s, 117)),
      CB_Common_ChanalControl_List_SIM1(Channel_Box(
          pnl_Common_ChanalControl_List, "Common_ChanalControl_List_SIM1", u"SIM1"_s, 118)),
      CB_Common_ChanalControl_List_SIM2(Channel_Box(
          pnl_Common_ChanalControl_List, "Common_ChanalControl_List_SIM2", u"SIM2"_s, 119)) {
    setObjectName(u"Page_Common"_s);
    Help::Set_Hint(this, 100);
    Set_No_Number(Bind::TNoNumber::Default);
    // The frame's status line heads the password panel.
    StaticTextStatus->setParent(pnl_Common_Password);
    StaticTextStatus->resize(StaticTextStatus->width(), Line_Height(StaticTextStatus) + 2);
    StaticTextStatus->show();
    Set_Minimum_Width(Natural_Width(Common_KEYOld) + 40);
    for (QLineEdit* secret : {Common_KEY.Edit, Common_KEYOld.Edit, Common_Password.Edit})
        Tracker().Watch_Secret(secret);
    Tracker().Watch_Children(this);
}

// --- building ---------------------------------------------------------------------------

// The groups stand top-down in their design order whatever the previous model showed: they
// are placed by position, never stacked by the order they were shown in.
void TPageCommon::Create_() {
    Set_Password_Class();
    Enable_Channels();
    Bind_Fields();
    Request_Lay_Out();
    Load_Key_Reader();
}

// With the SIM modes the password controls the device remotely; without, it is the
// administrator's and takes digits only.
void TPageCommon::Set_Password_Class() {
    const bool remote = Model_Has(ParamId::SIM_Mode);
    Common_Password.Caption->setText(remote ? u"Пароль удаленного управления"_s
                                            : u"Пароль администратора"_s);
    TestLit::Set_Input_Class(Common_Password.Edit,
                             remote ? TInputClass::Text : TInputClass::Digital);
    Set_Row_Help(Common_Password, remote ? 104 : 103);
}

// A box the model lacks is greyed but keeps its value, and still writes it back.
void TPageCommon::Enable_Channels() {
    CB_Common_ChanalControl_List_Eth->setEnabled(Model_Has(ParamId::LAN));
    CB_Common_ChanalControl_List_WiFi->setEnabled(Model_Has(ParamId::WiFi));
    CB_Common_ChanalControl_List_SIM1->setEnabled(Model_Has(ParamId::GPRS));
    CB_Common_ChanalControl_List_SIM2->setEnabled(Model_Has(ParamId::GPRS));
}

// The rows of the SIM cards and of the channel check are drawn and written back on every
// model, shown or not; a number edit holding no number stores the schema default.
void TPageCommon::Bind_Fields() {
    Fields().Clear();
    const bool sims = Model_Has(ParamId::SIM_Mode);
    const bool channels = Model_Has(ParamId::ChanalControl);
    Bind_Rows(Common_Password_Rows);
    Bind_Rows(Common_Phone_Rows, sims);
    Bind_Rows(Common_Balance_Rows, sims);
    Bind_Rows(Common_Period_Rows, channels);
    int bit = 0;
    for (QCheckBox* box : {CB_Common_ChanalControl_List_Eth, CB_Common_ChanalControl_List_WiFi,
                           CB_Common_ChanalControl_List_SIM1, CB_Common_ChanalControl_List_SIM2})
        Bind_Bit(ParamId::ChanalControl,
                 {.Edit = box, .Caption = bit == 0 ? L_Common_ChanalControl_List_1 : nullptr},
                 bit++, &Doc::Get_ChanalControl_List, &Doc::Set_ChanalControl_List)
            .Shown(channels);
}

void TPageCommon::Load_Key_Reader() {
    if (m_readerLoaded || !Load_Library || !Model_Has(ParamId::Keys)) return;
    m_readerLoaded = true;
    Load_Library();
}

// --- layout -----------------------------------------------------------------------------

int TPageCommon::Groups_Width() const {
    return std::min(width(), Design_Width);
}

void TPageCommon::Lay_Out() {
    const int W = Groups_Width();
    const bool sims = Model_Has(ParamId::SIM_Mode);
    int y = Create_CommonMain(true, 5, W);
    y += Create_PhoneNumber(sims, y, W);
    y += Create_PhoneBalance(sims, y, W);
    Create_ChanalControl(Model_Has(ParamId::ChanalControl), y + 5, W - 20);
    Fit_Minimum();
    Q_EMIT Laid_Out();
}

int TPageCommon::Groups_Bottom() const {
    int bottom = 0;
    for (const QWidget* group : {pnl_Common_Password, static_cast<QWidget*>(G_PhonesNumber),
                                 static_cast<QWidget*>(G_Common_ParamBalance),
                                 static_cast<QWidget*>(GB_Common_ChanalControl)})
        if (group->isVisibleTo(this)) bottom = std::max(bottom, group->geometry().bottom() + 1);
    return bottom;
}

// The status line across the panel; the keys right-aligned; the password, half as wide as
// the old key, ends at the middle of the old key's edit.
int TPageCommon::Create_CommonMain(bool Show, int Top, int Width) {
    return Build_Group(pnl_Common_Password, Show, Top, Width, [this](int P) {
        const int status =
            Place_Row(10, 0, P - 20, nullptr, nullptr, nullptr, StaticTextStatus, nullptr);
        TRowStack stack(-(P - 20), status);
        Common_Password_Rows.Stack(stack, {}, 0, 2);
        const int half = Common_KEYOld.Edit->width() / 2;
        Common_Password.Edit->resize(half, Common_Password.Edit->height());
        const int y = stack.Y() + Place_Row(10, stack.Y(), -(Common_KEYOld.Caption->width() + half),
                                            Common_Password);
        return y + 5;
    });
}

// Each phone's edit under the old key's edit, its caption stretched up to it.
int TPageCommon::Create_PhoneNumber(bool Show, int Top, int Width) {
    return Build_Group(G_PhonesNumber, Show, Top, Width, [this](int) {
        TRowStack stack(-(Common_KEYOld.Edit->x() + Common_PhoneNumber1.Edit->width() - 10));
        Common_Phone_Rows.Stack(stack);
        return stack.Height();
    });
}

// Two blocks of three rows, one per SIM card, their edits lined up after one caption column;
// a line of underscores runs under the first block's threshold, in the gap before the second.
int TPageCommon::Create_PhoneBalance(bool Show, int Top, int Width) {
    return Build_Group(G_Common_ParamBalance, Show, Top, Width, [this](int client) {
        TRowStack stack = TRowStack::Column(Common_Balance_Rows.Caption_Column());
        Common_Balance_Rows.Stack(stack, [this, client](std::size_t, TRowStack& rows) {
            Place_Balance_Line(rows.Y(), client - 20);
            rows.Skip(5);
        });
        return stack.Height();
    });
}

void TPageCommon::Place_Balance_Line(int Bottom, int Width) {
    QLabel* line = L_Common_BalanceLine;
    const QFontMetrics metrics = line->fontMetrics();
    line->setText(QString(std::max(1, Width / metrics.horizontalAdvance(u'_')), u'_'));
    line->resize(Width, Line_Height(line));
    Place_Row(10, Bottom + 3 - metrics.ascent(), Width, line, nullptr, nullptr, nullptr, nullptr);
}

// The period panel above the panel of channel boxes, both left-aligned.
int TPageCommon::Create_ChanalControl(bool Show, int Top, int Width) {
    return Build_Group(GB_Common_ChanalControl, Show, Top, Width, [this](int client) {
        const int period = Place_Row(0, 0, 0, Common_ChanalControl_Period);
        pnl_Common_ChanalControl_Period->setGeometry(10, 20, client - 20, period);
        const int list = Place_Channel_List(0);
        pnl_Common_ChanalControl_List->setGeometry(10, 20 + period, client - 20, list);
        return period + list + 30;
    });
}

// The caption names the first box; the others follow it on the line.
int TPageCommon::Place_Channel_List(int Top) {
    const int height = Place_Row(0, Top, 0, nullptr, L_Common_ChanalControl_List_1, nullptr,
                                 CB_Common_ChanalControl_List_Eth, nullptr);
    int x = CB_Common_ChanalControl_List_Eth->x() + 10;
    for (QCheckBox* box : {CB_Common_ChanalControl_List_Eth, CB_Common_ChanalControl_List_WiFi,
                           CB_Common_ChanalControl_List_SIM1, CB_Common_ChanalControl_List_SIM2}) {
        box->move(x, Top);
        x = box->geometry().right() + 15;
    }
    return height;
}
