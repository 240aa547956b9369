#include "check_pages.h"

#include "comdeviceconfig.h"
#include "paramschema.h"
#include "shleif.h"

// The partitions page (one exit delay per partition) and the loops page.

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;
using namespace u_DevCommand_Base;

constexpr int LoopSubChecks = 3;

const QString LoopPage = QStringLiteral("Tab_Shleifs");
const QString LoopTable = QStringLiteral("SG_Shleifs");

quint8 Type_Row(const Doc& doc, qint32 loop) {
    return Shleif::Get_Row_By_Value(doc.Get_Shleif_Type(loop));
}

bool Is_Control_Loop(const Doc& doc, qint32 loop) {
    return Type_Row(doc, loop) == Shleif::Row_Control;
}

TCheckResult Check_Shleif_Delay(const Doc& doc, qint32 loop) {
    const quint8 row = Type_Row(doc, loop);
    if (row != Shleif::Row_Delayed && row != Shleif::Row_Fixed_Delay) return std::nullopt;
    const TLimits l = Limits_Of(doc, &Doc::Get_Shleif_Delay_Limit);
    const qint64 shownMin = qint64{l.Min} + 1;
    if (!l.Outside(doc.Get_Shleif_Delay(loop), shownMin)) return std::nullopt;
    return With_Default(
        At_Cell(
            Failure(LoopPage, LoopTable,
                    QStringLiteral("Недопустимая величина времени задержки сработки по шлейфу."),
                    Range_Text(QStringLiteral("Задержка сработки по шлейфу может быть задана в "
                                              "диапазоне "),
                               shownMin, l.Max, QStringLiteral(" секунд"))),
            loop, 2),
        l.Def, [loop](Doc& d, qint32 v) { return d.Set_Shleif_Delay(loop, v); });
}

// The first control loop of a partition that has more than one is reported.
TCheckResult Check_Shleif_Rule(const Doc& doc, qint32 loop) {
    if (!Is_Control_Loop(doc, loop)) return std::nullopt;
    const qint32 part = doc.Get_Shleif_Part(loop);
    const qint32 last = Get_Shleif_Last();
    bool twice = false;
    for (qint32 j = loop + 1; j <= last && !twice; ++j)
        twice = Is_Control_Loop(doc, j) && doc.Get_Shleif_Part(j) == part;
    if (!twice) return std::nullopt;
    const bool withParts = Has_Loop_Parts();
    return At_Cell(
        Failure(LoopPage, LoopTable,
                withParts ? QStringLiteral("Для раздела задано больше одного управляющего шлейфа.")
                          : QStringLiteral("Задано больше одного управляющего шлейфа."),
                withParts ? QStringLiteral("Измените тип шлейфа или номер закрепленного раздела")
                          : QStringLiteral("Измените тип шлейфа")),
        loop, 1);
}

// Arming keys, duress and alarm reset keys (type codes 0 and 1) control their partitions.
bool Key_Controls_Part(const Doc& doc, qint32 part) {
    if (part < 1 || part >= static_cast<qint32>(TSet256().size())) return false;
    const qint32 keys = Get_Key_Count();
    for (qint32 i = 1; i <= keys; ++i) {
        if (doc.Get_Key_Type(i) < 2 && doc.Get_Key_Parts(i).test(static_cast<std::size_t>(part)))
            return true;
    }
    return false;
}

TCheckResult Check_Shleif_Key(const Doc& doc, qint32 loop) {
    if (!Is_Control_Loop(doc, loop) || !Key_Controls_Part(doc, doc.Get_Shleif_Part(loop)))
        return std::nullopt;
    return At_Cell(
        Failure(LoopPage, LoopTable,
                QStringLiteral("Для управления разделом задан ключ и управляющий шлейф."),
                QStringLiteral("Одновременное управление разделом при помощи шлейфа и ключа "
                               "недопустимо")),
        loop, 1);
}

// Both limits read 0 when the model keeps one exit delay per partition: then it passes.
TCheckResult Check_Shleif_ExitDelay(const Doc& doc) {
    const TLimits l = Limits_Of(doc, &Doc::Get_Shleif_ExitDelay_Limit);
    if (!l.Outside(doc.Get_Shleif_ExitDelay())) return std::nullopt;
    return With_Default(
        Failure(LoopPage, QStringLiteral("E_Shleif_ExitDelay"),
                QStringLiteral("Недопустимая величина времени на выход."),
                Range_Text(QStringLiteral("Время на выход может быть задано в диапазоне "), l.Min,
                           l.Max, QStringLiteral(" секунд"))),
        l.Def, [](Doc& d, qint32 v) { return d.Set_Shleif_ExitDelay(v); });
}

} // namespace

int Check_Parts_Count(const Doc&) {
    return Get_Part_Count();
}

TCheckResult Check_Parts(const Doc& doc, const TCheckFacts&, int part) {
    const TLimits l = Limits_Of(doc, &Doc::Get_Part_Delay_Limit);
    if (!l.Outside(doc.Get_Part_Delay(part))) return std::nullopt;
    return With_Default(
        At_Cell(Failure(QStringLiteral("Tab_Parts"), QStringLiteral("SG_Parts"),
                        QStringLiteral("Недопустимая величина времени выхода для раздела."),
                        Range_Text(QStringLiteral("Задержка времени выхода может быть задана в "
                                                  "диапазоне "),
                                   l.Min, l.Max, QStringLiteral(" секунд"))),
                part, 1),
        l.Def, [part](Doc& d, qint32 v) { return d.Set_Part_Delay(part, v); });
}

int Check_Shleifs_Count(const Doc&) {
    return LoopSubChecks * Get_Shleif_Last() + 1;
}

TCheckResult Check_Shleifs(const Doc& doc, const TCheckFacts&, int k) {
    if (k < 1) return std::nullopt;
    const qint32 loop = (k - 1) / LoopSubChecks + 1;
    if (loop > Get_Shleif_Last()) return Check_Shleif_ExitDelay(doc);
    switch ((k - 1) % LoopSubChecks) {
    case 0:
        return Check_Shleif_Delay(doc, loop);
    case 1:
        return Check_Shleif_Rule(doc, loop);
    default:
        return Check_Shleif_Key(doc, loop);
    }
}

} // namespace Checks
