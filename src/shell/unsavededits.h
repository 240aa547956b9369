#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class TFormAskSave;
class TFormMain;
class T_FileSave;

// What the user would lose: the configuration text of the document as it stood when it
// was last opened, saved or created, and the question asked before a command throws away
// what changed since. Lives as a child of the main window, where the commands find it.
class T_UnsavedEdits final : public QObject {
    Q_OBJECT

public:
    // Runs the save command; true when the configuration was written.
    using TSave = std::function<bool()>;

    T_UnsavedEdits(TFormMain& main, TSave save);

    // The window's keeper; none in a window built without the whole program.
    static T_UnsavedEdits* Of(const QObject& main);

    // The document has just been opened, saved or created and the pages show it. It is
    // kept as the unchanged one as the pages store it back (what they normalise on their
    // own is no change), before any input of the user reaches them.
    void Mark_Unchanged();
    // Unloads the pages and compares with the kept text; nothing counts as changed before
    // the first mark, nor before the first input after a mark (the mark is kept then).
    bool Is_Changed();
    // Asks when the document changed: true when the command may go on (saved, or the user
    // chose not to); false keeps everything as it is.
    bool May_Discard();

    // Made on first use.
    TFormAskSave& FormAskSave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TState : quint8 { None, Pending, Kept };

    void Keep();
    QStringList Text() const;

    TFormMain& m_main;
    TSave m_save;
    TFormAskSave* m_ask = nullptr;
    TState m_state = TState::None;
    QStringList m_unchanged;
    quint8 m_device = 0;
};

// What the commands call: without a keeper nothing is asked and nothing kept. The open
// pop-up editor is closed before anything is asked.
bool May_Discard_Edits(TFormMain& main);
void Mark_Unchanged(TFormMain& main);

// Closes the open pop-up windows (a table's cell editor, the check list laid over a field, a
// combo box's list), the top one first, as a click outside each would: a masked edit and a
// check list keep what they hold, a list drops a choice not confirmed. Every command that
// unloads the pages or throws the document away does this first, so the edit still open is
// part of what it saves, prints or asks about.
void Close_Popups();

// The session is ending: asked as a close is, when the session lets the program ask at all.
// False asks the session not to end.
bool May_End_Session(TFormMain& main, bool mayAsk);

// Makes the window's keeper; its "Сохранить" is the save command's.
T_UnsavedEdits& Install_Unsaved_Edits(TFormMain& main, T_FileSave& save);
