/*
 * Builds the status-line text that tells where the shown configuration came from, with a shortened
 * version text, and checks for the lock file that marks a device as armed.
 */
#include "statusline.h"

#include <QDir>
#include <QFileInfo>

namespace StatusLine {

QString Shown_Version(const QString& version) {
    qsizetype end = 0;
    // The count stops at a line end or one past the limit. An 80-character version is shown whole,
    // while a longer one becomes its first 79 characters and "…", 80 in all.
    while (end < version.size() && end <= Shown_Version_Chars && version[end] != u'\r' &&
           version[end] != u'\n')
        ++end;
    if (end <= Shown_Version_Chars) return version.left(end);
    return version.left(Shown_Version_Chars - 1) + QChar(0x2026);
}

QString Text(int mode, const QString& dateText, const QString& fullVersion) {
    const QString version = Shown_Version(fullVersion);
    switch (mode) {
    case smSavedFile:
        return QStringLiteral("Конфигурация сохраненная (") + version + QStringLiteral(") от ") +
               dateText + QStringLiteral(" года ");
    case smDevice:
        return QStringLiteral("Конфигурация прибора (") + version + QStringLiteral(") от ") +
               dateText + QStringLiteral(" года ");
    default:
        return QStringLiteral("Конфигурация \"по-умолчанию\"");
    }
}

bool Is_Device_Armed(const QString& fileName) {
    if (fileName.isEmpty()) return false;
    return QFileInfo::exists(QFileInfo(fileName).dir().filePath(QStringLiteral("lock.txt")));
}

} // namespace StatusLine
