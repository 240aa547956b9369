#pragma once

#include "formmain.h"
#include "textfile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QFileDialog;
class T_ComDevice_Config;

namespace ConfigFile {

// Error line and recommendation of the error window for a fault.
std::pair<QString, QString> Fault_Messages(TFault fault);

} // namespace ConfigFile

// The open command of the main window and the start file: a chosen file becomes the
// edited document, its model made current, the pages rebuilt and the status line and
// caption set. Lives as a child of the main window.
class T_FileOpen final : public QObject {
    Q_OBJECT

public:
    struct THooks {
        // Shows the configuration file list of the model's folder ("список" open mode);
        // without it that mode opens through the dialog as well.
        std::function<void()> OpenFileList;
        // Reads an enciphered file: key in and out (the key that opened it); on success the
        // deciphered text has replaced the raw-text window's content and its model is
        // current. Without it enciphered files are not opened.
        std::function<bool(const QString& fileName, QString& key, bool startUp)> CryptoLoadFromFile;
        // Ticks the current model in the device-model menu.
        std::function<void()> Set_Menu;
    };

    explicit T_FileOpen(TFormMain& main);

    void Set_Hooks(THooks hooks) { m_hooks = std::move(hooks); }

    void B_OpenClick();
    // The open dialog; true when a file was opened.
    bool OpenFileDirectly();
    // Reads the file into the raw-text window and makes its model current; an empty name
    // only clears that window. A file that cannot be used is reported in the error window
    // and changes nothing (false).
    bool OpenLoadFromFile(const QString& fileName);
    // Parses the raw-text window's text into doc for the current model, with the file-key
    // rules; redraw rebuilds and redraws the pages.
    void LoadFormFromFile(T_ComDevice_Config& doc, const QString& key, bool redraw);
    // The start file chosen at the first showing; false leaves the defaults to the window.
    bool Open_Start_File(const QString& fileName);

    // Made on first use.
    QFileDialog& OpenDialog1();

private:
    bool Load_Crypto(const QString& fileName, QString& key, bool startUp);
    void Make_Current(quint8 device);
    void Show_Saved_Status(const QString& fileName);
    void Show_Opened(const QString& fileName);
    QString Chosen_File();

    TFormMain& m_main;
    THooks m_hooks;
    QFileDialog* m_openDialog = nullptr;
};

// Lists the dialog's files by filter's patterns, which may be separated by commas.
void Use_Filter(QFileDialog& dialog, const QString& filter);

// The file key after a load: the file's own key, else its previous key, else the key it
// was opened with; the previous key defaults to the key it was opened with.
void Apply_File_Key(T_ComDevice_Config& doc, const QString& key);

// Connects "Открыть" and, unless hooks already name one, the start-file opening.
T_FileOpen& Install_File_Open(TFormMain& main, TFormMain::THooks& hooks);
