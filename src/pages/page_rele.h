#pragma once

#include "page.h"
#include "rele_rows.h"
#include "tablekit.h"

class QCheckBox;
class QGroupBox;
class TOkSG;
class TPageIndic;
class TPageKeys;
class TReleSG;

// The relays page: per output its mode, its working time and the partitions it follows,
// each cell written into the document as its editor closes; under the table the relays'
// reaction to the tamper and to panic-button loops. On models with expanders the table
// numbers expander outputs by expander and output and can hide the outputs bound to none. A
// control-output table with the external indicator beside it is built for models that have
// control outputs (none has them yet).
class TPageRele final : public T_TablePage {
    Q_OBJECT

public:
    // The external indicator's group belongs to the indication page; the page takes it over
    // while the model has control outputs.
    TPageRele(T_ComDevice_Config& Config, TPageIndic& Indic, QWidget* parent = nullptr);

    // The key page, whose pulse keys lose an output that leaves pulse mode.
    void Set_Keys_Page(TPageKeys* Keys) { m_keys = Keys; }

    void Create_() override;
    // The tables, the expander bindings first; the two flags through the bound fields.
    void Redraw_() override;

    // --- building ---
    void Create_Rele_SetHelp(bool HasRelays, bool HasOutputs);
    void Create_Rele_SetParam();
    void Create_Rele_Set_SG_Rele_NO();
    void Create_Rele_Set_SG_Rele_TYPE();
    void Create_Rele_Set_SG_Rele_TIME();
    void Create_Rele_Set_SG_Rele_PART();
    void Create_Rele_Set_SG_Rele_Columns();
    // Column 1 takes the width the others leave.
    void Create_Rele_Set_SG_Rele_Calk();
    void Create_Rele_Set_SG_OK_NO();
    void Create_Rele_Set_SG_OK_TYPE();
    void Create_Rele_Set_SG_OK_TIME();
    void Create_Rele_Set_SG_OK_PART();
    void Create_Rele_Set_SG_OK_Columns();
    void Create_Rele_Set_SG_OK_Calk();
    void Recalk_Rele();

    // --- document to tables ---
    void Redraw_Rele();
    void Redraw_OK();
    // Rebinds the expander outputs from the expander slots, and refills the table: the
    // expander page calls the pair after it moves an expander.
    void Redraw_Reles_Calk_Rule();
    void Redraw_Reles_Table();
    void Redraw_Reles_Table_Rele();
    void Redraw_Reles_Table_Rule();

    // The mode saver by table row, the mode as its position in the mode list: a relay that
    // leaves pulse mode leaves the pulse keys too.
    void Reles_SaveType(int Row, int ListPosition);

    // The external indicator's controls follow control output 1's mode.
    void Redraw_OK_EXT_IND_Enable(bool Enabled);

    // The hide-unbound-outputs switch, initially on.
    bool Rules_Empty() const { return m_reles.Hide_Unbound(); }
    // The table row that shows output N now; 0 while the switch hides it.
    int Rele_Row(qint32 N) const { return m_reles.Row_Of_Item(N); }
    // Selects column Col of output N's row; a hidden output is brought back first by turning
    // the switch off. False when the table has no such output.
    bool Select_Rele(qint32 N, int Col) { return m_reles.Select(N, Col); }

    TReleSG* SG_Reles() const { return m_reles.Grid(); }
    TOkSG* SG_OKs() const { return m_oks.Grid(); }

    QGroupBox* const GB_RELE_Reles;
    QCheckBox* const chk_Rules_Empty;
    QGroupBox* const GB_RELE_OK;
    QWidget* const pnl_RELE_OK_Param;
    QGroupBox* const GB_RELE_Param;
    QWidget* const pnl_Rele_SirenaRadio;
    const TComboRow Rele_SirenaRadio;
    QCheckBox* const CB_Rele_ActiveKTS;
    QCheckBox* const CB_Rele_ActiveTamper;

protected:
    void Lay_Out() override;
    void Fit_Columns() override { Recalk_Rele(); }

private:
    // The savers of either table's time and partitions.
    struct TSavers {
        bool (*Delay)(T_ComDevice_Config& doc, qint32 N, qint32 seconds);
        bool (*Parts)(T_ComDevice_Config& doc, qint32 N, const TSet256& parts);
    };

    void Build_Layout();
    void Make_Tables(bool relays, bool outputs);
    void Add_Editors(TTableSlot& Table, int Help, TSavers Savers);
    void Fill_Part_Lists(TEditSG& grid);
    void Place_Indicator(bool outputs);
    void Set_Captions(bool outputs);
    void Bind_Fields();
    void Draw_Row(int Row, qint32 N);
    void Draw_OK_Row(int Row);

    TPageIndic& m_indic;
    TPageKeys* m_keys = nullptr;
    TTable<TReleSG> m_reles; // its rows follow the hide-unbound switch
    TTable<TOkSG> m_oks;
    int m_typeMinWidth = 0;
    int m_okTypeMinWidth = 0;
    int m_timeWidth = 0; // without a partition column the time shares the mode column's rest
};
