#pragma once

#include "bitbtn.h"
#include "pagetable.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QTabWidget;
class QVBoxLayout;
class T_ComDevice_Config;
class T_ParamPage;
class T_RegDevice;

// The main window frame: the page control with one tab sheet per parameter page, the
// button panels, the status line and the start-up sequence. Pages, file commands and menus
// plug into it; it holds none of their logic.
class TFormMain final : public QMainWindow {
    Q_OBJECT

public:
    // Hooks for the parts of the start-up and of the close that other units provide.
    struct THooks {
        // Opens the start file into the document; false leaves the defaults.
        std::function<bool(TFormMain&, const QString& fileName)> Open_Start_File;
        // Builds the device-model menu.
        std::function<void(TFormMain&)> Create_Menu;
        // What the pages show once the start file or the defaults are in counts as unchanged.
        std::function<void()> Mark_Unchanged;
        // Asked before the window closes; false keeps it open with everything as it was.
        std::function<bool()> May_Close;
    };

    // What the pages may ask of the key reader, which is made before them; none: no reader.
    struct TReaderCalls {
        // Binds the reader to the port of the settings.
        std::function<void()> Load_Library;
        // A key-code editor has opened: the reader types into it while it stays open.
        std::function<void(QWidget* editor)> Code_Enter;
    };

    // Builds the frame; installPages registers the pages' makers (the first page is made when
    // the window is first shown, the others after its first frame).
    TFormMain(T_RegDevice& settings, T_ComDevice_Config& document,
              const std::function<void(TFormMain&)>& installPages = {}, TReaderCalls reader = {},
              QWidget* parent = nullptr);
    ~TFormMain() override;

    T_RegDevice& Settings() { return m_settings; }
    T_ComDevice_Config& Document() { return m_document; }
    const TReaderCalls& Reader_Calls() const { return m_reader; }

    // --- Page frame ---
    using TPageMaker = std::function<T_ParamPage*()>;

    QWidget* Tab_Sheet(TPageId id) const { return m_sheets[Index(id)]; }
    // The window takes the page and puts it on its tab sheet.
    void Install_Page(TPageId id, T_ParamPage* page);
    // The page is made by Make when it is first asked for: the page shown first before the
    // window is painted, the others one per turn of the event loop after the first frame, in
    // the order installed (a page that needs another is installed after it). Made late, a
    // page is built and drawn as the walks before it would have, so it is like one made
    // early.
    void Install_Page(TPageId id, TPageMaker Make);
    // Guest places its groups on Host while the model hides Guest's own tab: it is made with
    // Host then.
    void Make_With(TPageId Host, TPageId Guest);
    // Made now when it was not yet.
    T_ParamPage* Page(TPageId id);
    bool Is_Made(TPageId id) const { return m_pages[Index(id)] != nullptr; }
    // Every page installed has been made.
    bool Every_Page_Made() const;
    // Rebuilds every page made for the current model: tab visibility first, then each page's
    // Create_, hidden tab or not (a page may build onto another page's tab).
    void Create_All();
    void Redraw_All();
    // Closes an open pop-up editor and makes the pages not made yet first: what they hold is
    // part of the document.
    void UnLoad_All();
    // Shows the page when its tab is shown and focuses Control when the user could reach it;
    // a panel in the pages' place (the file list) is asked to make way first.
    void GotoItem(TPageId page, QWidget* Control);
    void Param_Visible(bool show);
    int ModeIs() const { return 1; }
    // A panel that shares the work area with the pages (hidden until its owner shows it).
    void Add_Work_Panel(QWidget* panel);
    // What Tab visits, as the window stands now: the tab row, the shown page's controls top
    // to bottom, then the buttons left to right.
    QList<QWidget*> Tab_Chain() const;

    // --- Status line: mode 0 defaults, 1 saved file, 2 read from the device ---
    void FormatStaticTextStatus(const QString& fileName, int mode, bool modified,
                                const QString& dateText, const QString& version);

    // --- Start-up ---
    void Set_Hooks(THooks hooks) { m_hooks = std::move(hooks); }
    // Command-line arguments after the program's own name.
    void Set_Arguments(const QStringList& arguments) { m_arguments = arguments; }
    // The caption for the current model and the opened file (empty: none).
    static QString Caption_For(const QString& fileName);

    // The window's first size, for pages that need `need`, a window that shows every page
    // and the whole tab row at `want` and a screen with `room` for the client area: the
    // design size, widened or heightened where `want` does not fit it, as far as the room
    // allows; never less than the pages need (the least size the window keeps).
    static QSize Start_Size(QSize need, QSize want, QSize room);

Q_SIGNALS:
    // A page is to be shown where a work panel holds the pages' place: the panel makes way.
    void Pages_Wanted();

public:
    QWidget* const pnl_PagesParam_MS;
    QTabWidget* const pgc_PagesParam_MS;
    QLabel* const StaticTextStatus;
    QWidget* const pnl_ButtonMain;
    QWidget* const pnl_ButtonOpen;
    QLabel* const pnl_Wait;
    TBitBtn* const B_Open;
    TBitBtn* const B_SaveToDevice;
    TBitBtn* const B_Save;
    TBitBtn* const B_Default;
    TBitBtn* const B_CancelOpenList;
    TBitBtn* const B_OpenLIst;
    TBitBtn* const B_OpenDirectly;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Asks first when the user's edits would be lost.
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static int Index(TPageId id) { return static_cast<int>(id); }
    void Build_Pages();
    void Build_Button_Panels();
    void Build_Work_Area();
    void Attach_Hints();
    void Fit_Start_Size();
    // The window's least size with a scrolling tab row, or with the whole row in sight.
    QSize Least_Size(bool scrollTabs);
    void FormShow();
    bool Open_Start_File(const QString& fileName);
    void Show_Defaults();
    // Makes page id with the pages placed on it, and builds and draws it as the walks did.
    void Make(TPageId id);
    void Make_Guests(TPageId Host);
    void Catch_Up(TPageId id);
    void Make_Next_Later();
    void Make_Next();
    // Counts a walk over the pages while it lasts.
    class TWalk {
    public:
        explicit TWalk(TFormMain& main);
        ~TWalk();
        TWalk(const TWalk&) = delete;
        TWalk& operator=(const TWalk&) = delete;

    private:
        TFormMain& m_main;
    };

    T_RegDevice& m_settings;
    T_ComDevice_Config& m_document;
    TReaderCalls m_reader;
    THooks m_hooks;
    QStringList m_arguments;
    QVBoxLayout* m_workArea = nullptr;
    std::array<QWidget*, PageCount> m_sheets{};
    std::array<T_ParamPage*, PageCount> m_pages{};
    struct TMaker {
        TPageMaker Make;
        std::vector<TPageId> Guests;
        bool Making = false;
    };
    std::array<TMaker, PageCount> m_makers;
    std::vector<TPageId> m_makeOrder;
    // What a page made now has missed: a build, a drawing, the painted buttons.
    bool m_built = false;
    bool m_drawn = false;
    bool m_buttonsDrawn = false;
    // A walk is going over the pages (a message it shows may turn the event loop).
    int m_walking = 0;
    bool m_makeDeferred = false;
    bool m_painted = false;
    bool m_shown = false;
};
