/*
 * Tests TLogTypeCLB, a list of sixteen checkable log categories. After Fill it holds its items and
 * lays them out four to a column. It maps checks to a TLog_Set mask and back, and paints each item
 * in its category colour. init builds, fills and shows a fresh list for every test and cleanup
 * destroys it, so no check state or focus carries over.
 */
#include "logtypeclb.h"
#include "unit_setcolor.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace u_Logs_Image;

class TstLogTypeCLB final : public QObject {
    Q_OBJECT

    std::unique_ptr<TLogTypeCLB> m_list;

private Q_SLOTS:
    void init() {
        m_list = std::make_unique<TLogTypeCLB>();
        // The size is fixed so that the item rects and Item_Height below come from a known
        // viewport.
        m_list->resize(700, 93);
        m_list->Fill();
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    }

    void cleanup() { m_list.reset(); }

    void items() {
        QCOMPARE(m_list->count(), 16);
        QCOMPARE(m_list->item(0)->text(), QStringLiteral("ОШИБКИ"));
        QCOMPARE(m_list->item(15)->text(), QStringLiteral("НАРУШЕНИЯ"));
        // A freshly filled list has nothing checked, so its mask is empty.
        QCOMPARE(m_list->Get_Mask(), TLog_Set(0));
    }

    // Filled column by column: four rows, the fifth item heads the second column.
    void fourColumns() {
        const QRect first = m_list->visualItemRect(m_list->item(0));
        const QRect fourth = m_list->visualItemRect(m_list->item(3));
        const QRect fifth = m_list->visualItemRect(m_list->item(4));
        QCOMPARE(fourth.left(), first.left());
        QVERIFY(fourth.top() > first.top());
        QCOMPARE(fifth.top(), first.top());
        QVERIFY(fifth.left() > first.left());
        QVERIFY(fourth.bottom() < m_list->viewport()->height());
        // Four rows share the viewport, less two pixels each; a viewport 88 high would give 88 / 4
        // - 2 = 20.
        QCOMPARE(m_list->Item_Height(), m_list->viewport()->height() / 4 - 2);
    }

    void checksAndMask() {
        // Set_Checks must change the states without emitting itemChanged, as the zero count shows.
        QSignalSpy changed(m_list.get(), &QListWidget::itemChanged);
        m_list->Set_Checks(TLog_Mask::Initial);
        QCOMPARE(changed.count(), 0);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(m_list->item(i)->checkState(), Qt::Checked);
        // Even with all sixteen items checked, Get_Mask gives Initial without bit 2.
        QCOMPARE(m_list->Get_Mask(), TLog_Mask::Initial & ~Log_Set({2}));
        // Bits 3 and 18 check item 0 and leave item 1 unchecked, and the mask reads back as
        // exactly those bits.
        m_list->Set_Checks(Log_Set({3, 18}));
        QCOMPARE(m_list->item(0)->checkState(), Qt::Checked);
        QCOMPARE(m_list->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(m_list->Get_Mask(), Log_Set({3, 18}));
    }

    // Each item shows its category's background, and its text in a colour that stands out
    // from it (no white on white).
    void itemsInCategoryColours() {
        // With no current item, no item is painted in the highlight colour.
        m_list->setCurrentIndex(QModelIndex());
        const QImage image = m_list->viewport()->grab().toImage();
        for (int i = 0; i < 16; ++i) {
            const QRect item = m_list->visualItemRect(m_list->item(i));
            const QColor back = Unit_SetColor::To_QColor(Log_Filter_Item(i).Back_Color);
            QCOMPARE(image.pixelColor(item.right() - 1, item.bottom() - 1), back);
            // Counts the pixels that differ from the background as text ink; more than 20 must be
            // found in each item.
            int ink = 0;
            for (int x = item.left(); x < item.right(); ++x)
                for (int y = item.top(); y < item.bottom(); ++y)
                    ink += image.pixelColor(x, y) != back;
            QVERIFY2(ink > 20, qPrintable(m_list->item(i)->text()));
        }
    }

    // The focused item stands on the highlight colour.
    void focusedItem() {
        // Focus and the current row together are what paint item 2 in the highlight colour.
        m_list->setFocus();
        m_list->setCurrentRow(2);
        QTRY_VERIFY(m_list->hasFocus());
        const QImage image = m_list->viewport()->grab().toImage();
        const QRect item = m_list->visualItemRect(m_list->item(2));
        QCOMPARE(image.pixelColor(item.right() - 1, item.bottom() - 1),
                 m_list->palette().color(QPalette::Highlight));
    }
};

QTEST_MAIN(TstLogTypeCLB)
#include "tst_logtypeclb.moc"
