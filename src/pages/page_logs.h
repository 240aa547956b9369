#pragma once

#include "focus.h"
#include "log_files.h"
#include "log_image.h"
#include "parampage.h"

#include <array>

class QButtonGroup;
class QFileDialog;
class QGroupBox;
class QRadioButton;
class QScrollBar;
class TBitBtn;
class TLogTypeCLB;
class TLogsModel;
class TLogsSG;

// The log page: the device's eight log files of a chosen folder read as one table, oldest
// record first, each line explained and coloured by its category; the category list picks
// which categories colour the lines, "Начало логов" which file the ring starts with. It has
// nothing in the configuration document and writes nothing.
class TPageLogs final : public T_ParamPage {
    Q_OBJECT

public:
    // Reads the log files of StartFolder quietly, as the program does at start-up: whatever
    // fails there leaves the table empty.
    explicit TPageLogs(const QString& StartFolder, QWidget* parent = nullptr);

    void Create_() override { Create_Logs(); }
    void Redraw_() override { Redraw_Logs(); }
    void UnLoad_() override { UnLoad_Logs(); }
    // Every control of the page: it reads log files and edits nothing of the document.
    QList<QWidget*> Own_Controls() const override;

    void Create_Logs();
    void Redraw_Logs();
    void Repaint_Logs();
    void UnLoad_Logs() {}
    void btn_Logs_LoadClick();
    // Loads the folder: the table follows. A failure is reported; the table keeps its
    // records when it was found before they were let go, else it is left empty. True when
    // the files were read.
    bool Load_Folder(const QString& Folder);
    void Event_Logs_FilesClick();
    void LogTypeCLB_ClickCheck();
    void pnl_Log_ViewResize();

    const TLogFile_List& Log_Files() const { return m_files; }
    u_Logs_Image::TLog_Set Log_Mask() const { return m_mask.Log_Mask(); }
    TLogsModel* Model() const { return m_model; }
    QFileDialog& OpenDialog_Log();

    QWidget* const pnl_Log_Button;
    QWidget* const pnl_Logs_Button;
    TBitBtn* const btn_Logs_Load;
    TLogTypeCLB* const chklst_LogsType;
    QGroupBox* const rg_Logs_Files;
    QWidget* const pnl_Log_View;
    QWidget* const pnl_Log_Scroll;
    QWidget* const pnl_Log_ScrollEmpty;
    QScrollBar* const scrlbr_Log_Main;
    QScrollBar* const scrlbr_Log_Desk;
    TLogsSG* sg_Logs = nullptr;
    std::array<QRadioButton*, Log_Ring::File_Count> Files_Items{};

private:
    void Build_Layout();
    void Build_Files_Group();
    void Build_Table();
    void Watch_Focus();
    void Show_First_File();

    TLogFile_List m_files;
    u_Logs_Image::TLog_Mask m_mask;
    TLogsModel* m_model = nullptr;
    QButtonGroup* m_filesGroup = nullptr;
    QFileDialog* m_openDialog = nullptr;
    TFocusTracker* m_focus = nullptr;
};
