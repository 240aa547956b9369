/*
 * Table-driven tests of the page checks. Each TCase builds a clean document for one model, applies
 * one setup that breaks a single rule, and expects Check_All to stop at that rule. The expected
 * stop is given by check name and sub-check number, exact message and recommendation, control
 * name, grid row and column, and an optional stored default. The Passing table applies edge-case
 * setups that must run without a single question. The remaining slots call Check_Indic,
 * Check_Shleifs and Check_Rele directly with a sub-check number, so each pins down one rule's
 * bounds, its use of TCheckFacts, or how it writes a default.
 */
#include "check_driver.h"
#include "check_pages.h"
#include "checkscript.h"
#include "docfixture.h"
#include "paramschema.h"

#include <QTest>

#include <limits>

using namespace Checks;
using namespace DocFixture;
using Doc = T_ComDevice_Config;

namespace {

using TSetup = void (*)(Doc&);

// One document per rule family and the first failure it must give.
struct TCase {
    // Row name in the data table; Add_Case_Rows takes it through the getter given in
    // firstFailure_data.
    const char* Name;
    // Model passed to Make_Clean before Setup runs. It decides which pages and rules apply: the
    // same short password gives different texts on models 7 and 12.
    quint8 Model;
    // Runs on an already clean document, so the failure it causes is the only one in the run.
    TSetup Setup;
    // Name of the page check expected to fail, in the same form as the names Check_All reports,
    // such as "Check_Mode".
    const char* Check;
    // Sub-check number within that page. It need not follow the page's own order: the common exit
    // delay is sub 49 of Check_Shleifs.
    int Sub;
    // Compared character for character. Leading blanks and the \r breaks in the key texts are part
    // of what the rule must produce.
    QString Message;
    QString Recommendation;
    // Expected Control_Name of the control the failure points at: a grid such as "SG_Parts" or a
    // single edit such as "E_Indic_Sirena".
    const char* Control;
    // Grid row of the failing entry, such as partition 3 or loop 5. It is 0 when Control is a
    // single edit.
    qint32 Item;
    // Grid column within that row, also 0 for single edits. For example, the loop delay cases
    // report column 2 and the control-loop cases column 1.
    int Col;
    // std::nullopt for failures with no value to store, such as duplicate codes, a missing phone
    // number or a bad password.
    std::optional<qint32> Default; // set-default offered, with this value
};

// Turns a loop into a control loop bound to a partition. Passing part 0 is how the case for model
// 2, which has no partitions, builds two control loops.
void Control_Loop(Doc& d, qint32 loop, qint32 part) {
    d.Set_Shleif_Type(loop, 15); // "УПРАВЛЕНИЕ"
    // The rules compare these partition numbers: two control loops on partition 2 fail, while
    // loops on partitions 1 and 2 pass.
    d.Set_Shleif_Part(loop, part);
}

// Reads the literal as UTF-8, so the Cyrillic expected texts compare equal to the QStrings the
// checks return.
QString S(const char* text) {
    return QString::fromUtf8(text);
}

// Shared by the SMS, SMS-by-key and call cases, which all report a missing number with the same
// two texts.
const QString NoNumber = S("Не заданы номера для задействованных телефонов.");
const QString NoNumberAdvice = S("Необходимо задать номера для используемых телефонов");

// clang-format off
const std::vector<TCase>& Cases() {
    // Built once as a function-local static. firstFailure looks a case up by the row index given
    // to Add_Case_Rows, so a row index and its entry here must refer to the same case.
    static const std::vector<TCase> cases = {
        {"mode: attempts above max", 7, [](Doc& d) { d.Set_CountConect(21); },
         "Check_Mode", 1,
         S("Недопустимое число неудачных попыток связи перед переключением на другую SIM-карту"),
         S("Число попыток переключения должно находится в диапазоне 1..20"),
         "E_Mode_SIM_CountConect", 0, 0, 3},
        {"mode: saturated attempts", 7,
         [](Doc& d) { d.Set_CountConect(std::numeric_limits<qint32>::max()); },
         "Check_Mode", 1,
         S("Недопустимое число неудачных попыток связи перед переключением на другую SIM-карту"),
         S("Число попыток переключения должно находится в диапазоне 1..20"),
         "E_Mode_SIM_CountConect", 0, 0, 3},
        {"mode: reserve SIM delay 0", 7, [](Doc& d) { d.Set_SIM_Mode(2); d.Set_SIM_Delay(0); },
         "Check_Mode", 2,
         S("Недопустимая величина задержки перед переключением на основную SIM-карту."),
         S("Величина задержки должна находится в диапазоне 1..120 минут"),
         "E_Mode_SIMDelay", 0, 0, 15},
        {"indic: duty period 49", 7, [](Doc& d) { d.Set_Indic_DutyDelay(49); },
         "Check_Indic", 1,
         S("Недопустимая величина периода формирования сообщений \"Дежурный режим\""),
         S("Период формирования сообщений должен находится в диапазоне 1..48 часов"),
         "E_Indic_DutyDelay", 0, 0, 24},
        {"indic: external indicator 0", 7, [](Doc& d) { d.Set_Indic_ExtIndic(0); },
         "Check_Indic", 2,
         S("Недопустимая величина времени работы выносного индикатора"),
         S("Время работы выносного индикатора должно находится в диапазоне 1..999сек."),
         "E_Indic_ExtIndic", 0, 0, 90},
        {"indic: siren 1000", 7, [](Doc& d) { d.Set_Indic_Sirena(1000); },
         "Check_Indic", 3,
         S("Недопустимая величина времени работы сирены"),
         S("Время работы сирены должно находится в диапазоне 0..999сек."),
         "E_Indic_Sirena", 0, 0, 90},
        {"parts: exit delay of partition 3", 10, [](Doc& d) { d.Set_Part_Delay(3, 0); },
         "Check_Parts", 3,
         S("Недопустимая величина времени выхода для раздела."),
         S("Задержка времени выхода может быть задана в диапазоне 1..180 секунд"),
         "SG_Parts", 3, 1, 90},
        {"loops: delayed loop with delay 0", 7,
         [](Doc& d) { d.Set_Shleif_Type(2, 1); d.Set_Shleif_Delay(2, 0); },
         "Check_Shleifs", 4,
         S("Недопустимая величина времени задержки сработки по шлейфу."),
         S("Задержка сработки по шлейфу может быть задана в диапазоне 1..180 секунд"),
         "SG_Shleifs", 2, 2, 90},
        {"loops: fixed-delay loop above max", 7,
         [](Doc& d) { d.Set_Shleif_Type(5, 16); d.Set_Shleif_Delay(5, 181); },
         "Check_Shleifs", 13,
         S("Недопустимая величина времени задержки сработки по шлейфу."),
         S("Задержка сработки по шлейфу может быть задана в диапазоне 1..180 секунд"),
         "SG_Shleifs", 5, 2, 90},
        {"loops: two control loops of partition 2", 7,
         [](Doc& d) { Control_Loop(d, 3, 2); Control_Loop(d, 7, 2); },
         "Check_Shleifs", 8,
         S("Для раздела задано больше одного управляющего шлейфа."),
         S("Измените тип шлейфа или номер закрепленного раздела"),
         "SG_Shleifs", 3, 1, std::nullopt},
        {"loops: two control loops, no partitions", 2,
         [](Doc& d) { Control_Loop(d, 1, 0); Control_Loop(d, 4, 0); },
         "Check_Shleifs", 2,
         S("Задано больше одного управляющего шлейфа."),
         S("Измените тип шлейфа"),
         "SG_Shleifs", 1, 1, std::nullopt},
        {"loops: control loop and duress key", 7,
         [](Doc& d) { Control_Loop(d, 1, 1); d.Set_Key_Type(4, 1); d.Set_Key_Parts(4, Set_Of({1})); },
         "Check_Shleifs", 3,
         S("Для управления разделом задан ключ и управляющий шлейф."),
         S("Одновременное управление разделом при помощи шлейфа и ключа недопустимо"),
         "SG_Shleifs", 1, 1, std::nullopt},
        {"loops: common exit delay 0", 7, [](Doc& d) { d.Set_Shleif_ExitDelay(0); },
         "Check_Shleifs", 49,
         S("Недопустимая величина времени на выход."),
         S("Время на выход может быть задано в диапазоне 1..180 секунд"),
         "E_Shleif_ExitDelay", 0, 0, 90},
        {"relays: board relay time 0", 7,
         [](Doc& d) { d.Set_Rele_Type_All(2, 1); d.Set_Rele_Delay_All(2, 0); },
         "Check_Rele", 2,
         S("Недопустимая величина времени работы реле."),
         S("Время работы может быть задано в диапазоне 1..999 секунд"),
         "SG_Reles", 2, 2, 90},
        {"relays: expander output time 1000", 10,
         [](Doc& d) { d.Set_Rele_Type_All(7, 1); d.Set_Rele_Delay_All(7, 1000); },
         "Check_Rele", 7,
         S("Недопустимая величина времени работы реле."),
         S("Время работы может быть задано в диапазоне 1..999 секунд"),
         "SG_Reles", 7, 2, 90},
        {"keys: one code in two cases", 7,
         [](Doc& d) {
             // Key 2 gets partitions and key 5 does not. The expected first stop is the duplicate
             // rule at key 2 (sub 3, item 2), not key 5's missing partitions, so the duplicate
             // must be reported at the first key of the pair.
             d.Set_Key_Code(2, QStringLiteral("ABCDEF123456"));
             d.Set_Key_Parts(2, Set_Of({1}));
             // Same code as key 2 in lower case; it only collides because codes compare without
             // case.
             d.Set_Key_Code(5, QStringLiteral("abcdef123456"));
         },
         "Check_Keys", 3,
         S("Для двух или более пользователей заданы одинаковые коды управления"),
         S("Следует удалить дублирующиеся коды управления"),
         "SG_Keys", 2, 3, std::nullopt},
        {"keys: code without partitions", 7,
         [](Doc& d) { d.Set_Key_Code(1, QStringLiteral("0102030405AB")); },
         "Check_Keys", 2,
         S(" К коду управления не привязано ни одного раздела"),
         S(" Следует удалить код управления или указать управляемые разделы"),
         "SG_Keys", 1, 3, std::nullopt},
        {"keys: pulse code without relays", 7,
         [](Doc& d) { d.Set_Key_Code(3, QStringLiteral("0102030405AB")); d.Set_Key_Type(3, 3); },
         "Check_Keys", 6,
         S(" К коду управления (с режимом \"Импульс\") не привязано ни одного реле"),
         S(" Следует\r - удалить код управления\r - сменить режим кода управления\r"
           " - или задать список управляемых реле\r"
           "   (для чего необходимо одному из реле установить режим \"Импульс\")"),
         "SG_Keys", 3, 3, std::nullopt},
        {"keys: factory fob secret in lower case", 7,
         [](Doc& d) { d.Set_Key_CryMode(1); d.Set_Key_CryCode(1, QStringLiteral("a2d64f3b91c8e075")); },
         "Check_Keys", 501,
         S(" Секретный ключ для криптозащищенных брелков DS1961 имеет значение \"по-умолчанию\""),
         S(" Измените значение секретного кода на рабочее (случайное чиcло, отличное от "
           "\"заводского\")"),
         "ME_KEY_CryCode", 0, 0, std::nullopt},
        {"sms: phone in use without number", 7, [](Doc& d) { d.Set_SMS_Type(4, 1); },
         "Check_SMS", 4, NoNumber, NoNumberAdvice, "SG_SMS", 4, 1, std::nullopt},
        {"sms by key: keys bound, no number", 7, [](Doc& d) { d.Set_SMSK_Keys(2, Set_Of({3})); },
         "Check_SMSK", 2, NoNumber, NoNumberAdvice, "SG_SMSK", 2, 1, std::nullopt},
        {"calls: phone in use without number", 7, [](Doc& d) { d.Set_GSM_Type(5, 1); },
         "Check_GSM", 5, NoNumber, NoNumberAdvice, "SG_GSM", 5, 1, std::nullopt},
        {"calls: number of an unused phone", 7,
         [](Doc& d) { d.Set_GSM_Phone(3, QStringLiteral("+70001112233")); },
         "Check_GSM", 3, S("Задан номер для неиспользуемого телефона."),
         S("Номер неиспользуемого телефона не сохраняется в файле конфигурации: выберите режим "
           "выполнения звонков или удалите номер"),
         "SG_GSM", 3, 1, std::nullopt},
        {"calls: a lone voice arming phone", 7,
         [](Doc& d) { d.Set_GSM_Type(1, 5); d.Set_GSM_Phone(1, QStringLiteral("+70001112233")); },
         "Check_GSM", 10,
         S("Не задан полный набор телефонов для передачи сообщений дозвоном без соединения (ГОЛОС)."),
         S("Необходимо задать не менее одного телефона для каждого основного типа сообщений "
           "(Взятия, Снятия, Дежурные режимы, Тревоги)"),
         "SG_GSM", 1, 2, std::nullopt},
        {"update site ending in \"я\"", 7,
         [](Doc& d) { d.Set_EXT_UpdateSW_Site(QStringLiteral("http://update.example.ru/моя ")); },
         "Check_EXT", 1, S("Недопустимый домен обновления ПО."),
         S("Домен не может оканчиваться буквой \"я\": в конце строки файла конфигурации она не "
           "сохраняется"),
         "E_EXT_UpdateSW_Site", 0, 0, std::nullopt},
        {"common: balance period 49", 7, [](Doc& d) { d.Set_BalanceDelay(1, 49); },
         "Check_Common", 1,
         S("Недопустимая величина периода проверки баланса"),
         S("Период проверки баланса должен находится в диапазоне 1..48 часов, 0 - баланс не "
           "проверяется"),
         "E_Common_BalanceDelay1", 0, 0, 0},
        {"common: balance period of SIM 2 without command", 7,
         [](Doc& d) { d.Set_BalanceDelay(2, 5); },
         "Check_Common", 4,
         S("Не заданы команды для выполнения контроля баланса"),
         S("При установленном ненулевом периоде контроля баланса должна быть задана команды, "
           "соответсвтующая GSM-оператору, предоставившему SIM-карту"),
         "E_Common_BalancePhone2", 0, 0, std::nullopt},
        {"common: balance threshold 0", 7, [](Doc& d) { d.Set_BalanceVal(1, 0); },
         "Check_Common", 5,
         S("Недопустимая величина порога оповещения о недостаточном балансе"),
         S("Значение порога оповещения должно находится в диапазоне 1..255 единиц тарификации"),
         "E_Common_BalanceVal1", 0, 0, 10},
        {"common: channel control period 256", 7, [](Doc& d) { d.Set_ChanalControl_Period(256); },
         "Check_Common", 7,
         S("Недопустимая величина периода контроля каналов связи"),
         S("Период проверки каналов связи должен находится в диапазоне 0..255 часов, 0 - каналы "
           "контролируются с периодом 32 дня (по-умолчанию)"),
         "E_Common_ChanalControl_Period", 0, 0, 0},
        {"common: short remote password", 7, [](Doc& d) { d.Set_Password(QStringLiteral("1234")); },
         "Check_Common", 8,
         S("Пароль удаленного управления должен иметь длину 5 символов"),
         S("Введите 5 символов пароля управления"),
         "E_Common_Password", 0, 0, std::nullopt},
        {"common: short administrator password", 12,
         [](Doc& d) { d.Set_Password(QStringLiteral("1234")); },
         "Check_Common", 8,
         S("Пароль администратора должен иметь длину 5 символов"),
         S("Введите 5 символов пароля администратора"),
         "E_Common_Password", 0, 0, std::nullopt},
        {"common: factory remote password", 7,
         [](Doc& d) { d.Set_Password(QStringLiteral("48152")); },
         "Check_Common", 9,
         S("Не установлен пароль удаленного управления или\rпароль имеет значение \"по умолчанию\""),
         S("Введите 5 символов пароля удаленного управления"),
         "E_Common_Password", 0, 0, std::nullopt},
        {"common: empty administrator password", 12, [](Doc& d) { d.Set_Password({}); },
         "Check_Common", 9,
         S("Не установлен пароль администратора или\rпароль имеет значение \"по умолчанию\""),
         S("Введите 5 символов пароля администратора"),
         "E_Common_Password", 0, 0, std::nullopt},
    };
    return cases;
}

// Documents that must pass: the edge cases where a rule must not fire.
const std::vector<std::pair<const char*, std::pair<quint8, TSetup>>>& Passing() {
    // Each entry pairs a row name with the model and setup; edgePasses uses only .second.
    static const std::vector<std::pair<const char*, std::pair<quint8, TSetup>>> cases = {
        {"symmetric SIM mode, delay 0", {7, [](Doc& d) { d.Set_SIM_Mode(1); d.Set_SIM_Delay(0); }}},
        {"duty message switched off", {7, [](Doc& d) { d.Set_Indic_DutyDelay(0); }}},
        {"duty period at its max", {7, [](Doc& d) { d.Set_Indic_DutyDelay(48); }}},
        {"unused loop with delay 0", {7, [](Doc& d) { d.Set_Shleif_Type(2, 7); d.Set_Shleif_Delay(2, 0); }}},
        {"control loops of two partitions",
         {7, [](Doc& d) { Control_Loop(d, 3, 1); Control_Loop(d, 7, 2); }}},
        {"control loop and patrol key",
         {7, [](Doc& d) { Control_Loop(d, 1, 1); d.Set_Key_Type(4, 2); d.Set_Key_Parts(4, Set_Of({1})); }}},
        {"control loop and a duress key of another partition",
         {7, [](Doc& d) { Control_Loop(d, 1, 1); d.Set_Key_Type(4, 1); d.Set_Key_Parts(4, Set_Of({2})); }}},
        {"relay in lock mode with time 0",
         {7, [](Doc& d) { d.Set_Rele_Type_All(1, 10); d.Set_Rele_Delay_All(1, 0); }}},
        {"two keys with the all-zero code",
         {7, [](Doc& d) {
             d.Set_Key_Code(1, QStringLiteral("000000000000"));
             d.Set_Key_Code(2, QStringLiteral("000000000000"));
         }}},
        {"two masked keys",
         {7, [](Doc& d) {
             d.Set_Key_Code(1, QStringLiteral("************"));
             d.Set_Key_Code(2, QStringLiteral("************"));
         }}},
        {"two open keys in both cases, unbound",
         {7, [](Doc& d) {
             // Open codes differing only in case neither count as a duplicate nor need partitions.
             d.Set_Key_Code(1, QStringLiteral("FFFFFFFFFFFF"));
             d.Set_Key_Code(2, QStringLiteral("ffffffffffff"));
         }}},
        {"patrol key without partitions",
         {7, [](Doc& d) { d.Set_Key_Code(1, QStringLiteral("0102030405AB")); d.Set_Key_Type(1, 2); }}},
        {"key bound to a partition",
         {7, [](Doc& d) { d.Set_Key_Code(1, QStringLiteral("0102030405AB")); d.Set_Key_Parts(1, Set_Of({2})); }}},
        {"key without partitions on a model without key partitions",
         {2, [](Doc& d) { d.Set_Key_Code(1, QStringLiteral("0102030405AB")); }}},
        {"factory fob secret, crypto fobs off",
         {7, [](Doc& d) { d.Set_Key_CryMode(0); d.Set_Key_CryCode(1, QStringLiteral("5E19-C0A7-3B62-D84F")); }}},
        {"working fob secret",
         {7, [](Doc& d) { d.Set_Key_CryMode(1); d.Set_Key_CryCode(1, QStringLiteral("5E19-C0A7-3B62-D840")); }}},
        {"SMS-by-key phone without keys", {7, [](Doc& d) { d.Set_SMSK_Phone(1, {}); }}},
        {"voice arming phone plus an all-messages phone",
         {7, [](Doc& d) {
             // The lone type-5 phone fails sub 10 of Check_GSM; adding a type-4 phone on the next
             // row makes the set complete.
             d.Set_GSM_Type(1, 5); d.Set_GSM_Phone(1, QStringLiteral("+70001112233"));
             d.Set_GSM_Type(2, 4); d.Set_GSM_Phone(2, QStringLiteral("+70001112234"));
         }}},
        {"lone voice arming phone on device type 25",
         {25, [](Doc& d) { d.Set_GSM_Type(1, 5); d.Set_GSM_Phone(1, QStringLiteral("+70001112233")); }}},
        {"update site with \"я\" inside",
         {7, [](Doc& d) { d.Set_EXT_UpdateSW_Site(QStringLiteral("http://моя.рф/fw/")); }}},
        {"balance period with its command",
         {7, [](Doc& d) { d.Set_BalanceDelay(1, 12); d.Set_BalancePhone(1, QStringLiteral("*100#")); }}},
        {"password of 6 characters", {7, [](Doc& d) { d.Set_Password(QStringLiteral("739150")); }}},
        {"model without loops, bad loop delay",
         {29, [](Doc& d) { d.Set_Shleif_Type(1, 1); d.Set_Shleif_Delay(1, 0); }}},
    };
    return cases;
}
// clang-format on

} // namespace

// firstFailure checks both texts and positions, while the edge rows only require that nothing is
// asked.
class TstCheckRules final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstFailure_data() {
        // Rows are named after each case and carry an int "row" column, which firstFailure fetches
        // to index Cases().
        Add_Case_Rows(Cases(), [](const TCase& c) { return c.Name; });
    }

    // The rule family's document stops the run at its failure, with the exact texts.
    void firstFailure() {
        QFETCH(int, row);
        const TCase& c = Cases()[static_cast<std::size_t>(row)];
        Doc doc;
        Make_Clean(doc, c.Model);
        c.Setup(doc);
        // The only answer is Fix, which stops the run at the first failure, so Asked holds that
        // one failure.
        TCheckScript user({Checks::mrFix});
        // Compares the run's first failure with the case's check, sub, texts, control and default.
        Verify_First_Failure(doc, {}, c, user);
        // Stops before front() below, because a failed comparison may leave Asked empty.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(user.Asked.front().Item, c.Item);
        QCOMPARE(user.Asked.front().Col, c.Col);
    }

    // Every model's defaults with a proper password save without a window.
    void cleanModelsPass() {
        // Model numbers run from 1 to DeviceLastRow inclusive. Numbers that are not selectable
        // devices are skipped rather than expected to fail.
        for (int model = 1; model <= u_DevCommand_Base::DeviceLastRow; ++model) {
            if (!u_DevCommand_Base::Is_Selectable_Device(model)) continue;
            Doc doc;
            Make_Clean(doc, static_cast<quint8>(model));
            TCheckScript user;
            // The model number is the failure message, so a failing model can be identified.
            QVERIFY2(Check_All(doc, {}, user), qPrintable(QString::number(model)));
            // An empty Asked shows that no window was raised, not just that Check_All returned
            // true.
            QVERIFY(user.Asked.empty());
        }
    }

    void edgePasses_data() {
        Add_Case_Rows(Passing(), [](const auto& p) { return p.first; });
    }

    void edgePasses() {
        QFETCH(int, row);
        // Binds the model and setup of row `row`; the name was used only to label the row.
        const auto& [model, setup] = Passing()[static_cast<std::size_t>(row)].second;
        Doc doc;
        Make_Clean(doc, model);
        setup(doc);
        // Requires the whole run to pass, not just the rule the row is named after.
        Verify_Passes(doc, {});
    }

    // A duty period is tested from min + 1; 0 (off) passes, 49 is one too many.
    void dutyPeriodBounds() {
        Doc doc;
        Make_Clean(doc, 7);
        // With no facts, -5, 0, 1 and 48 all pass sub 1; only values above 48 fail.
        for (const qint32 v : {-5, 0, 1, 48}) {
            doc.Set_Indic_DutyDelay(v);
            QVERIFY2(!Check_Indic(doc, {}, 1), qPrintable(QString::number(v)));
        }
        // 49 is the first value past the upper bound of 48.
        doc.Set_Indic_DutyDelay(49);
        QVERIFY(Check_Indic(doc, {}, 1));
    }

    // Ticked on, the standby message needs a period: 0, an emptied one, reads back as off.
    void tickedDutyNeedsAPeriod() {
        Doc doc;
        Make_Clean(doc, 7);
        // Duty_Ticked tells the rule that the standby message is switched on, even though the
        // stored period reads 0.
        TCheckFacts ticked;
        ticked.Duty_Ticked = true;
        doc.Set_Indic_DutyDelay(0);
        // Without the ticked fact, a period of 0 means the message is off and is accepted.
        QVERIFY(!Check_Indic(doc, {}, 1));
        const TCheckResult f = Check_Indic(doc, ticked, 1);
        QVERIFY(f);
        QCOMPARE(Control_Name(f->Control), QStringLiteral("E_Indic_DutyDelay"));
        QCOMPARE(f->Recommendation,
                 S("Период формирования сообщений должен находится в диапазоне 1..48 часов"));
        // Offers 24 as the period to store.
        QCOMPARE(f->Default, std::optional<qint32>(24));
        // With the box ticked, both ends of the 1..48 range pass.
        for (const qint32 v : {1, 48}) {
            doc.Set_Indic_DutyDelay(v);
            QVERIFY2(!Check_Indic(doc, ticked, 1), qPrintable(QString::number(v)));
        }
        // A model without the message has nothing to tick.
        Make_Clean(doc, 29);
        QVERIFY(!Check_Indic(doc, ticked, 1));
    }

    // The last of two control loops of a partition is not reported again.
    void controlRuleReportsFirstOnly() {
        Doc doc;
        Make_Clean(doc, 7);
        Control_Loop(doc, 3, 2);
        Control_Loop(doc, 7, 2);
        // Sub 8 asks about loop 3, the first control loop of partition 2, and fails.
        QVERIFY(Check_Shleifs(doc, {}, 8));   // loop 3, rule
        // Sub 20 runs the same rule for loop 7, the later one, and stays quiet, so the pair is
        // reported once.
        QVERIFY(!Check_Shleifs(doc, {}, 20)); // loop 7, rule
    }

    // The stored default is the schema's, through the parameter's own setter.
    void defaultWrittenThroughSetter() {
        Doc doc;
        Make_Clean(doc, 10);
        // Relay 9 on model 10 is set up like relay 7 in the expander case above: type 1 with an
        // out-of-range time, here 5000.
        doc.Set_Rele_Type_All(9, 1);
        doc.Set_Rele_Delay_All(9, 5000);
        const TCheckResult f = Check_Rele(doc, {}, 9);
        QVERIFY(f);
        // Write_Default returns true and stores 90, the schema's default, through
        // Set_Rele_Delay_All. The getter then reads back 90.
        QVERIFY(f->Write_Default(doc));
        QCOMPARE(doc.Get_Rele_Delay_All(9), 90);
        // Re-running the same sub-check passes, so the stored default lies inside the 1..999
        // range.
        QVERIFY(!Check_Rele(doc, {}, 9));
    }
};

// Runs under a QCoreApplication without widgets; the checks are exercised through TCheckScript
// instead of real windows.
QTEST_GUILESS_MAIN(TstCheckRules)
#include "tst_check_rules.moc"
