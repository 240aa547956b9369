#include "modelfacts.h"

#include "devicecatalogue.h"
#include "paramschema.h"

using namespace u_DevCommand_Base;

bool Model_Has(int id) {
    return Find_Param_Row(id, DeviceCurrent) >= 0;
}

bool Is_Small_Transmitter() {
    const quint8 device = Get_Current_Device();
    return device >= 25 && device <= 27;
}

bool Has_Expanders() {
    return Model_Has(ParamId::EXT_Type);
}

bool Has_Part_Delays() {
    const TParamImage* row = Find_Param(ParamId::Exit_Delay, DeviceCurrent);
    return row != nullptr && row->First_Index != row->Last_Index;
}

bool Has_Common_Exit() {
    const TParamImage* row = Find_Param(ParamId::Exit_Delay, DeviceCurrent);
    return row != nullptr && row->First_Index == row->Last_Index;
}

bool Has_Loop_Parts() {
    return Model_Has(ParamId::Part_Lists) || Model_Has(ParamId::Shleif_Part);
}
