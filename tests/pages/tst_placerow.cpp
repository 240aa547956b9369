/*
 * Tests the layout of one page row and of its group. Place_Row puts a frame, a caption, an edit,
 * an up-down and a unit in one row at a given left and top, and the sign of its width picks the
 * mode: negative right-aligns the row to exactly that width, zero uses the natural width, positive
 * sizes only the frame. A negative top gives the bottom edge instead. Build_Group centres a group
 * in its parent and takes its height from a callback. The kit's Edit_Row, Combo_Row, Track_Row and
 * Check_Row make named widgets, and TRowStack stacks the rows that are shown.
 */
#include "help.h"
#include "placerow.h"
#include "testlit.h"
#include "unit_setcolor.h"
#include "updown.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// One row of a page: frame, caption, edit 60 x 22, up-down, unit.
struct TRow {
    // Owns every widget of the row through its parent pointer, so they all go when the row leaves
    // scope.
    QWidget Parent;
    // Made first, so it is the parent's first child; that is the order labelsNameTheEdit then
    // checks after placing.
    QLabel* Frame = new QLabel(&Parent);
    QLabel* Before =
        new QLabel(QStringLiteral("Период опроса баланса SIM-карты №1 (0..48) "), &Parent);
    QLabel* After = new QLabel(QStringLiteral("  час."), &Parent);
    QLineEdit* Edit = new QLineEdit(&Parent);
    TUpDown* UpDown = new TUpDown(&Parent);

    // The frame's height of 30 is the one heightFromFrameOrNothing falls back on. The edit's 60 x
    // 22 sets the row height to 22. The up-down's height of 10 is later stretched to the edit's
    // 22.
    TRow() {
        Parent.resize(600, 400);
        Frame->resize(10, 30);
        Edit->resize(60, 22);
        UpDown->resize(17, 10);
    }
    // geometry().right() is the last pixel, inclusive, so adding 1 gives the exclusive right edge
    // that the tests compare with left plus width.
    int Right_Edge() const { return After->geometry().right() + 1; }
};

} // namespace

using namespace Qt::StringLiterals;

// Each private slot is one QtTest case, run in declaration order; a _data slot supplies the rows
// for the slot of the same name.
class TstPlaceRow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A right-aligned row: exactly -Width wide, the caption takes the slack.
    void negativeWidthFillsTheRowExactly() {
        // Width -400 at left 10: the edit (60), up-down (17) and unit keep their sizes, the
        // caption gets the rest, and the result is the edit's height of 22.
        TRow row;
        const int height =
            Place_Row(10, 20, -400, row.Frame, row.Before, row.After, row.Edit, row.UpDown);
        QCOMPARE(height, 22);
        QCOMPARE(row.Before->x(), 10);
        QCOMPARE(row.Before->width(), 400 - 60 - 17 - Caption_Width(row.After));
        QCOMPARE(row.Edit->geometry(), QRect(row.Before->geometry().right() + 1, 20, 60, 22));
        // The up-down is stretched from its own height of 10 to the edit's 22, and it sits flush
        // after the edit.
        QCOMPARE(row.UpDown->geometry(), QRect(row.Edit->geometry().right() + 1, 20, 17, 22));
        QCOMPARE(row.After->x(), row.UpDown->geometry().right() + 1);
        QCOMPARE(row.Right_Edge(), 10 + 400);
        QCOMPARE(row.Frame->geometry(), QRect(10, 20, 400, 22));
    }

    void negativeTopGivesTheBottomEdge() {
        TRow row;
        // Top -100 puts the bottom at 100, so the edit and frame start at y 100 - 22 = 78.
        QCOMPARE(Place_Row(10, -100, -400, row.Frame, row.Before, row.After, row.Edit, row.UpDown),
                 22);
        QCOMPARE(row.Edit->y(), 78);
        QCOMPARE(row.Edit->geometry().bottom() + 1, 100);
        QCOMPARE(row.Frame->y(), 78);
    }

    // Width 0: captions as wide as their text, the frame as wide as the row.
    void zeroWidthGivesTheNaturalWidth() {
        TRow row;
        Place_Row(5, 0, 0, row.Frame, row.Before, row.After, row.Edit, row.UpDown);
        // The natural width is the text width of both captions plus 60 for the edit and 17 for the
        // up-down.
        const int natural = Caption_Width(row.Before) + 60 + 17 + Caption_Width(row.After);
        QCOMPARE(row.Before->width(), Caption_Width(row.Before));
        QCOMPARE(row.After->width(), Caption_Width(row.After));
        QCOMPARE(row.Right_Edge(), 5 + natural);
        QCOMPARE(row.Frame->geometry(), QRect(5, 0, natural, 22));
    }

    // A positive width leaves the captions at their text width; only the frame takes it.
    void positiveWidthSizesOnlyTheFrame() {
        TRow row;
        // A null unit and a null up-down are accepted; the 500 goes to the frame while the edit
        // keeps its 60.
        Place_Row(10, 5, 500, row.Frame, row.Before, nullptr, row.Edit, nullptr);
        QCOMPARE(row.Before->width(), Caption_Width(row.Before));
        QCOMPARE(row.Edit->width(), 60);
        QCOMPARE(row.Frame->geometry(), QRect(10, 5, 500, 22));
    }

    void captionsCentredOnTheRow() {
        TRow row;
        row.Edit->resize(60, 40);
        // With a 40 high edit, the labels are centred with integer division: y = 20 + (40 - label
        // height) / 2.
        Place_Row(10, 20, -400, nullptr, row.Before, row.After, row.Edit, nullptr);
        const int labelHeight = row.Before->height();
        QCOMPARE(row.Before->y(), 20 + (40 - labelHeight) / 2);
        QCOMPARE(row.After->y(), row.Before->y());
    }

    void editAloneTakesTheWidth() {
        TRow row;
        // With no captions, a positive width stretches the edit itself to 300, unlike
        // positiveWidthSizesOnlyTheFrame.
        QCOMPARE(Place_Row(10, 5, 300, nullptr, nullptr, nullptr, row.Edit, nullptr), 22);
        QCOMPARE(row.Edit->geometry(), QRect(10, 5, 300, 22));
    }

    void heightFromFrameOrNothing() {
        TRow row;
        // Without an edit the row height comes from the frame (30); with neither frame nor edit
        // the result is 0.
        QCOMPARE(Place_Row(10, 5, 200, row.Frame, row.Before, nullptr, nullptr, nullptr), 30);
        QCOMPARE(row.Frame->geometry(), QRect(10, 5, 200, 30));
        QCOMPARE(Place_Row(10, 5, 200, nullptr, row.Before, nullptr, nullptr, nullptr), 0);
    }

    // Every label names the edit, shows the button face, and the frame lies behind the row.
    void labelsNameTheEdit() {
        TRow row;
        // Created after the edit, so it sits above the row in stacking order until Place_Row
        // lowers it.
        auto* frame = new QLabel(&row.Parent); // made last, so on top until placed
        frame->resize(10, 30);
        Place_Row(10, 20, -400, frame, row.Before, row.After, row.Edit, row.UpDown);
        for (const QLabel* label : {frame, row.Before, row.After}) {
            QCOMPARE(label->buddy(), row.Edit);
            QCOMPARE(label->palette().color(QPalette::Window),
                     Unit_SetColor::To_QColor(clBtnFace, label->palette()));
        }
        // Being first among the parent's children means the frame was lowered behind the other
        // widgets of the row.
        QCOMPARE(row.Parent.children().first(), frame);
    }

    // The status line is laid out like an edit but is no control to focus.
    void aLabelAsEditIsNotNamed() {
        TRow row;
        // A QLabel in the edit slot is laid out like an edit, but no label takes it as buddy.
        auto* status = new QLabel(QStringLiteral("Конфигурация"), &row.Parent);
        status->resize(100, 20);
        Place_Row(10, 0, -300, row.Frame, row.Before, nullptr, status, nullptr);
        QCOMPARE(row.Before->buddy(), nullptr);
        QCOMPARE(row.Frame->buddy(), nullptr);
    }

    void groupContract_data() {
        QTest::addColumn<int>("parentWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        // Left is (parent width - width) / 2: (600 - 400) / 2 = 100; for 601, 201 / 2 still gives
        // 100.
        QTest::newRow("centred") << 600 << 400 << 100;
        QTest::newRow("odd slack rounds down") << 601 << 400 << 100;
        // Wider than its parent: the division rounds towards zero.
        QTest::newRow("wider than the parent") << 300 << 401 << -50;
    }

    void groupContract() {
        QFETCH(int, parentWidth);
        QFETCH(int, width);
        QFETCH(int, left);
        QWidget page;
        page.resize(parentWidth, 500);
        auto* group = new QWidget(&page);
        group->hide();
        int given = -1;
        // The callback receives the group's width as the client width, and its return value
        // becomes both the group height and the result.
        const int height = Build_Group(group, true, 25, width, [&given](int clientWidth) {
            given = clientWidth;
            return 77;
        });
        QCOMPARE(height, 77);
        QCOMPARE(given, width);
        QCOMPARE(group->geometry(), QRect(left, 25, width, 77));
        QVERIFY(!group->isHidden());
        bool laid = false;
        // With false, the callback must not run, the group is hidden and the result is 0; the
        // comma expression would return 1 had it run.
        QCOMPARE(Build_Group(group, false, 25, width, [&laid](int) { return laid = true, 1; }), 0);
        QVERIFY(group->isHidden());
        QVERIFY(!laid);
    }

    // One call makes the widgets of a row with the design's names, input class, length and
    // help; the kit's Place_Row lays them out as the plain one does.
    void editRowNamesItsWidgets() {
        QWidget parent;
        // One stem gives all the names: E_ for the edit, UD_ for the up-down, and L_stem_0, _1 and
        // _2 for the frame, caption and unit.
        const TEditRow row = Edit_Row(&parent, "Common_BalanceDelay1",
                                      {.Caption = u"Период опроса (0..48) "_s,
                                       .Unit = u"  час."_s,
                                       .Help = 109,
                                       .UpDown = true});
        QCOMPARE(parent.findChild<QLineEdit*>(u"E_Common_BalanceDelay1"_s), row.Edit);
        QCOMPARE(parent.findChild<TUpDown*>(u"UD_Common_BalanceDelay1"_s), row.UpDown);
        QCOMPARE(parent.findChild<QLabel*>(u"L_Common_BalanceDelay1_0"_s), row.Frame);
        QCOMPARE(parent.findChild<QLabel*>(u"L_Common_BalanceDelay1_1"_s), row.Caption);
        QCOMPARE(parent.findChild<QLabel*>(u"L_Common_BalanceDelay1_2"_s), row.Unit);
        QCOMPARE(row.Unit->text(), u"  час."_s);
        QCOMPARE(TestLit::Max_Length(row.Edit), 2);
        QCOMPARE(row.UpDown->Associate(), row.Edit);
        QCOMPARE(row.UpDown->height(), row.Edit->height());
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 row.Edit, row.UpDown, row.Frame, row.Caption, row.Unit})
            QCOMPARE(Help::Help_Context(w), 109);
        for (const QLabel* label : {row.Frame, row.Caption, row.Unit})
            QCOMPARE(label->buddy(), row.Edit);
        // Only digits are kept, so typing "a1-2" leaves "12".
        QTest::keyClicks(row.Edit, u"a1-2"_s);
        QCOMPARE(row.Edit->text(), u"12"_s);
        // The TEditRow overload returns the edit's height and right-aligns the row to 10 + 400 =
        // 410.
        QCOMPARE(Place_Row(10, 20, -400, row), row.Edit->height());
        QCOMPARE(row.Unit->geometry().right() + 1, 410);
        QCOMPARE(row.Frame->geometry(), QRect(10, 20, 400, row.Edit->height()));
        QCOMPARE(Natural_Width(row), Caption_Width(row.Caption) + Tail_Width(row));
    }

    // A free-text field takes what the document keeps of a text of its kind: printable
    // characters of the code page, less those that end such a value in the text.
    void textChars_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("refused");
        const QString both = u"aZ09 ,-#+!\"'@Жё№\u20AC\u00A0"_s;
        const QString neither = u"$\t\r\n\x01\x7f\u0098\u0085\u2713"_s;
        // ptStr also refuses '.' and ';', while ptStrPlus takes them; both take the shared set and
        // refuse the rest.
        QTest::newRow("one word") << int(u_DevCommand_Base::ptStr) << both << neither + u".;"_s;
        QTest::newRow("rest of the line")
            << int(u_DevCommand_Base::ptStrPlus) << both + u".;"_s << neither;
    }
    void textChars() {
        QFETCH(int, type);
        QFETCH(QString, taken);
        QFETCH(QString, refused);
        const TestLit::TCharSet chars =
            Text_Chars(static_cast<u_DevCommand_Base::TParamType>(type));
        for (QChar c : taken)
            QVERIFY2(chars.Contains(c), qPrintable(QString(c)));
        // The refused set is mostly unprintable, so a failure reports the code in hex rather than
        // the character.
        for (QChar c : refused)
            QVERIFY2(!chars.Contains(c), qPrintable(QString::number(c.unicode(), 16)));
    }

    void rowsWithoutCaptionUnitOrUpdown() {
        QWidget parent;
        const TEditRow row =
            Edit_Row(&parent, "Common_KEY",
                     {.Input = TestLit::TInputClass::TextSpace, .Max_Length = 32, .Width = 10});
        QVERIFY(row.Caption == nullptr);
        QVERIFY(row.Unit == nullptr);
        QVERIFY(row.UpDown == nullptr);
        QVERIFY(row.Frame != nullptr);
        QCOMPARE(TestLit::Max_Length(row.Edit), 32);
        QVERIFY(row.Edit->width() < row.Edit->fontMetrics().horizontalAdvance(u'0') * 32);
        QTest::keyClicks(row.Edit, u"a b"_s);
        QCOMPARE(row.Edit->text(), u"a b"_s);
    }

    void comboTrackAndCheckRows() {
        QWidget parent;
        const TComboRow combo = Combo_Row(
            &parent, "Mode_SIM_Master",
            {.Caption = u"Основная SIM-карта:"_s, .Help = 214, .Items = {u"1"_s, u"2"_s}});
        QCOMPARE(combo.Edit->objectName(), u"CB_Mode_SIM_Master"_s);
        QCOMPARE(combo.Edit->count(), 2);
        // The combo starts with no item chosen.
        QCOMPARE(combo.Edit->currentIndex(), -1);
        QCOMPARE(combo.Caption->objectName(), u"L_Mode_SIM_Master_1"_s);
        const TTrackRow track =
            Track_Row(&parent, "Mode_Accel", {.Caption = u"Датчик"_s, .Help = 232, .Max = 5});
        QCOMPARE(track.Edit->objectName(), u"TB_Mode_Accel"_s);
        QCOMPARE(track.Edit->maximum(), 5);
        QCOMPARE(track.Unit->objectName(), u"L_Mode_Accel_2"_s);
        const int widest = Caption_Width(track.Unit);
        // The value label keeps the width it had with its earlier text.
        track.Unit->setText(u" (3)"_s); // the value label keeps the room of its longest text
        QCOMPARE(Caption_Width(track.Unit), widest);
        const TCheckRow labelled =
            Check_Row(&parent, "Indic_DutyActive", {.Caption = u"Активна "_s, .Label = true});
        QVERIFY(labelled.Edit->text().isEmpty());
        QCOMPARE(labelled.Caption->text(), u"Активна "_s);
        QCOMPARE(labelled.Caption->buddy(), labelled.Edit);
        const TCheckRow plain = Check_Row(&parent, "Mode_LogEnable", {.Caption = u"LOG"_s});
        QCOMPARE(plain.Edit->text(), u"LOG"_s);
        QVERIFY(plain.Caption == nullptr && plain.Frame == nullptr);
    }

    // A hidden row takes no room; the group is the rows shown plus its margins.
    void stackSkipsHiddenRows() {
        QWidget parent;
        parent.show();
        const TEditRow a = Edit_Row(&parent, "A", {.Caption = u"Первый "_s});
        const TEditRow b = Edit_Row(&parent, "B", {.Caption = u"Второй "_s});
        const TEditRow c = Edit_Row(&parent, "C", {.Caption = u"Третий ряд "_s, .UpDown = true});
        // Width -300 right-aligns each row to 10 + 300 = 310. Rows start at y 20 and follow each
        // other with no gap, and the stack's height adds 30 of margin.
        TRowStack stack(-300);
        stack.Add(a);
        // Passing false hides every widget of the row and takes no vertical room, so c lands
        // directly under a.
        stack.Add(b, false);
        stack.Add(c);
        QVERIFY(b.Edit->isHidden() && b.Caption->isHidden() && b.Frame->isHidden());
        QCOMPARE(a.Edit->y(), 20);
        QCOMPARE(c.Edit->y(), 20 + a.Edit->height());
        QCOMPARE(stack.Height(), a.Edit->height() + c.Edit->height() + 30);
        QCOMPARE(c.UpDown->geometry().right() + 1, 310);
        // Lined up after a caption column instead of right-aligned.
        const int column = Caption_Column(a, c);
        // Column rows put each edit at 10 plus the caption column instead of right-aligning; the
        // column is wider than the widest caption given.
        TRowStack lined = TRowStack::Column(column);
        lined.Add(a);
        lined.Add(c);
        QCOMPARE(a.Edit->x(), 10 + column);
        QCOMPARE(c.Edit->x(), 10 + column);
        QVERIFY(column > Caption_Width(c.Caption));
    }
};

// Makes the application object and runs the slots. The moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(TstPlaceRow)
#include "tst_placerow.moc"
