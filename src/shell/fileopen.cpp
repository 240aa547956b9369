/*
 * Opens a configuration file into the main window's document, from the file dialog, from the file
 * list or at start-up. B_OpenClick first checks that the edits may be discarded, then calls the
 * list hook or the dialog. Open_File reads through Read_File: Load_Crypto for enciphered files,
 * OpenLoadFromFile for plain ones. Settle_Model then picks the device model and makes it current,
 * LoadFormFromFile parses the content into the document, and the status line shows the name, date
 * and version. Hooks can replace the list, the crypto loading and the menu refresh.
 */
#include "fileopen.h"

#include "analyz.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "cryptoload.h"
#include "devicecatalogue.h"
#include "formdebug.h"
#include "formopenas.h"
#include "forms.h"
#include "formsetkeyconfig.h"
#include "modal.h"
#include "modelfit.h"
#include "regdevice.h"
#include "statusline.h"
#include "unsavededits.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QPushButton>

#include <utility>

using namespace u_DevCommand_Base;

namespace {

// A single instance shared by setNameFilters, selectNameFilter and Use_Filter, so the selected
// filter text matches its entry exactly.
const QString& All_Formats() {
    static const QString filter =
        QStringLiteral("Все поддерживаемые форматы (*.ini, *.gsm, *.cry)");
    return filter;
}

QStringList Open_Filters() {
    return {QStringLiteral("Конфигурация прибора (*.ini)"),
            QStringLiteral("Конфигурация GSM-прибора (*.gsm)"),
            QStringLiteral("Шифрованная конфигурация (*.cry)"), All_Formats()};
}

// The patterns in a filter's parentheses, separated by blanks or commas.
QStringList Filter_Patterns(const QString& filter) {
    // The last parentheses are used. A filter without them is split as a whole.
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    const QString inside =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    QStringList patterns;
    // "*.ini, *.gsm, *.cry" splits at blanks into "*.ini," "*.gsm," "*.cry", and then at commas
    // into the three bare patterns.
    for (const QString& part : inside.split(u' ', Qt::SkipEmptyParts))
        patterns << part.split(u',', Qt::SkipEmptyParts);
    return patterns;
}

} // namespace

// Qt splits a filter's patterns at blanks only, so "(*.ini, *.gsm, *.cry)" would look for
// names ending in ","; the dialog's file list gets the patterns without the commas.
void Use_Filter(QFileDialog& dialog, const QString& filter) {
    // Without a file-system model among the dialog's children, nothing is changed.
    if (auto* files = dialog.findChild<QFileSystemModel*>())
        files->setNameFilters(Filter_Patterns(filter));
}

namespace {

bool Is_Crypto_File(const QString& fileName) {
    // Only the last suffix counts, in any case: "a.CRY" is enciphered, "a.cry.bak" is not.
    return QFileInfo(fileName).suffix().compare(u"cry", Qt::CaseInsensitive) == 0;
}

// The program's own locale (Russian), not the system's.
QString File_Date_Text(const QString& fileName) {
    return QLocale().toString(QFileInfo(fileName).lastModified().date(), QLocale::ShortFormat);
}

// A file's bytes are read as they are, along the lines recognition cut when it cut them;
// the raw-text window decodes them only to show them.
void Parse_Content(const ConfigFile::TContent& content, T_ComDevice_Config& doc, quint8 device) {
    // Precedence: a deciphered text, then the bytes as cut into lines, then the raw bytes.
    if (content.Text)
        Analyz::Parse_Config_Text(*content.Text, doc, device);
    else if (content.Cut.Made())
        Analyz::Parse_Config_Bytes(content.Cut, doc, device);
    else
        Analyz::Parse_Config_Bytes(content.Bytes, doc, device);
}

// The Windows-1251 bytes of what a file was read as (a deciphered text came of such bytes).
QByteArray Bytes_Of(const ConfigFile::TContent& content) {
    // A text that Windows-1251 cannot encode gives an empty array.
    if (content.Text) return Codec1251::Encode(*content.Text).value_or(QByteArray());
    return content.Bytes;
}

} // namespace

// The document's key is set only when it has none, from its old key if that is set, else from key.
// The old key is filled once, from a non-empty key. With no keys and key "k", both become "k".
// With old key "o" and no key, the key becomes "o" and the old key stays.
void Apply_File_Key(T_ComDevice_Config& doc, const QString& key) {
    if (doc.Get_File_Key().isEmpty()) {
        const QString old = doc.Get_File_KeyOld();
        doc.Set_File_Key(old.isEmpty() ? key : old);
    }
    if (doc.Get_File_KeyOld().isEmpty() && !key.isEmpty()) doc.Set_File_KeyOld(key);
}

T_FileOpen::T_FileOpen(TFormMain& main, T_UnsavedEdits& edits)
    : QObject(&main), m_main(main), m_edits(edits) {
    setObjectName(QStringLiteral("FileOpen"));
}

// Asked before the list or the dialog, as the edits are still on the screen to be saved.
void T_FileOpen::B_OpenClick() {
    if (!m_edits.May_Discard()) return;
    const TSaveParam& params = m_main.Settings().Save_Params[Get_Current_Device()];
    // List mode needs both the setting and an installed hook; otherwise the dialog opens.
    if (params.ListModeOpenSave != 0 && m_hooks.OpenFileList) {
        m_hooks.OpenFileList();
        return;
    }
    OpenFileDirectly();
}

QFileDialog& T_FileOpen::OpenDialog1() {
    // Built once, owned by the main window, and reused for every later opening.
    if (m_openDialog) return *m_openDialog;
    m_openDialog = new QFileDialog(&m_main);
    m_openDialog->setObjectName(QStringLiteral("OpenDialog1"));
    // Qt's own dialog everywhere: the native ones take the same comma-broken patterns.
    m_openDialog->setOption(QFileDialog::DontUseNativeDialog);
    m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_openDialog->setFileMode(QFileDialog::ExistingFile);
    m_openDialog->setDefaultSuffix(QStringLiteral("ini"));
    m_openDialog->setNameFilters(Open_Filters());
    m_openDialog->selectNameFilter(All_Formats());
    // Applied now, because filterSelected fires only when the user changes the filter.
    Use_Filter(*m_openDialog, All_Formats());
    QFileDialog* dialog = m_openDialog;
    connect(dialog, &QFileDialog::filterSelected, dialog,
            [dialog](const QString& filter) { Use_Filter(*dialog, filter); });
    return *m_openDialog;
}

QString T_FileOpen::Chosen_File() {
    QFileDialog& dialog = OpenDialog1();
    if (Modal::Exec(dialog) != QDialog::Accepted) return {};
    // An accepted dialog with no selection gives an empty name.
    return dialog.selectedFiles().value(0);
}

bool T_FileOpen::OpenFileDirectly() {
    const QString fileName = Chosen_File();
    if (fileName.isEmpty()) return false;
    // The key dialog's text is the starting key; Read_File clears it for a plain file.
    return Open_File(fileName, Forms::FormDialogSetKeyConfig().Key_Text(), StatusLine::smSavedFile);
}

bool T_FileOpen::Open_File(const QString& fileName, QString key, int statusMode) {
    // key is passed by value because Read_File may replace it. The resulting key is stored in the
    // document.
    const std::optional<ConfigFile::TContent> content = Read_File(fileName, key, false);
    if (!content) return false;
    LoadFormFromFile(m_main.Document(), *content, key, true);
    Show_Opened(fileName, statusMode);
    // Marked unchanged only after loading and display, so the freshly opened file counts as saved.
    m_edits.Mark_Unchanged();
    return true;
}

// A plain file is opened without a key.
std::optional<ConfigFile::TContent> T_FileOpen::Read_File(const QString& fileName, QString& key,
                                                          bool startUp) {
    // key is in-out: crypto loading may set it, and a plain file empties it.
    if (Is_Crypto_File(fileName)) return Load_Crypto(fileName, key, startUp);
    key.clear();
    return OpenLoadFromFile(fileName);
}

std::optional<ConfigFile::TContent> T_FileOpen::Load_Crypto(const QString& fileName, QString& key,
                                                            bool startUp) {
    std::optional<ConfigFile::TContent> content =
        m_hooks.CryptoLoadFromFile ? m_hooks.CryptoLoadFromFile(fileName, key, startUp)
                                   : CryptoLoadFromFile(m_main, fileName, key, startUp);
    // Deciphered content also goes through model settling, and cancelling there fails the opening.
    if (content && !Settle_Model(*content, fileName)) return std::nullopt;
    return content;
}

std::optional<ConfigFile::TContent> T_FileOpen::OpenLoadFromFile(const QString& fileName) {
    // An empty name clears the raw-text window and gives empty content; Open_Start_File uses this
    // to blank the window.
    if (fileName.isEmpty()) {
        Forms::FormDebug().Set_Text({});
        return ConfigFile::TContent{};
    }
    TRead<ConfigFile::TContent> content = ConfigFile::Read(fileName);
    if (!content) {
        Forms::Show_Fault(content.Fault());
        return std::nullopt;
    }
    // The model is settled before the bytes are shown, so a cancelled choice leaves the raw-text
    // window as it was.
    if (!Settle_Model(*content, fileName)) return std::nullopt;
    Forms::FormDebug().Set_Bytes(content->Bytes);
    return std::move(*content);
}

// A text without a parameter line loses nothing to any model: it opens as the current one.
bool T_FileOpen::Settle_Model(ConfigFile::TContent& content, const QString& fileName) {
    // The user is asked only when nothing in the file named a model and at least one model fits.
    // When none fits, content.Device is kept. Cancelling returns false and aborts the opening.
    if (content.Named_By == TNamedBy::Nothing) {
        const TModelFits fits(Bytes_Of(content));
        if (fits.Any()) {
            const std::optional<quint8> chosen =
                Forms::FormOpenAs().Ask(QFileInfo(fileName).fileName(), fits);
            if (!chosen) return false;
            content.Device = *chosen;
        }
    }
    Make_Current(content.Device);
    return true;
}

void T_FileOpen::Make_Current(quint8 device) {
    // Nothing happens for the current device or one that is not selectable. A settings save
    // failure is reported, but the device stays changed.
    if (device == Get_Current_Device() || !Is_Selectable_Device(device)) return;
    Set_Current_Device(device);
    T_RegDevice& settings = m_main.Settings();
    if (!settings.Save_Device(device)) Forms::Report_Settings_Not_Saved(settings.Location());
    if (m_hooks.Set_Menu) m_hooks.Set_Menu();
}

void T_FileOpen::LoadFormFromFile(T_ComDevice_Config& doc, const ConfigFile::TContent& content,
                                  const QString& key, bool redraw) {
    // The device is set before parsing, so the parse is shaped for the current model.
    doc.Set_Device(Get_Current_Device());
    Parse_Content(content, doc, Get_Current_Device());
    Apply_File_Key(doc, key);
    // Without redraw, only the document is loaded.
    if (!redraw) return;
    m_main.Create_All();
    m_main.Redraw_All();
}

// A start file that cannot be deciphered leaves the raw-text window empty.
bool T_FileOpen::Open_Start_File(const QString& fileName) {
    QString key;
    const std::optional<ConfigFile::TContent> content = Read_File(fileName, key, true);
    if (!content) {
        // A failed .cry start file blanks the raw-text window; a failed plain one leaves it alone.
        if (Is_Crypto_File(fileName)) OpenLoadFromFile({});
        return false;
    }
    LoadFormFromFile(m_main.Document(), *content, key, true);
    // Unlike Open_File, this leaves the title, the pages and the unchanged mark alone.
    Show_Status(fileName, StatusLine::smSavedFile);
    return true;
}

void T_FileOpen::Show_Status(const QString& fileName, int mode) {
    m_main.FormatStaticTextStatus(fileName, mode, false, File_Date_Text(fileName),
                                  m_main.Document().Get_Version());
    // The name is emitted as given; from Show_Opened it is already in native separators.
    Q_EMIT File_Opened(fileName);
}

// The pages were rebuilt and refilled as the text was loaded.
void T_FileOpen::Show_Opened(const QString& fileName, int mode) {
    const QString shown = QDir::toNativeSeparators(fileName);
    Show_Status(shown, mode);
    m_main.setWindowTitle(TFormMain::Caption_For(shown));
    m_main.Param_Visible(false);
    m_main.Param_Visible(true);
}

T_FileOpen& Install_File_Open(TFormMain& main, T_UnsavedEdits& edits, TFormMain::THooks& hooks) {
    auto* fileOpen = new T_FileOpen(main, edits);
    QObject::connect(main.B_Open, &QAbstractButton::clicked, fileOpen, &T_FileOpen::B_OpenClick);
    // An Open_Start_File hook that is already set is kept.
    if (!hooks.Open_Start_File)
        hooks.Open_Start_File = [fileOpen](TFormMain&, const QString& fileName) {
            return fileOpen->Open_Start_File(fileName);
        };
    return *fileOpen;
}
