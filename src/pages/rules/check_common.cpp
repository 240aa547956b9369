#include "check_pages.h"

#include "comdeviceconfig.h"

// The common page: balance control of both SIM cards, channel control, the password.

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;

const QString Page = QStringLiteral("Tab_Common");
constexpr qsizetype PasswordLength = 5;

QString Indexed(const char* name, qint32 sim) {
    return QString::fromLatin1(name) + QString::number(sim);
}

// Tested from min, shown from min + 1: 0 means the balance is not checked.
TCheckResult Check_Common_BalanceDelay(const Doc& doc, qint32 sim) {
    const TLimits l = Limits_Of(doc, &Doc::Get_BalanceDelay_Limit);
    if (!l.Outside(doc.Get_BalanceDelay(sim))) return std::nullopt;
    return With_Default(
        Failure(Page, Indexed("E_Common_BalanceDelay", sim),
                QStringLiteral("Недопустимая величина периода проверки баланса"),
                Range_Text(QStringLiteral("Период проверки баланса должен находится в диапазоне "),
                           qint64{l.Min} + 1, l.Max,
                           QStringLiteral(" часов, 0 - баланс не проверяется"))),
        l.Def, [sim](Doc& d, qint32 v) { return d.Set_BalanceDelay(sim, v); });
}

TCheckResult BalancePhone(const Doc& doc, qint32 sim) {
    if (doc.Get_BalanceDelay(sim) <= 0 || !doc.Get_BalancePhone(sim).isEmpty()) return std::nullopt;
    return Failure(Page, Indexed("E_Common_BalancePhone", sim),
                   QStringLiteral("Не заданы команды для выполнения контроля баланса"),
                   QStringLiteral("При установленном ненулевом периоде контроля баланса должна "
                                  "быть задана команды, соответсвтующая GSM-оператору, "
                                  "предоставившему SIM-карту"));
}

TCheckResult BalanceVal(const Doc& doc, qint32 sim) {
    const TLimits l = Limits_Of(doc, &Doc::Get_BalanceVal_Limit);
    if (!l.Outside(doc.Get_BalanceVal(sim))) return std::nullopt;
    return With_Default(
        Failure(Page, Indexed("E_Common_BalanceVal", sim),
                QStringLiteral("Недопустимая величина порога оповещения о недостаточном балансе"),
                Range_Text(QStringLiteral("Значение порога оповещения должно находится в "
                                          "диапазоне "),
                           l.Min, l.Max, QStringLiteral(" единиц тарификации"))),
        l.Def, [sim](Doc& d, qint32 v) { return d.Set_BalanceVal(sim, v); });
}

TCheckResult ChanalControl(const Doc& doc) {
    const TLimits l = Limits_Of(doc, &Doc::Get_ChanalControl_Period_Limit);
    if (!l.Outside(doc.Get_ChanalControl_Period())) return std::nullopt;
    return With_Default(
        Failure(Page, QStringLiteral("E_Common_ChanalControl_Period"),
                QStringLiteral("Недопустимая величина периода контроля каналов связи"),
                Range_Text(QStringLiteral("Период проверки каналов связи должен находится в "
                                          "диапазоне "),
                           l.Min, l.Max,
                           QStringLiteral(" часов, 0 - каналы контролируются с периодом 32 дня "
                                          "(по-умолчанию)"))),
        l.Def, [](Doc& d, qint32 v) { return d.Set_ChanalControl_Period(v); });
}

TCheckResult PasswordLengthRule(const Doc& doc) {
    const QString password = doc.Get_Password();
    if (password.isEmpty() || password.size() >= PasswordLength) return std::nullopt;
    // With the SIM modes the password controls the device remotely.
    const bool remote = Model_Has(ParamId::SIM_Mode);
    return Failure(Page, QStringLiteral("E_Common_Password"),
                   remote ? QStringLiteral("Пароль удаленного управления должен иметь длину 5 "
                                           "символов")
                          : QStringLiteral("Пароль администратора должен иметь длину 5 символов"),
                   remote ? QStringLiteral("Введите 5 символов пароля управления")
                          : QStringLiteral("Введите 5 символов пароля администратора"));
}

TCheckResult PasswordFactory(const Doc& doc) {
    const QString password = doc.Get_Password();
    if (!password.isEmpty() && password != QStringLiteral("48152")) return std::nullopt;
    // With the SIM modes the password controls the device remotely.
    const bool remote = Model_Has(ParamId::SIM_Mode);
    const QString first = remote ? QStringLiteral("Не установлен пароль удаленного управления или")
                                 : QStringLiteral("Не установлен пароль администратора или");
    return Failure(Page, QStringLiteral("E_Common_Password"),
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
        return Check_Common_BalanceDelay(doc, k);
    case 3:
    case 4:
        return BalancePhone(doc, k - 2);
    case 5:
    case 6:
        return BalanceVal(doc, k - 4);
    case 7:
        return ChanalControl(doc);
    case 8:
        return PasswordLengthRule(doc);
    case 9:
        return PasswordFactory(doc);
    default:
        return std::nullopt;
    }
}

} // namespace Checks
