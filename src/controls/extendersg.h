#pragma once

#include "codedsg.h"

#include <vector>

// Expanders: row r is the r-th occupied expander slot, on the colour of its type. The list of
// first numbers offers only blocks that no other expander holds.
class TExtenderSG final : public TCodedSG {
    Q_OBJECT

public:
    using TCodedSG::TCodedSG;

    void Prepare_Editor(int Flag, TPopupForm& EditorForm, int Row, int Col,
                        QString& PresetText) override;

protected:
    TColor Row_Back(int Row) const override;
    int Left_Col() const override { return 1; }
};

// Loops (types 1 to 3), outputs (4) or bus loops (5 to 7) an expander type takes; 0 otherwise.
int Extender_Block_Size(qint32 type);
// First numbers an expander in Slot may take, ascending; nothing for the other types.
std::vector<qint32> Extender_Start_Numbers(const T_ComDevice_Config& config, qint32 Slot);
