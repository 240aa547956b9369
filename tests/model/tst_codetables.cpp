/*
 * Exercises the lookup tables behind loop, relay, control-output, key, SMS, event-group, expander
 * and phone-mode choices. Most lookups read a process-wide current device set through
 * Set_Current_Device. Every test therefore starts on device 14 through init, cleanup puts that
 * device back, and use switches it partway through a test. Each table is read by row for text,
 * value and colours. It is also read by number, a 1-based position in the list offered to the
 * current device, or by value, and both of these map back to a row. Rows out of range and unknown
 * values read as empty text, zero or the window colours, and the tests probe those edges.
 */
#include "codetable.h"
#include "colors.h"
#include "devicecatalogue.h"
#include "event.h"
#include "extender.h"
#include "gsm.h"
#include "keys.h"
#include "ok.h"
#include "rele.h"
#include "shleif.h"
#include "sms.h"

#include <QTest>

using u_DevCommand_Base::DS;
using u_DevCommand_Base::Get_Current_Device;
using u_DevCommand_Base::Set_Current_Device;

namespace {

// Every test starts from this device and returns to it, so checks made without a use call run
// against device 14's tables.
constexpr quint8 StartDevice = 14;

// Sets one bit per group number; a number given twice just sets the same bit again.
Event::TEventSet Set(const QList<int>& groups) {
    Event::TEventSet set;
    for (const int g : groups)
        set.set(static_cast<std::size_t>(g));
    return set;
}

// Inclusive on both ends: Range(1, 13) gives the 13 numbers 1..13, and first > last gives an empty
// list.
QList<int> Range(int first, int last) {
    QList<int> groups;
    for (int g = first; g <= last; ++g)
        groups << g;
    return groups;
}

// Builds expected Cyrillic texts straight from UTF-16 literals, so no narrow-string codec sits
// between the literal and the comparison.
QString Cr(const char16_t* text) {
    return QString::fromUtf16(text);
}

// A small table for the shared lookups, independent of the real data.
constexpr std::array<CodeTable::R_Code_Image, 3> ProbeImages = {{
    {0, u"", u"", clWindowText, clWindow},
    {5, u"five", u"", 0x000001, 0x000002},
    {6, u"six", u"hint", 0x000003, 0x000004},
}};
// Each entry offers one row of ProbeImages (the second field) to a set of device types, and list
// order is numbering order. Traced through sharedLookups, device 3 gets row 2 as number 1 and row
// 1 as number 2, device 1 gets only row 2, and device 40 gets nothing.
constexpr std::array<CodeTable::R_Avail, 3> ProbeAvail = {{
    {DS("1-39"), 2},
    {DS("3"), 1},
    {DS("39"), 1},
}};
// Row 0 is the empty entry that failed lookups come back to, and its colours are the window
// defaults that out-of-range reads must match.
constexpr CodeTable::TCodeTable<CodeTable::R_Code_Image> Probe(ProbeImages, ProbeAvail);

} // namespace

// Each private slot is one QtTest case. A slot named X_data supplies the rows for X, and QFETCH
// reads them column by column.
class TstCodeTables final : public QObject {
    Q_OBJECT

    void use(quint8 device) {
        // The read-back check makes a device switch that did not take fail here, rather than
        // showing up later as a wrong table value.
        Set_Current_Device(device);
        QCOMPARE(Get_Current_Device(), device);
    }

private Q_SLOTS:
    // init runs before and cleanup after each test function and each data row, so a use call in
    // one case never leaks into the next.
    void init() { use(StartDevice); }
    void cleanup() { Set_Current_Device(StartDevice); }

    // --- Colours and the shared lookups ---

    void systemColoursStandApart() {
        for (const TColor c : {clWindow, clWindowText, clBtnFace, clHighlight})
            QVERIFY(Is_System_Color(c));
        // Plain RGB values, including the extremes 0 and 0xFFFFFF, must not read as system
        // colours.
        for (const TColor c : {clYellow, TColor{0xAAAAFF}, TColor{0}, TColor{0xFFFFFF}})
            QVERIFY(!Is_System_Color(c));
    }

    // count is how many rows the device is offered, second is the row given as number 2, and
    // rowOfFive is the row holding value 5. Device 3 gets rows 2 then 1, so number 2 is row 1.
    // Device 1 sees only row 2, so value 5 is not found. Types 0, 40, 255 and -1 are in no set.
    void sharedLookups_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("rowOfFive");
        QTest::newRow("one row") << 1 << 1 << 0 << 0;
        QTest::newRow("two rows") << 3 << 2 << 1 << 1;
        QTest::newRow("last type of the set") << 39 << 2 << 1 << 1;
        QTest::newRow("type 0") << 0 << 0 << 0 << 0;
        QTest::newRow("type 40 is in no set") << 40 << 0 << 0 << 0;
        QTest::newRow("type 255") << 255 << 0 << 0 << 0;
        QTest::newRow("negative type") << -1 << 0 << 0 << 0;
    }
    void sharedLookups() {
        QFETCH(int, device);
        QFETCH(int, count);
        QFETCH(int, second);
        QFETCH(int, rowOfFive);
        QCOMPARE(Probe.Count(device), count);
        QCOMPARE(int(Probe.Row_By_Number(2, device)), second);
        QCOMPARE(int(Probe.Row_By_Value(5, device)), rowOfFive);
        // Numbers are 1-based: 0, negatives, INT_MIN and 3 (past any count here) all fall back to
        // row 0.
        QCOMPARE(int(Probe.Row_By_Number(0, device)), 0);
        QCOMPARE(int(Probe.Row_By_Number(-5, device)), 0);
        QCOMPARE(int(Probe.Row_By_Number(std::numeric_limits<int>::min(), device)), 0);
        QCOMPARE(int(Probe.Row_By_Number(3, device)), 0);
    }

    // Rows past either end, including INT_MIN and INT_MAX, must read as row 0's defaults: empty
    // text, value 0 and window colours, with Row giving nothing.
    void rowsOutOfRangeReadAsNothing_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("-1") << -1;
        QTest::newRow("just past the end") << 3;
        QTest::newRow("256") << 256;
        QTest::newRow("huge") << std::numeric_limits<int>::max();
        QTest::newRow("most negative") << std::numeric_limits<int>::min();
    }
    void rowsOutOfRangeReadAsNothing() {
        QFETCH(int, row);
        QCOMPARE(Probe.Text(row), QString());
        QCOMPARE(Probe.Value(row), 0);
        QCOMPARE(Probe.Font_Color(row), clWindowText);
        QCOMPARE(Probe.Back_Color(row), clWindow);
        QVERIFY(!Probe.Row(row));
    }

    // Text joins the two string fields with a bar even when the second is empty, so row 0 reads as
    // a lone bar.
    void twoPartTextKeepsTheBar() {
        QCOMPARE(Probe.Text(1), QStringLiteral("five|"));
        QCOMPARE(Probe.Text(2), QStringLiteral("six|hint"));
        QCOMPARE(Probe.Text(0), QStringLiteral("|"));
    }

    // --- Loop types ---

    void shleifCount_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("count");
        QTest::newRow("GSM panel") << 2 << 15;
        QTest::newRow("IP panel") << 5 << 17;
        QTest::newRow("IP panel RS-485") << 10 << 17;
        QTest::newRow("transmitter") << 14 << 10;
        QTest::newRow("transmitter 21") << 21 << 10;
        QTest::newRow("transmitter 25") << 25 << 3;
        QTest::newRow("18 kHz panel") << 31 << 15;
    }
    // Counts depend on the device: 15 or 17 on panels, 10 on transmitters 14 and 21, and only 3 on
    // 25. Number count+1 is always past the list, so it must give row 0.
    void shleifCount() {
        QFETCH(int, device);
        QFETCH(int, count);
        use(quint8(device));
        QCOMPARE(Shleif::Get_Count(), count);
        QCOMPARE(int(Shleif::Get_Row_By_Number(count + 1)), 0);
    }

    // Offer order differs from row order. On 25 the three numbers map to rows 7, 6 and 13, and row
    // 13 holds value 14, so rows, numbers and values are three separate things. On 5, number 17
    // lands on row 17.
    void shleifListOrder() {
        use(25);
        const QList<int> rows{Shleif::Get_Row_By_Number(1), Shleif::Get_Row_By_Number(2),
                              Shleif::Get_Row_By_Number(3)};
        QCOMPARE(rows, (QList<int>{7, 6, 13}));
        QCOMPARE(Shleif::Get_Value(13), 14);
        use(5);
        QCOMPARE(int(Shleif::Get_Row_By_Number(1)), 7);
        QCOMPARE(int(Shleif::Get_Row_By_Number(3)), 15);
        QCOMPARE(int(Shleif::Get_Row_By_Number(17)), 17);
        QCOMPARE(int(Shleif::Get_Row_By_Number(0)), 0);
    }

    // Values follow the row index up to 12 and then step past 13, so rows 13..17 hold 14..18 and
    // no row holds 13. That is why value 13 finds nothing below.
    void shleifValuesSkipThirteen() {
        QList<int> values;
        for (int row = 0; row <= 17; ++row)
            values << Shleif::Get_Value(row);
        QCOMPARE(values,
                 (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18}));
    }

    // Value lookups search only rows offered to the device. Value 8 finds row 8 on panel 2 but
    // nothing on transmitter 14, and value 18 exists on 7 but not on 2. Value 0 gives 0 even
    // though row 0 holds it, so a zero result always means not found.
    void shleifByValue_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("row");
        QTest::newRow("fire type on a panel") << 2 << 8 << 8;
        QTest::newRow("fire type on a transmitter") << 14 << 8 << 0;
        QTest::newRow("technological on IP panel") << 7 << 18 << 17;
        QTest::newRow("technological on GSM panel") << 2 << 18 << 0;
        QTest::newRow("fixed delay") << 14 << 16 << 15;
        QTest::newRow("13 does not exist") << 5 << 13 << 0;
        QTest::newRow("not used") << 25 << 7 << 7;
        QTest::newRow("guard on 25") << 25 << 1 << 0;
        QTest::newRow("empty row 0 is never offered") << 5 << 0 << 0;
    }
    void shleifByValue() {
        QFETCH(int, device);
        QFETCH(int, value);
        QFETCH(int, row);
        use(quint8(device));
        QCOMPARE(int(Shleif::Get_Row_By_Value(value)), row);
    }

    // Hint parts may hold '\r' line breaks; row 7 has none and row 17 has four. Row 18 is past the
    // end and reads empty.
    void shleifTexts() {
        QCOMPARE(Shleif::Get_Text(0), QStringLiteral("|"));
        QCOMPARE(Shleif::Get_Text(13),
                 Cr(u"ПАТРУЛЬ|- при нарушении шлейфа формируется сообщение \"ПАТРУЛЬ\""));
        QCOMPARE(Shleif::Get_Text(6), Cr(u"Тревожный (КТС)|- контролируется при любом состоянии "
                                         u"раздела\r- при нарушении формируется событие "
                                         u"\"ТРЕВОГА (КТС)\"\r- число тревожных сообщений не "
                                         u"ограничено"));
        QCOMPARE(Shleif::Get_Text(7).count(QChar(u'\r')), 0);
        QCOMPARE(Shleif::Get_Text(17).count(QChar(u'\r')), 4);
        QVERIFY(Shleif::Get_Text(5).startsWith(
            Cr(u"охр,с зад.на вых.(ПРОХОДНОЙ),с контр.взлома|- охранная функция")));
        QCOMPARE(Shleif::Get_Text(18), QString());
    }

    // Rows 0 and 7 use the default window colour and the other rows their own, while 18 and -1
    // fall back to the default.
    void shleifColours() {
        QCOMPARE(Shleif::Get_Back_Color(0), clWindow);
        QCOMPARE(Shleif::Get_Back_Color(7), clWindow);
        QCOMPARE(Shleif::Get_Back_Color(1), TColor{0xFFAAAA});
        QCOMPARE(Shleif::Get_Back_Color(12), TColor{0xAAAAFF});
        QCOMPARE(Shleif::Get_Back_Color(18), clWindow);
        QCOMPARE(Shleif::Get_Back_Color(-1), clWindow);
    }

    // --- Relay modes ---

    void releCount_data() {
        // Transmitters 21 and 25 are offered no relay modes at all.
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("count");
        QTest::newRow("GSM panel") << 3 << 11;
        QTest::newRow("IP panel") << 8 << 14;
        QTest::newRow("Ethernet transmitter") << 12 << 7;
        QTest::newRow("transmitter") << 19 << 7;
        QTest::newRow("transmitter 21") << 21 << 0;
        QTest::newRow("transmitter 25") << 25 << 0;
        QTest::newRow("18 kHz panel") << 29 << 11;
    }
    void releCount() {
        QFETCH(int, device);
        QFETCH(int, count);
        use(quint8(device));
        QCOMPARE(Rele::Get_Count(), count);
    }

    // Value 0 sits on row 2 on every listed model except 30, where it is not offered. On 6, number
    // 1 is row 1, ahead of row 2, while on the others number 1 goes straight to row 2.
    void releSmsControlByModel_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("first");
        QTest::newRow("18 kHz: empty row") << 30 << 0 << 0;
        QTest::newRow("GSM panel") << 2 << 2 << 2;
        QTest::newRow("IP panel: not used first") << 6 << 2 << 1;
        QTest::newRow("Ethernet transmitter") << 12 << 2 << 2;
        QTest::newRow("transmitter") << 14 << 2 << 2;
    }
    void releSmsControlByModel() {
        QFETCH(int, device);
        QFETCH(int, row);
        QFETCH(int, first);
        use(quint8(device));
        QCOMPARE(int(Rele::Get_Row_By_Value(0)), row);
        QCOMPARE(int(Rele::Get_Row_By_Number(1)), first);
    }

    // Row and value differ here too: row 1 holds 12 and row 14 holds 14. Row 15 is past the end.
    // Font colour is the default for a real row (13) and an out-of-range one (99) alike.
    void releRows() {
        QCOMPARE(Rele::Get_Value(1), 12);
        QCOMPARE(Rele::Get_Value(14), 14);
        QCOMPARE(Rele::Get_Text(2), Cr(u"управление SMS|Реле управляется SMS-сообщениями"));
        QVERIFY(Rele::Get_Text(7).contains(Cr(u"шлейфа реле \rНАЧИНАЕТ")));
        QCOMPARE(Rele::Get_Back_Color(3), TColor{0x71FF71});
        QCOMPARE(Rele::Get_Back_Color(13), TColor{0xFFDDDD});
        QCOMPARE(Rele::Get_Font_Color(13), clWindowText);
        QCOMPARE(Rele::Get_Font_Color(99), clWindowText);
        QCOMPARE(Rele::Get_Value(15), 0);
        // Value 14 is offered on 5 but not on 14, and value 13 finds nothing on 5.
        use(5);
        QCOMPARE(int(Rele::Get_Row_By_Value(14)), 14);
        QCOMPARE(int(Rele::Get_Row_By_Value(13)), 0);
        use(14);
        QCOMPARE(int(Rele::Get_Row_By_Value(14)), 0);
    }

    // --- Control-output modes ---

    void okIsOfferedNowhere() {
        // Walks every selectable device from 1 to 31, skips the rest, and checks that none is
        // offered a control-output mode. The rows still hold text, values and colours, as okRows
        // shows.
        for (int device = 1; device <= 31; ++device) {
            if (!u_DevCommand_Base::Is_Selectable_Device(device)) continue;
            use(quint8(device));
            QCOMPARE(OK::Get_Count(), 0);
            QCOMPARE(int(OK::Get_Row_By_Number(1)), 0);
            QCOMPARE(int(OK::Get_Row_By_Value(1)), 0);
        }
    }

    void okRows() {
        QVERIFY(OK::Get_Text(1).startsWith(Cr(u"выносной индикатор|OK упраяляет")));
        // Row 10 holds value 9, so the value is not the row index; row 11 is past the end and
        // reads empty.
        QCOMPARE(OK::Get_Value(10), 9);
        QCOMPARE(OK::Get_Back_Color(6), TColor{0xFFAAAA});
        QCOMPARE(OK::Get_Font_Color(0), clWindowText);
        QCOMPARE(OK::Get_Text(11), QString());
    }

    // --- Key rights ---

    void keysCount_data() {
        // Value 0 normally sits on row 1, but on 25 and 27 it is on row 4, so a value's row
        // depends on the model as well as on the table.
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rowOfZero");
        QTest::newRow("GSM panel") << 2 << 3 << 1;
        QTest::newRow("IP panel") << 9 << 5 << 1;
        QTest::newRow("transmitter 12") << 12 << 3 << 1;
        QTest::newRow("transmitter 23") << 23 << 3 << 1;
        QTest::newRow("transmitter 25") << 25 << 2 << 4;
        QTest::newRow("transmitter 27") << 27 << 2 << 4;
        QTest::newRow("18 kHz panel") << 29 << 3 << 1;
    }
    void keysCount() {
        QFETCH(int, device);
        QFETCH(int, count);
        QFETCH(int, rowOfZero);
        use(quint8(device));
        QCOMPARE(Keys::Get_Count(), count);
        QCOMPARE(int(Keys::Get_Row_By_Value(0)), rowOfZero);
    }

    // On 26 the numbers map to rows 4 then 3, and number 3 is past the list. On 14, value 3 is not
    // offered, while on 5 it is row 5, and number 5 there is row 6.
    void keysRows() {
        use(26);
        QCOMPARE(int(Keys::Get_Row_By_Number(1)), 4);
        QCOMPARE(int(Keys::Get_Row_By_Number(2)), 3);
        QCOMPARE(int(Keys::Get_Row_By_Number(3)), 0);
        use(14);
        QCOMPARE(int(Keys::Get_Row_By_Value(3)), 0);
        use(5);
        QCOMPARE(int(Keys::Get_Row_By_Value(3)), 5);
        QCOMPARE(int(Keys::Get_Row_By_Number(5)), 6);
    }

    void keysTexts() {
        QCOMPARE(Keys::Get_Text(0), Cr(u"  Постановка/снятие  |?????????????????"));
        // Only some rows have a short name: row 5 has one, rows 0 and 7 are empty, and -1 is out
        // of range.
        QCOMPARE(Keys::Get_Short_Name(0), QString());
        QCOMPARE(Keys::Get_Short_Name(5), Cr(u"Импульс"));
        QCOMPARE(Keys::Get_Short_Name(7), QString());
        QCOMPARE(Keys::Get_Short_Name(-1), QString());
        QCOMPARE(Keys::Get_Text(3),
                 Cr(u"Патруль|При наборе кода/поднесении ключа формируется сообщение "
                    u"\"ПАТРУЛЬ\""));
        QCOMPARE(Keys::Get_Back_Color(6), TColor{0x96FFFF});
        QCOMPARE(Keys::Get_Back_Color(0), clWindow);
    }

    // --- SMS event sets ---

    void smsByValue_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("row");
        QTest::newRow("low balance") << 14 << 8 << 5;
        QTest::newRow("all") << 14 << 4 << 4;
        QTest::newRow("with service on 25") << 25 << 2 << 0;
        QTest::newRow("with arming on 25") << 25 << 3 << 0;
        QTest::newRow("with service on 21") << 21 << 2 << 2;
        QTest::newRow("no value 5") << 14 << 5 << 0;
        QTest::newRow("Ethernet model 12") << 12 << 1 << 0;
    }
    void smsByValue() {
        QFETCH(int, device);
        QFETCH(int, value);
        QFETCH(int, row);
        use(quint8(device));
        QCOMPARE(int(SMS::Get_Row_By_Value(value)), row);
    }

    // Starts on device 14 from init, which offers six rows. Device 25 offers four, with number 3
    // there being row 4, and 29 offers none. Row data stays readable by row whatever the device,
    // as the reads after use(29) show.
    void smsRows() {
        QCOMPARE(SMS::Get_Count(), 6);
        use(25);
        QCOMPARE(SMS::Get_Count(), 4);
        QCOMPARE(int(SMS::Get_Row_By_Number(3)), 4);
        use(29);
        QCOMPARE(SMS::Get_Count(), 0);
        QCOMPARE(SMS::Get_Text(0), Cr(u"НЕ ИСПОЛЬЗУЕТСЯ|Номер не используется"));
        QCOMPARE(SMS::Get_Value(5), 8);
        QCOMPARE(SMS::Get_Back_Color(3), TColor{0x71FF71});
        QCOMPARE(SMS::Get_Text(6), QString());
    }

    // --- Event groups ---

    void eventRowsByModel() {
        // On 14 the list opens with codes 101 and 102 before the plain group codes 1, 3, ..., 13.
        // Code 101 carries groups 1..13 and 102 carries {1,3,5}, while a plain code's set is
        // empty. Numbers 0, 15 and INT_MIN give code 0 and an empty set.
        QCOMPARE(Event::Get_Count(), 14);
        const QList<int> codes{Event::Get_Code_By_Number(1), Event::Get_Code_By_Number(2),
                               Event::Get_Code_By_Number(3), Event::Get_Code_By_Number(4),
                               Event::Get_Code_By_Number(14)};
        QCOMPARE(codes, (QList<int>{101, 102, 1, 3, 13}));
        QCOMPARE(Event::Get_Set_By_Number(1), Set(Range(1, 13)));
        QCOMPARE(Event::Get_Set_By_Number(2), Set({1, 3, 5}));
        QCOMPARE(Event::Get_Set_By_Number(3), Set({}));
        QCOMPARE(int(Event::Get_Code_By_Number(15)), 0);
        QCOMPARE(Event::Get_Set_By_Number(15), Set({}));
        QCOMPARE(int(Event::Get_Code_By_Number(0)), 0);
        QCOMPARE(int(Event::Get_Code_By_Number(std::numeric_limits<int>::min())), 0);
        // Device 5 adds code 103 as number 2, whose set is {1,2,3,5}, so every later code shifts
        // down one place. Device 2 has no event list at all.
        use(5);
        QCOMPARE(Event::Get_Count(), 15);
        QCOMPARE(int(Event::Get_Code_By_Number(2)), 103);
        QCOMPARE(Event::Get_Set_By_Number(2), Set({1, 2, 3, 5}));
        QCOMPARE(int(Event::Get_Code_By_Number(4)), 2);
        use(2);
        QCOMPARE(Event::Get_Count(), 0);
        QCOMPARE(int(Event::Get_Code_By_Number(1)), 0);
    }

    // Text is looked up by code, not row, and depends on the device. Codes 2 and 103 read empty on
    // 14, whose list lacks them, but have text on 8. Code 0 never has text.
    void eventTextByCode() {
        QCOMPARE(Event::Get_Text_By_Code(2), QString());
        QCOMPARE(Event::Get_Text_By_Code(0), QString());
        QCOMPARE(Event::Get_Text_By_Code(103), QString());
        QCOMPARE(Event::Get_Text_By_Code(4),
                 Cr(u"[04] \"НИЗКИЙ БАЛАНС\"|Событие о снижения баланса средств на счету ниже "
                    u"заданного порога:\r- Низкий баланс"));
        QVERIFY(Event::Get_Text_By_Code(1).endsWith(Cr(u"- Подбор кода\r")));
        use(8);
        QVERIFY(Event::Get_Text_By_Code(2).startsWith(Cr(u"[02] ПОЖАРНЫЕ|Тревожные события:\r")));
        QVERIFY(Event::Get_Text_By_Code(103).startsWith(Cr(u"СТАНДАРТНЫЕ|Стандартныйнабор")));
    }

    // The rows trace this behaviour. An empty set gives the no-messages text, and exactly 1..13
    // gives the all text. A set equal to a preset's groups gets the standard prefix, even on 2,
    // which offers no event list, and any other set gets the user prefix. Groups 1..15 are listed
    // and packed into ranges, so {1,2,4} reads 1-2,4. Members from 16 to 199 make the set user
    // without being listed, and members of 200 and above are ignored entirely.
    void eventSetToText_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QString>("text");
        const QString standard = Cr(u"СТАНДАРТНЫЕ:");
        const QString user = Cr(u"ПОЛЬЗОВАТЕЛЬСКИЙ:");
        QTest::newRow("empty") << 14 << QList<int>{} << Cr(u"НЕТ СООБЩЕНИЙ");
        QTest::newRow("all") << 14 << Range(1, 13) << Cr(u"ВСЕ");
        QTest::newRow("all, no preset offered") << 2 << Range(1, 13) << Cr(u"ВСЕ");
        QTest::newRow("standard f") << 14 << QList<int>{1, 3, 5} << standard + u"1,3,5";
        QTest::newRow("standard g on 14") << 14 << QList<int>{1, 2, 3, 5} << standard + u"1-3,5";
        QTest::newRow("standard g on 2") << 2 << QList<int>{1, 2, 3, 5} << standard + u"1-3,5";
        QTest::newRow("user") << 14 << QList<int>{1, 2, 4} << user + u"1-2,4";
        QTest::newRow("user, single") << 14 << QList<int>{7} << user + u"7";
        QTest::newRow("only groups 1..15 listed")
            << 14 << QList<int>{13, 14, 15, 16, 40} << user + u"13-15";
        QTest::newRow("a preset code as member") << 5 << QList<int>{101} << user;
        QTest::newRow("199 still counts") << 5 << QList<int>{199} << user;
        QTest::newRow("200 and above do not exist")
            << 5 << QList<int>{200, 255} << Cr(u"НЕТ СООБЩЕНИЙ");
        QTest::newRow("all plus 200")
            << 5 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 230} << Cr(u"ВСЕ");
    }
    void eventSetToText() {
        QFETCH(int, device);
        QFETCH(QList<int>, groups);
        QFETCH(QString, text);
        use(quint8(device));
        // The text is computed from the set's bits and the current device only; the set itself
        // carries no preset code.
        QCOMPARE(Event::Set_To_Text(Set(groups)), text);
    }

    // Per the row names, alarm groups win over arming, so {3,8} gives 0xAAAAFF. Service groups 9,
    // 10 and group 14 alone share 0xFFFFBB. A set matching a preset offered on the device takes
    // that preset's colour: 1..13 is 0x71FF71 on 14 but 0xAAAAFF on 2, and {1,2,3,5} is 0xFFAAAA
    // on 5 but coloured by content on 14. A set holding only groups of 200 and above reads as
    // empty.
    void eventSetColor_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<uint>("colour");
        QTest::newRow("empty") << 14 << QList<int>{} << uint(clWindow);
        QTest::newRow("service only") << 14 << QList<int>{9, 10} << 0xFFFFBBu;
        QTest::newRow("group 14 only") << 14 << QList<int>{14} << 0xFFFFBBu;
        QTest::newRow("low balance") << 14 << QList<int>{4} << 0xFFAAAAu;
        QTest::newRow("arming") << 14 << QList<int>{3, 9} << 0x71FF71u;
        QTest::newRow("alarms win") << 14 << QList<int>{3, 8} << 0xAAAAFFu;
        QTest::newRow("all, preset e") << 14 << Range(1, 13) << 0x71FF71u;
        QTest::newRow("all, no preset on 2") << 2 << Range(1, 13) << 0xAAAAFFu;
        QTest::newRow("preset f") << 14 << QList<int>{1, 3, 5} << 0xAAAAFFu;
        QTest::newRow("preset g on 5") << 5 << QList<int>{1, 2, 3, 5} << 0xFFAAAAu;
        QTest::newRow("g's set on 14 by content") << 14 << QList<int>{1, 2, 3, 5} << 0xAAAAFFu;
        QTest::newRow("only 200 and above") << 14 << QList<int>{200} << uint(clWindow);
    }
    void eventSetColor() {
        QFETCH(int, device);
        QFETCH(QList<int>, groups);
        QFETCH(uint, colour);
        use(quint8(device));
        QCOMPARE(Event::Get_Set_Color(Set(groups)), TColor{colour});
    }

    // The kind a full set gets depends on the device: 1..13 gives 4 on 14 but 2 on 23, while 1..14
    // gives 4 on 23 and 27 but 2 on 14. Among partial sets, {1,4} gives 1 like {2,8}, {1,3} gives
    // 3, {4} gives 5, and {9} and {1,3,5} give 2. An empty set and a set of only preset codes both
    // give 0.
    void eventSetKind_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<int>("kind");
        QTest::newRow("all on 14") << 14 << Range(1, 13) << 4;
        QTest::newRow("1..13 on 23") << 23 << Range(1, 13) << 2;
        QTest::newRow("1..14 on 23") << 23 << Range(1, 14) << 4;
        QTest::newRow("1..14 on 27") << 27 << Range(1, 14) << 4;
        QTest::newRow("1..14 on 14") << 14 << Range(1, 14) << 2;
        QTest::newRow("standard f") << 14 << QList<int>{1, 3, 5} << 2;
        QTest::newRow("arming") << 14 << QList<int>{1, 3} << 3;
        QTest::newRow("alarms") << 14 << QList<int>{2, 8} << 1;
        QTest::newRow("alarms and balance") << 14 << QList<int>{1, 4} << 1;
        QTest::newRow("balance") << 14 << QList<int>{4} << 5;
        QTest::newRow("service") << 14 << QList<int>{9} << 2;
        QTest::newRow("empty") << 14 << QList<int>{} << 0;
        QTest::newRow("preset code only") << 14 << QList<int>{101} << 0;
    }
    void eventSetKind() {
        QFETCH(int, device);
        QFETCH(QList<int>, groups);
        QFETCH(int, kind);
        use(quint8(device));
        QCOMPARE(Event::Get_Set_Kind(Set(groups)), kind);
    }

    // Group colours depend only on the group number. Group 0, 14 and anything outside 1..13 fall
    // back to clWindow, and the font colour is the default text colour for valid and invalid
    // groups alike.
    void eventGroupColours() {
        QCOMPARE(Event::Get_Group_Back_Color(1), TColor{0xAAAAFF});
        QCOMPARE(Event::Get_Group_Back_Color(3), TColor{0x71FF71});
        QCOMPARE(Event::Get_Group_Back_Color(7), TColor{0xFFAAAA});
        QCOMPARE(Event::Get_Group_Back_Color(8), TColor{0xAAAAFF});
        QCOMPARE(Event::Get_Group_Back_Color(13), TColor{0xFFFFBB});
        for (const int g : {0, 14, -1, 200, std::numeric_limits<int>::max()})
            QCOMPARE(Event::Get_Group_Back_Color(g), clWindow);
        QCOMPARE(Event::Get_Group_Font_Color(5), clWindowText);
        QCOMPARE(Event::Get_Group_Font_Color(-3), clWindowText);
    }

    // --- Expanders ---

    void extenderText_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("with version") << 8 << 2 << QStringLiteral("12")
                                      << Cr(u"Вельмо-9356 (ver.12)|Вельмо-9356 (8 шлейфов)");
        QTest::newRow("without version")
            << 8 << 2 << QString() << Cr(u"Вельмо-9356|Вельмо-9356 (8 шлейфов)");
        QTest::newRow("none") << 17 << 0 << QString()
                              << Cr(u"не подключен|расширитель не подключен");
        QTest::newRow("card reader")
            << 19 << 11 << QString() << Cr(u"Вельмо-8446 (RFID)|Вельмо-8446 (Mifare)");
        QTest::newRow("model without expanders") << 14 << 2 << QString() << QString();
        QTest::newRow("closing row") << 8 << -1 << QString() << QString();
        QTest::newRow("unknown type") << 8 << 12 << QStringLiteral("3") << QString();
    }
    void extenderText() {
        QFETCH(int, device);
        QFETCH(int, type);
        QFETCH(QString, version);
        QFETCH(QString, text);
        use(quint8(device));
        QCOMPARE(Extender::Get_Ext_Text(type, version), text);
    }

    // Colour depends on the type alone, whatever the current device; types 0 and 4, and
    // out-of-range 12 and -1, use clWindow.
    void extenderColour_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("colour");
        QTest::newRow("none") << 0 << uint(clWindow);
        QTest::newRow("loops 1") << 1 << 0xFFAAAAu;
        QTest::newRow("loops 3") << 3 << 0xFFAAAAu;
        QTest::newRow("relays") << 4 << uint(clWindow);
        QTest::newRow("bus unit 5") << 5 << 0x71FF71u;
        QTest::newRow("reader 11") << 11 << 0x71FF71u;
        QTest::newRow("12") << 12 << uint(clWindow);
        QTest::newRow("-1") << -1 << uint(clWindow);
    }
    void extenderColour() {
        QFETCH(int, type);
        QFETCH(uint, colour);
        QCOMPARE(Extender::Get_Type_Color(type), TColor{colour});
    }

    // Device 18 has its own texts for types 0..2. Device 14, and types outside that range on 18,
    // give the generic text, which differs from 18's type 0 text.
    void extenderKeypadMode() {
        const QString fallback = Cr(u"шл.рзд.|Отображаются шлейфы выбранного раздела");
        QCOMPARE(Extender::Get_Type_Text(0), fallback);
        use(18);
        QCOMPARE(Extender::Get_Type_Text(0),
                 Cr(u"шл.рзд.|отображается состояние шлейфов выбранного раздела"));
        QCOMPARE(Extender::Get_Type_Text(1), Cr(u"разделы|отображается состояние разделов"));
        QCOMPARE(Extender::Get_Type_Text(2),
                 Cr(u"шлейфы|отображаются шлейфы, начиная с заданного"));
        QCOMPARE(Extender::Get_Type_Text(5), fallback);
        QCOMPARE(Extender::Get_Type_Text(-1), fallback);
    }

    // --- Call modes and phone event modes ---

    void gsmCount_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::newRow("14, mode 1") << 14 << 1 << 8;
        QTest::newRow("14, mode 3") << 14 << 3 << 8;
        QTest::newRow("14, all") << 14 << 0 << 24;
        QTest::newRow("25, mode 1") << 25 << 1 << 5;
        QTest::newRow("25, all") << 25 << 0 << 15;
        QTest::newRow("12 has none") << 12 << 1 << 0;
        QTest::newRow("29 has none") << 29 << 0 << 0;
        QTest::newRow("mode 4") << 14 << 4 << 0;
        QTest::newRow("mode -1") << 14 << -1 << 0;
    }
    void gsmCount() {
        QFETCH(int, device);
        QFETCH(int, mode);
        QFETCH(int, count);
        use(quint8(device));
        QCOMPARE(GSM::Get_Count(mode), count);
    }

    // Unlike the other tables, failed number lookups here land on row 1, not 0. Number 6 past 25's
    // five, number 0, modes 0 and 9, and INT_MIN all give row 1. On 25, mode 2 numbers skip rows
    // 4, 6 and 7.
    void gsmRowByNumber() {
        use(25);
        QList<int> rows;
        for (int n = 1; n <= 5; ++n)
            rows << GSM::Get_Row_By_Number(2, n);
        QCOMPARE(rows, (QList<int>{1, 2, 3, 5, 8}));
        QCOMPARE(int(GSM::Get_Row_By_Number(2, 6)), 1);
        QCOMPARE(int(GSM::Get_Row_By_Number(2, 0)), 1);
        QCOMPARE(int(GSM::Get_Row_By_Number(0, 1)), 1);
        QCOMPARE(int(GSM::Get_Row_By_Number(9, 1)), 1);
        QCOMPARE(int(GSM::Get_Row_By_Number(2, std::numeric_limits<int>::min())), 1);
        use(14);
        QCOMPARE(int(GSM::Get_Row_By_Number(3, 8)), 8);
    }

    // Values are searched per mode: value 1 is row 2 in mode 1, 4 is row 5 in mode 2, and 7 is row
    // 8 in mode 3. Mode 0 finds 6 at row 7. A failed search falls back to row 1, not 0.
    void gsmRowByValue_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("row");
        QTest::newRow("alarms") << 14 << 1 << 1 << 2;
        QTest::newRow("all, mode 2") << 14 << 2 << 4 << 5;
        QTest::newRow("duty") << 14 << 3 << 7 << 8;
        QTest::newRow("unknown value") << 14 << 1 << 9 << 1;
        QTest::newRow("invalid -1") << 14 << 1 << -1 << 1;
        QTest::newRow("arming not on 25") << 25 << 1 << 5 << 1;
        QTest::newRow("group 0") << 14 << 0 << 6 << 7;
        QTest::newRow("mode out of range") << 14 << 4 << 2 << 1;
        QTest::newRow("no GSM") << 12 << 1 << 2 << 1;
    }
    void gsmRowByValue() {
        QFETCH(int, device);
        QFETCH(int, mode);
        QFETCH(int, value);
        QFETCH(int, row);
        use(quint8(device));
        QCOMPARE(int(GSM::Get_Row_By_Value(mode, value)), row);
    }

    // Mode 0 repeats mode 1's text for every row from 0 to 8, while mode 2 differs at row 2. Row 0
    // holds value -1, and row 8 in mode 2 holds 7.
    void gsmRows() {
        QCOMPARE(GSM::Get_Text(3, 3), Cr(u"ТРЕВ.(ГОЛОС), служебные - игнорируются|- тревожные "
                                         u"сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются без "
                                         u"соединения, по голосовому каналу,\r- служебные "
                                         u"(запуск, пропадание/восстановлнение питания и т.п.) "
                                         u"НЕ ПЕРЕДАЮТСЯ"));
        QCOMPARE(GSM::Get_Text(1, 6), Cr(u"ВЗЯТИЯ (дозвон без соединения: ГОЛОС)|Передаются "
                                         u"только сообщения о взятии без соединения, по "
                                         u"голосовому каналу "));
        QCOMPARE(GSM::Get_Text(0, 0), Cr(u"не допустимый|не допустимый"));
        for (int row = 0; row <= 8; ++row)
            QCOMPARE(GSM::Get_Text(0, row), GSM::Get_Text(1, row));
        QVERIFY(GSM::Get_Text(2, 2) != GSM::Get_Text(1, 2));
        QCOMPARE(GSM::Get_Value(1, 0), -1);
        QCOMPARE(GSM::Get_Value(2, 8), 7);
        QCOMPARE(GSM::Get_Back_Color(1, 6), TColor{0x71FF71});
        QCOMPARE(GSM::Get_Back_Color(3, 8), TColor{0xFFAAAA});
        QCOMPARE(GSM::Get_Back_Color(2, 1), clWindow);
    }

    // Rows outside 0..8 and modes outside 0..3 read as nothing: empty text, value 0 and clWindow.
    // INT_MAX with row 1000 must read the same way.
    void gsmOutOfRange_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("row");
        QTest::newRow("row 9") << 1 << 9;
        QTest::newRow("row -1") << 2 << -1;
        QTest::newRow("mode 4") << 4 << 1;
        QTest::newRow("mode -1") << -1 << 1;
        QTest::newRow("both huge") << std::numeric_limits<int>::max() << 1000;
    }
    void gsmOutOfRange() {
        QFETCH(int, mode);
        QFETCH(int, row);
        QCOMPARE(GSM::Get_Text(mode, row), QString());
        QCOMPARE(GSM::Get_Value(mode, row), 0);
        QCOMPARE(GSM::Get_Back_Color(mode, row), clWindow);
    }

    // Device 14 offers three call modes, so number 2 gives row 2 and number 4 gives 0. Row 0 holds
    // value -1, row 2 holds 1 and row 3 holds 2. Get_Prot_Number gives a 0-based position: 1 gives
    // 0 and 3 gives 2, while 0 and 200 give the count, 3. On 12 nothing is offered and every
    // lookup gives 0.
    void gsmCallModes() {
        QCOMPARE(GSM::Get_Prot_Count(), 3);
        QCOMPARE(int(GSM::Get_Prot_By_Number(2)), 2);
        QCOMPARE(int(GSM::Get_Prot_By_Number(4)), 0);
        QCOMPARE(GSM::Get_Prot_Text(1), Cr(u"Звонок с соединением (CSD) при событии|"));
        QCOMPARE(GSM::Get_Prot_Text(0), QStringLiteral("|"));
        QCOMPARE(GSM::Get_Prot_Text(4), QString());
        QCOMPARE(GSM::Get_Prot_Value(3), 2);
        QCOMPARE(GSM::Get_Prot_Value(0), -1);
        QCOMPARE(GSM::Get_Prot_Value(4), 0);
        QCOMPARE(int(GSM::Get_Prot_By_Value(1)), 2);
        QCOMPARE(int(GSM::Get_Prot_By_Value(-1)), 0);
        QCOMPARE(int(GSM::Get_Prot_By_Value(3)), 0);
        QCOMPARE(GSM::Get_Prot_Number(1), 0);
        QCOMPARE(GSM::Get_Prot_Number(3), 2);
        QCOMPARE(GSM::Get_Prot_Number(0), 3);
        QCOMPARE(GSM::Get_Prot_Number(200), 3);
        use(12);
        QCOMPARE(GSM::Get_Prot_Count(), 0);
        QCOMPARE(int(GSM::Get_Prot_By_Value(0)), 0);
        QCOMPARE(GSM::Get_Prot_Number(2), 0);
    }

    // Only values 0..4 have modem texts; 5 and -1 read empty.
    void gsmModemText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("auto") << 0 << Cr(u"Автоопределение");
        QTest::newRow("v.34") << 2 << QStringLiteral("v.34");
        QTest::newRow("v.110") << 4 << QStringLiteral("v.110");
        QTest::newRow("5") << 5 << QString();
        QTest::newRow("-1") << -1 << QString();
    }
    void gsmModemText() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(GSM::Get_Modem_Text(value), text);
    }
};

// Runs the slots under a QCoreApplication with no GUI, which is enough because the colour checks
// only compare values.
QTEST_GUILESS_MAIN(TstCodeTables)
#include "tst_codetables.moc"
