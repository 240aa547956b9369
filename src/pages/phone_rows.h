#pragma once

#include "set256.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class T_ComDevice_Config;

// What the three phone tables (SMS, SMS by key, calls) show and what their cells write, as
// functions over the document. Table row n is phone n.
namespace Phones {

inline constexpr int PhoneCount = 9;
inline constexpr int ColLabel = 0;
inline constexpr int ColPhone = 1;
inline constexpr int ColSet = 2;   // SMS: events or SMS set; SMS by key: keys; calls: mode
inline constexpr int ColParts = 3; // SMS in event mode only
inline constexpr int PhoneLength = 16;

// --- SMS ---

// Event mode: each phone takes event groups and partitions (models with the event lists, a
// new document, or a file that holds them for phone 1 or 2); list mode: an SMS set from a list.
bool SMS_Event_Mode(const T_ComDevice_Config& doc);

struct TSmsRow {
    QString Phone;
    QString Set;
    QString Parts; // event mode only
};
TSmsRow SMS_Cells(const T_ComDevice_Config& doc, qint32 n);

// The items of the event check list, and of the SMS-set list (with their image rows).
QStringList Event_Items();
std::vector<int> SMS_Type_Rows();
// The event groups of the checked items of the event list (presets leave their codes out
// when stored).
TSet256 Events_Of_Items(const std::vector<int>& checkedIndexes);

bool SMS_Save_Phone(T_ComDevice_Config& doc, qint32 n, const QString& phone);
bool SMS_Save_Type(T_ComDevice_Config& doc, qint32 n, qint32 value);
// The groups, then the SMS set of the class the stored groups make up.
bool SMS_Save_Events(T_ComDevice_Config& doc, qint32 n, const TSet256& events);
bool SMS_Save_Parts(T_ComDevice_Config& doc, qint32 n, const TSet256& parts);
// Before a save: in event mode each phone's SMS set follows its groups; in list mode the set
// the user chose stays.
void SMS_UnLoad_Types(T_ComDevice_Config& doc);

// --- SMS by key ---

struct TSmskRow {
    QString Phone;
    QString Keys;
};
TSmskRow SMSK_Cells(const T_ComDevice_Config& doc, qint32 n);
bool SMSK_Save_Phone(T_ComDevice_Config& doc, qint32 n, const QString& phone);
// At most the five lowest keys are kept.
bool SMSK_Save_Keys(T_ComDevice_Config& doc, qint32 n, const TSet256& keys);

// --- Calls ---

// The call-mode row of the way alarms are sent; a way the model does not offer reads as the
// first offered one.
int GSM_Mode(const T_ComDevice_Config& doc);
// The names of the offered ways, in list order, and the value of the way at list position
// Index.
QStringList GSM_DataMode_Items();
qint32 GSM_DataMode_Value(int Index);
// Redraw's resets: a way the model does not offer becomes the first offered one; a protocol
// above 4 becomes 0. Answers the list positions of the way and of the protocol.
int GSM_Fix_DataMode(T_ComDevice_Config& doc);
int GSM_Protocol_Item(T_ComDevice_Config& doc);
// The protocol an item of the protocol list stores: "v.32" 1, "v.110" 4, else 0.
qint32 GSM_Protocol_Of_Item(int Item);

// The phone modes of the current way, in list order, with their image rows.
std::vector<int> GSM_Type_Rows(const T_ComDevice_Config& doc);
QString GSM_Type_Text(const T_ComDevice_Config& doc, qint32 n);
bool GSM_Save_Phone(T_ComDevice_Config& doc, qint32 n, const QString& phone);
bool GSM_Save_Type(T_ComDevice_Config& doc, qint32 n, qint32 value);

} // namespace Phones
