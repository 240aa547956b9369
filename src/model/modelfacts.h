#pragma once

#include "paramid.h"

// Facts of the current model that the pages, the grids and the validation rules all ask.

// Whether the current model has parameter id.
bool Model_Has(ParamId::TParamId id);

// Model families and what sets them apart, by device type.
// The IP/GPRS panels (5 to 10): their keys switch partitions and relays.
bool Is_IP_Panel();
// The 18 kHz panels (29 to 31): they reach the station through a relay unit ("УТ").
bool Is_18kHz_Panel();
// Models that reach the station by GPRS only (2, 3, 21 to 23, 25 to 27).
bool Links_By_GPRS_Only();
// Models that reset the relays in siren mode first when disarmed (12 to 18).
bool Disarm_Resets_Siren_Relays();
// Models whose first ten keys are the device's own alarm buttons (27).
bool Has_Alarm_Button_Keys();
// Whether key N's code is the device's, not the user's: the first ten keys of 23 and 27.
bool Key_Code_Is_Fixed(int N);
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
// The siren follows the partitions of its list: the model keeps the list and has partitions
// to put in it.
bool Has_Sirena_Parts();
