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
class T_UnsavedEdits;

// The open command of the main window and the start file: a chosen file becomes the
// edited document, its model made current, the pages rebuilt and the status line and
// caption set. What a file was read as goes from the reading to the parse as one value; the
// raw-text window is given the same text to show. Lives as a child of the main window.
class T_FileOpen final : public QObject {
    Q_OBJECT

public:
    struct THooks {
        // Shows the configuration file list of the model's folder ("список" open mode);
        // without it that mode opens through the dialog as well.
        std::function<void()> OpenFileList;
        // Stands in for the reader of enciphered files (CryptoLoadFromFile).
        std::function<std::optional<ConfigFile::TContent>(const QString& fileName, QString& key,
                                                          bool startUp)>
            CryptoLoadFromFile;
        // Ticks the current model in the device-model menu.
        std::function<void()> Set_Menu;
    };

    T_FileOpen(TFormMain& main, T_UnsavedEdits& edits);

    void Set_Hooks(THooks hooks) { m_hooks = std::move(hooks); }
    THooks& Hooks() { return m_hooks; }

    void B_OpenClick();
    // The open dialog; true when a file was opened.
    bool OpenFileDirectly();
    // Reads the file, makes its model current and shows its text in the raw-text window; an
    // empty name only clears that window (and gives an empty content). A file that cannot
    // be used is reported in the error window and changes nothing (none).
    std::optional<ConfigFile::TContent> OpenLoadFromFile(const QString& fileName);
    // Parses what a file was read as into doc for the current model, with the file-key
    // rules; redraw rebuilds and redraws the pages.
    void LoadFormFromFile(T_ComDevice_Config& doc, const ConfigFile::TContent& content,
                          const QString& key, bool redraw);
    // The start file chosen at the first showing; false leaves the defaults to the window.
    bool Open_Start_File(const QString& fileName);
    // Opens a chosen file into the edited document (an enciphered one with key as the
    // first key tried) and shows it, the status line in statusMode; true when opened.
    bool Open_File(const QString& fileName, QString key, int statusMode);
    // Makes device current, stores it and ticks it in the menu; nothing for a model that
    // cannot be current.
    void Make_Current(quint8 device);
    // Makes the model of what a file was read as current: the model it names, or, when it
    // names none, the one the user chooses knowing which lines that model would not keep
    // (content then names it). False when the user declines: nothing changed.
    bool Settle_Model(ConfigFile::TContent& content, const QString& fileName);

    // Made on first use.
    QFileDialog& OpenDialog1();

Q_SIGNALS:
    // A file became the edited document (by the dialog, the file list or at start).
    void File_Opened(const QString& fileName);

private:
    // Either kind of file, read and its model made current; key: see Open_File.
    std::optional<ConfigFile::TContent> Read_File(const QString& fileName, QString& key,
                                                  bool startUp);
    std::optional<ConfigFile::TContent> Load_Crypto(const QString& fileName, QString& key,
                                                    bool startUp);
    void Show_Status(const QString& fileName, int mode);
    void Show_Opened(const QString& fileName, int mode);
    QString Chosen_File();

    TFormMain& m_main;
    T_UnsavedEdits& m_edits;
    THooks m_hooks;
    QFileDialog* m_openDialog = nullptr;
};

// Lists the dialog's files by filter's patterns, which may be separated by commas.
void Use_Filter(QFileDialog& dialog, const QString& filter);

// The file key after a load: the file's own key, else its previous key, else the key it
// was opened with; the previous key defaults to the key it was opened with.
void Apply_File_Key(T_ComDevice_Config& doc, const QString& key);

// Connects "Открыть" and, unless hooks already name one, the start-file opening.
T_FileOpen& Install_File_Open(TFormMain& main, T_UnsavedEdits& edits, TFormMain::THooks& hooks);
