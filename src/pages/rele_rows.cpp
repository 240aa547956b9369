/*
 * Moves one output's settings between the device configuration document and the rows of the Reles
 * and Oks tables. Row_Cells turns an output's mode, delay and partitions into display texts and an
 * editor kind. Each Save_ function writes one edited cell back and reports whether the document
 * changed. Saving a mode also adjusts the other fields for that mode: delays are forced or seeded,
 * partition sets are cleared or trimmed, and a relay leaving pulse mode is dropped from pulse
 * keys. Mode values are converted to and from image rows through row lookups.
 */
#include "rele_rows.h"

#include "comdeviceconfig.h"
#include "key_rows.h"
#include "keys.h"
#include "modelfacts.h"
#include "ok.h"
#include "paramschema.h"
#include "rele.h"

#include <algorithm>

using namespace u_DevCommand_Base;

namespace {

// SMS and lock modes carry no delay, so their time cell is neither shown nor kept.
bool Without_Time(int imageRow) {
    return imageRow == Reles::RowSms || imageRow == Reles::RowLock;
}

// The members 1..partition count of a set; none becomes partition 1, and an output that
// takes one partition keeps only the lowest.
TSet256 Fit_Parts(const TSet256& stored, bool single) {
    TSet256 parts;
    // The count is capped at 255 because TSet256 holds bits 0..255. Bit 0 and members above the
    // count are dropped.
    const qint32 count = std::min<qint32>(Get_Part_Count(), 255);
    for (qint32 p = 1; p <= count; ++p) {
        if (!stored.test(static_cast<std::size_t>(p))) continue;
        parts.set(static_cast<std::size_t>(p));
        if (single) break;
    }
    // Stored {3,5} gives {3,5}, or {3} when single; an empty set or one with only out-of-range
    // members gives {1}.
    if (parts.none()) parts.set(1);
    return parts;
}

// Leaving pulse mode: output N leaves the relay lists of the pulse keys.
void Drop_From_Pulse_Keys(T_ComDevice_Config& doc, qint32 N, std::vector<qint32>* changed) {
    const qint32 pulse = Keys::Get_Value(KeyRows::RowPulse);
    for (qint32 k = 1; k <= Get_Key_Count(); ++k) {
        TSet256 relays = doc.Get_Key_Parts(k);
        // Only keys of the pulse type are touched, and an N outside 1..255 matches no bit, so
        // nothing changes.
        if (doc.Get_Key_Type(k) != pulse || N < 1 || N > 255 ||
            !relays.test(static_cast<std::size_t>(N)))
            continue;
        relays.reset(static_cast<std::size_t>(N));
        doc.Set_Key_Parts(k, relays);
        // Each key number whose relay list lost N is reported, so the caller can refresh those
        // keys.
        if (changed) changed->push_back(k);
    }
}

std::vector<int> Offered_Rows(int count, quint8 (*byNumber)(int)) {
    std::vector<int> rows;
    // Mode numbers 1..count become image rows in mode order; a count of 0 or less gives an empty
    // list.
    for (int k = 1; k <= count; ++k)
        rows.push_back(byNumber(k));
    return rows;
}

} // namespace

namespace Reles {

QString Label(const T_ComDevice_Config& doc, qint32 N) {
    const QString number = QString::number(N);
    if (N <= Get_Rele_Count()) return number;
    const qint32 slot = doc.Get_Rele_Extender(N);
    // Outputs past the built-in relay count sit on expanders. Slot 0 marks an unbound output,
    // shown as "N(---)"; N 9 on slot 2, output 3 shows "9(2-3)".
    if (slot == 0) return number + QStringLiteral("(---)");
    return number + u'(' + QString::number(slot) + u'-' +
           QString::number(doc.Get_Rele_Extender_Output(N)) + u')';
}

int Mode_Row(const T_ComDevice_Config& doc, qint32 N) {
    return Rele::Get_Row_By_Value(doc.Get_Rele_Type_All(N));
}

bool Has_Parts() {
    return Model_Has(ParamId::Rele_Parts) && Get_Part_Count() > 0;
}

TRow Row_Cells(const T_ComDevice_Config& doc, qint32 N) {
    const int mode = Mode_Row(doc, N);
    TRow row;
    row.Label = Label(doc, N);
    // The mode the file holds, on an output bound to no expander too: its list opens on it.
    row.Type = {Rele::Get_Text(mode), true};
    if (!Without_Time(mode)) row.Time = {QString::number(doc.Get_Rele_Delay_All(N)), true};
    // SMS and pulse outputs have no partitions cell. Among the rest, a lock takes a single
    // partition and other modes take a set, and only where the model has partitions.
    if (mode == RowSms || mode == RowPulse) return row;
    row.Parts = T_ComDevice_Config::Parts_To_Str(doc.Get_Rele_Parts_All(N));
    if (Has_Parts())
        row.Parts_Editor = mode == RowLock ? TPartsEditor::Single : TPartsEditor::Check;
    return row;
}

std::vector<int> Type_Rows() {
    std::vector<int> rows = Offered_Rows(Rele::Get_Count(), Rele::Get_Row_By_Number);
    if (Model_Has(ParamId::ExtKbd_Mode)) return rows;
    // Without ExtKbd_Mode, pulse and Asupt modes are not offered, and Save_Type refuses them.
    std::erase_if(rows, [](int row) { return row == RowPulse || row == RowAsupt; });
    return rows;
}

QString Header_Label() {
    return Has_Expanders() ? QStringLiteral("№(Р-Р)") : QStringLiteral("№");
}

QString Header_Time() {
    return Is_IP_Panel() ? QStringLiteral("Работа/задержка(сек.)")
                         : QStringLiteral("Время работы(сек.)");
}

bool Save_Type(T_ComDevice_Config& doc, qint32 N, int imageRow, std::vector<qint32>* Changed_Keys) {
    // Row 0 is no mode on most models, but the nameless first mode of the 18 kHz panels.
    const std::vector<int> offered = Type_Rows();
    // A row outside the offered list writes nothing and reports no change.
    if (std::ranges::find(offered, imageRow) == offered.end()) return false;
    // The old mode is read before the type is written, so leaving pulse mode can still be
    // detected.
    const int old = Mode_Row(doc, N);
    bool changed = doc.Set_Rele_Type_All(N, Rele::Get_Value(imageRow));
    if (old == RowPulse && imageRow != RowPulse) Drop_From_Pulse_Keys(doc, N, Changed_Keys);
    if (Without_Time(imageRow))
        changed |= doc.Set_Rele_Delay_All(N, doc.Get_Rele_Delay_Limit(1));
    else if (doc.Get_Rele_Delay_All(N) == 0)
        changed |= doc.Set_Rele_Delay_All(N, doc.Get_Rele_Delay_All_Limit(1));
    if (!Has_Parts()) return changed;
    if (imageRow == RowSms || imageRow == RowPulse)
        return doc.Set_Rele_Parts_All(N, TSet256()) || changed;
    // A lock keeps only its lowest partition, and other modes keep the valid members of their set.
    return doc.Set_Rele_Parts_All(N, Fit_Parts(doc.Get_Rele_Parts_All(N), imageRow == RowLock)) ||
           changed;
}

bool Save_Delay(T_ComDevice_Config& doc, qint32 N, qint32 seconds) {
    // A timeless mode always stores 0, whatever was typed.
    return doc.Set_Rele_Delay_All(N, Without_Time(Mode_Row(doc, N)) ? 0 : seconds);
}

bool Save_Parts(T_ComDevice_Config& doc, qint32 N, const TSet256& parts) {
    // Without partitions on the model, the set is not written and the result is false.
    return Has_Parts() && doc.Set_Rele_Parts_All(N, parts);
}

} // namespace Reles

namespace Oks {

namespace {

int Mode_Row(const T_ComDevice_Config& doc, qint32 N) {
    return OK::Get_Row_By_Value(doc.Get_OK_Type(N));
}

bool Single_Part(int imageRow) {
    return imageRow == RowIndicator || imageRow == RowLock;
}

} // namespace

Reles::TRow Row_Cells(const T_ComDevice_Config& doc, qint32 N) {
    const int mode = Mode_Row(doc, N);
    Reles::TRow row;
    row.Label = QString::number(N);
    row.Type = {doc.Get_OK_Type_Text(N), true};
    if (mode != RowIndicator) row.Time = {QString::number(doc.Get_OK_Delay(N)), true};
    // An output bound to nothing shows partition 1, which a save of its mode would store.
    const TSet256 parts = doc.Get_OK_Parts(N);
    row.Parts = parts.any() ? T_ComDevice_Config::Parts_To_Str(parts) : QStringLiteral("1");
    row.Parts_Editor = Single_Part(mode) ? Reles::TPartsEditor::Single : Reles::TPartsEditor::Check;
    return row;
}

std::vector<int> Type_Rows() {
    return Offered_Rows(OK::Get_Count(), OK::Get_Row_By_Number);
}

bool Save_Type(T_ComDevice_Config& doc, qint32 N, int imageRow) {
    // Image rows 0 and below are refused before anything is written.
    if (imageRow <= 0) return false;
    bool changed = doc.Set_OK_Type(N, OK::Get_Value(imageRow));
    if (imageRow == RowIndicator)
        changed |= doc.Set_OK_Delay(N, 0);
    else if (doc.Get_OK_Delay(N) == 0)
        changed |= doc.Set_OK_Delay(N, doc.Get_OK_Delay_Limit(1));
    // Fit_Parts ensures the output ends with at least partition 1, which matches what Row_Cells
    // shows for an empty set.
    return doc.Set_OK_Parts(N, Fit_Parts(doc.Get_OK_Parts(N), Single_Part(imageRow))) || changed;
}

bool Save_Delay(T_ComDevice_Config& doc, qint32 N, qint32 seconds) {
    return doc.Set_OK_Delay(N, seconds);
}

bool Save_Parts(T_ComDevice_Config& doc, qint32 N, const TSet256& parts) {
    return Model_Has(ParamId::OK_Parts) && doc.Set_OK_Parts(N, parts);
}

} // namespace Oks
