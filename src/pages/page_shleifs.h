#pragma once

#include "page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TShleifSG;
class TUpDown;

// The loops page: per loop its type, delay, name and partition, edited cell by cell and
// written into the document as each cell editor closes; below the table the common exit
// delay, the "entry" message and the alarm-fixing mode. On models with expanders the table
// numbers expander loops by expander and input and can hide the loops bound to none.
class TPageShleifs final : public T_TablePage {
    Q_OBJECT

public:
    explicit TPageShleifs(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override;
    // The table and the fields below it; the fields unload through the page's bound fields.
    void Redraw_() override;

    // Rebinds the expander loops from the expander slots, and refills the table: the
    // expander page calls the pair after it moves an expander.
    void Redraw_Shleifs_Calk();
    void Redraw_Shleifs_Table();
    // Column 1 takes the width the others leave.
    void Recalk_Shleifs();

    // The hide-unbound-loops switch, initially on.
    bool Hide_Unbound() const { return m_loops.Hide_Unbound(); }
    // Selects column Col of loop N's row for a fix; a row the switch hides is brought back
    // first by turning the switch off. False when the table has no such loop.
    bool Select_Shleif(qint32 N, int Col) { return m_loops.Select(N, Col); }
    // The table row that shows loop N now; 0 when hidden.
    int Shleif_Row(qint32 N) const { return m_loops.Row_Of_Item(N); }

    TShleifSG* SG_Shleifs() const { return m_loops.Grid(); }

    QGroupBox* const gb_Shleifs;
    QCheckBox* const cb_Shleifs_Empty;
    QGroupBox* const GB_Shleif_FixMode;
    QLabel* const L_Shleif_AlarmRepeat;
    QComboBox* const CB_Shleif_AlarmRepeat;
    QCheckBox* const CB_Shleif_EnterEnable;
    QWidget* const pnl_Shleif_Param;
    QLabel* const L_Shleif_ExitDelay1;
    QLineEdit* const E_Shleif_ExitDelay;
    TUpDown* const UD_Shleif_ExitDelay;
    QLabel* const L_Shleif_ExitDelay2;

protected:
    void Fit_Columns() override { Recalk_Shleifs(); }

private:
    void Build_Layout();
    void Attach_Hints();
    void Set_Up_Columns(TShleifSG& Grid);
    void Set_Up_Widths(TShleifSG& Grid);
    void Add_Editors(TShleifSG& Grid);
    void Bind_Fields();
    void Draw_Row(int Row, qint32 N); // N: the loop the row shows

    TTable<TShleifSG> m_loops; // its rows follow the hide-unbound switch
    int m_typeMinWidth = 0;
};
