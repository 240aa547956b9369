#pragma once

#include <QString>

// Where the save dialog starts and where a fresh install saves by default.
namespace SaveFolder {

// The first folder of the three that exists: the folder of the file opened or saved last,
// the model's folder in the settings, the user's documents folder. Empty names are skipped.
QString Start_Folder(const QString& remembered, const QString& settings, const QString& documents);

// The settings' default folder: the program's own folder where files can be made in it (a
// copy unpacked anywhere), else the documents folder (an installed program's folder is
// not the user's to write).
QString Default_Folder(const QString& program, const QString& documents);

// The user's documents folder; the home folder when there is none.
QString Documents();

// Whether a file can be made in the folder: tried, since permission bits and the answers of
// the system tell nothing of Windows' access lists.
bool Can_Create_In(const QString& folder);

} // namespace SaveFolder
