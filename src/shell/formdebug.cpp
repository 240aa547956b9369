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

void TFormDebug::Set_Text(const QString& text) {
    m_text = text;
    memo_Debug->setPlainText(text);
}
