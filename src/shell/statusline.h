#pragma once

#include <QString>

// The status line of the shown configuration: where it comes from.
namespace StatusLine {

inline constexpr int smDefault = 0;
inline constexpr int smSavedFile = 1;
inline constexpr int smDevice = 2;

// The longest version text shown; a file's header line may run to megabytes.
inline constexpr qsizetype Shown_Version_Chars = 80;

// The version as the status line shows it: its first line, cut with "…" when longer
// than Shown_Version_Chars.
QString Shown_Version(const QString& version);
QString Text(int mode, const QString& dateText, const QString& version);
// A "lock.txt" beside the file marks the device as armed: its configuration is read-only.
bool Is_Device_Armed(const QString& fileName);

} // namespace StatusLine
