#include "mainmenu.h"

#include "devicecatalogue.h"
#include "fileopen.h"
#include "filesave.h"
#include "formabout.h"
#include "formdebug.h"
#include "forms.h"
#include "modal.h"
#include "regdevice.h"
#include "schemalisting.h"
#include "unsavededits.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

using namespace u_DevCommand_Base;

namespace {

QMenu* Top_Menu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// A top-level item that acts when clicked, without a submenu.
QAction* Top_Item(QMenuBar* bar, const char* name, const QString& caption) {
    QAction* item = bar->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* Item(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// Qt reads "&" in a caption as the access-key mark.
QString Plain_Caption(QStringView text) {
    return text.toString().replace(u'&', QStringLiteral("&&"));
}

QMenuBar* Menu_Bar(TFormMain& main) {
    QMenuBar* bar = main.menuBar();
    bar->setObjectName(QStringLiteral("mm_Main"));
    // The window's own bar everywhere, so the window sizes itself with it.
    bar->setNativeMenuBar(false);
    return bar;
}

} // namespace

T_MainMenu::T_MainMenu(TFormMain& main, T_UnsavedEdits& edits)
    : QObject(&main), mm_Main(Menu_Bar(main)),
      mnu1_File(Top_Menu(mm_Main, "mnu1_File", QStringLiteral("&Файл"))),
      mnu2_Open(Item(mnu1_File, "mnu2_Open", QStringLiteral("&Открыть"))),
      mnu2_New(Item(mnu1_File, "mnu2_New", QStringLiteral("&Создать"))),
      mnu2_SaveAs(Item(mnu1_File, "mnu2_SaveAs", QStringLiteral("&Сохранить"))),
      mnu2_ToDevice(Item(mnu1_File, "mnu2_ToDevice", QStringLiteral("&В устройство..."))),
      mnu2_Print(Item(mnu1_File, "mnu2_Print", QStringLiteral("&Печать"))),
      mnu2_Exit(new QAction(QStringLiteral("Вы&ход"), mnu1_File)),
      mnu1_Device(Top_Menu(mm_Main, "mnu1_Device", QStringLiteral("&Прибор"))),
      mnu1_Config(Top_Item(mm_Main, "mnu1_Config", QStringLiteral("&Настройки"))),
      mni_Debug(Top_Menu(mm_Main, "mni_Debug", QStringLiteral("О&тладка"))),
      mniN1(Item(mni_Debug, "mniN1", QStringLiteral("Текст"))),
      mniN2(Item(mni_Debug, "mniN2", QStringLiteral("Список ключей"))),
      mnu1_Help(Top_Item(mm_Main, "mnu1_Help", QStringLiteral("&О программе"))),
      Model_Items(new QActionGroup(this)), m_main(main), m_edits(edits),
      m_toDevice(main.B_SaveToDevice) {
    setObjectName(QStringLiteral("MainMenu"));
    Build_File_Menu();
    Model_Items->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    mni_Debug->menuAction()->setVisible(false);
    connect(mnu2_Exit, &QAction::triggered, this, &T_MainMenu::mnu2_ExitClick);
    connect(mnu1_Help, &QAction::triggered, this, &T_MainMenu::mnu1_HelpClick);
    connect(mniN1, &QAction::triggered, this, &T_MainMenu::mniN1Click);
    connect(mniN2, &QAction::triggered, this, &T_MainMenu::mniN2Click);
    m_toDevice->installEventFilter(this);
    Follow_SaveToDevice();
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &main);
    f10->setObjectName(QStringLiteral("F10_Menu"));
    connect(f10, &QShortcut::activated, this, &T_MainMenu::Focus_Menu_Bar);
}

// F10 opens the first menu the bar shows; the arrows then walk the bar. Nothing while the
// file list hides the menus.
void T_MainMenu::Focus_Menu_Bar() {
    for (QAction* item : mm_Main->actions()) {
        if (!item->isVisible() || !item->isEnabled() || item->isSeparator()) continue;
        mm_Main->setActiveAction(item);
        return;
    }
}

void T_MainMenu::Build_File_Menu() {
    // Printing is not there yet: the item waits for its command.
    mnu2_Print->setEnabled(false);
    mnu1_File->addSeparator();
    mnu2_Exit->setObjectName(QStringLiteral("mnu2_Exit"));
    mnu1_File->addAction(mnu2_Exit);
}

void T_MainMenu::Connect(T_FileOpen& open, T_FileSave& save) {
    connect(mnu2_Open, &QAction::triggered, &open, &T_FileOpen::B_OpenClick);
    connect(mnu2_New, &QAction::triggered, &save, &T_FileSave::B_DefaultClick);
    connect(mnu2_SaveAs, &QAction::triggered, &save, &T_FileSave::B_SaveClick);
    connect(mnu2_ToDevice, &QAction::triggered, &save, &T_FileSave::B_SaveToDeviceClick);
    connect(mnu1_Config, &QAction::triggered, &save, &T_FileSave::B_ConfigClick);
}

void T_MainMenu::Connect_Print(std::function<void()> B_PrintClick) {
    connect(mnu2_Print, &QAction::triggered, this, [click = std::move(B_PrintClick)] { click(); });
    mnu2_Print->setEnabled(true);
}

// The menu writes to the device only where the button may: an armed device disables both.
// The button's own switch counts, not its panel's: the panel hides with the file list.
void T_MainMenu::Follow_SaveToDevice() {
    mnu2_ToDevice->setEnabled(!m_toDevice->testAttribute(Qt::WA_ForceDisabled));
}

// The button is watched through a pointer of its own: it may still send events while the
// window around it is being taken down.
bool T_MainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_toDevice && event->type() == QEvent::EnabledChange) Follow_SaveToDevice();
    return QObject::eventFilter(watched, event);
}

void T_MainMenu::Create_Menu() {
    mni_Debug->menuAction()->setVisible(m_main.Settings().Debug != 0);
    // The model items go with their group submenus.
    for (QAction* groupItem : mnu1_Device->actions())
        delete groupItem->menu();
    mnu1_Device->clear();
    QMenu* group = nullptr;
    for (quint8 row = 0; row <= DeviceCurrent; ++row) {
        const TDeviceImage& image = Device_Images[row];
        if (image.Is_Group == 1) {
            group = mnu1_Device->addMenu(Plain_Caption(image.Menu_Name));
            group->setObjectName(QStringLiteral("mnu_Group%1").arg(row));
        } else if (!image.Ident.isEmpty() && group != nullptr) {
            Add_Model_Item(*group, row);
        }
    }
}

// Switches on a click only: ticking an item from code never switches the model.
void T_MainMenu::Add_Model_Item(QMenu& group, quint8 device) {
    QAction* item = group.addAction(Plain_Caption(Device_Images[device].Menu_Name));
    item->setObjectName(QStringLiteral("mnu_Device%1").arg(device));
    item->setData(device);
    item->setCheckable(true);
    item->setActionGroup(Model_Items);
    item->setChecked(device == Get_Current_Device());
    connect(item, &QAction::triggered, this, [this, device] { MNU_DeviceChange(device); });
}

void T_MainMenu::Set_Menu(quint8 device) {
    for (QAction* item : Model_Items->actions())
        item->setChecked(item->data().toInt() == device);
}

void T_MainMenu::MNU_DeviceChange(quint8 device) {
    if (device == Get_Current_Device() || !Is_Selectable_Device(device)) return;
    // The click has ticked the new item already: a cancelled switch ticks the old one back.
    if (!m_edits.May_Discard()) {
        Set_Menu(Get_Current_Device());
        return;
    }
    Set_Menu(device);
    m_main.UnLoad_All();
    Set_Current_Device(device);
    T_RegDevice& settings = m_main.Settings();
    const bool stored = settings.Save_Device(device);
    Show_New_Config(m_main, m_edits, device);
    // Told once the window shows the new model, not halfway through the switch.
    if (!stored) Forms::Report_Settings_Not_Saved(settings.Location());
}

void T_MainMenu::mnu2_ExitClick() {
    m_main.close();
}

void T_MainMenu::mnu1_HelpClick() {
    Forms::FormAbout().ShowModal();
}

void T_MainMenu::mniN1Click() {
    Forms::FormDebug().ShowModal();
}

// Written whole or not at all; the success box only follows a file that was written.
void T_MainMenu::mniN2Click() {
    const QString name = SchemaListing::File_Name(Get_Current_Device());
    const QByteArray bytes = SchemaListing::Bytes();
    const TWrite written = bytes.isEmpty()
                               ? TWrite(Write_Fault(TFileCode::Create))
                               : FileStore::Store(QDir::current().filePath(name), bytes);
    if (!Forms::Reported(written)) return;
    QMessageBox box(QMessageBox::Information, QString(),
                    QStringLiteral("Сформирован текстовый файл описания ключей прибора:\"") + name +
                        u'"',
                    QMessageBox::Ok, &m_main);
    box.setObjectName(QStringLiteral("ListingDone"));
    Modal::Exec(box);
}

void Install_Main_Menu(T_MainMenu& menu, T_FileOpen& open, T_FileSave& save,
                       TFormMain::THooks& hooks) {
    menu.Connect(open, save);
    if (!hooks.Create_Menu) hooks.Create_Menu = [&menu](TFormMain&) { menu.Create_Menu(); };
    open.Hooks().Set_Menu = [&menu] { menu.Set_Menu(Get_Current_Device()); };
}
