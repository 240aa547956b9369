#pragma once

#include "set256.h"
#include "tablecell.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class T_ComDevice_Config;

// What the relay table (and the control-output table) shows and what its cells write, as
// functions over the document. Outputs are addressed by their number N: the board relays
// first, then the outputs of expanders; which table row shows N is the page's row map
// (TTableRows::Reles).
namespace Reles {

inline constexpr int ColLabel = 0;
inline constexpr int ColType = 1;
inline constexpr int ColTime = 2;
inline constexpr int ColParts = 3;
inline constexpr int ColCount = 4;

// Image rows of the relay-mode table the page treats apart.
inline constexpr int RowSms = 2;    // "управление SMS": no time, no partitions
inline constexpr int RowLock = 12;  // "ЗАМОК": no time, one partition
inline constexpr int RowPulse = 13; // "ИМПУЛЬС": driven by keys, no partitions
inline constexpr int RowAsupt = 14;

// How a partition cell is edited.
enum class TPartsEditor : quint8 {
    None,   // read-only
    Single, // one partition from a plain list
    Check,  // any partitions from a check list
};

using TCell = TTableCell;
struct TRow {
    QString Label;
    TCell Type;
    TCell Time;
    QString Parts;
    TPartsEditor Parts_Editor = TPartsEditor::None;
};

// "3" for a board relay; "9(2-1)" for output 1 of the expander in slot 2; "9(---)" for an
// expander output bound to no expander.
QString Label(const T_ComDevice_Config& doc, qint32 N);
// The image row of output N's mode (0: a mode the model does not offer).
int Mode_Row(const T_ComDevice_Config& doc, qint32 N);
// Whether the outputs are bound to partitions: the model has the partition lists and
// partitions to put in them. Without partitions the stored lists are left as they are.
bool Has_Parts();
// What the row of output N shows.
TRow Row_Cells(const T_ComDevice_Config& doc, qint32 N);

// The image rows the mode list offers, in list order: every row the model offers, less the
// keyboard-expander modes ("ИМПУЛЬС", "АСУПТ") on models without the keyboard mode.
std::vector<int> Type_Rows();
// The column heads and widths in letters that the page lays out.
QString Header_Label();
QString Header_Time();

// The savers: each writes output N and what depends on it; true when the document changed.
// A new mode, one of the rows the mode list offers: the time and partitions it allows.
// Leaving "ИМПУЛЬС" takes N out of the relay lists of the pulse keys; Changed_Keys receives
// the keys whose list changed.
bool Save_Type(T_ComDevice_Config& doc, qint32 N, int imageRow,
               std::vector<qint32>* Changed_Keys = nullptr);
bool Save_Delay(T_ComDevice_Config& doc, qint32 N, qint32 seconds);
bool Save_Parts(T_ComDevice_Config& doc, qint32 N, const TSet256& parts);

} // namespace Reles

// The control-output table: built for models with control outputs (none has them yet).
namespace Oks {

inline constexpr int RowIndicator = 1; // "выносной индикатор": no time, one partition
inline constexpr int RowLock = 6;      // "ЗАМОК": one partition

Reles::TRow Row_Cells(const T_ComDevice_Config& doc, qint32 N);
std::vector<int> Type_Rows();
bool Save_Type(T_ComDevice_Config& doc, qint32 N, int imageRow);
bool Save_Delay(T_ComDevice_Config& doc, qint32 N, qint32 seconds);
bool Save_Parts(T_ComDevice_Config& doc, qint32 N, const TSet256& parts);

} // namespace Oks
