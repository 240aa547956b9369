/*
 * Builds and edits the configuration document. Set_Device clears every parameter and recounts
 * loops and relays. It then makes each parameter's entries from the schema row of the document's
 * model and applies per-model defaults, which follow the current device type. The typed accessors
 * go through Entry, which turns an entry number into an array position through the document's own
 * row. GetInt/SetInt, GetText/SetText and GetSet/SetSet turn a missing row, position or slot into
 * 0, empty or false. Set_Device_Only makes a trimmed document with no defaults.
 */
#include "comdeviceconfig.h"

#include <algorithm>
#include <utility>

using namespace u_DevCommand_Base;

namespace {

const QString DefaultVersion = QStringLiteral("Config GSM4 soft v.3.0");
const QString DefaultIpKeyPart = QStringLiteral("7C2E91D405BA68F3");
const QString DefaultUpdateSite = QStringLiteral("http://update.velmora.ru/firmware/");

bool In(int device, std::initializer_list<int> devices) {
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}
bool InRange(int device, int from, int to) {
    return device >= from && device <= to;
}
// Panels with four board relays: GSM, IP/GPRS and 18 kHz.
bool IsPanel(int device) {
    return In(device, {2, 3}) || InRange(device, 5, 10) || InRange(device, 29, 31);
}

struct LoopDefault {
    qint32 type;
    bool withDelay; // the schema default time; otherwise 0
};

} // namespace

void T_ComDevice_Config::Set_Device(quint8 device) {
    for (auto& entries : Params)
        entries.clear();
    Device = device;
    // The defaults below walk loops and relays of the current model: count afresh.
    Calc_Shleif_Count();
    Calc_Shleif_Last();
    Calc_Rele_Count();
    Calc_Rele_Last();
    // An id the model lacks gets no entries, so each accessor for it finds nothing. Entries are
    // made before the defaults so that the setters in ApplyModelDefaults have somewhere to write.
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, device);
        if (!row) continue;
        MakeEntries(id, row->EntryCount());
        ApplyModelDefaults(id);
    }
}

void T_ComDevice_Config::Set_Device_Only(quint8 device, std::initializer_list<TShape> shapes) {
    for (auto& entries : Params)
        entries.clear();
    Device = device;
    for (const TShape& shape : shapes) {
        if (const TParamImage* row = Find_Param(shape.Id, device))
            MakeEntries(shape.Id, std::min(row->EntryCount(), shape.Entries));
    }
}

// The entries of an id differ only in their index: one is made (and reset) and copied.
void T_ComDevice_Config::MakeEntries(int id, int count) {
    T_ComDevice first = T_ComDevice::Create_Item(static_cast<quint8>(id), 1);
    // Reset also zeroes Loaded, the texts and the lists, so every copy starts unloaded.
    first.Reset();
    std::vector<T_ComDevice>& entries = Params[id];
    // A count of 0 leaves the id with an empty vector.
    entries.assign(static_cast<std::size_t>(count), first);
    // The index follows the current model's row, as Create_Item has it.
    const TParamImage* current = Find_Param(id, DeviceCurrent);
    if (!current || !current->IsNumbered()) return;
    for (int k = 0; k < count; ++k)
        entries[k].Index = current->First_Index + k;
}

void T_ComDevice_Config::ApplyModelDefaults(int id) {
    switch (id) {
    case ParamId::Version:
        Set_Version(DefaultVersion);
        break;
    case ParamId::Indic_Zone:
        SetScalarInt(ParamId::Indic_Zone, 1);
        break;
    case ParamId::Shleif_Mode:
        ApplyLoopDefaults();
        break;
    case ParamId::Shleif_Part:
    case ParamId::Part_Lists:
        // Both ids reach this case, so a model with both writes the loop partitions twice. Each
        // loop starts in partition 1.
        for (int loop = 1; loop <= Calc_Shleif_Count(); ++loop)
            Set_Shleif_Part(loop, 1);
        break;
    case ParamId::Rele:
        ApplyReleDefaults();
        break;
    case ParamId::Rele_Parts:
        ApplyReleDefaultParts();
        break;
    case ParamId::SMS_Events:
        ApplySmsDefaults();
        break;
    case ParamId::PK4_Key:
        for (int n = 1; n <= 4; ++n)
            SetText(ParamId::PK4_Key, n, 1, DefaultIpKeyPart);
        break;
    case ParamId::UpdateSW_Site:
        SetScalarText(ParamId::UpdateSW_Site, DefaultUpdateSite);
        break;
    default:
        break;
    }
}

void T_ComDevice_Config::ApplyLoopDefaults() {
    // Loop 1 with entry delay, loop 2 walk-through, the rest plain burglary loops.
    const int model = Get_Current_Device();
    std::vector<LoopDefault> loops;
    const bool panel4 =
        In(model, {2, 3, 5, 8, 29}) || InRange(model, 12, 19) || InRange(model, 21, 23);
    const bool panel8 = In(model, {6, 9, 30});
    const bool panel16 = In(model, {7, 10, 31});
    if (panel4 || panel8 || panel16) {
        loops = {{1, true}, {4, false}};
        // resize pads with type 2 and no delay after the first two loops: a model 6 gets types
        // 1,4,2,2,2,2,2,2.
        loops.resize(panel4 ? 4 : panel8 ? 8 : 16, LoopDefault{2, false});
    } else if (InRange(model, 25, 27)) {
        // Other models leave loops empty, so nothing is written and the schema defaults stay.
        loops = {{6, true}, {6, false}, {6, false}, {6, false}};
    }
    // The delay is the current model's column-2 limit with which = 1, not Def2.
    const qint32 delay = Get_Param_Limit(ParamId::Shleif_Mode, 2, 1);
    for (int n = 1; n <= static_cast<int>(loops.size()); ++n) {
        SetInt(ParamId::Shleif_Mode, n, 1, loops[n - 1].type);
        // A loop past the entries the document holds has no Entry, and SetInt ignores it.
        SetInt(ParamId::Shleif_Mode, n, 2, loops[n - 1].withDelay ? delay : 0);
    }
}

void T_ComDevice_Config::ApplyReleDefaults() {
    const int model = Get_Current_Device();
    const qint32 delay = Get_Param_Limit(ParamId::Rele, 2, 1);
    if (IsPanel(model)) {
        // Board relays 1..4 get modes 4, 2, 0, 0, each with the same delay. Models 12..19 set only
        // relay 1.
        const qint32 modes[] = {4, 2, 0, 0};
        for (int n = 1; n <= 4; ++n) {
            SetInt(ParamId::Rele, n, 1, modes[n - 1]);
            SetInt(ParamId::Rele, n, 2, delay);
        }
    } else if (InRange(model, 12, 19)) {
        SetInt(ParamId::Rele, 1, 1, 4);
        SetInt(ParamId::Rele, 1, 2, delay);
    }
}

void T_ComDevice_Config::ApplyReleDefaultParts() {
    const int model = Get_Current_Device();
    // first holds partition 1 only.
    TSet256 first;
    first.set(1);
    if (IsPanel(model)) {
        Set_Rele_Parts(1, first);
        Set_Rele_Parts(2, first);
    } else if (InRange(model, 12, 19)) {
        Set_Rele_Parts(1, first);
    }
}

void T_ComDevice_Config::ApplySmsDefaults() {
    TSet256 all;
    // With a partition count of 0 the set stays empty.
    for (int p = 1; p <= Get_Part_Count(); ++p)
        all.set(p);
    for (int n = 1; n <= 9; ++n)
        Set_SMS_Parts(n, all);
    std::vector<T_ComDevice>& entries = Params[ParamId::SMS_Events];
    // The mark goes on the second SMS event entry, not the first. The guard skips models with
    // fewer than two entries, and Clear_Loaded_SMS_Events_2 removes the mark again.
    if (entries.size() >= 2) {
        entries[0].Loaded = 0;
        entries[1].Loaded = 1;
    }
}

void T_ComDevice_Config::Clear_Loaded_SMS_Events_2() {
    if (Params[ParamId::SMS_Events].size() >= 2) Params[ParamId::SMS_Events][1].Loaded = 0;
}

std::vector<T_ComDevice>& T_ComDevice_Config::No_Entries() {
    // One static vector serves every out-of-range id. Clearing it on each call drops anything
    // written through an earlier reference, so callers always see it empty.
    static std::vector<T_ComDevice> none;
    none.clear();
    return none;
}

// --- Lookup helpers ---

const TParamImage* T_ComDevice_Config::Row(Id id) const {
    return Find_Param(id, Device);
}

qint32 T_ComDevice_Config::FirstIndex(Id id) const {
    const TParamImage* row = Row(id);
    return row ? row->First_Index : 0;
}

namespace {

// Array position of entry number n in a row, or -1 when the row does not hold it.
qint64 PositionIn(const TParamImage& row, qint32 n) {
    if (!row.IsNumbered())
        return n == 0 || n == 1 ? 0 : -1; // an unnumbered parameter is "entry 1" too
    // Example: First_Index 1 and n 3 give position 2. An n outside the row gives -1, which At
    // turns into nullptr. qint64 keeps n - First_Index from overflowing.
    return row.HoldsIndex(n) ? qint64{n} - row.First_Index : -1;
}

const T_ComDevice* At(const std::vector<T_ComDevice>& entries, qint64 pos) {
    // The position must also fall inside the entries really made, because Set_Device_Only may make
    // fewer than the row holds.
    return pos >= 0 && pos < static_cast<qint64>(entries.size()) ? &entries[pos] : nullptr;
}

} // namespace

const T_ComDevice* T_ComDevice_Config::Entry(Id id, qint32 n) const {
    const TParamImage* row = Row(id);
    return row ? At(Params[id], PositionIn(*row, n)) : nullptr;
}

T_ComDevice* T_ComDevice_Config::Entry(Id id, qint32 n) {
    // The non-const overload reuses the const lookup and casts back, because the entry belongs to
    // this non-const object.
    return const_cast<T_ComDevice*>(std::as_const(*this).Entry(id, n));
}

const T_ComDevice* T_ComDevice_Config::EntryByCurrentRow(Id id, qint32 n) const {
    const TParamImage* row = Find_Param(id, DeviceCurrent);
    // The position follows the current model's numbering, not the document's. Params is indexed
    // only for an id inside its range.
    return row && id < ParamIdCount ? At(Params[id], PositionIn(*row, n)) : nullptr;
}

bool T_ComDevice_Config::IsLoaded(Id id, qint32 n) const {
    const T_ComDevice* e = Entry(id, n);
    return e && e->Loaded != 0;
}

qint32 T_ComDevice_Config::Limit(Id id, int column, int which) const {
    // Gives 0 when the document's model lacks the parameter, even if the current model has a
    // limit.
    return Row(id) ? Get_Param_Limit(id, column, which) : 0;
}

qint32 T_ComDevice_Config::GetInt(Id id, qint32 n, int slot) const {
    const T_ComDevice* e = Entry(id, n);
    return e ? e->Get_Value(slot) : 0;
}

bool T_ComDevice_Config::SetInt(Id id, qint32 n, int slot, qint32 v) {
    T_ComDevice* e = Entry(id, n);
    return e && e->Set_Value(slot, v);
}

QString T_ComDevice_Config::GetText(Id id, qint32 n, int column) const {
    const T_ComDevice* e = Entry(id, n);
    return e ? e->Get_Text(column) : QString();
}

// A text the file could not hold is refused: written raw it would end its value early and
// move the rest into the next key, or break the line. Blanks its line would not give back
// are not kept, so the document never holds more than the file will.
bool T_ComDevice_Config::SetText(Id id, qint32 n, int column, const QString& s) {
    const TParamImage* row = Row(id);
    if (!row) return false;
    // Any column other than 1 is checked against Type2, and Set_Text then refuses any column
    // outside 1 and 2.
    const TParamType type = column == 1 ? row->Type1 : row->Type2;
    if (!Text_Fits(type, s)) return false;
    T_ComDevice* e = Entry(id, n);
    return e && e->Set_Text(column, Text_As_Read(type, id, s));
}

TSet256 T_ComDevice_Config::GetSet(Id id, qint32 n, int list, int maxMember) const {
    TSet256 set;
    const T_ComDevice* e = Entry(id, n);
    if (!e) return set;
    for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
        const qint32 v = e->Get_List_Item(list, k);
        // A 0 slot is empty. Members above maxMember or 255 are dropped, and a value held in two
        // slots gives one member.
        if (v > 0 && v <= maxMember && v < 256) set.set(static_cast<std::size_t>(v));
    }
    return set;
}

bool T_ComDevice_Config::SetSet(Id id, qint32 n, int list, const TSet256& set, int maxMember,
                                int minMember, int maxSlots) {
    T_ComDevice* e = Entry(id, n);
    if (!e || (list != 1 && list != 2)) return false;
    T_ComDevice::List& slots = list == 1 ? e->List1 : e->List2;
    T_ComDevice::List next{};
    const int slotCount = std::min(maxSlots, T_ComDevice::ListSize);
    int k = 1;
    // Members are packed upward from slot 1 and stop once slotCount slots are filled: the set
    // {2,5,9} with maxSlots 2 gives slots 2, 5, then zeros.
    for (int v = std::max(minMember, 0); v <= maxMember && v < 256 && k <= slotCount; ++v) {
        if (set.test(static_cast<std::size_t>(v))) next[k++] = v;
    }
    // next starts all zero so that unused slots are cleared. Comparing the whole arrays gives
    // false when the set writes what is already there.
    if (next == slots) return false;
    slots = next;
    return true;
}
