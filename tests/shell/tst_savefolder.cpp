#include "savefolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Where the save dialog starts and the settings' default folder, over real folders.
class TstSaveFolder final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Folder(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        for (const char* name : {"opened", "settings", "documents"})
            QVERIFY(QDir(m_dir.path()).mkdir(QString::fromLatin1(name)));
    }

    // The folder of the file opened or saved last, while it is there; then the model's
    // folder of the settings; then the documents folder.
    void startFolder_data() {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("start");
        QTest::newRow("the file's folder") << u"opened"_s << u"settings"_s << u"opened"_s;
        QTest::newRow("the file's folder is gone") << u"gone"_s << u"settings"_s << u"settings"_s;
        QTest::newRow("nothing opened yet") << QString() << u"settings"_s << u"settings"_s;
        QTest::newRow("the settings' folder is gone too")
            << u"gone"_s << u"gone too"_s << u"documents"_s;
        QTest::newRow("no folder named") << QString() << QString() << u"documents"_s;
    }
    void startFolder() {
        QFETCH(QString, remembered);
        QFETCH(QString, settings);
        QFETCH(QString, start);
        const auto path = [this](const QString& name) {
            return name.isEmpty() ? QString() : Folder(name);
        };
        QCOMPARE(SaveFolder::Start_Folder(path(remembered), path(settings), Folder(u"documents"_s)),
                 Folder(start));
    }

    // A settings' folder named with a trailing separator, as the settings store it.
    void trailingSeparator() {
        const QString settings = Folder(u"settings"_s) + QDir::separator();
        QCOMPARE(SaveFolder::Start_Folder({}, settings, Folder(u"documents"_s)), settings);
    }

    // A file is not a folder.
    void fileInPlaceOfAFolder() {
        QFile file(Folder(u"file"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(SaveFolder::Start_Folder(file.fileName(), {}, Folder(u"documents"_s)),
                 Folder(u"documents"_s));
    }

    // The program's folder where a file can be made in it, else the documents folder.
    void defaultFolder() {
        QCOMPARE(SaveFolder::Default_Folder(Folder(u"settings"_s), Folder(u"documents"_s)),
                 Folder(u"settings"_s));
        QCOMPARE(QDir(Folder(u"settings"_s)).entryList(QDir::Files), QStringList());
        QCOMPARE(SaveFolder::Default_Folder(Folder(u"gone"_s), Folder(u"documents"_s)),
                 Folder(u"documents"_s));
        QVERIFY(!SaveFolder::Can_Create_In(Folder(u"gone"_s)));
        QVERIFY(QFileInfo(SaveFolder::Documents()).isDir());
    }
};

QTEST_GUILESS_MAIN(TstSaveFolder)
#include "tst_savefolder.moc"
