#pragma once

#include "comdevice.h"
#include "lexems.h"
#include "textcut.h"

#include <QString>

class T_ComDevice_Config;

// Reading the configuration text into a document. The parser never fails: unknown
// lines are skipped and values out of range take their defaults.
namespace Analyz {

// How parameter lines are read. Direct: an ordinary line ("key index - value . value" and
// blanks) goes straight from the text into its entry, and every other line is read lexeme
// by lexeme; Lexemes_Only reads every line lexeme by lexeme. Both give the same document:
// the second is kept to check the first against.
enum class TLineReading : quint8 { Direct, Lexemes_Only };

// Parses the whole text of lexer into doc, which must already be shaped for device
// (32 = the current device type); lines found overlay the document's content.
void Parse_Config_Text(T_ComDevice& scratch, TLexPipe& lexer, T_ComDevice_Config& doc,
                       quint8 device, TLineReading reading = TLineReading::Direct);
// Convenience: a fresh lexer and scratch entry over text.
void Parse_Config_Text(const QString& text, T_ComDevice_Config& doc, quint8 device,
                       TLineReading reading = TLineReading::Direct);
// The same over the Windows-1251 bytes of a file, without decoding them first.
void Parse_Config_Bytes(const QByteArray& bytes, T_ComDevice_Config& doc, quint8 device,
                        TLineReading reading = TLineReading::Direct);

// The same over a cut of a file's bytes (TTextCut), whose lines it reads as they were cut.
void Parse_Config_Bytes(const TTextCut& cut, T_ComDevice_Config& doc, quint8 device);
// The same with the caller's lexer (given the cut's bytes) and scratch entry.
void Parse_Config_Cut(T_ComDevice& scratch, TLexPipe& lexer, const TTextCut& cut,
                      T_ComDevice_Config& doc, quint8 device);

// Schema row whose key starts the lexeme's text (followed by nothing or digits), or -1.
int Find_Key_Row(const TLexema& lexeme, int device);
// Entry number written after the key; -1 when it is malformed or out of range.
qint32 Get_Key_Index(const TLexema& lexeme, int row);

bool Read_Column1_Int(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row);
bool Read_Column1_Word(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row);
bool Read_Column1_Line(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row);
bool Read_Column1_List(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row);
bool Read_Column2_Int(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row);
bool Read_Column2_Word(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row);
bool Read_Column2_Line(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row);
bool Read_Column2_List(TLexPipe& lexer, T_ComDevice& scratch, TLexema& l, int row);

// Normalises the scratch entry, copies it into the document and resets it.
void Store_Item(T_ComDevice& scratch, T_ComDevice_Config& doc, int row);

} // namespace Analyz
