#pragma once

#include <QtGlobal>

// The parameter pages of the main window, in tab order. The shell builds and walks them; the
// validation names the page of each failure with them, so it needs no widget to do so.
enum class TPageId : quint8 {
    Common,
    Mode,
    Indic,
    Shleifs,
    Parts,
    Rele,
    Keys,
    SMS,
    SMSK,
    GSM,
    PK4,
    GPRS,
    LAN,
    EXT,
    Logs, // stays the last: the page count follows it
};
