/*
 * Implements the Phones functions that read and write the cells of the three phone tables in the
 * document. The readers build a row's display texts or a list's items. The savers pass a cell's
 * value to the matching document setter and report whether it changed anything. In SMS event mode
 * the SMS type is kept in step with the stored event groups, both when groups are saved and in
 * SMS_UnLoad_Types. The call functions map between list positions and stored values, and reset
 * values the model does not offer.
 */
#include "phone_rows.h"

#include "comdeviceconfig.h"
#include "event.h"
#include "gsm.h"
#include "modelfacts.h"
#include "sms.h"

namespace {

// Stored protocols above this are reset to 0 by GSM_Protocol_Item.
constexpr qint32 Protocol_Max = 4;

// Phones are numbered 1 to PhoneCount (9); the GSM savers reject any other n.
bool In_Range(qint32 n) {
    return n >= 1 && n <= Phones::PhoneCount;
}

// The SMS set of the class of a phone's groups.
qint32 Set_Of_Groups(const TSet256& groups) {
    // The event kind of the groups is turned into the stored SMS type value.
    return SMS::Get_Value(Event::Get_Set_Kind(groups));
}

} // namespace

namespace Phones {

// --- SMS ---

bool SMS_Event_Mode(const T_ComDevice_Config& doc) {
    // True only when the model offers event lists and the document reports them as loaded.
    return Model_Has(ParamId::SMS_Events) && doc.Has_Loaded_SMS_Events();
}

TSmsRow SMS_Cells(const T_ComDevice_Config& doc, qint32 n) {
    TSmsRow row;
    row.Phone = doc.Get_SMS_Phone(n);
    if (!SMS_Event_Mode(doc)) {
        // List mode maps the stored type value to its image row, then to that row's text; Parts
        // stays empty.
        row.Set = SMS::Get_Text(SMS::Get_Row_By_Value(doc.Get_SMS_Type(n)));
        return row;
    }
    row.Set = Event::Set_To_Text(doc.Get_SMS_Events(n));
    row.Parts = T_ComDevice_Config::Parts_To_Str(doc.Get_SMS_Parts(n));
    return row;
}

QStringList Event_Items() {
    QStringList items;
    for (int i = 1; i <= Event::Get_Count(); ++i)
        items << Event::Get_Text_By_Code(Event::Get_Code_By_Number(i));
    return items;
}

std::vector<int> SMS_Type_Rows() {
    std::vector<int> rows;
    for (int k = 1; k <= SMS::Get_Count(); ++k)
        rows.push_back(SMS::Get_Row_By_Number(k));
    return rows;
}

TSet256 Events_Of_Items(const std::vector<int>& checkedIndexes) {
    TSet256 events;
    for (const int i : checkedIndexes) {
        // Item index 0 is event number 1. Codes of 0 or less, or at or above EventSetLimit, are
        // left out of the set.
        const int code = Event::Get_Code_By_Number(i + 1);
        if (code > 0 && code < Event::EventSetLimit) events.set(static_cast<std::size_t>(code));
    }
    return events;
}

bool SMS_Save_Phone(T_ComDevice_Config& doc, qint32 n, const QString& phone) {
    return doc.Set_SMS_Phone(n, phone);
}

bool SMS_Save_Type(T_ComDevice_Config& doc, qint32 n, qint32 value) {
    return doc.Set_SMS_Type(n, value);
}

bool SMS_Save_Events(T_ComDevice_Config& doc, qint32 n, const TSet256& events) {
    // Without event lists nothing is stored and false is returned.
    if (!Model_Has(ParamId::SMS_Events)) return false;
    const bool changed = doc.Set_SMS_Events(n, events);
    // The type is rewritten from the groups as read back from the document. The type setter is
    // called before the ||, so it always runs, and the result is true when either setter changed
    // something.
    return doc.Set_SMS_Type(n, Set_Of_Groups(doc.Get_SMS_Events(n))) || changed;
}

bool SMS_Save_Parts(T_ComDevice_Config& doc, qint32 n, const TSet256& parts) {
    // The && skips the setter when the model lacks event lists.
    return Model_Has(ParamId::SMS_Events) && doc.Set_SMS_Parts(n, parts);
}

void SMS_UnLoad_Types(T_ComDevice_Config& doc) {
    // List mode keeps the chosen types; only event mode rewrites all nine.
    if (!SMS_Event_Mode(doc)) return;
    for (qint32 n = 1; n <= PhoneCount; ++n)
        doc.Set_SMS_Type(n, Set_Of_Groups(doc.Get_SMS_Events(n)));
}

// --- SMS by key ---

TSmskRow SMSK_Cells(const T_ComDevice_Config& doc, qint32 n) {
    return {doc.Get_SMSK_Phone(n), T_ComDevice_Config::Keys_To_Str(doc.Get_SMSK_Keys(n))};
}

bool SMSK_Save_Phone(T_ComDevice_Config& doc, qint32 n, const QString& phone) {
    return doc.Set_SMSK_Phone(n, phone);
}

bool SMSK_Save_Keys(T_ComDevice_Config& doc, qint32 n, const TSet256& keys) {
    return doc.Set_SMSK_Keys(n, keys);
}

// --- Calls ---

int GSM_Mode(const T_ComDevice_Config& doc) {
    const int mode = GSM::Get_Prot_By_Value(doc.Get_GSM_DataMode());
    // A stored way the model does not offer (row 0) reads as the way at list position 1.
    return mode != 0 ? mode : GSM::Get_Prot_By_Number(1);
}

QStringList GSM_DataMode_Items() {
    QStringList items;
    for (int i = 1; i <= GSM::Get_Prot_Count(); ++i)
        items << GSM::Get_Prot_Text(GSM::Get_Prot_By_Number(i)).section(u'|', 0, 0);
    return items;
}

qint32 GSM_DataMode_Value(int Index) {
    // Index counts from 0, while way numbers start at 1.
    return GSM::Get_Prot_Value(GSM::Get_Prot_By_Number(Index + 1));
}

int GSM_Fix_DataMode(T_ComDevice_Config& doc) {
    int mode = GSM::Get_Prot_By_Value(doc.Get_GSM_DataMode());
    // A way the model does not offer is replaced by row 1 and written back before its list number
    // is returned.
    if (mode == 0) {
        mode = 1;
        doc.Set_GSM_DataMode(GSM::Get_Prot_Value(mode));
    }
    return GSM::Get_Prot_Number(mode);
}

int GSM_Protocol_Item(T_ComDevice_Config& doc) {
    const qint32 protocol = doc.Get_GSM_Protocol();
    if (protocol > Protocol_Max) doc.Set_GSM_Protocol(0);
    // The item comes from the value read before the reset: 1 gives item 1, 4 gives item 2, and
    // anything else, such as 7, gives item 0.
    return protocol == 1 ? 1 : protocol == 4 ? 2 : 0;
}

qint32 GSM_Protocol_Of_Item(int Item) {
    // Reverses GSM_Protocol_Item's mapping.
    return Item == 1 ? 1 : Item == 2 ? 4 : 0;
}

std::vector<int> GSM_Type_Rows(const T_ComDevice_Config& doc) {
    const int mode = GSM_Mode(doc);
    std::vector<int> rows;
    for (int i = 1; i <= GSM::Get_Count(mode); ++i)
        if (const int row = GSM::Get_Row_By_Number(mode, i); row != 0) rows.push_back(row);
    return rows;
}

QString GSM_Type_Text(const T_ComDevice_Config& doc, qint32 n) {
    const int mode = GSM_Mode(doc);
    return GSM::Get_Text(mode, GSM::Get_Row_By_Value(mode, doc.Get_GSM_Type(n)));
}

bool GSM_Save_Phone(T_ComDevice_Config& doc, qint32 n, const QString& phone) {
    // The && skips the setter for any n outside 1 to 9.
    return In_Range(n) && doc.Set_GSM_Phone(n, phone);
}

bool GSM_Save_Type(T_ComDevice_Config& doc, qint32 n, qint32 value) {
    return In_Range(n) && doc.Set_GSM_Type(n, value);
}

} // namespace Phones
