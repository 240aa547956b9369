#pragma once

#include "check_failure.h"

// Where the fix lands in a table that can hide the loops or outputs of absent expanders.
namespace Checks {

struct TTableRow {
    qint32 Row = 0;        // the table row to select
    bool Show_All = false; // the hide switch must be turned off (and the table redrawn) first
};

// The row showing item while the table hides (hiding) or shows every item. An item the
// switch hides has no row of its own: the switch goes off and the item's own row is used.
TTableRow Table_Row(const T_ComDevice_Config& doc, TRowMap map, qint32 item, bool hiding);

} // namespace Checks
