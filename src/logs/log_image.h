#pragma once

#include "colors.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

// The device log's message catalogue and its categories: which catalogue row a log line
// belongs to, what it means for the installer, and the colours its categories give it.
// Constant data; nothing changes it at run time.
namespace u_Logs_Image {

// A category set: bit n stands for category n (0 to 18).
using TLog_Set = quint32;

constexpr TLog_Set Log_Set(std::initializer_list<int> categories) {
    TLog_Set set = 0;
    for (const int c : categories)
        set |= TLog_Set(1) << c;
    return set;
}

inline constexpr int Log_Category_Count = 19;
inline constexpr int Log_Image_Count = 209;
// The filter offers categories 3 to 18.
inline constexpr int Log_First_Filter = 3;
inline constexpr int Log_Filter_Items = 16;
static_assert(Log_First_Filter + Log_Filter_Items == Log_Category_Count);

struct TLog_Color {
    QStringView Name;
    TColor Font_Color;
    TColor Back_Color;
};

struct TLog_Image {
    quint8 Id;
    QStringView Key; // lower case, Windows-1251 characters only
    TLog_Set Categories;
    QStringView Explanation;
    QStringView Cause; // cause and remedy; shown nowhere
};

extern const std::array<TLog_Color, Log_Category_Count> Log_Colors;
// Row r of the catalogue (1 to Log_Image_Count).
const TLog_Image& Log_Image(int row);

// Lower case by a fixed Windows-1251 table (Latin, Cyrillic with Ё and the other Cyrillic
// capitals of the code page), the same on every machine whatever its locale.
char Log_Lower(char byte);

// The catalogue row of a text: Index unchanged when it is not -1, else the first row whose
// key occurs in the lowered text, or a later row whose longer key holds that key and occurs
// too; 0 for none. An empty key matches only the empty text.
int Log_Find_Message(QStringView Text, int Index = -1);
// The same over Windows-1251 bytes, as the log files hold them. Takes no memory once the
// catalogue's matcher is built (on the first call, or by Log_Prepare_Matcher).
int Log_Find_Message_Bytes(QByteArrayView Text);
void Log_Prepare_Matcher();

TLog_Set Log_Message_Set(QStringView Text, int Index = -1);
QString Log_Message_Explanation(QStringView Text, int Index = -1);
// Explanation of a catalogue row; empty for 0 or a row outside the catalogue.
QStringView Log_Row_Explanation(int Row);
TLog_Set Log_Row_Set(int Row);

// The category that colours a set: 0 for the empty set and for {0}, else the lowest of 1 to
// 18 it holds, else 1.
int Log_Category(TLog_Set Set);
TColor Log_Category_FontColor(TLog_Set Set);
TColor Log_Category_Color(TLog_Set Set);

int Log_Filter_Count();
// 3 + i for i in 0..15, else 0.
int Log_Filter_Category(int i);
TLog_Color Log_Filter_Item(int i);

// The category whose colours a log record takes under the filter mask: a record without a
// catalogue row is red on black while nothing is selected, else the default; a record with a
// row takes the lowest of its categories the mask (plus the default) lets through.
int Log_Record_Category(int Row, TLog_Set Mask);

// The filter mask that the category list and the table colouring share.
class TLog_Mask final {
public:
    static constexpr TLog_Set Initial =
        Log_Set({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});

    TLog_Set Log_Mask() const { return m_mask; }
    void Set_Log_Mask(TLog_Set Mask) { m_mask = Mask; }
    void Reset_Log_Mask() { m_mask = Initial; }

private:
    TLog_Set m_mask = Initial;
};

} // namespace u_Logs_Image
