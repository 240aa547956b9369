/*
 * Drives the program's modal windows (error, notice, save prompt, about and raw text) with keys,
 * clicks and the close box. It checks the code each one answers with, which buttons show and take
 * focus, and their captions, layout and text handling. Answers come through a Modal::THookScope
 * whose callback runs a DialogDriver action against the dialog and returns its result, which
 * ShowModal then returns in place of a user's choice. The error, notice, about and raw text
 * windows come from Forms accessors, while the save prompt is a member of the test object.
 */
#include "dialogdriver.h"
#include "formabout.h"
#include "formasksave.h"
#include "formdebug.h"
#include "formerror.h"
#include "formok.h"
#include "forms.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace DialogDriver;

// Registers TAction so that data rows can carry an action as a column value.
Q_DECLARE_METATYPE(DialogDriver::TAction)

namespace {

// The four ways the error window is filled; the data rows pass them as int.
enum TErrorSetup { esFixOnly, esRange, esRule, esContinueOnly };

// Both texts are the same for every setup so the tests can compare them. The rows expect
// SetMessages with false, true to show only the fix button, SetMessages with true, false to show
// only continue, and SetErrorContinue to add the default button only when its flag is true.
void Fill(TFormErrorMessage& form, int setup) {
    const QString message = QStringLiteral("Ошибка открытия файла");
    const QString hint = QStringLiteral("Проверьте наличие файла");
    switch (setup) {
    case esFixOnly:
        form.SetMessages(message, hint, false, true);
        break;
    case esRange:
        form.SetErrorContinue(message, hint, true);
        break;
    case esRule:
        form.SetErrorContinue(message, hint, false);
        break;
    default:
        form.SetMessages(message, hint, true, false);
        break;
    }
}

} // namespace

class TstMessageWindows final : public QObject {
    Q_OBJECT

    TFormAskSave m_ask; // the main window's own, made by its keeper of unsaved edits

private Q_SLOTS:
    // Expected buttons are spelled in the fixed order continue, fix, default, matching how the
    // test builds its string; focused is the caption of the button that should hold focus.
    void errorButtonsBySetup_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("shown"); // C continue, F fix, D default
        QTest::addColumn<QString>("focused");
        QTest::newRow("file error")
            << int(esFixOnly) << QStringLiteral("F") << QStringLiteral("Исправить");
        QTest::newRow("range failure")
            << int(esRange) << QStringLiteral("FD") << QStringLiteral("Исправить");
        QTest::newRow("rule failure")
            << int(esRule) << QStringLiteral("F") << QStringLiteral("Исправить");
        QTest::newRow("armed device")
            << int(esContinueOnly) << QStringLiteral("C") << QStringLiteral("Продолжить");
    }

    void errorButtonsBySetup() {
        QFETCH(int, setup);
        QFETCH(QString, shown);
        QFETCH(QString, focused);
        TFormErrorMessage& form = Forms::FormErrorMessage();
        Fill(form, setup);
        QString seen;
        // isHidden reports a button hidden by the setup even while the form itself is not on
        // screen.
        if (!form.B_Continue->isHidden()) seen += u'C';
        if (!form.B_Cancel->isHidden()) seen += u'F';
        if (!form.B_Default->isHidden()) seen += u'D';
        QCOMPARE(seen, shown);
        QString focus;
        // Focus is read inside the Drive callback from QApplication::focusWidget; when that is not
        // a push button, focus stays empty and the compare fails.
        Drive(form, [&focus](QDialog&) {
            if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget()))
                focus = b->text();
        });
        QCOMPARE(focus, focused);
        QCOMPARE(form.ST_Message->text(), QStringLiteral("Ошибка открытия файла"));
        QCOMPARE(form.ST_Recomendation->text(), QStringLiteral("Проверьте наличие файла"));
    }

    // Expected codes are 4 for the fix button, 1 for continue or set-default, 2 for the close box,
    // and StillOpen when the key leaves the window open. Click takes a lambda so the button
    // pointer is fetched when the action runs.
    void errorAnswers_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<TAction>("action");
        QTest::addColumn<int>("expected");
        TFormErrorMessage& f = Forms::FormErrorMessage();
        // With only the fix button shown, Enter, keypad Enter and Escape all answer 4, while the
        // close box still answers 2.
        QTest::newRow("fix only, Enter") << int(esFixOnly) << Key(Qt::Key_Return) << 4;
        QTest::newRow("fix only, keypad Enter") << int(esFixOnly) << Key(Qt::Key_Enter) << 4;
        QTest::newRow("fix only, Esc") << int(esFixOnly) << Key(Qt::Key_Escape) << 4;
        QTest::newRow("fix only, close box") << int(esFixOnly) << Close_Box() << 2;
        QTest::newRow("fix only, click")
            << int(esFixOnly) << Click([&f] { return f.B_Cancel; }) << 4;
        QTest::newRow("range, Enter") << int(esRange) << Key(Qt::Key_Return) << 4;
        QTest::newRow("range, Esc") << int(esRange) << Key(Qt::Key_Escape) << 4;
        QTest::newRow("range, set default")
            << int(esRange) << Click([&f] { return f.B_Default; }) << 1;
        QTest::newRow("range, close box") << int(esRange) << Close_Box() << 2;
        QTest::newRow("continue, Enter") << int(esContinueOnly) << Key(Qt::Key_Return) << 1;
        QTest::newRow("continue, click")
            << int(esContinueOnly) << Click([&f] { return f.B_Continue; }) << 1;
        // With only continue shown, Escape has no button to press and the window stays open.
        QTest::newRow("continue, Esc does nothing")
            << int(esContinueOnly) << Key(Qt::Key_Escape) << StillOpen;
        QTest::newRow("continue, close box") << int(esContinueOnly) << Close_Box() << 2;
    }

    // Fill runs before ShowModal so the driven window already has its buttons; the hook lasts
    // until the end of the test function.
    void errorAnswers() {
        QFETCH(int, setup);
        QFETCH(TAction, action);
        QFETCH(int, expected);
        Fill(Forms::FormErrorMessage(), setup);
        Modal::THookScope hook([&action](QDialog& d) { return Drive(d, action); });
        QCOMPARE(Forms::FormErrorMessage().ShowModal(), expected);
    }

    // The captions are checked as the form holds them, with no setup of its own, and the window
    // colour is read through its palette.
    void errorCaptions() {
        TFormErrorMessage& form = Forms::FormErrorMessage();
        QCOMPARE(form.B_Default->text(), QStringLiteral("Установить \"по-умолчанию\""));
        QCOMPARE(form.B_Continue->text(), QStringLiteral("Продолжить"));
        QCOMPARE(form.B_Cancel->text(), QStringLiteral("Исправить"));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(255, 255, 150));
    }

    // The hook answers 4 without driving the window, first recording its texts and whether each
    // button would show. isVisibleTo tells that without the form being on screen. The report must
    // hide continue (0), offer fix (1) and append the settings path to the hint after a colon and
    // a space.
    void settingsFailureReport() {
        QStringList seen;
        Modal::THookScope hook([&seen](QDialog&) {
            const TFormErrorMessage& e = Forms::FormErrorMessage();
            seen << e.ST_Message->text() << e.ST_Recomendation->text()
                 << QString::number(e.B_Continue->isVisibleTo(&e))
                 << QString::number(e.B_Cancel->isVisibleTo(&e));
            return 4;
        });
        Forms::Report_Settings_Not_Saved(QStringLiteral("/home/u/.config/Varnek/Velmora.conf"));
        QCOMPARE(seen,
                 QStringList({QStringLiteral("Ошибка записи настроек программы - настройки не "
                                             "сохранены"),
                              QStringLiteral("Проверьте отсутствие запрета записи: "
                                             "/home/u/.config/Varnek/Velmora.conf"),
                              QStringLiteral("0"), QStringLiteral("1")}));
    }

    // Show_Notice is called with 2, 2 and the showCancel flag. With two buttons, continue answers
    // 1, while cancel, Escape and the close box answer 2.
    void noticeAnswers_data() {
        QTest::addColumn<bool>("showCancel");
        QTest::addColumn<TAction>("action");
        QTest::addColumn<int>("expected");
        TFormOkMessage& f = Forms::FormOkMessage();
        QTest::newRow("two, Enter") << true << Key(Qt::Key_Return) << 1;
        QTest::newRow("two, Esc") << true << Key(Qt::Key_Escape) << 2;
        QTest::newRow("two, close box") << true << Close_Box() << 2;
        QTest::newRow("two, click cancel") << true << Click([&f] { return f.BitBtnCancel; }) << 2;
        QTest::newRow("two, click continue")
            << true << Click([&f] { return f.BitBtnContinue; }) << 1;
        QTest::newRow("one, Enter") << false << Key(Qt::Key_Return) << 1;
        // With cancel hidden, Escape answers nothing and the window stays open; the close box
        // still gives 2.
        QTest::newRow("one, Esc does nothing") << false << Key(Qt::Key_Escape) << StillOpen;
        QTest::newRow("one, close box") << false << Close_Box() << 2;
    }

    void noticeAnswers() {
        QFETCH(bool, showCancel);
        QFETCH(TAction, action);
        QFETCH(int, expected);
        Modal::THookScope hook([&action](QDialog& d) { return Drive(d, action); });
        QCOMPARE(Forms::Show_Notice(QStringLiteral("Операция выполнена"),
                                    QStringLiteral("Конфигурация сохранена"), 2, 2, showCancel),
                 expected);
    }

    // The width is taken once, and both layouts are checked against it: the first setup shows two
    // buttons and right-aligns the hint, the second hides cancel and left-aligns it.
    void noticeLayout() {
        TFormOkMessage& form = Forms::FormOkMessage();
        const int w = form.width();
        form.SetMessages(QStringLiteral("A"), QStringLiteral("B"), 1, 3, true);
        const QPushButton* go = form.BitBtnContinue;
        const QPushButton* cancel = form.BitBtnCancel;
        QCOMPARE(go->width(), cancel->width());
        // Two equal buttons split the spare width into quarters: one left of cancel, two between
        // the buttons, one right of continue. For a width of 400 and buttons of 100, free is 50,
        // cancel sits at 50 and continue at 250.
        const int free = (w - go->width() - cancel->width()) / 4;
        QCOMPARE(cancel->x(), free);
        QCOMPARE(go->x(), w - free - go->width());
        QVERIFY(form.StaticTextRecomendation->alignment() & Qt::AlignRight);
        form.SetMessages(QStringLiteral("A"), QStringLiteral("B"), 0, 2, false);
        QVERIFY(cancel->isHidden());
        // Alone, continue is centred: a width of 400 and a button of 100 put it at 150.
        QCOMPARE(go->x(), (w - go->width()) / 2);
        QVERIFY(form.StaticTextRecomendation->alignment() & Qt::AlignLeft);
    }

    // The fourth number picks the continue caption: 1, 2 and 3 each set one, while 0 and 4 leave
    // the caption already there.
    void noticeTagPicksCaption_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << 1 << QStringLiteral("Отказаться");
        QTest::newRow("2") << 2 << QStringLiteral("Завершить");
        QTest::newRow("3") << 3 << QStringLiteral("Продолжить");
        QTest::newRow("0 keeps") << 0 << QStringLiteral("Завершить");
        QTest::newRow("4 keeps") << 4 << QStringLiteral("Завершить");
    }

    void noticeTagPicksCaption() {
        QFETCH(int, tag);
        QFETCH(QString, caption);
        TFormOkMessage& form = Forms::FormOkMessage();
        // This call sets the caption for tag 2 first, so the 0 and 4 rows start from a known
        // caption, not one left by a previous row.
        form.SetMessages(QString(), QString(), 2, 2, true);
        form.SetMessages(QString(), QString(), 2, tag, true);
        QCOMPARE(form.BitBtnContinue->text(), caption);
        QCOMPARE(form.BitBtnCancel->text(), QStringLiteral("Отказаться"));
    }

    // Enter saves, Escape and the close box keep everything as it is.
    void askSaveAnswers_data() {
        QTest::addColumn<TAction>("action");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter") << Key(Qt::Key_Return) << Modal::mrYes;
        QTest::newRow("Esc") << Key(Qt::Key_Escape) << Modal::mrCancel;
        QTest::newRow("close box") << Close_Box() << Modal::mrCancel;
        // The clicks capture this because the prompt is the test object's member, not a Forms
        // accessor.
        QTest::newRow("Сохранить") << Click([this] { return m_ask.B_Save; }) << Modal::mrYes;
        QTest::newRow("Не сохранять") << Click([this] { return m_ask.B_Discard; }) << Modal::mrNo;
        QTest::newRow("Отмена") << Click([this] { return m_ask.B_Cancel; }) << Modal::mrCancel;
    }

    void askSaveAnswers() {
        QFETCH(TAction, action);
        QFETCH(int, expected);
        Modal::THookScope hook([&action](QDialog& d) { return Drive(d, action); });
        QCOMPARE(m_ask.ShowModal(), expected);
    }

    void askSaveTexts() {
        const TFormAskSave& form = m_ask;
        QCOMPARE(form.StaticTextMessage->text(),
                 QStringLiteral("Конфигурация изменена и не сохранена"));
        QCOMPARE(form.StaticTextRecomendation->text(), QStringLiteral("Сохранить изменения?"));
        QCOMPARE(form.B_Save->text(), QStringLiteral("Сохранить"));
        QCOMPARE(form.B_Discard->text(), QStringLiteral("Не сохранять"));
        QCOMPARE(form.B_Cancel->text(), QStringLiteral("Отмена"));
    }

    // A lone \r and a \r\n each become \n in both labels, and a plain \n stays.
    void messageLineEnds() {
        TFormOkMessage& form = Forms::FormOkMessage();
        form.SetMessages(QStringLiteral("Операция выполнена успешно\rФайлы записаны в устройство"),
                         QStringLiteral("a\r\nb\nc"), 0, 2, false);
        QCOMPARE(form.StaticTextMessage->text(),
                 QStringLiteral("Операция выполнена успешно\nФайлы записаны в устройство"));
        QCOMPARE(form.StaticTextRecomendation->text(), QStringLiteral("a\nb\nc"));
    }

    // An empty focus leaves the focus where the window puts it; memo and button move it to the raw
    // text window's memo or close button first.
    void aboutAndRawTextCloseOnEscape_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::newRow("about") << QStringLiteral("about") << QString();
        QTest::newRow("raw text, memo") << QStringLiteral("debug") << QStringLiteral("memo");
        QTest::newRow("raw text, button") << QStringLiteral("debug") << QStringLiteral("button");
    }

    void aboutAndRawTextCloseOnEscape() {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        TFormDebug& debug = Forms::FormDebug();
        // Both forms are TModalForm, so one ShowModal call serves either; debug is fetched in both
        // cases because the callback refers to it.
        TModalForm& form = window == u"about" ? static_cast<TModalForm&>(Forms::FormAbout())
                                              : static_cast<TModalForm&>(debug);
        Modal::THookScope hook([&](QDialog& d) {
            return Drive(d, [&](QDialog& dialog) {
                if (focus == u"memo")
                    debug.memo_Debug->setFocus();
                else if (focus == u"button")
                    debug.B_Close->setFocus();
                // Escape is sent after the focus moves, so it must close the window from the
                // read-only memo as well as from the button, answering 2.
                Key(Qt::Key_Escape)(dialog);
            });
        });
        QCOMPARE(form.ShowModal(), 2);
    }

    void aboutTexts() {
        TFormAbout& about = Forms::FormAbout();
        QCOMPARE(about.windowTitle(), QStringLiteral("O программе"));
        QStringList texts;
        // Labels are gathered by type from all children, so the texts are found wherever they sit
        // in the form.
        for (const QLabel* label : about.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Конфигуратор устройств \"Вельмо\"")));
        QVERIFY(texts.contains(QStringLiteral("Версия : 4.5.28.0")));
    }

    // Parsing reads the raw text back: it must come back exactly as it went in.
    void rawTextKeptExactly() {
        TFormDebug& debug = Forms::FormDebug();
        // The text mixes \r\n, a lone \r and an embedded NUL, all of which must come back from
        // Text unchanged.
        const QString text = QStringLiteral("ks-1\r\nlm1-7.0\r") + QChar(0) + QStringLiteral("x\n");
        debug.Set_Text(text);
        QCOMPARE(debug.Text(), text);
        QVERIFY(debug.memo_Debug->isReadOnly());
        // No hook from an earlier THookScope may outlive its test.
        QCOMPARE(Modal::Has_Test_Hook(), false);
    }

    // A file's bytes are kept as read until their text is asked for, which reads them as
    // Windows-1251, NULs as line feeds; a text set afterwards replaces them.
    void rawBytesReadAsText() {
        TFormDebug& debug = Forms::FormDebug();
        // The explicit size 19 keeps the embedded NUL and the bytes after it, which a C-string
        // length would cut at the NUL.
        const QByteArray bytes("oa-\xC4\xEE\xEC\r\nlm1-7.0\r\0x\n", 19);
        debug.Set_Bytes(bytes);
        QVERIFY(debug.Has_Bytes());
        QCOMPARE(debug.Bytes(), bytes);
        // The NUL after the lone \r reads as a line feed, giving \r\n there, while the existing
        // \r\n is left as it is.
        QCOMPARE(debug.Text(), QStringLiteral("oa-Дом\r\nlm1-7.0\r\nx\n"));
        QVERIFY(!debug.Has_Bytes()); // decoded once, held once
        debug.show();
        // Once the form is shown, the memo gives every line break as \n.
        QCOMPARE(debug.memo_Debug->toPlainText(), QStringLiteral("oa-Дом\nlm1-7.0\nx\n"));
        debug.hide();
        // A text set after decoding takes over without bringing the bytes back.
        debug.Set_Text(QStringLiteral("ks-1"));
        QVERIFY(!debug.Has_Bytes());
        QCOMPARE(debug.Text(), QStringLiteral("ks-1"));
    }
};

// QTEST_MAIN provides the widget application that these windows need.
QTEST_MAIN(TstMessageWindows)
#include "tst_messagewindows.moc"
