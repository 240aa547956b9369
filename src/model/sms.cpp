/*
 * Lists the SMS notification modes and which device types offer each. Every image row pairs a
 * stored value with a name, a hint and colours; the last row's value is 8, so a value is not its
 * row number. Both tables are checked at compile time and joined into one code table that answers
 * this namespace's lookups.
 */
#include "sms.h"

using CodeTable::R_Avail;
using u_DevCommand_Base::DS;
using u_DevCommand_Base::TDeviceSet;

namespace SMS {

namespace {

// clang-format off
constexpr auto Images = std::to_array<R_SMS_Image>({
    {0, u"НЕ ИСПОЛЬЗУЕТСЯ", u"Номер не используется", clWindowText, clWindow}, // 0
    {1, u"ТРЕВОЖНЫЕ", u"Передается сообщение при возникновении всех типов тревожных событий:\r(ТРЕВОГА, ВЗЛОМ, НЕИСПРАВНОСТЬ, ПОЖАР, ПОДБОР и т.п.)", clWindowText, 0xAAAAFF}, // 1
    {2, u"ТРЕВОЖНЫЕ+СЛУЖЕБНЫЕ", u"Передается сообщение при возникновении тревожных,\rа также служебных  событий (ЗАПУСК, ОБУЧЕНИЕ, ПАТРУЛЬ и т.п.)", clWindowText, 0xFFAAAA}, // 2
    {3, u"ТРЕВОЖНЫЕ+ВЗЯТИЯ/СНЯТИЯ", u"Передается сообщение при возникновении тревожных событий,\rа также событий ВЗЯТИЯ и СНЯТИЯ с охраны", clWindowText, 0x71FF71}, // 3
    {4, u"ВСЕ", u"Передаются все сообщения при возникновении любых событий", clWindowText, 0xAAAAFF}, // 4
    {8, u"НИЗКИЙ БАЛАНС", u"Передается сообщение при выявлении снижения баланса\rсредств на счету ниже заданного порога", clWindowText, 0xFFAAAA}, // 5
});

// Types 25-27 are not offered the rows at image indexes 2 and 3, so those types see four modes.
constexpr auto Avail = std::to_array<R_Avail>({
    {DS("2-3,5-10,13-19,21-23,25-27"), 0}, // 1
    {DS("2-3,5-10,13-19,21-23,25-27"), 1}, // 2
    {DS("2-3,5-10,13-19,21-23"), 2}, // 3
    {DS("2-3,5-10,13-19,21-23"), 3}, // 4
    {DS("2-3,5-10,13-19,21-23,25-27"), 4}, // 5
    {DS("2-3,5-10,13-19,21-23,25-27"), 5}, // 6
});
// clang-format on

static_assert(CodeTable::Rows_Valid(Images, Avail));
static_assert(CodeTable::Rows_Offered(Images, Avail));

constexpr CodeTable::TCodeTable<R_SMS_Image> Table(Images, Avail);

} // namespace

VELMORA_CODE_TABLE_LOOKUPS(Table)

} // namespace SMS
