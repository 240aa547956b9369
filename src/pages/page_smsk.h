#pragma once

#include "page.h"

class QListWidget;
class TSmskSG;

// The SMS-by-key page: nine phones that receive SMS messages about chosen keys, at most five
// keys each, each cell written as its editor closes. The key list names each key as the key
// page does.
class TPageSMSK final : public T_TablePage {
    Q_OBJECT

public:
    explicit TPageSMSK(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override;
    void Redraw_() override;
    // Nothing to store: each cell is written as its editor closes.
    void UnLoad_() override {}

    void Recalk_SMSK();

    // The key list's item for key Key takes the key's caption (number and name).
    void SMSK_Redraw_KeyName(qint32 Key);

    TSmskSG* SG_SMSK() const { return m_phones.Grid(); }

protected:
    void Fit_Columns() override { Recalk_SMSK(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Add_Editors(TSmskSG& Grid);
    void Fill_Keys();
    void Size_Key_Items();
    void Draw_Row(int Row);

    TTable<TSmskSG> m_phones;      // row n is phone n
    QListWidget* m_keys = nullptr; // the key check list
};
