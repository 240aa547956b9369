/*
 * Describes the loop table as functions of the document, with a loop's type mapped to a row of the
 * type image list. Row_Cells fills the label and type, the delay only for types that carry one,
 * the name, and the partition only when the model has loop partitions and the type carries one.
 * The savers keep the dependent values consistent. A type change clears or seeds the delay and the
 * partition. Saving a delay or partition for a type that does not carry it stores 0.
 * Reset_Invalid_Type turns an unlisted type value into the unused type.
 */
#include "shleifs_rows.h"

#include "comdeviceconfig.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "shleif.h"

using namespace u_DevCommand_Base;

namespace Shleifs {

namespace {

int Type_Row(const T_ComDevice_Config& doc, qint32 N) {
    return Shleif::Get_Row_By_Value(doc.Get_Shleif_Type(N));
}

// Loop numbers past the board's own loop count belong to expanders.
bool Is_Expander_Loop(qint32 N) {
    return N > Get_Shleif_Count();
}

} // namespace

bool Type_Has_Delay(int imageRow) {
    // On a small transmitter no type carries a delay.
    return !Is_Small_Transmitter() &&
           (imageRow == Shleif::Row_Delayed || imageRow == Shleif::Row_Fixed_Delay);
}

bool Type_Has_Part(int imageRow) {
    if (imageRow == Shleif::Row_Patrol) return false;
    // A patrol loop never has a partition. An unused loop has one only on device code 27.
    return imageRow != Shleif::Row_Unused || Get_Current_Device() == 27;
}

QString Label(const T_ComDevice_Config& doc, qint32 N) {
    const QString number = QString::number(N);
    if (!Is_Expander_Loop(N)) return number;
    const qint32 slot = doc.Get_Shleif_Extender(N);
    // Slot 0 means the loop is bound to no expander.
    if (slot == 0) return number + QStringLiteral("(---)");
    return number + u'(' + QString::number(slot) + u'-' +
           QString::number(doc.Get_Shleif_Extender_Input(N)) + u')';
}

TRow Row_Cells(const T_ComDevice_Config& doc, qint32 N) {
    const int type = Type_Row(doc, N);
    TRow row;
    row.Label = Label(doc, N);
    row.Type = {Shleif::Get_Text(type), true};
    if (Type_Has_Delay(type)) row.Delay = {QString::number(doc.Get_Shleif_Delay(N)), true};
    row.Name = {doc.Get_Shleif_Name(N), true};
    if (Has_Loop_Parts() && Type_Has_Part(type)) {
        const qint32 part = doc.Get_Shleif_Part(N);
        // Partition 0 shows as an empty cell rather than "0".
        row.Part = {part != 0 ? QString::number(part) : QString(), true};
    }
    return row;
}

bool Reset_Invalid_Type(T_ComDevice_Config& doc, qint32 N) {
    // Image row 0 is taken to mean the stored type value is one the model does not list.
    if (Type_Row(doc, N) != 0) return false;
    doc.Set_Shleif_Type(N, Shleif::Get_Value(Shleif::Row_Unused));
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
    // A type without a delay stores delay 0. A newly delayed loop whose delay is still 0 gets the
    // schema limit at index 1, so it never keeps 0.
    if (!Type_Has_Delay(imageRow))
        changed |= doc.Set_Shleif_Delay(N, 0);
    else if (doc.Get_Shleif_Delay(N) == 0)
        changed |= doc.Set_Shleif_Delay(N, doc.Get_Shleif_Delay_Limit(1));
    if (!Has_Loop_Parts()) return changed;
    // The partition follows the same pattern: it is cleared for types without one, and partition 1
    // is seeded where it was 0.
    if (!Type_Has_Part(imageRow))
        changed |= doc.Set_Shleif_Part(N, 0);
    else if (doc.Get_Shleif_Part(N) == 0)
        changed |= doc.Set_Shleif_Part(N, 1);
    return changed;
}

bool Save_Delay(T_ComDevice_Config& doc, qint32 N, qint32 value) {
    // The current stored type decides whether the value is kept or replaced by 0.
    return doc.Set_Shleif_Delay(N, Type_Has_Delay(Type_Row(doc, N)) ? value : 0);
}

bool Save_Part(T_ComDevice_Config& doc, qint32 N, qint32 part) {
    if (!Has_Loop_Parts()) return false;
    return doc.Set_Shleif_Part(N, Type_Has_Part(Type_Row(doc, N)) ? part : 0);
}

bool Save_Name(T_ComDevice_Config& doc, qint32 N, const QString& text) {
    return doc.Set_Shleif_Name(N, text);
}

} // namespace Shleifs
