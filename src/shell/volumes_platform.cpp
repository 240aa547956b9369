// The removable-volume query: the only system-specific code of the disk chooser.
#include "volumes.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)

#include <windows.h>

namespace Volumes {

namespace {

QString Volume_Label(const wchar_t* root) {
    wchar_t label[MAX_PATH + 1] = {};
    // An empty card reader must not bring up the system's "insert a disk" box.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS);
    const BOOL ok =
        GetVolumeInformationW(root, label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0);
    SetErrorMode(previous);
    return ok ? Trim_Blanks(QString::fromWCharArray(label)) : QString();
}

} // namespace

QList<TVolume> Platform_Removable_Volumes() {
    QList<TVolume> volumes;
    const DWORD drives = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if ((drives & (DWORD(1) << i)) == 0) continue;
        const wchar_t root[] = {wchar_t(L'A' + i), L':', L'\\', 0};
        if (GetDriveTypeW(root) != DRIVE_REMOVABLE) continue;
        volumes.append({QString(QChar(char16_t(u'A' + i))), QString::fromWCharArray(root),
                        Volume_Label(root)});
    }
    return volumes;
}

} // namespace Volumes

#elif defined(Q_OS_LINUX)

#include <QFile>
#include <QStorageInfo>

#include <algorithm>
#include <filesystem>

namespace Volumes {

namespace {

namespace fs = std::filesystem;

// The whole disk a block device belongs to: "sdb" for "/dev/sdb1" and for "/dev/sdb".
QString Disk_Of(const QByteArray& device) {
    std::error_code error;
    const fs::path node = fs::canonical(fs::path(device.toStdString()), error);
    if (error) return {};
    const fs::path block = fs::path("/sys/class/block") / node.filename();
    const fs::path sysNode = fs::canonical(block, error);
    if (error) return {};
    if (!fs::exists(block / "partition", error)) return QString::fromStdString(sysNode.filename());
    return QString::fromStdString(sysNode.parent_path().filename());
}

bool Is_Removable(const QString& disk) {
    // Optical drives are removable too, but they are no device disk.
    if (disk.isEmpty() || disk.startsWith(QStringLiteral("sr"))) return false;
    QFile flag(QStringLiteral("/sys/block/") + disk + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.read(1) == "1";
}

} // namespace

QList<TVolume> Platform_Removable_Volumes() {
    QList<TVolume> volumes;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady() || !v.device().startsWith("/dev/")) continue;
        if (!Is_Removable(Disk_Of(v.device()))) continue;
        volumes.append({v.rootPath(), v.rootPath(), Trim_Blanks(v.name())});
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const TVolume& a, const TVolume& b) { return a.Root < b.Root; });
    return volumes;
}

} // namespace Volumes

#else

namespace Volumes {

QList<TVolume> Platform_Removable_Volumes() {
    return {};
}

} // namespace Volumes

#endif
