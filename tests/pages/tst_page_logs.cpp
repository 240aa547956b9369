#include "bitbtn.h"
#include "codec1251.h"
#include "formerror.h"
#include "log_view.h"
#include "logssg.h"
#include "logtypeclb.h"
#include "modal.h"
#include "page_logs.h"
#include "processio.h"
#include "programfixture.h"
#include "shellfixture.h"
#include "unit_setcolor.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <new>

using namespace Log_View;
using namespace Qt::StringLiterals;

namespace {

constexpr int Errors_Item = 0;  // "ОШИБКИ"
constexpr int Events_Item = 14; // "СОБЫТИЯ"

void Write(const QString& folder, const QString& name, const QByteArray& bytes) {
    QFile file(QDir(folder).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A device's log folder: file 1 full of the day's events, file 2 the one being written.
void Write_Logs(const QString& folder) {
    const QString first = u"01/03/24,08:00:00 старт лог файла\r\n"
                          u"01/03/24,08:00:05 eth: no link\r\n"
                          u"01/03/24,08:01:00 что-то неизвестное\r\n"
                          u"01/03/24,08:02:00 патруль\r\n"_s;
    Write(folder, u"LOG1.TXT"_s,
          *Codec1251::Encode(QString(first + QString(40000, u' ') + u"\r\n")));
    Write(folder, u"LOG2.TXT"_s,
          *Codec1251::Encode(QString(u"02/03/24,09:00:00 "_s + QString(300, u'Д') + u"\r\n")));
}

// Stands in for the user at every modal window: picks File in the open dialog and closes
// each error window with the one button it shows, keeping its lines and that button.
struct TUser {
    QString File;
    QStringList Errors;
    QStringList Buttons;

    Modal::THook Hook() {
        return [this](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                if (File.isEmpty()) return int(QDialog::Rejected);
                files->selectFile(File);
                return int(QDialog::Accepted);
            }
            auto* e = qobject_cast<TFormErrorMessage*>(&dialog);
            if (e == nullptr) return int(QDialog::Rejected);
            Errors << e->ST_Message->text() << e->ST_Recomendation->text();
            for (QPushButton* b : {e->B_Continue, e->B_Cancel, e->B_Default})
                if (!b->isHidden()) Buttons << b->text();
            return e->B_Cancel->isHidden() ? Modal::mrOk : Modal::mrFix;
        };
    }
};

} // namespace

class TstPageLogs final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_logs;
    std::unique_ptr<QWidget> m_window;
    TPageLogs* m_page = nullptr;

    void Build(const QString& startFolder) {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_page = new TPageLogs(startFolder, m_window.get());
        layout->addWidget(m_page);
        m_window->resize(1000, 640);
        m_page->Create_();
        m_page->Redraw_();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    TLogsModel& Model() const { return *m_page->Model(); }
    TLogsSG& Table() const { return *m_page->sg_Logs; }
    QString Cell(int row, int column) const { return Model().index(row, column).data().toString(); }
    void Load(TUser& user, const QString& folder) {
        user.File = QDir(folder).filePath(u"LOG1.TXT"_s);
        const Modal::THookScope hook(user.Hook());
        QTest::mouseClick(m_page->btn_Logs_Load, Qt::LeftButton);
    }
    // The user ticks or unticks a filter item with the space bar.
    void Toggle(int item) {
        TLogTypeCLB* list = m_page->chklst_LogsType;
        list->setFocus();
        list->setCurrentRow(item);
        QTest::keyClick(list, Qt::Key_Space);
    }
    void Paint() { Table().viewport()->repaint(); }

private Q_SLOTS:
    void init() {
        m_logs = std::make_unique<QTemporaryDir>();
        Write_Logs(m_logs->path());
    }

    void cleanup() {
        m_window.reset();
        m_logs.reset();
    }

    void startsWithTheStartFolder() {
        Build(m_logs->path());
        QCOMPARE(Model().rowCount(), 6);
        QCOMPARE(Cell(0, Col_Number), u"     1"_s);
        QCOMPARE(Cell(0, Col_File), u"1 "_s);
        QCOMPARE(Cell(0, Col_Date), u"24/03/01,08:00:00"_s);
        QCOMPARE(Cell(0, Col_Text), u"старт лог файла"_s);
        QCOMPARE(Cell(0, Col_Explanation), u"Включение питания прибора"_s);
        QCOMPARE(Cell(4, Col_Date), QString(17, u' '));
        QCOMPARE(Cell(5, Col_File), u"2 "_s);
        QCOMPARE(Model().headerData(4, Qt::Horizontal).toString(), u"Пояснение"_s);
        QVERIFY(m_page->Files_Items[0]->isChecked());
        QCOMPARE(m_page->chklst_LogsType->count(), 16);
        // The list offers categories 3 to 18; the mask starts with the general category 2 too.
        QCOMPARE(m_page->chklst_LogsType->Get_Mask() | (1u << 2), m_page->Log_Mask());
        QCOMPARE(m_page->scrlbr_Log_Main->maximum(), 300);
    }

    // Whatever fails at start-up leaves an empty table and says nothing.
    void startUpFailureIsQuiet() {
        QVERIFY(QDir(m_logs->path()).mkdir(u"LOG3.TXT"_s));
        TUser user;
        const Modal::THookScope hook(user.Hook());
        Build(m_logs->path());
        QVERIFY(user.Errors.isEmpty());
        QCOMPARE(Model().rowCount(), 1);
        QCOMPARE(Cell(0, Col_Text), QString());
    }

    void loadsTheChosenFolder() {
        QTemporaryDir empty;
        Build(empty.path());
        QCOMPARE(Model().rowCount(), 1);
        TUser user;
        Load(user, m_logs->path());
        QVERIFY(user.Errors.isEmpty());
        QCOMPARE(Model().rowCount(), 6);
        QCOMPARE(Cell(1, Col_Text), u"eth: no link"_s);
        QCOMPARE(m_page->OpenDialog_Log().nameFilters(), QStringList{u"log (log*.txt)"_s});
    }

    // The filter changes the colours only; every record stays.
    void filterRecolours() {
        Build(m_logs->path());
        QCOMPARE(Model().Back_Color(1), TColor(0xAAAAFF)); // "ОШИБКИ"
        Toggle(Errors_Item);
        QCOMPARE(m_page->Log_Mask() & (1u << 3), 0u);
        QCOMPARE(Model().Back_Color(1), TColor(0xFFAAAA)); // "ETHERNET"
        QCOMPARE(Model().rowCount(), 6);
        QCOMPARE(Model().Back_Color(3), TColor(0xAAFFFF)); // "патруль": "СОБЫТИЯ"
        Toggle(Events_Item);
        QCOMPARE(Model().Back_Color(3), TColor(0x0000FF)); // "НАРУШЕНИЯ": yellow on red
        QCOMPARE(Model().Font_Color(3), TColor(0x00FFFF));
        QCOMPARE(Model().index(3, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    }

    void everythingUnticked() {
        Build(m_logs->path());
        for (int item = 0; item < 16; ++item)
            Toggle(item);
        QCOMPARE(m_page->Log_Mask(), 0u);
        QCOMPARE(Model().Back_Color(2), TColor(0x000000)); // no catalogue row: red on black
        QCOMPARE(Model().Font_Color(2), TColor(0x0000FF));
        QCOMPARE(Model().Back_Color(1), clWindow);
        // A rebuild of the pages brings the initial mask back.
        m_page->Create_();
        m_page->Redraw_();
        QCOMPARE(m_page->Log_Mask(), u_Logs_Image::TLog_Mask::Initial);
        QCOMPARE(m_page->chklst_LogsType->Get_Mask() | (1u << 2), u_Logs_Image::TLog_Mask::Initial);
    }

    // Scrolled by the bar, the long text loses its first characters behind a "<"; Ctrl+Right
    // goes on only while some cell still hides characters to the right.
    void scrollsTheTextColumn() {
        Build(m_logs->path());
        m_page->scrlbr_Log_Main->setValue(5);
        QCOMPARE(Table().Offset(Col_Text), 5);
        QVERIFY(!Table().More(Col_Text));
        Paint();
        QVERIFY(Table().More(Col_Text));
        Table().setFocus();
        Table().setCurrentIndex(Model().index(5, Col_Text));
        QTest::keyClick(&Table(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(Table().Offset(Col_Text), 6);
        QCOMPARE(Table().currentIndex().column(), Col_Text);
        QTest::keyClick(&Table(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(Table().Offset(Col_Text), 6); // nothing drawn since
        QTest::keyClick(&Table(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Table().Offset(Col_Text), 5);
        QTest::keyClick(&Table(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(Table().Offset(Col_Text), 0);
        QTest::keyClick(&Table(), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(Table().Offset(Col_Text), 0);
        QCOMPARE(m_page->scrlbr_Log_Main->value(), 5); // the bar does not follow the keys
        // Without Shift or Ctrl the keys move the current cell.
        QTest::keyClick(&Table(), Qt::Key_Left);
        QCOMPARE(Table().currentIndex().column(), Col_Date);
        // A redraw brings both the bar and the offset back to 0.
        Table().setCurrentIndex(Model().index(5, Col_Text));
        QTest::keyClick(&Table(), Qt::Key_Home, Qt::ControlModifier);
        Paint();
        QTest::keyClick(&Table(), Qt::Key_Right, Qt::ControlModifier);
        m_page->Redraw_();
        QCOMPARE(m_page->scrlbr_Log_Main->value(), 0);
        QCOMPARE(Table().Offset(Col_Text), 0);
    }

    void columnsFollowTheWidth() {
        Build(m_logs->path());
        const int zh = Table().fontMetrics().horizontalAdvance(u'Ж');
        QCOMPARE(Table().columnWidth(Col_Number), 7 * zh + 1);
        // The bars stand right under their columns.
        const auto column_x = [this](int column) {
            return Table()
                .viewport()
                ->mapTo(m_page->pnl_Log_View, QPoint(Table().columnViewportPosition(column), 0))
                .x();
        };
        QCOMPARE(m_page->scrlbr_Log_Main->width(), Table().columnWidth(Col_Text) - 1);
        QCOMPARE(m_page->scrlbr_Log_Main->x(), column_x(Col_Text));
        QCOMPARE(m_page->scrlbr_Log_Desk->x(), column_x(Col_Explanation));
        QCOMPARE(m_page->pnl_Log_ScrollEmpty->width(), column_x(Col_Text));
        const int before = Table().columnWidth(Col_Explanation);
        m_window->resize(1200, 640);
        QTRY_COMPARE(Table().columnWidth(Col_Explanation), before + 200);
        QCOMPARE(m_page->scrlbr_Log_Desk->width(), Table().columnWidth(Col_Explanation) - 1);
        Table().resize(200, Table().height());
        QCOMPARE(Table().columnWidth(Col_Explanation), 1);
    }

    // "3": the ring starts with file 3 and ends with file 2.
    void choosesTheFirstFile() {
        Write(m_logs->path(), u"LOG3.TXT"_s, "03/03/24,10:00:00 reboot\r\n");
        Build(m_logs->path());
        QCOMPARE(Cell(0, Col_File), u"1 "_s);
        QTest::mouseClick(m_page->Files_Items[2], Qt::LeftButton);
        QCOMPARE(int(m_page->Log_Files().First()), 3);
        QCOMPARE(Cell(0, Col_Text), u"reboot"_s);
        QCOMPARE(Cell(0, Col_Number), u"     1"_s);
        QCOMPARE(Cell(Model().rowCount() - 1, Col_File), u"2 "_s);
    }

    // A file that cannot be read is named in the error window, with "Исправить" as every
    // file error; the old records stay.
    void unreadableFileKeepsTheRecords() {
        Build(m_logs->path());
        QTemporaryDir other;
        Write(other.path(), u"LOG1.TXT"_s, "new\r\n");
        QVERIFY(QDir(other.path()).mkdir(u"LOG4.TXT"_s));
        TUser user;
        Load(user, other.path());
        QCOMPARE(user.Errors.size(), 2);
        QVERIFY(user.Errors[0].contains(QDir::toNativeSeparators(other.filePath(u"LOG4.TXT"_s))));
        QCOMPARE(user.Buttons, QStringList{u"Исправить"_s});
        QCOMPARE(Model().rowCount(), 6);
        QCOMPARE(Cell(0, Col_Text), u"старт лог файла"_s);
    }

    // The cap holds over the whole folder; refused from the sizes alone, before the old
    // records are let go, so they stay. The window names the cap and the largest file, and
    // offers "Продолжить" alone: nothing in it can be fixed.
    void folderOverTheCapKeepsTheRecords() {
        Build(m_logs->path());
        QFile big(QDir(m_logs->path()).filePath(u"LOG5.TXT"_s));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(Log_Max_Folder_Size + 1));
        big.close();
        TUser user;
        Load(user, m_logs->path());
        QCOMPARE(user.Errors.size(), 2);
        QVERIFY(user.Errors[0].contains(u"LOG5.TXT"_s));
        QVERIFY(user.Errors[0].contains(u"80 МБ"_s));
        QVERIFY(user.Errors[0].contains(QDir::toNativeSeparators(m_logs->path())));
        QVERIFY(user.Errors[1].contains(u"остались прежние записи"_s));
        QCOMPARE(user.Buttons, QStringList{u"Продолжить"_s});
        QCOMPARE(Model().rowCount(), 6);
        QCOMPARE(Cell(0, Col_Text), u"старт лог файла"_s);
    }

    // Too many lines are found only while reading, after the old records were let go: the
    // table is left empty, and the window says so with "Продолжить" alone.
    void tooManyLinesClearTheTable() {
        Build(m_logs->path());
        QTemporaryDir other;
        Write(other.path(), u"LOG1.TXT"_s, QByteArray(Log_Max_Records + 1, '\n'));
        TUser user;
        Load(user, other.path());
        QCOMPARE(user.Errors.size(), 2);
        QVERIFY(user.Errors[0].contains(QString::number(Log_Max_Records)));
        QVERIFY(user.Errors[1].contains(u"таблица очищена"_s));
        QCOMPARE(user.Buttons, QStringList{u"Продолжить"_s});
        QCOMPARE(Model().rowCount(), 1);
        QCOMPARE(Cell(0, Col_Text), QString());
        QCOMPARE(m_page->scrlbr_Log_Main->maximum(), 0);
    }

    // The working folder read at start-up is held to the same cap, quietly: a folder over it
    // costs no reading and leaves the table empty.
    void startUpOverTheCapReadsNothing() {
        for (int n = 1; n <= 8; ++n) {
            QFile big(QDir(m_logs->path()).filePath(u"LOG%1.TXT"_s.arg(n)));
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(Log_Max_Folder_Size / 8 + 1));
        }
        TUser user;
        const Modal::THookScope hook(user.Hook());
        const qint64 before = Process_Bytes_Read();
        Build(m_logs->path());
        if (before >= 0) QCOMPARE_LT(Process_Bytes_Read() - before, 4 * 1024 * 1024);
        QVERIFY(user.Errors.isEmpty());
        QCOMPARE(Model().rowCount(), 1);
        QCOMPARE(m_page->Log_Files().File_Bytes(), 0);
    }

    // Memory that runs out on a reading thread ends in the window, with "Продолжить" alone:
    // the table is cleared, and every thread was joined.
    void memoryRunsOutOnAReadingThread() {
        Build(m_logs->path());
        QTemporaryDir other;
        for (int n = 1; n <= 8; ++n)
            Write(other.path(), u"LOG%1.TXT"_s.arg(n), "01/03/24,08:00:00 patrol\r\n");
        Set_Log_Thread_Seam({{}, [](int file) {
                                 if (file == 3) throw std::bad_alloc();
                             }});
        const auto restore = qScopeGuard([] { Set_Log_Thread_Seam({}); });
        TUser user;
        const Modal::THookScope hook(user.Hook());
        const int threads = Process_Thread_Count();
        QVERIFY(!m_page->Load_Folder(other.path()));
        QCOMPARE_LE(Process_Thread_Count(), threads);
        QCOMPARE(user.Errors.size(), 2);
        QCOMPARE(user.Errors[0], u"Ошибка загрузки логов из папки "_s +
                                     QDir::toNativeSeparators(other.path()) +
                                     u": не хватает памяти"_s);
        QVERIFY(user.Errors[1].contains(u"таблица очищена"_s));
        QCOMPARE(user.Buttons, QStringList{u"Продолжить"_s});
        QCOMPARE(Model().rowCount(), 1);
        QCOMPARE(Cell(0, Col_Text), QString());
    }

    // A folder without logs leaves one blank row, not the previous load's first record.
    void folderWithoutLogsBlanksTheRow() {
        Build(m_logs->path());
        QTemporaryDir empty;
        TUser user;
        Load(user, empty.path());
        QCOMPARE(Model().rowCount(), 1);
        for (int column = 0; column < Col_Count; ++column)
            QCOMPARE(Cell(0, column), QString());
        QCOMPARE(m_page->scrlbr_Log_Main->maximum(), 0);
    }

    // The device writes upper-case names; the dialog's "log*.txt" offers them too.
    void dialogOffersUpperCaseNames() {
        Write(m_logs->path(), u"notes.txt"_s, "x");
        Build(m_logs->path());
        QFileDialog& dialog = m_page->OpenDialog_Log();
        dialog.setDirectory(m_logs->path());
        auto* files = dialog.findChild<QFileSystemModel*>(u"qt_filesystem_model"_s);
        QVERIFY(files != nullptr);
        const QModelIndex folder = files->index(m_logs->path());
        QTRY_COMPARE(files->rowCount(folder), 2);
        QStringList shown;
        for (int row = 0; row < files->rowCount(folder); ++row)
            shown << files->index(row, 0, folder).data().toString();
        shown.sort();
        QCOMPARE(shown, (QStringList{u"LOG1.TXT"_s, u"LOG2.TXT"_s}));
    }

    // The filter list and the radio buttons turn yellow while they have the focus.
    void focusLook() {
        Build(m_logs->path());
        const QColor yellow = Unit_SetColor::To_QColor(Unit_SetColor::Focus_Color);
        m_page->chklst_LogsType->setFocus();
        QTRY_COMPARE(m_page->chklst_LogsType->palette().color(QPalette::Base), yellow);
        QRadioButton* file = m_page->Files_Items[0];
        file->setFocus();
        // A radio button fills its face in its own background role.
        QTRY_COMPARE(file->palette().color(file->backgroundRole()), yellow);
        QVERIFY(m_page->chklst_LogsType->palette().color(QPalette::Base) != yellow);
    }

    // The program reads the working folder's logs at start; the records outlive a rebuild
    // of the pages, the filter does not.
    void inTheProgram() {
        TProgramFixture fixture;
        QVERIFY(fixture.IsValid());
        Write_Logs(QDir::currentPath());
        auto program = fixture.Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        auto* page = qobject_cast<TPageLogs*>(main.Page(TPageId::Logs));
        QVERIFY(page != nullptr);
        QVERIFY(main.pgc_PagesParam_MS->isTabVisible(int(TPageId::Logs)));
        QCOMPARE(page->Model()->rowCount(), 6);
        main.pgc_PagesParam_MS->setCurrentIndex(int(TPageId::Logs));
        page->chklst_LogsType->item(Errors_Item)->setCheckState(Qt::Unchecked);
        QVERIFY(page->Log_Mask() != u_Logs_Image::TLog_Mask::Initial);
        // Columns follow the window; the bars under them never hold it at its width: the
        // page needs its fixed columns, whatever width it had.
        const int least = page->minimumSizeHint().width();
        main.resize(main.width() + 300, main.height());
        QTRY_COMPARE(page->sg_Logs->width(), page->width());
        QCOMPARE(page->minimumSizeHint().width(), least);
        QVERIFY(least < main.width() - 300);
        main.Create_All();
        main.Redraw_All();
        QCOMPARE(page->Model()->rowCount(), 6);
        QCOMPARE(page->Log_Mask(), u_Logs_Image::TLog_Mask::Initial);
        QCOMPARE(page->chklst_LogsType->item(Errors_Item)->checkState(), Qt::Checked);
    }

    void cancelledDialogChangesNothing() {
        Build(m_logs->path());
        TUser user;
        const Modal::THookScope hook(user.Hook());
        QTest::mouseClick(m_page->btn_Logs_Load, Qt::LeftButton);
        QCOMPARE(Model().rowCount(), 6);
    }
};

QTEST_MAIN(TstPageLogs)
#include "tst_page_logs.moc"
