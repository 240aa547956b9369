#include "formdebug.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormDebug::TFormDebug(QWidget* parent)
    : TModalForm(parent), memo_Debug(new QPlainTextEdit(this)),
      B_Close(Make_Button(QStringLiteral("Закрыть"), Modal::mrCancel)) {
    setObjectName(QStringLiteral("FormDebug"));
    setWindowTitle(QStringLiteral("Текстовое содержание файла конфигурации"));
    // The text is kept as read; the memo only shows it, since a text widget rewrites line ends.
    memo_Debug->setReadOnly(true);
    memo_Debug->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_Debug->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_Debug->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    memo_Debug->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_Debug);
    layout->addWidget(B_Close, 0, Qt::AlignHCenter);
    resize(640, 480);
}

const QString& TFormDebug::Text() const {
    return m_text;
}

// The memo is filled when the window shows: laying out a whole configuration text costs
// more than reading it, and every open sets the text while the window is seldom opened.
void TFormDebug::Set_Text(const QString& text) {
    m_text = text;
    m_memoStale = true;
    if (isVisible()) Fill_Memo();
}

void TFormDebug::showEvent(QShowEvent* event) {
    if (m_memoStale) Fill_Memo();
    TModalForm::showEvent(event);
}

void TFormDebug::Fill_Memo() {
    memo_Debug->setPlainText(m_text);
    m_memoStale = false;
}
