/*
 * Accessors for the SMS phone table, the SMS-by-key table, the data/voice call phones and their
 * scalar settings. Each one passes a parameter id, the entry number n and a field index to the
 * shared GetText/SetText, GetInt/SetInt and GetSet/SetSet helpers, or calls a scalar helper for
 * the settings that are not numbered. Within the SMS and GSM entries, field 1 holds the type and
 * field 2 holds the phone text. The SMS event entries keep the event groups in field 1 and the
 * partitions in field 2. No call order is required: every getter and setter stands alone.
 */
#include "comdeviceconfig.h"

// SMS phones, SMS by key and data/voice call phones (ids 72 to 81).

using namespace u_DevCommand_Base;

namespace {

// Event groups are members 0..199; a phone's list takes groups 0..16.
constexpr int EventGroupMax = 199;
// Reads pass EventGroupMax as the bound and writes pass this smaller bound, so the two bounds for
// the same field are not equal.
constexpr int EventGroupWritten = 16;
// A phone of the SMS-by-key table reports at most this many keys.
constexpr int SmsKeySlots = 5;

} // namespace

// --- SMS ---

QString T_ComDevice_Config::Get_SMS_Phone(qint32 n) const {
    return GetText(ParamId::SMS, n, 2);
}

bool T_ComDevice_Config::Set_SMS_Phone(qint32 n, const QString& s) {
    return SetText(ParamId::SMS, n, 2, s);
}

qint32 T_ComDevice_Config::Get_SMS_Type(qint32 n) const {
    // Field 1 of the same SMS entry whose field 2 holds the phone text.
    return GetInt(ParamId::SMS, n, 1);
}

bool T_ComDevice_Config::Set_SMS_Type(qint32 n, qint32 v) {
    return SetInt(ParamId::SMS, n, 1, v);
}

TSet256 T_ComDevice_Config::Get_SMS_Events(qint32 n) const {
    return GetSet(ParamId::SMS_Events, n, 1, EventGroupMax);
}

bool T_ComDevice_Config::Set_SMS_Events(qint32 n, const TSet256& events) {
    // The bound passed here is the written group limit, not EventGroupMax, and the trailing
    // argument is 0, where the key setter below passes 1.
    return SetSet(ParamId::SMS_Events, n, 1, events, EventGroupWritten, 0);
}

TSet256 T_ComDevice_Config::Get_SMS_Parts(qint32 n) const {
    return GetSet(ParamId::SMS_Events, n, 2);
}

bool T_ComDevice_Config::Set_SMS_Parts(qint32 n, const TSet256& parts) {
    // The partitions that can be written are bounded by the model's current partition count, so
    // the result changes when that count changes.
    return SetSet(ParamId::SMS_Events, n, 2, parts, Get_Part_Count());
}

bool T_ComDevice_Config::Has_Loaded_SMS_Events() const {
    const std::vector<T_ComDevice>& entries = Params[ParamId::SMS_Events];
    // The emptiness check must come before entries[0] is read. Without the parameter row, or with
    // no entries, the answer is false.
    if (!Row(ParamId::SMS_Events) || entries.empty()) return false;
    // Only the first two entries are checked: true if either of them was loaded.
    return entries[0].Loaded || (entries.size() >= 2 && entries[1].Loaded);
}

bool T_ComDevice_Config::Has_Loaded_SMS_Events_2_Only() const {
    const std::vector<T_ComDevice>& entries = Params[ParamId::SMS_Events];
    // True only when the second entry was loaded and the first was not. Fewer than two entries
    // gives false.
    return Row(ParamId::SMS_Events) && entries.size() >= 2 && !entries[0].Loaded &&
           entries[1].Loaded;
}

QString T_ComDevice_Config::Get_SMSK_Phone(qint32 n) const {
    return GetText(ParamId::SMSK, n, 2);
}

bool T_ComDevice_Config::Set_SMSK_Phone(qint32 n, const QString& s) {
    return SetText(ParamId::SMSK, n, 2, s);
}

TSet256 T_ComDevice_Config::Get_SMSK_Keys(qint32 n) const {
    return GetSet(ParamId::SMSK, n, 1);
}

bool T_ComDevice_Config::Set_SMSK_Keys(qint32 n, const TSet256& keys) {
    // Keys are bounded by the device's key count, and a phone's list is capped at SmsKeySlots
    // keys.
    return SetSet(ParamId::SMSK, n, 1, keys, Get_Key_Count(), 1, SmsKeySlots);
}

bool T_ComDevice_Config::Get_SMS_ModeDouble() const {
    return ScalarFlagIsOne(ParamId::SMS_ModeDouble);
}

bool T_ComDevice_Config::Set_SMS_ModeDouble(bool on) {
    return SetScalarFlag(ParamId::SMS_ModeDouble, on);
}

bool T_ComDevice_Config::Get_SMS_Cyrillic() const {
    return ScalarFlagIsOne(ParamId::SMS_Cyrillic);
}

bool T_ComDevice_Config::Set_SMS_Cyrillic(bool on) {
    return SetScalarFlag(ParamId::SMS_Cyrillic, on);
}

qint32 T_ComDevice_Config::Get_SMS_Radio() const {
    return ScalarInt(ParamId::SMS_Radio);
}

bool T_ComDevice_Config::Set_SMS_Radio(qint32 v) {
    return SetScalarInt(ParamId::SMS_Radio, v);
}

qint32 T_ComDevice_Config::Get_SMS_Control() const {
    return ScalarInt(ParamId::SMS_Control);
}

bool T_ComDevice_Config::Set_SMS_Control(qint32 v) {
    // Only 0, 1 and 2 are accepted. Any other value returns false before SetScalarInt is reached,
    // so nothing is written.
    return v >= 0 && v <= 2 && SetScalarInt(ParamId::SMS_Control, v);
}

// --- Data and voice calls ---

QString T_ComDevice_Config::Get_GSM_Phone(qint32 n) const {
    // Same field layout as the SMS table: the phone text in field 2 and the type in field 1.
    return GetText(ParamId::GSM, n, 2);
}

bool T_ComDevice_Config::Set_GSM_Phone(qint32 n, const QString& s) {
    return SetText(ParamId::GSM, n, 2, s);
}

qint32 T_ComDevice_Config::Get_GSM_Type(qint32 n) const {
    return GetInt(ParamId::GSM, n, 1);
}

bool T_ComDevice_Config::Set_GSM_Type(qint32 n, qint32 v) {
    return SetInt(ParamId::GSM, n, 1, v);
}

qint32 T_ComDevice_Config::Get_GSM_Protocol() const {
    return ScalarInt(ParamId::GSM_Protocol);
}

bool T_ComDevice_Config::Set_GSM_Protocol(qint32 v) {
    return SetScalarInt(ParamId::GSM_Protocol, v);
}

qint32 T_ComDevice_Config::Get_GSM_DataMode() const {
    return ScalarInt(ParamId::GSM_DataMode);
}

bool T_ComDevice_Config::Set_GSM_DataMode(qint32 v) {
    return SetScalarInt(ParamId::GSM_DataMode, v);
}
