/*
 * A message dialog with two text blocks and up to two buttons. The buttons are placed by hand
 * inside a fixed-size bar instead of by a layout. SetMessages fills the texts, sets the
 * recommendation's alignment, optionally changes the Continue caption by tag, then places the
 * buttons again. Escape_Result ties Escape to whether Cancel is shown.
 */
#include "formok.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Button_Width = 130;
constexpr int Button_Height = 30;

// A value of 1 aligns right and 2 centres. Any other value aligns left. Every case is vertically
// centred.
Qt::Alignment Alignment_Of(int align) {
    switch (align) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// Tags run from 1 to 3. Any other tag gives an empty caption.
QString TFormOkMessage::Caption(int tag) {
    switch (tag) {
    case 1:
        return QStringLiteral("Отказаться");
    case 2:
        return QStringLiteral("Завершить");
    case 3:
        return QStringLiteral("Продолжить");
    default:
        return {};
    }
}

TFormOkMessage::TFormOkMessage(QWidget* parent)
    : TModalForm(parent), StaticTextMessage(Make_Notice_Text()),
      StaticTextRecomendation(Make_Notice_Text()),
      BitBtnContinue(Make_Button(Caption(3), Modal::mrOk)),
      BitBtnCancel(Make_Button(Caption(1), Modal::mrCancel)), m_buttonBar(new QWidget(this)) {
    setObjectName(QStringLiteral("FormOkMessage"));
    setWindowTitle(QStringLiteral("Сообщение"));
    Fill_Notice_Face();
    BitBtnCancel->setDefault(true);
    Build_Layout();
    Place_Buttons(true);
}

void TFormOkMessage::Build_Layout() {
    BitBtnContinue->setParent(m_buttonBar);
    BitBtnCancel->setParent(m_buttonBar);
    BitBtnContinue->show(); // a new parent leaves a widget hidden
    // Only Cancel is sized here. Place_Buttons copies its width to Continue, so the two buttons
    // are always the same width.
    BitBtnCancel->resize(Button_Width, Button_Height);
    // The bar is 10 px taller than a button, and the buttons are moved to y = 5. This leaves an
    // equal margin above and below them.
    m_buttonBar->setFixedSize(Notice_Width, Button_Height + 10);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(12, 0, 12, 0);
    texts->addWidget(StaticTextMessage);
    texts->addWidget(StaticTextRecomendation);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 12, 0, 8);
    outer->addLayout(texts);
    outer->addSpacing(8);
    outer->addWidget(m_buttonBar);
    setFixedWidth(Notice_Width);
}

void TFormOkMessage::SetMessages(const QString& message, const QString& recommendation, int align,
                                 int continueTag, bool showCancel) {
    StaticTextMessage->setText(Display_Lines(message));
    StaticTextRecomendation->setText(Display_Lines(recommendation));
    StaticTextRecomendation->setAlignment(Alignment_Of(align));
    // A tag outside 1 to 3 keeps the previous caption and m_continueTag.
    if (continueTag >= 1 && continueTag <= 3) {
        m_continueTag = continueTag;
        BitBtnContinue->setText(Caption(continueTag));
    }
    Place_Buttons(showCancel);
    // The width stays fixed, so only the height follows the new texts.
    adjustSize();
}

// Two buttons split the free width in quarters; one button sits in the middle.
void TFormOkMessage::Place_Buttons(bool showCancel) {
    const int w = Notice_Width;
    BitBtnContinue->resize(BitBtnCancel->width(), Button_Height);
    BitBtnCancel->setVisible(showCancel);
    if (showCancel) {
        // Both outer margins equal a quarter of the free width, which leaves half of it between
        // the buttons. For example, with a width of 500 and buttons 130 wide: free is (500 − 260)
        // / 4 = 60. Cancel then sits at x = 60 and Continue at 500 − 60 − 130 = 310, leaving a gap
        // of 120 between them.
        const int free = (w - BitBtnCancel->width() - BitBtnContinue->width()) / 4;
        BitBtnCancel->move(free, 5);
        BitBtnContinue->move(w - free - BitBtnContinue->width(), 5);
    } else {
        BitBtnContinue->move((w - BitBtnContinue->width()) / 2, 5);
    }
}

// Escape belongs to the cancel button; while it is hidden Escape does nothing.
int TFormOkMessage::Escape_Result() const {
    return BitBtnCancel->isHidden() ? 0 : Modal::mrCancel;
}

void TFormOkMessage::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    // Keyboard focus starts on Continue even though Cancel is the default button.
    raise();
    BitBtnContinue->setFocus(Qt::OtherFocusReason);
}
