/*
 * Converts the indication page's numbers into list items and texts. A stored switch-off time maps
 * to the nearest entry of Switch_Off_Times and an item maps back to its time. Counts become
 * numbered partition lists, and a level becomes its value label.
 */
#include "indic_rows.h"

#include <algorithm>

namespace Indic {

int Switch_Off_Item(qint32 value) {
    if (value <= 0) return value == 0 ? 0 : -1;
    const qint32 v = std::max<qint32>(value, 5);
    for (int i = 1; i < static_cast<int>(Switch_Off_Times.size()); ++i) {
        const qint32 upper = Switch_Off_Times[static_cast<std::size_t>(i)];
        if (upper < v) continue;
        const qint32 lower = Switch_Off_Times[static_cast<std::size_t>(i - 1)];
        // On a tie or when nearer, the upper entry wins. 45 lies 15 from 60, and half the 30..60
        // gap is 15, so it gets item 4. 40 lies 20 from 60, so it gets item 3 (30). Integer
        // halving rounds the gap down.
        return (upper - lower) / 2 >= upper - v ? i : i - 1;
    }
    return -1;
}

std::optional<qint32> Switch_Off_Value(int item) {
    if (item < 0 || item >= static_cast<int>(Switch_Off_Times.size())) return std::nullopt;
    return Switch_Off_Times[static_cast<std::size_t>(item)];
}

namespace {

QStringList Numbered(const QString& word, qint32 count) {
    QStringList items;
    for (qint32 n = 1; n <= count; ++n)
        items << word + QString::number(n);
    return items;
}

} // namespace

QStringList Zone_Items(qint32 count) {
    return Numbered(QStringLiteral("раздел "), count);
}

QStringList Sirena_Part_Items(qint32 count) {
    return Numbered(QStringLiteral("Раздел "), count);
}

QString Level_Text(int position) {
    return position >= 1 ? QStringLiteral(" (") + QString::number(position) + u')'
                         : QStringLiteral(" (выкл)");
}

} // namespace Indic
