#pragma once

#include "codedsg.h"

class TEditCLB;

// Keys: each row on the colour of its key's right. Key codes are drawn in a code font with
// the zeros that pad a short code in red, and hidden while MaskCodes is set.
class TKeySG final : public TCodedSG {
    Q_OBJECT

public:
    using TCodedSG::TCodedSG;

    // Set after creation; the key page follows its "hide codes" check box.
    bool MaskCodes = true;

    // Name length by the key's right, the code without its padding zeros, the partitions or
    // (for a pulse key) the relays it may drive.
    void Prepare_Editor(int Flag, TPopupForm& EditorForm, int Row, int Col,
                        QString& PresetText) override;

protected:
    TColor Row_Back(int Row) const override;
    void Finish_Look(TCellLook& look, int Col, int Row, bool Selected) const override;

private:
    bool Code_Hidden(int Row, bool Selected) const;
    void Fill_Targets(TEditCLB& list, int Row) const;
};

// A key code without the "0" characters that pad it on the right.
QString Key_Code_Significant(const QString& code);
