#include "analyz_write.h"

#include "codec1251.h"
#include "paramschema.h"

#include <algorithm>
#include <cstring>

using namespace u_DevCommand_Base;

namespace Analyz {

namespace {

constexpr int KeyNameWidth = 15;  // a key line: "ua", number, "-", name, up to here
constexpr int FileKeyBlanks = 16; // the file key lines get these instead of the padding
constexpr int ExpanderSlotsId = 37;

const T_ComDevice* EntryAt(const T_ComDevice_Config& doc, int id, qint32 pos) {
    const std::vector<T_ComDevice>& entries = doc.Entries(id);
    return pos >= 0 && pos < static_cast<qint64>(entries.size()) ? &entries[pos] : nullptr;
}

// Decimal digits straight into the line: the writer makes a thousand lines at a time.
void AppendNumber(QString& s, qint32 value) {
    char16_t digits[11];
    int n = 0;
    qint64 v = value;
    if (v < 0) {
        s += u'-';
        v = -v;
    }
    do {
        digits[n++] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0)
        s += QChar(digits[--n]);
}

void AppendList(QString& s, const T_ComDevice::List& list) {
    bool first = true;
    for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
        if (list[k] == 0) continue;
        if (!first) s += u',';
        AppendNumber(s, list[k]);
        first = false;
    }
}

void AppendValue1(QString& s, const TParamImage& row, const T_ComDevice& e) {
    switch (row.Type1) {
    case ptDig:
        // A number without its phone is left out; read back it is 0.
        if (row.Type2 != ptStr || !e.Text2.isEmpty()) AppendNumber(s, e.Value1);
        break;
    case ptStr:
    case ptStrPlus:
        s += e.Text1;
        break;
    case ptDigPlus:
        AppendList(s, e.List1);
        break;
    default:
        break;
    }
}

void AppendValue2(QString& s, const TParamImage& row, const T_ComDevice& e) {
    if (row.Type2 == ptNone) return;
    s += u'.';
    switch (row.Type2) {
    case ptDig:
        AppendNumber(s, e.Value2);
        break;
    case ptStr:
    case ptStrPlus:
        s += e.Text2;
        break;
    case ptDigPlus:
        AppendList(s, e.List2);
        break;
    default:
        break;
    }
}

// The line of one entry under its schema row; empty when it has no line.
QString ItemLine(const TParamImage& row, const T_ComDevice& e) {
    if (row.Key.isEmpty() || e.Index < 0) return {};
    QString s;
    s.reserve(LineWidth + 3);
    s += row.Key;
    if (row.Type1 == ptNone && row.Type2 == ptNone) return s;
    if (row.IsNumbered()) AppendNumber(s, e.Index);
    s += u'-';
    AppendValue1(s, row, e);
    AppendValue2(s, row, e);
    return s;
}

void AddPadded(QStringList& lines, QString s) {
    if (s.isEmpty()) return; // an entry without a line must not become a blank line
    Pad_Line(s);
    lines.append(std::move(s));
}

void WriteEntries(const T_ComDevice_Config& doc, QStringList& lines, const TParamImage& row) {
    for (const T_ComDevice& e : doc.Entries(row.Id))
        AddPadded(lines, ItemLine(row, e));
}

void WriteDeviceType(const T_ComDevice_Config& doc, QStringList& lines, const TParamImage& row) {
    const std::vector<T_ComDevice>& entries = doc.Entries(3);
    if (!entries.empty() && entries.front().Value1 > 0) WriteEntries(doc, lines, row);
}

// The previous file key comes first; the reader takes both back without the blanks.
void WriteFileKeys(const T_ComDevice_Config& doc, QStringList& lines, const TParamImage& row) {
    const std::vector<T_ComDevice>& entries = doc.Entries(5);
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        lines.append(ItemLine(row, *e) + QString(FileKeyBlanks, u' '));
}

// A balance entry without its request number keeps the period out of the text.
void WriteBalance(const T_ComDevice_Config& doc, QStringList& lines, const TParamImage& row) {
    const std::vector<T_ComDevice>& entries = doc.Entries(12);
    for (std::size_t pos = 0; pos < entries.size(); ++pos) {
        const T_ComDevice& e = entries[pos];
        QString s = row.Key.toString();
        AppendNumber(s, row.First_Index + static_cast<qint32>(pos));
        s += u'-';
        AppendNumber(s, e.Text2.isEmpty() ? 0 : e.Value1);
        s += u'.' + e.Text2;
        Pad_Line(s);
        lines.append(std::move(s));
    }
}

// Which of the expander detail lines (ids 38 to 41) a slot's expander type calls for.
bool ExpanderTypeWants(qint32 type, int id) {
    switch (type) {
    case 1:
    case 2:
    case 3:
        return id == 38;
    case 4:
        return id == 41;
    case 5:
    case 6:
    case 7:
        return true;
    case 8:
    case 9:
        return id == 39;
    default:
        return false;
    }
}

void WriteExpanderDetail(const T_ComDevice_Config& doc, QStringList& lines,
                         const TParamImage& row) {
    const std::vector<T_ComDevice>& slots = doc.Entries(ExpanderSlotsId);
    for (std::size_t pos = 0; pos < slots.size(); ++pos) {
        const T_ComDevice* e = EntryAt(doc, row.Id, static_cast<qint32>(pos));
        if (e && ExpanderTypeWants(slots[pos].Value1, row.Id)) AddPadded(lines, ItemLine(row, *e));
    }
}

// Key codes are held in display order and written reversed.
void WriteKeys(const T_ComDevice_Config& doc, QStringList& lines, const TParamImage& row) {
    const std::vector<T_ComDevice>& entries = doc.Entries(68);
    for (std::size_t pos = 0; pos < entries.size(); ++pos) {
        const T_ComDevice& e = entries[pos];
        QString s =
            row.Key % Int_To_Str_Pad(static_cast<qint32>(pos + 1), 2, u'0') % u'-' % e.Text1;
        if (s.size() < KeyNameWidth) s.resize(KeyNameWidth, u' ');
        s += u'.';
        for (qsizetype i = e.Text2.size(); i > 0; --i)
            s += e.Text2.at(i - 1);
        Pad_Line(s);
        lines.append(std::move(s));
    }
}

// WiFi name and password may end in blanks of their own: no padding.
void WriteUnpadded(const T_ComDevice_Config& doc, QStringList& lines, const TParamImage& row) {
    const T_ComDevice* e = EntryAt(doc, row.Id, 0);
    const QString s = e ? ItemLine(row, *e) : QString();
    if (!s.isEmpty()) lines.append(s);
}

void WriteParam(const T_ComDevice_Config& doc, QStringList& lines, const TParamImage& row) {
    switch (row.Id) {
    case 3:
        WriteDeviceType(doc, lines, row);
        break;
    case 5:
        WriteFileKeys(doc, lines, row);
        break;
    case 12:
        WriteBalance(doc, lines, row);
        break;
    case 38:
    case 39:
    case 40:
    case 41:
        WriteExpanderDetail(doc, lines, row);
        break;
    case 68:
        WriteKeys(doc, lines, row);
        break;
    case 96:
    case 97:
        WriteUnpadded(doc, lines, row);
        break;
    default:
        WriteEntries(doc, lines, row);
        break;
    }
}

// Plain ASCII and the Cyrillic alphabet take the short way; the rest asks the codec.
std::optional<char> ToByte(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return static_cast<char>(u);
    if (u >= 0x0410 && u <= 0x044F) return static_cast<char>(0xC0 + (u - 0x0410));
    return Codec1251::FromUnicode(c);
}

// Writes the bytes of a line; the position of the first character the code page lacks,
// or -1. Four ASCII characters at a time: most of a line is keys, digits and padding.
qsizetype EncodeLine(QStringView line, char*& out) {
    const QChar* text = line.data();
    const qsizetype size = line.size();
    char* p = out;
    qsizetype i = 0;
    while (i < size) {
        if (size - i >= 4) {
            quint64 four;
            std::memcpy(&four, text + i, sizeof four);
            if ((four & 0xFF80'FF80'FF80'FF80ULL) == 0) {
                for (int k = 0; k < 4; ++k)
                    p[k] = static_cast<char>(text[i + k].unicode());
                p += 4;
                i += 4;
                continue;
            }
        }
        const std::optional<char> b = ToByte(text[i]);
        if (!b) {
            out = p;
            return i;
        }
        *p++ = *b;
        ++i;
    }
    out = p;
    return -1;
}

QString EncodingError(QChar c, qsizetype lineNumber) {
    return QStringLiteral("Символ \"%1\" (код U+%2) в строке %3 нельзя записать в кодировке "
                          "Windows-1251. Замените его и повторите запись.")
        .arg(c)
        .arg(c.unicode(), 4, 16, QChar(u'0'))
        .arg(lineNumber);
}

} // namespace

void Pad_Line(QString& s) {
    if (s.size() < LineWidth) s.resize(LineWidth, u' ');
}

QString Format_Item_Line(const T_ComDevice_Config& doc, quint8 id, qint32 pos, quint8 device) {
    const TParamImage* row = Find_Param(id, device);
    const T_ComDevice* e = EntryAt(doc, id, pos);
    return row && e ? ItemLine(*row, *e) : QString();
}

void Write_Config_Text(const T_ComDevice_Config& doc, QStringList& lines, quint8 device) {
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, device);
        if (row && !row->Key.isEmpty()) WriteParam(doc, lines, *row);
    }
}

bool Render_Config_File(const T_ComDevice_Config& doc, QByteArray& bytes, QString* error,
                        quint8 device) {
    QStringList lines;
    Write_Config_Text(doc, lines, device);
    qsizetype size = 0;
    for (const QString& line : std::as_const(lines))
        size += line.size() + 2;
    QByteArray out(size, Qt::Uninitialized);
    char* p = out.data();
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const qsizetype bad = EncodeLine(lines.at(n), p);
        if (bad >= 0) {
            if (error) *error = EncodingError(lines.at(n).at(bad), n + 1);
            return false;
        }
        *p++ = '\r';
        *p++ = '\n';
    }
    bytes = std::move(out);
    return true;
}

} // namespace Analyz
