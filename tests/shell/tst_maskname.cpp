/*
 * Checks how configuration file names are put together from four pieces chosen by kind and joined
 * by up to three delimiters, with .ini appended in every row, and which name is proposed for a
 * device's save settings. Each build row sets the four kinds and the seven texts, and build passes
 * each slot's kind with that slot's own text and the delimiter after it. proposedName makes a
 * device configuration for a model, fills in its name and identifier, and compares what
 * Proposed_Name offers with the mask on and off.
 */
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "maskname.h"
#include "regdevice.h"

#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

class TstMaskName final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Kinds 1 to 4 pick the prefix, alias, identifier and suffix for a slot, and 0 leaves the slot
    // empty. A delimiter is written only between two non-empty pieces, and an empty slot keeps the
    // delimiter already pending. So {1,0,3,4} gives P, then the first delimiter _, then ID, then .
    // and S.
    void build_data() {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QStringList>("texts"); // prefix, d1, d2, d3, suffix, alias, ident
        QTest::addColumn<QString>("name");
        const QStringList plain{u"P"_s, u"_"_s, u"-"_s, u"."_s, u"S"_s, u"A"_s, u"ID"_s};
        QTest::newRow("all four pieces") << QList<int>{1, 2, 3, 4} << plain << u"P_A-ID.S.ini"_s;
        QTest::newRow("gap keeps delimiter 1 pending")
            << QList<int>{1, 0, 3, 4} << plain << u"P_ID.S.ini"_s;
        QTest::newRow("two gaps") << QList<int>{1, 0, 0, 4} << plain << u"P_S.ini"_s;
        QTest::newRow("all empty") << QList<int>{0, 0, 0, 0} << plain << u".ini"_s;
        QTest::newRow("no leading delimiter") << QList<int>{0, 2, 0, 0} << plain << u"A.ini"_s;
        QTest::newRow("no trailing delimiter") << QList<int>{1, 2, 0, 0} << plain << u"P_A.ini"_s;
        QTest::newRow("empty alias piece")
            << QList<int>{1, 2, 3, 4}
            << QStringList{u"P"_s, u"_"_s, u"-"_s, u"."_s, u"S"_s, QString(), u"ID"_s}
            << u"P_ID.S.ini"_s;
        QTest::newRow("a kind twice") << QList<int>{1, 1, 4, 4} << plain << u"P_P-S.S.ini"_s;
        QTest::newRow("order as chosen") << QList<int>{4, 3, 2, 1} << plain << u"S_ID-A.P.ini"_s;
        // A kind above 4 falls back to the slot's own text: the first slot's is the prefix, the
        // second slot's the alias.
        QTest::newRow("kind out of range: the element's own")
            << QList<int>{9, 200, 3, 4} << plain << u"P_A-ID.S.ini"_s;
        QTest::newRow("default mask, empty suffix")
            << QList<int>{1, 2, 3, 4}
            << QStringList{u"V6889"_s,         u"_"_s, u"_"_s, u"_"_s, QString(), u"Объект"_s,
                           u"0123-4567-89AB"_s}
            << u"V6889_Объект_0123-4567-89AB.ini"_s;
        QTest::newRow("forbidden characters removed")
            << QList<int>{1, 2, 3, 4}
            << QStringList{u"a/b\\c"_s,       u"_"_s,    u"-"_s, u"."_s, u"x|y<z>"_s,
                           u"\"Об:ъект?\""_s, u"12*34"_s}
            << u"abc_Объект-1234.xyz.ini"_s;
        QTest::newRow("control characters removed")
            << QList<int>{1, 2, 0, 0}
            << QStringList{u"P\t"_s, u"_"_s, u"-"_s, u"."_s, u"S"_s, u"a\r\nb\u0085\u007f"_s,
                           u"ID"_s}
            << u"P_ab.ini"_s;
        // A delimiter made only of forbidden characters cleans to empty, so the two pieces join
        // directly.
        QTest::newRow("a forbidden delimiter is none")
            << QList<int>{1, 2, 0, 0}
            << QStringList{u"P"_s, u"\\"_s, u"-"_s, u"."_s, u"S"_s, u"A"_s, u"ID"_s} << u"PA.ini"_s;
        // As a damaged settings store or a file may hold them: cut to what can be typed.
        QTest::newRow("pieces cut to their lengths")
            << QList<int>{1, 2, 3, 4}
            << QStringList{QString(100'000, u'p'),
                           u"_-"_s,
                           QString(100'000, u'/') + u"-."_s,
                           u"..\\.."_s,
                           u"../../suffix/too/long"_s,
                           QString(100'000, u'a'),
                           QString(100, u'9')}
            << QString(10, u'p') + u"_"_s + QString(64, u'a') + u"-"_s + QString(64, u'9') +
                   u"."_s + u"....suffix.ini"_s;
        // 20 million characters: cut at the piece's length while it is cleaned, and what is
        // left out before the cut is not counted.
        const qsizetype huge = 20'000'000;
        // Here and in the row above, the limits show as prefix and suffix 10, alias and identifier
        // 64, each delimiter 1. Examples: the alias keeps Об plus 62 ъ, the identifier drops its
        // tabs and keeps ID plus 62 nines, and ../../suffix/too/long loses its slashes before
        // being cut to ....suffix.
        QTest::newRow("huge pieces")
            << QList<int>{1, 2, 3, 4}
            << QStringList{QString(huge, u'p'),
                           QString(huge, u'|') + u"_-"_s,
                           QString(huge, u'-'),
                           QString(huge, u'\\') + u"."_s,
                           QString(huge, u'*') + u"S"_s + QString(huge, u's'),
                           u"Об"_s + QString(huge, u'ъ'),
                           QString(huge, u'\t') + u"ID"_s + QString(huge, u'9')}
            << QString(10, u'p') + u"_Об"_s + QString(62, u'ъ') + u"-ID"_s + QString(62, u'9') +
                   u".S"_s + QString(9, u's') + u".ini"_s;
        // Dots are not forbidden, so ../ keeps its two dots once the slash goes.
        QTest::newRow("dots stay, slashes go")
            << QList<int>{1, 2, 4, 0}
            << QStringList{u"P"_s, u"_"_s, u"-"_s, u"."_s, u"S"_s, u"../"_s, u"ID"_s}
            << u"P_..-S.ini"_s;
    }

    // The arguments interleave slots and delimiters (kind and prefix, first delimiter, kind and
    // alias, second delimiter, kind and identifier, third delimiter, kind and suffix), so texts is
    // read out of its column order.
    void build() {
        QFETCH(QList<int>, kinds);
        QFETCH(QStringList, texts);
        QFETCH(QString, name);
        QCOMPARE(MaskName::Build_Mask_Name(quint8(kinds[0]), texts[0], texts[1], quint8(kinds[1]),
                                           texts[5], texts[2], quint8(kinds[2]), texts[6], texts[3],
                                           quint8(kinds[3]), texts[4]),
                 name);
    }

    void proposedName_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("mask");
        QTest::addColumn<QString>("name");
        // With the mask off, the fixed name config.ini is proposed whatever the document holds.
        QTest::newRow("mask off") << 14 << false << u"config.ini"_s;
        QTest::newRow("default mask") << 14 << true << u"V6889_Obj_0123-4567-89AB.ini"_s;
        // Without the IP identifier neither piece is used, the alias included.
        QTest::newRow("model without identifier") << 29 << true << u"TAVIR18_4.ini"_s;
    }

    void proposedName() {
        QFETCH(int, model);
        QFETCH(bool, mask);
        QFETCH(QString, name);
        // The model is made current before its configuration is made; the prefix is that model's
        // short identifier from the device table, as the default mask uses it.
        Set_Current_Device(quint8(model));
        T_ComDevice_Config doc{quint8(model)};
        doc.Set_Name(u"Obj"_s);
        doc.Set_PK4_Ident(u"0123-4567-89AB"_s);
        TSaveParam p;
        p.MaskMode = mask ? 1 : 0;
        p.MaskPref = Device_Images[model].Short_Ident.toString();
        QCOMPARE(MaskName::Proposed_Name(p, doc), name);
    }
};

// The name functions need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstMaskName)
#include "tst_maskname.moc"
