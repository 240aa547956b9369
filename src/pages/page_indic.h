#pragma once

#include "page.h"

class QGroupBox;
class QKeyEvent;
class QPainter;
class QTableWidget;
class TCheckListBox;

// Ticks the items of CheckList that a partition-list text names ("1,3-5"): pieces cut at
// ItemSep, a piece "a" RangeSep "b" a run. Nothing outside the list is ticked: 0, junk and
// numbers past the items are ignored. A list of one item is ticked when the text is not empty.
void Set_CheckListBox(const QString& Text, QChar ItemSep, TCheckListBox& CheckList, QChar RangeSep);
// Ticks the box when the text is not empty, else unticks it.
void Set_CheckBox(const QString& Text, QAbstractButton& CheckBox);

// The indication page: the periodic "standby" message, the external indicator, the buzzer,
// the siren and the indication on the case, and the external keyboard. The siren's partitions
// are a one-cell grid with a pop-up check list, stored as the list closes, whatever closes it.
class TPageIndic final : public T_Page {
    Q_OBJECT

public:
    explicit TPageIndic(T_ComDevice_Config& Config, QWidget* parent = nullptr);

    void Create_() override;
    void Redraw_() override;
    // Whether the standby message is ticked on.
    void Add_Facts(Checks::TCheckFacts& Facts) const override;

    // The group builders: Show, Top and Width as Build_Group; each answers its height.
    int Create_Indic_DUTY(bool Show, int Top, int Width);
    int Create_Indic_Guard2(bool Show, int Top, int Width);
    int Create_Indic_Guard1(bool Show, int Top, int Width);
    int Create_Indic_ExtKbd(bool Show, int Top, int Width);

    // Ticking the standby message enables its period; unticking greys it.
    void CB_Indic_DutyActiveClick();
    void TB_Indic_IntZummerChange();
    static QString TB_Indic_IntZummer_Str(int Position);
    // The user chose the indicator's partition: it is stored at once.
    void E_Indic_ZoneChange();
    // Label clicks that toggle their check box first.
    void L_Indic_DutyActive_Click();
    void L_Indic_ExtZumm_Click();

    // The siren's partitions: the grid opens the check list on Enter or a double click and
    // swallows every other key; the list stores on Enter, Esc or a click outside it.
    void SG_Indic_Sirena_Parts_Edit();
    void SG_Indic_Sirena_Parts_DblClick();
    bool SG_Indic_Sirena_Parts_KeyPress(const QKeyEvent& Key);
    void PARTS_CLB_DblClick();
    bool PARTS_CLB_KeyPress(const QKeyEvent& Key);
    void PARTS_CLB_Exit();
    // At: the press in the list's coordinates.
    bool _EXTRA_MouseDown(const QPoint& At);
    // The grid's painter: the selected cell of the focused grid on yellow, else the window
    // colour; the text centred, 2 pixels below the cell's top.
    void SG_Indic_Sirena_Parts_DrawCell(QPainter& Painter, const QRect& Rect,
                                        bool FocusedSelected) const;
    // Whether the siren's partitions can be edited: only on models with partitions.
    bool Sirena_Parts_Editable() const { return m_partsEditable; }

    // Each group's rows come from its table; the members below name some of them.
    QGroupBox* const GB_Indic_DutyMode;
    TRowTable Indic_Duty_Rows;
    const TCheckRow Indic_DutyActive;
    const TEditRow Indic_DutyDelay;
    // The relay page may move this group; its rows are public for that page too.
    QGroupBox* const GB_Indic_IndExt;
    TRowTable Indic_IndExt_Rows;
    const TEditRow Indic_ExtIndic;
    const TComboRow Indic_ExtIndicOff;
    const TComboRow Indic_Zone;
    QGroupBox* const GB_Indic_SignalAndInd;
    TRowTable Indic_Signal_Rows;
    const TTrackRow Indic_IntZummer;
    const TCheckRow Indic_ExtZummer;
    const TEditRow Indic_Sirena;
    QTableWidget* const SG_Indic_Sirena_Parts;
    const TFieldRow<QTableWidget> Indic_Sirena_Parts;
    const TComboRow Indic_SirenaRadio;
    const TComboRow Indic_Mode;
    const TEditRow Indic_DropKTS_Time;
    QGroupBox* const GB_Indic_ExtKbd;
    TRowTable Indic_ExtKbd_Rows;
    const TComboRow Indic_ExtKbd_Mode;
    TCheckListBox* const PARTS_CLB;

protected:
    void Lay_Out() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Bind_Fields();
    void Bind_Duty();
    static int Stack_Group(QWidget* Group, const TRowTable& Rows, bool Show, int Top, int Width);
    void Set_Sirena_Hint();
    void Fill_Parts_List();
    void Toggle_Part(int index);
    int Box_At(const QPoint& At) const;
    bool Grid_Event(const QEvent& Event);
    bool List_Event(const QWidget& Receiver, const QEvent& Event);
    void List_Double_Click(const QPoint& At);
    QString Sirena_Parts_Text() const;

    bool m_partsEditable = false;
    bool m_listOpen = false;
};
