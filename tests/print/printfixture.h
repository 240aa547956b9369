/*
 * Builds configuration documents for the printout tests and benchmark. Document makes the model
 * current, resets the count caches and returns that model's defaults. Full_Config then runs the
 * Fill_ helpers, each of which writes values derived from an entry's own number, so every printed
 * row differs from the others. The Get_ counts the helpers use are read only after Document has
 * set the model, so a document for another model must start from Document again.
 */
#pragma once

#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "docfixture.h"
#include "paramschema.h"
#include "shleif.h"

#include <QString>

#include <algorithm>
#include <initializer_list>

#include <memory>

// Documents for the printout's tests and benchmark: a model's defaults, or every value the
// model has set, each one its own, so a printed row can be found and told from the others.
namespace PrintFixture {

using namespace u_DevCommand_Base;
using DocFixture::Set_Of;

// Pads n to three digits with '0', so 7 gives "007" and a name such as "Шл007" stays unique.
inline QString Pad3(int n) {
    return Analyz::Int_To_Str_Pad(n, 3, u'0');
}

// The model is made current first: the document's defaults and the printout follow it.
inline std::unique_ptr<T_ComDevice_Config> Document(quint8 device) {
    Set_Current_Device(device);
    Reset_Count_Caches();
    return std::make_unique<T_ComDevice_Config>(device);
}

// Returns null for a negative or too-large position, so callers can pass slot - 1 or a computed
// offset unchecked and writes past the model's table are simply skipped.
inline T_ComDevice* At(T_ComDevice_Config& doc, int id, int position) {
    std::vector<T_ComDevice>& entries = doc.Entries(id);
    return position >= 0 && position < static_cast<int>(entries.size()) ? &entries[position]
                                                                        : nullptr;
}

// An expander slot as the expander page stores it: type, and loops or relays from start.
inline void Slot(T_ComDevice_Config& doc, int slot, qint32 type, qint32 count, qint32 start) {
    // Table 37 holds the slot's type; its count and start go to table 41 when the type is 4,
    // otherwise to table 38.
    if (T_ComDevice* e = At(doc, 37, slot - 1)) e->Value1 = type;
    const int block = type == 4 ? 41 : 38;
    if (T_ComDevice* e = At(doc, block, slot - 1)) {
        e->Value1 = count;
        e->Value2 = start;
    }
}

// Binds expander loops and outputs to the slots that claim them, as the pages do.
inline void Bind(T_ComDevice_Config& doc, int bindingId, int blockId) {
    const TParamImage* row = Find_Param(bindingId, DeviceCurrent);
    // A model without this binding parameter gets no bindings at all.
    if (row == nullptr) return;
    for (std::size_t slot = 0; slot < doc.Entries(blockId).size(); ++slot) {
        const T_ComDevice& block = doc.Entries(blockId)[slot];
        // Only a block with a positive start binds anything. Each of its Value1 items marks the
        // binding entry at start + j - First_Index with the 1-based slot and the 1-based place in
        // it: slot index 0, count 16, start 17 and First_Index 1 fill entries 16 to 31 with slot
        // 1, places 1 to 16.
        for (int j = 0; j < block.Value1 && block.Value2 > 0; ++j) {
            if (T_ComDevice* e = At(doc, bindingId, block.Value2 + j - row->First_Index)) {
                e->Value1 = static_cast<qint32>(slot + 1);
                e->Value2 = j + 1;
            }
        }
    }
}

inline void Fill_Expanders(T_ComDevice_Config& doc) {
    const int slots = Get_EXT_Slot_Count();
    if (slots == 0) return;
    const int first = Get_Shleif_Count() + 1;
    // Slots 1 to 8 take 16 loops each, numbered on after the base loops: with 8 base loops, slot 1
    // starts at 9 and slot 2 at 25.
    for (int s = 1; s <= 8 && s <= slots; ++s)
        Slot(doc, s, 3, 16, first + (s - 1) * 16);
    // Slot 9 takes every output past the base ones, starting at Get_Rele_Count() + 1.
    if (slots >= 9) Slot(doc, 9, 4, Get_Rele_Last() - Get_Rele_Count(), Get_Rele_Count() + 1);
    for (int s = 10; s <= slots; ++s) {
        // Later slots cycle through types 5 to 11 with no loops, and table 39 gets 1 + s % 16, so
        // slot 10 gets 11.
        Slot(doc, s, 5 + (s - 10) % 7, 0, 0);
        if (T_ComDevice* e = At(doc, 39, s - 1)) e->Value1 = 1 + s % 16;
    }
    if (T_ComDevice* e = At(doc, 37, 0)) e->Text2 = QStringLiteral("12");
    // Bind reads the counts and starts just written to tables 38 and 41, so it has to come after
    // the slots.
    Bind(doc, 53, 38);
    Bind(doc, 67, 41);
}

inline void Fill_Loops(T_ComDevice_Config& doc) {
    const int types = Shleif::Get_Count();
    for (int n = 1; n <= Get_Shleif_Last(); ++n) {
        // Types cycle with the loop number; std::max keeps the part modulo from dividing by zero
        // on a model with no partitions.
        doc.Set_Shleif_Type(n, Shleif::Get_Value(Shleif::Get_Row_By_Number(1 + n % types)));
        doc.Set_Shleif_Delay(n, 10 + n);
        doc.Set_Shleif_Name(n, u"Шл" + Pad3(n));
        doc.Set_Shleif_Part(n, 1 + n % std::max(Get_Part_Count(), 1));
    }
}

inline QString Key_Code(int k) {
    // Hex of 0xA10000 + k in upper case, padded to 12 digits: k = 1 gives "000000A10001".
    return QString::number(0xA10000 + k, 16).toUpper().rightJustified(12, u'0');
}

inline void Fill_Keys(T_ComDevice_Config& doc) {
    for (int k = 1; k <= Get_Key_Count(); ++k) {
        doc.Set_Key_Type(k, k % 3);
        doc.Set_Key_Name(k, u"Кл" + Pad3(k));
        doc.Set_Key_Code(k, Key_Code(k));
        doc.Set_Key_Parts(k, Set_Of({1 + k % std::max(Get_Part_Count(), 1)}));
    }
}

inline void Fill_Phones(T_ComDevice_Config& doc) {
    // The three-digit tail keeps each list's nine numbers apart, e.g. n = 3 gives "+7900111003".
    for (int n = 1; n <= 9; ++n) {
        const QString tail = Pad3(n);
        doc.Set_SMS_Phone(n, u"+7900111" + tail);
        doc.Set_SMS_Type(n, n % 5);
        doc.Set_SMS_Events(n, Set_Of({1, n + 1}));
        doc.Set_SMS_Parts(n, Set_Of({1, 2, 3}));
        doc.Set_SMSK_Phone(n, u"+7900222" + tail);
        doc.Set_SMSK_Keys(n, Set_Of({n, n + 10}));
        doc.Set_GSM_Phone(n, u"+7900333" + tail);
        doc.Set_GSM_Type(n, n % 8);
    }
    for (int sim = 1; sim <= 2; ++sim) {
        doc.Set_PhoneNumber(sim, u"+790044400" + QString::number(sim));
        doc.Set_BalancePhone(sim, u"*10" + QString::number(sim) + u'#');
        doc.Set_BalanceDelay(sim, sim == 1 ? 24 : 0);
        doc.Set_BalanceVal(sim, 50 * sim);
    }
}

inline void Fill_Network(T_ComDevice_Config& doc) {
    doc.Set_PK4_Ident(QStringLiteral("1A2B-3C4D-5E6F"));
    doc.Set_GPRS_On(true);
    for (int n = 1; n <= 4; ++n)
        doc.Set_PK4_Key(n, QStringLiteral("0123456789ABCDE") + QString::number(n));
    for (int sim = 1; sim <= 2; ++sim) {
        doc.Set_GPRS_APN(sim, u"internet,sim" + QString::number(sim));
        doc.Set_GPRS_Login(sim, u"login" + QString::number(sim));
        doc.Set_GPRS_Password(sim, u"pass" + QString::number(sim));
        for (int n = 1; n <= 3; ++n) {
            // Sim 1, server 2 gives "192,168,001,002".
            doc.Set_GPRS_Server(sim, n, QStringLiteral("192,168,00%1,00%2").arg(sim).arg(n));
            doc.Set_GPRS_Port(sim, n, 20000 + 10 * sim + n);
        }
    }
    for (int n = 1; n <= 3; ++n) {
        doc.Set_LAN_Server(n, QStringLiteral("010,000,000,00%1").arg(n));
        doc.Set_LAN_Port(n, 30000 + n);
    }
    doc.Set_LAN_Mode(1);
    doc.Set_LAN_IP(QStringLiteral("192,168,001,100"));
    doc.Set_LAN_Mask(QStringLiteral("255,255,255,000"));
    doc.Set_LAN_GateWay(QStringLiteral("192,168,001,001"));
    doc.Set_LAN_DNS(QStringLiteral("008,008,008,008"));
    doc.Set_LAN_WiFi_Name(QStringLiteral("Сеть,офис"));
    doc.Set_LAN_WiFi_Pass(QStringLiteral("pa,ss.word"));
    doc.Set_EXT_UpdateSW_Auto(true);
    doc.Set_EXT_UpdateSW_Site(QStringLiteral("update.example.ru"));
}

inline void Fill_Common(T_ComDevice_Config& doc) {
    doc.Set_Name(QStringLiteral("Склад"));
    doc.Set_Password(QStringLiteral("1234"));
    doc.Set_File_Key(QStringLiteral("ключ-файла"));
    for (int p = 1; p <= Get_Part_Count(); ++p)
        doc.Set_Part_Delay(p, 30 + p);
    for (int n = 1; n <= Get_Rele_Last(); ++n)
        doc.Set_Rele_Delay_All(n, 100 + n);
}

// Every loop, key, phone, server and expander slot the model has, each with its own value.
inline std::unique_ptr<T_ComDevice_Config> Full_Config(quint8 device) {
    auto doc = Document(device);
    Fill_Common(*doc);
    Fill_Expanders(*doc);
    Fill_Loops(*doc);
    Fill_Keys(*doc);
    Fill_Phones(*doc);
    Fill_Network(*doc);
    return doc;
}

// The largest model: 128 loops, 17 outputs, 31 expander slots, 250 keys, Wi-Fi.
inline constexpr quint8 Largest_Model = 18;

} // namespace PrintFixture
