#pragma once

#include "check_control.h"
#include "modelfacts.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class T_ComDevice_Config;

// Validation before a save: every rule is a function over the document that answers a
// failure record; only the error window and the jump to the faulty field are widgets.
namespace Checks {

// Answers of the error window (the program's dialog results).
inline constexpr int mrSetDefault = 1;
inline constexpr int mrClosed = 2;
inline constexpr int mrFix = 4;

// One failed sub-check: what the error window says and where "Исправить" leads.
struct TCheckFailure {
    QString Check; // the page check, such as "Check_Mode"
    int Sub = 0;   // the sub-check's number within its page check
    QString Message;
    QString Recommendation;
    std::optional<TPageId> Page; // the page of the control; none without a control
    TControl Control;            // the control to focus
    // A table target: the partition, loop, output, key or phone number (0: a plain control)
    // and the column; the page that owns the table finds the row that shows the item.
    qint32 Item = 0;
    int Col = 0;
    // Range failures only: the schema default, taken at the moment of the check, and
    // the setter that stores it.
    std::optional<qint32> Default;
    std::function<bool(T_ComDevice_Config&, qint32)> Store;

    bool Offers_Default() const { return Default.has_value() && static_cast<bool>(Store); }
    // Stores the default; false when the failure offers none.
    bool Write_Default(T_ComDevice_Config& doc) const;
};

using TCheckResult = std::optional<TCheckFailure>;

// What the checks read from controls rather than from the document, each added by the page
// that owns the controls: whether each server row of the channel pages is meant as an IP
// address, whether the SIM 2 servers equal those of SIM 1, and whether the standby message
// is ticked on (its period 0 stands for off in the document).
struct TCheckFacts {
    std::array<bool, 6> GPRS_Server_IsIP{true, true, true, true, true, true};
    std::array<bool, 3> LAN_Server_IsIP{true, true, true};
    bool GPRS_Equal = false;
    bool Duty_Ticked = false;
};

// Who answers the failures: the error window in the program, a script in tests.
class T_CheckUser {
public:
    virtual ~T_CheckUser() = default;
    // Shows the failure; answers mrSetDefault, mrFix or mrClosed.
    virtual int Ask(const TCheckFailure& failure) = 0;
    // A default has been stored: the failure's page shows the document again.
    virtual void Redraw(const TCheckFailure& failure) = 0;
    // The user chose to fix the value: the failure's control takes the focus.
    virtual void Go_To(const TCheckFailure& failure) = 0;
};

// --- Building failures ---

// Min, default and max of one value, from its limit accessor (current model).
struct TLimits {
    qint32 Min = 0;
    qint32 Def = 0;
    qint32 Max = 0;

    // Wide arithmetic: a saturated value or a bound at the edge of the range never wraps.
    bool Outside(qint64 value, qint64 shownMin) const { return value < shownMin || value > Max; }
    bool Outside(qint64 value) const { return Outside(value, Min); }
};
TLimits Limits_Of(const T_ComDevice_Config& doc,
                  qint32 (T_ComDevice_Config::*limit)(int which) const);

// prefix, minimum, "..", maximum, unit: the pieces carry their own blanks.
QString Range_Text(const QString& prefix, qint64 min, qint64 max, const QString& unit = {});

// A failure of a plain control, on the control's page.
TCheckFailure Failure(TControl control, const QString& message, const QString& recommendation);
// The same failure aimed at the cell of item in column col of a table.
TCheckFailure At_Cell(TCheckFailure failure, qint32 item, int col);
// The same failure offering the set-default button.
TCheckFailure With_Default(TCheckFailure failure, qint32 def,
                           std::function<bool(T_ComDevice_Config&, qint32)> store);

} // namespace Checks
