/*
 * Binds the GPRS page's on/off pair, two SIM groups of text rows and six server rows (three per
 * SIM) to the configuration document. SIM rows come from constexpr tables whose getters and
 * setters convert between the document's commas and typed dots. Each server row carries lambdas
 * holding its SIM and number. Create_GPRS binds, Redraw_GPRS draws the document and sets the equal
 * box from it, and UnLoad_GPRS writes back. While the equal box is ticked, SIM 1's servers are
 * copied into SIM 2 in the document, and the handlers mirror SIM 1's rows into SIM 2's controls as
 * the user edits.
 */
#include "page_gprs.h"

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
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

// Servers 1..6 split into blocks of this many per SIM card; Sim_Of, N_Of and every s - 1 or n + 3
// index below rest on it.
constexpr int Servers_Per_Sim = 3;
// Longest access point, login or password the edits accept.
constexpr int Text_Length = 32;
// Pixels between the button column and the edits, and between a server's two lines.
constexpr int Row_Gap = 4;

namespace P = ParamId;
using namespace RowTable;

// Access point, login and password take free text, shown as typed; the document keeps ","
// for ".".
template <QString (Doc::*Getter)(qint32) const> QString Dotted(const Doc& doc, qint32 sim) {
    // Wraps a document getter as a plain function so it fits in a constexpr row table.
    return Channels::Dots((doc.*Getter)(sim));
}
template <bool (Doc::*Setter)(qint32, const QString&)>
bool Set_Dotted(Doc& doc, qint32 sim, const QString& text) {
    // Converts back with Commas before storing and returns the setter's own result.
    return (doc.*Setter)(sim, Channels::Commas(text));
}

// One look for all six text rows; only the caption and help number differ.
constexpr TLook Text_Look(QStringView caption, int help) {
    return {.Caption = caption,
            .Help = help,
            .Chars = Dotted_Text_Chars,
            .Max_Length = Text_Length,
            .Width = 20};
}

template <qint32 Sim>
constexpr std::array<TRow, 3> SIM_Rows(const char* apn, const char* login, const char* password,
                                       QStringView passwordCaption) {
    // The template's Sim becomes each row's N, so the same getters and setters reach SIM 1 or SIM
    // 2.
    return {{{.Stem = apn,
              .Look = Text_Look(u"APN-сервер", 1211),
              .Param = P::GPRS_APN,
              .Get_Text = Dotted<&Doc::Get_GPRS_APN>,
              .Set_Text = Set_Dotted<&Doc::Set_GPRS_APN>,
              .N = Sim},
             {.Stem = login,
              .Look = Text_Look(u"Логин ", 1212),
              .Param = P::GPRS_Login,
              .Get_Text = Dotted<&Doc::Get_GPRS_Login>,
              .Set_Text = Set_Dotted<&Doc::Set_GPRS_Login>,
              .N = Sim},
             {.Stem = password,
              .Look = Text_Look(passwordCaption, 1213),
              .Param = P::GPRS_Password,
              .Get_Text = Dotted<&Doc::Get_GPRS_Password>,
              .Set_Text = Set_Dotted<&Doc::Set_GPRS_Password>,
              .N = Sim}}};
}

constexpr auto SIM1_Rows = SIM_Rows<1>("GPRS_APN1", "GPRS_Login1", "GPRS_Password1", u"Пароль ");
constexpr auto SIM2_Rows = SIM_Rows<2>("GPRS_APN2", "GPRS_Login2", "GPRS_Password2", u"Пароль");

// Checked at compile time, so a table with a repeated stem or a row without a way to its value
// does not build.
static_assert(Rows_Sound(SIM1_Rows) && Rows_Sound(SIM2_Rows),
              "Every row of a group has a stem of its own and says how it reaches its value");

// SIM card and server number (1..3) of server s (1..6).
int Sim_Of(int s) {
    // For example, s = 3 gives 2 / 3 + 1 = 1 and s = 4 gives 3 / 3 + 1 = 2.
    return (s - 1) / Servers_Per_Sim + 1;
}

int N_Of(int s) {
    // For example, s = 4 gives 3 % 3 + 1 = 1 and s = 6 gives 5 % 3 + 1 = 3.
    return (s - 1) % Servers_Per_Sim + 1;
}

std::array<QGroupBox*, 6> Server_Groups(QGroupBox* sim1, QGroupBox* sim2) {
    std::array<QGroupBox*, 6> groups{};
    for (int s = 1; s <= 6; ++s) {
        // Names carry s (1..6), so they stay distinct, while captions restart at №1 for each SIM.
        const QByteArray name = "GB_GPRS_Server" + QByteArray::number(s);
        const QString caption = u"№"_s + QString::number(N_Of(s)) + u':';
        groups[static_cast<std::size_t>(s - 1)] =
            Make_Group(Sim_Of(s) == 1 ? sim1 : sim2, name.constData(), caption, 1221);
    }
    return groups;
}

// The box shows no caption of its own: the label beside it carries " =".
QCheckBox* Equal_Box(QWidget* parent) {
    QCheckBox* box = Check_Row(parent, "GPRS_Equal", {.Caption = u"="_s, .Help = 1225}).Edit;
    // Narrowed to the indicator width plus 2, which cuts off the box's own "=" caption.
    box->resize(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) + 2,
                box->height());
    return box;
}

QLabel* Equal_Label(QWidget* parent, QCheckBox* box) {
    QLabel* label = Make_Label(parent, "L_GPRS_Equal1", u" ="_s, 1225);
    // Focus on the label is handed to the box; the label's click action is set in the constructor.
    Focus::Set_Focus_Control(label, box);
    return label;
}

} // namespace

// The row tables are declared before the edits taken from them, so each table exists when Index_Of
// finds its row by stem.
TPageGPRS::TPageGPRS(T_ComDevice_Config& Config, TPageMode& Mode, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      RB_GPRS_OFF(Make_Radio(this, "RB_GPRS_OFF", u"Выкл."_s, 1201)),
      RB_GPRS_ON(Make_Radio(this, "RB_GPRS_ON", u"Вкл."_s, 1201)),
      GB_GPRS_SIM1(Make_Group(this, "GB_GPRS_SIM1", u"Параметры GPRS SIM-карты №1:"_s, 1210)),
      GPRS_SIM1_Rows(GB_GPRS_SIM1, SIM1_Rows),
      GPRS_APN1(GPRS_SIM1_Rows.Row<QLineEdit>(Index_Of(SIM1_Rows, "GPRS_APN1"))),
      GPRS_Login1(GPRS_SIM1_Rows.Row<QLineEdit>(Index_Of(SIM1_Rows, "GPRS_Login1"))),
      GPRS_Password1(GPRS_SIM1_Rows.Row<QLineEdit>(Index_Of(SIM1_Rows, "GPRS_Password1"))),
      GB_GPRS_SIM2(Make_Group(this, "GB_GPRS_SIM2", u"Параметры GPRS SIM-карты №2:"_s, 1210)),
      GPRS_SIM2_Rows(GB_GPRS_SIM2, SIM2_Rows),
      GPRS_APN2(GPRS_SIM2_Rows.Row<QLineEdit>(Index_Of(SIM2_Rows, "GPRS_APN2"))),
      GPRS_Login2(GPRS_SIM2_Rows.Row<QLineEdit>(Index_Of(SIM2_Rows, "GPRS_Login2"))),
      GPRS_Password2(GPRS_SIM2_Rows.Row<QLineEdit>(Index_Of(SIM2_Rows, "GPRS_Password2"))),
      GB_GPRS_Servers1(
          Make_Group(this, "GB_GPRS_Servers1", u"Серверы приема сообщений SIM-карты №1"_s, 1220)),
      GB_GPRS_Servers2(
          Make_Group(this, "GB_GPRS_Servers2", u"Серверы приема сообщений SIM-карты №2"_s, 1220)),
      GB_GPRS_Server(Server_Groups(GB_GPRS_Servers1, GB_GPRS_Servers2)),
      CB_GPRS_Equal(Equal_Box(this)), L_GPRS_Equal1(Equal_Label(this, CB_GPRS_Equal)), m_mode(Mode),
      m_active(Make_Button_Group(this, {RB_GPRS_OFF, RB_GPRS_ON})) {
    setObjectName(u"Page_GPRS"_s);
    Help::Set_Hint(this, 1200);
    Make_Servers();
    // A first minimum from two natural columns; Lay_Out later sets its own through Fit_Minimum.
    Set_Minimum_Width(2 * Natural_Column_Width() + 60);
    // Keeps SIM 2's servers equal to SIM 1's, a switch rather than a value.
    Own({CB_GPRS_Equal});
    Tracker().Watch_Children(this);
    // Any click in the on/off group marks the choice as made and re-enables the page.
    connect(m_active, &QButtonGroup::buttonClicked, this, [this] { RB_GPRS_ActiveClick(); });
    connect(CB_GPRS_Equal, &QCheckBox::clicked, this, [this] { CB_GPRS_EqualClick(); });
    Focus::Set_Label_Action(L_GPRS_Equal1, [this] { L_GPRS_Equal_Click(); });
}

void TPageGPRS::Make_Servers() {
    T_ComDevice_Config& doc = Config();
    for (int s = 1; s <= 6; ++s) {
        const int sim = Sim_Of(s);
        const int n = N_Of(s);
        // The lambdas capture the document by reference and sim and n by value, so row s reads and
        // writes server n of its own SIM.
        TServerAccess access{
            [&doc, sim, n] { return doc.Get_GPRS_Server(sim, n); },
            [&doc, sim, n](const QString& a) { return doc.Set_GPRS_Server(sim, n, a); },
            [&doc, sim, n] { return doc.Get_GPRS_Port(sim, n); },
            [&doc, sim, n](qint32 v) { return doc.Set_GPRS_Port(sim, n, v); },
            [&doc](int which) { return doc.Get_GPRS_Port_Limit(which); }};
        m_servers[static_cast<std::size_t>(s - 1)] = std::make_unique<TServerRow>(
            GB_GPRS_Server[static_cast<std::size_t>(s - 1)], "GPRS", s, 1222, std::move(access));
        // Connected right after the row is made, since the handlers need its buttons and edits.
        Connect_Server(s);
    }
}

void TPageGPRS::Connect_Server(int s) {
    TServerRow& row = Server(s);
    connect(row.RB_IP, &QRadioButton::clicked, this,
            [this, button = row.RB_IP] { RB_GPRS_IP_ServerClick(button); });
    connect(row.RB_DNS, &QRadioButton::clicked, this,
            [this, button = row.RB_DNS] { RB_GPRS_DNS_ServerClick(button); });
    for (QLineEdit* edit : {row.E_IP, row.E_DNS})
        connect(edit, &QLineEdit::textEdited, this, [this] { Event_GPRS_ServerChange(); });
    connect(row.Port.Edit, &QLineEdit::textEdited, this, [this] { Event_GPRS_PortChange(); });
}

// --- building ---------------------------------------------------------------------------

void TPageGPRS::Create_GPRS() {
    Fields().Clear();
    // Without GPRS the page keeps no bindings at all.
    if (!Model_Has(ParamId::GPRS)) return;
    Bind_Fields();
    Request_Lay_Out();
}

// The on/off buttons and the servers are moved by the page.
void TPageGPRS::Bind_Fields() {
    Bind_Hand(ParamId::GPRS, {RB_GPRS_OFF, RB_GPRS_ON});
    Bind_Rows(GPRS_SIM1_Rows);
    Bind_Rows(GPRS_SIM2_Rows);
    for (int s = 1; s <= 6; ++s) {
        const TServerRow& row = Server(s);
        // Each server's captions and frame are bound with its controls under the one Servers
        // parameter.
        Bind_Hand(ParamId::Servers, {row.RB_IP, row.RB_DNS, row.E_IP, row.E_DNS, row.Port.Edit},
                  {row.Port.Caption}, row.Port.Frame);
    }
}

// --- layout -----------------------------------------------------------------------------

int TPageGPRS::Natural_Column_Width() const {
    // Measured on server 1 alone: a 60-pixel margin, the wider button plus the gap, the IP edit
    // and the port row.
    const TServerRow& row = Server(1);
    const int buttons = std::max(row.RB_IP->width(), row.RB_DNS->width()) + Row_Gap;
    return 60 + buttons + row.E_IP->width() + Natural_Width(row.Port);
}

// The on/off buttons on top; SIM 1 on the left, SIM 2 on the right, each with its servers
// below; the equal box between the two server sets.
void TPageGPRS::Lay_Out() {
    RB_GPRS_OFF->move(10, 5);
    RB_GPRS_ON->move(RB_GPRS_OFF->geometry().right() + 20, 5);
    const int top = RB_GPRS_OFF->geometry().bottom() + 6;
    // The gap between the columns holds the equal box and its label plus 20 pixels.
    const int gap = CB_GPRS_Equal->width() + L_GPRS_Equal1->width() + 20;
    // For example, a width of 800 with a gap of 55 gives (800 - 20 - 55) / 2 = 362, unless the
    // natural width is larger.
    const int column = std::max(Natural_Column_Width(), (width() - 20 - gap) / 2);
    const int right = 10 + column + gap;
    // The taller SIM group sets where both server sets start, so the two sets stay level.
    const int sims = std::max(Place_SIM(GB_GPRS_SIM1, GPRS_SIM1_Rows, 10, top, column),
                              Place_SIM(GB_GPRS_SIM2, GPRS_SIM2_Rows, right, top, column));
    const int y = top + sims + 5;
    const int servers = Place_Servers(GB_GPRS_Servers1, 1, 10, y, column);
    Place_Servers(GB_GPRS_Servers2, 4, right, y, column);
    // The box and label are centred on SIM 1's server set, between the two columns.
    const int middle = y + servers / 2;
    CB_GPRS_Equal->move(10 + column + 10, middle - CB_GPRS_Equal->height() / 2);
    L_GPRS_Equal1->move(CB_GPRS_Equal->geometry().right() + 1,
                        middle - L_GPRS_Equal1->height() / 2);
    // The least width is the natural columns', not the columns this width gave.
    Fit_Minimum(20 + 2 * Natural_Column_Width() + gap);
}

int TPageGPRS::Place_SIM(QGroupBox* Group, const TRowTable& Rows, int Left, int Top, int Width) {
    // The width is set before stacking so the stack works to the final width; the height follows
    // from the stack.
    Group->move(Left, Top);
    Group->resize(Width, Group->height());
    TRowStack stack(-(Width - 20));
    Rows.Stack(stack);
    Group->resize(Width, stack.Height());
    return stack.Height();
}

int TPageGPRS::Place_Servers(QGroupBox* Group, int First, int Left, int Top, int Width) {
    Group->move(Left, Top);
    // Starts 20 pixels down, below the group caption.
    int y = 20;
    for (int s = First; s < First + Servers_Per_Sim; ++s)
        y += Place_Server(s, y, Width - 20) + 5;
    Group->resize(Width, y + 5);
    return Group->height();
}

// The IP button and edit with the port on the right, the name button and edit under them.
int TPageGPRS::Place_Server(int s, int Top, int Width) {
    QGroupBox* group = GB_GPRS_Server[static_cast<std::size_t>(s - 1)];
    const TServerRow& row = Server(s);
    group->setGeometry(10, Top, Width, group->height());
    const int h = row.E_IP->height();
    const int buttons = std::max(row.RB_IP->width(), row.RB_DNS->width()) + Row_Gap;
    const int first = 20;
    // With an edit height of 20: the first line at 20, the second at 44, and the group 74 high.
    const int second = first + h + Row_Gap;
    for (const auto& [button, y] : {std::pair{row.RB_IP, first}, std::pair{row.RB_DNS, second}})
        button->move(10, y + (h - button->height()) / 2);
    row.E_IP->move(10 + buttons, first);
    // The port row is right-aligned against the group's inner edge.
    Place_Row(Width - 10 - Natural_Width(row.Port), first, 0, row.Port);
    // The name edit spans from the button column to the right margin.
    row.E_DNS->setGeometry(10 + buttons, second, Width - 20 - buttons, h);
    group->resize(Width, second + h + 10);
    return group->height();
}

// --- document to controls and back ------------------------------------------------------

void TPageGPRS::Redraw_GPRS() {
    // Bound fields and server rows are drawn before the equal box is judged from the document.
    Fields().Redraw();
    Redraw_GPRS_Server(1);
    Redraw_GPRS_Server(2);
    const bool on = Config().Get_GPRS_On();
    // The blockers stay until the end, so neither setChecked below nor the enabling calls fire the
    // controls' signals.
    const QSignalBlocker equalBlocker(CB_GPRS_Equal);
    const QSignalBlocker offBlocker(RB_GPRS_OFF);
    const QSignalBlocker onBlocker(RB_GPRS_ON);
    CB_GPRS_Equal->setChecked(GPRS_Servers_Equal());
    (on ? RB_GPRS_ON : RB_GPRS_OFF)->setChecked(true);
    // Cleared so UnLoad_GPRS keeps the document's on/off value until the user clicks.
    m_activeClicked = false;
    GPRS_EnableElements();
    Equal_Look(on, CB_GPRS_Equal->isChecked());
}

void TPageGPRS::UnLoad_GPRS() {
    // Bound fields go first, then the six server rows.
    if (m_activeClicked) Config().Set_GPRS_On(RB_GPRS_ON->isChecked());
    Fields().UnLoad();
    Unload_GPRS_Server(1);
    Unload_GPRS_Server(2);
}

void TPageGPRS::Redraw_GPRS_Server(int SIM) {
    // SIM 2 gives servers 4..6, SIM 1 servers 1..3.
    for (int n = 1; n <= Servers_Per_Sim; ++n)
        Server((SIM - 1) * Servers_Per_Sim + n).Redraw();
}

void TPageGPRS::Unload_GPRS_Server(int SIM) {
    for (int n = 1; n <= Servers_Per_Sim; ++n)
        Server((SIM - 1) * Servers_Per_Sim + n).UnLoad();
}

bool TPageGPRS::GPRS_Servers_Equal() const {
    const T_ComDevice_Config& doc = Config();
    for (int n = 1; n <= Servers_Per_Sim; ++n) {
        // Any one pair that differs in port or address makes the sets unequal.
        if (doc.Get_GPRS_Port(1, n) != doc.Get_GPRS_Port(2, n) ||
            doc.Get_GPRS_Server(1, n) != doc.Get_GPRS_Server(2, n))
            return false;
    }
    return true;
}

void TPageGPRS::Add_Facts(Checks::TCheckFacts& Facts) const {
    for (int s = 1; s <= 6; ++s)
        Facts.GPRS_Server_IsIP[static_cast<std::size_t>(s - 1)] = Server(s).Is_IP();
    Facts.GPRS_Equal = CB_GPRS_Equal->isChecked();
}

void TPageGPRS::Default_Stored(const Checks::TCheckFailure&) {
    const bool equal = CB_GPRS_Equal->isChecked();
    // Redrawing sets the box from the document again.
    Redraw_GPRS();
    // A box that was ticked keeps the value the redraw gave it.
    if (equal) return;
    {
        const QSignalBlocker blocker(CB_GPRS_Equal);
        // A box that was clear stays clear even if the stored default made the servers match; the
        // blocker keeps this silent.
        CB_GPRS_Equal->setChecked(false);
    }
    // With the box clear this only restores SIM 2's enabled look; nothing is copied.
    CB_GPRS_EqualClick();
}

// --- enabled state and mirroring --------------------------------------------------------

void TPageGPRS::GPRS_EnableElements() {
    const bool on = RB_GPRS_ON->isChecked();
    const bool equal = CB_GPRS_Equal->isChecked();
    // The mode page hears of the on/off state here.
    m_mode.Mode_LockNoIP_GPRS_Enable(on);
    for (QGroupBox* group : {GB_GPRS_SIM1, GB_GPRS_SIM2, GB_GPRS_Servers1, GB_GPRS_Servers2}) {
        Set_Caption_Colour(group, on ? Caption_In_Use : Caption_Not_Used);
        group->setEnabled(on);
    }
    CB_GPRS_Equal->setEnabled(on);
    L_GPRS_Equal1->setEnabled(on);
    for (int s = 1; s <= 6; ++s)
        Server(s).Enable_Edits(on && (s <= Servers_Per_Sim || !equal));
}

void TPageGPRS::GPRS_EqualElements() {
    // Read from the off button, so it matches RB_GPRS_ON within the exclusive pair.
    const bool on = !RB_GPRS_OFF->isChecked();
    const bool equal = CB_GPRS_Equal->isChecked();
    Equal_Look(on, equal);
    if (!equal) return;
    T_ComDevice_Config& doc = Config();
    // SIM 1's rows are unloaded first, so the copy takes what the user typed, not older document
    // values.
    Unload_GPRS_Server(1);
    for (int n = 1; n <= Servers_Per_Sim; ++n) {
        doc.Set_GPRS_Server(2, n, doc.Get_GPRS_Server(1, n));
        doc.Set_GPRS_Port(2, n, doc.Get_GPRS_Port(1, n));
    }
    // SIM 2's rows are redrawn from the values just copied.
    Redraw_GPRS_Server(2);
}

// SIM 2's server set is greyed while it follows SIM 1.
void TPageGPRS::Equal_Look(bool On, bool Equal) {
    // With GPRS off, the server set keeps the state GPRS_EnableElements gave it.
    if (On) {
        GB_GPRS_Servers2->setEnabled(!Equal);
        Set_Caption_Colour(GB_GPRS_Servers2, Equal ? Caption_Not_Used : Caption_In_Use);
    }
    for (int s = Servers_Per_Sim + 1; s <= 6; ++s)
        Server(s).Enable_Edits(On && !Equal);
}

// --- handlers ---------------------------------------------------------------------------

void TPageGPRS::RB_GPRS_ActiveClick() {
    // Marks the on/off choice as made, so UnLoad_GPRS writes it.
    m_activeClicked = true;
    GPRS_EnableElements();
    GPRS_EqualElements();
}

void TPageGPRS::CB_GPRS_EqualClick() {
    GPRS_EqualElements();
}

void TPageGPRS::RB_GPRS_IP_ServerClick(QAbstractButton* Sender) {
    Server_Click(Sender);
}

void TPageGPRS::RB_GPRS_DNS_ServerClick(QAbstractButton* Sender) {
    Server_Click(Sender);
}

// With the servers equal, SIM 2's server follows the button chosen for SIM 1's.
void TPageGPRS::Server_Click(QAbstractButton* Sender) {
    const bool equal = CB_GPRS_Equal->isChecked();
    for (int s = 1; s <= 6; ++s) {
        TServerRow& row = Server(s);
        // The loop stops at the one row the clicked button belongs to.
        if (Sender != row.RB_IP && Sender != row.RB_DNS) continue;
        // A SIM 2 row clicked while equal keeps its edits as they are.
        if (!equal || s <= Servers_Per_Sim) row.Enable_Edits(true);
        // Row s + 3 takes the same IP-or-name choice as SIM 1's row s.
        if (equal && s <= Servers_Per_Sim) Server(s + Servers_Per_Sim).Set_IP(row.Is_IP());
        return;
    }
}

void TPageGPRS::Event_GPRS_ServerChange() {
    if (!CB_GPRS_Equal->isChecked()) return;
    // Copies into the controls only; the document changes on unload or when the box is ticked
    // again.
    for (int n = 1; n <= Servers_Per_Sim; ++n)
        Server(n + Servers_Per_Sim).Copy_Addresses_From(Server(n));
}

void TPageGPRS::Event_GPRS_PortChange() {
    if (!CB_GPRS_Equal->isChecked()) return;
    for (int n = 1; n <= Servers_Per_Sim; ++n)
        Server(n + Servers_Per_Sim).Copy_Port_From(Server(n));
}

void TPageGPRS::L_GPRS_Equal_Click() {
    // toggle() emits no clicked signal, so the handler is called by hand.
    CB_GPRS_Equal->toggle();
    CB_GPRS_EqualClick();
}
