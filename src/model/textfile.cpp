#include "textfile.h"

#include "codec1251.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace u_DevCommand_Base {

bool Is_Regular_File(const QString& fileName) {
    if (fileName.isEmpty()) return false;
    std::error_code error;
    // status() follows links; a dangling link or a loop is an error, not a file.
    const std::filesystem::file_status status =
        std::filesystem::status(std::filesystem::path(fileName.toStdU16String()), error);
    return !error && std::filesystem::is_regular_file(status);
}

TReadFault Read_File_Bytes(const QString& fileName, qint64 maxSize, QByteArray& bytes) {
    bytes.clear();
    if (!Is_Regular_File(fileName)) return TReadFault::Open;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return TReadFault::Open;
    // The name may have been replaced since it was looked at; a stream has no end to read to.
    if (file.isSequential()) return TReadFault::Open;
    if (file.size() > maxSize) return TReadFault::Too_Large;
    bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return TReadFault::Open;
    }
    if (bytes.size() > maxSize) { // grew while it was read
        bytes.clear();
        return TReadFault::Too_Large;
    }
    return TReadFault::None;
}

bool Read_Text_File(const QString& fileName, QString& text, QString* error) {
    QByteArray bytes;
    switch (Read_File_Bytes(fileName, MaxTextFileSize, bytes)) {
    case TReadFault::None:
        break;
    case TReadFault::Too_Large:
        if (error) *error = QStringLiteral("Файл слишком велик для файла конфигурации");
        return false;
    default:
        if (error) *error = QStringLiteral("Ошибка открытия файла");
        return false;
    }
    bytes.replace('\0', ' ');
    text = Codec1251::Decode(bytes);
    return true;
}

} // namespace u_DevCommand_Base
