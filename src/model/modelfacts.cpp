/*
 * Answers questions about the current model, either from where its device type falls in the
 * catalogue's ranges or from which schema rows it has. Each call reads Get_Current_Device again,
 * so every answer follows a change of device at once.
 */
#include "modelfacts.h"

#include "devicecatalogue.h"
#include "paramschema.h"

using namespace u_DevCommand_Base;

bool Model_Has(ParamId::TParamId id) {
    return Find_Param_Row(id, DeviceCurrent) >= 0;
}

namespace {

bool Device_In(int first, int last) {
    const int device = Get_Current_Device();
    return device >= first && device <= last;
}

bool Device_Is(int device) {
    return Get_Current_Device() == device;
}

} // namespace

bool Is_IP_Panel() {
    return Device_In(5, 10);
}

bool Is_18kHz_Panel() {
    return Device_In(29, 31);
}

bool Links_By_GPRS_Only() {
    // Is_Small_Transmitter adds 25 to 27, so the set is 2, 3, 21 to 23 and 25 to 27, leaving 24
    // out.
    return Device_In(2, 3) || Device_In(21, 23) || Is_Small_Transmitter();
}

bool Disarm_Resets_Siren_Relays() {
    return Device_In(12, 18);
}

bool Has_Alarm_Button_Keys() {
    return Device_Is(27);
}

bool Key_Code_Is_Fixed(int N) {
    constexpr int FixedKeys = 10;
    return (Device_Is(23) || Device_Is(27)) && N >= 1 && N <= FixedKeys;
}

bool Is_Small_Transmitter() {
    return Device_In(25, 27);
}

bool Has_Expanders() {
    return Model_Has(ParamId::EXT_Type);
}

bool Has_Part_Delays() {
    const TParamImage* row = Find_Param(ParamId::Exit_Delay, DeviceCurrent);
    // A numbered Exit_Delay row means one delay per partition, an unnumbered one a common exit,
    // and no row makes both facts false.
    return row != nullptr && row->First_Index != row->Last_Index;
}

bool Has_Common_Exit() {
    const TParamImage* row = Find_Param(ParamId::Exit_Delay, DeviceCurrent);
    return row != nullptr && row->First_Index == row->Last_Index;
}

bool Has_Loop_Parts() {
    return Model_Has(ParamId::Part_Lists) || Model_Has(ParamId::Shleif_Part);
}

bool Has_Sirena_Parts() {
    return Model_Has(ParamId::Sirena_Parts) && Get_Part_Count() > 0;
}
