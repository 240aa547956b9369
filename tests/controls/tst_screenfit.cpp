/*
 * Checks the placement functions Screen_Fit::Drop_Down, Screen_Fit::Beside and
 * Item_Hint::Geometry. Each takes a rectangle to place against, a size and a work area, and
 * returns the rectangle to use. Drop_Down opens below the cell and aligned to its left edge,
 * moving up or left when the work area would cut it. Beside opens right of a list, or left of it,
 * and moves up to stay on screen. The item hint may also wrap narrower.
 */
#include "itemhint.h"
#include "screenfit.h"

#include <QApplication>
#include <QTest>

// Pop-ups placed against given screens: a work area with a task bar at the bottom, and
// one with a second screen's origin to the left of the first.
class TstScreenFit final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dropDown_data() {
        QTest::addColumn<QRect>("work");
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("placed");
        const QRect work(0, 0, 1024, 728);
        QTest::newRow("room everywhere")
            << work << QRect(100, 100, 60, 20) << QSize(150, 200) << QRect(100, 100, 150, 200);
        // Below the cell the pop-up would end at 870, past 728, so it ends at the cell's bottom
        // instead: 650 + 20 - 200 = 470.
        QTest::newRow("bottom: opens upwards, ending with the cell")
            << work << QRect(100, 650, 60, 20) << QSize(150, 200) << QRect(100, 470, 150, 200);
        // The cell's right edge is 1010, so x = 1010 - 150 = 860.
        QTest::newRow("right: its right edge on the cell's")
            << work << QRect(950, 100, 60, 20) << QSize(150, 200) << QRect(860, 100, 150, 200);
        QTest::newRow("bottom right corner")
            << work << QRect(950, 700, 60, 20) << QSize(150, 200) << QRect(860, 520, 150, 200);
        // Aligning with the cell's right edge, 1060, would still leave the screen, so the pop-up
        // is pushed in to 1024 - 150 = 874.
        QTest::newRow("cell partly off the right edge")
            << work << QRect(1000, 100, 60, 20) << QSize(150, 200) << QRect(874, 100, 150, 200);
        QTest::newRow("cell partly off the left edge")
            << work << QRect(-30, 100, 60, 20) << QSize(150, 200) << QRect(0, 100, 150, 200);
        // Neither the 300 pixels above nor the 408 below hold 700, so the pop-up is kept inside
        // from the top of the work area.
        QTest::newRow("taller than the room above and below")
            << work << QRect(100, 300, 60, 20) << QSize(150, 700) << QRect(100, 0, 150, 700);
        // Negative coordinates work the same way: the right edge gives -20 - 150 = -170 and the
        // bottom gives 920 - 200 = 720.
        QTest::newRow("second screen left of the first")
            << QRect(-1280, 0, 1280, 984) << QRect(-80, 900, 60, 20) << QSize(150, 200)
            << QRect(-170, 720, 150, 200);
    }

    void dropDown() {
        QFETCH(QRect, work);
        QFETCH(QRect, cell);
        QFETCH(QSize, size);
        QFETCH(QRect, placed);
        QCOMPARE(Screen_Fit::Drop_Down(cell, size, work), placed);
        // Each placement must also lie wholly inside the work area.
        QVERIFY(work.contains(placed));
    }

    void beside_data() {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<int>("y");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("right of the list")
            << QRect(100, 100, 150, 200) << 110 << QSize(300, 40) << QRect(250, 110, 300, 40);
        // 950 + 300 passes 1024, so the pop-up goes left of the list: 800 - 300 = 500.
        QTest::newRow("right edge: left of the list")
            << QRect(800, 100, 150, 200) << 110 << QSize(300, 40) << QRect(500, 110, 300, 40);
        // 715 + 40 passes 728, so the top moves to 728 - 40 = 688.
        QTest::newRow("bottom edge: moved up")
            << QRect(100, 500, 150, 220) << 715 << QSize(300, 40) << QRect(250, 688, 300, 40);
        // Right of the list leaves 224 pixels and left leaves 300, so the left side wins and the
        // 400-wide pop-up is clamped to x = 0.
        QTest::newRow("no room either side: the roomier one, inside the screen")
            << QRect(300, 100, 500, 200) << 110 << QSize(400, 40) << QRect(0, 110, 400, 40);
    }

    void beside() {
        QFETCH(QRect, anchor);
        QFETCH(int, y);
        QFETCH(QSize, size);
        QFETCH(QRect, placed);
        const QRect work(0, 0, 1024, 728);
        QCOMPARE(Screen_Fit::Beside(anchor, y, size, work), placed);
    }

    // The item hint of a list near the right edge goes to its left; where neither side holds
    // it whole, it wraps narrower to the roomier side; it never leaves the work area.
    void itemHint_data() {
        QTest::addColumn<QRect>("list");
        QTest::addColumn<bool>("onRight");
        QTest::newRow("room on the right") << QRect(100, 100, 120, 200) << true;
        QTest::newRow("right edge") << QRect(880, 100, 120, 200) << false;
        QTest::newRow("bottom right corner") << QRect(880, 600, 120, 120) << false;
        QTest::newRow("wide list, little room on both sides") << QRect(150, 100, 700, 200) << true;
    }

    void itemHint() {
        QFETCH(QRect, list);
        QFETCH(bool, onRight);
        const QRect work(0, 0, 1024, 728);
        const QString hint = QStringLiteral(
            "Шлейф с задержкой на вход и выход: нарушение шлейфа при взятом разделе даёт время "
            "на снятие с охраны, а при постановке время на выход из помещения");
        // The hint may be up to four list widths wide and starts five pixels above the list's
        // bottom, so near the lower edge it has to move up.
        const QRect placed =
            Item_Hint::Geometry(list, list.bottom() - 5, 4 * list.width(), hint, work);
        // On failure the message gives the placed geometry.
        QVERIFY2(work.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(placed.x())
                                                       .arg(placed.y())
                                                       .arg(placed.width())
                                                       .arg(placed.height())));
        if (onRight)
            QCOMPARE(placed.left(), list.right() + 1);
        else
            QCOMPARE(placed.right(), list.left() - 1);
        QVERIFY(placed.height() > 0 && placed.width() > 0);
    }
};

QTEST_MAIN(TstScreenFit)
#include "tst_screenfit.moc"
