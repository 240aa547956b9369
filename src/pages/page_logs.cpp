#include "page_logs.h"

#include "bitbtn.h"
#include "forms.h"
#include "log_view.h"
#include "logssg.h"
#include "logtypeclb.h"
#include "modal.h"
#include "placerow.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Log_View;

namespace {

constexpr int Button_Panel_Height = 97;
constexpr int Scroll_Panel_Height = 19;
constexpr int Load_Button_Tag = 15;
const QColor Maroon(128, 0, 0);

QScrollBar* Horizontal_Bar(QWidget* parent, const char* name) {
    auto* bar = Named(new QScrollBar(Qt::Horizontal, parent), name);
    bar->setFixedHeight(Scroll_Panel_Height);
    return bar;
}

// A file that does not open or read is told as every file error is, with "Исправить"; a
// folder refused whole (over a cap, or no memory to read it) leaves nothing to fix, and the
// window closes with "Продолжить", as the program's other notices in it do.
void Report_Load_Fault(const TFileFault& fault) {
    const bool ofFile = Log_Fault_Of_File(fault.Code);
    Forms::Show_Error(fault.Message, fault.Recommendation, !ofFile, ofFile);
}

void Set_Style(QWidget* widget, bool bold, bool italic) {
    QFont font = widget->font();
    font.setBold(bold);
    font.setItalic(italic);
    widget->setFont(font);
}

} // namespace

TPageLogs::TPageLogs(const QString& StartFolder, QWidget* parent)
    : T_ParamPage(parent), pnl_Log_Button(Named(new QWidget(this), "pnl_Log_Button")),
      pnl_Logs_Button(Named(new QWidget(pnl_Log_Button), "pnl_Logs_Button")),
      btn_Logs_Load(
          Named(new TBitBtn(QStringLiteral("Загрузить логи"), pnl_Logs_Button), "btn_Logs_Load")),
      chklst_LogsType(Named(new TLogTypeCLB(pnl_Log_Button), "chklst_LogsType")),
      rg_Logs_Files(
          Named(new QGroupBox(QStringLiteral("Начало логов"), pnl_Log_Button), "rg_Logs_Files")),
      pnl_Log_View(Named(new QWidget(this), "pnl_Log_View")),
      pnl_Log_Scroll(Named(new QWidget(pnl_Log_View), "pnl_Log_Scroll")),
      pnl_Log_ScrollEmpty(Named(new QWidget(pnl_Log_Scroll), "pnl_Log_ScrollEmpty")),
      scrlbr_Log_Main(Horizontal_Bar(pnl_Log_Scroll, "scrlbr_Log_Main")),
      scrlbr_Log_Desk(Horizontal_Bar(pnl_Log_Scroll, "scrlbr_Log_Desk")) {
    setObjectName(QStringLiteral("Page_Logs"));
    // The start-up read never stops the program: a failure leaves no records.
    m_files.Load(StartFolder);
    btn_Logs_Load->Set_Tag(Load_Button_Tag);
    btn_Logs_Load->setToolTip(QStringLiteral("загрузить логи из файло"));
    Set_Style(btn_Logs_Load, true, true);
    btn_Logs_Load->setMinimumSize(140, 44);
    Build_Files_Group();
    Build_Table();
    Build_Layout();
    Watch_Focus();
    connect(btn_Logs_Load, &QPushButton::clicked, this, [this] { btn_Logs_LoadClick(); });
    connect(chklst_LogsType, &QListWidget::itemChanged, this, [this] { LogTypeCLB_ClickCheck(); });
}

void TPageLogs::Build_Files_Group() {
    Set_Style(rg_Logs_Files, true, true);
    QPalette palette = rg_Logs_Files->palette();
    palette.setColor(QPalette::WindowText, Maroon);
    rg_Logs_Files->setPalette(palette);
    m_filesGroup = new QButtonGroup(rg_Logs_Files);
    auto* grid = new QGridLayout(rg_Logs_Files);
    grid->setContentsMargins(6, 0, 6, 0);
    grid->setVerticalSpacing(0);
    // Two columns, filled top to bottom: 1 to 4, then 5 to 8.
    const int rows = (Log_Ring::File_Count + 1) / 2;
    for (int i = 0; i < Log_Ring::File_Count; ++i) {
        auto* item = new QRadioButton(QString::number(i + 1), rg_Logs_Files);
        item->setObjectName(QStringLiteral("rg_Logs_Files_%1").arg(i + 1));
        m_filesGroup->addButton(item, i);
        grid->addWidget(item, i % rows, i / rows);
        Files_Items[static_cast<std::size_t>(i)] = item;
    }
    connect(m_filesGroup, &QButtonGroup::idClicked, this, [this] { Event_Logs_FilesClick(); });
}

void TPageLogs::Build_Table() {
    m_model = new TLogsModel(m_files, m_mask, this);
    sg_Logs =
        new TLogsSG(m_model, scrlbr_Log_Desk, scrlbr_Log_Main, pnl_Log_ScrollEmpty, pnl_Log_View);
    sg_Logs->setObjectName(QStringLiteral("sg_Logs"));
}

void TPageLogs::Build_Layout() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(pnl_Log_Button);
    page->addWidget(pnl_Log_View, 1);
    pnl_Log_Button->setFixedHeight(Button_Panel_Height);
    auto* top = new QHBoxLayout(pnl_Log_Button);
    top->setContentsMargins(2, 2, 2, 2);
    top->addWidget(pnl_Logs_Button);
    top->addWidget(chklst_LogsType, 1);
    top->addWidget(rg_Logs_Files);
    auto* button = new QVBoxLayout(pnl_Logs_Button);
    button->addWidget(btn_Logs_Load);
    auto* view = new QVBoxLayout(pnl_Log_View);
    view->setContentsMargins(0, 0, 0, 0);
    view->setSpacing(0);
    view->addWidget(sg_Logs, 1);
    view->addWidget(pnl_Log_Scroll);
    // The table places the spacer and the bars under its columns.
    pnl_Log_Scroll->setFixedHeight(Scroll_Panel_Height);
}

// The radio group and the filter list remember themselves as the page's last control; the
// load button repaints its face.
void TPageLogs::Watch_Focus() {
    m_focus = new TFocusTracker(this, TFocusTracker::TSlot::Remember_Only, this);
    m_focus->Watch(btn_Logs_Load);
    m_focus->Watch(chklst_LogsType);
    for (QRadioButton* item : Files_Items)
        m_focus->Watch(item);
}

QList<QWidget*> TPageLogs::Own_Controls() const {
    QList<QWidget*> own = {chklst_LogsType, sg_Logs};
    for (QRadioButton* file : Files_Items)
        own << file;
    return own;
}

void TPageLogs::Create_Logs() {
    m_mask.Reset_Log_Mask();
    chklst_LogsType->Fill();
    chklst_LogsType->Set_Columns(4);
    m_model->Refill();
}

void TPageLogs::Show_First_File() {
    const int first = m_files.First() - 1;
    if (first < 0 || first >= Log_Ring::File_Count) return;
    QRadioButton* item = Files_Items[static_cast<std::size_t>(first)];
    if (item->isChecked()) return;
    const QSignalBlocker blocker(item);
    item->setChecked(true);
}

// Bringing the bars to 0 brings the offsets with them, even after keyboard scrolling that
// the bars did not follow.
void TPageLogs::Redraw_Logs() {
    Show_First_File();
    m_model->Refill();
    chklst_LogsType->Set_Checks(m_mask.Log_Mask());
    for (const int column : {Col_Text, Col_Explanation}) {
        sg_Logs->Set_Scroll_Max(column, -1);
        sg_Logs->Scroll_Column(column);
    }
    sg_Logs->Set_Scroll_Max(Col_Text, m_files.Max_Text_Length());
    sg_Logs->Set_Scroll_Max(Col_Explanation, m_files.Max_Explanation_Length());
}

void TPageLogs::Repaint_Logs() {
    if (m_files.Record_Count() > 0) sg_Logs->viewport()->update();
}

QFileDialog& TPageLogs::OpenDialog_Log() {
    if (m_openDialog) return *m_openDialog;
    m_openDialog = new QFileDialog(this);
    m_openDialog->setObjectName(QStringLiteral("OpenDialog_Log"));
    m_openDialog->setOption(QFileDialog::DontUseNativeDialog);
    m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_openDialog->setFileMode(QFileDialog::ExistingFile);
    m_openDialog->setNameFilters({QStringLiteral("log (log*.txt)")});
    return *m_openDialog;
}

// Only the folder of the chosen file counts: all eight files of it are read.
void TPageLogs::btn_Logs_LoadClick() {
    QFileDialog& dialog = OpenDialog_Log();
    if (Modal::Exec(dialog) != QDialog::Accepted) return;
    const QString chosen = dialog.selectedFiles().value(0);
    if (!chosen.isEmpty()) Load_Folder(QFileInfo(chosen).absolutePath());
}

// A load that fails after the old files were let go leaves the table empty.
bool TPageLogs::Load_Folder(const QString& Folder) {
    const TRead<void> loaded = m_files.Load(Folder);
    if (loaded || !Log_Load_Kept(loaded.Fault().Code)) Redraw_Logs();
    if (!loaded) Report_Load_Fault(loaded.Fault());
    return bool(loaded);
}

void TPageLogs::Event_Logs_FilesClick() {
    m_files.Set_First(m_filesGroup->checkedId() + 1);
    Redraw_Logs();
}

void TPageLogs::LogTypeCLB_ClickCheck() {
    m_mask.Set_Log_Mask(chklst_LogsType->Get_Mask());
    Repaint_Logs();
}

void TPageLogs::pnl_Log_ViewResize() {
    sg_Logs->Resize_Columns();
}
