#pragma once

#include "readresult.h"
#include "textcut.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Recognising the device model of a configuration text from what it assigns. Neither
// operation changes the current device type.
namespace u_DevCommand_Base {

// The model of a text: a selectable model, or the current device type when the text
// matches none.
quint8 Detect_Text_Device(const QString& text);
// The same for the Windows-1251 bytes of a text, without decoding them first.
quint8 Detect_Bytes_Device(const QByteArray& bytes);
// The same for the bytes of a cut, whose lines it reads as they were cut; the cut then serves
// the parse of the text as well. Bytes with NULs are no cut's to recognise: recognition reads
// a NUL as a blank, where the parse reads it as a line end.
quint8 Detect_Bytes_Device(const Analyz::TTextCut& cut);
// The same by a parse into a whole document of the detection pseudo-model, value texts
// and all: slower, and kept to check the quick way against.
quint8 Detect_Bytes_Device_By_Whole_Parse(const QByteArray& bytes);
// The same for a file, or why it cannot be read.
TRead<quint8> Detect_File_Device(const QString& fileName);

} // namespace u_DevCommand_Base
