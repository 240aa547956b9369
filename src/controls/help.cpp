/*
 * Looks up help texts by code and attaches them to widgets. A text may hold a short hint and a
 * long one split at the first '|'; Tool_Tip makes rich text with the short part bold. Set_Hint
 * takes cached tooltip and raw text, stores them and the code as widget properties, and reports
 * codes without text to the hook set by Set_Missing_Hook; Help_Context and Hint read the
 * properties back.
 */
#include "help.h"

#include <QHash>
#include <QStringBuilder>
#include <QVariant>
#include <QWidget>

namespace Help {

namespace {

// Null until set, so missing codes go unreported.
TMissing_Hook Missing_Hook = nullptr;

// Where Set_Hint keeps what it attached, under the names the rest of the program knows.
constexpr char HintProperty[] = "Hint";
constexpr char HelpContextProperty[] = "HelpContext";

QString Html_Lines(QStringView text) {
    QString html = text.toString().toHtmlEscaped();
    // Escaping comes first, so the inserted "<br>" tags survive.
    html.replace(u'\r', QStringLiteral("<br>"));
    return html;
}

} // namespace

std::optional<QStringView> Get_Text(qint32 helpId) {
    for (const R_HELP_Type& row : Help_Texts()) {
        // Linear scan; the first row with the code wins.
        if (row.Help_Id == helpId) return row.Text;
    }
    return std::nullopt;
}

QStringView Short_Hint(QStringView text) {
    // "Save|Writes the file" gives "Save" here and "Writes the file" from Long_Hint; without a bar
    // both return the whole text.
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? text : text.left(bar);
}

QStringView Long_Hint(QStringView text) {
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? text : text.mid(bar + 1);
}

QString Tool_Tip(QStringView text) {
    // Rich text, so that long hints wrap instead of running off the screen.
    if (text.indexOf(u'|') < 0) return u"<qt>" % Html_Lines(text) % u"</qt>";
    return u"<qt><b>" % Html_Lines(Short_Hint(text)) % u"</b><br>" % Html_Lines(Long_Hint(text)) %
           u"</qt>";
}

namespace {

struct THintTexts {
    QString Tip;
    QString Hint;
};

// Many controls share a help code: its texts are made once and shared.
std::optional<THintTexts> Hint_Texts(qint32 helpId) {
    // Only codes with a text are cached, so a missing code is searched, and reported, on every
    // call.
    static QHash<qint32, THintTexts> made;
    if (const auto found = made.constFind(helpId); found != made.cend()) return *found;
    const std::optional<QStringView> text = Get_Text(helpId);
    if (!text) return std::nullopt;
    const THintTexts texts{Tool_Tip(*text), text->toString()};
    made.insert(helpId, texts);
    return texts;
}

} // namespace

void Set_Missing_Hook(TMissing_Hook Hook) {
    Missing_Hook = Hook;
}

bool Set_Hint(QWidget* Control, qint32 HelpId) {
    const std::optional<THintTexts> texts = Hint_Texts(HelpId);
    // The hook runs even when Control is null.
    if (!texts && Missing_Hook != nullptr) Missing_Hook(HelpId);
    if (!texts || Control == nullptr) return false;
    Control->setToolTip(texts->Tip);
    Control->setProperty(HintProperty, texts->Hint);
    Control->setProperty(HelpContextProperty, HelpId);
    return true;
}

qint32 Help_Context(const QWidget* control) {
    // 0 also for a control that never got a hint.
    return control == nullptr ? 0 : control->property(HelpContextProperty).toInt();
}

QString Hint(const QWidget* control) {
    return control == nullptr ? QString() : control->property(HintProperty).toString();
}

} // namespace Help
