/*
 * Translates between the visible rows of the loop or relay table and item numbers. The document's
 * row maps apply only when unbound items are hidden and the model has expanders; otherwise a row
 * number is its item number.
 */
#include "tablerows.h"

#include "comdeviceconfig.h"
#include "modelfacts.h"
#include "paramschema.h"

using namespace u_DevCommand_Base;

TTableRows TTableRows::Loops(const T_ComDevice_Config& doc) {
    return {doc, TKind::Loops};
}

TTableRows TTableRows::Reles(const T_ComDevice_Config& doc) {
    return {doc, TKind::Reles};
}

bool TTableRows::Hiding() const {
    return Hide_Unbound && Has_Expanders();
}

qint32 TTableRows::By_Row(qint32 row) const {
    return m_kind == TKind::Loops ? m_doc->Get_Shleif_By_Row(row) : m_doc->Get_Rele_By_Row(row);
}

qint32 TTableRows::Row_Of(qint32 item) const {
    return m_kind == TKind::Loops ? m_doc->Get_Shleif_Row(item) : m_doc->Get_Rele_Row(item);
}

qint32 TTableRows::Last() const {
    return m_kind == TKind::Loops ? Get_Shleif_Last() : Get_Rele_Last();
}

qint32 TTableRows::Item_Of_Row(int Row) const {
    return Hiding() ? By_Row(Row) : Row;
}

// A hidden item's row number belongs to the next bound item.
int TTableRows::Row_Of_Item(qint32 Item) const {
    if (!Hiding()) return Item;
    const qint32 row = Row_Of(Item);
    // A hidden item shares the next bound item's row, so reading that row back tells the two apart
    // and gives 0 for the hidden one.
    return By_Row(row) == Item ? row : 0;
}

int TTableRows::Row_Count() const {
    return Hiding() ? Row_Of(Last()) : Last();
}
