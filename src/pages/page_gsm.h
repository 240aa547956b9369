#pragma once

#include "page.h"

#include <vector>

class QComboBox;
class QLabel;
class TGsmSG;

// The calls page: nine phones the device calls, each with its call mode, each cell written as
// its editor closes; above the table the way alarms are sent, which names the call modes,
// and the modem protocol of data calls.
class TPageGSM final : public T_TablePage {
    Q_OBJECT

public:
    explicit TPageGSM(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override;
    // A way the model does not offer becomes the first offered one, a protocol above 4
    // becomes 0; the table then follows the way stored.
    void Redraw_() override;
    void UnLoad_() override;

    void Recalk_GSM();

    // The user chose a way of sending alarms: it is stored at once and the phones' modes are
    // named anew, their values kept.
    void CB_GSM_DataModeChange(int Index);
    void GSM_PhoneType_Rebuld();

    TGsmSG* SG_GSM() const { return m_phones.Grid(); }

    QWidget* const pnl_GSM_ModeAlarm;
    QLabel* const L_GSM_DataMode;
    QComboBox* const CB_GSM_DataMode;
    QWidget* const pnl_GSM_Protocol;
    QLabel* const L_GSM_Protocol;
    QComboBox* const CB_GSM_Protocol;
    QLabel* const pnl_GSM_noCSD;

protected:
    void Fit_Columns() override { Recalk_GSM(); }

private:
    void Build_Layout();
    void Add_Editors(TGsmSG& Grid);
    void Draw_Row(int Row);

    TTable<TGsmSG> m_phones;     // row n is phone n
    std::vector<int> m_typeRows; // image row of each item of the mode list
};
