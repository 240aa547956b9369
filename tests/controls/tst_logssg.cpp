#include "codec1251.h"
#include "log_files.h"
#include "logssg.h"
#include "unit_setcolor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace Log_View;
using namespace u_Logs_Image;
using namespace Qt::StringLiterals;

namespace {

QColor Colour(TColor colour) {
    return Unit_SetColor::To_QColor(colour);
}

} // namespace

class TstLogsSG final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    TLogFile_List m_files;
    TLog_Mask m_mask;
    std::unique_ptr<QWidget> m_window;
    TLogsSG* m_table = nullptr;
    QScrollBar* m_text = nullptr;
    QScrollBar* m_expl = nullptr;

    void Load(const QString& text) {
        QFile file(QDir(m_dir.path()).filePath(u"LOG1.TXT"_s));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(*Codec1251::Encode(text));
        file.close();
        QVERIFY(m_files.Load(m_dir.path()));
        m_table->Model()->Refill();
    }

    // Lines "line 1" to "line n".
    void Load_Lines(int n) {
        QString text;
        for (int i = 1; i <= n; ++i)
            text += u"line %1\r\n"_s.arg(i);
        Load(text);
    }

    QString Cell(int row, int column) const {
        return m_table->model()->index(row, column).data().toString();
    }

    // The colour painted near the right edge of a cell, clear of its text.
    QColor Painted(int row, int column) const {
        const QImage image = m_table->viewport()->grab().toImage();
        const QRect cell = m_table->visualRect(m_table->model()->index(row, column));
        return image.pixelColor(cell.right() - 1, cell.bottom() - 1);
    }

private Q_SLOTS:
    void init() {
        m_files = TLogFile_List();
        m_mask.Reset_Log_Mask();
        m_window = std::make_unique<QWidget>();
        m_text = new QScrollBar(Qt::Horizontal, m_window.get());
        m_expl = new QScrollBar(Qt::Horizontal, m_window.get());
        auto* model = new TLogsModel(m_files, m_mask, m_window.get());
        m_table = new TLogsSG(model, m_expl, m_text, nullptr, m_window.get());
        m_table->resize(900, 300);
        m_window->resize(900, 400);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void emptyTableKeepsOneBlankRow() {
        QCOMPARE(m_table->model()->rowCount(), 1);
        QCOMPARE(m_table->model()->index(0, Col_Text).data().toString(), QString());
        QCOMPARE(m_table->model()->headerData(0, Qt::Horizontal).toString(), u"№"_s);
    }

    // The record's colours fill all five cells, the fixed ones too; the focused table's
    // selected cell of the current row is pale yellow.
    void paintsRecordColours() {
        Load(u"01/01/24,00:00:00 eth: no link\r\nпатруль\r\n"_s);
        QCOMPARE(Painted(0, Col_Number), Colour(0xAAAAFF));
        QCOMPARE(Painted(0, Col_Explanation), Colour(0xAAAAFF));
        QCOMPARE(Painted(1, Col_Date), Colour(0xAAFFFF));
        m_table->setFocus();
        m_table->setCurrentIndex(m_table->model()->index(1, Col_File));
        QTRY_VERIFY(m_table->hasFocus());
        QCOMPARE(Painted(1, Col_File), Colour(Unit_SetColor::Focus_Cell_Color));
        QCOMPARE(Painted(1, Col_Date), Colour(0xAAFFFF));
        QCOMPARE(m_table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    }

    // A typed letter does not go looking through the records.
    void typingSearchesNothing() {
        Load(u"alpha\r\nbeta\r\nbravo\r\n"_s);
        m_table->setFocus();
        m_table->setCurrentIndex(m_table->model()->index(0, Col_Text));
        QTest::keyClicks(m_table, u"b"_s);
        QCOMPARE(m_table->currentIndex().row(), 0);
    }

    void maskRecolours() {
        Load(u"что-то\r\n"_s);
        QCOMPARE(Painted(0, Col_Text), QApplication::palette().color(QPalette::Base));
        m_mask.Set_Log_Mask(0);
        QCOMPARE(Painted(0, Col_Text), Colour(0x000000));
    }

    // However many records, the model has rows only for those in sight (and one cut by the
    // bottom edge): the view keeps data for every row of its model. The vertical bar runs
    // over all records, and the last one comes wholly into sight.
    void holdsOnlyTheRowsInSight() {
        Load_Lines(100000);
        const int sight = m_table->Rows_In_Sight();
        QCOMPARE_GT(sight, 5);
        QCOMPARE_LE(m_table->model()->rowCount(), sight + 1);
        QCOMPARE(m_table->verticalHeader()->count(), m_table->model()->rowCount());
        QScrollBar* bar = m_table->verticalScrollBar();
        QCOMPARE(bar->maximum(), 100000 - sight);
        QCOMPARE(bar->pageStep(), sight);
        bar->setValue(500);
        QCOMPARE(Cell(0, Col_Number), u"   501"_s);
        QCOMPARE(Cell(1, Col_Text), u"line 502"_s);
        QCOMPARE(m_table->rowViewportPosition(0), 0);
        // A notch of the wheel scrolls three records.
        const QPointF at(10, 10);
        QWheelEvent wheel(at, m_table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_table->viewport(), &wheel);
        QCOMPARE(Cell(0, Col_Number), u"   504"_s);
        bar->setValue(bar->maximum());
        QCOMPARE(m_table->model()->rowCount(), sight);
        QCOMPARE(Cell(sight - 1, Col_Text), u"line 100000"_s);
        const QRect last = m_table->visualRect(m_table->model()->index(sight - 1, Col_Text));
        QCOMPARE_LE(last.bottom(), m_table->viewport()->height());
        // Taller, the table shows more rows of the same records.
        m_table->resize(900, 600);
        QTRY_COMPARE_GT(m_table->Rows_In_Sight(), sight);
        QCOMPARE(Cell(m_table->Rows_In_Sight() - 1, Col_Text), u"line 100000"_s);
        QCOMPARE(bar->maximum(), 100000 - m_table->Rows_In_Sight());
    }

    // The keys move the current cell over all records; the window follows it.
    void keysMoveOverAllRecords() {
        Load_Lines(100000);
        const int sight = m_table->Rows_In_Sight();
        QScrollBar* bar = m_table->verticalScrollBar();
        m_table->setFocus();
        m_table->setCurrentIndex(m_table->model()->index(0, Col_Date));
        for (int i = 0; i < sight; ++i)
            QTest::keyClick(m_table, Qt::Key_Down);
        QCOMPARE(m_table->Current_Record(), sight + 1);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(m_table->currentIndex().row(), sight - 1);
        QCOMPARE(m_table->currentIndex().column(), Col_Date);
        QTest::keyClick(m_table, Qt::Key_PageDown);
        QCOMPARE(m_table->Current_Record(), 2 * sight + 1);
        QCOMPARE(Cell(m_table->currentIndex().row(), Col_Number),
                 QString::asprintf("%6d", 2 * sight + 1));
        QTest::keyClick(m_table, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(m_table->Current_Record(), 100000);
        QCOMPARE(Cell(m_table->currentIndex().row(), Col_Text), u"line 100000"_s);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(m_table, Qt::Key_Down);
        QCOMPARE(m_table->Current_Record(), 100000);
        QTest::keyClick(m_table, Qt::Key_Left);
        QTest::keyClick(m_table, Qt::Key_Left);
        QTest::keyClick(m_table, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(m_table->Current_Record(), 1);
        QCOMPARE(m_table->currentIndex(), m_table->model()->index(0, Col_Number));
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(m_table, Qt::Key_Up);
        QCOMPARE(m_table->Current_Record(), 1);
    }

    // Scrolled away by the bar, the current cell stays with its record: out of sight it is no
    // cell of the table; the next key brings it back into sight.
    void currentCellStaysWithItsRecord() {
        Load_Lines(1000);
        QScrollBar* bar = m_table->verticalScrollBar();
        m_table->setFocus();
        m_table->setCurrentIndex(m_table->model()->index(2, Col_Text));
        QCOMPARE(m_table->Current_Record(), 3);
        bar->setValue(1);
        QCOMPARE(m_table->currentIndex(), m_table->model()->index(1, Col_Text));
        QVERIFY(m_table->selectionModel()->isSelected(m_table->currentIndex()));
        bar->setValue(100);
        QVERIFY(!m_table->currentIndex().isValid());
        QCOMPARE(m_table->Current_Record(), 3);
        QTest::keyClick(m_table, Qt::Key_Down);
        QCOMPARE(m_table->Current_Record(), 4);
        QCOMPARE(bar->value(), 3);
        QCOMPARE(m_table->currentIndex(), m_table->model()->index(0, Col_Text));
        // A reload starts again at the first record, with no current cell.
        Load_Lines(10);
        QCOMPARE(m_table->Current_Record(), 0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 0);
    }

    // A line of megabytes is handed out cut short (to a screen reader, say); the cell draws
    // it from its bytes, scrolled as ever.
    void longTextIsHandedOutShort() {
        Load(QString(1 << 20, u'Ж') + u"\r\n");
        QCOMPARE(Cell(0, Col_Text), QString(Cell_Text_Limit, u'Ж'));
        QCOMPARE(m_table->Model()->Scrolled_Bytes(0, Col_Text).size(), 1 << 20);
    }

    // The scroll bars set the offsets; the maximum only grows until brought back to 0.
    void scrollBars() {
        Load(QString(200, u'x') + u"\r\n");
        m_table->Set_Scroll_Max(Col_Text, 200);
        m_table->Set_Scroll_Max(Col_Text, 50);
        QCOMPARE(m_text->maximum(), 200);
        m_text->setValue(7);
        QCOMPARE(m_table->Offset(Col_Text), 7);
        QCOMPARE(m_table->Offset(Col_Explanation), 0);
        m_table->Set_Scroll_Max(Col_Text, -1);
        QCOMPARE(m_text->maximum(), 0);
        QCOMPARE(m_table->Offset(Col_Text), 0);
        m_table->Set_Scroll_Max(Col_Explanation, 30);
        m_expl->setValue(4);
        QCOMPARE(m_table->Offset(Col_Explanation), 4);
    }
};

QTEST_MAIN(TstLogsSG)
#include "tst_logssg.moc"
