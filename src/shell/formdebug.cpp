#include "formdebug.h"

#include "codec1251.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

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
    if (m_hasBytes) {
        m_text = Codec1251::Decode(m_bytes);
        m_text.replace(QChar(0), u'\n');
        // The text says all the bytes said: a file near the size cap is not held twice.
        m_bytes.clear();
        m_hasBytes = false;
    }
    return m_text;
}

void TFormDebug::Set_Text(const QString& text) {
    Hold(text, {}, false);
}

void TFormDebug::Set_Bytes(const QByteArray& bytes) {
    Hold({}, bytes, true);
}

void TFormDebug::Hold(const QString& text, const QByteArray& bytes, bool asBytes) {
    m_text = text;
    m_bytes = bytes;
    m_hasBytes = asBytes;
    m_memoStale = true;
    if (isVisible())
        Fill_Memo();
    else if (!memo_Debug->document()->isEmpty()) // clearing an empty memo still relays it out
        memo_Debug->clear();
}

void TFormDebug::showEvent(QShowEvent* event) {
    if (m_memoStale) Fill_Memo();
    TModalForm::showEvent(event);
}

void TFormDebug::Fill_Memo() {
    m_memoStale = false;
    memo_Debug->setPlainText(Shown_Part(Text()));
}

QString TFormDebug::Shown_Part(QStringView text) {
    QString shown;
    qsizetype pos = 0;
    for (int lines = 0; pos < text.size() && lines < Shown_Lines && shown.size() < Shown_Chars;
         ++lines) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        shown += text.mid(pos, std::min({end - pos, Shown_Line_Chars, Shown_Chars - shown.size()}));
        if (end == text.size()) break;
        shown += u'\n';
        // CR LF is one line end; a CR or an LF alone is one too.
        pos = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
    return shown;
}
