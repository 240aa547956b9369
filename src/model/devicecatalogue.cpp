/*
 * Holds the fixed model table and the one current device type that the rest of the program reads.
 * The table is a compile-time array whose numbering a static assertion checks, and it is then
 * copied into the exported Device_Images. Selection, the mark words that end written texts and the
 * lookup from a mark word back to a model all pass through Is_Selectable_Device, so group rows and
 * the pseudo-model rows never become the current type or answer a mark. Changing the current type
 * clears the count caches, so later counts describe the new model.
 */
#include "devicecatalogue.h"

#include "paramschema.h"

namespace u_DevCommand_Base {

namespace {

// The one current device type, shared by every caller of Get_Current_Device. It starts at row 14,
// a selectable model, and only Set_Current_Device assigns it, so it never holds a group row or a
// pseudo-model.
quint8 Current_Device = 14;

// clang-format off
constexpr auto Rows = std::to_array<TDeviceImage>({
    {0, 0xFFFFFFFF, u"", u"", u"", u"", u"Software\\Varnek\\", u"", 0},
    {1, 0x0, u"", u"ТАВИР \"Вельмо 4GSM\"", u"", u"ТАВИР \"Вельмо 4GSM\"", u"", u"", 1},
    {2, 0x10404, u"ТАВИР ВЕЛЬМО-4GSM", u"Вельмо-5860  (ТАВИР Вельмо 4GSM)", u"VARNEK", u"Вельмо-5860 (ТАВИР \"Вельмо 4GSM\")", u"Software\\Varnek\\TAVIR4GSM2", u"V5860", 0},
    {3, 0x11404, u"ТАВИР ВЕЛЬМО-4GSM", u"Вельмо-5860v3(ТАВИР Вельмо 4GSM v3)", u"VARNEK", u"Вельмо-5860 v3 (ТАВИР \"Вельмо 4GSM v3\")", u"Software\\Varnek\\TAVIR4GSM3", u"V5860v3", 0},
    {4, 0x0, u"", u"Вельмо-5х9x/5x8x (ТАВИР ВЕЛЬМО IP/GPRS)", u"", u"ТАВИР ВЕЛЬМО IP/GPRS)", u"", u"", 1},
    {5, 0x31404, u"ТАВИР ВЕЛЬМО IP/GPRS 8", u"Вельмо-589x  (ТАВИР ВЕЛЬМО IP/GPRS 4)", u"TAVIR4", u"Вельмо-589x (ТАВИР \"Вельмо IP/GPRS 4\")", u"Software\\Varnek\\TAVIR4IP", u"V588x", 0},
    {6, 0x31408, u"ТАВИР ВЕЛЬМО IP/GPRS 8", u"Вельмо-539x  (ТАВИР ВЕЛЬМО IP/GPRS 8)", u"TAVIR8", u"Вельмо-539x (ТАВИР \"Вельмо IP/GPRS 8\")", u"Software\\Varnek\\TAVIR8IP", u"V538x", 0},
    {7, 0x31410, u"ТАВИР ВЕЛЬМО IP/GPRS 8", u"Вельмо-509x  (ТАВИР ВЕЛЬМО IP/GPRS 16)", u"TAVIR16", u"Вельмо-509x (ТАВИР \"Вельмо IP/GPRS 16\")", u"Software\\Varnek\\TAVIR6IP", u"V509x", 0},
    {8, 0x431404, u"ТАВИР ВЕЛЬМО IP/GPRS 8", u"Вельмо-588x  (ТАВИР ВЕЛЬМО IP/GPRS 4 с RS485)", u"TAVIR4", u"Вельмо-588x (ТАВИР \"Вельмо IP/GPRS 4\" с RS485)", u"Software\\Varnek\\TAVIR4IP485", u"V588x", 0},
    {9, 0x431408, u"ТАВИР ВЕЛЬМО IP/GPRS 8", u"Вельмо-538x  (ТАВИР ВЕЛЬМО IP/GPRS 8 с RS485)", u"TAVIR8", u"Вельмо-538x (ТАВИР \"Вельмо IP/GPRS 8\" с RS485)", u"Software\\Varnek\\TAVIR8IP485", u"V538x", 0},
    {10, 0x431410, u"ТАВИР ВЕЛЬМО IP/GPRS 8", u"Вельмо-508x  (ТАВИР ВЕЛЬМО IP/GPRS 16 с RS485)", u"TAVIR16", u"Вельмо-508x (ТАВИР \"Вельмо IP/GPRS 16\" с RS485)", u"Software\\Varnek\\TAVIR6IP485", u"V508x", 0},
    {11, 0x0, u"", u"Вельмо-68xx (ЛКТ ВЕЛЬМО IP/GPRS)", u"", u"ЛКТ ВЕЛЬМО IP/GPRS)", u"", u"", 1},
    {12, 0x21104, u"ЛКТ Вельмо 4 IP/GPRS", u"Вельмо-6879  (ЛКТ IP/GPRS 4 (Ethernet))", u"LKT4IP", u"Вельмо-6879 (ЛКТ \"Вельмо IP/GPRS 4\" (Ethernet))", u"Software\\Varnek\\VEL-6879", u"V6879", 0},
    {13, 0x11104, u"ЛКТ Вельмо 4 IP/GPRS", u"Вельмо-6859  (ЛКТ IP/GPRS 4 (GPRS))", u"LKT4IP", u"Вельмо-6859 (ЛКТ \"Вельмо IP/GPRS 4\" (GPRS))", u"Software\\Varnek\\VEL-6859", u"V6859", 0},
    {14, 0x231104, u"ЛКТ Вельмо 4 IP/GPRS", u"Вельмо-6889  (ЛКТ IP/GPRS 4 (GPRS,Eth,RS485))", u"LKT4IP", u"Вельмо-6889 (ЛКТ \"Вельмо IP/GPRS 4\" (GPRS,Eth,RS485))", u"Software\\Varnek\\VEL-6889", u"V6889", 0},
    {15, 0x231104, u"ЛКТ Вельмо 4 IP/GPRS", u"Вельмо-6888  (ЛКТ IP/GPRS 4 (GPRS,Eth,RS485,ЖКИ))", u"LKT4IP", u"Вельмо-6888 (ЛКТ \"Вельмо IP/GPRS 4\" (GPRS,Eth,RS485, ЖКИ))", u"Software\\Varnek\\VEL-6888", u"V6888", 0},
    {16, 0x271104, u"ЛКТ Вельмо 4 IP/GPRS", u"Вельмо-6849  (ЛКТ IP/GPRS 4 (GPRS,Eth,WiFi,RS485))", u"LKT4IP", u"Вельмо-6849 (ЛКТ \"Вельмо IP/GPRS 4\" (GPRS,Eth,WiFi,RS485))", u"Software\\Varnek\\VEL-684x", u"V6849", 0},
    {17, 0x431104, u"ЛКТ Вельмо 4 IP/GPRS", u"Вельмо-6888РШ (ЛКТ IP/GPRS 4 (GPRS,Eth,расш,ЖКИ))", u"LKT4IP", u"Вельмо-6888 (ЛКТ \"Вельмо IP/GPRS 4\" (GPRS,Eth,RS485, ЖКИ))", u"Software\\Varnek\\VEL-6888Ext", u"V6888e", 0},
    {18, 0x471104, u"ЛКТ Вельмо 4 IP/GPRS", u"Вельмо-6849РШ (ЛКТ IP/GPRS 4 (GPRS,Eth,WiFi,расш))", u"LKT4IP", u"Вельмо-6849 (ЛКТ \"Вельмо IP/GPRS 4\" (GPRS,Eth,WiFi,расш.))", u"Software\\Varnek\\VEL-684xExt", u"V6849e", 0},
    {19, 0x431104, u"ЛКТ Вельмо 4 IP/GPRS", u"Вельмо-6882  (ЛКТ IP/GPRS 4 (GPRS,Eth,расш))", u"LKT4IP", u"Вельмо-6882 (ЛКТ \"Вельмо IP/GPRS 4\" (GPRS,Eth,расш))", u"Software\\Varnek\\VEL-6882", u"V6882", 0},
    {20, 0x0, u"", u"Вельмо-686x", u"", u"ВЕЛЬМО-686x", u"", u"", 1},
    {21, 0x11004, u"Вельмо-6867", u"Вельмо-6867", u"Vel-6867", u"Вельмо-6867", u"Software\\Varnek\\LKTVEL6867", u"V6867", 0},
    {22, 0x11004, u"Вельмо-6867", u"Вельмо-6865/6866/6868/6862", u"Vel-6867", u"Вельмо-6865/6866/6868/6862", u"Software\\Varnek\\LKTVEL6865", u"V6865+", 0},
    {23, 0x11004, u"Вельмо-6864", u"Вельмо-6864/6861/6863/6860", u"Vel-6864", u"Вельмо-6864/6861/6863/6860", u"Software\\Varnek\\LKTVEL6864", u"V6864", 0},
    {24, 0x0, u"", u"Вельмо-696x", u"", u"ВЕЛЬМО-696x", u"", u"", 1},
    {25, 0x11004, u"Вельмо-6967", u"Вельмо-6967", u"Kro-6867", u"Вельмо-6967", u"Software\\Varnek\\LKTVEL6967", u"V6967", 0},
    {26, 0x11004, u"Вельмо-6967", u"Вельмо-6965", u"Kro-6867", u"Вельмо-6965", u"Software\\Varnek\\LKTVEL6965", u"V6965", 0},
    {27, 0x1100E, u"Вельмо-6964", u"Вельмо-6964", u"Kro-6864", u"Вельмо-6964", u"Software\\Varnek\\LKTVEL6964", u"V6964", 0},
    {28, 0x0, u"", u"Вельмо-18 кГц", u"", u"ВЕЛЬМО-696x", u"", u"", 1},
    {29, 0x1404, u"ТАВИР Вельмо 18кГц 4", u"Вельмо-587x  (ТАВИР ВЕЛЬМО 18кГц 4)", u"TAVIR", u"Вельмо-587x  (ТАВИР \"Вельмо 18кГц 4)\"", u"Software\\Varnek\\TAVIR418", u"TAVIR18_4", 0},
    {30, 0x1408, u"ТАВИР Вельмо 18кГц 8", u"Вельмо-537x  (ТАВИР ВЕЛЬМО 18кГц 8)", u"TAVIR", u"Вельмо-537x  (ТАВИР \"Вельмо 18кГц 8)\"", u"Software\\Varnek\\TAVIR818", u"TAVIR18_8", 0},
    {31, 0x1410, u"ТАВИР Вельмо 18кГц 16", u"Вельмо-507x  (ТАВИР ВЕЛЬМО 18кГц 16)", u"TAVIR", u"Вельмо-507x  (ТАВИР \"Вельмо 18кГц 16)\"", u"Software\\Varnek\\TAVIR618", u"TAVIR18_16", 0},
    {32, 0xFFFFFFFF, u"", u"", u"", u"", u"", u"", 0},
    {33, 0x0, u"", u"", u"", u"", u"", u"", 0},
    {34, 0x0, u"", u"", u"", u"", u"", u"", 0},
});
// clang-format on

// Each row stands at its own number, the last at the last pseudo-model.
consteval bool Rows_Numbered() {
    // A row placed out of order, or a table whose length differs from CatalogueSize, stops the
    // build, since every lookup indexes Device_Images by device number.
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        if (Rows[row].Number != row) return false;
    }
    // Together with the per-row check, this puts DeviceCurrent, DeviceDetection and DeviceNone at
    // rows 32, 33 and 34.
    return Rows.size() == CatalogueSize && Rows.back().Number == DeviceNone;
}
static_assert(Rows_Numbered());

} // namespace

const std::array<TDeviceImage, CatalogueSize> Device_Images = Rows;

// Rows 1..31 with a non-empty Ident. This leaves out row 0, group rows such as 1, 4 and 11, whose
// Ident is empty, and the pseudo-model rows from 32 up.
bool Is_Selectable_Device(int device) {
    return device >= 1 && device <= DeviceLastRow && !Device_Images[device].Ident.isEmpty();
}

// Takes the text after the last backslash of Reg_Key, so row 14 gives VEL-6889. With no backslash,
// lastIndexOf answers -1 and the whole key is taken.
QStringView Model_Mark(int device) {
    if (!Is_Selectable_Device(device)) return {};
    const QStringView key = Device_Images[device].Reg_Key;
    return key.mid(key.lastIndexOf(u'\\') + 1);
}

quint8 Device_Of_Mark(QStringView word) {
    // An empty word is refused first. Every non-selectable row in 1..31 has an empty mark and
    // would compare equal to it, so without this check row 1, a group row, would be answered.
    if (word.isEmpty()) return 0;
    for (int device = 1; device <= DeviceLastRow; ++device) {
        // Rows are tried in order and the first case-insensitive match wins.
        if (Model_Mark(device).compare(word, Qt::CaseInsensitive) == 0)
            return static_cast<quint8>(device);
    }
    return 0;
}

quint8 Get_Current_Device() {
    return Current_Device;
}

void Set_Current_Device(quint8 device) {
    // A model that is already current returns before the cache reset, so repeated calls keep the
    // cached counts. A rejected device leaves the current one unchanged.
    if (!Is_Selectable_Device(device) || device == Current_Device) return;
    Current_Device = device;
    Reset_Count_Caches(); // the cached counts described the previous model
}

} // namespace u_DevCommand_Base
