#pragma once

// Makes enciphered configuration files for tests and benchmarks: the inverse of reading
// one (filler, text, checksum, text position; the byte chain; block encipherment).

#include "codec1251.h"
#include "crycipher.h"

#include <QByteArray>
#include <QString>

#include <bit>
#include <optional>

namespace CryEncoder {

struct TCryFile {
    QString Header = QStringLiteral("ЛКТ Вельмо 4 IP/GPRS");
    QByteArray Line_End = "\r\n";
    QByteArray Alias = "Object-01 "; // Windows-1251 bytes, 10 of them
    QByteArray Ident = "0123456789AB";
    QByteArray Text; // Windows-1251, NUL for a line feed
    QString Key = QStringLiteral("Ключ1");
    int Filler = 5;                  // at least this many filler bytes; more to fill the last block
    std::optional<quint8> Start;     // overrides the text position
    std::optional<quint16> Checksum; // overrides the checksum
    QByteArray Tail;                 // bytes appended after the blocks
};

inline void Encipher_Block(quint8* block, const CryCipher::TCryKey& key,
                           const CryCipher::TCryRoundTable& rounds) {
    auto le32 = [](const quint8* p) {
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    };
    quint32 n1 = le32(block);
    quint32 n2 = le32(block + 4);
    for (int round = 0; round < 32; ++round)
        CryCipher::CryRound(n1, n2, key[round < 24 ? round % 8 : 31 - round], rounds);
    for (int i = 0; i < 4; ++i) {
        block[i] = static_cast<quint8>(n2 >> (8 * i));
        block[4 + i] = static_cast<quint8>(n1 >> (8 * i));
    }
}

// The payload before chaining: filler, text, checksum high byte first, text position.
inline QByteArray Plain_Payload(const TCryFile& f) {
    int filler = f.Filler;
    while ((filler + f.Text.size() + 3) % CryCipher::Cry_Block_Size != 0)
        ++filler;
    QByteArray payload(filler, '\xA5');
    payload += f.Text;
    const quint16 crc = f.Checksum.value_or(CryCipher::CryChecksum(f.Text));
    payload += char(crc >> 8);
    payload += char(crc & 0xFF);
    payload += char(f.Start.value_or(static_cast<quint8>(filler)));
    return payload;
}

inline void Chain(QByteArray& payload) {
    quint8 below = 0;
    for (char& c : payload) {
        below = std::rotl(static_cast<quint8>(static_cast<quint8>(c) ^ below), 1);
        c = static_cast<char>(below);
    }
}

inline QByteArray
Encipher(QByteArray payload, const QString& key,
         const CryCipher::TCrySubstTable& table = CryCipher::Cry_Substitution_Table) {
    const CryCipher::TCryKey k = *CryCipher::Cry_Key_Schedule(key);
    const CryCipher::TCryRoundTable rounds = CryCipher::Cry_Round_Table(table);
    auto* p = reinterpret_cast<quint8*>(payload.data());
    for (qsizetype i = 0; i + 8 <= payload.size(); i += 8)
        Encipher_Block(p + i, k, rounds);
    return payload;
}

inline QByteArray Make(const TCryFile& f) {
    QByteArray payload = Plain_Payload(f);
    Chain(payload);
    return *Codec1251::Encode(f.Header) + f.Line_End + f.Alias + f.Ident +
           Encipher(payload, f.Key) + f.Tail;
}

// Text in the form a configuration has: CR LF line ends, Windows-1251.
inline QByteArray Text_Bytes(const QString& text) {
    return *Codec1251::Encode(text);
}

} // namespace CryEncoder
