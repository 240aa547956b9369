#pragma once

#include <QByteArray>
#include <QFile>

// Bytes this process has read through the system so far, where the system keeps the count
// (Linux: rchar of /proc/self/io); -1 elsewhere. It tells whether a command read a file
// without the test knowing how it reads.
inline qint64 Process_Bytes_Read() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}
