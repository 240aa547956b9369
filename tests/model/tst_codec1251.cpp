/*
 * Checks the single-byte codec in both directions. Every byte value decodes to one character and
 * encodes back to the same byte, a table of known byte and character pairs holds both ways through
 * the per-character calls, and text holding a character outside the page is refused.
 */
#include "codec1251.h"

#include <QTest>

class TstCodec1251 final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // All 256 byte values are built in order, so one decode and encode pass covers the whole
    // table. The size check shows that no byte is dropped or expanded, including 0x98, which the
    // data rows map to U+0098.
    void everyByteRoundTrips() {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        const QString text = Codec1251::Decode(all);
        QCOMPARE(text.size(), 256);
        const std::optional<QByteArray> back = Codec1251::Encode(text);
        QVERIFY(back.has_value());
        QCOMPARE(*back, all);
    }

    void knownCharacters_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("ascii A") << 0x41 << 0x41;
        QTest::newRow("capital A") << 0xC0 << 0x0410;
        QTest::newRow("small ya") << 0xFF << 0x044F;
        QTest::newRow("capital Yo") << 0xA8 << 0x0401;
        QTest::newRow("small yo") << 0xB8 << 0x0451;
        QTest::newRow("numero") << 0xB9 << 0x2116;
        QTest::newRow("euro") << 0x88 << 0x20AC;
        QTest::newRow("unassigned 98") << 0x98 << 0x0098;
        QTest::newRow("nbsp") << 0xA0 << 0x00A0;
        QTest::newRow("em dash") << 0x97 << 0x2014;
    }
    void knownCharacters() {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        QCOMPARE(Codec1251::ToUnicode(static_cast<char>(byte)).unicode(), unicode);
        QCOMPARE(Codec1251::FromUnicode(QChar(static_cast<char16_t>(unicode))),
                 std::optional<char>(static_cast<char>(byte)));
    }

    void characterOutsideTheCodePageIsRefused() {
        // Encode gives an empty optional for the whole text when any one character, here the
        // fourth, has no byte. CanEncode gives the same verdict as a bool; Cyrillic text with Yo
        // and the numero sign passes.
        QVERIFY(!Codec1251::Encode(u"abc\u4E2D").has_value());
        QVERIFY(!Codec1251::CanEncode(u"\u00E9"));
        QVERIFY(Codec1251::CanEncode(u"Привет, Ёж №1"));
    }
};

// No application object is made, since the codec calls need none.
QTEST_APPLESS_MAIN(TstCodec1251)
#include "tst_codec1251.moc"
