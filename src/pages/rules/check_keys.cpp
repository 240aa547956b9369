/*
 * Checks the key page. Each key has two sub-checks, a duplicate-code test and a test for a code
 * bound to nothing, and one last sub-check covers the crypto fob secret. Sub-check k = 2·(key−1)+1
 * tests duplicates and k + 1 tests binding. The number one past 2·count runs the secret check.
 * Codes compare through Same_Code, which ignores ASCII case, and blank or all-F codes are left out
 * of both the duplicate and the binding rules.
 */
#include "check_keys.h"

#include "analyz_write.h"
#include "check_pages.h"
#include "comdeviceconfig.h"
#include "modelfacts.h"
#include "paramschema.h"

#include <algorithm>
#include <array>

// The key page: duplicate codes, keys bound to nothing, the crypto fob secret.

namespace Checks {

namespace {

using Doc = T_ComDevice_Config;

constexpr qint32 PatrolType = 2;
constexpr qint32 PulseType = 3; // "Импульс": the key switches relays, not partitions
// The two sub-checks per key; Check_Keys_Count and Check_Keys both derive their numbering from it.
constexpr int KeySubChecks = 2;

constexpr int CodeCol = 3;
constexpr int PartsCol = 4;

// Only Latin a–z are folded, so hex codes compare without case while every other character
// compares exactly, with no Unicode case mapping.
QChar Ascii_Upper(QChar c) {
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
}

bool Is_Open_Code(QStringView code) {
    // Through Same_Code, "ffffffffffff" counts as open too.
    return Same_Code(code, u"FFFFFFFFFFFF");
}

bool Key_Is_Bound(const Doc& doc, qint32 key) {
    // A key is bound when any of its partition bits is set.
    return doc.Get_Key_Parts(key).any();
}

// A code the device fixes is no one's to change: a key of the user's that repeats it is
// reported instead, when its turn comes.
TCheckResult Code_Double(const Doc& doc, qint32 key) {
    // Suppose keys 2 and 5 share a code. Key 2's sub-check finds 5 and reports key 2. Since this
    // failure offers no default, the run stops there. If key 2's code is fixed by the device, key
    // 2 is skipped and key 5 is reported instead.
    if (Key_Code_Is_Fixed(key) || Check_Code_Double(doc, key) == 0) return std::nullopt;
    // The failure points at the code cell of the key being checked, not at the key it collides
    // with.
    return At_Cell(Failure({TControlId::SG_Keys},
                           QStringLiteral("Для двух или более пользователей заданы одинаковые коды "
                                          "управления"),
                           QStringLiteral("Следует удалить дублирующиеся коды управления")),
                   key, CodeCol);
}

QString Pulse_Advice() {
    return QStringLiteral(" Следует\r - удалить код управления\r - сменить режим кода "
                          "управления\r - или задать список управляемых реле\r   (для чего "
                          "необходимо одному из реле установить режим \"Импульс\")");
}

TCheckResult Check_Code_NoPart(const Doc& doc, qint32 key) {
    // Patrol keys, blank codes, open codes and keys with any partition need no binding.
    const qint32 type = doc.Get_Key_Type(key);
    const QString code = doc.Get_Key_Code(key);
    if (type == PatrolType || Is_Blank_Code(code) || Is_Open_Code(code) || Key_Is_Bound(doc, key))
        return std::nullopt;
    // Pulse keys get relay-worded messages, because such a key switches relays.
    const bool pulse = type == PulseType;
    // Where the device fixes the code, only the partitions are the user's to give.
    return At_Cell(
        Failure({TControlId::SG_Keys},
                pulse ? QStringLiteral(" К коду управления (с режимом \"Импульс\") не привязано "
                                       "ни одного реле")
                      : QStringLiteral(" К коду управления не привязано ни одного раздела"),
                pulse ? Pulse_Advice()
                      : QStringLiteral(" Следует удалить код управления или указать управляемые "
                                       "разделы")),
        key, Key_Code_Is_Fixed(key) ? PartsCol : CodeCol);
}

TCheckResult Check_CryCode(const Doc& doc) {
    // A crypto mode of 0 or below skips the check. Only the first secret is compared with the
    // factory values.
    if (doc.Get_Key_CryMode() <= 0 || !Is_Factory_CryCode(doc.Get_Key_CryCode(1)))
        return std::nullopt;
    return Failure({TControlId::ME_KEY_CryCode},
                   QStringLiteral(" Секретный ключ для криптозащищенных брелков DS1961 имеет "
                                  "значение \"по-умолчанию\""),
                   QStringLiteral(" Измените значение секретного кода на рабочее (случайное "
                                  "чиcло, отличное от \"заводского\")"));
}

} // namespace

bool Same_Code(QStringView a, QStringView b) {
    // The four-iterator std::equal also requires equal lengths, so codes of different length never
    // match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](QChar x, QChar y) { return Ascii_Upper(x) == Ascii_Upper(y); });
}

bool Is_Blank_Code(QStringView code) {
    // These compare exactly; unlike Same_Code, no case folding is applied.
    return code.isEmpty() || code == u"000000000000" || code == u"************";
}

qint32 Check_Code_Double(const Doc& doc, qint32 index, const QString& code) {
    // Index 0 tests the given code against every key. With index > 0 the code is read from the
    // document and the argument is ignored.
    const QString candidate = index > 0 ? doc.Get_Key_Code(index) : code;
    if (Is_Blank_Code(candidate) || Is_Open_Code(candidate)) return 0;
    const qint32 keys = u_DevCommand_Base::Get_Key_Count();
    for (qint32 j = 1; j <= keys; ++j) {
        // The key itself is skipped. No key has number 0, so with index 0 nothing is skipped.
        if (j == index) continue;
        const QString other = doc.Get_Key_Code(j);
        // Returns the lowest-numbered other key that matches.
        if (!Is_Blank_Code(other) && Same_Code(other, candidate)) return j;
    }
    return 0;
}

bool Is_Factory_CryCode(const QString& secret) {
    static const std::array<QString, 2> Factory = {QStringLiteral("5E19-C0A7-3B62-D84F"),
                                                   QStringLiteral("A2D6-4F3B-91C8-E075")};
    QString normal = secret;
    // Formatting works on a copy, so the caller's string is left unchanged. The comparison below
    // still ignores case.
    Analyz::Format_By_CharSet(normal, Analyz::CharSet_Hex, u'-', true, -16, 4, u'0');
    return std::any_of(Factory.begin(), Factory.end(),
                       [&normal](const QString& f) { return Same_Code(normal, f); });
}

int Check_Keys_Count(const Doc&) {
    // Example: with 16 keys this gives 33, where numbers 1..32 cover the keys and 33 is the secret
    // check.
    return KeySubChecks * u_DevCommand_Base::Get_Key_Count() + 1;
}

TCheckResult Check_Keys(const Doc& doc, const TCheckFacts&, int k) {
    if (k < 1) return std::nullopt;
    // Example: k = 4 gives key 2 and (k−1) % 2 = 1, so the binding test runs. With 16 keys, k = 33
    // gives key 17, which is past the count, so the secret check runs.
    const qint32 key = (k - 1) / KeySubChecks + 1;
    if (key > u_DevCommand_Base::Get_Key_Count()) return Check_CryCode(doc);
    if ((k - 1) % KeySubChecks == 0) return Code_Double(doc, key);
    // When the model has no key partitions, the binding sub-checks always pass.
    return Model_Has(ParamId::Key_Parts) ? Check_Code_NoPart(doc, key) : std::nullopt;
}

} // namespace Checks
