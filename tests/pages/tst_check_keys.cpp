#include "check_driver.h"
#include "check_keys.h"
#include "checkscript.h"

#include <QTest>

using namespace Checks;
using namespace Qt::StringLiterals;
using Doc = T_ComDevice_Config;

class TstCheckKeys final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameCode_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("cases") << u"abcdef123456"_s << u"ABCDEF123456"_s << true;
        QTest::newRow("mixed") << u"aBcDeF123456"_s << u"AbCdEf123456"_s << true;
        QTest::newRow("other digit") << u"ABCDEF123456"_s << u"ABCDEF123457"_s << false;
        QTest::newRow("shorter") << u"ABCDEF12345"_s << u"ABCDEF123456"_s << false;
        // Only Latin letters fold: no other script's case pairs make two codes one.
        QTest::newRow("cyrillic") << u"ж"_s << u"Ж"_s << false;
    }

    void sameCode() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(Checks::Same_Code(a, b), same);
    }

    // The key page asks with index 0 and the code just typed: the key holding it is found.
    void codeDoubleFromKeyPage() {
        Doc doc;
        Make_Clean(doc, 7);
        doc.Set_Key_Code(4, QStringLiteral("0A0B0C0D0E0F"));
        QCOMPARE(Check_Code_Double(doc, 0, QStringLiteral("0a0b0c0d0e0f")), 4);
        QCOMPARE(Check_Code_Double(doc, 0, QStringLiteral("0A0B0C0D0E00")), 0);
        QCOMPARE(Check_Code_Double(doc, 4), 0); // the key itself is skipped
        doc.Set_Key_Code(9, QStringLiteral("0a0b0c0d0e0f"));
        QCOMPARE(Check_Code_Double(doc, 4), 9);
        QCOMPARE(Check_Code_Double(doc, 9), 4);
    }

    // Codes that name no key, and the open code in either case, never collide.
    void exemptCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("zeros") << u"000000000000"_s;
        QTest::newRow("masked") << u"************"_s;
        QTest::newRow("open") << u"FFFFFFFFFFFF"_s;
        QTest::newRow("open lower") << u"ffffffffffff"_s;
        QTest::newRow("open mixed") << u"FfFfFfFfFfFf"_s;
    }

    void exemptCodes() {
        QFETCH(QString, code);
        Doc doc;
        Make_Clean(doc, 7);
        doc.Set_Key_Code(1, code);
        doc.Set_Key_Code(2, code);
        QCOMPARE(Check_Code_Double(doc, 1), 0);
        QCOMPARE(Check_Code_Double(doc, 0, code), 0);
    }

    // A mixed-case open code without partitions is an open key, not an unbound code.
    void openCodeNeedsNoPartitions() {
        Doc doc;
        Make_Clean(doc, 7);
        doc.Set_Key_Code(1, QStringLiteral("ffffffffffff"));
        TCheckScript user;
        QVERIFY(Check_All(doc, {}, user));
    }

    // Hexadecimal digits compare without case; separators and width are normalised first.
    void factorySecret_data() {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<bool>("factory");
        QTest::newRow("first, dashes") << u"5E19-C0A7-3B62-D84F"_s << true;
        QTest::newRow("first, no dashes") << u"5E19C0A73B62D84F"_s << true;
        QTest::newRow("first, lower case") << u"5e19-c0a7-3b62-d84f"_s << true;
        QTest::newRow("second, lower, no dashes") << u"a2d64f3b91c8e075"_s << true;
        QTest::newRow("second, blanks") << u"A2D6 4F3B 91C8 E075"_s << true;
        QTest::newRow("working") << u"5E19-C0A7-3B62-D840"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    void factorySecret() {
        QFETCH(QString, secret);
        QFETCH(bool, factory);
        QCOMPARE(Is_Factory_CryCode(secret), factory);
    }
};

QTEST_GUILESS_MAIN(TstCheckKeys)
#include "tst_check_keys.moc"
