#include "program.h"

#include "application.h"
#include "comdeviceconfig.h"
#include "filelist.h"
#include "fileopen.h"
#include "filesave.h"
#include "forms.h"
#include "keyreader.h"
#include "mainmenu.h"
#include "printcommand.h"
#include "readyprobe.h"
#include "savefolder.h"
#include "unsavededits.h"

#include <QDir>

namespace {

// Read by the main window, which is made next and reads them before anything uses them.
std::unique_ptr<T_RegDevice> Make_Settings(const QString& file) {
    auto settings =
        file.isEmpty() ? std::make_unique<T_RegDevice>() : std::make_unique<T_RegDevice>(file);
    const QString folder =
        SaveFolder::Default_Folder(QCoreApplication::applicationDirPath(), SaveFolder::Documents());
    settings->Path_Default = QDir::toNativeSeparators(folder) + QDir::separator();
    return settings;
}

} // namespace

// The IP key generator draws from QRandomGenerator::system(), the system's own source:
// nothing to seed here, and no key follows from the time it was made.
T_Program::T_Program(TOptions options)
    : m_settings(Make_Settings(options.Settings_File)),
      m_document(std::make_unique<T_ComDevice_Config>()),
      m_probe(std::make_unique<T_ComDevice_Config>()) {
    T_MainMenu* menu = nullptr;
    // The menu bar is there before the window sizes itself.
    const auto install = [&menu, &options](TFormMain& main) {
        menu = new T_MainMenu(main);
        if (options.Install_Pages) options.Install_Pages(main);
    };
    m_main = std::make_unique<TFormMain>(*m_settings, *m_document, install);
    m_main->Set_Arguments(options.Arguments);
    T_FileOpen& fileOpen = Install_File_Open(*m_main, options.Hooks);
    T_FileSave& fileSave = Install_File_Save(*m_main, std::move(options.Check_All));
    QObject::connect(&fileOpen, &T_FileOpen::File_Opened, &fileSave, &T_FileSave::Remember_Folder);
    Install_Unsaved_Edits(*m_main, fileSave);
    Install_Main_Menu(*menu, fileOpen, fileSave, options.Hooks);
    Install_File_List(*m_main, *m_probe, fileOpen, menu);
    Install_Key_Reader(*m_main, fileSave,
                       options.Open_Reader ? std::move(options.Open_Reader) : Open_Vendor_Library);
    T_PrintCommand& print = Install_Print(*m_main);
    menu->Connect_Print([command = &print] { command->B_PrintClick(); });
    m_main->Set_Hooks(std::move(options.Hooks));
}

T_Program::~T_Program() {
    m_main.reset();
    Forms::Free_All();
}

int T_Program::Run() {
    TReadyProbe::Install_If_Asked(*m_main);
    m_main->show();
    return QApplication::exec();
}

int Run_Program(int argc, char** argv, const std::function<void(TFormMain&)>& installPages,
                const std::function<bool(TFormMain&)>& checkAll) {
    TApplication app(argc, argv);
    try {
        T_Program::TOptions options;
        options.Arguments = QCoreApplication::arguments().mid(1);
        options.Install_Pages = installPages;
        options.Check_All = checkAll;
        T_Program program(std::move(options));
        return program.Run();
    } catch (const std::exception& e) {
        Report_Unexpected_Error(QString::fromUtf8(e.what()));
    }
    return 1;
}
