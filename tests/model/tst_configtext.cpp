#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicescope.h"
#include "golden.h"

#include <QFile>
#include <QTest>

#include <optional>

using namespace Analyz;
using namespace u_DevCommand_Base;

namespace {

int LoadedEntries(const T_ComDevice_Config& doc) {
    int n = 0;
    for (int id = 0; id < ParamIdCount; ++id) {
        for (const T_ComDevice& e : doc.Entries(id))
            n += e.Loaded;
    }
    return n;
}

// Members lo.. of a list, rotated by pos, at most 32 of them; 0 is never a member.
void FillList(T_ComDevice::List& list, qint32 min, qint32 max, int pos) {
    const qint32 lo = std::max(min, 1);
    const qint32 span = max - lo + 1;
    for (int k = 1; k <= std::min<qint32>(span, T_ComDevice::ListSize); ++k)
        list[k] = lo + (k - 1 + pos) % span;
}

qint32 Spread(qint32 min, qint32 max, int pos) {
    return min + pos % (max - min + 1);
}

QString WordFor(int id, int pos) {
    return QStringLiteral("Имя-%1, дом %2").arg(id).arg(pos + 1);
}

// Every entry gets a value of its kind that the parser keeps as it is, so the written
// text must come back unchanged.
void FillEntry(T_ComDevice& e, const TParamImage& row, int pos) {
    if (row.Type1 == ptDig) e.Value1 = Spread(row.Min1, row.Max1, pos);
    if (row.Type2 == ptDig) e.Value2 = Spread(row.Min2, row.Max2, pos);
    if (row.Type1 == ptDigPlus) FillList(e.List1, row.Min1, row.Max1, pos);
    if (row.Type2 == ptDigPlus) FillList(e.List2, row.Min2, row.Max2, pos);
    if (row.Type1 == ptStr) e.Text1 = WordFor(row.Id, pos);
    if (row.Type1 == ptStrPlus)
        e.Text1 = QStringLiteral("v%1.2; заметка, ещё $ нет").arg(pos).left(13);
    if (row.Type2 == ptStr)
        e.Text2 = QStringLiteral("+7 900 000-00-%1").arg(pos % 100, 2, 10, QChar(u'0'));
    if (row.Type2 == ptStrPlus) e.Text2 = QStringLiteral("ver %1.0; бета").arg(pos);
    if (row.Id == ParamId::Keys)
        e.Text2 = QStringLiteral("%1").arg(pos * 7919 + 1, 12, 16, QChar(u'0')).toUpper();
    if (row.Id == ParamId::GSM && e.Value1 == 0)
        e.Text2.clear(); // the reader drops the phone of an unused entry
}

void FillDocument(T_ComDevice_Config& doc, quint8 model) {
    for (int id = 0; id < ParamIdCount; ++id) {
        const TParamImage* row = Find_Param(id, model);
        std::vector<T_ComDevice>& entries = doc.Entries(id);
        for (int pos = 0; row && row->Min1 >= 0 && pos < static_cast<int>(entries.size()); ++pos)
            FillEntry(entries[pos], *row, pos);
    }
}

} // namespace

class TstConfigText final : public QObject {
    Q_OBJECT

private:
    static QStringList Write(const T_ComDevice_Config& doc) {
        QStringList lines;
        Write_Config_Text(doc, lines);
        return lines;
    }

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
        Parse_Config_Text(lines.join(u"\r\n") + u"\r\n", back, model);
        QCOMPARE(LoadedEntries(back), lines.size() - 1);
        QCOMPARE(Write(back), lines);
    }

    std::optional<TDeviceScope> m_device;

private Q_SLOTS:
    void init() { m_device.emplace(); }
    void cleanup() { m_device.reset(); }

    void golden_data() {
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
        Set_Current_Device(static_cast<quint8>(model));
        T_ComDevice_Config doc(static_cast<quint8>(model));
        if (!input.isEmpty())
            Parse_Config_Text(Codec1251::Decode(Golden::Read(input)), doc, DeviceCurrent);
        QByteArray bytes;
        QVERIFY(Render_Config_File(doc, bytes));
        const QByteArray difference = Golden::Difference(bytes, expected);
        QVERIFY2(difference.isEmpty(), difference.constData());
    }

    void defaultsReadBack_data() { AddSelectableModels(); }
    void defaultsReadBack() {
        QFETCH(int, model);
        const auto m = static_cast<quint8>(model);
        Set_Current_Device(m);
        CheckReadsBack(Write(T_ComDevice_Config(m)), m);
    }

    void filledDocumentReadsBack_data() { AddSelectableModels(); }
    void filledDocumentReadsBack() {
        QFETCH(int, model);
        const auto m = static_cast<quint8>(model);
        Set_Current_Device(m);
        T_ComDevice_Config doc(m);
        FillDocument(doc, m);
        const QStringList lines = Write(doc);
        QVERIFY(lines.size() > Write(T_ComDevice_Config(m)).size() / 2);
        CheckReadsBack(lines, m);
    }

    // Whatever a text holds, one pass of reading and writing gives a fixed point.
    void writeOfParsedTextIsStable_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("text");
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
        Parse_Config_Text(text, doc, m);
        const QStringList first = Write(doc);
        T_ComDevice_Config again(m);
        Parse_Config_Text(first.join(u"\r\n"), again, m);
        QCOMPARE(Write(again), first);
    }
};

QTEST_APPLESS_MAIN(TstConfigText)
#include "tst_configtext.moc"
