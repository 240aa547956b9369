/*
 * Tables for GSM call reporting: the call modes, the event-mode images of a call phone grouped by
 * call mode, which models are offered each, and modem protocol names. Call modes use one
 * TCodeTable, Prots, which pairs images with availability. Event modes use four TCodeTables that
 * hold images only, while the shared Mode_Avail says which image row each model is offered under
 * each call-mode row. Every lookup reads the current model at call time. Compile-time checks tie
 * the groups to the call modes, and failed event-mode lookups yield image row 1.
 */
#include "gsm.h"

using CodeTable::R_Avail;
using CodeTable::TCodeTable;
using u_DevCommand_Base::DS;
using u_DevCommand_Base::TDeviceSet;

namespace GSM {

namespace {

// clang-format off
constexpr auto Prot_Images = std::to_array<R_Gsm_Image>({
    {-1, u"", u"", clWindowText, clYellow}, // 0
    {0, u"Звонок с соединением (CSD) при событии", u"", clWindowText, clYellow}, // 1
    {1, u"Звонок без соединения (ГОЛОС), затем с соединением (CSD)", u"", clWindowText, clYellow}, // 2
    {2, u"Только звонок без соединения (ГОЛОС)", u"", clWindowText, clYellow}, // 3
});

// Image rows 1 to 3 are offered to the same models in that order; row 0 (value -1, empty text) has
// no entry, so it is never offered.
constexpr auto Prot_Avail = std::to_array<R_Avail>({
    {DS("2-3,5-10,13-19,21-23,25-27"), 1},
    {DS("2-3,5-10,13-19,21-23,25-27"), 2},
    {DS("2-3,5-10,13-19,21-23,25-27"), 3},
});

// In every group, row r holds value r-1, so a row and its value stay one apart; row 0 with -1 is
// the invalid filler.
constexpr auto Csd_Modes = std::to_array<R_Gsm_Image>({
    {-1, u"не допустимый", u"не допустимый", clWindowText, clWindow}, // 0
    {0, u"ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ", u"СВОБОДНЫЙ ТЕЛЕФОН", clWindowText, clWindow}, // 1
    {1, u"ТРЕВОЖНЫЕ (дозвон c соединением: CSD)", u"Передаются только тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР)\r- cообщения передаются с соединенем по каналу CSD.", clWindowText, 0xAAAAFF}, // 2
    {2, u"ТРЕВ.+СЛУЖЕБНЫЕ(для тревог:CSD, служебные:CSD)", u"Передаются тревожные и служебные сообщения\r(запуск, пропадание/восстановлнение питания и т.п.).\r- тревоги (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются с соединением по каналу CSD\r- служебные передаются с соединением по каналу CSD", clWindowText, 0xAAAAFF}, // 3
    {3, u"ТРЕВ.+ВЗЯТИЯ/СНЯТИЯ(для тревог:CSD, ВЗ/СН:CSD)", u"Передаются тревожные сообщения и сообщения о постановке и снятии с охраны.\r- тревоги передаются с соединением по каналу CSD.\r- взятия и снятия передаются с соединением по каналу CSD.", clWindowText, 0xAAAAFF}, // 4
    {4, u"ВСЕ (дозвон c соединением: CSD)", u"Передаются все сообщения.\r- все сообщения передаются с соединением по каналу CSD.", clWindowText, 0xAAAAFF}, // 5
    {5, u"ВЗЯТИЯ (дозвон без соединения: ГОЛОС)", u"Передаются только сообщения о взятии без соединения, по голосовому каналу ", clWindowText, 0x71FF71}, // 6
    {6, u"СНЯТИЯ (дозвон без соединения: ГОЛОС)", u"Передаются только сообщения о снятии без соединения, по голосовому каналу", clWindowText, 0x71FF71}, // 7
    {7, u"ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)", u"Передаются только сообщения ДЕЖУРНЫЙ РЕЖИМ без соединения, по голосовому каналу", clWindowText, 0xFFAAAA}, // 8
});

// The event modes under call-mode row 2: a voice call first, then a data call.
constexpr auto Voice_Csd_Modes = std::to_array<R_Gsm_Image>({
    {-1, u"не допустимый", u"не допустимый", clWindowText, clWindow}, // 0
    {0, u"ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ", u"СВОБОДНЫЙ ТЕЛЕФОН", clWindowText, clWindow}, // 1
    {1, u"ТРЕВОЖНЫЕ (сначала - ГОЛОС, затем CSD)", u"Передаются только тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР)\r- cообщения передаются без соединения, а затем с соединенем по каналу CSD.", clWindowText, 0xAAAAFF}, // 2
    {2, u"ТРЕВ.+СЛУЖЕБНЫЕ(для тревог:ГОЛОС->CSD, служебные:CSD)", u"Передаются тревожные и служебные сообщения\r(запуск, пропадание/восстановлнение питания и т.п.).\r- тревоги (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются без соединения, а затем с соединенем по каналу CSD.\r- служебные передаются с соединением по каналу CSD", clWindowText, 0xAAAAFF}, // 3
    {3, u"ТРЕВ.+ВЗЯТИЯ/СНЯТИЯ(для тревог:ГОЛОС->CSD, ВЗ/СН:CSD)", u"Передаются тревожные сообщения и сообщения о постановке и снятии с охраны.\r- тревоги передаются без соединения, а затем с соединенем по каналу CSD.\r- взятия и снятия передаются с соединением по каналу CSD", clWindowText, 0xAAAAFF}, // 4
    {4, u"ВСЕ (для тревог: ГОЛОС->CSD, прочие: CSD)", u"Передаются все сообщения.\r- тревоги передаются без соединения, а затем с соединенем по каналу CSD.\r- прочие сообщения передаются с соединением по каналу CSD", clWindowText, 0xAAAAFF}, // 5
    {5, u"ВЗЯТИЯ (дозвон без соединения: ГОЛОС)", u"Передаются только сообщения о взятии без соединения, по голосовому каналу ", clWindowText, 0x71FF71}, // 6
    {6, u"СНЯТИЯ (дозвон без соединения: ГОЛОС)", u"Передаются только сообщения о снятии без соединения, по голосовому каналу", clWindowText, 0x71FF71}, // 7
    {7, u"ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)", u"Передаются только сообщения ДЕЖУРНЫЙ РЕЖИМ без соединения, по голосовому каналу", clWindowText, 0xFFAAAA}, // 8
});

// The event modes under call-mode row 3: voice calls only.
constexpr auto Voice_Modes = std::to_array<R_Gsm_Image>({
    {-1, u"не допустимый", u"не допустимый", clWindowText, clWindow}, // 0
    {0, u"ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ", u"СВОБОДНЫЙ ТЕЛЕФОН", clWindowText, clWindow}, // 1
    {1, u"ТРЕВОЖНЫЕ (дозвон без соединения: ГОЛОС)", u"Передаются только тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР)\r- cообщения передаются без соединения, по голосовому каналу.", clWindowText, 0xAAAAFF}, // 2
    {2, u"ТРЕВ.(ГОЛОС), служебные - игнорируются", u"- тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются без соединения, по голосовому каналу,\r- служебные (запуск, пропадание/восстановлнение питания и т.п.) НЕ ПЕРЕДАЮТСЯ", clWindowText, 0xAAAAFF}, // 3
    {3, u"ТРЕВ.(ГОЛОС), ВЗЯТИЯ/СНЯТИЯ - игнорируются", u"- тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются без соединения, по голосовому каналу,\r- взятия и снятия НЕ ПЕРЕДАЮТСЯ", clWindowText, 0xAAAAFF}, // 4
    {4, u"ТРЕВ. (ГОЛОС), прочие - инорируются", u"- тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются без соединения, по голосовому каналу,\r- прочие сообщения НЕ ПЕРЕДАЮТСЯ", clWindowText, 0xAAAAFF}, // 5
    {5, u"ВЗЯТИЯ (дозвон без соединения: ГОЛОС)", u"Передаются только сообщения о взятии без соединения, по голосовому каналу ", clWindowText, 0x71FF71}, // 6
    {6, u"СНЯТИЯ (дозвон без соединения: ГОЛОС)", u"Передаются только сообщения о снятии без соединения, по голосовому каналу", clWindowText, 0x71FF71}, // 7
    {7, u"ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)", u"Передаются только сообщения ДЕЖУРНЫЙ РЕЖИМ без соединения, по голосовому каналу", clWindowText, 0xFFAAAA}, // 8
});

// Group g holds the event modes under call-mode row g; group 0 repeats group 1. The groups
// share their rows' meaning, so they are of one size (or this does not compile).
constexpr std::array Mode_Images{Csd_Modes, Csd_Modes, Voice_Csd_Modes, Voice_Modes};

// Entries run by call mode, and by image row within each, which sets the order that
// Get_Row_By_Number counts in. Rows 4, 6 and 7 leave out models 25-27, so those models see rows 1,
// 2, 3, 5 and 8 under each call mode.
constexpr auto Mode_Avail = std::to_array<R_Mode_Avail>({
    {DS("2-3,5-10,13-19,21-23,25-27"), 1, 1},
    {DS("2-3,5-10,13-19,21-23,25-27"), 2, 1},
    {DS("2-3,5-10,13-19,21-23,25-27"), 3, 1},
    {DS("2-3,5-10,13-19,21-23"), 4, 1},
    {DS("2-3,5-10,13-19,21-23,25-27"), 5, 1},
    {DS("2-3,5-10,13-19,21-23"), 6, 1},
    {DS("2-3,5-10,13-19,21-23"), 7, 1},
    {DS("2-3,5-10,13-19,21-23,25-27"), 8, 1},
    {DS("2-3,5-10,13-19,21-23,25-27"), 1, 2},
    {DS("2-3,5-10,13-19,21-23,25-27"), 2, 2},
    {DS("2-3,5-10,13-19,21-23,25-27"), 3, 2},
    {DS("2-3,5-10,13-19,21-23"), 4, 2},
    {DS("2-3,5-10,13-19,21-23,25-27"), 5, 2},
    {DS("2-3,5-10,13-19,21-23"), 6, 2},
    {DS("2-3,5-10,13-19,21-23"), 7, 2},
    {DS("2-3,5-10,13-19,21-23,25-27"), 8, 2},
    {DS("2-3,5-10,13-19,21-23,25-27"), 1, 3},
    {DS("2-3,5-10,13-19,21-23,25-27"), 2, 3},
    {DS("2-3,5-10,13-19,21-23,25-27"), 3, 3},
    {DS("2-3,5-10,13-19,21-23"), 4, 3},
    {DS("2-3,5-10,13-19,21-23,25-27"), 5, 3},
    {DS("2-3,5-10,13-19,21-23"), 6, 3},
    {DS("2-3,5-10,13-19,21-23"), 7, 3},
    {DS("2-3,5-10,13-19,21-23,25-27"), 8, 3},
});

constexpr auto Protocols = std::to_array<R_NAME_Prot>({
    {0, u"Автоопределение"}, // 1
    {1, u"v.32"}, // 2
    {2, u"v.34"}, // 3
    {3, u"v.120"}, // 4
    {4, u"v.110"}, // 5
});
// clang-format on

static_assert(CodeTable::Rows_Valid(Prot_Images, Prot_Avail));
static_assert(CodeTable::Rows_Offered(Prot_Images, Prot_Avail));
// Four groups for four call-mode rows, row 0 included, so Group can index by any row Prot_Images
// has.
static_assert(Mode_Images.size() == Prot_Images.size(), "one group of event modes per call mode");
// Checking against group 0 covers every group, because all of them share one array type and
// therefore one length.
static_assert(CodeTable::Rows_Valid(Mode_Images[0], Mode_Avail));
static_assert(CodeTable::Rows_Offered(Mode_Images[0], Mode_Avail));

// Every offered event mode stands under a call mode there is.
consteval bool Modes_Valid() {
    for (const R_Mode_Avail& a : Mode_Avail) {
        // Mode_Row indexes Mode_Images, so with four groups the valid rows are 0 to 3.
        if (a.Mode_Row >= Mode_Images.size()) return false;
    }
    return true;
}
static_assert(Modes_Valid());

// Only the call modes pair images with availability in one table; the Get_Prot count, number and
// value lookups go through it.
constexpr TCodeTable<R_Gsm_Image> Prots(Prot_Images, Prot_Avail);

// The groups need no availability of their own: Mode_Avail serves them all.
constexpr std::array Groups{
    TCodeTable<R_Gsm_Image>(Mode_Images[0], {}),
    TCodeTable<R_Gsm_Image>(Mode_Images[1], {}),
    TCodeTable<R_Gsm_Image>(Mode_Images[2], {}),
    TCodeTable<R_Gsm_Image>(Mode_Images[3], {}),
};
static_assert(Groups.size() == Mode_Images.size());

// Row 1 holds value 0 in every group, so the fallback reads as the unused phone whatever call mode
// is asked.
constexpr quint8 UnusedPhoneRow = 1; // "ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ": what a failed lookup gives

// Read at each call, so answers follow the model selected at that time.
int Current() {
    return u_DevCommand_Base::Get_Current_Device();
}

// Null outside 0..3; each caller turns that into its own empty result.
const TCodeTable<R_Gsm_Image>* Group(int mode) {
    return mode >= 0 && mode < static_cast<int>(Groups.size())
               ? &Groups[static_cast<std::size_t>(mode)]
               : nullptr;
}

// Call mode 0 lets an entry of any call mode through; otherwise the entry must sit under that
// exact call mode.
bool Offered(const R_Mode_Avail& a, int mode, int device) {
    return (mode == 0 || a.Mode_Row == mode) && a.Devices.Matches(device);
}

} // namespace

// Example: a model in 2-3 gets 8 under call mode 1 and 24 under 0; a model in 25-27 gets 5 and 15.
int Get_Count(int mode) {
    const int device = Current();
    int count = 0;
    for (const R_Mode_Avail& a : Mode_Avail)
        count += Offered(a, mode, device) ? 1 : 0;
    return count;
}

quint8 Get_Row_By_Number(int mode, int n) {
    const int device = Current();
    int seen = 0;
    for (const R_Mode_Avail& a : Mode_Avail) {
        // n is 1-based, so a value of 0 or less never matches. Example: model 25, mode 2, n 4:
        // rows 1, 2 and 3 are counted, row 4 is skipped, and row 5 is returned.
        if (a.Mode_Row == mode && a.Devices.Matches(device) && ++seen == n) return a.Image_Row;
    }
    return UnusedPhoneRow;
}

quint8 Get_Row_By_Value(int mode, qint32 value) {
    const TCodeTable<R_Gsm_Image>* group = Group(mode);
    if (!group) return UnusedPhoneRow;
    const int device = Current();
    // Entries of every call mode are scanned, not only those of mode; mode only picks whose values
    // are compared. Example: value 3 is image row 4, which has no entry for models 25-27, so they
    // get 1; value -1 is row 0, which has no entry at all, so it also gives 1.
    for (const R_Mode_Avail& a : Mode_Avail) {
        if (a.Devices.Matches(device) && group->Value(a.Image_Row) == value) return a.Image_Row;
    }
    return UnusedPhoneRow;
}

QString Get_Text(int mode, int row) {
    const TCodeTable<R_Gsm_Image>* group = Group(mode);
    // There is no model check here: any row of the group is read, whether it is offered or not.
    return group ? group->Text(row) : QString();
}

qint32 Get_Value(int mode, int row) {
    const TCodeTable<R_Gsm_Image>* group = Group(mode);
    return group ? group->Value(row) : 0;
}

TColor Get_Back_Color(int mode, int row) {
    const TCodeTable<R_Gsm_Image>* group = Group(mode);
    // An unknown call mode takes the colour of group 0's row 0 rather than a fixed colour.
    return group ? group->Back_Color(row) : Groups[0].Back_Color(0);
}

int Get_Prot_Count() {
    return Prots.Count(Current());
}

// Like Get_Text, these read any image row of Prots without asking which models are offered it.
QString Get_Prot_Text(int row) {
    return Prots.Text(row);
}

qint32 Get_Prot_Value(int row) {
    return Prots.Value(row);
}

quint8 Get_Prot_By_Number(int n) {
    return Prots.Row_By_Number(n, Current());
}

int Get_Prot_Number(int row) {
    const int device = Current();
    int position = 0;
    // Counts the offered entries before the one for row. With rows 1 to 3 all offered, row 3 gives
    // 2, and a row with no offered entry, such as 0, gives 3, the count of offered rows.
    for (const R_Avail& a : Prot_Avail) {
        if (!a.Devices.Matches(device)) continue;
        if (a.Image_Row == row) return position;
        ++position;
    }
    return position;
}

quint8 Get_Prot_By_Value(qint32 value) {
    return Prots.Row_By_Value(value, Current());
}

QString Get_Modem_Text(qint32 value) {
    // Protocol names carry no model set, so every model gets the same names.
    for (const R_NAME_Prot& p : Protocols) {
        if (p.Value == value) return p.Name.toString();
    }
    return QString();
}

} // namespace GSM
