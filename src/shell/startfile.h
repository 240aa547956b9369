#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for at start: the file to open and the debug switch.
struct TStartChoice {
    QString File; // empty: nothing to open
    bool Debug = false;
};

// arguments: the command line after the program's own name. Without a named file the
// program looks for "config.ini", then "config.cry", in the working folder.
TStartChoice Choose_Start_File(const QStringList& arguments);
