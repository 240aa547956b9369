#include "comdeviceconfig.h"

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
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, device);
        if (!row)
            continue;
        std::vector<T_ComDevice>& entries = Params[id];
        const int count = row->EntryCount();
        entries.reserve(count);
        for (int k = 1; k <= count; ++k) {
            entries.push_back(T_ComDevice::Create_Item(static_cast<quint8>(id), k));
            entries.back().Reset();
        }
        ApplyModelDefaults(id);
    }
}

void T_ComDevice_Config::ApplyModelDefaults(int id) {
    const int model = Get_Current_Device();
    switch (id) {
    case 1:
        Set_Version(DefaultVersion);
        break;
    case 32:
        SetInt(32, FirstIndex(32), 1, 1);
        break;
    case 45: {
        // Loop 1 with entry delay, loop 2 walk-through, the rest plain burglary loops.
        std::vector<LoopDefault> loops;
        const bool panel4 = In(model, {2, 3, 5, 8, 29}) || InRange(model, 12, 19) ||
                            InRange(model, 21, 23);
        const bool panel8 = In(model, {6, 9, 30});
        const bool panel16 = In(model, {7, 10, 31});
        if (panel4 || panel8 || panel16) {
            loops = {{1, true}, {4, false}};
            loops.resize(panel4 ? 4 : panel8 ? 8 : 16, LoopDefault{2, false});
        } else if (InRange(model, 25, 27)) {
            loops = {{6, true}, {6, false}, {6, false}, {6, false}};
        }
        const qint32 delay = Get_Param_Limit(45, 2, 1);
        for (int n = 1; n <= static_cast<int>(loops.size()); ++n) {
            SetInt(45, n, 1, loops[n - 1].type);
            SetInt(45, n, 2, loops[n - 1].withDelay ? delay : 0);
        }
        break;
    }
    case 46:
    case 47:
        for (int loop = 1; loop <= Calc_Shleif_Count(); ++loop)
            Set_Shleif_Part(loop, 1);
        break;
    case 56: {
        const qint32 delay = Get_Param_Limit(56, 2, 1);
        if (In(model, {2, 3}) || InRange(model, 5, 10) || InRange(model, 29, 31)) {
            const qint32 modes[] = {4, 2, 0, 0};
            for (int n = 1; n <= 4; ++n) {
                SetInt(56, n, 1, modes[n - 1]);
                SetInt(56, n, 2, delay);
            }
        } else if (InRange(model, 12, 19)) {
            SetInt(56, 1, 1, 4);
            SetInt(56, 1, 2, delay);
        }
        break;
    }
    case 57: {
        TSet256 first;
        first.set(1);
        if (In(model, {2, 3}) || InRange(model, 5, 10) || InRange(model, 29, 31)) {
            Set_Rele_Parts(1, first);
            Set_Rele_Parts(2, first);
        } else if (InRange(model, 12, 19)) {
            Set_Rele_Parts(1, first);
        }
        break;
    }
    case 73: {
        TSet256 all;
        for (int p = 1; p <= Get_Part_Count(); ++p)
            all.set(p);
        for (int n = 1; n <= 9; ++n)
            Set_SMS_Parts(n, all);
        std::vector<T_ComDevice>& entries = Params[73];
        if (entries.size() >= 2) {
            entries[0].Loaded = 0;
            entries[1].Loaded = 1;
        }
        break;
    }
    case 83:
        for (int n = 1; n <= 4; ++n)
            SetText(83, n, 1, DefaultIpKeyPart);
        break;
    case 99:
        SetText(99, FirstIndex(99), 1, DefaultUpdateSite);
        break;
    default:
        break;
    }
}

void T_ComDevice_Config::Clear_Loaded_SMS_Events_2() {
    if (Params[73].size() >= 2)
        Params[73][1].Loaded = 0;
}

std::vector<T_ComDevice>& T_ComDevice_Config::Entries(int id) {
    static std::vector<T_ComDevice> none;
    none.clear();
    return id >= 0 && id < ParamIdCount ? Params[id] : none;
}

const std::vector<T_ComDevice>& T_ComDevice_Config::Entries(int id) const {
    static const std::vector<T_ComDevice> none;
    return id >= 0 && id < ParamIdCount ? Params[id] : none;
}

// --- Lookup helpers ---

const TParamImage* T_ComDevice_Config::Row(int id) const {
    return Find_Param(id, Device);
}

qint32 T_ComDevice_Config::FirstIndex(int id) const {
    const TParamImage* row = Row(id);
    return row ? row->First_Index : 0;
}

const T_ComDevice* T_ComDevice_Config::Entry(int id, qint32 n) const {
    const TParamImage* row = Row(id);
    if (!row || id < 0 || id >= ParamIdCount)
        return nullptr;
    qint64 pos;
    if (row->IsNumbered()) {
        if (!row->HoldsIndex(n))
            return nullptr;
        pos = qint64{n} - row->First_Index;
    } else {
        // An unnumbered parameter is "entry 1" to callers that count from 1.
        if (n != 0 && n != 1)
            return nullptr;
        pos = 0;
    }
    const std::vector<T_ComDevice>& entries = Params[id];
    return pos >= 0 && pos < static_cast<qint64>(entries.size()) ? &entries[pos] : nullptr;
}

T_ComDevice* T_ComDevice_Config::Entry(int id, qint32 n) {
    return const_cast<T_ComDevice*>(std::as_const(*this).Entry(id, n));
}

qint32 T_ComDevice_Config::GetInt(int id, qint32 n, int slot) const {
    const T_ComDevice* e = Entry(id, n);
    return e ? e->Get_Value(slot) : 0;
}

bool T_ComDevice_Config::SetInt(int id, qint32 n, int slot, qint32 v) {
    T_ComDevice* e = Entry(id, n);
    return e && e->Set_Value(slot, v);
}

QString T_ComDevice_Config::GetText(int id, qint32 n, int column) const {
    const T_ComDevice* e = Entry(id, n);
    return e ? e->Get_Text(column) : QString();
}

bool T_ComDevice_Config::SetText(int id, qint32 n, int column, const QString& s) {
    T_ComDevice* e = Entry(id, n);
    return e && e->Set_Text(column, s);
}

TSet256 T_ComDevice_Config::GetSet(int id, qint32 n, int list) const {
    TSet256 set;
    const T_ComDevice* e = Entry(id, n);
    if (!e)
        return set;
    for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
        const qint32 v = e->Get_List_Item(list, k);
        if (v > 0 && v < 256)
            set.set(static_cast<std::size_t>(v));
    }
    return set;
}

bool T_ComDevice_Config::SetSet(int id, qint32 n, int list, const TSet256& set, int maxMember) {
    T_ComDevice* e = Entry(id, n);
    if (!e || (list != 1 && list != 2))
        return false;
    T_ComDevice::List& slots = list == 1 ? e->List1 : e->List2;
    T_ComDevice::List next{};
    int k = 1;
    for (int v = 1; v <= maxMember && v < 256 && k <= T_ComDevice::ListSize; ++v) {
        if (set.test(static_cast<std::size_t>(v)))
            next[k++] = v;
    }
    if (next == slots)
        return false;
    slots = next;
    return true;
}

// --- Common ---

QString T_ComDevice_Config::Get_Version() const {
    return GetText(1, FirstIndex(1), 1);
}

bool T_ComDevice_Config::Set_Version(const QString& s) {
    return SetText(1, FirstIndex(1), 1, s);
}

// --- Loops and partitions ---

qint32 T_ComDevice_Config::Get_Shleif_Part(qint32 n) const {
    if (n < 1 || n > Get_Shleif_Last())
        return 0;
    if (Row(46))
        return GetInt(46, n, 1);
    if (!Row(47))
        return 0;
    for (int p = 1; p <= Get_Part_Count(); ++p) {
        const T_ComDevice* e = Entry(47, p);
        for (int k = 1; e && k <= T_ComDevice::ListSize; ++k) {
            if (e->Get_List_Item(1, k) == n)
                return p;
        }
    }
    return 0;
}

bool T_ComDevice_Config::Set_Shleif_Part(qint32 n, qint32 part) {
    if (n < 1 || n > Get_Shleif_Last())
        return false;
    bool changed = false;
    if (Row(46))
        changed = SetInt(46, n, 1, part);
    if (Row(47)) {
        changed = false;
        for (int p = 1; p <= Get_Part_Count(); ++p) {
            T_ComDevice* e = Entry(47, p);
            for (int k = 1; e && k <= T_ComDevice::ListSize; ++k) {
                if (e->Get_List_Item(1, k) == n)
                    changed |= e->Set_List_Item(1, k, 0);
            }
        }
        if (T_ComDevice* e = part >= 1 ? Entry(47, part) : nullptr) {
            for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
                if (e->Get_List_Item(1, k) == 0) {
                    changed |= e->Set_List_Item(1, k, n);
                    break;
                }
            }
        }
    }
    return changed;
}

TSet256 T_ComDevice_Config::Get_Rele_Parts(qint32 n) const {
    return GetSet(57, n, 1);
}

bool T_ComDevice_Config::Set_Rele_Parts(qint32 n, const TSet256& parts) {
    return SetSet(57, n, 1, parts, Get_Part_Count());
}

TSet256 T_ComDevice_Config::Get_SMS_Parts(qint32 n) const {
    return GetSet(73, n, 2);
}

bool T_ComDevice_Config::Set_SMS_Parts(qint32 n, const TSet256& parts) {
    return SetSet(73, n, 2, parts, Get_Part_Count());
}
