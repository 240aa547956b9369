/*
 * Prints the largest configuration, every value set, once to a PDF at 600 dpi on an A4 page
 * without margins, and checks the sheet as its text reads. initTestCase writes the PDF into a
 * temporary directory, turns it into text with pdftotext -layout, splits that text into pages at
 * form feeds and reads the page count from pdfinfo. Every other test reads m_pages and m_printed,
 * so each depends on initTestCase having run; when pdftotext is missing, QSKIP in initTestCase
 * skips the whole class.
 */
#include "paintercanvas.h"
#include "printengine.h"
#include "printfixture.h"
#include "printjob.h"
#include "printsections.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace PrintFixture;
using namespace Qt::StringLiterals;

namespace {

constexpr int Resolution = 600;

QPageLayout A4_Without_Margins() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

// Returns the program's standard output, or an empty string when it does not finish within 60
// seconds or exits with a non-zero code; initTestCase treats empty text as a failure.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first line of a page that holds anything.
QString First_Line(const QString& page) {
    for (const QString& line : page.split(u'\n')) {
        const QString text = line.trimmed();
        if (!text.isEmpty()) return text;
    }
    return {};
}

// The matches of pattern, in order, over all pages.
QStringList Found(const QStringList& pages, const QString& pattern) {
    QStringList found;
    const QRegularExpression re(pattern);
    for (const QString& page : pages)
        for (auto it = re.globalMatch(page); it.hasNext();)
            found << it.next().captured();
    return found;
}

// Expected names, prefix plus Pad3(n) for n from 1 to count, compared with what Found picks up
// with a three-digit pattern.
QStringList Numbered(const QString& prefix, int count) {
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << prefix + Pad3(n);
    return names;
}

// The lines a continued list's page starts with, or the title of a section that begins a
// page.
bool Starts_As_The_Form_Does(const QString& first) {
    // Anchored with ^, so the text must open the line rather than merely appear in it.
    static const QRegularExpression start(
        u"^(№\\s+Режим\\s+Раздел\\s+Псевдоним|№\\s+Псевдоним\\s+Тип\\s+Код ключа"
        "|Реле:|Передача|Параметры|Расширители:|Ключи:|Шлейфы:|Дата печати:|Число повторов)"_s);
    return start.match(first).hasMatch();
}

} // namespace

class TstPrintPdf final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_pages;
    int m_printed = 0;

private Q_SLOTS:
    // The largest configuration, every value set, printed once for all the checks below.
    void initTestCase() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        auto doc = Full_Config(Largest_Model);
        const QByteArray pdf =
            PrintForm::Form_Pdf(*doc, A4_Without_Margins(), Resolution, u"Конфигурация"_s);
        QVERIFY(pdf.startsWith("%PDF"));
        const QString file = m_dir.filePath(u"form.pdf"_s);
        QFile out(file);
        // Each step is checked, so a failed open or a short write fails here rather than later in
        // pdftotext.
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size() && out.flush());
        out.close();
        const QString text = Run(u"pdftotext"_s, {u"-layout"_s, file, u"-"_s});
        QVERIFY(!text.isEmpty());
        m_pages = text.split(u'\f');
        // A form feed after the last page leaves an empty final piece, which would count as an
        // extra blank page.
        if (m_pages.last().trimmed().isEmpty()) m_pages.removeLast();
        const QString info = Run(u"pdfinfo"_s, {file});
        // If pdfinfo fails, the capture is empty and toInt gives 0, so pagesAreWhole fails on the
        // page-count comparison.
        m_printed = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt();
    }

    // "Courier New" stands for a fixed-pitch face with its metrics (Liberation Mono here).
    void fontIsFixedPitch() {
        const QFont font = T_PainterCanvas::Make_Font(u"Courier New"_s, 11, fsBold);
        QVERIFY(QFontInfo(font).fixedPitch());
        const QFontMetrics metrics(font);
        // A narrow and a wide four-character string must take the same advance in a fixed-pitch
        // font.
        QCOMPARE(metrics.horizontalAdvance(u"iiii"_s), metrics.horizontalAdvance(u"WЖ0Ш"_s));
    }

    void pagesAreWhole() {
        QVERIFY(m_pages.size() > 5);
        QCOMPARE(m_pages.size(), m_printed);
        for (const QString& page : std::as_const(m_pages))
            QVERIFY(!page.trimmed().isEmpty());
        QVERIFY(First_Line(m_pages.first())
                    .startsWith(u"Конфигурация устройства:(\"1A2B-3C4D-5E6F)(\"Склад\"/"));
        // Every later page must open with a continued table's header or a section title, so no
        // page starts mid-section with a stray row.
        for (qsizetype p = 1; p < m_pages.size(); ++p)
            QVERIFY2(Starts_As_The_Form_Does(First_Line(m_pages[p])),
                     qPrintable(First_Line(m_pages[p])));
    }

    void everyLoopAndKeyOnceInOrder() {
        // Comparing whole lists checks count and order, so each loop and key appears exactly once
        // across all page breaks.
        QCOMPARE(Found(m_pages, u"Шл\\d{3}"_s), Numbered(u"Шл"_s, 128));
        QCOMPARE(Found(m_pages, u"Кл\\d{3}"_s), Numbered(u"Кл"_s, 250));
        QStringList codes;
        for (int k = 1; k <= 250; ++k)
            codes << Key_Code(k);
        QCOMPARE(Found(m_pages, u"000000A10[0-9A-F]{3}"_s), codes);
    }

    void footerOnTheLastPage() {
        // p + 1 < size stops before the last page.
        for (qsizetype p = 0; p + 1 < m_pages.size(); ++p)
            QVERIFY(!m_pages[p].contains(u"Дата печати:"));
        QVERIFY(m_pages.last().contains(u"Дата печати:" + PrintForm::Footer_Date()));
        QVERIFY(m_pages.last().contains(u"Подпись:"));
    }

    // The texts that must come out exactly as the form has them.
    void exactTexts() {
        const QString all = m_pages.join(u'\n');
        for (const QString& text :
             {u"Тип сигнала \"на резерве\""_s, u"[ВКЛЮЧЕНO]"_s, u"SIM-карта №1:(ВЕДУЩАЯ)"_s,
              u"Параметры Ethernet-подключения к локальной сети:[МАС:0000-0000-0000]"_s,
              u"Задержки на выход разделов (секунды)"_s, u"Сеть,офис"_s, u"31 ТЛЗ Вельмо-4598"_s})
            QVERIFY2(all.contains(text), qPrintable(text));
    }
};

// A QGuiApplication is created because fonts and font metrics need a GUI application, unlike the
// GUI-less main of the other test files.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TstPrintPdf test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_printpdf.moc"
