#pragma once

#include <QPixmap>
#include <QPushButton>

// A captioned button. Its tag (1..16, 0 = left as designed) picks the image and the caption
// that Unit_SetColor draws into its face; the face then shows one colour around both.
class TBitBtn final : public QPushButton {
    Q_OBJECT

public:
    // Where the image stands relative to the caption.
    enum class TGlyphLayout { Left, Right, Top, Bottom };

    explicit TBitBtn(QWidget* parent = nullptr);
    explicit TBitBtn(const QString& text, QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    void Set_Tag(int tag) { m_tag = tag; }
    TGlyphLayout Layout() const { return m_layout; }
    void Set_Layout(TGlyphLayout layout);

    // The face from now on: the image (may be null) and the button's text drawn over
    // BackColour. The text stays the button's text, so size hints and accessibility keep it.
    void Set_Glyph(const QPixmap& image, const QColor& back);
    bool Has_Glyph() const { return m_hasGlyph; }
    // Where the face draws the caption: inside the bevel, beside the image.
    QRect Caption_Rect() const;
    // Room for the caption on one line within the face, as well as the style's own.
    QSize sizeHint() const override;
    const QPixmap& Glyph_Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint_Glyph(QPainter& painter, const QRect& area) const;

    int m_tag = 0;
    TGlyphLayout m_layout = TGlyphLayout::Left;
    bool m_hasGlyph = false;
    QPixmap m_image;
    QColor m_back;
};
