/*
 * Colours a group box's caption through its palette's WindowText, then resets that role in each
 * direct child to the colour the group's parent uses.
 */
#include "captioncolour.h"

#include "unit_setcolor.h"

#include <QGroupBox>

void Set_Caption_Colour(QGroupBox* Group, TColor Colour) {
    QPalette palette = Group->palette();
    palette.setColor(QPalette::WindowText, Unit_SetColor::To_QColor(Colour));
    Group->setPalette(palette);
    // With no parent, the default palette supplies the children's colour; all three colour groups
    // are copied so the disabled look stays too.
    const QPalette outside = Group->parentWidget() ? Group->parentWidget()->palette() : QPalette();
    for (QWidget* child : Group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QPalette own = child->palette();
        for (QPalette::ColorGroup state :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            own.setColor(state, QPalette::WindowText, outside.color(state, QPalette::WindowText));
        child->setPalette(own);
    }
}
