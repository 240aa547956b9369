#pragma once

#include "codedsg.h"

// Exit delays of the partitions: only the selection is coloured.
class TPartsSG final : public TCodedSG {
    Q_OBJECT

public:
    using TCodedSG::TCodedSG;

protected:
    int Left_Col() const override { return 1; }
};
