#pragma once

#include <QRect>
#include <QString>
#include <QStringView>

class QWidget;

// The hint beside the focused item of an open pick list or check list: one window shared by
// all lists. The shell mirrors the user's HideHint setting here.
namespace Item_Hint {

void Set_HideHint(bool hide);
bool HideHint();

// The parts of a two-part item text: the name before the first "|" (the whole text when
// there is none) and the hint after it (empty when there is none).
QStringView Item_Name(QStringView text);
QStringView Item_Hint_Text(QStringView text);

// Where Hint shows beside Anchor (a list's rectangle, screen coordinates) with its top at
// Y: word-wrapped at most MaxWidth wide, right of Anchor, or left of it when the work
// area Work has no room on the right; narrower when neither side holds it.
QRect Geometry(const QRect& Anchor, int Y, int MaxWidth, const QString& Hint, const QRect& Work);
// Shows Hint there, inside the work area of the screen that holds Anchor. An empty hint,
// or HideHint set, hides the window instead.
void Show(const QRect& Anchor, int Y, int MaxWidth, const QString& Hint);
void Hide();
// The window while it is on screen, else nothing (for tests and grabs).
QWidget* Visible_Window();

} // namespace Item_Hint
