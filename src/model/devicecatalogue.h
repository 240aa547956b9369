#pragma once

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstdint>

// The device catalogue: every model the program knows, addressed by its row number
// (the "device type"). Only rows with a non-empty Ident are real, selectable models.
namespace u_DevCommand_Base {

// Device type values with a meaning of their own.
inline constexpr quint8 DeviceCurrent = 32;   // "the current device type" in a lookup
inline constexpr quint8 DeviceDetection = 33; // pseudo-model used while recognising a text
inline constexpr quint8 DeviceNone = 34;      // matched by no "every model" row
inline constexpr quint8 DeviceLastRow = 31;
inline constexpr int CatalogueSize = 35;

// A set of device types 0..39; bit 0 stands for "every type except 34".
class TDeviceSet {
public:
    constexpr TDeviceSet() = default;
    constexpr explicit TDeviceSet(quint64 bits) : m_bits(bits & Mask) {}

    constexpr bool Contains(int device) const {
        return device >= 0 && device < 40 && ((m_bits >> device) & 1u) != 0;
    }
    // Schema and code-table membership: bit 0 means every model but 34.
    constexpr bool Matches(int device) const {
        return (Contains(0) && device != DeviceNone) || (device != 0 && Contains(device));
    }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    constexpr quint64 Bits() const { return m_bits; }

private:
    static constexpr quint64 Mask = (quint64{1} << 40) - 1;
    quint64 m_bits = 0;
};

// Builds a set from a list such as "2-3,5-10,33"; an error in the text fails compilation.
consteval TDeviceSet DS(const char* text) {
    quint64 bits = 0;
    int from = -1;
    int number = -1;
    for (const char* p = text;; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            number = (number < 0 ? 0 : number * 10) + (c - '0');
            continue;
        }
        if (c == '-') {
            from = number;
            number = -1;
            continue;
        }
        if (c != ',' && c != '\0') throw "bad character in a device set";
        if (number >= 0) {
            const int first = from >= 0 ? from : number;
            if (first > number || number > 39) throw "bad range in a device set";
            for (int d = first; d <= number; ++d)
                bits |= quint64{1} << d;
        }
        from = -1;
        number = -1;
        if (c == '\0') break;
    }
    return TDeviceSet(bits);
}

struct TDeviceImage {
    quint8 Number;
    quint32 Signature;
    QStringView Cry_Name;
    QStringView Menu_Name;
    QStringView Ident;
    QStringView Full_Name;
    QStringView Reg_Key;
    QStringView Short_Ident;
    quint8 Is_Group;
};

extern const std::array<TDeviceImage, CatalogueSize> Device_Images;

// True for the 25 rows a user can choose (and a document can be shaped for).
bool Is_Selectable_Device(int device);

// A written configuration text ends with a comment line naming the model it was written
// for, so that the program's own files reopen as their model whatever the lines allow:
// Model_Mark_Lead, then the model's mark word. The word is the name of the model's settings
// key: unique, and never renamed, since the users' settings live under it.
inline constexpr QStringView Model_Mark_Lead = u"; модель прибора ";
// The mark word of a selectable model; empty for any other row.
QStringView Model_Mark(int device);
// The selectable model whose mark word is word (ASCII letters in any case), or 0.
quint8 Device_Of_Mark(QStringView word);

quint8 Get_Current_Device();
// Only selectable models are taken; anything else (0, group rows, 32 and above) is ignored.
void Set_Current_Device(quint8 device);

} // namespace u_DevCommand_Base
