/*
 * Accessors for the board relays, the expander outputs and the control outputs. Numbers from 1 to
 * Calc_Rele_Count() are board relays in the Rele parameter. The "_All" methods send any other
 * number to Rele_Ext, Rele_Ext_Parts and the Rele_Extender binding, using the same overall number.
 * Calk_Rele_Extenders fills that binding from the expander slots, and it has to run before
 * Get_Rele_Extender, Get_Rele_Extender_Output, Get_Rele_By_Row and Get_Rele_Row give bound
 * results. Control outputs are checked against Get_OK_Count() before any read or write.
 */
#include "comdeviceconfig.h"

#include "ok.h"
#include "rele.h"

#include <algorithm>

// Board relays, expander outputs and control outputs (ids 56 to 67).

using namespace u_DevCommand_Base;

namespace {

// Board relays read as this mode (row 2 of the relay modes) when the number is out of range.
constexpr int ReleOutOfRangeRow = 2;

} // namespace

bool T_ComDevice_Config::IsBoardRele(qint32 n) {
    // The count depends on the current model, which may have changed since the last call.
    return n >= 1 && n <= Calc_Rele_Count();
}

// --- Board relays ---

qint32 T_ComDevice_Config::Get_Rele_Type(qint32 n) const {
    const T_ComDevice* e = IsBoardRele(n) ? Entry(ParamId::Rele, n) : nullptr;
    if (e) return e->Value1;
    // An out-of-range number reads as the mode at row ReleOutOfRangeRow, but only if the Rele row
    // exists. Without the row it reads as 0.
    return Row(ParamId::Rele) ? Rele::Get_Value(ReleOutOfRangeRow) : 0;
}

QString T_ComDevice_Config::Get_Rele_Type_Text(qint32 n) const {
    if (!Row(ParamId::Rele)) return {};
    const T_ComDevice* e = IsBoardRele(n) ? Entry(ParamId::Rele, n) : nullptr;
    // A stored value is mapped back to its row before the text lookup. An out-of-range number uses
    // ReleOutOfRangeRow directly, so it shows the same mode that Get_Rele_Type returns.
    return Rele::Get_Text(e ? Rele::Get_Row_By_Value(e->Value1) : ReleOutOfRangeRow);
}

bool T_ComDevice_Config::Set_Rele_Type(qint32 n, qint32 v) {
    // Because of the short-circuit, a number outside the board relays returns false without
    // touching the Rele row.
    return IsBoardRele(n) && SetInt(ParamId::Rele, n, 1, v);
}

qint32 T_ComDevice_Config::Get_Rele_Delay(qint32 n) const {
    return IsBoardRele(n) ? GetInt(ParamId::Rele, n, 2) : 0;
}

bool T_ComDevice_Config::Set_Rele_Delay(qint32 n, qint32 v) {
    return IsBoardRele(n) && SetInt(ParamId::Rele, n, 2, v);
}

qint32 T_ComDevice_Config::Get_Rele_Delay_Limit(int which) const {
    // The limits come from field 2 of the board relay row, the same field as the delay.
    return Limit(ParamId::Rele, 2, which);
}

qint32 T_ComDevice_Config::Get_Rele_Loaded_Count() const {
    // The highest loaded relay number, counted in the document's own row.
    return LoadedCount(ParamId::Rele);
}

TSet256 T_ComDevice_Config::Get_Rele_Parts(qint32 n) const {
    return GetSet(ParamId::Rele_Parts, n, 1);
}

bool T_ComDevice_Config::Set_Rele_Parts(qint32 n, const TSet256& parts) {
    return SetSet(ParamId::Rele_Parts, n, 1, parts, Get_Part_Count());
}

bool T_ComDevice_Config::Get_Rele_ActiveKTS() const {
    return ScalarFlag(ParamId::Rele_ActiveKTS);
}

bool T_ComDevice_Config::Set_Rele_ActiveKTS(bool on) {
    return SetScalarFlag(ParamId::Rele_ActiveKTS, on);
}

bool T_ComDevice_Config::Get_Rele_ActiveTamper() const {
    return ScalarFlag(ParamId::Rele_ActiveTamper);
}

bool T_ComDevice_Config::Set_Rele_ActiveTamper(bool on) {
    return SetScalarFlag(ParamId::Rele_ActiveTamper, on);
}

qint32 T_ComDevice_Config::Get_Rele_SirenaRadio() const {
    return ScalarInt(ParamId::Rele_SirenaRadio);
}

bool T_ComDevice_Config::Set_Rele_SirenaRadio(qint32 v) {
    return SetScalarInt(ParamId::Rele_SirenaRadio, v);
}

// --- All outputs: board relays first, then the expander outputs of "oo" ---

qint32 T_ComDevice_Config::Get_Rele_Type_All(qint32 n) const {
    // A number past the board relays indexes Rele_Ext by its overall output number, not by its
    // position among the expander outputs.
    return IsBoardRele(n) ? Get_Rele_Type(n) : GetInt(ParamId::Rele_Ext, n, 1);
}

QString T_ComDevice_Config::Get_Rele_Type_All_Text(qint32 n) const {
    if (IsBoardRele(n)) return Get_Rele_Type_Text(n);
    const T_ComDevice* e = Entry(ParamId::Rele_Ext, n);
    if (!e || Get_Rele_Extender(n) == 0) return {}; // an output of no expander has no mode to show
    return Rele::Get_Text(Rele::Get_Row_By_Value(e->Value1));
}

bool T_ComDevice_Config::Set_Rele_Type_All(qint32 n, qint32 v) {
    return IsBoardRele(n) ? Set_Rele_Type(n, v) : SetInt(ParamId::Rele_Ext, n, 1, v);
}

qint32 T_ComDevice_Config::Get_Rele_Delay_All(qint32 n) const {
    return IsBoardRele(n) ? Get_Rele_Delay(n) : GetInt(ParamId::Rele_Ext, n, 2);
}

bool T_ComDevice_Config::Set_Rele_Delay_All(qint32 n, qint32 v) {
    return IsBoardRele(n) ? Set_Rele_Delay(n, v) : SetInt(ParamId::Rele_Ext, n, 2, v);
}

qint32 T_ComDevice_Config::Get_Rele_Delay_All_Limit(int which) const {
    // Prefers the expander row's delay limits and falls back to the board row's limits when
    // Rele_Ext is absent.
    return Row(ParamId::Rele_Ext) ? Limit(ParamId::Rele_Ext, 2, which)
                                  : Limit(ParamId::Rele, 2, which);
}

qint32 T_ComDevice_Config::Get_Rele_Extender(qint32 n) const {
    // Board relays always report expander 0. Otherwise the value is the 1-based slot that
    // BindFromSlots stored in Value1, or 0 if the output is unbound.
    const T_ComDevice* e = IsBoardRele(n) ? nullptr : EntryByCurrentRow(ParamId::Rele_Extender, n);
    return e ? e->Value1 : 0;
}

qint32 T_ComDevice_Config::Get_Rele_Extender_Output(qint32 n) const {
    const T_ComDevice* e = IsBoardRele(n) ? nullptr : EntryByCurrentRow(ParamId::Rele_Extender, n);
    // The 1-based position of the output within its slot's block, as BindFromSlots stored it in
    // Value2.
    return e ? e->Value2 : 0;
}

qint32 T_ComDevice_Config::Get_Rele_By_Row(qint32 row) const {
    // Rows up to the board count map to themselves, and later rows count only the bound entries.
    // Example: with 4 board relays and binding entries at positions 0 (unbound), 1 and 2 (bound),
    // row 6 looks for the second bound entry, finds position 2 and returns 4+2+1 = 7.
    return ByRow(ParamId::Rele_Extender, Calc_Rele_Count(), row);
}

qint32 T_ComDevice_Config::Get_Rele_Row(qint32 n) const {
    // The inverse of Get_Rele_By_Row. With the same binding, output 7 has one unbound output (5)
    // among 5..7, so its row is 6.
    return RowOf(ParamId::Rele_Extender, Calc_Rele_Count(), n);
}

qint32 T_ComDevice_Config::Get_Rele_Count_All() const {
    // The control outputs are counted between the board relays and the expander relays. The sum is
    // kept in qint64 so that adding the slot counts cannot overflow before the clamp.
    qint64 count = qint64{Calc_Rele_Count()} + Get_OK_Count();
    if (Find_Param(ParamId::EXT_Reles, DeviceCurrent)) {
        for (qint32 slot = 1; slot <= Get_EXT_Slot_Count(); ++slot)
            count += Get_EXT_ReleCount(slot);
    }
    // No row beyond the last output: its edits would have nowhere to go.
    return static_cast<qint32>(std::min<qint64>(count, Get_Rele_Last()));
}

// Binds the expander outputs anew from each expander slot's first output and relay count; a
// slot whose block starts among the board relays binds nothing.
void T_ComDevice_Config::Calk_Rele_Extenders() {
    // Every binding entry is reset to 0 before the slots are applied, so outputs whose slot no
    // longer covers them become unbound.
    BindFromSlots(ParamId::Rele_Extender, ParamId::EXT_Reles, Calc_Rele_Count());
}

TSet256 T_ComDevice_Config::Get_Rele_Parts_All(qint32 n) const {
    // Board relays take their partitions from Rele_Parts, and every other number takes them from
    // Rele_Ext_Parts.
    return IsBoardRele(n) ? Get_Rele_Parts(n) : GetSet(ParamId::Rele_Ext_Parts, n, 1);
}

bool T_ComDevice_Config::Set_Rele_Parts_All(qint32 n, const TSet256& parts) {
    return IsBoardRele(n) ? Set_Rele_Parts(n, parts)
                          : SetSet(ParamId::Rele_Ext_Parts, n, 1, parts, Get_Part_Count());
}

// --- Control outputs ---

qint32 T_ComDevice_Config::Get_OK_Type(qint32 n) const {
    // Without the OK row the type is 0. An out-of-range number reads as the value at row 1 of the
    // control output modes.
    if (!Row(ParamId::OK)) return 0;
    const T_ComDevice* e = n >= 1 && n <= Get_OK_Count() ? Entry(ParamId::OK, n) : nullptr;
    return e ? e->Value1 : OK::Get_Value(1);
}

QString T_ComDevice_Config::Get_OK_Type_Text(qint32 n) const {
    // Goes through Get_OK_Type, so an out-of-range number shows the row 1 mode.
    return Row(ParamId::OK) ? OK::Get_Text(OK::Get_Row_By_Value(Get_OK_Type(n))) : QString();
}

bool T_ComDevice_Config::Set_OK_Type(qint32 n, qint32 v) {
    return n >= 1 && n <= Get_OK_Count() && SetInt(ParamId::OK, n, 1, v);
}

qint32 T_ComDevice_Config::Get_OK_Delay(qint32 n) const {
    return n >= 1 && n <= Get_OK_Count() ? GetInt(ParamId::OK, n, 2) : 0;
}

bool T_ComDevice_Config::Set_OK_Delay(qint32 n, qint32 v) {
    return n >= 1 && n <= Get_OK_Count() && SetInt(ParamId::OK, n, 2, v);
}

qint32 T_ComDevice_Config::Get_OK_Delay_Limit(int which) const {
    return Limit(ParamId::OK, 2, which);
}

TSet256 T_ComDevice_Config::Get_OK_Parts(qint32 n) const {
    // Out of range gives an empty set, and GetSet is not called.
    return n >= 1 && n <= Get_OK_Count() ? GetSet(ParamId::OK_Parts, n, 1) : TSet256();
}

bool T_ComDevice_Config::Set_OK_Parts(qint32 n, const TSet256& parts) {
    // The partitions that can be written are bounded by the current partition count, as for the
    // relays.
    return n >= 1 && n <= Get_OK_Count() &&
           SetSet(ParamId::OK_Parts, n, 1, parts, Get_Part_Count());
}
