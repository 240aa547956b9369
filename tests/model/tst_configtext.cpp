/*
 * Tests the text form of a T_ComDevice_Config document. Write_Config_Text turns a document into
 * lines, Parse_Config_Text reads text back into a document, and Render_Config_File produces file
 * bytes that are compared with golden files. The round-trip tests write a document and parse the
 * lines into a fresh document of the same model. They then require a matching count of loaded
 * entries and identical text on a second write. The stability test starts from malformed text and
 * only requires that write, parse and write again gives the same lines.
 */
#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicescope.h"
#include "filleddoc.h"
#include "golden.h"

#include <QFile>
#include <QTest>

#include <optional>

using namespace Analyz;
using namespace u_DevCommand_Base;

class TstConfigText final : public QObject {
    Q_OBJECT

private:
    // Collects the writer's output in a fresh list, so each call is independent of earlier output.
    static QStringList Write(const T_ComDevice_Config& doc) {
        QStringList lines;
        Write_Config_Text(doc, lines);
        return lines;
    }

    // Adds one data row for each model number from 1 to DeviceLastRow that Is_Selectable_Device
    // accepts. Rows are named by number, so a failing model is easy to spot.
    static void AddSelectableModels() {
        QTest::addColumn<int>("model");
        for (int d = 1; d <= DeviceLastRow; ++d) {
            if (Is_Selectable_Device(d)) QTest::addRow("model %d", d) << d;
        }
    }

    // Parses the lines back into a fresh document of the same model: every written line
    // but the last, which names the model, must be read, and writing again must give the
    // same text.
    static void CheckReadsBack(const QStringList& lines, quint8 model) {
        T_ComDevice_Config back(model);
        // The lines are joined with CR LF and one more CR LF is appended, so the last line ends
        // like every other line.
        Parse_Config_Text(lines.join(u"\r\n") + u"\r\n", back, model);
        QCOMPARE(FilledDoc::Loaded_Entries(back), lines.size() - 1);
        QCOMPARE(Write(back), lines);
    }

    std::optional<TDeviceScope> m_device;

private Q_SLOTS:
    void init() { m_device.emplace(); }
    void cleanup() { m_device.reset(); }

    void golden_data() {
        // An empty input renders a fresh document of the model's defaults. A file name has that
        // file parsed into the document first.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("GSM panel") << 2 << QString() << QStringLiteral("model02.ini");
        QTest::newRow("IP panel, 16 loops") << 7 << QString() << QStringLiteral("model07.ini");
        QTest::newRow("transmitter with expanders")
            << 17 << QString() << QStringLiteral("model17.ini");
        QTest::newRow("18 kHz panel") << 30 << QString() << QStringLiteral("model30.ini");
        QTest::newRow("GSM panel, edited file")
            << 2 << QStringLiteral("model02_edited.in.ini") << QStringLiteral("model02_edited.ini");
    }
    void golden() {
        QFETCH(int, model);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The model must be current before parsing, because the parse below passes DeviceCurrent
        // rather than the model number.
        Set_Current_Device(static_cast<quint8>(model));
        T_ComDevice_Config doc(static_cast<quint8>(model));
        if (!input.isEmpty())
            Parse_Config_Text(Codec1251::Decode(Golden::Read(input)), doc, DeviceCurrent);
        QByteArray bytes;
        QVERIFY(Render_Config_File(doc, bytes));
        // Difference is empty on a match. Otherwise it is printable text, which becomes the
        // failure message.
        const QByteArray difference = Golden::Difference(bytes, expected);
        QVERIFY2(difference.isEmpty(), difference.constData());
    }

    void defaultsReadBack_data() { AddSelectableModels(); }
    void defaultsReadBack() {
        QFETCH(int, model);
        const auto m = static_cast<quint8>(model);
        Set_Current_Device(m);
        // A document freshly built for the model is written and must parse back to exactly the
        // same text.
        CheckReadsBack(Write(T_ComDevice_Config(m)), m);
    }

    void filledDocumentReadsBack_data() { AddSelectableModels(); }
    void filledDocumentReadsBack() {
        QFETCH(int, model);
        const auto m = static_cast<quint8>(model);
        Set_Current_Device(m);
        T_ComDevice_Config doc(m);
        FilledDoc::Fill(doc, m);
        const QStringList lines = Write(doc);
        // A filled document must write more than half as many lines as a default one, so a Fill
        // that writes almost nothing fails here instead of passing the round trip trivially.
        QVERIFY(lines.size() > Write(T_ComDevice_Config(m)).size() / 2);
        CheckReadsBack(lines, m);
    }

    // Whatever a text holds, one pass of reading and writing gives a fixed point.
    void writeOfParsedTextIsStable_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("text");
        // Rows feed in line ends other than CR LF, stray lines, embedded NULs, a missing first
        // line, out-of-range values and trailing comments. No fixed output is expected, only a
        // stable one.
        QTest::newRow("LF only") << 7 << QStringLiteral("oa-Дом\nLM3-5.200\nsz-1,,3,99\nzn2-5,6\n");
        QTest::newRow("CR only") << 2 << QStringLiteral("garbage\rca-5\rsn1-3.\rcb2-7\r");
        QTest::newRow("NUL bytes") << 17 << QStringLiteral("rl1-5.v2\0\0ra1-3.9\nrk1-2.1,2,3");
        QTest::newRow("no version line") << 30 << QStringLiteral("Мой объект, ред. 2\nst-5\n");
        QTest::newRow("values out of range")
            << 10 << QStringLiteral("rm1-99.5000\nxo3-0\nua300-x.1\nuz1-0,17,5\n");
        QTest::newRow("unnumbered relay") << 12 << QStringLiteral("rm5-3.30\nrz-1,2,3,4,5\n");
        QTest::newRow("key codes")
            << 5 << QStringLiteral("ua1-A.12ab\nua2-.*\nua3-Б.123456789012345\n");
        QTest::newRow("site address ending in unwritten bytes")
            << 7 << QStringLiteral("hs-http://update.example.ru/firmware/\u044F \u044F\n");
        QTest::newRow("comment on the last line")
            << 16 << QStringLiteral("ws-Сеть; с точкой. и ;\nwk-пароль  ;без конца");
    }
    void writeOfParsedTextIsStable() {
        QFETCH(int, model);
        QFETCH(QString, text);
        const auto m = static_cast<quint8>(model);
        Set_Current_Device(m);
        T_ComDevice_Config doc(m);
        // The first parse may drop or normalise anything. Only its written form has to be a fixed
        // point.
        Parse_Config_Text(text, doc, m);
        const QStringList first = Write(doc);
        T_ComDevice_Config again(m);
        // Unlike CheckReadsBack, no line end is appended, so the last line is read without one.
        Parse_Config_Text(first.join(u"\r\n"), again, m);
        QCOMPARE(Write(again), first);
    }
};

QTEST_APPLESS_MAIN(TstConfigText)
#include "tst_configtext.moc"
