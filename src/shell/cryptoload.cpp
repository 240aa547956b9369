#include "cryptoload.h"

#include "analyz_write.h"
#include "cryfile.h"
#include "detect.h"
#include "devicecatalogue.h"
#include "fileopen.h"
#include "formdebug.h"
#include "formmain.h"
#include "forms.h"
#include "formsetkeyconfig.h"
#include "modal.h"

#include <QMetaObject>

#include <algorithm>

using namespace u_DevCommand_Base;

namespace {

bool Is_Blank(const QString& key) {
    return std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() <= 0x20; });
}

// The dialog until it gives a key that is not blank; false when the user gives up.
bool Ask_Key(QString& key, bool startUp) {
    TFormDialogSetKeyConfig& dialog = Forms::FormDialogSetKeyConfig();
    do {
        if (dialog.Key_Text().isEmpty()) dialog.Show_Error_Key(false);
        dialog.Set_Cancel_Caption(startUp ? QStringLiteral("Выход") : QStringLiteral("Закрыть"));
        if (dialog.ShowModal() != Modal::mrOk) return false;
        key = dialog.Key_Text();
    } while (Is_Blank(key));
    return true;
}

void Give_Up(TFormMain& main, bool startUp) {
    // Queued: at start-up the window is still being shown and the message loop not yet
    // running, so a direct close would leave the program running with no window.
    if (startUp)
        QMetaObject::invokeMethod(
            &main, [&main] { main.close(); }, Qt::QueuedConnection);
}

void Report_Size_Error() {
    Forms::Show_Error(QStringLiteral("Ошибка размера файла конфигурации - файл не верный "),
                      QStringLiteral("Проверьте источник файла"), false, true);
}

void Report_Open_Error() {
    const auto [message, recommendation] = ConfigFile::Fault_Messages(ConfigFile::TFault::Open);
    Forms::Show_Error(message, recommendation, false, true);
}

// The pages are rebuilt by the caller, which loads the text into the document next.
void Accept(const QString& text, const std::function<void(quint8)>& makeCurrent) {
    const quint8 device = Detect_Text_Device(text);
    if (device != Get_Current_Device() && makeCurrent) makeCurrent(device);
    Forms::FormDebug().Set_Text(text);
}

} // namespace

bool CryptoLoadFromFile(TFormMain& main, const QString& fileName, QString& key, bool startUp,
                        const std::function<void(quint8 device)>& makeCurrent) {
    // A file that is not there, or no file, needs no key: say so before asking for one.
    QByteArray bytes;
    if (CryFile::Read_Cry_File(fileName, bytes) == CryFile::Cry_Open_Error) {
        Report_Open_Error();
        return false;
    }
    Forms::FormDialogSetKeyConfig().Show_Error_Key(true);
    QString tried = key;
    bool haveKey = !Is_Blank(tried);
    for (;;) {
        if (!haveKey && !Ask_Key(tried, startUp)) {
            Give_Up(main, startUp);
            return false;
        }
        QString text;
        switch (CryFile::Decipher_Cry(bytes, tried, text)) {
        case CryFile::Cry_Ok:
            Accept(text, makeCurrent);
            // The blanks typed around a key are no part of it (the cipher drops them too).
            key = Analyz::Trim_Blanks(tried);
            return true;
        case CryFile::Cry_Size_Error:
            Report_Size_Error();
            return false;
        case CryFile::Cry_Wrong_Key:
            Forms::FormDialogSetKeyConfig().Show_Error_Key(true);
            break;
        default:
            break;
        }
        haveKey = false;
    }
}
