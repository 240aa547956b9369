#pragma once

#include "codetable.h"

// Loop types.
namespace Shleif {

using R_Shl_Image = CodeTable::R_Code_Image;

// Image rows of the loop types that the program's rules name.
inline constexpr quint8 Row_Delayed = 1; // "охранный с задержкой (вход/выход)"
inline constexpr quint8 Row_Alarm_KTS = 6; // the small transmitters' first choice
inline constexpr quint8 Row_Unused = 7;    // "не используется"
inline constexpr quint8 Row_Patrol = 13;   // "ПАТРУЛЬ"
inline constexpr quint8 Row_Control = 14;  // "УПРАВЛЕНИЕ"
inline constexpr quint8 Row_Fixed_Delay = 15; // "охранный с фикс.задержкой (вход/выход)"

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

} // namespace Shleif
