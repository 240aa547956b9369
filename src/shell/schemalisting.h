#pragma once

#include "paramschema.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The parameter schema of the current model as a text file for the firmware and support
// staff: the code tables the model offers, one line per parameter, and the rules the schema
// cannot express.
namespace SchemaListing {

// The five-character name of a value kind.
QString ParamTypeName(int kind);
// The line of one schema row: key, index range, kind and limits of both values, comment.
QString Param_Line(const u_DevCommand_Base::TParamImage& p);
// The listing's file name: the model's menu name without "/", with ".txt".
QString File_Name(quint8 device);
// The lines of the current model's listing, without line ends.
QStringList Lines();
// The whole file: Windows-1251, every line ended by CR LF. Empty when a text has a
// character the code page lacks.
QByteArray Bytes();

} // namespace SchemaListing
