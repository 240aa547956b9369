/*
 * Each Print_ function builds its section from the document and passes it, with the position and
 * the draw flag, to Draw_Section, returning the size that call reports. The section is rebuilt on
 * every call, so a measuring pass and a drawing pass each read the document again. Their sizes
 * match only if the document and the model stay unchanged between the two passes.
 */
#include "printsections.h"

// Each printer builds its section from the document and draws or measures it.

namespace PrintForm {

TPrintSize Print_Header(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    // Without PK4 the section holds no text but still has one extra line.
    return Draw_Section(page, x, y, Section_Header(doc), draw);
}

TPrintSize Print_FileKey(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y,
                         bool draw) {
    return Draw_Section(page, x, y, Section_FileKey(doc), draw);
}

TPrintSize Print_Device(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Section_Device(doc), draw);
}

TPrintSize Print_Phones(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Section_Phones(doc), draw);
}

TPrintSize Print_Indication(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y,
                            bool draw) {
    return Draw_Section(page, x, y, Section_Indication(doc), draw);
}

TPrintSize Print_Common(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Section_Common(doc), draw);
}

TPrintSize Print_PartDelays(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y,
                            bool draw) {
    // A model with no partitions gives an empty section.
    return Draw_Section(page, x, y, Section_PartDelays(doc), draw);
}

TPrintSize Print_AlarmRepeat(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y,
                             bool draw) {
    // Without AlarmRepeat the section has neither text nor extra line.
    return Draw_Section(page, x, y, Section_AlarmRepeat(doc), draw);
}

TPrintSize Print_Rele(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    // The relay table is followed by the KTS and tamper texts on one line.
    return Draw_Section(page, x, y, Section_Rele(doc), draw);
}

TPrintSize Print_SMSK(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Section_SMSK(doc), draw);
}

TPrintSize Print_SMS(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Section_SMS(doc), draw);
}

TPrintSize Print_SMS_Events(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y,
                            bool draw) {
    return Draw_Section(page, x, y, Section_SMS_Events(doc), draw);
}

TPrintSize Print_GSM(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Section_GSM(doc), draw);
}

TPrintSize Print_PK4(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Section_PK4(doc), draw);
}

TPrintSize Print_PK4_Sessions(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y,
                              bool draw) {
    return Draw_Section(page, x, y, Section_PK4_Sessions(doc), draw);
}

TPrintSize Print_GPRS(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Section_GPRS(doc), draw);
}

TPrintSize Print_LAN(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Section_LAN(doc), draw);
}

TPrintSize Print_Ethernet(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y,
                          bool draw) {
    return Draw_Section(page, x, y, Section_Ethernet(doc), draw);
}

TPrintSize Print_WiFi(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, bool draw) {
    return Draw_Section(page, x, y, Section_WiFi(doc), draw);
}

TPrintSize Print_Extenders(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y,
                           bool draw) {
    return Draw_Section(page, x, y, Section_Extenders(doc), draw);
}

TPrintSize Print_UpdateSW(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y,
                          bool draw) {
    return Draw_Section(page, x, y, Section_UpdateSW(doc), draw);
}

} // namespace PrintForm
