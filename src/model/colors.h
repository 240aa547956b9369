#pragma once

#include <QtGlobal>

// A colour as the configuration data writes it: $BBGGRR, red in the low byte.
// Values with the top byte 0xFF are not RGB but the platform's system colours; the widget
// layer maps those to palette roles.
using TColor = quint32;

inline constexpr TColor SystemColorFlag = 0xFF000000u;

inline constexpr TColor clWindow = SystemColorFlag | 0x05;
inline constexpr TColor clWindowText = SystemColorFlag | 0x08;
inline constexpr TColor clHighlight = SystemColorFlag | 0x0D;
inline constexpr TColor clBtnFace = SystemColorFlag | 0x0F;

inline constexpr TColor clYellow = 0x00FFFF;

constexpr bool Is_System_Color(TColor color) {
    return (color & 0xFF000000u) == SystemColorFlag;
}
