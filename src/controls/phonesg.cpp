/*
 * Chooses the row colours of the phone tables from the device configuration, and fills the SMS
 * table's event check list from the row's stored event set.
 */
#include "phonesg.h"

#include "comdeviceconfig.h"
#include "editclb.h"
#include "event.h"
#include "gsm.h"
#include "sms.h"

#include <algorithm>

namespace {

constexpr int ColEvents = 2;

} // namespace

TColor TSmsSG::Row_Back(int Row) const {
    // The event-set colour is used only when the model has the SMS event parameter and the events
    // were loaded; otherwise the colour comes from the row's SMS type.
    if (Model_Has(ParamId::SMS_Events) && Config.Has_Loaded_SMS_Events())
        return Event::Get_Set_Color(Config.Get_SMS_Events(Row));
    return SMS::Get_Back_Color(SMS::Get_Row_By_Value(Config.Get_SMS_Type(Row)));
}

void TSmsSG::Set_Checks_From_Cell(int Col, int Row, TEditCLB& CheckList) {
    if (Col != ColEvents) {
        TCodedSG::Set_Checks_From_Cell(Col, Row, CheckList);
        return;
    }
    const TSet256 events = Config.Get_SMS_Events(Row);
    for (int i = 0; i < CheckList.count(); ++i)
        CheckList.Set_Checked(i, false);
    if (CheckList.count() < 2) return;
    const int count = std::min(Event::Get_Count(), CheckList.count());
    // List item n - 1 stands for event number n, whose code is looked up and tested in the row's
    // set.
    for (int n = 1; n <= count; ++n) {
        if (events.test(Event::Get_Code_By_Number(n))) CheckList.Set_Checked(n - 1, true);
    }
    TEventCLB::Sync_Presets(CheckList);
}

TColor TGsmSG::Row_Back(int Row) const {
    const int mode = GSM::Get_Prot_By_Value(Config.Get_GSM_DataMode());
    return GSM::Get_Back_Color(mode, GSM::Get_Row_By_Value(mode, Config.Get_GSM_Type(Row)));
}
