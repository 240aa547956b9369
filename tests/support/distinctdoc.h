#pragma once

#include "comdeviceconfig.h"
#include "docfixture.h"
#include "gsm.h"
#include "indic_rows.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "phone_rows.h"
#include "rele.h"
#include "shleif.h"
#include "sms.h"

#include <QList>
#include <QString>

#include <algorithm>

// A document of the current model whose every value differs from the model's default and,
// where its range has room, from the values before it; each is one its page shows and
// stores as it is and the text gives back as it was written. Hidden behind a page, a value
// that shows another field's or that the page corrects on its way through would pass for
// right: with every value its own, it cannot.
namespace DistinctDoc {

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;
namespace P = ParamId;

// Values in turn: each one other than the default, the next one up where the range allows.
class TPicker final {
public:
    // Within min..max, other than def; 0 only in a range of no more than 0 and 1.
    qint32 Int(qint32 min, qint32 max, qint32 def) {
        const qint32 low = min == 0 && max >= 2 ? 1 : min;
        return From_Range(low, max, def);
    }
    // One of values, other than def where there is another.
    qint32 From(const QList<qint32>& values, qint32 def) {
        QList<qint32> others;
        for (const qint32 v : values)
            if (v != def) others << v;
        if (others.isEmpty()) return def;
        return others[static_cast<qsizetype>(m_count++ % static_cast<quint32>(others.size()))];
    }
    // A number of its own for a text.
    int Next() { return static_cast<int>(++m_count); }

private:
    qint32 From_Range(qint32 low, qint32 high, qint32 def) {
        const qint64 span = qint64{high} - low + 1;
        if (span <= 1) return low;
        qint64 v = low + qint64{m_count++} % span;
        if (v == def) v = low + (v - low + 1) % span;
        return static_cast<qint32>(v);
    }

    quint32 m_count = 0;
};

inline QString Digits(int value, int width) {
    return QString::number(value).rightJustified(width, u'0').right(width);
}

inline QString Hex(int value, int width) {
    return QString::number(0xA5C3 + value * 0x1F3D, 16)
        .toUpper()
        .rightJustified(width, u'0')
        .right(width);
}

// An octet of an address other than 0.
inline QString Octet(int k) {
    return Digits(1 + k % 254, 3);
}

// A text of a parameter as its page shows it, number k its own, in the form its page writes
// and the text gives back: a form a page or the reader changes is no value of the file's.
// Those forms: an address in four groups of three digits joined by "," (a page writes
// "10,0,0,1" as "010,000,000,001" and an empty address as all zeros); a hexadecimal code in
// capitals, filled to its digits (a page fills a short one with "0"); the access point,
// login, password and server names with "," for "." (their pages show "." and store ",");
// the device's name without blanks (its field keeps none); a phone of mode 0 is read as
// none, so every phone gets a mode of its own (Seed_Listed).
inline QString Text_Of(int id, qint32 index, int k) {
    switch (id) {
    case P::Version:
        return u"Вельмо тест "_s + QString::number(k);
    case P::File_Key:
        return u"Ключ файла "_s + QString::number(k);
    case P::Password:
        return Digits(10000 + k * 37, 5);
    case P::Name:
        return u"Объект"_s + QString::number(k);
    case P::PhoneNumber:
    case P::SMS:
    case P::SMSK:
    case P::GSM:
        return u"+7900"_s + Digits(k * 1013, 7);
    case P::Balance:
        return u"*1"_s + QString::number(k) + u'#';
    case P::Shleif_Name:
    case P::Shleif_Name_Ext:
        return u"Шл "_s + QString::number(k);
    case P::Key_CryCode:
        return Hex(k, 16);
    case P::PK4:
    case P::LAN_Eth_MAC:
    case P::WiFi:
        return Hex(k, 12);
    case P::PK4_Key:
        return Hex(k, 16);
    case P::GPRS_APN:
        return u"apn"_s + QString::number(k) + u",example,ru"_s;
    case P::GPRS_Login:
        return u"user"_s + QString::number(k);
    case P::GPRS_Password:
        return u"pass"_s + QString::number(k);
    case P::Servers:
        if (index % 2 == 1) return u"010,000,001,"_s + Octet(k);
        return u"srv"_s + QString::number(k) + u",example,ru"_s;
    case P::LAN_Address:
        switch (index) {
        case 1:
            return u"192,168,001,"_s + Octet(k);
        case 2:
            return u"192,168,001,254"_s;
        case 3:
            return u"255,255,255,000"_s;
        default:
            return u"008,008,004,"_s + Octet(k);
        }
    case P::WiFi_Name:
        return u"Сеть "_s + QString::number(k);
    case P::WiFi_Pass:
        return u"пароль "_s + QString::number(k);
    case P::EXT_Type:
        return u"2."_s + QString::number(k);
    case P::UpdateSW_Site:
        return u"update"_s + QString::number(k) + u".example.ru"_s;
    default:
        return u"Т"_s + QString::number(k);
    }
}

// Members low.. of a set, one or two of them.
inline TSet256 Set_In(int low, int high, TPicker& pick) {
    TSet256 set;
    if (high < low) return set;
    const int span = high - low + 1;
    const int k = pick.Next();
    set.set(static_cast<std::size_t>(low + k % span));
    set.set(static_cast<std::size_t>(low + (k * 3 + 1) % span));
    return set;
}

inline void Put_List(T_ComDevice::List& list, const TSet256& set) {
    list.fill(0);
    int slot = 1;
    for (std::size_t m = 1; m < set.size() && slot <= T_ComDevice::ListSize; ++m)
        if (set.test(m)) list[static_cast<std::size_t>(slot++)] = static_cast<qint32>(m);
}

// Every value of every entry: numbers in their range, texts of their page's form, lists of
// members the model has.
inline void Seed_Entries(T_ComDevice_Config& doc, TPicker& pick) {
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, DeviceCurrent);
        if (row == nullptr || row->Key.isEmpty()) continue;
        for (T_ComDevice& e : doc.Entries(id)) {
            if (row->Type1 == ptDig) e.Value1 = pick.Int(row->Min1, row->Max1, row->Def1);
            if (row->Type2 == ptDig) e.Value2 = pick.Int(row->Min2, row->Max2, row->Def2);
            if (row->Type1 == ptStr || row->Type1 == ptStrPlus)
                e.Text1 = Text_Of(id, e.Index, pick.Next());
            if (row->Type2 == ptStr || row->Type2 == ptStrPlus)
                e.Text2 = Text_Of(id, e.Index, pick.Next());
            if (row->Type1 == ptDigPlus)
                Put_List(e.List1, Set_In(std::max(1, row->Min1), row->Max1, pick));
            if (row->Type2 == ptDigPlus)
                Put_List(e.List2, Set_In(std::max(1, row->Min2), row->Max2, pick));
        }
    }
}

// The values a code table offers the current model, in its order.
inline QList<qint32> Offered(int count, quint8 (*Row_By_Number)(int), qint32 (*Value)(int)) {
    QList<qint32> values;
    for (int k = 1; k <= count; ++k)
        values << Value(Row_By_Number(k));
    return values;
}

// A loop expander, a relay expander and a keyboard in the first three slots; the others
// empty.
inline void Seed_Expanders(T_ComDevice_Config& doc, TPicker& pick) {
    if (!Model_Has(P::EXT_Type)) return;
    for (T_ComDevice& e : doc.Entries(P::EXT_Type))
        e.Value1 = 0;
    DocFixture::Slot(doc, 1, 1, 8, Get_Shleif_Count() + 1);
    DocFixture::Slot(doc, 2, 4, 4, Get_Rele_Count() + 1);
    DocFixture::Slot(doc, 3, 5, 0, 0);
    doc.Entries(P::EXT_Reles).at(2).Value1 = 0;
    doc.Entries(P::EXT_Reles).at(2).Value2 = 0;
    doc.Set_EXT_KbdMode(3, 0);
    doc.Set_EXT_KbdStart(3, 0);
    doc.Set_EXT_Part(3, pick.Int(1, Get_Part_Count(), 1));
}

// Values whose page offers fewer than the range: loop types, relay modes, phone modes and
// the like, each one the model lists.
inline void Seed_Listed(T_ComDevice_Config& doc, TPicker& pick) {
    const auto first = [](P::TParamId id) { return Get_Param_Limit(id, 1, 1); };
    const QList<qint32> loopTypes =
        Offered(Shleif::Get_Count(), Shleif::Get_Row_By_Number, Shleif::Get_Value);
    for (const P::TParamId id : {P::Shleif_Mode, P::Shleif_Mode_Ext})
        for (T_ComDevice& e : doc.Entries(id))
            e.Value1 = pick.From(loopTypes, first(id));
    const QList<qint32> releModes =
        Offered(Rele::Get_Count(), Rele::Get_Row_By_Number, Rele::Get_Value);
    for (const P::TParamId id : {P::Rele, P::Rele_Ext})
        for (T_ComDevice& e : doc.Entries(id))
            e.Value1 = pick.From(releModes, first(id));
    const QList<qint32> smsTypes =
        Offered(SMS::Get_Count(), SMS::Get_Row_By_Number, SMS::Get_Value);
    for (T_ComDevice& e : doc.Entries(P::SMS))
        e.Value1 = pick.From(smsTypes, first(P::SMS));
    doc.Set_GSM_Protocol(pick.From({1, 4}, first(P::GSM_Protocol)));
    QList<qint32> ways;
    for (int i = 0; i < GSM::Get_Prot_Count(); ++i)
        ways << Phones::GSM_DataMode_Value(i);
    doc.Set_GSM_DataMode(pick.From(ways, first(P::GSM_DataMode)));
    QList<qint32> gsmTypes;
    for (const int row : Phones::GSM_Type_Rows(doc))
        gsmTypes << GSM::Get_Value(Phones::GSM_Mode(doc), row);
    // A phone of mode 0 is read as none: every phone has a mode of its own.
    gsmTypes.removeAll(0);
    for (T_ComDevice& e : doc.Entries(P::GSM))
        e.Value1 = pick.From(gsmTypes, first(P::GSM));
    const QList<qint32> switchOff(Indic::Switch_Off_Times.begin(), Indic::Switch_Off_Times.end());
    doc.Set_Indic_ExtIndicOff(pick.From(switchOff, first(P::ExtIndicOff)));
}

// What the pages store through setters, set through them, so that it stands as they store it:
// the loops' partitions, each loop in its turn; the siren's partitions; the keys with their
// rights, names, codes and partitions; the phones' keys, events and partitions.
inline void Seed_Sets(T_ComDevice_Config& doc, TPicker& pick) {
    const int parts = Get_Part_Count();
    // A loop's own entry gets a partition other than the first; a partition's list, some loop.
    const bool own = Model_Has(P::Shleif_Part);
    if ((own || Model_Has(P::Part_Lists)) && parts > 1)
        for (qint32 n = 1; n <= Get_Shleif_Last(); ++n)
            doc.Set_Shleif_Part(n, own ? 2 + (n - 1) % (parts - 1) : 1 + n % parts);
    // Without partitions the schema's list stands as it was made.
    if (parts > 0) doc.Set_Indic_Sirena_Parts(Set_In(1, parts, pick));
    for (qint32 n = 1; n <= Get_Key_Count(); ++n) {
        doc.Set_Key_Type(n, n % 5);
        doc.Set_Key_Name(n, u"Кл "_s + QString::number(n));
        doc.Set_Key_Code(n, Hex(pick.Next(), 12));
        doc.Set_Key_Parts(n, Set_In(1, parts, pick));
    }
    for (qint32 n = 1; n <= 9; ++n) {
        doc.Set_SMSK_Keys(n, Set_In(1, Get_Key_Count(), pick));
        if (Model_Has(P::SMS_Events)) {
            Phones::SMS_Save_Events(doc, n, Set_In(1, Get_Param_Limit(P::SMS_Events, 1, 2), pick));
            doc.Set_SMS_Parts(n, Set_In(1, parts, pick));
        }
    }
}

// The whole document of the current model, made so.
inline void Seed(T_ComDevice_Config& doc) {
    TPicker pick;
    Seed_Entries(doc, pick);
    Seed_Expanders(doc, pick);
    Seed_Listed(doc, pick);
    Seed_Sets(doc, pick);
}

} // namespace DistinctDoc
