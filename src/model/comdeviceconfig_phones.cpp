#include "comdeviceconfig.h"

// SMS phones, SMS by key and data/voice call phones (ids 72 to 81).

using namespace u_DevCommand_Base;

namespace {

// Event groups are members 0..199; a phone's list takes groups 0..16.
constexpr int EventGroupMax = 199;
constexpr int EventGroupWritten = 16;
// A phone of the SMS-by-key table reports at most this many keys.
constexpr int SmsKeySlots = 5;

} // namespace

// --- SMS ---

QString T_ComDevice_Config::Get_SMS_Phone(qint32 n) const {
    return GetText(72, n, 2);
}

bool T_ComDevice_Config::Set_SMS_Phone(qint32 n, const QString& s) {
    return SetText(72, n, 2, s);
}

qint32 T_ComDevice_Config::Get_SMS_Type(qint32 n) const {
    return GetInt(72, n, 1);
}

bool T_ComDevice_Config::Set_SMS_Type(qint32 n, qint32 v) {
    return SetInt(72, n, 1, v);
}

TSet256 T_ComDevice_Config::Get_SMS_Events(qint32 n) const {
    return GetSet(73, n, 1, EventGroupMax);
}

bool T_ComDevice_Config::Set_SMS_Events(qint32 n, const TSet256& events) {
    return SetSet(73, n, 1, events, EventGroupWritten, 0);
}

TSet256 T_ComDevice_Config::Get_SMS_Parts(qint32 n) const {
    return GetSet(73, n, 2);
}

bool T_ComDevice_Config::Set_SMS_Parts(qint32 n, const TSet256& parts) {
    return SetSet(73, n, 2, parts, Get_Part_Count());
}

bool T_ComDevice_Config::Has_Loaded_SMS_Events() const {
    const std::vector<T_ComDevice>& entries = Params[73];
    if (!Row(73) || entries.empty()) return false;
    return entries[0].Loaded || (entries.size() >= 2 && entries[1].Loaded);
}

bool T_ComDevice_Config::Has_Loaded_SMS_Events_2_Only() const {
    const std::vector<T_ComDevice>& entries = Params[73];
    return Row(73) && entries.size() >= 2 && !entries[0].Loaded && entries[1].Loaded;
}

QString T_ComDevice_Config::Get_SMSK_Phone(qint32 n) const {
    return GetText(74, n, 2);
}

bool T_ComDevice_Config::Set_SMSK_Phone(qint32 n, const QString& s) {
    return SetText(74, n, 2, s);
}

TSet256 T_ComDevice_Config::Get_SMSK_Keys(qint32 n) const {
    return GetSet(74, n, 1);
}

bool T_ComDevice_Config::Set_SMSK_Keys(qint32 n, const TSet256& keys) {
    return SetSet(74, n, 1, keys, Get_Key_Count(), 1, SmsKeySlots);
}

bool T_ComDevice_Config::Get_SMS_ModeDouble() const {
    return ScalarFlagIsOne(75);
}

bool T_ComDevice_Config::Set_SMS_ModeDouble(bool on) {
    return SetScalarFlag(75, on);
}

bool T_ComDevice_Config::Get_SMS_Cyrillic() const {
    return ScalarFlagIsOne(76);
}

bool T_ComDevice_Config::Set_SMS_Cyrillic(bool on) {
    return SetScalarFlag(76, on);
}

qint32 T_ComDevice_Config::Get_SMS_Radio() const {
    return ScalarInt(77);
}

bool T_ComDevice_Config::Set_SMS_Radio(qint32 v) {
    return SetScalarInt(77, v);
}

qint32 T_ComDevice_Config::Get_SMS_Control() const {
    return ScalarInt(78);
}

bool T_ComDevice_Config::Set_SMS_Control(qint32 v) {
    return v >= 0 && v <= 2 && SetScalarInt(78, v);
}

// --- Data and voice calls ---

QString T_ComDevice_Config::Get_GSM_Phone(qint32 n) const {
    return GetText(79, n, 2);
}

bool T_ComDevice_Config::Set_GSM_Phone(qint32 n, const QString& s) {
    return SetText(79, n, 2, s);
}

qint32 T_ComDevice_Config::Get_GSM_Type(qint32 n) const {
    return GetInt(79, n, 1);
}

bool T_ComDevice_Config::Set_GSM_Type(qint32 n, qint32 v) {
    return SetInt(79, n, 1, v);
}

qint32 T_ComDevice_Config::Get_GSM_Protocol() const {
    return ScalarInt(80);
}

bool T_ComDevice_Config::Set_GSM_Protocol(qint32 v) {
    return SetScalarInt(80, v);
}

qint32 T_ComDevice_Config::Get_GSM_DataMode() const {
    return ScalarInt(81);
}

bool T_ComDevice_Config::Set_GSM_DataMode(qint32 v) {
    return SetScalarInt(81, v);
}
