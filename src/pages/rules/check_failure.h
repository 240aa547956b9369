#pragma once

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

// How the fix finds the table row of a failure.
enum class TRowMap : quint8 {
    None,  // a plain control, no row
    Plain, // the row is the item number
    Loop,  // the loop table, which may hide the loops of absent expanders
    Rele,  // the relay table, which may hide the outputs of absent expanders
};

// One failed sub-check: what the error window says and where "Исправить" leads.
struct TCheckFailure {
    QString Check; // the page check, such as "Check_Mode"
    int Sub = 0;   // the sub-check's number within its page check
    QString Message;
    QString Recommendation;
    QString Page;    // object name of the tab sheet
    QString Control; // object name of the control to focus
    TRowMap Row_Map = TRowMap::None;
    qint32 Item = 0; // partition, loop, output, key or phone number of a table target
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

// The controls of the channel pages that the checks read: whether each server row is
// meant as an IP address, and whether the SIM 2 servers equal those of SIM 1.
struct TCheckFacts {
    std::array<bool, 6> GPRS_Server_IsIP{true, true, true, true, true, true};
    std::array<bool, 3> LAN_Server_IsIP{true, true, true};
    bool GPRS_Equal = false;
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

// A failure of a plain control.
TCheckFailure Failure(const QString& page, const QString& control, const QString& message,
                      const QString& recommendation);
// The same failure aimed at a table cell.
TCheckFailure At_Cell(TCheckFailure failure, TRowMap map, qint32 item, int col);
// The same failure offering the set-default button.
TCheckFailure With_Default(TCheckFailure failure, qint32 def,
                           std::function<bool(T_ComDevice_Config&, qint32)> store);

// Whether the current model has parameter id.
bool Model_Has(int id);

} // namespace Checks
