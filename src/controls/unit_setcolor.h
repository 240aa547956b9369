#pragma once

#include "colors.h"

#include <QColor>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QStringList>

#include <optional>

class QWidget;
class TBitBtn;

// Focus and normal colours of controls, and the painted faces of captioned buttons.
namespace Unit_SetColor {

inline constexpr TColor Focus_Color = 0x00FFFF;      // yellow: focused field, its labels, button
inline constexpr TColor Focus_Cell_Color = 0x96FFFF; // pale yellow: selected cell, focused table
inline constexpr TColor No_Image_Color = 0x0000FF;   // frame colour of a glyph without an image

// $BBGGRR to QColor; system colours come from the given palette.
QColor To_QColor(TColor colour, const QPalette& palette);
// The same with the application's palette.
QColor To_QColor(TColor colour);

enum class TColorMode {
    Focus = 0,  // the focus colour, whatever Colour says
    Normal = 1, // the control class's normal colour
    Given = 2,  // Colour
};

// The palette role that carries a control's colour; nothing for classes never recoloured.
std::optional<QPalette::ColorRole> Color_Role(const QWidget* control);
// The normal colour of a control's class; nothing for classes never recoloured.
std::optional<TColor> Normal_Color(const QWidget* control);
// Sets the colour of labels, edits, radio buttons, check boxes, sliders and lists; other
// controls are left alone.
void Set_Control_Color(QWidget* Control, TColorMode Mode, TColor Colour = 0);

// Gives the button its painted face: the image of its tag (1..count of ImageList), Caption
// and BackColour over the whole face.
void Draw_Button_Glyph(TBitBtn* Button, const QList<QPixmap>& ImageList, TColor BackColour,
                       const QString& Caption);
// Focus look of a captioned button; a button with tag 0 is left as designed.
void Draw_Button_Focused(TBitBtn* Button, const QList<QPixmap>& ImageList, const QString& Caption);
void Draw_Button_Normal(TBitBtn* Button, const QList<QPixmap>& ImageList, const QString& Caption);
// Every captioned button of Form, focused or normal, with caption Captions[|tag| - 1].
void Draw_Form_Buttons(QWidget* Form, const QList<QPixmap>& ImageList, const QStringList& Captions);

// Captions of the main window's captioned buttons, tag 1 first.
const QStringList& Main_Button_Captions();

} // namespace Unit_SetColor
