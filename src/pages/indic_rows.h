#pragma once

#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

// What the indication page shows and stores beyond plain values, as functions over numbers.
namespace Indic {

// The external indicator's switch-off times by list item, in seconds: 0 keeps it on.
inline constexpr std::array<qint32, 7> Switch_Off_Times = {0, 5, 15, 30, 60, 120, 180};

// The item that shows a stored switch-off time: 0 for 0; otherwise the nearest entry of the
// table, the upper one on a tie, a time below 5 counting as 5. A negative time or one past
// the table has no item (-1).
int Switch_Off_Item(qint32 value);
// The time an item stands for; nothing for an item outside the table (the stored time stays).
std::optional<qint32> Switch_Off_Value(int item);

// "раздел 1" .. "раздел count": the external indicator's partition, item index = partition - 1.
QStringList Zone_Items(qint32 count);
// "Раздел 1" .. "Раздел count": the siren's partitions.
QStringList Sirena_Part_Items(qint32 count);

// The buzzer's and the accelerometer's value label: " (N)", or " (выкл)" for 0.
QString Level_Text(int position);

} // namespace Indic
