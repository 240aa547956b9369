#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "detect.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "filleddoc.h"
#include "modelfit.h"

#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// The defaults of model as a file written before files named their model: without the
// last line.
QString Unmarked_File(quint8 model) {
    const TDeviceScope scope(model);
    QStringList lines;
    Analyz::Write_Config_Text(T_ComDevice_Config(model), lines);
    lines.removeLast();
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

TModelFits Fits(const QString& text) {
    return TModelFits(*Codec1251::Encode(text));
}

} // namespace

class TstModelFit final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;

private Q_SLOTS:
    // A model keeps a line when its parse stores it: what it keeps and what it does not
    // make up every parameter line of the text, for every pair of models.
    void notKeptIsWhatTheParseDrops() {
        for (const quint8 written : Selectable_Models()) {
            const QString text = Unmarked_File(written);
            const TModelFits fits = Fits(text);
            QVERIFY(fits.Any());
            const qsizetype lines = text.count(u"\r\n"_s);
            for (const quint8 device : Selectable_Models()) {
                const TDeviceScope scope(device);
                T_ComDevice_Config doc(device);
                Analyz::Parse_Config_Text(text, doc, device);
                const TModelFit fit = fits.Of(device);
                QVERIFY2(fit.Not_Kept + FilledDoc::Loaded_Entries(doc) == lines,
                         qPrintable(u"%1 read as %2: %3 not kept, %4 read, of %5"_s.arg(written)
                                        .arg(device)
                                        .arg(fit.Not_Kept)
                                        .arg(FilledDoc::Loaded_Entries(doc))
                                        .arg(lines)));
                QCOMPARE(fit.Not_Kept_Lines.size(), std::min<qsizetype>(fit.Not_Kept, 500));
                if (device == written) QCOMPARE(fit.Not_Given, 0);
            }
        }
    }

    // A file of a model that its text cannot name (written before files named their model)
    // is proposed as a model it fits whole, keeping every line and adding none: the current
    // one where it fits so, else the first such in the catalogue, which may be a twin of
    // the model written (14 and 15 keep the same parameters).
    void closestFitsWhole() {
        int asked = 0;
        for (const quint8 written : Selectable_Models()) {
            const QString text = Unmarked_File(written);
            if (Recognise_Text(text).By != TNamedBy::Nothing) continue;
            ++asked;
            const TModelFits fits = Fits(text);
            const auto whole = [&fits](quint8 device) {
                const TModelFit fit = fits.Of(device);
                return fit.Not_Kept == 0 && fit.Not_Given == 0;
            };
            QVERIFY(whole(written));
            for (const quint8 current : Selectable_Models()) {
                const quint8 proposed = fits.Closest(current);
                QVERIFY(whole(proposed));
                if (whole(current)) QCOMPARE(int(proposed), int(current));
                for (quint8 before = 1; before < proposed && !whole(current); ++before)
                    QVERIFY(!Is_Selectable_Device(before) || !whole(before));
            }
        }
        QCOMPARE(asked, 4); // 14, 15, 16 and 29
    }

    void lines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("device");
        QTest::addColumn<QStringList>("notKept");
        QTest::newRow("nothing of a model")
            << u"hello\r\n\r\n123-4\r\n; lm1-2\r\n"_s << 2 << QStringList();
        QTest::newRow("a key the model lacks, as it stands")
            << u"oa-Дом\r\n  ie-1   \r\nws-Сеть\r\n"_s << 2
            << QStringList{u"  ie-1"_s, u"ws-Сеть"_s};
        QTest::newRow("an index beyond the range")
            << u"lm4-2.0\nlm5-2.0\rLM16-1\0lm17-1"_s << 2 << QStringList{u"lm5-2.0"_s, u"LM16-1"_s};
        QTest::newRow("a later line for the same entry")
            << u"lm2-1.0\r\nca-4\r\nlm2-2.0\r\nca5-5\r\n"_s << 2
            << QStringList{u"lm2-1.0"_s, u"ca-4"_s};
        QTest::newRow("relays of a panel, one relay of a transmitter")
            << u"rm1-4.90\r\nrm2-3.30\r\nrm3-1.0\r\n"_s << 12
            << QStringList{u"rm1-4.90"_s, u"rm2-3.30"_s};
        QTest::newRow("a malformed index") << u"lm1x-2\r\n$lm2-1\r\n"_s << 7 << QStringList{};
    }
    void lines() {
        QFETCH(QString, text);
        QFETCH(int, device);
        QFETCH(QStringList, notKept);
        const TModelFit fit = Fits(text).Of(quint8(device));
        QCOMPARE(fit.Not_Kept_Lines, notKept);
        QCOMPARE(fit.Not_Kept, notKept.size());
    }

    // A text whose lines some model keeps, and none of whose models it covers whole: the
    // current model is proposed when it keeps as much as any.
    void currentFirstAmongEquals() {
        const TModelFits fits = Fits(u"oa-Склад\r\n"_s);
        QVERIFY(fits.Any());
        QCOMPARE(int(fits.Closest(21)), 21);
        QCOMPARE(int(fits.Closest(7)), 7);
        QVERIFY(!Fits(u"x\r\nhello world\r\n\r\n"_s).Any());
        QVERIFY(Fits(u"xo\r\n"_s).Any()); // a key alone: its first entry's defaults
    }
};

QTEST_GUILESS_MAIN(TstModelFit)
#include "tst_modelfit.moc"
