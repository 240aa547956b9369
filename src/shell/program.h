#pragma once

#include "comdevice.h"
#include "formmain.h"
#include "ibtmexpw.h"
#include "lexems.h"
#include "regdevice.h"

#include <QStringList>

#include <functional>
#include <memory>

class T_ComDevice_Config;
class T_KeyReader;
class T_MainMenu;
class T_UnsavedEdits;

// The objects that live for the whole run, created in start-up order: the settings (read
// before anything else), the windows with the main window first, the shared lexer and the
// two documents, left empty until the main window's first showing shapes the edited one.
// The window's collaborators (the key reader, the keeper of unsaved edits, the menu, the
// file commands, the file list and the print command) are made here and handed to those
// that use them; they go with the window.
class T_Program final {
public:
    struct TOptions {
        QStringList Arguments; // after the program's own name
        QString Settings_File; // empty: the user's own settings store
        std::function<void(TFormMain&)> Install_Pages;
        TFormMain::THooks Hooks;
        // Validates the document before "Сохранить" and "В устройство..."; none: all pass.
        std::function<bool(TFormMain&)> Check_All;
        // The key reader's library; none: the vendor's.
        TOneWireOpener Open_Reader;
    };

    explicit T_Program(TOptions options);
    ~T_Program();
    T_Program(const T_Program&) = delete;
    T_Program& operator=(const T_Program&) = delete;

    T_RegDevice& Settings() { return *m_settings; }
    TLexPipe& Lexer() { return m_lexer; }
    TLexema& Lexema() { return m_lexema; }
    T_ComDevice& Scratch() { return m_scratch; }
    T_ComDevice_Config& Document() { return *m_document; }
    T_ComDevice_Config& Probe() { return *m_probe; }
    TFormMain& Main() { return *m_main; }
    T_KeyReader& Key_Reader() { return *m_reader; }
    T_UnsavedEdits& Unsaved_Edits() { return *m_edits; }

    // Shows the main window and runs the message loop until it closes.
    int Run();

private:
    T_MainMenu& Make_Window(TOptions& options);

    std::unique_ptr<T_RegDevice> m_settings;
    TLexPipe m_lexer;
    TLexema m_lexema;
    T_ComDevice m_scratch;
    // Held apart so that what includes this needs no more of the document than its name.
    std::unique_ptr<T_ComDevice_Config> m_document;
    std::unique_ptr<T_ComDevice_Config> m_probe;
    std::unique_ptr<TFormMain> m_main;
    T_KeyReader* m_reader = nullptr;
    T_UnsavedEdits* m_edits = nullptr;
};

// The whole program: application object, start-up, message loop. Answers the exit code.
int Run_Program(int argc, char** argv, const std::function<void(TFormMain&)>& installPages,
                const std::function<bool(TFormMain&)>& checkAll = {});
