// Any bytes are an enciphered file to the program, with any key: reading must answer one
// of its results, never read outside the file, and leave the text alone unless it read.
#include "codec1251.h"
#include "cryfile.h"
#include "devicecatalogue.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The first byte gives the key's length (0..32), the next bytes the key, the rest the file.
struct TInput {
    QString Key;
    QByteArrayView File;
};

TInput Split(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView all(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (all.isEmpty()) return {};
    const qsizetype keyLength =
        std::min<qsizetype>(static_cast<unsigned char>(all[0]) % 33, all.size() - 1);
    return {Codec1251::Decode(all.sliced(1, keyLength)), all.sliced(1 + keyLength)};
}

void Check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TInput input = Split(data, size);
    const TRead<QString> text = CryFile::Decipher_Cry(input.File, input.Key);
    if (text) {
        Check(!text->contains(QChar(u'\0')));
        Check(text->size() < input.File.size());
    } else {
        const TReadCode code = text.Fault().Code;
        Check(code == TReadCode::Size || code == TReadCode::No_Key || code == TReadCode::Wrong_Key);
    }
    const CryFile::TCryClear clear =
        CryFile::Cry_Clear_Part(input.File.first(std::min<qsizetype>(input.File.size(), 100)));
    Check(!clear.Has_Fields || (clear.Alias.size() <= 10 && clear.Ident.size() <= 12));
    CryFile::Header_Names_Device(clear.Header, u_DevCommand_Base::Get_Current_Device());
    return 0;
}
