#include "analyz_write.h"

#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "paramschema.h"
#include "textsink.h"

using namespace u_DevCommand_Base;

namespace Analyz {

namespace {

constexpr int KeyNameWidth = 15;  // a key line: "ua", number, "-", name, up to here
constexpr int FileKeyBlanks = 16; // the file key lines get these instead of the padding

const T_ComDevice* EntryAt(const T_ComDevice_Config& doc, int id, qint32 pos) {
    const std::vector<T_ComDevice>& entries = doc.Entries(id);
    return pos >= 0 && pos < static_cast<qint64>(entries.size()) ? &entries[pos] : nullptr;
}

template <class Sink> void AppendList(Sink& out, const T_ComDevice::List& list) {
    bool first = true;
    for (int k = 1; k <= T_ComDevice::ListSize; ++k) {
        if (list[k] == 0) continue;
        if (!first) out.Ascii(u',');
        out.Number(list[k]);
        first = false;
    }
}

template <class Sink>
void AppendValue(Sink& out, TParamType type, qint32 value, const QString& text,
                 const T_ComDevice::List& list) {
    switch (type) {
    case ptDig:
        out.Number(value);
        break;
    case ptStr:
    case ptStrPlus:
        out.Text(text);
        break;
    case ptDigPlus:
        AppendList(out, list);
        break;
    default:
        break;
    }
}

bool HasLine(const TParamImage& row, const T_ComDevice& e) {
    return !row.Key.isEmpty() && e.Index >= 0;
}

// The line of one entry under its schema row, when HasLine; the caller ends it.
template <class Sink> void ItemLine(Sink& out, const TParamImage& row, const T_ComDevice& e) {
    out.Ascii(row.Key);
    if (row.Type1 == ptNone && row.Type2 == ptNone) return;
    if (row.IsNumbered()) out.Number(e.Index);
    out.Ascii(u'-');
    // A number without its phone is left out; read back it is 0.
    if (row.Type1 != ptDig || row.Type2 != ptStr || !e.Text2.isEmpty())
        AppendValue(out, row.Type1, e.Value1, e.Text1, e.List1);
    if (row.Type2 == ptNone) return;
    out.Ascii(u'.');
    AppendValue(out, row.Type2, e.Value2, e.Text2, e.List2);
}

template <class Sink> void PaddedLine(Sink& out, const TParamImage& row, const T_ComDevice& e) {
    if (!HasLine(row, e)) return; // an entry without a line must not become a blank line
    ItemLine(out, row, e);
    out.Pad_To(LineWidth);
    out.End_Line();
}

template <class Sink>
void WriteEntries(const T_ComDevice_Config& doc, Sink& out, const TParamImage& row) {
    for (const T_ComDevice& e : doc.Entries(row.Id))
        PaddedLine(out, row, e);
}

template <class Sink>
void WriteDeviceType(const T_ComDevice_Config& doc, Sink& out, const TParamImage& row) {
    const std::vector<T_ComDevice>& entries = doc.Entries(ParamId::Device_Type);
    if (!entries.empty() && entries.front().Value1 > 0) WriteEntries(doc, out, row);
}

// The previous file key comes first; the reader takes both back without the blanks.
template <class Sink>
void WriteFileKeys(const T_ComDevice_Config& doc, Sink& out, const TParamImage& row) {
    const std::vector<T_ComDevice>& entries = doc.Entries(ParamId::File_Key);
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
        if (HasLine(row, *e)) ItemLine(out, row, *e);
        out.Blanks(FileKeyBlanks);
        out.End_Line();
    }
}

// A balance entry without its request number keeps the period out of the text.
template <class Sink>
void WriteBalance(const T_ComDevice_Config& doc, Sink& out, const TParamImage& row) {
    const std::vector<T_ComDevice>& entries = doc.Entries(ParamId::Balance);
    for (std::size_t pos = 0; pos < entries.size(); ++pos) {
        const T_ComDevice& e = entries[pos];
        out.Ascii(row.Key);
        out.Number(row.First_Index + static_cast<qint32>(pos));
        out.Ascii(u'-');
        out.Number(e.Text2.isEmpty() ? 0 : e.Value1);
        out.Ascii(u'.');
        out.Text(e.Text2);
        out.Pad_To(LineWidth);
        out.End_Line();
    }
}

// Which of the expander detail lines (ids 38 to 41) a slot's expander type calls for.
bool ExpanderTypeWants(qint32 type, int id) {
    switch (type) {
    case 1:
    case 2:
    case 3:
        return id == ParamId::EXT_Shleifs;
    case 4:
        return id == ParamId::EXT_Reles;
    case 5:
    case 6:
    case 7:
        return true;
    case 8:
    case 9:
        return id == ParamId::EXT_Part;
    default:
        return false;
    }
}

template <class Sink>
void WriteExpanderDetail(const T_ComDevice_Config& doc, Sink& out, const TParamImage& row) {
    const std::vector<T_ComDevice>& slots = doc.Entries(ParamId::EXT_Type);
    for (std::size_t pos = 0; pos < slots.size(); ++pos) {
        const T_ComDevice* e = EntryAt(doc, row.Id, static_cast<qint32>(pos));
        if (e && ExpanderTypeWants(slots[pos].Value1, row.Id)) PaddedLine(out, row, *e);
    }
}

// Key codes are held in display order and written reversed.
template <class Sink>
void WriteKeys(const T_ComDevice_Config& doc, Sink& out, const TParamImage& row) {
    const std::vector<T_ComDevice>& entries = doc.Entries(ParamId::Keys);
    for (std::size_t pos = 0; pos < entries.size(); ++pos) {
        const T_ComDevice& e = entries[pos];
        out.Ascii(row.Key);
        if (pos + 1 < 10) out.Ascii(u'0');
        out.Number(static_cast<qint32>(pos + 1));
        out.Ascii(u'-');
        out.Text(e.Text1);
        out.Pad_To(KeyNameWidth);
        out.Ascii(u'.');
        out.Text_Reversed(e.Text2);
        out.Pad_To(LineWidth);
        out.End_Line();
    }
}

// WiFi name and password may end in blanks of their own: no padding.
template <class Sink>
void WriteUnpadded(const T_ComDevice_Config& doc, Sink& out, const TParamImage& row) {
    const T_ComDevice* e = EntryAt(doc, row.Id, 0);
    if (!e || !HasLine(row, *e)) return;
    ItemLine(out, row, *e);
    out.End_Line();
}

template <class Sink>
void WriteParam(const T_ComDevice_Config& doc, Sink& out, const TParamImage& row) {
    switch (row.Id) {
    case ParamId::Device_Type:
        WriteDeviceType(doc, out, row);
        break;
    case ParamId::File_Key:
        WriteFileKeys(doc, out, row);
        break;
    case ParamId::Balance:
        WriteBalance(doc, out, row);
        break;
    case ParamId::EXT_Shleifs:
    case ParamId::EXT_Part:
    case ParamId::EXT_KbdMode:
    case ParamId::EXT_Reles:
        WriteExpanderDetail(doc, out, row);
        break;
    case ParamId::Keys:
        WriteKeys(doc, out, row);
        break;
    case ParamId::WiFi_Name:
    case ParamId::WiFi_Pass:
        WriteUnpadded(doc, out, row);
        break;
    default:
        WriteEntries(doc, out, row);
        break;
    }
}

// The last line: the model the text was written for, which no parameter line can tell for
// every model (see Model_Mark_Lead). A comment: the device reads past it. A document shaped
// for no model has no lines to name.
template <class Sink> void WriteModelMark(const T_ComDevice_Config& doc, Sink& out, quint8 device) {
    const QStringView mark = Model_Mark(device == DeviceCurrent ? Get_Current_Device() : device);
    if (mark.isEmpty() || !Is_Selectable_Device(doc.Get_Device())) return;
    out.Text(Model_Mark_Lead.toString());
    out.Ascii(mark);
    out.Pad_To(LineWidth);
    out.End_Line();
}

template <class Sink> void WriteAll(const T_ComDevice_Config& doc, Sink& out, quint8 device) {
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, device);
        if (row && !row->Key.isEmpty()) WriteParam(doc, out, *row);
    }
    WriteModelMark(doc, out, device);
}

// Room for every entry's line at the usual width; the buffer grows when texts are longer.
qsizetype ExpectedSize(const T_ComDevice_Config& doc) {
    qsizetype entries = 0;
    for (int id = 0; id < ParamIdCount; ++id)
        entries += static_cast<qsizetype>(doc.Entries(id).size());
    return entries * (LineWidth + 2) + 1024;
}

QString EncodingError(QChar c, qsizetype lineNumber) {
    return QStringLiteral("Символ \"%1\" (код U+%2) в строке %3 нельзя записать в кодировке "
                          "Windows-1251. Замените его и повторите запись.")
        .arg(c)
        .arg(c.unicode(), 4, 16, QChar(u'0'))
        .arg(lineNumber);
}

} // namespace

bool May_Be_Left_Out(int id) {
    switch (id) {
    case ParamId::Device_Type:
    case ParamId::EXT_Shleifs:
    case ParamId::EXT_Part:
    case ParamId::EXT_KbdMode:
    case ParamId::EXT_Reles:
        return true;
    default:
        return false;
    }
}

void Pad_Line(QString& s) {
    if (s.size() < LineWidth) s.resize(LineWidth, u' ');
}

QString Format_Item_Line(const T_ComDevice_Config& doc, quint8 id, qint32 pos, quint8 device) {
    const TParamImage* row = Find_Param(id, device);
    const T_ComDevice* e = EntryAt(doc, id, pos);
    if (!row || !e || !HasLine(*row, *e)) return {};
    TextSink::TStrings out;
    ItemLine(out, *row, *e);
    return std::move(out.Line());
}

void Write_Config_Text(const T_ComDevice_Config& doc, QStringList& lines, quint8 device) {
    TextSink::TStrings out(&lines);
    WriteAll(doc, out, device);
}

// Refused as a file that cannot be made, with the character and its line to replace.
TWrite Render_Config_File(const T_ComDevice_Config& doc, QByteArray& bytes, quint8 device) {
    TextSink::TBytes out(ExpectedSize(doc));
    WriteAll(doc, out, device);
    if (out.Failed())
        return TFileFault{TFileCode::Encoding, Write_Fault(TFileCode::Create).Message,
                          EncodingError(out.Bad_Char(), out.Bad_Line())};
    bytes = out.Take();
    return {};
}

} // namespace Analyz
