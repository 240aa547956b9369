#pragma once

#include <QByteArray>
#include <QDir>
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

// Threads of this process now, where the system tells (Linux: /proc/self/task); -1
// elsewhere. A command that leaves no thread behind ends with as many as it began with.
inline int Process_Thread_Count() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    if (!tasks.exists()) return -1;
    return static_cast<int>(tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
