/*
 * Tests the configuration parser, Analyz::Parse_Config_Text and Parse_Config_Bytes, on documents
 * of several models. Parsed sets the current device and parses into a fresh document of that
 * model, At picks one entry by id and position, and FirstDifference compares two documents field
 * by field. Each slot runs inside a device scope made in init; cleanup destroys it and resets the
 * count caches. Data rows pin integer, index, list, key, phone, word and rest-of-line values, the
 * version and the header. Other slots check that direct reading, lexeme reading and reading from
 * bytes agree.
 */
#include "analyz.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "paramschema.h"
#include "textfile.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// A fresh document of a model with a text parsed into it.
T_ComDevice_Config Parsed(quint8 device, const QString& text) {
    // The current device is set first because the parse is told DeviceCurrent, not the model
    // number.
    Set_Current_Device(device);
    T_ComDevice_Config doc(device);
    Analyz::Parse_Config_Text(text, doc, DeviceCurrent);
    return doc;
}

const T_ComDevice& At(const T_ComDevice_Config& doc, int id, int pos = 0) {
    return doc.Entries(id).at(static_cast<std::size_t>(pos));
}

// Every entry and the version text of two documents, the first difference named.
QString FirstDifference(const T_ComDevice_Config& a, const T_ComDevice_Config& b) {
    // The version is checked first, then ids in ascending order and entries by position, so the
    // difference named is the lowest id and position.
    if (a.Get_Version() != b.Get_Version()) return u"version"_s;
    for (int id = 0; id < ParamIdCount; ++id) {
        // Sizes are compared first, so the loop below never indexes past the shorter document.
        if (a.Entries(id).size() != b.Entries(id).size())
            return u"size of id "_s + QString::number(id);
        for (std::size_t i = 0; i < a.Entries(id).size(); ++i) {
            const T_ComDevice& x = a.Entries(id)[i];
            const T_ComDevice& y = b.Entries(id)[i];
            if (x.Loaded != y.Loaded || x.Device != y.Device || x.Id != y.Id ||
                x.Index != y.Index || x.Value1 != y.Value1 || x.Value2 != y.Value2 ||
                x.Text1 != y.Text1 || x.Text2 != y.Text2 || x.List1 != y.List1 ||
                x.List2 != y.List2)
                return u"id "_s + QString::number(id) + u" entry "_s + QString::number(i);
        }
    }
    return {};
}

// Slots 1 to ListSize are printed and slot 0 is skipped. Trailing zeros are dropped, so
// {1,0,3,0,...} gives "1,0,3" and an all-zero list gives an empty string.
QString ListText(const T_ComDevice::List& list) {
    QStringList out;
    for (int k = 1; k <= T_ComDevice::ListSize; ++k)
        out << QString::number(list[k]);
    while (!out.isEmpty() && out.last() == u"0"_s)
        out.removeLast();
    return out.join(u',');
}

} // namespace

class TstParser final : public QObject {
    Q_OBJECT

    std::optional<TDeviceScope> m_device;

private Q_SLOTS:
    // Each slot gets its own TDeviceScope, made here and destroyed in cleanup.
    void init() { m_device.emplace(); }
    void cleanup() {
        m_device.reset();
        // Count caches are cleared after each slot, as counts such as Get_Shleif_Count differ by
        // device.
        Reset_Count_Caches();
    }

    void emptyTextGivesPlaceholderVersion() {
        const T_ComDevice_Config doc = Parsed(2, QString());
        // With no text, the version is the placeholder, and entry 11 keeps its default 3 without
        // being marked loaded.
        QCOMPARE(doc.Get_Version(), u"??????"_s);
        QCOMPARE(At(doc, 11).Value1, 3);
        QCOMPARE(int(At(doc, 11).Loaded), 0);
    }

    // Model 2: "ca" 1/3/20, no index.
    void integerValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("plain") << u"ca-5\r\n"_s << 5 << true;
        QTest::newRow("digits after an unnumbered key are ignored") << u"ca5-3\r\n"_s << 3 << true;
        // A value out of range still marks the entry loaded but stores the default: 30 is above
        // the maximum 20, and 0 below the minimum 1.
        QTest::newRow("above the maximum takes the default") << u"ca-30\r\n"_s << 3 << true;
        QTest::newRow("below the minimum takes the default") << u"ca-0\r\n"_s << 3 << true;
        QTest::newRow("key in capitals") << u"CA-4\r\n"_s << 4 << true;
        // Six digits lex as a word, not a number, so the default 3 is stored.
        QTest::newRow("six digits are no number") << u"ca-123456\r\n"_s << 3 << true;
        QTest::newRow("missing value") << u"ca-\r\n"_s << 3 << true; // 0 is below the minimum
        QTest::newRow("LF only") << u"garbage\nca-5\n"_s << 5 << true;
        QTest::newRow("CR only") << u"garbage\rca-5\r"_s << 5 << true;
        QTest::newRow("CR LF after garbage") << u"garbage\r\nca-5\r\n"_s << 5 << true;
        QTest::newRow("later line wins") << u"ca-5\r\nca-6\r\n"_s << 6 << true;
        QTest::newRow("comment after the value") << u"ca-7 ; attempts\r\n"_s << 7 << true;
        QTest::newRow("last line without line end") << u"ca-8"_s << 8 << true;
        QTest::newRow("comment on the last line without line end") << u"ca-8 ;end"_s << 8 << true;
        QTest::newRow("NUL bytes as line ends") << QString(u"x\0ca-9\0"_s) << 9 << true;
        // cq is no key of model 2, so the entry keeps its default and stays unloaded.
        QTest::newRow("key of another model only") << u"cq-5\r\n"_s << 3 << false;
        QTest::newRow("number first") << u"12 ca-5\r\nca-6"_s << 6 << true;
    }
    void integerValues() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, loaded);
        const T_ComDevice_Config doc = Parsed(2, text);
        QCOMPARE(At(doc, 11).Value1, value);
        QCOMPARE(bool(At(doc, 11).Loaded), loaded);
    }

    void lineEndsDoNotChangeResults_data() {
        QTest::addColumn<QString>("crlf");
        QTest::newRow("two values") << u"lm3-4.60\r\nlm4-2\r\nca-5\r\n"_s;
        QTest::newRow("bad index then a line") << u"lm9-4.60\r\nlm2-1\r\n"_s;
        QTest::newRow("header then lines") << u"My device\r\nlm1-2\r\n"_s;
        QTest::newRow("missing value 2") << u"lm3-4\r\nlm4-2.5\r\n"_s;
        QTest::newRow("comment after value 1") << u"lm3-4 ;x\r\nlm4-2.5\r\n"_s;
        QTest::newRow("key alone") << u"lm2\r\nca-5\r\n"_s;
        QTest::newRow("list at line end") << u"sz-1,2\r\nca-4\r\n"_s;
        QTest::newRow("phone word") << u"ph1-8 912 345-67-89\r\nph2-1\r\n"_s;
        QTest::newRow("text line") << u"Velmora-GSM x.1\r\noa-Name\r\n"_s;
        QTest::newRow("blank lines") << u"\r\n\r\nca-5\r\n\r\n"_s;
    }
    void lineEndsDoNotChangeResults() {
        QFETCH(QString, crlf);
        // The same text with every CR LF turned into LF, and into CR alone. All three documents
        // must match entry for entry.
        QString lf = crlf;
        lf.replace(u"\r\n"_s, u"\n"_s);
        QString cr = crlf;
        cr.replace(u"\r\n"_s, u"\r"_s);
        const T_ComDevice_Config a = Parsed(3, crlf);
        const T_ComDevice_Config b = Parsed(3, lf);
        const T_ComDevice_Config c = Parsed(3, cr);
        for (int id = 0; id < ParamIdCount; ++id) {
            for (std::size_t i = 0; i < a.Entries(id).size(); ++i) {
                const T_ComDevice& x = a.Entries(id)[i];
                for (const T_ComDevice* y : {&b.Entries(id)[i], &c.Entries(id)[i]}) {
                    QCOMPARE(y->Loaded, x.Loaded);
                    QCOMPARE(y->Value1, x.Value1);
                    QCOMPARE(y->Value2, x.Value2);
                    QCOMPARE(y->Text1, x.Text1);
                    QCOMPARE(y->Text2, x.Text2);
                    QCOMPARE(y->List1, x.List1);
                    QCOMPARE(y->List2, x.List2);
                }
            }
        }
    }

    void loops() {
        T_ComDevice_Config doc = Parsed(2, u"lm3-4.60\r\nlm9-4.60\r\nlm1-2\r\n"_s);
        // lm3-4.60 lands at position 2 with values 4 and 60. lm9 is beyond the range and stores
        // nothing, so position 3 stays unloaded.
        QCOMPARE(At(doc, 45, 2).Value1, 4);
        QCOMPARE(At(doc, 45, 2).Value2, 60);
        QCOMPARE(At(doc, 45, 0).Value1, 2);
        QCOMPARE(At(doc, 45, 0).Value2, 0); // a line end in place of value 2 reads as 0
        QCOMPARE(int(At(doc, 45, 3).Loaded), 0);
    }

    void indexes_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("loadedPos"); // -1: nothing stored
        QTest::newRow("no digits means the first index") << u"lm-2.0"_s << 0;
        // Indexes count from 1 and positions from 0: lm4 lands at position 3, while lm0 and lm5
        // fall outside 1 to 4.
        QTest::newRow("last") << u"lm4-2.0"_s << 3;
        QTest::newRow("zero") << u"lm0-2.0"_s << -1;
        QTest::newRow("leading zeros") << u"lm004-2.0"_s << 3;
        QTest::newRow("beyond") << u"lm5-2.0"_s << -1;
        // 4294967297 is 2^32 + 1, which would be index 1 if cut to 32 bits. Nothing may be stored
        // at all.
        QTest::newRow("huge wraps onto nothing") << u"lm4294967297-2.0"_s << -1;
        QTest::newRow("huger") << u"lm99999999999999999999999-2.0"_s << -1;
        // Digits followed by letters make no index, so lm1x stores nothing.
        QTest::newRow("letters after digits") << u"lm1x-2.0"_s << -1;
    }
    void indexes() {
        QFETCH(QString, line);
        QFETCH(int, loadedPos);
        const T_ComDevice_Config doc = Parsed(2, line + u"\r\n"_s);
        for (int pos = 0; pos < 4; ++pos)
            QCOMPARE(bool(At(doc, 45, pos).Loaded), pos == loadedPos);
    }

    void lists() {
        const T_ComDevice_Config doc = Parsed(3, u"sz-1,,3\r\nrz2-\r\nrz1-1,9,2\r\n"_s);
        // An empty list item reads as 0. rz2- with no value still marks position 1 loaded, with an
        // empty list.
        QCOMPARE(ListText(At(doc, 27).List1), u"1,0,3"_s);
        QCOMPARE(ListText(At(doc, 57, 1).List1), QString());
        QVERIFY(At(doc, 57, 1).Loaded);
        QCOMPARE(ListText(At(doc, 57, 0).List1), u"1,0,2"_s); // 9 is above the maximum 4
    }

    void listLongerThan32Slots() {
        QString line = u"uz1-"_s;
        for (int i = 0; i < 40; ++i)
            line += u"1,"_s;
        const T_ComDevice_Config doc = Parsed(7, line + u"\r\nuz2-3\r\n"_s);
        // With forty items, slot 32 is still filled. The next line, uz2, starts a fresh list of
        // its own.
        QCOMPARE(At(doc, 69, 0).List1[32], 1);
        QCOMPARE(ListText(At(doc, 69, 1).List1), u"3"_s);
    }

    void twoListColumns() {
        const T_ComDevice_Config doc = Parsed(7, u"so2-1,3.2,4\r\nso3-2\r\n"_s);
        // A dot separates the two list columns: so2-1,3.2,4 gives 1,3 and 2,4 at position 1.
        QCOMPARE(ListText(At(doc, 73, 1).List1), u"1,3"_s);
        QCOMPARE(ListText(At(doc, 73, 1).List2), u"2,4"_s);
        QCOMPARE(ListText(At(doc, 73, 2).List1), u"2"_s);
    }

    void keys() {
        const T_ComDevice_Config doc =
            Parsed(2, u"ua07-#Склад.abcdef123\r\nua08-Шеф.12*4\r\nua09-.\r\n"_s);
        // Text before the dot is the name, and text after it the code. abcdef123 comes back as
        // 000321FEDCBA: reversed, in capitals and padded with zeros to twelve places. An asterisk
        // fills every place with asterisks, and an empty code stays empty.
        QCOMPARE(At(doc, 68, 6).Text1, u"#Склад"_s);
        QCOMPARE(At(doc, 68, 6).Text2, u"000321FEDCBA"_s);
        QCOMPARE(At(doc, 68, 7).Text2, u"************"_s);
        QVERIFY(At(doc, 68, 8).Text2.isEmpty());
    }

    void phoneWithoutDataCall() {
        const T_ComDevice_Config doc = Parsed(2, u"dn3-0.89123456789\r\ndn4-2.555\r\n"_s);
        // With 0 as value 1, the number after the dot is not kept; with 2 it is.
        QVERIFY(At(doc, 79, 2).Text2.isEmpty());
        QCOMPARE(At(doc, 79, 3).Text2, u"555"_s);
        QCOMPARE(At(doc, 79, 3).Value1, 2);
    }

    void words() {
        const T_ComDevice_Config doc =
            Parsed(2, u"oa-  Дом, дача - 2 .rest of line\r\nph1-+7 912 345-67-89\r\n"_s);
        // Value words lose their leading blanks and end at the dot; commas, minus signs and inner
        // blanks stay.
        QCOMPARE(At(doc, 7).Text1, u"Дом, дача - 2"_s);
        QCOMPARE(At(doc, 8, 0).Text1, u"+7 912 345-67-89"_s);
    }

    void restOfLineKeepsDotsAndSemicolons() {
        const T_ComDevice_Config doc = Parsed(16, u"ws-my.net;1\r\nks1-a.b;c\r\n"_s);
        // On model 16 these keys take the rest of the line, dots and semicolons included.
        QCOMPARE(At(doc, 96).Text1, u"my.net;1"_s);
        QCOMPARE(At(doc, 5).Text1, u"a.b;c"_s);
    }

    // The WiFi name and password are written without padding, so that the blanks they end
    // in read back: their lines keep them, whichever way a line is read (straight from the
    // text or its bytes, from lines cut once, lexeme by lexeme). Every other rest-of-line
    // value loses them, as the file key here.
    void wifiLinesKeepTrailingBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("key");
        const auto row = [](const char* tag, const QString& text, const QString& name,
                            const QString& pass, const QString& key) {
            QTest::newRow(tag) << text << name << pass << key;
        };
        row("CR LF", u"ws-net  \r\nwk-p \r\nks1-k  \r\n"_s, u"net  "_s, u"p "_s, u"k"_s);
        row("LF only", u"ws-net  \nwk-p \nks1-k  \n"_s, u"net  "_s, u"p "_s, u"k"_s);
        row("CR only", u"ws-net \rwk-p  \rks1-k \r"_s, u"net "_s, u"p  "_s, u"k"_s);
        row("NUL", QString(u"ws-net \0wk-p \0ks1-k \0"_s), u"net "_s, u"p "_s, u"k"_s);
        row("no line end at the end", u"ks1-k  \r\nws-net\r\nwk-p  "_s, u"net"_s, u"p  "_s, u"k"_s);
        // A dollar ends the value, and the blanks before it stay on the WiFi lines.
        row("dollar ends the value", u"ws-net $x\r\nwk-p  $\r\nks1-k $\r\n"_s, u"net "_s, u"p  "_s,
            u"k"_s);
        row("blanks at the start too", u"ws-  net\r\nwk- p \r\nks1- k \r\n"_s, u"  net"_s, u" p "_s,
            u" k"_s);
        // On a line of blanks only, the WiFi lines keep the blanks, while the file key becomes
        // empty.
        row("blanks only", u"ws-   \r\nwk- \r\nks1-  \r\n"_s, u"   "_s, u" "_s, QString());
        row("dots and semicolons", u"ws-a.b; \r\nwk-;. \r\nks1-k;. \r\n"_s, u"a.b; "_s, u";. "_s,
            u"k;."_s);
        // Blanks before the dash never belong to the value; blanks after it do, but only on the
        // WiFi lines.
        row("blanks around the dash", u"ws -net \r\nwk - p \r\nks1 -k \r\n"_s, u"net "_s, u" p "_s,
            u"k"_s);
    }
    void wifiLinesKeepTrailingBlanks() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, pass);
        QFETCH(QString, key);
        // Every reading below runs with model 16 as the current device.
        Set_Current_Device(16);
        const QStringList expected{name, pass, key};
        const auto values = [](const T_ComDevice_Config& doc) {
            return QStringList{At(doc, 96).Text1, At(doc, 97).Text1, At(doc, 5).Text1};
        };
        T_ComDevice_Config direct(16);
        Analyz::Parse_Config_Text(text, direct, 16);
        QCOMPARE(values(direct), expected);
        T_ComDevice_Config lexemes(16);
        Analyz::Parse_Config_Text(text, lexemes, 16, Analyz::TLineReading::Lexemes_Only);
        QCOMPARE(values(lexemes), expected);
        // The bytes are parsed whole and through a TTextCut. All four documents must give the
        // three values, and the direct and cut readings must match the lexeme reading entry for
        // entry.
        const QByteArray bytes = *Codec1251::Encode(text);
        T_ComDevice_Config fromBytes(16);
        Analyz::Parse_Config_Bytes(bytes, fromBytes, 16);
        QCOMPARE(values(fromBytes), expected);
        T_ComDevice_Config fromCut(16);
        Analyz::Parse_Config_Bytes(Analyz::TTextCut(bytes), fromCut, 16);
        QCOMPARE(values(fromCut), expected);
        QCOMPARE(FirstDifference(direct, lexemes), QString());
        QCOMPARE(FirstDifference(fromCut, lexemes), QString());
    }

    void updateSiteLosesUnwrittenFlash() {
        const T_ComDevice_Config doc = Parsed(12, u"hs-http://a/fw/яяя\r\n"_s);
        // Trailing я characters are stripped along with any blanks among them, so only the text
        // before them stays.
        QCOMPARE(At(doc, 99).Text1, u"http://a/fw/"_s);
        // Blanks and unwritten bytes mixed at the end go as one tail.
        QCOMPARE(At(Parsed(12, u"hs-a я я \r\n"_s), 99).Text1, u"a"_s);
    }

    // The network on WiFi needs a network name the model keeps: elsewhere the mode reads as
    // the default (off), as a value out of range does, by either reading. The models with
    // WiFi and the detection's pseudo-model read it as it is.
    void lanModeTheModelKeeps_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::newRow("WiFi, a model with WiFi") << 16 << u"ie-2\r\n"_s << 2;
        QTest::newRow("WiFi, a model without it") << 14 << u"ie-2\r\n"_s << 0;
        QTest::newRow("WiFi with a comment, an IP panel") << 7 << u"ie-2 ;x\r\n"_s << 0;
        QTest::newRow("Ethernet, a model without WiFi") << 14 << u"ie-1\r\n"_s << 1;
        QTest::newRow("WiFi, detection") << 33 << u"ie-2\r\n"_s << 2;
    }
    void lanModeTheModelKeeps() {
        QFETCH(int, model);
        QFETCH(QString, text);
        QFETCH(int, mode);
        // Detection, 33, is parsed with 14 as the current device, while the document and the parse
        // still take 33.
        Set_Current_Device(model == 33 ? 14 : static_cast<quint8>(model));
        for (const auto reading :
             {Analyz::TLineReading::Direct, Analyz::TLineReading::Lexemes_Only}) {
            T_ComDevice_Config doc(static_cast<quint8>(model));
            Analyz::Parse_Config_Text(text, doc, static_cast<quint8>(model), reading);
            // Both readings must store the expected mode and mark it loaded.
            QCOMPARE(At(doc, ParamId::LAN).Value1, mode);
            QVERIFY(At(doc, ParamId::LAN).Loaded);
        }
    }

    void versionAndHeader_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::newRow("version line")
            << u"Velmora-GSM ver3.0 rev.3\r\nca-5\r\n"_s << u"GSM ver3.0 rev.3"_s;
        QTest::newRow("header becomes the version")
            << u"\r\nMy config v2\r\nca-5\r\n"_s << u"My config v2"_s;
        QTest::newRow("version line wins over the header")
            << u"Header\r\nVelmora-V1\r\n"_s << u"V1"_s;
        QTest::newRow("header of numbers and punctuation") << u"12.5-3\r\nca-5"_s << u"12.5-3"_s;
        // After a key line, a later plain line no longer counts as a header, so the placeholder
        // stays.
        QTest::newRow("key closes the header") << u"ca-5\r\nLater words\r\n"_s << u"??????"_s;
        QTest::newRow("LF header") << u"Head line\nca-5\n"_s << u"Head line"_s;
    }
    void versionAndHeader() {
        QFETCH(QString, text);
        QFETCH(QString, version);
        const T_ComDevice_Config doc = Parsed(2, text);
        QCOMPARE(doc.Get_Version(), version);
        // Every row but one holds ca-5, and the header or version line must not stop it being
        // read.
        QCOMPARE(At(doc, 11).Value1, text.contains(u"ca-5"_s) ? 5 : 3);
    }

    void onlyLinesOfTheModelAreRead() {
        // "zn" exists on model 3, not on model 2.
        const T_ComDevice_Config doc = Parsed(2, u"zn1-1,2\r\nca-4\r\n"_s);
        // Part_Lists has no entries on model 2 at all, so the zn line has nowhere to go and is
        // skipped.
        QVERIFY(doc.Entries(ParamId::Part_Lists).empty());
        QCOMPARE(At(doc, 11).Value1, 4);
    }

    void parseResetsCountCaches() {
        Set_Current_Device(2);
        // The count for model 2 is read and cached. The parse must clear that cache, so that model
        // 7 then gives 16, not the cached 4.
        QCOMPARE(Get_Shleif_Count(), 4);
        T_ComDevice_Config doc(2);
        Analyz::Parse_Config_Text(u"ca-5"_s, doc, DeviceCurrent);
        Set_Current_Device(7);
        QCOMPARE(Get_Shleif_Count(), 16);
    }

    void smsEventsSecondEntryIsUnmarked() {
        Set_Current_Device(7);
        T_ComDevice_Config doc(7);
        // A fresh model 7 document marks its second SMS event loaded, and parsing even an empty
        // text clears that mark.
        QVERIFY(doc.Entries(ParamId::SMS_Events).at(1).Loaded);
        Analyz::Parse_Config_Text(QString(), doc, DeviceCurrent);
        QVERIFY(!doc.Entries(ParamId::SMS_Events).at(1).Loaded);
    }

    void documentFromThePlainConstructorTakesNothing() {
        Set_Current_Device(2);
        // A document from the plain constructor has no entries for these ids, so the parsed lines
        // are not stored.
        T_ComDevice_Config doc;
        Analyz::Parse_Config_Text(u"ca-5\r\nlm1-2.0\r\n"_s, doc, DeviceCurrent);
        QVERIFY(doc.Entries(ParamId::CountConect).empty());
        QVERIFY(doc.Entries(ParamId::Shleif_Mode).empty());
    }

    void arbitraryBytesNeverHang() {
        QString noise;
        for (int i = 0; i < 4000; ++i)
            noise += QChar(static_cast<char16_t>((i * 7919) % 256));
        const T_ComDevice_Config doc = Parsed(17, noise);
        // The check is only that parsing ends and a version, even the placeholder, is set.
        QVERIFY(!doc.Get_Version().isEmpty());
    }

    // Ordinary lines are read straight from the text; every other line, and every line when
    // asked, lexeme by lexeme. Each row is read both ways, from the text and from its bytes,
    // after a line that opens the document, on models with and without the keys it uses.
    void directReadingMatchesLexemes_data() {
        QTest::addColumn<QString>("lines");
        const auto row = [](const char* name, const QString& lines) {
            QTest::newRow(name) << lines;
        };
        row("ordinary lines", u"lm3-4.60  \r\nca-5\r\nla2-Дом  .x\r\noa-Имя\r\n"_s);
        row("padded to the width", u"lm1-2.0                                      \r\n"_s);
        row("LF, CR and NUL line ends", QString(u"lm1-2.5\nlm2-3.6\rlm3-4.7\0lm4-1.1\n"_s));
        row("no line end at the end", u"ca-5\r\nlm1-2.5"_s);
        row("value 2 missing", u"lm1-2\r\nlm2-3 \r\nlm3-4.\r\nlm4-5.  \r\n"_s);
        row("value 1 missing", u"lm1-.5\r\nlm2-\r\nlm3-\nlm4-2.5\n"_s);
        row("blanks inside", u"lm1 - 2 . 5\r\nlm2-2 .5\r\nlm3-2. 5\r\nlm4- 2.5\r\n"_s);
        row("leading blanks", u"   lm1-2.5\r\n\tlm2-2.5\r\n"_s);
        row("six digits", u"ca-123456\r\nlm1-123456.5\r\nlm2-1.123456\r\n"_s);
        row("comment and dollar", u"lm1-2.5;x\r\nlm2-2$.5\r\nx-y$lm3-4.6\r\nca-5 ;c\r\n"_s);
        row("dollar after a word", u"zz$ca-7\r\nzz-a$ca-8\r\n"_s);
        row("punctuation after values", u"lm1-2,5\r\nlm2-2.5,1\r\nlm3-2.5.1\r\nca-5-\r\n"_s);
        row("no key", u"12 ca-5\r\n.x\r\nzz-ca\r\n-\r\n;ca-6\r\n"_s);
        row("index out of range", u"lm9-4.60\r\nlm0-1.1\r\nlm1x-2.2\r\nlm99999999999-1.1\r\n"_s);
        row("key in capitals", u"LM2-3.4\r\nCa-6\r\n"_s);
        row("words", u"oa-  Дом, дача - 2 .rest\r\nph1-+7 912 345-67-89\r\nph2-.\r\n"_s);
        row("empty words", u"la1-\r\nla2-.\r\nla3- \r\nla4-  .  \r\n"_s);
        row("lists", u"sz-1,,3\r\nrz2-\r\nrz1-1,9,2\r\nrz3-1,\r\nrz4-,2\r\n"_s);
        row("list then dot", u"sz-1.2\r\nrz1-.\r\nrz2-1,.\r\n"_s);
        QString many = u"uz1-"_s;
        for (int i = 0; i < 40; ++i)
            many += u"1,"_s;
        row("list longer than 32", many + u"\r\nuz2-"_s + many.mid(4, 64) + u"2\r\n"_s);
        row("two lists", u"so2-1,3.2,4\r\nso3-2\r\nso4-.1\r\nso5-1.\r\nso6-1,.2,\r\n"_s);
        row("list then word", u"su1-1,2.+7 900\r\nsu2-3\r\nsu3-.x\r\nsu4-1,\r\n"_s);
        // A value that ends at a line end may let value 2 be read from the next line.
        row("value 2 from the next line",
            u"su4-1,\n.x\nsu5-\n.y\nso2-1,\n.2\nua01-\n.abc\nla1-\n.d\nlm1-\n.5\n"_s);
        row("keys", u"ua07-#Склад.abcdef123\r\nua08-Шеф.12*4\r\nua09-.\r\nua10-x\r\n"_s);
        row("phones", u"dn3-0.89123456789\r\ndn4-2.555\r\ncb1-.123\r\ncb2-5.\r\n"_s);
        row("rest of line", u"ws-my.net;1  \r\nks1-a b.c;d  \r\nks2-\r\nhs-a я я \r\n"_s);
        row("rest of line as value 2",
            u"rl1-0.+7 912 345 ; x.y\r\nrl2-3.  a$b\r\nrl3-4.\r\nrl4-5\r\nrl5-6.   \r\nrl6- 7.x\r\n"
            u"rl7-.z\r\nrl8-1 .z\r\n"_s);
        row("keys alone",
            u"fe\r\nca  \r\nks1\r\nws\r\nrl1\r\nlm2\r\nfe;x\r\nca\n.5\r\nks2\n.x\r\n"_s);
        row("header after a key", u"ca-5\r\nLater words\r\nlm1-2.3\r\n"_s);
        row("blank lines", u"\r\n\r\nca-5\r\n\r\n  \r\n\nlm1-2.3\r\n"_s);
        row("comments and dollars first", u";c\r\n\r\n  ;d\r\n$\r\n $ca-5\r\nlm1-2.3\r\n"_s);
        row("only blanks and line ends", QString(u" \r\n\r\r\n\0\n  "_s));
        row("characters above the code page", u"oa-x\u4E2D\r\nla1-\u4E2D.\r\n"_s);
        row("LAN on WiFi", u"ie-2\r\nws-\r\n"_s);
    }
    void directReadingMatchesLexemes() {
        QFETCH(QString, lines);
        // Each row is read after a mark line, after a header line, and alone.
        for (const QString& head : {u"Velmora-V1\r\n"_s, u"My header\r\n"_s, QString()}) {
            const QString text = head + lines;
            // Model 33 is parsed with 7 as the current device.
            for (quint8 model : {2, 3, 7, 10, 16, 33}) {
                Set_Current_Device(model == 33 ? 7 : model);
                T_ComDevice_Config lexemes(model);
                Analyz::Parse_Config_Text(text, lexemes, model, Analyz::TLineReading::Lexemes_Only);
                T_ComDevice_Config direct(model);
                Analyz::Parse_Config_Text(text, direct, model);
                QCOMPARE(FirstDifference(direct, lexemes), QString());
                // Bytes are compared only when the whole text encodes in the code page, so the row
                // with characters above it is read as text only.
                if (!Codec1251::CanEncode(text)) continue;
                T_ComDevice_Config bytes(model);
                Analyz::Parse_Config_Bytes(*Codec1251::Encode(text), bytes, model);
                QCOMPARE(FirstDifference(bytes, lexemes), QString());
            }
        }
    }

    void textFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(u"config.ini"_s);
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Ten bytes: oa-, three code-page letters, a NUL, x and CR LF. The NUL comes back as a
        // blank in the decoded text.
        f.write(QByteArray("oa-\xC4\xEE\xEC\0x\r\n", 10));
        f.close();
        const TRead<QString> text = Read_Text_File(name);
        QVERIFY(text);
        QCOMPARE(*text, u"oa-Дом x\r\n"_s);

        const TRead<QString> missing = Read_Text_File(dir.filePath(u"missing.ini"_s));
        QVERIFY(!missing);
        // A missing file gives no text, and a fault with a message.
        QVERIFY(!missing.Fault().Message.isEmpty());

        QFile big(dir.filePath(u"big.ini"_s));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // A file one byte over MaxTextFileSize is refused with a fault as well.
        QVERIFY(big.resize(MaxTextFileSize + 1));
        big.close();
        const TRead<QString> large = Read_Text_File(big.fileName());
        QVERIFY(!large);
        QVERIFY(!large.Fault().Message.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TstParser)
#include "tst_parser.moc"
