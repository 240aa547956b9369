#include "cryptoload.h"

#include "analyz_write.h"
#include "cryfile.h"
#include "devicecatalogue.h"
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

// The pages are rebuilt by the caller, which makes the model current and loads the text
// into the document next.
ConfigFile::TContent Accept(const QString& text) {
    Forms::FormDebug().Set_Text(text);
    return ConfigFile::Text_Content(text);
}

} // namespace

std::optional<ConfigFile::TContent> CryptoLoadFromFile(TFormMain& main, const QString& fileName,
                                                       QString& key, bool startUp) {
    // A file that is not there, or no file, needs no key: say so before asking for one.
    const TRead<QByteArray> bytes = CryFile::Read_Cry_File(fileName);
    if (!bytes) {
        Forms::Show_Fault(bytes.Fault());
        return std::nullopt;
    }
    Forms::FormDialogSetKeyConfig().Show_Error_Key(true);
    QString tried = key;
    bool haveKey = !Is_Blank(tried);
    for (;;) {
        if (!haveKey && !Ask_Key(tried, startUp)) {
            Give_Up(main, startUp);
            return std::nullopt;
        }
        const TRead<QString> text = CryFile::Decipher_Cry(*bytes, tried);
        if (text) {
            // The blanks typed around a key are no part of it (the cipher drops them too).
            key = Analyz::Trim_Blanks(tried);
            return Accept(*text);
        }
        if (text.Fault().Code == TFileCode::Size) {
            Forms::Show_Fault(text.Fault());
            return std::nullopt;
        }
        if (text.Fault().Code == TFileCode::Wrong_Key)
            Forms::FormDialogSetKeyConfig().Show_Error_Key(true);
        haveKey = false;
    }
}
