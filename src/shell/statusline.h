#pragma once

#include <QString>

// The status line of the shown configuration: where it comes from.
namespace StatusLine {

inline constexpr int smDefault = 0;
inline constexpr int smSavedFile = 1;
inline constexpr int smDevice = 2;

QString Text(int mode, const QString& dateText, const QString& version);
// A "lock.txt" beside the file marks the device as armed: its configuration is read-only.
bool Is_Device_Armed(const QString& fileName);

} // namespace StatusLine
