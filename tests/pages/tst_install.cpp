#include "check_control.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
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
#include "page_mode.h"
#include "page_shleifs.h"
#include "shleif.h"
#include "shleifs_rows.h"
#include "shleifsg.h"
#include "modelfacts.h"
#include "page_rele.h"
#include "page_smsk.h"
#include "phonesg.h"
#include "programfixture.h"
#include "regdevice.h"
#include "rele.h"
#include "relesg.h"
#include "shellfixture.h"
#include "unit_setcolor.h"

#include <QChildEvent>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace u_DevCommand_Base;

namespace {

// How a page stands on screen: each of its widgets with its class, name and, when it shows,
// its place on the page; each table with its rows and its columns' widths. Sorted: Qt makes
// some parts of a table when they are first needed.
QStringList Layout_Of(const QWidget& Page) {
    QStringList lines{QStringLiteral("page %1x%2, least %3x%4")
                          .arg(Page.width())
                          .arg(Page.height())
                          .arg(Page.minimumWidth())
                          .arg(Page.minimumHeight())};
    for (const QWidget* w : Page.findChildren<QWidget*>()) {
        if (w->window() != Page.window()) continue; // a pop-up editor and what it holds
        QString line = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        if (!w->isVisibleTo(&Page)) {
            lines << line + QStringLiteral(" hidden"); // wherever it is, nobody sees it
            continue;
        }
        const QRect at(w->mapTo(&Page, QPoint(0, 0)), w->size());
        line +=
            QStringLiteral(" %1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
        if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
            line += QStringLiteral(" rows %1 columns").arg(table->rowCount());
            for (int c = 0; c < table->columnCount(); ++c)
                line += u' ' + (table->isColumnHidden(c) ? QStringLiteral("-")
                                                         : QString::number(table->columnWidth(c)));
        }
        lines << line;
    }
    std::sort(lines.begin() + 1, lines.end());
    return lines;
}

// Lets the posted layouts and resizes reach every widget.
void Settle() {
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
}

bool All_Made(const TFormMain& Main) {
    return std::all_of(Page_Table.begin(), Page_Table.end(),
                       [&Main](const TPageInfo& info) { return Main.Is_Made(info.Id); });
}

constexpr QSize Window_Size(1100, 800);

// Counts the widgets put anywhere in the application while it lives: each one made with a
// parent, or given one.
class TWidgetsPut final : public QObject {
public:
    TWidgetsPut() { qApp->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded &&
            static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++Count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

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
            // A page is made when it is first shown: each is made here, to ask for its codes.
            for (const TPageInfo& info : Page_Table)
                main.Page(info.Id);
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

    // The reader's library is loaded when the common page is first built for a model with
    // keys (the first showing here), with the port of the settings, and not again in the run;
    // it goes with the window.
    void readerLoadedOnceByThePages() {
        TOneWireScript script;
        auto program = m_fixture->Start(14, {}, Fake_Opener(script));
        QVERIFY(program);
        program->Settings().PortTM = 4;
        T_KeyReader* reader = &program->Key_Reader();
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
        T_KeyReader* reader = &program->Key_Reader();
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
        T_KeyReader* reader = &program->Key_Reader();
        TGridDriver grid([keys]() -> TEditSG* { return keys->SG_Keys(); });
        QVERIFY(!reader->Polling());
        QVERIFY(grid.Open(3, 2));
        QVERIFY(reader->Polling());
        QTest::keyClick(keys->SG_Keys()->Open_Editor()->Editor(), Qt::Key_Escape);
        QVERIFY(!reader->Polling());
        QVERIFY(grid.Open(1, 2)); // the name: no reader
        QVERIFY(!reader->Polling());
    }

    // Only the page shown first is made before the window is painted; the others follow one
    // per turn of the event loop. A page gone to before its turn (a click, a fix of the
    // validation) is made at once, with the page it reaches.
    void pages_made_after_the_first_frame_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("mode tab") << 14 << QStringList{QStringLiteral("Tab_Common")};
        // The mode groups stand on the common page.
        QTest::newRow("no mode tab")
            << 29 << QStringList{QStringLiteral("Tab_Common"), QStringLiteral("Tab_Mode")};
    }

    void pages_made_after_the_first_frame() {
        QFETCH(int, model);
        QFETCH(QStringList, first);
        const auto program = m_fixture->Start(model);
        QVERIFY(program);
        TFormMain& main = program->Main();
        main.show();
        QStringList made;
        for (const TPageInfo& info : Page_Table)
            if (main.Is_Made(info.Id)) made << info.Sheet_Name.toString();
        QCOMPARE(made, first);
        main.GotoItem(TPageId::Keys, nullptr);
        QCOMPARE(main.pgc_PagesParam_MS->currentIndex(), static_cast<int>(TPageId::Keys));
        QVERIFY(main.Is_Made(TPageId::Keys));
        QVERIFY(main.Is_Made(TPageId::SMSK));
        QVERIFY(main.Page(TPageId::Keys)->isVisible());
        QVERIFY(!All_Made(main));
        QTRY_VERIFY(All_Made(main));
    }

    // A model without a mode tab, chosen before the mode page is made, has the mode groups on
    // the common page all the same.
    void mode_groups_of_a_model_switched_to_early() {
        const auto program = m_fixture->Start(14);
        QVERIFY(program);
        TFormMain& main = program->Main();
        main.show();
        QVERIFY(!main.Is_Made(TPageId::Mode));
        Set_Current_Device(29);
        program->Document().Set_Device(29);
        main.Create_All();
        main.Redraw_All();
        QVERIFY(main.Is_Made(TPageId::Mode));
        auto* mode = static_cast<TPageMode*>(main.Page(TPageId::Mode));
        QCOMPARE(mode->GB_Mode_Common->parentWidget(), main.Page(TPageId::Common));
        Settle();
        QVERIFY(mode->GB_Mode_Common->isVisible());
    }

    void page_made_late_stands_as_one_made_early_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("page");
        // A model with most tabs, one with WiFi and expanders, one whose mode groups stand
        // on the common page.
        for (const int model : {14, 16, 29}) {
            const TDeviceScope device(static_cast<quint8>(model));
            for (const TPageInfo& info : Page_Table)
                if (Is_Page_Shown(info.Id))
                    QTest::addRow("%d %s", model, qPrintable(info.Sheet_Name.toString()))
                        << model << static_cast<int>(info.Id);
        }
    }

    // A page made at the switch to it, before its turn, and one made in its turn after the
    // first frame stand as one made with the window, at the same window size.
    void page_made_late_stands_as_one_made_early() {
        QFETCH(int, model);
        QFETCH(int, page);
        const auto id = static_cast<TPageId>(page);
        const auto layout = [&](auto&& Before_Show, auto&& Before_Switch) {
            const auto program = m_fixture->Start(model);
            TFormMain& main = program->Main();
            Before_Show(main);
            main.resize(Window_Size);
            main.show();
            Before_Switch(main);
            main.pgc_PagesParam_MS->setCurrentIndex(page);
            [&] { QVERIFY(main.Is_Made(id)); }();
            Settle();
            return Layout_Of(*main.Page(id));
        };
        const auto nothing = [](TFormMain&) {};
        const QStringList early = layout(
            [](TFormMain& main) {
                for (const TPageInfo& info : Page_Table)
                    main.Page(info.Id);
            },
            nothing);
        const QStringList atOnce = layout(nothing, [id](TFormMain& main) {
            QVERIFY(id == TPageId::Common || !main.Is_Made(id));
        });
        QCOMPARE(atOnce, early);
        const QStringList inTurn = layout(nothing, [](TFormMain& main) {
            QTRY_VERIFY(All_Made(main));
            Settle();
        });
        QCOMPARE(inTurn, early);
    }

    void rebuild_for_the_same_model_makes_nothing_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("other"); // a model with another loop count
        QTest::newRow("6889") << 14 << 18;
        QTest::newRow("largest") << 18 << 31;
        QTest::newRow("18 kHz 4") << 29 << 14;
    }

    // With every page made, a build for the model already built (the second one of the first
    // showing, a file of the same model) makes no widget and keeps every table; the rows are
    // drawn again. A build for another model gives the loops table of that model anew.
    void rebuild_for_the_same_model_makes_nothing() {
        QFETCH(int, model);
        QFETCH(int, other);
        const auto program = m_fixture->Start(model);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QVERIFY(Show_Exposed(main));
        QTRY_VERIFY(All_Made(main));
        const QList<TEditSG*> tables = main.findChildren<TEditSG*>();
        {
            const TWidgetsPut made;
            main.Create_All();
            main.Redraw_All();
            QCOMPARE(made.Count, 0);
        }
        QVERIFY(main.findChildren<TEditSG*>() == tables); // the same tables, none made anew

        auto* loops = static_cast<TPageShleifs*>(main.Page(TPageId::Shleifs));
        const TEditSG* before = loops->SG_Shleifs();
        Set_Current_Device(static_cast<quint8>(other));
        program->Document().Set_Device(static_cast<quint8>(other));
        main.Create_All();
        main.Redraw_All();
        if (!Model_Has(ParamId::Shleif_Mode)) return;
        QVERIFY(loops->SG_Shleifs() != before);
        QCOMPARE(loops->SG_Shleifs()->RowCount(), Get_Shleif_Count() + 1);
        const auto* types = loops->SG_Shleifs()->Find_Column_Control<TShleifLB>(Shleifs::ColType);
        QCOMPARE(types->count(), Shleif::Get_Count());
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
