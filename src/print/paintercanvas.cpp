/*
 * Draws the print form through a QPainter on a paged device, in device pixels. The current font
 * and its metrics, measured against the device, are kept together so Text_Extent matches what
 * Text_Out draws. Set_Font rebuilds both only when the family, size or style changes.
 */
#include "paintercanvas.h"

#include <QColor>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

QColor To_QColor(TColor c) {
    // TColor keeps red in the low byte, then green, then blue: 0x0000FF gives red 255.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

T_PainterCanvas::T_PainterCanvas(QPainter& painter, QPagedPaintDevice& device)
    : m_painter(painter), m_device(device), m_metrics(m_font, &device) {}

QSize T_PainterCanvas::Page_Size() const {
    return {m_device.width(), m_device.height()};
}

QPoint T_PainterCanvas::Physical_Offset() const {
    const QPageLayout layout = m_device.pageLayout();
    const int dpi = m_device.logicalDpiX();
    // Both axes use the horizontal DPI.
    return layout.paintRectPixels(dpi).topLeft() - layout.fullRectPixels(dpi).topLeft();
}

int T_PainterCanvas::Dpi_X() const {
    return m_device.logicalDpiX();
}

int T_PainterCanvas::Dpi_Y() const {
    return m_device.logicalDpiY();
}

QFont T_PainterCanvas::Make_Font(const QString& family, int pointSize, quint8 style) {
    QFont font(family, pointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold((style & fsBold) != 0);
    font.setItalic((style & fsItalic) != 0);
    font.setUnderline((style & fsUnderline) != 0);
    font.setStrikeOut((style & fsStrikeOut) != 0);
    return font;
}

// Fonts are resolved once per change: the form switches between two styles all the time.
void T_PainterCanvas::Set_Font(const QString& family, int pointSize, quint8 style) {
    // m_style starts at -1, which no quint8 equals, so the first call always builds the font.
    if (family == m_family && pointSize == m_pointSize && style == m_style) return;
    m_family = family;
    m_pointSize = pointSize;
    m_style = style;
    m_font = Make_Font(family, pointSize, style);
    m_metrics = QFontMetrics(m_font, &m_device);
    m_painter.setFont(m_font);
}

QSize T_PainterCanvas::Text_Extent(const QString& text) {
    return {m_metrics.horizontalAdvance(text), m_metrics.height()};
}

// The line's bottom edge is at y, so the baseline sits the descent above it.
void T_PainterCanvas::Text_Out(int x, int y, const QString& text, bool leftAligned) {
    // Right-aligned text ends at x: with x at 1000, a text 200 px wide starts at 800.
    const int left = leftAligned ? x : x - m_metrics.horizontalAdvance(text);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPoint(left, y - m_metrics.descent()), text);
}

void T_PainterCanvas::Line(int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle style) {
    m_painter.setPen(QPen(Qt::black, penWidth, style));
    m_painter.drawLine(x1, y1, x2, y2);
}

void T_PainterCanvas::Rect(int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle style,
                           TColor fill) {
    // A pen width of 0 draws the fill alone, without an outline.
    if (penWidth != 0)
        m_painter.setPen(QPen(Qt::black, penWidth, style));
    else
        m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(fill == clNoFill ? QBrush(Qt::NoBrush) : QBrush(To_QColor(fill)));
    m_painter.drawRect(x1, y1, x2 - x1, y2 - y1);
    // The brush is cleared again so later drawing is not filled.
    m_painter.setBrush(Qt::NoBrush);
}

void T_PainterCanvas::New_Page() {
    m_device.newPage();
}
