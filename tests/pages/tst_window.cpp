#include "analyz.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "formerror.h"
#include "modal.h"
#include "modelfacts.h"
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
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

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

// Whether the edit keeps c when given it.
bool Keeps(const QLineEdit& edit, QChar c) {
    if (edit.validator() == nullptr) return true;
    QString text(c);
    int pos = 1;
    edit.validator()->validate(text, pos);
    return !text.isEmpty();
}

// The edits of the window's pages that take text from the user: writable, without an input
// mask (which takes its own characters only) and not for a number alone, whose range rather
// than its characters decides what is stored. Only those of the current tab are enabled and
// visible, so each comes with its tab.
std::vector<std::pair<int, QLineEdit*>> Text_Fields(TFormMain& main) {
    std::vector<std::pair<int, QLineEdit*>> fields;
    QTabWidget* tabs = main.pgc_PagesParam_MS;
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) continue;
        QWidget* sheet = tabs->widget(i);
        for (QLineEdit* edit : sheet->findChildren<QLineEdit*>()) {
            if (edit->isReadOnly() || !edit->inputMask().isEmpty() || !edit->isVisibleTo(sheet))
                continue;
            if (Keeps(*edit, u'z') || Keeps(*edit, u'#')) fields.emplace_back(i, edit);
        }
    }
    return fields;
}

bool Has_Control(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Every text field reachable for the user: GPRS on, the LAN in use (by WiFi where the model
// has it), every server given by name, SIM 2's other than SIM 1's.
void Open_Every_Field(T_ComDevice_Config& doc) {
    doc.Set_GPRS_On(true);
    doc.Set_LAN_Mode(Model_Has(ParamId::WiFi_Name) ? 2 : 1);
    for (int n = 1; n <= 3; ++n) {
        doc.Set_GPRS_Server(1, n, QStringLiteral("one"));
        doc.Set_GPRS_Server(2, n, QStringLiteral("two"));
        doc.Set_LAN_Server(n, QStringLiteral("lan"));
    }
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

    void everyTextFieldSavesWhatItShows_data() { everyPage_data(); }

    // A paste of control characters and of characters that the configuration text cannot
    // hold, into every text field of every model: what each field shows once left is what
    // the document holds and what "Сохранить" writes.
    void everyTextFieldSavesWhatItShows() {
        QFETCH(int, model);
        const auto program = m_fixture->Start(model);
        TFormMain& main = program->Main();
        QVERIFY(Show(main));
        for (const TPageInfo& info : Page_Table)
            main.Page(info.Id);
        T_ComDevice_Config& doc = program->Document();
        Open_Every_Field(doc);
        main.Redraw_All();
        QGuiApplication::clipboard()->setText(
            QStringLiteral("1\r\n\tzz-77\x01\x1b\x7f\u0085\u0098;$,.\u0416#+\u2713 ok"));
        std::map<QLineEdit*, QString> shown;
        for (const auto& [tab, edit] : Text_Fields(main)) {
            main.pgc_PagesParam_MS->setCurrentIndex(tab);
            QVERIFY2(edit->isEnabled(), qPrintable(edit->objectName()));
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            main.pgc_PagesParam_MS->tabBar()->setFocus(); // leaves the field
            const QString text = edit->text();
            QVERIFY2(!Has_Control(text) && Codec1251::CanEncode(text),
                     qPrintable(edit->objectName()));
            shown[edit] = text;
        }
        QVERIFY(!shown.empty());

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("pasted.ini"));
        QStringList errors;
        const Modal::THookScope hook([&](QDialog& dialog) {
            if (auto* error = qobject_cast<TFormErrorMessage*>(&dialog))
                errors << error->ST_Message->text();
            if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
                save->selectFile(file);
                return int(QDialog::Accepted);
            }
            return int(Modal::mrOk);
        });
        main.B_Save->click();
        QCOMPARE(errors, QStringList());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));

        // The first field that shows another text once drawn again.
        const auto redrawn = [&main, &shown]() -> QString {
            main.Redraw_All();
            for (const auto& [edit, text] : shown)
                if (edit->text() != text)
                    return edit->objectName() + u": " + text + u" / " + edit->text();
            return QString();
        };
        const QString fromDocument = redrawn();
        QVERIFY2(fromDocument.isEmpty(), qPrintable(fromDocument));
        doc.Set_Device(static_cast<quint8>(model));
        Analyz::Parse_Config_Bytes(saved.readAll(), doc, static_cast<quint8>(model));
        const QString fromFile = redrawn();
        QVERIFY2(fromFile.isEmpty(), qPrintable(fromFile));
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
