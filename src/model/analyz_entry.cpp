#include "analyz_entry.h"

#include "analyz_write.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

using namespace u_DevCommand_Base;

namespace Analyz::Detail {

namespace {

bool RowAppliesTo(const TParamImage& row, int device) {
    return row.Devices.Contains(0) || (device > 0 && row.Devices.Contains(device));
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
    const TKeyTable& table = Key_Table();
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

template <class C> TKeyDigits DigitsOf(const C* from, const C* to) {
    if (from == to) return {TKeyDigits::None, 0};
    qint64 value = 0;
    for (; from < to; ++from) {
        if (!IsDigit(*from)) return {TKeyDigits::Malformed, 0};
        // Saturate: a long run of digits must never wrap onto a real index.
        value = std::min<qint64>(value * 10 + (*from - '0'), std::numeric_limits<qint32>::max());
    }
    return {TKeyDigits::Number, static_cast<qint32>(value)};
}

template <class C> qint32 KeyIndexOf(TChars<C> text, int row) {
    const TParamImage& p = Param_Images[row];
    if (!p.IsNumbered()) return 0;
    const qsizetype key = std::min(p.Key.size(), text.Size);
    return Key_Index(DigitsOf(text.Data + key, text.Data + text.Size), row);
}

// Without a branch per member (one unsigned compare for the range) the loop runs several
// members at once.
void ClampList(qint32 min, qint32 max, T_ComDevice::List& list) {
    const quint32 span = static_cast<quint32>(max) - static_cast<quint32>(min);
    for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
        const bool inside =
            max >= min && static_cast<quint32>(list[k]) - static_cast<quint32>(min) <= span;
        list[k] = inside ? list[k] : 0;
    }
}

inline void Clamp(TParamType type, qint32 min, qint32 def, qint32 max, qint32& value,
                  T_ComDevice::List& list) {
    if (min < 0) return; // a negative minimum means "take as read"
    if (type == ptDig && (value < min || value > max)) value = def;
    if (type == ptDigPlus) ClampList(min, max, list);
}

// Key codes are written reversed; inside they are held in display order.
void NormaliseKeyCode(QString& code) {
    if (code.contains(u'*')) {
        code = QString(12, u'*');
        return;
    }
    if (code.size() < 12) code += QString(12 - code.size(), u'0');
    // Reversed and upper-cased in one pass over the string's own characters.
    char16_t* first = reinterpret_cast<char16_t*>(code.data());
    char16_t* last = first + code.size() - 1;
    const auto upper = [](char16_t c) {
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
    };
    for (; first < last; ++first, --last) {
        const char16_t c = upper(*first);
        *first = upper(*last);
        *last = c;
    }
    if (first == last) *first = upper(*first);
}

// The network on WiFi needs the network's name, which a model without WiFi does not keep: there
// the mode reads as the default, as a value out of range does.
void KeepLanModeOfModel(T_ComDevice& e, const TParamImage& p) {
    constexpr qint32 WiFi = 2;
    if (e.Value1 == WiFi && Find_Param_Row(ParamId::WiFi_Name, e.Device) < 0) e.Value1 = p.Def1;
}

} // namespace

int Key_Row(TChars<char16_t> word, int device) {
    return KeyRow(word, device);
}

int Key_Row(TChars<unsigned char> word, int device) {
    return KeyRow(word, device);
}

TKeyTable::TKeyTable() {
    for (auto& rows : m_rows)
        rows.fill(-1);
    for (int row = 0; row < static_cast<int>(Param_Images.size()); ++row) {
        const TParamImage& p = Param_Images[row];
        if (p.Key.isEmpty()) continue;
        const int slot = SlotFor(p.Key);
        if (slot < 0) return; // a key the table cannot hold: every lookup scans instead
        TSlotTypes& types = m_types[slot];
        const TTrim rest = Rest_Of_Line_Trim(p.Id);
        if (!types.Known) types = {p.Type1, p.Type2, rest, true, true};
        types.Same =
            types.Same && types.Type1 == p.Type1 && types.Type2 == p.Type2 && types.Rest == rest;
        for (int d = 0; d < Devices; ++d) {
            if (m_rows[d][slot] < 0 && RowAppliesTo(p, d)) m_rows[d][slot] = qint16(row);
        }
    }
    m_usable = true;
}

int TKeyTable::SlotFor(QStringView key) {
    QString lower;
    for (QChar c : key) {
        if (IsDigit(c.unicode()) || c.unicode() >= 0x80) return -1;
        lower += QChar(AsciiLower(c.unicode()));
    }
    const TChars<char16_t> chars{reinterpret_cast<const char16_t*>(lower.constData()),
                                 lower.size()};
    int slot = Slot(chars);
    if (slot >= 0) return slot;
    if (m_slots >= MaxSlots) return -1;
    slot = m_slots++;
    if (lower.size() == 2)
        m_twoLetters[lower.at(0).unicode() * 128 + lower.at(1).unicode()] = quint8(slot + 1);
    else
        m_long.push_back({lower, slot});
    return slot;
}

const TKeyTable& Key_Table() {
    static const TKeyTable table;
    return table;
}

TKeyDigits Key_Digits_Long(TChars<unsigned char> rest) {
    return DigitsOf(rest.Data, rest.Data + rest.Size);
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
    if (p.Id == ParamId::LAN) KeepLanModeOfModel(e, p);
    if (p.Id == ParamId::Keys && !e.Text2.isEmpty()) NormaliseKeyCode(e.Text2);
    if (p.Id == ParamId::GSM && e.Value1 == 0) e.Text2.clear();
}

void Finish_Entry(T_ComDevice& e, const TParamImage& p, bool inDocument) {
    e.Loaded = inDocument ? 1 : 0;
    // The scratch entry is reset when the parse ends: its values are of no use.
    if (!inDocument) return;
    // The whole tail, so that the site reads the same after it has been written once.
    if (p.Id == ParamId::UpdateSW_Site) e.Text1 = Without_Unwritten_Tail(e.Text1);
    Normalise(e, p);
}

} // namespace Analyz::Detail
