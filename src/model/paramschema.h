#pragma once

#include "devicecatalogue.h"
#include "paramid.h"

#include <QString>
#include <QStringView>

#include <span>

// The parameter schema: which parameters each model has, their keys, index ranges,
// value kinds and limits. Rows are searched in table order; the first match wins.
namespace u_DevCommand_Base {

// Ids 0..100: the schema's empty last row holds the last.
inline constexpr int ParamIdCount = ParamId::Schema_End + 1;

enum TParamType : quint8 {
    ptNone = 0,    // no value
    ptDig = 1,     // one integer
    ptStr = 2,     // one word (may hold blanks, "," and "-")
    ptStrPlus = 3, // the rest of the line
    ptDigPlus = 4, // up to 32 integers separated by ","
};

struct TParamImage {
    TDeviceSet Devices;
    quint8 Id;
    QStringView Key;
    qint16 First_Index;
    qint16 Last_Index;
    TParamType Type1;
    qint32 Min1, Def1, Max1;
    TParamType Type2;
    qint32 Min2, Def2, Max2;
    QStringView Comment;

    bool IsNumbered() const { return First_Index != 0 || Last_Index != 0; }
    int LastAbs() const { return Last_Index < 0 ? -Last_Index : Last_Index; }
    // Number of entries the row gives a document.
    int EntryCount() const { return LastAbs() != First_Index ? LastAbs() - First_Index + 1 : 1; }
    // Whether entry number n (in the parameter's own numbering) lies inside the row.
    bool HoldsIndex(int n) const { return n >= First_Index && n <= LastAbs(); }
};

extern const std::span<const TParamImage> Param_Images;

// Schema row of parameter id for a device type (32 = current), or -1.
int Find_Param_Row(int id, int device);
// Row pointer for the same lookup, or nullptr.
const TParamImage* Find_Param(int id, int device);
// Minimum (which 0), default (1) or maximum (2) of a value column for the current model.
qint32 Get_Param_Limit(ParamId::TParamId id, int column, int which);
// Whether text, written as a value of this kind, reads back as it is: a word ends at ".",
// ";" and "$", any value at "$" and a line end (a NUL reads as one). A kind that holds no
// text takes any, since none of it is written.
bool Text_Fits(TParamType type, QStringView text);
// Whether the rest-of-line value of parameter id keeps the blanks at its end: the WiFi name
// and password, which may end in blanks of their own and are written without padding.
bool Keeps_Trailing_Blanks(int id);
// What a text of kind Type of parameter id reads back as once written: a word without the
// blanks at its ends, a rest-of-line text without those at its end (unless the parameter
// keeps them). Only the blank counts; any other kind is taken as it is.
QString Text_As_Read(TParamType type, int id, const QString& text);

// Derived counts of the current model.
qint32 Calc_Shleif_Count();
qint32 Get_Shleif_Count();
qint32 Calc_Shleif_Last();
qint32 Get_Shleif_Last();
qint32 Get_Part_Count();
qint32 Calc_Rele_Count();
qint32 Get_Rele_Count();
qint32 Calc_Rele_Last();
qint32 Get_Rele_Last();
qint32 Get_OK_Count();
qint32 Get_EXT_Slot_Count();
qint32 Get_Key_Count();
// Forgets the four cached counts; the next query recomputes them.
void Reset_Count_Caches();

} // namespace u_DevCommand_Base
