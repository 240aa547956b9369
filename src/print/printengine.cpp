/*
 * Implements the page state and the drawing primitives that sections use. Print_Setup must come
 * first: it sets the canvas and reads its metrics into the scales, line height, character width,
 * origin and usable area, and every later call converts print units to pixels through Device_X and
 * Device_Y. A table is measured from the character total of its column row. Drawing shades
 * alternate rows, then writes the cells, then lays the grid over them. Print_NewPageIfNeeded is
 * the only place that starts a page and counts it.
 */
#include "printengine.h"

#include <algorithm>
#include <cmath>

void Print_AddCell(RTable& table, int width, const QString& text, quint8 style, bool newRow) {
    // An empty table gets its first row even when newRow is false, so the first cell never needs
    // newRow.
    if (newRow || table.empty()) table.emplace_back();
    // Widths are clamped into the quint8 field: 300 becomes 255 and -4 becomes 0.
    table.back().push_back({static_cast<quint8>(std::clamp(width, 0, 255)), text, style});
}

int Round(double value) {
    // Example: 2.5 rounds to 2 and 3.5 rounds to 4.
    return static_cast<int>(std::nearbyint(value)); // the default mode rounds halves to even
}

namespace {

// At 600 dpi the scale is 24, so 250 units are 250 * 24 / 10 = 600 pixels, one inch.
constexpr double Scale_Per_Dpi = 0.04;

// The row whose cells give the columns: the second, or the only one.
const RRow& Column_Row(const RTable& table) {
    return table.size() > 1 ? table[1] : table.front();
}

int Width_Chars(const RRow& row) {
    int chars = 0;
    for (const RCell& cell : row)
        chars += cell.Width;
    return chars;
}

bool Has_Title(const RTable& table) {
    // A one-cell first row counts as a title only when more rows follow; a lone one-cell table is
    // drawn as a plain grid.
    return table.size() > 1 && table.front().size() == 1;
}

// The page scaled into a preview area: filling it in one direction.
QSize Fit_Page(QSize page, int areaWidth, int areaHeight, bool wholePage) {
    if (areaWidth <= 0 || areaHeight <= 0 || page.isEmpty()) return page;
    const double ratioX = double(page.width()) / areaWidth;
    const double ratioY = double(page.height()) / areaHeight;
    // Example: a 2100x2970 page in a 700x700 area gives ratioX 3 and ratioY about 4.24. wholePage
    // fits by height (495x700, the whole page shows); otherwise it fits by width (700x990, filling
    // the width).
    const bool byWidth = wholePage ? ratioX >= ratioY : ratioX <= ratioY;
    if (byWidth) return {areaWidth, Round(page.height() / ratioX)};
    return {Round(page.width() / ratioY), areaHeight};
}

} // namespace

QSize T_PrintPage::Print_Setup(int originX, int originY, int right, int bottom, bool wholePage,
                               T_PrintCanvas& canvas) {
    m_canvas = &canvas;
    m_pageSize = canvas.Page_Size();
    if (right != 0) m_pageSize = Fit_Page(m_pageSize, right - originX, bottom - originY, wholePage);
    m_scaleX = canvas.Dpi_X() * Scale_Per_Dpi;
    m_scaleY = canvas.Dpi_Y() * Scale_Per_Dpi;
    m_fontName = Font_Name();
    m_fontSize = Font_Size;
    m_penWidth = 1;
    Set_Font(0);
    const QSize letters = canvas.Text_Extent(QStringLiteral("Рр"));
    // Pixel sizes become print units by * 10 / scale: a text height of 102 at scale 24 is
    // Round(42.5) = 42, and a character width of 55 is Round(22.9) = 23.
    m_lineHeight = Round(letters.height() * 10 / m_scaleY);
    m_charWidth = Round(canvas.Text_Extent(QStringLiteral("0")).width() * 10 / m_scaleX);
    // The first line of a page is drawn above y = 0: keep it on the sheet even where the
    // device reports no unprintable margin (PDF).
    const QPoint offset = canvas.Physical_Offset();
    m_origin = {offset.x() + originX, originY + std::max(offset.y(), letters.height())};
    // The origin is kept as a margin on both sides: a 7016-pixel page with origin y 102 gives
    // (7016 - 204) * 10 / 24 = 2838 units.
    m_usableHeight = Round((m_pageSize.height() - 2 * m_origin.y()) * 10 / m_scaleY);
    m_usableWidth = Round((m_pageSize.width() - 2 * m_origin.x()) * 10 / m_scaleX);
    m_pageCount = 1;
    return m_pageSize;
}

int T_PrintPage::Device_X(int x) const {
    // Truncates rather than rounds: 23 units at scale 24 are 55.2, so 55 pixels plus the origin.
    return static_cast<int>(std::trunc(x * m_scaleX / 10)) + m_origin.x();
}

int T_PrintPage::Device_Y(int y) const {
    return static_cast<int>(std::trunc(y * m_scaleY / 10)) + m_origin.y();
}

void T_PrintPage::Set_Font(quint8 style) {
    m_canvas->Set_Font(m_fontName, m_fontSize, style);
}

int T_PrintPage::Text_Width(const QString& text) {
    if (m_canvas == nullptr) return 0;
    // The plain style is set first, so the width does not depend on the style of the last text
    // drawn.
    Set_Font(0);
    return Round(m_canvas->Text_Extent(text).width() * 10 / m_scaleX);
}

void T_PrintPage::Print_Text(bool draw, int x, int y, const QString& text, quint8 style,
                             int fontSize, const QString& fontName, bool leftAligned) {
    // A measuring pass touches neither the canvas nor the remembered font.
    if (!draw || m_canvas == nullptr) return;
    if (!fontName.isEmpty()) m_fontName = fontName;
    if (fontSize != 0) m_fontSize = fontSize;
    Set_Font(style);
    m_canvas->Text_Out(Device_X(x), Device_Y(y), text, leftAligned);
}

void T_PrintPage::Print_Line(bool draw, int x1, int y1, int x2, int y2, int penWidth,
                             Qt::PenStyle penStyle) {
    if (!draw || m_canvas == nullptr) return;
    if (penWidth != 0) m_penWidth = penWidth;
    m_canvas->Line(Device_X(x1), Device_Y(y1), Device_X(x2), Device_Y(y2), m_penWidth, penStyle);
}

void T_PrintPage::Print_Rect(bool draw, int x1, int y1, int x2, int y2, int penWidth,
                             Qt::PenStyle penStyle, TColor fill) {
    if (!draw || m_canvas == nullptr) return;
    // A non-zero pen is remembered as in Print_Line, but the given penWidth is what gets passed,
    // so 0 still draws no border.
    if (penWidth != 0) m_penWidth = penWidth;
    m_canvas->Rect(Device_X(x1), Device_Y(y1), Device_X(x2), Device_Y(y2), penWidth, penStyle,
                   fill);
}

int T_PrintPage::Print_NewPageIfNeeded(int y, int height) {
    // A block fits only when it ends strictly above the usable height. With usable height 2838, y
    // 2800 and height 42, the sum is 2842, so a new page starts and 0 is answered.
    if (y + height < m_usableHeight || y == 0) return y;
    if (m_canvas != nullptr) m_canvas->New_Page();
    ++m_pageCount;
    return 0;
}

TPrintSize T_PrintPage::Print_DrawTable(int x, int y, const RTable& table, bool draw) {
    if (table.empty() || m_canvas == nullptr) return {};
    Set_Font(0);
    // The width is that of a run of X's as long as the column row's character total, measured in
    // the plain font; the height is one line per row.
    const QString xs(Width_Chars(Column_Row(table)), u'X');
    const TPrintSize size{Round(m_canvas->Text_Extent(xs).width() * 10 / m_scaleX),
                          static_cast<int>(table.size()) * m_lineHeight};
    // The measuring pass answers the same size that the drawing pass will.
    if (!draw) return size;
    Shade_Rows(x, y, size);
    Draw_Cells(x, y, table);
    Draw_Grid(x, y, table, size);
    return size;
}

// Rows 3, 5, 7 ... on silver; drawn first, so the texts stay on top.
void T_PrintPage::Shade_Rows(int x, int y, TPrintSize size) {
    // max keeps the division defined while the line height is still 0.
    const int rows = size.Height / std::max(m_lineHeight, 1);
    for (int r = 3; r <= rows; r += 2)
        Print_Rect(true, x, y + (r - 1) * m_lineHeight, Round(x + size.Width), y + r * m_lineHeight,
                   0, Qt::SolidLine, clSilver);
}

void T_PrintPage::Draw_Cells(int x, int y, const RTable& table) {
    int bottom = y;
    for (const RRow& row : table) {
        // Text sits on its bottom edge, so each row's text goes on that row's bottom line, a
        // quarter of a character in from the left.
        bottom += m_lineHeight;
        int offset = 0;
        for (const RCell& cell : row) {
            Print_Text(true, Round(x + offset + m_charWidth / 4.0), bottom, cell.Text, cell.Style);
            // Each row's offsets follow that row's own cell widths, not those of the column row.
            offset += Round(cell.Width * m_charWidth);
        }
    }
}

// Row lines, column lines and the frame; a title row stays outside the grid.
void T_PrintPage::Draw_Grid(int x, int y, const RTable& table, TPrintSize size) {
    const int rows = static_cast<int>(table.size());
    const bool titled = Has_Title(table);
    const int right = Round(x + size.Width);
    // The first row line is skipped when there is a title, since the frame's top takes its place;
    // each line stops 2 units short of the right edge.
    for (int r = titled ? 2 : 1; r < rows; ++r)
        Print_Line(true, x, y + r * m_lineHeight, right - 2, y + r * m_lineHeight, 2);
    const int top = titled ? y + m_lineHeight : y;
    const int height = titled ? size.Height - m_lineHeight : size.Height;
    const RRow& columns = Column_Row(table);
    int left = 0;
    for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
        left += columns[c].Width;
        // Example: with a character width of 23 and columns of 10 and 20, the lines fall at x +
        // 230 and x + 690; the last edge is left to the frame.
        const int at = Round(x + Round(m_charWidth * double(left)));
        Print_Line(true, at, top, at, top + height - 1, 2);
    }
    Print_Rect(true, x, top, right, top + height, 2, Qt::SolidLine, clNoFill);
}
