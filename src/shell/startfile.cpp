/*
 * Picks the file to open at start and the debug switch from the command-line arguments, falling
 * back to a config file in the working folder.
 */
#include "startfile.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Local_File(const QString& name) {
    return QDir::toNativeSeparators(QStringLiteral("./") + name);
}

} // namespace

TStartChoice Choose_Start_File(const QStringList& arguments) {
    TStartChoice choice;
    if (!arguments.isEmpty()) choice.File = arguments[0];
    // "-debug" in any letter case is the switch, and the file is then the second argument.
    if (choice.File.toLower() == u"-debug") {
        choice.Debug = true;
        choice.File = arguments.size() >= 2 ? arguments[1] : QString();
    }
    if (choice.File.isEmpty()) {
        choice.File = Local_File(QStringLiteral("config.ini"));
        if (!QFileInfo::exists(choice.File)) choice.File = Local_File(QStringLiteral("config.cry"));
    }
    return choice;
}
