#pragma once

#include "comdevice.h"
#include "comdeviceconfig.h"
#include "paramschema.h"

#include <QString>

#include <array>
#include <vector>

// What both ways of reading a parameter line share: the row and index of its key, and the
// entry the line fills, made ready before its values and brought to the document's form
// after them.
namespace Analyz::Detail {

// The code units of a word as the key lookup sees them: a string's own, or the bytes the
// lexer reads (where every character above ASCII is a byte above ASCII).
template <class C> struct TChars {
    const C* Data;
    qsizetype Size;
};

inline TChars<char16_t> CharsOf(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.constData()), s.size()};
}

inline TChars<unsigned char> CharsOf(const char* bytes, qsizetype from, qsizetype size) {
    return {reinterpret_cast<const unsigned char*>(bytes) + from, size};
}

// Schema row whose key starts the word (followed by nothing or a digit), or -1.
int Key_Row(TChars<char16_t> word, int device);
int Key_Row(TChars<unsigned char> word, int device);
// The entry number written after the key; -1 when it is malformed or out of range.
qint32 Key_Index(TChars<char16_t> word, int row);
qint32 Key_Index(TChars<unsigned char> word, int row);
// The same in two steps: what the word holds after its key (nothing, a number, saturated at
// the largest qint32, or something else), and the index that gives for a row.
struct TKeyDigits {
    enum TKind : quint8 { None, Number, Malformed };
    TKind Kind = None;
    qint32 Value = 0;
};
TKeyDigits Key_Digits_Long(TChars<unsigned char> rest);
// Inline: a reader of a text asks it for every line, and indexes have few digits.
inline TKeyDigits Key_Digits(TChars<unsigned char> rest) {
    if (rest.Size == 0) return {};
    if (rest.Size > 9) return Key_Digits_Long(rest);
    qint32 value = 0;
    for (qsizetype i = 0; i < rest.Size; ++i) {
        const unsigned digit = rest.Data[i] - unsigned('0');
        if (digit > 9) return {TKeyDigits::Malformed, 0};
        value = value * 10 + qint32(digit);
    }
    return {TKeyDigits::Number, value};
}
inline qint32 Key_Index(TKeyDigits digits, int row) {
    const u_DevCommand_Base::TParamImage& p = u_DevCommand_Base::Param_Images[row];
    if (!p.IsNumbered()) return 0;
    switch (digits.Kind) {
    case TKeyDigits::None:
        return p.First_Index;
    case TKeyDigits::Number:
        return p.HoldsIndex(digits.Value) ? digits.Value : -1;
    default:
        return -1;
    }
}

// The blanks a value's text drops when it is read: a word those at both ends, a rest-of-line
// text those at its end, except where the parameter keeps them (Keeps_Trailing_Blanks).
enum class TTrim : quint8 { Both, Tail, None };

inline TTrim Rest_Of_Line_Trim(int id) {
    return u_DevCommand_Base::Keeps_Trailing_Blanks(id) ? TTrim::None : TTrim::Tail;
}

template <class C> bool IsDigit(C c) {
    return c >= '0' && c <= '9';
}

template <class C> char16_t AsciiLower(C c) {
    const auto u = static_cast<char16_t>(c);
    return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
}

// Every line starts with a word to look up. No key holds a digit, so the key of a word can
// only be the word up to its first digit, in any case: the rows are kept by that text (its
// slot, the same for every model), the first row in table order for each device type 0..39.
// Inline: a reader of a text asks it for every line.
class TKeyTable {
public:
    static constexpr int Devices = 40;

    TKeyTable();

    // Whether the table holds every key and serves the device.
    bool Usable() const { return m_usable; }
    bool Usable(int device) const { return m_usable && device >= 0 && device < Devices; }

    // The slot of the word whose text before its first digit is prefix; -1 when no model
    // has such a key.
    template <class C> int Slot(TChars<C> prefix) const {
        return prefix.Size == 2 ? TwoLetterSlot(prefix) : LongSlot(prefix);
    }
    // The row a slot has for a device the table serves, or -1.
    int Row(int slot, int device) const { return slot < 0 ? -1 : m_rows[device][slot]; }
    template <class C> int Row(TChars<C> prefix, int device) const {
        return Row(Slot(prefix), device);
    }
    // The kinds of value 1 and 2 of every row of a slot, and the blanks a rest-of-line value
    // drops; false when its rows read them apart.
    bool Types(int slot, u_DevCommand_Base::TParamType& type1, u_DevCommand_Base::TParamType& type2,
               TTrim& rest) const {
        if (slot < 0) return false;
        const TSlotTypes& types = m_types[slot];
        type1 = types.Type1;
        type2 = types.Type2;
        rest = types.Rest;
        return types.Same;
    }

private:
    static constexpr int MaxSlots = 255;

    struct TSlotTypes {
        u_DevCommand_Base::TParamType Type1 = u_DevCommand_Base::ptNone;
        u_DevCommand_Base::TParamType Type2 = u_DevCommand_Base::ptNone;
        TTrim Rest = TTrim::Tail;
        bool Known = false;
        bool Same = false;
    };
    struct TLongKey {
        QString Text; // lower case
        int Slot;
    };

    static int Code(char16_t c) { return c < 0x80 ? AsciiLower(c) : -1; }

    template <class C> int TwoLetterSlot(TChars<C> prefix) const {
        const int a = Code(static_cast<char16_t>(prefix.Data[0]));
        const int b = Code(static_cast<char16_t>(prefix.Data[1]));
        return a < 0 || b < 0 ? -1 : m_twoLetters[a * 128 + b] - 1;
    }

    template <class C> int LongSlot(TChars<C> prefix) const {
        for (const TLongKey& key : m_long) {
            if (key.Text.size() != prefix.Size) continue;
            qsizetype i = 0;
            while (i < prefix.Size && AsciiLower(prefix.Data[i]) == key.Text.at(i).unicode())
                ++i;
            if (i == prefix.Size) return key.Slot;
        }
        return -1;
    }

    // The slot of a key, made on first sight; -1 when the key has a digit or the table is
    // full.
    int SlotFor(QStringView key);

    std::array<quint8, 128 * 128> m_twoLetters{}; // slot + 1 of a two-letter key
    std::vector<TLongKey> m_long;                 // the other keys
    int m_slots = 0;
    std::array<std::array<qint16, MaxSlots>, Devices> m_rows;
    std::array<TSlotTypes, MaxSlots> m_types{};
    bool m_usable = false;
};

const TKeyTable& Key_Table();

// The entry a line fills: its place in the document, or the scratch entry when the
// document holds no entry of that index (the line is then read and dropped).
inline T_ComDevice& Target_Of(T_ComDevice_Config& doc, T_ComDevice& scratch,
                              const u_DevCommand_Base::TParamImage& p, qint32 index) {
    std::vector<T_ComDevice>& entries = doc.Entries(p.Id);
    const qint64 pos = qint64{index} - p.First_Index;
    return pos >= 0 && pos < static_cast<qint64>(entries.size()) ? entries[pos] : scratch;
}

// Every value of the entry takes its default, and a list the row reads starts empty; lists
// the row has no column for are left as they are.
inline void Start_Entry(T_ComDevice& e, const u_DevCommand_Base::TParamImage& p, quint8 device,
                        qint32 index) {
    e.Device = device;
    e.Id = p.Id;
    e.Index = index;
    e.Loaded = 0;
    e.Text1.clear();
    e.Text2.clear();
    e.Value1 = p.Def1;
    e.Value2 = p.Def2;
    if (p.Type1 == u_DevCommand_Base::ptDigPlus) e.List1.fill(0);
    if (p.Type2 == u_DevCommand_Base::ptDigPlus) e.List2.fill(0);
}
// After the values: out-of-range values and a LAN mode the model cannot keep take their
// defaults, key codes and phones without a call mode take the document's form, and the entry
// is marked as read; the scratch entry, which the parse resets at its end, is left as it is.
void Finish_Entry(T_ComDevice& e, const u_DevCommand_Base::TParamImage& p, bool inDocument);
// The corrections of Finish_Entry alone.
void Normalise(T_ComDevice& e, const u_DevCommand_Base::TParamImage& p);

} // namespace Analyz::Detail
