#include "analyz_entry.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

using namespace u_DevCommand_Base;

namespace Analyz::Detail {

namespace {

template <class C> bool IsDigit(C c) {
    return c >= '0' && c <= '9';
}

template <class C> char16_t AsciiLower(C c) {
    const auto u = static_cast<char16_t>(c);
    return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
}

QChar AsciiUpper(QChar c) {
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

bool RowAppliesTo(const TParamImage& row, int device) {
    return row.Devices.Contains(0) || (device > 0 && row.Devices.Contains(device));
}

// Every line starts with a word to look up. No key holds a digit, so the key of a word can
// only be the word up to its first digit, in any case: the rows are kept by that text, the
// first row in table order for each device type 0..39.
class TKeyTable {
public:
    static constexpr int Devices = 40;

    TKeyTable() {
        for (auto& rows : m_rows)
            rows.fill(-1);
        for (int row = 0; row < static_cast<int>(Param_Images.size()); ++row) {
            const TParamImage& p = Param_Images[row];
            if (p.Key.isEmpty()) continue;
            const int slot = SlotFor(p.Key);
            if (slot < 0) return; // a key the table cannot hold: every lookup scans instead
            for (int d = 0; d < Devices; ++d) {
                if (m_rows[d][slot] < 0 && RowAppliesTo(p, d)) m_rows[d][slot] = qint16(row);
            }
        }
        m_usable = true;
    }

    bool Usable(int device) const { return m_usable && device >= 0 && device < Devices; }

    // The row of the word whose text before its first digit is prefix; -1 when none.
    template <class C> int Row(TChars<C> prefix, int device) const {
        const int slot = prefix.Size == 2 ? TwoLetterSlot(prefix) : LongSlot(prefix);
        return slot < 0 ? -1 : m_rows[device][slot];
    }

private:
    static constexpr int MaxSlots = 255;

    static int Code(char16_t c) { return c < 0x80 ? AsciiLower(c) : -1; }

    template <class C> int TwoLetterSlot(TChars<C> prefix) const {
        const int a = Code(static_cast<char16_t>(prefix.Data[0]));
        const int b = Code(static_cast<char16_t>(prefix.Data[1]));
        return a < 0 || b < 0 ? -1 : m_twoLetters[a * 128 + b] - 1;
    }

    template <class C> int LongSlot(TChars<C> prefix) const {
        for (std::size_t slot = 0; slot < m_long.size(); ++slot) {
            const QString& key = m_long[slot];
            if (key.isEmpty() || key.size() != prefix.Size) continue;
            qsizetype i = 0;
            while (i < prefix.Size && AsciiLower(prefix.Data[i]) == key.at(i).unicode())
                ++i;
            if (i == prefix.Size) return static_cast<int>(slot);
        }
        return -1;
    }

    // The slot of a key, made on first sight; -1 when the key has a digit or the table is
    // full.
    int SlotFor(QStringView key) {
        QString lower;
        for (QChar c : key) {
            if (IsDigit(c.unicode()) || c.unicode() >= 0x80) return -1;
            lower += QChar(AsciiLower(c.unicode()));
        }
        const TChars<char16_t> chars{reinterpret_cast<const char16_t*>(lower.constData()),
                                     lower.size()};
        int slot = lower.size() == 2 ? TwoLetterSlot(chars) : LongSlot(chars);
        if (slot >= 0) return slot;
        if (m_long.size() >= MaxSlots) return -1;
        slot = static_cast<int>(m_long.size());
        m_long.push_back(lower.size() == 2 ? QString() : lower);
        if (lower.size() == 2)
            m_twoLetters[lower.at(0).unicode() * 128 + lower.at(1).unicode()] = quint8(slot + 1);
        return slot;
    }

    std::array<quint8, 128 * 128> m_twoLetters{}; // slot + 1 of a two-letter key
    std::vector<QString> m_long;                  // by slot: the longer keys (empty: two letters)
    std::array<std::array<qint16, MaxSlots>, Devices> m_rows;
    bool m_usable = false;
};

const TKeyTable& KeyTable() {
    static const TKeyTable table;
    return table;
}

// The key starts the text and is followed by nothing or a digit; letters in any case.
template <class C> bool KeyStarts(const TParamImage& p, TChars<C> text) {
    if (p.Key.isEmpty() || text.Size < p.Key.size()) return false;
    for (qsizetype i = 0; i < p.Key.size(); ++i) {
        if (AsciiLower(text.Data[i]) != AsciiLower(p.Key.at(i).unicode())) return false;
    }
    return text.Size == p.Key.size() || IsDigit(text.Data[p.Key.size()]);
}

template <class C> int KeyRow(TChars<C> text, int device) {
    if (text.Size == 0) return -1;
    const TKeyTable& table = KeyTable();
    if (table.Usable(device)) {
        qsizetype n = 0;
        while (n < text.Size && !IsDigit(text.Data[n]))
            ++n;
        return table.Row(TChars<C>{text.Data, n}, device);
    }
    for (int row = 0; row < static_cast<int>(Param_Images.size()); ++row) {
        const TParamImage& p = Param_Images[row];
        if (RowAppliesTo(p, device) && KeyStarts(p, text)) return row;
    }
    return -1;
}

template <class C> qint32 KeyIndexOf(TChars<C> text, int row) {
    const TParamImage& p = Param_Images[row];
    if (!p.IsNumbered()) return 0;
    if (text.Size <= p.Key.size()) return p.First_Index;
    qint64 value = 0;
    for (qsizetype i = p.Key.size(); i < text.Size; ++i) {
        if (!IsDigit(text.Data[i])) return -1;
        // Saturate: a long run of digits must never wrap onto a real index.
        value =
            std::min<qint64>(value * 10 + (text.Data[i] - '0'), std::numeric_limits<qint32>::max());
    }
    return p.HoldsIndex(static_cast<qint32>(value)) ? static_cast<qint32>(value) : -1;
}

// Unwritten flash bytes (FF) at the end of the site address read as blanks, and trailing
// blanks are no part of a value: drop the whole tail of both, so the address reads the
// same after it has been written once.
void DropUnwrittenTail(QString& text) {
    qsizetype i = text.size();
    while (i > 0 && (text.at(i - 1) == QChar(u'\u044F') || text.at(i - 1) == u' '))
        --i;
    text.truncate(i);
}

void Clamp(TParamType type, qint32 min, qint32 def, qint32 max, qint32& value,
           T_ComDevice::List& list) {
    if (min < 0) return; // a negative minimum means "take as read"
    if (type == ptDig && (value < min || value > max)) value = def;
    if (type != ptDigPlus) return;
    // Without a branch per member the loop runs several members at once.
    for (int k = 1; k <= T_ComDevice::ListSize; ++k)
        list[k] = list[k] < min || list[k] > max ? 0 : list[k];
}

// Key codes are written reversed; inside they are held in display order.
void NormaliseKeyCode(QString& code) {
    if (std::find(code.cbegin(), code.cend(), u'*') != code.cend()) {
        code = QString(12, u'*');
        return;
    }
    if (code.size() < 12) code += QString(12 - code.size(), u'0');
    // Reversed and upper-cased in one pass over the string's own characters.
    QChar* first = code.data();
    QChar* last = first + code.size() - 1;
    for (; first < last; ++first, --last) {
        const QChar c = AsciiUpper(*first);
        *first = AsciiUpper(*last);
        *last = c;
    }
    if (first == last) *first = AsciiUpper(*first);
}

} // namespace

int Key_Row(TChars<char16_t> word, int device) {
    return KeyRow(word, device);
}

int Key_Row(TChars<unsigned char> word, int device) {
    return KeyRow(word, device);
}

qint32 Key_Index(TChars<char16_t> word, int row) {
    return KeyIndexOf(word, row);
}

qint32 Key_Index(TChars<unsigned char> word, int row) {
    return KeyIndexOf(word, row);
}

void Normalise(T_ComDevice& e, const TParamImage& p) {
    Clamp(p.Type1, p.Min1, p.Def1, p.Max1, e.Value1, e.List1);
    Clamp(p.Type2, p.Min2, p.Def2, p.Max2, e.Value2, e.List2);
    if (p.Id == ParamId::Keys && !e.Text2.isEmpty()) NormaliseKeyCode(e.Text2);
    if (p.Id == ParamId::GSM && e.Value1 == 0) e.Text2.clear();
}

void Finish_Entry(T_ComDevice& e, const TParamImage& p, bool inDocument) {
    e.Loaded = inDocument ? 1 : 0;
    // The scratch entry is reset when the parse ends: its values are of no use.
    if (!inDocument) return;
    if (p.Id == ParamId::UpdateSW_Site) DropUnwrittenTail(e.Text1);
    Normalise(e, p);
}

} // namespace Analyz::Detail
