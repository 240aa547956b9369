#pragma once

#include "check_failure.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"

#include <QStringList>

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
    void Redraw(const Checks::TCheckFailure& failure) override { Redrawn << failure.Page; }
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
    QStringList Redrawn;
};

// A document of the model with its defaults and a proper password: it passes every check.
inline void Make_Clean(T_ComDevice_Config& doc, quint8 model) {
    u_DevCommand_Base::Set_Current_Device(model);
    doc.Set_Device(model);
    doc.Set_Password(QStringLiteral("73915"));
}
