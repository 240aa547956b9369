#pragma once

#include "devicecatalogue.h"
#include "readresult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

class T_ComDevice_Config;

// Writing a document as configuration text, and the small text helpers that the writer
// and the pages share.
namespace Analyz {

// --- Text helpers ---

// Value-character sets for Format_By_CharSet.
inline constexpr QStringView CharSet_Digits = u"0123456789";
inline constexpr QStringView CharSet_Hex = u"0123456789ABCDEFabcdef";

// Widths and group lengths beyond this are clamped: no caller needs more, and a stray
// huge width must not allocate without bound.
inline constexpr qint32 MaxFormatWidth = 1024;

// Decimal text of value, preceded by fill characters up to width.
QString Int_To_Str_Pad(qint32 value, qint32 width, QChar fill);
// Normalises s to runs of value characters (chars) filled to groupLen and the whole
// filled to |width|; a negative width fills on the left. With group, s becomes |width|
// characters in groups of groupLen joined by delim, and the result is true when that
// differs from the first pass. A groupLen below 1 cannot group: s is left ungrouped
// and the result is false.
bool Format_By_CharSet(QString& s, QStringView chars, QChar delim, bool group, qint32 width,
                       qint32 groupLen, QChar fill);
QString Replace_Char(const QString& s, QChar from, QChar to);
// s without leading and trailing blanks (U+0020 only).
QString Trim_Blanks(QStringView s);
// True when s holds only ASCII digits and ","; true for an empty s.
bool Is_Digits_And_Commas(QStringView s);
// The update site as it is read back: a device leaves the bytes FF of flash it never wrote
// at the end of the site, which the reader takes for blanks and drops with the blanks; so an
// "я" (FF in the code page) or a blank at the end of a site does not come back.
QString Without_Unwritten_Tail(QStringView s);

// --- Writer ---

inline constexpr int LineWidth = 45;

// Fills s on the right with blanks to 45 characters.
void Pad_Line(QString& s);
// Whether the writer may leave out every line of parameter id, by the values it holds: the
// device type code while it is 0, and an expander's detail lines that its type does not
// call for. Every other parameter of a model has its lines in every text written for it.
bool May_Be_Left_Out(int id);
// The line of the entry at array position pos of parameter id, or an empty string.
QString Format_Item_Line(const T_ComDevice_Config& doc, quint8 id, qint32 pos,
                         quint8 device = u_DevCommand_Base::DeviceCurrent);
// Appends the text of doc for device (32 = the current model), one line per entry, and last
// the comment line that names the model (Model_Mark_Lead).
void Write_Config_Text(const T_ComDevice_Config& doc, QStringList& lines,
                       quint8 device = u_DevCommand_Base::DeviceCurrent);

// The whole file: the lines of Write_Config_Text in Windows-1251, each ended by CR LF.
// A character the code page lacks fails the render (Encoding, the recommendation naming the
// character and its line); bytes is then left as it was.
TWrite Render_Config_File(const T_ComDevice_Config& doc, QByteArray& bytes,
                          quint8 device = u_DevCommand_Base::DeviceCurrent);

} // namespace Analyz
