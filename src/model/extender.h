#pragma once

#include "codetable.h"

// Expander types and the display modes of a keypad expander.
namespace Extender {

struct R_NAME_Type {
    u_DevCommand_Base::TDeviceSet Devices;
    qint32 Value;
    QStringView Name;
    QStringView Hint;
};

// Name of an expander type (with " (ver.X)" when a version is known), "|" and its hint;
// empty when the current model offers no such type.
QString Get_Ext_Text(qint32 type, const QString& version);
// Background of an expander slot by its type.
TColor Get_Type_Color(qint32 type);
// Name and hint of a keypad display mode; a fixed default text when the model has none.
QString Get_Type_Text(qint32 mode);
// The largest first number (loop, output or loop shown) an expander of that type can be given
// for the current model: the schema maximum of the value that keeps it; 0 for other types.
qint32 Get_Start_Max(qint32 type);

} // namespace Extender
