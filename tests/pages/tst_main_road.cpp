#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "modal.h"
#include "programfixture.h"
#include "validation_ui.h"

#include <QDialog>
#include <QTest>

using namespace u_DevCommand_Base;

// The whole program as it is wired in main(): a save first validates the document, and
// a failure stops the command before any disk or file is asked for.
class TstMainRoad final : public QObject {
    Q_OBJECT

    std::unique_ptr<TProgramFixture> m_fixture;
    quint8 m_saved = 0;

private Q_SLOTS:
    void initTestCase() {
        m_saved = Get_Current_Device();
        m_fixture = std::make_unique<TProgramFixture>();
        QVERIFY(m_fixture->IsValid());
    }
    void cleanupTestCase() {
        m_fixture.reset();
        Set_Current_Device(m_saved);
    }

    void faultyValueStopsTheWriteUntilFixedOrDefaulted() {
        const auto program = m_fixture->Start(14, Validation::Check_All);
        QVERIFY(program);
        TFormMain& main = program->Main();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        T_ComDevice_Config& doc = program->Document();
        doc.Set_Password(QStringLiteral("73915")); // not the factory one
        QVERIFY(doc.Set_Shleif_Delay(1, 999)); // the schema allows 0..180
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
        QCOMPARE(doc.Get_Shleif_Delay(1), Get_Param_Limit(45, 2, 1));
    }
};

QTEST_MAIN(TstMainRoad)
#include "tst_main_road.moc"
