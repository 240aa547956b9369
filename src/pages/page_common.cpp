#include "page_common.h"

#include "comdeviceconfig.h"
#include "help.h"
#include "modelfacts.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;
using TestLit::TInputClass;

namespace {

constexpr int Key_Length = 32;
constexpr int Phone_Length = 16;
constexpr int Password_Length = 5;
// The page's width in the window of its design size. A wider window leaves the groups this
// wide, centred: the key rows are right-aligned, and their fields would otherwise run away
// from their captions to the far edge.
constexpr int Design_Width = 988;

QCheckBox* Channel_Box(QWidget* parent, const char* stem, const QString& caption, int help) {
    return Check_Row(parent, stem, {.Caption = caption, .Help = help}).Edit;
}

TEditRow Key_Row(QWidget* parent, const char* stem, const QString& caption, int help) {
    return Edit_Row(parent, stem,
                    {.Caption = caption,
                     .Help = help,
                     .Input = TInputClass::TextSpace,
                     .Max_Length = Key_Length,
                     .Width = 24});
}

TEditRow Phone_Row(QWidget* parent, const char* stem, const QString& caption, int help) {
    return Edit_Row(parent, stem,
                    {.Caption = caption,
                     .Help = help,
                     .Input = TInputClass::PhoneNumber,
                     .Max_Length = Phone_Length});
}

TEditRow Period_Row(QWidget* parent, const char* stem, const QString& caption) {
    return Edit_Row(parent, stem,
                    {.Caption = caption, .Unit = u"  час."_s, .Help = 109, .UpDown = true});
}

TEditRow Threshold_Row(QWidget* parent, const char* stem) {
    return Edit_Row(parent, stem,
                    {.Caption = u"Порог оповещения о низком балансе счета "_s,
                     .Unit = u"  единиц тарификации"_s,
                     .Help = 110,
                     .Max_Length = 5,
                     .UpDown = true});
}

} // namespace

TPageCommon::TPageCommon(T_ComDevice_Config& Config, QLabel* StaticTextStatus, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      StaticTextStatus(StaticTextStatus),
      pnl_Common_Password(Make_Panel(this, "pnl_Common_Password", 101)),
      Common_KEY(Key_Row(pnl_Common_Password, "Common_KEY", u"Ключ шифрования файла"_s, 101)),
      Common_KEYOld(Key_Row(pnl_Common_Password, "Common_KEYOld",
                            u"\"Старый\" ключ (для смены ключа)"_s, 102)),
      Common_Password(Edit_Row(pnl_Common_Password, "Common_Password",
                               {.Caption = u"Пароль удаленного управления"_s,
                                .Help = 104,
                                .Input = TInputClass::Text,
                                .Max_Length = Password_Length})),
      G_PhonesNumber(Make_Group(this, "G_PhonesNumber",
                                u"Номера используемых SIM-карт (для справки, прибором в работе "
                                u"не используются)"_s,
                                105)),
      Common_PhoneNumber1(Phone_Row(G_PhonesNumber, "Common_PhoneNumber1",
                                    u"Номер телефона SIM-карты №1  "_s, 106)),
      Common_PhoneNumber2(
          Phone_Row(G_PhonesNumber, "Common_PhoneNumber2", u"Номер телефона SIM-карты №2 "_s, 106)),
      G_Common_ParamBalance(Make_Group(this, "G_Common_ParamBalance", u"Контроль баланса"_s, 107)),
      Common_BalancePhone1(Phone_Row(G_Common_ParamBalance, "Common_BalancePhone1",
                                     u"Код запроса баланса SIM-карты №1 "_s, 108)),
      Common_BalanceDelay1(Period_Row(G_Common_ParamBalance, "Common_BalanceDelay1",
                                      u"Период опроса баланса SIM-карты №1 (0..48) "_s)),
      Common_BalanceVal1(Threshold_Row(G_Common_ParamBalance, "Common_BalanceVal1")),
      L_Common_BalanceLine(Named(new QLabel(G_Common_ParamBalance), "L_Common_BalanceLine")),
      Common_BalancePhone2(Phone_Row(G_Common_ParamBalance, "Common_BalancePhone2",
                                     u"Код запроса баланса SIM-карты №2 "_s, 108)),
      Common_BalanceDelay2(Period_Row(G_Common_ParamBalance, "Common_BalanceDelay2",
                                      u"Период опроса баланса SIM-карты №2 (0..48) "_s)),
      Common_BalanceVal2(Threshold_Row(G_Common_ParamBalance, "Common_BalanceVal2")),
      GB_Common_ChanalControl(
          Make_Group(this, "GB_Common_ChanalControl", u"Параметры проверки каналов связи"_s, 113)),
      pnl_Common_ChanalControl_Period(
          Make_Panel(GB_Common_ChanalControl, "pnl_Common_ChanalControl_Period", 114)),
      Common_ChanalControl_Period(
          Edit_Row(pnl_Common_ChanalControl_Period, "Common_ChanalControl_Period",
                   {.Caption = u"  Период проверки каналов (1..255, 0 - по-умолчанию)  "_s,
                    .Unit = u" дней"_s,
                    .Help = 114,
                    .Max_Length = 3,
                    .UpDown = true})),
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

// In the order the values are written back: keys, password, phones, each SIM's balance,
// then the channel check. A number edit holding no number stores the schema default.
void TPageCommon::Bind_Fields() {
    Fields().Clear();
    Bind_Text(ParamId::File_Key, Common_KEY, &Doc::Get_File_Key, &Doc::Set_File_Key);
    Bind_Text(ParamId::File_Key, Common_KEYOld, &Doc::Get_File_KeyOld, &Doc::Set_File_KeyOld);
    Bind_Text(ParamId::Password, Common_Password, &Doc::Get_Password, &Doc::Set_Password);
    const bool sims = Model_Has(ParamId::SIM_Mode);
    Bind_Text(ParamId::PhoneNumber, Common_PhoneNumber1, 1, &Doc::Get_PhoneNumber,
              &Doc::Set_PhoneNumber)
        .Shown(sims);
    Bind_Text(ParamId::PhoneNumber, Common_PhoneNumber2, 2, &Doc::Get_PhoneNumber,
              &Doc::Set_PhoneNumber)
        .Shown(sims);
    const auto balance = [this, sims](qint32 sim, const TEditRow& code, const TEditRow& delay,
                                      const TEditRow& val) {
        Bind_Int(ParamId::Balance, delay, sim, &Doc::Get_BalanceDelay, &Doc::Set_BalanceDelay,
                 &Doc::Get_BalanceDelay_Limit)
            .Shown(sims);
        Bind_Text(ParamId::Balance, code, sim, &Doc::Get_BalancePhone, &Doc::Set_BalancePhone)
            .Shown(sims);
        Bind_Int(ParamId::BalanceVal, val, sim, &Doc::Get_BalanceVal, &Doc::Set_BalanceVal,
                 &Doc::Get_BalanceVal_Limit)
            .Shown(sims);
    };
    balance(1, Common_BalancePhone1, Common_BalanceDelay1, Common_BalanceVal1);
    balance(2, Common_BalancePhone2, Common_BalanceDelay2, Common_BalanceVal2);
    const bool channels = Model_Has(ParamId::ChanalControl);
    Bind_Int(ParamId::ChanalControl, Common_ChanalControl_Period, &Doc::Get_ChanalControl_Period,
             &Doc::Set_ChanalControl_Period, &Doc::Get_ChanalControl_Period_Limit)
        .Shown(channels);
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
        int y = 0;
        y += Place_Row(10, y, P - 20, nullptr, nullptr, nullptr, StaticTextStatus, nullptr);
        y += Place_Row(10, y, -(P - 20), Common_KEY);
        y += Place_Row(10, y, -(P - 20), Common_KEYOld);
        const int half = Common_KEYOld.Edit->width() / 2;
        Common_Password.Edit->resize(half, Common_Password.Edit->height());
        y += Place_Row(10, y, -(Common_KEYOld.Caption->width() + half), Common_Password);
        return y + 5;
    });
}

// Each phone's edit under the old key's edit, its caption stretched up to it.
int TPageCommon::Create_PhoneNumber(bool Show, int Top, int Width) {
    return Build_Group(G_PhonesNumber, Show, Top, Width, [this](int) {
        const QLineEdit* under = Common_KEYOld.Edit;
        int y = 20;
        for (const TEditRow* row : {&Common_PhoneNumber1, &Common_PhoneNumber2})
            y += Place_Row(10, y, -(under->x() + row->Edit->width() - 10), *row);
        return y - 20 + 30;
    });
}

// Two blocks of three rows, one per SIM card, their edits lined up after one caption column;
// a line of underscores runs under the first block's threshold, in the gap before the second.
int TPageCommon::Create_PhoneBalance(bool Show, int Top, int Width) {
    return Build_Group(G_Common_ParamBalance, Show, Top, Width, [this](int client) {
        const int column =
            Caption_Column(Common_BalancePhone1, Common_BalanceDelay1, Common_BalanceVal1,
                           Common_BalancePhone2, Common_BalanceDelay2, Common_BalanceVal2);
        const int first = Place_Balance_Block(Common_BalancePhone1, Common_BalanceDelay1,
                                              Common_BalanceVal1, 20, column);
        Place_Balance_Line(first, client - 20);
        return Place_Balance_Block(Common_BalancePhone2, Common_BalanceDelay2, Common_BalanceVal2,
                                   first + 5, column) +
               10;
    });
}

void TPageCommon::Place_Balance_Line(int Bottom, int Width) {
    QLabel* line = L_Common_BalanceLine;
    const QFontMetrics metrics = line->fontMetrics();
    line->setText(QString(std::max(1, Width / metrics.horizontalAdvance(u'_')), u'_'));
    line->resize(Width, Line_Height(line));
    Place_Row(10, Bottom + 3 - metrics.ascent(), Width, line, nullptr, nullptr, nullptr, nullptr);
}

int TPageCommon::Place_Balance_Block(const TEditRow& Code, const TEditRow& Delay,
                                     const TEditRow& Val, int Top, int Column) {
    TRowStack stack = TRowStack::Column(Column, Top);
    stack.Add(Code);
    stack.Add(Delay);
    stack.Add(Val);
    return stack.Y();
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
