/*
 * Applies one range rule to the document and, on failure, builds a message whose advice shows the
 * range, offering the schema default through the rule's own setter. Check_Row maps sub-check k
 * onto row k - 1 of a table and checks it with item 0.
 */
#include "check_range.h"

#include "comdeviceconfig.h"

namespace Checks {

using TFrom = TRangeRule::TFrom;

TCheckResult Check_Range(const T_ComDevice_Config& doc, const TRangeRule& Rule, qint32 item) {
    if (Rule.Applies != nullptr && !Rule.Applies(doc, item)) return std::nullopt;
    const TLimits l = Limits_Of(doc, Rule.Limit);
    // Only From::Above moves the tested minimum. Min and Shown_Above test from the minimum itself.
    // The qint64 keeps Min + 1 from overflowing.
    const qint64 tested = Rule.From == TFrom::Above ? qint64{l.Min} + 1 : l.Min;
    if (!l.Outside(Rule.Get(doc, item), tested)) return std::nullopt;
    const TLimits shown = Rule.Shown != nullptr ? Limits_Of(doc, Rule.Shown) : l;
    // The text starts at the minimum only for Min. Shown_Above and Above both show Min + 1. For
    // example, with Min 0 and Max 60 the advice reads from 1 to 60.
    const qint64 from = Rule.From == TFrom::Min ? shown.Min : qint64{shown.Min} + 1;
    const QString advice = Range_Text(Rule.Prefix, from, shown.Max, Rule.Unit);
    TCheckFailure failure =
        Rule.Col == 0 ? Failure({Rule.Control, item}, Rule.Message, advice)
                      : At_Cell(Failure({Rule.Control}, Rule.Message, advice), item, Rule.Col);
    // The setter is copied into the lambda by value, so the failure does not refer to Rule once
    // this call returns.
    const TRangeRule::TSet set = Rule.Set;
    return With_Default(std::move(failure), l.Def,
                        [set, item](T_ComDevice_Config& d, qint32 v) { return set(d, item, v); });
}

TCheckResult Check_Row(const T_ComDevice_Config& doc, std::span<const TRangeRule> Rows, int k) {
    if (k < 1 || k > static_cast<int>(Rows.size())) return std::nullopt;
    return Check_Range(doc, Rows[static_cast<std::size_t>(k - 1)]);
}

} // namespace Checks
