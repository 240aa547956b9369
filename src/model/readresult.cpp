/*
 * Turns a write's fault code into the error window's two lines: Protected gets its own wording,
 * every other code the could-not-be-created one.
 */
#include "readresult.h"

TFileFault Write_Fault(TFileCode code) {
    if (code == TFileCode::Protected)
        return {code, QStringLiteral("Ошибка записи в файл - файл не может быть записан"),
                QStringLiteral("Проверьте отсутствие запрета записи")};
    return {code, QStringLiteral("Ошибка записи в файл - файл не может быть создан"),
            QStringLiteral("Проверьте отсутствие запрета записи и наличие свободного места")};
}
