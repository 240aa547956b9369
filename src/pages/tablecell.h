#pragma once

#include <QString>

// A data cell as a table's rows give it: its text, and whether the user may edit it (a cell
// that may not takes no editor).
struct TTableCell {
    QString Text;
    bool Editable = false;
};
