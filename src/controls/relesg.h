#pragma once

#include "codedsg.h"

// Relays and expander outputs: each row in the colours of its output's mode. With expanders,
// rows beyond the board relays show the bound outputs only while Rules_Empty is set (the
// relay page's switch).
class TReleSG final : public TCodedSG {
    Q_OBJECT

public:
    using TCodedSG::TCodedSG;

    // Mirrors the relay page's hide-unbound-outputs switch; the page keeps the two in step.
    bool Rules_Empty = true;

    // The output shown in table row Row.
    qint32 Rele_Of_Row(int Row) const;

protected:
    TColor Row_Back(int Row) const override;
    TColor Row_Font(int Row) const override;
    int Left_Col() const override { return 1; }
};

// Control outputs: row Row is output Row, in the colours of its mode.
class TOkSG final : public TCodedSG {
    Q_OBJECT

public:
    using TCodedSG::TCodedSG;

protected:
    TColor Row_Back(int Row) const override;
    TColor Row_Font(int Row) const override;
    int Left_Col() const override { return 1; }
};
