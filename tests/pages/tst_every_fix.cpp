#include "analyz.h"
#include "check_driver.h"
#include "check_failure.h"
#include "checkscript.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "docfixture.h"
#include "editsg.h"
#include "formerror.h"
#include "formmain.h"
#include "griddriver.h"
#include "gsm.h"
#include "keys.h"
#include "modal.h"
#include "modelfacts.h"
#include "page_indic.h"
#include "pagedriver.h"
#include "pagetable.h"
#include "paramid.h"
#include "programfixture.h"
#include "rele.h"
#include "shleif.h"
#include "validation_ui.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

using namespace Checks;
using namespace Qt::StringLiterals;
using Doc = T_ComDevice_Config;
using enum TControlId;

namespace {

// --- the document states, one per rule --------------------------------------------------

// A value just outside the range of Limit: below its minimum where one fits, else above.
template <auto Limit> qint32 Outside(const Doc& doc) {
    const qint32 min = (doc.*Limit)(0);
    return min >= 1 ? min - 1 : (doc.*Limit)(2) + 1;
}

template <auto Limit> QString Max_Text(const Doc& doc) {
    return QString::number((doc.*Limit)(2));
}

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

using P = ParamId::TParamId;

constexpr qint32 Sim_Reserve = 2;
constexpr qint32 Lan_Ethernet = 1;
constexpr qint32 Pulse_Key = 3;
constexpr qint32 Unused_Phone = 0;   // "ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ"
constexpr quint8 Full_Phone_Row = 5; // the calls type that takes every kind of message
const QString Phone = u"+79001002003"_s;
const QString Code = u"0123456789AB"_s;
const QString Address = u"010,000,000,001"_s;
const QString Unused_Address = u"000,000,000,000"_s;
const QString Balance_Code = u"*100#"_s;
const char* const Network_Off =
    "with the network off its page greys every setting, and none of them is checked";

void Static_Addressing(Doc& doc) {
    doc.Set_LAN_Mode(Lan_Ethernet);
    doc.Set_LAN_IP(u"192,168,001,010"_s);
    doc.Set_LAN_Mask(u"255,255,255,000"_s);
    doc.Set_LAN_GateWay(u"192,168,001,001"_s);
}

// Loop, relay and key types are given only where the model offers them: a file's type the
// model lacks is put right when the page is drawn.
bool Offers_Loop_Type(quint8 row) {
    return Shleif::Get_Row_By_Value(Shleif::Get_Value(row)) == row;
}

bool Loop_Type(Doc& doc, qint32 loop, quint8 row) {
    if (!Offers_Loop_Type(row)) return false;
    doc.Set_Shleif_Type(loop, Shleif::Get_Value(row));
    return true;
}

void Rele_Type(Doc& doc, quint8 row) {
    if (Rele::Get_Row_By_Value(Rele::Get_Value(row)) == row)
        doc.Set_Rele_Type_All(1, Rele::Get_Value(row));
}

// A loop of partition 1 that switches it.
void Control_Loop(Doc& doc, qint32 loop) {
    if (Loop_Type(doc, loop, Shleif::Row_Control)) doc.Set_Shleif_Part(loop, 1);
}

// Key 1 with a code of its own and a right of value type.
void Coded_Key(Doc& doc, qint32 type) {
    if (Keys::Get_Row_By_Value(type) == 0) return;
    doc.Set_Key_Type(1, type);
    doc.Set_Key_Code(1, Code);
}

// Keys first and second with one code, both bound to partition 1.
void Same_Code(Doc& doc, qint32 first, qint32 second) {
    for (const qint32 key : {first, second}) {
        doc.Set_Key_Code(key, Code);
        doc.Set_Key_Parts(key, DocFixture::Set_Of({1}));
    }
}

// What the user did on the pages after they were drawn: a server row marked as a name and
// given one of digits only.
void Digits_As_Name(TFormMain& main, const char* button, const char* edit) {
    auto* name = main.findChild<QAbstractButton*>(QString::fromLatin1(button));
    auto* text = main.findChild<QLineEdit*>(QString::fromLatin1(edit));
    if (name == nullptr || text == nullptr || !name->isEnabled()) return;
    name->click();
    Retype(text, u"10.0.0.1"_s);
}

// The standby message ticked on and its period emptied: the document keeps 0 for both that
// and the message off, so only the page can tell them apart.
void Duty_Emptied(TFormMain& main) {
    auto* page = dynamic_cast<TPageIndic*>(main.Page(TPageId::Indic));
    if (page == nullptr || !page->Indic_DutyActive.Edit->isEnabled()) return;
    if (!page->Indic_DutyActive.Edit->isChecked()) page->Indic_DutyActive.Edit->click();
    Retype(page->Indic_DutyDelay.Edit, QString());
}

// The calls type of the model's call mode that takes every kind of message, as its list
// names it.
QString Full_Phone_Type(const Doc& doc) {
    return GSM::Get_Text(GSM::Get_Prot_By_Value(doc.Get_GSM_DataMode()), Full_Phone_Row);
}

// One rule in a state built to make it fail: the page check and the control it must name,
// where it can fail at all (and why not elsewhere), and what the user enters where the fix
// lands: the text typed, or on a table the text typed into the cell or the item chosen from
// its list (a check list gets its first item ticked).
struct TFixCase {
    const char* Name;
    const char* Check;
    TControlId Control;
    void (*Seed)(Doc&);
    QString (*Fix)(const Doc&);
    bool (*Fires)();
    const char* Cannot; // why the rule cannot fail where Fires says no
    // What the user did on the pages after they were drawn, if anything.
    void (*Act)(TFormMain&) = nullptr;
};

bool Always() {
    return true;
}

bool Never() {
    return false;
}

template <P Id> bool Has() {
    return Model_Has(Id);
}

template <quint8 Row> bool Has_Loop_Type() {
    return Model_Has(P::Shleif_Mode) && Offers_Loop_Type(Row);
}

const char* const No_Parameter = "the model has no such parameter";

// clang-format off
const auto Cases = std::to_array<TFixCase>({
    {"attempts", "Check_Mode", E_Mode_SIM_CountConect,
     [](Doc& d) { d.Set_CountConect(Outside<&Doc::Get_CountConect_Limit>(d)); },
     Max_Text<&Doc::Get_CountConect_Limit>, Has<P::CountConect>, No_Parameter},
    {"return delay", "Check_Mode", E_Mode_SIMDelay,
     [](Doc& d) { d.Set_SIM_Mode(Sim_Reserve); d.Set_SIM_Delay(Outside<&Doc::Get_SIM_Delay_Limit>(d)); },
     Max_Text<&Doc::Get_SIM_Delay_Limit>, Has<P::SIM_Mode>, No_Parameter},
    {"standby period", "Check_Indic", E_Indic_DutyDelay,
     [](Doc& d) { d.Set_Indic_DutyDelay(Outside<&Doc::Get_Indic_DutyDelay_Limit>(d)); },
     Max_Text<&Doc::Get_Indic_DutyDelay_Limit>, Has<P::DutyDelay>, No_Parameter},
    {"standby message ticked, its period emptied", "Check_Indic", E_Indic_DutyDelay,
     [](Doc& d) { d.Set_Indic_DutyDelay(0); }, Max_Text<&Doc::Get_Indic_DutyDelay_Limit>,
     Has<P::DutyDelay>, No_Parameter, Duty_Emptied},
    {"indicator time", "Check_Indic", E_Indic_ExtIndic,
     [](Doc& d) { d.Set_Indic_ExtIndic(Outside<&Doc::Get_Indic_ExtIndic_Limit>(d)); },
     Max_Text<&Doc::Get_Indic_ExtIndic_Limit>, Always, ""},
    {"siren time", "Check_Indic", E_Indic_Sirena,
     [](Doc& d) { d.Set_Indic_Sirena(Outside<&Doc::Get_Indic_Sirena_Limit>(d)); },
     Max_Text<&Doc::Get_Indic_Sirena_Limit>, Has<P::Sirena>, No_Parameter},
    {"exit delay of a partition", "Check_Parts", SG_Parts,
     [](Doc& d) { d.Set_Part_Delay(2, Outside<&Doc::Get_Part_Delay_Limit>(d)); },
     Max_Text<&Doc::Get_Part_Delay_Limit>, Has_Part_Delays,
     "the model has one exit delay for all partitions, or none"},
    {"loop delay", "Check_Shleifs", SG_Shleifs,
     [](Doc& d) {
         if (Loop_Type(d, 1, Shleif::Row_Delayed)) d.Set_Shleif_Delay(1, d.Get_Shleif_Delay_Limit(0));
     },
     Max_Text<&Doc::Get_Shleif_Delay_Limit>, Has_Loop_Type<Shleif::Row_Delayed>,
     "the model has no loops, or no loop type with a delay"},
    {"two control loops", "Check_Shleifs", SG_Shleifs,
     [](Doc& d) { Control_Loop(d, 1); Control_Loop(d, 2); },
     [](const Doc&) { return Text("охранный"); }, Has_Loop_Type<Shleif::Row_Control>,
     "the model has no loops, or no control loop"},
    {"control loop and key", "Check_Shleifs", SG_Shleifs,
     [](Doc& d) { Control_Loop(d, 1); d.Set_Key_Type(1, 0); d.Set_Key_Parts(1, DocFixture::Set_Of({1})); },
     [](const Doc&) { return Text("охранный"); },
     [] { return Has_Loop_Type<Shleif::Row_Control>() && Model_Has(P::Key_Parts); },
     "the model has no control loop, or keys bound to no partition"},
    {"common exit delay", "Check_Shleifs", E_Shleif_ExitDelay,
     [](Doc& d) { d.Set_Shleif_ExitDelay(Outside<&Doc::Get_Shleif_ExitDelay_Limit>(d)); },
     Max_Text<&Doc::Get_Shleif_ExitDelay_Limit>, Has_Common_Exit,
     "the model has an exit delay per partition, or none"},
    {"relay time", "Check_Rele", SG_Reles,
     [](Doc& d) {
         Rele_Type(d, 6); // "СИРЕНА-1(охрана)"
         d.Set_Rele_Delay_All(1, Outside<&Doc::Get_Rele_Delay_All_Limit>(d));
     },
     Max_Text<&Doc::Get_Rele_Delay_All_Limit>, Has<P::Rele>, No_Parameter},
    {"time of an unused relay", "Check_Rele", SG_Reles,
     [](Doc& d) {
         Rele_Type(d, 1); // "не используется"
         d.Set_Rele_Delay_All(1, Outside<&Doc::Get_Rele_Delay_All_Limit>(d));
     },
     Max_Text<&Doc::Get_Rele_Delay_All_Limit>, Has<P::Rele>, No_Parameter},
    {"one code for two keys", "Check_Keys", SG_Keys, [](Doc& d) { Same_Code(d, 1, 2); },
     [](const Doc&) { return u"BA9876543210"_s; },
     [] { return Model_Has(P::Keys) && !Key_Code_Is_Fixed(1); },
     "no keys, or the first ten codes are the device's, which the user cannot change"},
    {"one code for the tenth and the eleventh key", "Check_Keys", SG_Keys,
     [](Doc& d) { Same_Code(d, 10, 11); }, [](const Doc&) { return u"BA9876543210"_s; },
     Has<P::Keys>, No_Parameter},
    {"key bound to nothing", "Check_Keys", SG_Keys, [](Doc& d) { Coded_Key(d, 0); },
     [](const Doc&) { return QString(); }, Has<P::Key_Parts>, "keys bound to no partition"},
    {"pulse key bound to nothing", "Check_Keys", SG_Keys, [](Doc& d) { Coded_Key(d, Pulse_Key); },
     [](const Doc&) { return QString(); },
     [] { return Model_Has(P::Key_Parts) && Keys::Get_Row_By_Value(Pulse_Key) != 0; },
     "the model has no pulse keys"},
    {"factory fob secret", "Check_Keys", ME_KEY_CryCode,
     [](Doc& d) { d.Set_Key_CryMode(1); d.Set_Key_CryCode(1, u"5E19-C0A7-3B62-D84F"_s); },
     [](const Doc&) { return u"0123456789ABCDEF"_s; }, Has<P::Key_CryMode>, No_Parameter},
    // Alarms, as a set of its own or as event groups where the model keeps them.
    {"SMS phone without a number", "Check_SMS", SG_SMS,
     [](Doc& d) { d.Set_SMS_Type(1, 1); d.Set_SMS_Events(1, DocFixture::Set_Of({1})); },
     [](const Doc&) { return Phone; }, Has<P::SMS>, No_Parameter},
    {"SMS-by-key phone without a number", "Check_SMSK", SG_SMSK,
     [](Doc& d) { d.Set_SMSK_Keys(1, DocFixture::Set_Of({1})); }, [](const Doc&) { return Phone; },
     Has<P::SMSK>, No_Parameter},
    {"call phone without a number", "Check_GSM", SG_GSM, [](Doc& d) { d.Set_GSM_Type(1, 1); },
     [](const Doc&) { return Phone; }, Has<P::GSM>, No_Parameter},
    // The phone keeps its number: marked unused, it would be refused for that.
    {"voice phones short of a full set", "Check_GSM", SG_GSM,
     [](Doc& d) { d.Set_GSM_Type(1, 5); d.Set_GSM_Phone(1, Phone); }, // "ВЗЯТИЯ" by voice
     Full_Phone_Type, [] { return Model_Has(P::GSM) && !Is_Small_Transmitter(); },
     "no calls, or a small transmitter, which may call by voice alone"},
    {"number of an unused call phone", "Check_GSM", SG_GSM,
     [](Doc& d) { d.Set_GSM_Type(1, Unused_Phone); d.Set_GSM_Phone(1, Phone); },
     [](const Doc&) { return QString(); }, Has<P::GSM>, No_Parameter},
    {"IP duty period 1", "Check_PK4", E_PK4_Duty1,
     [](Doc& d) { d.Set_PK4_Duty1(Outside<&Doc::Get_PK4_Duty1_Limit>(d)); },
     Max_Text<&Doc::Get_PK4_Duty1_Limit>, Has<P::PK4_Duty>, No_Parameter},
    {"IP duty period 2", "Check_PK4", E_PK4_Duty2,
     [](Doc& d) { d.Set_PK4_Duty2(Outside<&Doc::Get_PK4_Duty2_Limit>(d)); },
     Max_Text<&Doc::Get_PK4_Duty2_Limit>, Has<P::PK4_Duty>, No_Parameter},
    {"IP answer time", "Check_PK4", E_PK4_Answer,
     [](Doc& d) { d.Set_PK4_WaitAns(Outside<&Doc::Get_PK4_WaitAns_Limit>(d)); },
     Max_Text<&Doc::Get_PK4_WaitAns_Limit>, Has<P::PK4_Wait>, No_Parameter},
    {"IP unanswered count", "Check_PK4", E_PK4_NoAnswer,
     [](Doc& d) { d.Set_PK4_NoAnswer(Outside<&Doc::Get_PK4_NoAnswer_Limit>(d)); },
     Max_Text<&Doc::Get_PK4_NoAnswer_Limit>, Has<P::PK4_Wait>, No_Parameter},
    {"GPRS server address", "Check_GPRS", E_GPRS_IP_Server,
     [](Doc& d) { d.Set_GPRS_On(true); d.Set_GPRS_Server(1, 1, u"256,000,000,001"_s); },
     [](const Doc&) { return u"010000000001"_s; }, Has<P::GPRS>, No_Parameter},
    {"GPRS server name of digits", "Check_GPRS", E_GPRS_DNS_Server,
     [](Doc& d) { d.Set_GPRS_On(true); }, [](const Doc&) { return u"example.com"_s; },
     Has<P::GPRS>, No_Parameter,
     [](TFormMain& m) { Digits_As_Name(m, "RB_GPRS_DNS_Server1", "E_GPRS_DNS_Server1"); }},
    {"GPRS port", "Check_GPRS", E_GPRS_Port,
     [](Doc& d) { d.Set_GPRS_On(true); d.Set_GPRS_Server(1, 1, Address); d.Set_GPRS_Port(1, 1, 0); },
     [](const Doc&) { return u"10001"_s; }, Has<P::GPRS>, No_Parameter},
    {"GPRS port of an unused server", "Check_GPRS", E_GPRS_Port,
     [](Doc& d) { d.Set_GPRS_On(true); d.Set_GPRS_Server(1, 2, Unused_Address); d.Set_GPRS_Port(1, 2, 0); },
     [](const Doc&) { return u"10001"_s; }, Has<P::GPRS>, No_Parameter},
    // SIM 2's servers apart from SIM 1's, so their controls are the user's.
    {"GPRS port of SIM 2", "Check_GPRS", E_GPRS_Port,
     [](Doc& d) { d.Set_GPRS_On(true); d.Set_GPRS_Server(2, 1, Address); d.Set_GPRS_Port(2, 1, 0); },
     [](const Doc&) { return u"10001"_s; }, Has<P::GPRS>, No_Parameter},
    {"own address", "Check_LAN", E_LAN_IP,
     [](Doc& d) { Static_Addressing(d); d.Set_LAN_IP(u"256,168,001,010"_s); },
     [](const Doc&) { return u"192168001010"_s; }, Has<P::LAN>, No_Parameter},
    {"own mask", "Check_LAN", E_LAN_Mask,
     [](Doc& d) { Static_Addressing(d); d.Set_LAN_Mask(u"256,255,255,000"_s); },
     [](const Doc&) { return u"255255255000"_s; }, Has<P::LAN>, No_Parameter},
    {"gateway", "Check_LAN", E_LAN_GateWay,
     [](Doc& d) { Static_Addressing(d); d.Set_LAN_GateWay(u"256,168,001,001"_s); },
     [](const Doc&) { return u"192168001001"_s; }, Has<P::LAN>, No_Parameter},
    // As a file brings it: the network on WiFi, and no name.
    {"WiFi network without a name", "Check_LAN", E_LAN_WiFi_Name,
     [](Doc& d) { Analyz::Parse_Config_Text(u"ie-2\r\n"_s, d, d.Get_Device()); },
     [](const Doc&) { return Text("Сеть"); }, Has<P::WiFi_Name>,
     "a model without WiFi reads the WiFi mode of a file as the network off"},
    {"LAN server address", "Check_LAN", E_LAN_IP_Server,
     [](Doc& d) { Static_Addressing(d); d.Set_LAN_Server(1, u"256,000,000,001"_s); },
     [](const Doc&) { return u"010000000001"_s; }, Has<P::LAN>, No_Parameter},
    {"LAN server address, network off", "Check_LAN", E_LAN_IP_Server,
     [](Doc& d) { d.Set_LAN_Mode(0); d.Set_LAN_Server(1, u"256,000,000,001"_s); },
     [](const Doc&) { return u"010000000001"_s; }, Never, Network_Off},
    {"LAN server name of digits", "Check_LAN", E_LAN_DNS_Server, Static_Addressing,
     [](const Doc&) { return u"example.com"_s; }, Has<P::LAN>, No_Parameter,
     [](TFormMain& m) { Digits_As_Name(m, "RB_LAN_DNS_Server1", "E_LAN_DNS_Server1"); }},
    {"DNS server", "Check_LAN", E_LAN_DNS,
     [](Doc& d) { Static_Addressing(d); d.Set_LAN_DNS(u"300,008,008,008"_s); },
     [](const Doc&) { return u"008008008008"_s; }, Has<P::LAN>, No_Parameter},
    {"LAN port", "Check_LAN", E_LAN_Port,
     [](Doc& d) { Static_Addressing(d); d.Set_LAN_Server(1, Address); d.Set_LAN_Port(1, 0); },
     [](const Doc&) { return u"10001"_s; }, Has<P::LAN>, No_Parameter},
    {"LAN port of an unused server", "Check_LAN", E_LAN_Port,
     [](Doc& d) { Static_Addressing(d); d.Set_LAN_Server(3, Unused_Address); d.Set_LAN_Port(3, 0); },
     [](const Doc&) { return u"10001"_s; }, Has<P::LAN>, No_Parameter},
    {"LAN port, network off", "Check_LAN", E_LAN_Port,
     [](Doc& d) { d.Set_LAN_Mode(0); d.Set_LAN_Server(1, Address); d.Set_LAN_Port(1, 0); },
     [](const Doc&) { return u"10001"_s; }, Never, Network_Off},
    {"LAN port of an unused server, network off", "Check_LAN", E_LAN_Port,
     [](Doc& d) { d.Set_LAN_Mode(0); d.Set_LAN_Server(3, Unused_Address); d.Set_LAN_Port(3, 0); },
     [](const Doc&) { return u"10001"_s; }, Never, Network_Off},
    {"update site ending in \"я\"", "Check_EXT", E_EXT_UpdateSW_Site,
     [](Doc& d) { d.Set_EXT_UpdateSW_Site(Text("update.velmora.ru/моя")); },
     [](const Doc&) { return u"update.velmora.ru/mo"_s; }, Has<P::UpdateSW_Site>, No_Parameter},
    {"balance period 1", "Check_Common", E_Common_BalanceDelay,
     [](Doc& d) { d.Set_BalancePhone(1, Balance_Code); d.Set_BalanceDelay(1, Outside<&Doc::Get_BalanceDelay_Limit>(d)); },
     Max_Text<&Doc::Get_BalanceDelay_Limit>, Has<P::Balance>, No_Parameter},
    {"balance period 2", "Check_Common", E_Common_BalanceDelay,
     [](Doc& d) { d.Set_BalancePhone(2, Balance_Code); d.Set_BalanceDelay(2, Outside<&Doc::Get_BalanceDelay_Limit>(d)); },
     Max_Text<&Doc::Get_BalanceDelay_Limit>, Has<P::Balance>, No_Parameter},
    {"balance command 1", "Check_Common", E_Common_BalancePhone,
     [](Doc& d) { d.Set_BalanceDelay(1, 5); }, [](const Doc&) { return Balance_Code; },
     Has<P::Balance>, No_Parameter},
    {"balance command 2", "Check_Common", E_Common_BalancePhone,
     [](Doc& d) { d.Set_BalanceDelay(2, 5); }, [](const Doc&) { return Balance_Code; },
     Has<P::Balance>, No_Parameter},
    {"balance threshold 1", "Check_Common", E_Common_BalanceVal,
     [](Doc& d) { d.Set_BalanceVal(1, Outside<&Doc::Get_BalanceVal_Limit>(d)); },
     Max_Text<&Doc::Get_BalanceVal_Limit>, Has<P::BalanceVal>, No_Parameter},
    {"balance threshold 2", "Check_Common", E_Common_BalanceVal,
     [](Doc& d) { d.Set_BalanceVal(2, Outside<&Doc::Get_BalanceVal_Limit>(d)); },
     Max_Text<&Doc::Get_BalanceVal_Limit>, Has<P::BalanceVal>, No_Parameter},
    {"channel control period", "Check_Common", E_Common_ChanalControl_Period,
     [](Doc& d) { d.Set_ChanalControl_Period(Outside<&Doc::Get_ChanalControl_Period_Limit>(d)); },
     Max_Text<&Doc::Get_ChanalControl_Period_Limit>, Has<P::ChanalControl>, No_Parameter},
    {"short password", "Check_Common", E_Common_Password, [](Doc& d) { d.Set_Password(u"123"_s); },
     [](const Doc&) { return u"73915"_s; }, Always, ""},
    {"factory password", "Check_Common", E_Common_Password,
     [](Doc& d) { d.Set_Password(u"48152"_s); }, [](const Doc&) { return u"73915"_s; }, Always, ""},
});
// clang-format on

// --- the walk ---------------------------------------------------------------------------

// The first failure of the check a save runs now, or none; nothing is stored.
std::optional<TCheckFailure> First_Failure(TFormMain& main) {
    main.UnLoad_All();
    Doc copy = main.Document();
    TCheckScript user;
    Checks::Check_All(copy, Validation::Read_Facts(main), user);
    if (user.Asked.empty()) return std::nullopt;
    return user.Asked.front();
}

// The error windows shown while Act runs, each answered with "Исправить"; any other window
// (the file dialog of a save that passed) cancelled.
QStringList Errors_Of(const std::function<void()>& Act) {
    QStringList errors;
    const Modal::THookScope hook([&errors](QDialog& dialog) {
        if (auto* error = qobject_cast<TFormErrorMessage*>(&dialog)) {
            errors << error->ST_Message->text();
            return Modal::mrFix;
        }
        return Modal::mrCancel;
    });
    Act();
    return errors;
}

// "Сохранить" pressed.
QStringList Save(TFormMain& main) {
    return Errors_Of([&main] { main.B_Save->click(); });
}

// What is wrong with where the fix landed; empty when the control the failure names has the
// focus, visible and enabled, on the page shown (on a table, in the failure's column).
QString Landing_Fault(TFormMain& main, const TCheckFailure& failure) {
    const QString name = Control_Name(failure.Control);
    (void)QTest::qWaitFor(
        [&name] {
            return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name;
        },
        200);
    QWidget* focus = QApplication::focusWidget();
    QWidget* sheet = main.pgc_PagesParam_MS->currentWidget();
    if (!failure.Page || sheet != main.Tab_Sheet(*failure.Page)) return u"not on its page"_s;
    if (focus == nullptr || focus->objectName() != name)
        return u"the focus is on "_s + (focus ? focus->objectName() : u"nothing"_s);
    if (!focus->isVisible() || !focus->isEnabled() || !sheet->isAncestorOf(focus))
        return u"the control is hidden or greyed"_s;
    if (auto* grid = qobject_cast<TEditSG*>(focus); grid && grid->Col() != failure.Col)
        return u"column "_s + QString::number(grid->Col());
    return {};
}

// The current cell of a table changed through its editor: text chosen from a list or typed,
// the first item of a check list ticked. False when the cell has no editor.
bool Mend_Cell(TEditSG& grid, const QString& text) {
    const TGridDriver driver([&grid] { return &grid; });
    const int col = grid.Col();
    const int row = grid.Row();
    const TPopupForm* form = grid.Cell_Editor(col, row);
    if (form == nullptr) return false;
    if (qobject_cast<const TEditCLB*>(form->Editor())) return driver.Toggle(col, row, {0});
    if (qobject_cast<const TEditLB*>(form->Editor())) return driver.Choose(col, row, text);
    return driver.Type(col, row, text);
}

// Changes the focused control as the user does; false when it takes no such change.
bool Mend(const TFixCase& c, const Doc& doc) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* grid = qobject_cast<TEditSG*>(focus)) return Mend_Cell(*grid, c.Fix(doc));
    auto* edit = qobject_cast<QLineEdit*>(focus);
    if (edit == nullptr) return false;
    Retype(edit, c.Fix(doc));
    return true;
}

} // namespace

// On every model, every rule the validation can fail on is built into a document state of its
// own; "Исправить" must land on a control the user can reach, and changing it as the user
// would must let the next save pass.
class TstEveryFix final : public QObject {
    Q_OBJECT

    TProgramFixture m_fixture;

    // The case's state on the model's defaults with a password of the user's, drawn, the
    // log page in view and the window active (the offscreen platform leaves a pop-up editor
    // that was shown and closed the active window at times). Answers the errors drawing it
    // showed.
    static QStringList Set_State(T_Program& program, int model, const TFixCase& c) {
        TFormMain& main = program.Main();
        QApplication::setActiveWindow(&main);
        Doc& doc = program.Document();
        doc.Set_Device(static_cast<quint8>(model));
        doc.Set_Password(u"73915"_s);
        c.Seed(doc);
        return Errors_Of([&main, &c] {
            main.Redraw_All();
            main.pgc_PagesParam_MS->setCurrentWidget(main.Tab_Sheet(TPageId::Logs));
            if (c.Act) c.Act(main);
        });
    }

    // The save stopped at failure, "Исправить" answered, the control it lands on changed and
    // saved again: empty when that went as the user needs it.
    static QString Fix_Fault(T_Program& program, const TFixCase& c, const TCheckFailure& failure) {
        TFormMain& main = program.Main();
        if (failure.Check != QLatin1StringView(c.Check) || failure.Control.Id != c.Control)
            return u"fails first at "_s + failure.Check + u' ' + Control_Name(failure.Control);
        if (Save(main).size() != 1) return u"the save did not stop once"_s;
        if (const QString fault = Landing_Fault(main, failure); !fault.isEmpty()) return fault;
        if (!Mend(c, program.Document())) return u"the control takes no value"_s;
        if (const QStringList left = Save(main); !left.isEmpty())
            return u"still fails: "_s + left.join(u"; "_s);
        return {};
    }

    // Empty when the case goes right on the model: it fails where it can and is then mended
    // through the fix, and passes where it cannot fail.
    static QString Walk(T_Program& program, int model, const TFixCase& c) {
        if (const QStringList shown = Set_State(program, model, c); !shown.isEmpty())
            return u"drawn with an error: "_s + shown.join(u"; "_s);
        const std::optional<TCheckFailure> failure = First_Failure(program.Main());
        if (!failure) return c.Fires() ? u"does not fail"_s : QString();
        const QString fault = Fix_Fault(program, c, *failure);
        if (c.Fires()) return fault;
        return u"fails, though listed as it cannot ("_s + QString::fromUtf8(c.Cannot) + u')' +
               (fault.isEmpty() ? QString() : u"; "_s + fault);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_fixture.IsValid()); }

    void everyFixLands_data() {
        QTest::addColumn<int>("model");
        for (int d = 0; d < int(u_DevCommand_Base::Device_Images.size()); ++d)
            if (u_DevCommand_Base::Is_Selectable_Device(d)) QTest::addRow("model %d", d) << d;
    }
    void everyFixLands() {
        QFETCH(int, model);
        const auto program = m_fixture.Start_Shown(model, Validation::Check_All);
        QVERIFY(program);
        int faults = 0;
        for (const TFixCase& c : Cases) {
            if (const QString fault = Walk(*program, model, c); !fault.isEmpty()) {
                qWarning().noquote() << c.Name << u":"_s << fault;
                ++faults;
            }
        }
        QCOMPARE(faults, 0);
    }

    // Every page check and every control a failure may lead to has its case above; the
    // controls no rule names are listed with the reason.
    void everyRuleHasItsCase() {
        const std::map<TControlId, const char*> unnamed = {
            {SG_OKs, "no model has control outputs, and no rule checks them"},
            {SG_Extender, "no rule checks the expander slots"},
        };
        const auto walked = [](auto same) { return std::any_of(Cases.begin(), Cases.end(), same); };
        for (const TControlInfo& info : Control_Table()) {
            const bool has = walked([&info](const TFixCase& c) { return c.Control == info.Id; });
            QVERIFY2(has != unnamed.contains(info.Id), qPrintable(info.Stem.toString()));
        }
        for (const TPageCheck& page : Page_Checks()) {
            const bool has = walked(
                [&page](const TFixCase& c) { return QLatin1StringView(c.Check) == page.Name; });
            QVERIFY2(has, qPrintable(page.Name.toString()));
        }
    }
};

QTEST_MAIN(TstEveryFix)
#include "tst_every_fix.moc"
