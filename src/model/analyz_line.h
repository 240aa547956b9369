#pragma once

#include "comdevice.h"
#include "comdeviceconfig.h"
#include "lexems.h"
#include "textbytes.h"

namespace Analyz::Detail {

// The key of the line read last, with its row.
struct TKeyMemo {
    quint64 Prefix = 0; // the bytes of the key
    qsizetype Size = -1;
    int Row = -1;
};

enum class TLineRead : quint8 {
    Entry,       // an ordinary parameter line, read into its entry
    Passed_Over, // no parameter line, and nothing in it that the lexemes would read
    Left,        // for the lexemes to read
};

// The text of the lexer's characters from..to without the blanks at its end, and at its
// start when asked (none where the lexer skips value texts); only the blank counts as white
// space in the configuration text. Inline:
// both readers take every value through it.
inline QString Trimmed_Text(const TLexPipe& lexer, qsizetype from, qsizetype to, bool leading) {
    if (lexer.Skips_Value_Texts()) return {};
    const char* bytes = lexer.Bytes();
    if (leading) from = TextBytes::Skip_Blanks(bytes, from, to);
    return lexer.Text_Of(from, TextBytes::Skip_Blanks_Back(bytes, from, to) - from);
}

// Passes blanks and line ends at the lexer's position, which give the lexemes nothing but
// line ends: for the header, as long as it is empty.
void Pass_Empty_Lines(TLexPipe& lexer);

// Reads the line at the lexer's position (which starts a line, with the header closed)
// when it is an ordinary parameter line of the device: its key and index, "-", value 1,
// optionally "." and value 2, and nothing else but blanks before its line end; entry is
// then the entry it filled, and the lexer is left at the next line. Lines before it
// without a parameter key (or with an index out of range) are passed over, as long as the
// lexemes would skip them whole. The first other line is left to the lexemes, with the
// lexer at its start; its entry may then hold part of the line, which the lexemes
// overwrite, since they start on the same entry. memo keeps the last key between the
// lines of one parse. Answers Entry or Left.
TLineRead Read_Ordinary_Line(TLexPipe& lexer, T_ComDevice& scratch, T_ComDevice_Config& doc,
                             quint8 device, TKeyMemo& memo, T_ComDevice*& entry);

} // namespace Analyz::Detail
