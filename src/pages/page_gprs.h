#pragma once

#include "page.h"
#include "serverrow.h"

#include <array>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class TPageMode;

// The GPRS page: message transfer over GPRS on or off, each SIM card's access point, login
// and password and its three central-station servers. A box declares SIM 2's servers equal
// to SIM 1's and keeps them so while the user types. Switching GPRS on or off reaches the
// mode page's arming box.
class TPageGPRS final : public T_Page {
    Q_OBJECT

public:
    TPageGPRS(T_ComDevice_Config& Config, TPageMode& Mode, QWidget* parent = nullptr);

    void Create_() override { Create_GPRS(); }
    void Redraw_() override { Redraw_GPRS(); }
    void UnLoad_() override { UnLoad_GPRS(); }
    // Which server rows are meant as IP addresses, and whether SIM 2 follows SIM 1.
    void Add_Facts(Checks::TCheckFacts& Facts) const override;
    // A port's default written to one server alone leaves the servers no longer equal.
    void Default_Stored(const Checks::TCheckFailure& Failure) override;

    void Create_GPRS();
    // Draws only: the equal box follows the document, nothing is copied into it.
    void Redraw_GPRS();
    // The on/off state is written only once the user has chosen it: a mode the buttons
    // cannot show (2..4 from a file) is kept until then.
    void UnLoad_GPRS();
    void Redraw_GPRS_Server(int SIM);
    void Unload_GPRS_Server(int SIM);
    // Whether both SIM cards have the same three servers in the document, ports included.
    bool GPRS_Servers_Equal() const;
    void GPRS_EnableElements();
    // With the box ticked, SIM 1's servers as typed become SIM 2's, in the document too.
    void GPRS_EqualElements();

    void RB_GPRS_ActiveClick();
    void CB_GPRS_EqualClick();
    void RB_GPRS_IP_ServerClick(QAbstractButton* Sender);
    void RB_GPRS_DNS_ServerClick(QAbstractButton* Sender);
    void Event_GPRS_ServerChange();
    void Event_GPRS_PortChange();
    void L_GPRS_Equal_Click();

    // Server s (1..6): 1..3 of SIM 1, 4..6 of SIM 2.
    TServerRow& Server(int s) const { return *m_servers[static_cast<std::size_t>(s - 1)]; }

    QRadioButton* const RB_GPRS_OFF;
    QRadioButton* const RB_GPRS_ON;
    // Each SIM card's rows come from its table; the members below name them.
    QGroupBox* const GB_GPRS_SIM1;
    TRowTable GPRS_SIM1_Rows;
    const TEditRow GPRS_APN1;
    const TEditRow GPRS_Login1;
    const TEditRow GPRS_Password1;
    QGroupBox* const GB_GPRS_SIM2;
    TRowTable GPRS_SIM2_Rows;
    const TEditRow GPRS_APN2;
    const TEditRow GPRS_Login2;
    const TEditRow GPRS_Password2;
    QGroupBox* const GB_GPRS_Servers1;
    QGroupBox* const GB_GPRS_Servers2;
    const std::array<QGroupBox*, 6> GB_GPRS_Server;
    QCheckBox* const CB_GPRS_Equal;
    QLabel* const L_GPRS_Equal1;

protected:
    void Lay_Out() override;

private:
    void Make_Servers();
    void Connect_Server(int s);
    void Bind_Fields();
    void Equal_Look(bool On, bool Equal);
    void Server_Click(QAbstractButton* Sender);
    static int Place_SIM(QGroupBox* Group, const TRowTable& Rows, int Left, int Top, int Width);
    int Place_Servers(QGroupBox* Group, int First, int Left, int Top, int Width);
    int Place_Server(int s, int Top, int Width);
    int Natural_Column_Width() const;

    TPageMode& m_mode;
    QButtonGroup* const m_active;
    std::array<std::unique_ptr<TServerRow>, 6> m_servers;
    bool m_activeClicked = false;
};
