/*
 * Shows one tooltip-styled label beside the focused item of a list, shared by every caller. Window
 * builds the label lazily and keeps it in a guarded static pointer. Geometry measures the
 * word-wrapped text with Needed and hands the size to Screen_Fit::Beside. Show hides instead while
 * g_hideHint is set, the hint is empty or MaxWidth is not positive. Hide and Visible_Window never
 * create the label, so calling them before any Show costs nothing.
 */
#include "itemhint.h"

#include "screenfit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace Item_Hint {

namespace {

// Mirror of the user's setting; while it is true, Show only hides.
bool g_hideHint = false;

// With create false this answers null until a first Show built the label. QPointer turns null once
// the label is deleted (after aboutToQuit), so a later create call builds a new one.
QLabel* Window(bool create) {
    static QPointer<QLabel> window;
    if (window.isNull() && create) {
        window = new QLabel();
        // A tool-tip window shown without activation keeps the keyboard focus on the list that
        // asked for the hint.
        window->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->setForegroundRole(QPalette::ToolTipText);
        window->setBackgroundRole(QPalette::ToolTipBase);
        window->setAutoFillBackground(true);
        window->setFrameStyle(QFrame::Box | QFrame::Plain);
        window->setWordWrap(true);
        // Plain text, so a hint is never read as markup.
        window->setTextFormat(Qt::PlainText);
        window->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        window->setMargin(2);
        // The label is a top-level window without a parent: freed with the application.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    return window;
}

// Hint lines are separated by CR alone.
QString Shown_Text(const QString& hint) {
    QString text = hint;
    text.replace(u'\r', u'\n');
    return text;
}

// The window's size for the text wrapped at Width.
QSize Needed(const QLabel& window, const QString& text, int width) {
    // A height of 0x7FFF leaves only the width to bound the wrapping; std::max keeps the rectangle
    // at least 1 pixel wide.
    const QRect needed =
        QFontMetrics(window.font())
            .boundingRect(QRect(0, 0, std::max(1, width), 0x7FFF), Qt::TextWordWrap, text);
    const int frame = 2 * (window.frameWidth() + window.margin());
    // Example: frameWidth 1 and margin 2 give frame 6, so text measuring 100×14 needs a 112×22
    // window.
    return needed.size() + QSize(6 + frame, 2 + frame);
}

QRect Work_Area(const QRect& anchor) {
    // The screen under the anchor's centre, else the primary one; with no screen at all the work
    // area is an empty rectangle.
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void Set_HideHint(bool hide) {
    g_hideHint = hide;
    // Turning the setting on also takes down a hint already shown.
    if (hide) Hide();
}

bool HideHint() {
    return g_hideHint;
}

QStringView Item_Name(QStringView text) {
    // "Name|hint" gives "Name"; "Name" alone gives the whole text.
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? text : text.left(bar);
}

QStringView Item_Hint_Text(QStringView text) {
    const qsizetype bar = text.indexOf(u'|');
    // Only the first bar splits: "a|b|c" gives "b|c".
    return bar < 0 ? QStringView() : text.mid(bar + 1);
}

QRect Geometry(const QRect& Anchor, int Y, int MaxWidth, const QString& Hint, const QRect& Work) {
    const QLabel& window = *Window(true);
    const QString text = Shown_Text(Hint);
    // The window's own extra size (frame, margin and the fixed 6 and 2), got by measuring empty
    // text; the wrap widths below subtract it so the whole window fits.
    const int padding = Needed(window, QString(), 1).width();
    QSize size = Needed(window, text, std::min(MaxWidth, Work.width() - padding));
    const int room =
        std::max(Screen_Fit::Room_Right(Anchor, Work), Screen_Fit::Room_Left(Anchor, Work));
    // Too wide for either side: wrapped narrower to fit the roomier one.
    if (size.width() > room && room > padding) size = Needed(window, text, room - padding);
    return Screen_Fit::Beside(Anchor, Y, size, Work);
}

void Show(const QRect& Anchor, int Y, int MaxWidth, const QString& Hint) {
    if (g_hideHint || Hint.isEmpty() || MaxWidth <= 0) {
        Hide();
        return;
    }
    QLabel* window = Window(true);
    const QRect where = Geometry(Anchor, Y, MaxWidth, Hint, Work_Area(Anchor));
    window->setText(Shown_Text(Hint));
    window->setGeometry(where);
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
