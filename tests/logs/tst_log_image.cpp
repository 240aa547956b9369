/*
 * Checks the log-message catalogue: the shape and texts of its rows, the code-page-1251 lowering
 * table, the text-to-row lookup in string and byte form, and how category sets map to a category,
 * colours and filter items. Reference_Find restates the lookup as two plain loops. Fixed cases and
 * 3000 seeded random texts compare the fast lookup against it. Rows run from 1 to Log_Image_Count,
 * and 0 stands for no match.
 */
#include "codec1251.h"
#include "log_image.h"

#include <QRandomGenerator>
#include <QTest>

using namespace u_Logs_Image;

using namespace Qt::StringLiterals;

namespace {

// The lookup as the catalogue defines it, one row at a time, for comparison with the
// automaton.
int Reference_Find(const QString& text) {
    // Only the text is lowered; keys are checked in catalogueShape to be lowercase already, so
    // contains() compares without regard to case.
    const QString lowered = text.toLower();
    // An empty text maps to row 50, the first empty-key row, while a text of blanks is not empty
    // and falls through to 0.
    if (lowered.isEmpty()) return 50;
    int best = 0;
    // Takes the lowest-numbered row whose non-empty key occurs in the text; without the emptiness
    // check the empty keys of rows 50 and 209 would match every text.
    for (int row = 1; row <= Log_Image_Count && best == 0; ++row) {
        const QStringView key = Log_Image(row).Key;
        if (!key.isEmpty() && lowered.contains(key)) best = row;
    }
    // Then climbs to a later row whose longer key contains the current key and also occurs in the
    // text, restarting from each new row. For "sim ok; gsm: sim ok", row 38 ("sim ok") is found
    // first and row 39 ("gsm: sim ok") replaces it.
    for (bool moved = best != 0; moved;) {
        moved = false;
        const QStringView found = Log_Image(best).Key;
        for (int later = best + 1; later <= Log_Image_Count; ++later) {
            const QStringView key = Log_Image(later).Key;
            // Only rows after the current one are considered, so of two equal keys the earlier row
            // keeps the match, as "fhr2" does for row 92.
            if (key.size() > found.size() && key.contains(found) && lowered.contains(key)) {
                best = later;
                moved = true;
                break;
            }
        }
    }
    return best;
}

} // namespace

class TstLogImage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogueShape() {
        // One colour entry for each category from 0 to 18; the loop below keeps every row's
        // categories inside that range.
        QCOMPARE(Log_Colors.size(), std::size_t(19));
        QCOMPARE(Log_Image(1).Key, u"старт лог файла");
        QCOMPARE(Log_Image(34).Key, u"gsm: power on");
        QCOMPARE(Log_Image(209).Key, u"");
        QCOMPARE(Log_Image(50).Categories, TLog_Set(0));
        QCOMPARE(Log_Image(209).Categories, Log_Set({1}));
        // A key ending in a blank only matches when a blank follows in the text, which the "key
        // with blank" and "key blank missing" cases rely on.
        for (const int row : {52, 140, 183})
            QVERIFY(Log_Image(row).Key.endsWith(u' '));
        for (int row = 1; row <= Log_Image_Count; ++row) {
            const TLog_Image& image = Log_Image(row);
            // Keys and texts must fit code page 1251, the encoding the byte-based lookup searches.
            QVERIFY2(Codec1251::CanEncode(image.Key) && Codec1251::CanEncode(image.Explanation) &&
                         Codec1251::CanEncode(image.Cause),
                     qPrintable(QString::number(row)));
            // Keys must already be lowercase because the lookup lowers only the searched text.
            QCOMPARE(image.Key.toString().toLower(), image.Key.toString());
            QVERIFY((image.Categories & ~Log_Set({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                  15, 16, 17, 18})) == 0);
        }
    }

    // Rows without a text of their own, and rows that share one.
    void explanations() {
        for (const int row : {189, 190, 191, 192, 193, 194, 195, 196, 197, 200, 201, 50, 209})
            QVERIFY(Log_Image(row).Explanation.isEmpty());
        for (int row = 75; row <= 81; ++row)
            QCOMPARE(Log_Image(row).Explanation,
                     u"Соединение НЕ установлено (различные стадии установки соединения).");
        QCOMPARE(Log_Image(9).Explanation, u"Нет физического подключения к  сети Ethernet.");
        QCOMPARE(Log_Image(4).Cause, u"Ключ шифрования заданный в файле config.ini не совпадает "
                                     u"с ключом, сохранённым в eeprom прибора. Изменение настроек "
                                     u"невозможно!");
        QCOMPARE(Log_Image(167).Cause,
                 u"Штатно - происходит при первом включении прибора, на заводе");
        // From row 189 on, keyed rows may lack an explanation; every keyed row before that must
        // have one.
        for (int row = 1; row <= Log_Image_Count; ++row)
            if (!Log_Image(row).Key.isEmpty() && row < 189)
                QVERIFY2(!Log_Image(row).Explanation.isEmpty(), qPrintable(QString::number(row)));
    }

    // The same lowering on every machine, equal to Unicode's for every letter of the code page.
    void lowerCaseTable() {
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QChar lower = Codec1251::ToUnicode(byte).toLower();
            // A lowered character outside the code page leaves the byte unchanged, and Log_Lower
            // must then leave it unchanged too.
            const char expected = Codec1251::FromUnicode(lower).value_or(byte);
            QCOMPARE(static_cast<unsigned char>(Log_Lower(byte)),
                     static_cast<unsigned char>(expected));
        }
    }

    void findMessage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("lower") << u"gsm: power on"_s << 34 << u"Включение питания GSM модема."_s;
        QTest::newRow("upper") << u"GSM: POWER ON"_s << 34 << u"Включение питания GSM модема."_s;
        QTest::newRow("inside") << u"x GSM: Power On, level 5"_s << 34
                                << u"Включение питания GSM модема."_s;
        QTest::newRow("cyrillic upper")
            << u"ВЗЯТИЕ РАЗДЕЛА 1"_s << 146 << u"Взятие на охрану раздела"_s;
        // The upper-case "Ё" has to lower to "ё" for this text to reach row 107.
        QTest::newRow("yo upper") << u"CSD: ТАЙМАУТ ДОЗВОНА ИСТЁК"_s << 107 << u""_s;
        QTest::newRow("number sign") << u"№=2"_s << 199 << u""_s;
        QTest::newRow("earlier row first") << u"тревога (вход) зона 3"_s << 153 << u""_s;
        QTest::newRow("fire") << u"ПОЖАР"_s << 157
                              << u"Нарушение пожарного шлейфа с выявлением состояния ПОЖАР"_s;
        QTest::newRow("alarm") << u"Тревога ШС 4"_s << 161 << u"Нарушение охранного шлейфа"_s;
        QTest::newRow("empty") << u""_s << 50 << u""_s;
        QTest::newRow("blanks") << u"   "_s << 0 << u""_s;
        QTest::newRow("unknown") << u"nothing known here"_s << 0 << u""_s;
        // Row 140's key ends in a blank, so "upd: 1.2" matches while bare "upd:" finds nothing.
        QTest::newRow("key with blank") << u"upd: 1.2"_s << 140 << u""_s;
        QTest::newRow("key blank missing") << u"upd:"_s << 0 << u""_s;
        // Longer keys that an earlier, shorter one used to hide.
        QTest::newRow("discover") << u"DHCP: discover"_s << 14 << u""_s;
        QTest::newRow("discover timeout")
            << u"DHCP: discover timeout"_s << 17 << u"Нет ответа от сервера DHCP."_s;
        QTest::newRow("renew") << u"dhcp: renew"_s << 18 << u""_s;
        QTest::newRow("renew ok") << u"dhcp: renew ip ok"_s << 19 << u""_s;
        QTest::newRow("no answer") << u"ETH: НЕТ ОТВЕТА"_s << 26 << u""_s;
        QTest::newRow("no answer pco") << u"ETH: НЕТ ОТВЕТА ПЦО"_s << 27 << u""_s;
        QTest::newRow("sim ok") << u"sim ok"_s << 38 << u""_s;
        QTest::newRow("gsm sim ok") << u"GSM: SIM OK"_s << 39 << u""_s;
        QTest::newRow("both sim ok") << u"sim ok; gsm: sim ok"_s << 39 << u""_s;
        QTest::newRow("busy") << u"csd: busy"_s << 110 << u""_s;
        QTest::newRow("busy or no carrier") << u"CSD: BUSY OR NO CARRIER"_s << 113 << u""_s;
        QTest::newRow("arm") << u"Взятие"_s << 146 << u"Взятие на охрану раздела"_s;
        QTest::newRow("failed arm") << u"НЕВЗЯТИЕ раздела 2"_s << 149 << u""_s;
        // The same key twice: the first row keeps it.
        QTest::newRow("same key") << u"fhr2"_s << 92 << u""_s;
    }

    void findMessage() {
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(QString, explanation);
        // An index of -1 is not kept as it stands, so the second call searches and must agree with
        // Reference_Find.
        QCOMPARE(Log_Find_Message(text), row);
        QCOMPARE(Log_Find_Message(text, -1), Reference_Find(text));
        // The byte form gets the code-page-1251 encoding of the same text and must land on the
        // same row.
        const QByteArray bytes = *Codec1251::Encode(text);
        QCOMPARE(Log_Find_Message_Bytes(bytes), row);
        if (!explanation.isEmpty()) QCOMPARE(Log_Message_Explanation(text), explanation);
        // With no match the set is empty; otherwise it is the matched row's categories.
        QCOMPARE(Log_Message_Set(text), row == 0 ? TLog_Set(0) : Log_Image(row).Categories);
    }

    void findMessageIndexKept() {
        // An index of 0 or more is returned as given, whatever the text says.
        QCOMPARE(Log_Find_Message(u"gsm: power on", 12), 12);
        QCOMPARE(Log_Message_Explanation(u"anything", 34),
                 QStringLiteral("Включение питания GSM модема."));
        QCOMPARE(Log_Message_Explanation(u"anything", 0), QString());
        QCOMPARE(Log_Message_Set(u"anything", 0), TLog_Set(0));
    }

    // Every row is found by its own key, but the second "fhr2" and the second empty key.
    void everyKeyFindsItsRow() {
        for (int row = 1; row <= Log_Image_Count; ++row) {
            // Row 201 repeats the key of row 92 and row 209 the empty key of row 50, so both
            // resolve to the earlier row.
            const int expected = row == 201 ? 92 : row == 209 ? 50 : row;
            QCOMPARE(Log_Find_Message(Log_Image(row).Key), expected);
        }
    }

    // Texts made of pieces of keys, in any case, against the row-by-row lookup.
    void automatonAgreesWithCatalogue() {
        // A fixed seed makes every run build the same 3000 texts.
        QRandomGenerator random(15);
        for (int n = 0; n < 3000; ++n) {
            QString text;
            for (int piece = random.bounded(1, 4); piece > 0; --piece) {
                const QString key =
                    Log_Image(random.bounded(1, Log_Image_Count + 1)).Key.toString();
                const int from = random.bounded(0, int(key.size()) + 1);
                // Each piece is a random start and length within a random key; mid() clips a
                // length past the end, so pieces may be whole keys, tails or empty.
                text += key.mid(from, random.bounded(0, int(key.size()) + 1)) + u' ';
                // The text built so far is upper-cased half the time, so case folding meets mixed
                // texts.
                if (random.bounded(2)) text = text.toUpper();
            }
            QCOMPARE(Log_Find_Message(text), Reference_Find(text));
        }
    }

    void category_data() {
        QTest::addColumn<TLog_Set>("set");
        QTest::addColumn<int>("category");
        // The lowest member from 1 upward wins, so {3, 10} gives 3 and {0, 5} gives 5.
        QTest::newRow("17 18") << Log_Set({17, 18}) << 17;
        QTest::newRow("18") << Log_Set({18}) << 18;
        QTest::newRow("3 10") << Log_Set({3, 10}) << 3;
        QTest::newRow("empty") << TLog_Set(0) << 0;
        QTest::newRow("0") << Log_Set({0}) << 0;
        QTest::newRow("0 5") << Log_Set({0, 5}) << 5;
        // With no member from 1 to 18, members above 18 give 1, while an empty set or {0} gives 0.
        QTest::newRow("higher only") << Log_Set({20}) << 1;
        QTest::newRow("0 and higher") << Log_Set({0, 25}) << 1;
    }

    void category() {
        QFETCH(TLog_Set, set);
        QFETCH(int, category);
        QCOMPARE(Log_Category(set), category);
        QCOMPARE(Log_Category_FontColor(set), Log_Colors[category].Font_Color);
        QCOMPARE(Log_Category_Color(set), Log_Colors[category].Back_Color);
    }

    void filterItems() {
        // Sixteen filter items; indexes outside 0 to 15, such as -1 and 16, map to category 0.
        QCOMPARE(Log_Filter_Count(), 16);
        QCOMPARE(Log_Filter_Category(0), 3);
        QCOMPARE(Log_Filter_Category(15), 18);
        QCOMPARE(Log_Filter_Category(16), 0);
        QCOMPARE(Log_Filter_Category(-1), 0);
        QCOMPARE(Log_Filter_Item(0).Name, u"ОШИБКИ");
        QCOMPARE(Log_Filter_Item(15).Name, u"НАРУШЕНИЯ");
        QCOMPARE(Log_Filter_Item(15).Font_Color, TColor(0x00FFFF));
        QCOMPARE(Log_Filter_Item(15).Back_Color, TColor(0x0000FF));
    }

    void recordCategory_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<TLog_Set>("mask");
        QTest::addColumn<int>("category");
        const TLog_Set initial = TLog_Mask::Initial;
        QTest::newRow("eth no link") << 9 << initial << 3;
        // With category 3 removed from the mask, row 9 reports 10 instead.
        QTest::newRow("errors off") << 9 << (initial & ~Log_Set({3})) << 10;
        QTest::newRow("patrol") << 154 << initial << 17;
        QTest::newRow("patrol, events off") << 154 << Log_Set({18}) << 18;
        // An empty mask still gives 1 for a real row but 0 when there is no row.
        QTest::newRow("row, nothing selected") << 9 << TLog_Set(0) << 1;
        QTest::newRow("no row, nothing selected") << 0 << TLog_Set(0) << 0;
        QTest::newRow("no row") << 0 << initial << 1;
        QTest::newRow("empty-key row") << 50 << initial << 1;
        QTest::newRow("start") << 1 << initial << 2;
    }

    void recordCategory() {
        QFETCH(int, row);
        QFETCH(TLog_Set, mask);
        QFETCH(int, category);
        QCOMPARE(Log_Record_Category(row, mask), category);
    }

    void mask() {
        TLog_Mask mask;
        QCOMPARE(mask.Log_Mask(), TLog_Mask::Initial);
        // The initial mask holds neither category 0 nor 1, so its lowest category is 2.
        QCOMPARE(mask.Log_Mask() & Log_Set({0, 1}), TLog_Set(0));
        QCOMPARE(Log_Category(mask.Log_Mask()), 2);
        mask.Set_Log_Mask(0);
        QCOMPARE(mask.Log_Mask(), TLog_Set(0));
        mask.Reset_Log_Mask();
        QCOMPARE(mask.Log_Mask(), TLog_Mask::Initial);
    }
};

QTEST_GUILESS_MAIN(TstLogImage)
#include "tst_log_image.moc"
