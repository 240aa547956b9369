#pragma once

#include <QtGlobal>

// Every parameter id the program knows, by name. The schema (paramschema.cpp) gives each id
// its key, ranges and limits; everything else asks for a parameter by its name here, never by
// its number. The number also places the parameter's lines in a written file: the writer goes
// through the ids in ascending order. A new parameter takes a number no line below holds,
// including the ones without a schema row, between the lines it is to stand after and before
// (CONTRIBUTING.md has the other steps).
namespace ParamId {

enum TParamId : quint8 {
    Header = 0,             // the configuration text's first line
    Version = 1,            // "Velmora"
    File_Enable = 2,        // "fe"
    Device_Type = 3,        // "vc"
    File_Key = 5,           // "ks"
    Password = 6,           // "!!"
    Name = 7,               // "oa"
    PhoneNumber = 8,        // "ph"
    SIM_Mode = 9,           // "cm": the SIM modes; without it the Mode page moves
    SIM_Master = 10,        // "ms"
    CountConect = 11,       // "ca"
    Balance = 12,           // "cb"
    BalanceVal = 13,        // "ct"
    ChanalControl = 14,     // "fc"
    LockNoIP = 15,          // "ci"
    LogEnable = 16,         // "lf"
    UnlockMode = 17,        // "es"
    MasterIP = 18,          // "mc"
    PowerOffMode = 19,      // "pr"
    Accel = 20,             // "al"
    DutyDelay = 21,         // "om"
    TypeGSM = 22,           // "at"
    RadioKTS = 23,          // "kb"
    TimeGSMOff = 24,        // "tu"
    IntZummer = 25,         // "bv"
    Sirena = 26,            // "st"
    Sirena_Parts = 27,      // "sz"
    ExtZummer = 28,         // no schema row: no model has it
    Indic_Mode = 29,        // "im"
    ExtIndic = 30,          // "el"
    ExtIndicOff = 31,       // "ed"
    Indic_Zone = 32,        // "ez"
    SirenaRadio = 33,       // no schema row: no model has it
    DropKTS_Time = 34,      // "km"
    ExtKbd_Mode = 35,       // "ti"
    EXT_485 = 36,           // no schema row: the RS-485 buses, no model has them
    EXT_Type = 37,          // "rl": expander slots
    EXT_Shleifs = 38,       // "ra": an expander's loop count and first loop
    EXT_Part = 39,          // "rk"
    EXT_KbdMode = 40,       // "ru"
    EXT_Reles = 41,         // "rb": an expander's relay count and first output
    Shleif_Name = 44,       // "la"
    Shleif_Mode = 45,       // "lm"
    Shleif_Part = 46,       // "yz"
    Part_Lists = 47,        // "zn"
    Exit_Delay = 48,        // "xo"
    AlarmRepeat = 49,       // "lc"
    EnterEnable = 50,       // "em"
    Shleif_Name_Ext = 51,   // "lb": names of the loops above the board's own
    Shleif_Mode_Ext = 52,   // "lr": modes of the loops above the board's own
    Shleif_Extender = 53,   // no key: the loops' expander bindings, never written
    Radio_Key_Users = 55,   // "yp"
    Rele = 56,              // "rm"
    Rele_Parts = 57,        // "rz"
    Rele_ActiveKTS = 58,    // "br"
    Rele_ActiveTamper = 59, // "tb"
    Rele_SirenaRadio = 60,  // no schema row: no model has it
    OK = 61,                // no schema row: the control outputs, no model has them
    OK_Parts = 62,          // no schema row: no model has it
    Rele_Ext = 65,          // "oo"
    Rele_Ext_Parts = 66,    // "oq"
    Rele_Extender = 67,     // no key: the outputs' expander bindings, never written
    Keys = 68,              // "ua"
    Key_Parts = 69,         // "uz"
    Key_CryMode = 70,       // "ow"
    Key_CryCode = 71,       // "os"
    SMS = 72,               // "sn"
    SMS_Events = 73,        // "so"
    SMSK = 74,              // "su"
    SMS_ModeDouble = 75,    // "sg"
    SMS_Cyrillic = 76,      // "sk"
    SMS_Radio = 77,         // no schema row: the radio SMS parameter (no model has it)
    SMS_Control = 78,       // "rc"
    GSM = 79,               // "dn"
    GSM_Protocol = 80,      // "dp"
    GSM_DataMode = 81,      // "ds"
    PK4 = 82,               // "gi"
    PK4_Key = 83,           // "gk"
    PK4_Duty = 84,          // "gd"
    PK4_Wait = 85,          // "gt"
    GPRS = 86,              // "sm"
    GPRS_APN = 88,          // "ga"
    GPRS_Login = 89,        // "gl"
    GPRS_Password = 90,     // "gp"
    Servers = 91,           // "gs": the GPRS servers of both SIM cards, then the LAN servers
    LAN = 92,               // "ie"
    LAN_Address = 93,       // "ip": address, gateway, mask and DNS
    LAN_Eth_MAC = 94,       // "ma"
    WiFi = 95,              // "mb"
    WiFi_Name = 96,         // "ws"
    WiFi_Pass = 97,         // "wk"
    UpdateSW_Auto = 98,     // "ha"
    UpdateSW_Site = 99,     // "hs"
    Schema_End = 100,       // the schema's empty last row
};

} // namespace ParamId
