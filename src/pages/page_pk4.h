#pragma once

#include "page.h"

#include <array>

class QGroupBox;
class TBitBtn;

// The IP/UDP channel page: the device's identifier and encryption key on the IP channel, and
// the timing of the channel's message exchange.
class TPagePK4 final : public T_Page {
    Q_OBJECT

public:
    explicit TPagePK4(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override { Create_PK4(); }
    void Redraw_() override { Redraw_PK4(); }
    void UnLoad_() override { UnLoad_PK4(); }

    void Create_PK4();
    void Redraw_PK4();
    // Stores the identifier and key as leaving their edits would have left them: a save from
    // the menu takes no focus, so no edit may have been left.
    void UnLoad_PK4();

    // Leaving the identifier or a key part: the places left blank become "0"; a key part is
    // masked again while the key is hidden.
    void E_PK4_IdentExit();
    void E_PK4_KeyExit(QLineEdit* Sender);
    void B_PK4_KeyGenerateClick();
    void B_PK4_KeyClearClick();
    void CB_PK4_KeyHideClick();

    // Whether the key parts are shown masked while not being edited.
    bool HideKey() const { return m_hideKey; }

    QGroupBox* const GB_PK4_Ident;
    const TEditRow PK4_Ident;
    const TRowLabels PK4_Key;
    const std::array<QLineEdit*, 4> E_PK4_Key;
    TBitBtn* const B_PK4_KeyGenerate;
    TBitBtn* const B_PK4_KeyClear;
    QCheckBox* const CB_PK4_KeyHide;
    QGroupBox* const GB_PK4_Param;
    // The group's rows come from its table; the members below name them.
    TRowTable PK4_Param_Rows;
    const TEditRow PK4_Duty1;
    const TEditRow PK4_Duty2;
    const TEditRow PK4_Answer;
    const TEditRow PK4_NoAnswer;

protected:
    void Lay_Out() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Place_Ident(int Client);
    int Place_Params();
    void Bind_Fields();
    void Fill_Places(QLineEdit* Edit, int Digits, int Group);
    bool Is_Key(const QObject* watched) const;

    bool m_hideKey = true;
};
