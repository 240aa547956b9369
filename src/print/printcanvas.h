#pragma once

#include "colors.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <Qt>

// Font styles of a printed text, combined as bits.
inline constexpr quint8 fsBold = 1;
inline constexpr quint8 fsItalic = 2;
inline constexpr quint8 fsUnderline = 4;
inline constexpr quint8 fsStrikeOut = 8;

// The styles as letters, for the text dumps of sections and canvas calls: b bold, i italic,
// u underline, s strike-out.
inline QString Style_Letters(quint8 style) {
    QString s;
    if (style & fsBold) s += u'b';
    if (style & fsItalic) s += u'i';
    if (style & fsUnderline) s += u'u';
    if (style & fsStrikeOut) s += u's';
    return s;
}

// A fill colour that means "do not fill".
inline constexpr TColor clNoFill = 0x1FFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;

// What the printout draws on: a printer or PDF page, a preview, or a recorder for tests.
// Everything is in device pixels; texts are placed by the bottom edge of their line.
class T_PrintCanvas {
public:
    virtual ~T_PrintCanvas() = default;

    // The page the canvas can draw on, and where that area lies on the sheet.
    virtual QSize Page_Size() const = 0;
    virtual QPoint Physical_Offset() const = 0;
    virtual int Dpi_X() const = 0;
    virtual int Dpi_Y() const = 0;

    virtual void Set_Font(const QString& family, int pointSize, quint8 style) = 0;
    // Width and height of text in the current font.
    virtual QSize Text_Extent(const QString& text) = 0;
    // Text with the bottom of its line at y; its left end at x, or its right end.
    virtual void Text_Out(int x, int y, const QString& text, bool leftAligned) = 0;
    virtual void Line(int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle style) = 0;
    // A pen width of 0 draws no border; clNoFill leaves the inside as it is.
    virtual void Rect(int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle style,
                      TColor fill) = 0;
    virtual void New_Page() = 0;
};
