#include "itemhint.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

namespace Item_Hint {

namespace {

bool g_hideHint = false;

QLabel* Window(bool create) {
    static QPointer<QLabel> window;
    if (window.isNull() && create) {
        window = new QLabel();
        window->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->setForegroundRole(QPalette::ToolTipText);
        window->setBackgroundRole(QPalette::ToolTipBase);
        window->setAutoFillBackground(true);
        window->setFrameStyle(QFrame::Box | QFrame::Plain);
        window->setWordWrap(true);
        window->setTextFormat(Qt::PlainText);
        window->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        window->setMargin(2);
        // The label is a top-level window without a parent: freed with the application.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    return window;
}

} // namespace

void Set_HideHint(bool hide) {
    g_hideHint = hide;
    if (hide) Hide();
}

bool HideHint() {
    return g_hideHint;
}

QStringView Item_Name(QStringView text) {
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? text : text.left(bar);
}

QStringView Item_Hint_Text(QStringView text) {
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? QStringView() : text.mid(bar + 1);
}

void Show(const QPoint& Origin, int MaxWidth, const QString& Hint) {
    if (g_hideHint || Hint.isEmpty() || MaxWidth <= 0) {
        Hide();
        return;
    }
    QLabel* window = Window(true);
    QString text = Hint;
    text.replace(u'\r', u'\n'); // hint lines are separated by CR alone
    const QRect needed = QFontMetrics(window->font())
                             .boundingRect(QRect(0, 0, MaxWidth, 0x7FFF), Qt::TextWordWrap, text);
    window->setText(text);
    const int frame = 2 * (window->frameWidth() + window->margin());
    window->setGeometry(QRect(Origin, needed.size() + QSize(6 + frame, 2 + frame)));
    window->show();
}

void Hide() {
    if (QLabel* window = Window(false)) window->hide();
}

QWidget* Visible_Window() {
    QLabel* window = Window(false);
    return window && window->isVisible() ? window : nullptr;
}

} // namespace Item_Hint
