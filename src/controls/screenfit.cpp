/*
 * Places pop-ups on the work area. Drop_Down opens a window at a cell and flips it above or left
 * of the cell when it would cross the bottom or right edge. Beside puts a window on one side of an
 * anchor. Both finish by clamping with Keep_Inside.
 */
#include "screenfit.h"

#include <algorithm>

namespace Screen_Fit {

namespace {

// Moves a start coordinate so that [start, start + length) lies in [low, high), the low
// edge winning when the length exceeds the range.
int Keep_Inside(int start, int length, int low, int high) {
    // With start 900, length 200 and range [0, 1000), the result is min(900, 800) = 800; with
    // length 1200 it is max(0, -200) = 0.
    return std::max(low, std::min(start, high - length));
}

} // namespace

QRect Drop_Down(const QRect& Cell, const QSize& Size, const QRect& Work) {
    QPoint at = Cell.topLeft();
    // QRect's bottom and right are inclusive, so the +1 gives the exclusive end.
    if (at.y() + Size.height() > Work.bottom() + 1) at.setY(Cell.bottom() + 1 - Size.height());
    if (at.x() + Size.width() > Work.right() + 1) at.setX(Cell.right() + 1 - Size.width());
    at.setX(Keep_Inside(at.x(), Size.width(), Work.left(), Work.right() + 1));
    at.setY(Keep_Inside(at.y(), Size.height(), Work.top(), Work.bottom() + 1));
    return {at, Size};
}

int Room_Right(const QRect& Anchor, const QRect& Work) {
    return std::max(0, Work.right() - Anchor.right());
}

int Room_Left(const QRect& Anchor, const QRect& Work) {
    return std::max(0, Anchor.left() - Work.left());
}

QRect Beside(const QRect& Anchor, int Y, const QSize& Size, const QRect& Work) {
    const int right = Room_Right(Anchor, Work);
    const int left = Room_Left(Anchor, Work);
    // The right side is used when the window fits there, or when it fits on neither side and the
    // right has at least as much room. With 100 pixels right, 300 left and width 150, it goes
    // left.
    const bool onRight = Size.width() <= right || (Size.width() > left && right >= left);
    int x = onRight ? Anchor.right() + 1 : Anchor.left() - Size.width();
    x = Keep_Inside(x, Size.width(), Work.left(), Work.right() + 1);
    const int y = Keep_Inside(Y, Size.height(), Work.top(), Work.bottom() + 1);
    return {QPoint(x, y), Size};
}

} // namespace Screen_Fit
