#include "placerow.h"

#include "focus.h"
#include "unit_setcolor.h"

#include <QLabel>

#include <algorithm>
#include <cstdlib>

namespace {

// Captions size themselves to their text; a label is centred on the row's height.
void Place_Label(QLabel* label, int x, int rowTop, int rowHeight, int width) {
    const int height = label->sizeHint().height();
    label->setGeometry(x, rowTop + (rowHeight - height) / 2, width, height);
}

// Labels of a row show the button face and name the row's control; a row whose "edit" is
// itself a label (the status line) names nothing.
void Name_Control(QLabel* label, QWidget* edit) {
    Unit_SetColor::Set_Control_Color(label, Unit_SetColor::TColorMode::Normal);
    if (edit != nullptr && qobject_cast<QLabel*>(edit) == nullptr)
        Focus::Set_Focus_Control(label, edit);
}

int Before_Width(int Width, const QLabel* before, const QLabel* after, const QWidget* edit,
                 const QWidget* upDown) {
    if (Width >= 0 || edit == nullptr) return Caption_Width(before);
    const int taken =
        edit->width() + (upDown ? upDown->width() : 0) + (after ? Caption_Width(after) : 0);
    return std::max(0, -Width - taken);
}

} // namespace

int Caption_Width(const QLabel* Label) {
    return Label->fontMetrics().horizontalAdvance(Label->text());
}

int Place_Row(int Left, int Top, int Width, QLabel* Frame, QLabel* LabelBefore, QLabel* LabelAfter,
              QWidget* Edit, QWidget* UpDown) {
    const int H = Edit ? Edit->height() : Frame ? Frame->height() : 0;
    const int Y = Top >= 0 ? Top : -Top - H;
    int X = Left;
    if (LabelBefore) {
        const int width = Before_Width(Width, LabelBefore, LabelAfter, Edit, UpDown);
        Place_Label(LabelBefore, X, Y, H, width);
        X += width;
        Name_Control(LabelBefore, Edit);
    }
    if (Edit) {
        const bool alone = !Frame && !LabelBefore && !LabelAfter;
        Edit->setGeometry(X, Y, alone ? std::max(0, Width) : Edit->width(), H);
        X += Edit->width();
    }
    if (UpDown) {
        UpDown->setGeometry(X, Y, UpDown->width(), H);
        X += UpDown->width();
    }
    if (LabelAfter) {
        const int width = Caption_Width(LabelAfter);
        Place_Label(LabelAfter, X, Y, H, width);
        X += width;
        Name_Control(LabelAfter, Edit);
    }
    if (Width == 0) Width = X - Left;
    if (Frame) {
        Frame->setGeometry(Left, Y, std::abs(Width), H);
        Name_Control(Frame, Edit);
        Frame->lower(); // behind the row, where a click anywhere reaches the control
    }
    return H;
}

int Build_Group(QWidget* Group, bool Show, int Top, int Width,
                const std::function<int(int ClientWidth)>& Rows) {
    if (!Show) {
        Group->hide();
        return 0;
    }
    const QWidget* parent = Group->parentWidget();
    const int left = parent ? (parent->width() - Width) / 2 : 0;
    Group->setGeometry(left, Top, Width, Group->height());
    Group->show();
    const int height = Rows ? Rows(Width) : Group->height();
    Group->resize(Width, height);
    return height;
}
