#pragma once

#include "codetable.h"

// Call reporting of the GSM models: call modes, the event modes of a call phone under each
// call mode, and the modem protocols of data calls. The event-mode operations take the
// call-mode row (1 to 3) as their first argument; row 0 reads the texts and values of row 1.
namespace GSM {

using R_Gsm_Image = CodeTable::R_Code_Image;

// Availability of a phone event mode: which models offer an image row under a call mode.
struct R_Mode_Avail {
    u_DevCommand_Base::TDeviceSet Devices;
    quint8 Image_Row;
    quint8 Mode_Row;
};

struct R_NAME_Prot {
    qint32 Value;
    QStringView Name;
};

// Event modes offered under a call-mode row; with 0, all offered rows of every call mode.
int Get_Count(int mode);
// Image row of the n-th offered event mode of that call-mode row; 1 when fewer.
quint8 Get_Row_By_Number(int mode, int n);
// Image row of the first offered event mode whose value (read in that call mode's group)
// matches; 1 when none.
quint8 Get_Row_By_Value(int mode, qint32 value);
QString Get_Text(int mode, int row);
qint32 Get_Value(int mode, int row);
TColor Get_Back_Color(int mode, int row);

int Get_Prot_Count();
QString Get_Prot_Text(int row);
qint32 Get_Prot_Value(int row);
// Call-mode row of the n-th offered call mode; 0 when fewer.
quint8 Get_Prot_By_Number(int n);
// 0-based list position of a call-mode row; the number of offered rows when it is not offered.
int Get_Prot_Number(int row);
// First offered call-mode row with that value; 0 when none.
quint8 Get_Prot_By_Value(qint32 value);
// Name of a modem protocol; empty for an unknown value.
QString Get_Modem_Text(qint32 value);

} // namespace GSM
