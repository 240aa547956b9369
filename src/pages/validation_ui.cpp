/*
 * Runs the pre-save checks against the user interface. Read_Facts gathers facts from each page of
 * Page_Table that is a T_Page. Check_All hands these, with a TCheckWindow, to Checks::Check_All,
 * which asks the user, redraws pages and jumps to fields through that window.
 */
#include "validation_ui.h"

#include "check_driver.h"
#include "formerror.h"
#include "formmain.h"
#include "forms.h"
#include "modal.h"
#include "page.h"

#include <QTabWidget>

// Ask returns the error window's modal result as the check's answer, so these codes must agree.
static_assert(Checks::mrSetDefault == Modal::mrOk && Checks::mrFix == Modal::mrFix &&
              Checks::mrClosed == Modal::mrCancel);

namespace Validation {

Checks::TCheckFacts Read_Facts(TFormMain& Main) {
    Checks::TCheckFacts facts;
    for (const TPageInfo& info : Page_Table)
        if (const auto* page = qobject_cast<const T_Page*>(Main.Page(info.Id)))
            page->Add_Facts(facts);
    return facts;
}

bool Check_All(TFormMain& Main) {
    TCheckWindow window(Main);
    return Checks::Check_All(Main.Document(), Read_Facts(Main), window);
}

} // namespace Validation

int TCheckWindow::Ask(const Checks::TCheckFailure& failure) {
    TFormErrorMessage& form = Forms::FormErrorMessage();
    form.SetErrorContinue(failure.Message, failure.Recommendation, failure.Offers_Default());
    return form.ShowModal();
}

void TCheckWindow::Redraw(const Checks::TCheckFailure& failure) {
    if (!failure.Page) return;
    T_ParamPage* view = m_main.Page(*failure.Page);
    // Only a T_Page receives the failure itself; other pages are just redrawn.
    if (auto* contract = qobject_cast<T_Page*>(view))
        contract->Default_Stored(failure);
    else if (view != nullptr)
        view->Redraw_();
}

void TCheckWindow::Go_To(const Checks::TCheckFailure& failure) {
    if (!failure.Page) return;
    const TPageId page = *failure.Page;
    m_main.GotoItem(page, nullptr);
    // When the first GotoItem has not made the page's tab current, the page is never asked for a
    // control.
    if (m_main.pgc_PagesParam_MS->currentWidget() != m_main.Tab_Sheet(page)) return;
    auto* view = qobject_cast<T_Page*>(m_main.Page(page));
    if (view != nullptr) m_main.GotoItem(page, view->Go_To(failure));
}
