#pragma once

#include "check_failure.h"

#include <QStringView>

#include <span>

// The validation run before every save: one check per page in a fixed order, each running
// its numbered sub-checks until a failure the user does not resolve with the default.
namespace Checks {

using TSubCheck = TCheckResult (*)(const T_ComDevice_Config& doc, const TCheckFacts& facts, int k);

struct TPageCheck {
    QStringView Name;
    bool (*Runs)(); // whether the current model has the page's parameter
    int (*Count)(const T_ComDevice_Config& doc);
    TSubCheck Sub;
};

// In the order of the run: mode, indication, the table and channel pages, the update site,
// common last.
std::span<const TPageCheck> Page_Checks();

// Runs one page check. A default accepted by the user is stored, its page redrawn and the
// check goes on; any other answer stops it with false (the fix answer moves the focus).
bool Check_Page(const TPageCheck& page, T_ComDevice_Config& doc, const TCheckFacts& facts,
                T_CheckUser& user);

// True when every check passed or every failure was resolved with its default. Defaults
// stored before a stop stay in the document.
bool Check_All(T_ComDevice_Config& doc, const TCheckFacts& facts, T_CheckUser& user);

} // namespace Checks
