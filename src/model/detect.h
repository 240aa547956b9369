#pragma once

#include "readresult.h"
#include "textcut.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Recognising the device model of a configuration text from what it assigns. Neither
// operation changes the current device type.
namespace u_DevCommand_Base {

// What named the model of a text, strongest first.
enum class TNamedBy : quint8 {
    Nothing,   // no line does: the text fits no model, or more than one
    Mark,      // the comment line the program ends its own texts with (Model_Mark_Lead)
    Type_Code, // a "vc" value listed for one model, as a device writes it
    Signature, // which parameters the text assigns, compared with the catalogue's
};

struct TRecognition {
    quint8 Device = 0; // the selectable model named; 0 when named by nothing
    TNamedBy By = TNamedBy::Nothing;
};

// The model a text names, and how.
TRecognition Recognise_Text(const QString& text);
TRecognition Recognise_Bytes(const QByteArray& bytes);
// The same for the bytes of a cut (see Detect_Bytes_Device below).
TRecognition Recognise_Bytes(const Analyz::TTextCut& cut);

// The model of a text: a selectable model, or the current device type when the text
// names none.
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
