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
    const T_ComDevice* e = IsBoardRele(n) ? Entry(56, n) : nullptr;
    if (e) return e->Value1;
    return Row(56) ? Rele::Get_Value(ReleOutOfRangeRow) : 0;
}

QString T_ComDevice_Config::Get_Rele_Type_Text(qint32 n) const {
    if (!Row(56)) return {};
    const T_ComDevice* e = IsBoardRele(n) ? Entry(56, n) : nullptr;
    return Rele::Get_Text(e ? Rele::Get_Row_By_Value(e->Value1) : ReleOutOfRangeRow);
}

bool T_ComDevice_Config::Set_Rele_Type(qint32 n, qint32 v) {
    return IsBoardRele(n) && SetInt(56, n, 1, v);
}

qint32 T_ComDevice_Config::Get_Rele_Delay(qint32 n) const {
    return IsBoardRele(n) ? GetInt(56, n, 2) : 0;
}

bool T_ComDevice_Config::Set_Rele_Delay(qint32 n, qint32 v) {
    return IsBoardRele(n) && SetInt(56, n, 2, v);
}

qint32 T_ComDevice_Config::Get_Rele_Delay_Limit(int which) const {
    return Limit(56, 2, which);
}

qint32 T_ComDevice_Config::Get_Rele_Loaded_Count() const {
    return LoadedCount(56);
}

TSet256 T_ComDevice_Config::Get_Rele_Parts(qint32 n) const {
    return GetSet(57, n, 1);
}

bool T_ComDevice_Config::Set_Rele_Parts(qint32 n, const TSet256& parts) {
    return SetSet(57, n, 1, parts, Get_Part_Count());
}

bool T_ComDevice_Config::Get_Rele_ActiveKTS() const {
    return ScalarFlag(58);
}

bool T_ComDevice_Config::Set_Rele_ActiveKTS(bool on) {
    return SetScalarFlag(58, on);
}

bool T_ComDevice_Config::Get_Rele_ActiveTamper() const {
    return ScalarFlag(59);
}

bool T_ComDevice_Config::Set_Rele_ActiveTamper(bool on) {
    return SetScalarFlag(59, on);
}

qint32 T_ComDevice_Config::Get_Rele_SirenaRadio() const {
    return ScalarInt(60);
}

bool T_ComDevice_Config::Set_Rele_SirenaRadio(qint32 v) {
    return SetScalarInt(60, v);
}

// --- All outputs: board relays first, then the expander outputs of "oo" ---

qint32 T_ComDevice_Config::Get_Rele_Type_All(qint32 n) const {
    return IsBoardRele(n) ? Get_Rele_Type(n) : GetInt(65, n, 1);
}

QString T_ComDevice_Config::Get_Rele_Type_All_Text(qint32 n) const {
    if (IsBoardRele(n)) return Get_Rele_Type_Text(n);
    const T_ComDevice* e = Entry(65, n);
    if (!e || Get_Rele_Extender(n) == 0) return {}; // an output of no expander has no mode to show
    return Rele::Get_Text(Rele::Get_Row_By_Value(e->Value1));
}

bool T_ComDevice_Config::Set_Rele_Type_All(qint32 n, qint32 v) {
    return IsBoardRele(n) ? Set_Rele_Type(n, v) : SetInt(65, n, 1, v);
}

qint32 T_ComDevice_Config::Get_Rele_Delay_All(qint32 n) const {
    return IsBoardRele(n) ? Get_Rele_Delay(n) : GetInt(65, n, 2);
}

bool T_ComDevice_Config::Set_Rele_Delay_All(qint32 n, qint32 v) {
    return IsBoardRele(n) ? Set_Rele_Delay(n, v) : SetInt(65, n, 2, v);
}

qint32 T_ComDevice_Config::Get_Rele_Delay_All_Limit(int which) const {
    return Row(65) ? Limit(65, 2, which) : Limit(56, 2, which);
}

qint32 T_ComDevice_Config::Get_Rele_Extender(qint32 n) const {
    const T_ComDevice* e = IsBoardRele(n) ? nullptr : EntryByCurrentRow(67, n);
    return e ? e->Value1 : 0;
}

qint32 T_ComDevice_Config::Get_Rele_Extender_Output(qint32 n) const {
    const T_ComDevice* e = IsBoardRele(n) ? nullptr : EntryByCurrentRow(67, n);
    return e ? e->Value2 : 0;
}

qint32 T_ComDevice_Config::Get_Rele_By_Row(qint32 row) const {
    return ByRow(67, Calc_Rele_Count(), row);
}

qint32 T_ComDevice_Config::Get_Rele_Row(qint32 n) const {
    return RowOf(67, Calc_Rele_Count(), n);
}

qint32 T_ComDevice_Config::Get_Rele_Count_All() const {
    qint64 count = qint64{Calc_Rele_Count()} + Get_OK_Count();
    if (Find_Param(41, DeviceCurrent)) {
        for (qint32 slot = 1; slot <= Get_EXT_Slot_Count(); ++slot)
            count += Get_EXT_ReleCount(slot);
    }
    // No row beyond the last output: its edits would have nowhere to go.
    return static_cast<qint32>(std::min<qint64>(count, Get_Rele_Last()));
}

// Binds the expander outputs anew from each expander slot's first output and relay count; a
// slot whose block starts among the board relays binds nothing.
void T_ComDevice_Config::Calk_Rele_Extenders() {
    BindFromSlots(67, 41, Calc_Rele_Count());
}

TSet256 T_ComDevice_Config::Get_Rele_Parts_All(qint32 n) const {
    return IsBoardRele(n) ? Get_Rele_Parts(n) : GetSet(66, n, 1);
}

bool T_ComDevice_Config::Set_Rele_Parts_All(qint32 n, const TSet256& parts) {
    return IsBoardRele(n) ? Set_Rele_Parts(n, parts) : SetSet(66, n, 1, parts, Get_Part_Count());
}

// --- Control outputs ---

qint32 T_ComDevice_Config::Get_OK_Type(qint32 n) const {
    if (!Row(61)) return 0;
    const T_ComDevice* e = n >= 1 && n <= Get_OK_Count() ? Entry(61, n) : nullptr;
    return e ? e->Value1 : OK::Get_Value(1);
}

QString T_ComDevice_Config::Get_OK_Type_Text(qint32 n) const {
    return Row(61) ? OK::Get_Text(OK::Get_Row_By_Value(Get_OK_Type(n))) : QString();
}

bool T_ComDevice_Config::Set_OK_Type(qint32 n, qint32 v) {
    return n >= 1 && n <= Get_OK_Count() && SetInt(61, n, 1, v);
}

qint32 T_ComDevice_Config::Get_OK_Delay(qint32 n) const {
    return n >= 1 && n <= Get_OK_Count() ? GetInt(61, n, 2) : 0;
}

bool T_ComDevice_Config::Set_OK_Delay(qint32 n, qint32 v) {
    return n >= 1 && n <= Get_OK_Count() && SetInt(61, n, 2, v);
}

qint32 T_ComDevice_Config::Get_OK_Delay_Limit(int which) const {
    return Limit(61, 2, which);
}

TSet256 T_ComDevice_Config::Get_OK_Parts(qint32 n) const {
    return n >= 1 && n <= Get_OK_Count() ? GetSet(62, n, 1) : TSet256();
}

bool T_ComDevice_Config::Set_OK_Parts(qint32 n, const TSet256& parts) {
    return n >= 1 && n <= Get_OK_Count() && SetSet(62, n, 1, parts, Get_Part_Count());
}
