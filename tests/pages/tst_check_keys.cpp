#include "check_driver.h"
#include "check_keys.h"
#include "checkscript.h"
#include "docfixture.h"

#include <QTest>

#include <utility>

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

    // Where the first ten keys carry the device's own codes, which no cell lets the user
    // change, no failure lands on one: a code repeated by a key of the user's is reported
    // there, two of the device's keys alike nowhere, and a key of the device's bound to
    // nothing at its partitions.
    void deviceCodes_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("reported"); // the key reported; 0: none
        QTest::newRow("two keys of the device's") << 23 << 1 << 2 << 0;
        QTest::newRow("the device's and the user's") << 27 << 10 << 11 << 11;
        QTest::newRow("two of the user's") << 23 << 11 << 12 << 11;
        QTest::newRow("a model without such keys") << 7 << 1 << 2 << 1;
    }

    void deviceCodes() {
        QFETCH(int, model);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, reported);
        Doc doc;
        Make_Clean(doc, static_cast<quint8>(model));
        for (const int key : {first, second}) {
            doc.Set_Key_Code(key, QStringLiteral("0A0B0C0D0E0F"));
            doc.Set_Key_Parts(key, DocFixture::Set_Of({1}));
        }
        TCheckScript user;
        QCOMPARE(Check_All(doc, {}, user), reported == 0);
        if (reported == 0) return;
        QCOMPARE(user.Asked.front().Item, reported);
        QCOMPARE(user.Asked.front().Col, 3);
    }

    void deviceKeyBoundToNothing() {
        for (const auto& [model, col] : {std::pair{23, 4}, std::pair{27, 4}, std::pair{7, 3}}) {
            Doc doc;
            Make_Clean(doc, static_cast<quint8>(model));
            doc.Set_Key_Code(3, QStringLiteral("0A0B0C0D0E0F"));
            TCheckScript user;
            QVERIFY(!Check_All(doc, {}, user));
            QCOMPARE(user.Asked.front().Item, 3);
            QCOMPARE(user.Asked.front().Col, col);
        }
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
