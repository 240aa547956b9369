#include "validation_ui.h"

#include "check_driver.h"
#include "check_rows.h"
#include "editsg.h"
#include "formerror.h"
#include "formmain.h"
#include "forms.h"
#include "modal.h"
#include "parampage.h"

#include <QAbstractButton>
#include <QTabWidget>

#include <optional>

static_assert(Checks::mrSetDefault == Modal::mrOk && Checks::mrFix == Modal::mrFix &&
              Checks::mrClosed == Modal::mrCancel);

namespace {

std::optional<TPageId> Page_Of(const QString& sheetName) {
    for (const TPageInfo& info : Page_Table)
        if (info.Sheet_Name == sheetName) return info.Id;
    return std::nullopt;
}

// A button's state, or fallback when the page has not made it.
bool Checked(const QWidget* sheet, const QString& name, bool fallback) {
    const auto* button = sheet ? sheet->findChild<QAbstractButton*>(name) : nullptr;
    return button ? button->isChecked() : fallback;
}

QString Numbered(const char* name, std::size_t n) {
    return QString::fromLatin1(name) + QString::number(n + 1);
}

// The switch that hides the items of absent expanders in the table of map.
QAbstractButton* Hide_Switch(const QWidget& sheet, Checks::TRowMap map) {
    switch (map) {
    case Checks::TRowMap::Loop:
        return sheet.findChild<QAbstractButton*>(QStringLiteral("cb_Shleifs_Empty"));
    case Checks::TRowMap::Rele:
        return sheet.findChild<QAbstractButton*>(QStringLiteral("chk_Rules_Empty"));
    default:
        return nullptr;
    }
}

} // namespace

namespace Validation {

Checks::TCheckFacts Read_Facts(const TFormMain& Main) {
    Checks::TCheckFacts facts;
    const QWidget* gprs = Main.Tab_Sheet(TPageId::GPRS);
    const QWidget* lan = Main.Tab_Sheet(TPageId::LAN);
    for (std::size_t s = 0; s < facts.GPRS_Server_IsIP.size(); ++s)
        facts.GPRS_Server_IsIP[s] = Checked(gprs, Numbered("RB_GPRS_IP_Server", s), true);
    for (std::size_t s = 0; s < facts.LAN_Server_IsIP.size(); ++s)
        facts.LAN_Server_IsIP[s] = Checked(lan, Numbered("RB_LAN_IP_Server", s), true);
    facts.GPRS_Equal = Checked(gprs, QStringLiteral("CB_GPRS_Equal"), false);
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
    const std::optional<TPageId> page = Page_Of(failure.Page);
    if (!page) return;
    if (T_ParamPage* view = m_main.Page(*page)) view->Redraw_();
}

void TCheckWindow::Go_To(const Checks::TCheckFailure& failure) {
    const std::optional<TPageId> page = Page_Of(failure.Page);
    if (!page) return;
    QWidget* sheet = m_main.Tab_Sheet(*page);
    // A table is preferred to any other widget of its name (a page's design template).
    QWidget* control = sheet->findChild<TEditSG*>(failure.Control);
    if (!control) control = sheet->findChild<QWidget*>(failure.Control);
    m_main.GotoItem(*page, control);
    if (qobject_cast<TEditSG*>(control)) Select_Cell(*sheet, failure);
}

// A row the hide switch hides is reached by turning the switch off the way the user
// would: the page's own handler then redraws the table before the row is selected.
void TCheckWindow::Select_Cell(const QWidget& sheet, const Checks::TCheckFailure& failure) {
    QAbstractButton* hide = Hide_Switch(sheet, failure.Row_Map);
    const bool hiding = hide != nullptr && hide->isChecked();
    const Checks::TTableRow row =
        Checks::Table_Row(m_main.Document(), failure.Row_Map, failure.Item, hiding);
    if (row.Show_All) hide->click();
    // Found again after the click: a redraw may have given the page a new table.
    if (auto* table = sheet.findChild<TEditSG*>(failure.Control))
        table->Set_Current(failure.Col, row.Row);
}
