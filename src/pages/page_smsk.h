#pragma once

#include "comdeviceconfig.h"
#include "page.h"

class QListWidget;
class TPopupForm;
class TSmskSG;

// The SMS-by-key page: nine phones that receive SMS messages about chosen keys, at most five
// keys each, each cell written as its editor closes. The key list names each key as the key
// page does.
class TPageSMSK final : public T_Page {
    Q_OBJECT

public:
    explicit TPageSMSK(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override;
    void Redraw_() override;
    // Nothing to store: each cell is written as its editor closes.
    void UnLoad_() override {}
    QWidget* Go_To(const Checks::TCheckFailure& Failure) override;

    void Recalk_SMSK();

    // The page was resized or shown: the table fits its columns to the width.
    void Tab_SMSKResize() { Recalk_SMSK(); }
    // The key list's item for key Key takes the key's caption (number and name).
    void SMSK_Redraw_KeyName(qint32 Key);

    void SMSK_SavePhone(int Row, const QString& Text);
    void SMSK_SaveKeys(int Row, const TSet256& Keys);

    TSmskSG* SG_SMSK() const { return m_grid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Make_Table();
    void Fill_Keys();
    void Size_Key_Items();
    void Set_Up_Columns();
    void Draw_Row(int Row);

    void SMSK_SG_ME_Phone_Exit(TPopupForm& Sender);
    void SMSK_SG_CLB_Keys_Exit(TPopupForm& Sender);

    QTableWidget* m_table; // the designed grid until the first build replaces it
    TSmskSG* m_grid = nullptr;
    QListWidget* m_keys = nullptr; // the key check list
    int m_keysMinWidth = 0;
};
