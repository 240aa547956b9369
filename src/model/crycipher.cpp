/*
 * Turns a user's key text into eight subkeys, then folds a substitution table into a per-byte
 * round table so that each round needs four lookups. With these it deciphers 8-byte blocks in
 * place, one at a time or four side by side, and computes the CRC-16/MODBUS checksum of the
 * result. The expected order is: Cry_Key_Schedule, then Cry_Round_Table once, then
 * CryDecipherBlocks over the payload, then CryChecksum over the deciphered bytes. Nothing is
 * shared between calls except the constant CRC table.
 */
#include "crycipher.h"

#include "codec1251.h"

#include <bit>

namespace CryCipher {

namespace {

constexpr bool Is_Trimmed(char c) {
    return static_cast<unsigned char>(c) <= 0x20; // blank and every control character
}

// Leading bytes are dropped from the front, then trailing bytes from the back. An input made only
// of such bytes gives an empty view.
QByteArrayView Trim(QByteArrayView bytes) {
    while (!bytes.isEmpty() && Is_Trimmed(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && Is_Trimmed(bytes.back()))
        bytes.chop(1);
    return bytes;
}

// Reads four bytes as a little-endian word. The caller must supply at least four readable bytes.
quint32 Le32(const quint8* p) {
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

void Put_Le32(quint8* p, quint32 v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<quint8>(v >> (8 * i));
}

// Round i of deciphering takes K1..K8 once, then K8..K1 three times.
constexpr int Decipher_Subkey(int round) {
    // Example: rounds 0..7 give 0..7, round 8 gives 7 - 0 = 7, round 15 gives 7 - 7 = 0, and round
    // 31 gives 0.
    return round < 8 ? round : 7 - round % 8;
}

// The CRC of every byte value, low bit first: a whole payload is checked on each read.
constexpr std::array<quint16, 256> Crc_Table = [] {
    std::array<quint16, 256> table{};
    for (int v = 0; v < 256; ++v) {
        // Each entry shifts the byte value right eight times, xoring in 0xA001 whenever the bit
        // shifted out is 1.
        auto crc = static_cast<quint16>(v);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0xA001) : crc >> 1;
        table[v] = crc;
    }
    return table;
}();

} // namespace

std::optional<QByteArray> Cry_Key_Material(const QString& key) {
    const std::optional<QByteArray> bytes = Codec1251::Encode(key);
    // A key holding a character that Windows-1251 lacks yields no material.
    if (!bytes) return std::nullopt;
    const QByteArrayView trimmed = Trim(*bytes);
    // Stopping here keeps the repeat loop below from appending an empty view forever.
    if (trimmed.isEmpty()) return std::nullopt;
    QByteArray material;
    material.reserve(Cry_Key_Length + trimmed.size());
    // Example: 5 trimmed bytes are appended 7 times, giving 35, then cut to 32. The reserve covers
    // that one overshoot.
    while (material.size() < Cry_Key_Length)
        material.append(trimmed);
    material.truncate(Cry_Key_Length);
    return material;
}

std::optional<TCryKey> Cry_Key_Schedule(const QString& key) {
    const std::optional<QByteArray> material = Cry_Key_Material(key);
    if (!material) return std::nullopt;
    const auto* p = reinterpret_cast<const quint8*>(material->constData());
    TCryKey k{};
    // Subkey j is read from bytes 4j..4j+3 of the material.
    for (int j = 0; j < 8; ++j)
        k[j] = Le32(p + 4 * j);
    return k;
}

quint8 CrySubstituteByte(quint8 value, int b, const TCrySubstTable& table) {
    const quint8 low = table[2 * b][value & 0x0F];
    const quint8 high = table[2 * b + 1][value >> 4];
    return static_cast<quint8>(low | high << 4);
}

TCryRoundTable Cry_Round_Table(const TCrySubstTable& table) {
    TCryRoundTable rounds{};
    for (int b = 0; b < 4; ++b)
        for (int v = 0; v < 256; ++v) {
            // Each substituted byte is placed at its own position before the rotation by 11.
            // Rotation distributes over xor, so the four lookups xored in CryRound equal the
            // rotated substitution of the whole word.
            const quint32 s = quint32(CrySubstituteByte(static_cast<quint8>(v), b, table)) << 8 * b;
            rounds[b][v] = std::rotl(s, 11);
        }
    return rounds;
}

void CryDecipherBlock(std::span<quint8, Cry_Block_Size> block, const TCryKey& key,
                      const TCryRoundTable& rounds) {
    quint32 n1 = Le32(block.data());
    quint32 n2 = Le32(block.data() + 4);
    for (int round = 0; round < 32; ++round)
        CryRound(n1, n2, key[Decipher_Subkey(round)], rounds);
    Put_Le32(block.data(), n2); // the halves change places after the last round
    Put_Le32(block.data() + 4, n1);
}

void CryDecipherBlock(std::span<quint8, Cry_Block_Size> block, const TCryKey& key,
                      const TCrySubstTable& table) {
    // Builds a fresh 4×256 round table on every call. For many blocks, the overload that takes the
    // round table avoids rebuilding it.
    CryDecipherBlock(block, key, Cry_Round_Table(table));
}

// Four blocks in named halves: kept in registers, and not turned into vector code, whose
// emulated table lookups are slower than the plain ones.
void CryDecipherBlocks(std::span<quint8> data, const TCryKey& key, const TCryRoundTable& rounds) {
    constexpr qsizetype Stride = 4 * Cry_Block_Size;
    quint8* p = data.data();
    const auto size = static_cast<qsizetype>(data.size());
    qsizetype i = 0;
    // Full groups of 32 bytes are handled here. Whole blocks left over are handled one at a time
    // below, and a tail shorter than 8 bytes stays unchanged.
    for (; i + Stride <= size; i += Stride) {
        quint8* q = p + i;
        quint32 a1 = Le32(q), a2 = Le32(q + 4), b1 = Le32(q + 8), b2 = Le32(q + 12);
        quint32 c1 = Le32(q + 16), c2 = Le32(q + 20), d1 = Le32(q + 24), d2 = Le32(q + 28);
        for (int round = 0; round < 32; ++round) {
            const quint32 k = key[Decipher_Subkey(round)];
            CryRound(a1, a2, k, rounds);
            CryRound(b1, b2, k, rounds);
            CryRound(c1, c2, k, rounds);
            CryRound(d1, d2, k, rounds);
        }
        // The halves are written back swapped, as in CryDecipherBlock.
        for (const auto& [at, v] :
             {std::pair{0, a2}, {4, a1}, {8, b2}, {12, b1}, {16, c2}, {20, c1}, {24, d2}, {28, d1}})
            Put_Le32(q + at, v);
    }
    for (; i + Cry_Block_Size <= size; i += Cry_Block_Size)
        CryDecipherBlock(std::span<quint8, Cry_Block_Size>(p + i, Cry_Block_Size), key, rounds);
}

quint16 CryChecksum(QByteArrayView bytes) {
    // Each step looks up the table entry selected by the low byte of crc xored with the input
    // byte, then xors it with crc shifted right eight bits. Empty input returns 0xFFFF.
    quint16 crc = 0xFFFF;
    for (const char c : bytes)
        crc = static_cast<quint16>(crc >> 8) ^ Crc_Table[(crc ^ static_cast<quint8>(c)) & 0xFF];
    return crc;
}

} // namespace CryCipher
