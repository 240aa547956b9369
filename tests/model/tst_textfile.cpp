#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

// Reading a user's file: only a regular file is opened, and only up to the size asked.
class TstTextFile final : public QObject {
    Q_OBJECT

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    bool Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(Write(u"file.ini"_s, "oa-x\r\n"));
        QVERIFY(QDir(m_dir.path()).mkdir(u"folder.ini"_s));
#ifndef Q_OS_WIN
        QCOMPARE(QProcess::execute(u"mkfifo"_s, {Path(u"fifo.ini"_s)}), 0);
        QVERIFY(QFile::link(Path(u"file.ini"_s), Path(u"to_file.ini"_s)));
        QVERIFY(QFile::link(Path(u"fifo.ini"_s), Path(u"to_fifo.ini"_s)));
        QVERIFY(QFile::link(Path(u"nowhere.ini"_s), Path(u"dangling.ini"_s)));
        QVERIFY(QFile::link(Path(u"loop2.ini"_s), Path(u"loop1.ini"_s)));
        QVERIFY(QFile::link(Path(u"loop1.ini"_s), Path(u"loop2.ini"_s)));
#endif
    }

    void regular_file_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("regular");
        QTest::newRow("a file") << u"file.ini"_s << true;
        QTest::newRow("a folder") << u"folder.ini"_s << false;
        QTest::newRow("missing") << u"missing.ini"_s << false;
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
    void regular_file() {
        QFETCH(QString, name);
        QFETCH(bool, regular);
        const QString path = name.isEmpty() || QDir::isAbsolutePath(name) ? name : Path(name);
        QCOMPARE(Is_Regular_File(path), regular);
        QByteArray bytes("stale");
        QCOMPARE(Read_File_Bytes(path, MaxTextFileSize, bytes),
                 regular ? TReadFault::None : TReadFault::Open);
        QCOMPARE(bytes, regular ? QByteArray("oa-x\r\n") : QByteArray());
        QString text;
        QCOMPARE(Read_Text_File(path, text), regular);
    }

    // The cap is the largest size read; one byte more is refused before it is read.
    void size_cap() {
        QVERIFY(Write(u"six.ini"_s, "123456"));
        QByteArray bytes;
        QCOMPARE(Read_File_Bytes(Path(u"six.ini"_s), 6, bytes), TReadFault::None);
        QCOMPARE(bytes, QByteArray("123456"));
        QCOMPARE(Read_File_Bytes(Path(u"six.ini"_s), 5, bytes), TReadFault::Too_Large);
        QCOMPARE(bytes, QByteArray());
        QCOMPARE(Read_File_Bytes(Path(u"six.ini"_s), 0, bytes), TReadFault::Too_Large);
        QVERIFY(Write(u"empty.ini"_s, {}));
        QCOMPARE(Read_File_Bytes(Path(u"empty.ini"_s), 0, bytes), TReadFault::None);
    }
};

QTEST_GUILESS_MAIN(TstTextFile)
#include "tst_textfile.moc"
