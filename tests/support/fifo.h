#pragma once

#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Makes a FIFO (a named pipe) at path, the file a careless reader blocks on for good; false
// where the system has none (Windows) or it cannot be made.
inline bool Make_Fifo(const QString& path) {
#ifdef Q_OS_UNIX
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}
