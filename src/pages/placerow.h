#pragma once

#include <functional>

class QLabel;
class QWidget;

// Lays out one row of a page left to right from Left: LabelBefore, Edit, UpDown,
// LabelAfter, with Frame stretched behind the whole row. Answers the row's height: Edit's
// height, or Frame's without an Edit, 0 without both.
// - Top >= 0 is the row's top; a negative Top puts the row's bottom edge at -Top.
// - Width < 0 with an Edit makes the row exactly -Width wide: LabelBefore takes the slack.
// - Width 0 gives the Frame the row's natural width; an Edit alone is made Width wide.
// Every label given turns to the button face colour and, when Edit is a control rather
// than a label, names Edit: a click on it focuses Edit.
int Place_Row(int Left, int Top, int Width, QLabel* Frame, QLabel* LabelBefore, QLabel* LabelAfter,
              QWidget* Edit, QWidget* UpDown);

// The width of a label's caption in the label's font.
int Caption_Width(const QLabel* Label);

// The shape every group builder of a page shares. Hidden (Show false): the group is hidden
// and the answer is 0. Shown: the group is made visible at Top, Width wide and centred in
// its parent; Rows lays out its rows, gets the group's client width and answers the
// group's height, which is also the answer.
int Build_Group(QWidget* Group, bool Show, int Top, int Width,
                const std::function<int(int ClientWidth)>& Rows);
