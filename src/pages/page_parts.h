#pragma once

#include "page.h"

class TPartsSG;

// The partitions page: one exit delay per partition, each stored as its editor closes. Only
// models with a delay per partition show it; the table is made for every model all the same,
// so that drawing the page never depends on its tab.
class TPageParts final : public T_TablePage {
    Q_OBJECT

public:
    explicit TPageParts(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override;
    void Redraw_() override;
    // Nothing to store: each cell is written as its editor closes.
    void UnLoad_() override {}

    // Shows Value in Row and stores it as that partition's exit delay.
    void ZONE_SaveDelay(int Row, qint32 Value);

    TPartsSG* SG_Parts() const { return m_parts.Grid(); }

protected:
    void Lay_Out() override;

private:
    void Set_Up(TPartsSG& Grid);

    TTable<TPartsSG> m_parts;
};
