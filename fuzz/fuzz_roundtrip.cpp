// Any bytes are a configuration text to the program: recognising and reading them must
// never fail, and what is then written must read back to the same text. Ordinary lines
// are read straight from the bytes, every other line lexeme by lexeme: both readings, and
// reading the bytes or the decoded text, must give the same document; the quick recognition
// must name the model a parse into a whole detection document names. The lines cut once,
// as the open command reads them, must give the same model and document.
#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "detect.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace u_DevCommand_Base;

namespace {

const std::vector<quint8>& SelectableModels() {
    static const std::vector<quint8> models = [] {
        std::vector<quint8> m;
        for (int d = 1; d <= DeviceLastRow; ++d) {
            if (Is_Selectable_Device(d)) m.push_back(static_cast<quint8>(d));
        }
        return m;
    }();
    return models;
}

// The first byte chooses the model that is current when the text arrives, so every
// model gets its share of inputs.
quint8 ModelFor(const QString& text, const QByteArray& bytes) {
    const std::vector<quint8>& models = SelectableModels();
    Set_Current_Device(models[bytes.isEmpty() ? 0 : quint8(bytes[0]) % models.size()]);
    const quint8 model = Detect_Text_Device(text);
    if (Detect_Bytes_Device(bytes) != model) {
        std::fprintf(stderr, "the bytes and the decoded text were recognised as other models\n");
        std::abort();
    }
    if (Detect_Bytes_Device(Analyz::TTextCut(bytes)) != model) {
        std::fprintf(stderr, "the bytes and their cut lines were recognised as other models\n");
        std::abort();
    }
    if (Detect_Bytes_Device_By_Whole_Parse(bytes) != model) {
        std::fprintf(stderr, "the quick recognition and the whole parse name other models\n");
        std::abort();
    }
    return model;
}

bool SameEntry(const T_ComDevice& a, const T_ComDevice& b) {
    return a.Loaded == b.Loaded && a.Device == b.Device && a.Id == b.Id && a.Index == b.Index &&
           a.Value1 == b.Value1 && a.Value2 == b.Value2 && a.Text1 == b.Text1 &&
           a.Text2 == b.Text2 && a.List1 == b.List1 && a.List2 == b.List2;
}

// Every entry of both documents, by id and position; the first that differs is reported.
void CompareDocuments(const T_ComDevice_Config& a, const T_ComDevice_Config& b, const char* what) {
    for (int id = 0; id < ParamIdCount; ++id) {
        const std::vector<T_ComDevice>& x = a.Entries(id);
        const std::vector<T_ComDevice>& y = b.Entries(id);
        for (std::size_t pos = 0; pos < std::max(x.size(), y.size()); ++pos) {
            if (pos < x.size() && pos < y.size() && SameEntry(x[pos], y[pos])) continue;
            std::fprintf(stderr, "%s: entry %zu of id %d differs\n", what, pos, id);
            std::abort();
        }
    }
    if (a.Get_Version() != b.Get_Version()) {
        std::fprintf(stderr, "%s: the version texts differ\n", what);
        std::abort();
    }
}

// The document of the text, read in every way the program can read it.
void ParseAllWays(const QString& text, const QByteArray& bytes, quint8 model,
                  T_ComDevice_Config& doc) {
    Analyz::Parse_Config_Text(text, doc, model);
    T_ComDevice_Config lexemes(model);
    Analyz::Parse_Config_Text(text, lexemes, model, Analyz::TLineReading::Lexemes_Only);
    CompareDocuments(doc, lexemes, "ordinary lines read directly and by lexemes");
    T_ComDevice_Config fromBytes(model);
    Analyz::Parse_Config_Bytes(bytes, fromBytes, model);
    CompareDocuments(doc, fromBytes, "the decoded text and the bytes");
    // The open command cuts the lines once, for recognition and the parse.
    T_ComDevice_Config fromCut(model);
    Analyz::Parse_Config_Bytes(Analyz::TTextCut(bytes), fromCut, model);
    CompareDocuments(doc, fromCut, "the bytes and their cut lines");
}

QStringList Write(const T_ComDevice_Config& doc) {
    QStringList lines;
    Analyz::Write_Config_Text(doc, lines);
    return lines;
}

[[noreturn]] void Mismatch(const QStringList& first, const QStringList& second, quint8 model) {
    std::fprintf(stderr, "model %d: the written text changed on reading it back\n", model);
    for (qsizetype i = 0; i < std::max(first.size(), second.size()); ++i) {
        const QString a = i < first.size() ? first.at(i) : QStringLiteral("<none>");
        const QString b = i < second.size() ? second.at(i) : QStringLiteral("<none>");
        if (a != b) {
            std::fprintf(stderr, "line %lld:\n  first:  '%s'\n  second: '%s'\n",
                         static_cast<long long>(i + 1), a.toUtf8().constData(),
                         b.toUtf8().constData());
            break;
        }
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = Codec1251::Decode(bytes);
    const quint8 model = ModelFor(text, bytes);
    if (!Is_Selectable_Device(model)) {
        std::fprintf(stderr, "detection gave %d, which is no model\n", model);
        std::abort();
    }
    Set_Current_Device(model);
    T_ComDevice_Config doc(model);
    ParseAllWays(text, bytes, model, doc);
    const QStringList first = Write(doc);
    T_ComDevice_Config again(model);
    Analyz::Parse_Config_Text(first.join(u"\r\n") + u"\r\n", again, model);
    const QStringList second = Write(again);
    if (first != second) Mismatch(first, second, model);
    // A text that came from bytes holds only characters of the code page, and the file's
    // bytes are the written lines, each ended by CR LF.
    QByteArray file;
    if (!Analyz::Render_Config_File(doc, file)) std::abort();
    QString lines;
    for (const QString& line : first)
        lines += line + u"\r\n";
    if (Codec1251::Encode(lines) != file) {
        std::fprintf(stderr, "model %d: the file's bytes are not its written lines\n", model);
        std::abort();
    }
    return 0;
}
