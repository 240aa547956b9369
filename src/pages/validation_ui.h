#pragma once

#include "check_failure.h"

class TFormMain;

// The user's side of the validation before a save: the error window, the page redrawn
// after a default, the jump to the faulty field.
namespace Validation {

// What the checks read from controls, each page adding its own (made when it was not yet).
Checks::TCheckFacts Read_Facts(TFormMain& Main);

// Validates the main window's document, each failure in the error window. True when the
// save may go on.
bool Check_All(TFormMain& Main);

} // namespace Validation

// Answers the validation through the program's error window.
class TCheckWindow final : public Checks::T_CheckUser {
public:
    explicit TCheckWindow(TFormMain& Main) : m_main(Main) {}

    // Fix is the default and Escape button; set-default only for a range failure; never
    // Continue.
    int Ask(const Checks::TCheckFailure& failure) override;
    // Lets the failure's page show the stored default (a redraw, unless the page does more)
    // whether or not it is on screen, so no control keeps a stale value that a later unload
    // would store back.
    void Redraw(const Checks::TCheckFailure& failure) override;
    // Makes the failure's page current and lets the page bring up its control (in a table,
    // the row and column); a page the model does not show is never made current.
    void Go_To(const Checks::TCheckFailure& failure) override;

private:
    TFormMain& m_main;
};
