#pragma once

#include "printcanvas.h"

#include <QString>

#include <vector>

// One table cell: its width in characters of the fixed-pitch font, its text and style.
struct RCell {
    quint8 Width = 0;
    QString Text;
    quint8 Style = 0;
};
using RRow = std::vector<RCell>;
// Rows from top to bottom. A first row of a single cell is the title; the column widths
// of the whole table are those of the second row.
using RTable = std::vector<RRow>;

// Appends a cell to the last row; with newRow it first starts a row.
void Print_AddCell(RTable& table, int width, const QString& text, quint8 style, bool newRow);

// A size in print units.
struct TPrintSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TPrintSize&) const = default;
};

// Rounds to the nearest integer, halves to the even one.
int Round(double value);

// The page state of one print job and the drawing primitives over it. Positions and sizes
// are in print units of 1/250 inch: device pixels = units * scale / 10 with scale = dpi *
// 0.04. Every primitive does nothing when draw is false, so a section can be measured and
// then drawn with the same layout.
class T_PrintPage final {
public:
    static constexpr int Font_Size = 11;
    static QString Font_Name() { return QStringLiteral("Courier New"); }

    // Prepares the page for canvas. right 0 prints on the canvas's own page; otherwise the
    // page is scaled into the area from the origin to right and bottom. Answers the page
    // size in device pixels.
    QSize Print_Setup(int originX, int originY, int right, int bottom, bool wholePage,
                      T_PrintCanvas& canvas);

    TPrintSize Print_DrawTable(int x, int y, const RTable& table, bool draw);
    // A line of text with its bottom edge at y. An empty font name and a size of 0 keep the
    // current font.
    void Print_Text(bool draw, int x, int y, const QString& text, quint8 style, int fontSize = 0,
                    const QString& fontName = {}, bool leftAligned = true);
    // A pen width of 0 keeps the current width.
    void Print_Line(bool draw, int x1, int y1, int x2, int y2, int penWidth,
                    Qt::PenStyle penStyle = Qt::SolidLine);
    // A pen width of 0 draws no border; clNoFill no inside.
    void Print_Rect(bool draw, int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle penStyle,
                    TColor fill);
    // y when a block of height fits below it, else 0 on a new page. A block that starts at
    // the top of a page stays there however tall it is.
    int Print_NewPageIfNeeded(int y, int height);

    // Width of text in print units, in the plain canvas font.
    int Text_Width(const QString& text);

    int Line_Height() const { return m_lineHeight; }
    int Char_Width() const { return m_charWidth; }
    int Usable_Width() const { return m_usableWidth; }
    int Usable_Height() const { return m_usableHeight; }
    double Scale_X() const { return m_scaleX; }
    double Scale_Y() const { return m_scaleY; }
    QPoint Origin() const { return m_origin; }
    QSize Page_Size() const { return m_pageSize; }
    int Page_Count() const { return m_pageCount; }

    // Print units to device pixels (truncated) from the origin.
    int Device_X(int x) const;
    int Device_Y(int y) const;

private:
    void Set_Font(quint8 style);
    void Shade_Rows(int x, int y, TPrintSize size);
    void Draw_Cells(int x, int y, const RTable& table);
    void Draw_Grid(int x, int y, const RTable& table, TPrintSize size);

    T_PrintCanvas* m_canvas = nullptr;
    QSize m_pageSize;
    QPoint m_origin;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    int m_usableWidth = 0;
    int m_usableHeight = 0;
    int m_lineHeight = 0;
    int m_charWidth = 0;
    int m_penWidth = 1;
    QString m_fontName;
    int m_fontSize = Font_Size;
    int m_pageCount = 0;
};
