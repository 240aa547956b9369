#include "paramschema.h"

#include <QFile>
#include <QStringList>
#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

const QString Dictionary_File = QStringLiteral(VELMORA_SOURCE_DIR "/fuzz/roundtrip.dict");

QString Entry(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            escaped += u'\\' + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            escaped += u"\\x"_s + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else
            escaped += c;
    }
    return u'"' + escaped + u'"';
}

// Every key of the schema as a line starts: unnumbered, or with each row's first and last
// index and the indexes just outside them.
QStringList Key_Entries() {
    QStringList entries;
    for (const TParamImage& row : Param_Images) {
        if (row.Key.isEmpty()) continue;
        const QString key = row.Key.toString();
        if (!row.IsNumbered()) {
            entries << Entry(key + u'-');
            continue;
        }
        for (const int n :
             {row.First_Index - 1, int(row.First_Index), row.LastAbs(), row.LastAbs() + 1})
            if (n >= 0) entries << Entry(key + QString::number(n) + u'-');
    }
    entries.removeDuplicates();
    return entries;
}

QByteArray Dictionary() {
    QStringList lines{
        u"# The keys of the parameter schema with first, last and out-of-range indexes, and"_s,
        u"# the separators of the configuration text. Made by tst_fuzz_dictionary from the"_s,
        u"# schema: run it with VELMORA_WRITE_FUZZ_DICT=1 after changing the schema."_s};
    lines << Key_Entries();
    for (const char* separator : {"\r\n", "\n", "\r", ".", ",", "-", ";", "$", "\xff", "*"})
        lines << Entry(QString::fromLatin1(separator));
    lines << Entry(QString(QChar(0)));
    return lines.join(u'\n').toLatin1() + '\n';
}

} // namespace

// The fuzzers' dictionary follows the schema.
class TstFuzzDictionary final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dictionaryFollowsTheSchema() {
        const QByteArray wanted = Dictionary();
        QFile file(Dictionary_File);
        if (qEnvironmentVariableIntValue("VELMORA_WRITE_FUZZ_DICT") == 1) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(wanted), wanted.size());
            QVERIFY(file.flush());
            file.close();
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(Dictionary_File));
        QVERIFY2(file.readAll() == wanted,
                 "the dictionary is stale: run this test with VELMORA_WRITE_FUZZ_DICT=1");
    }

    void keysWithTheirRanges() {
        const QStringList entries = Key_Entries();
        for (const char* entry : {"\"lm0-\"", "\"lm1-\"", "\"lm4-\"", "\"lm5-\"", "\"ua250-\"",
                                  "\"ua251-\"", "\"ca-\"", "\"!!-\"", "\"Velmora-\""})
            QVERIFY2(entries.contains(QString::fromLatin1(entry)), entry);
        QVERIFY(!entries.contains(u"\"lm-1-\""_s));
    }
};

QTEST_GUILESS_MAIN(TstFuzzDictionary)
#include "tst_fuzz_dictionary.moc"
