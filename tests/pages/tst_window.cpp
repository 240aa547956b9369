#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "page_common.h"
#include "page_lan.h"
#include "page_shleifs.h"
#include "pagetable.h"
#include "programfixture.h"
#include "shleifsg.h"
#include "testlit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// A room for the client area on a 1024 x 768 screen, less the window frame.
constexpr int Small_Screen_Width = 1024 - 16;

// Controls of a page that Tab must reach: those Qt itself would stop at, of a radio group
// the ticked button only.
bool Reachable(const QWidget* w) {
    if (!w->isVisible() || !w->isEnabled() || w->focusProxy() != nullptr) return false;
    if (qobject_cast<const QTabWidget*>(w) || qobject_cast<const QScrollArea*>(w)) return false;
    if (const auto* radio = qobject_cast<const QRadioButton*>(w)) return radio->isChecked();
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The first of a few characters that the edit keeps, or that it drops.
std::optional<QChar> Probe(const QLineEdit& edit, bool kept) {
    for (const QChar c : QStringLiteral("1aAЖ*#+ -!")) {
        QString text(c);
        int pos = 1;
        edit.validator()->validate(text, pos);
        if (text.isEmpty() != kept) return c;
    }
    return std::nullopt;
}

} // namespace

// The main window with every page installed, as a user meets it on a small screen and
// with the keyboard.
class TstWindow final : public QObject {
    Q_OBJECT

    std::unique_ptr<TProgramFixture> m_fixture;

    static bool Show(TFormMain& main) {
        main.show();
        QApplication::setActiveWindow(&main);
        return QTest::qWaitForWindowActive(&main);
    }

    static QList<QWidget*> Buttons(const TFormMain& main) {
        return {main.B_Open, main.B_Save, main.B_SaveToDevice, main.B_Default};
    }

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TProgramFixture>();
        QVERIFY(m_fixture->IsValid());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void tabOrderOfTheLoopsPage_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("page");
        // One exit delay for all partitions: its field closes the page.
        QTest::newRow("14") << 14
                            << QStringList{u"SG_Shleifs"_s, u"CB_Shleif_AlarmRepeat"_s,
                                           u"CB_Shleif_EnterEnable"_s, u"E_Shleif_ExitDelay"_s};
        // Expanders, loops bound to partitions and the partitions' own exit delays: the
        // switch over the table comes first, and no exit delay is on the page.
        QTest::newRow("17") << 17
                            << QStringList{u"cb_Shleifs_Empty"_s, u"SG_Shleifs"_s,
                                           u"CB_Shleif_AlarmRepeat"_s, u"CB_Shleif_EnterEnable"_s};
    }

    // On the loops page Tab goes from the tab row down the page and along the buttons.
    void tabOrderOfTheLoopsPage() {
        QFETCH(int, model);
        QFETCH(QStringList, page);
        const auto program = m_fixture->Start(model);
        TFormMain& main = program->Main();
        QVERIFY(Show(main));
        QTabWidget* tabs = main.pgc_PagesParam_MS;
        tabs->setCurrentIndex(static_cast<int>(TPageId::Shleifs));
        QList<QWidget*> expected = {tabs->tabBar()};
        for (const QString& name : page) {
            auto* w = tabs->currentWidget()->findChild<QWidget*>(name);
            QVERIFY2(w != nullptr && w->isVisible(), qPrintable(name));
            expected << w;
        }
        expected << Buttons(main);
        QCOMPARE(main.Tab_Chain(), expected);
        tabs->tabBar()->setFocus();
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
    }

    // The network was switched off while the LAN page was away (a file read, the defaults
    // set): shown again, the page gives the focus to the ticked "Выкл.", not to the unticked
    // "Ethernet" it remembered.
    void lanPageFocusAfterTheModeChanged() {
        const auto program = m_fixture->Start(14);
        TFormMain& main = program->Main();
        QVERIFY(Show(main));
        auto* lan = static_cast<TPageLAN*>(main.Page(TPageId::LAN));
        QTabWidget* tabs = main.pgc_PagesParam_MS;
        tabs->setCurrentIndex(static_cast<int>(TPageId::LAN));
        QTest::mouseClick(lan->RB_LAN_ETH, Qt::LeftButton, {},
                          QPoint(4, lan->RB_LAN_ETH->height() / 2));
        QVERIFY(lan->RB_LAN_ETH->isChecked());
        QVERIFY(lan->RB_LAN_ETH->hasFocus());
        tabs->setCurrentIndex(static_cast<int>(TPageId::Common));
        static_cast<TPageCommon*>(main.Page(TPageId::Common))->Common_KEY.Edit->setFocus();
        program->Document().Set_LAN_Mode(0);
        main.Redraw_All();
        QVERIFY(lan->RB_LAN_OFF->isChecked());
        tabs->setCurrentIndex(static_cast<int>(TPageId::LAN));
        QCOMPARE(QApplication::focusWidget(), lan->RB_LAN_OFF);
        QVERIFY(lan->RB_LAN_OFF->isChecked());
        // Tab and the arrows still walk the mode buttons as before.
        QTest::keyClick(lan->RB_LAN_OFF, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), lan->RB_LAN_ETH);
        QVERIFY(lan->RB_LAN_ETH->isChecked());
    }

    void nothingCutAtTheLeastSize_data() { everyPage_data(); }

    // Once every page has been laid out, the window at its least size still shows every
    // control of every page whole.
    void nothingCutAtTheLeastSize() {
        QFETCH(int, model);
        const auto program = m_fixture->Start(model);
        TFormMain& main = program->Main();
        QVERIFY(Show(main));
        QTabWidget* tabs = main.pgc_PagesParam_MS;
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i);
        main.resize(1, 1);
        QTRY_COMPARE(main.width(), main.minimumWidth());
        QVERIFY(main.minimumWidth() <= Small_Screen_Width);
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            tabs->setCurrentIndex(i);
            const QWidget* sheet = tabs->currentWidget();
            for (const QWidget* w : sheet->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->isWindow() || w->width() == 0) continue;
                const QRect at(w->mapTo(sheet, QPoint(0, 0)), w->size());
                QVERIFY2(sheet->rect().contains(at),
                         qPrintable(tabs->tabText(i) + u' ' + w->objectName()));
            }
        }
    }

    void everyFilteredField_data() { everyPage_data(); }

    // Every field of every model that filters what it is given and has a length takes a
    // paste of kept and dropped characters by turns up to its length: no field cuts first.
    void everyFilteredField() {
        QFETCH(int, model);
        const auto program = m_fixture->Start(model);
        QVERIFY(Show(program->Main()));
        // Pages after the first are made a loop turn at a time: make them all now.
        for (const TPageInfo& info : Page_Table)
            program->Main().Page(info.Id);
        int fields = 0;
        for (QLineEdit* edit : program->Main().findChildren<QLineEdit*>()) {
            const int limit = TestLit::Max_Length(edit);
            if (edit->validator() == nullptr || !edit->inputMask().isEmpty() || limit > 1000)
                continue;
            const std::optional<QChar> kept = Probe(*edit, true);
            const std::optional<QChar> dropped = Probe(*edit, false);
            if (!kept || !dropped) continue;
            QString pasted;
            for (int i = 0; i <= limit; ++i)
                pasted += QString(*kept) + *dropped;
            edit->clear();
            QGuiApplication::clipboard()->setText(pasted);
            edit->paste();
            QVERIFY2(edit->text() == QString(limit, *kept), qPrintable(edit->objectName()));
            ++fields;
        }
        QVERIFY(fields > 0);
    }

    void everyPage_data() {
        QTest::addColumn<int>("model");
        for (int device = 0; device < int(Device_Images.size()); ++device)
            if (Is_Selectable_Device(device))
                QTest::newRow(qPrintable(Device_Images[device].Menu_Name.toString())) << device;
    }

    // On every page of every model Tab reaches each control once, the page's before the
    // buttons; and the window's least width leaves room on a 1024 x 768 screen.
    void everyPage() {
        QFETCH(int, model);
        const auto program = m_fixture->Start(model);
        TFormMain& main = program->Main();
        QVERIFY2(main.minimumWidth() <= Small_Screen_Width,
                 qPrintable(QString::number(main.minimumWidth())));
        QVERIFY(Show(main));
        QTabWidget* tabs = main.pgc_PagesParam_MS;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            tabs->setCurrentIndex(i);
            const QList<QWidget*> chain = main.Tab_Chain();
            QCOMPARE(chain.first(), tabs->tabBar());
            QCOMPARE(chain.mid(chain.size() - 4), Buttons(main));
            QList<QWidget*> reachable;
            for (QWidget* w : tabs->currentWidget()->findChildren<QWidget*>())
                if (Reachable(w) && !w->isWindow()) reachable << w;
            for (QWidget* w : reachable)
                QVERIFY2(chain.count(w) == 1,
                         qPrintable(tabs->tabText(i) + u' ' + w->objectName()));
            QCOMPARE(chain.size(), reachable.size() + 5);
            QVERIFY2(main.minimumSizeHint().width() <= Small_Screen_Width,
                     qPrintable(tabs->tabText(i)));
        }
    }
};

QTEST_MAIN(TstWindow)
#include "tst_window.moc"
