/*
 * Draws a push button whose face is a single background colour holding an optional image and the
 * caption, arranged by a chosen layout. Until Set_Glyph is called, the button paints as a plain
 * QPushButton. Set_Glyph gives a bitmap image a mask taken from its corner colour, stores the
 * background, and switches painting to the glyph path. Painting and Caption_Rect both place the
 * image through Place_Glyph, so the caption rectangle reported to callers is the one the face
 * draws into. sizeHint widens the style's hint so that a one-line caption and a side image both
 * fit.
 */
#include "bitbtn.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int GlyphMargin = 3; // the face lies this far inside the button's edges
constexpr int FrameWidth = 2;  // border of the face that keeps the button's own bevel
constexpr int Spacing = 4;     // between image and caption
constexpr int Inset = GlyphMargin + FrameWidth; // from the button's edge to the caption

// Images drawn as plain bitmaps name their transparent colour by their top-left pixel.
QPixmap Transparent_Image(const QPixmap& image) {
    // An image that is null, or already has alpha, is returned unchanged; only opaque bitmaps are
    // masked.
    if (image.isNull() || image.hasAlphaChannel()) return image;
    QPixmap result = image;
    // Every pixel matching the top-left pixel's colour becomes transparent, including pixels
    // inside the picture.
    const QColor corner = image.toImage().pixelColor(0, 0);
    result.setMask(image.createMaskFromColor(corner, Qt::MaskInColor));
    return result;
}

struct TGlyphRects {
    QRect Image;
    QRect Text;
};

// Image at the left or right edge of the face, caption in the rest.
TGlyphRects Beside(const QRect& face, QSize size, bool left) {
    QRect image(QPoint(), size);
    // The image is centred vertically and kept Spacing in from the chosen side. Example: a
    // 100-wide face at x 0 with a 16-wide image on the left puts the image at x 4. On the right it
    // goes to 99 - 4 - 16 = 79.
    image.moveTop(face.top() + (face.height() - size.height()) / 2);
    image.moveLeft(left ? face.left() + Spacing : face.right() - Spacing - size.width());
    // The caption loses the image width plus Spacing on both sides of it: 16 + 8 = 24 pixels cut
    // from that side of the face.
    const int taken = size.width() + 2 * Spacing;
    return {image, left ? face.adjusted(taken, 0, 0, 0) : face.adjusted(0, 0, -taken, 0)};
}

// Image at the top or bottom edge of the face, caption in the rest.
TGlyphRects Stacked(const QRect& face, QSize size, bool top) {
    QRect image(QPoint(), size);
    image.moveLeft(face.left() + (face.width() - size.width()) / 2);
    image.moveTop(top ? face.top() + Spacing : face.bottom() - Spacing - size.height());
    const int taken = size.height() + 2 * Spacing;
    return {image, top ? face.adjusted(0, taken, 0, 0) : face.adjusted(0, 0, 0, -taken)};
}

TGlyphRects Place_Glyph(const QRect& face, const QPixmap& image, TBitBtn::TGlyphLayout layout,
                        bool hasCaption) {
    // The size is in device-independent pixels, so high-DPI pixmaps take their logical size.
    const QSize size = image.deviceIndependentSize().toSize();
    if (image.isNull()) return {QRect(), face};
    // With no caption, the layout is ignored and the image sits at the face centre.
    if (!hasCaption) {
        QRect centred(QPoint(), size);
        centred.moveCenter(face.center());
        return {centred, face};
    }
    using Layout = TBitBtn::TGlyphLayout;
    if (layout == Layout::Left || layout == Layout::Right)
        return Beside(face, size, layout == Layout::Left);
    return Stacked(face, size, layout == Layout::Top);
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

TBitBtn::TBitBtn(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void TBitBtn::Set_Layout(TGlyphLayout layout) {
    m_layout = layout;
    update();
}

void TBitBtn::Set_Glyph(const QPixmap& image, const QColor& back) {
    m_hasGlyph = true;
    m_image = Transparent_Image(image);
    m_back = back;
    QPalette face = palette();
    face.setColor(QPalette::Button, back);
    setPalette(face);
    // The image may change the width sizeHint asks for, so the layout is told to ask again.
    updateGeometry();
    update();
}

QRect TBitBtn::Caption_Rect() const {
    // Same inset as the painted face: GlyphMargin and then FrameWidth in from each edge. This
    // keeps the reported rectangle in step with Paint_Glyph.
    const QRect face = rect().adjusted(Inset, Inset, -Inset, -Inset);
    return Place_Glyph(face, m_image, m_layout, !text().isEmpty()).Text;
}

QSize TBitBtn::sizeHint() const {
    QSize hint = QPushButton::sizeHint();
    // Example: a 60-pixel caption gives 68. A 16-pixel side image adds 24, making 92. Adding 2 *
    // Inset (10) gives 102, and the hint is the larger of that and the style's width. Top and
    // bottom images add no width.
    int caption = QFontMetrics(font()).horizontalAdvance(text()) + 2 * Spacing;
    const bool beside = m_layout == TGlyphLayout::Left || m_layout == TGlyphLayout::Right;
    if (!m_image.isNull() && beside)
        caption += m_image.deviceIndependentSize().toSize().width() + 2 * Spacing;
    hint.setWidth(std::max(hint.width(), caption + 2 * Inset));
    return hint;
}

void TBitBtn::paintEvent(QPaintEvent* event) {
    if (!m_hasGlyph) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are cleared so the style draws only the bevel and focus; Paint_Glyph then
    // covers the inside with the glyph face.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    Paint_Glyph(painter, rect().adjusted(GlyphMargin, GlyphMargin, -GlyphMargin, -GlyphMargin));
}

void TBitBtn::Paint_Glyph(QPainter& painter, const QRect& area) const {
    // Only the area inside FrameWidth is filled, so the style's bevel drawn around it stays
    // visible.
    const QRect face = area.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    painter.fillRect(face, m_back);
    const QString caption = text();
    const TGlyphRects rects = Place_Glyph(face, m_image, m_layout, !caption.isEmpty());
    if (!m_image.isNull()) painter.drawPixmap(rects.Image, m_image);
    if (caption.isEmpty()) return;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    // Word wrap lets a long caption take several lines when the text rectangle is narrower than
    // the caption.
    painter.drawText(rects.Text, Qt::AlignCenter | Qt::TextWordWrap, caption);
}
