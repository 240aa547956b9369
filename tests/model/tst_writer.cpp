/*
 * Checks how a configuration document becomes the device's text lines and file bytes. Each test
 * builds a document through Doc, which makes the model current before constructing it so the
 * defaults match, then changes a few entries. It then inspects one of three outputs: the lines
 * from Write_Config_Text, a single line from Format_Item_Line, or the bytes from
 * Render_Config_File. Lines are compared either with their trailing blanks, through Padded, or
 * without them, through LinesWithKeys. A fresh TDeviceScope is built before each test function and
 * dropped after it.
 */
#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicescope.h"

#include <QTest>

#include <optional>

using namespace Analyz;
using namespace u_DevCommand_Base;

namespace {

// Pads a copy with Pad_Line, so expected lines can be written without their trailing blanks.
QString Padded(QString s) {
    Pad_Line(s);
    return s;
}

// Clears the whole list, then stores the members from index 1 onward, leaving index 0 at zero.
// Members past ListSize are ignored, so {2, 16} gives 0, 2, 16, then zeros.
void SetList(T_ComDevice::List& list, const QList<int>& members) {
    list.fill(0);
    for (int k = 0; k < members.size() && k < T_ComDevice::ListSize; ++k)
        list[k + 1] = members.at(k);
}

// The line without the blanks that fill it to 45 columns.
QString Unpadded(const QString& line) {
    qsizetype n = line.size();
    // Stops at the first non-blank from the end, so blanks inside the line stay and a line of
    // blanks alone becomes empty.
    while (n > 0 && line.at(n - 1) == u' ')
        --n;
    return line.left(n);
}

// Keeps, in written order, only the lines whose first two characters match a key, with trailing
// blanks removed. A test can then compare one kind of line regardless of the rest.
QStringList LinesWithKeys(const QStringList& lines, const QStringList& keys) {
    QStringList out;
    for (const QString& line : lines) {
        if (keys.contains(line.left(2))) out += Unpadded(line);
    }
    return out;
}

} // namespace

class TstWriter final : public QObject {
    Q_OBJECT

private:
    // The model defaults follow the current model: make it current first.
    static T_ComDevice_Config Doc(quint8 model) {
        Set_Current_Device(model);
        return T_ComDevice_Config(model);
    }
    static QStringList Write(const T_ComDevice_Config& doc) {
        QStringList lines;
        Write_Config_Text(doc, lines);
        return lines;
    }

    // Held as an optional so that init and cleanup can create and drop a scope around every single
    // test function.
    std::optional<TDeviceScope> m_device;

private Q_SLOTS:
    void init() { m_device.emplace(); }
    void cleanup() { m_device.reset(); }

    void model2DefaultsBeginAsDocumented() {
        const QStringList lines = Write(Doc(2));
        QVERIFY(lines.size() > 5);
        QCOMPARE(lines.at(0), Padded(QStringLiteral("Velmora-Config GSM4 soft v.3.0")));
        QCOMPARE(lines.at(1), Padded(QStringLiteral("fe")));
        // No "vc" line while the device type code is 0; the old file key comes first.
        QCOMPARE(lines.at(2), QStringLiteral("ks2-") + QString(16, u' '));
        QCOMPARE(lines.at(3), QStringLiteral("ks1-") + QString(16, u' '));
        QCOMPARE(lines.at(4), Padded(QStringLiteral("!!-")));
        QCOMPARE(lines.at(lines.size() - 2), Padded(QStringLiteral("gs6-.10001")));
        // Last, the comment that names the model the text was written for.
        QCOMPARE(lines.last(), Padded(QStringLiteral("; модель прибора TAVIR4GSM2")));
    }

    void formatItemLine_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("value1");
        QTest::addColumn<int>("value2");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QList<int>>("list1");
        QTest::addColumn<QList<int>>("list2");
        QTest::addColumn<QString>("expected");
        const QList<int> none;
        QTest::newRow("loop") << 2 << 45 << 2 << 2 << 0 << QString() << QString() << none << none
                              << QStringLiteral("lm3-2.0");
        QTest::newRow("key alone") << 2 << 2 << 0 << 0 << 0 << QString() << QString() << none
                                   << none << QStringLiteral("fe");
        // With no phone number only the number and the dot are written; Value1 of 5 is left out.
        QTest::newRow("sms phone missing") << 2 << 72 << 0 << 5 << 0 << QString() << QString()
                                           << none << none << QStringLiteral("sn1-.");
        QTest::newRow("sms phone")
            << 2 << 72 << 8 << 5 << 0 << QString() << QStringLiteral("+7 900 123-45-67") << none
            << none << QStringLiteral("sn9-5.+7 900 123-45-67");
        QTest::newRow("name") << 2 << 7 << 0 << 0 << 0 << QStringLiteral("Склад №3") << QString()
                              << none << none << QStringLiteral("oa-Склад №3");
        // A zero member is skipped, so 1, 0, 3 writes "1,3".
        QTest::newRow("list with a gap") << 3 << 27 << 0 << 0 << 0 << QString() << QString()
                                         << QList<int>{1, 0, 3} << none << QStringLiteral("sz-1,3");
        // An empty list leaves only the key and the number.
        QTest::newRow("empty list") << 3 << 57 << 1 << 0 << 0 << QString() << QString() << none
                                    << none << QStringLiteral("rz2-");
        QTest::newRow("two lists")
            << 7 << 73 << 0 << 0 << 0 << QString() << QString() << QList<int>{1, 2} << QList<int>{3}
            << QStringLiteral("so1-1,2.3");
        // An empty first list still writes the dot, so the second list's member follows it
        // directly.
        QTest::newRow("first list empty") << 7 << 73 << 1 << 0 << 0 << QString() << QString()
                                          << none << QList<int>{16} << QStringLiteral("so2-.16");
        QTest::newRow("address and port")
            << 7 << 91 << 0 << 0 << 10001 << QStringLiteral("192,168,001,001") << QString() << none
            << none << QStringLiteral("gs1-192,168,001,001.10001");
        QTest::newRow("unnumbered relay") << 12 << 56 << 0 << 4 << 90 << QString() << QString()
                                          << none << none << QStringLiteral("rm-4.90");
        QTest::newRow("numbering from 5") << 10 << 52 << 0 << 2 << 0 << QString() << QString()
                                          << none << none << QStringLiteral("lr17-2.0");
        QTest::newRow("rest-of-line value 2")
            << 10 << 37 << 2 << 2 << 0 << QString() << QStringLiteral("v1.2; beta") << none << none
            << QStringLiteral("rl3-2.v1.2; beta");
    }
    void formatItemLine() {
        QFETCH(int, model);
        QFETCH(int, id);
        QFETCH(int, pos);
        QFETCH(int, value1);
        QFETCH(int, value2);
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        QFETCH(QList<int>, list1);
        QFETCH(QList<int>, list2);
        QFETCH(QString, expected);
        T_ComDevice_Config doc = Doc(static_cast<quint8>(model));
        // Checks the position before taking a reference into the entries.
        QVERIFY(pos < static_cast<int>(doc.Entries(id).size()));
        T_ComDevice& e = doc.Entries(id)[pos];
        e.Value1 = value1;
        e.Value2 = value2;
        e.Text1 = text1;
        e.Text2 = text2;
        SetList(e.List1, list1);
        SetList(e.List2, list2);
        QCOMPARE(Format_Item_Line(doc, static_cast<quint8>(id), pos), expected);
    }

    void formatItemLineWithoutEntry() {
        T_ComDevice_Config doc = Doc(2);
        QCOMPARE(Format_Item_Line(doc, 92, 0), QString()); // model 2 has no LAN
        QCOMPARE(Format_Item_Line(doc, 53, 0), QString()); // never written
        QCOMPARE(Format_Item_Line(doc, 45, 4), QString()); // four loops only
        QCOMPARE(Format_Item_Line(doc, 45, -1), QString());
        // An Index of -1 marks the entry as having no line, so nothing is formatted for it.
        doc.Entries(ParamId::Shleif_Mode)[0].Index = -1;
        QCOMPARE(Format_Item_Line(doc, 45, 0), QString());
        // A document built without a model has no entries, so formatting or writing it yields
        // nothing, even when model 2 is passed.
        const T_ComDevice_Config empty;
        QCOMPARE(Format_Item_Line(empty, 45, 0), QString());
        QStringList lines;
        Write_Config_Text(empty, lines, 2);
        QCOMPARE(lines.size(), 0);
    }

    // An entry that yields no line must not leave a line of blanks behind.
    void entryWithoutLineAddsNothing() {
        T_ComDevice_Config doc = Doc(2);
        const qsizetype before = Write(doc).size();
        doc.Entries(ParamId::Name)[0].Index = -1;
        const QStringList lines = Write(doc);
        // Exactly one line fewer, and none of the remaining lines is blanks alone.
        QCOMPARE(lines.size(), before - 1);
        for (const QString& line : lines)
            QVERIFY2(!Unpadded(line).isEmpty(), "blank line written");
    }

    void deviceTypeLine_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code 0 is not written") << 2 << 0 << QString();
        QTest::newRow("code 5") << 2 << 5 << QStringLiteral("vc-5");
        // -100 means the model's default is kept; for model 21 that default writes "vc-17".
        QTest::newRow("model 21 default") << 21 << -100 << QStringLiteral("vc-17");
    }
    void deviceTypeLine() {
        QFETCH(int, model);
        QFETCH(int, code);
        QFETCH(QString, expected);
        T_ComDevice_Config doc = Doc(static_cast<quint8>(model));
        if (code != -100) doc.Entries(ParamId::Device_Type)[0].Value1 = code;
        const QStringList lines = Write(doc);
        QCOMPARE(LinesWithKeys(lines, {QStringLiteral("vc")}),
                 expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    void balanceLines_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("expected");
        // Without a request text the period is written as 0, although 12 is stored.
        QTest::newRow("without request") << 12 << QString() << QStringLiteral("cb1-0.");
        QTest::newRow("with request")
            << 12 << QStringLiteral("*100#") << QStringLiteral("cb1-12.*100#");
    }
    void balanceLines() {
        QFETCH(int, period);
        QFETCH(QString, request);
        QFETCH(QString, expected);
        T_ComDevice_Config doc = Doc(2);
        doc.Entries(ParamId::Balance)[0].Value1 = period;
        doc.Entries(ParamId::Balance)[0].Text2 = request;
        const QStringList lines = Write(doc);
        QVERIFY(lines.contains(Padded(expected)));
        // The second SIM's balance line keeps its default in both rows.
        QVERIFY(lines.contains(Padded(QStringLiteral("cb2-0."))));
    }

    void keyLine() {
        T_ComDevice_Config doc = Doc(2);
        doc.Entries(ParamId::Keys)[6].Text1 = QStringLiteral("Иванов");
        doc.Entries(ParamId::Keys)[6].Text2 = QStringLiteral("01000012AB3C");
        const QStringList lines = Write(doc);
        // The name is filled to ten characters, and the key text is written reversed character by
        // character: "01000012AB3C" becomes "C3BA21000010". Keys are numbered from 1 with at least
        // two digits, so the entry at index 6 is "ua07".
        const QString expected = QStringLiteral("ua07-Иванов    .C3BA21000010") + QString(17, u' ');
        QVERIFY(lines.contains(expected));
        // Keys left empty still write a line, with blanks before and after the dot.
        QVERIFY(
            lines.contains(QStringLiteral("ua01-") + QString(10, u' ') + u'.' + QString(29, u' ')));
        // The three-digit number 250 takes one column from the name field, leaving nine blanks.
        QVERIFY(
            lines.contains(QStringLiteral("ua250-") + QString(9, u' ') + u'.' + QString(29, u' ')));
        // Encoding gives LineWidth bytes, so each Cyrillic character takes one byte in the code
        // page.
        QCOMPARE(Codec1251::Encode(expected)->size(), LineWidth); // characters, not bytes
    }

    // Only the detail lines that a slot's expander type calls for, id by id.
    void expanderLines() {
        T_ComDevice_Config doc = Doc(10);
        std::vector<T_ComDevice>& slots = doc.Entries(ParamId::EXT_Type);
        // One expander type per slot; the second slot gets type 0 and so must add no detail line.
        const int types[] = {2, 0, 5, 4, 8, 11};
        for (int s = 0; s < 6; ++s)
            slots[s].Value1 = types[s];
        const QStringList lines = Write(doc);
        const QStringList expected = {QStringLiteral("ra1-0.0"), QStringLiteral("ra3-0.0"),
                                      QStringLiteral("rk3-0."),  QStringLiteral("rk5-0."),
                                      QStringLiteral("ru3-0.0"), QStringLiteral("rb3-0.0"),
                                      QStringLiteral("rb4-0.0")};
        // The list is compared whole and in order, so a missing, extra or misplaced line fails.
        QCOMPARE(LinesWithKeys(lines, {QStringLiteral("ra"), QStringLiteral("rk"),
                                       QStringLiteral("ru"), QStringLiteral("rb")}),
                 expected);
        // Model 10 with these slot types writes 31 "rl" lines.
        QCOMPARE(LinesWithKeys(lines, {QStringLiteral("rl")}).size(), 31);
    }

    void wifiLinesAreNotPadded() {
        T_ComDevice_Config doc = Doc(16);
        doc.Entries(ParamId::WiFi_Name)[0].Text1 = QStringLiteral("Дача; 5.0 ГГц");
        const QStringList lines = Write(doc);
        // The Wi-Fi name line is the key followed by the text, with no blanks added; the semicolon
        // and dot inside are kept.
        QVERIFY(lines.contains(QStringLiteral("ws-Дача; 5.0 ГГц")));
    }

    void renderEndsEveryLineWithCrLf() {
        T_ComDevice_Config doc = Doc(2);
        doc.Entries(ParamId::Name)[0].Text1 = QStringLiteral("Склад");
        const QStringList lines = Write(doc);
        QByteArray bytes;
        QVERIFY(Render_Config_File(doc, bytes));
        // There are as many CR LF pairs as lines and as many line feeds, so no line feed stands
        // without its carriage return.
        QCOMPARE(bytes.count("\r\n"), lines.size());
        QCOMPARE(bytes.count('\n'), lines.size());
        QVERIFY(bytes.endsWith("\r\n"));
        // The name line appears as code page bytes, filled to the line width, right before its CR
        // LF.
        const QByteArray name = "oa-\xD1\xEA\xEB\xE0\xE4" + QByteArray(37, ' ') + "\r\n";
        QVERIFY(bytes.contains(name));
        // Decoding the bytes gives back the lines joined by CR LF, with one more CR LF at the end.
        QCOMPARE(Codec1251::Decode(bytes), lines.join(u"\r\n") + u"\r\n");
    }

    void renderRefusesACharacterOutsideTheCodePage() {
        T_ComDevice_Config doc = Doc(2);
        doc.Entries(ParamId::Name)[0].Text1 = QStringLiteral("Caf\u00E9");
        QByteArray bytes = "old";
        const TWrite rendered = Render_Config_File(doc, bytes);
        QVERIFY(!rendered);
        // On failure the output array keeps what it held before, and the fault names both the
        // character and the code page.
        QCOMPARE(bytes, QByteArray("old"));
        const QString error = rendered.Fault().Recommendation;
        QVERIFY(error.contains(u'\u00E9'));
        QVERIFY(error.contains(QStringLiteral("Windows-1251")));
    }

    void writtenTextReadsBack() {
        T_ComDevice_Config doc = Doc(7);
        // The document combines a comma inside a loop name, an SMS value of zero with a phone
        // number, and a named key with two key parts.
        doc.Entries(ParamId::Shleif_Name)[4].Text1 = QStringLiteral("Окно, кухня");
        doc.Entries(ParamId::Shleif_Mode)[4].Value1 = 3;
        doc.Entries(ParamId::Shleif_Mode)[4].Value2 = 45;
        doc.Entries(ParamId::SMS)[1].Value1 = 0;
        doc.Entries(ParamId::SMS)[1].Text2 = QStringLiteral("+79001112233");
        doc.Entries(ParamId::Keys)[9].Text1 = QStringLiteral("Петров");
        doc.Entries(ParamId::Keys)[9].Text2 = QStringLiteral("0000AB12CD34");
        SetList(doc.Entries(ParamId::Key_Parts)[9].List1, {2, 16});
        QStringList lines = Write(doc);
        T_ComDevice_Config back(7);
        // Parsed into a fresh model 7 document. Writing that document again must give identical
        // lines, so parsing and writing agree on every field set here.
        Parse_Config_Text(lines.join(u"\r\n"), back, 7);
        QCOMPARE(back.Entries(ParamId::Shleif_Name)[4].Text1, QStringLiteral("Окно, кухня"));
        QCOMPARE(back.Entries(ParamId::Shleif_Mode)[4].Value1, 3);
        QCOMPARE(back.Entries(ParamId::Shleif_Mode)[4].Value2, 45);
        QCOMPARE(back.Entries(ParamId::SMS)[1].Text2, QStringLiteral("+79001112233"));
        QCOMPARE(back.Entries(ParamId::Keys)[9].Text1, QStringLiteral("Петров"));
        QCOMPARE(back.Entries(ParamId::Keys)[9].Text2, QStringLiteral("0000AB12CD34"));
        QCOMPARE(back.Entries(ParamId::Key_Parts)[9].List1[1], 2);
        QCOMPARE(back.Entries(ParamId::Key_Parts)[9].List1[2], 16);
        QStringList again;
        Write_Config_Text(back, again);
        QCOMPARE(again, lines);
    }
};

// No application object is created, since the writer uses no widgets.
QTEST_APPLESS_MAIN(TstWriter)
#include "tst_writer.moc"
