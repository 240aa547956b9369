/*
 * Checks the KeyRows functions against fixture documents from Document(model). Each test builds a
 * fresh document for a model number, calls one KeyRows function, and reads the result back through
 * the document's getters or through Row_Cells. Right_Rows and Header_Parts take no document. Their
 * results follow the model passed to the most recent Document call, and rightsOfferedByModel
 * relies on that. m_scope lives for the whole run, and each _data function feeds rows to the test
 * of the same name.
 */
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "docfixture.h"
#include "key_rows.h"
#include "keys.h"
#include "rele.h"

#include <QTest>

#include <memory>

using namespace KeyRows;
using namespace Qt::StringLiterals;
using namespace DocFixture;

// The key table as functions over the document: codes as stored and refused, rights, the
// first keys the device keeps, clearing partitions, the crypto fob secret.
class TstKeyRows final : public QObject {
    Q_OBJECT

    TDeviceScope m_scope;

private Q_SLOTS:
    // Typed code to stored code: short codes are padded on the right with zeros to twelve
    // characters and letters are raised. A star anywhere turns the whole code into twelve stars.
    // An empty string stays empty rather than becoming twelve zeros.
    void codesAsStored_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("four digits padded") << u"12AB"_s << u"12AB00000000"_s;
        QTest::newRow("lower case raised") << u"12ab"_s << u"12AB00000000"_s;
        QTest::newRow("whole code") << u"abcdef123456"_s << u"ABCDEF123456"_s;
        QTest::newRow("a star hides the code") << u"12*4"_s << u"************"_s;
        QTest::newRow("empty stays empty") << QString() << QString();
    }
    void codesAsStored() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The same rule is checked twice: once by Normal_Code alone, then through Save_Code on key
        // 3 of a fresh document, where no other key can clash.
        QCOMPARE(Normal_Code(typed), stored);
        auto doc = Document(14);
        // Save_Code returns 0 when it accepts the code. A non-zero result is the number of the key
        // that already holds it, as duplicatesAreRefused shows.
        QCOMPARE(Save_Code(*doc, 3, typed), 0);
        QCOMPARE(doc->Get_Key_Code(3), stored);
    }

    // Key 7 holds a code; typing it into key 3, in either case, is refused and names key 7.
    void duplicatesAreRefused_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("refusedBy");
        QTest::newRow("the same code") << u"ABC123000000"_s << u"ABC123"_s << 3 << 7;
        QTest::newRow("typed in lower case") << u"ABC123000000"_s << u"abc123"_s << 3 << 7;
        QTest::newRow("held in lower case") << u"abc123000000"_s << u"ABC123"_s << 3 << 7;
        // The last four rows expect no refusal even though key 7 holds matching text. These are a
        // key retyping its own code, an all-zero code, an all-F code and a starred code.
        QTest::newRow("its own code again") << u"ABC123000000"_s << u"abc123"_s << 7 << 0;
        QTest::newRow("zeros are no code") << u"000000000000"_s << u"0"_s << 3 << 0;
        QTest::newRow("an open code") << u"FFFFFFFFFFFF"_s << u"ffffffffffff"_s << 3 << 0;
        QTest::newRow("hidden codes") << u"************"_s << u"*"_s << 3 << 0;
    }
    void duplicatesAreRefused() {
        QFETCH(QString, held);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, refusedBy);
        auto doc = Document(14);
        doc->Set_Key_Code(7, held);
        // Key 3 gets its own distinct code first, so a refused save can be seen to leave the
        // previous code in place.
        doc->Set_Key_Code(3, u"111111000000"_s);
        QCOMPARE(Save_Code(*doc, key, typed), refusedBy);
        // On refusal the target key keeps what it had, otherwise it holds the normalised typed
        // code. For example, the row "the same code" is refused by 7, so key 3 still reads
        // 111111000000.
        const QString expected =
            refusedBy != 0 ? (key == 7 ? held : u"111111000000"_s) : Normal_Code(typed);
        QCOMPARE(doc->Get_Key_Code(key), expected);
    }

    // A pulse key drives the relays in pulse mode only: its list loses the others, and does
    // not get them back when it becomes another right.
    void pulseRightKeepsPulseRelays() {
        auto doc = Document(5);
        // The two relays get different types so that exactly one, relay 2, survives the switch to
        // pulse. Relay 4 gets no type here and is dropped as well.
        doc->Set_Rele_Type(2, Rele::Get_Value(13));
        doc->Set_Rele_Type(3, Rele::Get_Value(3));
        doc->Set_Key_Parts(4, Set_Of({2, 3, 4}));
        const qint32 pulse = Keys::Get_Value(RowPulse);
        // Save_Type returns true when it accepts the right. Switching to pulse filters the parts
        // list down to the pulse relays.
        QVERIFY(Save_Type(*doc, 4, pulse));
        QCOMPARE(doc->Get_Key_Type(4), pulse);
        QCOMPARE(doc->Get_Key_Parts(4), Set_Of({2}));
        // Switching back to right 2 keeps the filtered {2}: the lost relays are not restored. The
        // right cell then shows the short name of right 2.
        QVERIFY(Save_Type(*doc, 4, Keys::Get_Value(2)));
        QCOMPARE(doc->Get_Key_Parts(4), Set_Of({2}));
        QCOMPARE(Row_Cells(*doc, 4).Right.Text, Keys::Get_Short_Name(2));
    }

    // Per model, which of the first keys the device reserves. On 27, keys 1 to 10 lock both the
    // right and the code, and key 11 is free. On 23, key 10 locks only the code. On 14, key 1 is
    // fully editable.
    void deviceKeepsTheFirstKeys_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("rightEditable");
        QTest::addColumn<bool>("codeEditable");
        QTest::newRow("27: alarm buttons") << 27 << 1 << false << false;
        QTest::newRow("27: the tenth") << 27 << 10 << false << false;
        QTest::newRow("27: the eleventh is the user's") << 27 << 11 << true << true;
        QTest::newRow("23: the code only") << 23 << 10 << true << false;
        QTest::newRow("14: every key") << 14 << 1 << true << true;
    }
    void deviceKeepsTheFirstKeys() {
        QFETCH(int, device);
        QFETCH(int, key);
        QFETCH(bool, rightEditable);
        QFETCH(bool, codeEditable);
        auto doc = Document(static_cast<quint8>(device));
        // A code is written even to reserved keys, to show that a non-editable code cell shows
        // empty text whatever the document holds.
        doc->Set_Key_Code(key, u"123456789ABC"_s);
        const TRow row = Row_Cells(*doc, key);
        QCOMPARE(row.Right.Editable, rightEditable);
        QCOMPARE(row.Code.Editable, codeEditable);
        QCOMPARE(row.Code.Text, codeEditable ? u"123456789ABC"_s : QString());
        // A reserved right shows this fixed caption instead of the stored right.
        if (!rightEditable) QCOMPARE(row.Right.Text, u"Тревога КТС"_s);
        QVERIFY(row.Name.Editable);
    }

    void clearingPartitionsFromEveryKey() {
        auto doc = Document(7);
        doc->Set_Key_Parts(1, Set_Of({1, 2, 3}));
        doc->Set_Key_Parts(2, Set_Of({2}));
        doc->Set_Key_Parts(3, Set_Of({5}));
        // Clear_Parts removes the given partitions from every key and returns the keys it changed,
        // here {1, 2}. Key 2 loses its only partition and ends empty. Key 3 holds neither 2 nor 4
        // and is not reported, and partition 4, held by no key, changes nothing.
        QCOMPARE(Clear_Parts(*doc, Set_Of({2, 4})), (std::vector<qint32>{1, 2}));
        QCOMPARE(doc->Get_Key_Parts(1), Set_Of({1, 3}));
        QCOMPARE(doc->Get_Key_Parts(2), TSet256());
        QCOMPARE(doc->Get_Key_Parts(3), Set_Of({5}));
        // The parts cell lists the remaining partitions separated by commas, with no spaces.
        QCOMPARE(Row_Cells(*doc, 1).Parts.Text, u"1,3"_s);
        // No partitions to clear on a model without key partitions.
        auto none = Document(2);
        QVERIFY(Clear_Parts(*none, Set_Of({1})).empty());
        QVERIFY(!Row_Cells(*none, 1).Parts.Editable);
    }

    // A pulse key's list holds relays: clearing partitions leaves it as it is, on every model
    // whose keys may drive relays.
    void clearingLeavesPulseKeys_data() {
        QTest::addColumn<int>("device");
        for (const int device : {5, 6, 7, 8, 9, 10})
            QTest::newRow(qPrintable(u"model "_s + QString::number(device))) << device;
    }
    void clearingLeavesPulseKeys() {
        QFETCH(int, device);
        auto doc = Document(static_cast<quint8>(device));
        const qint32 pulse = Keys::Get_Value(RowPulse);
        doc->Set_Key_Type(2, pulse);
        doc->Set_Key_Parts(2, Set_Of({1, 2}));
        doc->Set_Key_Parts(3, Set_Of({1, 2}));
        // Keys 2 and 3 hold the same {1, 2}, but only the non-pulse key 3 is cleared and reported.
        // Key 2 keeps its type and its relay list.
        QCOMPARE(Clear_Parts(*doc, Set_Of({1, 2})), (std::vector<qint32>{3}));
        QCOMPARE(doc->Get_Key_Type(2), pulse);
        QCOMPARE(doc->Get_Key_Parts(2), Set_Of({1, 2}));
        QCOMPARE(doc->Get_Key_Parts(3), TSet256());
    }

    // Each Document call here only switches the current model. Model 5 offers rights 1, 2, 3, 5, 6
    // and one parts header, model 14 offers rights 1 to 3 and another. Model 26 returns 4 before
    // 3, so order is part of the result.
    void rightsOfferedByModel() {
        Document(5);
        QCOMPARE(Right_Rows(), (std::vector<int>{1, 2, 3, 5, 6}));
        QCOMPARE(Header_Parts(), u"Разделы/Реле"_s);
        Document(14);
        QCOMPARE(Right_Rows(), (std::vector<int>{1, 2, 3}));
        QCOMPARE(Header_Parts(), u"Разделы"_s);
        Document(26);
        QCOMPARE(Right_Rows(), (std::vector<int>{4, 3}));
    }

    // The secret's text without the dashes: every position not typed reads "0".
    void secretPaddedByPosition_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("text");
        // Characters are taken by position: a blank reads 0, letters are raised, and anything past
        // sixteen is dropped. The result is four dash-separated groups of four. For example, "12
        // Ab  9" gives 1,2,0,A,B,0,0,9 and then eight zeros, which is 120A-B009-0000-0000.
        QTest::newRow("first group typed") << u"12AB"_s << u"12AB-0000-0000-0000"_s;
        QTest::newRow("blanks inside") << u"12 Ab  9"_s << u"120A-B009-0000-0000"_s;
        QTest::newRow("nothing typed") << QString() << u"0000-0000-0000-0000"_s;
        QTest::newRow("whole, lower case") << u"5e19c0a73b62d84f"_s << u"5E19-C0A7-3B62-D84F"_s;
        QTest::newRow("past sixteen cut") << u"5E095DBFCEAC641277"_s << u"5E19-C0A7-3B62-D84F"_s;
    }
    void secretPaddedByPosition() {
        QFETCH(QString, raw);
        QFETCH(QString, text);
        QCOMPARE(Secret_Text(raw), text);
        // Secret_Digits must equal Secret_Text with the dashes removed.
        QCOMPARE(Secret_Digits(raw), QString(text).remove(u'-'));
    }

    void secretShownFromTheDocument() {
        // Secret_Display pads a short stored value on the left, so "ABC" lands in the last three
        // positions. Secret_Text fills from the first position instead.
        QCOMPARE(Secret_Display(u"5E095DBFCEAC6412"_s), u"5E19-C0A7-3B62-D84F"_s);
        QCOMPARE(Secret_Display(u"ABC"_s), u"0000-0000-0000-0ABC"_s);
        QCOMPARE(Secret_Display(QString()), u"0000-0000-0000-0000"_s);
    }
};

QTEST_MAIN(TstKeyRows)
#include "tst_key_rows.moc"
