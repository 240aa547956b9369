/*
 * Builds the print sections for the communication settings of a T_ComDevice_Config. Each Section_
 * function fills a TSection's table with a title, a header and rows through the Title, Header, Row
 * and Pair helpers. Some sections also add numbered text lines and set Extra_Lines. Phone tables
 * always print Phone_Rows numbered rows; a row whose phone is empty, or whose message set is none,
 * keeps only its number. Values of a connection that is off are still printed, behind Off_Prefix.
 */
#include "printbuild.h"
#include "printsections.h"

#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "event.h"
#include "gsm.h"
#include "paramschema.h"
#include "sms.h"

// The communication sections, the expanders and the software update.

using namespace u_DevCommand_Base;
using namespace PrintForm::Build;

namespace PrintForm {

namespace {

constexpr int Phone_Rows = 9;
const QString Off_Prefix = QStringLiteral("[ВЫКЛЮЧЕНО]");

// Addresses, APN and GPRS logins keep "," for "." in the document.
QString Dots(const QString& text) {
    return Analyz::Replace_Char(text, u',', u'.');
}

QString Grouped_Hex(const QString& text, int digits, int group) {
    // An empty value prints as digits zeros, such as 12 zeros for a MAC, before Format_By_CharSet
    // formats it with '-' and the group size.
    QString s = text.isEmpty() ? QString(digits, u'0') : text;
    Analyz::Format_By_CharSet(s, Analyz::CharSet_Hex, u'-', true, -digits, group, u'0');
    return s;
}

void Phone_Header(RTable& t, int setWidth, const QString& setName) {
    Header(t, {{2, QStringLiteral("№")}, {17, QStringLiteral("Телефон")}, {setWidth, setName}});
}

// The lines that name the event groups: the available rows after the two presets.
void Event_Code_Lines(TSection& s) {
    s.Texts.push_back({1, 0, QStringLiteral("Коды типов сообщений:"), 0});
    int line = 2;
    for (int n = 3; n <= Event::Get_Count(); ++n)
        s.Texts.push_back(
            {line++, 0, Name_Part(Event::Get_Text_By_Code(Event::Get_Code_By_Number(n))), 0});
    s.Extra_Lines = line;
}

QString Sim_Title(int sim, bool leading) {
    // Only the leading SIM gets the mark after the colon.
    return u"SIM-карта №" + Num(sim) + u':' + (leading ? QStringLiteral("(ВЕДУЩАЯ)") : QString());
}

void Gprs_Row(RTable& t, const QString& label, const QString& prefix, const QString& sim1,
              const QString& sim2) {
    // The prefix stands before each SIM's value, and commas in that value become dots.
    Row(t, {Bold(12, label), Bold(33, prefix + Dots(sim1)), Bold(33, prefix + Dots(sim2))});
}

QString Gprs_Server(const T_ComDevice_Config& doc, int sim, int n) {
    // The server and port of one SIM, joined with ':'.
    return doc.Get_GPRS_Server(sim, n) + u':' + Num(doc.Get_GPRS_Port(sim, n));
}

QString Lan_Mode_Text(qint32 mode) {
    if (mode == 1) return QStringLiteral("[Ethernet]");
    // Any mode other than 1 or 2 prints as Off_Prefix.
    return mode == 2 ? QStringLiteral("[Wi-Fi]") : Off_Prefix;
}

void Value_Header(RTable& t) {
    Header(t, {{12, QStringLiteral("Параметр")}, {66, QStringLiteral("Значение")}});
}

void Extender_Header(RTable& t) {
    const std::pair<int, QString> columns[] = {{3, QStringLiteral("№")},
                                               {27, QStringLiteral("Тип расширителя")},
                                               {3, QStringLiteral("Р ")},
                                               {3, QStringLiteral("Н")},
                                               {3, QStringLiteral("Ш/Р")}};
    // One header row repeats the five columns twice, one set for each slot of a row.
    t.emplace_back();
    for (int half = 0; half < 2; ++half)
        for (const auto& [width, text] : columns)
            t.back().push_back(Bold(width, text));
}

struct TSlotTexts {
    QString Part, Start, Count;
};

TSlotTexts Slot_Texts(const T_ComDevice_Config& doc, qint32 slot) {
    const qint32 type = doc.Get_EXT_Type(slot);
    const QString dash = QStringLiteral("-");
    TSlotTexts t{dash, dash, dash};
    // Only types 5 to 11 print a part. Types 1 to 3 take start and count from
    // Get_EXT_StartShleif_Text and Get_EXT_ShleifCount_Text, and type 4 from the Rele getters; any
    // other type keeps '-'.
    if (type >= 5 && type <= 11) t.Part = doc.Get_EXT_Part_Text(slot);
    if (type >= 1 && type <= 3) {
        t.Start = doc.Get_EXT_StartShleif_Text(slot);
        t.Count = doc.Get_EXT_ShleifCount_Text(slot);
    } else if (type == 4) {
        t.Start = doc.Get_EXT_StartRele_Text(slot);
        t.Count = doc.Get_EXT_ReleCount_Text(slot);
    }
    return t;
}

// One half of an expander row. A slot without a type text keeps its cells, empty, so the
// slot beside it stays in its own columns.
void Extender_Slot(RRow& row, const T_ComDevice_Config& doc, qint32 slot) {
    // The slot number always prints, whatever the type.
    row.push_back(Bold(3, Num(slot)));
    const QString type = doc.Get_EXT_Type_Text(slot);
    TSlotTexts t;
    // Without a type text, the texts stay default and empty, not '-'.
    if (!type.isEmpty()) t = Slot_Texts(doc, slot);
    row.push_back(Plain(27, Name_Part(type)));
    row.push_back(Plain(3, t.Part));
    row.push_back(Plain(3, t.Start));
    row.push_back(Plain(3, t.Count));
}

} // namespace

TSection Section_SMSK(const T_ComDevice_Config& doc) {
    TSection s;
    Title(s.Table, 33, QStringLiteral("Передача SMS-сообщений по ключам:"));
    Header(
        s.Table,
        {{2, QStringLiteral("№")}, {17, QStringLiteral("Телефон")}, {14, QStringLiteral("Ключи")}});
    for (int n = 1; n <= Phone_Rows; ++n) {
        // The number cell is added first, so a skipped phone still leaves its numbered row.
        Row(s.Table, {Plain(2, Num(n))});
        const QString phone = doc.Get_SMSK_Phone(n);
        if (phone.isEmpty()) continue;
        s.Table.back().push_back(Bold(17, phone));
        s.Table.back().push_back(Bold(14, T_ComDevice_Config::Keys_To_Str(doc.Get_SMSK_Keys(n))));
    }
    return s;
}

TSection Section_SMS(const T_ComDevice_Config& doc) {
    TSection s;
    Title(s.Table, 43, QStringLiteral("Передача SMS-сообщений:"));
    Phone_Header(s.Table, 24, QStringLiteral("Набор сообщений"));
    for (int n = 1; n <= Phone_Rows; ++n) {
        Row(s.Table, {Plain(2, Num(n))});
        const QString phone = doc.Get_SMS_Phone(n);
        const int set = SMS::Get_Row_By_Value(doc.Get_SMS_Type(n));
        // A set row of 0 counts as no set, and the row keeps only its number.
        if (phone.isEmpty() || set == 0) continue;
        s.Table.back().push_back(Bold(17, phone));
        s.Table.back().push_back(Bold(24, Name_Part(SMS::Get_Text(set))));
    }
    return s;
}

TSection Section_SMS_Events(const T_ComDevice_Config& doc) {
    TSection s;
    Title(s.Table, Form_Width, QStringLiteral("Передача SMS-сообщений:"));
    Header(s.Table, {{2, QStringLiteral("№")},
                     {17, QStringLiteral("Телефон")},
                     {34, QStringLiteral("Набор сообщений")},
                     {25, QStringLiteral("Разделы")}});
    for (int n = 1; n <= Phone_Rows; ++n) {
        Row(s.Table, {Plain(2, Num(n))});
        const QString phone = doc.Get_SMS_Phone(n);
        const TSet256 events = doc.Get_SMS_Events(n);
        // A phone with no event chosen is skipped like an empty one.
        if (phone.isEmpty() || events.none()) continue;
        RRow& row = s.Table.back();
        row.push_back(Bold(17, phone));
        row.push_back(Bold(34, Event::Set_To_Text(events)));
        row.push_back(Bold(25, T_ComDevice_Config::Parts_To_Str(doc.Get_SMS_Parts(n))));
    }
    Event_Code_Lines(s);
    return s;
}

TSection Section_GSM(const T_ComDevice_Config& doc) {
    TSection s;
    Title(s.Table, Form_Width, QStringLiteral("Передача сообщений по дозвону:"));
    Phone_Header(s.Table, 59, QStringLiteral("Набор сообщений"));
    // The data mode is resolved once and used for every row's set and for the texts below.
    const int mode = GSM::Get_Prot_By_Value(doc.Get_GSM_DataMode());
    for (int n = 1; n <= Phone_Rows; ++n) {
        Row(s.Table, {Plain(2, Num(n))});
        const QString phone = doc.Get_GSM_Phone(n);
        const int events = GSM::Get_Row_By_Value(mode, doc.Get_GSM_Type(n));
        // Rows whose set row is 1 keep only their number.
        if (phone.isEmpty() || events == 1) continue;
        s.Table.back().push_back(Bold(17, phone));
        s.Table.back().push_back(Bold(59, Name_Part(GSM::Get_Text(mode, events))));
    }
    s.Extra_Lines = 2;
    // Each text gives line, column, text and style: the values start at column 34, in bold, beside
    // their captions.
    s.Texts = {{1, 0, QStringLiteral("Способ передачи тревожных сообщ.:"), 0},
               {1, 34, Name_Part(GSM::Get_Prot_Text(mode)), fsBold},
               {2, 0, QStringLiteral("Протокол для соединения по CSD  :"), 0},
               {2, 34, GSM::Get_Modem_Text(doc.Get_GSM_Protocol()), fsBold}};
    return s;
}

TSection Section_PK4(const T_ComDevice_Config& doc) {
    TSection s;
    Title(s.Table, 38, QStringLiteral("Параметры IP/UDP-связи:"));
    Row(s.Table,
        {Bold(14, QStringLiteral("Идентификатор")), Bold(24, Ident_Text(doc.Get_PK4_Ident()))});
    for (int n = 1; n <= 4; ++n)
        Row(s.Table, {Bold(14, n == 1 ? QStringLiteral("Ключ шифрации ") : QString()),
                      Bold(24, Grouped_Hex(doc.Get_PK4_Key(n), 16, 2))});
    return s;
}

TSection Section_PK4_Sessions(const T_ComDevice_Config& doc) {
    TSection s;
    const auto row = [&s](const QString& label, const QString& value) {
        Row(s.Table, {Bold(30, label), Bold(9, value)});
    };
    Title(s.Table, 39, QStringLiteral("Параметры сеансов связи:"));
    // The periods and the wait time print with the unit appended; the count of unanswered messages
    // prints bare.
    row(QStringLiteral("Период сообщ. \"деж.реж.\"тип 1"), Num(doc.Get_PK4_Duty1()) + u" сек.");
    row(QStringLiteral("Период сообщ. \"деж.реж.\"тип 2"), Num(doc.Get_PK4_Duty2()) + u" сек.");
    row(QStringLiteral("Время ожидания ответа"), Num(doc.Get_PK4_WaitAns()) + u" сек.");
    row(QStringLiteral("Макс.число неотв. на сообщ."), Num(doc.Get_PK4_NoAnswer()));
    return s;
}

TSection Section_GPRS(const T_ComDevice_Config& doc) {
    TSection s;
    RTable& t = s.Table;
    // With GPRS off, every value of both SIMs is prefixed.
    const QString prefix = doc.Get_GPRS_On() ? QString() : Off_Prefix;
    // SIM 1 is marked leading when Get_SIM_Master is 1, and SIM 2 otherwise.
    const bool first = doc.Get_SIM_Master() == 1;
    Title(t, Form_Width, QStringLiteral("Параметры GPRS-подключения:"));
    Header(
        t,
        {{12, QStringLiteral("Параметр")}, {33, Sim_Title(1, first)}, {33, Sim_Title(2, !first)}});
    Gprs_Row(t, QStringLiteral("APN-сервер"), prefix, doc.Get_GPRS_APN(1), doc.Get_GPRS_APN(2));
    Gprs_Row(t, QStringLiteral("Логин"), prefix, doc.Get_GPRS_Login(1), doc.Get_GPRS_Login(2));
    Gprs_Row(t, QStringLiteral("Пароль"), prefix, doc.Get_GPRS_Password(1),
             doc.Get_GPRS_Password(2));
    for (int n = 1; n <= 3; ++n)
        Gprs_Row(t, u"Сервер " + Num(n), prefix, Gprs_Server(doc, 1, n), Gprs_Server(doc, 2, n));
    return s;
}

TSection Section_LAN(const T_ComDevice_Config& doc) {
    TSection s;
    // The mode text ends the title and stands before each server, so a LAN that is off shows
    // Off_Prefix in both places.
    const QString mode = Lan_Mode_Text(doc.Get_LAN_Mode());
    Title(s.Table, Form_Width, u"Параметры подключения к локальной сети:" + mode);
    Value_Header(s.Table);
    for (int n = 1; n <= 3; ++n)
        Pair(s.Table, 12, u"Сервер " + Num(n), 66,
             mode + Dots(doc.Get_LAN_Server(n)) + u':' + Num(doc.Get_LAN_Port(n)));
    return s;
}

TSection Section_Ethernet(const T_ComDevice_Config& doc) {
    TSection s;
    // Ethernet values are marked off unless the LAN mode is 1.
    const QString prefix = doc.Get_LAN_Mode() == 1 ? QString() : Off_Prefix;
    Title(s.Table, Form_Width,
          u"Параметры Ethernet-подключения к локальной сети:[МАС:" +
              Grouped_Hex(doc.Get_LAN_Eth_MAC(), 12, 4) + u']');
    Value_Header(s.Table);
    Pair(s.Table, 12, QStringLiteral("IP-адрес"), 66, prefix + Dots(doc.Get_LAN_IP()));
    Pair(s.Table, 12, QStringLiteral("Маска сети"), 66, prefix + Dots(doc.Get_LAN_Mask()));
    Pair(s.Table, 12, QStringLiteral("Шлюз"), 66, prefix + Dots(doc.Get_LAN_GateWay()));
    Pair(s.Table, 12, QStringLiteral("DNS-сервер"), 66, prefix + Dots(doc.Get_LAN_DNS()));
    return s;
}

// The network name and password are stored as typed: printed as they are.
TSection Section_WiFi(const T_ComDevice_Config& doc) {
    TSection s;
    // Likewise, Wi-Fi values are marked off unless the mode is 2.
    const QString prefix = doc.Get_LAN_Mode() == 2 ? QString() : Off_Prefix;
    Title(s.Table, Form_Width,
          u"Параметры Wi-Fi-подключения к локальной сети:[MAC:" +
              Grouped_Hex(doc.Get_LAN_WiFi_MAC(), 12, 4) + u']');
    Value_Header(s.Table);
    Pair(s.Table, 12, QStringLiteral("Имя сети"), 66, prefix + doc.Get_LAN_WiFi_Name());
    Pair(s.Table, 12, QStringLiteral("Пароль сети"), 66, prefix + doc.Get_LAN_WiFi_Pass());
    return s;
}

// Slots in two halves side by side; an odd last slot gets a row of its own.
TSection Section_Extenders(const T_ComDevice_Config& doc) {
    TSection s;
    Title(s.Table, Form_Width, QStringLiteral("Расширители:"));
    Extender_Header(s.Table);
    const int slots = Get_EXT_Slot_Count();
    // Row r pairs slot r with slot rows + r. With 7 slots, rows is 3, so the pairs are 1-4, 2-5
    // and 3-6, and slot 7 gets the row after.
    const int rows = slots / 2;
    for (int r = 1; r <= rows; ++r) {
        s.Table.emplace_back();
        Extender_Slot(s.Table.back(), doc, r);
        Extender_Slot(s.Table.back(), doc, rows + r);
    }
    if (slots % 2 != 0) {
        s.Table.emplace_back();
        Extender_Slot(s.Table.back(), doc, slots);
    }
    return s;
}

TSection Section_UpdateSW(const T_ComDevice_Config& doc) {
    TSection s;
    Title(s.Table, Form_Width, QStringLiteral("Параметры обновления ПО:"));
    Header(s.Table, {{22, QStringLiteral("Параметр:")}, {56, QStringLiteral("Значение:")}});
    // The last letter of both marks is a Latin O.
    Pair(s.Table, 22, QStringLiteral("Проверка обновления"), 56,
         doc.Get_EXT_UpdateSW_Auto() ? QStringLiteral("[ВКЛЮЧЕНO]")
                                     : QStringLiteral("[ВЫКЛЮЧЕНO]"));
    Pair(s.Table, 22, QStringLiteral("Домен обновления ПО"), 56, doc.Get_EXT_UpdateSW_Site());
    return s;
}

} // namespace PrintForm
