#include "placerow.h"
#include "unit_setcolor.h"
#include "updown.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// One row of a page: frame, caption, edit 60 x 22, up-down, unit.
struct TRow {
    QWidget Parent;
    QLabel* Frame = new QLabel(&Parent);
    QLabel* Before =
        new QLabel(QStringLiteral("Период опроса баланса SIM-карты №1 (0..48) "), &Parent);
    QLabel* After = new QLabel(QStringLiteral("  час."), &Parent);
    QLineEdit* Edit = new QLineEdit(&Parent);
    TUpDown* UpDown = new TUpDown(&Parent);

    TRow() {
        Parent.resize(600, 400);
        Frame->resize(10, 30);
        Edit->resize(60, 22);
        UpDown->resize(17, 10);
    }
    int Right_Edge() const { return After->geometry().right() + 1; }
};

} // namespace

class TstPlaceRow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A right-aligned row: exactly -Width wide, the caption takes the slack.
    void negative_width_fills_the_row_exactly() {
        TRow row;
        const int height =
            Place_Row(10, 20, -400, row.Frame, row.Before, row.After, row.Edit, row.UpDown);
        QCOMPARE(height, 22);
        QCOMPARE(row.Before->x(), 10);
        QCOMPARE(row.Before->width(), 400 - 60 - 17 - Caption_Width(row.After));
        QCOMPARE(row.Edit->geometry(), QRect(row.Before->geometry().right() + 1, 20, 60, 22));
        QCOMPARE(row.UpDown->geometry(), QRect(row.Edit->geometry().right() + 1, 20, 17, 22));
        QCOMPARE(row.After->x(), row.UpDown->geometry().right() + 1);
        QCOMPARE(row.Right_Edge(), 10 + 400);
        QCOMPARE(row.Frame->geometry(), QRect(10, 20, 400, 22));
    }

    void negative_top_gives_the_bottom_edge() {
        TRow row;
        QCOMPARE(Place_Row(10, -100, -400, row.Frame, row.Before, row.After, row.Edit, row.UpDown),
                 22);
        QCOMPARE(row.Edit->y(), 78);
        QCOMPARE(row.Edit->geometry().bottom() + 1, 100);
        QCOMPARE(row.Frame->y(), 78);
    }

    // Width 0: captions as wide as their text, the frame as wide as the row.
    void zero_width_gives_the_natural_width() {
        TRow row;
        Place_Row(5, 0, 0, row.Frame, row.Before, row.After, row.Edit, row.UpDown);
        const int natural = Caption_Width(row.Before) + 60 + 17 + Caption_Width(row.After);
        QCOMPARE(row.Before->width(), Caption_Width(row.Before));
        QCOMPARE(row.After->width(), Caption_Width(row.After));
        QCOMPARE(row.Right_Edge(), 5 + natural);
        QCOMPARE(row.Frame->geometry(), QRect(5, 0, natural, 22));
    }

    // A positive width leaves the captions at their text width; only the frame takes it.
    void positive_width_sizes_only_the_frame() {
        TRow row;
        Place_Row(10, 5, 500, row.Frame, row.Before, nullptr, row.Edit, nullptr);
        QCOMPARE(row.Before->width(), Caption_Width(row.Before));
        QCOMPARE(row.Edit->width(), 60);
        QCOMPARE(row.Frame->geometry(), QRect(10, 5, 500, 22));
    }

    void captions_centred_on_the_row() {
        TRow row;
        row.Edit->resize(60, 40);
        Place_Row(10, 20, -400, nullptr, row.Before, row.After, row.Edit, nullptr);
        const int labelHeight = row.Before->height();
        QCOMPARE(row.Before->y(), 20 + (40 - labelHeight) / 2);
        QCOMPARE(row.After->y(), row.Before->y());
    }

    void edit_alone_takes_the_width() {
        TRow row;
        QCOMPARE(Place_Row(10, 5, 300, nullptr, nullptr, nullptr, row.Edit, nullptr), 22);
        QCOMPARE(row.Edit->geometry(), QRect(10, 5, 300, 22));
    }

    void height_from_frame_or_nothing() {
        TRow row;
        QCOMPARE(Place_Row(10, 5, 200, row.Frame, row.Before, nullptr, nullptr, nullptr), 30);
        QCOMPARE(row.Frame->geometry(), QRect(10, 5, 200, 30));
        QCOMPARE(Place_Row(10, 5, 200, nullptr, row.Before, nullptr, nullptr, nullptr), 0);
    }

    // Every label names the edit, shows the button face, and the frame lies behind the row.
    void labels_name_the_edit() {
        TRow row;
        auto* frame = new QLabel(&row.Parent); // made last, so on top until placed
        frame->resize(10, 30);
        Place_Row(10, 20, -400, frame, row.Before, row.After, row.Edit, row.UpDown);
        for (const QLabel* label : {frame, row.Before, row.After}) {
            QCOMPARE(label->buddy(), row.Edit);
            QCOMPARE(label->palette().color(QPalette::Window),
                     Unit_SetColor::To_QColor(clBtnFace, label->palette()));
        }
        QCOMPARE(row.Parent.children().first(), frame);
    }

    // The status line is laid out like an edit but is no control to focus.
    void a_label_as_edit_is_not_named() {
        TRow row;
        auto* status = new QLabel(QStringLiteral("Конфигурация"), &row.Parent);
        status->resize(100, 20);
        Place_Row(10, 0, -300, row.Frame, row.Before, nullptr, status, nullptr);
        QCOMPARE(row.Before->buddy(), nullptr);
        QCOMPARE(row.Frame->buddy(), nullptr);
    }

    void group_contract_data() {
        QTest::addColumn<int>("parentWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        QTest::newRow("centred") << 600 << 400 << 100;
        QTest::newRow("odd slack rounds down") << 601 << 400 << 100;
        // Wider than its parent: the division rounds towards zero.
        QTest::newRow("wider than the parent") << 300 << 401 << -50;
    }

    void group_contract() {
        QFETCH(int, parentWidth);
        QFETCH(int, width);
        QFETCH(int, left);
        QWidget page;
        page.resize(parentWidth, 500);
        auto* group = new QWidget(&page);
        group->hide();
        int given = -1;
        const int height = Build_Group(group, true, 25, width, [&given](int clientWidth) {
            given = clientWidth;
            return 77;
        });
        QCOMPARE(height, 77);
        QCOMPARE(given, width);
        QCOMPARE(group->geometry(), QRect(left, 25, width, 77));
        QVERIFY(!group->isHidden());
        bool laid = false;
        QCOMPARE(Build_Group(group, false, 25, width, [&laid](int) { return laid = true, 1; }), 0);
        QVERIFY(group->isHidden());
        QVERIFY(!laid);
    }
};

QTEST_MAIN(TstPlaceRow)
#include "tst_placerow.moc"
