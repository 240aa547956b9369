#include "check_driver.h"
#include "checkscript.h"
#include "paramschema.h"

#include <QTest>

using namespace Checks;
using namespace Qt::StringLiterals;
using Doc = T_ComDevice_Config;

namespace {

QStringList Running_Checks(quint8 model) {
    u_DevCommand_Base::Set_Current_Device(model);
    QStringList names;
    for (const TPageCheck& page : Page_Checks())
        if (page.Runs()) names << page.Name.toString();
    return names;
}

} // namespace

class TstCheckDriver final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Common runs last although its page is the first tab.
    void Order() {
        QStringList names;
        for (const TPageCheck& page : Page_Checks())
            names << page.Name.toString();
        QCOMPARE(names,
                 QStringList({u"Check_Mode"_s, u"Check_Indic"_s, u"Check_Parts"_s,
                              u"Check_Shleifs"_s, u"Check_Rele"_s, u"Check_Keys"_s, u"Check_SMS"_s,
                              u"Check_SMSK"_s, u"Check_GSM"_s, u"Check_PK4"_s, u"Check_GPRS"_s,
                              u"Check_LAN"_s, u"Check_EXT"_s, u"Check_Common"_s}));
    }

    void pagesByModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("checks");
        // One common exit delay: no partitions page.
        QTest::newRow("7") << 7
                           << QStringList{u"Check_Mode"_s,  u"Check_Indic"_s, u"Check_Shleifs"_s,
                                          u"Check_Rele"_s,  u"Check_Keys"_s,  u"Check_SMS"_s,
                                          u"Check_SMSK"_s,  u"Check_GSM"_s,   u"Check_PK4"_s,
                                          u"Check_GPRS"_s,  u"Check_LAN"_s,   u"Check_EXT"_s,
                                          u"Check_Common"_s};
        // Exit delay per partition; expander outputs only.
        QTest::newRow("19") << 19
                            << QStringList{u"Check_Mode"_s,    u"Check_Indic"_s, u"Check_Parts"_s,
                                           u"Check_Shleifs"_s, u"Check_Rele"_s,  u"Check_Keys"_s,
                                           u"Check_SMS"_s,     u"Check_SMSK"_s,  u"Check_PK4"_s,
                                           u"Check_GPRS"_s,    u"Check_LAN"_s,   u"Check_EXT"_s,
                                           u"Check_Common"_s};
        // No loop names (id 44): the loop checks are skipped entirely.
        QTest::newRow("29") << 29
                            << QStringList{u"Check_Mode"_s, u"Check_Indic"_s, u"Check_Rele"_s,
                                           u"Check_Keys"_s, u"Check_Common"_s};
    }

    void pagesByModel() {
        QFETCH(int, model);
        QFETCH(QStringList, checks);
        QCOMPARE(Running_Checks(static_cast<quint8>(model)), checks);
    }

    // Set-default on the first failure stores it, redraws and goes on; Fix on the second
    // stops the save, and the first default stays.
    void defaultThenFix() {
        Doc doc;
        Make_Clean(doc, 7);
        doc.Set_CountConect(21);
        doc.Set_Indic_Sirena(1000);
        TCheckScript user({mrSetDefault, mrFix});
        QVERIFY(!Check_All(doc, {}, user));
        QCOMPARE(user.Checks_Asked(), QStringList({u"Check_Mode"_s, u"Check_Indic"_s}));
        QCOMPARE(doc.Get_CountConect(), 3);
        QCOMPARE(doc.Get_Indic_Sirena(), 1000);
        QCOMPARE(user.Redrawn, QList<TPageId>{TPageId::Mode});
        QCOMPARE(user.Went.size(), std::size_t{1});
        QCOMPARE(Control_Name(user.Went.front().Control), u"E_Indic_Sirena"_s);
    }

    // Accepting every default walks the pages in the run's order and then saves.
    void defaultsAcrossPages() {
        Doc doc;
        Make_Clean(doc, 10);
        doc.Set_CountConect(0);
        doc.Set_Indic_ExtIndic(0);
        doc.Set_Part_Delay(2, 0);
        doc.Set_Shleif_Type(3, 1);
        doc.Set_Shleif_Delay(3, 0);
        doc.Set_Rele_Type_All(6, 1);
        doc.Set_Rele_Delay_All(6, 0);
        doc.Set_BalanceVal(2, 0);
        TCheckScript user(
            {mrSetDefault, mrSetDefault, mrSetDefault, mrSetDefault, mrSetDefault, mrSetDefault});
        QVERIFY(Check_All(doc, {}, user));
        QCOMPARE(user.Checks_Asked(),
                 QStringList({u"Check_Mode"_s, u"Check_Indic"_s, u"Check_Parts"_s,
                              u"Check_Shleifs"_s, u"Check_Rele"_s, u"Check_Common"_s}));
        QCOMPARE(user.Redrawn, QList<TPageId>({TPageId::Mode, TPageId::Indic, TPageId::Parts,
                                               TPageId::Shleifs, TPageId::Rele, TPageId::Common}));
        QVERIFY(user.Went.empty());
        TCheckScript again;
        QVERIFY(Check_All(doc, {}, again));
        QVERIFY(again.Asked.empty());
    }

    // Within a page the sub-checks go on after a default.
    void twoDefaultsInOnePage() {
        Doc doc;
        Make_Clean(doc, 7);
        doc.Set_BalanceDelay(1, 49);
        doc.Set_BalanceDelay(2, 50);
        TCheckScript user({mrSetDefault, mrSetDefault});
        QVERIFY(Check_All(doc, {}, user));
        QCOMPARE(user.Asked.size(), std::size_t{2});
        QCOMPARE(user.Asked[0].Sub, 1);
        QCOMPARE(user.Asked[1].Sub, 2);
        QCOMPARE(doc.Get_BalanceDelay(1), 0);
        QCOMPARE(doc.Get_BalanceDelay(2), 0);
    }

    // The close box stops the save without a default and without moving the focus.
    void closedWindowStops() {
        Doc doc;
        Make_Clean(doc, 7);
        doc.Set_CountConect(21);
        TCheckScript user({mrClosed});
        QVERIFY(!Check_All(doc, {}, user));
        QCOMPARE(doc.Get_CountConect(), 21);
        QVERIFY(user.Went.empty());
        QVERIFY(user.Redrawn.isEmpty());
    }

    // A rule failure has no default to store: no answer lets the save go on.
    void ruleFailureCannotBeDefaulted() {
        Doc doc;
        Make_Clean(doc, 7);
        doc.Set_SMS_Type(1, 1);
        TCheckScript user({mrSetDefault});
        QVERIFY(!Check_All(doc, {}, user));
        QVERIFY(!user.Asked.front().Offers_Default());
        QVERIFY(user.Redrawn.isEmpty());
        QVERIFY(user.Went.empty());
        QCOMPARE(doc.Get_SMS_Type(1), 1);
    }
};

QTEST_GUILESS_MAIN(TstCheckDriver)
#include "tst_check_driver.moc"
