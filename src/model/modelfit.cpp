#include "modelfit.h"

#include "analyz_entry.h"
#include "devicecatalogue.h"
#include "paramid.h"

#include <QHash>
#include <QStringView>

#include <tuple>

namespace u_DevCommand_Base {

namespace {

using Analyz::Detail::TChars;

static_assert(ParamIdCount <= 128 && DeviceLastRow < 32);

TChars<char16_t> CharsOf(QStringView s) {
    return {reinterpret_cast<const char16_t*>(s.data()), s.size()};
}

bool Ends_Word(QChar c) {
    return QStringView(u" ,-.;$\r\n").contains(c) || c == QChar(0);
}

// The word a line starts with, as the lexer reads it; empty when the line starts with a
// number, punctuation or a comment, none of which can be a key.
QStringView FirstWord(QStringView line) {
    qsizetype from = 0;
    while (from < line.size() && (line.at(from) == u' ' || line.at(from) == u'$'))
        ++from;
    if (from == line.size() || Ends_Word(line.at(from)) ||
        (line.at(from) >= u'0' && line.at(from) <= u'9'))
        return {};
    qsizetype to = from;
    while (to < line.size() && !Ends_Word(line.at(to)))
        ++to;
    return line.sliced(from, to - from);
}

// The key part of a word (what comes before its first digit): its length, and its letters
// folded to lower case and packed a byte a character, 0 for a part that no key can be
// (keys are short ASCII words). A key holds no digit, so a word's key is its key part.
struct TKeyPart {
    quint64 Code = 0;
    qsizetype Size = 0;
};

TKeyPart KeyPart(QStringView word) {
    TKeyPart part;
    for (QChar c : word) {
        if (c >= u'0' && c <= u'9') break;
        if (c.unicode() > 0x7F || ++part.Size > 8) return {};
        part.Code = part.Code << 8 | (c.toLower().unicode() & 0xFF);
    }
    return part;
}

// The schema row each selectable model reads a key part by (-1 for none), asked once per
// part: a text repeats its keys.
using TRows = std::array<qint16, 32>;
const TRows& RowsOf(QHash<quint64, TRows>& known, quint64 code, QStringView keyPart) {
    auto found = known.find(code);
    if (found != known.end()) return *found;
    TRows rows;
    rows.fill(-1);
    for (int device = 1; device <= DeviceLastRow; ++device) {
        if (!Is_Selectable_Device(device)) continue;
        const int row = Analyz::Detail::Key_Row(CharsOf(keyPart), device);
        if (row >= 0 && Param_Images[row].Id != ParamId::Header)
            rows[device] = static_cast<qint16>(row);
    }
    return *known.insert(code, rows);
}

qsizetype WithoutTrailingBlanks(QStringView line) {
    qsizetype to = line.size();
    while (to > 0 && line.at(to - 1) == u' ')
        --to;
    return to;
}

} // namespace

TModelFits::TModelFits(const QString& text) : m_text(text) {
    QHash<quint64, TRows> known;
    const QStringView all(m_text);
    qsizetype from = 0;
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i < all.size() && !(all.at(i) == u'\n' || all.at(i) == u'\r' || all.at(i) == QChar(0)))
            continue;
        const QStringView line =
            all.sliced(from, WithoutTrailingBlanks(all.sliced(from, i - from)));
        const qsizetype start = from;
        from = i + 1;
        const QStringView word = FirstWord(line);
        const TKeyPart part = KeyPart(word);
        if (part.Code == 0) continue;
        const TRows& rows = RowsOf(known, part.Code, word.first(part.Size));
        quint32 keptBy = 0;
        for (int device = 1; device <= DeviceLastRow; ++device) {
            const int row = rows[device];
            if (row < 0 || Analyz::Detail::Key_Index(CharsOf(word), row) < 0) continue;
            keptBy |= 1u << device;
            m_given[device].set(Param_Images[row].Id);
        }
        if (keptBy != 0) m_lines.push_back({start, line.size(), keptBy});
    }
}

TModelFit TModelFits::Of(quint8 device) const {
    TModelFit fit;
    fit.Device = device;
    if (!Is_Selectable_Device(device)) return fit;
    for (const TLine& line : m_lines) {
        if ((line.Kept_By >> device & 1u) != 0) continue;
        if (++fit.Not_Kept <= TModelFit::Max_Shown)
            fit.Not_Kept_Lines << m_text.sliced(line.From, line.Size);
    }
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, device);
        if (row && !row->Key.isEmpty() && !m_given[device].test(id)) ++fit.Not_Given;
    }
    return fit;
}

quint8 TModelFits::Closest(quint8 current) const {
    quint8 best = 0;
    std::tuple<qsizetype, bool, bool, int> bestScore;
    for (int device = 1; device <= DeviceLastRow; ++device) {
        if (!Is_Selectable_Device(device)) continue;
        const TModelFit fit = Of(static_cast<quint8>(device));
        const auto score =
            std::make_tuple(fit.Not_Kept, fit.Not_Given != 0, device != current, fit.Not_Given);
        if (best == 0 || score < bestScore) {
            best = static_cast<quint8>(device);
            bestScore = score;
        }
    }
    return best;
}

} // namespace u_DevCommand_Base
