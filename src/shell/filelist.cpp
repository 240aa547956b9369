/*
 * Shows the configuration files of the current model's folder as a four-column table in place of
 * the pages, and opens the one the user picks. Show_List gathers the items, fills the rows and
 * swaps the page buttons for the list's own, which starts the timer. Each timer tick examines
 * waiting items within its time budget and refills their rows. A column click flips the
 * process-wide direction, re-sorts m_items and reselects the same file by path. A successful open,
 * Cancel or "open directly" hides the list, which restores the pages and stops the timer.
 */
#include "filelist.h"

#include "colors.h"
#include "fileopen.h"
#include "formmain.h"
#include "formsetkeyconfig.h"
#include "help.h"
#include "mainmenu.h"
#include "regdevice.h"
#include "statusline.h"
#include "unit_setcolor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

using namespace FileList;
using namespace u_DevCommand_Base;

namespace {

constexpr std::array<int, 4> Column_Widths = {25, 140, 185, 780};
constexpr int Image_Role = Qt::UserRole;     // column 0: the item's image; headers: theirs
constexpr int State_Role = Qt::UserRole + 1; // column 0: -1 waiting, 0 examined
// Header image codes, kept in each header item's Image_Role and turned into icons by Header_Icon:
// a blank, an up arrow or a down arrow.
constexpr int Header_Neutral = 2;
constexpr int Header_Ascending = 3;
constexpr int Header_Descending = 4;
constexpr int Help_List = 16;
const QColor Label_Open_Colour(255, 0, 0);
const QColor Hot_Light_Colour(0, 102, 204); // the system's hot-light blue

// Kept for the whole process and never reset when the list reopens; it starts at 1, so the first
// column click flips it to -1 and sorts descending.
int& Direction() {
    static int direction = 1;
    return direction;
}

// A sheet of text; a padlock on it for an enciphered file; faded until examined.
QPixmap File_Image(int image, bool examined) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // A waiting item is drawn at 40% opacity.
    p.setOpacity(examined ? 1.0 : 0.4);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(2, 0, 11, 15);
    // Four text lines, at y 3, 6, 9 and 12.
    for (int y = 3; y <= 12; y += 3)
        p.drawLine(4, y, 11, y);
    if (image == Image_Crypto) {
        p.setBrush(QColor(200, 150, 0));
        p.drawRect(7, 8, 7, 6);
        p.setBrush(Qt::NoBrush);
        // The shackle: Qt's arc angles are in sixteenths of a degree, so 180 * 16 draws the upper
        // half.
        p.drawArc(8, 4, 5, 8, 0, 180 * 16);
    }
    return pixmap;
}

QIcon Header_Icon(int image) {
    // Neutral headers get a transparent pixmap rather than no icon at all.
    if (image == Header_Neutral) {
        QPixmap blank(12, 12);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }
    return QApplication::style()->standardIcon(image == Header_Ascending ? QStyle::SP_ArrowUp
                                                                         : QStyle::SP_ArrowDown);
}

QTableWidgetItem* Read_Only_Item(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Only Return and the keypad's Enter open; every other event reaches the table as usual.
bool Is_Open_Key(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// LabelPozList is placed in the main window's open-button panel, not in this widget. The timer is
// created stopped and runs only between ButtonVisible(false) and ButtonVisible(true).
T_FileList::T_FileList(TFormMain& main, T_ComDevice_Config& probe, T_FileOpen& opener,
                       T_MainMenu* menu)
    : QWidget(&main), LabelPozList(new QLabel(main.pnl_ButtonOpen)),
      TimerTestListConfig(new QTimer(this)), m_main(main), m_probe(probe), m_opener(opener),
      m_menu(menu) {
    setObjectName(QStringLiteral("pnl_FileList"));
    (new QVBoxLayout(this))->setContentsMargins(0, 0, 0, 0);
    LabelPozList->setObjectName(QStringLiteral("LabelPozList"));
    TimerTestListConfig->setObjectName(QStringLiteral("TimerTestListConfig"));
    TimerTestListConfig->setInterval(Tick_Interval_Ms);
    connect(TimerTestListConfig, &QTimer::timeout, this, &T_FileList::TimerTestListConfigTimer);
    Connect_Buttons();
    // The label is added only when the panel has a layout; otherwise it just stays a child of the
    // panel.
    if (QLayout* buttons = main.pnl_ButtonOpen->layout()) buttons->addWidget(LabelPozList);
    // The painted face wraps a caption that only just fits; this one is the longest.
    TBitBtn* directly = main.B_OpenDirectly;
    directly->setMinimumWidth(directly->fontMetrics().horizontalAdvance(directly->text()) + 40);
}

// Nothing shows the list until "Открыть" in list mode: it is made then, not at start.
QTableWidget* T_FileList::ListFileConfig() {
    if (!m_list) Build_List();
    return m_list;
}

void T_FileList::Build_List() {
    m_list = new QTableWidget(0, 4, this);
    // This local shadows the ListFileConfig() accessor inside this method; m_list is already set,
    // so both reach the new table.
    QTableWidget* const ListFileConfig = m_list;
    ListFileConfig->setObjectName(QStringLiteral("ListFileConfig"));
    ListFileConfig->setHorizontalHeaderLabels({QString(), QStringLiteral("Псевдоним"),
                                               QStringLiteral("Идентификатор"),
                                               QStringLiteral("Файл")});
    ListFileConfig->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListFileConfig->setSelectionMode(QAbstractItemView::SingleSelection);
    ListFileConfig->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListFileConfig->setShowGrid(true);
    ListFileConfig->verticalHeader()->hide();
    // Each row is one line of the table's font plus 6 pixels.
    ListFileConfig->verticalHeader()->setDefaultSectionSize(ListFileConfig->fontMetrics().height() +
                                                            6);
    ListFileConfig->setWordWrap(false);
    QHeaderView* header = ListFileConfig->horizontalHeader();
    // Fixed sections keep the Column_Widths values; the user cannot resize columns.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(true);
    for (int c = 0; c < 4; ++c)
        ListFileConfig->setColumnWidth(c, Column_Widths[c]);
    Help::Set_Hint(ListFileConfig, Help_List);
    // The table's key presses pass through eventFilter, which turns Enter into an open.
    ListFileConfig->installEventFilter(this);
    layout()->addWidget(ListFileConfig);
    // Creates every header item with the neutral image, so Set_Header_Images only updates them
    // later.
    Set_Header_Images(-1, Header_Neutral);
    connect(ListFileConfig, &QTableWidget::cellDoubleClicked, this, &T_FileList::B_OpenLIstClick);
    connect(ListFileConfig, &QTableWidget::itemSelectionChanged, this, &T_FileList::Show_Position);
    connect(ListFileConfig->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &T_FileList::ListFileConfigColumnClick);
}

// A single click only selects; opening takes a double click or Enter.
void T_FileList::Connect_Buttons() {
    connect(m_main.B_OpenLIst, &QAbstractButton::clicked, this, &T_FileList::B_OpenLIstClick);
    connect(m_main.B_CancelOpenList, &QAbstractButton::clicked, this,
            &T_FileList::B_CancelOpenListClick);
    connect(m_main.B_OpenDirectly, &QAbstractButton::clicked, this,
            &T_FileList::B_OpenDirectlyClick);
}

bool T_FileList::eventFilter(QObject* watched, QEvent* event) {
    // The open key is consumed here, so the table never receives it.
    if (watched == m_list && Is_Open_Key(event)) {
        B_OpenLIstClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int T_FileList::Sort_Direction() {
    return Direction();
}

void T_FileList::Show_List() {
    // The items are gathered before the buttons are swapped, because ButtonVisible(false) starts
    // the timer that walks m_items.
    OpenFileList();
    ButtonVisible(false);
    show();
    Paint_List(Unit_SetColor::To_QColor(Unit_SetColor::Focus_Color));
    ListFileConfig()->setFocus(Qt::OtherFocusReason);
    // selectRow fires itemSelectionChanged, which updates the position. The explicit call covers
    // an empty folder, which shows "0 из 0" with the open button disabled.
    if (!m_items.empty()) m_list->selectRow(0);
    Show_Position();
}

void T_FileList::OpenFileList() {
    // Each opening starts from scratch: earlier results are dropped and the headers go back to
    // neutral, but the sort direction is kept.
    m_items.clear();
    Set_Header_Images(-1, Header_Neutral);
    // Plain files are listed first, then enciphered ones, each kind in the order the file system
    // gives them.
    FindFileList(false);
    FindFileList(true);
    Fill_Rows();
    Show_Position();
    // Red until the timer finds nothing left waiting and turns the label blue.
    Set_Label_Colour(Label_Open_Colour);
}

// The first files of each kind are examined at once, the rest left to the timer.
void T_FileList::FindFileList(bool crypto) {
    const QString folder = m_main.Settings().Save_Params[Get_Current_Device()].ListPathSave;
    std::vector<TListItem> found = FileList::FindFileList(folder, crypto);
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The limit counts per kind. With 20 .ini files, items 0 to 8 are examined here and 9 to
        // 19 wait for the timer.
        if (i < Examined_At_Once) Examine(found[i], m_probe);
        m_items.push_back(std::move(found[i]));
    }
}

void T_FileList::Fill_Rows() {
    QTableWidget* list = ListFileConfig();
    // With signals blocked, clearing and refilling does not call Show_Position through
    // itemSelectionChanged while the rows are half built.
    const QSignalBlocker block(list);
    list->clearContents();
    list->setRowCount(static_cast<int>(m_items.size()));
    for (int row = 0; row < list->rowCount(); ++row)
        Fill_Row(row);
}

void T_FileList::Fill_Row(int row) {
    const TListItem& item = m_items[row];
    // Column 0 has no text: only the icon, plus the image and state in data roles.
    auto* image = Read_Only_Item({});
    image->setIcon(File_Icon(item.Image, item.State == State_Examined));
    image->setData(Image_Role, item.Image);
    image->setData(State_Role, item.State);
    QTableWidget* list = ListFileConfig();
    list->setItem(row, 0, image);
    list->setItem(row, 1, Read_Only_Item(item.Alias));
    list->setItem(row, 2, Read_Only_Item(item.Ident));
    list->setItem(row, 3, Read_Only_Item(item.File));
}

// The rows share four images rather than paint one each time a row is filled.
const QIcon& T_FileList::File_Icon(int image, bool examined) {
    // Slots 0 and 1 hold plain images, 2 and 3 enciphered ones, and the odd slot is the examined
    // one. An examined .cry item uses slot 3.
    QIcon& icon = m_icons[(image == Image_Crypto ? 2 : 0) + (examined ? 1 : 0)];
    if (icon.isNull()) icon = QIcon(File_Image(image, examined));
    return icon;
}

void T_FileList::ButtonVisible(bool show) {
    // A disabled save button is left as it is, hidden or not.
    if (m_main.B_SaveToDevice->isEnabled()) m_main.B_SaveToDevice->setVisible(show);
    m_main.Param_Visible(show);
    if (m_menu)
        for (QAction* top : {m_menu->mnu1_File->menuAction(), m_menu->mnu1_Device->menuAction(),
                             m_menu->mnu1_Config, m_menu->mnu1_Help})
            top->setVisible(show);
    m_main.pnl_ButtonMain->setVisible(show);
    m_main.pnl_ButtonOpen->setVisible(!show);
    // The timer runs only while the list is on screen.
    if (show)
        TimerTestListConfig->stop();
    else
        TimerTestListConfig->start();
}

// The files not yet examined, from the first row on, until the tick's time is spent; the
// tick that reaches the last row stops the timer.
void T_FileList::TimerTestListConfigTimer() {
    QElapsedTimer tick;
    tick.start();
    bool examined = false;
    for (int row = 0; row < static_cast<int>(m_items.size()); ++row) {
        if (m_items[row].State != State_Waiting) continue;
        // The budget is checked only after one examination, so every tick makes progress even when
        // one file takes longer than Tick_Budget. With 8 ms, the tick returns at the first waiting
        // row it meets once 8,000,000 ns have passed, and the timer keeps running for the next
        // tick.
        if (examined && tick.nsecsElapsed() >= qint64(Tick_Budget.count()) * 1'000'000) return;
        Examine(m_items[row], m_probe);
        Fill_Row(row);
        examined = true;
    }
    // Reached only when a pass found no waiting row left after its last examination. If the
    // opening examined everything, this happens on the first tick.
    TimerTestListConfig->stop();
    Set_Label_Colour(Hot_Light_Colour);
}

void T_FileList::ListFileConfigColumnClick(int column) {
    Direction() = -Direction();
    const int selected = Selected_Row();
    // The selection is remembered by path, because sorting moves rows.
    const QString path = selected >= 0 ? m_items[selected].Path : QString();
    // The sort is stable, so equal keys keep their current order and repeated clicks on different
    // columns act as a secondary order.
    Sort_Items(m_items, column, Direction());
    Fill_Rows();
    Set_Header_Images(column, Direction() == 1 ? Header_Ascending : Header_Descending);
    // An empty path, meaning nothing was selected, skips the loop and leaves no row selected.
    for (int row = 0; !path.isEmpty() && row < static_cast<int>(m_items.size()); ++row)
        if (m_items[row].Path == path) ListFileConfig()->selectRow(row);
    Show_Position();
}

// The clicked column shows image, every other one the neutral image.
void T_FileList::Set_Header_Images(int column, int image) {
    // The accessor builds the table if needed, so OpenFileList may call this before the list
    // exists.
    QTableWidget* list = ListFileConfig();
    for (int c = 0; c < list->columnCount(); ++c) {
        QTableWidgetItem* header = list->horizontalHeaderItem(c);
        if (!header) {
            header = new QTableWidgetItem;
            list->setHorizontalHeaderItem(c, header);
        }
        // Column -1 matches no column, which makes every header neutral.
        const int shown = c == column ? image : Header_Neutral;
        header->setData(Image_Role, shown);
        header->setIcon(Header_Icon(shown));
    }
}

int T_FileList::Selected_Row() const {
    // -1 before the table exists.
    if (!m_list) return -1;
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    // With whole-row selection, the first selected cell's row is the selected row.
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void T_FileList::Show_Position() {
    const int row = Selected_Row();
    // Row -1 becomes position 0; the third of 40 rows gives "3 из 40".
    LabelPozList->setText(Position_Text(row + 1, static_cast<int>(m_items.size())));
    m_main.B_OpenLIst->setEnabled(row >= 0);
}

void T_FileList::Set_Label_Colour(const QColor& colour) {
    QPalette palette = LabelPozList->palette();
    palette.setColor(QPalette::WindowText, colour);
    LabelPozList->setPalette(palette);
}

void T_FileList::Paint_List(const QColor& colour) {
    QPalette palette = ListFileConfig()->palette();
    palette.setColor(QPalette::Base, colour);
    ListFileConfig()->setPalette(palette);
}

// A plain file shows as a saved file, an enciphered one as read from the device; the key
// tried first is the one confirmed last in the key dialog.
void T_FileList::B_OpenLIstClick() {
    const int row = Selected_Row();
    if (row < 0) return;
    const TListItem item = m_items[row];
    const bool crypto = item.Image == Image_Crypto;
    // While an enciphered file opens, the list loses its focus colour. The colour is restored
    // afterwards whether or not the opening succeeded.
    if (crypto) Paint_List(Unit_SetColor::To_QColor(clWindow));
    const bool opened =
        m_opener.Open_File(item.Path, crypto ? TFormDialogSetKeyConfig::Last_Key() : QString(),
                           crypto ? StatusLine::smDevice : StatusLine::smSavedFile);
    Paint_List(Unit_SetColor::To_QColor(Unit_SetColor::Focus_Color));
    // After a failed opening the list stays up, so another file can be chosen.
    if (opened) Leave_List();
}

void T_FileList::Leave_List() {
    hide();
    ButtonVisible(true);
}

void T_FileList::B_CancelOpenListClick() {
    Leave_List();
}

void T_FileList::B_OpenDirectlyClick() {
    // The list is left before the dialog appears, so it stays hidden even if the dialog is
    // cancelled.
    Leave_List();
    m_opener.OpenFileDirectly();
}

T_FileList& Install_File_List(TFormMain& main, T_ComDevice_Config& probe, T_FileOpen& opener,
                              T_MainMenu* menu) {
    // The widget is parented to the main window, which owns it.
    auto* list = new T_FileList(main, probe, opener, menu);
    main.Add_Work_Panel(list);
    // A fix of the check (a save asked while the list is up) must land in sight.
    QObject::connect(&main, &TFormMain::Pages_Wanted, list, [list] {
        if (!list->isHidden()) list->B_CancelOpenListClick();
    });
    // From here, B_OpenClick in list mode reaches Show_List through this hook.
    opener.Hooks().OpenFileList = [list] { list->Show_List(); };
    return *list;
}
