/*
 * Builds the mode page: the SIM-card selection, the converter's modes, the guard device's modes
 * and the common modes, each a group whose rows come from a constant row table bound to document
 * getters and setters. When the model has no SIM mode, Create_ moves the converter, guard and
 * common groups onto the common page, and they are placed there under its password each time that
 * page reports Laid_Out. Create_ fixes the model-dependent captions and SMS items before binding
 * fields, so the bound rows draw into their final texts. Redraw_ and the handlers keep enablement
 * in step with the document, and m_lockNoIPTag remembers whether the arming box was last checked.
 */
#include "page_mode.h"

#include "comdeviceconfig.h"
#include "help.h"
#include "indic_rows.h"
#include "modelfacts.h"
#include "page_common.h"

#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

// The disarm caption depends on Disarm_Resets_Siren_Relays: it names either the relays in siren
// mode or the fire loops and siren.
QString Unlock_Caption() {
    return Disarm_Resets_Siren_Relays()
               ? u"При снятии сначала выполняется сброс реле с режимом \"сирена\""_s
               : u"При снятии сначала выполняется сброс пожарных шлейфов и сирены"_s;
}

// An 18 kHz panel is tested first and wins over the GPRS-only case, so such a panel always gets
// the caption that names the link to the UT.
QString Lock_Caption() {
    if (Is_18kHz_Panel()) return u"Запрещена постановка на охрану при отсутствии связи с УТ"_s;
    return Links_By_GPRS_Only()
               ? u"Запрещена постановка на охрану при отсутствии связи с пультом по GPRS"_s
               : u"Запрещена постановка на охрану при отсутствии связи с пультом"_s;
}

// A check box whose caption follows the model keeps its natural width.
void Set_Caption(QCheckBox* box, const QString& caption) {
    box->setText(caption);
    // Refitting after setText lets the box's width follow the new caption; otherwise a longer
    // caption would be clipped.
    Fit_Button(box);
}

namespace P = ParamId;
using namespace RowTable;

// Shown condition of the main-channel combo: the model needs both PK4 and the main channel.
bool Has_PK4_And_Main_Channel() {
    return Model_Has(P::PK4) && Model_Has(P::MasterIP);
}

// Drawn condition of the same combo: either Ethernet or the main channel is enough.
bool Has_LAN_Or_Main_Channel() {
    return Model_Has(P::LAN) || Model_Has(P::MasterIP);
}

// The SIM modes, their radio pair a row of the page's own. An empty number stores 0 here:
// the validation then reports it against its range.
constexpr auto SIM_Rows = std::to_array<TRow>({
    {.Stem = "Mode_SIM_CountConect",
     .Look = {.Caption = u"Число неудачных попыток связи перед переключением(1..20):",
              .Help = 211,
              .UpDown = true},
     .Param = P::CountConect,
     .Get = Get<&Doc::Get_CountConect>,
     .Set = Set<&Doc::Set_CountConect>,
     .Limit = &Doc::Get_CountConect_Limit},
    {.Stem = "Mode_SIMModeSelect", .Look = {.Kind = TKind::Hand}, .Param = P::SIM_Mode},
    {.Stem = "Mode_SIMDelay",
     .Look = {.Caption = u"Задержка возврата на основную SIM-карту (1..120):",
              .Unit = u" мин.",
              .Help = 213,
              .Max_Length = 3,
              .UpDown = true},
     .Param = P::SIM_Mode,
     .Get = Get<&Doc::Get_SIM_Delay>,
     .Set = Set<&Doc::Set_SIM_Delay>,
     .Limit = &Doc::Get_SIM_Delay_Limit},
    {.Stem = "Mode_SIM_Master",
     .Look = {.Kind = TKind::Combo,
              .Caption = u"Основная SIM-карта:",
              .Help = 214,
              .Width = 3,
              .Items = {u"1", u"2"}},
     .Param = P::SIM_Master,
     .Get = Get<&Doc::Get_SIM_Master>,
     .Set = Set<&Doc::Set_SIM_Master>,
     .First = 1},
});

// The captions of the disarm and arming boxes follow the model (Set_Captions).
constexpr auto Guard_Rows = std::to_array<TRow>({
    {.Stem = "Mode_UnlockMode",
     .Look = {.Kind = TKind::Check,
              .Caption = u"При снятии сначала выполняется сброс пожарных шлейфов и сирены",
              .Help = 221},
     .Param = P::UnlockMode,
     .Get = Get<&Doc::Get_Mode_UnlockMode>,
     .Set = Set<&Doc::Set_Mode_UnlockMode>},
    // Drawn and written back on every model; the setter ignores a model without it.
    {.Stem = "Mode_LockNoIP",
     .Look = {.Kind = TKind::Check,
              .Caption = u"Запрещена постановка на охрану при отсутствии связи с пультом",
              .Help = 223},
     .Param = P::LockNoIP,
     .Drawn = Always,
     .Get = Get<&Doc::Get_Mode_LockNoIP>,
     .Set = Set<&Doc::Set_Mode_LockNoIP>},
    {.Stem = "Mode_RadioKTS",
     .Look = {.Kind = TKind::Check,
              .Caption = u"Разрешено использование тревожной кнопки на радиобрелке",
              .Help = 222},
     .Param = P::RadioKTS,
     .Get = Get<&Doc::Get_Mode_RadioKTS>,
     .Set = Set<&Doc::Set_Mode_RadioKTS>},
});

// The SMS-control items follow the model (Set_SMS_Items).
constexpr auto Common_Rows = std::to_array<TRow>({
    {.Stem = "Mode_LogEnable",
     .Look = {.Kind = TKind::Check, .Caption = u"разрешено ведение LOG-файла", .Help = 231},
     .Param = P::LogEnable,
     .Get = Get<&Doc::Get_Mode_LogEnable>,
     .Set = Set<&Doc::Set_Mode_LogEnable>},
    {.Stem = "Mode_Accel",
     .Look = {.Kind = TKind::Track, .Caption = u"Датчик удара/наклона", .Help = 232, .Max = 5},
     .Param = P::Accel,
     .Get = Get<&Doc::Get_Mode_Accel>,
     .Set = Set<&Doc::Set_Mode_Accel>},
    // Drawn on models with Ethernet, written on models with the main channel; the setter
    // ignores a model without it.
    {.Stem = "Mode_MasterIP",
     .Look = {.Kind = TKind::Combo,
              .Caption = u"Тип ведущего канала",
              .Help = 233,
              .Items = {u"Ethernet", u"GPRS"}},
     .Param = P::MasterIP,
     .Shown = Has_PK4_And_Main_Channel,
     .Drawn = Has_LAN_Or_Main_Channel,
     .Get = Get<&Doc::Get_Mode_MasterIP>,
     .Set = Set<&Doc::Set_Mode_MasterIP>},
    {.Stem = "Mode_PowerOffMode",
     .Look = {.Kind = TKind::Combo,
              .Caption = u"Извещение о переходе на 'резерв' по",
              .Help = 234,
              .Items = {u"низкому уровню на входе РЕЗЕРВ", u"высокому уровню на входе РЕЗЕРВ"}},
     .Param = P::PowerOffMode,
     .Get = Get<&Doc::Get_Mode_PowerOffMode>,
     .Set = Set<&Doc::Set_Mode_PowerOffMode>},
    {.Stem = "Mode_RuleSMS",
     .Look = {.Kind = TKind::Combo,
              .Caption = u"Управление при помощи SMS",
              .Help = 235,
              .Items = {u"запрещено", u"только постановка/снятие", u"полное управление"}},
     .Param = P::SMS_Control,
     .Get = Get<&Doc::Get_SMS_Control>,
     .Set = Set<&Doc::Set_SMS_Control>},
    {.Stem = "Mode_TypeGSM",
     .Look = {.Kind = TKind::Check, .Caption = u"GSM-антенна внешняя", .Help = 236},
     .Param = P::TypeGSM,
     .Get = Get<&Doc::Get_Mode_TypeGSM>,
     .Set = Set<&Doc::Set_Mode_TypeGSM>},
    {.Stem = "Mode_TimeGSMOff",
     .Look = {.Kind = TKind::Combo,
              .Caption = u"Синхронизация времени по GSM",
              .Help = 237,
              .Items = {u"Разрешена", u"Запрещена"}},
     .Param = P::TimeGSMOff,
     .Get = Get<&Doc::Get_Mode_TimeGSMOff>,
     .Set = Set<&Doc::Set_Mode_TimeGSMOff>},
});

// Checked at compile time, so a duplicated stem or a row with no way to reach its value stops the
// build.
static_assert(Rows_Sound(SIM_Rows) && Rows_Sound(Guard_Rows) && Rows_Sound(Common_Rows),
              "Every row of a group has a stem of its own and says how it reaches its value");

} // namespace

// Fields are looked up by stem through Index_Of, so a stem renamed in a table must be renamed in
// the matching Row<T> call.
TPageMode::TPageMode(T_ComDevice_Config& Config, TPageCommon& Common, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      GB_Mode_ModeSIM(Make_Group(this, "GB_Mode_ModeSIM", u"Режим выбора SIM-карты:"_s, 210)),
      Mode_SIM_Rows(GB_Mode_ModeSIM, SIM_Rows), Mode_SIM_CountConect(Mode_SIM_Rows.Row<QLineEdit>(
                                                    Index_Of(SIM_Rows, "Mode_SIM_CountConect"))),
      L_Mode_SIMModeSelect(
          Make_Label(GB_Mode_ModeSIM, "L_Mode_SIMModeSelect", u"Режим выбора:"_s, 212)),
      RB_Mode_SIMRezerv(
          Make_Radio(GB_Mode_ModeSIM, "RB_Mode_SIMRezerv", u"резервированный"_s, 212)),
      RB_Mode_SIMSymmetr(Make_Radio(GB_Mode_ModeSIM, "RB_Mode_SIMSymmetr", u"симметричный"_s, 212)),
      Mode_SIMDelay(Mode_SIM_Rows.Row<QLineEdit>(Index_Of(SIM_Rows, "Mode_SIMDelay"))),
      Mode_SIM_Master(Mode_SIM_Rows.Row<QComboBox>(Index_Of(SIM_Rows, "Mode_SIM_Master"))),
      GB_Mode_KonvertDevice(
          Make_Group(this, "GB_Mode_KonvertDevice", u"Режимы функционирования конвертора"_s, 240)),
      Mode_DevMode(Combo_Row(GB_Mode_KonvertDevice, "Mode_DevMode",
                             {.Caption = u"Тип протокола контролируемого прибора"_s,
                              .Help = 241,
                              .Items = {u"не выбран"_s, u"18кГц"_s, u"ContactID"_s}})),
      Mode_Type18kHz(Combo_Row(GB_Mode_KonvertDevice, "Mode_Type18kHz",
                               {.Caption = u"Протокол прибора, использующего 18кГц"_s,
                                .Help = 242,
                                .Items = {u"Вельмо"_s, u"Тирен (Мелон-3/6, Тирен-3)"_s}})),
      GB_Mode_GuardDevice(Make_Group(this, "GB_Mode_GuardDevice",
                                     u"Режимы функционирования охранного прибора"_s, 220)),
      Mode_Guard_Rows(GB_Mode_GuardDevice, Guard_Rows),
      Mode_UnlockMode(Mode_Guard_Rows.Row<QCheckBox>(Index_Of(Guard_Rows, "Mode_UnlockMode"))),
      Mode_LockNoIP(Mode_Guard_Rows.Row<QCheckBox>(Index_Of(Guard_Rows, "Mode_LockNoIP"))),
      Mode_RadioKTS(Mode_Guard_Rows.Row<QCheckBox>(Index_Of(Guard_Rows, "Mode_RadioKTS"))),
      GB_Mode_Common(Make_Group(this, "GB_Mode_Common", u"Общие режимы"_s, 230)),
      Mode_Common_Rows(GB_Mode_Common, Common_Rows),
      Mode_LogEnable(Mode_Common_Rows.Row<QCheckBox>(Index_Of(Common_Rows, "Mode_LogEnable"))),
      Mode_Accel(Mode_Common_Rows.Row<QSlider>(Index_Of(Common_Rows, "Mode_Accel"))),
      Mode_MasterIP(Mode_Common_Rows.Row<QComboBox>(Index_Of(Common_Rows, "Mode_MasterIP"))),
      Mode_PowerOffMode(
          Mode_Common_Rows.Row<QComboBox>(Index_Of(Common_Rows, "Mode_PowerOffMode"))),
      Mode_RuleSMS(Mode_Common_Rows.Row<QComboBox>(Index_Of(Common_Rows, "Mode_RuleSMS"))),
      Mode_TypeGSM(Mode_Common_Rows.Row<QCheckBox>(Index_Of(Common_Rows, "Mode_TypeGSM"))),
      Mode_TimeGSMOff(Mode_Common_Rows.Row<QComboBox>(Index_Of(Common_Rows, "Mode_TimeGSMOff"))),
      m_common(Common) {
    setObjectName(u"Page_Mode"_s);
    Help::Set_Hint(this, 200);
    {
        // Blocking signals sets the protocol combo to "не выбран" quietly, and the next call
        // disables the 18 kHz row to match index 0.
        const QSignalBlocker blocker(Mode_DevMode.Edit);
        Mode_DevMode.Edit->setCurrentIndex(0);
    }
    Mode_Type18kHz_Enable(false);
    // The SIM-mode row is a Hand row: its edit, caption and second button are the page's own
    // radios and label, adopted here into the row table.
    Mode_SIM_Rows.Adopt(Index_Of(SIM_Rows, "Mode_SIMModeSelect"),
                        {.Edit = RB_Mode_SIMRezerv, .Caption = L_Mode_SIMModeSelect},
                        {RB_Mode_SIMSymmetr});
    // Runs after Adopt, so the adopted radios are already in the table when the tab order is set.
    Mode_SIM_Rows.Order_Tabs();
    Set_Caption(Mode_UnlockMode.Edit, Unlock_Caption());
    Set_Caption(Mode_LockNoIP.Edit, Lock_Caption());
    // No model shows the converter's modes, and nothing of them is stored.
    Own({Mode_DevMode.Edit, Mode_Type18kHz.Edit});
    // The page is never narrower than the failed-attempts row needs, plus 40 pixels.
    Set_Minimum_Width(Natural_Width(Mode_SIM_CountConect) + 40);
    Tracker().Watch_Children(this);
    // The filter makes a focus-in on either radio reach eventFilter, which enables or disables the
    // return delay.
    for (QRadioButton* button : {RB_Mode_SIMSymmetr, RB_Mode_SIMRezerv})
        button->installEventFilter(this);
    connect(Mode_DevMode.Edit, &QComboBox::activated, this, [this] { CB_Mode_DevMode_Change(); });
    connect(Mode_Accel.Edit, &QSlider::valueChanged, this, [this] { TB_Mode_AccelChange(); });
    // A click on either box refreshes m_lockNoIPTag from the arming box's current state.
    for (QCheckBox* box : {Mode_LockNoIP.Edit, Mode_RadioKTS.Edit})
        connect(box, &QCheckBox::clicked, this, [this] { CB_Mode_LockNoIPClick(); });
    // Each time the common page lays itself out, the moved groups are placed on it again;
    // Place_On_Common does nothing while they stay on this page.
    connect(&m_common, &TPageCommon::Laid_Out, this, [this] { Place_On_Common(); });
}

// --- building ---------------------------------------------------------------------------

void TPageMode::Create_() {
    // Only the SIM group always stays here; without SIM_Mode the other three groups go to the
    // common page.
    Move_Groups(Model_Has(ParamId::SIM_Mode) ? static_cast<QWidget*>(this) : &m_common);
    Set_Captions();
    Set_SMS_Items();
    Bind_Fields();
    // Layout is requested first, then the groups are placed at once in case they now sit on the
    // common page.
    Request_Lay_Out();
    Place_On_Common();
}

// Moving a group hides it; its builder shows it again where it now stands.
void TPageMode::Move_Groups(QWidget* page) {
    for (QGroupBox* group : {GB_Mode_KonvertDevice, GB_Mode_GuardDevice, GB_Mode_Common})
        if (group->parentWidget() != page) group->setParent(page);
}

bool TPageMode::On_Common_Page() const {
    // Move_Groups moves all three groups together, so the common group's parent tells where each
    // of them is.
    return GB_Mode_Common->parentWidget() == &m_common;
}

void TPageMode::Set_Captions() {
    Set_Caption(Mode_UnlockMode.Edit, Unlock_Caption());
    Set_Caption(Mode_LockNoIP.Edit, Lock_Caption());
    // The arming box's help is topic 224 on PK4 models and 223 on every other model.
    Help::Set_Hint(Mode_LockNoIP.Edit, Model_Has(ParamId::PK4) ? 224 : 223);
}

// The small transmitters only allow or forbid control by SMS.
void TPageMode::Set_SMS_Items() {
    QComboBox* sms = Mode_RuleSMS.Edit;
    if (Is_Small_Transmitter())
        Set_Items(sms, {u"запрещено"_s, u"разрешено"_s});
    else
        Set_Items(sms, {u"запрещено"_s, u"только постановка/снятие"_s, u"полное управление"_s});
    const QSignalBlocker blocker(sms);
    // The last item is selected quietly: for example index 1, "разрешено", on a small transmitter,
    // and index 2, "полное управление", otherwise.
    sms->setCurrentIndex(sms->count() - 1);
}

// The SIM mode's radio pair is the page's own row: choosing it enables the return delay.
void TPageMode::Bind_Fields() {
    // Clearing first keeps bindings from an earlier Create_ for another model from surviving next
    // to the new ones.
    Fields().Clear();
    const bool sims = Model_Has(ParamId::SIM_Mode);
    Bind_Rows(Mode_SIM_Rows, sims);
    // The radio pair is bound only with the SIM rows; the symmetric button stores 1 and the
    // reserve button stores 2.
    if (sims)
        Bind_Radio(ParamId::SIM_Mode, RB_Mode_SIMSymmetr, 1, RB_Mode_SIMRezerv, 2,
                   &Doc::Get_SIM_Mode, &Doc::Set_SIM_Mode, L_Mode_SIMModeSelect);
    Bind_Rows(Mode_Guard_Rows, Guard_Shown());
    // The common rows are bound without a flag: each row's own Shown and Drawn predicates decide.
    Bind_Rows(Mode_Common_Rows);
}

// Hidden only without the arming box, the relays and the panic button, as designed.
bool TPageMode::Guard_Shown() const {
    // A model with any one of the three parameters shows the guard group.
    return Model_Has(ParamId::LockNoIP) || Model_Has(ParamId::Rele) || Model_Has(ParamId::RadioKTS);
}

// --- layout -----------------------------------------------------------------------------

void TPageMode::Lay_Out() {
    // The converter group is built hidden on every layout, whichever page holds the other groups.
    Create_Mode_Konvert(false, 0, 0);
    if (On_Common_Page()) {
        // On the common page the SIM group is hidden here, and Place_On_Common lays out the moved
        // groups.
        Create_Mode_SIM(false, 0, 0);
        return;
    }
    const int W = width();
    // The SIM group starts 5 pixels from the top, and the guard and common groups follow from the
    // value its builder returns.
    Place_Groups(Create_Mode_SIM(true, 5, W), W);
    // The page's minimum width is taken from the fixed widths of the three groups it holds.
    Fit_Minimum(Fixed_Width({GB_Mode_ModeSIM, GB_Mode_GuardDevice, GB_Mode_Common}));
}

// Under the password of the common page, as wide as that page's groups; below the channel
// check when the page has one, rather than over it.
void TPageMode::Place_On_Common() {
    if (!On_Common_Page()) return;
    const QLineEdit* password = m_common.Common_Password.Edit;
    // The bottom of the password edit, mapped into the common page's coordinates, plus a 5-pixel
    // gap.
    const int below = password->mapTo(&m_common, QPoint(0, password->height())).y() + 5;
    // Taking the larger value puts the groups below the page's channel check when that reaches
    // lower than the password.
    Place_Groups(std::max(below, m_common.Groups_Bottom()), m_common.Groups_Width());
    m_common.Fit_Minimum(Fixed_Width({GB_Mode_GuardDevice, GB_Mode_Common}));
}

int TPageMode::Place_Groups(int y, int Width) {
    // Each group starts 5 pixels below the running y, and y then grows by what that group's
    // builder returns.
    y += Create_Mode_Guard(true, y + 5, Width);
    return y + Create_Mode_Common(true, y + 5, Width);
}

// The radio pair on one line after the caption column, the symmetric mode beside the reserve.
int TPageMode::Create_Mode_SIM(bool Show, int Top, int Width) {
    return Build_Group(GB_Mode_ModeSIM, Show, Top, Width, [this](int) {
        const int column = Mode_SIM_Rows.Caption_Column();
        TRowStack stack = TRowStack::Column(column);
        // The callback sets the caption and the reserve radio on one row, then moves the row stack
        // down by what Place_Row returns.
        Mode_SIM_Rows.Stack(stack, [this, column](std::size_t, TRowStack& rows) {
            rows.Skip(Place_Row(10, rows.Y(), -(column + RB_Mode_SIMRezerv->width()), nullptr,
                                L_Mode_SIMModeSelect, nullptr, RB_Mode_SIMRezerv, nullptr));
            // The symmetric radio sits 20 pixels right of the reserve radio, on the same y.
            RB_Mode_SIMSymmetr->move(RB_Mode_SIMRezerv->geometry().right() + 20,
                                     RB_Mode_SIMRezerv->y());
        });
        return stack.Height();
    });
}

// Never shown: no model has the converter's modes.
int TPageMode::Create_Mode_Konvert(bool Show, int Top, int Width) {
    return Build_Group(GB_Mode_KonvertDevice, Show, Top, Width, [this](int) {
        // Both converter rows share a single caption column, so their edits line up.
        TRowStack stack = TRowStack::Column(Caption_Column(Mode_DevMode, Mode_Type18kHz));
        stack.Add(Mode_DevMode);
        stack.Add(Mode_Type18kHz);
        return stack.Height();
    });
}

int TPageMode::Create_Mode_Guard(bool Show, int Top, int Width) {
    // The group is shown only when the caller asks for it and the model has a guard parameter.
    return Build_Group(GB_Mode_GuardDevice, Show && Guard_Shown(), Top, Width, [this](int) {
        TRowStack stack(0);
        Mode_Guard_Rows.Stack(stack);
        return stack.Height();
    });
}

int TPageMode::Create_Mode_Common(bool Show, int Top, int Width) {
    return Build_Group(GB_Mode_Common, Show, Top, Width, [this](int) {
        TRowStack stack = TRowStack::Column(Mode_Common_Rows.Caption_Column());
        Mode_Common_Rows.Stack(stack);
        return stack.Height();
    });
}

// --- document to controls ---------------------------------------------------------------

void TPageMode::Redraw_() {
    // The base redraw fills the bound controls first; the enablement below reads their drawn
    // state.
    T_Page::Redraw_();
    T_ComDevice_Config& doc = Config();
    // For example, a document in reserve mode checks the reserve radio, and the return delay is
    // enabled.
    if (Model_Has(ParamId::SIM_Mode)) Enable_SIM_Delay(RB_Mode_SIMRezerv->isChecked());
    // The tag starts from the document; user clicks update it later.
    m_lockNoIPTag = doc.Get_Mode_LockNoIP() ? 1 : 0;
    // On PK4 models the rule follows whether GPRS is on; other models pass true.
    Mode_LockNoIP_GPRS_Enable(Model_Has(ParamId::PK4) ? doc.Get_GPRS_On() : true);
    // LAN models call the rule a second time with the LAN state: a tag of 1 and a LAN mode other
    // than 0 check the box even when GPRS is off.
    if (Model_Has(ParamId::LAN)) Mode_LockNoIP_LAN_Enable(doc.Get_LAN_Mode() != 0);
    TB_Mode_AccelChange();
}

// --- handlers ---------------------------------------------------------------------------

void TPageMode::TB_Mode_AccelChange() {
    // The unit label shows the text for the slider's level, 0 to 5.
    Mode_Accel.Unit->setText(Indic::Level_Text(Mode_Accel.Edit->value()));
}

void TPageMode::CB_Mode_DevMode_Change() {
    // Index 1 is "18кГц", the only protocol with a type to choose.
    Mode_Type18kHz_Enable(Mode_DevMode.Edit->currentIndex() == 1);
}

void TPageMode::Mode_Type18kHz_Enable(bool Enable) {
    Enable_Row(Mode_Type18kHz, Enable);
}

void TPageMode::CB_Mode_LockNoIPClick() {
    m_lockNoIPTag = Mode_LockNoIP.Edit->isChecked() ? 1 : 0;
}

void TPageMode::Mode_LockNoIP_GPRS_Enable(bool GPRSOn) {
    Mode_LockNoIP_Enable(GPRSOn);
}

void TPageMode::Mode_LockNoIP_LAN_Enable(bool LANOn) {
    Mode_LockNoIP_Enable(LANOn);
}

// The one rule behind both channels' calls.
void TPageMode::Mode_LockNoIP_Enable(bool On) {
    QCheckBox* box = Mode_LockNoIP.Edit;
    // The box is checked quietly only when its channel is on and the tag is 1, and it is left as
    // it is otherwise.
    if (On && m_lockNoIPTag != 0) {
        const QSignalBlocker blocker(box);
        box->setChecked(true);
    }
    // The box is enabled in each case, whatever the channel state.
    box->setEnabled(true);
}

void TPageMode::RB_Mode_SIMSymmetrEnter() {
    RB_Mode_SIM_Select(0);
}

void TPageMode::RB_Mode_SIMRezervEnter() {
    RB_Mode_SIM_Select(1);
}

void TPageMode::RB_Mode_SIM_Select(int Flag) {
    // Flag 0 comes from the symmetric radio and disables the delay; 1 comes from the reserve radio
    // and enables it.
    Enable_SIM_Delay(Flag != 0);
    // The main SIM row is enabled under either mode.
    Enable_Row(Mode_SIM_Master, true);
}

// The return delay matters only in the reserve mode.
void TPageMode::Enable_SIM_Delay(bool Enable) {
    Enable_Row(Mode_SIMDelay, Enable);
}

bool TPageMode::eventFilter(QObject* watched, QEvent* event) {
    // Only focus-in events act here; every event still goes on to the base filter, whose result is
    // returned.
    if (event->type() == QEvent::FocusIn) {
        if (watched == RB_Mode_SIMSymmetr) RB_Mode_SIMSymmetrEnter();
        if (watched == RB_Mode_SIMRezerv) RB_Mode_SIMRezervEnter();
    }
    return T_Page::eventFilter(watched, event);
}
