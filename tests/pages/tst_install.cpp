#include "devicecatalogue.h"
#include "programfixture.h"
#include "unit_setcolor.h"

#include <QDir>
#include <QTabWidget>
#include <QTest>

using namespace u_DevCommand_Base;

// The program's window with the pages installed, as the user first sees it.
class TstInstall final : public QObject {
    Q_OBJECT

    std::unique_ptr<TProgramFixture> m_fixture;

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TProgramFixture>();
        QVERIFY(m_fixture->IsValid());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void window_with_pages() {
        const auto program = m_fixture->Start(14);
        QVERIFY(program);
        TFormMain& main = program->Main();
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Painted with their captions at the first showing.
        for (const TBitBtn* b : {main.B_Open, main.B_Save, main.B_SaveToDevice, main.B_Default})
            QVERIFY(b->Has_Glyph());
        main.B_Save->setFocus();
        QTRY_COMPARE(main.B_Save->palette().color(QPalette::Button), QColor(255, 255, 0));
        QCOMPARE(main.B_Save->text(), QStringLiteral("Сохранить"));
        main.B_Open->setFocus();
        QTRY_COMPARE(main.B_Save->palette().color(QPalette::Button),
                     Unit_SetColor::To_QColor(clBtnFace));
        const QDir out(QCoreApplication::applicationDirPath());
        QVERIFY(main.grab().save(out.filePath(QStringLiteral("main_with_pages.png"))));
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Shleifs));
        QVERIFY(main.grab().save(out.filePath(QStringLiteral("main_loops_page.png"))));
    }
};

QTEST_MAIN(TstInstall)
#include "tst_install.moc"
