#include "cryfile.h"

#include "codec1251.h"
#include "devicecatalogue.h"
#include "textfile.h"

#include <algorithm>
#include <bit>

using namespace CryCipher;

namespace CryFile {

namespace {

constexpr quint8 Early_6867_Row = 21;

bool Is_Line_End(char c) {
    return c == '\r' || c == '\n';
}

qsizetype Header_End(QByteArrayView bytes) {
    qsizetype i = 0;
    while (i < bytes.size() && !Is_Line_End(bytes[i]))
        ++i;
    return i;
}

qsizetype Skip_Line_Ends(QByteArrayView bytes, qsizetype i) {
    while (i < bytes.size() && Is_Line_End(bytes[i]))
        ++i;
    return i;
}

// Where the cipher blocks begin; may lie past the end of a short file.
qsizetype Payload_Start(QByteArrayView bytes) {
    return Skip_Line_Ends(bytes, Header_End(bytes)) + Clear_Size;
}

void Decipher_Blocks(QByteArray& payload, const TCryKey& key, const TCrySubstTable& table) {
    auto* p = reinterpret_cast<quint8*>(payload.data());
    CryDecipherBlocks(std::span<quint8>(p, static_cast<std::size_t>(payload.size())), key,
                      Cry_Round_Table(table));
}

// Each byte was chained to the enciphered-order byte below it; the first one to nothing.
void Unchain(QByteArray& payload) {
    auto* p = reinterpret_cast<quint8*>(payload.data());
    for (qsizetype i = payload.size() - 1; i >= 0; --i) {
        const quint8 below = i > 0 ? p[i - 1] : 0;
        p[i] = static_cast<quint8>(std::rotr(p[i], 1) ^ below);
    }
}

// The text between its start and the checksum, when the checksum holds and the text is one a
// plain file could hold: a 16-bit checksum lets one wrong key in 65,536 through, and what such
// a key deciphers is binary noise.
TRead<QString> Take_Text(QByteArray& payload) {
    const qsizetype l = payload.size();
    const auto* p = reinterpret_cast<const quint8*>(payload.constData());
    const qsizetype start = p[l - 1];
    const quint16 stored = static_cast<quint16>(p[l - 3] << 8 | p[l - 2]);
    const qsizetype length = std::max<qsizetype>(0, l - 3 - start);
    QByteArray bytes = payload.sliced(std::min(start, l - 3), length);
    if (CryChecksum(bytes) != stored || !ConfigFile::Is_Text(bytes))
        return TFileFault{TFileCode::Wrong_Key, {}, {}};
    return Codec1251::Decode(bytes.replace('\0', '\n'));
}

QString Clean_Field(QByteArrayView bytes) {
    const qsizetype nul = bytes.indexOf('\0');
    return Codec1251::Decode(nul >= 0 ? bytes.first(nul) : bytes);
}

QString Trim_Upper(const QString& s) {
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from].unicode() <= 0x20)
        ++from;
    while (to > from && s[to - 1].unicode() <= 0x20)
        --to;
    return s.sliced(from, to - from).toUpper();
}

} // namespace

TRead<QString> Decipher_Cry(QByteArrayView bytes, const QString& key, const TCrySubstTable& table) {
    const std::optional<TCryKey> subkeys = Cry_Key_Schedule(key);
    if (!subkeys) return TFileFault{TFileCode::No_Key, {}, {}};
    const qsizetype start = Payload_Start(bytes);
    // No whole block after the clear part, or a file no device writes, is a size error:
    // reading on would take bytes from before the payload or never find a key.
    if (bytes.size() > Max_File_Size || start >= bytes.size() ||
        (bytes.size() - start) % Cry_Block_Size != 0)
        return TFileFault{TFileCode::Size,
                          QStringLiteral("Ошибка размера файла конфигурации - файл не верный "),
                          QStringLiteral("Проверьте источник файла")};
    QByteArray payload = bytes.sliced(start).toByteArray();
    Decipher_Blocks(payload, *subkeys, table);
    Unchain(payload);
    return Take_Text(payload);
}

TRead<QByteArray> Read_Cry_File(const QString& fileName) {
    // Never a folder, a pipe or a device; a file larger than any device writes is no
    // enciphered configuration either.
    TRead<QByteArray> bytes = u_DevCommand_Base::Read_File_Bytes(fileName, Max_File_Size);
    if (!bytes && bytes.Fault().Code == TFileCode::Too_Large) return QByteArray();
    return bytes;
}

TRead<QString> LoadCryptoFile(const QString& fileName, const QString& key) {
    const TRead<QByteArray> bytes = Read_Cry_File(fileName);
    if (!bytes) return bytes.Fault();
    return Decipher_Cry(*bytes, key);
}

TCryClear Cry_Clear_Part(QByteArrayView head) {
    TCryClear clear;
    const qsizetype end = Header_End(head);
    clear.Header = Codec1251::Decode(head.first(end));
    const qsizetype fields = Skip_Line_Ends(head, end);
    if (head.size() - fields < Clear_Size + 1) return clear;
    clear.Has_Fields = true;
    clear.Alias = Clean_Field(head.sliced(fields, Alias_Size));
    clear.Ident = Clean_Field(head.sliced(fields + Alias_Size, Ident_Size));
    return clear;
}

bool Header_Names_Device(const QString& header, quint8 device) {
    using u_DevCommand_Base::Device_Images;
    if (device >= Device_Images.size() || Device_Images[device].Cry_Name.isEmpty()) return false;
    QString name = Trim_Upper(header);
    if (name == QStringLiteral("ЛКТ Вельмо ZAZ-ER").toUpper())
        name = Device_Images[Early_6867_Row].Cry_Name.toString().toUpper();
    return name == Device_Images[device].Cry_Name.toString().toUpper();
}

} // namespace CryFile
