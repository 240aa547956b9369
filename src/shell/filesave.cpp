#include "filesave.h"

#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "dialogconfig.h"
#include "fileopen.h"
#include "formlogicaldisks.h"
#include "forms.h"
#include "formsetkeyconfig.h"
#include "maskname.h"
#include "modal.h"
#include "platformfiles.h"
#include "popups.h"
#include "regdevice.h"
#include "savefolder.h"
#include "statusline.h"
#include "unsavededits.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStorageInfo>

#include <optional>

using namespace u_DevCommand_Base;

namespace FileStore {

bool Is_Write_Protected(const QString& fileName) {
    const QFileDevice::Permissions p = QFile::permissions(fileName);
    return !p.testFlag(QFileDevice::WriteOwner) || !p.testFlag(QFileDevice::WriteUser);
}

namespace {

TFault_Hook& Test_Fault() {
    static TFault_Hook hook;
    return hook;
}

bool Fails(TStep step, const QString& fileName) {
    return Test_Fault() && Test_Fault()(step, fileName);
}

// A failed write is left half done, as a disk that fills up midway leaves it.
bool Write_All(QSaveFile& file, QByteArrayView bytes) {
    if (Fails(TStep::Write, file.fileName())) {
        file.write(bytes.data(), bytes.size() / 2);
        return false;
    }
    return file.write(bytes.data(), bytes.size()) == bytes.size();
}

// Unbuffered, and flushed, synced and measured before the commit: the commit flushes what
// is still buffered and syncs without telling whether either worked, and would put a short
// or lost file in place. Measured through our own handle: once committed, the name may
// already hold another writer's file. Answers the step that failed.
std::optional<TFileCode> Write_Complete(QSaveFile& file, QByteArrayView bytes) {
    if (!Write_All(file, bytes)) return TFileCode::Write;
    if (!file.flush() || Fails(TStep::Flush, file.fileName())) return TFileCode::Flush;
    if (!PlatformFiles::Sync_To_Disk(file) || Fails(TStep::Sync, file.fileName()))
        return TFileCode::Sync;
    if (file.size() != bytes.size()) return TFileCode::Write;
    return std::nullopt;
}

// Asked while the unfinished file still holds its place: once it is cancelled, the room it
// took is free again.
bool No_Room(const QString& fileName, qint64 size) {
    const QStorageInfo disk(QFileInfo(fileName).absolutePath());
    return disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < size;
}

} // namespace

void Set_Test_Fault(TFault_Hook hook) {
    Test_Fault() = std::move(hook);
}

TWrite Store(const QString& fileName, QByteArrayView bytes) {
    if (QFileInfo::exists(fileName) && Is_Write_Protected(fileName))
        return Write_Fault(TFileCode::Protected);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Write_Fault(TFileCode::Create);
    if (const std::optional<TFileCode> failed = Write_Complete(file, bytes)) {
        const TFileCode code = No_Room(fileName, bytes.size()) ? TFileCode::Disk_Full : *failed;
        file.cancelWriting(); // the temporary file goes with the object
        return Write_Fault(code);
    }
    if (Fails(TStep::Commit, fileName)) {
        file.cancelWriting();
        return Write_Fault(TFileCode::Commit);
    }
    if (!file.commit()) return Write_Fault(TFileCode::Commit);
    // Nothing is judged by the name from here on: another save may have replaced it already.
    if (Test_Fault()) Test_Fault()(TStep::Placed, fileName);
    return {};
}

TWrite Write_Device_Files(const QString& root, QByteArrayView config) {
    const QDir disk(root);
    const TWrite written = Store(disk.filePath(QStringLiteral("config.ini")), config);
    if (!written) return written;
    if (!Store(disk.filePath(QStringLiteral("clock.txt")), Clock_Marker))
        return Write_Fault(TFileCode::Create);
    return {};
}

} // namespace FileStore

namespace {

const QString& Saveable_Formats() {
    static const QString filter = QStringLiteral("Все поддерживаемые форматы (*.ini, *.gsm)");
    return filter;
}

QStringList Save_Filters() {
    return {QStringLiteral("Конфигурация прибора (*.ini)"),
            QStringLiteral("Конфигурация GSM-прибора (*.gsm)"), Saveable_Formats()};
}

void Notice_Saved() {
    Forms::Show_Notice(QStringLiteral("Операция выполнена"),
                       QStringLiteral("Конфигурация сохранена"), 2, 2, false);
}

void Notice_Written() {
    Forms::Show_Notice(
        QStringLiteral("Операция выполнена успешно\rФайлы записаны в устройство"),
        QStringLiteral("Для применения настроек необходимо:\r"
                       "- на компьютере выполнить «безопасное извлечение устройства»\r"
                       "- отключить кабель USB\r"
                       "- выключить и снова включить питание прибора"),
        0, 2, false);
}

} // namespace

T_FileSave::T_FileSave(TFormMain& main, T_UnsavedEdits& edits, TCheck checkAll)
    : QObject(&main), m_main(main), m_edits(edits), m_checkAll(std::move(checkAll)) {
    setObjectName(QStringLiteral("FileSave"));
}

// The pages are unloaded also when the check then stops the command.
bool T_FileSave::Unload_And_Check() {
    m_main.UnLoad_All();
    return !m_checkAll || m_checkAll(m_main);
}

// A character the code page lacks would be lost in the file: nothing is written then.
bool T_FileSave::Render(QByteArray& bytes) {
    return Forms::Reported(Analyz::Render_Config_File(m_main.Document(), bytes));
}

QFileDialog& T_FileSave::SaveDialog1() {
    if (m_saveDialog) return *m_saveDialog;
    m_saveDialog = new QFileDialog(&m_main);
    m_saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
    m_saveDialog->setOption(QFileDialog::DontUseNativeDialog);
    m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
    m_saveDialog->setFileMode(QFileDialog::AnyFile);
    m_saveDialog->setDefaultSuffix(QStringLiteral("ini"));
    m_saveDialog->setNameFilters(Save_Filters());
    QFileDialog* dialog = m_saveDialog;
    Use_Filter(*dialog, Save_Filters().first());
    connect(dialog, &QFileDialog::filterSelected, dialog,
            [dialog](const QString& filter) { Use_Filter(*dialog, filter); });
    return *m_saveDialog;
}

void T_FileSave::Remember_Folder(const QString& fileName) {
    m_lastFolder = QFileInfo(fileName).absolutePath();
}

// Each time where the user's files are, not where the dialog was left.
QString T_FileSave::Chosen_File() {
    const TSaveParam& p = m_main.Settings().Save_Params[Get_Current_Device()];
    QFileDialog& dialog = SaveDialog1();
    dialog.setDirectory(
        SaveFolder::Start_Folder(m_lastFolder, p.ListPathSave, SaveFolder::Documents()));
    dialog.selectFile(MaskName::Proposed_Name(p, m_main.Document()));
    if (Modal::Exec(dialog) != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

bool T_FileSave::B_SaveClick() {
    if (!Unload_And_Check()) return false;
    QByteArray bytes;
    if (!Render(bytes)) return false;
    const QString fileName = Chosen_File();
    if (fileName.isEmpty() || !Forms::Reported(FileStore::Store(fileName, bytes))) return false;
    Remember_Folder(fileName);
    m_edits.Mark_Unchanged();
    Notice_Saved();
    return true;
}

TFormLogicalDisks& T_FileSave::FormLogicalDisks() {
    if (!m_disks) m_disks = new TFormLogicalDisks(&m_main);
    return *m_disks;
}

void T_FileSave::B_SaveToDeviceClick() {
    if (!Unload_And_Check()) return;
    TFormLogicalDisks& disks = FormLogicalDisks();
    if (disks.ShowModal() != Modal::mrOk) return;
    if (disks.SelectedDriveLetter() == QStringLiteral(" ") || disks.Selected_Root().isEmpty())
        return;
    Write_To_Device(disks.Selected_Root());
}

void T_FileSave::Show_Wait(bool show) {
    m_main.pnl_Wait->setVisible(show);
    if (!show) return;
    if (QLayout* layout = m_main.centralWidget()->layout()) layout->activate();
    m_main.pnl_Wait->repaint();
}

// The marker is written only after the configuration, and its failure is an error too.
// The wait panel stays under an error window and is gone before the notice of success.
bool T_FileSave::Write_To_Device(const QString& root) {
    QByteArray bytes;
    if (!Render(bytes)) return false;
    Show_Wait(true);
    const auto hide = qScopeGuard([this] { Show_Wait(false); });
    if (!Forms::Reported(FileStore::Write_Device_Files(root, bytes))) return false;
    // The device holds the configuration now: closing loses nothing.
    m_edits.Mark_Unchanged();
    Show_Wait(false);
    Notice_Written();
    return true;
}

// An editor left open is closed before the question, as the click on the button closes it.
void T_FileSave::B_DefaultClick() {
    Close_Popups();
    const int answer = Forms::Show_Notice(
        QStringLiteral("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"),
        QStringLiteral("(все введённые значения параметров будут потеряны)"), 2, 3, true);
    if (answer == Modal::mrOk && m_edits.May_Discard())
        Show_New_Config(m_main, m_edits, Get_Current_Device());
}

void Show_New_Config(TFormMain& main, T_UnsavedEdits& edits, quint8 device) {
    main.Param_Visible(false);
    main.Document().Set_Device(device);
    Forms::FormDialogSetKeyConfig().Clear_Key();
    main.Create_All();
    main.Redraw_All();
    main.FormatStaticTextStatus({}, StatusLine::smDefault, false, {}, {});
    main.setWindowTitle(TFormMain::Caption_For({}));
    main.Param_Visible(true);
    edits.Mark_Unchanged();
}

TDialogConfig& T_FileSave::DialogConfig() {
    if (m_config) return *m_config;
    m_config = new TDialogConfig(m_main.Settings(), &m_main);
    m_config->Set_Reader_Binder(m_bindReader);
    return *m_config;
}

void T_FileSave::Set_Reader_Binder(std::function<void()> binder) {
    m_bindReader = std::move(binder);
    if (m_config) m_config->Set_Reader_Binder(m_bindReader);
}

void T_FileSave::B_ConfigClick() {
    DialogConfig().ShowModal();
}

T_FileSave& Install_File_Save(TFormMain& main, T_UnsavedEdits& edits, T_FileSave::TCheck checkAll) {
    auto* fileSave = new T_FileSave(main, edits, std::move(checkAll));
    QObject::connect(main.B_Save, &QAbstractButton::clicked, fileSave, &T_FileSave::B_SaveClick);
    QObject::connect(main.B_SaveToDevice, &QAbstractButton::clicked, fileSave,
                     &T_FileSave::B_SaveToDeviceClick);
    QObject::connect(main.B_Default, &QAbstractButton::clicked, fileSave,
                     &T_FileSave::B_DefaultClick);
    return *fileSave;
}
