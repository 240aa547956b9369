#pragma once

#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "docfixture.h"
#include "paramschema.h"

#include <memory>

// Fixture documents for the table grids: a document of one model (made current first, as the
// program does), and direct writes of the expander bindings that the pages compute.
namespace GridFixture {

using DocFixture::Document;

// Entry of a binding parameter (53 loops, 67 outputs) for item number n.
inline T_ComDevice& Binding(T_ComDevice_Config& doc, int id, qint32 n) {
    const auto* row = u_DevCommand_Base::Find_Param(id, u_DevCommand_Base::DeviceCurrent);
    return doc.Entries(id).at(static_cast<std::size_t>(n - row->First_Index));
}

// Binds items first..first+count-1 of a binding parameter to inputs 1.. of an expander slot.
inline void Bind(T_ComDevice_Config& doc, int id, qint32 first, int count, int slot) {
    for (int k = 0; k < count; ++k) {
        T_ComDevice& e = Binding(doc, id, first + k);
        e.Value1 = slot;
        e.Value2 = k + 1;
    }
}

// An expander slot of the given type; loop expanders also get their loop count and start.
inline void Extender(T_ComDevice_Config& doc, qint32 slot, qint32 type, qint32 count = 0,
                     qint32 start = 0) {
    doc.Entries(ParamId::EXT_Type).at(static_cast<std::size_t>(slot - 1)).Value1 = type;
    T_ComDevice& loops = doc.Entries(ParamId::EXT_Shleifs).at(static_cast<std::size_t>(slot - 1));
    loops.Value1 = count;
    loops.Value2 = start;
}

} // namespace GridFixture
