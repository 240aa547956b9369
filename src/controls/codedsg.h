#pragma once

#include "colors.h"
#include "editsg.h"
#include "modelfacts.h"

#include <QString>

// What the painter puts into one data cell. A function of the cell's text, the document and
// the selection, so it can be checked without painting.
struct TCellLook {
    TColor Back = clWindow; // clWindow: the grid's own background
    TColor Font = clWindowText;
    QString Text; // the short part of the cell text, in Font
    QString Tail; // drawn right after Text, in Tail_Color
    TColor Tail_Color = clWindowText;
    bool Left = false;      // starts half an "8" inside the left edge; otherwise centred
    bool Code_Font = false; // "Courier New", two points larger than the grid's font
};

// The table of one table page: rows coloured by the coded value each row stands for (loop
// type, relay mode, key right ...), read from the document when the cell is painted.
class TCodedSG : public TEditSG {
    Q_OBJECT

public:
    using TEditSG::TEditSG;

    // Selected: the cell is the current cell of the focused grid.
    TCellLook Cell_Look(int Col, int Row, bool Selected) const;

protected:
    // Colours of data row Row; clWindow keeps the grid's own background.
    virtual TColor Row_Back(int Row) const;
    virtual TColor Row_Font(int Row) const;
    // Last say on a cell's look (the key codes).
    virtual void Finish_Look(TCellLook& look, int Col, int Row, bool Selected) const;

    void Draw_Cell(QPainter& painter, const QRect& rect, int Col, int Row,
                   bool focusedCurrent) const override;

private:
    QFont Look_Font(const TCellLook& look) const;
};
