/*
 * Runs the nine sub-checks of the common page by number: balance period and threshold for each SIM
 * card, the balance command, the channel control period, and two password rules. The three range
 * rules live in one static table indexed by TRange and are judged by the shared Check_Range. The
 * balance command and password rules are written out by hand. Check_Common picks the rule and the
 * SIM number from k.
 */
#include "check_pages.h"

#include "check_range.h"
#include "comdeviceconfig.h"

#include <array>

// The common page: balance control of both SIM cards, channel control, the password.

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;
using enum TControlId;

// A password shorter than this fails, and a longer one is accepted.
constexpr qsizetype PasswordLength = 5;

// These values index Ranges() and must follow its entry order.
enum TRange : std::size_t { BalanceDelay, BalanceVal, ChanalControl };

std::span<const TRangeRule> Ranges() {
    // Built once on first call and shared by every check of the page.
    static const auto rules = std::to_array<TRangeRule>({
        // Tested from min, shown from min + 1: 0 means the balance is not checked.
        {.Get = Value<&Doc::Get_BalanceDelay>,
         .Set = Store<&Doc::Set_BalanceDelay>,
         .Limit = &Doc::Get_BalanceDelay_Limit,
         .Control = E_Common_BalanceDelay,
         .Message = QStringLiteral("Недопустимая величина периода проверки баланса"),
         .Prefix = QStringLiteral("Период проверки баланса должен находится в диапазоне "),
         .Unit = QStringLiteral(" часов, 0 - баланс не проверяется"),
         .From = TRangeRule::TFrom::Shown_Above},
        {.Get = Value<&Doc::Get_BalanceVal>,
         .Set = Store<&Doc::Set_BalanceVal>,
         .Limit = &Doc::Get_BalanceVal_Limit,
         .Control = E_Common_BalanceVal,
         .Message = QStringLiteral("Недопустимая величина порога оповещения о недостаточном "
                                   "балансе"),
         .Prefix = QStringLiteral("Значение порога оповещения должно находится в диапазоне "),
         .Unit = QStringLiteral(" единиц тарификации")},
        {.Get = Value<&Doc::Get_ChanalControl_Period>,
         .Set = Store<&Doc::Set_ChanalControl_Period>,
         .Limit = &Doc::Get_ChanalControl_Period_Limit,
         .Control = E_Common_ChanalControl_Period,
         .Message = QStringLiteral("Недопустимая величина периода контроля каналов связи"),
         .Prefix = QStringLiteral("Период проверки каналов связи должен находится в диапазоне "),
         .Unit = QStringLiteral(" часов, 0 - каналы контролируются с периодом 32 дня "
                                "(по-умолчанию)")},
    });
    return rules;
}

TCheckResult BalancePhone(const Doc& doc, qint32 sim) {
    // The command is only required when the SIM's balance period is above 0. For example, a period
    // of 0 with an empty command passes.
    if (doc.Get_BalanceDelay(sim) <= 0 || !doc.Get_BalancePhone(sim).isEmpty()) return std::nullopt;
    return Failure({E_Common_BalancePhone, sim},
                   QStringLiteral("Не заданы команды для выполнения контроля баланса"),
                   QStringLiteral("При установленном ненулевом периоде контроля баланса должна "
                                  "быть задана команды, соответсвтующая GSM-оператору, "
                                  "предоставившему SIM-карту"));
}

TCheckResult PasswordLengthRule(const Doc& doc) {
    const QString password = doc.Get_Password();
    // An empty password passes this rule and is left to PasswordFactory. "1234" fails, while
    // "12345" and longer pass.
    if (password.isEmpty() || password.size() >= PasswordLength) return std::nullopt;
    // With the SIM modes the password controls the device remotely.
    const bool remote = Model_Has(ParamId::SIM_Mode);
    return Failure({E_Common_Password},
                   remote ? QStringLiteral("Пароль удаленного управления должен иметь длину 5 "
                                           "символов")
                          : QStringLiteral("Пароль администратора должен иметь длину 5 символов"),
                   remote ? QStringLiteral("Введите 5 символов пароля управления")
                          : QStringLiteral("Введите 5 символов пароля администратора"));
}

TCheckResult PasswordFactory(const Doc& doc) {
    const QString password = doc.Get_Password();
    // A password that is empty or equal to the fixed text in the comparison fails. Any other
    // password passes.
    if (!password.isEmpty() && password != QStringLiteral("48152")) return std::nullopt;
    // With the SIM modes the password controls the device remotely.
    const bool remote = Model_Has(ParamId::SIM_Mode);
    const QString first = remote ? QStringLiteral("Не установлен пароль удаленного управления или")
                                 : QStringLiteral("Не установлен пароль администратора или");
    return Failure({E_Common_Password},
                   first % u'\r' % QStringLiteral("пароль имеет значение \"по умолчанию\""),
                   remote ? QStringLiteral("Введите 5 символов пароля удаленного управления")
                          : QStringLiteral("Введите 5 символов пароля администратора"));
}

} // namespace

int Check_Common_Count(const Doc&) {
    return 9;
}

TCheckResult Check_Common(const Doc& doc, const TCheckFacts&, int k) {
    switch (k) {
    case 1:
    case 2:
        // k is passed on as the SIM card: sub-checks 1 and 2 test SIM 1 and SIM 2.
        return Check_Range(doc, Ranges()[BalanceDelay], k);
    case 3:
    case 4:
        // Sub-checks 3 and 4 become SIM 1 and SIM 2.
        return BalancePhone(doc, k - 2);
    case 5:
    case 6:
        // Sub-checks 5 and 6 become SIM 1 and SIM 2 of the threshold.
        return Check_Range(doc, Ranges()[BalanceVal], k - 4);
    case 7:
        // The channel control period has a single value, so no item number is passed.
        return Check_Range(doc, Ranges()[ChanalControl]);
    case 8:
        return PasswordLengthRule(doc);
    case 9:
        return PasswordFactory(doc);
    default:
        return std::nullopt;
    }
}

} // namespace Checks
