#pragma once

#include <QString>
#include <QtGlobal>

class T_ComDevice_Config;

// What the loop table shows and what its cells write, as functions over the document. Loops
// are addressed by their number N; the table row that shows N depends on the hide-unbound
// switch on models with expanders.
namespace Shleifs {

inline constexpr int ColLabel = 0;
inline constexpr int ColType = 1;
inline constexpr int ColDelay = 2;
inline constexpr int ColName = 3;
inline constexpr int ColPart = 4;
inline constexpr int ColCount = 5;

// Loop types by image row that the rules name.
inline constexpr int RowDelayed = 1;
inline constexpr int RowUnused = 7;
inline constexpr int RowPatrol = 13;
inline constexpr int RowFixedDelay = 15;

// Facts of the current model.
bool Has_Expanders();   // expander slots: expander loops beyond the board's
bool Has_Part_Column(); // loops bound to partitions
bool Has_Common_Exit(); // one exit delay for all partitions
bool No_Delays();       // the small transmitters (25 to 27) keep no loop delays

// Whether a loop of the type at an image row carries a delay, and a partition.
bool Type_Has_Delay(int imageRow);
bool Type_Has_Part(int imageRow);

// The loop in table row Row, and the row showing loop N (0 while the switch hides it).
qint32 Loop_Of_Row(const T_ComDevice_Config& doc, int Row, bool hideUnbound);
int Row_Of_Loop(const T_ComDevice_Config& doc, qint32 N, bool hideUnbound);
// Data rows of the table.
int Row_Count(const T_ComDevice_Config& doc, bool hideUnbound);

// "17" for a board loop; "17(2-1)" for input 1 of the expander in slot 2; "17(---)" for an
// expander loop bound to no expander.
QString Label(const T_ComDevice_Config& doc, qint32 N);

// Binds the expander loops to the expander slots from each slot's first loop and loop count.
void Calk(T_ComDevice_Config& doc);

struct TCell {
    QString Text;
    bool Editable = false;
};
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
