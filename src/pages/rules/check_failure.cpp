/*
 * Builds failure records step by step. Failure sets the message, the control and the control's
 * page. At_Cell and With_Default take a record by value and return it extended, so they chain
 * around Failure. Write_Default applies the record's own setter to the document.
 */
#include "check_failure.h"

#include "comdeviceconfig.h"

namespace Checks {

bool TCheckFailure::Write_Default(T_ComDevice_Config& doc) const {
    // Nothing is written unless both a default value and a setter are present.
    if (!Offers_Default()) return false;
    Store(doc, *Default);
    return true;
}

TLimits Limits_Of(const T_ComDevice_Config& doc,
                  qint32 (T_ComDevice_Config::*limit)(int which) const) {
    // The accessor is called with 0, 1 and 2, which fill Min, Def and Max in that order.
    return {(doc.*limit)(0), (doc.*limit)(1), (doc.*limit)(2)};
}

QString Range_Text(const QString& prefix, qint64 min, qint64 max, const QString& unit) {
    return prefix % QString::number(min) % QStringLiteral("..") % QString::number(max) % unit;
}

TCheckFailure Failure(TControl control, const QString& message, const QString& recommendation) {
    TCheckFailure failure;
    // A None control leaves Page empty.
    if (control.Id != TControlId::None) failure.Page = Control_Info(control.Id).Page;
    failure.Control = control;
    failure.Message = message;
    failure.Recommendation = recommendation;
    return failure;
}

TCheckFailure At_Cell(TCheckFailure failure, qint32 item, int col) {
    failure.Item = item;
    failure.Col = col;
    return failure;
}

TCheckFailure With_Default(TCheckFailure failure, qint32 def,
                           std::function<bool(T_ComDevice_Config&, qint32)> store) {
    failure.Default = def;
    failure.Store = std::move(store);
    return failure;
}

} // namespace Checks
