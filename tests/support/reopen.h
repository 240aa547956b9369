#pragma once

#include "devicecatalogue.h"
#include "devicescope.h"
#include "textfile.h"

#include <QString>
#include <QStringList>

// A written file read back as "Открыть" reads it: the model it is opened as is the one the
// file names, whichever model is current.
namespace Reopen {

// The selectable model after model, round the catalogue: the one current while a file of
// model is opened, so that over a walk of every model each is current once.
inline quint8 Other_Model(quint8 model) {
    const int rows = int(u_DevCommand_Base::Device_Images.size());
    for (int step = 1; step < rows; ++step) {
        const int device = (model + step) % rows;
        if (u_DevCommand_Base::Is_Selectable_Device(device)) return static_cast<quint8>(device);
    }
    return model;
}

// What the file is read as with each selectable model current in turn, where that is not
// written, the model it was written for; the current model is put back.
inline QStringList Misread(const QString& fileName, quint8 written) {
    QStringList faults;
    for (int device = 0; device < int(u_DevCommand_Base::Device_Images.size()); ++device) {
        if (!u_DevCommand_Base::Is_Selectable_Device(device)) continue;
        const TDeviceScope current(static_cast<quint8>(device));
        const TRead<ConfigFile::TContent> content = ConfigFile::Read(fileName);
        const int read = content ? content->Device : 0;
        if (read != written)
            faults << QStringLiteral("read as %1 with %2 current").arg(read).arg(device);
    }
    return faults;
}

} // namespace Reopen
