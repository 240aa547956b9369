/*
 * Checks the text listing SchemaListing makes of a model's parameter schema. It covers the labels
 * of parameter kinds, the listing's file name, whole listings against golden files, the sections
 * each model gets, and the lines for single parameters. Tests that need a model make it current
 * with Set_Current_Device. The TDeviceScope member remembers the model that was current when the
 * test object was made and puts it back when the object is destroyed, after the last test.
 */
#include "codec1251.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "golden.h"
#include "paramschema.h"
#include "schemalisting.h"

#include <QFile>
#include <QTest>

using namespace u_DevCommand_Base;

class TstSchemaListing final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;

private Q_SLOTS:
    // Kinds 0 to 4 each have their own five-character label; every other number, negative ones
    // included, gets the same placeholder.
    void paramTypeNames_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << QStringLiteral(" --- ");
        QTest::newRow("integer") << 1 << QStringLiteral(" DIG ");
        QTest::newRow("word") << 2 << QStringLiteral(" STR ");
        QTest::newRow("rest of line") << 3 << QStringLiteral(" STR+");
        QTest::newRow("list") << 4 << QStringLiteral(" DIG+");
        QTest::newRow("unknown") << 5 << QStringLiteral(" ??? ");
        QTest::newRow("negative") << -1 << QStringLiteral(" ??? ");
    }
    void paramTypeNames() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QCOMPARE(SchemaListing::ParamTypeName(kind), name);
    }

    // The rows cover model names with a slash in the middle, with three slashes and with none;
    // each expects the name exactly as written, ending in ".txt".
    void fileNames_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::newRow("slash in the middle")
            << 5 << QStringLiteral("Вельмо-589x  (ТАВИР ВЕЛЬМО IPGPRS 4).txt");
        QTest::newRow("three slashes") << 22 << QStringLiteral("Вельмо-6865686668686862.txt");
        QTest::newRow("none") << 21 << QStringLiteral("Вельмо-6867.txt");
    }
    void fileNames() {
        QFETCH(int, model);
        QFETCH(QString, name);
        QCOMPARE(SchemaListing::File_Name(static_cast<quint8>(model)), name);
    }

    // Worked out from the tables by hand: padding by characters, Windows-1251, CR LF.
    void golden_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("golden");
        QTest::newRow("5860: every section") << 2 << QStringLiteral("listing_model02.txt");
        QTest::newRow("18 kHz 4: relays only, one empty name")
            << 29 << QStringLiteral("listing_model29.txt");
    }
    // Golden::Difference yields an empty array when the listing's bytes match the named file;
    // otherwise its text becomes the failure message.
    void golden() {
        QFETCH(int, model);
        QFETCH(QString, golden);
        Set_Current_Device(static_cast<quint8>(model));
        const QByteArray difference = Golden::Difference(SchemaListing::Bytes(), golden);
        QVERIFY2(difference.isEmpty(), difference.constData());
    }

    // Each row gives a model and whether its listing should hold the headings of the loop, relay,
    // GSM-phone and SMS-phone sections.
    void sectionsByModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("loops");
        QTest::addColumn<bool>("relays");
        QTest::addColumn<bool>("gsm");
        QTest::addColumn<bool>("sms");
        QTest::newRow("6867: no relays") << 21 << true << false << true << true;
        QTest::newRow("6879: no phones") << 12 << true << true << false << false;
        QTest::newRow("6882: SMS, no data calls") << 19 << true << true << false << true;
    }
    void sectionsByModel() {
        QFETCH(int, model);
        QFETCH(bool, loops);
        QFETCH(bool, relays);
        QFETCH(bool, gsm);
        QFETCH(bool, sms);
        Set_Current_Device(static_cast<quint8>(model));
        const QStringList lines = SchemaListing::Lines();
        QCOMPARE(lines.contains(QStringLiteral("Описание типов шлейфов:")), loops);
        QCOMPARE(lines.contains(QStringLiteral("Описание типов реле:")), relays);
        QCOMPARE(lines.contains(QStringLiteral("Описание типов GSM-телефонов:")), gsm);
        QCOMPARE(lines.contains(QStringLiteral("Описание типов SMS-телефонов:")), sms);
        // The first line joins a fixed heading, the model's menu name and its CRY name, the last
        // in quotes inside parentheses, both names taken from Device_Images at the model's number.
        QCOMPARE(lines.first(),
                 QStringLiteral("Таблица ключей устройства:") +
                     Device_Images[model].Menu_Name.toString() + QStringLiteral("(CRY:=\"") +
                     Device_Images[model].Cry_Name.toString() + QStringLiteral("\")"));
    }

    // The row's first two fields do not appear in the line: it starts with the key and prints the
    // rest in the row's order, numbers right-aligned, kinds by their labels, and the comment
    // padded with blanks; the five-digit values fill their fields, so no blank is left before
    // them.
    void paramLinePrintsWhatTheRowHolds() {
        const TParamImage row{DS("2"), 44, u"la",     1,  -1,    ptStr, 0,
                              0,       0,  ptDigPlus, -5, 12345, 99999, u"; short"};
        QCOMPARE(SchemaListing::Param_Line(row),
                 QStringLiteral("la,   1,  -1, STR ,    0,    0,    0, DIG+,   -5,12345,99999"
                                "; short               "));
    }

    // One line per parameter the model has under a key; the comment is never cut.
    void oneLinePerKeyedParameter() {
        Set_Current_Device(18);
        const QStringList lines = SchemaListing::Lines();
        const qsizetype head = lines.indexOf(
            QStringLiteral("КЛ|  индекс |        параметр 1     |       параметр 2      | Текст"));
        // indexOf gives -1 when the heading is missing, so this also checks that it was found.
        QVERIFY(head > 0);
        int keyed = 0;
        // Counts the parameters model 18 has that carry a key, the same condition under which the
        // listing prints a parameter's line.
        for (int id = 0; id < ParamIdCount; ++id) {
            const TParamImage* p = Find_Param(id, DeviceCurrent);
            keyed += p != nullptr && !p->Key.isEmpty() ? 1 : 0;
        }
        // The parameter lines start three lines after the heading, so the rule of 110 "=" must
        // come right after the last of them; one line too many or too few moves it.
        QCOMPARE(lines.at(head + 3 + keyed), QString(110, u'='));
        QCOMPARE(lines.at(head + 3),
                 QStringLiteral("Velmora,   0,   0, STR+,    0,    0,    0, --- ,    0,    0,    0"
                                "; Версия устройства                          "));
        // The expander-mode line has a long comment; finding it exactly once and whole shows that
        // the comment is neither cut nor repeated.
        const QStringList expanders =
            lines.filter(QStringLiteral("ru,   1,  31, DIG ,    0,    0,    2, DIG ,    0,    0,"
                                        "   61; режим работы расширителя клавиатур: 0-шлейфы "
                                        "раздела, 1-разделы, 2-шлейфы подряд"));
        QCOMPARE(expanders.size(), 1);
    }
};

QTEST_MAIN(TstSchemaListing)
#include "tst_schemalisting.moc"
