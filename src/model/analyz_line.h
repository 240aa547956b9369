#pragma once

#include "analyz_entry.h"
#include "comdevice.h"
#include "comdeviceconfig.h"
#include "lexems.h"
#include "textbytes.h"
#include "textcut.h"

namespace Analyz::Detail {

// The text of the lexer's characters from..to without the blanks trim drops (none where the
// lexer skips value texts); only the blank counts as white space in the configuration text.
// Inline: both readers take every value through it.
inline QString Trimmed_Text(const TLexPipe& lexer, qsizetype from, qsizetype to, TTrim trim) {
    if (lexer.Skips_Value_Texts()) return {};
    const char* bytes = lexer.Bytes();
    if (trim == TTrim::Both) from = TextBytes::Skip_Blanks(bytes, from, to);
    if (trim != TTrim::None) to = TextBytes::Skip_Blanks_Back(bytes, from, to);
    return lexer.Text_Of(from, to - from);
}

// Passes blanks and line ends at the lexer's position, which give the lexemes nothing but
// line ends: for the header, as long as it is empty.
void Pass_Empty_Lines(TLexPipe& lexer);

// The parameter, index and model of the line a parse stored last.
struct TLastLine {
    bool Any = false;
    quint8 Device = 0;
    quint8 Id = 0;
    qint32 Index = 0;
};

// Where a parse stands in the lines of its text: the lines of a cut (TTextCut) where it has
// them, others cut as the parse comes to them.
class TLineCursor {
public:
    // cut may be null, or a cut of the very bytes the lexer reads.
    TLineCursor(const TLexPipe& lexer, const TTextCut* cut);

    // The line that starts at start (a first byte that is neither blank nor line end).
    // Inline: a parse asks for every line.
    const TLineCut& Line(qsizetype start) {
        if (start < m_covered) {
            while (m_next < m_count && m_lines[m_next].Start < start)
                ++m_next;
            if (m_next < m_count && m_lines[m_next].Start == start) return m_lines[m_next];
        }
        return Cut_Own(start);
    }
    // Its end and values, cut now when they were not.
    const TLineCut& End_Of(const TLineCut& line) {
        return (line.Flags & TLineCut::End_Cut) != 0 ? line : Cut_Own_End();
    }
    const TLineCut& Values_Of(const TLineCut& line) {
        return (line.Flags & TLineCut::Values_Cut) != 0 ? line : Cut_Own_Values();
    }
    const TKeyTable& Keys() const { return m_keys; }

private:
    const TKeyTable& m_keys;
    const char* m_bytes;
    qsizetype m_size;
    const TLineCut* m_lines = nullptr;
    std::size_t m_count = 0;
    std::size_t m_next = 0;
    qsizetype m_covered = 0;
    TLineCut m_own; // a line the cut does not hold

    const TLineCut& Cut_Own(qsizetype start);
    const TLineCut& Cut_Own_End();
    const TLineCut& Cut_Own_Values();
};

// Reads the lines from the lexer's position on (which starts a line, with the header closed)
// as long as they are ordinary parameter lines of the device, or lines without a parameter
// key (or with an index out of range) that the lexemes would skip whole: each ordinary line
// straight into its entry, last then naming it. Stops at the first other line, with the lexer
// at its start, or at the end of the text.
void Read_Ordinary_Lines(TLexPipe& lexer, T_ComDevice& scratch, T_ComDevice_Config& doc,
                         quint8 device, TLineCursor& lines, TLastLine& last);

} // namespace Analyz::Detail
