/*
 * Checks the partitions page and the loops page. The partitions page has one sub-check per
 * partition, a range check of that partition's exit delay. The loops page runs three sub-checks
 * per loop and then one final check of the single exit delay. The three are the loop delay range,
 * at most one control loop per partition, and no control loop on a partition that a key already
 * controls. Every range check goes through Check_Range, using the rule that Ranges returns at the
 * TRange index.
 */
#include "check_pages.h"

#include "check_range.h"
#include "comdeviceconfig.h"
#include "paramschema.h"
#include "shleif.h"

#include <array>

// The partitions page (one exit delay per partition) and the loops page.

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;
using namespace u_DevCommand_Base;
using enum TControlId;

// Must match the three cases of the switch in Check_Shleifs. Changing it re-maps every sub-check
// number.
constexpr int LoopSubChecks = 3;
constexpr int TypeCol = 1;
constexpr int DelayCol = 2;

// Loop types are compared by their row in the Shleif type table rather than by raw value.
quint8 Type_Row(const Doc& doc, qint32 loop) {
    return Shleif::Get_Row_By_Value(doc.Get_Shleif_Type(loop));
}

bool Is_Control_Loop(const Doc& doc, qint32 loop) {
    return Type_Row(doc, loop) == Shleif::Row_Control;
}

bool Is_Delayed(const Doc& doc, qint32 loop) {
    const quint8 row = Type_Row(doc, loop);
    // Both delayed rows count as delayed, so both get the delay range check.
    return row == Shleif::Row_Delayed || row == Shleif::Row_Fixed_Delay;
}

// These enumerators index Ranges(), so their order must match the order of the rules array.
enum TRange : std::size_t { PartDelay, LoopDelay, ExitDelay };

std::span<const TRangeRule> Ranges() {
    // The function-local static is built on the first call and reused after that.
    static const auto rules = std::to_array<TRangeRule>({
        {.Get = Value<&Doc::Get_Part_Delay>,
         .Set = Store<&Doc::Set_Part_Delay>,
         .Limit = &Doc::Get_Part_Delay_Limit,
         .Control = SG_Parts,
         .Message = QStringLiteral("Недопустимая величина времени выхода для раздела."),
         .Prefix = QStringLiteral("Задержка времени выхода может быть задана в диапазоне "),
         .Unit = QStringLiteral(" секунд"),
         .Col = 1},
        // Only the delayed types have a delay; it starts at min + 1.
        {.Get = Value<&Doc::Get_Shleif_Delay>,
         .Set = Store<&Doc::Set_Shleif_Delay>,
         .Limit = &Doc::Get_Shleif_Delay_Limit,
         .Control = SG_Shleifs,
         .Message = QStringLiteral("Недопустимая величина времени задержки сработки по шлейфу."),
         .Prefix = QStringLiteral("Задержка сработки по шлейфу может быть задана в диапазоне "),
         .Unit = QStringLiteral(" секунд"),
         .From = TRangeRule::TFrom::Above,
         .Col = DelayCol,
         .Applies = Is_Delayed},
        // Both limits read 0 when the model keeps one exit delay per partition: then it passes.
        {.Get = Value<&Doc::Get_Shleif_ExitDelay>,
         .Set = Store<&Doc::Set_Shleif_ExitDelay>,
         .Limit = &Doc::Get_Shleif_ExitDelay_Limit,
         .Control = E_Shleif_ExitDelay,
         .Message = QStringLiteral("Недопустимая величина времени на выход."),
         .Prefix = QStringLiteral("Время на выход может быть задано в диапазоне "),
         .Unit = QStringLiteral(" секунд")},
    });
    // The span views the static array, so it stays valid after the return.
    return rules;
}

// The first control loop of a partition that has more than one is reported.
TCheckResult Check_Shleif_Rule(const Doc& doc, qint32 loop) {
    // Only control loops take part in this rule.
    if (!Is_Control_Loop(doc, loop)) return std::nullopt;
    const qint32 part = doc.Get_Shleif_Part(loop);
    const qint32 last = Get_Shleif_Last();
    bool twice = false;
    // Only later loops are searched, and the search stops at the first match. If loops 2 and 5
    // share a partition, loop 2 is reported, and loop 5 never finds a later partner.
    for (qint32 j = loop + 1; j <= last && !twice; ++j)
        twice = Is_Control_Loop(doc, j) && doc.Get_Shleif_Part(j) == part;
    if (!twice) return std::nullopt;
    // The wording depends on whether the model assigns loops to partitions.
    const bool withParts = Has_Loop_Parts();
    return At_Cell(
        Failure({SG_Shleifs},
                withParts ? QStringLiteral("Для раздела задано больше одного управляющего шлейфа.")
                          : QStringLiteral("Задано больше одного управляющего шлейфа."),
                withParts ? QStringLiteral("Измените тип шлейфа или номер закрепленного раздела")
                          : QStringLiteral("Измените тип шлейфа")),
        loop, TypeCol);
}

// Arming keys, duress and alarm reset keys (type codes 0 and 1) control their partitions.
bool Key_Controls_Part(const Doc& doc, qint32 part) {
    // The partition number is kept within the set before test is called, and partition 0 never
    // counts.
    if (part < 1 || part >= static_cast<qint32>(TSet256().size())) return false;
    const qint32 keys = Get_Key_Count();
    for (qint32 i = 1; i <= keys; ++i) {
        // Only key types 0 and 1 are considered, and the first such key holding the partition's
        // bit decides.
        if (doc.Get_Key_Type(i) < 2 && doc.Get_Key_Parts(i).test(static_cast<std::size_t>(part)))
            return true;
    }
    return false;
}

TCheckResult Check_Shleif_Key(const Doc& doc, qint32 loop) {
    // Both must hold: the loop is a control loop, and some key controls its partition.
    if (!Is_Control_Loop(doc, loop) || !Key_Controls_Part(doc, doc.Get_Shleif_Part(loop)))
        return std::nullopt;
    return At_Cell(
        Failure({SG_Shleifs},
                QStringLiteral("Для управления разделом задан ключ и управляющий шлейф."),
                QStringLiteral("Одновременное управление разделом при помощи шлейфа и "
                               "ключа недопустимо")),
        loop, TypeCol);
}

} // namespace

int Check_Parts_Count(const Doc&) {
    // One sub-check per partition, and its number is passed on as the partition number.
    return Get_Part_Count();
}

TCheckResult Check_Parts(const Doc& doc, const TCheckFacts&, int part) {
    return Check_Range(doc, Ranges()[PartDelay], part);
}

int Check_Shleifs_Count(const Doc&) {
    // Example: with last loop 8 this gives 25, where numbers 1..24 cover the loops and 25 is the
    // exit delay.
    return LoopSubChecks * Get_Shleif_Last() + 1;
}

TCheckResult Check_Shleifs(const Doc& doc, const TCheckFacts&, int k) {
    if (k < 1) return std::nullopt;
    // Example: k = 5 gives loop 2 and (5−1) % 3 = 1, so the control-loop rule runs. With 8 loops,
    // k = 25 gives loop 9, which leads to the exit delay.
    const qint32 loop = (k - 1) / LoopSubChecks + 1;
    // The exit delay is a single value, so its range rule is called without a row number.
    if (loop > Get_Shleif_Last()) return Check_Range(doc, Ranges()[ExitDelay]);
    switch ((k - 1) % LoopSubChecks) {
    case 0:
        return Check_Range(doc, Ranges()[LoopDelay], loop);
    case 1:
        return Check_Shleif_Rule(doc, loop);
    default:
        return Check_Shleif_Key(doc, loop);
    }
}

} // namespace Checks
