#include "pagetable.h"

#include "modelfacts.h"

// clang-format off
const std::array<TPageInfo, PageCount> Page_Table = {{
    {TPageId::Common,  u"Tab_Common",  u"Общие"},
    {TPageId::Mode,    u"Tab_Mode",    u"Режимы"},
    {TPageId::Indic,   u"Tab_Indic",   u"Индикация"},
    {TPageId::Shleifs, u"Tab_Shleifs", u"Шлейфы"},
    {TPageId::Parts,   u"Tab_Parts",   u"Разделы"},
    {TPageId::Rele,    u"Tab_Rele",    u"Реле"},
    {TPageId::Keys,    u"Tab_Keys",    u"Ключи"},
    {TPageId::SMS,     u"Tab_SMS",     u"SMS"},
    {TPageId::SMSK,    u"Tab_SMSK",    u"SMS-К"},
    {TPageId::GSM,     u"Tab_GSM",     u"GSM-дозвон"},
    {TPageId::PK4,     u"Tab_PK4",     u"IP/UDP"},
    {TPageId::GPRS,    u"Tab_GPRS",    u"GPRS"},
    {TPageId::LAN,     u"Tab_LAN",     u"Ethernet"},
    {TPageId::EXT,     u"Tab_EXT",     u"Расширения"},
    {TPageId::Logs,    u"tsLogs",      u"Логи"},
}};

const std::array<TPageId, PageCount> Create_Order = {
    TPageId::Common, TPageId::Mode, TPageId::Indic, TPageId::Parts, TPageId::Rele,
    TPageId::SMS,    TPageId::SMSK, TPageId::GSM,   TPageId::PK4,   TPageId::GPRS,
    TPageId::LAN,    TPageId::EXT,  TPageId::Keys,  TPageId::Shleifs, TPageId::Logs,
};

// The relay page runs for either of its tables (relays 56, control outputs 61) and draws
// each only when the model has it.
const std::array<TBindStep, 15> Redraw_Order = {{
    {TPageId::Common,  {-1, -1}},
    {TPageId::Mode,    {-1, -1}},
    {TPageId::Indic,   {-1, -1}},
    {TPageId::Parts,   {47, 46}},
    {TPageId::Shleifs, {45, -1}},
    {TPageId::Rele,    {56, 61}},
    {TPageId::Keys,    {68, -1}},
    {TPageId::SMS,     {72, -1}},
    {TPageId::SMSK,    {74, -1}},
    {TPageId::GSM,     {79, -1}},
    {TPageId::PK4,     {82, -1}},
    {TPageId::GPRS,    {86, -1}},
    {TPageId::LAN,     {92, -1}},
    {TPageId::EXT,     {-1, -1}},
    {TPageId::Logs,    {-1, -1}},
}};

const std::array<TBindStep, 13> UnLoad_Order = {{
    {TPageId::Mode,    {-1, -1}},
    {TPageId::Indic,   {-1, -1}},
    {TPageId::Shleifs, {45, -1}},
    {TPageId::Rele,    {56, -1}},
    {TPageId::Keys,    {68, -1}},
    {TPageId::SMS,     {72, -1}},
    {TPageId::SMSK,    {74, -1}},
    {TPageId::GSM,     {79, -1}},
    {TPageId::PK4,     {82, -1}},
    {TPageId::GPRS,    {86, -1}},
    {TPageId::Common,  {-1, -1}},
    {TPageId::LAN,     {92, -1}},
    {TPageId::EXT,     {-1, -1}},
}};
// clang-format on

const TPageInfo& Page_Info(TPageId id) {
    return Page_Table[static_cast<int>(id)];
}

bool Is_Page_Shown(TPageId id) {
    switch (id) {
    case TPageId::Common:
    case TPageId::Indic:
    case TPageId::Logs:
        return true;
    case TPageId::Mode:
        return Model_Has(9);
    case TPageId::Shleifs:
        return Model_Has(45);
    case TPageId::Parts:
        return Has_Part_Delays();
    case TPageId::Rele:
        return Model_Has(56) || Model_Has(61);
    case TPageId::Keys:
        return Model_Has(68);
    case TPageId::SMS:
    case TPageId::SMSK:
        return Model_Has(72);
    case TPageId::GSM:
        return Model_Has(79);
    case TPageId::PK4:
        return Model_Has(82);
    case TPageId::GPRS:
        return Model_Has(86);
    case TPageId::LAN:
        return Model_Has(92);
    case TPageId::EXT:
        return Model_Has(36) || Model_Has(37) || Model_Has(99);
    }
    return false;
}

QStringView Page_Caption(TPageId id) {
    if (id == TPageId::LAN && Model_Has(ParamId::WiFi)) return u"LAN";
    return Page_Info(id).Caption;
}

bool Step_Runs(const TBindStep& step) {
    if (step.Ids[0] < 0) return true;
    for (const int id : step.Ids)
        if (id >= 0 && Model_Has(id)) return true;
    return false;
}
