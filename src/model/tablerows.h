#pragma once

#include <QtGlobal>

class T_ComDevice_Config;

// Which table row shows which item, for the tables that list the items of expanders after
// the board's own: loops and outputs. With the hide switch on (and expanders in the model)
// the expander items bound to no expander have no row; the rest keep their order. The table,
// its page and the fix of a validation failure all ask one map, owned by the page, so they
// never disagree about the switch.
class TTableRows final {
public:
    static TTableRows Loops(const T_ComDevice_Config& doc);
    static TTableRows Reles(const T_ComDevice_Config& doc);

    // The user's switch; on at start.
    bool Hide_Unbound = true;

    // Whether rows are hidden now: the switch is on and the model has expanders.
    bool Hiding() const;
    // The item that row Row shows.
    qint32 Item_Of_Row(int Row) const;
    // The row that shows Item; 0 while the switch hides it.
    int Row_Of_Item(qint32 Item) const;
    // Data rows of the table. With the switch on, the bound items are counted rather than the
    // items the expanders claim: two expanders over one block would otherwise add rows that
    // show items bound to nothing.
    int Row_Count() const;
    // The last item number, board and expanders.
    qint32 Last() const;

private:
    enum class TKind : quint8 { Loops, Reles };
    TTableRows(const T_ComDevice_Config& doc, TKind kind) : m_doc(&doc), m_kind(kind) {}

    qint32 By_Row(qint32 row) const;
    qint32 Row_Of(qint32 item) const;

    const T_ComDevice_Config* m_doc;
    TKind m_kind;
};
