#pragma once

#include <QString>

#include <filesystem>

namespace u_DevCommand_Base {

// File names as the program holds them. Where the system names files by bytes (everything
// but Windows), a name need not be valid in the locale's encoding (UTF-8); each byte that
// does not decode is kept as a lone surrogate U+DC80..U+DCFF, so the name still shows, sorts
// and opens. Qt's own file classes do not know such names: go through these, or through
// Open_For_Reading (textfile.h). Defined in textfile.cpp, beside their readers.
QString Path_Text(const std::filesystem::path& path);
std::filesystem::path Native_Path(const QString& fileName);

} // namespace u_DevCommand_Base
