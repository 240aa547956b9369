#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>

// What the log table shows, as plain arithmetic over texts and widths: the cell texts, the
// column widths and the sideways scrolling of the text and explanation columns.
namespace Log_View {

inline constexpr int Col_Number = 0;
inline constexpr int Col_File = 1;
inline constexpr int Col_Date = 2;
inline constexpr int Col_Text = 3;
inline constexpr int Col_Explanation = 4;
inline constexpr int Col_Count = 5;

QString Number_Cell(int Global); // "%6d"
QString File_Cell(int FileNo);   // "%d "
// The date, or 17 blanks for a line without one.
QString Date_Cell(const QString& Date);
// The explanation of a catalogue row in Windows-1251, as the scrolling measures it.
QByteArrayView Explanation_Bytes(int Row);
// A cell's text as the table hands it out (to a screen reader, say): at most this many
// characters of a line, which may be megabytes long. The cell draws from the bytes.
inline constexpr qsizetype Cell_Text_Limit = 4096;
QString Text_Cell(QByteArrayView Text);

// Pixel width of each Windows-1251 character in the table's font.
using TAdvances = std::array<int, 256>;

struct TScroll_Input {
    int Offset = 0; // characters the user scrolled out of sight
    int Column_Width = 0;
    int Grid = 1;    // grid line width
    int Width_8 = 1; // width of "8"
};

struct TScrolled {
    qsizetype Off = 0;   // characters scrolled out of sight
    qsizetype Count = 0; // characters from Off that reach at least to the cell's right edge
    bool More = false;   // characters stay hidden to the right
    bool Mark = false;   // "<" goes in front
};

// The part of a text that a column of the given width shows. A text that fits shows whole.
// A longer one loses Offset characters (2 for 1), at most as many as leave its end, with
// some slack, inside the column, and never more than it has. Only the characters up to the
// offset and those in sight are measured, so a text of any length costs the same.
TScrolled Scroll_Text(QByteArrayView Text, const TAdvances& Advance, const TScroll_Input& In);

struct TColumns {
    std::array<int, Col_Count> Width{};
    int Spacer = 0;   // under the three fixed columns
    int Text_Bar = 0; // under the text column
    int Explanation_Bar = 0;
};

// Columns 0 to 3 from the width of "Ж"; the explanation takes what the table's width
// leaves after them, their grid lines and room for the vertical scroll bar, never less
// than nothing.
TColumns Resize_Columns(int Table_Width, int Width_Zh, int Grid);

} // namespace Log_View
