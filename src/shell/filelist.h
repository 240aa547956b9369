#pragma once

#include "filelist_rows.h"

#include <QIcon>
#include <QWidget>

#include <array>
#include <chrono>
#include <vector>

class QLabel;
class QTableWidget;
class QTimer;
class TFormMain;
class T_ComDevice_Config;
class T_FileOpen;
class T_MainMenu;

// The configuration file list of the "список" open mode: the files of the current model's
// folder in place of the pages, each with the alias and identifier read from the file; the
// first files are examined at once, the rest by the timer, as many a tick as its time allows.
class T_FileList final : public QWidget {
    Q_OBJECT

public:
    // probe: the document files are parsed into while listed, never the edited one. The
    // menu's top items are hidden with the pages (none: no menu to hide).
    T_FileList(TFormMain& main, T_ComDevice_Config& probe, T_FileOpen& opener,
               T_MainMenu* menu = nullptr);

    // "Открыть" in list mode: the list of the folder in place of the pages.
    void Show_List();
    void OpenFileList();
    // Show: the pages and their buttons; otherwise the list's buttons and its timer.
    void ButtonVisible(bool show);
    void TimerTestListConfigTimer();
    void ListFileConfigColumnClick(int column);
    // Opens the selected file (the button, a double click, Enter).
    void B_OpenLIstClick();
    void B_CancelOpenListClick();
    void B_OpenDirectlyClick();

    const std::vector<FileList::TListItem>& Items() const { return m_items; }
    // The process-wide sort direction, 1 or -1.
    static int Sort_Direction();

    // The time a tick of the timer may spend examining files (at least one file).
    std::chrono::milliseconds Tick_Budget{FileList::Tick_Budget_Ms};

    // Made at its first use.
    QTableWidget* ListFileConfig();
    QLabel* const LabelPozList;
    QTimer* const TimerTestListConfig;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_List();
    void Connect_Buttons();
    void FindFileList(bool crypto);
    void Fill_Rows();
    void Fill_Row(int row);
    const QIcon& File_Icon(int image, bool examined);
    void Set_Header_Images(int column, int image);
    void Show_Position();
    void Set_Label_Colour(const QColor& colour);
    void Paint_List(const QColor& colour);
    void Leave_List();
    int Selected_Row() const;

    QTableWidget* m_list = nullptr;
    TFormMain& m_main;
    T_ComDevice_Config& m_probe;
    T_FileOpen& m_opener;
    T_MainMenu* m_menu;
    std::vector<FileList::TListItem> m_items;
    // Plain and enciphered, each faded and examined; painted at first use.
    std::array<QIcon, 4> m_icons;
};

// Creates the list in the main window's work area and makes it the open command's list.
T_FileList& Install_File_List(TFormMain& main, T_ComDevice_Config& probe, T_FileOpen& opener,
                              T_MainMenu* menu);
