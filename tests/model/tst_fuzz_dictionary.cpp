/*
 * Builds the fuzzers' dictionary text from the parameter schema and the model catalogue, and
 * checks that the dictionary file in the tree holds exactly that text. Key_Entries and
 * Mark_Entries each turn a set of line starts into quoted, escaped entries through Entry.
 * Dictionary puts a comment header first, then the keys, the model lines, the separators and a
 * NUL. The first slot rewrites the file before comparing only when the environment variable is 1.
 * The second slot pins a few key entries and the absence of a negative index.
 */
#include "codec1251.h"
#include "devicecatalogue.h"
#include "paramschema.h"

#include <QFile>
#include <QStringList>
#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// Joined at compile time from VELMORA_SOURCE_DIR by string-literal concatenation, so the write
// mode of the test changes this file in place.
const QString Dictionary_File = QStringLiteral(VELMORA_SOURCE_DIR "/fuzz/roundtrip.dict");

// A character above Latin-1 is written as its Windows-1251 byte, as the files hold it.
QString Entry(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        // A character above 0xFF becomes its one-byte code-page value, or '?' when Codec1251 has
        // none; any other character keeps its code unit as the byte.
        const uint byte = c.unicode() > 0xFF
                              ? static_cast<uchar>(Codec1251::FromUnicode(c).value_or('?'))
                              : c.unicode();
        // Quotes and backslashes are escaped first, so neither can end or break an entry. The
        // range check then uses the byte, not the character, so a code-page letter is always
        // written in hex.
        if (c == u'"' || c == u'\\')
            escaped += u'\\' + QString(c);
        else if (byte < 0x20 || byte > 0x7E)
            escaped += u"\\x"_s + QString::number(byte, 16).rightJustified(2, u'0');
        else
            escaped += c;
    }
    return u'"' + escaped + u'"';
}

// The line that names a text's model, for every model.
QStringList Mark_Entries() {
    QStringList entries;
    // Only selectable devices contribute, each as the model mark lead followed by that model's
    // mark.
    for (int device = 0; device < CatalogueSize; ++device)
        if (Is_Selectable_Device(device)) entries << Entry(Model_Mark_Lead + Model_Mark(device));
    return entries;
}

// Every key of the schema as a line starts: unnumbered, or with each row's first and last
// index and the indexes just outside them.
QStringList Key_Entries() {
    QStringList entries;
    for (const TParamImage& row : Param_Images) {
        // A row with an empty key gives no line start and is skipped.
        if (row.Key.isEmpty()) continue;
        const QString key = row.Key.toString();
        if (!row.IsNumbered()) {
            entries << Entry(key + u'-');
            continue;
        }
        // With First_Index 1 and LastAbs 4, this gives lm0, lm1, lm4 and lm5, as the second slot
        // expects. A row starting at index 0 would give -1, which is dropped.
        for (const int n :
             {row.First_Index - 1, int(row.First_Index), row.LastAbs(), row.LastAbs() + 1})
            if (n >= 0) entries << Entry(key + QString::number(n) + u'-');
    }
    // Rows sharing a key, or a row whose first and last index coincide, give the same entry twice.
    // The first occurrence is kept, so the order stays that of the schema.
    entries.removeDuplicates();
    return entries;
}

QByteArray Dictionary() {
    QStringList lines{
        u"# The keys of the parameter schema with first, last and out-of-range indexes, the"_s,
        u"# lines that name a model, and the separators of the configuration text. Made by"_s,
        u"# tst_fuzz_dictionary from the schema and the catalogue: run it with"_s,
        u"# VELMORA_WRITE_FUZZ_DICT=1 after changing either."_s};
    lines << Key_Entries() << Mark_Entries();
    // Each separator is read as Latin-1, so "\xff" becomes U+00FF and Entry writes it back as
    // \xff.
    for (const char* separator : {"\r\n", "\n", "\r", ".", ",", "-", ";", "$", "\xff", "*"})
        lines << Entry(QString::fromLatin1(separator));
    // NUL is added on its own because a C string cannot hold it; Entry writes it as \x00.
    lines << Entry(QString(QChar(0)));
    // toLatin1 loses nothing here, since Entry has escaped every character outside printable
    // ASCII. The file ends with a line feed.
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
        // After a rewrite, the file is still read back and compared as in a plain run, so a failed
        // write also fails the test.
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
