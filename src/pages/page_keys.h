#pragma once

#include "page.h"
#include "set256.h"
#include "tablekit.h"

#include <QTimer>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TBitBtn;
class TClearPartsCLB;
class TKeySG;
class TPageSMSK;

// The keys page: per key its name, right, code and partitions (a pulse key's relays), each
// cell written into the document as its editor closes. A code another key holds is refused
// with a short hint over the cell. Above the table the touch-memory mode and the secret of
// crypto key fobs; below it the switch that masks the codes and a list that clears chosen
// partitions from every key at once.
class TPageKeys final : public T_TablePage {
    Q_OBJECT

public:
    explicit TPageKeys(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    // The SMS-by-key page, whose key list names the keys.
    void Set_SMSK_Page(TPageSMSK* SMSK) { m_smsk = SMSK; }
    // Called with the code editor each time it opens (the key reader types into it).
    std::function<void(QWidget* Editor)> Code_Enter;

    void Create_() override;
    void Redraw_() override;
    // The touch-memory group; the secret normalised as if its edit had just been left.
    void UnLoad_() override;

    void Recalk_Keys();
    void Redraw_Keys();

    // Cell savers; Row is the key number. A new name renames the key on the SMS-by-key page;
    // a code another key holds is refused with the hint.
    void Keys_SaveName(int Row, const QString& Name);
    void Keys_SaveCode(int Row, const QString& Code);
    void Keys_SaveParts(int Row, const TSet256& Parts);

    void E_KEY_CryCodeExit();
    void CB_HideKeyCodesClick();
    void T_HideToolTipTimer();

    // The list of partitions to clear, opened upwards from its button.
    void B_KeyPartClearClick();
    void B_KeyPartClearNowMouseDown();
    void CLB_Key_ClearPart_Show();
    void CLB_Key_ClearPart_Hide(bool Apply);
    void CLB_KEY_PartClearExit();
    // Esc closes the list, Enter clears; answers whether the key was taken.
    bool KEY_CLB_PartClearKeyPress(int Key);
    void KEY_ClearParts();

    TKeySG* SG_Keys() const { return m_keys.Grid(); }
    TClearPartsCLB* CLB_KEY_PartClear() const { return m_clearList; }

    QGroupBox* const GB_KEY_Cry;
    const TComboRow KEY_CryMode;
    QLineEdit* const ME_KEY_CryCode;
    const TFieldRow<QLineEdit> KEY_CryCode;
    QWidget* const pnl_KeyParts;
    QCheckBox* const CB_HideKeyCodes;
    TBitBtn* const B_KeyPartClear;
    TBitBtn* const B_KeyPartClearNow;
    QLabel* const ST_MessText;
    QTimer T_HideToolTip;

protected:
    void Lay_Out() override;
    void Fit_Columns() override { Recalk_Keys(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Layout();
    void Set_Up(TKeySG& Grid);
    void Make_Clear_List();
    void Set_Up_Columns();
    void Fill_Right_List();
    void Place_Under_Columns();
    void Place_Clear_List();
    void Bind_Fields();
    void Draw_Row(int Row);
    QWidget* Code_Editor() const;
    void Code_Editor_Shown(QWidget& Editor);
    void Show_Double(int Row, qint32 Other);
    QString Secret_Raw() const;

    TPageSMSK* m_smsk = nullptr;
    TTable<TKeySG> m_keys;
    TClearPartsCLB* m_clearList = nullptr;
    std::vector<int> m_rightRows; // image row of each item of the right list
    int m_nameWidth = 0;
    int m_rightWidth = 0;
    int m_codeWidth = 0;
};
