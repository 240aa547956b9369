/*
 * Tests the help table and the functions built on it: the rows returned by Help_Texts, lookup by
 * code with Get_Text, the split of each text at its single "|" into a short and a long hint, and
 * attaching a hint to a widget with Set_Hint. Set_Hint writes the tooltip, a help context read
 * back by Help_Context, and the raw text read back by Hint. For a code with no text, Set_Hint
 * leaves the widget as it was, returns false and reports the code to the function given to
 * Set_Missing_Hook. Tool_Tip is checked to escape markup, to set the short part in bold and to
 * turn "\r" into "<br>".
 */
#include "codec1251.h"
#include "help.h"

#include <QLabel>
#include <QSet>
#include <QTest>
#include <QTextDocument>

// Each private slot is a separate Qt Test case; a slot ending in _data supplies the rows that
// QFETCH reads in the slot of the same name.
class TstHelp final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Codes are grouped by page in hundreds, the groups in order (within a group the table
    // keeps the design's order), and each code is there once. That every code the program
    // asks for has a text is checked where every page is built (tst_install).
    void tableHoldsEveryCodeOnceInPageOrder() {
        // Codes met so far; meeting one again fails the duplicate check below.
        QSet<qint32> seen;
        // Page of the previous row. It starts at 0, so the first code may belong to any page.
        qint32 group = 0;
        for (const Help::R_HELP_Type& row : Help::Help_Texts()) {
            const QString id = QString::number(row.Help_Id);
            QVERIFY2(row.Help_Id > 0, qPrintable(id));
            QVERIFY2(!seen.contains(row.Help_Id), qPrintable(id));
            // Integer division gives the page, for example 1224 / 100 = 12. A later 11xx code
            // (page 11) would then fail, while codes inside one page may come in any order.
            QVERIFY2(row.Help_Id / 100 >= group, qPrintable(id));
            seen.insert(row.Help_Id);
            group = row.Help_Id / 100;
        }
        // Without this, an empty table would pass the loop having checked nothing.
        QVERIFY(seen.size() > 200);
    }

    // Painters show the short part alone and tooltips both: neither may be empty, and a
    // second "|" would cut the long hint short.
    void everyTextHasTwoRealParts() {
        for (const Help::R_HELP_Type& row : Help::Help_Texts()) {
            const QString id = QString::number(row.Help_Id);
            QVERIFY2(row.Text.count(u'|') == 1, qPrintable(id));
            const QStringView shortPart = Help::Short_Hint(row.Text);
            const QStringView longPart = Help::Long_Hint(row.Text);
            // A part counts as empty when it holds nothing but spaces, as Only_Blanks decides.
            QVERIFY2(!Only_Blanks(shortPart) && !Only_Blanks(longPart), qPrintable(id));
            // '\r' is the line break inside a hint. The short part is painted alone on one line,
            // so it holds none, and the long part may neither open nor close with a break.
            QVERIFY2(!shortPart.contains(u'\r'), qPrintable(id));
            QVERIFY2(!longPart.startsWith(u'\r') && !longPart.endsWith(u'\r'), qPrintable(id));
            // Lines are separated by '\r' alone, the character Tool_Tip turns into <br>.
            QVERIFY2(!longPart.contains(u'\n'), qPrintable(id));
            // Every text must pass Codec1251::CanEncode, so no character outside what that codec
            // can write may appear.
            QVERIFY2(Codec1251::CanEncode(row.Text), qPrintable(id));
        }
    }

    // Each row pairs a code with the exact long part of its text. Any change to one of these texts
    // in the table must be made here too.
    void givenTextsAreExact_data() {
        QTest::addColumn<int>("helpId");
        QTest::addColumn<QString>("text");
        QTest::newRow("1")
            << 1
            << QStringLiteral("Указание ключа, используемого для шифрования файла конфигурации");
        // Line breaks stay single '\r' characters in the long part, exactly as in the table.
        QTest::newRow("10") << 10
                            << QStringLiteral(
                                   "Открытие имеющегося конфигурационного файла:\r- из памяти "
                                   "прибора (при подключении прибора к компьютеру по интерфейсу "
                                   "USB)\r- из любого каталога в котором он ранее был сохранен.");
        QTest::newRow("11") << 11 << QStringLiteral("Печать формуляра конфигурации устройства");
        QTest::newRow("12") << 12 << QStringLiteral("Запись конфигурации в устройство");
        QTest::newRow("13") << 13 << QStringLiteral("Сохранить конфигурацию в файл");
        QTest::newRow("14") << 14
                            << QStringLiteral(
                                   "Установка конфигурации в состояние \"по-умолчанию\"");
        QTest::newRow("15") << 15 << QStringLiteral("Настройки параметров работы программы");
        QTest::newRow("100") << 100 << QStringLiteral("Общие параметры работы прибора");
        QTest::newRow("101") << 101
                             << QStringLiteral(
                                    "Задается ключ шифрования, используемый прибором для "
                                    "ограничения доступа к файлу конфигурации.\rПредставляет "
                                    "собой последовательность от 1-го до 32-х любых "
                                    "символов\rЗапрашивается при открытии конфигуратором файла "
                                    "*.CRY");
        // The "C" of "Cледует" is Latin in the original text and stays so.
        QTest::newRow("103") << 103
                             << QStringLiteral("«Мастер-код» для конфигурирования прибора с "
                                               "клавиатуры.\rCледует использовать только цифры.");
        QTest::newRow("400") << 400
                             << QStringLiteral(
                                    "Список с указанием задержки на выход для каждого раздела");
        QTest::newRow("410") << 410
                             << QStringLiteral("Задержка выхода для раздела, задается в секундах");
        QTest::newRow("511") << 511 << QStringLiteral("Тип шлейфа");
        QTest::newRow("611") << 611 << QStringLiteral("Заданный режим работы реле");
        QTest::newRow("1112") << 1112
                              << QStringLiteral(
                                     "Ключ прибора.\rПрооизвольная последовательность, "
                                     "используемая для шифрования пакетов.\rЯвляется элементом "
                                     "обеспечения секретности связи прибора с пультом");
        QTest::newRow("1224") << 1224 << QStringLiteral("Номер UDP-порта сервера пульта");
        QTest::newRow("2001") << 2001 << QStringLiteral("Скрывает всплывающие подсказки");
        QTest::newRow("2130") << 2130
                              << QStringLiteral("Пример имени файла, формируемого при текущих "
                                                "заданных параметрах формирования маски");
    }
    // Get_Text gives the whole "short|long" text; only the part after the '|' is compared.
    void givenTextsAreExact() {
        QFETCH(int, helpId);
        QFETCH(QString, text);
        // An empty optional here would mean the code has no text at all.
        const std::optional<QStringView> found = Help::Get_Text(helpId);
        QVERIFY(found.has_value());
        QCOMPARE(Help::Long_Hint(*found).toString(), text);
    }

    // First line what the field is, then that it depends on the operator, then four operators.
    void gprsAccessRowsListFourOperators_data() {
        QTest::addColumn<int>("helpId");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("APN") << 1211
                             << QStringLiteral(
                                    "APN-сервер для подключения к сети с использованием GPRS");
        QTest::newRow("login") << 1212
                               << QStringLiteral(
                                      "Логин для подключения к сети с использованием GPRS");
        QTest::newRow("password") << 1213
                                  << QStringLiteral(
                                         "Пароль для подключения к сети с использованием GPRS");
    }
    // Splitting the long part at '\r' must give exactly six lines: the field line, the line about
    // the operator, then four operator lines.
    void gprsAccessRowsListFourOperators() {
        QFETCH(int, helpId);
        QFETCH(QString, firstLine);
        const QStringList lines = Help::Long_Hint(*Help::Get_Text(helpId)).toString().split(u'\r');
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.first(), firstLine);
        // Index 1 is left unchecked. From index 2 on, each line must contain ' - "' and end with a
        // quote.
        for (qsizetype i = 2; i < lines.size(); ++i) {
            QVERIFY2(lines[i].contains(QStringLiteral(" - \"")) && lines[i].endsWith(u'"'),
                     qPrintable(lines[i]));
        }
    }

    // A single successful call sets three things together: the context, the raw text given back by
    // Hint, and a tooltip that holds the long part.
    void setHintAttachesTextAndContext() {
        QLabel label;
        QVERIFY(Help::Set_Hint(&label, 13));
        QCOMPARE(Help::Help_Context(&label), 13);
        QCOMPARE(Help::Hint(&label), Help::Get_Text(13)->toString());
        QVERIFY(label.toolTip().contains(QStringLiteral("Сохранить конфигурацию в файл")));

        // A second call on the same widget replaces the context with the new code.
        QVERIFY(Help::Set_Hint(&label, 2001));
        QCOMPARE(Help::Help_Context(&label), 2001);
        QVERIFY(label.toolTip().contains(QStringLiteral("Скрывает всплывающие подсказки")));
    }

    // Codes without a text: below the first one, 2200, zero, a negative code, and 350, which lies
    // between two pages.
    void unknownCodeChangesNothing_data() {
        QTest::addColumn<int>("helpId");
        QTest::newRow("9") << 9;
        QTest::newRow("2200") << 2200;
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -13;
        QTest::newRow("between groups") << 350;
    }
    void unknownCodeChangesNothing() {
        QFETCH(int, helpId);
        QVERIFY(!Help::Get_Text(helpId).has_value());
        // Static, so the capture-less lambda can reach it; it is cleared for each data row.
        static QList<qint32> missing;
        missing.clear();
        // The hook receives the code that had no text.
        Help::Set_Missing_Hook([](qint32 code) { missing.append(code); });
        QLabel bare;
        QVERIFY(!Help::Set_Hint(&bare, helpId));
        QLabel known;
        QVERIFY(Help::Set_Hint(&known, 13)); // a code with a text is not reported
        // Exactly one report is expected, for the unknown code; the call for 13 adds nothing.
        QCOMPARE(missing, QList<qint32>{helpId});
        // The hook is reset so that later Set_Hint calls no longer append to this list.
        Help::Set_Missing_Hook(nullptr);
        QVERIFY(bare.toolTip().isEmpty());
        QCOMPARE(Help::Help_Context(&bare), 0);
        QVERIFY(Help::Hint(&bare).isEmpty());

        // A widget that already carries a hint keeps both its tooltip and its context 511 when
        // given an unknown code.
        QLabel hinted;
        Help::Set_Hint(&hinted, 511);
        const QString before = hinted.toolTip();
        QVERIFY(!Help::Set_Hint(&hinted, helpId));
        QCOMPARE(hinted.toolTip(), before);
        QCOMPARE(Help::Help_Context(&hinted), 511);
    }

    // A null widget gets false, with nothing to attach the hint to.
    void nullControlIsRefused() { QVERIFY(!Help::Set_Hint(nullptr, 13)); }

    // Hints hold "<", ">" and "&" as plain text; lines become line breaks.
    void toolTipIsEscapedRichText() {
        // In "a<b|x & y\r>z" the short part "a<b" is escaped and set in bold. In the long part '&'
        // and '>' are escaped and '\r' becomes <br>.
        const QString tip = Help::Tool_Tip(u"a<b|x & y\r>z");
        QVERIFY(tip.contains(QStringLiteral("<b>a&lt;b</b>")));
        QVERIFY(tip.contains(QStringLiteral("x &amp; y<br>&gt;z")));
        // Qt::mightBeRichText must say true, or the tooltip would show the tags instead of
        // rendering them.
        QVERIFY(Qt::mightBeRichText(tip));
        // A text without '|' gives the whole text as both the short and the long part.
        QCOMPARE(Help::Short_Hint(u"plain"), QStringView(u"plain"));
        QCOMPARE(Help::Long_Hint(u"plain"), QStringView(u"plain"));
    }

private:
    // Also true for an empty view, since the loop then never runs.
    static bool Only_Blanks(QStringView text) {
        for (QChar c : text) {
            if (c != u' ') return false;
        }
        return true;
    }
};

QTEST_MAIN(TstHelp)
#include "tst_help.moc"
