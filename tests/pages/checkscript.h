#pragma once

#include "check_driver.h"
#include "check_failure.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"

#include <QStringList>
#include <QTest>

#include <deque>
#include <vector>

// Answers the validation's failures from a script, as the user would in the error window,
// and records what was asked of it.
class TCheckScript final : public Checks::T_CheckUser {
public:
    explicit TCheckScript(std::deque<int> answers = {}) : Answers(std::move(answers)) {}

    int Ask(const Checks::TCheckFailure& failure) override {
        Asked.push_back(failure);
        if (Answers.empty()) return Checks::mrFix;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void Redraw(const Checks::TCheckFailure& failure) override {
        if (failure.Page) Redrawn << *failure.Page;
    }
    void Go_To(const Checks::TCheckFailure& failure) override { Went.push_back(failure); }

    QStringList Checks_Asked() const {
        QStringList names;
        for (const Checks::TCheckFailure& f : Asked)
            names << f.Check;
        return names;
    }

    std::deque<int> Answers; // then Fix to everything
    std::vector<Checks::TCheckFailure> Asked;
    std::vector<Checks::TCheckFailure> Went;
    QList<TPageId> Redrawn;
};

// A document of the model with its defaults and a proper password: it passes every check.
inline void Make_Clean(T_ComDevice_Config& doc, quint8 model) {
    u_DevCommand_Base::Set_Current_Device(model);
    doc.Set_Device(model);
    doc.Set_Password(QStringLiteral("73915"));
}

// One data row per case of a table, named by name(case), carrying the case's index.
template <class TCases, class TName> void Add_Case_Rows(const TCases& cases, TName name) {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(name(cases[i])) << static_cast<int>(i);
}

// The run over doc, answered with Fix, stops at one failure and goes to it; the failure has
// the case's check, texts, control and default. The failure is user's first asked.
template <class TCase>
void Verify_First_Failure(T_ComDevice_Config& doc, const Checks::TCheckFacts& facts, const TCase& c,
                          TCheckScript& user) {
    QVERIFY(!Check_All(doc, facts, user));
    QCOMPARE(user.Asked.size(), std::size_t{1});
    const Checks::TCheckFailure& f = user.Asked.front();
    QCOMPARE(f.Check, QString::fromLatin1(c.Check));
    QCOMPARE(f.Sub, c.Sub);
    QCOMPARE(f.Message, c.Message);
    QCOMPARE(f.Recommendation, c.Recommendation);
    QCOMPARE(Checks::Control_Name(f.Control), QString::fromLatin1(c.Control));
    QCOMPARE(f.Default, c.Default);
    QCOMPARE(f.Offers_Default(), c.Default.has_value());
    QCOMPARE(user.Went.size(), std::size_t{1});
}

// The run over doc passes without asking anything; else the first question is told.
inline void Verify_Passes(T_ComDevice_Config& doc, const Checks::TCheckFacts& facts) {
    TCheckScript user;
    const bool ok = Check_All(doc, facts, user);
    QVERIFY2(ok, user.Asked.empty() ? "" : qPrintable(user.Asked.front().Message));
}
