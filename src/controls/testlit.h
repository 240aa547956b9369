#pragma once

#include <QChar>
#include <QString>

#include <array>

class QLineEdit;

// Character filters: sets of Windows-1251 codes, filtering a text by a set, and the input
// classes that edit fields accept.
namespace TestLit {

// A set of the 256 Windows-1251 character codes.
class TCharSet {
public:
    constexpr TCharSet() = default;

    constexpr TCharSet With(unsigned char code) const { return With_Range(code, code); }
    constexpr TCharSet With_Range(unsigned char first, unsigned char last) const {
        TCharSet set = *this;
        for (unsigned int c = first; c <= last; ++c)
            set.m_bits[c / 32] |= 1u << (c % 32);
        return set;
    }
    constexpr TCharSet Without(unsigned char code) const {
        TCharSet set = *this;
        set.m_bits[code / 32] &= ~(1u << (code % 32));
        return set;
    }
    constexpr TCharSet With(const TCharSet& other) const {
        TCharSet set = *this;
        for (std::size_t i = 0; i < m_bits.size(); ++i)
            set.m_bits[i] |= other.m_bits[i];
        return set;
    }
    constexpr bool Contains_Code(unsigned char code) const {
        return ((m_bits[code / 32] >> (code % 32)) & 1u) != 0;
    }
    // A character that the code page lacks is in no set.
    bool Contains(QChar c) const;

private:
    std::array<quint32, 8> m_bits{};
};

// Keep: deletes every character of S not in Chars; otherwise every character in Chars.
void Filter_Chars(QString& S, const TCharSet& Chars, bool Keep);
// The same on an edit's text; the caret stays behind the characters it followed.
void Filter_MaskEdit(QLineEdit* Edit, const TCharSet& Chars, bool Keep);

// The fixed character classes of edit fields.
enum class TInputClass {
    TextSpace,   // letters, digits and the blank
    Text,        // letters, digits and "_"
    PhoneNumber, // digits, "#", "*", "+"
    Digital,     // digits
    Hex,         // hexadecimal digits
    HexAndStar,  // hexadecimal digits and "*"
};
TCharSet Input_Class_Chars(TInputClass inputClass);
// Every printable character of the code page (no control character, nor the unassigned
// 0x98): the most that a free-text field takes.
TCharSet Printable_Chars();

// Filters everything that reaches the edit (keys, paste, drop, input method, setText): with
// Keep only characters of Chars stay, otherwise characters of Chars go; a control character
// goes in either case, as no field holds one. A refused key is dropped silently; keys
// without a printable character (Tab, Enter, Backspace, shortcuts) pass. Replaces the edit's
// previous filter and keeps its length limit.
void Set_Char_Filter(QLineEdit* Edit, const TCharSet& Chars, bool Keep);
void Set_Input_Class(QLineEdit* Edit, TInputClass inputClass);
// Gives the edit its length limit back.
void Clear_Char_Filter(QLineEdit* Edit);

// The most characters an edit takes. A filtered edit's limit is kept by its filter, which
// cuts only after filtering: QLineEdit's own limit cuts pasted text first, and the filter
// would then leave the wrong characters' places empty ("10 001-x" into five places giving
// 1000). Set a filtered edit's limit only here, never with QLineEdit::setMaxLength.
void Set_Max_Length(QLineEdit* Edit, int Length);
int Max_Length(const QLineEdit* Edit);

} // namespace TestLit
