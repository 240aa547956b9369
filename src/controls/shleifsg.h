#pragma once

#include "codedsg.h"
#include "tablerows.h"

// Loops: each row on the colour of its loop's type. With expanders, the row-to-loop map
// decides which loops have rows: the page gives the table its own map, whose switch it owns.
class TShleifSG final : public TCodedSG {
    Q_OBJECT

public:
    TShleifSG(T_ComDevice_Config& config, QTableWidget& Template);
    TShleifSG(T_ComDevice_Config& config, int colCount, int rowCount, QWidget* parent = nullptr);

    // The map the table numbers its rows by; until one is given, its own (switch on). The
    // map must outlive the table.
    void Set_Rows(const TTableRows& Rows) { m_rows = &Rows; }
    const TTableRows& Rows() const { return *m_rows; }

    // The loop shown in table row Row.
    qint32 Shleif_Of_Row(int Row) const { return m_rows->Item_Of_Row(Row); }

    // Models 25 to 27 offer a few loop types, and only on their first rows.
    void Prepare_Editor(int Flag, TPopupForm& EditorForm, int Row, int Col,
                        QString& PresetText) override;

protected:
    TColor Row_Back(int Row) const override;
    int Left_Col() const override { return 1; }

private:
    TTableRows m_ownRows;
    const TTableRows* m_rows = &m_ownRows;
};

// Background of loop N: its type's colour; an expander loop bound to no expander keeps the
// grid's own background.
TColor Shleif_Row_Color(const T_ComDevice_Config& config, qint32 N);
// Whether the loop-type item at image row ImageRow may be chosen in table row Row of a
// device type 25 to 27.
bool Shleif_Type_Allowed_25_27(int ImageRow, int Row);
