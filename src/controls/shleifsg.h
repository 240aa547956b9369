#pragma once

#include "codedsg.h"

// Loops: each row on the colour of its loop's type. With expanders, rows beyond the board's
// loops show the bound expander loops only while Hide_Unbound is set (the page's switch).
class TShleifSG final : public TCodedSG {
    Q_OBJECT

public:
    TShleifSG(T_ComDevice_Config& config, QTableWidget& Template);
    TShleifSG(T_ComDevice_Config& config, int colCount, int rowCount, QWidget* parent = nullptr);

    // Mirrors the page's hide-unbound-loops switch; the page keeps the two in step.
    bool Hide_Unbound = true;

    // The loop shown in table row Row.
    qint32 Shleif_Of_Row(int Row) const;

    // Models 25 to 27 offer a few loop types, and only on their first rows.
    void Prepare_Editor(int Flag, TPopupForm& EditorForm, int Row, int Col,
                        QString& PresetText) override;

protected:
    TColor Row_Back(int Row) const override;
    int Left_Col() const override { return 1; }
};

// Background of loop N: its type's colour; an expander loop bound to no expander keeps the
// grid's own background.
TColor Shleif_Row_Color(const T_ComDevice_Config& config, qint32 N);
// Whether the loop-type item at image row ImageRow may be chosen in table row Row of a
// device type 25 to 27.
bool Shleif_Type_Allowed_25_27(int ImageRow, int Row);
