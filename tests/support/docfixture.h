#pragma once

#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "event.h"

#include <initializer_list>
#include <memory>

// What the tests over documents share: a document of a model, sets of numbers, expander slots
// written as the expander page stores them, and the event list's items.
namespace DocFixture {

// The model is made current first, as the program does: the document's defaults follow it.
inline std::unique_ptr<T_ComDevice_Config> Document(quint8 device) {
    u_DevCommand_Base::Set_Current_Device(device);
    return std::make_unique<T_ComDevice_Config>(device);
}

// The set of partitions, keys or event groups with these numbers.
inline TSet256 Set_Of(std::initializer_list<int> members) {
    TSet256 set;
    for (const int m : members)
        set.set(static_cast<std::size_t>(m));
    return set;
}

// Expander slot of type with the count and first number of its loops, or of its outputs for a
// relay expander (type 4).
inline void Slot(T_ComDevice_Config& doc, int slot, qint32 type, qint32 count, qint32 start) {
    const auto at = static_cast<std::size_t>(slot - 1);
    doc.Entries(ParamId::EXT_Type).at(at).Value1 = type;
    T_ComDevice& block = doc.Entries(type == 4 ? ParamId::EXT_Reles : ParamId::EXT_Shleifs).at(at);
    block.Value1 = count;
    block.Value2 = start;
}

// The index of the event list's item with that code; -1 when no item has it.
inline int Item_Of_Code(int code) {
    for (int i = 1; i <= Event::Get_Count(); ++i)
        if (Event::Get_Code_By_Number(i) == code) return i - 1;
    return -1;
}

} // namespace DocFixture
