#pragma once

#include "comdeviceconfig.h"
#include "page.h"

#include <vector>

class QGroupBox;
class QRadioButton;
class TPopupForm;
class TSmsSG;

// The SMS page: nine phones that receive SMS messages, each with the messages it gets (event
// groups and partitions, or an SMS set from a list on models and files without them), each
// cell written as its editor closes; above the table the device's alias, duplication or
// reserve of the data channel, and the text's alphabet.
class TPageSMS final : public T_Page {
    Q_OBJECT

public:
    explicit TPageSMS(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override;
    void Redraw_() override;
    // The plain fields, then, in event mode, each phone's SMS set from its groups.
    void UnLoad_() override;
    QWidget* Go_To(const Checks::TCheckFailure& Failure) override;

    void Recalk_SMS();

    // The page was resized or shown: the table fits its columns to the width.
    void Tab_SMSResize() { Recalk_SMS(); }

    // Cell savers; Row is the phone number.
    void SMS_SavePhone(int Row, const QString& Text);
    void SMS_SaveType(int Row, qint32 Value);
    void SMS_SaveEvents(int Row, const TSet256& Events);
    void SMS_SaveParts(int Row, const TSet256& Parts);

    TSmsSG* SG_SMS() const { return m_grid; }

    QWidget* const pnl_SMS_Name;
    const TEditRow SMS_Name;
    QGroupBox* const GB_SMS_Mode;
    QRadioButton* const RB_SMS_ModeDouble;
    QRadioButton* const RB_SMS_ModeRezerv;
    QGroupBox* const G_SMS_ModeSMS;
    QRadioButton* const RB_SMS_Translit;
    QRadioButton* const RB_SMS_Cyrillic;
    QWidget* const pnl_SMS_Radio;
    const TComboRow SMS_Radio;

protected:
    void Lay_Out() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Layout();
    void Attach_Hints();
    void Make_Table();
    void Fill_Lists();
    void Set_Up_Columns();
    void Set_Headers();
    void Bind_Fields();
    void Draw_Row(int Row);

    void SMS_SG_ME_Phone_Exit(TPopupForm& Sender);
    void SMS_SG_CB_Type_Exit(TPopupForm& Sender);
    void SMS_SG_CLB_Events_Exit(TPopupForm& Sender);
    void SMS_SG_CLB_Part_Exit(TPopupForm& Sender);

    QTableWidget* m_table; // the designed grid until the first build replaces it
    TSmsSG* m_grid = nullptr;
    std::vector<int> m_typeRows; // image row of each item of the SMS-set list
    int m_setMinWidth = 0;
};
