#include "devicecatalogue.h"
#include "editsg.h"
#include "fakeonewire.h"
#include "griddriver.h"
#include "keyreader.h"
#include "keysg.h"
#include "page_keys.h"
#include "programfixture.h"
#include "regdevice.h"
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

    // The reader's library is loaded when the common page is first built for a model with
    // keys (the first showing here), with the port of the settings, and not again in the run;
    // it goes with the window.
    void readerLoadedOnceByThePages() {
        TOneWireScript script;
        auto program = m_fixture->Start(14, {}, Fake_Opener(script));
        QVERIFY(program);
        program->Settings().PortTM = 4;
        T_KeyReader* reader = T_KeyReader::Of(program->Main());
        QVERIFY(reader != nullptr);
        QCOMPARE(script.Opened, 0);
        program->Main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->Main()));
        QCOMPARE(script.Opened, 1);
        QVERIFY(reader->Library().Loaded());
        QCOMPARE(reader->Library().PortNum(), qint16(4));
        Set_Current_Device(7);
        program->Document().Set_Device(7);
        program->Main().Create_All();
        program->Main().Redraw_All();
        QCOMPARE(script.Opened, 1);
        program.reset();
        QCOMPARE(script.Alive, 0);
    }

    // The key page's code editor, opened, has the reader polled until it closes.
    void codeEditorPollsTheReader() {
        TOneWireScript script;
        const auto program = m_fixture->Start(14, {}, Fake_Opener(script));
        QVERIFY(program);
        TFormMain& main = program->Main();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Keys));
        auto* keys = qobject_cast<TPageKeys*>(main.Page(TPageId::Keys));
        T_KeyReader* reader = T_KeyReader::Of(main);
        TGridDriver grid([keys]() -> TEditSG* { return keys->SG_Keys(); });
        QVERIFY(!reader->Polling());
        QVERIFY(grid.Open(3, 2));
        QVERIFY(reader->Polling());
        QTest::keyClick(keys->SG_Keys()->Open_Editor()->Editor(), Qt::Key_Escape);
        QVERIFY(!reader->Polling());
        QVERIFY(grid.Open(1, 2)); // the name: no reader
        QVERIFY(!reader->Polling());
    }
};

QTEST_MAIN(TstInstall)
#include "tst_install.moc"
