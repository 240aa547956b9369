/*
 * Holds the sub-checks of the mode page and the indication page as tables of range rules, which
 * Check_Row walks one row per sub-check number k. Each table is built once, on the first call, and
 * the count functions return its size. The mode page's delay row is skipped unless the SIM mode is
 * the reserve mode. The indication page's duty period is skipped while it is 0 or below.
 * Check_Indic overrides that skip for sub-check 1 when the facts say the duty message is ticked on
 * and the model has the parameter.
 */
#include "check_pages.h"

#include "check_range.h"
#include "comdeviceconfig.h"

#include <array>

// The mode page (SIM switching) and the indication page.

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;
using enum TControlId;

// The one SIM mode value for which the delay before returning to the main card is checked.
constexpr qint32 SimReserveMode = 2;

// Only the reserve SIM mode switches back to the main card after a delay.
bool Switches_Back(const Doc& doc, qint32) {
    return doc.Get_SIM_Mode() == SimReserveMode;
}

// 0 (and below) switches the duty message off.
bool Duty_On(const Doc& doc, qint32) {
    return doc.Get_Indic_DutyDelay() >= 1;
}

// Sub-check 1 is the failed-attempt count and sub-check 2 is the SIM delay. The static array
// outlives the call, so the returned span stays valid.
std::span<const TRangeRule> Mode_Rules() {
    static const auto rules = std::to_array<TRangeRule>({
        {.Get = Value<&Doc::Get_CountConect>,
         .Set = Store<&Doc::Set_CountConect>,
         .Limit = &Doc::Get_CountConect_Limit,
         .Control = E_Mode_SIM_CountConect,
         .Message = QStringLiteral("Недопустимое число неудачных попыток связи перед "
                                   "переключением на другую SIM-карту"),
         .Prefix = QStringLiteral("Число попыток переключения должно находится в диапазоне ")},
        {.Get = Value<&Doc::Get_SIM_Delay>,
         .Set = Store<&Doc::Set_SIM_Delay>,
         .Limit = &Doc::Get_SIM_Delay_Limit,
         .Control = E_Mode_SIMDelay,
         .Message = QStringLiteral("Недопустимая величина задержки перед переключением на "
                                   "основную SIM-карту."),
         .Prefix = QStringLiteral("Величина задержки должна находится в диапазоне "),
         .Unit = QStringLiteral(" минут"),
         .Applies = Switches_Back},
    });
    return rules;
}

// Sub-checks 1 to 3 are the duty period, the external indicator time and the siren time. For row
// 1, From::Above raises the tested and shown minimum by one. With limits 0..24, a stored 0 is
// skipped by Duty_On, 25 fails, and the advice reads from 1 to 24.
std::span<const TRangeRule> Indic_Rules() {
    static const auto rules = std::to_array<TRangeRule>({
        // A period starts at min + 1.
        {.Get = Value<&Doc::Get_Indic_DutyDelay>,
         .Set = Store<&Doc::Set_Indic_DutyDelay>,
         .Limit = &Doc::Get_Indic_DutyDelay_Limit,
         .Control = E_Indic_DutyDelay,
         .Message = QStringLiteral("Недопустимая величина периода формирования сообщений "
                                   "\"Дежурный режим\""),
         .Prefix = QStringLiteral("Период формирования сообщений должен находится в диапазоне "),
         .Unit = QStringLiteral(" часов"),
         .From = TRangeRule::TFrom::Above,
         .Applies = Duty_On},
        {.Get = Value<&Doc::Get_Indic_ExtIndic>,
         .Set = Store<&Doc::Set_Indic_ExtIndic>,
         .Limit = &Doc::Get_Indic_ExtIndic_Limit,
         .Control = E_Indic_ExtIndic,
         .Message = QStringLiteral("Недопустимая величина времени работы выносного индикатора"),
         .Prefix = QStringLiteral("Время работы выносного индикатора должно находится в "
                                  "диапазоне "),
         .Unit = QStringLiteral("сек.")},
        {.Get = Value<&Doc::Get_Indic_Sirena>,
         .Set = Store<&Doc::Set_Indic_Sirena>,
         .Limit = &Doc::Get_Indic_Sirena_Limit,
         .Control = E_Indic_Sirena,
         .Message = QStringLiteral("Недопустимая величина времени работы сирены"),
         .Prefix = QStringLiteral("Время работы сирены должно находится в диапазоне "),
         .Unit = QStringLiteral("сек.")},
    });
    return rules;
}

} // namespace

// The count does not depend on the document: it is always the two mode rows.
int Check_Mode_Count(const Doc&) {
    return static_cast<int>(Mode_Rules().size());
}

// The facts are not used here. A k outside 1..2 yields nothing through Check_Row.
TCheckResult Check_Mode(const Doc& doc, const TCheckFacts&, int k) {
    return Check_Row(doc, Mode_Rules(), k);
}

int Check_Indic_Count(const Doc&) {
    return static_cast<int>(Indic_Rules().size());
}

// Ticked on, the standby message needs a period: an emptied one is stored as 0, which the
// text gives back as the message switched off.
TCheckResult Check_Indic(const Doc& doc, const TCheckFacts& facts, int k) {
    // Every case except a ticked duty message on sub-check 1, for a model that has the duty delay,
    // takes the plain table row.
    if (k != 1 || !facts.Duty_Ticked || !Model_Has(ParamId::DutyDelay))
        return Check_Row(doc, Indic_Rules(), k);
    // A copy is taken, so the shared static row keeps its Applies. Without it, a stored 0 is
    // tested against Min + 1 and fails with the default offered, where Duty_On would have skipped
    // it.
    TRangeRule ticked = Indic_Rules()[0];
    ticked.Applies = nullptr;
    return Check_Range(doc, ticked);
}

} // namespace Checks
