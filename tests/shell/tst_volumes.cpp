#include "volumes.h"

#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

class TstVolumes final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Volumes::Set_Test_Sources({}); }

    // No blank between the letter's colon, the quoted label and "[сменный диск]".
    void diskLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("line");
        QTest::newRow("labelled") << u"E"_s << u"SD"_s << u"Disk E:\"SD\"[сменный диск]"_s;
        QTest::newRow("no label") << u"E"_s << QString() << u"Disk E:[сменный диск]"_s;
        QTest::newRow("mount point") << u"/media/user/SD CARD"_s << u"SD CARD"_s
                                     << u"Disk /media/user/SD CARD:\"SD CARD\"[сменный диск]"_s;
    }

    void diskLine() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, line);
        QCOMPARE(Volumes::Disk_Line({name, name, label}), line);
    }

    // Only U+0020 is a blank.
    void trimBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("both ends") << u"  SD  "_s << u"SD"_s;
        QTest::newRow("inner kept") << u" SD CARD "_s << u"SD CARD"_s;
        QTest::newRow("all blank") << u"   "_s << QString();
        QTest::newRow("tab and no-break space kept") << u"\tSD\u00A0"_s << u"\tSD\u00A0"_s;
    }

    void trimBlanks() {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(Volumes::Trim_Blanks(text), trimmed);
    }

    // The system's answer, whatever disks this machine has: folders that exist, labels
    // without outer blanks.
    void systemAnswer() {
        for (const Volumes::TVolume& v : Volumes::Removable_Volumes()) {
            QVERIFY2(QFileInfo(v.Root).isDir(), qPrintable(v.Root));
            QCOMPARE(v.Label, Volumes::Trim_Blanks(v.Label));
        }
        QVERIFY(!Volumes::Drive_Roots().isEmpty());
    }

    void testSources() {
        Volumes::Set_Test_Sources({[] {
                                       return QList<Volumes::TVolume>{{u"E"_s, u"/e"_s, {}}};
                                   },
                                   [] { return QStringList{u"/r"_s}; }});
        QCOMPARE(Volumes::Removable_Volumes().size(), 1);
        QCOMPARE(Volumes::Drive_Roots(), QStringList{u"/r"_s});
    }
};

QTEST_GUILESS_MAIN(TstVolumes)
#include "tst_volumes.moc"
