// Any bytes may be a file the user opens. Reading one as a configuration refuses what no
// configuration text is and takes the rest as its bytes, with a model (weighed for every
// model when the text names none); they then read and write like any other text. The same
// file grown past the size cap is refused before it is read.
#include "analyz.h"
#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "modelfit.h"
#include "textfile.h"

#include <QTemporaryFile>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace u_DevCommand_Base;

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// One file per process, rewritten for every input.
QTemporaryFile& File() {
    static QTemporaryFile file;
    if (!file.isOpen() && !file.open()) Fail("no temporary file");
    return file;
}

void Put(QTemporaryFile& file, const uint8_t* data, size_t size) {
    if (!file.resize(0) || !file.seek(0)) Fail("the temporary file cannot be emptied");
    const auto length = static_cast<qint64>(size);
    if (file.write(reinterpret_cast<const char*>(data), length) != length || !file.flush())
        Fail("the temporary file cannot be written");
}

void Check_Taken(const ConfigFile::TContent& content, size_t size) {
    if (content.Bytes.size() != static_cast<qsizetype>(size)) Fail("the bytes were not kept");
    if (!Is_Selectable_Device(content.Device)) Fail("the text was given no model");
    // A text that names no model is weighed for every model before the user is asked.
    if (content.Named_By == TNamedBy::Nothing) {
        const TModelFits fits(content.Bytes);
        const TModelFit fit = fits.Of(content.Device);
        if (fit.Not_Kept_Lines.size() > std::min<qsizetype>(fit.Not_Kept, TModelFit::Max_Shown))
            Fail("more lines shown than not kept");
        if (fits.Any() && !Is_Selectable_Device(fits.Closest(content.Device)))
            Fail("no model proposed");
    }
    Set_Current_Device(content.Device);
    T_ComDevice_Config doc(content.Device);
    Analyz::Parse_Config_Bytes(content.Bytes, doc, content.Device);
    QByteArray bytes;
    if (!Analyz::Render_Config_File(doc, bytes))
        Fail("a text read from bytes could not be written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte chooses the model that is current when the file is opened.
    const auto model = static_cast<quint8>(size > 0 ? data[0] % 32 : 14);
    Set_Current_Device(Is_Selectable_Device(model) ? model : 14);
    QTemporaryFile& file = File();
    Put(file, data, size);
    const TRead<ConfigFile::TContent> content = ConfigFile::Read(file.fileName());
    const bool text = ConfigFile::Is_Text(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (bool(content) != text) Fail("taken or refused against the binary check");
    if (content)
        Check_Taken(*content, size);
    else if (content.Fault().Code != TReadCode::Not_Text)
        Fail("refused for another reason than its bytes");
    if (!file.resize(MaxTextFileSize + 1)) Fail("the temporary file cannot grow");
    const TRead<ConfigFile::TContent> large = ConfigFile::Read(file.fileName());
    if (large || large.Fault().Code != TReadCode::Too_Large)
        Fail("a file over the size cap was not refused as too large");
    return 0;
}
