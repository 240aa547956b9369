/*
 * Rights of a user key or code, held as one TCodeTable. Images gives each row its value, texts and
 * colours, and Avail says which models are offered which row and in what list order. The table
 * serves the lookups that VELMORA_CODE_TABLE_LOOKUPS builds and Get_Short_Name, which reads a
 * row's cell text directly.
 */
#include "keys.h"

using CodeTable::R_Avail;
using u_DevCommand_Base::DS;
using u_DevCommand_Base::TDeviceSet;

namespace Keys {

namespace {

// clang-format off
constexpr auto Images = std::to_array<R_Key_Image>({
    {0, u"  Постановка/снятие  ", u"?????????????????", u"", clWindowText, clWindow}, // 0
    {0, u"Постановка/Снятие", u"Пользователь имеет права на постановку и снятие с охраны", u"Постановка/Снятие", clWindowText, 0x71FF71}, // 1
    {1, u"Принуждение", u"При наборе кода/поднесении ключа формируется сообщение о взятии/снятии под принуждением", u"Принуждение", clWindowText, 0xAAAAFF}, // 2
    {2, u"Патруль", u"При наборе кода/поднесении ключа формируется сообщение \"ПАТРУЛЬ\"", u"Патруль", clWindowText, 0xFFAAAA}, // 3
    {0, u"Сброс КТС", u"Пользователь имеет права на сброс индикации памяти тревог", u"Сброс КТС", clWindowText, 0xAAAAFF}, // 4
    {3, u"Импульс", u"При наборе кода/поднесении ключа включается реле с типом \"Импульс\"", u"Импульс", clWindowText, 0xFFDDDD}, // 5
    {4, u"Сервис", u"При наборе кода, с последующим вводом * и номера шлейфа,\rуказанный шлейф переводится в блокированный режим работы\rили возвращается в рабочее состояние", u"Сервис", clWindowText, 0x96FFFF}, // 6
});

// Row 3 has two entries for different models, and models 25-27 get row 4 before row 3. Models 5-10
// also get rows 5 and 6 after rows 1, 2 and 3.
constexpr auto Avail = std::to_array<R_Avail>({
    {DS("2-3,5-10,12-19,21-23,29-31"), 1}, // 1
    {DS("2-3,5-10,12-19,21-23,29-31"), 2}, // 2
    {DS("2-3,5-10,12-19,21-23,29-31"), 3}, // 3
    {DS("25-27"), 4}, // 4
    {DS("25-27"), 3}, // 5
    {DS("5-10"), 5}, // 6
    {DS("5-10"), 6}, // 7
});
// clang-format on

static_assert(CodeTable::Rows_Valid(Images, Avail));
static_assert(CodeTable::Rows_Offered(Images, Avail));

constexpr CodeTable::TCodeTable<R_Key_Image> Table(Images, Avail);

} // namespace

VELMORA_CODE_TABLE_LOOKUPS(Table)

QString Get_Short_Name(int row) {
    // A row with no image gives an empty cell text.
    const R_Key_Image* r = Table.Row(row);
    return r ? r->Short_Name.toString() : QString();
}

} // namespace Keys
