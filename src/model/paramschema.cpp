/*
 * Holds the parameter schema, one row per parameter and set of device types, and answers lookups
 * on it: which row a device type reads a parameter by, that row's limits, how string values are
 * checked and trimmed, and how many loops, relays, partitions, keys and expander slots the current
 * model has. Row lookups go through a table built once from the schema. The loop and relay counts
 * sit in file-level caches that stay until Reset_Count_Caches clears them, so that call has to
 * follow any change of the current device.
 */
#include "paramschema.h"

#include <algorithm>

namespace u_DevCommand_Base {

namespace {
// Each holds -1 until its Calc_ function first runs; the Get_ functions compute on -1 and
// otherwise return the stored value. Nothing here ties a stored value to the device it was
// computed for.
qint32 Cache_Shleif_Count = -1;
qint32 Cache_Shleif_Last = -1;
qint32 Cache_Rele_Count = -1;
qint32 Cache_Rele_Last = -1;

// Entry count of a row, with the two conventions the counts use for an unnumbered row.
qint32 RangeCount(ParamId::TParamId id, qint32 whenEqual) {
    // Always looked up for the current device; a missing row counts as 0 entries under either
    // convention.
    const TParamImage* row = Find_Param(id, DeviceCurrent);
    if (!row) return 0;
    // An unnumbered row: Shleif_Mode and Keys pass 0 here, so such a row counts no entries; Rele,
    // OK and EXT_Type pass 1, so it counts one.
    if (row->Last_Index == row->First_Index) return whenEqual;
    // A numbered row counts its inclusive index range: First_Index 5 and Last_Index 16 give 12.
    return row->Last_Index - row->First_Index + 1;
}

// clang-format off
constexpr auto Schema_Rows = std::to_array<TParamImage>({
    {DS("0"), 0, u"", 0, 0, ptNone, 0, 0, 0, ptNone, 0, 0, 0, u"Velmora-GSM ver3.0 rev.3"},
    {DS("0"), 1, u"Velmora", 0, 0, ptStrPlus, 0, 0, 0, ptNone, 0, 0, 0, u"; Версия устройства                          "},
    {DS("0"), 2, u"fe", 0, 0, ptNone, 0, 0, 0, ptNone, 0, 0, 0, u"; Команда разрешения чтения файла            "},
    {DS("33"), 3, u"vc", 0, 0, ptDig, -1, -1, 65535, ptNone, 0, 0, 0, u"; тип устройства                             "},
    {DS("21"), 3, u"vc", 0, 0, ptDig, 16, 17, 17, ptNone, 0, 0, 0, u"; тип устройства                             "},
    {DS("22"), 3, u"vc", 0, 0, ptDig, 21, 21, 28, ptNone, 0, 0, 0, u"; тип устройства                             "},
    {DS("23"), 3, u"vc", 0, 0, ptDig, 18, 18, 29, ptNone, 0, 0, 0, u"; тип устройства                             "},
    {DS("25"), 3, u"vc", 0, 0, ptDig, 19, 19, 19, ptNone, 0, 0, 0, u"; тип устройства                             "},
    {DS("26"), 3, u"vc", 0, 0, ptDig, 26, 26, 26, ptNone, 0, 0, 0, u"; тип устройства                             "},
    {DS("27"), 3, u"vc", 0, 0, ptDig, 20, 20, 20, ptNone, 0, 0, 0, u"; тип устройства                             "},
    {DS("2-3,5-10,12-19"), 3, u"vc", 0, 0, ptDig, 0, 0, 65535, ptNone, 0, 0, 0, u"; тип устройства                             "},
    {DS("2-3,5-10,12-19,21-23,25-27,29-31"), 5, u"ks", 1, 2, ptStrPlus, 0, 0, 0, ptNone, 0, 0, 0, u"; ключ шифрования файла                      "},
    {DS("2-3,5-10,12-19,21-23,25-27,29-31"), 6, u"!!", 0, 0, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Команда смены пароля                       "},
    {DS("2-3,5-10,12-19,21-23,25-27,29-31"), 7, u"oa", 0, 0, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Наименование прибора                       "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 8, u"ph", 1, 2, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Номера телефонов прибора                   "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 9, u"cm", 0, 0, ptDig, 1, 1, 2, ptDig, 1, 15, 120, u"; Режим выбора SIM карт                      "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 10, u"ms", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; Задание ведущей SIM-карты                  "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 11, u"ca", 0, 0, ptDig, 1, 3, 20, ptNone, 0, 0, 0, u"; Количество попыток отправки сообщений      "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 12, u"cb", 1, 2, ptDig, 0, 0, 48, ptStr, 0, 0, 0, u"; Параметры контроля баланса                 "},
    {DS("2-3,5-10,13-19"), 13, u"ct", 1, 2, ptDig, 1, 10, 255, ptNone, 0, 0, 0, u"; порог контроля баланса                     "},
    {DS("21-23,25-27"), 13, u"ct", 1, 2, ptDig, 1, 10, 32767, ptNone, 0, 0, 0, u"; порог контроля баланса                     "},
    {DS("5-10,12-19"), 14, u"fc", 0, 0, ptDig, 0, 0, 15, ptDig, 0, 0, 255, u"; // Периодичность и список каналов контроля "},
    {DS("2-3,5-10,12-19,21-23,29-31"), 15, u"ci", 0, 0, ptDig, 0, 1, 1, ptNone, 0, 0, 0, u"; постановка на охрану без связи по каналу IP или 18кГц"},
    {DS("2-3,5-10,13-19,21-23,25-27"), 16, u"lf", 0, 0, ptDig, 0, 1, 1, ptNone, 0, 0, 0, u"; разрешение создания LOG-файла              "},
    {DS("2-3,5-10,12-19,29-31"), 17, u"es", 0, 0, ptDig, 0, 1, 1, ptNone, 0, 0, 0, u"; Режим двойного снятия                      "},
    {DS("5-10,14-19"), 18, u"mc", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; тип основного канала (Ethernet/GPRS)       "},
    {DS("5-10,12-19,21-23,25-27,29-31"), 19, u"pr", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; определения сигнала перехода на резерв     "},
    {DS("5-10,14-19,21-23,25-27,29-31"), 20, u"al", 0, 0, ptDig, 0, 3, 5, ptNone, 0, 0, 0, u"; Чувствительность акселерометра             "},
    {DS("2-3,5-10,12-19,21-23,25-27"), 21, u"om", 0, 0, ptDig, 0, 24, 48, ptNone, 0, 0, 0, u"; Сообщение <дежурный режим>                 "},
    {DS("22-23,26-27"), 22, u"at", 1, 1, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; AT1 - тип GSM-антенны: 0-внутр.,1-внешн.   "},
    {DS("23"), 23, u"kb", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; KB - разрешение использования КТС на радиобрелке"},
    {DS("5-10"), 24, u"tu", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; TU - признак отключения проверки времени по GSM"},
    {DS("2-3,5-10,12-19,21-23,25-27,29-31"), 25, u"bv", 0, 0, ptDig, 0, 1, 4, ptNone, 0, 0, 0, u"; Уровень громкости сигнала зуммера          "},
    {DS("2-3,5-10,29-31"), 26, u"st", 0, 0, ptDig, 0, 90, 999, ptNone, 0, 0, 0, u"; Время работы сирены                        "},
    {DS("3,5,29"), 27, u"sz", 0, 0, ptDigPlus, 1, 1, 4, ptNone, 0, 0, 0, u"; список разделов сирены                     "},
    {DS("6,30"), 27, u"sz", 0, 0, ptDigPlus, 1, 1, 8, ptNone, 0, 0, 0, u"; список разделов сирены                     "},
    {DS("7-10,31"), 27, u"sz", 0, 0, ptDigPlus, 1, 1, 16, ptNone, 0, 0, 0, u"; список разделов сирены                     "},
    {DS("5-10,12-19,21-23,25-27,29-31"), 29, u"im", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; режим работы индикаторов прибора           "},
    {DS("2-3,5-10,12-19,21-23,25-27,29-31"), 30, u"el", 0, 0, ptDig, 1, 90, 999, ptNone, 0, 0, 0, u"; Время работы внешнего  индикатора          "},
    {DS("5-10,13-19"), 31, u"ed", 0, 0, ptDig, 0, 0, 180, ptNone, 0, 0, 0, u"; время до выключения внешнего  индикатора   "},
    {DS("3,5,12-16,21-23,25-27"), 32, u"ez", 0, 0, ptDig, 1, 1, 4, ptNone, 0, 0, 0, u"; Привязка внешнего индикатора к разделу 1..4"},
    {DS("6,30"), 32, u"ez", 0, 0, ptDig, 1, 1, 8, ptNone, 0, 0, 0, u"; Привязка внешнего индикатора к разделу 1..8"},
    {DS("7-10,17-19,31,33"), 32, u"ez", 0, 0, ptDig, 1, 1, 16, ptNone, 0, 0, 0, u"; Привязка внешнего индикатора к разделу 1..16"},
    {DS("21-23,25-27"), 34, u"km", 0, 0, ptDig, 0, 0, 999, ptNone, 0, 0, 0, u"; время до автосброса индикации памяти КТС   "},
    {DS("5-10"), 35, u"ti", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; режим отображения на клавиатуре (*0-шлейфы, 1-разделы"},
    {DS("2-3,5,8,12-19,21-23,25-27"), 44, u"la", 1, 4, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Имя ШЛ (4 шл)                              "},
    {DS("6,9,30"), 44, u"la", 1, 8, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Имя ШЛ (8 шл)                              "},
    {DS("7,10,31"), 44, u"la", 1, 16, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Имя ШЛ (16 шл)                             "},
    {DS("17-19"), 51, u"lb", 5, 128, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Имя ШЛ (5-128 шл)                          "},
    {DS("8"), 51, u"lb", 5, 64, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Имя ШЛ (5-64 шл)                           "},
    {DS("9"), 51, u"lb", 9, 64, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Имя ШЛ (9-64 шл)                           "},
    {DS("10"), 51, u"lb", 17, 64, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Имя ШЛ (17-64 шл)                          "},
    {DS("2-3,12-19,21-23,25-27"), 45, u"lm", 1, 4, ptDig, 1, 7, 16, ptDig, 0, 90, 180, u"; Режим работы ШЛ (4 шл)                     "},
    {DS("5,8"), 45, u"lm", 1, 4, ptDig, 1, 7, 18, ptDig, 0, 90, 180, u"; Режим работы ШЛ (4 шл)                     "},
    {DS("30"), 45, u"lm", 1, 8, ptDig, 1, 7, 16, ptDig, 0, 90, 180, u"; Режим работы ШЛ (8 шл)                     "},
    {DS("6,9"), 45, u"lm", 1, 8, ptDig, 1, 7, 18, ptDig, 0, 90, 180, u"; Режим работы ШЛ (8 шл)                     "},
    {DS("31,33"), 45, u"lm", 1, 16, ptDig, 1, 7, 16, ptDig, 0, 90, 180, u"; Режим работы ШЛ (16 шл)                    "},
    {DS("7,10"), 45, u"lm", 1, 16, ptDig, 1, 7, 18, ptDig, 0, 90, 180, u"; Режим работы ШЛ (16 шл)                    "},
    {DS("17-19,33"), 52, u"lr", 5, 128, ptDig, 1, 7, 16, ptDig, 0, 90, 180, u"; Режим работы ШЛ ОРСЕ (5-128 шл)            "},
    {DS("8"), 52, u"lr", 5, 64, ptDig, 1, 7, 18, ptDig, 0, 90, 180, u"; Режим работы ШЛ ОРСЕ (5-164 шл)            "},
    {DS("9"), 52, u"lr", 9, 64, ptDig, 1, 7, 18, ptDig, 0, 90, 180, u"; Режим работы ШЛ ОРСЕ (9-64 шл)             "},
    {DS("10"), 52, u"lr", 17, 64, ptDig, 1, 7, 18, ptDig, 0, 90, 180, u"; Режим работы ШЛ ОРСЕ (17-64 шл)            "},
    {DS("17-19"), 53, u"", 5, 128, ptDig, 1, 0, 31, ptDig, 0, 0, 128, u"; привязки шлейфа к расширителям ОРСЕ        "},
    {DS("8"), 53, u"", 5, 64, ptDig, 1, 0, 31, ptDig, 0, 0, 128, u"; привязки шлейфа к расширителям ОРСЕ        "},
    {DS("9"), 53, u"", 9, 64, ptDig, 1, 0, 31, ptDig, 0, 0, 128, u"; привязки шлейфа к расширителям ОРСЕ        "},
    {DS("10"), 53, u"", 17, 64, ptDig, 1, 0, 31, ptDig, 0, 0, 128, u"; привязки шлейфа к расширителям ОРСЕ        "},
    {DS("17-19"), 46, u"yz", 1, 128, ptDig, 0, 1, 16, ptNone, 0, 0, 0, u"; привязка шлейфа к разделу (128 шл.)        "},
    {DS("8-10"), 46, u"yz", 1, 64, ptDig, 0, 1, 16, ptNone, 0, 0, 0, u"; привязка шлейфа к разделу (64 шл.)         "},
    {DS("3,5,12-16,21-23,25-27"), 47, u"zn", 1, 4, ptDigPlus, 1, 1, 4, ptNone, 0, 0, 0, u"; Распределение шлейфов по разделам (4 шл.)  "},
    {DS("6,30"), 47, u"zn", 1, 8, ptDigPlus, 1, 1, 8, ptNone, 0, 0, 0, u"; Распределение шлейфов по разделам (8 шл.)  "},
    {DS("7,31"), 47, u"zn", 1, 16, ptDigPlus, 1, 1, 16, ptNone, 0, 0, 0, u"; Распределение шлейфов по разделам (16 шл.) "},
    {DS("2-3,5-7,12-16,21-23"), 48, u"xo", 0, 0, ptDig, 1, 90, 180, ptNone, 0, 0, 0, u"; Задержка на выход                          "},
    {DS("30"), 48, u"xo", 1, 8, ptDig, 1, 90, 180, ptNone, 0, 0, 0, u"; Задержка на выход 8 шл.                    "},
    {DS("8-10,17-19,31"), 48, u"xo", 1, 16, ptDig, 1, 90, 180, ptNone, 0, 0, 0, u"; Задержка на выход 16 шл.                   "},
    {DS("2-3,5-10,12-19,21-23,29-31"), 49, u"lc", 0, 0, ptDig, 0, 0, 9, ptNone, 0, 0, 0, u"; Число повторов тревог по шлейфу            "},
    {DS("2-3,5-10,12-19,21-23,29-31"), 50, u"em", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; Разрешение формирования сообщения \"Вход\"   "},
    {DS("23,27"), 55, u"yp", 1, 10, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; Задание наличия привязки р.брелка к польз. "},
    {DS("12-19"), 56, u"rm", 0, 0, ptDig, 1, 0, 10, ptDig, 1, 90, 999, u"; Режим работы реле 0                        "},
    {DS("2-3,29-31,33"), 56, u"rm", 1, 4, ptDig, 1, 0, 10, ptDig, 1, 90, 999, u"; Режим работы реле 4                        "},
    {DS("5-10"), 56, u"rm", 1, 4, ptDig, 1, 0, 14, ptDig, 1, 90, 999, u"; Режим работы реле 4                        "},
    {DS("17-19"), 65, u"oo", 2, 17, ptDig, 1, 0, 10, ptDig, 1, 90, 999, u"; Режим работы выходов управления 2-17       "},
    {DS("8-10"), 65, u"oo", 5, 16, ptDig, 1, 0, 14, ptDig, 1, 90, 999, u"; Режим работы выходов управления 5-16       "},
    {DS("12-16"), 57, u"rz", 0, 0, ptDigPlus, 1, 1, 4, ptNone, 0, 0, 0, u"; Привязка реле к разделам 1-4               "},
    {DS("3,5,29"), 57, u"rz", 1, 4, ptDigPlus, 1, 1, 4, ptNone, 0, 0, 0, u"; Привязка реле к разделам 4-4               "},
    {DS("6,30"), 57, u"rz", 1, 4, ptDigPlus, 1, 1, 8, ptNone, 0, 0, 0, u"; Привязка реле к разделам 4-8               "},
    {DS("7-10,31"), 57, u"rz", 1, 4, ptDigPlus, 1, 1, 16, ptNone, 0, 0, 0, u"; Привязка реле к разделам 4-16              "},
    {DS("17-19"), 57, u"rz", 0, 0, ptDigPlus, 1, 1, 16, ptNone, 0, 0, 0, u"; Привязка реле к разделам 1-16              "},
    {DS("17-19"), 66, u"oq", 2, 17, ptDigPlus, 1, 1, 16, ptNone, 0, 0, 0, u"; Привязка выходов управления к разделам 2-17, 16"},
    {DS("8-10"), 66, u"oq", 5, 16, ptDigPlus, 1, 1, 16, ptNone, 0, 0, 0, u"; Привязка выходов управления к разделам 5-16, 16"},
    {DS("17-19"), 67, u"", 2, 17, ptDig, 1, 0, 31, ptDig, 2, 0, 14, u"; привязки реле к расширителям               "},
    {DS("8-10,19"), 67, u"", 5, 16, ptDig, 1, 0, 31, ptDig, 2, 0, 14, u"; привязки реле к расширителям               "},
    {DS("2-3,5-10,12-19,29-31"), 58, u"br", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; Срабатывания реле по шлейфам КТС           "},
    {DS("2-3,5-10,12-19,29-31"), 59, u"tb", 0, 0, ptDig, 0, 1, 1, ptNone, 0, 0, 0, u"; Разрешение сработки реле при взломе        "},
    {DS("2-3,5-10,12-19,21-23,25-27,29-31"), 68, u"ua", 1, 250, ptStr, 0, 0, 0, ptStr, 0, 0, 0, u"; Ключи и пользователи                       "},
    {DS("3,5,12-16,21-23,25-27"), 69, u"uz", 1, 250, ptDigPlus, 1, 1, 4, ptNone, 0, 0, 0, u"; Привязка ключей к разделам 4 шл.           "},
    {DS("6,30"), 69, u"uz", 1, 250, ptDigPlus, 1, 1, 8, ptNone, 0, 0, 0, u"; Привязка ключей к разделам 8 шл.           "},
    {DS("7-10,17-19,31,33"), 69, u"uz", 1, 250, ptDigPlus, 1, 1, 16, ptNone, 0, 0, 0, u"; Привязка ключей к разделам 16 шт.          "},
    {DS("2,5-10,12-19,21-23,25-27"), 70, u"ow", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; Режим поддерживаемых устройств 1-Wire      "},
    {DS("2,5-10,12-19,21-23,25-27"), 71, u"os", 1, 1, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Секретный ключ устройств 1-Wire            "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 72, u"sn", 1, 9, ptDig, 0, 0, 8, ptStr, 0, 0, 0, u"; Телефоны для отправки SMS                  "},
    {DS("5,13-16"), 73, u"so", 1, 9, ptDigPlus, 1, 1, 15, ptDigPlus, 1, 1, 4, u"; Привязка SMS к наборам событий и разделам  "},
    {DS("6"), 73, u"so", 1, 9, ptDigPlus, 1, 1, 15, ptDigPlus, 1, 1, 8, u"; Привязка SMS к наборам событий и разделам  "},
    {DS("7-10,17-19"), 73, u"so", 1, 9, ptDigPlus, 1, 1, 15, ptDigPlus, 1, 1, 16, u"; Привязка SMS к наборам событий и разделам  "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 74, u"su", 1, 9, ptDigPlus, 1, 0, 250, ptStr, 0, 0, 0, u"; Телефоны для отправки SMS по ключам        "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 75, u"sg", 0, 0, ptDig, 0, 1, 1, ptNone, 0, 0, 0, u"; Режим дублирования SMS канала GPRS/CSD     "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 76, u"sk", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; Выбор кодировки SMS                        "},
    {DS("25-27"), 78, u"rc", 0, 0, ptDig, 0, 1, 1, ptNone, 0, 0, 0, u"; управления при помощи SMS OFF|ON           "},
    {DS("2-3,5-10,13-19,21-23"), 78, u"rc", 0, 0, ptDig, 0, 2, 2, ptNone, 0, 0, 0, u"; управления при помощи SMS OFF|LOCK|FULL    "},
    {DS("2-3,5-10,13-18,21-23,25-27"), 79, u"dn", 1, 9, ptDig, 0, 0, 7, ptStr, 0, 0, 0, u"; Телефоны для дозвона по каналу данных      "},
    {DS("2-3,5-10,13-18,21-23,25-27"), 80, u"dp", 0, 0, ptDig, 0, 0, 4, ptDig, 0, 1, 1, u"; Тип протокола для дозвона с соединением    "},
    {DS("2-3,5-10,13-18,21-23,25-27"), 81, u"ds", 0, 0, ptDig, 0, 0, 2, ptNone, 0, 0, 0, u"; Режим передачи сообщений с соединением     "},
    {DS("2-3,5-10,13-19,21-23,25-27,33"), 86, u"sm", 0, 0, ptDig, 0, 0, 4, ptNone, 0, 0, 0, u"; Режим отправки сообщений                   "},
    {DS("2-3,5-10,13-19,21-23,25-27,33"), 88, u"ga", 1, 2, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; APN-серверы, логины и пароли для GPRS      "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 89, u"gl", 1, 2, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Логины для GPRS                            "},
    {DS("2-3,5-10,13-19,21-23,25-27"), 90, u"gp", 1, 2, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Пароли для GPRS                            "},
    {DS("2-3,13,21-23,25-27"), 91, u"gs", 1, 6, ptStr, 0, 0, 0, ptDig, 1, 10001, 65535, u"; IP-адрес и порт пульта для GPRS            "},
    {DS("5-10,14-19"), 91, u"gs", 1, 9, ptStr, 0, 0, 0, ptDig, 1, 10001, 65535, u"; IP-адрес и порт пульта для GPRS            "},
    {DS("12"), 91, u"gs", 7, 9, ptStr, 0, 0, 0, ptDig, 1, 10001, 65535, u"; IP-адрес и порт пульта для GPRS            "},
    {DS("2-3,5-10,12-19,21-23,25-27"), 82, u"gi", 0, 0, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Идентификатор для IP                       "},
    {DS("2-3,5-10,12-19,21-23,25-27"), 83, u"gk", 1, 4, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; Ключ шифрации для IP                       "},
    {DS("2-3,5-10,12-19,21-23,25-27"), 84, u"gd", 0, 0, ptDig, 10, 20, 900, ptDig, 10, 20, 900, u"; Периоды передачи дежурных режимов для GPRS "},
    {DS("2-3,5-10,12-19,21-23,25-27"), 85, u"gt", 0, 0, ptDig, 2, 7, 60, ptDig, 1, 4, 100, u"; Время ожидания и число неответов для GPRS  "},
    {DS("5-10,12,14-19,33"), 92, u"ie", 0, 0, ptDig, 0, 0, 2, ptNone, 0, 0, 0, u"; разрешение работать по LAN                 "},
    {DS("5-10,12,14-19"), 93, u"ip", 1, 4, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; IP-адрес и порт пульта для LAN             "},
    {DS("5-10,12,14-19"), 94, u"ma", 0, 0, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; отображение MAC-адреса устройства          "},
    {DS("16,18"), 95, u"mb", 0, 0, ptStr, 0, 0, 0, ptNone, 0, 0, 0, u"; отображение MAC-адреса устройства WiFi     "},
    {DS("16,18,33"), 96, u"ws", 0, 0, ptStrPlus, 0, 0, 0, ptNone, 0, 0, 0, u"; отображение имени WiFi сети                "},
    {DS("16,18"), 97, u"wk", 0, 0, ptStrPlus, 0, 0, 0, ptNone, 0, 0, 0, u"; отображение пароля WiFi сети               "},
    {DS("8-10,17-19,33"), 37, u"rl", 1, 31, ptDig, 0, 0, 11, ptStrPlus, 0, 0, 0, u"; типы расширителей и версия ПО              "},
    {DS("8-10,17-19"), 38, u"ra", 1, 31, ptDig, 0, 0, 16, ptDig, 0, 0, 128, u"; число шлейфов или 0 и начальный шлейф      "},
    {DS("8-10,17-19"), 39, u"rk", 1, 31, ptDig, 0, 0, 16, ptDigPlus, 0, 0, 16, u"; номер раздела привязки, список разделов управления"},
    {DS("8-10,17-19"), 40, u"ru", 1, 31, ptDig, 0, 0, 2, ptDig, 0, 0, 61, u"; режим работы расширителя клавиатур: 0-шлейфы раздела, 1-разделы, 2-шлейфы подряд"},
    {DS("8-10,17-19"), 41, u"rb", 1, 31, ptDig, 0, 0, 16, ptDig, 0, 0, 16, u"; число реле, стартовый номер канала управления"},
    {DS("5-10,12-19,21-23,25-27"), 98, u"ha", 0, 0, ptDig, 0, 0, 1, ptNone, 0, 0, 0, u"; разрешение автоматического поиска обновлений"},
    {DS("5-10,12-19,21-23,25-27"), 99, u"hs", 0, 0, ptStrPlus, 0, 0, 0, ptNone, 0, 0, 0, u"; адрес сайта для поиска обновлений          "},
    {DS(""), 100, u"", 0, 0, ptNone, 0, 0, 0, ptNone, 0, 0, 0, u""},
});
// clang-format on

// Every row but the last names its models and an id below the count; the last is the empty
// end row.
constexpr bool Only_The_Last_Row_Empty() {
    // Stops one short of the end so that the end row is checked by the return below instead; a row
    // with an empty device set or an id not below ParamIdCount fails the build.
    for (std::size_t row = 0; row + 1 < Schema_Rows.size(); ++row)
        if (Schema_Rows[row].Devices.IsEmpty() || Schema_Rows[row].Id >= ParamIdCount) return false;
    return Schema_Rows.back().Id == ParamId::Schema_End && Schema_Rows.back().Devices.IsEmpty();
}
// Fails the build when a row is added with no devices or with an id the tables cannot hold, or
// when the end row is moved or given devices.
static_assert(Only_The_Last_Row_Empty());

} // namespace

// A view over the constexpr array: row numbers returned by Find_Param_Row index into it, and they
// hold for the whole run, as the schema never changes.
const std::span<const TParamImage> Param_Images = Schema_Rows;

namespace {

// The slow path for device types or ids outside the table: walks the rows top down and returns the
// first whose id and device set match, or -1, so where two rows of one id match a device, the
// earlier one decides.
int ScanParamRow(int id, int device) {
    for (int row = 0; row < static_cast<int>(Param_Images.size()); ++row) {
        const TParamImage& p = Param_Images[row];
        if (p.Id == id && p.Devices.Matches(device)) return row;
    }
    return -1;
}

// The schema never changes: the row of every device type 0..39 and id is looked up once.
constexpr int TableDevices = 40;
using RowTable = std::array<std::array<qint16, ParamIdCount>, TableDevices>;

// In one pass over the schema, the first row of each id winning as in ScanParamRow: the
// table is made at the start, before the window's first frame.
const RowTable& RowsByDevice() {
    // Built on the first call and kept for the whole run; every later call returns the same table.
    static const RowTable table = [] {
        RowTable t;
        // Every slot starts at -1, the no-row answer that Find_Param_Row passes on.
        for (auto& device : t)
            device.fill(-1);
        // Rows are scanned in order and a slot is filled only while it still holds -1, so the
        // first match wins, as in ScanParamRow: device 19 matches both Rele_Extender rows, the one
        // listed for 17-19 and the later one for 8-10,19, and keeps the first.
        for (int row = 0; row < static_cast<int>(Param_Images.size()); ++row) {
            const TParamImage& p = Param_Images[row];
            // Rows whose id has no column are skipped here; Find_Param_Row sends such ids to the
            // scan anyway.
            if (p.Id >= ParamIdCount) continue;
            for (int d = 0; d < TableDevices; ++d)
                if (t[d][p.Id] < 0 && p.Devices.Matches(d)) t[d][p.Id] = static_cast<qint16>(row);
        }
        return t;
    }();
    return table;
}

} // namespace

int Find_Param_Row(int id, int device) {
    // DeviceCurrent is resolved first, so the table and the scan only ever see a concrete device
    // type.
    if (device == DeviceCurrent) device = Get_Current_Device();
    // For a device from 0 to 39 and an id below ParamIdCount the answer is one array read;
    // anything else falls back to the linear scan, which returns -1 when no row matches.
    if (device >= 0 && device < TableDevices && id >= 0 && id < ParamIdCount)
        return RowsByDevice()[device][id];
    return ScanParamRow(id, device);
}

const TParamImage* Find_Param(int id, int device) {
    const int row = Find_Param_Row(id, device);
    // The pointer is into Param_Images, which lasts the whole run; nullptr means the device has no
    // such parameter.
    return row < 0 ? nullptr : &Param_Images[row];
}

// Tells whether a string value can be written as it stands: number types always fit, both string
// types reject CR, LF, NUL and '$', and ptStr also rejects '.' and ';'. So "a.b" fits a ptStrPlus
// parameter but not a ptStr one.
bool Text_Fits(TParamType type, QStringView text) {
    const auto ends = [type](QChar c) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\0' || u == u'$') return true;
        return type == ptStr && (u == u'.' || u == u';');
    };
    if (type != ptStr && type != ptStrPlus) return true;
    return std::none_of(text.begin(), text.end(), ends);
}

// Only the WiFi network name and password keep their trailing blanks; both are ptStrPlus rows in
// the schema, so the check matters only for that type.
bool Keeps_Trailing_Blanks(int id) {
    return id == ParamId::WiFi_Name || id == ParamId::WiFi_Pass;
}

// Trims a value the way reading it back would: ptStr loses leading and trailing blanks, ptStrPlus
// only trailing ones unless its id keeps them, and other types come back as they are. Only U+0020
// counts as a blank. With "  ab  ", ptStr gives "ab", ptStrPlus gives "  ab", and ptStrPlus for
// WiFi_Name leaves it unchanged.
QString Text_As_Read(TParamType type, int id, const QString& text) {
    const bool tail = type == ptStr || (type == ptStrPlus && !Keeps_Trailing_Blanks(id));
    qsizetype from = 0;
    qsizetype to = text.size();
    if (type == ptStr) {
        while (from < to && text.at(from) == u' ')
            ++from;
    }
    // The to > from bound stops at the first kept character, so an all-blank ptStr value ends as
    // an empty string and never crosses from.
    while (tail && to > from && text.at(to - 1) == u' ')
        --to;
    // When nothing was trimmed the argument itself is returned, so the common case builds no
    // substring.
    return from == 0 && to == text.size() ? text : text.mid(from, to - from);
}

// which picks 0 for the minimum, 1 for the default and 2 for the maximum of column 1 or 2 of the
// current device's row; a missing row, a which outside 0 to 2 or any other column returns 0.
qint32 Get_Param_Limit(ParamId::TParamId id, int column, int which) {
    const TParamImage* row = Find_Param(id, DeviceCurrent);
    if (!row || which < 0 || which > 2) return 0;
    if (column == 1) return which == 0 ? row->Min1 : which == 1 ? row->Def1 : row->Max1;
    if (column == 2) return which == 0 ? row->Min2 : which == 1 ? row->Def2 : row->Max2;
    return 0;
}

// Loop count from the Shleif_Mode row's index range, 0 when the row is missing or unnumbered; the
// result is stored, so calling this after a device change also refreshes what Get_Shleif_Count
// returns.
qint32 Calc_Shleif_Count() {
    Cache_Shleif_Count = RangeCount(ParamId::Shleif_Mode, 0);
    return Cache_Shleif_Count;
}

// A stored value, even one from an earlier device, is returned as it stands.
qint32 Get_Shleif_Count() {
    return Cache_Shleif_Count >= 0 ? Cache_Shleif_Count : Calc_Shleif_Count();
}

// The highest loop number: the Last_Index of a numbered Shleif_Mode_Ext row, which reaches past
// the board's own loops, else the board's loop count. A Shleif_Mode_Ext row ending at 128 gives
// 128; without one, a Shleif_Mode row from 1 to 4 gives 4. It calls Calc_Shleif_Count, not the
// Get_ form, so both caches are refreshed.
qint32 Calc_Shleif_Last() {
    const TParamImage* row = Find_Param(ParamId::Shleif_Mode_Ext, DeviceCurrent);
    if (row && row->Last_Index != row->First_Index)
        Cache_Shleif_Last = row->Last_Index;
    else
        Cache_Shleif_Last = Calc_Shleif_Count();
    return Cache_Shleif_Last;
}

qint32 Get_Shleif_Last() {
    return Cache_Shleif_Last >= 0 ? Cache_Shleif_Last : Calc_Shleif_Last();
}

// Reads the value limits Min1 to Max1 of the Key_Parts row, not its index range: partition values
// from 1 to 16 mean 16 partitions. Equal limits and a missing row both give 0, and nothing is
// stored, so every call follows the current device.
qint32 Get_Part_Count() {
    const TParamImage* row = Find_Param(ParamId::Key_Parts, DeviceCurrent);
    if (!row || row->Max1 == row->Min1) return 0;
    return row->Max1 - row->Min1 + 1;
}

// Relay count from the Rele row, an unnumbered row counting as one relay and a missing one as
// none; stored like the loop count.
qint32 Calc_Rele_Count() {
    Cache_Rele_Count = RangeCount(ParamId::Rele, 1);
    return Cache_Rele_Count;
}

qint32 Get_Rele_Count() {
    return Cache_Rele_Count >= 0 ? Cache_Rele_Count : Calc_Rele_Count();
}

// The highest output number: the Last_Index of a numbered Rele_Ext row, else the relays plus the
// control outputs. The schema has no OK row, so Get_OK_Count gives 0 here, and a model with an
// unnumbered Rele row and no Rele_Ext row ends at 1.
qint32 Calc_Rele_Last() {
    const TParamImage* row = Find_Param(ParamId::Rele_Ext, DeviceCurrent);
    if (row && row->Last_Index != row->First_Index)
        Cache_Rele_Last = row->Last_Index;
    else
        Cache_Rele_Last = Calc_Rele_Count() + Get_OK_Count();
    return Cache_Rele_Last;
}

qint32 Get_Rele_Last() {
    return Cache_Rele_Last >= 0 ? Cache_Rele_Last : Calc_Rele_Last();
}

// Not stored: asks the schema on every call, with an unnumbered row counting as one output.
qint32 Get_OK_Count() {
    return RangeCount(ParamId::OK, 1);
}

// Expander slots from the EXT_Type row: its index range when numbered, one when unnumbered, none
// when missing; Has_Expanders asks only whether the row exists.
qint32 Get_EXT_Slot_Count() {
    return RangeCount(ParamId::EXT_Type, 1);
}

// Key count from the Keys row, 0 for a missing or unnumbered row; a row numbered 1 to 250 gives
// 250.
qint32 Get_Key_Count() {
    return RangeCount(ParamId::Keys, 0);
}

// Puts all four caches back to -1, so the next Get_ call computes them for whatever device is then
// current; the partition, control-output, slot and key counts need no reset, as they are never
// stored.
void Reset_Count_Caches() {
    Cache_Shleif_Count = -1;
    Cache_Shleif_Last = -1;
    Cache_Rele_Count = -1;
    Cache_Rele_Last = -1;
}

} // namespace u_DevCommand_Base
