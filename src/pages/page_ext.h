#pragma once

#include "page.h"

class QGroupBox;
class QLabel;
class TExtenderSG;
class TPageRele;
class TPageShleifs;

// The expanders page: the software-update settings, the RS-485 channels (no model has them
// yet) and the expanders the configuration reports, with the partition, display mode and
// first loop, output or loop shown that each takes. A new first loop or output renumbers the
// loop page or the relay page at once.
class TPageEXT final : public T_TablePage {
    Q_OBJECT

public:
    // The pages whose tables number the expanders' loops and outputs.
    TPageEXT(T_ComDevice_Config& Config, TPageShleifs& Shleifs, TPageRele& Rele,
             QWidget* parent = nullptr);

    void Create_() override;
    void Redraw_() override;

    void Recalk_EXT();

    // The first-number saver by table row: a new first loop or output renumbers the loop or
    // relay page at once.
    void Extender_SaveStartShReleOk(int Row, qint32 Number);

    TExtenderSG* SG_Extender() const { return m_expanders.Grid(); }

    QGroupBox* const GB_EXT_UpdateSW;
    QCheckBox* const CB_EXT_UpdateSW_Auto;
    QWidget* const pnl_UpdateSite;
    QLabel* const L_EXT_UpdateSW_Site;
    QLineEdit* const E_EXT_UpdateSW_Site;
    QGroupBox* const GB_EXT_485;
    const TComboRow EXT_485_1_MODE;
    const TComboRow EXT_485_2_MODE;
    QGroupBox* const grp_EXT;
    QLabel* const L_Extender_None;

protected:
    void Lay_Out() override;
    void Fit_Columns() override { Recalk_EXT(); }

private:
    void Build_Layout();
    void Attach_Hints();
    void Create_485();
    void Add_Editors(TExtenderSG& Grid);
    void Fill_Part_List();
    void Set_Up_Columns();
    void Bind_Fields();
    void Draw_Row(int Row);

    TPageShleifs& m_shleifs;
    TPageRele& m_rele;
    TTable<TExtenderSG> m_expanders; // row r shows the r-th occupied slot
    int m_typeMinWidth = 0;
};
