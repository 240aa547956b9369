/*
 * Turns expander type codes and keypad display-mode codes into display text, slot colours and
 * start-number limits for the current device model. Both tables are searched through Find, which
 * returns the first row whose value matches and whose device set includes the current model, so a
 * code the model is not offered reads as absent. Colours and start limits are picked from fixed
 * value ranges and do not consult the tables.
 */
#include "extender.h"

#include "paramschema.h"

#include <QStringBuilder>

using u_DevCommand_Base::DS;
using u_DevCommand_Base::TDeviceSet;

namespace Extender {

namespace {

// clang-format off
constexpr auto Types = std::to_array<R_NAME_Type>({
    {DS("8-10,17-19"), 0, u"не подключен", u"расширитель не подключен"}, // 1
    {DS("8-10,17-19"), 1, u"Вельмо-9355", u"Вельмо-9355 (4 шлейфа)"}, // 2
    {DS("8-10,17-19"), 2, u"Вельмо-9356", u"Вельмо-9356 (8 шлейфов)"}, // 3
    {DS("8-10,17-19"), 3, u"Вельмо-9359", u"Вельмо-9359 (16 шлейфов)"}, // 4
    {DS("8-10,17-19"), 4, u"Вельмо-9658", u"Вельмо-9658 (4 реле)"}, // 5
    {DS("8-10,17-19"), 5, u"ТЛЗ Вельмо-4598", u"ТЛЗ Вельмо-4598 (4 шлейфа)"}, // 6
    {DS("8-10,17-19"), 6, u"ТЛЗ Вельмо-4592", u"ТЛЗ Вельмо-4592 (8 шлейфов)"}, // 7
    {DS("8-10,17-19"), 7, u"ТЛЗ Вельмо-4594", u"ТЛЗ Вельмо-4594 (16 шлейфов)"}, // 8
    {DS("8-10,17-19"), 8, u"ТЛЗ Кродас-4591", u"ТЛЗ Кродас-4591"}, // 9
    {DS("8-10,17-19"), 9, u"ТЛЗ Кродас-4593", u"ТЛЗ Кродас-4593"}, // 10
    {DS("8-10,17-19"), 10, u"Вельмо-8445 (RFID)", u"Вельмо-8445 (EmMarine)"}, // 11
    {DS("8-10,17-19"), 11, u"Вельмо-8446 (RFID)", u"Вельмо-8446 (Mifare)"}, // 12
    {TDeviceSet{}, -1, u"", u""}, // 13
});

constexpr auto Kbd_Modes = std::to_array<R_NAME_Type>({
    {DS("8-10,17-19"), 0, u"шл.рзд.", u"отображается состояние шлейфов выбранного раздела"}, // 1
    {DS("8-10,17-19"), 1, u"разделы", u"отображается состояние разделов"}, // 2
    {DS("8-10,17-19"), 2, u"шлейфы", u"отображаются шлейфы, начиная с заданного"}, // 3
});
// clang-format on

template <std::size_t N>
const R_NAME_Type* Find(const std::array<R_NAME_Type, N>& rows, qint32 value) {
    // Read at each lookup, so a row is judged against the model selected at the time of the call.
    const int device = u_DevCommand_Base::Get_Current_Device();
    for (const R_NAME_Type& row : rows) {
        // The first match wins; a later row with the same value is never reached.
        if (row.Value == value && row.Devices.Matches(device)) return &row;
    }
    return nullptr;
}

} // namespace

QString Get_Ext_Text(qint32 type, const QString& version) {
    const R_NAME_Type* row = Find(Types, type);
    if (!row) return QString();
    // With a version, the version goes after the name; for example type 1 with version "2" gives
    // "Вельмо-9355 (ver.2)|Вельмо-9355 (4 шлейфа)".
    if (version.isEmpty()) return CodeTable::Two_Part(row->Name, row->Hint);
    return row->Name % u" (ver." % version % u")|" % row->Hint;
}

TColor Get_Type_Color(qint32 type) {
    // Types 0 and 4, and any value outside 0..11, fall through to clWindow.
    if (type >= 1 && type <= 3) return 0xFFAAAA;  // loop expanders of the own bus
    if (type >= 5 && type <= 11) return 0x71FF71; // bus units and card readers
    return clWindow;
}

QString Get_Type_Text(qint32 mode) {
    const R_NAME_Type* row = Find(Kbd_Modes, mode);
    // A mode the model is not offered reads as a text like that of mode 0.
    return row ? CodeTable::Two_Part(row->Name, row->Hint)
               : QStringLiteral("шл.рзд.|Отображаются шлейфы выбранного раздела");
}

// Types 10 and 11, type 0 and any unknown value have no start number and get 0.
qint32 Get_Start_Max(qint32 type) {
    // The first loop, relay or keyboard item is value 2 of each.
    if (type >= 1 && type <= 3)
        return u_DevCommand_Base::Get_Param_Limit(ParamId::EXT_Shleifs, 2, 2);
    if (type == 4) return u_DevCommand_Base::Get_Param_Limit(ParamId::EXT_Reles, 2, 2);
    if (type >= 5 && type <= 9)
        return u_DevCommand_Base::Get_Param_Limit(ParamId::EXT_KbdMode, 2, 2);
    return 0;
}

} // namespace Extender
