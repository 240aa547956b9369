#pragma once

#include "page.h"

#include <vector>

class QGroupBox;
class QRadioButton;
class TSmsSG;

// The SMS page: nine phones that receive SMS messages, each with the messages it gets (event
// groups and partitions, or an SMS set from a list on models and files without them), each
// cell written as its editor closes; above the table the device's alias, duplication or
// reserve of the data channel, and the text's alphabet.
class TPageSMS final : public T_TablePage {
    Q_OBJECT

public:
    explicit TPageSMS(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override;
    void Redraw_() override;
    // The plain fields, then, in event mode, each phone's SMS set from its groups.
    void UnLoad_() override;

    void Recalk_SMS();

    TSmsSG* SG_SMS() const { return m_phones.Grid(); }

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
    void Fit_Columns() override { Recalk_SMS(); }

private:
    void Build_Layout();
    void Attach_Hints();
    void Add_Editors(TSmsSG& Grid);
    void Fill_Lists();
    void Set_Up_Columns();
    void Set_Headers();
    void Bind_Fields();
    void Draw_Row(int Row);

    TTable<TSmsSG> m_phones;     // row n is phone n
    std::vector<int> m_typeRows; // image row of each item of the SMS-set list
};
