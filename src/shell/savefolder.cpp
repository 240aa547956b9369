/*
 * Picks folders for the save dialog and for a fresh install's default, preferring remembered or
 * program folders that exist and falling back to the documents folder.
 */
#include "savefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace SaveFolder {

namespace {

bool Is_Folder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString Start_Folder(const QString& remembered, const QString& settings, const QString& documents) {
    for (const QString& folder : {remembered, settings})
        if (Is_Folder(folder)) return folder;
    return documents;
}

QString Default_Folder(const QString& program, const QString& documents) {
    return Is_Folder(program) && Can_Create_In(program) ? program : documents;
}

QString Documents() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return Is_Folder(documents) ? documents : QDir::homePath();
}

bool Can_Create_In(const QString& folder) {
    // QTemporaryFile replaces the X's with random characters and removes the probe when it goes
    // out of scope, so the test leaves no file behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write-test-XXXXXX")));
    return probe.open();
}

} // namespace SaveFolder
