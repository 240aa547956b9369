#include "check_pages.h"

#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "gsm.h"
#include "sms.h"

// The SMS, SMS-by-key and calls pages: a phone in use needs a number, an unused calls phone
// has none; voice-only phones must together cover every kind of message.

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;

constexpr int PhoneCount = 9;
constexpr quint8 SmsUnusedRow = 0;  // "НЕ ИСПОЛЬЗУЕТСЯ"
constexpr quint8 GsmUnusedRow = 1;  // "ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ"
constexpr qint32 GsmUnusedType = 0; // its value in the text
constexpr int GsmFullSetCheck = 10;

TCheckFailure No_Number(TControlId table, qint32 phone) {
    return At_Cell(Failure({table},
                           QStringLiteral("Не заданы номера для задействованных телефонов."),
                           QStringLiteral("Необходимо задать номера для используемых телефонов")),
                   phone, 1);
}

// The text keeps no number beside the type "ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ": it reads back empty.
TCheckFailure Unused_Number(qint32 phone) {
    return At_Cell(Failure({TControlId::SG_GSM},
                           QStringLiteral("Задан номер для неиспользуемого телефона."),
                           QStringLiteral("Номер неиспользуемого телефона не сохраняется в файле "
                                          "конфигурации: выберите режим выполнения звонков или "
                                          "удалите номер")),
                   phone, 1);
}

bool In_Range(int k) {
    return k >= 1 && k <= PhoneCount;
}

// The phone-type group of the current call protocol.
int Gsm_Mode(const Doc& doc) {
    return GSM::Get_Prot_By_Value(doc.Get_GSM_DataMode());
}

quint8 Gsm_Row(const Doc& doc, qint32 phone) {
    return GSM::Get_Row_By_Value(Gsm_Mode(doc), doc.Get_GSM_Type(phone));
}

struct TCover {
    bool Alarms = false;
    bool Arming = false;
    bool Disarming = false;
    bool Duty = false;
    bool Result = true;

    void Add(quint8 row) {
        Alarms = Alarms || (row >= 2 && row <= 5);
        Duty = Duty || row == 3 || row == 5 || row == 8;
        Arming = Arming || row == 4 || row == 5 || row == 6;
        Disarming = Disarming || row == 4 || row == 5 || row == 7;
        if (row >= 6 && row <= 8 && !Is_Small_Transmitter()) Result = false;
    }
    bool Full() const { return Alarms && Arming && Disarming && Duty; }
};

} // namespace

// Fails only when a voice-only phone type is used where it is not allowed alone and the
// phones together do not cover alarms, arming, disarming and duty messages.
bool Check_GSM_Full(const Doc& doc) {
    TCover cover;
    for (qint32 phone = 1; phone <= PhoneCount; ++phone)
        cover.Add(Gsm_Row(doc, phone));
    return cover.Full() || cover.Result;
}

int Check_SMS_Count(const Doc&) {
    return PhoneCount;
}

TCheckResult Check_SMS(const Doc& doc, const TCheckFacts&, int phone) {
    if (!In_Range(phone) || SMS::Get_Row_By_Value(doc.Get_SMS_Type(phone)) == SmsUnusedRow ||
        !doc.Get_SMS_Phone(phone).isEmpty())
        return std::nullopt;
    return No_Number(TControlId::SG_SMS, phone);
}

int Check_SMSK_Count(const Doc&) {
    return PhoneCount;
}

TCheckResult Check_SMSK(const Doc& doc, const TCheckFacts&, int phone) {
    if (!In_Range(phone) || doc.Get_SMSK_Keys(phone).none() || !doc.Get_SMSK_Phone(phone).isEmpty())
        return std::nullopt;
    return No_Number(TControlId::SG_SMSK, phone);
}

int Check_GSM_Count(const Doc&) {
    return GsmFullSetCheck;
}

TCheckResult Check_GSM(const Doc& doc, const TCheckFacts&, int k) {
    if (k == GsmFullSetCheck) {
        if (Check_GSM_Full(doc)) return std::nullopt;
        return At_Cell(
            Failure({TControlId::SG_GSM},
                    QStringLiteral("Не задан полный набор телефонов для передачи сообщений "
                                   "дозвоном без соединения (ГОЛОС)."),
                    QStringLiteral("Необходимо задать не менее одного телефона для каждого "
                                   "основного типа сообщений (Взятия, Снятия, Дежурные режимы, "
                                   "Тревоги)")),
            1, 2);
    }
    if (!In_Range(k)) return std::nullopt;
    const bool number = !doc.Get_GSM_Phone(k).isEmpty();
    if (number && doc.Get_GSM_Type(k) == GsmUnusedType) return Unused_Number(k);
    if (number || Gsm_Row(doc, k) == GsmUnusedRow) return std::nullopt;
    return No_Number(TControlId::SG_GSM, k);
}

} // namespace Checks
