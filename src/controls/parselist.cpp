/*
 * Turns a text of item numbers and ranges into per-item checks. Parse_List splits the text at the
 * item separator, Check_Token tells a range from a single number, Whole_Number reads each bound,
 * and Check_Range sets the flags that fall inside the list. The QListWidget overload applies the
 * result to the items' check states.
 */
#include "parselist.h"

#include <QListWidget>

#include <limits>
#include <optional>

namespace {

// ASCII digits only; a value too large for an int saturates, which is beyond any list.
std::optional<int> Whole_Number(QStringView token) {
    if (token.isEmpty()) return std::nullopt;
    long long value = 0;
    for (QChar c : token) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // Clamping after each digit keeps the value at most INT_MAX, so the next multiplication
        // cannot overflow long long; "99999999999" ends as INT_MAX.
        value =
            std::min<long long>(value * 10 + (c.unicode() - u'0'), std::numeric_limits<int>::max());
    }
    // "0" and "000" read as zero and are refused.
    if (value < 1) return std::nullopt;
    return static_cast<int>(value);
}

void Check_Range(std::vector<bool>& checks, int first, int last) {
    const int count = static_cast<int>(checks.size());
    // The loop stops at count, so "3-99" on five items checks 3 to 5; a reversed range such as
    // "5-3" checks nothing. Bounds start at 1, so n - 1 is never negative.
    for (int n = first; n <= last && n <= count; ++n)
        checks[static_cast<std::size_t>(n - 1)] = true;
}

void Check_Token(std::vector<bool>& checks, QStringView token, QChar rangeSep) {
    const qsizetype dash = token.indexOf(rangeSep);
    // A separator at position 0 is not a range: "-3" then fails as a single number and is skipped,
    // and "3-" fails on its empty upper bound.
    if (dash > 0) {
        const std::optional<int> first = Whole_Number(token.left(dash));
        const std::optional<int> last = Whole_Number(token.mid(dash + 1));
        if (first && last) Check_Range(checks, *first, *last);
        return;
    }
    if (const std::optional<int> n = Whole_Number(token)) Check_Range(checks, *n, *n);
}

} // namespace

std::vector<bool> Parse_List(QStringView Text, QChar ItemSep, QChar RangeSep, int Count) {
    std::vector<bool> checks(static_cast<std::size_t>(std::max(Count, 0)), false);
    if (Count < 2) {
        if (Count == 1) checks[0] = !Text.isEmpty();
        return checks;
    }
    QStringView rest = Text;
    while (!rest.isEmpty()) {
        const qsizetype sep = rest.indexOf(ItemSep);
        const QStringView token = sep < 0 ? rest : rest.left(sep);
        if (token.isEmpty()) break;
        Check_Token(checks, token, RangeSep);
        rest = sep < 0 ? QStringView() : rest.mid(sep + 1);
    }
    return checks;
}

void Parse_List(QStringView Text, QChar ItemSep, QChar RangeSep, QListWidget& CheckList) {
    const std::vector<bool> checks = Parse_List(Text, ItemSep, RangeSep, CheckList.count());
    for (int i = 0; i < CheckList.count(); ++i)
        CheckList.item(i)->setCheckState(checks[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                             : Qt::Unchecked);
}
