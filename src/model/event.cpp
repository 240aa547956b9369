/*
 * Keeps the table of message groups and of the preset sets built from them, and turns a set of
 * groups into the name, colour and kind shown for it. Each row lists the device types it is
 * offered to, and the numbered lookups count only rows that match the current device type at the
 * moment of the call. Naming a set searches presets on every model. Every set is first clipped
 * below EventSetLimit, and an empty set gets its own answer before any preset search.
 */
#include "event.h"

#include <QStringBuilder>

using u_DevCommand_Base::DS;
using u_DevCommand_Base::TDeviceSet;

namespace Event {

namespace {

// Preset contents written as "1-3,5"; groups stay below 64 here.
consteval TEventSet Group_Set(const char* text) {
    // Digits build a number, a dash keeps it as a range start, and a comma or the end sets every
    // bit of the range. For "1-3,5", the comma sets bits 1, 2 and 3, and the end sets bit 5.
    unsigned long long bits = 0;
    int from = -1;
    int number = 0;
    for (const char* p = text;; ++p) {
        if (*p >= '0' && *p <= '9') {
            number = number * 10 + (*p - '0');
            continue;
        }
        if (*p == '-') {
            from = number;
            number = 0;
            continue;
        }
        for (int g = from >= 0 ? from : number; g <= number; ++g)
            bits |= 1ull << g;
        from = -1;
        number = 0;
        if (*p == '\0') break;
    }
    return TEventSet(bits);
}

// clang-format off
constexpr auto Rows = std::to_array<R_NAME_Event>({
    {DS("5-10,13-19"), 101, Group_Set("1-13"), u"ВСЕ", u"Все сообщения"}, // 1
    {DS("13-19"), 102, Group_Set("1,3,5"), u"СТАНДАРТНЫЕ", u"Стандартныйнабор сообщений, включает сообщения групп:\r- ТРЕВОЖНЫЕ\r- ВЗЯТИЯ/СНЯТИЯ\r- ПИТАНИЕ"}, // 2
    {DS("5-10"), 103, Group_Set("1-3,5"), u"СТАНДАРТНЫЕ", u"Стандартныйнабор сообщений, включает сообщения групп:\r- ТРЕВОЖНЫЕ\r- ПОЖАРНЫЕ\r- ВЗЯТИЯ/СНЯТИЯ\r- ПИТАНИЕ"}, // 3
    {DS("5-10,13-19"), 1, TEventSet{}, u"[01] ТРЕВОЖНЫЕ", u"Тревожные события:\r- Тревога ШС\r- Неисправность ШС\r- Взлом ШС\r- Восстановление ШС\r- Взлом корпуса\r- Закрытие корпуса\r- Движение корпуса\r- Невзятие ШС\r- Подбор кода\r"}, // 4
    {DS("5-10"), 2, TEventSet{}, u"[02] ПОЖАРНЫЕ", u"Тревожные события:\r- Пожар ШС\r- Внимание Пожар ШС\r- Переопрос ПШ (Сброс питания ПШС)\r- Неисправность (по пожарном ушлейфу)\r- Восстановление (по пожарном ушлейфу"}, // 5
    {DS("5-10,13-19"), 3, TEventSet{}, u"[03] ВЗЯТИЯ/СНЯТИЯ", u"События о ВЗЯТИИ и СНЯТИИ с охраны:\r- Взятие\r- Снятие"}, // 6
    {DS("5-10,13-19"), 4, TEventSet{}, u"[04] \"НИЗКИЙ БАЛАНС\"", u"Событие о снижения баланса средств на счету ниже заданного порога:\r- Низкий баланс"}, // 7
    {DS("5-10,13-19"), 5, TEventSet{}, u"[05] ПИТАНИЕ", u"События о состоянии системы питания:\r- Переход на резерв. питание\r- Восстановление основного питания\r- Разряд АКБ\r- Высок. напр. питания\r- Низкое напр. питания"}, // 8
    {DS("5-10,13-19"), 6, TEventSet{}, u"[06] \"ВХОД\"", u"Сообщение о нарушении шлейфа с задержкой:\r- Вход"}, // 9
    {DS("5-10,13-19"), 7, TEventSet{}, u"[07] \"ПАТРУЛЬ\"", u"Сообщение:\r- Патруль"}, // 10
    {DS("5-10,13-19"), 8, TEventSet{}, u"[08] \"ТИХАЯ ТРЕВОГА\"", u"Сообщение о действии под принуждением:\r- Тихая тревога"}, // 11
    {DS("5-10,13-19"), 9, TEventSet{}, u"[09] СЕРВИСНЫЕ", u"Сервисные события\r- Запуск\r- Начало обучения\r- Конец обучения\r- Изменение настроек\r- Добавлено ключей"}, // 12
    {DS("5-10,13-19"), 10, TEventSet{}, u"[10] КОНФИГУРАЦИЯ И СОСТОЯНИЕ", u"Сообщения о конфигурации и состоянии:\r- Конфигурация\r- Состояние\r- CCID-Sim карт"}, // 13
    {DS("5-10,13-19"), 11, TEventSet{}, u"[11] СБРОС", u"События о сброса:\r- Сброс реле"}, // 14
    {DS("5-10,13-19"), 12, TEventSet{}, u"[12] КАНАЛЫ СВЯЗИ", u"Информация о каналах связи:\r- Низкий GSM-сигнал\r- Активная Sim-карта"}, // 15
    {DS("5-10,13-19"), 13, TEventSet{}, u"[13] \"ДЕЖУРНЫЙ РЕЖИМ\"", u"Сообщение об исправности (периодическое):\r- Дежурный режим"}, // 16
    {TDeviceSet{}, 0, TEventSet{}, u"", u""}, // 17
});
// clang-format on

// Background of each group 1..13 (index 0 unused).
// clang-format off
constexpr auto Group_Back_Colors = std::to_array<TColor>({
    clWindow, 0xAAAAFF, 0xAAAAFF, 0x71FF71, 0xFFAAAA, 0xFFAAAA, 0xFFAAAA,
    0xFFAAAA, 0xAAAAFF, 0xFFFFBB, 0xFFFFBB, 0xFFFFBB, 0xFFFFBB, 0xFFFFBB,
});
// clang-format on

// Every group row has its colour, and every colour its group.
consteval bool Groups_Coloured() {
    // The closing row (code 0) and the presets (CodeAll and above) are skipped. Every other code
    // must index Group_Back_Colors, and its 14 entries allow exactly 13 group rows, because index
    // 0 is unused.
    std::size_t groups = 0;
    for (const R_NAME_Event& row : Rows) {
        if (row.Code == 0 || row.Code >= CodeAll) continue; // the closing row, presets
        if (row.Code >= Group_Back_Colors.size()) return false;
        ++groups;
    }
    return groups + 1 == Group_Back_Colors.size();
}
static_assert(Groups_Coloured());

constexpr int LastListedGroup = 15; // groups written out by Set_To_Text

int Current() {
    return u_DevCommand_Base::Get_Current_Device();
}

TEventSet Range(int first, int last) {
    TEventSet set;
    for (int g = first; g <= last; ++g)
        set.set(static_cast<std::size_t>(g));
    return set;
}

// A set as the 25-byte form holds it: members 200 and above do not exist there.
TEventSet Clip(const TEventSet& set) {
    // Built once, on first use.
    static const TEventSet mask = Range(0, EventSetLimit - 1);
    return set & mask;
}

bool Holds(const TEventSet& set, std::initializer_list<int> groups) {
    for (const int g : groups) {
        if (set.test(static_cast<std::size_t>(g))) return true;
    }
    return false;
}

// The n-th row (1-based) offered to the current device type.
const R_NAME_Event* Offered_Row(int n) {
    // The closing row has an empty device set, so it is never offered. On device 14 the offered
    // rows are presets 102 and 103's sibling 102 only, then every group except the fire group, 14
    // rows in all, so n = 3 gives the "[01]" row. An n outside 1..count gives null.
    const int device = Current();
    int seen = 0;
    for (const R_NAME_Event& row : Rows) {
        if (row.Devices.Matches(device) && ++seen == n) return &row;
    }
    return nullptr;
}

// The first row whose groups equal the set, offered to device (or to any when device < 0).
const R_NAME_Event* Find_Set(const TEventSet& set, int device) {
    // Group rows hold an empty Groups, so a non-empty set can only match a preset. Both callers
    // return before this for an empty set.
    for (const R_NAME_Event& row : Rows) {
        if ((device < 0 || row.Devices.Matches(device)) && row.Groups == set) return &row;
    }
    return nullptr;
}

// Groups 1..15 as ascending numbers, runs of two or more as first-last.
QString Groups_To_Text(const TEventSet& set) {
    // For {1,2,3,5,9,10} this gives "1-3,5,9-10", and g jumps to the end of each run. Bit 0 and
    // members above 15 are left out.
    QString text;
    for (int g = 1; g <= LastListedGroup; ++g) {
        if (!set.test(static_cast<std::size_t>(g))) continue;
        int last = g;
        while (last < LastListedGroup && set.test(static_cast<std::size_t>(last + 1)))
            ++last;
        if (!text.isEmpty()) text += u',';
        text += QString::number(g);
        if (last > g) text += u'-' % QString::number(last);
        g = last;
    }
    return text;
}

TColor Content_Color(const TEventSet& set) {
    // Picks the colour of the strongest group present: 1, 2 or 8 first, then 3, then any member
    // outside 9..14. For example, {4,9} gives 0xFFAAAA and {9,12} gives 0xFFFFBB.
    if (Holds(set, {1, 2, 8})) return 0xAAAAFF;
    if (set.test(3)) return 0x71FF71;
    if ((set & ~Range(9, 14)).any()) return 0xFFAAAA;
    return 0xFFFFBB;
}

} // namespace

// Device 14 gets 14 rows and device 5 gets 15, because only models 5..10 are offered the fire
// group.
int Get_Count() {
    const int device = Current();
    int count = 0;
    for (const R_NAME_Event& row : Rows)
        count += row.Devices.Matches(device) ? 1 : 0;
    return count;
}

quint8 Get_Code_By_Number(int n) {
    const R_NAME_Event* row = Offered_Row(n);
    return row ? row->Code : 0;
}

// Empty both for an n out of range and for a group row.
TEventSet Get_Set_By_Number(int n) {
    const R_NAME_Event* row = Offered_Row(n);
    return row ? row->Groups : TEventSet();
}

// Codes 102 and 103 share a name, but each is offered to a different range of models. A code not
// offered to the current model gives an empty string.
QString Get_Text_By_Code(int code) {
    const int device = Current();
    for (const R_NAME_Event& row : Rows) {
        if (row.Code == code && row.Devices.Matches(device))
            return CodeTable::Two_Part(row.Name, row.Hint);
    }
    return QString();
}

QString Set_To_Text(const TEventSet& set) {
    const TEventSet groups = Clip(set);
    if (groups.none()) return QStringLiteral("НЕТ СООБЩЕНИЙ");
    // Presets are recognised on every model, offered there or not.
    const R_NAME_Event* row = Find_Set(groups, -1);
    // {1,3,5} reads "СТАНДАРТНЫЕ:1,3,5" through preset 102, {1,4} reads "ПОЛЬЗОВАТЕЛЬСКИЙ:1,4",
    // and only the CodeAll preset drops the list.
    if (row && row->Code == CodeAll) return row->Name.toString();
    const QString name = row ? row->Name.toString() : QStringLiteral("ПОЛЬЗОВАТЕЛЬСКИЙ");
    return name % u':' % Groups_To_Text(groups);
}

TColor Get_Set_Color(const TEventSet& set) {
    const TEventSet groups = Clip(set);
    if (groups.none()) return clWindow;
    // Here the preset must be offered to the current model. On device 14, {1,2,3,5} misses preset
    // 103 and is coloured by content, which gives 0xAAAAFF for group 1.
    const R_NAME_Event* row = Find_Set(groups, Current());
    if (!row) return Content_Color(groups);
    if (row->Code == CodeAll) return 0x71FF71;
    return row->Code == CodeStandard ? 0xAAAAFF : 0xFFAAAA;
}

int Get_Set_Kind(const TEventSet& set) {
    const TEventSet groups = Clip(set);
    TEventSet full = Range(1, 13);
    // The match is exact, so on models 23 and 27 the set 1..13 without group 14 falls through to
    // the later tests.
    if (Current() == 23 || Current() == 27) full.set(14);
    if (groups == full) return 4;
    // The order decides the kind: {1,5} is 2, {1,3} is 3, and {4} is 5.
    if (Holds(groups, {5, 6, 7, 9, 10, 11, 12, 13, 14})) return 2;
    if (groups.test(3)) return 3;
    if (Holds(groups, {1, 2, 8})) return 1;
    return groups.test(4) ? 5 : 0;
}

TColor Get_Group_Back_Color(int group) {
    // Group 0, groups above 13 and negative numbers get clWindow.
    return group >= 1 && group < static_cast<int>(Group_Back_Colors.size())
               ? Group_Back_Colors[static_cast<std::size_t>(group)]
               : clWindow;
}

TColor Get_Group_Font_Color(int) {
    return clWindowText; // the same for every group
}

} // namespace Event
