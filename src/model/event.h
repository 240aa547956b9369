#pragma once

#include "codetable.h"

#include <bitset>

// Event groups (1 to 13) and the named presets of groups that SMS phones and keys are told
// about.
namespace Event {

// A set of event groups. Only members 0..199 count; the type is the document's set type, so
// sets read from a document pass straight in.
using TEventSet = std::bitset<256>;
inline constexpr int EventSetLimit = 200;

inline constexpr quint8 CodeAll = 101;        // 'e': every group
inline constexpr quint8 CodeStandard = 102;   // 'f'
inline constexpr quint8 CodeStandardIp = 103; // 'g': the standard set with fire events

struct R_NAME_Event {
    u_DevCommand_Base::TDeviceSet Devices;
    quint8 Code;      // a group 1..13, a preset 101..103, or 0 for the closing row
    TEventSet Groups; // the groups of a preset
    QStringView Name;
    QStringView Hint;
};

// Rows (groups and presets) offered to the current device type.
int Get_Count();
// Code of the n-th offered row, 0 when fewer are offered.
quint8 Get_Code_By_Number(int n);
// Groups of the n-th offered row, empty when fewer are offered.
TEventSet Get_Set_By_Number(int n);
// Name and hint of the first offered row with that code; empty when none.
QString Get_Text_By_Code(int code);
// "НЕТ СООБЩЕНИЙ", a preset's name, or a name, ":" and the groups as ranges.
QString Set_To_Text(const TEventSet& set);
TColor Get_Set_Color(const TEventSet& set);
// Class of a set: 0 none, 1 alarms, 2 with service, 3 with arming, 4 all, 5 low balance.
int Get_Set_Kind(const TEventSet& set);
TColor Get_Group_Back_Color(int group);
TColor Get_Group_Font_Color(int group);

} // namespace Event
