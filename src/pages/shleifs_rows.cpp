#include "shleifs_rows.h"

#include "comdeviceconfig.h"
#include "paramschema.h"
#include "shleif.h"

using namespace u_DevCommand_Base;

namespace Shleifs {

namespace {

bool Has(int id) {
    return Find_Param(id, DeviceCurrent) != nullptr;
}

int Type_Row(const T_ComDevice_Config& doc, qint32 N) {
    return Shleif::Get_Row_By_Value(doc.Get_Shleif_Type(N));
}

bool Is_Expander_Loop(qint32 N) {
    return N > Get_Shleif_Count();
}

} // namespace

bool Has_Expanders() {
    return Has(37);
}

bool Has_Part_Column() {
    return Has(47) || Has(46);
}

bool Has_Common_Exit() {
    const TParamImage* row = Find_Param(48, DeviceCurrent);
    return row != nullptr && !row->IsNumbered();
}

bool No_Delays() {
    const int device = Get_Current_Device();
    return device >= 25 && device <= 27;
}

bool Type_Has_Delay(int imageRow) {
    return !No_Delays() && (imageRow == RowDelayed || imageRow == RowFixedDelay);
}

bool Type_Has_Part(int imageRow) {
    if (imageRow == RowPatrol) return false;
    return imageRow != RowUnused || Get_Current_Device() == 27;
}

qint32 Loop_Of_Row(const T_ComDevice_Config& doc, int Row, bool hideUnbound) {
    return hideUnbound && Has_Expanders() ? doc.Get_Shleif_By_Row(Row) : Row;
}

int Row_Of_Loop(const T_ComDevice_Config& doc, qint32 N, bool hideUnbound) {
    if (!hideUnbound || !Has_Expanders() || !Is_Expander_Loop(N)) return N;
    return doc.Get_Shleif_Extender(N) != 0 ? doc.Get_Shleif_Row(N) : 0;
}

// With the switch on, the bound expander loops are counted rather than the loops the
// expanders claim: two expanders over one block would otherwise add rows that show loops
// bound to nothing.
int Row_Count(const T_ComDevice_Config& doc, bool hideUnbound) {
    if (!Has_Expanders()) return Get_Shleif_Count();
    return hideUnbound ? doc.Get_Shleif_Row(Get_Shleif_Last()) : Get_Shleif_Last();
}

QString Label(const T_ComDevice_Config& doc, qint32 N) {
    const QString number = QString::number(N);
    if (!Is_Expander_Loop(N)) return number;
    const qint32 slot = doc.Get_Shleif_Extender(N);
    if (slot == 0) return number + QStringLiteral("(---)");
    return number + u'(' + QString::number(slot) + u'-' +
           QString::number(doc.Get_Shleif_Extender_Input(N)) + u')';
}

void Calk(T_ComDevice_Config& doc) {
    const TParamImage* binding = Find_Param(53, DeviceCurrent);
    if (binding == nullptr) return;
    std::vector<T_ComDevice>& loops = doc.Entries(53);
    for (T_ComDevice& e : loops) {
        e.Value1 = 0;
        e.Value2 = 0;
    }
    const std::vector<T_ComDevice>& slots = doc.Entries(38);
    const auto size = static_cast<qint64>(loops.size());
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const qint64 start = slots[k].Value2;
        const qint64 count = slots[k].Value1;
        if (start <= Get_Shleif_Count() || count <= 0) continue;
        for (qint64 j = 0, pos = start - binding->First_Index; j < count && pos < size;
             ++j, ++pos) {
            if (pos < 0) continue;
            loops[static_cast<std::size_t>(pos)].Value1 = static_cast<qint32>(k + 1);
            loops[static_cast<std::size_t>(pos)].Value2 = static_cast<qint32>(j + 1);
        }
    }
}

TRow Row_Cells(const T_ComDevice_Config& doc, qint32 N) {
    const int type = Type_Row(doc, N);
    TRow row;
    row.Label = Label(doc, N);
    row.Type = {Shleif::Get_Text(type), true};
    if (Type_Has_Delay(type)) row.Delay = {QString::number(doc.Get_Shleif_Delay(N)), true};
    row.Name = {doc.Get_Shleif_Name(N), true};
    if (Has_Part_Column() && Type_Has_Part(type)) {
        const qint32 part = doc.Get_Shleif_Part(N);
        row.Part = {part != 0 ? QString::number(part) : QString(), true};
    }
    return row;
}

bool Reset_Invalid_Type(T_ComDevice_Config& doc, qint32 N) {
    if (Type_Row(doc, N) != 0) return false;
    doc.Set_Shleif_Type(N, Shleif::Get_Value(RowUnused));
    return true;
}

QString Invalid_Type_Message(qint32 N) {
    return QStringLiteral("Недопустимый тип шлейфа №") + QString::number(N);
}

QString Invalid_Type_Recommendation(qint32 N) {
    return QStringLiteral("Тип шлейфа №") + QString::number(N) +
           QStringLiteral(" установлен как \"НЕИСПОЛЬЗУЕМЫЙ\"");
}

bool Save_Type(T_ComDevice_Config& doc, qint32 N, int imageRow) {
    bool changed = doc.Set_Shleif_Type(N, Shleif::Get_Value(imageRow));
    if (!Type_Has_Delay(imageRow))
        changed |= doc.Set_Shleif_Delay(N, 0);
    else if (doc.Get_Shleif_Delay(N) == 0)
        changed |= doc.Set_Shleif_Delay(N, doc.Get_Shleif_Delay_Limit(1));
    if (!Has_Part_Column()) return changed;
    if (!Type_Has_Part(imageRow))
        changed |= doc.Set_Shleif_Part(N, 0);
    else if (doc.Get_Shleif_Part(N) == 0)
        changed |= doc.Set_Shleif_Part(N, 1);
    return changed;
}

bool Save_Delay(T_ComDevice_Config& doc, qint32 N, qint32 value) {
    return doc.Set_Shleif_Delay(N, Type_Has_Delay(Type_Row(doc, N)) ? value : 0);
}

bool Save_Part(T_ComDevice_Config& doc, qint32 N, qint32 part) {
    if (!Has_Part_Column()) return false;
    return doc.Set_Shleif_Part(N, Type_Has_Part(Type_Row(doc, N)) ? part : 0);
}

bool Save_Name(T_ComDevice_Config& doc, qint32 N, const QString& text) {
    return doc.Set_Shleif_Name(N, text);
}

} // namespace Shleifs
