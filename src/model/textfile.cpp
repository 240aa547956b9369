#include "textfile.h"

#include "codec1251.h"

#include <QFile>

namespace u_DevCommand_Base {

bool Read_Text_File(const QString& fileName, QString& text, QString* error) {
    const auto fail = [error](const QString& cause) {
        if (error)
            *error = cause;
        return false;
    };
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    if (file.size() > MaxTextFileSize)
        return fail(QStringLiteral("Файл слишком велик для файла конфигурации"));
    QByteArray bytes = file.read(MaxTextFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (bytes.size() > MaxTextFileSize)
        return fail(QStringLiteral("Файл слишком велик для файла конфигурации"));
    bytes.replace('\0', ' ');
    text = Codec1251::Decode(bytes);
    return true;
}

} // namespace u_DevCommand_Base
