#pragma once

#include <QString>

namespace u_DevCommand_Base {

// Larger files are no configuration and are refused rather than read.
inline constexpr qint64 MaxTextFileSize = 16 * 1024 * 1024;

// Reads a whole Windows-1251 text file; NUL bytes read as blanks. On failure returns
// false and a short cause in error.
bool Read_Text_File(const QString& fileName, QString& text, QString* error = nullptr);

} // namespace u_DevCommand_Base
