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

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace Volumes {

namespace {

// A mount table far beyond any real one; the rest is not read.
constexpr qint64 Mounts_Cap = 4 * 1024 * 1024;

struct TMount {
    QString Device;
    QString Root;
};

bool Is_Octal(char c) {
    return c >= '0' && c <= '7';
}

// The table writes a blank, tab, line end or backslash in a name as a backslash and three
// octal digits.
QString Unescape(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const bool escaped = field[i] == '\\' && i + 3 < field.size() && Is_Octal(field[i + 1]) &&
                             Is_Octal(field[i + 2]) && Is_Octal(field[i + 3]);
        if (!escaped) {
            out += field[i];
            continue;
        }
        out += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
        i += 3;
    }
    return QString::fromUtf8(out);
}

QList<TMount> Read_Mounts(const QString& mounts) {
    QFile file(mounts);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<TMount> table;
    for (const QByteArray& line : file.read(Mounts_Cap).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2) table.append({Unescape(fields[0]), Unescape(fields[1])});
    }
    return table;
}

// The disk a block device belongs to, by its name in the block tree: "sdb" for "sdb1"
// (a partition is a folder of its disk) and for "sdb" itself.
QString Disk_Of(const QString& device, const QDir& sysBlock) {
    const QFileInfo node(device);
    const QString name = (node.isSymLink() ? QFileInfo(node.canonicalFilePath()) : node).fileName();
    if (name.isEmpty()) return {};
    if (sysBlock.exists(name)) return name;
    for (const QString& disk : sysBlock.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo(sysBlock.filePath(disk + u'/' + name)).isDir()) return disk;
    return {};
}

// On a USB or MMC/SD bus: the device's place in the system's device tree passes a
// controller of that bus ("usb2", "mmc0").
bool On_Removable_Bus(const QString& diskFolder) {
    const QString place = QFileInfo(diskFolder).canonicalFilePath();
    for (const QString& step : place.split(u'/', Qt::SkipEmptyParts))
        if (step.startsWith(QStringLiteral("usb")) || step.startsWith(QStringLiteral("mmc")))
            return true;
    return false;
}

bool Is_Removable_Disk(const QString& disk, const QDir& sysBlock) {
    // Optical drives are removable too, but they are no device disk.
    if (disk.isEmpty() || disk.startsWith(QStringLiteral("sr"))) return false;
    QFile flag(sysBlock.filePath(disk + QStringLiteral("/removable")));
    if (flag.open(QIODevice::ReadOnly) && flag.read(1) == "1") return true;
    return On_Removable_Bus(sysBlock.filePath(disk));
}

// Where a desktop mounts what is plugged in, FUSE file systems of such disks included.
bool Is_Automount(const QString& root) {
    for (const QString& base : {QStringLiteral("/media/"), QStringLiteral("/run/media/")})
        if (root.startsWith(base) && root.size() > base.size()) return true;
    return false;
}

// The system's own folders are never a device disk, whatever bus their disk is on.
bool Is_System_Folder(const QString& root) {
    return root == u"/" || root == u"/boot" || root.startsWith(QStringLiteral("/boot/")) ||
           root == u"/efi";
}

bool Is_Removable_Mount(const TMount& mount, const QDir& sysBlock) {
    if (Is_System_Folder(mount.Root)) return false;
    if (!mount.Device.startsWith(QStringLiteral("/dev/"))) return Is_Automount(mount.Root);
    const QString disk = Disk_Of(mount.Device, sysBlock);
    if (disk.startsWith(QStringLiteral("sr"))) return false;
    return Is_Automount(mount.Root) || Is_Removable_Disk(disk, sysBlock);
}

QString Label_Of(const QString& root) {
    if (!QFileInfo(root).isDir()) return {};
    const QStorageInfo volume(root);
    return volume.isValid() ? Trim_Blanks(volume.name()) : QString();
}

} // namespace

QList<TVolume> Linux_Removable_Volumes(const QString& mounts, const QString& sysBlock) {
    const QDir block(sysBlock);
    QList<TVolume> volumes;
    for (const TMount& mount : Read_Mounts(mounts)) {
        if (!Is_Removable_Mount(mount, block)) continue;
        const bool listed =
            std::any_of(volumes.cbegin(), volumes.cend(),
                        [&mount](const TVolume& v) { return v.Root == mount.Root; });
        if (!listed) volumes.append({mount.Root, mount.Root, Label_Of(mount.Root)});
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const TVolume& a, const TVolume& b) { return a.Root < b.Root; });
    return volumes;
}

QList<TVolume> Platform_Removable_Volumes() {
    return Linux_Removable_Volumes(QStringLiteral("/proc/self/mounts"),
                                   QStringLiteral("/sys/block"));
}

} // namespace Volumes

#else

namespace Volumes {

QList<TVolume> Platform_Removable_Volumes() {
    return {};
}

} // namespace Volumes

#endif

// Flushing a file to the disk and finding a system library: the system-specific part of
// storing files and of loading the key reader's library.
#include "platformfiles.h"

#include <QFileDevice>

#if defined(Q_OS_WIN)

#include <io.h>
#include <windows.h>

#include <QDir>

#include <vector>

namespace PlatformFiles {

bool Sync_To_Disk(QFileDevice& file) {
    const int descriptor = file.handle();
    if (descriptor < 0) return false;
    const intptr_t handle = _get_osfhandle(descriptor);
    if (handle == -1) return false;
    return FlushFileBuffers(reinterpret_cast<HANDLE>(handle)) != 0;
}

// The system puts the library's own needs under the same search, so a copy of one of them
// planted in the working folder is passed over too.
TSystem_Library::TSystem_Library(const QString& name) {
    const HMODULE module = LoadLibraryExW(reinterpret_cast<const wchar_t*>(name.utf16()), nullptr,
                                          LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (module == nullptr) return;
    m_module = module;
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD size = GetModuleFileNameW(module, path.data(), DWORD(path.size()));
        if (size == 0) return;
        if (size < path.size()) {
            m_path = QDir::fromNativeSeparators(QString::fromWCharArray(path.data(), int(size)));
            return;
        }
        if (path.size() >= 32768) return; // longer than any path the system takes
        path.resize(path.size() * 2);
    }
}

TSystem_Library::~TSystem_Library() {
    if (m_module != nullptr) FreeLibrary(static_cast<HMODULE>(m_module));
}

} // namespace PlatformFiles

#else

#include <cerrno>
#include <unistd.h>

namespace PlatformFiles {

bool Sync_To_Disk(QFileDevice& file) {
    const int descriptor = file.handle();
    if (descriptor < 0) return false;
    int result = 0;
    do {
#if defined(_POSIX_SYNCHRONIZED_IO) && _POSIX_SYNCHRONIZED_IO > 0
        result = ::fdatasync(descriptor); // the data and the size, not the times
#else
        result = ::fsync(descriptor);
#endif
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// The vendor's library exists only for Windows.
TSystem_Library::TSystem_Library(const QString&) {}

TSystem_Library::~TSystem_Library() = default;

} // namespace PlatformFiles

#endif
