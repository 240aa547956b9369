#pragma once

#include "comdevice.h"
#include "paramschema.h"
#include "set256.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

// The configuration document: the values of one device, shaped by its model's schema.
// Every typed operation asks the schema whether the document's own model has the
// parameter; one it lacks reads as 0 or empty and ignores writes. Limits come from the
// current model. A position outside the parameter's range, or beyond the entries the
// document really holds, reads as 0 or empty and changes nothing.
class T_ComDevice_Config {
public:
    T_ComDevice_Config() = default; // empty: no model, no entries
    explicit T_ComDevice_Config(quint8 device) { Set_Device(device); }

    // Shapes the document for a model and applies the schema and model defaults.
    // The model defaults follow the current device type, so make the model current first.
    void Set_Device(quint8 device);
    // Shapes only the first entries of some parameters (at most Entries of each), without
    // model defaults; every other entry is missing, so that a parse reads its lines and
    // drops them. For a reader that wants a few entries of a text (model detection).
    struct TShape {
        int Id;
        int Entries;
    };
    void Set_Device_Only(quint8 device, std::initializer_list<TShape> shapes);
    quint8 Get_Device() const { return Device; }
    void Clear_Loaded_SMS_Events_2();

    // Raw access for the parser, the writer and tests.
    // Inline: the parser and the writer ask for them on every line.
    std::vector<T_ComDevice>& Entries(int id) {
        return id >= 0 && id < u_DevCommand_Base::ParamIdCount ? Params[id] : No_Entries();
    }
    const std::vector<T_ComDevice>& Entries(int id) const {
        return id >= 0 && id < u_DevCommand_Base::ParamIdCount ? Params[id] : No_Entries();
    }

    // Set to text: "1,3-5" for partitions, "1,4,7" for keys. Partitions past the current
    // model's count are left out, or past last with it given.
    static QString Parts_To_Str(const TSet256& parts);
    static QString Parts_To_Str(const TSet256& parts, qint32 last);
    static QString Keys_To_Str(const TSet256& keys);

    // --- Common page (ids 1..14) ---
    QString Get_Version() const;
    bool Set_Version(const QString& s);
    qint32 Get_Device_Type() const;
    bool Has_Device_Type() const;
    QString Get_File_Key() const;
    bool Set_File_Key(const QString& s);
    QString Get_File_KeyOld() const;
    bool Set_File_KeyOld(const QString& s);
    QString Get_Password() const;
    bool Set_Password(const QString& s);
    QString Get_Name() const;
    bool Set_Name(const QString& s);
    QString Get_PhoneNumber(qint32 n) const;
    bool Set_PhoneNumber(qint32 n, const QString& s);
    qint32 Get_SIM_Mode() const;
    bool Set_SIM_Mode(qint32 v);
    qint32 Get_SIM_Delay() const;
    bool Set_SIM_Delay(qint32 v);
    qint32 Get_SIM_Delay_Limit(int which) const;
    qint32 Get_SIM_Master() const;
    bool Set_SIM_Master(qint32 n);
    qint32 Get_CountConect() const;
    bool Set_CountConect(qint32 v);
    qint32 Get_CountConect_Limit(int which) const;
    QString Get_BalancePhone(qint32 n) const;
    bool Set_BalancePhone(qint32 n, const QString& s);
    qint32 Get_BalanceDelay(qint32 n) const;
    bool Set_BalanceDelay(qint32 n, qint32 v);
    qint32 Get_BalanceDelay_Limit(int which) const;
    qint32 Get_BalanceVal(qint32 n) const;
    bool Set_BalanceVal(qint32 n, qint32 v);
    qint32 Get_BalanceVal_Limit(int which) const;
    qint32 Get_ChanalControl_Period() const;
    bool Set_ChanalControl_Period(qint32 v);
    qint32 Get_ChanalControl_Period_Limit(int which) const;
    bool Get_ChanalControl_List(int bit) const;
    bool Set_ChanalControl_List(int bit, bool on);

    // --- Mode page (ids 15..24) ---
    bool Get_Mode_LockNoIP() const;
    bool Set_Mode_LockNoIP(bool on);
    bool Get_Mode_LogEnable() const;
    bool Set_Mode_LogEnable(bool on);
    bool Get_Mode_UnlockMode() const;
    bool Set_Mode_UnlockMode(bool on);
    qint32 Get_Mode_MasterIP() const;
    bool Set_Mode_MasterIP(qint32 v);
    qint32 Get_Mode_PowerOffMode() const;
    bool Set_Mode_PowerOffMode(qint32 v);
    qint32 Get_Mode_Accel() const;
    bool Set_Mode_Accel(qint32 v);
    bool Get_Mode_TypeGSM() const;
    bool Set_Mode_TypeGSM(bool on);
    bool Get_Mode_RadioKTS() const;
    bool Set_Mode_RadioKTS(bool on);
    qint32 Get_Mode_TimeGSMOff() const;
    bool Set_Mode_TimeGSMOff(qint32 v);

    // --- Indication page (ids 21, 25..35) ---
    qint32 Get_Indic_DutyDelay() const;
    bool Set_Indic_DutyDelay(qint32 v);
    qint32 Get_Indic_DutyDelay_Limit(int which) const;
    qint32 Get_Indic_IntZummer() const;
    bool Set_Indic_IntZummer(qint32 v);
    qint32 Get_Indic_Sirena() const;
    bool Set_Indic_Sirena(qint32 v);
    qint32 Get_Indic_Sirena_Limit(int which) const;
    TSet256 Get_Indic_Sirena_Parts() const;
    bool Set_Indic_Sirena_Parts(const TSet256& parts);
    bool Get_Indic_ExtZummer() const;
    bool Set_Indic_ExtZummer(bool on);
    qint32 Get_Indic_Mode() const;
    bool Set_Indic_Mode(qint32 v);
    qint32 Get_Indic_ExtIndic() const;
    bool Set_Indic_ExtIndic(qint32 v);
    qint32 Get_Indic_ExtIndic_Limit(int which) const;
    qint32 Get_Indic_ExtIndicOff() const;
    bool Set_Indic_ExtIndicOff(qint32 v);
    qint32 Get_Indic_Zone() const;
    bool Set_Indic_Zone(qint32 v);
    qint32 Get_Indic_SirenaRadio() const;
    bool Set_Indic_SirenaRadio(qint32 v);
    qint32 Get_Indic_DropKTS_Time() const;
    bool Set_Indic_DropKTS_Time(qint32 v);
    qint32 Get_Indic_DropKTS_Time_Limit(int which) const;
    qint32 Get_Indic_ExtKbd_Mode() const;
    bool Set_Indic_ExtKbd_Mode(qint32 v);
    bool Has_ExtKbd_Mode() const;

    // --- Loops and partitions (ids 44..53) ---
    QString Get_Shleif_Name(qint32 n) const;
    bool Set_Shleif_Name(qint32 n, const QString& s);
    qint32 Get_Shleif_Type(qint32 n) const;
    bool Set_Shleif_Type(qint32 n, qint32 v);
    qint32 Get_Shleif_Delay(qint32 n) const;
    bool Set_Shleif_Delay(qint32 n, qint32 v);
    qint32 Get_Shleif_Delay_Limit(int which) const;
    qint32 Get_Shleif_Loaded_Count() const;
    qint32 Get_Shleif_Extender(qint32 n) const;
    qint32 Get_Shleif_Extender_Input(qint32 n) const;
    qint32 Get_Shleif_By_Row(qint32 row) const;
    qint32 Get_Shleif_Row(qint32 n) const;
    qint32 Get_Shleif_Count_All() const;
    // Recomputes the loop-to-expander binding (id 53) from the expander slots (id 38).
    void Calk_Shleif_Extenders();
    qint32 Get_Shleif_Part(qint32 n) const;
    bool Set_Shleif_Part(qint32 n, qint32 part);
    bool Has_Loaded_Parts() const;
    qint32 Get_Shleif_ExitDelay() const;
    bool Set_Shleif_ExitDelay(qint32 v);
    qint32 Get_Shleif_ExitDelay_Limit(int which) const;
    qint32 Get_Part_Delay(qint32 part) const;
    bool Set_Part_Delay(qint32 part, qint32 v);
    qint32 Get_Part_Delay_Limit(int which) const;
    qint32 Get_Shleif_AlarmRepeat() const;
    bool Set_Shleif_AlarmRepeat(qint32 v);
    bool Get_Shleif_EnterEnable() const;
    bool Set_Shleif_EnterEnable(bool on);

    // --- Relays and outputs (ids 56..67) ---
    qint32 Get_Rele_Type(qint32 n) const;
    QString Get_Rele_Type_Text(qint32 n) const;
    bool Set_Rele_Type(qint32 n, qint32 v);
    qint32 Get_Rele_Delay(qint32 n) const;
    bool Set_Rele_Delay(qint32 n, qint32 v);
    qint32 Get_Rele_Delay_Limit(int which) const;
    qint32 Get_Rele_Loaded_Count() const;
    TSet256 Get_Rele_Parts(qint32 n) const;
    bool Set_Rele_Parts(qint32 n, const TSet256& parts);
    bool Get_Rele_ActiveKTS() const;
    bool Set_Rele_ActiveKTS(bool on);
    bool Get_Rele_ActiveTamper() const;
    bool Set_Rele_ActiveTamper(bool on);
    qint32 Get_Rele_SirenaRadio() const;
    bool Set_Rele_SirenaRadio(qint32 v);
    qint32 Get_Rele_Type_All(qint32 n) const;
    QString Get_Rele_Type_All_Text(qint32 n) const;
    bool Set_Rele_Type_All(qint32 n, qint32 v);
    qint32 Get_Rele_Delay_All(qint32 n) const;
    bool Set_Rele_Delay_All(qint32 n, qint32 v);
    qint32 Get_Rele_Delay_All_Limit(int which) const;
    qint32 Get_Rele_Extender(qint32 n) const;
    qint32 Get_Rele_Extender_Output(qint32 n) const;
    qint32 Get_Rele_By_Row(qint32 row) const;
    qint32 Get_Rele_Row(qint32 n) const;
    qint32 Get_Rele_Count_All() const;
    // Recomputes the output-to-expander binding (id 67) from the expander slots (id 41).
    void Calk_Rele_Extenders();
    TSet256 Get_Rele_Parts_All(qint32 n) const;
    bool Set_Rele_Parts_All(qint32 n, const TSet256& parts);
    // Control outputs: no model has them, the members still answer.
    qint32 Get_OK_Type(qint32 n) const;
    QString Get_OK_Type_Text(qint32 n) const;
    bool Set_OK_Type(qint32 n, qint32 v);
    qint32 Get_OK_Delay(qint32 n) const;
    bool Set_OK_Delay(qint32 n, qint32 v);
    qint32 Get_OK_Delay_Limit(int which) const;
    TSet256 Get_OK_Parts(qint32 n) const;
    bool Set_OK_Parts(qint32 n, const TSet256& parts);

    // --- Keys (ids 68..71) ---
    QString Get_Key_Name(qint32 n) const;
    bool Set_Key_Name(qint32 n, const QString& s);
    qint32 Get_Key_Type(qint32 n) const;
    bool Set_Key_Type(qint32 n, qint32 type);
    QString Get_Key_Code(qint32 n) const;
    bool Set_Key_Code(qint32 n, const QString& s);
    QString Get_Key_Caption(qint32 n) const;
    TSet256 Get_Key_Parts(qint32 n) const;
    bool Set_Key_Parts(qint32 n, const TSet256& parts);
    qint32 Get_Key_CryMode() const;
    bool Set_Key_CryMode(qint32 v);
    QString Get_Key_CryCode(qint32 n) const;
    bool Set_Key_CryCode(qint32 n, const QString& s);

    // --- SMS, SMS by key and calls (ids 72..81) ---
    QString Get_SMS_Phone(qint32 n) const;
    bool Set_SMS_Phone(qint32 n, const QString& s);
    qint32 Get_SMS_Type(qint32 n) const;
    bool Set_SMS_Type(qint32 n, qint32 v);
    TSet256 Get_SMS_Events(qint32 n) const;
    bool Set_SMS_Events(qint32 n, const TSet256& events);
    TSet256 Get_SMS_Parts(qint32 n) const;
    bool Set_SMS_Parts(qint32 n, const TSet256& parts);
    bool Has_Loaded_SMS_Events() const;
    bool Has_Loaded_SMS_Events_2_Only() const;
    QString Get_SMSK_Phone(qint32 n) const;
    bool Set_SMSK_Phone(qint32 n, const QString& s);
    TSet256 Get_SMSK_Keys(qint32 n) const;
    bool Set_SMSK_Keys(qint32 n, const TSet256& keys);
    bool Get_SMS_ModeDouble() const;
    bool Set_SMS_ModeDouble(bool on);
    bool Get_SMS_Cyrillic() const;
    bool Set_SMS_Cyrillic(bool on);
    qint32 Get_SMS_Radio() const;
    bool Set_SMS_Radio(qint32 v);
    qint32 Get_SMS_Control() const;
    bool Set_SMS_Control(qint32 v);
    QString Get_GSM_Phone(qint32 n) const;
    bool Set_GSM_Phone(qint32 n, const QString& s);
    qint32 Get_GSM_Type(qint32 n) const;
    bool Set_GSM_Type(qint32 n, qint32 v);
    qint32 Get_GSM_Protocol() const;
    bool Set_GSM_Protocol(qint32 v);
    qint32 Get_GSM_DataMode() const;
    bool Set_GSM_DataMode(qint32 v);

    // --- IP channel, GPRS, LAN and WiFi (ids 82..97) ---
    QString Get_PK4_Ident() const;
    bool Set_PK4_Ident(const QString& s);
    QString Get_PK4_Key(qint32 n) const;
    bool Set_PK4_Key(qint32 n, const QString& s);
    qint32 Get_PK4_Duty1() const;
    bool Set_PK4_Duty1(qint32 v);
    qint32 Get_PK4_Duty1_Limit(int which) const;
    qint32 Get_PK4_Duty2() const;
    bool Set_PK4_Duty2(qint32 v);
    qint32 Get_PK4_Duty2_Limit(int which) const;
    qint32 Get_PK4_WaitAns() const;
    bool Set_PK4_WaitAns(qint32 v);
    qint32 Get_PK4_WaitAns_Limit(int which) const;
    qint32 Get_PK4_NoAnswer() const;
    bool Set_PK4_NoAnswer(qint32 v);
    qint32 Get_PK4_NoAnswer_Limit(int which) const;
    bool Get_GPRS_On() const;
    bool Set_GPRS_On(bool on);
    QString Get_GPRS_APN(qint32 n) const;
    bool Set_GPRS_APN(qint32 n, const QString& s);
    bool Has_Loaded_GPRS() const;
    QString Get_GPRS_Login(qint32 n) const;
    bool Set_GPRS_Login(qint32 n, const QString& s);
    QString Get_GPRS_Password(qint32 n) const;
    bool Set_GPRS_Password(qint32 n, const QString& s);
    QString Get_GPRS_Server(qint32 sim, qint32 n) const;
    bool Set_GPRS_Server(qint32 sim, qint32 n, const QString& s);
    qint32 Get_GPRS_Port(qint32 sim, qint32 n) const;
    bool Set_GPRS_Port(qint32 sim, qint32 n, qint32 v);
    qint32 Get_GPRS_Port_Limit(int which) const;
    QString Get_LAN_Server(qint32 n) const;
    bool Set_LAN_Server(qint32 n, const QString& s);
    qint32 Get_LAN_Port(qint32 n) const;
    bool Set_LAN_Port(qint32 n, qint32 v);
    qint32 Get_LAN_Port_Limit(int which) const;
    qint32 Get_LAN_Mode() const;
    bool Set_LAN_Mode(qint32 v);
    bool Has_Loaded_LAN() const;
    QString Get_LAN_IP() const;
    bool Set_LAN_IP(const QString& s);
    QString Get_LAN_GateWay() const;
    bool Set_LAN_GateWay(const QString& s);
    QString Get_LAN_Mask() const;
    bool Set_LAN_Mask(const QString& s);
    QString Get_LAN_DNS() const;
    bool Set_LAN_DNS(const QString& s);
    QString Get_LAN_Eth_MAC() const;
    QString Get_LAN_WiFi_MAC() const;
    QString Get_LAN_WiFi_Name() const;
    bool Set_LAN_WiFi_Name(const QString& s);
    bool Has_Loaded_WiFi() const;
    QString Get_LAN_WiFi_Pass() const;
    bool Set_LAN_WiFi_Pass(const QString& s);

    // --- Expanders and updates (ids 36..41, 98, 99) ---
    qint32 Get_EXT_485_Mode(qint32 n) const;
    bool Set_EXT_485_Mode(qint32 n, qint32 v);
    qint32 Get_EXT_485_Loaded_Count() const;
    bool Get_EXT_UpdateSW_Auto() const;
    bool Set_EXT_UpdateSW_Auto(bool on);
    QString Get_EXT_UpdateSW_Site() const;
    bool Set_EXT_UpdateSW_Site(const QString& s);
    bool Has_Loaded_EXT() const;
    qint32 Get_EXT_Count() const;
    qint32 Get_EXT_By_Row(qint32 row) const;
    qint32 Get_EXT_Type(qint32 n) const;
    QString Get_EXT_Type_Text(qint32 n) const;
    qint32 Get_EXT_ShleifCount(qint32 n) const;
    QString Get_EXT_ShleifCount_Text(qint32 n) const;
    bool Set_EXT_StartShleif(qint32 n, qint32 v);
    QString Get_EXT_StartShleif_Text(qint32 n) const;
    qint32 Get_EXT_Part(qint32 n) const;
    bool Set_EXT_Part(qint32 n, qint32 v);
    QString Get_EXT_Part_Text(qint32 n) const;
    qint32 Get_EXT_KbdMode(qint32 n) const;
    bool Set_EXT_KbdMode(qint32 n, qint32 v);
    QString Get_EXT_KbdMode_Text(qint32 n) const;
    qint32 Get_EXT_KbdStart(qint32 n) const;
    bool Set_EXT_KbdStart(qint32 n, qint32 v);
    QString Get_EXT_KbdStart_Text(qint32 n) const;
    qint32 Get_EXT_ReleCount(qint32 n) const;
    QString Get_EXT_ReleCount_Text(qint32 n) const;
    bool Set_EXT_StartRele(qint32 n, qint32 v);
    QString Get_EXT_StartRele_Text(qint32 n) const;

protected:
    // The accessors name their parameters: a bare number does not convert to an id.
    using Id = ParamId::TParamId;

    // Schema row of id for this document's model, or nullptr.
    const u_DevCommand_Base::TParamImage* Row(Id id) const;
    // Entry number n of id in its own numbering; an unnumbered row answers to 0 and 1.
    T_ComDevice* Entry(Id id, qint32 n);
    const T_ComDevice* Entry(Id id, qint32 n) const;
    // The same, numbered by the current model's row (expander bindings of ids 53 and 67).
    const T_ComDevice* EntryByCurrentRow(Id id, qint32 n) const;
    // The single (first) entry of id.
    T_ComDevice* Single(Id id) { return Entry(id, FirstIndex(id)); }
    const T_ComDevice* Single(Id id) const { return Entry(id, FirstIndex(id)); }
    qint32 FirstIndex(Id id) const;
    // Whether entry number n of id exists and carries the loaded mark.
    bool IsLoaded(Id id, qint32 n) const;

    qint32 GetInt(Id id, qint32 n, int slot) const;
    bool SetInt(Id id, qint32 n, int slot, qint32 v);
    QString GetText(Id id, qint32 n, int column) const;
    bool SetText(Id id, qint32 n, int column, const QString& s);
    // Members 1..maxMember of the list's non-zero slots.
    TSet256 GetSet(Id id, qint32 n, int list, int maxMember = 255) const;
    // Writes the members minMember..maxMember of the set, ascending, one slot each, into
    // at most maxSlots slots; the other slots become 0.
    bool SetSet(Id id, qint32 n, int list, const TSet256& set, int maxMember, int minMember = 1,
                int maxSlots = T_ComDevice::ListSize);

    // Shorthands for scalar (single-entry) parameters and flags.
    qint32 ScalarInt(Id id, int slot = 1) const { return GetInt(id, FirstIndex(id), slot); }
    bool SetScalarInt(Id id, qint32 v, int slot = 1) { return SetInt(id, FirstIndex(id), slot, v); }
    QString ScalarText(Id id) const { return GetText(id, FirstIndex(id), 1); }
    bool SetScalarText(Id id, const QString& s) { return SetText(id, FirstIndex(id), 1, s); }
    bool ScalarFlag(Id id) const { return ScalarInt(id) != 0; }
    bool ScalarFlagIsOne(Id id) const { return ScalarInt(id) == 1; }
    bool SetScalarFlag(Id id, bool on) { return SetScalarInt(id, on ? 1 : 0); }
    // A limit of the current model, or 0 when this document's model lacks the parameter.
    qint32 Limit(Id id, int column, int which) const;

private:
    // What an id outside 0..100 has: nothing (and whatever is put there is dropped).
    static std::vector<T_ComDevice>& No_Entries();
    void MakeEntries(int id, int count);
    void ApplyModelDefaults(int id);
    void ApplyLoopDefaults();
    void ApplyReleDefaults();
    void ApplyReleDefaultParts();
    void ApplySmsDefaults();
    // Loop-to-partition binding through the "zn" partition lists.
    qint32 PartFromLists(qint32 n) const;
    bool SetPartInLists(qint32 n, qint32 part);
    // Output row mappings share one walk over the expander bindings of id 53 or 67.
    qint32 ByRow(Id bindingId, qint32 boardCount, qint32 row) const;
    qint32 RowOf(Id bindingId, qint32 boardCount, qint32 n) const;
    // Binds the items of binding id 53 or 67 anew from the expander blocks of id 38 or 41.
    void BindFromSlots(Id bindingId, Id blockId, qint32 boardCount);
    // Highest entry number of id (in the document's own row) that carries the loaded mark.
    qint32 LoadedCount(Id id) const;
    // Whether output n is a board relay (1..board relay count).
    static bool IsBoardRele(qint32 n);

    quint8 Device = 0;
    std::array<std::vector<T_ComDevice>, u_DevCommand_Base::ParamIdCount> Params;
};
