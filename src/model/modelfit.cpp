#include "modelfit.h"

#include "analyz_entry.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "devicecatalogue.h"
#include "paramid.h"
#include "textbytes.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace u_DevCommand_Base {

namespace {

using Analyz::Detail::TChars;

static_assert(ParamIdCount <= 128 && DeviceLastRow < 32);

TChars<unsigned char> CharsOf(const QByteArray& bytes, qsizetype from, qsizetype size) {
    return Analyz::Detail::CharsOf(bytes.constData(), from, size);
}

bool Is_Line_End(char c) {
    return c == '\n' || c == '\r' || c == '\0';
}

bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

// The word a line starts with, as the lexer reads it (from, size); size 0 when the line
// starts with a number, punctuation or a comment, none of which can be a key.
std::pair<qsizetype, qsizetype> FirstWord(const char* bytes, qsizetype from, qsizetype to) {
    while (from < to && (bytes[from] == ' ' || bytes[from] == '$'))
        ++from;
    if (from == to || (TextBytes::Class_Of(bytes[from]) & TextBytes::Ends_Word) != 0 ||
        Is_Digit(bytes[from]))
        return {from, 0};
    qsizetype end = from;
    while (end < to && (TextBytes::Class_Of(bytes[end]) & TextBytes::Ends_Word) == 0)
        ++end;
    return {from, end - from};
}

// The key part of a word (what comes before its first digit): its length, and its letters
// folded to lower case and packed a byte a character, 0 for a part that no key can be
// (keys are short ASCII words). A key holds no digit, so a word's key is its key part.
struct TKeyPart {
    quint64 Code = 0;
    qsizetype Size = 0;
};

TKeyPart KeyPart(const char* word, qsizetype size) {
    TKeyPart part;
    for (qsizetype i = 0; i < size && !Is_Digit(word[i]); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c > 0x7F || ++part.Size > 8) return {};
        part.Code = part.Code << 8 | static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return part;
}

// Every key part that some row of the schema has: most lines of a text that is no
// configuration are passed over on this alone.
class TKnownParts {
public:
    TKnownParts() {
        for (const TParamImage& row : Param_Images) {
            const QByteArray key = row.Key.toLatin1();
            if (key.isEmpty()) continue;
            const TKeyPart part = KeyPart(key.constData(), key.size());
            m_codes.insert(part.Code);
            m_sizes.set(static_cast<std::size_t>(part.Size));
        }
    }
    bool Has(const TKeyPart& part) const {
        return m_sizes.test(static_cast<std::size_t>(part.Size)) && m_codes.count(part.Code) != 0;
    }

private:
    std::unordered_set<quint64> m_codes;
    std::bitset<9> m_sizes; // keys have few lengths
};

// The schema row each selectable model reads a key part by (-1 for none), asked once per
// part: a text repeats its keys.
using TRows = std::array<qint16, 32>;
const TRows& RowsOf(std::unordered_map<quint64, TRows>& known, quint64 code,
                    TChars<unsigned char> keyPart) {
    auto found = known.find(code);
    if (found != known.end()) return found->second;
    TRows rows;
    rows.fill(-1);
    for (int device = 1; device <= DeviceLastRow; ++device) {
        if (!Is_Selectable_Device(device)) continue;
        const int row = Analyz::Detail::Key_Row(keyPart, device);
        if (row >= 0 && Param_Images[row].Id != ParamId::Header)
            rows[device] = static_cast<qint16>(row);
    }
    return known.emplace(code, rows).first->second;
}

} // namespace

TModelFits::TModelFits(const QByteArray& bytes) : m_bytes(bytes) {
    static const TKnownParts knownParts;
    std::unordered_map<quint64, TRows> known; // node-based: the rows stay where they are
    std::vector<TKeyLine> keyLines;
    const char* const text = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    for (qsizetype from = 0; from < size;) {
        if (Is_Line_End(text[from])) { // runs of line ends are common in a device's files
            ++from;
            continue;
        }
        qsizetype end = from;
        while (end < size && !Is_Line_End(text[end]))
            ++end;
        const qsizetype start = from;
        from = end + 1;
        const auto [word, wordSize] = FirstWord(text, start, end);
        const TKeyPart part = KeyPart(text + word, wordSize);
        if (part.Code == 0 || !knownParts.Has(part)) continue;
        const TRows& rows = RowsOf(known, part.Code, CharsOf(m_bytes, word, part.Size));
        if (std::all_of(rows.begin(), rows.end(), [](qint16 row) { return row < 0; })) continue;
        qsizetype last = end;
        while (last > start && text[last - 1] == ' ')
            --last;
        keyLines.push_back({start, last - start, word, wordSize, &rows});
    }
    Keep_Last(keyLines);
}

// A model keeps a line when its key and index are the model's and no later line fills the
// same entry (the parse takes the last one).
void TModelFits::Keep_Last(const std::vector<TKeyLine>& lines) {
    std::array<std::unordered_set<quint32>, 32> filled;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const TChars<unsigned char> word = CharsOf(m_bytes, line->Word_From, line->Word_Size);
        quint32 keptBy = 0;
        bool parameter = false;
        for (int device = 1; device <= DeviceLastRow; ++device) {
            const int row = (*line->Rows)[device];
            const qint32 index = row < 0 ? -1 : Analyz::Detail::Key_Index(word, row);
            if (index < 0) continue;
            parameter = true;
            const quint8 id = Param_Images[row].Id;
            if (!filled[device].insert(quint32(id) << 24 | quint32(index)).second) continue;
            keptBy |= 1u << device;
            m_given[device].set(id);
        }
        if (parameter) m_lines.push_back({line->From, line->Size, keptBy});
    }
    std::reverse(m_lines.begin(), m_lines.end());
}

TModelFit TModelFits::Of(quint8 device) const {
    TModelFit fit;
    fit.Device = device;
    if (!Is_Selectable_Device(device)) return fit;
    for (const TLine& line : m_lines) {
        if ((line.Kept_By >> device & 1u) != 0) continue;
        if (++fit.Not_Kept <= TModelFit::Max_Shown)
            fit.Not_Kept_Lines << Codec1251::Decode(
                QByteArrayView(m_bytes).sliced(line.From, line.Size));
    }
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, device);
        if (row && !row->Key.isEmpty() && !Analyz::May_Be_Left_Out(id) && !m_given[device].test(id))
            ++fit.Not_Given;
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
