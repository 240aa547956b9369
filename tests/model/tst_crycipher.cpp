// The cipher against an independent implementation (libgcrypt) under the same
// substitution table, the key schedule and the checksum.
#include "../support/cryencoder.h"
#include "crycipher.h"

#include <QTest>

#include <gcrypt.h>

#include <array>

using namespace CryCipher;

namespace {

// libgcrypt's name for the public test parameter set of GOST 28147-89.
constexpr char Test_Param_Set_Oid[] = "1.2.643.2.2.31.0";

using TBlock = std::array<quint8, 8>;

// Deterministic bytes, different for each seed.
QByteArray Bytes(int count, quint32 seed) {
    // Zero-filling is skipped because the loop writes every byte.
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& c : bytes) {
        // This is a linear congruential step modulo 2^32, and the top byte becomes the output. For
        // seed 1 the first step gives 1015568748 (0x3C88596C), so the first byte is 0x3C.
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// Owns one libgcrypt handle for GOST 28147-89 in ECB mode. Copying is deleted so that the handle
// is closed exactly once.
struct TGcrypt {
    gcry_cipher_hd_t Handle = nullptr;
    explicit TGcrypt(const QByteArray& material) {
        // If opening fails, Handle stays null and setup stops. Each test checks Handle before it
        // relies on the reference.
        if (gcry_cipher_open(&Handle, GCRY_CIPHER_GOST28147, GCRY_CIPHER_MODE_ECB, 0) != 0) return;
        gcry_cipher_setkey(Handle, material.constData(), material.size());
        // sizeof counts the terminating NUL of the OID string in the length passed.
        gcry_cipher_ctl(Handle, GCRYCTL_SET_SBOX, const_cast<char*>(Test_Param_Set_Oid),
                        sizeof Test_Param_Set_Oid);
    }
    ~TGcrypt() { gcry_cipher_close(Handle); }
    TGcrypt(const TGcrypt&) = delete;
    TGcrypt& operator=(const TGcrypt&) = delete;
    // ECB with one 8-byte block per call, so no state carries from one call to the next.
    TBlock Decrypt(const TBlock& in) const {
        TBlock out{};
        gcry_cipher_decrypt(Handle, out.data(), out.size(), in.data(), in.size());
        return out;
    }
    TBlock Encrypt(const TBlock& in) const {
        TBlock out{};
        gcry_cipher_encrypt(Handle, out.data(), out.size(), in.data(), in.size());
        return out;
    }
};

// Packs 32 bytes into eight little-endian 32-bit subkeys. For example, bytes 01 02 03 04 become
// key[0] = 0x04030201. The material must hold at least 32 bytes.
TCryKey Key_Of(const QByteArray& material) {
    TCryKey key{};
    const auto* p = reinterpret_cast<const quint8*>(material.constData());
    for (int j = 0; j < 8; ++j)
        key[j] = quint32(p[4 * j]) | quint32(p[4 * j + 1]) << 8 | quint32(p[4 * j + 2]) << 16 |
                 quint32(p[4 * j + 3]) << 24;
    return key;
}

TBlock Block_Of(const QByteArray& bytes) {
    TBlock block{};
    // Copies the first 8 bytes. The caller must pass at least 8.
    std::copy_n(bytes.constData(), 8, reinterpret_cast<char*>(block.data()));
    return block;
}

// The block is taken by value, so the caller's block is left untouched.
TBlock Deciphered(TBlock block, const TCryKey& key) {
    CryDecipherBlock(block, key, Cry_Substitution_Table);
    return block;
}

} // namespace

class TstCryCipher final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // gcry_check_version also initialises libgcrypt, which must happen before any cipher handle is
    // opened.
    void initTestCase() { QVERIFY(gcry_check_version(GCRYPT_VERSION) != nullptr); }

    void knownAnswers_data() {
        QTest::addColumn<QByteArray>("material");
        QTest::addColumn<QByteArray>("block");
        // The all-zero and all-0xFF rows probe the extremes, and six seeded rows add unpatterned
        // keys and blocks.
        QTest::newRow("zero key, zero block") << QByteArray(32, '\0') << QByteArray(8, '\0');
        QTest::newRow("all ones") << QByteArray(32, '\xFF') << QByteArray(8, '\xFF');
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("random key %u", seed) << Bytes(32, seed) << Bytes(8, seed + 100);
    }

    // Both directions: libgcrypt's decipherment matches ours, and ours undoes libgcrypt's
    // encipherment, as does the test encoder's.
    void knownAnswers() {
        QFETCH(QByteArray, material);
        QFETCH(QByteArray, block);
        const TGcrypt reference(material);
        QVERIFY(reference.Handle != nullptr);
        const TCryKey key = Key_Of(material);
        const TBlock in = Block_Of(block);
        QCOMPARE(Deciphered(in, key), reference.Decrypt(in));
        QCOMPARE(Deciphered(reference.Encrypt(in), key), in);
        TBlock ours = in;
        // The test encoder enciphers in place with the round table built from the same
        // substitution table, and its result must equal libgcrypt's encryption.
        CryEncoder::Encipher_Block(ours.data(), key, Cry_Round_Table(Cry_Substitution_Table));
        QCOMPARE(ours, reference.Encrypt(in));
    }

    // Blocks side by side decipher as one by one, a whole number of lanes or not.
    void manyBlocks() {
        const QByteArray material = Bytes(32, 99);
        const TGcrypt reference(material);
        const TCryKey key = Key_Of(material);
        // Each count seeds its own data. The buffer is deciphered in place and compared with
        // libgcrypt's ECB result over the whole buffer at once.
        for (int blocks : {1, 4, 9}) {
            QByteArray data = Bytes(blocks * 8, quint32(blocks));
            QByteArray expected(data.size(), '\0');
            gcry_cipher_decrypt(reference.Handle, expected.data(), expected.size(),
                                data.constData(), data.size());
            CryDecipherBlocks(
                std::span<quint8>(reinterpret_cast<quint8*>(data.data()), std::size_t(data.size())),
                key, Cry_Round_Table(Cry_Substitution_Table));
            QCOMPARE(data, expected);
        }
    }

    void keySchedule_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("material"); // empty: no usable key
        // Short keys repeat until 32 bytes are filled: "ab3de" six times is 30 bytes, and "ab"
        // makes it 32.
        QTest::newRow("5 characters, repeated")
            << QStringLiteral("ab3de") << QByteArray("ab3deab3deab3deab3deab3deab3deab");
        QTest::newRow("33 characters: the first 32")
            << QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVW")
            << QByteArray("0123456789ABCDEFGHIJKLMNOPQRSTUV");
        QTest::newRow("Cyrillic, Windows-1251 bytes")
            << QStringLiteral("Ключ") << QByteArray("\xCA\xEB\xFE\xF7").repeated(8);
        // The key trims to "a b", 3 bytes. Eleven repeats give 33 bytes, which are cut to 32.
        QTest::newRow("blanks and controls trimmed, inner blank kept")
            << QStringLiteral(" \t a b\r\n ") << QByteArray("a b").repeated(11).left(32);
        // A key that trims to nothing, or one holding a character Windows-1251 cannot encode,
        // yields neither material nor a schedule.
        QTest::newRow("blanks only") << QStringLiteral("     ") << QByteArray();
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("a character the code page lacks")
            << QStringLiteral("ключ€漢") << QByteArray();
    }

    // The subkeys come from the key material as libgcrypt reads a 32-byte key.
    void keySchedule() {
        QFETCH(QString, key);
        QFETCH(QByteArray, material);
        const std::optional<QByteArray> made = Cry_Key_Material(key);
        const std::optional<TCryKey> subkeys = Cry_Key_Schedule(key);
        // Material and subkeys must agree on whether the key is usable, and only a usable key is
        // checked further.
        QCOMPARE(made.has_value(), !material.isEmpty());
        QCOMPARE(subkeys.has_value(), !material.isEmpty());
        if (material.isEmpty()) return;
        QCOMPARE(*made, material);
        const TGcrypt reference(material);
        const TBlock in = Block_Of(Bytes(8, 7));
        // A deciphered block is compared, not the subkeys themselves, so the schedule is checked
        // by its effect.
        QCOMPARE(Deciphered(in, *subkeys), reference.Decrypt(in));
    }

    void substituteByte() {
        const TCrySubstTable& t = Cry_Substitution_Table;
        for (int b = 0; b < 4; ++b)
            for (int v : {0x00, 0x5A, 0xF1}) {
                // Byte position b uses two 4-bit rows: row 2b for the low nibble and row 2b+1 for
                // the high nibble. For v = 0x5A and b = 0, the expected byte is t[0][0xA] |
                // t[1][0x5] << 4.
                const quint8 expected = t[2 * b][v & 15] | t[2 * b + 1][v >> 4] << 4;
                QCOMPARE(CrySubstituteByte(quint8(v), b, t), expected);
            }
    }

    // The check value of CRC-16/MODBUS, and its start value over nothing.
    void checksum_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("crc");
        QTest::newRow("check value") << QByteArray("123456789") << 0x4B37;
        QTest::newRow("empty") << QByteArray() << 0xFFFF;
        QTest::newRow("one zero byte") << QByteArray(1, '\0') << 0x40BF;
    }

    void checksum() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, crc);
        QCOMPARE(int(CryChecksum(bytes)), crc);
    }
};

QTEST_APPLESS_MAIN(TstCryCipher)
#include "tst_crycipher.moc"
