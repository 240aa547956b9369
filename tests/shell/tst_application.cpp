#include "application.h"
#include "dialogdriver.h"
#include "fileopen.h"
#include "formerror.h"
#include "forms.h"
#include "hints.h"
#include "program.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>

#include <stdexcept>

namespace {

// A widget whose handler fails the way a careless handler would.
class TThrowingWidget final : public QWidget {
public:
    int Handled = 0;

protected:
    bool event(QEvent* e) override {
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
        Modal::THookScope hook([&shown](QDialog&) {
            const TFormErrorMessage& e = Forms::FormErrorMessage();
            shown << e.ST_Message->text() << QString::number(e.B_Continue->isVisibleTo(&e));
            return 1;
        });
        QEvent failing(QEvent::User);
        QCOMPARE(QCoreApplication::sendEvent(&widget, &failing), false);
        QCOMPARE(shown,
                 QStringList({QStringLiteral("Непредвиденная ошибка: значение вне диапазона"),
                              QStringLiteral("1")}));
        QEvent next(QEvent::Type(QEvent::User + 1));
        QCoreApplication::sendEvent(&widget, &next);
        QCOMPARE(widget.Handled, 1);
    }

    // A click whose slot fails, delivered through the event loop.
    void errorInClickedSlot() {
        QPushButton button(QStringLiteral("x"));
        connect(&button, &QPushButton::clicked, &button, [] { throw std::logic_error("boom"); });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        int reports = 0;
        Modal::THookScope hook([&reports](QDialog&) {
            ++reports;
            return 1;
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(reports, 1);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(reports, 2);
    }

    void styleAndHintTiming() {
        const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(proxy);
        QCOMPARE(proxy->baseStyle()->name().toLower(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000);
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter),
                 int(u'*'));
    }

    // Qt's own dialogs read in Russian: the program's open dialog and a standard question.
    void standardDialogsSpeakRussian() {
        QTemporaryDir dir;
        T_Program::TOptions options;
        options.Settings_File = dir.filePath(QStringLiteral("settings.ini"));
        T_Program program(std::move(options));
        QStringList seen;
        Modal::THookScope hook([&seen](QDialog& dialog) {
            const auto* box = dialog.findChild<QDialogButtonBox*>();
            if (box == nullptr) return int(QDialog::Rejected);
            seen << box->button(QDialogButtonBox::Cancel)->text();
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (label->objectName() == u"fileNameLabel") seen << label->text();
            return int(QDialog::Rejected);
        });
        QVERIFY(!program.Main().findChild<T_FileOpen*>()->OpenFileDirectly());
        QCOMPARE(seen, QStringList({QStringLiteral("Отмена"), QStringLiteral("&Имя файла:")}));
        QMessageBox question(QMessageBox::Question, QString(), QString(),
                             QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Да"));
        QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("&Нет"));
    }

    void hintsSwitchAndStay() {
        QLabel label(QStringLiteral("поле"));
        label.setToolTip(QStringLiteral("подсказка"));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const QPoint at = label.rect().center();
        Hints::Set_Show_Hint(false);
        QHelpEvent off(QEvent::ToolTip, at, label.mapToGlobal(at));
        QCoreApplication::sendEvent(&label, &off);
        QVERIFY(!QToolTip::isVisible());
        Hints::Set_Show_Hint(true);
        QHelpEvent on(QEvent::ToolTip, at, label.mapToGlobal(at));
        QCoreApplication::sendEvent(&label, &on);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("подсказка"));
        QCOMPARE(label.toolTipDuration(), std::numeric_limits<int>::max());
        QToolTip::hideText();
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    TstApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_application.moc"
