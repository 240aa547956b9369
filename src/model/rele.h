#pragma once

#include "codetable.h"

// Relay modes.
namespace Rele {

using R_Rele_Image = CodeTable::R_Code_Image;

// Rows offered to the current device type.
int Get_Count();
// Name and hint of an image row, joined by "|".
QString Get_Text(int row);
// Image row of the n-th offered row (1-based), 0 when fewer are offered.
quint8 Get_Row_By_Number(int n);
// Image row of the first offered row with that value, 0 when none.
quint8 Get_Row_By_Value(qint32 value);
qint32 Get_Value(int row);
TColor Get_Font_Color(int row);
TColor Get_Back_Color(int row);

} // namespace Rele
