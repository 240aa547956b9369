#include "check_pages.h"

#include "check_range.h"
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

const TRangeRule& Delay_Rule() {
    static const TRangeRule rule = {
        .Get = Value<&Doc::Get_Rele_Delay_All>,
        .Set = Store<&Doc::Set_Rele_Delay_All>,
        .Limit = &Doc::Get_Rele_Delay_All_Limit,
        .Control = TControlId::SG_Reles,
        .Message = QStringLiteral("Недопустимая величина времени работы реле."),
        .Prefix = QStringLiteral("Время работы может быть задано в диапазоне "),
        .Unit = QStringLiteral(" секунд"),
        .Col = 2,
        .Applies = Has_Time,
        // The text shows the board relays' limits; every model gives both the same numbers.
        .Shown = &Doc::Get_Rele_Delay_Limit,
    };
    return rule;
}

} // namespace

int Check_Rele_Count(const Doc&) {
    return u_DevCommand_Base::Get_Rele_Last();
}

TCheckResult Check_Rele(const Doc& doc, const TCheckFacts&, int output) {
    return Check_Range(doc, Delay_Rule(), output);
}

} // namespace Checks
