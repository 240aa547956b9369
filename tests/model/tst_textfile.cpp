/*
 * Tests how a user's file is read: Is_Regular_File, Read_File_Bytes with its size cap,
 * Read_Text_File, ConfigFile::Read and ConfigFile::Is_Text next to its word-wise variant. It also
 * tests how native file names turn into text and back through Path_Text and Native_Path. All files
 * sit in one QTemporaryDir that initTestCase fills once. Outside Windows this adds a FIFO and
 * symbolic links, so the regularFile rows check that only a path ending at a regular file is
 * accepted. A TRead is tested as a bool for success, dereferenced for its value, and passed to
 * Read_Code for the outcome.
 */
#include "devicecatalogue.h"
#include "fifo.h"
#include "nativepath.h"
#include "readcode.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

// Reading a user's file: only a regular file is opened, and only up to the size asked.
class TstTextFile final : public QObject {
    Q_OBJECT

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    bool Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        // The result is true only if the file opened and every byte was written; a short write
        // counts as failure.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // QTemporaryDir deletes the directory and everything in it when the test object is destroyed.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() {
        // These bytes are what regularFile expects back from every accepted path.
        QVERIFY(Write(u"file.ini"_s, "oa-x\r\n"));
        QVERIFY(QDir(m_dir.path()).mkdir(u"folder.ini"_s));
#ifndef Q_OS_WIN
        QVERIFY(Make_Fifo(Path(u"fifo.ini"_s)));
        QVERIFY(QFile::link(Path(u"file.ini"_s), Path(u"to_file.ini"_s)));
        QVERIFY(QFile::link(Path(u"fifo.ini"_s), Path(u"to_fifo.ini"_s)));
        // nowhere.ini is never created, so this link dangles.
        QVERIFY(QFile::link(Path(u"nowhere.ini"_s), Path(u"dangling.ini"_s)));
        // loop1 and loop2 point at each other, so following either one never reaches a file.
        QVERIFY(QFile::link(Path(u"loop2.ini"_s), Path(u"loop1.ini"_s)));
        QVERIFY(QFile::link(Path(u"loop1.ini"_s), Path(u"loop2.ini"_s)));
#endif
    }

    void regularFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("regular");
        QTest::newRow("a file") << u"file.ini"_s << true;
        QTest::newRow("a folder") << u"folder.ini"_s << false;
        QTest::newRow("missing") << u"missing.ini"_s << false;
        // An empty name stays empty at the path step, instead of being joined to the directory.
        QTest::newRow("no name") << QString() << false;
#ifndef Q_OS_WIN
        QTest::newRow("a FIFO") << u"fifo.ini"_s << false;
        QTest::newRow("a link to a file") << u"to_file.ini"_s << true;
        QTest::newRow("a link to a FIFO") << u"to_fifo.ini"_s << false;
        QTest::newRow("a dangling link") << u"dangling.ini"_s << false;
        QTest::newRow("a link loop") << u"loop1.ini"_s << false;
        QTest::newRow("a device") << u"/dev/null"_s << false;
#endif
    }

    // Whatever is refused is refused by reading too, before anything waits on it.
    void regularFile() {
        QFETCH(QString, name);
        QFETCH(bool, regular);
        // Absolute names such as /dev/null are used as they are; other names are placed inside the
        // temporary directory.
        const QString path = name.isEmpty() || QDir::isAbsolutePath(name) ? name : Path(name);
        QCOMPARE(Is_Regular_File(path), regular);
        const TRead<QByteArray> bytes = Read_File_Bytes(path, MaxTextFileSize);
        // Every refused kind of path, whether missing, a folder, a FIFO or a device, gives the
        // same Open code.
        QCOMPARE(Read_Code(bytes), regular ? Read_Ok : int(TReadCode::Open));
        // The value is dereferenced only when the read succeeded.
        QCOMPARE(bytes ? *bytes : QByteArray(), regular ? QByteArray("oa-x\r\n") : QByteArray());
        QCOMPARE(bool(Read_Text_File(path)), regular);
    }

    void textOrBinary_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        // Empty input counts as text. Tab, CR, LF, form feed, 0x1A, NUL and bytes above 0x7F are
        // allowed; other control bytes are not. A UTF-16 mark counts only at the start, so the
        // same pair later on is text.
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("CR LF, tab, form feed, end mark") << QByteArray("oa-a\tb\r\n\f\x1A") << true;
        QTest::newRow("Cyrillic") << QByteArray("oa-\xC4\xEE\xEC\xB8\x98") << true;
        QTest::newRow("NUL padding") << QByteArray("oa-x\0\0\0", 7) << true;
        QTest::newRow("start of heading") << QByteArray("oa-\x01") << false;
        QTest::newRow("escape") << QByteArray("\x1B[0m") << false;
        QTest::newRow("unit separator") << QByteArray("\x1F") << false;
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFEo\0a\0-\0x\0", 10) << false;
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0o\0a\0-\0x", 10) << false;
        QTest::newRow("not a mark past the start") << QByteArray("oa-\xFF\xFE") << true;
    }

    void textOrBinary() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        // Both checks must give the same verdict on every row.
        QCOMPARE(ConfigFile::Is_Text(bytes), text);
        QCOMPARE(ConfigFile::Detail::Is_Text_By_Words(bytes), text);
    }

    // Long texts are judged by blocks of bytes: every byte value in every place of a block
    // and of the tail after the blocks, beside bytes above ASCII and the control bytes a text
    // may hold, is judged as it is alone.
    void text_or_binary_in_blocks() {
        // This is the rule for a single byte: it counts as text if it is 0x20 or above, NUL,
        // 0x09..0x0D or 0x1A.
        const auto alone = [](int b) {
            return b >= 0x20 || b == 0x00 || (b >= 0x09 && b <= 0x0D) || b == 0x1A;
        };
        // There are five 40-byte backgrounds. The last one is an 8-byte mix repeated five times.
        const QByteArray neighbours[] = {QByteArray(40, 'a'), QByteArray(40, '\xFF'),
                                         QByteArray(40, '\x80'), QByteArray(40, '\x1A'),
                                         QByteArray("\r\n\0\t\xE0\x9F\x20\x0D", 8).repeated(5)};
        for (const QByteArray& around : neighbours) {
            for (int b = 0; b < 256; ++b) {
                for (int pos = 0; pos < 40; ++pos) {
                    QByteArray bytes = around;
                    bytes[pos] = char(b);
                    // Putting 0xFE at position 1 among 0xFF bytes forms FF FE at the start. Such a
                    // case is expected to be binary, even though the byte passes on its own.
                    const bool mark = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
                    const bool text = alone(b) && !mark;
                    // On failure the message names the byte, its position and the background in
                    // hex, so the failing case can be reproduced.
                    if (ConfigFile::Is_Text(bytes) != text ||
                        ConfigFile::Detail::Is_Text_By_Words(bytes) != text)
                        QFAIL(qPrintable(u"byte %1 at %2 among %3"_s.arg(b).arg(pos).arg(
                            QString::fromLatin1(around.toHex()))));
                }
            }
        }
    }

    // The cap is the largest file read; one byte more is refused before it is read.
    void configurationSizeCap() {
        // Read reports the model that is current, and the test expects 14 back.
        Set_Current_Device(14);
        QFile file(Path(u"big.ini"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The resized file is all NUL bytes, which count as text, so Read accepts it and only its
        // size is being tested.
        QVERIFY(file.resize(MaxTextFileSize));
        file.close();
        const TRead<ConfigFile::TContent> content = ConfigFile::Read(file.fileName());
        QVERIFY(content);
        QCOMPARE(Read_Code(content), Read_Ok);
        QCOMPARE(content->Bytes.size(), MaxTextFileSize);
        QCOMPARE(content->Device, quint8(14));
        QVERIFY(file.resize(MaxTextFileSize + 1));
        const TRead<ConfigFile::TContent> large = ConfigFile::Read(file.fileName());
        QVERIFY(!large);
        QCOMPARE(Read_Code(large), int(TReadCode::Too_Large));
        // The file is removed because the temporary directory is shared by the tests that follow.
        file.remove();
    }

    // A name as the file system spells it becomes a text that spells it again; bytes the
    // locale (UTF-8) cannot decode stand as U+DC80..U+DCFF, everything else as it reads.
    void nativeNames_data() {
        QTest::addColumn<QByteArray>("native");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("config.ini") << u"config.ini"_s;
        // Valid UTF-8 maps to its characters. Each byte that cannot be decoded becomes U+DC00 plus
        // that byte, so a lone 0xFF becomes U+DCFF. In a cut sequence only the broken byte is
        // escaped, and the whole sequence after it still decodes.
        QTest::newRow("Cyrillic") << QByteArray("\xD0\xA1\xD0\xBA\xD0\xBB\xD0\xB0\xD0\xB4.ini")
                                  << u"Склад.ini"_s;
        QTest::newRow("a Windows-1251 name")
            << QByteArray("\xD1\xEA\xEB\xE0\xE4.ini") << u"\xDCD1\xDCEA\xDCEB\xDCE0\xDCE4.ini"_s;
        QTest::newRow("a cut sequence, then a whole one") << QByteArray("a\xD0\xD0\xA1"
                                                                        "b")
                                                          << u"a\xDCD0Сb"_s;
        QTest::newRow("an encoded surrogate")
            << QByteArray("\xED\xB3\xBF") << u"\xDCED\xDCB3\xDCBF"_s;
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80\xFF")
                                    << QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0xDCFF);
    }
    void nativeNames() {
#ifdef Q_OS_WIN
        // On Windows native names are UTF-16, so there are no undecodable bytes to test.
        QSKIP("Windows names files in UTF-16");
#else
        QFETCH(QByteArray, native);
        QFETCH(QString, text);
        // The conversion must round-trip, from bytes to text and from text back to the same bytes.
        QCOMPARE(Path_Text(std::filesystem::path(native.toStdString())), text);
        QCOMPARE(QByteArray::fromStdString(Native_Path(text).native()), native);
        // Read, as any file, by that name.
        const std::filesystem::path path = Native_Path(m_dir.path()) / native.toStdString();
        QVERIFY(std::ofstream(path, std::ios::binary) << "oa-x\r\n");
        const QString name = Path_Text(path);
        // Opening the file by its text name proves that the escaped characters turn back into the
        // original bytes.
        QVERIFY(Is_Regular_File(name));
        const TRead<QByteArray> bytes = Read_File_Bytes(name, MaxTextFileSize);
        QCOMPARE(Read_Code(bytes), Read_Ok);
        QCOMPARE(*bytes, QByteArray("oa-x\r\n"));
        QVERIFY(std::filesystem::remove(path));
        // Once the file is removed, the same name fails with Open.
        QCOMPARE(Read_Code(Read_File_Bytes(name, MaxTextFileSize)), int(TReadCode::Open));
#endif
    }

    // Any size may be asked for: a byte more is refused before it is read.
    void sizeCap() {
        QVERIFY(Write(u"six.ini"_s, "123456"));
        const TRead<QByteArray> six = Read_File_Bytes(Path(u"six.ini"_s), 6);
        QCOMPARE(Read_Code(six), Read_Ok);
        QCOMPARE(*six, QByteArray("123456"));
        const TRead<QByteArray> over = Read_File_Bytes(Path(u"six.ini"_s), 5);
        QCOMPARE(Read_Code(over), int(TReadCode::Too_Large));
        QVERIFY(!over);
        // A cap of 0 refuses any file that is not empty, yet it accepts an empty file below.
        QCOMPARE(Read_Code(Read_File_Bytes(Path(u"six.ini"_s), 0)), int(TReadCode::Too_Large));
        QVERIFY(Write(u"empty.ini"_s, {}));
        QCOMPARE(Read_Code(Read_File_Bytes(Path(u"empty.ini"_s), 0)), Read_Ok);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, with no GUI, before it runs the tests.
QTEST_GUILESS_MAIN(TstTextFile)
#include "tst_textfile.moc"
