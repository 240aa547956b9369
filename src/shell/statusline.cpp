#include "statusline.h"

#include <QDir>
#include <QFileInfo>

namespace StatusLine {

QString Text(int mode, const QString& dateText, const QString& version) {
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
