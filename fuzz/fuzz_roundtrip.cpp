// Any bytes are a configuration text to the program: recognising and reading them must
// never fail, and what is then written must read back to the same text.
#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"

#if __has_include("detect.h")
#include "detect.h"
#define VELMORA_HAVE_DETECT 1
#endif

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
quint8 ModelFor(const QString& text, const uint8_t* data, size_t size) {
    const std::vector<quint8>& models = SelectableModels();
    Set_Current_Device(models[size > 0 ? data[0] % models.size() : 0]);
#ifdef VELMORA_HAVE_DETECT
    return Detect_Text_Device(text);
#else
    Q_UNUSED(text);
    return Get_Current_Device();
#endif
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
    const QString text = Codec1251::Decode(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const quint8 model = ModelFor(text, data, size);
    if (!Is_Selectable_Device(model)) {
        std::fprintf(stderr, "detection gave %d, which is no model\n", model);
        std::abort();
    }
    Set_Current_Device(model);
    T_ComDevice_Config doc(model);
    Analyz::Parse_Config_Text(text, doc, model);
    const QStringList first = Write(doc);
    T_ComDevice_Config again(model);
    Analyz::Parse_Config_Text(first.join(u"\r\n") + u"\r\n", again, model);
    const QStringList second = Write(again);
    if (first != second) Mismatch(first, second, model);
    // A text that came from bytes holds only characters of the code page.
    QByteArray bytes;
    if (!Analyz::Render_Config_File(doc, bytes)) std::abort();
    return 0;
}
