/*
 * Runs the page checks of the pre-save validation in the fixed Order table, and skips pages whose
 * Runs predicate is false for the current model. Each page reports how many numbered sub-checks it
 * has. Check_Page calls them from 1 up to that count, stamps each failure with the page name and
 * number, and hands it to the user. When the user takes a failure's default, the default is
 * stored, the page is redrawn and the run goes on. Any other answer ends the whole run with false,
 * so later pages are not checked.
 */
#include "check_driver.h"

#include "check_pages.h"
#include "comdeviceconfig.h"
#include "paramschema.h"

#include <array>

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;

bool Always() {
    return true;
}

// The template turns a parameter id into a plain function, so it fits the function-pointer type of
// TPageCheck::Runs, which a capturing lambda would not.
template <ParamId::TParamId Id> bool Has() {
    return Model_Has(Id);
}

// The output page applies when the model has either relay parameter.
bool Has_Outputs() {
    return Model_Has(ParamId::Rele) || Model_Has(ParamId::Rele_Ext);
}

// clang-format off
constexpr auto Order = std::to_array<TPageCheck>({
    {u"Check_Mode",    Always,                      Check_Mode_Count,    Check_Mode},
    {u"Check_Indic",   Always,                      Check_Indic_Count,   Check_Indic},
    {u"Check_Parts",   Has_Part_Delays,             Check_Parts_Count,   Check_Parts},
    {u"Check_Shleifs", Has<ParamId::Shleif_Name>,   Check_Shleifs_Count, Check_Shleifs},
    {u"Check_Rele",    Has_Outputs,                 Check_Rele_Count,    Check_Rele},
    {u"Check_Keys",    Has<ParamId::Keys>,          Check_Keys_Count,    Check_Keys},
    {u"Check_SMS",     Has<ParamId::SMS>,           Check_SMS_Count,     Check_SMS},
    {u"Check_SMSK",    Has<ParamId::SMSK>,          Check_SMSK_Count,    Check_SMSK},
    {u"Check_GSM",     Has<ParamId::GSM>,           Check_GSM_Count,     Check_GSM},
    {u"Check_PK4",     Has<ParamId::PK4>,           Check_PK4_Count,     Check_PK4},
    {u"Check_GPRS",    Has<ParamId::GPRS>,          Check_GPRS_Count,    Check_GPRS},
    {u"Check_LAN",     Has<ParamId::LAN>,           Check_LAN_Count,     Check_LAN},
    {u"Check_EXT",     Has<ParamId::UpdateSW_Site>, Check_EXT_Count,     Check_EXT},
    {u"Check_Common",  Always,                      Check_Common_Count,  Check_Common},
});
// clang-format on

// Whether the answer resolves the failure: only the set-default button does, and only
// where a default is offered.
bool Resolve(const TCheckFailure& failure, int answer, Doc& doc, T_CheckUser& user) {
    // Because of short-circuit evaluation, Write_Default is only tried for the set-default answer.
    // A failure with no default makes it return false, so that answer still stops the run.
    if (answer != mrSetDefault || !failure.Write_Default(doc)) return false;
    // The redraw comes after the store, so the page shows the value just written.
    user.Redraw(failure);
    return true;
}

} // namespace

std::span<const TPageCheck> Page_Checks() {
    return Order;
}

bool Check_Page(const TPageCheck& page, Doc& doc, const TCheckFacts& facts, T_CheckUser& user) {
    // The count is read once, before the first sub-check.
    const int count = page.Count(doc);
    for (int k = 1; k <= count; ++k) {
        TCheckResult failure = page.Sub(doc, facts, k);
        if (!failure) continue;
        // Check and Sub are filled in here rather than by the sub-checks. So every failure names
        // its page check, such as "Check_Keys", and its number k.
        failure->Check = page.Name.toString();
        failure->Sub = k;
        const int answer = user.Ask(*failure);
        if (Resolve(*failure, answer, doc, user)) continue;
        // Only mrFix moves the focus. mrClosed, or a set-default answer with no default, just
        // stops the run.
        if (answer == mrFix) user.Go_To(*failure);
        return false;
    }
    return true;
}

bool Check_All(Doc& doc, const TCheckFacts& facts, T_CheckUser& user) {
    for (const TPageCheck& page : Order) {
        // Check_Page is not called when Runs is false. The first page that returns false ends the
        // loop.
        if (page.Runs() && !Check_Page(page, doc, facts, user)) return false;
    }
    return true;
}

} // namespace Checks
