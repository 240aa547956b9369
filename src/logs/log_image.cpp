/*
 * Finds the catalogue row of a log line and the category colours it takes. Text is turned into
 * Windows-1251 bytes and lowered by a fixed table. It then runs once through an automaton built
 * from every row's key, which yields the lowest row whose key occurs. That row may give way to a
 * later row whose longer key holds it and also occurs. Category sets pick a colour row by their
 * lowest category bit. The matcher is a function-local static, built on the first byte search or
 * by Log_Prepare_Matcher.
 */
#include "log_image.h"

#include "codec1251.h"

#include <bit>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace u_Logs_Image {

// clang-format off
const std::array<TLog_Color, Log_Category_Count> Log_Colors = std::to_array<TLog_Color>({
    {u"",             0x0000FF,     0x000000},
    {u"ПО УМОЛЧАНИЮ", clWindowText, clWindow},
    {u"ОБЩИЕ",        clWindowText, clWindow},
    {u"ОШИБКИ",       clWindowText, 0xAAAAFF},
    {u"IP-ПОДКЛ.",    clWindowText, 0x888888},
    {u"GSM",          clWindowText, 0x71FF71},
    {u"GPRS",         clWindowText, 0x71FF71},
    {u"SMS",          clWindowText, 0x71FF71},
    {u"CSD",          clWindowText, 0x71FF71},
    {u"VOICE",        clWindowText, 0x71FF71},
    {u"ETHERNET",     clWindowText, 0xFFAAAA},
    {u"DNS",          clWindowText, 0xFFAAAA},
    {u"DHCP",         clWindowText, 0xFFAAAA},
    {u"WiFi",         clWindowText, 0xFFAAAA},
    {u"UPDATE",       clWindow,     0x008800},
    {u"КЛИЕНТ",       clWindowText, 0xFFFFAA},
    {u"КОМАНДЫ",      clWindow,     0xAA0000},
    {u"СОБЫТИЯ",      clWindowText, 0xAAFFFF},
    {u"НАРУШЕНИЯ",    0x00FFFF,     0x0000FF},
});
// clang-format on

namespace {

// Built at compile time: identity first, then ASCII capitals and the contiguous 0xC0..0xDF range
// moved up by 0x20, then the scattered capitals from the pair list; e.g. 'A' (0x41) becomes 0x61.
constexpr std::array<unsigned char, 256> Lower_Table = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b)
        table[b] = static_cast<unsigned char>(b + 0x20);
    for (int b = 0xC0; b <= 0xDF; ++b)
        table[b] = static_cast<unsigned char>(b + 0x20);
    // Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ
    constexpr std::pair<int, int> others[] = {
        {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
        {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
        {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
    };
    for (const auto& [upper, lower] : others)
        table[upper] = static_cast<unsigned char>(lower);
    return table;
}();

// Bits 1 to 18 only, so bit 0 never wins in Log_Category's countr_zero.
constexpr TLog_Set Category_Bits =
    Log_Set({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});

// A key that does not encode becomes empty, and Make_Automaton skips empty keys, so such a row is
// never found by the automaton.
std::string Key_Bytes(int row) {
    const std::optional<QByteArray> bytes = Codec1251::Encode(Log_Image(row).Key);
    return bytes ? bytes->toStdString() : std::string();
}

// Whether a (lowered) key occurs in the text, lowered byte by byte as it is compared: no
// copy of the text, as the reading threads take no memory of their own.
bool Holds_Key(QByteArrayView text, std::string_view key) {
    const auto length = static_cast<qsizetype>(key.size());
    // A plain scan costing text length times key length; only Unshadow calls it, for the few
    // longer keys of one row.
    for (qsizetype at = 0; at + length <= text.size(); ++at) {
        qsizetype i = 0;
        while (i < length && Log_Lower(text[at + i]) == key[static_cast<std::size_t>(i)])
            ++i;
        if (i == length) return true;
    }
    return false;
}

// All keys at once: an automaton over the lowered bytes that knows in every state the first
// catalogue row whose key ends there, so a line costs one pass whatever the catalogue holds.
// A state is kept as the offset of its transitions; the column after them holds its row.
class TKey_Matcher final {
public:
    // Order matters: symbols need the keys, states are sized by the symbol count, and Make_Longer
    // reads the keys again.
    TKey_Matcher() {
        for (int row = 1; row <= Log_Image_Count; ++row)
            m_keys[static_cast<std::size_t>(row)] = Key_Bytes(row);
        Make_Symbols();
        Make_Automaton();
        Make_Longer();
    }

    // The first row whose non-empty key occurs in the text; 0 for none.
    int First_Row(QByteArrayView text) const {
        const quint32* next = m_next.data();
        const std::size_t rowColumn = m_symbols;
        quint32 state = 0;
        quint32 best = No_Row;
        // Each state's row column already holds the lowest row of any key ending there or at any
        // suffix state, so the minimum over all positions is the lowest row occurring anywhere.
        // With "ab" at row 5 and "b" at row 3, the text "xab" ends in state "ab", whose column
        // holds min(5, 3) = 3.
        for (const char c : text) {
            state = next[state + m_class[static_cast<unsigned char>(c)]];
            best = std::min(best, next[state + rowColumn]);
        }
        return best == No_Row ? 0 : static_cast<int>(best);
    }

    // A key is hidden when an earlier, shorter key inside it always matches first: of the
    // later rows whose longer key holds the matched one, the first that occurs wins.
    int Unshadow(int row, QByteArrayView text) const {
        if (m_longer[static_cast<std::size_t>(row)].empty()) return row;
        // Ends because each move goes to a strictly later row. After a move the longer keys of the
        // new row are checked; e.g. row 4 "err" to row 9 "err ip", then row 9's own list.
        for (bool moved = true; moved;) {
            moved = false;
            for (const int later : m_longer[static_cast<std::size_t>(row)]) {
                if (Holds_Key(text, m_keys[static_cast<std::size_t>(later)])) {
                    row = later;
                    moved = true;
                    break;
                }
            }
        }
        return row;
    }

private:
    // No_Row is above every row (at most 209), so std::min ignores it. None marks a missing
    // transition during the build; Make_Automaton replaces every one.
    static constexpr quint32 No_Row = 0xFFFF;
    static constexpr quint32 None = 0xFFFFFFFF;

    // Each distinct key byte gets a symbol from 1 upward. Every input byte maps through
    // Lower_Table to the symbol of its lowered form, so an upper-case byte meets the lower-case
    // key; bytes in no key map to 0.
    void Make_Symbols() {
        std::array<quint8, 256> symbolOf{};
        for (const std::string& key : m_keys)
            for (const char c : key) {
                const auto b = static_cast<unsigned char>(c);
                if (symbolOf[b] == 0) symbolOf[b] = static_cast<quint8>(m_symbols++);
            }
        for (int b = 0; b < 256; ++b)
            m_class[static_cast<std::size_t>(b)] =
                symbolOf[Lower_Table[static_cast<std::size_t>(b)]];
    }

    // A state is a block of m_symbols transitions plus the row column, and its id is its offset,
    // so lookups are state + symbol. m_symbols must be final before the first state is made.
    quint32 New_State() {
        const auto state = static_cast<quint32>(m_next.size());
        m_next.resize(m_next.size() + m_symbols + 1, None);
        m_next[state + m_symbols] = No_Row;
        return state;
    }

    quint8 Symbol(char c) const { return m_class[static_cast<unsigned char>(c)]; }

    // Trie insert; on duplicate keys the terminal keeps the lowest row.
    void Add_Key(int row) {
        quint32 state = 0;
        for (const char c : m_keys[static_cast<std::size_t>(row)]) {
            const std::size_t at = state + Symbol(c);
            if (m_next[at] == None) {
                const quint32 created = New_State();
                m_next[at] = created;
            }
            state = m_next[at];
        }
        m_next[state + m_symbols] = std::min<quint32>(m_next[state + m_symbols], row);
    }

    // State 0 is the root. Missing root transitions loop back to the root, and depth-one states
    // keep fallback 0 from the zero-filled vector.
    void Make_Automaton() {
        New_State();
        for (int row = 1; row <= Log_Image_Count; ++row)
            if (!m_keys[static_cast<std::size_t>(row)].empty()) Add_Key(row);
        // Sized once every key is in, since Link creates no states.
        std::vector<quint32> fail(m_next.size(), 0);
        std::vector<quint32> queue;
        for (std::size_t s = 0; s < m_symbols; ++s) {
            quint32& child = m_next[s];
            if (child == None)
                child = 0;
            else
                queue.push_back(child);
        }
        for (std::size_t head = 0; head < queue.size(); ++head)
            Link(queue[head], fail, queue);
    }

    // Breadth first: the state's fallback is complete before the state itself.
    void Link(quint32 state, std::vector<quint32>& fail, std::vector<quint32>& queue) {
        // The fallback is shallower and so was linked earlier, and its transitions are already
        // complete.
        const quint32 back = fail[state];
        quint32& row = m_next[state + m_symbols];
        // Inherits the fallback's row, so a key ending as a suffix here is reported too.
        row = std::min(row, m_next[back + m_symbols]);
        for (std::size_t s = 0; s < m_symbols; ++s) {
            quint32& child = m_next[state + s];
            if (child == None) {
                // A missing transition copies the fallback's, making every entry of the table
                // defined.
                child = m_next[back + s];
            } else {
                fail[child] = m_next[back + s];
                queue.push_back(child);
            }
        }
    }

    // For each non-empty key, the later rows whose key is strictly longer and contains it, in row
    // order.
    void Make_Longer() {
        for (int row = 1; row <= Log_Image_Count; ++row) {
            const std::string& key = m_keys[static_cast<std::size_t>(row)];
            if (key.empty()) continue;
            for (int later = row + 1; later <= Log_Image_Count; ++later) {
                const std::string& other = m_keys[static_cast<std::size_t>(later)];
                if (other.size() > key.size() && other.find(key) != std::string::npos)
                    m_longer[static_cast<std::size_t>(row)].push_back(later);
            }
        }
    }

    // Index 0 is unused and stays empty; rows run from 1 to Log_Image_Count.
    std::array<std::string, Log_Image_Count + 1> m_keys;
    std::array<std::vector<int>, Log_Image_Count + 1> m_longer;
    std::array<quint8, 256> m_class{};
    std::size_t m_symbols = 1; // symbol 0: a byte that no key holds
    std::vector<quint32> m_next;
};

// Built once on first call, with the initialisation guarded by the language across threads.
const TKey_Matcher& Matcher() {
    static const TKey_Matcher matcher;
    return matcher;
}

// The first row with an empty key, or 0 when every key has content.
int Empty_Key_Row() {
    for (int row = 1; row <= Log_Image_Count; ++row)
        if (Log_Image(row).Key.isEmpty()) return row;
    return 0;
}

bool Is_Row(int row) {
    return row >= 1 && row <= Log_Image_Count;
}

} // namespace

char Log_Lower(char byte) {
    return static_cast<char>(Lower_Table[static_cast<unsigned char>(byte)]);
}

int Log_Find_Message_Bytes(QByteArrayView Text) {
    // Cached; an empty text returns it without building the matcher.
    static const int emptyRow = Empty_Key_Row();
    if (Text.isEmpty()) return emptyRow;
    const TKey_Matcher& matcher = Matcher();
    const int row = matcher.First_Row(Text);
    return row == 0 ? 0 : matcher.Unshadow(row, Text);
}

// Builds the matcher ahead of time so that later searches allocate nothing.
void Log_Prepare_Matcher() {
    Matcher();
}

// A character the code page lacks is in no key; a NUL keeps its place.
int Log_Find_Message(QStringView Text, int Index) {
    if (Index != -1) return Index;
    // One byte per UTF-16 unit, so unmappable units keep their positions.
    QByteArray bytes(Text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < Text.size(); ++i)
        bytes[i] = Codec1251::FromUnicode(Text[i]).value_or('\0');
    return Log_Find_Message_Bytes(bytes);
}

// 0 for a row outside the catalogue, including the 0 of "no row".
TLog_Set Log_Row_Set(int Row) {
    return Is_Row(Row) ? Log_Image(Row).Categories : 0;
}

QStringView Log_Row_Explanation(int Row) {
    return Is_Row(Row) ? Log_Image(Row).Explanation : QStringView();
}

TLog_Set Log_Message_Set(QStringView Text, int Index) {
    return Log_Row_Set(Log_Find_Message(Text, Index));
}

QString Log_Message_Explanation(QStringView Text, int Index) {
    return Log_Row_Explanation(Log_Find_Message(Text, Index)).toString();
}

// {0, 5, 7} keeps {5, 7} and gives 5; {0} alone gives 0; a set holding only bits above 18 gives 1.
int Log_Category(TLog_Set Set) {
    const TLog_Set held = Set & Category_Bits;
    if (held != 0) return std::countr_zero(held);
    return (Set & ~TLog_Set(1)) != 0 ? 1 : 0;
}

TColor Log_Category_FontColor(TLog_Set Set) {
    return Log_Colors[static_cast<std::size_t>(Log_Category(Set))].Font_Color;
}

TColor Log_Category_Color(TLog_Set Set) {
    return Log_Colors[static_cast<std::size_t>(Log_Category(Set))].Back_Color;
}

int Log_Filter_Count() {
    return Log_Filter_Items;
}

int Log_Filter_Category(int i) {
    // Index i selects category 3 + i; anything outside 0..15 selects category 0.
    return i >= 0 && i < Log_Filter_Items ? Log_First_Filter + i : 0;
}

TLog_Color Log_Filter_Item(int i) {
    return Log_Colors[static_cast<std::size_t>(Log_Filter_Category(i))];
}

int Log_Record_Category(int Row, TLog_Set Mask) {
    // No row: category 0 while the mask is empty, else category 1.
    if (Row < 1) return Log_Category(Mask == 0 ? Log_Set({0}) : Log_Set({1}));
    // A row set {3, 5} under mask {5} shows {5} and gives 5; under mask {4} it shows nothing and
    // falls back to 1. Rows beyond the catalogue have an empty set and also give 1.
    const TLog_Set shown = Log_Row_Set(Row) & (Mask | Log_Set({1}));
    return Log_Category(shown == 0 ? Log_Set({1}) : shown);
}

} // namespace u_Logs_Image
