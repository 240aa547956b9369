/*
 * Tests the conversions between a channel's stored document text and what its pages show, using
 * Qt's data-driven tests: each _data slot adds named rows of columns, and the slot of the same
 * name fetches them by column name and compares one result per row. Hex_Display pads and groups
 * hexadecimal identifiers and keys. Positional_Fill and Hex_Unload bring an edit's text back to
 * the stored form. IP_Display and IP_Unload switch addresses between dotted and comma forms, and
 * Server_Display and Server_Unload split a stored server into an address or a name. Several slots
 * feed one function's output into its counterpart, so a change to either side shows in both.
 */
#include "channel_forms.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace Channels;
using namespace Qt::StringLiterals;

// What the channel pages show of the document and store of their edits, irregular texts
// from files included.
class TstChannelForms final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows pair a stored text, a digit count and a group width with the display. A run shorter
    // than the digit count is padded with zeros on the left, so 123 becomes 0000-0000-0123. A run
    // that is too long keeps its first digits, and letter case is kept as typed.
    void hexDisplay_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short ident") << u"123"_s << 12 << 4 << u"0000-0000-0123"_s;
        QTest::newRow("empty ident") << QString() << 12 << 4 << u"0000-0000-0000"_s;
        QTest::newRow("full ident") << u"0123456789AB"_s << 12 << 4 << u"0123-4567-89AB"_s;
        // Every separator closes a group, empty or not.
        QTest::newRow("ident with junk") << u"12 xz-3G4"_s << 12 << 4 << u"0012-0000-0000"_s;
        QTest::newRow("too long ident") << u"0123456789ABCDEF"_s << 12 << 4 << u"0123-4567-89AB"_s;
        // With 16 digits in groups of 2, the three-digit run is padded on the left to thirteen
        // zeros followed by ABC and then split, so it ends as 0A-BC.
        QTest::newRow("short key") << u"ABC"_s << 16 << 2 << u"00-00-00-00-00-00-0A-BC"_s;
        QTest::newRow("key") << u"7C2E91D405BA68F3"_s << 16 << 2 << u"7C-2E-91-D4-05-BA-68-F3"_s;
        QTest::newRow("MAC, case kept") << u"001a2b3c4d5e"_s << 12 << 4 << u"001a-2b3c-4d5e"_s;
        // Each colon closes a group, so 00 and 1a become 0000 and 001a, 2b becomes 002b, and the
        // runs after the third group are dropped.
        QTest::newRow("MAC with colons")
            << u"00:1a:2b:3c:4d:5e"_s << 12 << 4 << u"0000-001a-002b"_s;
    }
    void hexDisplay() {
        QFETCH(QString, stored);
        QFETCH(int, digits);
        QFETCH(int, group);
        QFETCH(QString, shown);
        QCOMPARE(Hex_Display(stored, digits, group), shown);
    }

    // Leaving an edit fills the blank places with "0" where they stand; storing it then keeps
    // those places (runs are not re-padded on the left).
    void positionalFill_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("stored");
        // Here the blanks become zeros where they stand. The hexUnload_data row with the same ten
        // digits and no blanks stores 1234567800AB instead, because its last run is padded on the
        // left.
        QTest::newRow("ten typed")
            << u"1234-5678-AB__"_s << 12 << 4 << u"1234-5678-AB00"_s << u"12345678AB00"_s;
        QTest::newRow("blank in the middle")
            << u"12_4-____-___9"_s << 12 << 4 << u"1204-0000-0009"_s << u"120400000009"_s;
        QTest::newRow("all blank")
            << u"____-____-____"_s << 12 << 4 << u"0000-0000-0000"_s << u"000000000000"_s;
        // A text shorter than the mask is taken as typed from the left: 12 fills the first two
        // places and every other place becomes 0.
        QTest::newRow("short text")
            << u"12"_s << 12 << 4 << u"1200-0000-0000"_s << u"120000000000"_s;
        QTest::newRow("empty") << QString() << 16 << 2 << u"00-00-00-00-00-00-00-00"_s
                               << u"0000000000000000"_s;
        QTest::newRow("key half typed") << u"7C-2E-9_-__-__-__-__-__"_s << 16 << 2
                                        << u"7C-2E-90-00-00-00-00-00"_s << u"7C2E900000000000"_s;
        QTest::newRow("already full") << u"7C-2E-91-D4-05-BA-68-F3"_s << 16 << 2
                                      << u"7C-2E-91-D4-05-BA-68-F3"_s << u"7C2E91D405BA68F3"_s;
    }
    // Each row is checked three ways: the fill itself, a second fill that must change nothing, and
    // the unload of the filled text, which drops separators and keeps every place.
    void positionalFill() {
        QFETCH(QString, display);
        QFETCH(int, digits);
        QFETCH(int, group);
        QFETCH(QString, filled);
        QFETCH(QString, stored);
        QCOMPARE(Positional_Fill(display, digits, group), filled);
        QCOMPARE(Positional_Fill(filled, digits, group), filled); // idempotent
        QCOMPARE(Hex_Unload(filled, digits, group), stored);
    }

    // Runs are padded on the left as they stand: what the text had, not where it stood.
    void hexUnload_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // The short last run AB is padded to its group width as 00AB, while the full runs 1234 and
        // 5678 pass unchanged.
        QTest::newRow("qt text of ten typed") << u"1234-5678-AB"_s << u"1234567800AB"_s;
        // Two separators leave three empty groups, and each is padded to 0000.
        QTest::newRow("separators only") << u"--"_s << u"000000000000"_s;
        QTest::newRow("empty") << QString() << u"000000000000"_s;
    }
    void hexUnload() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(Hex_Unload(text, 12, 4), stored);
    }

    // Per the rows, a stored address is split at commas or dots, and each group is padded to three
    // digits. Fewer than four groups get zero groups in front, so 10.1 becomes 000.000.010.001.
    // Groups past the fourth are dropped, and values above 255 are kept as they stand.
    void ipForms_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("unloaded");
        QTest::newRow("document form")
            << u"192,168,001,010"_s << u"192.168.001.010"_s << u"192,168,001,010"_s;
        QTest::newRow("short groups")
            << u"10,0,0,1"_s << u"010.000.000.001"_s << u"010,000,000,001"_s;
        QTest::newRow("empty") << QString() << u"000.000.000.000"_s << u"000,000,000,000"_s;
        QTest::newRow("two groups") << u"10.1"_s << u"000.000.010.001"_s << u"000,000,010,001"_s;
        QTest::newRow("five groups")
            << u"1,2,3,4,5"_s << u"001.002.003.004"_s << u"001,002,003,004"_s;
        QTest::newRow("above 255 kept")
            << u"256,0,0,1"_s << u"256.000.000.001"_s << u"256,000,000,001"_s;
        QTest::newRow("qt text of a half typed edit")
            << u"192.168.1.1"_s << u"192.168.001.001"_s << u"192,168,001,001"_s;
        QTest::newRow("qt text of an empty edit")
            << u"..."_s << u"000.000.000.000"_s << u"000,000,000,000"_s;
    }
    // The last comparison unloads the display form, so display and unload must agree on every row
    // whichever separator the input used.
    void ipForms() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, unloaded);
        QCOMPARE(IP_Display(stored), shown);
        QCOMPARE(IP_Unload(stored), unloaded);
        QCOMPARE(IP_Unload(IP_Display(stored)), unloaded);
    }

    // Per the rows, an empty text or a text of numeric comma groups is an address. A text holding
    // a letter is a name, even with a digit first as in 1c,ru. A name is shown with dots, while
    // the address field falls back to zeros.
    void serverForms_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("isIP");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("dns");
        QTest::newRow("address") << u"010,000,000,001"_s << true << u"010.000.000.001"_s
                                 << QString();
        QTest::newRow("empty is an address")
            << QString() << true << u"000.000.000.000"_s << QString();
        QTest::newRow("one-word name")
            << u"monitoring"_s << false << u"000.000.000.000"_s << u"monitoring"_s;
        QTest::newRow("dotted name")
            << u"srv,example,ru"_s << false << u"000.000.000.000"_s << u"srv.example.ru"_s;
        QTest::newRow("name with a digit first")
            << u"1c,ru"_s << false << u"000.000.000.000"_s << u"1c.ru"_s;
    }
    void serverForms() {
        QFETCH(QString, stored);
        QFETCH(bool, isIP);
        QFETCH(QString, ip);
        QFETCH(QString, dns);
        const TServerForm form = Server_Display(stored);
        QCOMPARE(form.Is_IP, isIP);
        QCOMPARE(form.IP, ip);
        QCOMPARE(form.DNS, dns);
        // Stored again from what is shown: names as they were, addresses in the full form.
        const QString again = Server_Unload(form.Is_IP, form.IP, form.DNS);
        QCOMPARE(again, isIP ? IP_Unload(stored) : stored);
    }

    // The Is_IP flag picks which field is stored, and the other is ignored. A name loses its
    // surrounding spaces and has its dots turned to commas. A name of spaces stores an empty text,
    // while a leading tab is kept.
    void serverUnload_data() {
        QTest::addColumn<bool>("isIP");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("dns");
        QTest::addColumn<QString>("stored");
        QTest::newRow("address, name ignored")
            << true << u"10.0.0.1"_s << u"x.ru"_s << u"010,000,000,001"_s;
        QTest::newRow("name, address ignored")
            << false << u"10.0.0.1"_s << u" srv.example.ru  "_s << u"srv,example,ru"_s;
        QTest::newRow("blank name") << false << QString() << u"   "_s << QString();
        QTest::newRow("tab kept") << false << QString() << u"\tsrv"_s << u"\tsrv"_s;
        QTest::newRow("dotted number as a name")
            << false << QString() << u"10.0.0.1"_s << u"10,0,0,1"_s;
    }
    void serverUnload() {
        QFETCH(bool, isIP);
        QFETCH(QString, ip);
        QFETCH(QString, dns);
        QFETCH(QString, stored);
        QCOMPARE(Server_Unload(isIP, ip, dns), stored);
    }

    // Dots and Commas swap the two separators throughout, so a mixed text comes back all commas.
    // Trim_Blanks gives a null QString for a text of spaces alone.
    void dotsAndCommas() {
        QCOMPARE(Dots(u"internet,mts,ru"_s), u"internet.mts.ru"_s);
        QCOMPARE(Commas(u"internet.mts.ru"_s), u"internet,mts,ru"_s);
        QCOMPARE(Commas(Dots(u"a,b.c"_s)), u"a,b,c"_s);
        QCOMPARE(Trim_Blanks(u"  a b  "), u"a b"_s);
        QCOMPARE(Trim_Blanks(u"    "), QString());
    }

    // Sixteen upper-case hexadecimal digits in pairs; two draws differ.
    void keyParts() {
        // The fixed seed makes every run draw the same keys, so the check that two successive
        // draws differ gives the same outcome on every run.
        QRandomGenerator random(12345);
        const QRegularExpression form(u"^([0-9A-F]{2}-){7}[0-9A-F]{2}$"_s);
        const QString first = Key_Part(random);
        QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
        QVERIFY(Key_Part(random) != first);
        // Clear_Key must match the same sixteen-digit paired form as a drawn key.
        QVERIFY(form.match(Clear_Key.toString()).hasMatch());
    }
};

// Builds main around a core application without a GUI and runs every private slot in order.
QTEST_GUILESS_MAIN(TstChannelForms)
#include "tst_channel_forms.moc"
