#include "check_rows.h"

#include "comdeviceconfig.h"

namespace Checks {

namespace {

// Row of item in the hiding table, or 0 when that row shows another item.
qint32 Shown_Row(const T_ComDevice_Config& doc, TRowMap map, qint32 item) {
    if (map == TRowMap::Loop) {
        const qint32 row = doc.Get_Shleif_Row(item);
        return doc.Get_Shleif_By_Row(row) == item ? row : 0;
    }
    const qint32 row = doc.Get_Rele_Row(item);
    return doc.Get_Rele_By_Row(row) == item ? row : 0;
}

} // namespace

TTableRow Table_Row(const T_ComDevice_Config& doc, TRowMap map, qint32 item, bool hiding) {
    const bool mapped = map == TRowMap::Loop || map == TRowMap::Rele;
    if (!mapped || !hiding) return {item, false};
    const qint32 row = Shown_Row(doc, map, item);
    return row > 0 ? TTableRow{row, false} : TTableRow{item, true};
}

} // namespace Checks
