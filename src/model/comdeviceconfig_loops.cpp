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

} // namespace

// --- Names, types and delays ---

QString T_ComDevice_Config::Get_Shleif_Name(qint32 n) const {
    return GetText(IsBoardLoop(n) ? 44 : 51, n, 1);
}

bool T_ComDevice_Config::Set_Shleif_Name(qint32 n, const QString& s) {
    return SetText(IsBoardLoop(n) ? 44 : 51, n, 1, s);
}

qint32 T_ComDevice_Config::Get_Shleif_Type(qint32 n) const {
    // Out of range reads as the empty loop type (row 0 of the loop types).
    const T_ComDevice* e = Entry(IsBoardLoop(n) ? 45 : 52, n);
    return e ? e->Value1 : Shleif::Get_Value(0);
}

bool T_ComDevice_Config::Set_Shleif_Type(qint32 n, qint32 v) {
    return SetInt(IsBoardLoop(n) ? 45 : 52, n, 1, v);
}

qint32 T_ComDevice_Config::Get_Shleif_Delay(qint32 n) const {
    return GetInt(IsBoardLoop(n) ? 45 : 52, n, 2);
}

bool T_ComDevice_Config::Set_Shleif_Delay(qint32 n, qint32 v) {
    return SetInt(IsBoardLoop(n) ? 45 : 52, n, 2, v);
}

qint32 T_ComDevice_Config::Get_Shleif_Delay_Limit(int which) const {
    return Limit(45, 2, which);
}

qint32 T_ComDevice_Config::Get_Shleif_Loaded_Count() const {
    return LoadedCount(45);
}

qint32 T_ComDevice_Config::LoadedCount(int id) const {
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
    const T_ComDevice* e = IsBoardLoop(n) ? nullptr : EntryByCurrentRow(53, n);
    return e ? e->Value1 : 0;
}

qint32 T_ComDevice_Config::Get_Shleif_Extender_Input(qint32 n) const {
    const T_ComDevice* e = IsBoardLoop(n) ? nullptr : EntryByCurrentRow(53, n);
    return e ? e->Value2 : 0;
}

qint32 T_ComDevice_Config::Get_Shleif_By_Row(qint32 row) const {
    return ByRow(53, Get_Shleif_Count(), row);
}

qint32 T_ComDevice_Config::Get_Shleif_Row(qint32 n) const {
    return RowOf(53, Get_Shleif_Count(), n);
}

// Binds the expander loops anew from each expander slot's first loop and loop count; a slot
// whose block starts among the board's loops binds nothing.
void T_ComDevice_Config::Calk_Shleif_Extenders() {
    BindFromSlots(53, 38, Get_Shleif_Count());
}

// Each bound item keeps its slot (Value1) and its input on the expander (Value2).
void T_ComDevice_Config::BindFromSlots(int bindingId, int blockId, qint32 boardCount) {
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
qint32 T_ComDevice_Config::ByRow(int bindingId, qint32 boardCount, qint32 row) const {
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
qint32 T_ComDevice_Config::RowOf(int bindingId, qint32 boardCount, qint32 n) const {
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
    const TParamImage* lr = Find_Param(52, DeviceCurrent);
    if (!lr) return board;
    qint64 count = board;
    if (Find_Param(38, DeviceCurrent)) {
        for (qint32 slot = 1; slot <= Get_EXT_Slot_Count(); ++slot)
            count += Get_EXT_ShleifCount(slot);
    }
    return static_cast<qint32>(std::min<qint64>(count, lr->LastAbs()));
}

// --- Partitions of loops ---

qint32 T_ComDevice_Config::Get_Shleif_Part(qint32 n) const {
    if (n < 1 || n > Get_Shleif_Last()) return 0;
    if (Row(46)) return GetInt(46, n, 1);
    return Row(47) ? PartFromLists(n) : 0;
}

bool T_ComDevice_Config::Set_Shleif_Part(qint32 n, qint32 part) {
    // Partition 0 unbinds the loop; a partition the model lacks would be written or lost.
    if (n < 1 || n > Get_Shleif_Last() || part < 0 || part > Get_Part_Count()) return false;
    bool changed = false;
    if (Row(46)) changed = SetInt(46, n, 1, part);
    if (Row(47)) changed = SetPartInLists(n, part);
    return changed;
}

qint32 T_ComDevice_Config::PartFromLists(qint32 n) const {
    for (int p = 1; p <= Get_Part_Count(); ++p) {
        const T_ComDevice* e = Entry(47, p);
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
    for (const T_ComDevice& e : Params[47])
        before.push_back(e.List1);
    for (int p = 1; p <= Get_Part_Count(); ++p) {
        T_ComDevice* e = Entry(47, p);
        for (int k = 1; e && k <= T_ComDevice::ListSize; ++k) {
            if (e->Get_List_Item(1, k) == n) e->Set_List_Item(1, k, 0);
        }
    }
    // A full list leaves the loop unbound.
    T_ComDevice* e = part >= 1 ? Entry(47, part) : nullptr;
    for (int k = 1; e && k <= T_ComDevice::ListSize; ++k) {
        if (e->Get_List_Item(1, k) == 0) {
            e->Set_List_Item(1, k, n);
            break;
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != Params[47][i].List1) return true;
    }
    return false;
}

bool T_ComDevice_Config::Has_Loaded_Parts() const {
    return IsLoaded(69, 1) || IsLoaded(46, 1);
}

// --- Exit delays: one common delay (unnumbered row) or one per partition ---

qint32 T_ComDevice_Config::Get_Shleif_ExitDelay() const {
    const TParamImage* row = Row(48);
    return row && !row->IsNumbered() ? ScalarInt(48) : 0;
}

bool T_ComDevice_Config::Set_Shleif_ExitDelay(qint32 v) {
    const TParamImage* row = Row(48);
    return row && !row->IsNumbered() && SetScalarInt(48, v);
}

qint32 T_ComDevice_Config::Get_Shleif_ExitDelay_Limit(int which) const {
    const TParamImage* row = Row(48);
    return row && !row->IsNumbered() ? Limit(48, 1, which) : 0;
}

qint32 T_ComDevice_Config::Get_Part_Delay(qint32 part) const {
    const TParamImage* row = Row(48);
    if (!row) return 0;
    if (!row->IsNumbered()) return ScalarInt(48);
    return part >= 1 && part <= Get_Part_Count() ? GetInt(48, part, 1) : 0;
}

bool T_ComDevice_Config::Set_Part_Delay(qint32 part, qint32 v) {
    const TParamImage* row = Row(48);
    if (!row || !row->IsNumbered() || part < 1 || part > Get_Part_Count()) return false;
    return SetInt(48, part, 1, v);
}

qint32 T_ComDevice_Config::Get_Part_Delay_Limit(int which) const {
    const TParamImage* row = Row(48);
    return row && row->IsNumbered() ? Limit(48, 1, which) : 0;
}

qint32 T_ComDevice_Config::Get_Shleif_AlarmRepeat() const {
    return ScalarInt(49);
}

bool T_ComDevice_Config::Set_Shleif_AlarmRepeat(qint32 v) {
    return SetScalarInt(49, v);
}

bool T_ComDevice_Config::Get_Shleif_EnterEnable() const {
    return ScalarFlag(50);
}

bool T_ComDevice_Config::Set_Shleif_EnterEnable(bool on) {
    return SetScalarFlag(50, on);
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
