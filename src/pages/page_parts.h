#pragma once

#include "page.h"

class TPartsSG;
class TPopupForm;

// The partitions page: one exit delay per partition, each stored as its editor closes. Only
// models with a delay per partition show it; the table is made for every model all the same,
// so that drawing the page never depends on its tab.
class TPageParts final : public T_Page {
    Q_OBJECT

public:
    explicit TPageParts(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override;
    void Redraw_() override;
    // Nothing to store: each cell is written as its editor closes.
    void UnLoad_() override {}
    // A failure on a partition lands on its delay.
    QWidget* Go_To(const Checks::TCheckFailure& Failure) override;

    // Shows Value in Row and stores it as that partition's exit delay.
    void ZONE_SaveDelay(int Row, qint32 Value);

    TPartsSG* SG_Parts() const { return m_grid; }

protected:
    void Lay_Out() override;

private:
    void Make_Table();
    // Stores on every close of the editor, Esc included; no number stores 0.
    void ZONE_SG_ME_Delay_Exit(TPopupForm& Sender);

    QTableWidget* m_table; // the designed grid until the first build replaces it
    TPartsSG* m_grid = nullptr;
};
