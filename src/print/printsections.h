#pragma once

#include "modelfacts.h"
#include "printsection.h"

class T_ComDevice_Config;

// The sections of the printed form. Each section is built from the document as plain
// tables and text (Section_...), then drawn or measured by its printer (Print_...), which
// answers its size in print units. Both read the document through its get operations and
// ask the schema of the current model which parameters exist.
namespace PrintForm {

inline constexpr int Form_Width = 78; // characters

// The part of a code-table text before "|".
QString Name_Part(const QString& text);
// An identifier as XXXX-XXXX-XXXX: hexadecimal digits, filled with "0" on the left; an
// empty one is all zeros.
QString Ident_Text(const QString& ident);

TSection Section_Header(const T_ComDevice_Config& doc);
TSection Section_FileKey(const T_ComDevice_Config& doc);
TSection Section_Device(const T_ComDevice_Config& doc);
TSection Section_Phones(const T_ComDevice_Config& doc);
TSection Section_Indication(const T_ComDevice_Config& doc);
TSection Section_Common(const T_ComDevice_Config& doc);
TSection Section_PartDelays(const T_ComDevice_Config& doc);
TSection Section_AlarmRepeat(const T_ComDevice_Config& doc);
TSection Section_Rele(const T_ComDevice_Config& doc);
TSection Section_SMSK(const T_ComDevice_Config& doc);
TSection Section_SMS(const T_ComDevice_Config& doc);
TSection Section_SMS_Events(const T_ComDevice_Config& doc);
TSection Section_GSM(const T_ComDevice_Config& doc);
TSection Section_PK4(const T_ComDevice_Config& doc);
TSection Section_PK4_Sessions(const T_ComDevice_Config& doc);
TSection Section_GPRS(const T_ComDevice_Config& doc);
TSection Section_LAN(const T_ComDevice_Config& doc);
TSection Section_Ethernet(const T_ComDevice_Config& doc);
TSection Section_WiFi(const T_ComDevice_Config& doc);
TSection Section_Extenders(const T_ComDevice_Config& doc);
TSection Section_UpdateSW(const T_ComDevice_Config& doc);

// A list printed in chunks (loops, keys): the rows of one chunk and how many list items it
// used. The chunk stops at the item whose row brings the table to rowLimit rows; that item
// is left for the next chunk. At the top of a page a chunk takes at least one item.
struct TChunk {
    RTable Table;
    int Used = 0;
};
TChunk Chunk_Shleifs(const T_ComDevice_Config& doc, int start, int rest, int rowLimit, bool atTop);
// Runs of equal keys print as their first key, one "..." row and their last key; the keys
// just outside the chunk count as different from everything.
TChunk Chunk_Keys(const T_ComDevice_Config& doc, int start, int rest, int rowLimit, bool atTop);
// The fewest table rows that reach the bottom of the page from y.
int Row_Limit(const T_PrintPage& page, int y);

// The printers: each draws (when draw is true) or measures the section its builder makes
// from the document, and answers the size.
using TSectionBuilder = TSection (*)(const T_ComDevice_Config& doc);
template <TSectionBuilder Build>
TPrintSize Print_Built(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Build(doc), draw);
}
inline constexpr auto Print_Header = Print_Built<Section_Header>;
inline constexpr auto Print_FileKey = Print_Built<Section_FileKey>;
inline constexpr auto Print_Device = Print_Built<Section_Device>;
inline constexpr auto Print_Phones = Print_Built<Section_Phones>;
inline constexpr auto Print_Indication = Print_Built<Section_Indication>;
inline constexpr auto Print_Common = Print_Built<Section_Common>;
inline constexpr auto Print_PartDelays = Print_Built<Section_PartDelays>;
inline constexpr auto Print_AlarmRepeat = Print_Built<Section_AlarmRepeat>;
inline constexpr auto Print_Rele = Print_Built<Section_Rele>;
inline constexpr auto Print_SMSK = Print_Built<Section_SMSK>;
inline constexpr auto Print_SMS = Print_Built<Section_SMS>;
inline constexpr auto Print_SMS_Events = Print_Built<Section_SMS_Events>;
inline constexpr auto Print_GSM = Print_Built<Section_GSM>;
inline constexpr auto Print_PK4 = Print_Built<Section_PK4>;
inline constexpr auto Print_PK4_Sessions = Print_Built<Section_PK4_Sessions>;
inline constexpr auto Print_GPRS = Print_Built<Section_GPRS>;
inline constexpr auto Print_LAN = Print_Built<Section_LAN>;
inline constexpr auto Print_Ethernet = Print_Built<Section_Ethernet>;
inline constexpr auto Print_WiFi = Print_Built<Section_WiFi>;
inline constexpr auto Print_Extenders = Print_Built<Section_Extenders>;
inline constexpr auto Print_UpdateSW = Print_Built<Section_UpdateSW>;

// The chunked lists answer the number of items used in place of the width.
TPrintSize Print_Shleifs(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, int start,
                         int rest, bool draw);
TPrintSize Print_Keys(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, int start,
                      int rest, bool draw);

// The print date (the short date format of the program's locale) and the signature line.
TPrintSize Print_Footer(T_PrintPage& page, int x, int y, bool draw);
QString Footer_Date();
QString Footer_Signature();

} // namespace PrintForm
