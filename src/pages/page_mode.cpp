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

QString Unlock_Caption() {
    return Disarm_Resets_Siren_Relays()
               ? u"При снятии сначала выполняется сброс реле с режимом \"сирена\""_s
               : u"При снятии сначала выполняется сброс пожарных шлейфов и сирены"_s;
}

QString Lock_Caption() {
    if (Is_18kHz_Panel()) return u"Запрещена постановка на охрану при отсутствии связи с УТ"_s;
    return Links_By_GPRS_Only()
               ? u"Запрещена постановка на охрану при отсутствии связи с пультом по GPRS"_s
               : u"Запрещена постановка на охрану при отсутствии связи с пультом"_s;
}

// A check box whose caption follows the model keeps its natural width.
void Set_Caption(QCheckBox* box, const QString& caption) {
    box->setText(caption);
    Fit_Button(box);
}

} // namespace

TPageMode::TPageMode(T_ComDevice_Config& Config, TPageCommon& Common, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      GB_Mode_ModeSIM(Make_Group(this, "GB_Mode_ModeSIM", u"Режим выбора SIM-карты:"_s, 210)),
      Mode_SIM_CountConect(
          Edit_Row(GB_Mode_ModeSIM, "Mode_SIM_CountConect",
                   {.Caption = u"Число неудачных попыток связи перед переключением(1..20):"_s,
                    .Help = 211,
                    .UpDown = true})),
      L_Mode_SIMModeSelect(
          Make_Label(GB_Mode_ModeSIM, "L_Mode_SIMModeSelect", u"Режим выбора:"_s, 212)),
      RB_Mode_SIMRezerv(
          Make_Radio(GB_Mode_ModeSIM, "RB_Mode_SIMRezerv", u"резервированный"_s, 212)),
      RB_Mode_SIMSymmetr(Make_Radio(GB_Mode_ModeSIM, "RB_Mode_SIMSymmetr", u"симметричный"_s, 212)),
      Mode_SIMDelay(Edit_Row(GB_Mode_ModeSIM, "Mode_SIMDelay",
                             {.Caption = u"Задержка возврата на основную SIM-карту (1..120):"_s,
                              .Unit = u" мин."_s,
                              .Help = 213,
                              .Max_Length = 3,
                              .UpDown = true})),
      Mode_SIM_Master(Combo_Row(GB_Mode_ModeSIM, "Mode_SIM_Master",
                                {.Caption = u"Основная SIM-карта:"_s,
                                 .Help = 214,
                                 .Items = {u"1"_s, u"2"_s},
                                 .Width = 3})),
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
      Mode_UnlockMode(Check_Row(GB_Mode_GuardDevice, "Mode_UnlockMode",
                                {.Caption = Unlock_Caption(), .Help = 221})),
      Mode_LockNoIP(Check_Row(GB_Mode_GuardDevice, "Mode_LockNoIP",
                              {.Caption = Lock_Caption(), .Help = 223})),
      Mode_RadioKTS(Check_Row(
          GB_Mode_GuardDevice, "Mode_RadioKTS",
          {.Caption = u"Разрешено использование тревожной кнопки на радиобрелке"_s, .Help = 222})),
      GB_Mode_Common(Make_Group(this, "GB_Mode_Common", u"Общие режимы"_s, 230)),
      Mode_LogEnable(Check_Row(GB_Mode_Common, "Mode_LogEnable",
                               {.Caption = u"разрешено ведение LOG-файла"_s, .Help = 231})),
      Mode_Accel(Track_Row(GB_Mode_Common, "Mode_Accel",
                           {.Caption = u"Датчик удара/наклона"_s, .Help = 232, .Max = 5})),
      Mode_MasterIP(Combo_Row(
          GB_Mode_Common, "Mode_MasterIP",
          {.Caption = u"Тип ведущего канала"_s, .Help = 233, .Items = {u"Ethernet"_s, u"GPRS"_s}})),
      Mode_PowerOffMode(Combo_Row(
          GB_Mode_Common, "Mode_PowerOffMode",
          {.Caption = u"Извещение о переходе на 'резерв' по"_s,
           .Help = 234,
           .Items = {u"низкому уровню на входе РЕЗЕРВ"_s, u"высокому уровню на входе РЕЗЕРВ"_s}})),
      Mode_RuleSMS(Combo_Row(
          GB_Mode_Common, "Mode_RuleSMS",
          {.Caption = u"Управление при помощи SMS"_s,
           .Help = 235,
           .Items = {u"запрещено"_s, u"только постановка/снятие"_s, u"полное управление"_s}})),
      Mode_TypeGSM(Check_Row(GB_Mode_Common, "Mode_TypeGSM",
                             {.Caption = u"GSM-антенна внешняя"_s, .Help = 236})),
      Mode_TimeGSMOff(Combo_Row(GB_Mode_Common, "Mode_TimeGSMOff",
                                {.Caption = u"Синхронизация времени по GSM"_s,
                                 .Help = 237,
                                 .Items = {u"Разрешена"_s, u"Запрещена"_s}})),
      m_common(Common) {
    setObjectName(u"Page_Mode"_s);
    Help::Set_Hint(this, 200);
    {
        const QSignalBlocker blocker(Mode_DevMode.Edit);
        Mode_DevMode.Edit->setCurrentIndex(0);
    }
    Mode_Type18kHz_Enable(false);
    // No model shows the converter's modes, and nothing of them is stored.
    Own({Mode_DevMode.Edit, Mode_Type18kHz.Edit});
    Set_Minimum_Width(Natural_Width(Mode_SIM_CountConect) + 40);
    Tracker().Watch_Children(this);
    for (QRadioButton* button : {RB_Mode_SIMSymmetr, RB_Mode_SIMRezerv})
        button->installEventFilter(this);
    connect(Mode_DevMode.Edit, &QComboBox::activated, this, [this] { CB_Mode_DevMode_Change(); });
    connect(Mode_Accel.Edit, &QSlider::valueChanged, this, [this] { TB_Mode_AccelChange(); });
    for (QCheckBox* box : {Mode_LockNoIP.Edit, Mode_RadioKTS.Edit})
        connect(box, &QCheckBox::clicked, this, [this] { CB_Mode_LockNoIPClick(); });
    connect(&m_common, &TPageCommon::Laid_Out, this, [this] { Place_On_Common(); });
}

// --- building ---------------------------------------------------------------------------

void TPageMode::Create_() {
    Move_Groups(Model_Has(ParamId::SIM_Mode) ? static_cast<QWidget*>(this) : &m_common);
    Set_Captions();
    Set_SMS_Items();
    Bind_Fields();
    Request_Lay_Out();
    Place_On_Common();
}

// Moving a group hides it; its builder shows it again where it now stands.
void TPageMode::Move_Groups(QWidget* page) {
    for (QGroupBox* group : {GB_Mode_KonvertDevice, GB_Mode_GuardDevice, GB_Mode_Common})
        if (group->parentWidget() != page) group->setParent(page);
}

bool TPageMode::On_Common_Page() const {
    return GB_Mode_Common->parentWidget() == &m_common;
}

void TPageMode::Set_Captions() {
    Set_Caption(Mode_UnlockMode.Edit, Unlock_Caption());
    Set_Caption(Mode_LockNoIP.Edit, Lock_Caption());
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
    sms->setCurrentIndex(sms->count() - 1);
}

// Empty number edits store 0 here: the validation then reports them against their range.
void TPageMode::Bind_Fields() {
    Fields().Clear();
    if (Model_Has(ParamId::SIM_Mode)) {
        Bind_Int(ParamId::CountConect, Mode_SIM_CountConect, &Doc::Get_CountConect,
                 &Doc::Set_CountConect, &Doc::Get_CountConect_Limit);
        Bind_Radio(ParamId::SIM_Mode, RB_Mode_SIMSymmetr, 1, RB_Mode_SIMRezerv, 2,
                   &Doc::Get_SIM_Mode, &Doc::Set_SIM_Mode, L_Mode_SIMModeSelect);
        Bind_Int(ParamId::SIM_Mode, Mode_SIMDelay, &Doc::Get_SIM_Delay, &Doc::Set_SIM_Delay,
                 &Doc::Get_SIM_Delay_Limit);
        Bind_Combo(ParamId::SIM_Master, Mode_SIM_Master, &Doc::Get_SIM_Master, &Doc::Set_SIM_Master,
                   1);
    }
    if (Model_Has(ParamId::SMS_Control))
        Bind_Combo(ParamId::SMS_Control, Mode_RuleSMS, &Doc::Get_SMS_Control,
                   &Doc::Set_SMS_Control);
    if (Model_Has(ParamId::UnlockMode))
        Bind_Check(ParamId::UnlockMode, Mode_UnlockMode, &Doc::Get_Mode_UnlockMode,
                   &Doc::Set_Mode_UnlockMode);
    // Drawn and written back on every model; the setter ignores a model without it.
    Bind_Check(ParamId::LockNoIP, Mode_LockNoIP, &Doc::Get_Mode_LockNoIP, &Doc::Set_Mode_LockNoIP)
        .Shown(Model_Has(ParamId::LockNoIP));
    if (Model_Has(ParamId::RadioKTS))
        Bind_Check(ParamId::RadioKTS, Mode_RadioKTS, &Doc::Get_Mode_RadioKTS,
                   &Doc::Set_Mode_RadioKTS);
    if (Model_Has(ParamId::LogEnable))
        Bind_Check(ParamId::LogEnable, Mode_LogEnable, &Doc::Get_Mode_LogEnable,
                   &Doc::Set_Mode_LogEnable);
    // Drawn on models with Ethernet, written on models with the main channel; the setter
    // ignores a model without it.
    if (Model_Has(ParamId::LAN) || Model_Has(ParamId::MasterIP))
        Bind_Combo(ParamId::MasterIP, Mode_MasterIP, &Doc::Get_Mode_MasterIP,
                   &Doc::Set_Mode_MasterIP)
            .Shown(Model_Has(ParamId::PK4) && Model_Has(ParamId::MasterIP));
    if (Model_Has(ParamId::PowerOffMode))
        Bind_Combo(ParamId::PowerOffMode, Mode_PowerOffMode, &Doc::Get_Mode_PowerOffMode,
                   &Doc::Set_Mode_PowerOffMode);
    if (Model_Has(ParamId::Accel))
        Bind_Track(ParamId::Accel, Mode_Accel, &Doc::Get_Mode_Accel, &Doc::Set_Mode_Accel);
    if (Model_Has(ParamId::TypeGSM))
        Bind_Check(ParamId::TypeGSM, Mode_TypeGSM, &Doc::Get_Mode_TypeGSM, &Doc::Set_Mode_TypeGSM);
    if (Model_Has(ParamId::TimeGSMOff))
        Bind_Combo(ParamId::TimeGSMOff, Mode_TimeGSMOff, &Doc::Get_Mode_TimeGSMOff,
                   &Doc::Set_Mode_TimeGSMOff);
}

// --- layout -----------------------------------------------------------------------------

void TPageMode::Lay_Out() {
    Create_Mode_Konvert(false, 0, 0);
    if (On_Common_Page()) {
        Create_Mode_SIM(false, 0, 0);
        return;
    }
    const int W = width();
    Place_Groups(Create_Mode_SIM(true, 5, W), W);
    Fit_Minimum(Fixed_Width({GB_Mode_ModeSIM, GB_Mode_GuardDevice, GB_Mode_Common}));
}

// Under the password of the common page, as wide as that page's groups; below the channel
// check when the page has one, rather than over it.
void TPageMode::Place_On_Common() {
    if (!On_Common_Page()) return;
    const QLineEdit* password = m_common.Common_Password.Edit;
    const int below = password->mapTo(&m_common, QPoint(0, password->height())).y() + 5;
    Place_Groups(std::max(below, m_common.Groups_Bottom()), m_common.Groups_Width());
    m_common.Fit_Minimum(Fixed_Width({GB_Mode_GuardDevice, GB_Mode_Common}));
}

int TPageMode::Place_Groups(int y, int Width) {
    y += Create_Mode_Guard(true, y + 5, Width);
    return y + Create_Mode_Common(true, y + 5, Width);
}

int TPageMode::Create_Mode_SIM(bool Show, int Top, int Width) {
    return Build_Group(GB_Mode_ModeSIM, Show, Top, Width, [this](int) {
        const int column =
            std::max(Caption_Column(Mode_SIM_CountConect, Mode_SIMDelay, Mode_SIM_Master),
                     Caption_Width(L_Mode_SIMModeSelect));
        TRowStack stack = TRowStack::Column(column);
        stack.Add(Mode_SIM_CountConect);
        stack.Skip(Place_Row(10, stack.Y(), -(column + RB_Mode_SIMRezerv->width()), nullptr,
                             L_Mode_SIMModeSelect, nullptr, RB_Mode_SIMRezerv, nullptr));
        RB_Mode_SIMSymmetr->move(RB_Mode_SIMRezerv->geometry().right() + 20,
                                 RB_Mode_SIMRezerv->y());
        stack.Add(Mode_SIMDelay);
        stack.Add(Mode_SIM_Master);
        return stack.Height();
    });
}

// Never shown: no model has the converter's modes.
int TPageMode::Create_Mode_Konvert(bool Show, int Top, int Width) {
    return Build_Group(GB_Mode_KonvertDevice, Show, Top, Width, [this](int) {
        TRowStack stack = TRowStack::Column(Caption_Column(Mode_DevMode, Mode_Type18kHz));
        stack.Add(Mode_DevMode);
        stack.Add(Mode_Type18kHz);
        return stack.Height();
    });
}

// Hidden only without the arming box, the relays and the panic button, as designed.
int TPageMode::Create_Mode_Guard(bool Show, int Top, int Width) {
    const bool any =
        Model_Has(ParamId::LockNoIP) || Model_Has(ParamId::Rele) || Model_Has(ParamId::RadioKTS);
    return Build_Group(GB_Mode_GuardDevice, Show && any, Top, Width, [this](int) {
        TRowStack stack(0);
        stack.Add(Mode_UnlockMode, Model_Has(ParamId::UnlockMode));
        stack.Add(Mode_LockNoIP, Model_Has(ParamId::LockNoIP));
        stack.Add(Mode_RadioKTS, Model_Has(ParamId::RadioKTS));
        return stack.Height();
    });
}

int TPageMode::Create_Mode_Common(bool Show, int Top, int Width) {
    return Build_Group(GB_Mode_Common, Show, Top, Width, [this](int) {
        TRowStack stack = TRowStack::Column(Caption_Column(
            Mode_Accel, Mode_MasterIP, Mode_PowerOffMode, Mode_RuleSMS, Mode_TimeGSMOff));
        stack.Add(Mode_LogEnable, Model_Has(ParamId::LogEnable));
        stack.Add(Mode_Accel, Model_Has(ParamId::Accel));
        stack.Add(Mode_MasterIP, Model_Has(ParamId::PK4) && Model_Has(ParamId::MasterIP));
        stack.Add(Mode_PowerOffMode, Model_Has(ParamId::PowerOffMode));
        stack.Add(Mode_RuleSMS, Model_Has(ParamId::SMS_Control));
        stack.Add(Mode_TypeGSM, Model_Has(ParamId::TypeGSM));
        stack.Add(Mode_TimeGSMOff, Model_Has(ParamId::TimeGSMOff));
        return stack.Height();
    });
}

// --- document to controls ---------------------------------------------------------------

void TPageMode::Redraw_() {
    T_Page::Redraw_();
    T_ComDevice_Config& doc = Config();
    if (Model_Has(ParamId::SIM_Mode)) Enable_SIM_Delay(RB_Mode_SIMRezerv->isChecked());
    m_lockNoIPTag = doc.Get_Mode_LockNoIP() ? 1 : 0;
    Mode_LockNoIP_GPRS_Enable(Model_Has(ParamId::PK4) ? doc.Get_GPRS_On() : true);
    if (Model_Has(ParamId::LAN)) Mode_LockNoIP_LAN_Enable(doc.Get_LAN_Mode() != 0);
    TB_Mode_AccelChange();
}

// --- handlers ---------------------------------------------------------------------------

void TPageMode::TB_Mode_AccelChange() {
    Mode_Accel.Unit->setText(Indic::Level_Text(Mode_Accel.Edit->value()));
}

void TPageMode::CB_Mode_DevMode_Change() {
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
    if (On && m_lockNoIPTag != 0) {
        const QSignalBlocker blocker(box);
        box->setChecked(true);
    }
    box->setEnabled(true);
}

void TPageMode::RB_Mode_SIMSymmetrEnter() {
    RB_Mode_SIM_Select(0);
}

void TPageMode::RB_Mode_SIMRezervEnter() {
    RB_Mode_SIM_Select(1);
}

void TPageMode::RB_Mode_SIM_Select(int Flag) {
    Enable_SIM_Delay(Flag != 0);
    Enable_Row(Mode_SIM_Master, true);
}

// The return delay matters only in the reserve mode.
void TPageMode::Enable_SIM_Delay(bool Enable) {
    Enable_Row(Mode_SIMDelay, Enable);
}

bool TPageMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == RB_Mode_SIMSymmetr) RB_Mode_SIMSymmetrEnter();
        if (watched == RB_Mode_SIMRezerv) RB_Mode_SIMRezervEnter();
    }
    return T_Page::eventFilter(watched, event);
}
