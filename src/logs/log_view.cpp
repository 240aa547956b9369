#include "log_view.h"

#include "codec1251.h"
#include "log_files.h"
#include "log_image.h"

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace Log_View {

QString Number_Cell(int Global) {
    return QString::asprintf("%6d", Global);
}

QString File_Cell(int FileNo) {
    return QString::asprintf("%d ", FileNo);
}

QString Date_Cell(const QString& Date) {
    return Date.isEmpty() ? QString(Log_Date_Length, u' ') : Date;
}

QString Text_Cell(QByteArrayView Text) {
    return Codec1251::Decode(Text.first(std::min(Text.size(), Cell_Text_Limit)));
}

QByteArrayView Explanation_Bytes(int Row) {
    static const std::vector<QByteArray> bytes = [] {
        std::vector<QByteArray> all(u_Logs_Image::Log_Image_Count + 1);
        for (int row = 1; row <= u_Logs_Image::Log_Image_Count; ++row)
            all[static_cast<std::size_t>(row)] =
                Codec1251::Encode(u_Logs_Image::Log_Row_Explanation(row)).value_or(QByteArray());
        return all;
    }();
    return Row >= 1 && Row <= u_Logs_Image::Log_Image_Count ? bytes[static_cast<std::size_t>(Row)]
                                                            : QByteArrayView();
}

namespace {

int Advance_Of(const TAdvances& advance, char c) {
    return advance[static_cast<unsigned char>(c)];
}

// Width of the text from its start, measured only until it passes limit.
qint64 Width_Up_To(QByteArrayView text, const TAdvances& advance, qint64 limit) {
    qint64 width = 0;
    for (qsizetype i = 0; i < text.size() && width <= limit; ++i)
        width += Advance_Of(advance, text[i]);
    return width;
}

// Characters from `from` until the column's right edge is reached.
qsizetype Count_In_Sight(QByteArrayView text, const TAdvances& advance, qsizetype from, int width) {
    qint64 used = 0;
    qsizetype i = from;
    while (i < text.size() && used < width)
        used += Advance_Of(advance, text[i++]);
    return i - from;
}

} // namespace

// The rule: with W the text's width, the text is scrolled only while W + 2 grid lines
// exceed the column; the largest offset is (W + 2 grid lines - column + 80 grid lines) div
// the width of "8". Comparing the offset with it needs W only up to the point where the
// offset is known to fit, so the measuring stops there.
TScrolled Scroll_Text(QByteArrayView Text, const TAdvances& Advance, const TScroll_Input& In) {
    const int w8 = std::max(In.Width_8, 1);
    const qint64 avail = qint64(In.Column_Width) - 2 * In.Grid;
    const qint64 off = std::max(In.Offset == 1 ? 2 : In.Offset, 0);
    const qint64 fits = off * w8 + In.Column_Width - 82 * In.Grid; // W >= fits: off <= max
    const qint64 limit = std::max(avail, fits);
    const qint64 width = Width_Up_To(Text, Advance, limit);
    TScrolled shown;
    if (width <= avail) {
        shown.Count = Count_In_Sight(Text, Advance, 0, In.Column_Width);
        return shown;
    }
    qint64 use = off;
    if (width >= fits) {
        shown.More = true;
    } else {
        use = (width + 2 * In.Grid - In.Column_Width + 80 * In.Grid) / w8;
    }
    shown.Off = static_cast<qsizetype>(std::clamp<qint64>(use, 0, Text.size()));
    shown.Mark = shown.Off > 0 && shown.Off < Text.size();
    shown.Count = Count_In_Sight(Text, Advance, shown.Off, In.Column_Width);
    return shown;
}

TColumns Resize_Columns(int Table_Width, int Width_Zh, int Grid) {
    TColumns c;
    c.Width[Col_Number] = 7 * Width_Zh;
    c.Width[Col_File] = 2 * Width_Zh + 2 * Grid;
    c.Width[Col_Date] = 14 * Width_Zh + 2 * Grid;
    c.Width[Col_Text] = 25 * Width_Zh + 2 * Grid;
    int w = 0;
    for (int col = Col_Number; col <= Col_Date; ++col)
        w += c.Width[static_cast<std::size_t>(col)] + Grid;
    c.Spacer = w;
    c.Text_Bar = c.Width[Col_Text];
    w += c.Width[Col_Text] + Grid;
    w += (5 * Width_Zh) / 2;
    c.Width[Col_Explanation] = std::max(Table_Width - w, 0);
    c.Explanation_Bar = c.Width[Col_Explanation];
    return c;
}

} // namespace Log_View
