#pragma once

#include "printengine.h"

#include <initializer_list>

// Small builders the section files share.
namespace PrintForm::Build {

inline RCell Plain(int width, const QString& text) {
    return {static_cast<quint8>(width), text, 0};
}
inline RCell Bold(int width, const QString& text) {
    return {static_cast<quint8>(width), text, fsBold};
}
// A title row of one bold cell.
inline void Title(RTable& table, int width, const QString& text) {
    Print_AddCell(table, width, text, fsBold, true);
}
inline void Row(RTable& table, std::initializer_list<RCell> cells) {
    table.emplace_back(cells);
}
// A row of column names, all bold.
inline void Header(RTable& table, std::initializer_list<std::pair<int, QString>> columns) {
    table.emplace_back();
    for (const auto& [width, text] : columns)
        table.back().push_back(Bold(width, text));
}
// Label plain, value bold: the usual data row of two columns.
inline void Pair(RTable& table, int labelWidth, const QString& label, int valueWidth,
                 const QString& value) {
    Row(table, {Plain(labelWidth, label), Bold(valueWidth, value)});
}
inline QString Num(qint64 value) {
    return QString::number(value);
}
inline QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

} // namespace PrintForm::Build
