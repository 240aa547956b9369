#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "modal.h"
#include "programfixture.h"
#include "shellfixture.h"
#include "validation_ui.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "formerror.h"
#include "formok.h"
#include "pagedriver.h"

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

// The whole program as it is wired in main(): a save first validates the document, and
// a failure stops the command before any disk or file is asked for.
class TstMainRoad final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;
    std::unique_ptr<TProgramFixture> m_fixture;

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TProgramFixture>();
        QVERIFY(m_fixture->IsValid());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void faultyValueStopsTheWriteUntilFixedOrDefaulted() {
        const auto program = m_fixture->Start(14, Validation::Check_All);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        T_ComDevice_Config& doc = program->Document();
        doc.Set_Password(QStringLiteral("73915")); // not the factory one
        QVERIFY(doc.Set_Shleif_Delay(1, 999));     // the schema allows 0..180
        main.Redraw_All();

        QStringList shown;
        int answer = Modal::mrFix;
        const Modal::THookScope hook([&](QDialog& dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            return shown.size() == 1 ? answer : Modal::mrCancel;
        });

        main.B_SaveToDevice->click();
        QCOMPARE(shown, QStringList{QStringLiteral("TFormErrorMessage")});
        QCOMPARE(doc.Get_Shleif_Delay(1), 999);
        QCOMPARE(main.pgc_PagesParam_MS->currentIndex(), static_cast<int>(TPageId::Shleifs));

        // Set default: the value is mended and the command goes on to the disk chooser,
        // which the hook cancels.
        shown.clear();
        answer = Modal::mrOk;
        main.B_SaveToDevice->click();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first(), QStringLiteral("TFormErrorMessage"));
        QCOMPARE(shown.last(), QStringLiteral("TFormLogicalDisks"));
        QCOMPARE(doc.Get_Shleif_Delay(1), Get_Param_Limit(ParamId::Shleif_Mode, 2, 1));
    }

    // A new user: no file at the start, "Сохранить" stops at the password, the fix lands in
    // the password field of the common page, a password typed there lets the save through.
    void newUserFixesThePasswordAndSaves() {
        const auto program = m_fixture->Start(14, Validation::Check_All);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        QTemporaryDir folder;
        const QString file = folder.filePath(u"new.ini"_s);
        QStringList shown;
        const Modal::THookScope hook([&](QDialog& dialog) {
            if (auto* error = qobject_cast<TFormErrorMessage*>(&dialog)) {
                shown << error->ST_Message->text();
                return Modal::mrFix;
            }
            if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
                shown << u"save dialog"_s;
                save->selectFile(file);
                return int(QDialog::Accepted);
            }
            if (qobject_cast<TFormOkMessage*>(&dialog)) shown << u"notice"_s;
            return Modal::mrOk;
        });
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Indic));

        main.B_Save->click();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().startsWith(u"Не установлен пароль удаленного управления или"_s));
        QCOMPARE(main.pgc_PagesParam_MS->currentIndex(), static_cast<int>(TPageId::Common));
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QLineEdit* password = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(password != nullptr);
        QCOMPARE(password->objectName(), u"E_Common_Password"_s);
        QVERIFY(!QFile::exists(file));

        Type_Text(password, u"73915"_s);
        shown.clear();
        main.B_Save->click();
        QCOMPARE(shown, QStringList({u"save dialog"_s, u"notice"_s}));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("!!-73915"));
    }
};

QTEST_MAIN(TstMainRoad)
#include "tst_main_road.moc"
