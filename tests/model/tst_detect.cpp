/*
 * Tests which model number the recognisers name for a configuration text. Each data row builds a
 * text from key lines (loops, relays, partitions, channels, expanders, a "vc" type code, a mark
 * line), makes some model current, and compares the answer. Every test checks afterwards that
 * recognition left the current model as it was. The fixture gives each test a fresh TDeviceScope
 * through init and cleanup. Further tests check that quick byte recognition agrees with a whole
 * parse, that mark words map one to one onto selectable models, that each saved file names its
 * model and renders back to the same bytes, and that a missing file gives a fault.
 */
#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "detect.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "filleddoc.h"
#include "golden.h"
#include "textfile.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// Lines "<key><from>-<value>" .. "<key><to>-<value>", each ended by CR LF.
QString Lines(const QString& key, int from, int to, const QString& value) {
    // If from is greater than to, the loop never runs and the result is an empty string.
    QString text;
    for (int n = from; n <= to; ++n)
        text += key + QString::number(n) + u'-' + value + u"\r\n"_s;
    return text;
}

// Loops(4) gives "lm1-2.0" to "lm4-2.0"; the rows below show that detection takes the highest loop
// key as the count.
QString Loops(int count) {
    return Lines(u"lm"_s, 1, count, u"2.0"_s);
}

// Relay lines all carry the value 4.90; one relay against four separates the transmitter rows from
// the panel rows.
QString Relays(int count) {
    return Lines(u"rm"_s, 1, count, u"4.90"_s);
}

// Each fragment adds one key to a signature.
const QString Parts = u"uz1-1\r\n"_s;
const QString Gprs = u"ga1-internet\r\n"_s;
const QString Lan = u"ie-1\r\n"_s;
const QString Wifi = u"ws-Home net\r\n"_s;
const QString Extenders = u"rl1-1.12\r\n"_s;

// TypeCode(5) gives "vc-5" followed by CR LF.
QString TypeCode(int code) {
    return u"vc-"_s + QString::number(code) + u"\r\n"_s;
}

// A mark counts only at the start of a line, so this helper always closes the line it writes.
QString Mark(QStringView word) {
    return Model_Mark_Lead + word + u"\r\n"_s;
}

// The file the program saves for model (current meanwhile): its defaults, or every entry
// filled.
QByteArray Own_File(quint8 model, bool filled) {
    // The scope keeps model current while the document is built and rendered, because the defaults
    // follow the current device.
    const TDeviceScope scope(model);
    T_ComDevice_Config doc(model);
    if (filled) FilledDoc::Fill(doc, model);
    QByteArray bytes;
    Analyz::Render_Config_File(doc, bytes);
    return bytes;
}

} // namespace

// m_device gives each test its own scope, so a Set_Current_Device call in one test does not reach
// the next.
class TstDetect final : public QObject {
    Q_OBJECT

    std::optional<TDeviceScope> m_device;

private Q_SLOTS:
    void init() { m_device.emplace(); }
    void cleanup() { m_device.reset(); }

    // current is set before detection; expected is the model number the text must name.
    void detectText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");

        // Signatures alone.
        QTest::newRow("GSM panel") << Loops(4) + Relays(4) + Gprs << 14 << 2;
        // Adding Parts to the GSM panel signature moves the answer from 2 to 3, and adding Lan as
        // well moves it to 5.
        QTest::newRow("GSM panel v3") << Loops(4) + Relays(4) + Parts + Gprs << 14 << 3;
        QTest::newRow("IP/GPRS 4") << Loops(4) + Relays(4) + Parts + Gprs + Lan << 14 << 5;
        // Eight loops instead of four turn 5 into 6, and adding Extenders turns 6 into 9.
        QTest::newRow("IP/GPRS 8") << Loops(8) + Relays(4) + Parts + Gprs + Lan << 14 << 6;
        QTest::newRow("IP/GPRS 8 with expanders")
            << Loops(8) + Relays(4) + Parts + Gprs + Lan + Extenders << 14 << 9;
        QTest::newRow("IP/GPRS 4 with expanders")
            << Loops(4) + Relays(4) + Parts + Gprs + Lan + Extenders << 14 << 8;
        // A single relay marks the transmitter rows: with Lan the answer is 12, and with Gprs it
        // is 13.
        QTest::newRow("Ethernet transmitter") << Loops(4) + Relays(1) + Parts + Lan << 14 << 12;
        QTest::newRow("GPRS transmitter") << Loops(4) + Relays(1) + Parts + Gprs << 14 << 13;
        QTest::newRow("transmitter with expanders")
            << Loops(4) + Relays(1) + Parts + Gprs + Lan + Extenders << 14 << 17;
        QTest::newRow("transmitter with WiFi and expanders")
            << Loops(4) + Relays(1) + Parts + Gprs + Lan + Wifi + Extenders << 14 << 18;
        // With no relay line the answer is 21; with 14 loops it is 27.
        QTest::newRow("transmitter without relay") << Loops(4) + Parts + Gprs << 14 << 21;
        QTest::newRow("14 loops") << Loops(14) + Parts + Gprs << 14 << 27;
        // With no Gprs or Lan line, four loops give 29 and eight give 30.
        QTest::newRow("18 kHz 4") << Loops(4) + Relays(4) + Parts << 14 << 29;
        QTest::newRow("18 kHz 8") << Loops(8) + Relays(4) + Parts << 14 << 30;

        // A 4-loop current model does not cap what the text assigns.
        QTest::newRow("16 loops while a 4-loop model is current")
            << Loops(16) + Relays(4) + Parts + Gprs + Lan << 2 << 7;
        // Here current model 13 still allows the 16-loop answer 10.
        QTest::newRow("16 loops, expanders, 4-loop model current")
            << Loops(16) + Relays(4) + Parts + Gprs + Lan + Extenders << 13 << 10;
        // Model 29 has no loop rows, yet 16 loops in the text still lead to 31.
        QTest::newRow("18 kHz 16 while model 29 (no loop rows) is current")
            << Loops(16) + Relays(4) + Parts << 29 << 31;

        // "vc" decides between equal signatures and names what a text cannot show.
        QTest::newRow("vc 0 over GPRS transmitter")
            << Loops(4) + Relays(1) + Parts + Gprs + TypeCode(0) << 2 << 14;
        // The GPRS transmitter signature alone gives 13, and vc 0 turns it into 14; vc 5 and vc 3
        // name 15 and 16 with little or no signature.
        QTest::newRow("vc 5: display model") << Loops(4) + TypeCode(5) << 2 << 15;
        QTest::newRow("vc 3: WiFi model") << TypeCode(3) << 2 << 16;
        QTest::newRow("vc 7 over model 17")
            << Loops(4) + Relays(1) + Parts + Gprs + Lan + Extenders + TypeCode(7) << 2 << 19;
        QTest::newRow("vc 21") << Loops(4) + Parts + Gprs + TypeCode(21) << 2 << 22;
        QTest::newRow("vc 29") << Loops(4) + Parts + Gprs + TypeCode(29) << 2 << 23;
        QTest::newRow("vc 19 alone") << TypeCode(19) << 2 << 25;
        QTest::newRow("vc 26") << Loops(4) + Parts + Gprs + TypeCode(26) << 2 << 26;
        // vc 92 and vc 95 name 7 and 10, the same models a 16-loop signature reaches.
        QTest::newRow("vc 92") << TypeCode(92) << 2 << 7;
        QTest::newRow("vc 95") << TypeCode(95) << 2 << 10;
        // vc 50 names no model, so the signature answer 13 stands.
        QTest::newRow("unlisted vc keeps the signature")
            << Loops(4) + Relays(1) + Parts + Gprs + TypeCode(50) << 2 << 13;

        // No match: the current model stays, never a group row.
        QTest::newRow("empty text") << QString() << 7 << 7;
        QTest::newRow("stray text") << u"hello world\r\nnothing here\r\n"_s << 21 << 21;
        QTest::newRow("only a name") << u"oa-Склад\r\n"_s << 12 << 12;
        // Three loops with two relays match no signature row.
        QTest::newRow("unmatched signature") << Loops(3) + Relays(2) << 5 << 5;
        QTest::newRow("unlisted vc alone") << TypeCode(50) << 30 << 30;

        // Line ends and positions.
        QTest::newRow("LF only")
            << QString(Loops(8) + Relays(4) + Parts).replace(u"\r\n"_s, u"\n"_s) << 14 << 30;
        // Only lm8 is present, yet it counts as eight loops.
        QTest::newRow("highest loop counts, not how many")
            << u"lm8-2.0\r\nrm4-4.90\r\nuz1-1\r\n"_s << 14 << 30;
        // lm17 lies past the range detection reads, so the count stays eight and the answer 30.
        QTest::newRow("loop past the detection range is ignored")
            << Loops(8) + u"lm17-2.0\r\n"_s + Relays(4) + Parts << 14 << 30;
        // uz5 without uz1 counts as no partitions, so the answer is 2, as with no Parts at all.
        QTest::newRow("partitions bound only from key 1")
            << Loops(4) + Relays(4) + u"uz5-1\r\n"_s + Gprs << 14 << 2;
    }
    void detectText() {
        QFETCH(QString, text);
        QFETCH(int, current);
        QFETCH(int, expected);
        // Detection falls back on the current model, so it has to be set for each row.
        Set_Current_Device(static_cast<quint8>(current));
        QCOMPARE(int(Detect_Text_Device(text)), expected);
        // Detection reads the current model but must not change it.
        QCOMPARE(int(Get_Current_Device()), current);
    }

    // The quick recognition reads no value and shapes only what it counts; it must name
    // what a parse into a whole detection document names, also where a line's value runs
    // on into the next line or a header line holds keys.
    void quickAsWholeParse_data() {
        // All detectText rows are reused; their expected column is not read here.
        detectText_data();
        // These rows put 0 in the expected column because only agreement between the detectors is
        // checked.
        QTest::newRow("value 2 on the next line")
            << u"lm1-\r\n.5\r\nlm2-2\r\n. lm3-1.0\r\nrm1-\r\n.90 uz1-1\r\n"_s << 14 << 0;
        QTest::newRow("keys in the header line")
            << u"Velmora lm1-2.0 rm1-4.90\r\nlm4-2\r\nrm2-4\r\nga1-x\r\n"_s << 14 << 0;
        QTest::newRow("rest-of-line values hold keys")
            << u"ws-lm1-2.0 rm1\r\nws1-\r\nlm2-;comment\r\nrl1-1.12$lm4-2\r\nvc-\r\n"_s << 2 << 0;
        // Lone CRs as line ends, and NULs inside the text, including between lm9 and ie.
        QTest::newRow("NULs and CRs alone")
            << QString(Loops(8) + Relays(4) + Parts).replace(u"\r\n"_s, u"\r"_s) + QChar(0) +
                   u"lm9-2\0ie-1"_s
            << 14 << 0;
        QTest::newRow("vc given twice, the last one malformed")
            << u"vc-19\r\nvc-x\r\nlm1-2\r\n"_s << 14 << 0;
    }
    void quickAsWholeParse() {
        QFETCH(QString, text);
        QFETCH(int, current);
        Set_Current_Device(static_cast<quint8>(current));
        // Both byte detectors get the same 1251 bytes, and the text detector gets the original
        // string; all three answers must be equal.
        const QByteArray bytes = *Codec1251::Encode(text);
        QCOMPARE(int(Detect_Bytes_Device(bytes)), int(Detect_Bytes_Device_By_Whole_Parse(bytes)));
        QCOMPARE(int(Detect_Text_Device(text)), int(Detect_Bytes_Device_By_Whole_Parse(bytes)));
    }

    // Every model is named by its own mark word, and no two models share one.
    void marksNameEveryModel() {
        // Marks are stored in lower case, so two marks that differ only in case count as shared.
        QSet<QString> seen;
        for (int d = 0; d < CatalogueSize; ++d) {
            const QStringView mark = Model_Mark(d);
            // A model has an empty mark exactly when it cannot be selected.
            QCOMPARE(mark.isEmpty(), !Is_Selectable_Device(d));
            if (mark.isEmpty()) continue;
            QVERIFY(!seen.contains(mark.toString().toLower()));
            seen << mark.toString().toLower();
            // The lookup ignores case, and one extra letter gives 0, so the whole word must match,
            // not just a prefix.
            QCOMPARE(int(Device_Of_Mark(mark)), d);
            QCOMPARE(int(Device_Of_Mark(mark.toString().toLower())), d);
            QCOMPARE(int(Device_Of_Mark(QString(mark + u'x'))), 0);
        }
        // An empty word names no model.
        QCOMPARE(int(Device_Of_Mark({})), 0);
    }

    // A file the program saved names its model, whatever model is current, and read for
    // that model and written again it gives the same bytes: the defaults, and every entry
    // filled. Before the mark, the files of 14, 15, 16, 19 and 29 came back as another model.
    void ownFilesComeBack_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("filled");
        // Each selectable model gets two rows: its defaults, and every entry filled.
        for (const quint8 m : Selectable_Models()) {
            QTest::addRow("%d defaults", m) << int(m) << false;
            QTest::addRow("%d filled", m) << int(m) << true;
        }
    }
    void ownFilesComeBack() {
        QFETCH(int, model);
        QFETCH(bool, filled);
        const QByteArray saved = Own_File(quint8(model), filled);
        // The saved file must name its model whichever selectable model is current.
        for (const quint8 current : Selectable_Models()) {
            Set_Current_Device(current);
            // TTextCut of the bytes must report that the mark decided, not the signature or a vc
            // value.
            const TRecognition named = Recognise_Bytes(Analyz::TTextCut(saved));
            QCOMPARE(int(named.Device), model);
            QCOMPARE(named.By, TNamedBy::Mark);
            QCOMPARE(int(Recognise_Text(Codec1251::Decode(saved)).Device), model);
            QCOMPARE(int(Get_Current_Device()), int(current));
        }
        // As in Own_File, the model is current while the file is parsed and rendered again.
        const TDeviceScope scope{quint8(model)};
        T_ComDevice_Config back{quint8(model)};
        Analyz::Parse_Config_Bytes(saved, back, DeviceCurrent);
        QByteArray again;
        QVERIFY(Analyz::Render_Config_File(back, again));
        // On failure, First_Difference supplies the message text.
        QVERIFY2(again == saved, Golden::First_Difference(again, saved).constData());
        // After splitting on CR LF, an empty last part means the file ends with CR LF; the part
        // before it is the mark line, padded with blanks to 45 characters.
        const QStringList lines = Codec1251::Decode(saved).split(u"\r\n"_s);
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines.at(lines.size() - 2),
                 QString(Model_Mark_Lead + Model_Mark(model)).leftJustified(45));
    }

    // The mark is the file's own word on its model: it goes before a "vc" value and the
    // signature. Only a line that starts with it counts, the last such line, and a word
    // that names no model leaves the rest to decide.
    void markLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("device");
        // by records which source decided the answer: the mark, the vc value, the signature, or
        // nothing.
        QTest::addColumn<TNamedBy>("by");
        // gprs4 alone gives 13 by signature, so rows that end with another answer show what
        // overrode it.
        const QString gprs4 = Loops(4) + Relays(1) + Parts + Gprs;
        // A mark needs no other key to name a model.
        QTest::newRow("mark alone") << Mark(u"VEL-684x") << 16 << TNamedBy::Mark;
        QTest::newRow("over a vc value")
            << gprs4 + TypeCode(19) + Mark(u"VEL-6888") << 15 << TNamedBy::Mark;
        QTest::newRow("over the signature") << gprs4 + Mark(u"TAVIR418") << 29 << TNamedBy::Mark;
        QTest::newRow("letters in any case") << gprs4 + Mark(u"vel-6882") << 19 << TNamedBy::Mark;
        // Trailing blanks and a missing line end still leave a valid mark.
        QTest::newRow("blanks after it, no line end")
            << gprs4 + Model_Mark_Lead + u"TAVIR618   "_s << 31 << TNamedBy::Mark;
        // A lone CR before the mark and a lone LF after it still mark its line.
        QTest::newRow("LF and CR alone")
            << u"oa-x\r"_s + Model_Mark_Lead + u"TAVIR4IP\noa-y\n"_s << 5 << TNamedBy::Mark;
        // The first mark names another model, but the last one gives 13.
        QTest::newRow("the last mark counts")
            << Mark(u"TAVIR4IP") + gprs4 + Mark(u"VEL-6859") << 13 << TNamedBy::Mark;
        // "oa-x" has no line end, so the mark becomes part of that line and the signature decides.
        QTest::newRow("inside a line it is no mark")
            << gprs4 + u"oa-x"_s + Mark(u"VEL-6888") << 13 << TNamedBy::Signature;
        // The second mark sits inside a line and is not a mark, so the first one, at a line start,
        // gives 15.
        QTest::newRow("a later mark inside a line")
            << Mark(u"VEL-6888") + u"oa-x"_s + Mark(u"VEL-684x") << 15 << TNamedBy::Mark;
        // An unknown word passes the decision to what follows it, here the signature.
        QTest::newRow("a word of no model")
            << gprs4 + Mark(u"VEL-9999") << 13 << TNamedBy::Signature;
        // vc 3 names 16 before the signature can.
        QTest::newRow("a word of no model, vc decides")
            << gprs4 + TypeCode(3) + Mark(u"Вельмо") << 16 << TNamedBy::Type_Code;
        // A mark lead with no word gives device 0 and Nothing.
        QTest::newRow("no word") << Model_Mark_Lead + u"\r\n"_s << 0 << TNamedBy::Nothing;
        QTest::newRow("nothing names it") << u"oa-Склад\r\n"_s << 0 << TNamedBy::Nothing;
        QTest::newRow("a group row's signature is no answer")
            << QString() << 0 << TNamedBy::Nothing;
    }
    void markLines() {
        QFETCH(QString, text);
        QFETCH(int, device);
        QFETCH(TNamedBy, by);
        // Model 7 is current, so an answer of 0 from recognition can be told apart from the
        // fallback value 7 that detection returns.
        Set_Current_Device(7);
        const QByteArray bytes = *Codec1251::Encode(text);
        // All three ways in must give the same device and the same source.
        for (const TRecognition named : {Recognise_Text(text), Recognise_Bytes(bytes),
                                         Recognise_Bytes(Analyz::TTextCut(bytes))}) {
            QCOMPARE(int(named.Device), device);
            QCOMPARE(named.By, by);
        }
        // Whole-parse detection returns the current model when nothing names one.
        QCOMPARE(int(Detect_Bytes_Device_By_Whole_Parse(bytes)), device ? device : 7);
        // A device pads its files with NULs; recognition reads them as blanks.
        QCOMPARE(int(ConfigFile::Text_Content(text + QChar(0)).Device), device ? device : 7);
        QCOMPARE(int(Get_Current_Device()), 7);
    }

    // The written bytes are the GPRS transmitter signature plus vc-0, which the "vc 0" row above
    // answers with 14.
    void detectFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(u"config.ini"_s);
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("lm1-2.0\r\nlm2-2.0\r\nlm3-2.0\r\nlm4-2.0\r\nrm1-4.90\r\nuz1-1\r\nga1-x\r\n"
                   "vc-0\r\n");
        file.close();
        Set_Current_Device(2);
        // A TRead converts to true when the read succeeded and the value is present.
        const TRead<quint8> device = Detect_File_Device(name);
        QVERIFY(device);
        QCOMPARE(*device, quint8(14));
        QCOMPARE(int(Get_Current_Device()), 2);
    }

    // The directory exists but the file does not, so the read fails.
    void unreadableFileIsNoAnswer() {
        QTemporaryDir dir;
        Set_Current_Device(2);
        const TRead<quint8> device = Detect_File_Device(dir.filePath(u"missing.ini"_s));
        QVERIFY(!device);
        // A failed read must carry a non-empty fault message.
        QVERIFY(!device.Fault().Message.isEmpty());
        QCOMPARE(int(Get_Current_Device()), 2);
    }
};

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TstDetect)
#include "tst_detect.moc"
