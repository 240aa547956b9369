/*
 * Checks Volumes: the text line shown for a removable disk, the trimming of blanks in labels, the
 * list the running system gives, the Linux reading of a mount table and a block-device tree, and
 * the replacement of both system sources for tests. cleanup clears those replacements after every
 * test, so one test's sources never reach another.
 */
#include "volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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

    // The volume gets the same text as name and root; the expected lines show the name and label
    // only.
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
        // A label of blanks only trims to an empty string.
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
        // This must hold for whatever disks the machine has, none included; only the list of drive
        // roots is required to be non-empty.
        for (const Volumes::TVolume& v : Volumes::Removable_Volumes()) {
            QVERIFY2(QFileInfo(v.Root).isDir(), qPrintable(v.Root));
            QCOMPARE(v.Label, Volumes::Trim_Blanks(v.Label));
        }
        QVERIFY(!Volumes::Drive_Roots().isEmpty());
    }

#if defined(Q_OS_LINUX)
    // What a desktop shows as removable media, from a mount table and a block tree of our
    // own: disks on a USB or MMC bus or flagged removable, anything in the automount
    // folders (FUSE included); no system folder, optical drive or other kind of mount.
    void linuxRemovableMedia() {
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QDir root(tree.path());
        // Builds a disk where the reader looks for it: a folder under devices/ along a bus path, a
        // subfolder per partition, a removable file holding the flag, and a link block/<name> back
        // to that folder, so the bus shows in the path the link leads to.
        const auto disk = [&root](const QString& place, const QString& name, const char* flag,
                                  const QStringList& parts) {
            const QString folder = u"devices/"_s + place + u"/block/"_s + name;
            QVERIFY(root.mkpath(folder));
            for (const QString& part : parts)
                QVERIFY(root.mkpath(folder + u'/' + part));
            QFile removable(root.filePath(folder + u"/removable"_s));
            QVERIFY(removable.open(QIODevice::WriteOnly));
            removable.write(flag);
            removable.close();
            QVERIFY(root.mkpath(u"block"_s));
            QVERIFY(QFile::link(u"../"_s + folder, root.filePath(u"block/"_s + name)));
        };
        // sda is a fixed ATA disk and sr0 an optical drive flagged removable; sdb sits on a USB
        // path, sdc is only flagged removable, and mmcblk1 sits on an MMC host.
        disk(u"pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0"_s, u"sda"_s, "0\n",
             {u"sda1"_s, u"sda2"_s});
        disk(u"pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0"_s, u"sdb"_s,
             "0\n", {u"sdb1"_s});
        disk(u"pci0000:00/0000:00:1c.0/card/host7/target7:0:0/7:0:0:0"_s, u"sdc"_s, "1\n",
             {u"sdc1"_s});
        disk(u"platform/fe340000.mmc/mmc_host/mmc1/mmc1:aaaa"_s, u"mmcblk1"_s, "0\n",
             {u"mmcblk1p1"_s, u"mmcblk1p2"_s, u"mmcblk1p3"_s});
        disk(u"pci0000:00/0000:00:1f.2/ata2/host1/target1:0:0/1:0:0:0"_s, u"sr0"_s, "1\n", {});
        // "\\040" is the mount table's escape for a blank. The sdb1 line is given twice, and an
        // empty line and a one-field line are mixed in to be skipped.
        const QByteArray table = "/dev/sda2 / ext4 rw,relatime 0 0\n"
                                 "/dev/sda1 /boot/efi vfat rw 0 0\n"
                                 "proc /proc proc rw 0 0\n"
                                 "tmpfs /run tmpfs rw 0 0\n"
                                 "/dev/sda2 /home ext4 rw 0 0\n"
                                 "/dev/sdb1 /mnt/usb\\040stick vfat rw 0 0\n"
                                 "/dev/sdb1 /mnt/usb\\040stick vfat rw 0 0\n"
                                 "/dev/sdc1 /srv/card vfat rw 0 0\n"
                                 "/dev/mmcblk1p2 / ext4 rw 0 0\n"
                                 "/dev/mmcblk1p1 /boot/firmware vfat rw 0 0\n"
                                 "/dev/mmcblk1p3 /mnt/sd exfat rw 0 0\n"
                                 "/dev/sr0 /media/u/CDROM iso9660 ro 0 0\n"
                                 "/dev/sda1 /media/u/DATA ntfs3 rw 0 0\n"
                                 "/dev/sdd1 /media/u/NTFS fuseblk rw 0 0\n"
                                 "jmtpfs /run/media/u/Phone fuse.jmtpfs rw 0 0\n"
                                 "/dev/mapper/luks-1 /run/media/u/Secret ext4 rw 0 0\n"
                                 "\n"
                                 "broken\n"
                                 "/dev/sda1 /media ext4 rw 0 0";
        QFile mounts(root.filePath(u"mounts"_s));
        QVERIFY(mounts.open(QIODevice::WriteOnly));
        mounts.write(table);
        mounts.close();
        QStringList roots;
        for (const Volumes::TVolume& v :
             Volumes::Linux_Removable_Volumes(mounts.fileName(), root.filePath(u"block"_s))) {
            QCOMPARE(v.Name, v.Root);
            QCOMPARE(v.Label, QString()); // no such folder here to read a label from
            roots << v.Root;
        }
        // Expected, in alphabetical order: sda1 only where mounted in an automount folder; sdd1,
        // the FUSE mount and the mapper mount for the same reason, though none has a block entry;
        // sdb1 once, its escape turned into a blank; mmcblk1p3 but not the root or boot mounts of
        // that card; sdc1 by its flag. Left out: system folders, /proc, tmpfs, the optical drive
        // and /media itself.
        QCOMPARE(roots, QStringList({u"/media/u/DATA"_s, u"/media/u/NTFS"_s, u"/mnt/sd"_s,
                                     u"/mnt/usb stick"_s, u"/run/media/u/Phone"_s,
                                     u"/run/media/u/Secret"_s, u"/srv/card"_s}));
        // No table, no tree: nothing, and no failure.
        QCOMPARE(
            Volumes::Linux_Removable_Volumes(root.filePath(u"none"_s), root.filePath(u"none"_s))
                .size(),
            0);
    }
#endif

    void testSources() {
        // The first function stands in for the system's removable volumes and the second for its
        // drive roots; both calls must then give exactly what these return.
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
