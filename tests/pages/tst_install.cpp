#include "check_control.h"
#include "devicecatalogue.h"
#include "dialogconfig.h"
#include "editsg.h"
#include "fakeonewire.h"
#include "griddriver.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "keysg.h"
#include "mainmenu.h"
#include "modal.h"
#include "page_keys.h"
#include "page_rele.h"
#include "page_smsk.h"
#include "phonesg.h"
#include "programfixture.h"
#include "regdevice.h"
#include "rele.h"
#include "relesg.h"
#include "shellfixture.h"
#include "unit_setcolor.h"

#include <QDir>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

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

    void windowWithPages() {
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
    // Every help code the window, its pages (built for every model) and the settings dialog
    // ask for has a text.
    void everyHelpCodeAskedHasAText() {
        static QSet<qint32> missing;
        missing.clear();
        Help::Set_Missing_Hook([](qint32 code) { missing.insert(code); });
        int models = 0;
        for (int model = 1; model <= DeviceLastRow; ++model) {
            if (!Is_Selectable_Device(model)) continue;
            const auto program = m_fixture->Start(model);
            QVERIFY(program);
            TFormMain& main = program->Main();
            QCOMPARE(int(Get_Current_Device()), model);
            int windows = 0;
            Modal::THookScope hook(
                [&windows](QDialog&) { return ++windows, int(Modal::mrCancel); });
            main.Document().Set_Device(static_cast<quint8>(model));
            main.Create_All();
            main.Redraw_All();
            TDialogConfig dialog(main.Settings(), &main);
            QCOMPARE(windows, 0);
            ++models;
        }
        Help::Set_Missing_Hook(nullptr);
        QCOMPARE(models, 25);
        QList<qint32> codes = missing.values();
        std::sort(codes.begin(), codes.end());
        QStringList names;
        for (const qint32 code : codes)
            names << QString::number(code);
        QVERIFY2(codes.isEmpty(), qPrintable(u"no text for " + names.join(u',')));
    }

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

    // The settings dialog, made only when "Настройки" is first chosen, still binds the reader
    // to the port that "Применить" stores.
    void settingsBindTheReaderAgain() {
        TOneWireScript script;
        const auto program = m_fixture->Start(14, {}, Fake_Opener(script));
        QVERIFY(program);
        program->Settings().PortTM = 4;
        TFormMain& main = program->Main();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        T_KeyReader* reader = T_KeyReader::Of(main);
        QCOMPARE(reader->Library().PortNum(), qint16(4));
        Modal::THookScope hook([](QDialog& dialog) {
            auto* config = qobject_cast<TDialogConfig*>(&dialog);
            if (config == nullptr) return 0;
            config->ME_PortTM->setText(QStringLiteral("6"));
            config->B_OK->click();
            return config->result();
        });
        main.findChild<T_MainMenu*>()->mnu1_Config->trigger();
        QCOMPARE(program->Settings().PortTM, 6);
        QCOMPARE(reader->Library().PortNum(), qint16(6));
        QCOMPARE(script.Opened, 1);
    }

    // Pages that call each other: a relay leaving pulse mode leaves the pulse keys' lists on
    // the key page; a key renamed is renamed in the SMS-by-key list.
    void pagesReachEachOther() {
        const auto program = m_fixture->Start(5);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        T_ComDevice_Config& doc = program->Document();
        TSet256 relays;
        relays.set(2);
        relays.set(3);
        doc.Set_Rele_Type(2, Rele::Get_Value(13));
        doc.Set_Key_Type(1, Keys::Get_Value(5));
        doc.Set_Key_Parts(1, relays);
        main.Redraw_All();
        auto* keys = qobject_cast<TPageKeys*>(main.Page(TPageId::Keys));
        auto* rele = qobject_cast<TPageRele*>(main.Page(TPageId::Rele));
        QCOMPARE(keys->SG_Keys()->Cells(4, 1), QStringLiteral("2-3"));
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Rele));
        TGridDriver reles([rele]() -> TEditSG* { return rele->SG_Reles(); });
        QVERIFY(reles.Choose(1, 2, Rele::Get_Text(3).section(u'|', 0, 0)));
        QCOMPARE(keys->SG_Keys()->Cells(4, 1), QStringLiteral("3"));

        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Keys));
        TGridDriver table([keys]() -> TEditSG* { return keys->SG_Keys(); });
        QVERIFY(table.Type(1, 3, QStringLiteral("Склад")));
        auto* smsk = qobject_cast<TPageSMSK*>(main.Page(TPageId::SMSK));
        auto* list = smsk->SG_SMSK()->Find_Column_Control<TEditCLB>(2);
        QCOMPARE(list->item(2)->text(), QStringLiteral("Ключ №003(\"Склад\")"));
    }

    // The key page's code editor, opened, has the reader polled until it closes.
    void codeEditorPollsTheReader() {
        TOneWireScript script;
        const auto program = m_fixture->Start(14, {}, Fake_Opener(script));
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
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

    // Every control a validation failure can name is a widget of its page under that name,
    // every row of a numbered one included.
    void failureControlsAreWidgetsOfTheirPages() {
        const auto program = m_fixture->Start(14);
        QVERIFY(program);
        TFormMain& main = program->Main();
        for (const Checks::TControlInfo& info : Checks::Control_Table()) {
            QVERIFY(main.Page(info.Page) != nullptr);
            for (int n = info.Rows == 0 ? 0 : 1; n <= info.Rows; ++n) {
                const QString name = Checks::Control_Name({info.Id, n});
                QVERIFY2(main.Page(info.Page)->findChild<QWidget*>(name) != nullptr,
                         qPrintable(name));
            }
        }
    }
};

QTEST_MAIN(TstInstall)
#include "tst_install.moc"
