#pragma once

#include "analyz_write.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// The disks the program can write a device's configuration to, and the roots of the
// folder picker. Each call asks the system afresh, so a disk plugged in later is seen.
namespace Volumes {

struct TVolume {
    QString Name;  // the drive letter on Windows, the mount point elsewhere
    QString Root;  // the folder files are written into ("E:\", "/media/u/SD")
    QString Label; // volume label without surrounding blanks; empty when none or unreadable
};

// Removable volumes: Windows drives A..Z of the removable type in letter order; on Linux
// what a desktop's file manager shows, by mount point (see Linux_Removable_Volumes).
QList<TVolume> Removable_Volumes();
// Roots of the folder tree: the drives on Windows, "/" elsewhere.
QStringList Drive_Roots();

// The disk chooser's line: "Disk E:" then the label in double quotes, then "[сменный диск]".
QString Disk_Line(const TVolume& volume);
// text without leading and trailing U+0020 blanks.
using Analyz::Trim_Blanks;

// Stand-ins for the system's answers; an empty function restores the system's own.
struct TSources {
    std::function<QList<TVolume>()> Removable;
    std::function<QStringList()> Roots;
};
void Set_Test_Sources(TSources sources);

// The system's own answers (the platform file).
QList<TVolume> Platform_Removable_Volumes();

#if defined(Q_OS_LINUX)
// The mounts of the table mounts (as /proc/self/mounts) that are removable media, by mount
// point: those of USB and MMC/SD disks of the block tree sysBlock (as /sys/block; the disk
// flagged removable, or on a USB or MMC bus), and whatever is mounted in the desktop's
// automount folders under /media and /run/media, FUSE file systems included. Optical
// drives and the system's own folders are left out.
QList<TVolume> Linux_Removable_Volumes(const QString& mounts, const QString& sysBlock);
#endif

} // namespace Volumes
