#pragma once

#include "check_failure.h"

#include <QString>

#include <functional>
#include <span>
#include <type_traits>

// The range sub-checks as rows: an integer of the document against the minimum and maximum
// of its schema row for the current model, whose failure offers the schema default. A row
// of a numbered parameter (a SIM card, a partition, a loop, an output) is checked item by
// item.
namespace Checks {

struct TRangeRule {
    using TGet = qint32 (*)(const T_ComDevice_Config& doc, qint32 item);
    using TSet = bool (*)(T_ComDevice_Config& doc, qint32 item, qint32 value);
    using TLimit = qint32 (T_ComDevice_Config::*)(int which) const;
    // Where the accepted range starts.
    enum class TFrom : quint8 {
        Min,         // at the minimum
        Shown_Above, // at the minimum, which switches the value off: the text starts one above
        Above,       // one above the minimum, in the test and in the text
    };

    TGet Get = nullptr;
    TSet Set = nullptr;
    TLimit Limit = nullptr;
    // Numbered by the item, unless the item's cell in column Col of a table is meant.
    TControlId Control = TControlId::None;
    QString Message = {};
    // The recommendation: Prefix, minimum, "..", maximum, Unit.
    QString Prefix = {};
    QString Unit = {};
    TFrom From = TFrom::Min;
    int Col = 0;
    // Whether the value is checked at all; none: always.
    bool (*Applies)(const T_ComDevice_Config& doc, qint32 item) = nullptr;
    // The limits the text shows, when not Limit's.
    TLimit Shown = nullptr;
};

// A getter or setter of the document as a row takes it: a numbered one gets the item, a
// plain one ignores it.
template <auto Getter> qint32 Value(const T_ComDevice_Config& doc, qint32 item) {
    if constexpr (std::is_invocable_v<decltype(Getter), const T_ComDevice_Config&, qint32>)
        return std::invoke(Getter, doc, item);
    else
        return std::invoke(Getter, doc);
}
template <auto Setter> bool Store(T_ComDevice_Config& doc, qint32 item, qint32 value) {
    if constexpr (std::is_invocable_v<decltype(Setter), T_ComDevice_Config&, qint32, qint32>)
        return std::invoke(Setter, doc, item, value);
    else
        return std::invoke(Setter, doc, value);
}

// The failure of Rule for item (0 for a value of its own), or nothing when it passes.
TCheckResult Check_Range(const T_ComDevice_Config& doc, const TRangeRule& Rule, qint32 item = 0);
// Sub-check k (1 ..) of a page check made of Rows, one value of its own each.
TCheckResult Check_Row(const T_ComDevice_Config& doc, std::span<const TRangeRule> Rows, int k);

} // namespace Checks
