#include "comdeviceconfig.h"

#include "shleif.h"

#include <algorithm>

// Loops, their partitions and exit delays (ids 44 to 53), and the partition-set text.

using namespace u_DevCommand_Base;

namespace {

// Board loops live in "la"/"lm", loops above the board count in "lb"/"lr".
bool IsBoardLoop(qint32 n) {
    return n <= Get_Shleif_Count();
}

ParamId::TParamId NameId(qint32 n) {
    return IsBoardLoop(n) ? ParamId::Shleif_Name : ParamId::Shleif_Name_Ext;
}

ParamId::TParamId ModeId(qint32 n) {
    return IsBoardLoop(n) ? ParamId::Shleif_Mode : ParamId::Shleif_Mode_Ext;
}

} // namespace

// --- Names, types and delays ---

QString T_ComDevice_Config::Get_Shleif_Name(qint32 n) const {
    return GetText(NameId(n), n, 1);
}

bool T_ComDevice_Config::Set_Shleif_Name(qint32 n, const QString& s) {
    return SetText(NameId(n), n, 1, s);
}

qint32 T_ComDevice_Config::Get_Shleif_Type(qint32 n) const {
    // Out of range reads as the empty loop type (row 0 of the loop types).
    const T_ComDevice* e = Entry(ModeId(n), n);
    return e ? e->Value1 : Shleif::Get_Value(0);
}

bool T_ComDevice_Config::Set_Shleif_Type(qint32 n, qint32 v) {
    return SetInt(ModeId(n), n, 1, v);
}

qint32 T_ComDevice_Config::Get_Shleif_Delay(qint32 n) const {
    return GetInt(ModeId(n), n, 2);
}

bool T_ComDevice_Config::Set_Shleif_Delay(qint32 n, qint32 v) {
    return SetInt(ModeId(n), n, 2, v);
}

qint32 T_ComDevice_Config::Get_Shleif_Delay_Limit(int which) const {
    return Limit(ParamId::Shleif_Mode, 2, which);
}

qint32 T_ComDevice_Config::Get_Shleif_Loaded_Count() const {
    return LoadedCount(ParamId::Shleif_Mode);
}

qint32 T_ComDevice_Config::LoadedCount(Id id) const {
    // Counted in the document's own row: a detection document holds more loops and
    // relays than the current model has.
    const TParamImage* row = Row(id);
    if (!row) return 0;
    const std::vector<T_ComDevice>& entries = Params[id];
    const qint64 count = std::min<qint64>(static_cast<qint64>(entries.size()), row->EntryCount());
    for (qint64 pos = count - 1; pos >= 0; --pos) {
        if (entries[pos].Loaded)
            return row->IsNumbered() ? static_cast<qint32>(row->First_Index + pos) : 1;
    }
    return 0;
}

// --- Expander loops ---

qint32 T_ComDevice_Config::Get_Shleif_Extender(qint32 n) const {
    const T_ComDevice* e =
        IsBoardLoop(n) ? nullptr : EntryByCurrentRow(ParamId::Shleif_Extender, n);
    return e ? e->Value1 : 0;
}

qint32 T_ComDevice_Config::Get_Shleif_Extender_Input(qint32 n) const {
    const T_ComDevice* e =
        IsBoardLoop(n) ? nullptr : EntryByCurrentRow(ParamId::Shleif_Extender, n);
    return e ? e->Value2 : 0;
}

qint32 T_ComDevice_Config::Get_Shleif_By_Row(qint32 row) const {
    return ByRow(ParamId::Shleif_Extender, Get_Shleif_Count(), row);
}

qint32 T_ComDevice_Config::Get_Shleif_Row(qint32 n) const {
    return RowOf(ParamId::Shleif_Extender, Get_Shleif_Count(), n);
}

// Binds the expander loops anew from each expander slot's first loop and loop count; a slot
// whose block starts among the board's loops binds nothing.
void T_ComDevice_Config::Calk_Shleif_Extenders() {
    BindFromSlots(ParamId::Shleif_Extender, ParamId::EXT_Shleifs, Get_Shleif_Count());
}

// Each bound item keeps its slot (Value1) and its input on the expander (Value2).
void T_ComDevice_Config::BindFromSlots(Id bindingId, Id blockId, qint32 boardCount) {
    const TParamImage* binding = Find_Param(bindingId, DeviceCurrent);
    if (!binding) return;
    std::vector<T_ComDevice>& items = Params[bindingId];
    for (T_ComDevice& e : items) {
        e.Value1 = 0;
        e.Value2 = 0;
    }
    const std::vector<T_ComDevice>& slots = Params[blockId];
    const auto size = static_cast<qint64>(items.size());
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const qint64 start = slots[s].Value2;
        const qint64 count = slots[s].Value1;
        if (start <= boardCount || count <= 0) continue;
        for (qint64 k = 0, pos = start - binding->First_Index; k < count && pos < size;
             ++k, ++pos) {
            if (pos < 0) continue;
            items[static_cast<std::size_t>(pos)].Value1 = static_cast<qint32>(s + 1);
            items[static_cast<std::size_t>(pos)].Value2 = static_cast<qint32>(k + 1);
        }
    }
}

// Grid row to number: the board items, then only the bound expander items.
qint32 T_ComDevice_Config::ByRow(Id bindingId, qint32 boardCount, qint32 row) const {
    const TParamImage* binding = Find_Param(bindingId, DeviceCurrent);
    if (row <= boardCount || !binding) return row;
    const std::vector<T_ComDevice>& entries = Params[bindingId];
    const qint64 count =
        std::min<qint64>(static_cast<qint64>(entries.size()), binding->EntryCount());
    qint64 wanted = qint64{row} - boardCount;
    for (qint64 pos = 0; pos < count; ++pos) {
        if (entries[pos].Value1 != 0 && --wanted == 0) // 0: not bound to an expander
            return static_cast<qint32>(boardCount + pos + 1);
    }
    return row;
}

// Number to grid row: skip the unbound expander items up to and including n.
qint32 T_ComDevice_Config::RowOf(Id bindingId, qint32 boardCount, qint32 n) const {
    const TParamImage* binding = Find_Param(bindingId, DeviceCurrent);
    if (n <= boardCount || !binding) return n;
    const qint64 last = std::min<qint64>(n, binding->LastAbs());
    qint32 unbound = 0;
    for (qint64 k = qint64{boardCount} + 1; k <= last; ++k) {
        const T_ComDevice* e = EntryByCurrentRow(bindingId, static_cast<qint32>(k));
        if (e && e->Value1 == 0) ++unbound;
    }
    return n - unbound;
}

qint32 T_ComDevice_Config::Get_Shleif_Count_All() const {
    const qint32 board = Get_Shleif_Count();
    const TParamImage* lr = Find_Param(ParamId::Shleif_Mode_Ext, DeviceCurrent);
    if (!lr) return board;
    qint64 count = board;
    if (Find_Param(ParamId::EXT_Shleifs, DeviceCurrent)) {
        for (qint32 slot = 1; slot <= Get_EXT_Slot_Count(); ++slot)
            count += Get_EXT_ShleifCount(slot);
    }
    return static_cast<qint32>(std::min<qint64>(count, lr->LastAbs()));
}

// --- Partitions of loops ---

qint32 T_ComDevice_Config::Get_Shleif_Part(qint32 n) const {
    if (n < 1 || n > Get_Shleif_Last()) return 0;
    if (Row(ParamId::Shleif_Part)) return GetInt(ParamId::Shleif_Part, n, 1);
    return Row(ParamId::Part_Lists) ? PartFromLists(n) : 0;
}

bool T_ComDevice_Config::Set_Shleif_Part(qint32 n, qint32 part) {
    // Partition 0 unbinds the loop; a partition the model lacks would be written or lost.
    if (n < 1 || n > Get_Shleif_Last() || part < 0 || part > Get_Part_Count()) return false;
    bool changed = false;
    if (Row(ParamId::Shleif_Part)) changed = SetInt(ParamId::Shleif_Part, n, 1, part);
    if (Row(ParamId::Part_Lists)) changed = SetPartInLists(n, part);
    return changed;
}

qint32 T_ComDevice_Config::PartFromLists(qint32 n) const {
    for (int p = 1; p <= Get_Part_Count(); ++p) {
        const T_ComDevice* e = Entry(ParamId::Part_Lists, p);
        for (int k = 1; e && k <= T_ComDevice::ListSize; ++k) {
            if (e->Get_List_Item(1, k) == n) return p;
        }
    }
    return 0;
}

bool T_ComDevice_Config::SetPartInLists(qint32 n, qint32 part) {
    // Compare whole lists: taking a loop out and putting it back in the same slot is
    // no change.
    std::vector<T_ComDevice::List> before;
    for (const T_ComDevice& e : Params[ParamId::Part_Lists])
        before.push_back(e.List1);
    for (int p = 1; p <= Get_Part_Count(); ++p) {
        T_ComDevice* e = Entry(ParamId::Part_Lists, p);
        for (int k = 1; e && k <= T_ComDevice::ListSize; ++k) {
            if (e->Get_List_Item(1, k) == n) e->Set_List_Item(1, k, 0);
        }
    }
    // A full list leaves the loop unbound.
    T_ComDevice* e = part >= 1 ? Entry(ParamId::Part_Lists, part) : nullptr;
    for (int k = 1; e && k <= T_ComDevice::ListSize; ++k) {
        if (e->Get_List_Item(1, k) == 0) {
            e->Set_List_Item(1, k, n);
            break;
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != Params[ParamId::Part_Lists][i].List1) return true;
    }
    return false;
}

bool T_ComDevice_Config::Has_Loaded_Parts() const {
    return IsLoaded(ParamId::Key_Parts, 1) || IsLoaded(ParamId::Shleif_Part, 1);
}

// --- Exit delays: one common delay (unnumbered row) or one per partition ---

qint32 T_ComDevice_Config::Get_Shleif_ExitDelay() const {
    const TParamImage* row = Row(ParamId::Exit_Delay);
    return row && !row->IsNumbered() ? ScalarInt(ParamId::Exit_Delay) : 0;
}

bool T_ComDevice_Config::Set_Shleif_ExitDelay(qint32 v) {
    const TParamImage* row = Row(ParamId::Exit_Delay);
    return row && !row->IsNumbered() && SetScalarInt(ParamId::Exit_Delay, v);
}

qint32 T_ComDevice_Config::Get_Shleif_ExitDelay_Limit(int which) const {
    const TParamImage* row = Row(ParamId::Exit_Delay);
    return row && !row->IsNumbered() ? Limit(ParamId::Exit_Delay, 1, which) : 0;
}

qint32 T_ComDevice_Config::Get_Part_Delay(qint32 part) const {
    const TParamImage* row = Row(ParamId::Exit_Delay);
    if (!row) return 0;
    if (!row->IsNumbered()) return ScalarInt(ParamId::Exit_Delay);
    return part >= 1 && part <= Get_Part_Count() ? GetInt(ParamId::Exit_Delay, part, 1) : 0;
}

bool T_ComDevice_Config::Set_Part_Delay(qint32 part, qint32 v) {
    const TParamImage* row = Row(ParamId::Exit_Delay);
    if (!row || !row->IsNumbered() || part < 1 || part > Get_Part_Count()) return false;
    return SetInt(ParamId::Exit_Delay, part, 1, v);
}

qint32 T_ComDevice_Config::Get_Part_Delay_Limit(int which) const {
    const TParamImage* row = Row(ParamId::Exit_Delay);
    return row && row->IsNumbered() ? Limit(ParamId::Exit_Delay, 1, which) : 0;
}

qint32 T_ComDevice_Config::Get_Shleif_AlarmRepeat() const {
    return ScalarInt(ParamId::AlarmRepeat);
}

bool T_ComDevice_Config::Set_Shleif_AlarmRepeat(qint32 v) {
    return SetScalarInt(ParamId::AlarmRepeat, v);
}

bool T_ComDevice_Config::Get_Shleif_EnterEnable() const {
    return ScalarFlag(ParamId::EnterEnable);
}

bool T_ComDevice_Config::Set_Shleif_EnterEnable(bool on) {
    return SetScalarFlag(ParamId::EnterEnable, on);
}

// --- Partition-set text ---

QString T_ComDevice_Config::Parts_To_Str(const TSet256& parts) {
    return Parts_To_Str(parts, Get_Part_Count());
}

QString T_ComDevice_Config::Parts_To_Str(const TSet256& parts, qint32 last) {
    QString text;
    bool inRun = false;
    qint32 runEnd = 0; // 0: the run has no second member yet
    const auto closeRun = [&] {
        if (runEnd > 0) text += u'-' + QString::number(runEnd);
        inRun = false;
    };
    const qint32 count = std::clamp<qint32>(last, 0, 255);
    for (qint32 p = 1; p <= count; ++p) {
        const bool member = parts.test(static_cast<std::size_t>(p));
        if (member && !inRun) {
            if (!text.isEmpty()) text += u',';
            text += QString::number(p);
            inRun = true;
            runEnd = 0;
        } else if (member) {
            runEnd = p;
        } else if (inRun) {
            closeRun();
        }
    }
    if (inRun) closeRun();
    return text;
}
