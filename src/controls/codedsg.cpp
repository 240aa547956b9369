/*
 * Paints the cells of a table page from a TCellLook worked out for each cell. Cell_Look fills in
 * background, font colour, text and alignment, then lets subclasses change them through Row_Back,
 * Row_Font and Finish_Look, in that order. Draw_Cell then fills the cell, draws the text in the
 * look's font and colour, and draws any tail right after it in its own colour.
 */
#include "codedsg.h"

#include "itemhint.h"
#include "paramschema.h"
#include "unit_setcolor.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

const QString Code_Face = QStringLiteral("Courier New");

} // namespace

TCellLook TCodedSG::Cell_Look(int Col, int Row, bool Selected) const {
    TCellLook look;
    // The focus colour overrides the row's own background. Header row 0 keeps the default clWindow
    // background when not selected.
    if (Selected)
        look.Back = Unit_SetColor::Focus_Cell_Color;
    else if (Row > 0)
        look.Back = Row_Back(Row);
    look.Font = Row > 0 ? Row_Font(Row) : clWindowText;
    // Only the name part of a two-part cell text is shown.
    look.Text = Item_Hint::Item_Name(Cells(Col, Row)).toString();
    look.Left = Col == Left_Col();
    // Finish_Look runs last, so it can override anything set above, including the focus
    // background.
    Finish_Look(look, Col, Row, Selected);
    return look;
}

TColor TCodedSG::Row_Back(int) const {
    return clWindow;
}

TColor TCodedSG::Row_Font(int) const {
    return clWindowText;
}

void TCodedSG::Finish_Look(TCellLook&, int, int, bool) const {}

QFont TCodedSG::Look_Font(const TCellLook& look) const {
    QFont face = font();
    if (!look.Code_Font) return face;
    face.setFamily(Code_Face);
    // A font set in pixels reports no point size, so the two extra units go to the pixel size
    // instead.
    if (face.pointSizeF() > 0)
        face.setPointSizeF(face.pointSizeF() + 2);
    else
        face.setPixelSize(face.pixelSize() + 2);
    return face;
}

void TCodedSG::Draw_Cell(QPainter& painter, const QRect& rect, int Col, int Row,
                         bool focusedCurrent) const {
    const TCellLook look = Cell_Look(Col, Row, focusedCurrent);
    painter.fillRect(rect, Unit_SetColor::To_QColor(look.Back, palette()));
    const QFont face = Look_Font(look);
    painter.setFont(face);
    const QFontMetrics metrics(face);
    const int width = metrics.horizontalAdvance(look.Text + look.Tail);
    // Left-column text starts at Left_Indent. Other text is centred on the width of Text plus Tail
    // together. Example: a 40-pixel string in a 100-pixel cell starts 30 pixels in.
    const int left = look.Left ? Left_Indent() : (rect.width() - width) / 2;
    QPoint at(rect.left() + left, Baseline(rect, metrics));
    painter.setPen(Unit_SetColor::To_QColor(look.Font, palette()));
    painter.drawText(at, look.Text);
    if (look.Tail.isEmpty()) return;
    // The tail starts exactly where the main text's advance ends, on the same baseline.
    at.rx() += metrics.horizontalAdvance(look.Text);
    painter.setPen(Unit_SetColor::To_QColor(look.Tail_Color, palette()));
    painter.drawText(at, look.Tail);
}
