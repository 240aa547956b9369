#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <filesystem>
#include <optional>

class QFile;

// Reading the user's files: configurations, the start file, the device's log files and
// enciphered configurations all come through here.
namespace u_DevCommand_Base {

// Larger files are no configuration and are refused rather than read.
inline constexpr qint64 MaxTextFileSize = 16 * 1024 * 1024;

// File names as the program holds them. Where the system names files by bytes (everything
// but Windows), a name need not be valid in the locale's encoding (UTF-8); each byte that
// does not decode is kept as a lone surrogate U+DC80..U+DCFF, so the name still shows, sorts
// and opens. Qt's own file classes do not know such names: go through these.
QString Path_Text(const std::filesystem::path& path);
std::filesystem::path Native_Path(const QString& fileName);
// Opens fileName for reading.
bool Open_For_Reading(QFile& file, const QString& fileName);

// Whether fileName names a regular file once its links are resolved. A FIFO, a device, a
// socket, a folder, a dangling link or a link loop is not: opening a FIFO waits for a
// writer that may never come, and a device never ends. Ask before opening a user's file.
bool Is_Regular_File(const QString& fileName);

enum class TReadFault : quint8 {
    None,
    Open,      // missing, unreadable, or not a regular file
    Too_Large, // over the size asked for
};

// Reads the whole of a user's file of at most maxSize bytes into bytes. What is not a
// regular file is refused before it is opened, a larger file before it is read.
TReadFault Read_File_Bytes(const QString& fileName, qint64 maxSize, QByteArray& bytes);

// Reads a whole Windows-1251 text file; NUL bytes read as blanks. On failure returns
// false and a short cause in error.
bool Read_Text_File(const QString& fileName, QString& text, QString* error = nullptr);

} // namespace u_DevCommand_Base

// Reading a plain configuration file. The whole file is read (with a size cap) and its
// model recognised before anything in the program changes.
namespace ConfigFile {

enum class TFault : quint8 {
    None,
    Open,      // missing, unreadable, or not a regular file
    Too_Large, // over the size cap: no configuration is that big
    Not_Text,  // control bytes that no configuration text holds
};

struct TContent {
    QByteArray Bytes;  // the Windows-1251 bytes as read, NULs and all
    quint8 Device = 0; // the model the text belongs to (the current one when it names none)
};

// Nothing, with the reason in fault, when the file cannot be used.
std::optional<TContent> Read(const QString& fileName, TFault* fault = nullptr);
// The bytes alone, without recognising their model.
std::optional<QByteArray> Read_Bytes(const QString& fileName, TFault* fault = nullptr);
// A configuration text holds printable characters, line ends, tabs and NULs (a device
// pads its files with them); any other control byte means a binary file, and a UTF-16
// byte-order mark a text the device cannot read.
bool Is_Text(QByteArrayView bytes);

} // namespace ConfigFile
