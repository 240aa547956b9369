/*
 * Checks the print engine's page geometry, page breaks, table grid and text drawing against a
 * recording canvas that logs each draw call as a string. Every test builds a T_RecordCanvas from
 * metrics and calls Print_Setup on a T_PrintPage first, because the scales, origin and usable
 * sizes come from that call. It then compares the canvas dump, or only its "R", "L" or "T" calls,
 * with expected strings. Pixel lengths become page units by ·10/scale and are rounded; page units
 * become pixels by ·scale/10 and are truncated; the expected numbers below are traced through
 * both.
 */
#include "printengine.h"
#include "recordcanvas.h"

#include <QTest>

#include <algorithm>

using TMetrics = T_RecordCanvas::TMetrics;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(RTable)
Q_DECLARE_METATYPE(TMetrics)

namespace {

// Screen-like metrics at 96 dpi: 17 px of text height gives 17·10/3.84 ≈ 44.3, a 44-unit line, and
// 9 px characters give 9·10/3.84 ≈ 23.4, so 23 units.
TMetrics At_96() {
    TMetrics m;
    m.Dpi = 96;
    m.Page = {794, 1123};
    m.Char_Width = 9;
    m.Text_Height = 17;
    return m;
}

// rows counts the title row, so Table(4, true) is a 20-character title row and three rows of a
// 4-wide number cell and a 6-wide bold cell, 10 characters in all.
RTable Table(int rows, bool titled) {
    RTable t;
    if (titled) Print_AddCell(t, 20, QStringLiteral("Заголовок"), fsBold, true);
    for (int r = titled ? 1 : 0; r < rows; ++r) {
        Print_AddCell(t, 4, QString::number(r), 0, true);
        Print_AddCell(t, 6, QStringLiteral("значение"), fsBold, false);
    }
    return t;
}

// The recorded calls of one kind: "R", "L" or "T".
QStringList Calls_Of(QChar kind, const T_RecordCanvas& canvas) {
    QStringList calls;
    for (const QString& call : canvas.Dump())
        if (call.startsWith(kind)) calls << call;
    return calls;
}

} // namespace

class TstPrintEngine final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Halves round to even (42.5 gives 42); device positions truncate.
    void setupScales_data() {
        // Both rows' scales equal Dpi/25: 600/25 = 24 and 96/25 = 3.84.
        QTest::addColumn<TMetrics>("metrics");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("charWidth");
        QTest::addColumn<int>("device100");
        QTest::addColumn<int>("usableHeight");
        // The default origin lies 102 px down, so the line height is 102·10/24 = 42.5, rounded to
        // 42, and Device_X(100) = 100·24/10 = 240.
        QTest::newRow("600 dpi") << TMetrics{} << 24.0 << 42 << 23 << 240 << 2838;
        // At 96 dpi Device_X(100) = 38.4 truncates to 38, and the usable height is (1123 −
        // 2·17)·10/3.84 ≈ 2835.9, rounded to 2836.
        QTest::newRow("96 dpi") << At_96() << 3.84 << 44 << 23 << 38 << 2836;
    }
    void setupScales() {
        QFETCH(TMetrics, metrics);
        T_RecordCanvas canvas(metrics);
        T_PrintPage page;
        // With no preview area given, Print_Setup returns the page size in pixels.
        QCOMPARE(page.Print_Setup(0, 0, 0, 0, false, canvas), metrics.Page);
        QFETCH(double, scale);
        QCOMPARE(page.Scale_X(), scale);
        QCOMPARE(page.Scale_Y(), scale);
        QTEST(page.Line_Height(), "lineHeight");
        QTEST(page.Char_Width(), "charWidth");
        QCOMPARE(canvas.Font(), QStringLiteral("Courier New 11"));
        // No unprintable margin: the first line still lies on the sheet.
        QCOMPARE(page.Origin(), QPoint(0, metrics.Text_Height));
        QTEST(page.Device_X(100), "device100");
        QCOMPARE(page.Device_Y(0), metrics.Text_Height);
        QTEST(page.Usable_Height(), "usableHeight");
        // The origin's x is 0 here, so the usable width is the whole pixel width converted to
        // units.
        QCOMPARE(page.Usable_Width(), Round(metrics.Page.width() * 10 / scale));
    }

    // A device margin larger than a line is kept as it is, and added to the caller's origin.
    void originFollowsTheDeviceMargin() {
        TMetrics metrics;
        metrics.Offset = {120, 150};
        T_RecordCanvas canvas(metrics);
        T_PrintPage page;
        // The caller's origin 5,7 is added to the device offset 120,150; the usable width loses
        // the 125 px x origin on both sides, 4961 − 250.
        page.Print_Setup(5, 7, 0, 0, false, canvas);
        QCOMPARE(page.Origin(), QPoint(125, 157));
        QCOMPARE(page.Usable_Width(), Round((4961 - 250) * 10 / 24.0));
    }

    void previewAreaScalesThePage_data() {
        QTest::addColumn<bool>("wholePage");
        QTest::addColumn<QSize>("size");
        // The preview area is 500 by 500 px (510 − 10, 520 − 20): the whole 1000×2000 page fits at
        // a quarter, 250×500, while fitting by width halves it to 500×1000.
        QTest::newRow("whole page") << true << QSize(250, 500);
        QTest::newRow("by width") << false << QSize(500, 1000);
    }
    void previewAreaScalesThePage() {
        TMetrics metrics;
        metrics.Page = {1000, 2000};
        T_RecordCanvas canvas(metrics);
        T_PrintPage page;
        QFETCH(bool, wholePage);
        QTEST(page.Print_Setup(10, 20, 510, 520, wholePage, canvas), "size");
    }

    // y + height reaching the usable height exactly is already too much; a block at the top
    // of a page never moves, however tall.
    void pageBreak_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("pages");
        // The usable height is 2838, so 1000 + 1837 = 2837 still fits and y comes back unchanged;
        // 1000 + 1838 reaches 2838, adds a second page and returns that page's top, 0.
        QTest::newRow("fits") << 1000 << 1837 << 1000 << 1;
        QTest::newRow("exact fit") << 1000 << 1838 << 0 << 2;
        QTest::newRow("over") << 2000 << 1000 << 0 << 2;
        QTest::newRow("at top, taller than a page") << 0 << 5000 << 0 << 1;
    }
    void pageBreak() {
        T_RecordCanvas canvas;
        T_PrintPage page;
        page.Print_Setup(0, 0, 0, 0, false, canvas);
        QCOMPARE(page.Usable_Height(), 2838);
        QFETCH(int, y);
        QFETCH(int, height);
        QTEST(page.Print_NewPageIfNeeded(y, height), "result");
        QTEST(canvas.Pages(), "pages");
        QTEST(page.Page_Count(), "pages");
    }

    // Rows 3, 5 ... are shaded; a title row has no frame, no row line and no column lines.
    void tableGrid_data() {
        QTest::addColumn<RTable>("table");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("rects");
        QTest::addColumn<int>("lines");
        // 600 dpi: line 42 units (100 px), width 10 chars = 550 px = 229 units (549 px).
        QTest::newRow("title and header")
            << Table(2, true) << 84 << QStringList{u"R 0,202-549,303 2"_s} << 1;
        // Title plus three rows is 4·42 = 168 units; the third row spans 84–126 units, 303–404 px,
        // and the lines are one column line plus two row lines inside the frame.
        QTest::newRow("third row shaded")
            << Table(4, true) << 168
            << QStringList{u"R 0,303-549,404 0 #c0c0c0"_s, u"R 0,202-549,505 2"_s} << 3;
        // Without a title the frame starts at row 0, 102 px; rows 3 and 5 are shaded, and four row
        // lines plus one column line make 5.
        QTest::newRow("five rows, no title")
            << Table(5, false) << 210
            << QStringList{u"R 0,303-549,404 0 #c0c0c0"_s, u"R 0,505-549,606 0 #c0c0c0"_s,
                           u"R 0,102-549,606 2"_s}
            << 5;
        // A lone row gives the widths itself.
        QTest::newRow("one row") << Table(1, false) << 42 << QStringList{u"R 0,102-549,202 2"_s}
                                 << 1;
    }
    void tableGrid() {
        T_RecordCanvas canvas;
        T_PrintPage page;
        page.Print_Setup(0, 0, 0, 0, false, canvas);
        QFETCH(RTable, table);
        // With false the table is only measured: it returns the 229-unit width and draws nothing,
        // as the empty call list confirms.
        QCOMPARE(page.Print_DrawTable(0, 0, table, false).Width, 229);
        QVERIFY(canvas.Calls().empty());
        const TPrintSize size = page.Print_DrawTable(0, 0, table, true);
        QTEST(size.Height, "height");
        QTEST(Calls_Of(u'R', canvas), "rects");
        QTEST(static_cast<int>(Calls_Of(u'L', canvas).size()), "lines");
        // Shading comes before any text.
        const QStringList dump = canvas.Dump();
        // Locates the first text call; no shading fill may come after it, so no fill is painted
        // over a text already drawn.
        const auto text = std::find_if(dump.begin(), dump.end(),
                                       [](const QString& c) { return c.startsWith(u"T "); });
        QVERIFY(std::none_of(text, dump.end(),
                             [](const QString& c) { return c.endsWith(u"#c0c0c0"); }));
    }

    // Cell texts start a quarter character into their cell and sit on the row's bottom; a
    // text longer than its cell is not cut.
    void cellTexts() {
        T_RecordCanvas canvas;
        T_PrintPage page;
        page.Print_Setup(0, 0, 0, 0, false, canvas);
        RTable t;
        Print_AddCell(t, 2, QStringLiteral("№"), fsBold, true);
        Print_AddCell(t, 3, QStringLiteral("Режим"), fsBold, false);
        Print_AddCell(t, 2, QStringLiteral("17"), 0, true);
        Print_AddCell(t, 3, QStringLiteral("очень длинный текст"), fsBold | fsUnderline, false);
        // The table starts at 100,50: the first row's bottom is 50 + 42 = 92 units, 102 + 220.8 →
        // 322 px, and the second row's bottom, 134, gives 423.
        page.Print_DrawTable(100, 50, t, true);
        // x: 100 + 23/4 = 105.75 -> 106 units = 254 px; second cell 100 + 46 + 5.75 -> 152.
        QCOMPARE(Calls_Of(u'T', canvas),
                 (QStringList{u"T 254,322 №"_s + u" {b}"_s, u"T 364,322 Режим {b}"_s,
                              u"T 254,423 17"_s, u"T 364,423 очень длинный текст {bu}"_s}));
        // The column line at 2 characters, from the grid's top to one unit above its bottom.
        QVERIFY(canvas.Dump().contains(u"L 350,222-350,421 2"_s));
    }

    void textAlignmentAndFont() {
        T_RecordCanvas canvas;
        T_PrintPage page;
        page.Print_Setup(0, 0, 0, 0, false, canvas);
        // With the last argument false the text is recorded with ">" before it; x 1000 gives 2400
        // px and y 100 gives 102 + 240 = 342.
        page.Print_Text(true, 1000, 100, QStringLiteral("справа"), fsItalic, 14,
                        QStringLiteral("Arial"), false);
        QCOMPARE(canvas.Font(), QStringLiteral("Arial 14"));
        // A call without font arguments leaves the canvas font as it was, so Arial 14 stays.
        page.Print_Text(true, 0, 0, QStringLiteral("слева"), 0);
        QCOMPARE(canvas.Font(), QStringLiteral("Arial 14"));
        // A false first argument draws nothing, which is why the dump ends with the second text.
        page.Print_Text(false, 0, 0, QStringLiteral("нет"), 0);
        QCOMPARE(canvas.Dump(), (QStringList{u"T 2400,342 >справа {i}"_s, u"T 0,102 слева"_s}));
    }

    void linesKeepTheirPen() {
        T_RecordCanvas canvas;
        T_PrintPage page;
        page.Print_Setup(0, 0, 0, 0, false, canvas);
        // 10 units are 24 px at scale 24, and y 0 lands on the 102 px origin.
        page.Print_Line(true, 0, 0, 10, 0, 3);
        // Width 0 records the previous pen width, 3, for this second line as well.
        page.Print_Line(true, 0, 0, 10, 0, 0);
        page.Print_Rect(true, 0, 0, 10, 10, 0, Qt::SolidLine, clNoFill);
        QCOMPARE(canvas.Dump(), (QStringList{u"L 0,102-24,102 3"_s, u"L 0,102-24,102 3"_s,
                                             u"R 0,102-24,126 0"_s}));
    }
};

QTEST_GUILESS_MAIN(TstPrintEngine)
#include "tst_printengine.moc"
