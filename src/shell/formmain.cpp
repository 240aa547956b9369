#include "formmain.h"

#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "forms.h"
#include "help.h"
#include "hints.h"
#include "pagekeys.h"
#include "parampage.h"
#include "paramschema.h"
#include "popups.h"
#include "regdevice.h"
#include "startfile.h"
#include "statusline.h"
#include "tabchain.h"
#include "unit_setcolor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace u_DevCommand_Base;

namespace {

constexpr int Design_Width = 1000;
constexpr int Design_Height = 700;
constexpr int Wide_Width = 1150;
constexpr int Tall_Height = 840;
// The window frame and title bar around the client area, as Windows draws them.
constexpr QSize Frame_Allowance(16, 40);

// A captioned button; its tag selects the caption and picture wherever buttons are painted.
TBitBtn* Make_Tag_Button(const char* name, int tag, const QString& caption, QWidget* parent) {
    auto* button = new TBitBtn(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->Set_Tag(tag);
    button->setMinimumWidth(140);
    return button;
}

QLabel* Make_Wait_Panel(QWidget* parent) {
    auto* panel = new QLabel(QStringLiteral("Выполняется запись...."), parent);
    panel->setObjectName(QStringLiteral("pnl_Wait"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 0));
    panel->setPalette(palette);
    panel->setMinimumHeight(40);
    panel->hide();
    return panel;
}

// The pages' captions are painted on the button face; the sheet under them shows the same.
void Fill_Button_Face(QWidget* sheet) {
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, Unit_SetColor::To_QColor(clBtnFace, palette));
    sheet->setPalette(palette);
    sheet->setAutoFillBackground(true);
}

// The layouts above a page made while the window is up keep the sizes they were given, and
// a hidden sheet passes nothing on by itself: they are all told, up to the window.
void Tell_Layouts(QWidget& page) {
    for (QWidget* w = &page; !w->isWindow(); w = w->parentWidget()) {
        w->updateGeometry();
        if (QLayout* layout = w->parentWidget()->layout()) layout->invalidate();
    }
}

void Set_Text_Colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

TFormMain::TFormMain(T_RegDevice& settings, T_ComDevice_Config& document,
                     const std::function<void(TFormMain&)>& installPages, TReaderCalls reader,
                     QWidget* parent)
    : QMainWindow(parent), pnl_PagesParam_MS(new QWidget(this)),
      pgc_PagesParam_MS(new QTabWidget(pnl_PagesParam_MS)), StaticTextStatus(new QLabel(this)),
      pnl_ButtonMain(new QWidget(this)), pnl_ButtonOpen(new QWidget(this)),
      pnl_Wait(Make_Wait_Panel(this)),
      B_Open(Make_Tag_Button("B_Open", 1, QStringLiteral("Открыть"), pnl_ButtonMain)),
      B_SaveToDevice(
          Make_Tag_Button("B_SaveToDevice", 3, QStringLiteral("В устройство..."), pnl_ButtonMain)),
      B_Save(Make_Tag_Button("B_Save", 4, QStringLiteral("Сохранить"), pnl_ButtonMain)),
      B_Default(Make_Tag_Button("B_Default", 6, QStringLiteral("По-умолчанию"), pnl_ButtonMain)),
      B_CancelOpenList(
          Make_Tag_Button("B_CancelOpenList", 8, QStringLiteral("Отменить"), pnl_ButtonOpen)),
      B_OpenLIst(Make_Tag_Button("B_OpenLIst", 9, QStringLiteral("Открыть файл"), pnl_ButtonOpen)),
      B_OpenDirectly(Make_Tag_Button("B_OpenDirectly", 10,
                                     QStringLiteral("Выбрать файл \"в ручную\""), pnl_ButtonOpen)),
      m_settings(settings), m_document(document), m_reader(std::move(reader)) {
    setObjectName(QStringLiteral("FormMain"));
    Build_Pages();
    Build_Button_Panels();
    Build_Work_Area();
    // A model switch leaves the focus on the buttons: the page keys work there too.
    Page_Keys::Install(*pgc_PagesParam_MS, {pnl_PagesParam_MS, pnl_ButtonMain});
    m_settings.Load();
    Hints::Set_Show_Hint(m_settings.HideHint == 0);
    Attach_Hints();
    if (installPages) installPages(*this);
    Fit_Start_Size();
    // A page switched to before its turn is made at once.
    connect(pgc_PagesParam_MS, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < PageCount) Make(static_cast<TPageId>(index));
    });
}

// The tab row changes its current tab as the sheets go: no page is made while the window
// is taken apart.
TFormMain::~TFormMain() {
    disconnect(pgc_PagesParam_MS, nullptr, this, nullptr);
}

void TFormMain::Build_Pages() {
    pnl_PagesParam_MS->setObjectName(QStringLiteral("pnl_PagesParam_MS"));
    pgc_PagesParam_MS->setObjectName(QStringLiteral("pgc_PagesParam_MS"));
    auto* layout = new QVBoxLayout(pnl_PagesParam_MS);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgc_PagesParam_MS);
    // A narrow screen scrolls the tab row rather than widen the window past its edge.
    pgc_PagesParam_MS->setUsesScrollButtons(true);
    for (const TPageInfo& info : Page_Table) {
        auto* sheet = new QWidget(pgc_PagesParam_MS);
        sheet->setObjectName(info.Sheet_Name.toString());
        Fill_Button_Face(sheet);
        auto* sheetLayout = new QVBoxLayout(sheet);
        sheetLayout->setContentsMargins(0, 0, 0, 0);
        pgc_PagesParam_MS->addTab(sheet, QString());
        m_sheets[Index(info.Id)] = sheet;
    }
    // Captioned once every tab is there: the row measures every caption at each tab added.
    for (const TPageInfo& info : Page_Table)
        pgc_PagesParam_MS->setTabText(Index(info.Id), info.Caption.toString());
    // The status line heads the common page until that page takes it into its own panel.
    StaticTextStatus->setObjectName(QStringLiteral("StaticTextStatus"));
    StaticTextStatus->setAlignment(Qt::AlignCenter);
    StaticTextStatus->setParent(Tab_Sheet(TPageId::Common));
    Tab_Sheet(TPageId::Common)->layout()->addWidget(StaticTextStatus);
    Tab_Sheet(TPageId::Common)->layout()->setAlignment(StaticTextStatus, Qt::AlignTop);
}

void TFormMain::Build_Button_Panels() {
    pnl_ButtonMain->setObjectName(QStringLiteral("pnl_ButtonMain"));
    pnl_ButtonOpen->setObjectName(QStringLiteral("pnl_ButtonOpen"));
    auto* main = new QHBoxLayout(pnl_ButtonMain);
    for (QPushButton* b : {B_Open, B_Save, B_SaveToDevice, B_Default})
        main->addWidget(b);
    main->addStretch();
    auto* open = new QHBoxLayout(pnl_ButtonOpen);
    for (QPushButton* b : {B_OpenLIst, B_OpenDirectly, B_CancelOpenList})
        open->addWidget(b);
    open->addStretch();
    pnl_ButtonOpen->hide();
}

void TFormMain::Build_Work_Area() {
    auto* central = new QWidget(this);
    m_workArea = new QVBoxLayout(central);
    m_workArea->setContentsMargins(4, 4, 4, 0);
    m_workArea->addWidget(pnl_PagesParam_MS, 1);
    m_workArea->addWidget(pnl_Wait);
    m_workArea->addWidget(pnl_ButtonMain);
    m_workArea->addWidget(pnl_ButtonOpen);
    setCentralWidget(central);
}

void TFormMain::Add_Work_Panel(QWidget* panel) {
    panel->hide();
    m_workArea->insertWidget(1, panel, 1);
}

QList<QWidget*> TFormMain::Tab_Chain() const {
    return Tab_Chain::Reading_Order(centralWidget());
}

// Pages are built and rebuilt per model, so the order is read off the layout at each step
// rather than kept.
bool TFormMain::focusNextPrevChild(bool next) {
    QWidget* target = Tab_Chain::Step(Tab_Chain(), QApplication::focusWidget(), next);
    if (target == nullptr) return QMainWindow::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TFormMain::Attach_Hints() {
    Help::Set_Hint(B_Open, 10);
    Help::Set_Hint(B_SaveToDevice, 12);
    Help::Set_Hint(B_Save, 13);
    Help::Set_Hint(B_Default, 14);
}

QSize TFormMain::Start_Size(QSize need, QSize want, QSize room) {
    const auto grow = [](int needed, int wanted, int design, int grown, int space) {
        const int start = wanted > design ? std::max(grown, wanted) : design;
        return std::max(needed, std::min(start, space));
    };
    return {grow(need.width(), want.width(), Design_Width, Wide_Width, room.width()),
            grow(need.height(), want.height(), Design_Height, Tall_Height, room.height())};
}

QSize TFormMain::Least_Size(bool scrollTabs) {
    pgc_PagesParam_MS->setUsesScrollButtons(scrollTabs);
    // Each layout keeps the sizes it was given last: they are asked again up to the window.
    for (QWidget* w = pgc_PagesParam_MS->tabBar(); w != nullptr && w != this; w = w->parentWidget())
        w->updateGeometry();
    layout()->invalidate();
    return minimumSizeHint();
}

// The design size, widened when the whole tab row does not fit it, as far as the screen
// allows. No page is made yet: one made later raises the window's least size, so the window
// never cuts it.
void TFormMain::Fit_Start_Size() {
    ensurePolished();
    resize(Design_Width, Design_Height);
    const QSize want = Least_Size(false);
    const QSize need = Least_Size(true);
    const QRect work = screen()->availableGeometry();
    const QSize size = Start_Size(need, want, work.size() - Frame_Allowance);
    // The layout keeps the least size up to date as the menu bar and the pages come.
    layout()->activate();
    resize(size);
    const QSize outer = size + Frame_Allowance;
    move(work.topLeft() + QPoint(std::max(0, (work.width() - outer.width()) / 2),
                                 std::max(0, (work.height() - outer.height()) / 2)));
}

void TFormMain::Install_Page(TPageId id, T_ParamPage* page) {
    QWidget* sheet = Tab_Sheet(id);
    page->setParent(sheet);
    sheet->layout()->addWidget(page);
    m_pages[Index(id)] = page;
}

void TFormMain::Install_Page(TPageId id, TPageMaker Make) {
    m_makers[Index(id)].Make = std::move(Make);
    m_makeOrder.push_back(id);
}

void TFormMain::Make_With(TPageId Host, TPageId Guest) {
    m_makers[Index(Host)].Guests.push_back(Guest);
}

bool TFormMain::Every_Page_Made() const {
    return std::all_of(m_makeOrder.begin(), m_makeOrder.end(),
                       [this](TPageId id) { return Is_Made(id); });
}

T_ParamPage* TFormMain::Page(TPageId id) {
    Make(id);
    return m_pages[Index(id)];
}

void TFormMain::Make(TPageId id) {
    TMaker& maker = m_makers[Index(id)];
    if (Is_Made(id) || !maker.Make || maker.Making) return;
    maker.Making = true;
    T_ParamPage* page = maker.Make();
    maker.Making = false;
    Install_Page(id, page);
    Catch_Up(id);
    // Shown on a sheet already on screen, it is given the sheet's size before it lays out.
    if (Tab_Sheet(id)->isVisible()) page->show();
    Tell_Layouts(*page);
    Make_Guests(id);
}

void TFormMain::Make_Guests(TPageId Host) {
    if (!Is_Made(Host)) return;
    for (const TPageId guest : m_makers[Index(Host)].Guests)
        if (!Is_Page_Shown(guest)) Make(guest);
}

void TFormMain::Catch_Up(TPageId id) {
    T_ParamPage* page = m_pages[Index(id)];
    if (m_built) page->Create_();
    if (m_drawn && Is_Redrawn(id)) page->Redraw_();
    if (m_buttonsDrawn)
        Unit_SetColor::Draw_Form_Buttons(page, {}, Unit_SetColor::Main_Button_Captions());
}

// One page a turn, so that input between them is not kept waiting; none while a walk is on
// its way (a message it shows turns the event loop).
void TFormMain::Make_Next_Later() {
    QTimer::singleShot(0, this, [this] { Make_Next(); });
}

void TFormMain::Make_Next() {
    if (m_walking > 0) {
        m_makeDeferred = true;
        return;
    }
    const auto due = [this](TPageId id) { return !Is_Made(id); };
    const auto next = std::find_if(m_makeOrder.begin(), m_makeOrder.end(), due);
    if (next == m_makeOrder.end()) return;
    Make(*next);
    if (std::any_of(m_makeOrder.begin(), m_makeOrder.end(), due)) Make_Next_Later();
}

TFormMain::TWalk::TWalk(TFormMain& main) : m_main(main) {
    ++m_main.m_walking;
}

TFormMain::TWalk::~TWalk() {
    if (--m_main.m_walking > 0 || !m_main.m_makeDeferred) return;
    m_main.m_makeDeferred = false;
    m_main.Make_Next_Later();
}

void TFormMain::Param_Visible(bool show) {
    pnl_PagesParam_MS->setVisible(show && ModeIs() == 1);
}

void TFormMain::Create_All() {
    Param_Visible(true);
    if (ModeIs() != 1) return;
    // The model may have changed without a file being read: the loop and relay tables must
    // not keep the previous model's row counts.
    Calc_Shleif_Count();
    Calc_Shleif_Last();
    Calc_Rele_Count();
    Calc_Rele_Last();
    m_built = true;
    const TWalk walk(*this);
    for (const TPageId id : Create_Order) {
        pgc_PagesParam_MS->setTabVisible(Index(id), Is_Page_Shown(id));
        if (const QStringView caption = Page_Caption(id);
            pgc_PagesParam_MS->tabText(Index(id)) != caption)
            pgc_PagesParam_MS->setTabText(Index(id), caption.toString());
        if (T_ParamPage* page = m_pages[Index(id)]) page->Create_();
    }
    // A model that hides a guest's tab puts its groups on a page that stands.
    for (const TPageId id : Create_Order)
        Make_Guests(id);
}

// The validation names only pages the model shows; a hidden one is never made current.
void TFormMain::GotoItem(TPageId page, QWidget* Control) {
    // A hidden page is never made current, and only a control the user could reach
    // takes the focus.
    if (!pgc_PagesParam_MS->isTabVisible(Index(page))) return;
    if (pnl_PagesParam_MS->isHidden()) Q_EMIT Pages_Wanted();
    pgc_PagesParam_MS->setCurrentIndex(Index(page));
    if (Control != nullptr && Control->isEnabled() && Control->isVisibleTo(this))
        Control->setFocus(Qt::OtherFocusReason);
}

void TFormMain::Redraw_All() {
    m_drawn = true;
    const TWalk walk(*this);
    for (const TPageId id : Redraw_Order)
        if (T_ParamPage* page = m_pages[Index(id)]; page && Is_Redrawn(id)) page->Redraw_();
}

void TFormMain::UnLoad_All() {
    Close_Popups();
    for (const TPageId id : m_makeOrder)
        Make(id);
    const TWalk walk(*this);
    for (const TPageId id : UnLoad_Order)
        if (T_ParamPage* page = m_pages[Index(id)]; page && Is_Unloaded(id)) page->UnLoad_();
}

void TFormMain::FormatStaticTextStatus(const QString& fileName, int mode,
                                       [[maybe_unused]] bool modified, const QString& dateText,
                                       const QString& version) {
    QString text = StatusLine::Text(mode, dateText, version);
    const bool armed = StatusLine::Is_Device_Armed(fileName);
    if (armed) {
        Forms::Show_Error(
            QStringLiteral("Прибор находится во взятом состоянии, редактирование параметров "
                           "невозможно"),
            QStringLiteral("Для изменения параметров работы прибора необходимо снять его с охраны"),
            true, false);
        text += QStringLiteral("(только чтение)");
    }
    B_SaveToDevice->setVisible(!armed);
    B_SaveToDevice->setEnabled(!armed);
    Set_Text_Colour(StaticTextStatus, armed ? QColor(255, 0, 0) : QColor(0, 128, 0));
    StaticTextStatus->setText(text);
}

QString TFormMain::Caption_For(const QString& fileName) {
    return Device_Images[Get_Current_Device()].Full_Name.toString() + QStringLiteral("   =>   ") +
           fileName;
}

// Qt shows the window again after it was minimised; the start-up work runs only once.
void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    FormShow();
}

// Only the page shown first is made before the window is painted; the others follow it.
void TFormMain::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (m_painted) return;
    m_painted = true;
    Make_Next_Later();
}

void TFormMain::FormShow() {
    Make(static_cast<TPageId>(pgc_PagesParam_MS->currentIndex()));
    Create_All();
    m_document.Set_Device(Get_Current_Device());
    FormatStaticTextStatus({}, StatusLine::smDefault, false, {}, {});
    const TStartChoice start = Choose_Start_File(m_arguments);
    if (start.Debug) m_settings.Debug = 1;
    QString name = start.File;
    if (!Open_Start_File(name)) {
        name.clear();
        Show_Defaults();
    }
    if (m_hooks.Create_Menu) m_hooks.Create_Menu(*this);
    setWindowTitle(Caption_For(name));
    Param_Visible(true);
    Unit_SetColor::Draw_Form_Buttons(this, {}, Unit_SetColor::Main_Button_Captions());
    m_buttonsDrawn = true;
    if (m_hooks.Mark_Unchanged) m_hooks.Mark_Unchanged();
}

// The window system's close comes without a click outside an open pop-up editor.
void TFormMain::closeEvent(QCloseEvent* event) {
    Close_Popups();
    if (!m_hooks.May_Close || m_hooks.May_Close())
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

bool TFormMain::Open_Start_File(const QString& fileName) {
    if (fileName.isEmpty() || !QFileInfo::exists(fileName) || !m_hooks.Open_Start_File)
        return false;
    return m_hooks.Open_Start_File(*this, fileName);
}

void TFormMain::Show_Defaults() {
    m_document.Set_Device(Get_Current_Device());
    Create_All();
    Redraw_All();
    FormatStaticTextStatus({}, StatusLine::smDefault, false, {}, {});
}
