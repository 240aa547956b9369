/*
 * Shows the device's loops in a table: each row is mapped to a loop number, and that loop's type
 * sets the row's colour. On small transmitters it also limits which loop types the type column's
 * editor list offers, depending on the row being edited.
 */
#include "shleifsg.h"

#include "comdeviceconfig.h"
#include "editlb.h"
#include "paramschema.h"
#include "shleif.h"

using namespace u_DevCommand_Base;

namespace {

// Only the list editor of this column is narrowed.
constexpr int ColType = 1;

} // namespace

TShleifSG::TShleifSG(T_ComDevice_Config& config, QTableWidget& Template)
    : TCodedSG(config, Template), m_ownRows(TTableRows::Loops(config)) {
    setProperty("tag", 2);
}

TShleifSG::TShleifSG(T_ComDevice_Config& config, int colCount, int rowCount, QWidget* parent)
    : TCodedSG(config, colCount, rowCount, parent), m_ownRows(TTableRows::Loops(config)) {
    setProperty("tag", 2);
}

TColor Shleif_Row_Color(const T_ComDevice_Config& config, qint32 N) {
    if (N > Get_Shleif_Count() && config.Get_Shleif_Extender(N) == 0) return clWindow;
    return Shleif::Get_Back_Color(Shleif::Get_Row_By_Value(config.Get_Shleif_Type(N)));
}

TColor TShleifSG::Row_Back(int Row) const {
    return Shleif_Row_Color(Config, Shleif_Of_Row(Row));
}

bool Shleif_Type_Allowed_25_27(int ImageRow, int Row) {
    // For example, row 4 allows patrol, alarm KTS and unused; rows 1 to 3 allow only alarm KTS and
    // unused; row 5 allows nothing.
    if (Row < 1 || Row > 4) return false;
    if (ImageRow == Shleif::Row_Patrol) return Row == 4;
    return ImageRow == Shleif::Row_Alarm_KTS || ImageRow == Shleif::Row_Unused;
}

void TShleifSG::Prepare_Editor(int Flag, TPopupForm& EditorForm, int Row, int Col,
                               QString& PresetText) {
    TCodedSG::Prepare_Editor(Flag, EditorForm, Row, Col, PresetText);
    auto* list = qobject_cast<TEditLB*>(EditorForm.Editor());
    // Other columns, non-list editors and other devices keep the base editor as it is.
    if (Col != ColType || list == nullptr || !Is_Small_Transmitter()) return;
    // Every item in ascending order: setting one flag disables the unset ones before it.
    for (int k = 1; k <= Shleif::Get_Count(); ++k)
        list->Set_Item_Enabled(k - 1, Shleif_Type_Allowed_25_27(Shleif::Get_Row_By_Number(k), Row));
}
