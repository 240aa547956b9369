#pragma once

#include "formmain.h"

#include <QObject>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class T_FileOpen;
class T_FileSave;
class T_UnsavedEdits;

// The main menu "mm_Main": the file commands the buttons also offer, the device-model menu,
// the settings, the debug commands and the about box. Each top menu has an access key of its
// own (Alt and the underlined letter); F10 reaches the bar. Lives as a child of the main window.
class T_MainMenu final : public QObject {
    Q_OBJECT

public:
    // Builds the fixed part on the window's menu bar (the window sizes itself with it); the
    // model menu stays empty until Create_Menu. A model switch asks edits first.
    T_MainMenu(TFormMain& main, T_UnsavedEdits& edits);

    // Connects the file items to the commands of the buttons.
    void Connect(T_FileOpen& open, T_FileSave& save);
    // The print command, once there is one: enables "Печать".
    void Connect_Print(std::function<void()> B_PrintClick);

    // Fills the model menu: a submenu per group, a radio item per model, the current one
    // ticked; shows "Отладка" in debug mode.
    void Create_Menu();
    // Ticks the model's item and no other; switches nothing.
    void Set_Menu(quint8 device);
    // Makes another model current with its defaults; the current one changes nothing.
    void MNU_DeviceChange(quint8 device);

    // F10: the menu bar takes the keyboard, its first menu open.
    void Focus_Menu_Bar();

    void mnu2_ExitClick();
    void mnu1_HelpClick();
    void mniN1Click();
    // Writes the schema listing of the current model into the working folder.
    void mniN2Click();

    QMenuBar* const mm_Main;
    QMenu* const mnu1_File;
    QAction* const mnu2_Open;
    QAction* const mnu2_New;
    QAction* const mnu2_SaveAs;
    QAction* const mnu2_ToDevice;
    QAction* const mnu2_Print;
    QAction* const mnu2_Exit;
    QMenu* const mnu1_Device;
    QAction* const mnu1_Config;
    QMenu* const mni_Debug;
    QAction* const mniN1;
    QAction* const mniN2;
    QAction* const mnu1_Help;
    // The model items of every group submenu: one ticked at a time.
    QActionGroup* const Model_Items;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_File_Menu();
    void Follow_SaveToDevice();
    void Add_Model_Item(QMenu& group, quint8 device);

    TFormMain& m_main;
    T_UnsavedEdits& m_edits;
    QWidget* const m_toDevice;
};

// Connects the menu to the file commands, and names it in the start-up hooks (unless they
// name another model menu) and in the open command.
void Install_Main_Menu(T_MainMenu& menu, T_FileOpen& open, T_FileSave& save,
                       TFormMain::THooks& hooks);
