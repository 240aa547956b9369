#pragma once

#include "formmain.h"
#include "readresult.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <functional>

class QFileDialog;
class TDialogConfig;
class TFormLogicalDisks;
class T_UnsavedEdits;

// Files are written whole or not at all: a temporary file in the same folder replaces the
// old file only once it is complete, so a failure at any point leaves the old file as it was.
namespace FileStore {

// Exactly these 21 bytes, without a line end, mark a configuration written by the program.
inline constexpr QByteArrayView Clock_Marker = "TAVIR 4GSM clock file";

// By the permission bits rather than by asking the system whether we may write: as root
// that answer is always yes, and the rename would quietly replace a protected file.
bool Is_Write_Protected(const QString& fileName);
// Puts exactly bytes into the file, or leaves the old file byte for byte: a failed write,
// flush, sync to the disk or commit cancels the new file and is answered with its step
// (Disk_Full where the disk has no room left for the file).
TWrite Store(const QString& fileName, QByteArrayView bytes);
// The configuration, then the marker, into the folder root of a device's disk. A marker
// that is not written could not be made, whatever kept it.
TWrite Write_Device_Files(const QString& root, QByteArrayView config);

// The steps of a store, for a test that makes one fail as a full or lost disk would. Sync
// is the flush to the disk itself; Placed comes after the commit and cannot fail: a test
// acts there as another writer of the same file would.
enum class TStep : quint8 { Write, Flush, Sync, Commit, Placed };
// Answers whether the step fails for the file; without a hook every step runs as usual.
using TFault_Hook = std::function<bool(TStep step, const QString& fileName)>;
void Set_Test_Fault(TFault_Hook hook);

} // namespace FileStore

// The window edits device's defaults anew: no file key, no file name, the default status.
// The pages are hidden while they are rebuilt. What they then show counts as unchanged.
void Show_New_Config(TFormMain& main, T_UnsavedEdits& edits, quint8 device);

// The commands that write the edited configuration ("Сохранить", "В устройство..."), the
// reset to defaults ("По-умолчанию") and the settings dialog. Lives as a child of the
// main window.
class T_FileSave final : public QObject {
    Q_OBJECT

public:
    // Validates the whole document before it is written; false stops the command.
    using TCheck = std::function<bool(TFormMain&)>;

    T_FileSave(TFormMain& main, T_UnsavedEdits& edits, TCheck checkAll);

    // True when the configuration was written.
    bool B_SaveClick();
    void B_SaveToDeviceClick();
    void B_DefaultClick();
    void B_ConfigClick();

    // Writes "config.ini" and then the marker "clock.txt" into the disk folder root; a
    // failure is reported and ends the command. True when both were written.
    bool Write_To_Device(const QString& root);

    // The save dialog starts in the folder of this file (opened or saved last); when that
    // folder is gone, in the model's folder of the settings, else in the documents folder.
    void Remember_Folder(const QString& fileName);

    // Made on first use.
    QFileDialog& SaveDialog1();
    TFormLogicalDisks& FormLogicalDisks();
    TDialogConfig& DialogConfig();
    // What "Применить" of the settings dialog runs to bind the key reader again, given to
    // the dialog when it is made.
    void Set_Reader_Binder(std::function<void()> binder);

private:
    bool Unload_And_Check();
    bool Render(QByteArray& bytes);
    QString Chosen_File();
    void Show_Wait(bool show);

    TFormMain& m_main;
    T_UnsavedEdits& m_edits;
    TCheck m_checkAll;
    QFileDialog* m_saveDialog = nullptr;
    QString m_lastFolder;
    TFormLogicalDisks* m_disks = nullptr;
    TDialogConfig* m_config = nullptr;
    std::function<void()> m_bindReader;
};

// Connects "Сохранить", "В устройство..." and "По-умолчанию". Without checkAll every
// configuration passes.
T_FileSave& Install_File_Save(TFormMain& main, T_UnsavedEdits& edits, T_FileSave::TCheck checkAll);
