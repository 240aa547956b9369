#pragma once

#include "set256.h"
#include "tablecell.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class T_ComDevice_Config;

// What the key table shows and what its cells write, as functions over the document. Table
// row N is key N.
namespace KeyRows {

inline constexpr int ColLabel = 0;
inline constexpr int ColName = 1;
inline constexpr int ColRight = 2;
inline constexpr int ColCode = 3;
inline constexpr int ColParts = 4;
inline constexpr int ColCount = 5;

inline constexpr int RowPulse = 5; // the key right "Импульс": the key's list holds relays

using TCell = TTableCell;
struct TRow {
    TCell Name, Right, Code, Parts;
};
// What the row of key N shows. The device keeps the first ten keys of some models to itself:
// their right, or their code, is not the user's to edit.
TRow Row_Cells(const T_ComDevice_Config& doc, qint32 N);

// The image rows the right list offers, in list order (the pulse and service rights only
// with the keyboard mode).
std::vector<int> Right_Rows();
// The heading of the partitions column: keys of models 5 to 10 may drive relays too.
QString Header_Parts();

// A code as the document keeps it: upper case; with a "*" anywhere, twelve "*" (a code the
// device hides); otherwise padded with "0" to twelve digits. Empty stays empty.
QString Normal_Code(const QString& code);
// Stores a code typed for key N unless another key holds it; answers that key's number, or
// 0 when the code was stored.
qint32 Save_Code(T_ComDevice_Config& doc, qint32 N, const QString& code);
bool Save_Name(T_ComDevice_Config& doc, qint32 N, const QString& name);
// A new right; a pulse key keeps only the outputs in pulse mode in its list.
bool Save_Type(T_ComDevice_Config& doc, qint32 N, qint32 right);
bool Save_Parts(T_ComDevice_Config& doc, qint32 N, const TSet256& parts);
// Takes the partitions Parts out of every key but the pulse keys, whose lists hold relays;
// answers the keys that changed.
std::vector<qint32> Clear_Parts(T_ComDevice_Config& doc, const TSet256& parts);

// The crypto fob secret. Raw is the edit's text without its dashes, blanks where nothing was
// typed: every position not typed reads "0", so the secret never depends on how much of it
// was typed. Answers the four groups of four joined by "-".
QString Secret_Text(const QString& Raw);
// The secret as the document stores it: sixteen digits without dashes.
QString Secret_Digits(const QString& Raw);
// The stored secret in the edit's form, left-padded with "0".
QString Secret_Display(const QString& Stored);

} // namespace KeyRows
