#pragma once

#include <QString>

class QFileDevice;

// What files and libraries need of the system itself (the platform file).
namespace PlatformFiles {

// Puts what the system still holds of the open file onto the disk through the file's own
// handle; false when the disk did not take it (a failing card, a pulled cable).
bool Sync_To_Disk(QFileDevice& file);

// Looks for the library only in the program's folder and the system folders, never in the
// working folder or along the search path, and keeps it loaded while this lives, so that
// loading it again by Path() finds it and what it needs already in place.
class TSystem_Library final {
public:
    explicit TSystem_Library(const QString& name);
    ~TSystem_Library();
    TSystem_Library(const TSystem_Library&) = delete;
    TSystem_Library& operator=(const TSystem_Library&) = delete;

    // The full path of the library found; empty when none was (always, off Windows).
    const QString& Path() const { return m_path; }

private:
    void* m_module = nullptr;
    QString m_path;
};

} // namespace PlatformFiles
