/*
 * Checks the IP/UDP page: its captions, help contexts, ranges and layout per model, and how the
 * identifier and the four key parts show and store hex text through masked edits. It also covers
 * the generate and clear buttons, key hiding, number limits, and that building and drawing leave
 * the document unchanged. The helpers type into masked edits as a user does and move focus as a
 * click does, so the edits' own focus-out handling runs. Values reach the document only through
 * UnLoad_.
 */
#include "bitbtn.h"
#include "comdeviceconfig.h"
#include "help.h"
#include "page_pk4.h"
#include "pagedriver.h"

#include <QGroupBox>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Eight two-digit upper-case hex groups joined by dashes, the shape of one key part's text.
const QRegularExpression Key_Form(u"^([0-9A-F]{2}-){7}[0-9A-F]{2}$"_s);

// Clears a masked edit the way the user does and types text from its first place.
void Retype_Masked(QLineEdit* edit, const QString& text) {
    // The focus comes first so the key clicks reach the edit. Select-all plus Backspace clears it,
    // and home puts the cursor on the first place so typing starts there.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    edit->home(false);
    Type_Text(edit, text);
}

// Leaves a field the way a click elsewhere does.
void Leave(QWidget* to) {
    // processEvents lets the focus-out handlers run before the caller reads the edit.
    to->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

} // namespace

// The IP/UDP page offscreen over documents of a few models.
class TstPagePK4 final : public QObject {
    Q_OBJECT

    TPageDriver<TPagePK4> m_page;

private Q_SLOTS:
    void cleanup() { m_page.Close(); }

    void builtPerModel_data() {
        QTest::addColumn<int>("model");
        for (int model : {2, 7, 14, 16, 26})
            QTest::addRow("%d", model) << model;
    }
    void builtPerModel() {
        QFETCH(int, model);
        QVERIFY(m_page.Open(static_cast<quint8>(model)));
        const TPagePK4& p = *m_page.P;
        QVERIFY(p.GB_PK4_Ident->isVisible());
        QCOMPARE(p.GB_PK4_Ident->title(), u"Параметры идентификации:"_s);
        QCOMPARE(p.GB_PK4_Param->title(), u"Параметры сеансов связи:"_s);
        QCOMPARE(p.PK4_Ident.Caption->objectName(), u"L_PK4_Ident_1"_s);
        QCOMPARE(p.PK4_Key.Caption->objectName(), u"L_PK4_Key_1"_s);
        QCOMPARE(p.PK4_Key.Caption->text(), u"Ключ шифрации "_s);
        // The generate and clear buttons carry tags 11 and 12.
        QCOMPARE(p.B_PK4_KeyGenerate->Tag(), 11);
        QCOMPARE(p.B_PK4_KeyClear->Tag(), 12);
        QCOMPARE(p.CB_PK4_KeyHide->text(), u"Скрывать ключ"_s);
        QCOMPARE(m_page.Find<QLabel>(u"L_PK4_Sec1"_s)->text(), u" сек., "_s);
        QCOMPARE(m_page.Find<QLabel>(u"L_PK4_Duty2_1"_s)->text(), u"тип 2 "_s);
        QCOMPARE(m_page.Find<QLabel>(u"L_PK4_Sec3"_s)->text(), u" сек."_s);
        QCOMPARE(Help::Help_Context(p.E_PK4_Key[3]), 1112);
        QCOMPARE(Help::Help_Context(p.PK4_NoAnswer.Edit), 1124);
        QCOMPARE(p.PK4_Duty1.UpDown->Min(), 10);
        QCOMPARE(p.PK4_Duty1.UpDown->Max(), 900);
        QCOMPARE(p.PK4_Answer.UpDown->Max(), 60);
        QCOMPARE(p.PK4_NoAnswer.UpDown->Min(), 1);
        // A document of each model loads with a type-1 period of 20 and an answer wait of 7.
        QCOMPARE(p.PK4_Duty1.Edit->text(), u"20"_s);
        QCOMPARE(p.PK4_Answer.Edit->text(), u"7"_s);
        // The type-2 period continues the first row.
        QCOMPARE(p.PK4_Duty2.Edit->y(), p.PK4_Duty1.Edit->y());
        QVERIFY(p.PK4_Duty2.Caption->x() > m_page.Find<QLabel>(u"L_PK4_Sec1"_s)->x());
        // The key parts stand one under the other.
        for (std::size_t i = 1; i < 4; ++i) {
            // Each key part shares the first part's x, starts at or below the bottom of the part
            // before it, and the last one ends inside the group.
            QCOMPARE(p.E_PK4_Key[i]->x(), p.E_PK4_Key[0]->x());
            QVERIFY(p.E_PK4_Key[i]->y() >= p.E_PK4_Key[i - 1]->geometry().bottom());
        }
        QVERIFY(p.E_PK4_Key[3]->geometry().bottom() < p.GB_PK4_Ident->height());
        m_page.Grab(u"pk4_%1.png"_s.arg(model));
    }

    // At its least width the page still shows every control whole.
    void nothingCutAtTheLeastWidth() {
        QVERIFY(m_page.Open(16));
        // Asking for width 1 leaves the page at its minimum width; First_Cut returning an empty
        // string means no control is clipped.
        m_page.Window->resize(1, m_page.Window->height());
        QTRY_COMPARE(m_page.P->width(), m_page.P->minimumWidth());
        QCOMPARE(First_Cut(m_page.P), QString());
    }

    void identAndKeyShown_data() {
        QTest::addColumn<QString>("ident");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("identShown");
        QTest::addColumn<QString>("keyShown");
        // Loaded short values are padded with zeros in front: "123" shows as "0000-0000-0123", and
        // the key "ABC" ends in "0A-BC". Lower case shows in upper case.
        QTest::newRow("short") << u"123"_s << u"ABC"_s << u"0000-0000-0123"_s
                               << u"00-00-00-00-00-00-0A-BC"_s;
        QTest::newRow("empty") << QString() << QString() << u"0000-0000-0000"_s
                               << u"00-00-00-00-00-00-00-00"_s;
        QTest::newRow("lower case") << u"abcdef012345"_s << u"7c2e91d405ba68f3"_s
                                    << u"ABCD-EF01-2345"_s << u"7C-2E-91-D4-05-BA-68-F3"_s;
    }
    void identAndKeyShown() {
        QFETCH(QString, ident);
        QFETCH(QString, key);
        QFETCH(QString, identShown);
        QFETCH(QString, keyShown);
        QVERIFY(m_page.Open(7, [&](T_ComDevice_Config& doc) {
            doc.Set_PK4_Ident(ident);
            // The document numbers key parts from 1 and the edit array from 0, so part 3 is
            // E_PK4_Key[2].
            doc.Set_PK4_Key(3, key);
        }));
        TPagePK4& p = *m_page.P;
        QCOMPARE(p.PK4_Ident.Edit->displayText(), identShown);
        // The key loads hidden, so one click shows it in clear before displayText is read.
        p.CB_PK4_KeyHide->click(); // shown in clear
        QCOMPARE(p.E_PK4_Key[2]->displayText(), keyShown);
        p.UnLoad_();
        // The stored form is the shown text without dashes, for example "ABCD-EF01-2345" becomes
        // "ABCDEF012345".
        QCOMPARE(m_page.Doc->Get_PK4_Ident(), QString(identShown).remove(u'-'));
        QCOMPARE(m_page.Doc->Get_PK4_Key(3), QString(keyShown).remove(u'-'));
    }

    // Ten characters typed: the two blank places become "0" where they stand, whether the
    // field is left or the page is saved from the menu while the field still has the focus.
    void blankPlacesFilledWhereTheyStand() {
        QVERIFY(m_page.Open(7));
        TPagePK4& p = *m_page.P;
        // Typed text, unlike loaded text, is padded at the end: ten characters become
        // "12345678AB00". Five characters in a key part get eleven zeros after them.
        Retype_Masked(p.PK4_Ident.Edit, u"12345678ab"_s);
        Retype_Masked(p.E_PK4_Key[1], u"7C2E9"_s);
        QVERIFY(p.E_PK4_Key[1]->hasFocus());
        // The focus is still in the key part, so UnLoad_ itself must fill the blank places.
        p.UnLoad_(); // a menu command: nothing was left
        QCOMPARE(m_page.Doc->Get_PK4_Ident(), u"12345678AB00"_s);
        QCOMPARE(m_page.Doc->Get_PK4_Key(2), u"7C2E900000000000"_s);

        // The second path: leaving the field fills the shown text, and the next unload stores the
        // same value.
        Retype_Masked(p.PK4_Ident.Edit, u"12345678AB"_s);
        Leave(p.PK4_Duty1.Edit);
        QCOMPARE(p.PK4_Ident.Edit->displayText(), u"1234-5678-AB00"_s);
        p.UnLoad_();
        QCOMPARE(m_page.Doc->Get_PK4_Ident(), u"12345678AB00"_s);
    }

    // A typed "0" is a digit, never a blank place.
    void typedZerosStay() {
        QVERIFY(m_page.Open(7));
        TPagePK4& p = *m_page.P;
        // Only the last two places are blank; the typed zeros keep their places, giving
        // "1000-2000-3000".
        Retype_Masked(p.PK4_Ident.Edit, u"1000200030"_s);
        Leave(p.PK4_Duty1.Edit);
        QCOMPARE(p.PK4_Ident.Edit->displayText(), u"1000-2000-3000"_s);
    }

    void hexOnly() {
        QVERIFY(m_page.Open(7));
        TPagePK4& p = *m_page.P;
        // Non-hex characters are refused, so of "g1hz2" only 1 and 2 land and the rest is filled
        // with zeros.
        Retype_Masked(p.E_PK4_Key[0], u"g1hz2"_s);
        Leave(p.PK4_Duty1.Edit);
        p.CB_PK4_KeyHide->click();
        QCOMPARE(p.E_PK4_Key[0]->displayText(), u"12-00-00-00-00-00-00-00"_s);
    }

    void generateAndClear() {
        QVERIFY(m_page.Open(7));
        TPagePK4& p = *m_page.P;
        const QString before = m_page.Doc->Get_PK4_Key(1);
        p.B_PK4_KeyGenerate->click();
        QStringList first;
        for (QLineEdit* key : p.E_PK4_Key) {
            QVERIFY2(Key_Form.match(key->text()).hasMatch(), qPrintable(key->text()));
            first << key->text();
        }
        QCOMPARE(m_page.Doc->Get_PK4_Key(1), before); // the document gets it at the next unload
        p.B_PK4_KeyGenerate->click();
        // A second generation replaces the first part's text.
        QVERIFY(p.E_PK4_Key[0]->text() != first[0]);
        p.UnLoad_();
        // The last key part, E_PK4_Key[3], is stored as document part 4 without its dashes.
        QCOMPARE(m_page.Doc->Get_PK4_Key(4), QString(p.E_PK4_Key[3]->text()).remove(u'-'));

        // Clear puts the same fixed value in every part, and unloading stores it in all four parts
        // without dashes.
        p.B_PK4_KeyClear->click();
        for (QLineEdit* key : p.E_PK4_Key)
            QCOMPARE(key->text(), u"7C-2E-91-D4-05-BA-68-F3"_s);
        p.UnLoad_();
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(m_page.Doc->Get_PK4_Key(n), u"7C2E91D405BA68F3"_s);
    }

    // Hidden: a key part reads in clear only while it is edited. Shown: it stays in clear.
    // Every build hides the key again.
    void hideKey() {
        QVERIFY(m_page.Open(7));
        TPagePK4& p = *m_page.P;
        QLineEdit* key = p.E_PK4_Key[1];
        // Hiding is on after a build.
        QVERIFY(p.HideKey());
        QVERIFY(p.CB_PK4_KeyHide->isChecked());
        QCOMPARE(key->echoMode(), QLineEdit::Password);
        // A part gets the focus and shows in clear; leaving it hides it again.
        key->setFocus(Qt::TabFocusReason);
        QCOMPARE(key->echoMode(), QLineEdit::Normal);
        Leave(p.PK4_Duty1.Edit);
        QCOMPARE(key->echoMode(), QLineEdit::Password);

        // The click lands near the left edge, where the box itself is drawn, and turns hiding off.
        QTest::mouseClick(p.CB_PK4_KeyHide, Qt::LeftButton, {},
                          QPoint(8, p.CB_PK4_KeyHide->height() / 2));
        QVERIFY(!p.HideKey());
        QCOMPARE(key->echoMode(), QLineEdit::Normal);
        key->setFocus(Qt::TabFocusReason);
        Leave(p.PK4_Duty1.Edit);
        QCOMPARE(key->echoMode(), QLineEdit::Normal);

        // A new build turns hiding back on for every part.
        p.Create_();
        p.Redraw_();
        QVERIFY(p.HideKey());
        QVERIFY(p.CB_PK4_KeyHide->isChecked());
        for (QLineEdit* part : p.E_PK4_Key)
            QCOMPARE(part->echoMode(), QLineEdit::Password);
    }

    // Numbers: empty stores 0, more digits than the maximum has cannot be typed.
    void numbersStoredAsTyped() {
        QVERIFY(m_page.Open(7));
        TPagePK4& p = *m_page.P;
        // Empty is stored as 0. "12345" is cut to three digits, 123. The answer limit of 60 lets
        // two digits in, so "999" becomes 99. "0" is stored below the minimum of 1. One step from
        // 99 then clamps the edit to 60.
        Retype(p.PK4_Duty1.Edit, QString());
        Retype(p.PK4_Duty2.Edit, u"12345"_s);
        Retype(p.PK4_Answer.Edit, u"999"_s);
        Retype(p.PK4_NoAnswer.Edit, u"0"_s);
        p.UnLoad_();
        const T_ComDevice_Config& doc = *m_page.Doc;
        QCOMPARE(doc.Get_PK4_Duty1(), 0);
        QCOMPARE(doc.Get_PK4_Duty2(), 123);
        QCOMPARE(doc.Get_PK4_WaitAns(), 99);
        QCOMPARE(doc.Get_PK4_NoAnswer(), 0);
        p.PK4_Answer.UpDown->Step(1); // from the typed value, clamped into the range
        QCOMPARE(p.PK4_Answer.Edit->text(), u"60"_s);
    }

    void buildingAndDrawingWriteNothing() {
        // A short identifier, a short lower-case key and a zero period are values the page pads or
        // changes on screen, so any write made while building or drawing shows in the snapshot.
        QVERIFY(m_page.Open(7, [](T_ComDevice_Config& doc) {
            doc.Set_PK4_Ident(u"12"_s);
            doc.Set_PK4_Key(1, u"abc"_s);
            doc.Set_PK4_Duty1(0);
        }));
        const QStringList before = Document_Snapshot(*m_page.Doc);
        m_page.P->Create_();
        m_page.P->Redraw_();
        QCOMPARE(Document_Snapshot(*m_page.Doc), before);
    }
};

QTEST_MAIN(TstPagePK4)
#include "tst_page_pk4.moc"
