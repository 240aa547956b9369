#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

class QWidget;

// Help texts of the controls, keyed by help code. Codes are grouped by page in hundreds.
namespace Help {

// One help text: a short name, "|", the long hint (lines separated by "\r").
struct R_HELP_Type {
    qint32 Help_Id;
    QStringView Text;
};

// The table in its fixed order.
std::span<const R_HELP_Type> Help_Texts();
// The text of a help code; nothing for an unknown code.
std::optional<QStringView> Get_Text(qint32 helpId);

// The parts of a two-part text; a text without "|" is both.
QStringView Short_Hint(QStringView text);
QStringView Long_Hint(QStringView text);
// The tooltip of a two-part text: the short name in bold over the long hint.
QString Tool_Tip(QStringView text);

// Gives Control the text of HelpId as its hint (tooltip) and HelpId as its help context.
// An unknown code leaves the control unchanged and answers false.
bool Set_Hint(QWidget* Control, qint32 HelpId);
// Test hook: Set_Hint calls it with every code it has no text for (none: nothing is called),
// so a test that builds every page finds a code the table lacks.
using TMissing_Hook = void (*)(qint32 HelpId);
void Set_Missing_Hook(TMissing_Hook Hook);
// What Set_Hint attached: the help code (0 when none) and the two-part text.
qint32 Help_Context(const QWidget* control);
QString Hint(const QWidget* control);

} // namespace Help
