/*
 * Works out which first numbers an expander slot may take and offers them in the expander table.
 * Extender_Block_Size gives the block length of a type, Free_Starts picks the number range and
 * owner lookup for that type and scans it with Free_Blocks, and Extender_Start_Numbers drops
 * starts above the type's limit. Prepare_Editor rebuilds the start-number list from these just
 * before its pop-up opens, and Row_Back colours each row by its slot's type.
 */
#include "extendersg.h"

#include "comdeviceconfig.h"
#include "editlb.h"
#include "extender.h"
#include "paramschema.h"

#include <functional>

using namespace u_DevCommand_Base;

namespace {

// Column of the start-number cell, the only one whose list is rebuilt here.
constexpr int ColStart = 4;

// Start numbers b in [first, last + 1 - size] whose whole block is free or already Slot's.
std::vector<qint32> Free_Blocks(qint32 first, qint32 last, int size,
                                const std::function<qint32(qint32)>& boundTo, qint32 Slot) {
    std::vector<qint32> starts;
    // Counting in qint64 keeps last + 1 - size from overflowing; with first 5, last 16 and size 4,
    // b runs 5 to 13.
    for (qint64 b = first; b <= qint64{last} + 1 - size; ++b) {
        bool free = true;
        // Stops at the first number another expander holds.
        for (qint64 n = b; free && n < b + size; ++n) {
            const qint32 owner = boundTo(static_cast<qint32>(n));
            // Owner 0 is unbound; the slot's own number stays free so its current start is offered
            // again.
            free = owner == 0 || owner == Slot;
        }
        if (free) starts.push_back(static_cast<qint32>(b));
    }
    return starts;
}

std::vector<qint32> Free_Starts(const T_ComDevice_Config& config, qint32 Slot) {
    const qint32 type = config.Get_EXT_Type(Slot);
    const int size = Extender_Block_Size(type);
    if (type >= 1 && type <= 3) {
        const auto loopOwner = [&config](qint32 n) { return config.Get_Shleif_Extender(n); };
        // Loop types search from one past Get_Shleif_Count() up to Get_Shleif_Last().
        return Free_Blocks(Get_Shleif_Count() + 1, Get_Shleif_Last(), size, loopOwner, Slot);
    }
    if (type == 4) {
        const auto releOwner = [&config](qint32 n) { return config.Get_Rele_Extender(n); };
        return Free_Blocks(Get_Rele_Count() + 1, Get_Rele_Last(), size, releOwner, Slot);
    }
    // No owner lookup here, so every start from 1 whose block fits under Get_Shleif_Last() is
    // offered.
    if (type >= 5 && type <= 7)
        return Free_Blocks(
            1, Get_Shleif_Last(), size, [](qint32) { return 0; }, Slot);
    return {};
}

} // namespace

int Extender_Block_Size(qint32 type) {
    switch (type) {
    case 1:
    case 4:
    case 5:
        return 4;
    case 2:
    case 6:
        return 8;
    case 3:
    case 7:
        return 16;
    default:
        return 0;
    }
}

// Only numbers the document can keep are offered.
std::vector<qint32> Extender_Start_Numbers(const T_ComDevice_Config& config, qint32 Slot) {
    std::vector<qint32> starts = Free_Starts(config, Slot);
    const qint32 max = Extender::Get_Start_Max(config.Get_EXT_Type(Slot));
    std::erase_if(starts, [max](qint32 start) { return start > max; });
    return starts;
}

TColor TExtenderSG::Row_Back(int Row) const {
    return Extender::Get_Type_Color(Config.Get_EXT_Type(Config.Get_EXT_By_Row(Row)));
}

void TExtenderSG::Prepare_Editor(int Flag, TPopupForm& EditorForm, int Row, int Col,
                                 QString& PresetText) {
    // The base preparation runs first so the list filled below replaces whatever it set.
    TCodedSG::Prepare_Editor(Flag, EditorForm, Row, Col, PresetText);
    auto* list = qobject_cast<TEditLB*>(EditorForm.Editor());
    const qint32 slot = Config.Get_EXT_By_Row(Row);
    const qint32 type = Config.Get_EXT_Type(slot);
    // Other columns, other editors and slots of other types keep the base class's list.
    if (Col != ColStart || list == nullptr || type < 1 || type > 7) return;
    list->clear();
    for (const qint32 start : Extender_Start_Numbers(Config, slot))
        list->addItem(QString::number(start));
}
