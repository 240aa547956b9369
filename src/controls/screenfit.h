#pragma once

#include <QRect>
#include <QSize>

// Where pop-up windows go on the screen: inside the work area (the screen less its task
// bars), turned to the other side of what they belong to when the first side has no room.
// All rectangles are in screen coordinates.
namespace Screen_Fit {

// A list dropped over Cell: its top-left corner on the cell's. Near the bottom of Work it
// opens upwards, its lower edge on the cell's lower edge; near the right edge its right
// edge lies on the cell's right edge. It never leaves Work where Work can hold it.
QRect Drop_Down(const QRect& Cell, const QSize& Size, const QRect& Work);

// A window beside Anchor with its top at Y: right of Anchor when it fits there, else left
// of it, else on the side with more room; moved up to stay inside Work.
QRect Beside(const QRect& Anchor, int Y, const QSize& Size, const QRect& Work);

// The room right and left of Anchor inside Work.
int Room_Right(const QRect& Anchor, const QRect& Work);
int Room_Left(const QRect& Anchor, const QRect& Work);

} // namespace Screen_Fit
