#pragma once

#include "colors.h"

class QGroupBox;

// Group captions that tell whether their group is in use, as the channel pages colour them.
inline constexpr TColor Caption_In_Use = 0x000080;   // maroon
inline constexpr TColor Caption_Not_Used = 0x808080; // grey

// Colours the group's caption alone: what stands inside the group keeps the colours of the
// group's surroundings, its disabled look included.
void Set_Caption_Colour(QGroupBox* Group, TColor Colour);
