/*
 * Builds one model's configuration file in memory, with every parameter's entries filled, and
 * finds which selectable models give the largest and the smallest file. Full_Config_Text makes the
 * model current, creates an empty document for it, and fills each entry of each parameter from
 * that parameter's schema row and the entry's position. It then renders the document through the
 * same writer the program uses. Extreme_Config_Model renders every selectable model in turn and
 * restores the current model afterwards, so callers keep the device they had.
 */
#include "fulltext.h"

#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "paramschema.h"
#include "shleif.h"

#include <algorithm>

using namespace u_DevCommand_Base;

namespace {

// Fills slots 1 up to the smallest of span, count and ListSize with values that cycle through
// lo..max, starting pos steps in. Example: min 0, max 4, pos 2, count 3 gives lo 1 and span 4, so
// the slots hold 3, 4, 1.
void FillList(T_ComDevice::List& list, qint32 min, qint32 max, int pos, int count) {
    const qint32 lo = std::max(min, 1);
    const qint32 span = max - lo + 1;
    for (int k = 1; k <= std::min<qint32>({span, count, T_ComDevice::ListSize}); ++k)
        list[k] = lo + (k - 1 + pos) % span;
}

// Loop types offered to the model, so the loops page takes the text as it stands.
qint32 LoopType(int pos) {
    // The loop rows are numbered from 1, so pos cycles over 1..count; with no loop types the value
    // is 0.
    const int count = Shleif::Get_Count();
    return count > 0 ? Shleif::Get_Value(Shleif::Get_Row_By_Number(1 + pos % count)) : 0;
}

void FillEntry(T_ComDevice& e, const TParamImage& row, int pos) {
    // Value1 walks through Min1..Max1 by position, so neighbouring entries differ.
    if (row.Type1 == ptDig) e.Value1 = row.Min1 + pos % (row.Max1 - row.Min1 + 1);
    // Loop mode rows take a loop type the model offers, in place of the plain cycling value above.
    if (row.Id == ParamId::Shleif_Mode || row.Id == ParamId::Shleif_Mode_Ext)
        e.Value1 = LoopType(pos);
    // Value2 steps by 7 per entry, so Value2 changes together with Value1 but not in step with it.
    if (row.Type2 == ptDig) e.Value2 = row.Min2 + (pos * 7) % (row.Max2 - row.Min2 + 1);
    if (row.Type1 == ptDigPlus) FillList(e.List1, row.Min1, row.Max1, pos, 3);
    if (row.Type2 == ptDigPlus) FillList(e.List2, row.Min2, row.Max2, pos, 16);
    if (row.Type1 == ptStr || row.Type1 == ptStrPlus)
        e.Text1 = QStringLiteral("Зона %1, корпус Б").arg(pos + 1);
    if (row.Type2 == ptStr || row.Type2 == ptStrPlus)
        e.Text2 = QStringLiteral("+7 912 345-67-%1").arg(pos % 100, 2, 10, QChar(u'0'));
    if (row.Id == ParamId::Keys) {
        e.Text1 = QStringLiteral("Сотрудник %1").arg(pos + 1);
        // A 12-digit upper-case hex key that is different for each entry. For pos 0 it is 17,
        // written as 000000000011.
        e.Text2 = QStringLiteral("%1").arg(pos * 104729 + 17, 12, 16, QChar(u'0')).toUpper();
    }
}

} // namespace

QByteArray Full_Config_Text(quint8 model) {
    Set_Current_Device(model);
    T_ComDevice_Config doc(model);
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, model);
        std::vector<T_ComDevice>& entries = doc.Entries(id);
        // Parameters with no schema row for this model keep the entries the document was created
        // with.
        for (int pos = 0; row && pos < static_cast<int>(entries.size()); ++pos)
            FillEntry(entries[pos], *row, pos);
    }
    QByteArray bytes;
    Analyz::Render_Config_File(doc, bytes);
    return bytes;
}

namespace {

// The selectable model whose full configuration is the largest (or the smallest).
quint8 Extreme_Config_Model(bool largest) {
    const quint8 saved = Get_Current_Device();
    quint8 best = 0;
    qsizetype bestSize = -1;
    // With no selectable model the result stays 0.
    for (int d = 1; d <= DeviceLastRow; ++d) {
        if (!Is_Selectable_Device(d)) continue;
        const qsizetype size = Full_Config_Text(static_cast<quint8>(d)).size();
        // The comparisons are strict, so on a tie the lower-numbered model is kept.
        if (bestSize < 0 || (largest ? size > bestSize : size < bestSize)) {
            best = static_cast<quint8>(d);
            bestSize = size;
        }
    }
    // Each Full_Config_Text call made its model current, so the caller's model is put back.
    Set_Current_Device(saved);
    return best;
}

} // namespace

quint8 Largest_Config_Model() {
    return Extreme_Config_Model(true);
}

quint8 Smallest_Config_Model() {
    return Extreme_Config_Model(false);
}
