#pragma once

#include "testlit.h"

#include <QString>
#include <QtGlobal>

class T_ComDevice_Config;
struct TSaveParam;

// Save names built from a model's file-name mask: four elements, each empty or one of the
// pieces, with a delimiter between two non-empty pieces.
namespace MaskName {

enum TMaskKind : quint8 {
    mkEmpty = 0,
    mkPref = 1,
    mkName = 2,  // the alias
    mkIdent = 3, // the IP identifier
    mkSuff = 4,
};

// The most of each piece a name takes, whatever a damaged settings store holds: prefix,
// suffix and delimiters as long as the settings dialog lets them be typed; the alias and
// the identifier, which come from a file, within a file name's reach.
inline constexpr qsizetype Piece_Chars = 10;
inline constexpr qsizetype Delimiter_Chars = 1;
inline constexpr qsizetype Document_Piece_Chars = 64;

// The default kind of element k (1..4) stands for any stored kind outside 0..4.
quint8 Valid_Kind(int element, int kind);

// The characters no file name may hold: " * / : < > ? \ | and the control characters.
const TestLit::TCharSet& Forbidden_Chars();
// piece without those characters (C1 controls included), so it cannot leave its folder.
QString Clean_Piece(const QString& piece);

// The file name of a mask, ".ini" ending it. A delimiter is written only between two
// non-empty pieces: the one that follows the last piece written. Every piece and
// delimiter is cleaned and cut to its length first.
QString Build_Mask_Name(quint8 kind1, const QString& prefix, const QString& delim1, quint8 kind2,
                        const QString& alias, const QString& delim2, quint8 kind3,
                        const QString& ident, const QString& delim3, quint8 kind4,
                        const QString& suffix);

// The name the save dialog proposes for doc under the current model's settings p:
// "config.ini" with the mask off; alias and identifier only when the current model has
// both parameters.
QString Proposed_Name(const TSaveParam& p, const T_ComDevice_Config& doc);

} // namespace MaskName
