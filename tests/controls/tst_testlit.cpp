/*
 * Checks the TestLit character filters that limit what a QLineEdit accepts. Input_Class_Chars
 * gives a character set per input class, and Printable_Chars gives the printable set. Filter_Chars
 * and Filter_MaskEdit apply a set to a string or an edit, keeping or dropping its members.
 * Set_Input_Class, Set_Char_Filter and Set_Max_Length attach a filter and a length limit to an
 * edit. The tests check that every way text arrives goes through them, that a limit counts only
 * kept characters, that caret and selection end up right, and that control keys and control
 * characters are handled apart from the set.
 */
#include "testlit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using TestLit::TInputClass;

// Registers the enum as a metatype so it can serve as a QTest data column and be fetched.
Q_DECLARE_METATYPE(TInputClass)

namespace {

// QTest::keyClicks only types Latin-1; other characters go as key events with their text.
void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // ASCII goes through keyClick as a plain character; anything else goes as a click with no
        // key code, carrying only its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The application delivers drop events only inside a real drag, so the test hands the event
// to the edit itself.
class TDropEdit final : public QLineEdit {
public:
    void Drop(const QString& text) {
        QMimeData mime;
        mime.setText(text);
        // The drop point is near the right end and vertically centred, with a copy action and the
        // left button held.
        QDropEvent drop(QPointF(width() - 2, height() / 2), Qt::CopyAction, &mime, Qt::LeftButton,
                        Qt::NoModifier);
        // Calling event directly hands the drop to the edit without the application's drag
        // handling.
        event(&drop);
    }
};

// Sends a finished input method composition carrying the whole text as its commit string.
void Commit_Input_Method(QLineEdit* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

// Both cases of Cyrillic, including Ё and ё, which lie outside the contiguous А to я range.
const QString Cyrillic = QStringLiteral("АБВЁЖЯабвёжя");

} // namespace

class TstTestLit final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filterChars_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("expected");
        // Keeping the digit set leaves only the digits; dropping it leaves the blanks and dashes.
        QTest::newRow("keep digits")
            << QStringLiteral("12 3-45 -") << true << QStringLiteral("12345");
        QTest::newRow("drop digits")
            << QStringLiteral("12 3-45 -") << false << QStringLiteral(" - -");
        QTest::newRow("empty") << QString() << true << QString();
        QTest::newRow("no match") << QStringLiteral("abc") << true << QString();
        // Only ASCII 0 to 9 count as digits; digits from other scripts and forms are removed,
        // leaving 1 and 3.
        QTest::newRow("other scripts are never digits")
            << QStringLiteral("1\u0663\uFF12\u00B2 3") << true << QStringLiteral("13");
        // A character outside the code page is not in the digit set, so dropping the set keeps it.
        QTest::newRow("outside the code page is kept when dropping")
            << QStringLiteral("1\u4E2D2") << false << QStringLiteral("\u4E2D");
        // 300 digits and a letter: all 300 digits survive, so no 255-character cap applies.
        QTest::newRow("longer than 255") << QString(300, u'7') + u'x' << true << QString(300, u'7');
    }
    void filterChars() {
        QFETCH(QString, text);
        QFETCH(bool, keep);
        QFETCH(QString, expected);
        // Filter_Chars edits the text in place.
        TestLit::Filter_Chars(text, TestLit::Input_Class_Chars(TInputClass::Digital), keep);
        QCOMPARE(text, expected);
    }

    void classMembership_data() {
        QTest::addColumn<TInputClass>("inputClass");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("refused");
        const QString latin = QStringLiteral("azAZ09");
        // The blank-allowing text class accepts Latin and Cyrillic letters, digits and the blank.
        // It refuses the underscore, other signs, the no-break space, tab and letters outside
        // those ranges.
        QTest::newRow("text with blank") << TInputClass::TextSpace << latin + Cyrillic + u' '
                                         << QStringLiteral("_-.,*#+\u00A0\t\u0456\u00AB");
        // Plain text swaps the blank for the underscore.
        QTest::newRow("text") << TInputClass::Text << latin + Cyrillic + u'_'
                              << QStringLiteral(" -.,*#+\u00A0");
        // Phone numbers take only digits, plus, star and hash; spaces, dashes and brackets are
        // refused.
        QTest::newRow("phone") << TInputClass::PhoneNumber << QStringLiteral("+*#0123456789")
                               << QStringLiteral(" -()aА\u0663");
        QTest::newRow("digits") << TInputClass::Digital << QStringLiteral("0123456789")
                                << QStringLiteral(" -+aА\u0663\uFF11\u00B9");
        // Hex takes both letter cases but not star; the next class adds only the star.
        QTest::newRow("hex") << TInputClass::Hex << QStringLiteral("0123456789abcdefABCDEF")
                             << QStringLiteral("*gGxА ");
        QTest::newRow("hex and star")
            << TInputClass::HexAndStar << QStringLiteral("0123456789abcdefABCDEF*")
            << QStringLiteral("gG#+ ");
    }
    void classMembership() {
        QFETCH(TInputClass, inputClass);
        QFETCH(QString, accepted);
        QFETCH(QString, refused);
        const TestLit::TCharSet set = TestLit::Input_Class_Chars(inputClass);
        // The message names the character that failed.
        for (QChar c : accepted)
            QVERIFY2(set.Contains(c), qPrintable(QString(c)));
        for (QChar c : refused)
            QVERIFY2(!set.Contains(c), qPrintable(QString(c)));
    }

    // One table for every way text reaches a field: keys, clipboard, insert, drop, input
    // method, the program's own text. A field with a length takes what its class keeps and
    // then only as much as fits: the wrong characters take no room.
    void fieldKeepsOnlyItsClass_data() {
        QTest::addColumn<TInputClass>("inputClass");
        QTest::addColumn<int>("limit"); // 0: none
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits") << TInputClass::Digital << 0 << QStringLiteral("1 2-3a.4")
                                << QStringLiteral("1234");
        QTest::newRow("text") << TInputClass::Text << 0 << QStringLiteral("Шл_1 a-b.") + Cyrillic
                              << QStringLiteral("Шл_1ab") + Cyrillic;
        QTest::newRow("text with blank")
            << TInputClass::TextSpace << 0 << QStringLiteral("Ключ 1_-ё")
            << QStringLiteral("Ключ 1ё");
        QTest::newRow("phone") << TInputClass::PhoneNumber << 0 << QStringLiteral("+7 (912) 34-5*#")
                               << QStringLiteral("+7912345*#");
        QTest::newRow("hex keeps case")
            << TInputClass::Hex << 0 << QStringLiteral("aF09g*Zb") << QStringLiteral("aF09b");
        QTest::newRow("hex and star") << TInputClass::HexAndStar << 0 << QStringLiteral("**ab-G12")
                                      << QStringLiteral("**ab12");
        // The blank, dash and letter are dropped first and take no room, so all five digits fit.
        QTest::newRow("port with a blank, a dash, a letter")
            << TInputClass::Digital << 5 << QStringLiteral("10 001-x") << QStringLiteral("10001");
        // Filtering gives 12345, and the limit of 3 keeps the first three.
        QTest::newRow("more digits than fit")
            << TInputClass::Digital << 3 << QStringLiteral("1 2-3a.45") << QStringLiteral("123");
        QTest::newRow("text, limited")
            << TInputClass::Text << 4 << QStringLiteral("Шл-1 a_b") << QStringLiteral("Шл1a");
        // The dash goes and the blank stays; the limit of 6 then cuts ё, leaving Ключ1 and the
        // blank.
        QTest::newRow("text with blank, limited")
            << TInputClass::TextSpace << 6 << QStringLiteral("Ключ-1 ё")
            << QStringLiteral("Ключ1 ");
        QTest::newRow("phone, limited")
            << TInputClass::PhoneNumber << 6 << QStringLiteral("+7 (912) 345")
            << QStringLiteral("+79123");
        QTest::newRow("hex, limited")
            << TInputClass::Hex << 4 << QStringLiteral("a-F 0 9g12") << QStringLiteral("aF09");
        QTest::newRow("hex and star, limited")
            << TInputClass::HexAndStar << 3 << QStringLiteral("*-* ab") << QStringLiteral("**a");
    }
    void fieldKeepsOnlyItsClass() {
        QFETCH(TInputClass, inputClass);
        QFETCH(int, limit);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // TDropEdit is used so the drop path can be tried alongside the others.
        TDropEdit edit;
        TestLit::Set_Input_Class(&edit, inputClass);
        // The limit is set through TestLit, and Max_Length must read back what was set.
        if (limit > 0) {
            TestLit::Set_Max_Length(&edit, limit);
            QCOMPARE(TestLit::Max_Length(&edit), limit);
        }

        // Each path starts from an empty edit and must give the same result as typing.
        Type(&edit, input);
        QCOMPARE(edit.text(), expected);

        edit.clear();
        QGuiApplication::clipboard()->setText(input);
        // Ctrl+V pastes through the key handling, while paste() below goes straight through the
        // edit's own slot.
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), expected);

        edit.clear();
        edit.paste();
        QCOMPARE(edit.text(), expected);

        edit.clear();
        edit.insert(input);
        QCOMPARE(edit.text(), expected);

        edit.clear();
        edit.Drop(input);
        QCOMPARE(edit.text(), expected);

        edit.clear();
        Commit_Input_Method(&edit, input);
        QCOMPARE(edit.text(), expected);

        // setText replaces the whole text, so no clear is needed, and the filter must still apply.
        edit.setText(input);
        QCOMPARE(edit.text(), expected);
    }

    // Pasted into the middle of a field, a text keeps its first characters that fit and the
    // field's own; a key finding no room changes nothing; a new class keeps the length; the
    // limit goes back to the edit with the filter.
    void limitAroundTheCaret() {
        QLineEdit edit;
        TestLit::Set_Input_Class(&edit, TInputClass::Digital);
        TestLit::Set_Max_Length(&edit, 5);
        edit.setText(QStringLiteral("12"));
        edit.setCursorPosition(1);
        // The digits 3456 are kept, but only 3 fit beside the 2 already there. So 345 goes in at
        // the caret, giving 13452 with the caret after the 5 at 4.
        edit.insert(QStringLiteral("3-4 5 6"));
        QCOMPARE(edit.text(), QStringLiteral("13452"));
        QCOMPARE(edit.cursorPosition(), 4);
        QSignalSpy edited(&edit, &QLineEdit::textEdited);
        // With 5 characters and no selection there is no room: the text stays and textEdited is
        // not emitted.
        QTest::keyClick(&edit, '7');
        QCOMPARE(edit.text(), QStringLiteral("13452"));
        QCOMPARE(edited.size(), 0);
        edit.setSelection(0, 1);
        // Selecting one character frees one place, so 7 replaces the 1.
        QTest::keyClick(&edit, '7');
        QCOMPARE(edit.text(), QStringLiteral("73452"));

        // A new class keeps the limit of 5; lowering it to 3 then cuts the text to its first three
        // characters.
        TestLit::Set_Input_Class(&edit, TInputClass::Hex);
        QCOMPARE(TestLit::Max_Length(&edit), 5);
        TestLit::Set_Max_Length(&edit, 3);
        QCOMPARE(edit.text(), QStringLiteral("734"));
        TestLit::Clear_Char_Filter(&edit);
        // Clearing the filter leaves the limit on the edit as its own maxLength.
        QCOMPARE(edit.maxLength(), 3);
        QCOMPARE(TestLit::Max_Length(&edit), 3);
    }

    void pastedTextLeavesCaretInside() {
        QLineEdit edit;
        TestLit::Set_Input_Class(&edit, TInputClass::Digital);
        edit.insert(QStringLiteral("12"));
        // The blanks are dropped, so only 34 is added, and the caret ends right after it at 4.
        edit.insert(QStringLiteral(" 3 4 "));
        QCOMPARE(edit.text(), QStringLiteral("1234"));
        QCOMPARE(edit.cursorPosition(), 4);
        edit.setCursorPosition(1);
        // Only the 9 goes in after the 1, so the caret lands after it at 2, not after the three
        // pasted characters.
        edit.insert(QStringLiteral("-9-"));
        QCOMPARE(edit.text(), QStringLiteral("19234"));
        QCOMPARE(edit.cursorPosition(), 2);
    }

    // A refused key must not even replace the selected text.
    void refusedKeyLeavesSelection() {
        QLineEdit edit;
        TestLit::Set_Input_Class(&edit, TInputClass::Digital);
        edit.setText(QStringLiteral("123"));
        edit.selectAll();
        QTest::keyClick(&edit, 'x');
        QTest::keyClick(&edit, '-');
        QCOMPARE(edit.text(), QStringLiteral("123"));
        QVERIFY(edit.hasSelectedText());
    }

    void controlKeysPass() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        TestLit::Set_Input_Class(first, TInputClass::Digital);
        // The window must be shown and active so that focus and Tab move between real widgets.
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QVERIFY(first->hasFocus());

        QTest::keyClicks(first, QStringLiteral("12"));
        // Backspace, Return and Tab still reach a digit-filtered edit: one digit goes,
        // returnPressed fires once, and focus moves on.
        QTest::keyClick(first, Qt::Key_Backspace);
        QCOMPARE(first->text(), QStringLiteral("1"));
        QSignalSpy returned(first, &QLineEdit::returnPressed);
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(returned.size(), 1);
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
    }

    // A page may switch a field from one class to another when the model changes.
    void newClassReplacesTheOld() {
        QLineEdit edit;
        TestLit::Set_Input_Class(&edit, TInputClass::Digital);
        // The second class replaces the first, so letters go in and the blank is refused.
        TestLit::Set_Input_Class(&edit, TInputClass::Text);
        QTest::keyClicks(&edit, QStringLiteral("ab1 "));
        QCOMPARE(edit.text(), QStringLiteral("ab1"));

        // Switching back to digits refilters the existing text, leaving only 1.
        TestLit::Set_Input_Class(&edit, TInputClass::Digital);
        QCOMPARE(edit.text(), QStringLiteral("1"));

        // Without a filter, any character is taken.
        TestLit::Clear_Char_Filter(&edit);
        QTest::keyClicks(&edit, QStringLiteral("a-"));
        QCOMPARE(edit.text(), QStringLiteral("1a-"));
    }

    // The settings dialog's mask fields drop a list of characters instead of keeping one.
    void dropModeFilter() {
        QLineEdit edit;
        const TestLit::TCharSet forbidden = TestLit::TCharSet()
                                                .With('"')
                                                .With('*')
                                                .With('/')
                                                .With(':')
                                                .With('<')
                                                .With('>')
                                                .With('?')
                                                .With('\\')
                                                .With('|');
        // With keep false the set lists what is refused: the signs are dropped from both typing
        // and insert, while Ж passes.
        TestLit::Set_Char_Filter(&edit, forbidden, false);
        QTest::keyClicks(&edit, QStringLiteral("a*b/c:d_"));
        edit.insert(QStringLiteral("<Ж>|"));
        QCOMPARE(edit.text(), QStringLiteral("abcd_Ж"));
    }

    // Whatever the set says, keep or drop, no field keeps a control character: a pasted tab
    // or line end is no part of any value.
    void noFieldKeepsAControlCharacter_data() {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("chars"); // of the filter's set
        QTest::newRow("drop a few signs") << false << QStringLiteral("*/");
        QTest::newRow("drop the file name's signs and C0 controls")
            << false << QStringLiteral("*/\t\r\n\x01\x1b\x7f");
        QTest::newRow("keep letters") << true << QStringLiteral("abcd");
    }
    void noFieldKeepsAControlCharacter() {
        QFETCH(bool, keep);
        QFETCH(QString, chars);
        TestLit::TCharSet set;
        // Each character of the data adds its low byte to the set.
        for (QChar c : chars)
            set = set.With(static_cast<unsigned char>(c.unicode()));
        QLineEdit edit;
        TestLit::Set_Char_Filter(&edit, set, keep);
        // Holds tabs, line ends, other C0 controls, DEL and two C1 controls around a, b, c and d.
        const QString pasted = QStringLiteral("a\tb\r\nc\x01\x1b\x7f\u0085\u0098d");
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("abcd"));
        // setText must strip them too.
        edit.setText(pasted);
        QCOMPARE(edit.text(), QStringLiteral("abcd"));
    }

    // Free text: every character the code page prints, nothing else.
    void printableChars() {
        const TestLit::TCharSet printable = TestLit::Printable_Chars();
        for (QChar c : QStringLiteral(" !$.;,09azAZ~\u0402\u201A\u2116\u00A0\u0401\u0451АЯая"))
            QVERIFY2(printable.Contains(c), qPrintable(QString(c)));
        for (QChar c : QStringLiteral("\t\r\n\x01\x1f\x7f\u0098\u0085\u2713\u4E2D"))
            QVERIFY2(!printable.Contains(c), qPrintable(QString::number(c.unicode(), 16)));
        // Without removes only $, and the neighbouring signs stay.
        const TestLit::TCharSet noDollar = printable.Without('$');
        QVERIFY(!noDollar.Contains(u'$'));
        QVERIFY(noDollar.Contains(u'#'));
        QVERIFY(noDollar.Contains(u'%'));
    }

    void filterMaskEditMovesCaretBack_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("expectedCaret");
        // The blank at index 2 is removed, so a caret past it moves back by one and a caret before
        // it stays.
        QTest::newRow("at the end") << 5 << 4;
        QTest::newRow("after the blank") << 3 << 2;
        QTest::newRow("at the start") << 0 << 0;
    }
    void filterMaskEditMovesCaretBack() {
        QFETCH(int, caret);
        QFETCH(int, expectedCaret);
        QLineEdit edit(QStringLiteral("12 34"));
        edit.setCursorPosition(caret);
        // Filter_MaskEdit filters the edit's current text and moves the caret to match.
        TestLit::Filter_MaskEdit(&edit, TestLit::Input_Class_Chars(TInputClass::Digital), true);
        QCOMPARE(edit.text(), QStringLiteral("1234"));
        QCOMPARE(edit.cursorPosition(), expectedCaret);
    }
};

QTEST_MAIN(TstTestLit)
#include "tst_testlit.moc"
