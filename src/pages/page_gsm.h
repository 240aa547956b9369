#pragma once

#include "page.h"

#include <vector>

class QComboBox;
class QLabel;
class TGsmSG;
class TPopupForm;

// The calls page: nine phones the device calls, each with its call mode, each cell written as
// its editor closes; above the table the way alarms are sent, which names the call modes,
// and the modem protocol of data calls.
class TPageGSM final : public T_Page {
    Q_OBJECT

public:
    explicit TPageGSM(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override;
    // A way the model does not offer becomes the first offered one, a protocol above 4
    // becomes 0; the table then follows the way stored.
    void Redraw_() override;
    void UnLoad_() override;
    QWidget* Go_To(const Checks::TCheckFailure& Failure) override;

    void Recalk_GSM();

    // The page was resized or shown: the table fits its columns to the width.
    void Tab_GSMResize() { Recalk_GSM(); }
    // The user chose a way of sending alarms: it is stored at once and the phones' modes are
    // named anew, their values kept.
    void CB_GSM_DataModeChange(int Index);
    void GSM_PhoneType_Rebuld();

    void GSM_SavePhone(int Row, const QString& Text);
    void GSM_SaveType(int Row, qint32 Value);

    TGsmSG* SG_GSM() const { return m_grid; }

    QWidget* const pnl_GSM_ModeAlarm;
    QLabel* const L_GSM_DataMode;
    QComboBox* const CB_GSM_DataMode;
    QWidget* const pnl_GSM_Protocol;
    QLabel* const L_GSM_Protocol;
    QComboBox* const CB_GSM_Protocol;
    QLabel* const pnl_GSM_noCSD;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Layout();
    void Make_Table();
    void Set_Up_Columns();
    void Draw_Row(int Row);

    void GSM_SG_ME_Phone_Exit(TPopupForm& Sender);
    void GSM_SG_CB_Type_Exit(TPopupForm& Sender);

    QTableWidget* m_table; // the designed grid until the first build replaces it
    TGsmSG* m_grid = nullptr;
    std::vector<int> m_typeRows; // image row of each item of the mode list
    int m_typeMinWidth = 0;
};
