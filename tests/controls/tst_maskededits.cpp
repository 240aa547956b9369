/*
 * Tests the four masked line edits TEditDigit, TEditText, TEditPhone and TEditHEX. Each keeps only
 * the characters of its class from whatever arrives, whether typed, pasted, inserted or committed
 * by an input method. One data table built by classes() drives both the typed and the pasted test,
 * so each filter must give the same result for keystrokes as for a paste. Further tests cover
 * control characters, the caret after a paste, the length limit and the keys Enter, Esc and Tab.
 */
#include "maskededits.h"
#include "typetext.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Any kind not named here, "hex" included, gets a TEditHEX.
std::unique_ptr<TMaskEdit> Make(const QString& kind) {
    if (kind == u"digit") return std::make_unique<TEditDigit>();
    if (kind == u"text") return std::make_unique<TEditText>();
    if (kind == u"phone") return std::make_unique<TEditPhone>();
    return std::make_unique<TEditHEX>();
}

} // namespace

class TstMaskedEdits final : public QObject {
    Q_OBJECT

    static void classes() {
        // Each row gives the editor kind, the input and the text that must remain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("digit: digits only") << "digit"
                                            << "1 2-3.4a\u0663"
                                            << "1234";
        QTest::newRow("text: letters, digits, underscore") << "text"
                                                           << "Ab_9 x-y.z"
                                                           << "Ab_9xyz";
        QTest::newRow("text: every Cyrillic letter")
            << "text"
            << QStringLiteral("ЁёАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя")
            << QStringLiteral("ЁёАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
        // Only the two ASCII letters survive in this row.
        QTest::newRow("text: letters outside the code page")
            << "text" << QStringLiteral("aÄßαЇ\u00A0b") << "ab";
        // '+', '#' and '*' are kept wherever they stand, while blanks and brackets are dropped.
        QTest::newRow("phone: signs anywhere") << "phone"
                                               << "+7#12*3 (4)"
                                               << "+7#12*34";
        // Hex digits keep the case they were typed in; 'g' and 'G' are refused.
        QTest::newRow("hex: case kept, g refused") << "hex"
                                                   << "0aFgG9 *"
                                                   << "0aF9";
    }

private Q_SLOTS:
    void typed_data() { classes(); }
    void typed() {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const auto edit = Make(kind);
        Type_Text(edit.get(), input);
        QCOMPARE(edit->text(), expected);
    }

    void pasted_data() { classes(); }
    void pasted() {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const auto edit = Make(kind);
        // The clipboard is shared by the whole application, so each row sets it afresh before
        // paste().
        QApplication::clipboard()->setText(input);
        edit->paste();
        QCOMPARE(edit->text(), expected);
    }

    // A cell's text goes into one line of the configuration text: a pasted tab, line end or
    // other control character is left out by every editor.
    void pastedControlCharacters_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digit") << "digit" << QStringLiteral("1\t2\r\n3\u0085") << "123";
        QTest::newRow("text") << "text" << QStringLiteral("a\tb\r\nc\u001B\u007F\u0098d") << "abcd";
        QTest::newRow("phone") << "phone" << QStringLiteral("+7\t12\r\n3\u0001") << "+7123";
        QTest::newRow("hex") << "hex" << QStringLiteral("a\tb\r\nc\u0000d") << "abcd";
    }
    // Reuses pasted(), which fetches the same column names from this test's own data.
    void pastedControlCharacters() { pasted(); }

    // What a drop or the input method delivers goes through the same filter.
    void droppedAndComposedText() {
        // insert() drops the blanks and brackets. The commit string then loses its '-' and is
        // added at the caret, after "88001".
        TEditPhone edit;
        edit.insert(QStringLiteral("8 (800) 1"));
        QCOMPARE(edit.text(), QStringLiteral("88001"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("2-3"));
        QApplication::sendEvent(&edit, &commit);
        QCOMPARE(edit.text(), QStringLiteral("8800123"));
    }

    // Digits pasted with a blank between them end up joined, the caret behind them.
    void pasteMovesTheCaretWithTheText() {
        TEditDigit edit;
        edit.setText(QStringLiteral("9"));
        // The caret is at 0, before "9". The filtered "1234" goes in there, leaving the caret at
        // 4.
        edit.setCursorPosition(0);
        QApplication::clipboard()->setText(QStringLiteral("12 34"));
        edit.paste();
        QCOMPARE(edit.text(), QStringLiteral("12349"));
        QCOMPARE(edit.cursorPosition(), 4);
    }

    // The limit counts what is typed; refused characters take no room.
    void maximumLength() {
        TEditDigit edit;
        // The limit is applied after filtering, so "1a2 34" gives "123" and not "1a2".
        TestLit::Set_Max_Length(&edit, 3);
        Type_Text(&edit, QStringLiteral("1a2 34"));
        QCOMPARE(edit.text(), QStringLiteral("123"));
        edit.clear();
        // A 5000-character paste is cut down to the three-digit limit.
        QApplication::clipboard()->setText(QString(5000, u'7'));
        edit.paste();
        QCOMPARE(edit.text(), QStringLiteral("777"));
    }

    // Outside a table Enter and Esc are not typed and do not disturb the text; Tab still
    // moves the focus on.
    void tabMovesTheFocus() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new TEditHEX();
        auto* second = new TEditText();
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        // Waiting for an active window, not just an exposed one, lets the keyboard focus changes
        // below take effect.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        Type_Text(first, QStringLiteral("ab"));
        QTest::keyClick(first, Qt::Key_Return);
        QTest::keyClick(first, Qt::Key_Escape);
        QCOMPARE(first->text(), QStringLiteral("ab"));
        // Tab moves the focus to the next widget in the layout, the TEditText.
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QCOMPARE(first->text(), QStringLiteral("ab"));
    }
};

QTEST_MAIN(TstMaskedEdits)
#include "tst_maskededits.moc"
