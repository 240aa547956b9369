#include "detect.h"

#include "analyz.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "textfile.h"

#include <algorithm>
#include <limits>

namespace u_DevCommand_Base {

namespace {

// "vc" value of a text to the model it names; 0 for a value that names none.
quint8 DeviceOfTypeCode(qint32 code) {
    struct Mapping {
        qint32 code;
        quint8 device;
    };
    static constexpr Mapping map[] = {
        {0, 14},  {2, 14},  {1, 13},  {4, 13},  {3, 16},  {5, 15},  {6, 12},  {7, 19},  {8, 18},
        {9, 17},  {17, 21}, {18, 23}, {22, 23}, {23, 23}, {29, 23}, {19, 25}, {20, 27}, {21, 22},
        {25, 22}, {27, 22}, {28, 22}, {26, 26}, {84, 5},  {87, 5},  {90, 5},  {85, 6},  {88, 6},
        {91, 6},  {86, 7},  {89, 7},  {92, 7},  {93, 8},  {94, 9},  {95, 10},
    };
    for (const Mapping& m : map) {
        if (m.code == code) return m.device;
    }
    return 0;
}

quint32 Field(qint32 value, quint32 mask) {
    return static_cast<quint32>(std::max(value, 0)) & mask;
}

quint32 SignatureOf(const T_ComDevice_Config& doc) {
    quint32 s = Field(doc.Get_Shleif_Loaded_Count(), 0xFF);
    s |= Field(doc.Get_Rele_Loaded_Count(), 0xF) << 8;
    s |= doc.Has_Loaded_Parts() ? 1u << 12 : 0;
    s |= doc.Has_Loaded_GPRS() ? 1u << 16 : 0;
    s |= doc.Has_Loaded_LAN() ? 1u << 17 : 0;
    s |= doc.Has_Loaded_WiFi() ? 1u << 18 : 0;
    s |= Field(doc.Get_EXT_485_Loaded_Count(), 0x3) << 20;
    s |= doc.Has_Loaded_EXT() ? 1u << 22 : 0;
    return s;
}

// Only real models take part: group rows and the bound rows are no answer.
quint8 DeviceOfSignature(quint32 signature) {
    for (int device = 1; device <= DeviceLastRow; ++device) {
        if (Is_Selectable_Device(device) && Device_Images[device].Signature == signature)
            return static_cast<quint8>(device);
    }
    return 0;
}

// Parses the lexer's text for the detection pseudo-model and answers the model it names.
// A listed "vc" value decides over the signature.
// Quick: only the parameters the answer looks at get entries and no value becomes a text;
// the text is still read line by line as any parse reads it, and which lines it assigns
// is all the answer needs. Whole: a document with every entry, as it was first done.
TRecognition DetectFrom(TLexPipe& lexer, bool whole, const Analyz::TTextCut* cut = nullptr) {
    constexpr int All = std::numeric_limits<int>::max();
    T_ComDevice_Config doc;
    if (whole)
        doc.Set_Device(DeviceDetection);
    else // the type line and what the signature looks at: loop, relay and bus counts, and
         // the first entry of the rest
        doc.Set_Device_Only(DeviceDetection, {{ParamId::Device_Type, 1},
                                              {ParamId::EXT_485, All}, // RS-485 buses
                                              {ParamId::EXT_Type, 1},
                                              {ParamId::Shleif_Mode, All},
                                              {ParamId::Shleif_Part, 1},
                                              {ParamId::Rele, All},
                                              {ParamId::Key_Parts, 1},
                                              {ParamId::GPRS_APN, 1},
                                              {ParamId::LAN, 1},
                                              {ParamId::WiFi_Name, 1}});
    lexer.Skip_Value_Texts(!whole);
    // -1 marks "no type line": the entry otherwise holds the current model's default.
    std::vector<T_ComDevice>& type = doc.Entries(ParamId::Device_Type);
    if (!type.empty()) type.front().Value1 = -1;
    T_ComDevice scratch;
    if (cut)
        Analyz::Parse_Config_Cut(scratch, lexer, *cut, doc, DeviceDetection);
    else
        Analyz::Parse_Config_Text(scratch, lexer, doc, DeviceDetection);
    if (const quint8 named = DeviceOfTypeCode(doc.Get_Device_Type()))
        return {named, TNamedBy::Type_Code};
    if (const quint8 matched = DeviceOfSignature(SignatureOf(doc)))
        return {matched, TNamedBy::Signature};
    return {};
}

// The Windows-1251 bytes of the mark's lead, for texts read as bytes.
const QByteArray& MarkLeadBytes() {
    static const QByteArray lead = *Codec1251::Encode(Model_Mark_Lead);
    return lead;
}

QChar CharAt(const QString& text, qsizetype i) {
    return text.at(i);
}

QChar CharAt(const QByteArray& bytes, qsizetype i) {
    return Codec1251::ToUnicode(bytes.at(i));
}

bool LineEnd(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar(0);
}

// The model of the last mark line of a text (one that starts a line), or 0. The program
// writes it last, so the search goes from the end.
template <class Text, class Lead> quint8 DeviceOfMark(const Text& text, const Lead& lead) {
    qsizetype at = -1;
    for (qsizetype from = text.size() - 1; from >= 0; from = at - 1) {
        at = text.lastIndexOf(lead, from);
        if (at <= 0 || LineEnd(CharAt(text, at - 1))) break;
    }
    if (at < 0) return 0;
    QString word;
    for (qsizetype i = at + lead.size(); i < text.size(); ++i) {
        const QChar c = CharAt(text, i);
        if (LineEnd(c) || c == u' ') break;
        word += c;
    }
    return Device_Of_Mark(word);
}

template <class Detect> TRecognition MarkFirst(quint8 marked, Detect detect) {
    if (marked != 0) return {marked, TNamedBy::Mark};
    return detect();
}

quint8 OrCurrent(TRecognition r) {
    return r.Device != 0 ? r.Device : Get_Current_Device();
}

} // namespace

TRecognition Recognise_Text(const QString& text) {
    return MarkFirst(DeviceOfMark(text, Model_Mark_Lead.toString()), [&text] {
        TLexPipe lexer;
        lexer.Set_Text(text);
        return DetectFrom(lexer, false);
    });
}

TRecognition Recognise_Bytes(const QByteArray& bytes) {
    return MarkFirst(DeviceOfMark(bytes, MarkLeadBytes()), [&bytes] {
        TLexPipe lexer;
        lexer.Set_Bytes(bytes);
        return DetectFrom(lexer, false);
    });
}

TRecognition Recognise_Bytes(const Analyz::TTextCut& cut) {
    return MarkFirst(DeviceOfMark(cut.Bytes(), MarkLeadBytes()), [&cut] {
        TLexPipe lexer;
        lexer.Set_Bytes(cut.Bytes());
        return DetectFrom(lexer, false, &cut);
    });
}

quint8 Detect_Text_Device(const QString& text) {
    return OrCurrent(Recognise_Text(text));
}

quint8 Detect_Bytes_Device(const QByteArray& bytes) {
    return OrCurrent(Recognise_Bytes(bytes));
}

quint8 Detect_Bytes_Device(const Analyz::TTextCut& cut) {
    return OrCurrent(Recognise_Bytes(cut));
}

quint8 Detect_Bytes_Device_By_Whole_Parse(const QByteArray& bytes) {
    return OrCurrent(MarkFirst(DeviceOfMark(bytes, MarkLeadBytes()), [&bytes] {
        TLexPipe lexer;
        lexer.Set_Bytes(bytes);
        return DetectFrom(lexer, true);
    }));
}

TRead<quint8> Detect_File_Device(const QString& fileName) {
    const TRead<QString> text = Read_Text_File(fileName);
    if (!text) return text.Fault();
    return Detect_Text_Device(*text);
}

} // namespace u_DevCommand_Base
