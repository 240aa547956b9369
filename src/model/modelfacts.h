#pragma once

// Facts of the current model that the pages, the grids and the validation rules all ask, and
// the ids of the parameters they ask about by name.

// Parameter ids, named after their document fields (the schema keys in the comments).
namespace ParamId {
inline constexpr int File_Key = 5;       // "ks"
inline constexpr int Password = 6;       // "!!"
inline constexpr int PhoneNumber = 8;    // "ph"
inline constexpr int SIM_Mode = 9;       // "cm": the SIM modes; without it the Mode page moves
inline constexpr int SIM_Master = 10;    // "ms"
inline constexpr int CountConect = 11;   // "ca"
inline constexpr int Balance = 12;       // "cb"
inline constexpr int BalanceVal = 13;    // "ct"
inline constexpr int ChanalControl = 14; // "fc"
inline constexpr int LockNoIP = 15;      // "ci"
inline constexpr int LogEnable = 16;     // "lf"
inline constexpr int UnlockMode = 17;    // "es"
inline constexpr int MasterIP = 18;      // "mc"
inline constexpr int PowerOffMode = 19;  // "pr"
inline constexpr int Accel = 20;         // "al"
inline constexpr int DutyDelay = 21;     // "om"
inline constexpr int TypeGSM = 22;       // "at"
inline constexpr int RadioKTS = 23;      // "kb"
inline constexpr int TimeGSMOff = 24;    // "tu"
inline constexpr int IntZummer = 25;     // "bv"
inline constexpr int Sirena = 26;        // "st"
inline constexpr int Sirena_Parts = 27;  // "sz"
inline constexpr int ExtZummer = 28;     // no model has it
inline constexpr int Indic_Mode = 29;    // "im"
inline constexpr int ExtIndic = 30;      // "el"
inline constexpr int ExtIndicOff = 31;   // "ed"
inline constexpr int Indic_Zone = 32;    // "ez"
inline constexpr int SirenaRadio = 33;   // no model has it
inline constexpr int DropKTS_Time = 34;  // "km"
inline constexpr int ExtKbd_Mode = 35;   // "ti"
inline constexpr int EXT_Type = 37;      // "rl": expander slots
inline constexpr int Shleif_Name = 44;   // "la"
inline constexpr int Shleif_Mode = 45;   // "lm"
inline constexpr int Shleif_Part = 46;   // "yz"
inline constexpr int Part_Lists = 47;    // "zn"
inline constexpr int Exit_Delay = 48;    // "xo"
inline constexpr int AlarmRepeat = 49;   // "lc"
inline constexpr int EnterEnable = 50;   // "em"
inline constexpr int Shleif_Extender = 53;
inline constexpr int Rele = 56;     // "rm"
inline constexpr int OK = 61;       // no model has it
inline constexpr int Rele_Ext = 65; // "oo"
inline constexpr int Rele_Extender = 67;
inline constexpr int Keys = 68;        // "ua"
inline constexpr int Key_Parts = 69;   // "uz"
inline constexpr int SMS = 72;         // "sn"
inline constexpr int SMSK = 74;        // "su"
inline constexpr int SMS_Control = 78; // "rc"
inline constexpr int GSM = 79;         // "dn"
inline constexpr int PK4 = 82;         // "gi"
inline constexpr int GPRS = 86;        // "sm"
inline constexpr int LAN = 92;         // "ie"
inline constexpr int WiFi = 95;        // "mb"
} // namespace ParamId

// Whether the current model has parameter id.
bool Model_Has(int id);
// The small transmitters (device types 25 to 27): few loop types, no loop delays, voice-only
// phones allowed alone.
bool Is_Small_Transmitter();
// Expander slots, with loops and outputs beyond the board's own.
bool Has_Expanders();
// One exit delay per partition (the partitions page), or one for all (the loops page).
bool Has_Part_Delays();
bool Has_Common_Exit();
// Loops bound to partitions.
bool Has_Loop_Parts();
