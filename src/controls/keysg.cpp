/*
 * Draws and edits the key grid on top of TCodedSG. Finish_Look reworks only the code column: a
 * masked code shows asterisks or nothing, any other code splits into its significant part and a
 * tail of padding zeros drawn in Zero_Color. Prepare_Editor lets the base class set the editor up
 * first, then adjusts it by column: name length, preset code or target list. Row 0 is the header
 * and is left as the base class draws it.
 */
#include "keysg.h"

#include "comdeviceconfig.h"
#include "editclb.h"
#include "keys.h"
#include "maskededits.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "rele.h"

using namespace u_DevCommand_Base;

namespace {

constexpr int ColName = 1;
constexpr int ColCode = 3;
constexpr int ColTargets = 4;
constexpr qint32 PulseKeyType = 3; // a key that drives the relays in pulse mode
constexpr int RelePulseRow = 13;   // relay mode "ИМПУЛЬС"
constexpr TColor Zero_Color = 0x0000FF;

// A code of all zeros counts as no code when masked.
const QString Zero_Code = QStringLiteral("000000000000");
const QString Hidden_Code = QStringLiteral("************");

// The keys whose codes the device fixes always show them.
bool Code_Always_Shown(int Row) {
    return Key_Code_Is_Fixed(Row);
}

} // namespace

// Example: "123400000000" gives "1234"; a code of zeros alone gives an empty string.
QString Key_Code_Significant(const QString& code) {
    qsizetype end = code.size();
    while (end > 0 && code.at(end - 1) == u'0')
        --end;
    return code.left(end);
}

TColor TKeySG::Row_Back(int Row) const {
    // The row's colour comes from the Keys table row that matches the key's type value.
    return Keys::Get_Back_Color(Keys::Get_Row_By_Value(Config.Get_Key_Type(Row)));
}

bool TKeySG::Code_Hidden(int Row, bool Selected) const {
    // The selected cell always shows its code, so the user sees the one being edited; so do keys
    // whose codes the device fixes.
    return MaskCodes && !Selected && !Code_Always_Shown(Row);
}

void TKeySG::Finish_Look(TCellLook& look, int Col, int Row, bool Selected) const {
    if (Col != ColCode || Row < 1) return;
    look.Code_Font = true;
    const QString code = look.Text;
    if (Code_Hidden(Row, Selected)) {
        // An empty or all-zero code stays blank rather than turning to asterisks, so a masked grid
        // still tells unset keys apart.
        look.Text = code.isEmpty() || code == Zero_Code ? QString() : Hidden_Code;
        return;
    }
    look.Text = Key_Code_Significant(code);
    // Example: "123400000000" draws "1234" followed by the tail "00000000".
    look.Tail = code.mid(look.Text.size());
    look.Tail_Color = Zero_Color;
}

void TKeySG::Prepare_Editor(int Flag, TPopupForm& EditorForm, int Row, int Col,
                            QString& PresetText) {
    TCodedSG::Prepare_Editor(Flag, EditorForm, Row, Col, PresetText);
    QWidget* editor = EditorForm.Editor();
    if (auto* edit = qobject_cast<TMaskEdit*>(editor); edit && Col == ColName)
        TestLit::Set_Max_Length(edit, Config.Get_Key_Type(Row) != 0 ? 9 : 10);
    else if (edit && Col == ColCode)
        PresetText = Key_Code_Significant(Config.Get_Key_Code(Row));
    else if (auto* list = qobject_cast<TEditCLB*>(editor); list && Col == ColTargets)
        Fill_Targets(*list, Row);
}

void TKeySG::Fill_Targets(TEditCLB& list, int Row) const {
    list.clear();
    // A pulse key lists the relays, each enabled only when its type matches the pulse mode value;
    // any other key lists partitions, all enabled.
    if (Config.Get_Key_Type(Row) == PulseKeyType) {
        const qint32 pulse = Rele::Get_Value(RelePulseRow);
        for (qint32 i = 1; i <= Get_Rele_Last(); ++i) {
            list.addItem(QStringLiteral("Реле ") + QString::number(i));
            // List items count from 0 while relays and partitions count from 1.
            list.Set_Item_Enabled(static_cast<int>(i - 1), Config.Get_Rele_Type_All(i) == pulse);
        }
        return;
    }
    for (qint32 i = 1; i <= Get_Part_Count(); ++i) {
        list.addItem(QStringLiteral("Раздел ") + QString::number(i));
        list.Set_Item_Enabled(static_cast<int>(i - 1), true);
    }
}
