#pragma once

#include "tablecell.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class T_ComDevice_Config;

// What the expander table shows and what its cells write, as functions over the document.
// Table row r shows the r-th occupied expander slot S.
namespace ExtRows {

inline constexpr int ColSlot = 0;
inline constexpr int ColType = 1;
inline constexpr int ColPart = 2;
inline constexpr int ColMode = 3;
inline constexpr int ColStart = 4;
inline constexpr int ColCount = 5;
inline constexpr int Columns = 6;

using TCell = TTableCell;
struct TRow {
    QString Slot;
    QString Type;
    TCell Part, Mode, Start;
    QString Count;
};
// What the row of slot S shows. Only what the text writer keeps for the slot's type can be
// edited: a keyboard without its own loops keeps its partition, a card reader nothing.
TRow Row_Cells(const T_ComDevice_Config& doc, qint32 S);
// A keyboard that shows the loops of its partition is bound to partition 1 when it was bound
// to none; true when it changed.
bool Fix_Kbd_Part(T_ComDevice_Config& doc, qint32 S);

// The items of the display-mode list, by mode.
QStringList Mode_Items();

// What a changed first number renumbers besides the expander table.
enum class TRenumber : quint8 { None, Loops, Reles };

bool Save_Part(T_ComDevice_Config& doc, qint32 S, qint32 part);
// A new display mode with the partition and first loop it allows.
bool Save_Kbd_Mode(T_ComDevice_Config& doc, qint32 S, qint32 mode);
TRenumber Save_Start(T_ComDevice_Config& doc, qint32 S, qint32 number);

} // namespace ExtRows
