/*
 * Drives TPageCommon offscreen through TPageDriver. The driver opens the page over a fixture
 * document for a model number, first running an optional setup lambda on the document, and exposes
 * the page as P, the document as Doc and the window as Window. The tests cover which groups and
 * limits each model gets, what the edits let through, and how the rows line up as the window
 * widens. They also check that building and drawing leave the document unchanged and that UnLoad_
 * writes the fields back. cleanup closes the page after each test, so every test opens its own.
 */
#include "comdeviceconfig.h"
#include "help.h"
#include "page_common.h"
#include "pagedriver.h"
#include "paramschema.h"

#include <QGroupBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Factory handed to TPageDriver. It builds the page over the document with a caption label
// parented to the same widget, so Qt deletes the label along with that parent.
TPageCommon* Make_Page(T_ComDevice_Config& doc, QWidget* parent) {
    return new TPageCommon(doc, new QLabel(u"Конфигурация"_s, parent), parent);
}

// Rectangle of a child widget in the page's own coordinates, so edits in different panels and
// groups can be compared on one axis. mapTo requires the page to be an ancestor of w.
QRect Page_Rect(const TPageCommon& page, const QWidget* w) {
    return {w->mapTo(&page, QPoint(0, 0)), w->size()};
}

} // namespace

// The common page offscreen over a fixture document of each kind of model.
class TstPageCommon final : public QObject {
    Q_OBJECT

    TPageDriver<TPageCommon> m_page{Make_Page};

private Q_SLOTS:
    // Runs after every test function and after each data row, so the next Open never finds the
    // previous page.
    void cleanup() { m_page.Close(); }

    // One row per model. sims decides the phone and balance groups, their limits and the help
    // context, and channels decides the channel-control group and its period limit. typed is what
    // the password edit keeps after "a_1": the whole text on the models with the first caption,
    // only the digit on the others. boxes is the enabled state of the four channel boxes.
    void groupsAndRowsPerModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("sims");
        QTest::addColumn<bool>("channels");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("typed"); // what "a_1" leaves in the password
        QTest::addColumn<int>("thresholdMax");
        QTest::addColumn<QList<bool>>("boxes"); // Ethernet, WiFi, SIM1, SIM2 enabled
        const QString remote = u"Пароль удаленного управления"_s;
        const QString admin = u"Пароль администратора"_s;
        QTest::newRow("14 GPRS and Ethernet") << 14 << true << true << remote << u"a_1"_s << 255
                                              << QList<bool>{true, false, true, true};
        QTest::newRow("16 with WiFi") << 16 << true << true << remote << u"a_1"_s << 255
                                      << QList<bool>{true, true, true, true};
        QTest::newRow("12 Ethernet only, no SIM modes")
            << 12 << false << true << admin << u"1"_s << 0
            << QList<bool>{true, false, false, false};
        QTest::newRow("21 large threshold") << 21 << true << false << remote << u"a_1"_s << 32767
                                            << QList<bool>{false, false, true, true};
        QTest::newRow("29 18 kHz") << 29 << false << false << admin << u"1"_s << 0
                                   << QList<bool>{false, false, false, false};
    }
    void groupsAndRowsPerModel() {
        QFETCH(int, model);
        QFETCH(bool, sims);
        QFETCH(bool, channels);
        QFETCH(QString, password);
        QFETCH(QString, typed);
        QFETCH(int, thresholdMax);
        QFETCH(QList<bool>, boxes);
        QVERIFY(m_page.Open(static_cast<quint8>(model)));
        TPageCommon& p = *m_page.P;
        QVERIFY(p.pnl_Common_Password->isVisible());
        QCOMPARE(p.StaticTextStatus->parentWidget(), p.pnl_Common_Password);
        QVERIFY(p.StaticTextStatus->isVisible());
        QCOMPARE(p.G_PhonesNumber->isVisible(), sims);
        QCOMPARE(p.G_Common_ParamBalance->isVisible(), sims);
        QCOMPARE(p.GB_Common_ChanalControl->isVisible(), channels);
        QCOMPARE(p.Common_Password.Caption->text(), password);
        QCOMPARE(Help::Help_Context(p.Common_Password.Edit), sims ? 104 : 103);
        // Retype enters text through the edit, so the edit's own filters apply. The password drops
        // what its model refuses, and the phone number loses its parentheses but keeps +, # and *.
        Retype(p.Common_Password.Edit, u"a_1"_s);
        QCOMPARE(p.Common_Password.Edit->text(), typed);
        Retype(p.Common_PhoneNumber1.Edit, u"+7(912)#*"_s);
        QCOMPARE(p.Common_PhoneNumber1.Edit->text(), u"+7912#*"_s);
        // The key is limited to 32 characters and the password to 5 on every model tried.
        QCOMPARE(TestLit::Max_Length(p.Common_KEY.Edit), 32);
        QCOMPARE(TestLit::Max_Length(p.Common_Password.Edit), 5);
        QCOMPARE(p.Common_BalanceVal1.UpDown->Max(), thresholdMax);
        // The second threshold allows as many characters as its maximum has digits, for example 3
        // for 255 and 5 for 32767. It is checked only where the SIM groups exist.
        if (sims)
            QCOMPARE(TestLit::Max_Length(p.Common_BalanceVal2.Edit), Digit_Count(thresholdMax));
        // A maximum of 0 goes with a group the model hides: the balance delay reaches 48 only with
        // SIMs, and the channel period reaches 255 only with channels.
        QCOMPARE(p.Common_BalanceDelay1.UpDown->Max(), sims ? 48 : 0);
        QCOMPARE(p.Common_ChanalControl_Period.UpDown->Max(), channels ? 255 : 0);
        const QList<bool> enabled = {p.CB_Common_ChanalControl_List_Eth->isEnabled(),
                                     p.CB_Common_ChanalControl_List_WiFi->isEnabled(),
                                     p.CB_Common_ChanalControl_List_SIM1->isEnabled(),
                                     p.CB_Common_ChanalControl_List_SIM2->isEnabled()};
        QCOMPARE(enabled, boxes);
        // Saves a screenshot per model. Its result is not checked here.
        m_page.Grab(u"common_%1.png"_s.arg(model));
    }

    // The keys end at the panel's right margin; the password, half as wide as the old key,
    // ends at the middle of the old key's edit; the phones start under the old key's edit.
    void rowsLineUp() {
        QVERIFY(m_page.Open(14));
        const TPageCommon& p = *m_page.P;
        const QRect oldKey = Page_Rect(p, p.Common_KEYOld.Edit);
        const QRect password = Page_Rect(p, p.Common_Password.Edit);
        QCOMPARE(Page_Rect(p, p.Common_KEY.Edit).right(), oldKey.right());
        // right() + 1 turns QRect's inclusive right edge into the exclusive one, so the old key's
        // edit ends exactly 10 pixels inside the panel's right edge.
        QCOMPARE(oldKey.right() + 1, p.pnl_Common_Password->geometry().right() + 1 - 10);
        QCOMPARE(password.width(), oldKey.width() / 2);
        // The password is half the old key's width, by integer division, and its exclusive right
        // edge falls on the old key's midpoint.
        QCOMPARE(password.right() + 1, oldKey.left() + oldKey.width() / 2);
        QCOMPARE(Page_Rect(p, p.Common_PhoneNumber1.Edit).left(), oldKey.left());
        QCOMPARE(Page_Rect(p, p.Common_PhoneNumber2.Edit).left(), oldKey.left());
        QCOMPARE(Page_Rect(p, p.Common_BalancePhone2.Edit).left(),
                 Page_Rect(p, p.Common_BalanceDelay1.Edit).left());
        // Laid out again for a new width.
        m_page.Window->resize(1200, 640);
        // QTRY_COMPARE polls because the new layout after resize arrives through the event loop,
        // not at once.
        QTRY_COMPARE(Page_Rect(p, p.Common_KEY.Edit).right() + 1,
                     p.pnl_Common_Password->geometry().right() + 1 - 10);
        // The page's minimum height must reach below the last group, the channel-control group.
        QVERIFY(p.minimumHeight() > p.GB_Common_ChanalControl->geometry().bottom());
    }

    // A window wider than the design keeps the rows as designed: each field stays as far
    // from its caption as at the design width, the groups one width, in the middle.
    void wideWindowKeepsTheRows() {
        QVERIFY(m_page.Open(16));
        const TPageCommon& p = *m_page.P;
        // Distance from a row's caption to its edit in page coordinates, which is the spacing that
        // must not grow on wide windows.
        const auto gap = [&p](const TEditRow& row) {
            return Page_Rect(p, row.Edit).left() - Page_Rect(p, row.Caption).left();
        };
        const QList<const TEditRow*> rows = {&p.Common_KEY, &p.Common_KEYOld, &p.Common_Password,
                                             &p.Common_PhoneNumber1, &p.Common_BalancePhone1};
        QVERIFY(m_page.Grab(u"common_design_width.png"_s));
        // The reference gaps are measured at 1100, just past the design width, rather than at the
        // opening width.
        m_page.Window->resize(1100, 640); // a little wider than the design
        QTRY_VERIFY(p.width() > 1050);
        QList<int> designed;
        for (const TEditRow* row : rows)
            designed << gap(*row);
        const int width = p.pnl_Common_Password->width();
        // At 1100 the password panel is already narrower than the page, so its width is the fixed
        // design width that later widths must keep.
        QVERIFY(width < p.width());
        m_page.Window->resize(1900, 640);
        QTRY_VERIFY(p.width() > 1800);
        QTRY_COMPARE(p.pnl_Common_Password->width(), width);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(gap(*rows[i]), designed[i]);
        // The three groups share that width and sit centred on the page, allowing 1 pixel for
        // rounding of odd widths.
        for (const QWidget* group : {p.pnl_Common_Password, static_cast<QWidget*>(p.G_PhonesNumber),
                                     static_cast<QWidget*>(p.G_Common_ParamBalance)}) {
            QCOMPARE(group->width(), width);
            QVERIFY(qAbs(group->geometry().center().x() - p.rect().center().x()) <= 1);
        }
        QVERIFY(m_page.Grab(u"common_wide.png"_s));
    }

    // Building and drawing the page, for any model, writes nothing into the document.
    void buildingAndDrawingWriteNothing_data() {
        QTest::addColumn<int>("model");
        for (int model : {2, 12, 14, 16, 21, 25, 29})
            QTest::addRow("%d", model) << model;
    }
    void buildingAndDrawingWriteNothing() {
        QFETCH(int, model);
        QVERIFY(m_page.Open(static_cast<quint8>(model), [](T_ComDevice_Config& doc) {
            doc.Set_BalanceVal(1, 500); // beyond the 255 of some models: shown, not cut
            doc.Set_ChanalControl_List(1, true);
        }));
        // Document_Snapshot captures the document as a list of strings. Any write made by Create_,
        // Redraw_ or the resize would show up as a difference.
        const QStringList before = Document_Snapshot(*m_page.Doc);
        // Create_ and Redraw_ run again on an already opened page, so a repeated build must not
        // write either.
        m_page.P->Create_();
        m_page.P->Redraw_();
        m_page.Window->resize(900, 600);
        QCOMPARE(Document_Snapshot(*m_page.Doc), before);
    }

    // Unload writes every field back; a number edit holding no number stores the schema
    // default of its parameter.
    void unloadWritesBack() {
        // The three number fields that are emptied below start non-zero, so the defaults stored on
        // unload can be told apart from the starting values.
        QVERIFY(m_page.Open(16, [](T_ComDevice_Config& doc) {
            doc.Set_BalanceVal(1, 50);
            doc.Set_BalanceDelay(2, 12);
            doc.Set_ChanalControl_Period(30);
        }));
        TPageCommon& p = *m_page.P;
        Retype(p.Common_KEY.Edit, u"Мой ключ 1"_s);
        Retype(p.Common_KEYOld.Edit, u"old"_s);
        Retype(p.Common_Password.Edit, u"Ab_12"_s);
        Retype(p.Common_PhoneNumber2.Edit, u"+79120000000"_s);
        Retype(p.Common_BalancePhone1.Edit, u"*100#"_s);
        // An emptied number edit stores its parameter's schema default on unload. The checks below
        // expect 10, 0 and 0.
        Retype(p.Common_BalanceVal1.Edit, QString());
        Retype(p.Common_BalanceDelay2.Edit, QString());
        Retype(p.Common_ChanalControl_Period.Edit, QString());
        Retype(p.Common_BalanceVal2.Edit, u"77"_s);
        // The click turns on channel bit 3, which is read back after the unload.
        p.CB_Common_ChanalControl_List_SIM2->click();
        T_ComDevice_Config& doc = *m_page.Doc;
        // Only one field is checked before UnLoad_. The test shows that typing alone has not yet
        // changed the balance value.
        QCOMPARE(doc.Get_BalanceVal(1), 50); // nothing written before the unload
        p.UnLoad_();
        QCOMPARE(doc.Get_File_Key(), u"Мой ключ 1"_s);
        QCOMPARE(doc.Get_File_KeyOld(), u"old"_s);
        QCOMPARE(doc.Get_Password(), u"Ab_12"_s);
        QCOMPARE(doc.Get_PhoneNumber(2), u"+79120000000"_s);
        QCOMPARE(doc.Get_BalancePhone(1), u"*100#"_s);
        QCOMPARE(doc.Get_BalanceVal(1), 10);
        QCOMPARE(doc.Get_BalanceDelay(2), 0);
        QCOMPARE(doc.Get_ChanalControl_Period(), 0);
        QCOMPARE(doc.Get_BalanceVal(2), 77);
        QVERIFY(doc.Get_ChanalControl_List(3));
    }

    // A box the model lacks is greyed, shows its bit and writes back what it shows.
    void disabledChannelBoxStillWrites() {
        QVERIFY(
            m_page.Open(14, [](T_ComDevice_Config& doc) { doc.Set_ChanalControl_List(1, true); }));
        QCheckBox* wifi = m_page.P->CB_Common_ChanalControl_List_WiFi;
        // On this model the WiFi box is disabled yet shows the stored bit 1. UnLoad_ writes
        // whatever the box shows, in both directions, even after a programmatic setChecked.
        QVERIFY(!wifi->isEnabled());
        QVERIFY(wifi->isChecked());
        m_page.P->UnLoad_();
        QVERIFY(m_page.Doc->Get_ChanalControl_List(1));
        wifi->setChecked(false);
        m_page.P->UnLoad_();
        QVERIFY(!m_page.Doc->Get_ChanalControl_List(1));
    }

    // The key, the old key and the password read in clear only while they are edited.
    void secretsAreMaskedWhenLeft() {
        QVERIFY(m_page.Open(14));
        TPageCommon& p = *m_page.P;
        // Focus starts on a plain edit, so each secret is checked first while unfocused.
        p.Common_PhoneNumber1.Edit->setFocus();
        for (QLineEdit* secret :
             {p.Common_KEY.Edit, p.Common_KEYOld.Edit, p.Common_Password.Edit}) {
            // QTRY because the echo mode changes on focus events that are handled in the event
            // loop.
            QTRY_COMPARE(secret->echoMode(), QLineEdit::Password);
            secret->setFocus();
            QTRY_COMPARE(secret->echoMode(), QLineEdit::Normal);
            p.Common_PhoneNumber1.Edit->setFocus();
            QTRY_COMPARE(secret->echoMode(), QLineEdit::Password);
        }
    }

    // The reader library is loaded the first time a model with keys is built, once a run.
    void keyReaderIsLoadedOnce() {
        int loads = 0;
        TPageDriver<TPageCommon> page([&loads](T_ComDevice_Config& doc, QWidget* parent) {
            TPageCommon* common = Make_Page(doc, parent);
            // Load_Library is replaced by a counter, so the test sees how often pages ask for the
            // reader library.
            common->Load_Library = [&loads] { ++loads; };
            return common;
        });
        QVERIFY(page.Open(14));
        QCOMPARE(loads, 1);
        // Rebuilding for model 7 and calling Create_ again must not raise the count, so the load
        // happens once for the run, not once per page.
        page.Rebuild(7);
        page.P->Create_();
        QCOMPARE(loads, 1);
    }
};

QTEST_MAIN(TstPageCommon)
#include "testlit.h"
#include "tst_page_common.moc"
