#pragma once

#include "codedsg.h"

// SMS phones: each row on the colour of the events the phone receives, either its event-group
// set (event mode) or its SMS set. The event column's check list is filled from the document.
class TSmsSG final : public TCodedSG {
    Q_OBJECT

public:
    using TCodedSG::TCodedSG;

    void Set_Checks_From_Cell(int Col, int Row, TEditCLB& CheckList) override;

protected:
    TColor Row_Back(int Row) const override;
};

// SMS-by-key phones: only the selection is coloured.
class TSmskSG final : public TCodedSG {
    Q_OBJECT

public:
    using TCodedSG::TCodedSG;
};

// Call phones: each row on the colour of its phone's mode under the way alarms are sent.
class TGsmSG final : public TCodedSG {
    Q_OBJECT

public:
    using TCodedSG::TCodedSG;

protected:
    TColor Row_Back(int Row) const override;
};
