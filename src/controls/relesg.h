#pragma once

#include "codedsg.h"
#include "tablerows.h"

// Relays and expander outputs: each row in the colours of its output's mode. With expanders,
// the row-to-output map decides which outputs have rows: the page gives the table its own
// map, whose switch it owns.
class TReleSG final : public TCodedSG {
    Q_OBJECT

public:
    TReleSG(T_ComDevice_Config& config, QTableWidget& Template);
    TReleSG(T_ComDevice_Config& config, int colCount, int rowCount, QWidget* parent = nullptr);

    // The map the table numbers its rows by; until one is given, its own (switch on). The
    // map must outlive the table.
    void Set_Rows(const TTableRows& Rows) { m_rows = &Rows; }
    const TTableRows& Rows() const { return *m_rows; }

    // The output shown in table row Row.
    qint32 Rele_Of_Row(int Row) const { return m_rows->Item_Of_Row(Row); }

protected:
    TColor Row_Back(int Row) const override;
    TColor Row_Font(int Row) const override;
    int Left_Col() const override { return 1; }

private:
    TTableRows m_ownRows;
    const TTableRows* m_rows = &m_ownRows;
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
