#pragma once

#include "page.h"
#include "serverrow.h"

#include <array>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class TPageMode;

// The Ethernet and WiFi page: how the device uses the local network (off, Ethernet or WiFi),
// its Ethernet addressing and DNS server, the WiFi network, the three central-station
// servers reached over the network, and the device's MAC addresses (shown only). Switching
// the network on or off reaches the mode page's arming box.
class TPageLAN final : public T_Page {
    Q_OBJECT

public:
    TPageLAN(T_ComDevice_Config& Config, TPageMode& Mode, QWidget* parent = nullptr);

    void Create_() override { Create_LAN(); }
    void Redraw_() override { Redraw_LAN(); }
    void UnLoad_() override { UnLoad_LAN(); }
    // Which server rows are meant as IP addresses.
    void Add_Facts(Checks::TCheckFacts& Facts) const override;

    void Create_LAN();
    void Redraw_LAN();
    // Under DHCP the own address, mask and gateway are stored as all zeros, whatever the
    // edits hold; the MAC addresses are never written.
    void UnLoad_LAN();
    void LAN_EnableElements();
    void LAN_DHCP_Disable(bool Enable);
    void LAN_DNS_Auto_Disable(bool Enable);

    void RB_LAN_ActiveClick();
    void RB_LAN_DHCP_Click();
    void RB_LAN_DNS_Click();
    void RB_LAN_IP_DNS_ServerClick(QAbstractButton* Sender);

    // 0 off, 1 Ethernet, 2 WiFi, by the selected mode button.
    int Mode() const;
    // Server j (1..3).
    TServerRow& Server(int j) const { return *m_servers[static_cast<std::size_t>(j - 1)]; }

    QRadioButton* const RB_LAN_OFF;
    QRadioButton* const RB_LAN_ETH;
    QRadioButton* const RB_LAN_WIFI;
    QGroupBox* const GB_LAN_OFF;
    QLabel* const L_LAN_OFF;
    QGroupBox* const GB_LAN_Ethernet;
    QRadioButton* const RB_LAN_DHCP;
    QRadioButton* const RB_LAN_StaticIP;
    const TEditRow LAN_Eth_MAC;
    const TEditRow LAN_IP;
    const TEditRow LAN_Mask;
    const TEditRow LAN_GateWay;
    QGroupBox* const GB_LAN_DNS;
    QRadioButton* const RB_LAN_DNS_Auto;
    QRadioButton* const RB_LAN_DNS_Manual;
    QLineEdit* const E_LAN_DNS;
    // The WiFi group's rows come from its table; the members below name them.
    QGroupBox* const GB_LAN_WiFi;
    TRowTable LAN_WiFi_Rows;
    const TEditRow LAN_WiFi_MAC;
    const TEditRow LAN_WiFi_Name;
    const TEditRow LAN_WiFi_Pass;
    QGroupBox* const GB_LAN_Servers;
    const std::array<QLabel*, 3> L_LAN_Server;

protected:
    void Lay_Out() override;

private:
    void Make_Servers();
    void Connect_Handlers();
    void Bind_Fields();
    void Redraw_Addressing();
    void Show_Mode(int Mode);
    int Place_Ethernet(int Left, int Top, int Width);
    int Place_DNS(int Left, int Top, int Width);
    int Place_WiFi(int Left, int Top, int Width);
    int Place_Off(int Left, int Top, int Width, int Height);
    int Place_Servers(int Top, int Width);
    int Natural_Server_Width() const;

    TPageMode& m_mode;
    QButtonGroup* const m_modes;
    QButtonGroup* const m_dhcp;
    QButtonGroup* const m_dns;
    std::array<std::unique_ptr<TServerRow>, 3> m_servers;
};
