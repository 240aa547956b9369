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

QString Disk_Line(const TVolume& volume) {
    QString line = QStringLiteral("Disk ") + volume.Name + u':';
    if (!volume.Label.isEmpty()) line += u'"' + volume.Label + u'"';
    return line + QStringLiteral("[сменный диск]");
}

QString Trim_Blanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace Volumes
