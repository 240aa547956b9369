/*
 * Qt Test cases for focus behaviour on a page: the focused control and its row's caption and frame
 * turn yellow, caption clicks move the focus, a secret edit is readable only while edited, and
 * each page brings back its last focused control when shown again. TPage builds one page, places
 * its rows with Place_Row and registers the page with its own TFocusTracker. TWindow puts two such
 * pages in tabs above an outside edit. Each test builds a fresh TWindow and waits for it to become
 * active before sending focus, key or mouse input.
 */
#include "bitbtn.h"
#include "focus.h"
#include "placerow.h"
#include "testlit.h"
#include "unit_setcolor.h"
#include "updown.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The highlight colour every test expects on the focused control and on the caption and frame of
// its row.
const QColor Yellow(255, 255, 0);

// Reads the palette colour for the role Unit_SetColor reports for the widget; with no role it
// returns an invalid QColor, which never compares equal to Yellow.
QColor Back(const QWidget* w) {
    const auto role = Unit_SetColor::Color_Role(w);
    return role ? w->palette().color(*role) : QColor();
}

// Dereferences Normal_Color without a check, so each widget passed here is expected to have a
// designed colour.
QColor Normal(const QWidget* w) {
    return Unit_SetColor::To_QColor(*Unit_SetColor::Normal_Color(w), w->palette());
}

// One page with two labelled rows, a check box with a label that ticks it, a radio pair,
// a secret edit, a label naming nothing and a captioned button.
struct TPage {
    QWidget* Page;
    QLabel* Frame1;
    QLabel* Label1;
    QLineEdit* Edit1;
    TUpDown* UpDown1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Loose;
    QLabel* CheckLabel;
    QCheckBox* Check;
    QRadioButton* Radio1;
    QRadioButton* Radio2;
    QLineEdit* Secret;
    TBitBtn* Button;
    TBitBtn* Plain;
    // Made with Restore_On_Show, which pageShownAgainRefocuses and
    // forgottenWhenItCannotTakeTheFocus depend on.
    TFocusTracker* Tracker;

    // Every widget is a child of Page, and the members are initialised in declaration order, so
    // Page exists before the others take it as their parent.
    explicit TPage(QWidget* parent)
        : Page(new QWidget(parent)), Frame1(new QLabel(Page)),
          Label1(new QLabel(QStringLiteral("Период (0..48) "), Page)), Edit1(new QLineEdit(Page)),
          UpDown1(new TUpDown(Page)), Label2(new QLabel(QStringLiteral("Порог "), Page)),
          Edit2(new QLineEdit(Page)), Loose(new QLabel(QStringLiteral("Заголовок"), Page)),
          CheckLabel(new QLabel(QStringLiteral("Внешний зуммер включен"), Page)),
          Check(new QCheckBox(Page)), Radio1(new QRadioButton(Page)),
          Radio2(new QRadioButton(Page)), Secret(new QLineEdit(Page)),
          Button(new TBitBtn(QStringLiteral("x"), Page)), Plain(new TBitBtn(Page)),
          Tracker(new TFocusTracker(Page, TFocusTracker::TSlot::Restore_On_Show)) {
        // Frame1, Edit1 and Edit2 are sized before Place_Row lays out their rows.
        Frame1->resize(10, 22);
        Edit1->resize(60, 22);
        Edit2->resize(60, 22);
        // Ties the up-down to Edit1, so a press on its arrow is expected to focus Edit1 and turn
        // it yellow.
        UpDown1->Set_Associate(Edit1);
        // The rows stand 30 pixels apart at y 10, 40 and 70. Only the first row gets a frame,
        // which the click test aims at beside the caption.
        Place_Row(10, 10, -300, Frame1, Label1, nullptr, Edit1, UpDown1);
        Place_Row(10, 40, -300, nullptr, Label2, nullptr, Edit2, nullptr);
        Place_Row(10, 70, 0, nullptr, CheckLabel, nullptr, Check, nullptr);
        Loose->move(10, 100);
        Radio1->move(10, 130);
        Radio2->move(60, 130);
        Secret->move(10, 160);
        Button->setGeometry(10, 190, 120, 30);
        Button->Set_Tag(1);
        Plain->setGeometry(140, 190, 120, 30);
        Plain->setText(QStringLiteral("Как есть"));
        // Clicking CheckLabel runs this toggle first and then focuses Check, as
        // labelActionThenFocus asserts.
        Focus::Set_Label_Action(CheckLabel, [this] { Check->toggle(); });
        // Only widgets on this page are tracked, so each tab keeps its own last focused control.
        Tracker->Watch_Children(Page);
        Tracker->Watch_Secret(Secret);
    }
};

// A window with two tabs, each a page.
struct TWindow {
    // Declared first, so Tabs and Outside can take &Window as their parent. A and B start without
    // a parent; addTab reparents their pages under Tabs, so destroying Window deletes them.
    QWidget Window;
    QTabWidget* Tabs = new QTabWidget(&Window);
    QLineEdit* Outside = new QLineEdit(&Window);
    TPage A{nullptr};
    TPage B{nullptr};

    TWindow() {
        auto* layout = new QVBoxLayout(&Window);
        layout->addWidget(Tabs);
        layout->addWidget(Outside);
        Tabs->addTab(A.Page, QStringLiteral("A"));
        Tabs->addTab(B.Page, QStringLiteral("B"));
        Window.resize(500, 400);
    }
    // Focus events need an active window, so every test fails at once if activation times out.
    bool Show() {
        Window.show();
        QApplication::setActiveWindow(&Window);
        return QTest::qWaitForWindowActive(&Window);
    }
};

} // namespace

class TstFocus final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Tabbing from one labelled edit to the next moves the yellow with the focus.
    void focusLookFollowsTheFocus() {
        TWindow w;
        QVERIFY(w.Show());
        TPage& p = w.A;
        p.Edit1->setFocus();
        QTRY_VERIFY(p.Edit1->hasFocus());
        // Focusing Edit1 lights its whole row: the edit, its caption and the frame behind it.
        for (const QWidget* yellow :
             std::initializer_list<const QWidget*>{p.Edit1, p.Label1, p.Frame1})
            QCOMPARE(Back(yellow), Yellow);
        QCOMPARE(Back(p.Label2), Normal(p.Label2));
        // Fixes the chain so that Tab lands on Edit2 and not on UpDown1, which was created between
        // the two edits.
        QWidget::setTabOrder(p.Edit1, p.Edit2);
        QTest::keyClick(p.Edit1, Qt::Key_Tab);
        QTRY_VERIFY(p.Edit2->hasFocus());
        QCOMPARE(Back(p.Edit2), Yellow);
        QCOMPARE(Back(p.Label2), Yellow);
        // Saves a screenshot of the focused row next to the test binary; a failed save fails the
        // test.
        QVERIFY(w.Window.grab().save(QDir(QCoreApplication::applicationDirPath())
                                         .filePath(QStringLiteral("focused_row.png"))));
        for (const QWidget* normal :
             std::initializer_list<const QWidget*>{p.Edit1, p.Label1, p.Frame1})
            QCOMPARE(Back(normal), Normal(normal));
        // Loose names no control, so focus elsewhere on the page never lights it.
        QVERIFY(Back(p.Loose) != Yellow);
        p.Check->setFocus();
        // The highlight follows the focus-change event, so the colour is polled rather than read
        // once.
        QTRY_COMPARE(Back(p.Check), Yellow);
        QCOMPARE(Back(p.CheckLabel), Yellow);
        QCOMPARE(Back(p.Edit2), Normal(p.Edit2));
    }

    // A label click focuses its control; a label that names nothing does nothing.
    void labelClicksFocusTheirControl() {
        TWindow w;
        QVERIFY(w.Show());
        TPage& p = w.A;
        p.Edit2->setFocus();
        QTest::mouseClick(p.Label1, Qt::LeftButton);
        QVERIFY(p.Edit1->hasFocus());
        QTest::mouseClick(p.Label2, Qt::LeftButton);
        QVERIFY(p.Edit2->hasFocus());
        // The frame behind the row catches a click beside the caption.
        QTest::mouseClick(p.Frame1, Qt::LeftButton, {}, QPoint(p.Frame1->width() - 2, 1));
        QVERIFY(p.Edit1->hasFocus());
        QTest::mouseClick(p.Loose, Qt::LeftButton);
        QVERIFY(p.Edit1->hasFocus());
        // A disabled target, and after that a hidden one, leaves the focus where it was, on Edit1.
        p.Edit2->setEnabled(false);
        QTest::mouseClick(p.Label2, Qt::LeftButton);
        QVERIFY(p.Edit1->hasFocus());
        p.Edit2->setEnabled(true);
        p.Edit2->hide();
        QTest::mouseClick(p.Label2, Qt::LeftButton);
        QVERIFY(p.Edit1->hasFocus());
    }

    // A label with its own action runs it first, then focuses its control.
    void labelActionThenFocus() {
        TWindow w;
        QVERIFY(w.Show());
        TPage& p = w.A;
        QVERIFY(!p.Check->isChecked());
        QTest::mouseClick(p.CheckLabel, Qt::LeftButton);
        QVERIFY(p.Check->isChecked());
        QVERIFY(p.Check->hasFocus());
    }

    void updownPressFocusesItsEdit() {
        TWindow w;
        QVERIFY(w.Show());
        TPage& p = w.A;
        p.Edit2->setFocus();
        // The arrow is whatever child widget sits at (2,2); the QVERIFY stops the test if there is
        // none.
        QWidget* arrow = p.UpDown1->childAt(2, 2);
        QVERIFY(arrow);
        QTest::mouseClick(arrow, Qt::LeftButton);
        QVERIFY(p.Edit1->hasFocus());
        QCOMPARE(Back(p.Edit1), Yellow);
    }

    void secretReadableOnlyWhileEdited() {
        TWindow w;
        QVERIFY(w.Show());
        TPage& p = w.A;
        QCOMPARE(p.Secret->echoMode(), QLineEdit::Password);
        p.Secret->setFocus();
        // Focusing the secret edit switches it to Normal echo, and leaving it restores Password.
        QTRY_COMPARE(p.Secret->echoMode(), QLineEdit::Normal);
        p.Edit1->setFocus();
        QTRY_COMPARE(p.Secret->echoMode(), QLineEdit::Password);
    }

    // Showing a page again focuses the control last used on it.
    void pageShownAgainRefocuses() {
        TWindow w;
        QVERIFY(w.Show());
        w.A.Edit2->setFocus();
        QTRY_COMPARE(w.A.Tracker->Last(), w.A.Edit2);
        // Each page stores its own last control, so switching tabs back and forth refocuses Edit2
        // on A and Edit1 on B.
        w.Tabs->setCurrentIndex(1);
        w.B.Edit1->setFocus();
        QTRY_COMPARE(w.B.Tracker->Last(), w.B.Edit1);
        w.Tabs->setCurrentIndex(0);
        QVERIFY(w.A.Edit2->hasFocus());
        w.Tabs->setCurrentIndex(1);
        QVERIFY(w.B.Edit1->hasFocus());
    }

    void forgottenWhenItCannotTakeTheFocus_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("hidden") << 0;
        QTest::newRow("disabled") << 1;
        QTest::newRow("radio button no longer ticked") << 2;
    }

    void forgottenWhenItCannotTakeTheFocus() {
        QFETCH(int, how);
        TWindow w;
        QVERIFY(w.Show());
        // The radio case remembers Radio1; the cast gives both branches of the conditional the
        // same type.
        QWidget* last = how == 2 ? static_cast<QWidget*>(w.A.Radio1) : w.A.Edit2;
        last->setFocus();
        QTRY_COMPARE(w.A.Tracker->Last(), last);
        // The change is made while page A is hidden behind tab B, so the tracker meets it only
        // when A is shown again.
        w.Tabs->setCurrentIndex(1);
        if (how == 0) last->hide();
        if (how == 1) last->setEnabled(false);
        if (how == 2) w.A.Radio2->setChecked(true);
        // Outside holds the focus, so the test can see that showing A no longer takes it.
        w.Outside->setFocus();
        w.Tabs->setCurrentIndex(0);
        QCOMPARE(w.A.Tracker->Last(), nullptr);
        QVERIFY(w.Outside->hasFocus());
        // Leaving from inside the other page does not bring the forgotten control back.
        if (how != 2) return;
        w.A.Radio1->setFocus();
        // Checking Radio2 unchecks Radio1, so Radio1 must not get the focus back even after
        // leaving through page B.
        w.A.Radio2->setChecked(true);
        QVERIFY(!w.A.Radio1->isChecked());
        w.Tabs->setCurrentIndex(1);
        w.B.Edit1->setFocus();
        w.Tabs->setCurrentIndex(0);
        QVERIFY(!w.A.Radio1->hasFocus());
    }

    // A captioned button paints its face yellow while focused; tag 0 is left as designed.
    void captionedButtons() {
        TWindow w;
        QVERIFY(w.Show());
        TPage& p = w.A;
        p.Button->setFocus();
        // Once focused, the button with tag 1 gets a glyph and its caption "x" is replaced.
        QTRY_VERIFY(p.Button->Has_Glyph());
        QCOMPARE(p.Button->palette().color(QPalette::Button), Yellow);
        QCOMPARE(p.Button->text(), QStringLiteral("Открыть"));
        p.Plain->setFocus();
        // When the focus leaves, the face returns to clBtnFace.
        QTRY_COMPARE(p.Button->palette().color(QPalette::Button),
                     Unit_SetColor::To_QColor(clBtnFace));
        // Plain is never given a tag, and it keeps the text it was given with no glyph.
        QVERIFY(!p.Plain->Has_Glyph());
        QCOMPARE(p.Plain->text(), QStringLiteral("Как есть"));
    }

    // A digits field of a page: typed and pasted text keep only digits; Tab still moves on.
    void pageEditInputClass() {
        TWindow w;
        QVERIFY(w.Show());
        TPage& p = w.A;
        // With the digits class the "-" is dropped when typed, and the paste of "3-4 5" adds only
        // "345" at the cursor, giving "12345".
        TestLit::Set_Input_Class(p.Edit1, TestLit::TInputClass::Digital);
        p.Edit1->setFocus();
        QTest::keyClicks(p.Edit1, QStringLiteral("1-2"));
        QCOMPARE(p.Edit1->text(), QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("3-4 5"));
        p.Edit1->paste();
        QCOMPARE(p.Edit1->text(), QStringLiteral("12345"));
        QWidget::setTabOrder(p.Edit1, p.Edit2);
        QTest::keyClick(p.Edit1, Qt::Key_Tab);
        QTRY_VERIFY(p.Edit2->hasFocus());
    }
};

// QTEST_MAIN creates a full QApplication, which these widget tests need.
QTEST_MAIN(TstFocus)
#include "tst_focus.moc"
