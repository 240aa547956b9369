#pragma once

#include "page.h"

#include <functional>

class QGroupBox;

// The common page: the file key and the previous key, the password, the status line of the
// loaded configuration, the phone numbers of the SIM cards, their balance control and the
// check of the communication channels. On models without SIM modes the mode page puts its
// guard and common groups here, under the password.
class TPageCommon final : public T_Page {
    Q_OBJECT

public:
    // The status line is the frame's; the page takes it into its password panel.
    TPageCommon(T_ComDevice_Config& Config, QLabel* StaticTextStatus, QWidget* parent = nullptr);

    void Create_() override;

    // The group builders: Show, Top and Width as Build_Group; each answers its height.
    int Create_CommonMain(bool Show, int Top, int Width);
    int Create_PhoneNumber(bool Show, int Top, int Width);
    int Create_PhoneBalance(bool Show, int Top, int Width);
    int Create_ChanalControl(bool Show, int Top, int Width);

    // Loads the iButton reader library with the reader port of the settings. The key reader
    // layer sets it at install; the page calls it the first time it is built for a model with
    // keys, and never again in the run.
    std::function<void()> Load_Library;

    // The bottom of the page's own groups: where groups placed on the page from elsewhere go.
    int Groups_Bottom() const;
    // How wide the groups are: the page's width up to the design's, never more.
    int Groups_Width() const;

    QLabel* const StaticTextStatus;
    // Each group's rows come from its table; the members below name them.
    QWidget* const pnl_Common_Password;
    TRowTable Common_Password_Rows;
    const TEditRow Common_KEY;
    const TEditRow Common_KEYOld;
    const TEditRow Common_Password;
    QGroupBox* const G_PhonesNumber;
    TRowTable Common_Phone_Rows;
    const TEditRow Common_PhoneNumber1;
    const TEditRow Common_PhoneNumber2;
    QGroupBox* const G_Common_ParamBalance;
    TRowTable Common_Balance_Rows;
    const TEditRow Common_BalancePhone1;
    const TEditRow Common_BalanceDelay1;
    const TEditRow Common_BalanceVal1;
    QLabel* const L_Common_BalanceLine;
    const TEditRow Common_BalancePhone2;
    const TEditRow Common_BalanceDelay2;
    const TEditRow Common_BalanceVal2;
    QGroupBox* const GB_Common_ChanalControl;
    QWidget* const pnl_Common_ChanalControl_Period;
    TRowTable Common_Period_Rows;
    const TEditRow Common_ChanalControl_Period;
    QWidget* const pnl_Common_ChanalControl_List;
    QLabel* const L_Common_ChanalControl_List_1;
    QCheckBox* const CB_Common_ChanalControl_List_Eth;
    QCheckBox* const CB_Common_ChanalControl_List_WiFi;
    QCheckBox* const CB_Common_ChanalControl_List_SIM1;
    QCheckBox* const CB_Common_ChanalControl_List_SIM2;

Q_SIGNALS:
    // The page has placed its groups anew: whoever places groups under the password follows.
    void Laid_Out();

protected:
    void Lay_Out() override;

private:
    void Set_Password_Class();
    void Enable_Channels();
    void Bind_Fields();
    void Load_Key_Reader();
    void Place_Balance_Line(int Bottom, int Width);
    int Place_Channel_List(int Top);

    bool m_readerLoaded = false;
};
