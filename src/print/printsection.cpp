/*
 * Draws a built section, its table first and then the text pieces hung below it, and turns
 * sections into plain text: Dump_Section builds on Dump_Table, which builds on Dump_Row.
 */
#include "printsection.h"

namespace {

QString Cell_Text(const RCell& cell) {
    const QString style = Style_Letters(cell.Style);
    // Example: a cell with text Zone and width 8 dumps as Zone{8} when its style gives no letters.
    return cell.Text + u'{' + QString::number(cell.Width) +
           (style.isEmpty() ? QString() : u',' + style) + u'}';
}

} // namespace

TPrintSize Draw_Section(T_PrintPage& page, int x, int y, const TSection& section, bool draw) {
    const TPrintSize table = page.Print_DrawTable(x, y, section.Table, draw);
    const int top = y + table.Height;
    for (const RText& t : section.Texts)
        page.Print_Text(draw, x + t.Column * page.Char_Width(), top + t.Line * page.Line_Height(),
                        t.Text, t.Style);
    // Only Extra_Lines adds to the height; text pieces placed lower than that are not counted.
    return {table.Width, table.Height + section.Extra_Lines * page.Line_Height()};
}

QString Dump_Row(const RRow& row) {
    QStringList cells;
    for (const RCell& cell : row)
        cells << Cell_Text(cell);
    return cells.join(QStringLiteral(" | "));
}

QStringList Dump_Table(const RTable& table) {
    QStringList rows;
    for (const RRow& row : table)
        rows << Dump_Row(row);
    return rows;
}

QStringList Dump_Section(const TSection& section) {
    QStringList lines = Dump_Table(section.Table);
    for (const RText& t : section.Texts) {
        const QString style = Style_Letters(t.Style);
        lines << u'@' + QString::number(t.Line) + u':' + QString::number(t.Column) + u' ' + t.Text +
                     (style.isEmpty() ? QString() : u'{' + style + u'}');
    }
    return lines;
}
