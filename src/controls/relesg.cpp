/*
 * Colours relay and control-output rows from their mode. Each call maps the table row to an output
 * number, maps that output's stored type to a row of the Rele or OK table, and maps that row to a
 * background or font colour.
 */
#include "relesg.h"

#include "comdeviceconfig.h"
#include "ok.h"
#include "rele.h"

namespace {

int Rele_Mode_Row(const T_ComDevice_Config& config, qint32 N) {
    return Rele::Get_Row_By_Value(config.Get_Rele_Type_All(N));
}

int OK_Mode_Row(const T_ComDevice_Config& config, qint32 N) {
    return OK::Get_Row_By_Value(config.Get_OK_Type(N));
}

} // namespace

TReleSG::TReleSG(T_ComDevice_Config& config, QTableWidget& Template)
    : TCodedSG(config, Template), m_ownRows(TTableRows::Reles(config)) {}

TReleSG::TReleSG(T_ComDevice_Config& config, int colCount, int rowCount, QWidget* parent)
    : TCodedSG(config, colCount, rowCount, parent), m_ownRows(TTableRows::Reles(config)) {}

TColor TReleSG::Row_Back(int Row) const {
    // Here the row map comes first, so with expanders a table row and its output number can
    // differ; TOkSG uses the row as the output.
    return Rele::Get_Back_Color(Rele_Mode_Row(Config, Rele_Of_Row(Row)));
}

TColor TReleSG::Row_Font(int Row) const {
    return Rele::Get_Font_Color(Rele_Mode_Row(Config, Rele_Of_Row(Row)));
}

TColor TOkSG::Row_Back(int Row) const {
    return OK::Get_Back_Color(OK_Mode_Row(Config, Row));
}

TColor TOkSG::Row_Font(int Row) const {
    return OK::Get_Font_Color(OK_Mode_Row(Config, Row));
}
