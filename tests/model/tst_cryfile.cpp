// Reading enciphered files made by the test encoder: sizes, keys, checksums, the clear
// part the file list shows.
#include "../support/cryencoder.h"
#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "cryfile.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "fifo.h"
#include "readcode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace CryFile;
using namespace Qt::StringLiterals;
using CryEncoder::TCryFile;

// Registers TCryFile as a metatype so that read_data can use it as a data column.
Q_DECLARE_METATYPE(CryEncoder::TCryFile)

namespace {

// The configuration text in the encoder's byte form. Its three lines come back as the plain string
// in read_data.
const QByteArray Config_Text =
    CryEncoder::Text_Bytes(QStringLiteral("ЛКТ Вельмо v.2\r\noa-Склад\r\ngi-00AB12CD34EF\r\n"));

// Every other field keeps the encoder's defaults, so a data row states only what differs.
TCryFile File_With(const QByteArray& text) {
    TCryFile f;
    f.Text = text;
    return f;
}

// Points into the source tree, so the test compares against the seed files there and, on request,
// rewrites them.
const QString Seed_Folder = QStringLiteral(VELMORA_SOURCE_DIR "/fuzz/corpus_cry/");

// The fuzzer's input: the key's length, the key, then the file.
QByteArray Fuzz_Input(const TCryFile& f) {
    // The length is stored in a single char, which fuzzSeeds reads back through an unsigned cast.
    // Dereferencing the encode result assumes every seed key is Windows-1251 encodable.
    const QByteArray key = *Codec1251::Encode(f.Key);
    return char(key.size()) + key + CryEncoder::Make(f);
}

// The seeds of the fuzzer of enciphered files: small files the reader takes whole, each
// down another of its roads.
QList<std::pair<QString, TCryFile>> Fuzz_Seeds() {
    TCryFile plain = File_With(Config_Text);
    TCryFile nuls = File_With(QByteArray("vc-14\0oa-Obj\0ks1-K\0", 20));
    nuls.Key = QStringLiteral("0123456789abcdefghijklmnopqrstuv"); // 32: the longest used
    TCryFile lf = File_With("oa-x\n");
    lf.Line_End = "\n";
    lf.Key = QStringLiteral("k");
    TCryFile beyond = File_With(Config_Text);
    // With Start 250, the text position lies past the payload, so the text range is empty. 0xFFFF
    // is the checksum over no bytes.
    beyond.Start = 250;
    beyond.Checksum = 0xFFFF;
    return {{u"plain.cry"_s, plain},
            {u"nul_lines.cry"_s, nuls},
            {u"lf_header.cry"_s, lf},
            {u"empty_text.cry"_s, beyond}};
}

// The payload as a key deciphers it and undoes its chain.
QByteArray Deciphered(QByteArray payload, const QString& key) {
    auto* p = reinterpret_cast<quint8*>(payload.data());
    // Dereferencing the schedule assumes the key is usable. The blocks are deciphered in place
    // before the chain is undone.
    CryCipher::CryDecipherBlocks(std::span<quint8>(p, static_cast<std::size_t>(payload.size())),
                                 *CryCipher::Cry_Key_Schedule(key),
                                 CryCipher::Cry_Round_Table(CryCipher::Cry_Substitution_Table));
    // The loop runs from the last byte down, so each step still sees its predecessor's chained
    // value: p[i] becomes rotr(p[i], 1) xor p[i-1], with 0 in place of p[-1]. For example, 0x03
    // after 0x01 gives 0x81 xor 0x01 = 0x80.
    for (qsizetype i = payload.size() - 1; i >= 0; --i)
        p[i] = static_cast<quint8>(std::rotr(p[i], 1) ^ (i > 0 ? p[i - 1] : 0));
    return payload;
}

// The text of a read goes to text, as a caller keeping the last text read has it.
int Decipher_Into(QByteArrayView bytes, const QString& key, QString& text,
                  const CryCipher::TCrySubstTable& table = CryCipher::Cry_Substitution_Table) {
    // text is assigned only when the read succeeds, so a failed read leaves the caller's string as
    // it was. The code is returned either way.
    const TRead<QString> read = Decipher_Cry(bytes, key, table);
    if (read) text = *read;
    return Read_Code(read);
}

int Load_Into(const QString& fileName, const QString& key, QString& text) {
    const TRead<QString> read = LoadCryptoFile(fileName, key);
    if (read) text = *read;
    return Read_Code(read);
}

} // namespace

class TstCryFile final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns an empty path if the file cannot be opened or cannot be written in full.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return file.fileName();
    }

private Q_SLOTS:
    void read_data() {
        QTest::addColumn<TCryFile>("file");
        QTest::addColumn<QString>("key"); // the key the reader is given
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text"); // when read
        const QString plain = QStringLiteral("ЛКТ Вельмо v.2\r\noa-Склад\r\ngi-00AB12CD34EF\r\n");
        const QString key = QStringLiteral("Ключ1");
        QTest::newRow("read") << File_With(Config_Text) << key << Read_Ok << plain;
        QTest::newRow("key with blanks around")
            << File_With(Config_Text) << u"  " + key + u"\t" << Read_Ok << plain;
        QTest::newRow("NUL is a line feed") << File_With(QByteArray("oa-A\0ks1-B\0", 11)) << key
                                            << Read_Ok << QStringLiteral("oa-A\nks1-B\n");
        TCryFile lf = File_With(Config_Text);
        lf.Line_End = "\n\n\r";
        // Every line ends in LF, LF, CR, yet the result is the same CR LF text as in the plain
        // row.
        QTest::newRow("any run of line ends") << lf << key << Read_Ok << plain;
        TCryFile start0 = File_With("oa-Z");
        start0.Filler = 0;
        start0.Text = QByteArray("oa-Zx"); // 5 + 3 fills one block: the text starts at 0
        QTest::newRow("text at the first byte")
            << start0 << key << Read_Ok << QStringLiteral("oa-Zx");
        QTest::newRow("wrong key") << File_With(Config_Text) << QStringLiteral("Ключ2")
                                   << int(TReadCode::Wrong_Key) << QString();
        QTest::newRow("blank key") << File_With(Config_Text) << QStringLiteral("   ")
                                   << int(TReadCode::No_Key) << QString();
        TCryFile extra = File_With(Config_Text);
        extra.Tail = "x";
        // One byte after the last whole block makes the encrypted part no longer a multiple of 8,
        // which is a size error.
        QTest::newRow("one extra byte") << extra << key << int(TReadCode::Size) << QString();
        TCryFile beyond = File_With(Config_Text);
        beyond.Start = 250;
        beyond.Checksum = 0xFFFF;
        // The stored checksum 0xFFFF matches an empty range, so the read succeeds with empty text.
        // In the next row, storing the checksum of the whole text fails as a wrong key, so the
        // checksum covers only the clamped range.
        QTest::newRow("text position beyond the end, empty range")
            << beyond << key << Read_Ok << QString();
        beyond.Checksum = CryCipher::CryChecksum(Config_Text);
        QTest::newRow("text position beyond the end, stored checksum of the text")
            << beyond << key << int(TReadCode::Wrong_Key) << QString();
        TCryFile bad = File_With(Config_Text);
        // Flipping only the lowest bit is enough to reject the file.
        bad.Checksum = CryCipher::CryChecksum(Config_Text) ^ 1;
        QTest::newRow("checksum off by one bit")
            << bad << key << int(TReadCode::Wrong_Key) << QString();
    }

    // A failed read leaves the text as it was.
    void read() {
        QFETCH(TCryFile, file);
        QFETCH(QString, key);
        QFETCH(int, result);
        QFETCH(QString, text);
        QString out = QStringLiteral("before");
        QCOMPARE(int(Decipher_Into(CryEncoder::Make(file), key, out)), result);
        QCOMPARE(out, result == Read_Ok ? text : QStringLiteral("before"));
    }

    // Whatever is not whole blocks after the clear part is a size error, never a read
    // from before the payload.
    void shortFiles_data() {
        QTest::addColumn<int>("cut"); // bytes kept after the header line and its CR LF
        // The clear part is 22 bytes: a 10-byte alias, then a 12-byte ident (see clearPart). So 29
        // keeps 7 bytes of the first block.
        QTest::newRow("nothing after the header") << 0;
        QTest::newRow("inside the clear part") << 21;
        QTest::newRow("exactly the clear part") << 22;
        QTest::newRow("part of a block") << 29;
    }

    void shortFiles() {
        QFETCH(int, cut);
        const TCryFile f = File_With(Config_Text);
        const QByteArray whole = CryEncoder::Make(f);
        // Keeps the header line, its line feed, and cut bytes more.
        const QByteArray bytes = whole.left(whole.indexOf('\n') + 1 + cut);
        QString out;
        QCOMPARE(int(Decipher_Into(bytes, f.Key, out)), int(TReadCode::Size));
        // Bytes without any line end have no header line, which is also a size error.
        QCOMPARE(int(Decipher_Into(QByteArray("no line end at all"), f.Key, out)),
                 int(TReadCode::Size));
    }

    // The largest file read is 64001 bytes; a longer one of whole blocks is a size error.
    void sizeLimit() {
        TCryFile f;
        f.Header = QStringLiteral("ЛКТ Вельмо 4 IP/GPRS 1234"); // 25 bytes + CR LF + 22
        // The header (25 bytes), CR LF (2) and the clear part (22) take 49 bytes, and 64001 - 49 =
        // 63952 leaves room for 7994 whole blocks.
        const int blocks = (Max_File_Size - 49) / 8;
        // Three bytes of each payload are not text: the two checksum bytes and the final start
        // byte that wrongKeyPassingTheChecksum reads from the payload's end. With the filler also
        // taken off, the payload fills the blocks exactly.
        f.Text = QByteArray(blocks * 8 - 3 - f.Filler, 'a');
        const QByteArray largest = CryEncoder::Make(f);
        QCOMPARE(largest.size(), Max_File_Size);
        QString out;
        QCOMPARE(int(Decipher_Into(largest, f.Key, out)), Read_Ok);
        QCOMPARE(out.size(), f.Text.size());
        // Eight more bytes add one whole block, so the file is 64009 bytes: still whole blocks,
        // but over the limit.
        f.Text += QByteArray(8, 'b');
        QCOMPARE(int(Decipher_Into(CryEncoder::Make(f), f.Key, out)), int(TReadCode::Size));
        const QString path = Write(QStringLiteral("large.cry"), CryEncoder::Make(f));
        // The same limit holds when the file is read from disk.
        QCOMPARE(int(Load_Into(path, f.Key, out)), int(TReadCode::Size));
    }

    // A device with another table: its files read only once that table is put in.
    void anotherTable() {
        CryCipher::TCrySubstTable other = CryCipher::Cry_Substitution_Table;
        // Swapping two rows gives a table under which the default table's decipherment fails.
        std::swap(other[0], other[7]);
        TCryFile f = File_With(Config_Text);
        QByteArray payload = CryEncoder::Plain_Payload(f);
        CryEncoder::Chain(payload);
        // Built by hand because Make uses the default table. The file is a header "x", CR LF, the
        // clear fields, then the payload, chained and enciphered under the other table.
        const QByteArray bytes =
            QByteArray("x\r\n") + f.Alias + f.Ident + CryEncoder::Encipher(payload, f.Key, other);
        QString out;
        QCOMPARE(int(Decipher_Into(bytes, f.Key, out)), int(TReadCode::Wrong_Key));
        QCOMPARE(int(Decipher_Into(bytes, f.Key, out, other)), Read_Ok);
    }

    void files() {
        const TCryFile f = File_With(Config_Text);
        QString out;
        const QString good = Write(QStringLiteral("good.cry"), CryEncoder::Make(f));
        QCOMPARE(int(Load_Into(good, f.Key, out)), Read_Ok);
        QVERIFY(out.startsWith(u"ЛКТ Вельмо v.2\r\n"));
        QCOMPARE(int(Load_Into(m_dir.filePath(QStringLiteral("gone.cry")), f.Key, out)),
                 int(TReadCode::Open));
        // A directory with a .cry name must fail as an open error, not be read.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.cry")));
        QCOMPARE(int(Load_Into(m_dir.filePath(QStringLiteral("folder.cry")), f.Key, out)),
                 int(TReadCode::Open));
#ifdef Q_OS_UNIX
        // A pipe with no writer would block a reader for good.
        const QString fifo = m_dir.filePath(QStringLiteral("pipe.cry"));
        QVERIFY(Make_Fifo(fifo));
        QCOMPARE(int(Load_Into(fifo, f.Key, out)), int(TReadCode::Open));
#endif
        // Read_Cry_File returns the file's raw bytes unchanged.
        const TRead<QByteArray> bytes = Read_Cry_File(good);
        QCOMPARE(Read_Code(bytes), Read_Ok);
        QCOMPARE(*bytes, CryEncoder::Make(f));
    }

    // The checksum has 16 bits: about one wrong key in 65,536 passes it. What such a key
    // deciphers is no configuration text, and the key is still wrong. The keys are the two of
    // "wrong0" to "wrong299999" that pass it on this file.
    void wrongKeyPassingTheChecksum_data() {
        QTest::addColumn<QString>("wrong");
        QTest::newRow("wrong95305") << QStringLiteral("wrong95305");
        QTest::newRow("wrong264598") << QStringLiteral("wrong264598");
    }
    void wrongKeyPassingTheChecksum() {
        QFETCH(QString, wrong);
        // Model 29 is used for both the scope and the document, because the two keys listed above
        // were found against the text this model renders.
        const TDeviceScope scope(29);
        T_ComDevice_Config doc;
        doc.Set_Device(29);
        QByteArray text;
        QVERIFY(Analyz::Render_Config_File(doc, text));
        // As the device keeps it: without the program's line naming the model, a NUL for each
        // line end.
        text.truncate(text.lastIndexOf(*Codec1251::Encode(u_DevCommand_Base::Model_Mark_Lead)));
        text.replace("\r\n", QByteArray(1, '\0'));
        TCryFile f = File_With(text);
        f.Key = QStringLiteral("Ключ1");
        const QByteArray bytes = CryEncoder::Make(f);
        // The case: this key's noise ends in its own checksum.
        const QByteArray payload =
            Deciphered(bytes.sliced(bytes.size() - CryEncoder::Plain_Payload(f).size()), wrong);
        const auto* p = reinterpret_cast<const quint8*>(payload.constData());
        // The last byte gives the text start, clamped to size - 3 so that it never reaches the
        // checksum. For example, with 100 bytes and a last byte of 250, start is 97 and the noise
        // is empty. The two bytes before it hold the stored checksum, high byte first.
        const qsizetype start = std::min<qsizetype>(p[payload.size() - 1], payload.size() - 3);
        const QByteArray noise = payload.sliced(start, payload.size() - 3 - start);
        // This confirms that the wrong key's noise really passes the checksum, so its rejection
        // below comes from some other test of the text.
        QCOMPARE(CryCipher::CryChecksum(noise),
                 quint16(p[payload.size() - 3] << 8 | p[payload.size() - 2]));
        QString out = QStringLiteral("before");
        QCOMPARE(int(Decipher_Into(bytes, wrong, out)), int(TReadCode::Wrong_Key));
        QCOMPARE(out, QStringLiteral("before"));
        QCOMPARE(int(Decipher_Into(bytes, f.Key, out)), Read_Ok);
        // With the right key, the text comes back with each NUL read as a line feed. replace also
        // alters text in place.
        QCOMPARE(out, Codec1251::Decode(text.replace('\0', '\n')));
    }

    // The committed seeds are what the encoder makes, and each reads whole with its key.
    void fuzzSeeds() {
        // With the environment variable set to 1, the seed files are rewritten from the encoder
        // first. Otherwise they are only compared.
        const bool write = qEnvironmentVariableIntValue("VELMORA_WRITE_FUZZ_SEEDS") == 1;
        for (const auto& [name, file] : Fuzz_Seeds()) {
            const QByteArray wanted = Fuzz_Input(file);
            QFile seed(Seed_Folder + name);
            if (write) {
                QVERIFY(QDir().mkpath(Seed_Folder));
                QVERIFY(seed.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(seed.write(wanted), wanted.size());
                QVERIFY(seed.flush());
                seed.close();
            }
            QVERIFY2(seed.open(QIODevice::ReadOnly), qPrintable(seed.fileName()));
            QVERIFY2(seed.readAll() == wanted,
                     "the seed is stale: run this test with VELMORA_WRITE_FUZZ_SEEDS=1");
            // The unsigned cast undoes the single char written by Fuzz_Input, so a length above
            // 127 would still read correctly.
            const qsizetype keyLength = static_cast<unsigned char>(wanted[0]);
            QString text;
            // Splits the seed the way Fuzz_Input built it: the length byte, the key bytes, then
            // the file.
            QCOMPARE(int(Decipher_Into(QByteArrayView(wanted).sliced(1 + keyLength),
                                       Codec1251::Decode(wanted.sliced(1, keyLength)), text)),
                     Read_Ok);
        }
    }

    void clearPart_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("fields");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("ident");
        // After the first line feed, 10 bytes of alias ("Alias 1234") and 12 of ident
        // ("5689ABCDEF01") follow. The second row shows that exactly 22 bytes with nothing after
        // them count as no fields.
        QTest::newRow("fields") << QByteArray("H\r\nAlias 12345689ABCDEF01x") << true
                                << QStringLiteral("Alias 1234") << QStringLiteral("5689ABCDEF01");
        QTest::newRow("22 bytes are too few")
            << QByteArray("H\nAlias 12345689ABCDEF01") << false << QString() << QString();
        // A NUL ends a field early. "Ali" and seven NULs fill the 10-byte alias, and "01" and ten
        // NULs fill the 12-byte ident.
        QTest::newRow("NUL ends a field")
            << QByteArray("H\nAli") + QByteArray(7, '\0') + "01" + QByteArray(10, '\0') + "x"
            << true << QStringLiteral("Ali") << QStringLiteral("01");
        // The alias bytes are decoded as Windows-1251, and its trailing blanks are kept.
        QTest::newRow("Cyrillic alias")
            << QByteArray("H\n\xD1\xEA\xEB\xE0\xE4") + QByteArray(5, ' ') + "000000000001x" << true
            << QStringLiteral("Склад     ") << QStringLiteral("000000000001");
    }

    void clearPart() {
        QFETCH(QByteArray, head);
        QFETCH(bool, fields);
        QFETCH(QString, alias);
        QFETCH(QString, ident);
        // Header is "H" in every row, whether the line ends in CR LF or LF alone.
        const TCryClear clear = Cry_Clear_Part(head);
        QCOMPARE(clear.Header, QStringLiteral("H"));
        QCOMPARE(clear.Has_Fields, fields);
        QCOMPARE(clear.Alias, alias);
        QCOMPARE(clear.Ident, ident);
    }

    void headerNamesDevice_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("names");
        // Matching ignores case and surrounding blanks. The ZAZ-ER header names device 21 but not
        // device 23, and an empty header names nothing.
        QTest::newRow("own name") << QStringLiteral("ЛКТ Вельмо 4 IP/GPRS") << 14 << true;
        QTest::newRow("any case, blanks around")
            << QStringLiteral("  лкт вЕЛЬМО 4 ip/gprs \t") << 12 << true;
        QTest::newRow("another model") << QStringLiteral("Вельмо-6867") << 14 << false;
        QTest::newRow("ZAZ-ER for the 6867") << QStringLiteral("лкт ВЕЛЬМО zaz-er") << 21 << true;
        QTest::newRow("ZAZ-ER names only that name")
            << QStringLiteral("ЛКТ Вельмо ZAZ-ER") << 23 << false;
        QTest::newRow("a group row names nothing") << QString() << 1 << false;
    }

    void headerNamesDevice() {
        QFETCH(QString, header);
        QFETCH(int, device);
        QFETCH(bool, names);
        QCOMPARE(Header_Names_Device(header, quint8(device)), names);
    }
};

QTEST_APPLESS_MAIN(TstCryFile)
#include "tst_cryfile.moc"
