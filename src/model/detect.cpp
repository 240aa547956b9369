#include "detect.h"

#include "analyz.h"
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
// Quick: only the parameters the answer looks at get entries and no value becomes a text;
// the text is still read line by line as any parse reads it, and which lines it assigns
// is all the answer needs. Whole: a document with every entry, as it was first done.
quint8 DetectFrom(TLexPipe& lexer, bool whole, const Analyz::TTextCut* cut = nullptr) {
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
    quint8 device = DeviceOfSignature(SignatureOf(doc));
    if (const quint8 named = DeviceOfTypeCode(doc.Get_Device_Type())) device = named;
    return device != 0 ? device : Get_Current_Device();
}

} // namespace

quint8 Detect_Text_Device(const QString& text) {
    TLexPipe lexer;
    lexer.Set_Text(text);
    return DetectFrom(lexer, false);
}

quint8 Detect_Bytes_Device(const QByteArray& bytes) {
    TLexPipe lexer;
    lexer.Set_Bytes(bytes);
    return DetectFrom(lexer, false);
}

quint8 Detect_Bytes_Device(const Analyz::TTextCut& cut) {
    TLexPipe lexer;
    lexer.Set_Bytes(cut.Bytes());
    return DetectFrom(lexer, false, &cut);
}

quint8 Detect_Bytes_Device_By_Whole_Parse(const QByteArray& bytes) {
    TLexPipe lexer;
    lexer.Set_Bytes(bytes);
    return DetectFrom(lexer, true);
}

TRead<quint8> Detect_File_Device(const QString& fileName) {
    const TRead<QString> text = Read_Text_File(fileName);
    if (!text) return text.Fault();
    return Detect_Text_Device(*text);
}

} // namespace u_DevCommand_Base
