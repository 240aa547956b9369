/*
 * Builds the local-network page. Three mode buttons choose off, Ethernet or WiFi; below them are
 * the Ethernet addressing and DNS groups, the WiFi name and password rows, and three
 * message-server rows. Create_LAN binds the fields for the current model and Redraw_LAN fills them
 * from Config. After each redraw and each mode click, LAN_EnableElements derives visibility,
 * enabled state and caption colours from the checked mode, and tells the mode page whether a
 * network mode is chosen. An all-zero address stands for automatic: a redraw then ticks DHCP or
 * automatic DNS, and UnLoad_LAN writes zeros for an automatic choice.
 */
#include "page_lan.h"

#include "captioncolour.h"
#include "channel_forms.h"
#include "comdeviceconfig.h"
#include "help.h"
#include "modelfacts.h"
#include "page_mode.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace Channels;

namespace {

// Servers is the number of message-server rows; Text_Length is the longest WiFi name or password.
// Off, Ethernet and WiFi are the mode values that Get_LAN_Mode reads and Mode answers.
constexpr int Servers = 3;
constexpr int Text_Length = 32;
constexpr int Off = 0;
constexpr int Ethernet = 1;
constexpr int WiFi = 2;

// A row whose caption the design names L_<stem>: free text that the document keeps as typed.
TEditRow Named_Row(QWidget* parent, const char* stem, const QString& caption, int help,
                   int length) {
    TEditRow row = Edit_Row(parent, stem, {.Caption = caption, .Help = help, .Max_Length = length});
    // The edit keeps the stem as its name; only the caption is renamed L_<stem>.
    row.Caption->setObjectName(QLatin1StringView("L_") + QLatin1StringView(stem));
    TestLit::Set_Char_Filter(row.Edit, Text_Chars(u_DevCommand_Base::ptStrPlus), true);
    return row;
}

TEditRow Address_Row(QWidget* parent, const char* stem, const QString& caption, int help) {
    // 15 characters, the length of the longest dotted IPv4 address, such as 255.255.255.255.
    TEditRow row = Named_Row(parent, stem, caption, help, 15);
    Make_IP_Edit(row.Edit);
    return row;
}

TEditRow MAC_Row(QWidget* parent, const char* stem, int help) {
    TEditRow row = Named_Row(parent, stem, u"МАС-адрес:"_s, help, 14);
    // The MAC address is only shown; no binding writes it back from this edit.
    row.Edit->setReadOnly(true);
    return row;
}

namespace P = ParamId;
using namespace RowTable;

TestLit::TCharSet Free_Text_Chars() {
    return Text_Chars(u_DevCommand_Base::ptStrPlus);
}

// Caption_Named_By_Stem gives table-made rows the same L_<stem> captions that Named_Row gives by
// hand.
constexpr TLook Free_Text_Look(QStringView caption, int help) {
    return {.Caption = caption,
            .Help = help,
            .Chars = Free_Text_Chars,
            .Max_Length = Text_Length,
            .Caption_Named_By_Stem = true};
}

// The MAC address is shown only, a row of the page's own. The network's name and password are
// stored as typed. The group's rows stand in it on every model with a network, drawn, and
// greyed where the model lacks them.
constexpr auto WiFi_Rows = std::to_array<TRow>({
    {.Stem = "LAN_WiFi_MAC", .Look = {.Kind = TKind::Hand}, .Param = P::WiFi, .Shown = Always},
    {.Stem = "LAN_WiFi_Name",
     .Look = Free_Text_Look(u"SSID", 1330),
     .Param = P::WiFi_Name,
     .Shown = Always,
     .Get_Text = Get_Text<&Doc::Get_LAN_WiFi_Name>,
     .Set_Text = Set_Text<&Doc::Set_LAN_WiFi_Name>},
    {.Stem = "LAN_WiFi_Pass",
     .Look = Free_Text_Look(u"Пароль", 1331),
     .Param = P::WiFi_Pass,
     .Shown = Always,
     .Get_Text = Get_Text<&Doc::Get_LAN_WiFi_Pass>,
     .Set_Text = Set_Text<&Doc::Set_LAN_WiFi_Pass>},
});

static_assert(Rows_Sound(WiFi_Rows),
              "Every row of a group has a stem of its own and says how it reaches its value");

std::array<QLabel*, 3> Server_Labels(QWidget* parent) {
    std::array<QLabel*, 3> labels{};
    for (int j = 1; j <= Servers; ++j) {
        // Labels are numbered from 1, each stored at j - 1; the array's size of 3 matches Servers.
        labels[static_cast<std::size_t>(j - 1)] = Make_Label(
            parent, u"L_LAN_Server_"_s + QString::number(j), u"№"_s + QString::number(j), 1341);
    }
    return labels;
}

// What a group of the two columns needs: its rightmost control and a right margin as wide as
// the left one, whether the group is shown for the current mode or not.
int Content_Width(const QWidget* group) {
    int right = 0;
    for (const QWidget* w : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow()) right = std::max(right, w->geometry().right() + 1);
    return right + 10;
}

bool Is_Zero(const QLineEdit* edit) {
    // The displayed text is compared, so an edit counts as zero only in the display form
    // IP_Display gives an all-zero address.
    return edit->displayText() == Zero_IP_Display;
}

// Document to an address edit, without a signal.
void Show_Address(QLineEdit* edit, const QString& stored) {
    const QSignalBlocker blocker(edit);
    edit->setText(IP_Display(stored));
}

void Tick(QAbstractButton* button) {
    // The blocker keeps toggled quiet; the button groups' buttonClicked never fires for
    // setChecked.
    const QSignalBlocker blocker(button);
    button->setChecked(true);
}

} // namespace

// Members are built in declared order: each group before its children, and LAN_WiFi_Rows before
// the name and password rows taken from it by index. Each button group makes its radios exclusive
// among themselves.
TPageLAN::TPageLAN(T_ComDevice_Config& Config, TPageMode& Mode, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      RB_LAN_OFF(Make_Radio(this, "RB_LAN_OFF", u"Выкл."_s, 1301)),
      RB_LAN_ETH(Make_Radio(this, "RB_LAN_ETH", u"Ethernet"_s, 1303)),
      RB_LAN_WIFI(Make_Radio(this, "RB_LAN_WIFI", u"Wi-Fi"_s, 1304)),
      GB_LAN_OFF(Make_Group(this, "GB_LAN_OFF", {}, 0)),
      L_LAN_OFF(Make_Label(GB_LAN_OFF, "L_LAN_OFF", u"Локальная сеть не используется"_s, 0)),
      GB_LAN_Ethernet(
          Make_Group(this, "GB_LAN_Ethernet", u"Параметры Ethernet-подключения:"_s, 1310)),
      RB_LAN_DHCP(
          Make_Radio(GB_LAN_Ethernet, "RB_LAN_DHCP", u"получить IP-адрес автоматически"_s, 1311)),
      RB_LAN_StaticIP(Make_Radio(GB_LAN_Ethernet, "RB_LAN_StaticIP",
                                 u"Использовать адрес, маску сети и шлюз"_s, 1312)),
      LAN_Eth_MAC(MAC_Row(GB_LAN_Ethernet, "LAN_Eth_MAC", 1305)),
      LAN_IP(Address_Row(GB_LAN_Ethernet, "LAN_IP", u"IP-адрес"_s, 1313)),
      LAN_Mask(Address_Row(GB_LAN_Ethernet, "LAN_Mask", u"Маска подсети"_s, 1314)),
      LAN_GateWay(Address_Row(GB_LAN_Ethernet, "LAN_GateWay", u"Шлюз сети"_s, 1315)),
      GB_LAN_DNS(Make_Group(this, "GB_LAN_DNS", u"Параметры DNS-сервера:"_s, 1320)),
      RB_LAN_DNS_Auto(Make_Radio(GB_LAN_DNS, "RB_LAN_DNS_Auto",
                                 u"Получить адрес DNS-сервера автоматически"_s, 1321)),
      RB_LAN_DNS_Manual(
          Make_Radio(GB_LAN_DNS, "RB_LAN_DNS_Manual", u"Использовать заданный DNS-сервер"_s, 1322)),
      E_LAN_DNS(IP_Edit(GB_LAN_DNS, u"E_LAN_DNS"_s, 1323)),
      GB_LAN_WiFi(Make_Group(this, "GB_LAN_WiFi", u"Параметры Wi-Fi-подключения:"_s, 0)),
      LAN_WiFi_Rows(GB_LAN_WiFi, WiFi_Rows),
      LAN_WiFi_MAC(MAC_Row(GB_LAN_WiFi, "LAN_WiFi_MAC", 1306)),
      LAN_WiFi_Name(LAN_WiFi_Rows.Row<QLineEdit>(Index_Of(WiFi_Rows, "LAN_WiFi_Name"))),
      LAN_WiFi_Pass(LAN_WiFi_Rows.Row<QLineEdit>(Index_Of(WiFi_Rows, "LAN_WiFi_Pass"))),
      GB_LAN_Servers(
          Make_Group(this, "GB_LAN_Servers", u"Параметры серверов приема сообщений:"_s, 1340)),
      L_LAN_Server(Server_Labels(GB_LAN_Servers)), m_mode(Mode),
      m_modes(Make_Button_Group(this, {RB_LAN_OFF, RB_LAN_ETH, RB_LAN_WIFI})),
      m_dhcp(Make_Button_Group(this, {RB_LAN_DHCP, RB_LAN_StaticIP})),
      m_dns(Make_Button_Group(this, {RB_LAN_DNS_Auto, RB_LAN_DNS_Manual})) {
    setObjectName(u"Page_LAN"_s);
    Help::Set_Hint(this, 1300);
    // The WiFi MAC row is of kind Hand, so the table makes no widget for it; the page's own
    // read-only row takes its place.
    LAN_WiFi_Rows.Adopt(Index_Of(WiFi_Rows, "LAN_WiFi_MAC"), Any_Row(LAN_WiFi_MAC));
    // Tabs are ordered after the adoption, so the MAC row stands in its place in the tab order.
    LAN_WiFi_Rows.Order_Tabs();
    Make_Servers();
    // The servers are made first, because the natural width is read from server 1's widgets.
    Set_Minimum_Width(Natural_Server_Width() + 20);
    Tracker().Watch_Children(this);
    Connect_Handlers();
}

void TPageLAN::Make_Servers() {
    T_ComDevice_Config& doc = Config();
    for (int j = 1; j <= Servers; ++j) {
        // Each row reaches the document through these lambdas; j is captured by value, so row j
        // reads and writes server j and its port.
        TServerAccess access{[&doc, j] { return doc.Get_LAN_Server(j); },
                             [&doc, j](const QString& a) { return doc.Set_LAN_Server(j, a); },
                             [&doc, j] { return doc.Get_LAN_Port(j); },
                             [&doc, j](qint32 v) { return doc.Set_LAN_Port(j, v); },
                             [&doc](int which) { return doc.Get_LAN_Port_Limit(which); }};
        m_servers[static_cast<std::size_t>(j - 1)] =
            std::make_unique<TServerRow>(GB_LAN_Servers, "LAN", j, 1342, std::move(access));
    }
}

void TPageLAN::Connect_Handlers() {
    // buttonClicked comes only from clicks, so the Tick calls of a redraw run none of these
    // handlers.
    connect(m_modes, &QButtonGroup::buttonClicked, this, [this] { RB_LAN_ActiveClick(); });
    connect(m_dhcp, &QButtonGroup::buttonClicked, this, [this] { RB_LAN_DHCP_Click(); });
    connect(m_dns, &QButtonGroup::buttonClicked, this, [this] { RB_LAN_DNS_Click(); });
    for (int j = 1; j <= Servers; ++j)
        connect(Server(j).Buttons, &QButtonGroup::buttonClicked, this,
                [this](QAbstractButton* button) { RB_LAN_IP_DNS_ServerClick(button); });
}

// --- building ---------------------------------------------------------------------------

void TPageLAN::Create_LAN() {
    Fields().Clear();
    if (!Model_Has(ParamId::LAN)) return;
    const bool wifi = Model_Has(ParamId::WiFi);
    // The off button's hint changes with whether the model has WiFi.
    Help::Set_Hint(RB_LAN_OFF, wifi ? 1301 : 1302);
    RB_LAN_WIFI->setVisible(wifi);
    Bind_Fields();
    Request_Lay_Out();
}

// The network's name and password are stored as typed; the mode, the addressing and the
// servers are moved by the page.
void TPageLAN::Bind_Fields() {
    const bool wifi = Model_Has(ParamId::WiFi);
    // The WiFi button is bound only where the model has WiFi; it is hidden otherwise.
    Bind_Hand(ParamId::LAN, wifi ? QList<QWidget*>{RB_LAN_OFF, RB_LAN_ETH, RB_LAN_WIFI}
                                 : QList<QWidget*>{RB_LAN_OFF, RB_LAN_ETH});
    Bind_Hand(ParamId::LAN_Address, {RB_LAN_DHCP, RB_LAN_StaticIP});
    for (const TEditRow* row : {&LAN_IP, &LAN_Mask, &LAN_GateWay})
        Bind_Hand(ParamId::LAN_Address, *row);
    Bind_Hand(ParamId::LAN_Address, {RB_LAN_DNS_Auto, RB_LAN_DNS_Manual, E_LAN_DNS});
    for (int j = 1; j <= Servers; ++j) {
        const TServerRow& row = Server(j);
        // Per server: its editable controls, the captions that go with them, and the port's frame.
        Bind_Hand(ParamId::Servers, {row.RB_IP, row.RB_DNS, row.E_IP, row.E_DNS, row.Port.Edit},
                  {L_LAN_Server[static_cast<std::size_t>(j - 1)], row.Port.Caption},
                  row.Port.Frame);
    }
    // The WiFi rows are bound whether or not the model has WiFi; the flag tells Bind_Rows which
    // case applies.
    Bind_Rows(LAN_WiFi_Rows, wifi);
}

// --- layout -----------------------------------------------------------------------------

int TPageLAN::Natural_Server_Width() const {
    const TServerRow& row = Server(1);
    // The widgets of one server line with margins, and 150 in the place of the stretched name
    // edit, mirroring Place_Servers.
    return 40 + L_LAN_Server[0]->width() + row.RB_IP->width() + row.E_IP->width() +
           row.RB_DNS->width() + 150 + Natural_Width(row.Port) + 40;
}

// The mode buttons on top; the mode's group on the left (off, Ethernet or WiFi, one at a
// time in one place), the DNS server on the right, the servers across the page below.
void TPageLAN::Lay_Out() {
    RB_LAN_OFF->move(10, 5);
    RB_LAN_ETH->move(RB_LAN_OFF->geometry().right() + 20, 5);
    RB_LAN_WIFI->move(RB_LAN_ETH->geometry().right() + 20, 5);
    const int top = RB_LAN_OFF->geometry().bottom() + 6;
    // Two columns with 10 pixels on the left, between them and on the right. Example: width 630
    // gives columns of 300, the right one starting at 320.
    const int column = (width() - 30) / 2;
    const int right = 20 + column;
    const int ethernet = Place_Ethernet(10, top, column);
    const int wifi = Place_WiFi(10, top, column);
    const int dns = Place_DNS(right, top, column);
    // Ethernet and WiFi are both placed at the same spot, and the off group takes the taller of
    // their heights, so switching modes moves nothing below.
    Place_Off(10, top, column, std::max(ethernet, wifi));
    // The servers go below the tallest group of the row above.
    const int y = top + std::max({ethernet, wifi, dns}) + 5;
    Place_Servers(y, width() - 20);
    const int least = std::max(
        {Content_Width(GB_LAN_Ethernet), Content_Width(GB_LAN_WiFi), Content_Width(GB_LAN_DNS)});
    // Each column must hold the widest of the three groups, hidden ones included.
    Fit_Minimum(2 * least + 30);
}

int TPageLAN::Place_Ethernet(int Left, int Top, int Width) {
    // The height is kept for now; the stack sets it once the rows are placed.
    GB_LAN_Ethernet->setGeometry(Left, Top, Width, GB_LAN_Ethernet->height());
    // One caption column for all four rows, so their edits line up.
    TRowStack stack = TRowStack::Column(Caption_Column(LAN_Eth_MAC, LAN_IP, LAN_Mask, LAN_GateWay));
    for (QRadioButton* button : {RB_LAN_DHCP, RB_LAN_StaticIP}) {
        button->move(10, stack.Y());
        // The two radios go above the rows, each followed by a 2-pixel gap.
        stack.Skip(button->height() + 2);
    }
    stack.Add(LAN_Eth_MAC);
    stack.Add(LAN_IP);
    stack.Add(LAN_Mask);
    stack.Add(LAN_GateWay);
    GB_LAN_Ethernet->resize(Width, stack.Height());
    return stack.Height();
}

int TPageLAN::Place_DNS(int Left, int Top, int Width) {
    GB_LAN_DNS->setGeometry(Left, Top, Width, GB_LAN_DNS->height());
    // Starting at 20 leaves room for the group's title.
    int y = 20;
    for (QRadioButton* button : {RB_LAN_DNS_Auto, RB_LAN_DNS_Manual}) {
        button->move(10, y);
        y += button->height() + 2;
    }
    // The edit is indented under the radios.
    E_LAN_DNS->move(30, y);
    // 10 pixels below the edit close the group.
    const int height = E_LAN_DNS->geometry().bottom() + 1 + 10;
    GB_LAN_DNS->resize(Width, height);
    return height;
}

int TPageLAN::Place_WiFi(int Left, int Top, int Width) {
    GB_LAN_WiFi->setGeometry(Left, Top, Width, GB_LAN_WiFi->height());
    TRowStack stack = TRowStack::Column(LAN_WiFi_Rows.Caption_Column());
    LAN_WiFi_Rows.Stack(stack);
    GB_LAN_WiFi->resize(Width, stack.Height());
    return stack.Height();
}

int TPageLAN::Place_Off(int Left, int Top, int Width, int Height) {
    GB_LAN_OFF->setGeometry(Left, Top, Width, Height);
    // The notice is centred in a group as high as the taller mode group.
    L_LAN_OFF->move((Width - L_LAN_OFF->width()) / 2, (Height - L_LAN_OFF->height()) / 2);
    return Height;
}

// One line per server: its number, the IP button and edit, the name button and edit
// stretched, the port on the right.
int TPageLAN::Place_Servers(int Top, int Width) {
    GB_LAN_Servers->setGeometry(10, Top, Width, GB_LAN_Servers->height());
    int y = 20;
    for (int j = 1; j <= Servers; ++j) {
        const TServerRow& row = Server(j);
        QLabel* label = L_LAN_Server[static_cast<std::size_t>(j - 1)];
        // Each line is as high as the IP edit; the label and radios are centred on it.
        const int h = row.E_IP->height();
        label->move(10, y + (h - label->height()) / 2);
        // Every line starts after label 1's width, so all lines line up whatever their own labels'
        // widths.
        int x = 10 + L_LAN_Server[0]->width() + 10;
        row.RB_IP->move(x, y + (h - row.RB_IP->height()) / 2);
        x += row.RB_IP->width() + 4;
        row.E_IP->move(x, y);
        x += row.E_IP->width() + 10;
        row.RB_DNS->move(x, y + (h - row.RB_DNS->height()) / 2);
        x += row.RB_DNS->width() + 4;
        const int port = Width - 10 - Natural_Width(row.Port);
        // The name edit fills what is left up to 10 pixels before the port, never negative.
        // Example: width 600 and a port of 120 put the port at 470, so from x 300 the edit gets
        // 160.
        row.E_DNS->setGeometry(x, y, std::max(0, port - 10 - x), h);
        Place_Row(port, y, 0, row.Port);
        y += h + 4;
    }
    // 6 pixels below the last line close the group.
    GB_LAN_Servers->resize(Width, y + 6);
    return GB_LAN_Servers->height();
}

// --- document to controls and back ------------------------------------------------------

void TPageLAN::Redraw_LAN() {
    const qint32 mode = Config().Get_LAN_Mode();
    // Any stored mode other than Ethernet or WiFi ticks the off button.
    Tick(mode == Ethernet ? RB_LAN_ETH : mode == WiFi ? RB_LAN_WIFI : RB_LAN_OFF);
    Redraw_Addressing();
    Fields().Redraw();
    for (int j = 1; j <= Servers; ++j)
        Server(j).Redraw();
    LAN_EnableElements();
}

// The MAC addresses, the own addressing and the DNS server; all zeros mean automatic.
void TPageLAN::Redraw_Addressing() {
    const T_ComDevice_Config& doc = Config();
    for (const auto& [edit, mac] : {std::pair{LAN_Eth_MAC.Edit, doc.Get_LAN_Eth_MAC()},
                                    std::pair{LAN_WiFi_MAC.Edit, doc.Get_LAN_WiFi_MAC()}}) {
        const QSignalBlocker blocker(edit);
        // The MAC addresses are shown as hexadecimal digits in groups; their edits are read-only.
        edit->setText(Hex_Display(mac, Ident_Digits, Ident_Group));
    }
    Show_Address(LAN_IP.Edit, doc.Get_LAN_IP());
    Show_Address(LAN_Mask.Edit, doc.Get_LAN_Mask());
    Show_Address(LAN_GateWay.Edit, doc.Get_LAN_GateWay());
    // DHCP only when all three addresses are zero; any non-zero one ticks the static choice.
    const bool dhcp = Is_Zero(LAN_IP.Edit) && Is_Zero(LAN_Mask.Edit) && Is_Zero(LAN_GateWay.Edit);
    Tick(dhcp ? RB_LAN_DHCP : RB_LAN_StaticIP);
    // The address edits are enabled only for static addressing.
    LAN_DHCP_Disable(!dhcp);
    Show_Address(E_LAN_DNS, doc.Get_LAN_DNS());
    const bool automatic = Is_Zero(E_LAN_DNS);
    Tick(automatic ? RB_LAN_DNS_Auto : RB_LAN_DNS_Manual);
    // The DNS edit is enabled only for a manually set server.
    LAN_DNS_Auto_Disable(!automatic);
}

void TPageLAN::UnLoad_LAN() {
    T_ComDevice_Config& doc = Config();
    // The mode comes from the buttons, so a stored value Redraw_LAN showed as off is written back
    // as 0.
    doc.Set_LAN_Mode(Mode());
    const bool dhcp = RB_LAN_DHCP->isChecked();
    const QString zero = Zero_IP.toString();
    // With DHCP ticked, zeros are written whatever the address edits hold.
    doc.Set_LAN_IP(dhcp ? zero : IP_Unload(LAN_IP.Edit->text()));
    doc.Set_LAN_Mask(dhcp ? zero : IP_Unload(LAN_Mask.Edit->text()));
    doc.Set_LAN_GateWay(dhcp ? zero : IP_Unload(LAN_GateWay.Edit->text()));
    // Automatic DNS writes zero in the same way.
    doc.Set_LAN_DNS(RB_LAN_DNS_Auto->isChecked() ? zero : IP_Unload(E_LAN_DNS->text()));
    Fields().UnLoad();
    for (int j = 1; j <= Servers; ++j)
        Server(j).UnLoad();
}

void TPageLAN::Add_Facts(Checks::TCheckFacts& Facts) const {
    for (int j = 1; j <= Servers; ++j)
        Facts.LAN_Server_IsIP[static_cast<std::size_t>(j - 1)] = Server(j).Is_IP();
}

// --- enabled state ----------------------------------------------------------------------

int TPageLAN::Mode() const {
    if (RB_LAN_ETH->isChecked()) return Ethernet;
    // With neither Ethernet nor WiFi checked the mode is off.
    return RB_LAN_WIFI->isChecked() ? WiFi : Off;
}

// Off: only the notice stays readable; the mode's own groups in maroon, the rest grey.
void TPageLAN::LAN_EnableElements() {
    const int mode = Mode();
    for (QGroupBox* group : {GB_LAN_Ethernet, GB_LAN_DNS, GB_LAN_WiFi, GB_LAN_Servers})
        group->setEnabled(mode > Off);
    // A model without WiFi reads no WiFi mode from a file; should its document hold one all
    // the same, the network's name and password show greyed, since such a model keeps neither.
    Enable_Row(LAN_WiFi_Name, Model_Has(ParamId::WiFi_Name));
    Enable_Row(LAN_WiFi_Pass, Model_Has(ParamId::WiFi_Pass));
    Show_Mode(mode);
    // Tells the mode page whether any network mode is chosen.
    m_mode.Mode_LockNoIP_LAN_Enable(mode > Off);
    // The DHCP and DNS edits are re-enabled only when a mode is on; when it is off their groups
    // are already greyed. True passed to these two enables the edits.
    if (mode > Off) {
        LAN_DHCP_Disable(RB_LAN_StaticIP->isChecked());
        LAN_DNS_Auto_Disable(RB_LAN_DNS_Manual->isChecked());
    }
    for (int j = 1; j <= Servers; ++j)
        Server(j).Enable_Edits(mode > Off);
}

void TPageLAN::Show_Mode(int Mode) {
    // Mode answers only the three values, so exactly one of these groups is shown.
    GB_LAN_OFF->setVisible(Mode == Off);
    GB_LAN_Ethernet->setVisible(Mode == Ethernet);
    GB_LAN_WiFi->setVisible(Mode == WiFi);
    const auto colour = [](bool inUse) { return inUse ? Caption_In_Use : Caption_Not_Used; };
    Set_Caption_Colour(GB_LAN_Ethernet, colour(Mode == Ethernet));
    // The DNS caption is coloured in use only for Ethernet, even though the DNS group stays shown
    // in the WiFi mode.
    Set_Caption_Colour(GB_LAN_DNS, colour(Mode == Ethernet));
    Set_Caption_Colour(GB_LAN_WiFi, colour(Mode == WiFi));
    // The servers' caption is coloured in use for any mode but off.
    Set_Caption_Colour(GB_LAN_Servers, colour(Mode != Off));
}

void TPageLAN::LAN_DHCP_Disable(bool Enable) {
    for (const TEditRow* row : {&LAN_IP, &LAN_Mask, &LAN_GateWay}) {
        // Captions are greyed with their edits, so the whole row reads as unused.
        row->Caption->setEnabled(Enable);
        row->Edit->setEnabled(Enable);
    }
}

void TPageLAN::LAN_DNS_Auto_Disable(bool Enable) {
    E_LAN_DNS->setEnabled(Enable);
}

// --- handlers ---------------------------------------------------------------------------

void TPageLAN::RB_LAN_ActiveClick() {
    LAN_EnableElements();
}

void TPageLAN::RB_LAN_DHCP_Click() {
    // A checked DHCP passes false, greying the address rows; the static choice enables them.
    LAN_DHCP_Disable(!RB_LAN_DHCP->isChecked());
}

void TPageLAN::RB_LAN_DNS_Click() {
    // Automatic DNS passes false, greying the DNS edit.
    LAN_DNS_Auto_Disable(!RB_LAN_DNS_Auto->isChecked());
}

void TPageLAN::RB_LAN_IP_DNS_ServerClick(QAbstractButton* Sender) {
    for (int j = 1; j <= Servers; ++j) {
        TServerRow& row = Server(j);
        // Only the server whose button was clicked has its edits re-enabled.
        if (Sender == row.RB_IP || Sender == row.RB_DNS) row.Enable_Edits(true);
    }
}
