#include "check_pages.h"

#include "comdeviceconfig.h"

// The mode page (SIM switching) and the indication page.

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;

constexpr qint32 SimReserveMode = 2;

TCheckResult Mode_CountConect(const Doc& doc) {
    const TLimits l = Limits_Of(doc, &Doc::Get_CountConect_Limit);
    if (!l.Outside(doc.Get_CountConect())) return std::nullopt;
    return With_Default(
        Failure(QStringLiteral("Tab_Mode"), QStringLiteral("E_Mode_SIM_CountConect"),
                QStringLiteral("Недопустимое число неудачных попыток связи перед переключением на "
                               "другую SIM-карту"),
                Range_Text(QStringLiteral("Число попыток переключения должно находится в "
                                          "диапазоне "),
                           l.Min, l.Max)),
        l.Def, [](Doc& d, qint32 v) { return d.Set_CountConect(v); });
}

// Only the reserve SIM mode switches back to the main card after a delay.
TCheckResult Mode_SIMDelay(const Doc& doc) {
    const TLimits l = Limits_Of(doc, &Doc::Get_SIM_Delay_Limit);
    if (doc.Get_SIM_Mode() != SimReserveMode || !l.Outside(doc.Get_SIM_Delay()))
        return std::nullopt;
    return With_Default(
        Failure(QStringLiteral("Tab_Mode"), QStringLiteral("E_Mode_SIMDelay"),
                QStringLiteral(
                    "Недопустимая величина задержки перед переключением на основную SIM-карту."),
                Range_Text(QStringLiteral("Величина задержки должна находится в диапазоне "), l.Min,
                           l.Max, QStringLiteral(" минут"))),
        l.Def, [](Doc& d, qint32 v) { return d.Set_SIM_Delay(v); });
}

// 0 (and below) switches the duty message off; a period starts at min + 1.
TCheckResult Indic_DutyDelay(const Doc& doc) {
    const TLimits l = Limits_Of(doc, &Doc::Get_Indic_DutyDelay_Limit);
    const qint32 value = doc.Get_Indic_DutyDelay();
    const qint64 shownMin = qint64{l.Min} + 1;
    if (value < 1 || !l.Outside(value, shownMin)) return std::nullopt;
    return With_Default(
        Failure(QStringLiteral("Tab_Indic"), QStringLiteral("E_Indic_DutyDelay"),
                QStringLiteral("Недопустимая величина периода формирования сообщений "
                               "\"Дежурный режим\""),
                Range_Text(QStringLiteral("Период формирования сообщений должен находится в "
                                          "диапазоне "),
                           shownMin, l.Max, QStringLiteral(" часов"))),
        l.Def, [](Doc& d, qint32 v) { return d.Set_Indic_DutyDelay(v); });
}

TCheckResult Indic_ExtIndic(const Doc& doc) {
    const TLimits l = Limits_Of(doc, &Doc::Get_Indic_ExtIndic_Limit);
    if (!l.Outside(doc.Get_Indic_ExtIndic())) return std::nullopt;
    return With_Default(
        Failure(QStringLiteral("Tab_Indic"), QStringLiteral("E_Indic_ExtIndic"),
                QStringLiteral("Недопустимая величина времени работы выносного индикатора"),
                Range_Text(QStringLiteral("Время работы выносного индикатора должно находится в "
                                          "диапазоне "),
                           l.Min, l.Max, QStringLiteral("сек."))),
        l.Def, [](Doc& d, qint32 v) { return d.Set_Indic_ExtIndic(v); });
}

TCheckResult Indic_Sirena(const Doc& doc) {
    const TLimits l = Limits_Of(doc, &Doc::Get_Indic_Sirena_Limit);
    if (!l.Outside(doc.Get_Indic_Sirena())) return std::nullopt;
    return With_Default(
        Failure(QStringLiteral("Tab_Indic"), QStringLiteral("E_Indic_Sirena"),
                QStringLiteral("Недопустимая величина времени работы сирены"),
                Range_Text(QStringLiteral("Время работы сирены должно находится в диапазоне "),
                           l.Min, l.Max, QStringLiteral("сек."))),
        l.Def, [](Doc& d, qint32 v) { return d.Set_Indic_Sirena(v); });
}

} // namespace

int Check_Mode_Count(const Doc&) {
    return 2;
}

TCheckResult Check_Mode(const Doc& doc, const TCheckFacts&, int k) {
    switch (k) {
    case 1:
        return Mode_CountConect(doc);
    case 2:
        return Mode_SIMDelay(doc);
    default:
        return std::nullopt;
    }
}

int Check_Indic_Count(const Doc&) {
    return 3;
}

TCheckResult Check_Indic(const Doc& doc, const TCheckFacts&, int k) {
    switch (k) {
    case 1:
        return Indic_DutyDelay(doc);
    case 2:
        return Indic_ExtIndic(doc);
    case 3:
        return Indic_Sirena(doc);
    default:
        return std::nullopt;
    }
}

} // namespace Checks
