#pragma once

#include "page.h"

class QGroupBox;
class QRadioButton;
class TPageCommon;

// The mode page: how the device chooses between its SIM cards, its guard modes and its
// common modes. On models without SIM modes the page itself is hidden and its guard and
// common groups stand on the common page under the password; they come back with the SIM
// modes.
class TPageMode final : public T_Page {
    Q_OBJECT

public:
    TPageMode(T_ComDevice_Config& Config, TPageCommon& Common, QWidget* parent = nullptr);

    void Create_() override;
    void Redraw_() override;

    // The group builders: Show, Top and Width as Build_Group; each answers its height.
    int Create_Mode_SIM(bool Show, int Top, int Width);
    int Create_Mode_Konvert(bool Show, int Top, int Width);
    int Create_Mode_Guard(bool Show, int Top, int Width);
    int Create_Mode_Common(bool Show, int Top, int Width);

    // The accelerometer's value label follows the bar.
    void TB_Mode_AccelChange();
    // The converter's 18 kHz protocol is offered only with the "18кГц" device protocol.
    void CB_Mode_DevMode_Change();
    void Mode_Type18kHz_Enable(bool Enable);
    // A click on the arming box or on the panic button box: the arming box's memory takes
    // its tick.
    void CB_Mode_LockNoIPClick();
    // Called by the GPRS and Ethernet pages when their channel is switched on or off: with
    // the channel on, the arming box gets back the tick its memory holds; it is never
    // unticked here and always ends enabled.
    void Mode_LockNoIP_GPRS_Enable(bool GPRSOn);
    void Mode_LockNoIP_LAN_Enable(bool LANOn);
    // The tick the user or the document last gave the arming box (1 ticked, 0 not).
    int LockNoIP_Tag() const { return m_lockNoIPTag; }
    // Entering a SIM mode button: 0 symmetric, 1 reserve.
    void RB_Mode_SIMSymmetrEnter();
    void RB_Mode_SIMRezervEnter();
    void RB_Mode_SIM_Select(int Flag);

    // Whether the guard and common groups stand on the common page now.
    bool On_Common_Page() const;

    // Each group's rows come from its table; the members below name some of them.
    QGroupBox* const GB_Mode_ModeSIM;
    TRowTable Mode_SIM_Rows;
    const TEditRow Mode_SIM_CountConect;
    QLabel* const L_Mode_SIMModeSelect;
    QRadioButton* const RB_Mode_SIMRezerv;
    QRadioButton* const RB_Mode_SIMSymmetr;
    const TEditRow Mode_SIMDelay;
    const TComboRow Mode_SIM_Master;
    QGroupBox* const GB_Mode_KonvertDevice;
    const TComboRow Mode_DevMode;
    const TComboRow Mode_Type18kHz;
    QGroupBox* const GB_Mode_GuardDevice;
    TRowTable Mode_Guard_Rows;
    const TCheckRow Mode_UnlockMode;
    const TCheckRow Mode_LockNoIP;
    const TCheckRow Mode_RadioKTS;
    QGroupBox* const GB_Mode_Common;
    TRowTable Mode_Common_Rows;
    const TCheckRow Mode_LogEnable;
    const TTrackRow Mode_Accel;
    const TComboRow Mode_MasterIP;
    const TComboRow Mode_PowerOffMode;
    const TComboRow Mode_RuleSMS;
    const TCheckRow Mode_TypeGSM;
    const TComboRow Mode_TimeGSMOff;

protected:
    void Lay_Out() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Move_Groups(QWidget* page);
    void Place_On_Common();
    int Place_Groups(int y, int Width);
    void Set_Captions();
    void Set_SMS_Items();
    void Bind_Fields();
    bool Guard_Shown() const;
    void Enable_SIM_Delay(bool Enable);
    void Mode_LockNoIP_Enable(bool On);

    TPageCommon& m_common;
    int m_lockNoIPTag = 0;
};
