/*
 * Builds save-file names from a model's mask settings. Each of four elements picks one piece by
 * kind: empty, prefix, alias, identifier or suffix. Every piece and delimiter passes through
 * Cut_Piece, which drops forbidden and control characters and caps the length. Proposed_Name reads
 * the mask fields and the document's alias and identifier, and passes them to Build_Mask_Name.
 */
#include "maskname.h"

#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "regdevice.h"

#include <array>

using namespace u_DevCommand_Base;

namespace MaskName {

namespace {

constexpr TestLit::TCharSet Forbidden = TestLit::TCharSet()
                                            .With_Range(0x00, 0x1F)
                                            .With(0x7F)
                                            .With('"')
                                            .With('*')
                                            .With('/')
                                            .With(':')
                                            .With('<')
                                            .With('>')
                                            .With('?')
                                            .With('\\')
                                            .With('|');

} // namespace

quint8 Valid_Kind(int element, int kind) {
    // For example, element 2 with a stored kind of 9 falls back to 2, the alias.
    return kind >= mkEmpty && kind <= mkSuff ? quint8(kind) : quint8(element);
}

const TestLit::TCharSet& Forbidden_Chars() {
    return Forbidden;
}

namespace {

// The first length characters that are left once cleaned. The cleaning stops there: a
// damaged settings store may hold megabytes where ten characters are taken.
QString Cut_Piece(const QString& piece, qsizetype length) {
    QString cut;
    cut.reserve(qMin(piece.size(), length));
    for (qsizetype i = 0; i < piece.size() && cut.size() < length; ++i) {
        const QChar c = piece[i];
        // The category test also drops C1 and other control characters outside the set.
        if (!Forbidden.Contains(c) && c.category() != QChar::Other_Control) cut.append(c);
    }
    return cut;
}

} // namespace

QString Clean_Piece(const QString& piece) {
    // A cap equal to the piece's own size means nothing is cut, only cleaned.
    return Cut_Piece(piece, piece.size());
}

QString Build_Mask_Name(quint8 kind1, const QString& prefix, const QString& delim1, quint8 kind2,
                        const QString& alias, const QString& delim2, quint8 kind3,
                        const QString& ident, const QString& delim3, quint8 kind4,
                        const QString& suffix) {
    // Index 0 is the empty piece, so indexes match TMaskKind and mkEmpty selects nothing.
    const std::array<QString, 5> pieces{
        QString(), Cut_Piece(prefix, Piece_Chars), Cut_Piece(alias, Document_Piece_Chars),
        Cut_Piece(ident, Document_Piece_Chars), Cut_Piece(suffix, Piece_Chars)};
    const std::array<quint8, 4> kinds{kind1, kind2, kind3, kind4};
    const std::array<QString, 4> delims{Cut_Piece(delim1, Delimiter_Chars),
                                        Cut_Piece(delim2, Delimiter_Chars),
                                        Cut_Piece(delim3, Delimiter_Chars), QString()};
    QString result;
    QString pending;
    for (int k = 0; k < 4; ++k) {
        const QString& piece = pieces[Valid_Kind(k + 1, kinds[k])];
        // An empty piece leaves the delimiter still pending. For example, kinds 1,2,0,4 with
        // "P","A","S" and delimiters "_","-","." give "P_A-S.ini": element 3 is skipped and the
        // "-" of element 2 is used.
        if (piece.isEmpty()) continue;
        result += pending + piece;
        pending = delims[k];
    }
    // With all four elements empty, the name is just ".ini".
    return result + QStringLiteral(".ini");
}

QString Proposed_Name(const TSaveParam& p, const T_ComDevice_Config& doc) {
    // A MaskMode of 0 means the mask is off.
    if (p.MaskMode == 0) return QStringLiteral("config.ini");
    const bool named = Model_Has(ParamId::Name) && Model_Has(ParamId::PK4);
    const QString alias = named ? doc.Get_Name() : QString();
    const QString ident = named ? doc.Get_PK4_Ident() : QString();
    return Build_Mask_Name(p.MaskIdent1, p.MaskPref, p.MaskDelim1, p.MaskIdent2, alias,
                           p.MaskDelim2, p.MaskIdent3, ident, p.MaskDelim3, p.MaskIdent4,
                           p.MaskSuff);
}

} // namespace MaskName
