#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

// The block cipher of enciphered configuration files: GOST 28147-89 in simple replacement
// mode, deciphering only, and the checksum of the deciphered text. Pure functions: the
// key and the substitution table are always passed in.
namespace CryCipher {

// Eight rows of sixteen four-bit values; row g substitutes bits 4g..4g+3 of a round value.
using TCrySubstTable = std::array<std::array<quint8, 16>, 8>;

// The substitution table is key material shared with the devices. This is the public test
// parameter set of GOST 28147-89; files enciphered by a device with another table cannot
// be read until that table is put here.
inline constexpr TCrySubstTable Cry_Substitution_Table = {{
    {4, 2, 15, 5, 9, 1, 0, 8, 14, 3, 11, 12, 13, 7, 10, 6},
    {12, 9, 15, 14, 8, 1, 3, 10, 2, 7, 4, 13, 6, 0, 11, 5},
    {13, 8, 14, 12, 7, 3, 9, 10, 1, 5, 2, 4, 6, 15, 0, 11},
    {14, 9, 11, 2, 5, 15, 7, 1, 0, 13, 12, 6, 10, 4, 3, 8},
    {3, 14, 5, 9, 6, 8, 0, 13, 10, 11, 7, 12, 2, 1, 15, 4},
    {8, 15, 6, 11, 1, 9, 12, 5, 13, 3, 7, 10, 0, 14, 2, 4},
    {9, 11, 12, 0, 3, 6, 7, 5, 4, 8, 14, 15, 1, 10, 2, 13},
    {12, 6, 5, 2, 11, 0, 9, 13, 3, 14, 7, 10, 15, 4, 1, 8},
}};

// The subkeys K1..K8.
using TCryKey = std::array<quint32, 8>;

// The substitution and the rotation of a round folded into one table per byte of the
// round value, made once per key use from a substitution table.
using TCryRoundTable = std::array<std::array<quint32, 256>, 4>;

inline constexpr int Cry_Block_Size = 8;
inline constexpr int Cry_Key_Length = 32; // bytes of key material

// The user's key without leading and trailing blanks and control characters, repeated to
// 32 Windows-1251 bytes, read as eight little-endian words. Nothing when no key is left or
// it holds a character the code page lacks.
std::optional<TCryKey> Cry_Key_Schedule(const QString& key);
// The 32 bytes of key material the subkeys are read from (same rules).
std::optional<QByteArray> Cry_Key_Material(const QString& key);

// Byte b (0..3, least significant first) of a round value through the table: its low
// four bits through row 2b, its high four bits through row 2b+1.
quint8 CrySubstituteByte(quint8 value, int b, const TCrySubstTable& table);
TCryRoundTable Cry_Round_Table(const TCrySubstTable& table);

// One round with subkey k: the new N1 is the substituted, rotated N1 + k, xor N2; N2
// takes the old N1. Inline: a file's payload takes 32 of them per 8 bytes.
inline void CryRound(quint32& n1, quint32& n2, quint32 k, const TCryRoundTable& rounds) {
    const quint32 s = n1 + k;
    const quint32 f = rounds[0][s & 0xFF] ^ rounds[1][(s >> 8) & 0xFF] ^
                      rounds[2][(s >> 16) & 0xFF] ^ rounds[3][s >> 24];
    const quint32 next = f ^ n2;
    n2 = n1;
    n1 = next;
}

// Deciphers one 8-byte block in place.
void CryDecipherBlock(std::span<quint8, Cry_Block_Size> block, const TCryKey& key,
                      const TCryRoundTable& rounds);
void CryDecipherBlock(std::span<quint8, Cry_Block_Size> block, const TCryKey& key,
                      const TCrySubstTable& table);
// Deciphers whole blocks in place (a trailing part of a block is left alone). The blocks
// are independent, so several are taken side by side and their rounds overlap.
void CryDecipherBlocks(std::span<quint8> data, const TCryKey& key, const TCryRoundTable& rounds);

// CRC-16/MODBUS: initial 0xFFFF, reflected polynomial 0xA001, no final xor.
quint16 CryChecksum(QByteArrayView bytes);

} // namespace CryCipher
