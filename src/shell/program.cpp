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

// What the pages ask of the reader: the port is read from the settings at each binding.
TFormMain::TReaderCalls Reader_Calls(T_KeyReader& reader, const T_RegDevice& settings) {
    return {[&reader, &settings] { reader.Load_Library(settings.PortTM); },
            [&reader](QWidget* editor) { reader.KEY_SG_ME_Code_Enter(editor); }};
}

// The window asks the keeper at its close and hands it what it shows once started, unless
// the hooks name others.
void Hook_Unsaved_Edits(TFormMain::THooks& hooks, T_UnsavedEdits& edits) {
    if (!hooks.Mark_Unchanged) hooks.Mark_Unchanged = [&edits] { edits.Mark_Unchanged(); };
    if (!hooks.May_Close) hooks.May_Close = [&edits] { return edits.May_Discard(); };
}

} // namespace

// The IP key generator draws from QRandomGenerator::system(), the system's own source:
// nothing to seed here, and no key follows from the time it was made.
T_Program::T_Program(TOptions options)
    : m_settings(Make_Settings(options.Settings_File)),
      m_document(std::make_unique<T_ComDevice_Config>()),
      m_probe(std::make_unique<T_ComDevice_Config>()) {
    T_MainMenu& menu = Make_Window(options);
    m_main->Set_Arguments(options.Arguments);
    T_FileOpen& fileOpen = Install_File_Open(*m_main, *m_edits, options.Hooks);
    T_FileSave& fileSave = Install_File_Save(*m_main, *m_edits, std::move(options.Check_All));
    m_edits->Set_Save([&fileSave] { return fileSave.B_SaveClick(); });
    QObject::connect(&fileOpen, &T_FileOpen::File_Opened, &fileSave, &T_FileSave::Remember_Folder);
    // "Применить" of the settings dialog binds the reader again, to the port it stored.
    fileSave.Set_Reader_Binder(m_main->Reader_Calls().Load_Library);
    Install_Main_Menu(menu, fileOpen, fileSave, options.Hooks);
    Install_File_List(*m_main, *m_probe, fileOpen, &menu);
    T_PrintCommand& print = Install_Print(*m_main);
    menu.Connect_Print([command = &print] { command->B_PrintClick(); });
    Hook_Unsaved_Edits(options.Hooks, *m_edits);
    m_main->Set_Hooks(std::move(options.Hooks));
}

// The reader is made before the window, whose pages are handed it as they are installed; it
// goes with the window. The menu bar is there before the window sizes itself, and the keeper
// the menu asks before it.
T_MainMenu& T_Program::Make_Window(TOptions& options) {
    auto reader = std::make_unique<T_KeyReader>(options.Open_Reader ? std::move(options.Open_Reader)
                                                                    : Open_Vendor_Library);
    T_MainMenu* menu = nullptr;
    const auto install = [this, &menu, &options](TFormMain& main) {
        m_edits = &Install_Unsaved_Edits(main);
        menu = new T_MainMenu(main, *m_edits);
        if (options.Install_Pages) options.Install_Pages(main);
    };
    m_main = std::make_unique<TFormMain>(*m_settings, *m_document, install,
                                         Reader_Calls(*reader, *m_settings));
    m_reader = reader.release();
    m_reader->setParent(m_main.get());
    return *menu;
}

T_Program::~T_Program() {
    m_main.reset();
    Forms::Free_All();
}

int T_Program::Run() {
    TReadyProbe::Install_If_Asked(*m_main,
                                  [main = m_main.get()] { return main->Every_Page_Made(); });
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
