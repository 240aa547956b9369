/*
 * Tests the dialog that asks for a configuration file's encryption key. It checks which typed or
 * pasted characters the key field keeps, the 32-character limit, the modal answers and the layout.
 * The dialog is a shared instance from Forms, so init clears its key before each test. Tests that
 * show it modally do so through DialogDriver or a Modal hook scope, which answer the dialog in
 * place of a user.
 */
#include "dialogdriver.h"
#include "forms.h"
#include "formsetkeyconfig.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace DialogDriver;

// Registers TAction so that it can be used as a column type in answers_data.
Q_DECLARE_METATYPE(DialogDriver::TAction)

namespace {

// One character typed on the keyboard into the focused field.
void Type(QWidget* target, QChar c) {
    // The key events carry the character only as text, with Key_unknown, so the field filters by
    // the character itself and not by a key code.
    const QString text(c);
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, text, Qt::NoModifier);
}

} // namespace

class TstFormSetKeyConfig final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { Forms::FormDialogSetKeyConfig().Clear_Key(); }

    void typedCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Cyrillic") << QStringLiteral("Жжая") << QStringLiteral("Жжая");
        QTest::newRow("yo both cases") << QStringLiteral("ёЁ") << QStringLiteral("ёЁ");
        QTest::newRow("Latin and digits") << QStringLiteral("Az09") << QStringLiteral("Az09");
        QTest::newRow("blank") << QStringLiteral("a b") << QStringLiteral("a b");
        QTest::newRow("between Z and a") << QStringLiteral("[_`") << QStringLiteral("[_`");
        QTest::newRow("punctuation") << QStringLiteral("!-.,{~") << QString();
        QTest::newRow("cp1251 signs") << QStringLiteral("№€«Ђ") << QString();
        QTest::newRow("outside cp1251") << QStringLiteral("éß中") << QString();
        QTest::newRow("tab") << QStringLiteral("\t") << QString();
    }

    void typedCharacters() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TFormDialogSetKeyConfig& form = Forms::FormDialogSetKeyConfig();
        Drive(form, [&](QDialog&) {
            QCOMPARE(QApplication::focusWidget(), form.EditKEYConfig);
            for (const QChar c : typed)
                Type(form.EditKEYConfig, c);
            QTest::keyClick(form.EditKEYConfig, Qt::Key_Backspace);
            Type(form.EditKEYConfig, u'Z');
        });
        // Backspace removes the last kept character and Z is then typed. For example, "Az09" is
        // expected to become "Az0Z". When nothing was kept, Backspace has nothing to remove, and
        // the result is just "Z".
        QCOMPARE(form.Key_Text(), kept.chopped(kept.isEmpty() ? 0 : 1) + u'Z');
    }

    // Pasted text loses what a key cannot hold; at most 32 characters stay.
    void pastedTextIsFiltered() {
        TFormDialogSetKeyConfig& form = Forms::FormDialogSetKeyConfig();
        form.EditKEYConfig->insert(QStringLiteral("Ключ-№1, ёлка!"));
        QCOMPARE(form.Key_Text(), QStringLiteral("Ключ1 ёлка"));
        form.Clear_Key();
        form.EditKEYConfig->insert(QString(40, u'ё'));
        QCOMPARE(form.Key_Text(), QString(32, u'ё'));
        // What is dropped takes no room.
        form.Clear_Key();
        // "ключ-" repeated 8 times is 40 characters. The 8 dashes are dropped first, so the
        // remaining 32 letters all fit. This shows that filtering comes before the length limit.
        form.EditKEYConfig->insert(QStringLiteral("ключ-").repeated(8));
        QCOMPARE(form.Key_Text(), QStringLiteral("ключ").repeated(8));
        QCOMPARE(form.EditKEYConfig->echoMode(), QLineEdit::Password);
    }

    void answers_data() {
        QTest::addColumn<TAction>("action");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("confirmed");
        TFormDialogSetKeyConfig& f = Forms::FormDialogSetKeyConfig();
        QTest::newRow("Enter") << Key(Qt::Key_Return) << 1 << true;
        QTest::newRow("click OK") << Click([&f] { return f.BtnOK; }) << 1 << true;
        QTest::newRow("Esc") << Key(Qt::Key_Escape) << 2 << false;
        QTest::newRow("close box") << Close_Box() << 2 << false;
        QTest::newRow("click cancel") << Click([&f] { return f.BtnCancel; }) << 2 << false;
    }

    void answers() {
        QFETCH(TAction, action);
        QFETCH(int, expected);
        QFETCH(bool, confirmed);
        TFormDialogSetKeyConfig& form = Forms::FormDialogSetKeyConfig();
        form.EditKEYConfig->insert(QStringLiteral("before"));
        // The first modal run is confirmed with Enter, which makes "before" the last confirmed key
        // for the cancel rows to fall back to.
        Modal::THookScope hook([](QDialog& d) { return Drive(d, Key(Qt::Key_Return)); });
        QCOMPARE(form.ShowModal(), 1);
        form.Clear_Key();
        form.EditKEYConfig->insert(QStringLiteral("Ёжик 42"));
        // The second scope is opened while the first is still alive. The expected codes show that
        // the second ShowModal is answered by this newer hook with the row's action.
        Modal::THookScope inner([&action](QDialog& d) { return Drive(d, action); });
        QCOMPARE(form.ShowModal(), expected);
        QCOMPARE(TFormDialogSetKeyConfig::Last_Key(),
                 confirmed ? QStringLiteral("Ёжик 42") : QStringLiteral("before"));
    }

    void layoutAndCaptions() {
        TFormDialogSetKeyConfig& form = Forms::FormDialogSetKeyConfig();
        QCOMPARE(form.windowTitle(), QStringLiteral("Задайте ключ шифрования файла конфигурации"));
        QCOMPARE(form.height(), 179);
        QCOMPARE(TestLit::Max_Length(form.EditKEYConfig), 32);
        QCOMPARE(form.BtnOK->text(), QStringLiteral("Применить"));
        QCOMPARE(form.StaticTextErrorKey->text(), QStringLiteral("(текущий ключ не верный)"));
        QVERIFY(!form.StaticTextErrorKey->isHidden());
        // Each button's x is derived from the form width. For example, a 400-pixel-wide form with
        // two 100-pixel buttons gives 50 pixels on each side and 100 between the buttons, with
        // Cancel at 250.
        const int okLeft = (form.width() - form.BtnOK->width() - form.BtnCancel->width()) / 4;
        QCOMPARE(form.BtnOK->x(), okLeft);
        QCOMPARE(form.BtnCancel->x(), okLeft * 3 + form.BtnOK->width());
        QCOMPARE(form.BtnOK->y(), 96);
        // The key field must have equal left and right margins.
        QCOMPARE(form.EditKEYConfig->width(), form.width() - 2 * form.EditKEYConfig->x());
        form.Set_Cancel_Caption(QStringLiteral("Выход"));
        QCOMPARE(form.BtnCancel->text(), QStringLiteral("Выход"));
        form.Show_Error_Key(false);
        QVERIFY(form.StaticTextErrorKey->isHidden());
    }
};

QTEST_MAIN(TstFormSetKeyConfig)
#include "testlit.h"
#include "tst_formsetkeyconfig.moc"
