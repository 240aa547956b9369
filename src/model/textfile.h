#pragma once

#include "detect.h"
#include "readresult.h"
#include "textcut.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QFile;

// Reading the user's files: configurations, the start file, the device's log files and
// enciphered configurations all come through here.
namespace u_DevCommand_Base {

// Larger files are no configuration and are refused rather than read.
inline constexpr qint64 MaxTextFileSize = 16 * 1024 * 1024;

// Opens fileName for reading, by its native name (see nativepath.h).
bool Open_For_Reading(QFile& file, const QString& fileName);

// Whether fileName names a regular file once its links are resolved. A FIFO, a device, a
// socket, a folder, a dangling link or a link loop is not: opening a FIFO waits for a
// writer that may never come, and a device never ends. Ask before opening a user's file.
bool Is_Regular_File(const QString& fileName);

// A configuration file that cannot be used, as the error window tells it: Open, Too_Large
// or Not_Text.
TFileFault File_Fault(TFileCode code);

// The whole of a user's file of at most maxSize bytes. What is not a regular file is
// refused before it is opened (Open), a larger file before it is read (Too_Large).
TRead<QByteArray> Read_File_Bytes(const QString& fileName, qint64 maxSize);

// A whole Windows-1251 text file; NUL bytes read as blanks.
TRead<QString> Read_Text_File(const QString& fileName);

} // namespace u_DevCommand_Base

// Reading a plain configuration file. The whole file is read (with a size cap) and its
// model recognised before anything in the program changes.
namespace ConfigFile {

// What a configuration file was read as, handed whole from the reading to the parse.
struct TContent {
    QByteArray Bytes;  // the Windows-1251 bytes as read, NULs and all
    quint8 Device = 0; // the model the text belongs to (the current one when it names none)
    u_DevCommand_Base::TNamedBy Named_By = u_DevCommand_Base::TNamedBy::Nothing;
    // The lines of Bytes as recognition cut them, for the parse that follows; none made for
    // a text with NULs, which recognition reads apart from the parse.
    Analyz::TTextCut Cut;
    // The text an enciphered file gave, NULs made line feeds: read in place of Bytes.
    std::optional<QString> Text;
};

// Faults Open, Too_Large (over MaxTextFileSize: no configuration is that big) or Not_Text.
TRead<TContent> Read(const QString& fileName);
// The content of a text read whole by other means (deciphered), its model recognised.
TContent Text_Content(const QString& text);
// Records the model recognition named (the current one when it named none).
void Name_Model(TContent& content, u_DevCommand_Base::TRecognition named);
// The bytes alone, without recognising their model.
TRead<QByteArray> Read_Bytes(const QString& fileName);
// A configuration text holds printable characters, line ends, tabs and NULs (a device
// pads its files with them); any other control byte means a binary file, and a UTF-16
// byte-order mark a text the device cannot read.
bool Is_Text(QByteArrayView bytes);

namespace Detail {
// The same check eight bytes at a time in plain integers, as processors without the vector
// instructions Is_Text takes make it: tests compare the two.
bool Is_Text_By_Words(QByteArrayView bytes);
} // namespace Detail

} // namespace ConfigFile
