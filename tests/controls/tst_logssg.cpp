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
        QVERIFY(!m_files.Load(m_dir.path()).Failed);
        m_table->Model()->Refill();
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
