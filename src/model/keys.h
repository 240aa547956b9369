#pragma once

#include "codetable.h"

// Rights of a user key or code.
namespace Keys {

// A key right has one more text: the one shown in the key table's cell.
struct R_Key_Image {
    qint32 Value;
    QStringView Name;
    QStringView Hint;
    QStringView Short_Name;
    TColor Font_Color;
    TColor Back_Color;
};

// Rows offered to the current device type.
int Get_Count();
// Name and hint of an image row, joined by "|".
QString Get_Text(int row);
// Image row of the n-th offered row (1-based), 0 when fewer are offered.
quint8 Get_Row_By_Number(int n);
// Image row of the first offered row with that value, 0 when none.
quint8 Get_Row_By_Value(qint32 value);
qint32 Get_Value(int row);
TColor Get_Back_Color(int row);
// The text of a key table cell.
QString Get_Short_Name(int row);

} // namespace Keys
