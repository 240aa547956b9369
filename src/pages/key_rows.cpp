/*
 * Builds the key table's cells from the document and writes edited cells back, normalising codes
 * and the crypto fob secret along the way. Row_Cells and Right_Rows decide what a row offers for
 * the current model. Each Save_* answers whether the document changed, except Save_Code, which
 * answers the number of a key already holding the code. The Secret_* functions move the secret
 * between the edit's form and the stored form.
 */
#include "key_rows.h"

#include "analyz_write.h"
#include "check_keys.h"
#include "comdeviceconfig.h"
#include "keys.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "rele.h"
#include "rele_rows.h"

using namespace u_DevCommand_Base;

namespace {

constexpr int ServiceRow = 6;
constexpr qsizetype CodeLength = 12;
constexpr qsizetype SecretLength = 16;
constexpr int FixedKeys = 10;

// With alarm-button keys, only keys 1..10 carry the fixed right; any other N keeps an editable
// right.
bool Fixed_Right(qint32 N) {
    return Has_Alarm_Button_Keys() && N >= 1 && N <= FixedKeys;
}

bool Is_Hex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

QChar Ascii_Upper(QChar c) {
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
}

} // namespace

namespace KeyRows {

TRow Row_Cells(const T_ComDevice_Config& doc, qint32 N) {
    TRow row;
    row.Name = {doc.Get_Key_Name(N), true};
    if (Fixed_Right(N))
        row.Right = {QStringLiteral("Тревога КТС"), false};
    else
        row.Right = {Keys::Get_Short_Name(Keys::Get_Row_By_Value(doc.Get_Key_Type(N))), true};
    if (!Key_Code_Is_Fixed(N)) row.Code = {doc.Get_Key_Code(N), true};
    if (Model_Has(ParamId::Key_Parts))
        row.Parts = {T_ComDevice_Config::Parts_To_Str(doc.Get_Key_Parts(N)), true};
    return row;
}

std::vector<int> Right_Rows() {
    std::vector<int> rows;
    const bool all = Model_Has(ParamId::ExtKbd_Mode);
    for (int k = 1; k <= Keys::Get_Count(); ++k) {
        const int row = Keys::Get_Row_By_Number(k);
        // Rows come in key-number order; without the keyboard mode the pulse and service rows are
        // skipped.
        if (all || (row != RowPulse && row != ServiceRow)) rows.push_back(row);
    }
    return rows;
}

QString Header_Parts() {
    return Is_IP_Panel() ? QStringLiteral("Разделы/Реле") : QStringLiteral("Разделы");
}

QString Normal_Code(const QString& code) {
    if (code.isEmpty()) return code;
    if (code.contains(u'*')) return QString(CodeLength, u'*');
    QString upper;
    upper.reserve(CodeLength);
    for (const QChar c : code)
        upper += Ascii_Upper(c);
    // Padding goes on the right, so "1a" becomes "1A0000000000"; a code longer than twelve is kept
    // whole.
    if (upper.size() < CodeLength) upper += QString(CodeLength - upper.size(), u'0');
    return upper;
}

qint32 Save_Code(T_ComDevice_Config& doc, qint32 N, const QString& code) {
    const QString normal = Normal_Code(code);
    const qint32 other = Checks::Check_Code_Double(doc, 0, normal);
    // Only a holder other than N blocks the store; a match on N itself lets the code through
    // unchanged in ownership.
    if (other != 0 && other != N) return other;
    doc.Set_Key_Code(N, normal);
    return 0;
}

bool Save_Name(T_ComDevice_Config& doc, qint32 N, const QString& name) {
    return doc.Set_Key_Name(N, name);
}

bool Save_Type(T_ComDevice_Config& doc, qint32 N, qint32 right) {
    bool changed = doc.Set_Key_Type(N, right);
    if (right != Keys::Get_Value(RowPulse)) return changed;
    const TSet256 held = doc.Get_Key_Parts(N);
    const qint32 pulse = Rele::Get_Value(Reles::RowPulse);
    TSet256 relays;
    // Bit r stands for relay r, so r stops at 255, the last bit of the set. The rebuilt list keeps
    // the held relays whose type is pulse, and a changed list counts as a change even when the
    // right stayed the same.
    for (qint32 r = 1; r <= std::min<qint32>(Get_Rele_Last(), 255); ++r) {
        const auto bit = static_cast<std::size_t>(r);
        if (held.test(bit) && doc.Get_Rele_Type_All(r) == pulse) relays.set(bit);
    }
    return doc.Set_Key_Parts(N, relays) || changed;
}

bool Save_Parts(T_ComDevice_Config& doc, qint32 N, const TSet256& parts) {
    return Model_Has(ParamId::Key_Parts) && doc.Set_Key_Parts(N, parts);
}

std::vector<qint32> Clear_Parts(T_ComDevice_Config& doc, const TSet256& parts) {
    std::vector<qint32> changed;
    if (!Model_Has(ParamId::Key_Parts)) return changed;
    // A pulse key's list holds relays, not partitions: clearing partition N must not take
    // relay N from it.
    const qint32 pulse = Keys::Get_Value(RowPulse);
    for (qint32 k = 1; k <= Get_Key_Count(); ++k) {
        if (doc.Get_Key_Type(k) == pulse) continue;
        if (doc.Set_Key_Parts(k, doc.Get_Key_Parts(k) & ~parts)) changed.push_back(k);
    }
    return changed;
}

QString Secret_Text(const QString& Raw) {
    QString text;
    for (qsizetype i = 0; i < SecretLength; ++i) {
        // Example: raw "ab" gives "AB00-0000-0000-0000". Blanks and non-hex characters read as
        // "0", and a dash goes before positions 4, 8 and 12.
        if (i > 0 && i % 4 == 0) text += u'-';
        const QChar c = i < Raw.size() ? Raw.at(i) : QChar(u' ');
        text += Is_Hex(c) ? Ascii_Upper(c) : QChar(u'0');
    }
    return text;
}

QString Secret_Digits(const QString& Raw) {
    return Secret_Text(Raw).remove(u'-');
}

QString Secret_Display(const QString& Stored) {
    QString text = Stored;
    Analyz::Format_By_CharSet(text, Analyz::CharSet_Hex, u'-', true, -SecretLength, 4, u'0');
    return text;
}

} // namespace KeyRows
