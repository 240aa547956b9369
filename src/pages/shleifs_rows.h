#pragma once

#include "tablecell.h"

#include <QString>
#include <QtGlobal>

class T_ComDevice_Config;

// What the loop table shows and what its cells write, as functions over the document. Loops
// are addressed by their number N; which table row shows N is the page's row map
// (TTableRows::Loops).
namespace Shleifs {

inline constexpr int ColLabel = 0;
inline constexpr int ColType = 1;
inline constexpr int ColDelay = 2;
inline constexpr int ColName = 3;
inline constexpr int ColPart = 4;
inline constexpr int ColCount = 5;

// Whether a loop of the type at an image row carries a delay, and a partition.
bool Type_Has_Delay(int imageRow);
bool Type_Has_Part(int imageRow);

// "17" for a board loop; "17(2-1)" for input 1 of the expander in slot 2; "17(---)" for an
// expander loop bound to no expander.
QString Label(const T_ComDevice_Config& doc, qint32 N);

using TCell = TTableCell;
struct TRow {
    QString Label;
    TCell Type, Delay, Name, Part;
};
// What the row of loop N shows.
TRow Row_Cells(const T_ComDevice_Config& doc, qint32 N);

// A loop whose type the model does not offer becomes "не используется"; true when it did.
bool Reset_Invalid_Type(T_ComDevice_Config& doc, qint32 N);
// The error line and the recommendation that tell the user about such a reset.
QString Invalid_Type_Message(qint32 N);
QString Invalid_Type_Recommendation(qint32 N);

// The cell savers: each writes loop N and the values that depend on it; true when the
// document changed.
bool Save_Type(T_ComDevice_Config& doc, qint32 N, int imageRow);
bool Save_Delay(T_ComDevice_Config& doc, qint32 N, qint32 value);
bool Save_Part(T_ComDevice_Config& doc, qint32 N, qint32 part);
bool Save_Name(T_ComDevice_Config& doc, qint32 N, const QString& text);

} // namespace Shleifs
