/*
 * Puts the control-output modes (value, name, hint text and two colours per row) into a CodeTable
 * built at compile time and answers lookups through it. The count and the number-to-row and
 * value-to-row lookups take the current device type; the text, value and colour lookups depend on
 * the row alone.
 */
#include "ok.h"

using CodeTable::R_Avail;
using u_DevCommand_Base::DS;
using u_DevCommand_Base::TDeviceSet;

namespace OK {

namespace {

// clang-format off
constexpr std::array<R_OK_Image, 11> Images = {{
    {0, u"", u"", clWindowText, clWindow}, // 0
    {0, u"выносной индикатор", u"OK упраяляет выносным индикатором\rВ состоянии \"Снят\" ОК ВЫКЛЮЧЕН.\rВ состоянии \"Взят\" OK ВКЛЮЧЕН заданное время после постановки.\rПри нарушении ОХРАННОГО шлейфа OK переключается", clWindowText, clWindow}, // 1
    {1, u"ТРАНСПАРАНТ(охрана)", u"OK постоянно ВЫКЛЮЧЕН.\rПри нарушении ОХРАННОГО шлейфа OK ВКЛЮЧАЕТСЯ\rНА ВСЁ ВРЕМЯ ТРЕВОГИ ПЛЮС УСТАНОВЛЕННОЕ ВРЕМЯ", clWindowText, 0x71FF71}, // 2
    {2, u"ЛАМПА(охрана)", u"В состоянии \"Снят\" ОК ВЫКЛЮЧЕН.\rВ состоянии \"Взят\" OK ВКЛЮЧЕН.\rПри нарушении ОХРАННОГО шлейфа\rOK ПЕРЕКЛЮЧАЕТСЯ с периодом 1 сек.)\rВСЁ ВРЕМЯ ТРЕВОГИ ПЛЮС УСТАНОВЛЕННОЕ ВРЕМЯ", clWindowText, 0x71FF71}, // 3
    {3, u"СИРЕНА-1(охрана)", u"ОК постоянно ВЫКЛЮЧЕН.\rПри нарушении ОХРАННОГО шлейфа ОК\rВКЛЮЧАЕТСЯ И ОСТАЕТСЯ ВКЛЮЧЕННЫМ ЗАДАННОЕ ВРЕМЯ.\rПри поднесении ключа (наборе кода) ОК выключается", clWindowText, 0x71FF71}, // 4
    {4, u"СИРЕНА-2(охрана)", u"ОК постоянно ВЫКЛЮЧЕН.\rПри нарушении ОХРАННОГО шлейфа ОК\rНАЧИНАЕТ ПЕРЕКЛЮЧАТЬСЯ (с периодом 2 сек)\rИ РАБОТАЕТ В ТАКОМ РЕЖИМЕ ЗАДАНОЕ ВРЕМЯ.\rПри поднесении ключа (наборе кода) ОК выключается", clWindowText, 0x71FF71}, // 5
    {5, u"ЗАМОК", u"В состоянии \"Снят\" OK ВЫКЛЮЧЕН.\rВ состоянии \"Взят\" OK ВКЛЮЧЕН.\rНа нарушение шлейфов или датчиков взлома OK не реагирует", clWindowText, 0xFFAAAA}, // 6
    {6, u"ТРАНСПАРАНТ(пожар)", u"OK постоянно ВЫКЛЮЧЕН.\rПри нарушении ОХРАННОГО шлейфа OK ВКЛЮЧАЕТСЯ\rНА ВСЁ ВРЕМЯ ТРЕВОГИ ПЛЮС УСТАНОВЛЕННОЕ ВРЕМЯ", clWindowText, 0xAAAAFF}, // 7
    {7, u"ЛАМПА(пожар)", u"В состоянии \"Снят\" ОК ВЫКЛЮЧЕН.\rВ состоянии \"Взят\" OK ВКЛЮЧЕН.\rПри нарушении ПОЖАРНОГО шлейфа\rOK ПЕРЕКЛЮЧАЕТСЯ с периодом 1 сек.)\rВСЁ ВРЕМЯ ТРЕВОГИ ПЛЮС УСТАНОВЛЕННОЕ ВРЕМЯ", clWindowText, 0xAAAAFF}, // 8
    {8, u"СИРЕНА-1(пожар)", u"ОК постоянно ВЫКЛЮЧЕН.\rПри нарушении ПОЖАРНОГО шлейфа ОК\rВКЛЮЧАЕТСЯ И ОСТАЕТСЯ ВКЛЮЧЕННЫМ ЗАДАННОЕ ВРЕМЯ.\rПри поднесении ключа (наборе кода) ОК выключается", clWindowText, 0xAAAAFF}, // 9
    {9, u"СИРЕНА-2(пожар)", u"ОК постоянно ВЫКЛЮЧЕН.\rПри нарушении ПОЖАРНОГО шлейфа ОК\rНАЧИНАЕТ ПЕРЕКЛЮЧАТЬСЯ (с периодом 2 сек)\rИ РАБОТАЕТ В ТАКОМ РЕЖИМЕ ЗАДАНОЕ ВРЕМЯ.\rПри поднесении ключа (наборе кода) ОК выключается", clWindowText, 0xAAAAFF}, // 10
}};

// One Avail entry per Images row, numbered 0 to 10 in order, each with an empty TDeviceSet; the
// trailing comments count from 1. The static_assert below fails the build when Rows_Valid rejects
// the two arrays together, so a new mode needs a row in both.
constexpr std::array<R_Avail, 11> Avail = {{
    {TDeviceSet{}, 0}, // 1
    {TDeviceSet{}, 1}, // 2
    {TDeviceSet{}, 2}, // 3
    {TDeviceSet{}, 3}, // 4
    {TDeviceSet{}, 4}, // 5
    {TDeviceSet{}, 5}, // 6
    {TDeviceSet{}, 6}, // 7
    {TDeviceSet{}, 7}, // 8
    {TDeviceSet{}, 8}, // 9
    {TDeviceSet{}, 9}, // 10
    {TDeviceSet{}, 10}, // 11
}};
// clang-format on

static_assert(CodeTable::Rows_Valid(Images, Avail));

// Built at compile time from both arrays; every accessor below goes through it.
constexpr CodeTable::TCodeTable<R_OK_Image> Table(Images, Avail);

// Read on every call rather than stored, so the device-dependent lookups follow a change of the
// current device.
int Current() {
    return u_DevCommand_Base::Get_Current_Device();
}

} // namespace

// The count is asked for the current device type, so it can differ from one model to the next.
int Get_Count() {
    return Table.Count(Current());
}

// Row-only lookup: the result does not depend on the device.
QString Get_Text(int row) {
    return Table.Text(row);
}

// Maps a number to a row for the current device type, as Get_Count counts them.
quint8 Get_Row_By_Number(int n) {
    return Table.Row_By_Number(n, Current());
}

// Images rows 0 and 1 both hold value 0, so the value alone does not tell those two rows apart.
quint8 Get_Row_By_Value(qint32 value) {
    return Table.Row_By_Value(value, Current());
}

qint32 Get_Value(int row) {
    return Table.Value(row);
}

TColor Get_Font_Color(int row) {
    return Table.Font_Color(row);
}

TColor Get_Back_Color(int row) {
    return Table.Back_Color(row);
}

} // namespace OK
