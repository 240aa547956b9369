#pragma once

#include "page.h"
#include "tablerows.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TPopupForm;
class TShleifSG;
class TUpDown;

// The loops page: per loop its type, delay, name and partition, edited cell by cell and
// written into the document as each cell editor closes; below the table the common exit
// delay, the "entry" message and the alarm-fixing mode. On models with expanders the table
// numbers expander loops by expander and input and can hide the loops bound to none.
class TPageShleifs final : public T_Page {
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
    // The page was resized or shown: the table fits its columns to the width.
    void Tab_ShleifsResize() { Recalk_Shleifs(); }

    // Cell savers by table row: the document first, then the row as it now reads.
    void Shleifs_SaveType(int Row, int ImageRow);
    void Shleifs_SaveDelay(int Row, qint32 Value);
    void Shleifs_SavePart(int Row, qint32 Value);
    void Shleifs_SaveName(int Row, const QString& Text);

    // The hide-unbound-loops switch, initially on.
    bool Hide_Unbound() const { return m_rows.Hide_Unbound; }
    void Shleif_Empty_Click();
    // Selects column Col of loop N's row for a fix; a row the switch hides is brought back
    // first by turning the switch off. False when the table has no such loop.
    bool Select_Shleif(qint32 N, int Col);
    // The table row that shows loop N now; 0 when hidden.
    int Shleif_Row(qint32 N) const { return m_rows.Row_Of_Item(N); }
    // A failure on a loop lands on its row; the exit delay on its edit.
    QWidget* Go_To(const Checks::TCheckFailure& Failure) override;

    TShleifSG* SG_Shleifs() const { return m_grid; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Layout();
    void Attach_Hints();
    void Replace_Grid();
    void Set_Up_Columns();
    void Set_Up_Widths();
    void Add_Editors();
    void Bind_Fields();
    void Draw_Row(int Row, qint32 N);
    qint32 Loop_Of_Row(int Row) const { return m_rows.Item_Of_Row(Row); }
    void Set_Hide_Unbound(bool hide);

    void SHL_SG_LB_Type_Exit(TPopupForm& Sender);
    void SHL_SG_ME_Delay_Exit(TPopupForm& Sender);
    void SHL_SG_LB_Part_Exit(TPopupForm& Sender);
    void SHL_SG_ME_Name_Exit(TPopupForm& Sender);

    QTableWidget* m_table; // the designed grid until the first build replaces it
    TShleifSG* m_grid = nullptr;
    TTableRows m_rows; // which loop each row shows; the table asks it too
    int m_typeMinWidth = 0;
};
