#include "volumes.h"

#include <QDir>
#include <QFileInfo>

namespace Volumes {

namespace {

TSources& Sources() {
    static TSources sources;
    return sources;
}

} // namespace

void Set_Test_Sources(TSources sources) {
    Sources() = std::move(sources);
}

QList<TVolume> Removable_Volumes() {
    if (Sources().Removable) return Sources().Removable();
    return Platform_Removable_Volumes();
}

QStringList Drive_Roots() {
    if (Sources().Roots) return Sources().Roots();
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives())
        roots << drive.absoluteFilePath();
    return roots;
}

// For Name "E" and Label "SD" this gives Disk E:"SD"[сменный диск]; with an empty label the quoted
// part is left out.
QString Disk_Line(const TVolume& volume) {
    QString line = QStringLiteral("Disk ") + volume.Name + u':';
    if (!volume.Label.isEmpty()) line += u'"' + volume.Label + u'"';
    return line + QStringLiteral("[сменный диск]");
}

} // namespace Volumes
