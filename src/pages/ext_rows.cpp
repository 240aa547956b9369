/*
 * Builds the cells of an expander table row from the slot's type code and writes edited cells back
 * into the document. Type codes fall into loop expanders (1 to 3), type 4 (Rele_Type), keyboards
 * with their own loops (5 to 7), keyboards without a loop count (8 and 9) and readers (10 and 11).
 * Each cell builder and setter dispatches on these groups, and the flag in each cell marks whether
 * it can be edited.
 */
#include "ext_rows.h"

#include "comdeviceconfig.h"
#include "extender.h"
#include "paramschema.h"

using namespace u_DevCommand_Base;

namespace {

const QString Dash = QStringLiteral("-");

bool Loop_Type(qint32 t) {
    return t >= 1 && t <= 3;
}
constexpr qint32 Rele_Type = 4;
// Keyboards with their own loops: everything of theirs is written.
bool Full_Kbd(qint32 t) {
    return t >= 5 && t <= 7;
}
// Keyboards without a loop count: only their partition is written.
bool Bare_Kbd(qint32 t) {
    return t == 8 || t == 9;
}
bool Kbd(qint32 t) {
    return Full_Kbd(t) || Bare_Kbd(t);
}
bool Reader(qint32 t) {
    return t == 10 || t == 11;
}

ExtRows::TCell Part_Cell(const T_ComDevice_Config& doc, qint32 S, qint32 t) {
    if (Reader(t)) return {doc.Get_EXT_Part_Text(S), false};
    // A keyboard's partition can be edited only in mode 0; other modes and non-keyboard types
    // other than readers show a dash.
    if (!Kbd(t) || doc.Get_EXT_KbdMode(S) != 0) return {Dash, false};
    return {doc.Get_EXT_Part_Text(S), true};
}

ExtRows::TCell Start_Cell(const T_ComDevice_Config& doc, qint32 S, qint32 t) {
    if (Loop_Type(t)) return {doc.Get_EXT_StartShleif_Text(S), true};
    if (t == Rele_Type) return {doc.Get_EXT_StartRele_Text(S), true};
    // A keyboard's first number is always shown, but it can be edited only for a keyboard with its
    // own loops in mode 2.
    if (Kbd(t)) return {doc.Get_EXT_KbdStart_Text(S), Full_Kbd(t) && doc.Get_EXT_KbdMode(S) == 2};
    return {Dash, false};
}

QString Count_Text(const T_ComDevice_Config& doc, qint32 S, qint32 t) {
    if (Loop_Type(t)) return doc.Get_EXT_ShleifCount_Text(S);
    if (t == Rele_Type) return doc.Get_EXT_ReleCount_Text(S);
    // Keyboards with their own loops have fixed counts by type: 5 gives 4, 6 gives 8, 7 gives 16.
    switch (t) {
    case 5:
        return QStringLiteral("4");
    case 6:
        return QStringLiteral("8");
    case 7:
        return QStringLiteral("16");
    default:
        return Dash;
    }
}

} // namespace

namespace ExtRows {

TRow Row_Cells(const T_ComDevice_Config& doc, qint32 S) {
    const qint32 t = doc.Get_EXT_Type(S);
    TRow row;
    row.Slot = QString::number(S);
    row.Type = doc.Get_EXT_Type_Text(S);
    row.Part = Part_Cell(doc, S, t);
    // Types other than keyboards and readers leave Mode as the default cell.
    if (Kbd(t) || Reader(t)) row.Mode = {doc.Get_EXT_KbdMode_Text(S), Full_Kbd(t)};
    row.Start = Start_Cell(doc, S, t);
    row.Count = Count_Text(doc, S, t);
    return row;
}

bool Fix_Kbd_Part(T_ComDevice_Config& doc, qint32 S) {
    const qint32 t = doc.Get_EXT_Type(S);
    // Only a keyboard in mode 0 whose partition is 0 is moved to partition 1; anything else writes
    // nothing.
    if (!Kbd(t) || doc.Get_EXT_KbdMode(S) != 0 || doc.Get_EXT_Part(S) != 0) return false;
    return doc.Set_EXT_Part(S, 1);
}

QStringList Mode_Items() {
    QStringList items;
    for (qint32 mode = 0; mode <= 2; ++mode)
        items << Extender::Get_Type_Text(mode);
    return items;
}

bool Save_Part(T_ComDevice_Config& doc, qint32 S, qint32 part) {
    return doc.Set_EXT_Part(S, part);
}

bool Save_Kbd_Mode(T_ComDevice_Config& doc, qint32 S, qint32 mode) {
    bool changed = doc.Set_EXT_KbdMode(S, mode);
    // Modes 0 and 1 clear the first number, mode 0 also repairs a zero partition, and mode 2 with
    // a first number of 0 gets 1.
    if (mode == 0 || mode == 1) changed |= doc.Set_EXT_KbdStart(S, 0);
    if (mode == 0) changed |= Fix_Kbd_Part(doc, S);
    if (mode == 2 && doc.Get_EXT_KbdStart(S) == 0) changed |= doc.Set_EXT_KbdStart(S, 1);
    return changed;
}

TRenumber Save_Start(T_ComDevice_Config& doc, qint32 S, qint32 number) {
    const qint32 t = doc.Get_EXT_Type(S);
    // A number outside 1 to the type's maximum writes nothing and renumbers nothing.
    if (number < 1 || number > Extender::Get_Start_Max(t)) return TRenumber::None;
    if (Loop_Type(t)) {
        doc.Set_EXT_StartShleif(S, number);
        return TRenumber::Loops;
    }
    if (t == Rele_Type) {
        doc.Set_EXT_StartRele(S, number);
        return TRenumber::Reles;
    }
    // A keyboard's first number renumbers nothing else, and types that match no branch write
    // nothing.
    if (Kbd(t)) doc.Set_EXT_KbdStart(S, number);
    return TRenumber::None;
}

} // namespace ExtRows
