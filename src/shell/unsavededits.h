#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <utility>

class TFormAskSave;
class TFormMain;

// What the user would lose: the configuration text of the document as it stood when it
// was last opened, saved or created, and the question asked before a command throws away
// what changed since. Made with the main window and handed to the commands that throw the
// document away or make it anew.
class T_UnsavedEdits final : public QObject {
    Q_OBJECT

public:
    // Runs the save command; true when the configuration was written.
    using TSave = std::function<bool()>;

    explicit T_UnsavedEdits(TFormMain& main);

    // "Сохранить" of the question; without it that answer stops the command, as a failed
    // save does.
    void Set_Save(TSave save) { m_save = std::move(save); }

    // The document has just been opened, saved or created and the pages show it. It is
    // kept as the unchanged one as the pages store it back (what they normalise on their
    // own is no change), before any input of the user reaches them.
    void Mark_Unchanged();
    // Unloads the pages and compares with the kept text; nothing counts as changed before
    // the first mark, nor before the first input after a mark (the mark is kept then).
    bool Is_Changed();
    // Closes the open pop-up editor first, then asks when the document changed: true when
    // the command may go on (saved, or the user chose not to); false keeps everything as
    // it is.
    bool May_Discard();
    // The session is ending: asked as a close is, when the session lets the program ask at
    // all. False asks the session not to end.
    bool May_End_Session(bool mayAsk);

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

// Makes the window's keeper, which follows the end of the session as well; its save is
// given once the save command is made.
T_UnsavedEdits& Install_Unsaved_Edits(TFormMain& main);
