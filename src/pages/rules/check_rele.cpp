#include "check_pages.h"

#include "comdeviceconfig.h"
#include "paramschema.h"
#include "rele.h"

// The relay page: the working time of every output, board and expanders.

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;

// Image rows of the relay-mode table whose outputs have no working time.
constexpr quint8 SmsControlRow = 2; // "управление SMS"
constexpr quint8 LockRow = 12;      // "ЗАМОК"

bool Has_Time(const Doc& doc, qint32 output) {
    const quint8 row = Rele::Get_Row_By_Value(doc.Get_Rele_Type_All(output));
    return row != SmsControlRow && row != LockRow;
}

} // namespace

int Check_Rele_Count(const Doc&) {
    return u_DevCommand_Base::Get_Rele_Last();
}

TCheckResult Check_Rele(const Doc& doc, const TCheckFacts&, int output) {
    const TLimits l = Limits_Of(doc, &Doc::Get_Rele_Delay_All_Limit);
    if (!Has_Time(doc, output) || !l.Outside(doc.Get_Rele_Delay_All(output))) return std::nullopt;
    // The text shows the board relays' limits; every model gives both the same numbers.
    const TLimits shown = Limits_Of(doc, &Doc::Get_Rele_Delay_Limit);
    return With_Default(
        At_Cell(Failure(QStringLiteral("Tab_Rele"), QStringLiteral("SG_Reles"),
                        QStringLiteral("Недопустимая величина времени работы реле."),
                        Range_Text(QStringLiteral("Время работы может быть задано в диапазоне "),
                                   shown.Min, shown.Max, QStringLiteral(" секунд"))),
                output, 2),
        l.Def, [output](Doc& d, qint32 v) { return d.Set_Rele_Delay_All(output, v); });
}

} // namespace Checks
