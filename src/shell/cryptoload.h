#pragma once

#include "textfile.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class TFormMain;

// Opens an enciphered configuration file, asking for its key in the file-key dialog until
// the file reads or the user gives up. key: the key tried first; on success the key that
// worked. On success answers the deciphered text with the model it names (the caller makes
// that current); the text has replaced the raw-text window's content. On failure nothing
// changed (none). A file that cannot be read is reported before any key is asked for; the
// key that worked is given back without the blanks typed around it.
// Giving up at start-up (startUp) closes the main window, which ends the program.
std::optional<ConfigFile::TContent> CryptoLoadFromFile(TFormMain& main, const QString& fileName,
                                                       QString& key, bool startUp);
