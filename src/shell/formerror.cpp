/*
 * A fixed-width modal error window: a red "Ошибка:" caption over the message, a green
 * "Рекомендация:" caption over the advice, and up to three buttons. SetMessages and
 * SetErrorContinue each choose which buttons are visible and then set both texts, so one instance
 * can be shown again with other buttons. Continue and the default button both close with mrOk; the
 * fix button closes with mrFix and also owns Escape. On each showing, focus goes to the first
 * visible button, the fix button first.
 */
#include "formerror.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Also sets the texts' minimum width: 560 less 160 gives 400 pixels, leaving room for the caption
// column and margins.
constexpr int Window_Width = 560;

QLabel* Make_Caption(const QString& text, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* Make_Text(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // Plain text, so a message is never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(Window_Width - 160);
    return label;
}

} // namespace

// The captions by button tag: 1 default, 2 continue, 3 fix; any other tag gives an empty caption.
QString TFormErrorMessage::Caption(int tag) {
    switch (tag) {
    case 1:
        return QStringLiteral("Установить \"по-умолчанию\"");
    case 2:
        return QStringLiteral("Продолжить");
    case 3:
        return QStringLiteral("Исправить");
    default:
        return {};
    }
}

TFormErrorMessage::TFormErrorMessage(QWidget* parent)
    : TModalForm(parent), ST_Message(Make_Text(this)), ST_Recomendation(Make_Text(this)),
      B_Continue(Make_Button(Caption(2), Modal::mrOk)),
      B_Cancel(Make_Button(Caption(3), Modal::mrFix)),
      B_Default(Make_Button(Caption(1), Modal::mrOk)) {
    setObjectName(QStringLiteral("FormErrorMessage"));
    setWindowTitle(QStringLiteral("Ошибка"));
    Fill_Face(QColor(255, 255, 150));
    B_Cancel->setDefault(true);
    B_Default->hide();
    Build_Layout();
}

void TFormErrorMessage::Build_Layout() {
    auto* texts = new QGridLayout;
    texts->addWidget(Make_Caption(QStringLiteral("Ошибка:"), QColor(255, 0, 0), this), 0, 0,
                     Qt::AlignTop);
    texts->addWidget(ST_Message, 0, 1);
    texts->addWidget(Make_Caption(QStringLiteral("Рекомендация:"), QColor(0, 128, 0), this), 1, 0,
                     Qt::AlignTop);
    texts->addWidget(ST_Recomendation, 1, 1);
    texts->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {B_Continue, B_Default, B_Cancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(texts);
    outer->addSpacing(10);
    outer->addLayout(buttons);
    setFixedWidth(Window_Width);
}

void TFormErrorMessage::Set_Texts(const QString& message, const QString& recommendation) {
    ST_Message->setText(Display_Lines(message));
    ST_Recomendation->setText(Display_Lines(recommendation));
    // The height follows the wrapped text, while the width stays fixed.
    adjustSize();
}

void TFormErrorMessage::SetMessages(const QString& message, const QString& recommendation,
                                    bool showContinue, bool showFix) {
    // A caller may hide both buttons here, and Escape then does nothing.
    B_Continue->setVisible(showContinue);
    B_Cancel->setVisible(showFix);
    B_Default->setVisible(false);
    Set_Texts(message, recommendation);
}

void TFormErrorMessage::SetErrorContinue(const QString& message, const QString& recommendation,
                                         bool showDefault) {
    // The fix button is always shown here, and the continue button never.
    B_Continue->setVisible(false);
    B_Cancel->setVisible(true);
    B_Default->setVisible(showDefault);
    Set_Texts(message, recommendation);
}

// Escape belongs to the fix button; while it is hidden Escape does nothing.
int TFormErrorMessage::Escape_Result() const {
    return B_Cancel->isHidden() ? 0 : Modal::mrFix;
}

void TFormErrorMessage::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    // The fix button is tried first, so it gets the focus whenever it is visible.
    for (QPushButton* b : {B_Cancel, B_Continue, B_Default}) {
        if (!b->isHidden()) {
            b->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}
