/*
 * Checks how Choose_Start_File picks the configuration to open, and the debug switch, from the
 * command-line arguments and the files in the working folder. Each row runs in a fresh temporary
 * folder made current for the call.
 */
#include "startfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstStartFile final : public QObject {
    Q_OBJECT

private:
    // The form expected for a file the choice finds by itself: "./" and the name, with the
    // platform's separators.
    static QString Local(const char* name) {
        return QDir::toNativeSeparators(QStringLiteral("./") + QString::fromLatin1(name));
    }

private Q_SLOTS:
    void choice_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("present"); // files in the working folder
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("debug");
        const QStringList none;
        const QStringList ini{QStringLiteral("config.ini")};
        const QStringList cry{QStringLiteral("config.cry")};
        const QStringList both = ini + cry;
        // Without arguments config.ini is taken when present, else config.cry, even when no such
        // file exists.
        QTest::newRow("nothing there") << none << none << Local("config.cry") << false;
        QTest::newRow("config.ini first") << none << both << Local("config.ini") << false;
        QTest::newRow("config.cry next") << none << cry << Local("config.cry") << false;
        // A named file is returned as given, without "./", and whether or not it exists.
        QTest::newRow("named file")
            << QStringList{QStringLiteral("a b.ini")} << both << QStringLiteral("a b.ini") << false;
        QTest::newRow("missing named file, no fallback")
            << QStringList{QStringLiteral("missing.ini")} << both << QStringLiteral("missing.ini")
            << false;
        // The switch matches in any letter case when it is the first argument; the next argument
        // then names the file.
        QTest::newRow("debug alone")
            << QStringList{QStringLiteral("-DEBUG")} << ini << Local("config.ini") << true;
        QTest::newRow("debug and file")
            << QStringList{QStringLiteral("-debug"), QStringLiteral("x.cry")} << ini
            << QStringLiteral("x.cry") << true;
        // After a file name the switch is not taken: the file stands and debug stays off.
        QTest::newRow("debug second is a file")
            << QStringList{QStringLiteral("x.ini"), QStringLiteral("-debug")} << none
            << QStringLiteral("x.ini") << false;
    }

    void choice() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, present);
        QFETCH(QString, file);
        QFETCH(bool, debug);
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        for (const QString& name : present) {
            // Opening for writing creates an empty file; it is closed when f leaves the loop body.
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const TStartChoice choice = Choose_Start_File(arguments);
        // The old working folder is put back before the comparisons, which return early on
        // failure, so a failed row does not leave the process inside a folder deleted when dir
        // goes out of scope.
        QDir::setCurrent(before);
        QCOMPARE(choice.File, file);
        QCOMPARE(choice.Debug, debug);
    }
};

QTEST_GUILESS_MAIN(TstStartFile)
#include "tst_startfile.moc"
