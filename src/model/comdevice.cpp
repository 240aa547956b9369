/*
 * Holds the values of one parameter entry and gives access to them by slot number. Create_Item
 * makes an entry from the current model's schema row, Reset puts that row's defaults back, and
 * Assign overwrites an entry with a parsed line. Each setter returns true only when the slot it
 * names exists and its value really changed, so true always means a real edit.
 */
#include "comdevice.h"

#include "paramschema.h"

#include <utility>

using namespace u_DevCommand_Base;

T_ComDevice T_ComDevice::Create_Item(quint8 id, qint32 n) {
    T_ComDevice entry;
    const TParamImage* row = Find_Param(id, DeviceCurrent);
    // An id the schema lacks gives the plain entry, device 32 and all empty, not one stamped with
    // the current model.
    if (!row) return entry;
    entry.Device = Get_Current_Device();
    entry.Id = id;
    // A numbered row turns the 1-based position into the entry's own number: with First_Index 0, n
    // = 3 gives index 2, and with First_Index 1 it gives 3. An unnumbered row keeps index 0.
    entry.Index = row->IsNumbered() ? row->First_Index + n - 1 : 0;
    entry.Value1 = row->Def1;
    entry.Value2 = row->Def2;
    return entry;
}

void T_ComDevice::Reset() {
    Loaded = 0;
    // Defaults always come from the current model, not from the entry's own device.
    const TParamImage* row = Find_Param(Id, DeviceCurrent);
    Value1 = row ? row->Def1 : 0;
    Value2 = row ? row->Def2 : 0;
    Text1.clear();
    Text2.clear();
    // Slot 0 of each list is unused, and fill clears it together with slots 1..32.
    List1.fill(0);
    List2.fill(0);
}

void T_ComDevice::Set_Id(quint8 device, quint8 id) {
    Device = device;
    Id = id;
    Reset();
}

qint32 T_ComDevice::Get_Value(int slot) const {
    switch (slot) {
    case 0:
        return Index;
    case 1:
        return Value1;
    case 2:
        return Value2;
    default:
        return 0;
    }
}

bool T_ComDevice::Set_Value(int slot, qint32 v) {
    qint32* target = slot == 0 ? &Index : slot == 1 ? &Value1 : slot == 2 ? &Value2 : nullptr;
    if (!target || *target == v) return false;
    *target = v;
    return true;
}

QString T_ComDevice::Get_Text(int column) const {
    return column == 1 ? Text1 : column == 2 ? Text2 : QString();
}

bool T_ComDevice::Set_Text(int column, const QString& s) {
    QString* target = column == 1 ? &Text1 : column == 2 ? &Text2 : nullptr;
    if (!target || *target == s) return false;
    *target = s;
    return true;
}

T_ComDevice::List* T_ComDevice::ListAt(int list) {
    return list == 1 ? &List1 : list == 2 ? &List2 : nullptr;
}

const T_ComDevice::List* T_ComDevice::ListAt(int list) const {
    return list == 1 ? &List1 : list == 2 ? &List2 : nullptr;
}

qint32 T_ComDevice::Get_List_Item(int list, int k) const {
    const List* l = ListAt(list);
    // Only k in 1..ListSize names a slot; any other k, or a list other than 1 or 2, reads as 0.
    return l && k >= 1 && k <= ListSize ? (*l)[k] : 0;
}

bool T_ComDevice::Set_List_Item(int list, int k, qint32 v) {
    List* l = ListAt(list);
    if (!l || k < 1 || k > ListSize || (*l)[k] == v) return false;
    (*l)[k] = v;
    return true;
}

// Every field is overwritten, so no Reset first: it would look up the schema for nothing.
void T_ComDevice::Assign_Values(const T_ComDevice& source) {
    Device = source.Device;
    Id = source.Id;
    Index = source.Index;
    List1 = source.List1;
    List2 = source.List2;
    Value1 = source.Value1;
    Value2 = source.Value2;
    // Loaded is set, not copied, so the target counts as read from a text whatever mark the source
    // had.
    Loaded = 1;
}

void T_ComDevice::Assign(const T_ComDevice& source) {
    Assign_Values(source);
    Text1 = source.Text1;
    Text2 = source.Text2;
}

void T_ComDevice::Assign(T_ComDevice&& source) {
    Assign_Values(source);
    // std::exchange takes each text out of source and leaves source's text empty.
    Text1 = std::exchange(source.Text1, QString());
    Text2 = std::exchange(source.Text2, QString());
}
