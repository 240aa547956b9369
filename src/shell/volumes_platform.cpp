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
