/*
 * Checks how the application shell behaves: exceptions thrown from event handlers and slots are
 * reported in the error form and the program keeps running; the style, its hint timing and
 * password character; Russian texts in Qt's standard dialogs; Enter pressing the focused button;
 * Russian dates and numbers under the C locale; and switching hints off and on. No modal window is
 * left to block. Each test installs a Modal::THookScope whose callback gets the shown dialog and
 * returns the result it should report. main forces the C locale before TApplication is built, so
 * Russian output can only come from the program's own setup.
 */
#include "application.h"
#include "dialogdriver.h"
#include "fileopen.h"
#include "formerror.h"
#include "forms.h"
#include "hints.h"
#include "printsections.h"
#include "program.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>

#include <stdexcept>

namespace {

// A widget whose handler fails the way a careless handler would.
class TThrowingWidget final : public QWidget {
public:
    // Counts only User + 1 events that reached the handler. A rise after the failing event shows
    // the widget still takes events.
    int Handled = 0;

protected:
    bool event(QEvent* e) override {
        // Throws before QWidget::event is reached, so the base handler never sees this event.
        if (e->type() == QEvent::User) throw std::runtime_error("значение вне диапазона");
        if (e->type() == QEvent::User + 1) ++Handled;
        return QWidget::event(e);
    }
};

} // namespace

class TstApplication final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void errorInHandlerIsReportedAndTheProgramGoesOn() {
        TThrowingWidget widget;
        QStringList shown;
        // Reads the error form while it is up: its message, and whether B_Continue is visible
        // within it ("1"). It then answers 1 as the form's result.
        Modal::THookScope hook([&shown](QDialog&) {
            const TFormErrorMessage& e = Forms::FormErrorMessage();
            shown << e.ST_Message->text() << QString::number(e.B_Continue->isVisibleTo(&e));
            return 1;
        });
        QEvent failing(QEvent::User);
        // The exception does not reach the test; sendEvent reports the event as not handled.
        QCOMPARE(QCoreApplication::sendEvent(&widget, &failing), false);
        QCOMPARE(shown,
                 QStringList({QStringLiteral("Непредвиденная ошибка: значение вне диапазона"),
                              QStringLiteral("1")}));
        // A later event still delivered and counted proves the program went on after the report.
        QEvent next(QEvent::Type(QEvent::User + 1));
        QCoreApplication::sendEvent(&widget, &next);
        QCOMPARE(widget.Handled, 1);
    }

    // A click whose slot fails, delivered through the event loop.
    void errorInClickedSlot() {
        QPushButton button(QStringLiteral("x"));
        // The slot throws on every click. The button is the connection's context, so the
        // connection lives exactly as long as the button.
        connect(&button, &QPushButton::clicked, &button, [] { throw std::logic_error("boom"); });
        button.show();
        // mouseClick needs a shown, exposed button to deliver the press.
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        int reports = 0;
        Modal::THookScope hook([&reports](QDialog&) {
            ++reports;
            return 1;
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(reports, 1);
        // A second click gives a second report, so the first failure neither dropped the
        // connection nor silenced later reports.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(reports, 2);
    }

    void styleAndHintTiming() {
        // The application style must be a proxy around Fusion. A style set directly would make
        // qobject_cast return null.
        const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(proxy);
        QCOMPARE(proxy->baseStyle()->name().toLower(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000);
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter),
                 int(u'*'));
    }

    // Qt's own dialogs read in Russian: the program's open dialog and a standard question.
    void standardDialogsSpeakRussian() {
        // Settings go to a fresh temporary directory, so the test starts without settings and
        // leaves none behind.
        QTemporaryDir dir;
        T_Program::TOptions options;
        options.Settings_File = dir.filePath(QStringLiteral("settings.ini"));
        T_Program program(std::move(options));
        QStringList seen;
        Modal::THookScope hook([&seen](QDialog& dialog) {
            const auto* box = dialog.findChild<QDialogButtonBox*>();
            // Dialogs without a button box are rejected unread, so only the open dialog
            // contributes texts.
            if (box == nullptr) return int(QDialog::Rejected);
            seen << box->button(QDialogButtonBox::Cancel)->text();
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (label->objectName() == u"fileNameLabel") seen << label->text();
            return int(QDialog::Rejected);
        });
        // Rejecting the open dialog makes OpenFileDirectly return false.
        QVERIFY(!program.Main().findChild<T_FileOpen*>()->OpenFileDirectly());
        QCOMPARE(seen, QStringList({QStringLiteral("Отмена"), QStringLiteral("&Имя файла:")}));
        // A question box built outside the program: its Yes/No texts depend only on the
        // translations loaded for the whole application.
        QMessageBox question(QMessageBox::Question, QString(), QString(),
                             QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Да"));
        QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("&Нет"));
    }

    // Enter and keypad Enter press the focused button of the main window, as Space does.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        for (const char* name : {"B_Open", "B_Save", "B_SaveToDevice", "B_Default",
                                 "B_OpenDirectly", "B_CancelOpenList"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QTemporaryDir dir;
        T_Program::TOptions options;
        options.Settings_File = dir.filePath(QStringLiteral("settings.ini"));
        T_Program program(std::move(options));
        TFormMain& main = program.Main();
        // The panel is hidden until the file list shows it. It is shown here so its buttons can
        // take focus like the others.
        main.pnl_ButtonOpen->show(); // the file list's buttons, as the list shows them
        main.show();
        // Focus and key presses only take effect once the window is really active, hence the wait.
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto* pressed = main.findChild<QPushButton*>(button);
        QVERIFY(pressed != nullptr);
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);
        QStringList windows;
        // Any dialog a press opens is rejected at once, with its object name recorded. The press
        // returns and can be counted.
        Modal::THookScope hook([&windows](QDialog& dialog) {
            windows << dialog.objectName();
            return int(QDialog::Rejected);
        });
        pressed->setFocus();
        QVERIFY(pressed->hasFocus());
        QTest::keyClick(pressed, Qt::Key_Return);
        QCOMPARE(clicks.size(), 1);
        // A press can move the focus away. The keypad Enter check runs only if the button kept it.
        if (pressed->hasFocus()) {
            QTest::keyClick(pressed, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(clicks.size(), 2);
        }
        // "Открыть" and "Сохранить" open their dialog at each press.
        if (button == u"B_Open") QCOMPARE(windows.count(QStringLiteral("OpenDialog1")), 2);
    }

    // In a window with a default button, Enter on another focused button presses that one.
    void enterPressesTheFocusedButtonNotTheDefault() {
        QDialog dialog;
        // fix is the default and other is not auto-default. Qt's default rule alone would send
        // Enter to fix, but the test expects the focused other to be pressed.
        auto* fix = new QPushButton(QStringLiteral("Исправить"), &dialog);
        auto* other = new QPushButton(QStringLiteral("Продолжить"), &dialog);
        fix->setDefault(true);
        other->setAutoDefault(false);
        auto* layout = new QHBoxLayout(&dialog);
        layout->addWidget(fix);
        layout->addWidget(other);
        QSignalSpy fixes(fix, &QAbstractButton::clicked);
        QSignalSpy others(other, &QAbstractButton::clicked);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Return);
        QCOMPARE(others.size(), 1);
        QCOMPARE(fixes.size(), 0);
        fix->setFocus();
        QTest::keyClick(fix, Qt::Key_Return);
        QCOMPARE(fixes.size(), 1);
        // A key held down presses once.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(fix, &held);
        QCOMPARE(fixes.size(), 1);
    }

    // The program's dates and numbers are Russian whatever the system's locale (this test runs
    // under the C locale): the status line, the printout's date, a number.
    void russianDatesUnderTheCLocale() {
        // Precondition set by main: the system locale really is C.
        QCOMPARE(QLocale::system().language(), QLocale::C);
        const QDate day(2026, 12, 12);
        // The default locale must be Russian: the short date uses dots, and 1234567 is grouped
        // with no-break spaces.
        QCOMPARE(QLocale().toString(day, QLocale::ShortFormat), QStringLiteral("12.12.2026"));
        QCOMPARE(QLocale().toString(1234567), QStringLiteral("1\u00A0234\u00A0567"));
        QCOMPARE(PrintForm::Footer_Date(),
                 QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("config.ini"));
        // Works on a copy, so changing its modification time leaves the shared test data
        // untouched.
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/open/model12.ini"), file));
        QFile stamped(file);
        QVERIFY(stamped.open(QIODevice::ReadWrite));
        // The status line is expected to show this modification time as " от 12.12.2026 года".
        QVERIFY(
            stamped.setFileTime(QDateTime(day, QTime(10, 0)), QFileDevice::FileModificationTime));
        stamped.close();
        T_Program::TOptions options;
        options.Settings_File = dir.filePath(QStringLiteral("settings.ini"));
        T_Program program(std::move(options));
        // Rejects any dialog raised while the file opens.
        Modal::THookScope hook([](QDialog&) { return int(QDialog::Rejected); });
        auto* open = program.Main().findChild<T_FileOpen*>();
        QVERIFY(open->Open_File(file, {}, 1));
        QVERIFY2(
            program.Main().StaticTextStatus->text().contains(QStringLiteral(" от 12.12.2026 года")),
            qPrintable(program.Main().StaticTextStatus->text()));
    }

    void hintsSwitchAndStay() {
        QLabel label(QStringLiteral("поле"));
        label.setToolTip(QStringLiteral("подсказка"));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const QPoint at = label.rect().center();
        // With hints off, a ToolTip event shows nothing. After turning them on, the same event
        // must show the tip, which may appear later, hence QTRY.
        Hints::Set_Show_Hint(false);
        QHelpEvent off(QEvent::ToolTip, at, label.mapToGlobal(at));
        QCoreApplication::sendEvent(&label, &off);
        QVERIFY(!QToolTip::isVisible());
        Hints::Set_Show_Hint(true);
        QHelpEvent on(QEvent::ToolTip, at, label.mapToGlobal(at));
        QCoreApplication::sendEvent(&label, &on);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("подсказка"));
        // A duration of int max keeps the hint up until it is hidden.
        QCOMPARE(label.toolTipDuration(), std::numeric_limits<int>::max());
        // Hidden here so the tip does not carry over into later tests.
        QToolTip::hideText();
    }
};

int main(int argc, char** argv) {
    // The locale of a fresh system that nobody set up: the program must not follow it.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    TApplication app(argc, argv);
    TstApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_application.moc"
