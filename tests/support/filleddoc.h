#pragma once

#include "comdevice.h"
#include "comdeviceconfig.h"
#include "paramid.h"
#include "paramschema.h"

#include <QString>

#include <algorithm>
#include <vector>

// A document whose every entry holds a value of its row's kind, spread over the row's range,
// that the parser keeps as it is: the text written of it must come back unchanged.
namespace FilledDoc {

using namespace u_DevCommand_Base;

// Members lo.. of a list, rotated by pos, at most 32 of them; 0 is never a member.
inline void Fill_List(T_ComDevice::List& list, qint32 min, qint32 max, int pos) {
    const qint32 lo = std::max(min, 1);
    const qint32 span = max - lo + 1;
    for (int k = 1; k <= std::min<qint32>(span, T_ComDevice::ListSize); ++k)
        list[k] = lo + (k - 1 + pos) % span;
}

inline qint32 Spread(qint32 min, qint32 max, int pos) {
    return min + pos % (max - min + 1);
}

inline QString Word_For(int id, int pos) {
    return QStringLiteral("Имя-%1, дом %2").arg(id).arg(pos + 1);
}

// Every entry gets a value of its kind that the parser keeps as it is, so the written
// text must come back unchanged.
inline void Fill_Entry(T_ComDevice& e, const TParamImage& row, int pos) {
    if (row.Type1 == ptDig) e.Value1 = Spread(row.Min1, row.Max1, pos);
    if (row.Type2 == ptDig) e.Value2 = Spread(row.Min2, row.Max2, pos);
    if (row.Type1 == ptDigPlus) Fill_List(e.List1, row.Min1, row.Max1, pos);
    if (row.Type2 == ptDigPlus) Fill_List(e.List2, row.Min2, row.Max2, pos);
    if (row.Type1 == ptStr) e.Text1 = Word_For(row.Id, pos);
    if (row.Type1 == ptStrPlus)
        e.Text1 = QStringLiteral("v%1.2; заметка, ещё $ нет").arg(pos).left(13);
    if (row.Type2 == ptStr)
        e.Text2 = QStringLiteral("+7 900 000-00-%1").arg(pos % 100, 2, 10, QChar(u'0'));
    if (row.Type2 == ptStrPlus) e.Text2 = QStringLiteral("ver %1.0; бета").arg(pos);
    if (row.Id == ParamId::Keys)
        e.Text2 = QStringLiteral("%1").arg(pos * 7919 + 1, 12, 16, QChar(u'0')).toUpper();
    if (row.Id == ParamId::GSM && e.Value1 == 0)
        e.Text2.clear(); // the reader drops the phone of an unused entry
}

// Every entry of a document shaped for model filled so (the schema's own values only).
inline void Fill(T_ComDevice_Config& doc, quint8 model) {
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, model);
        std::vector<T_ComDevice>& entries = doc.Entries(id);
        for (int pos = 0; row && row->Min1 >= 0 && pos < static_cast<int>(entries.size()); ++pos)
            Fill_Entry(entries[pos], *row, pos);
    }
}

// How many entries a parse stored (each line stores one, a later line for the same entry
// over the earlier).
inline int Loaded_Entries(const T_ComDevice_Config& doc) {
    int n = 0;
    for (int id = 0; id < ParamIdCount; ++id)
        for (const T_ComDevice& e : doc.Entries(id))
            n += e.Loaded;
    return n;
}

} // namespace FilledDoc
