#include "pagetable.h"

#include "modelfacts.h"

namespace P = ParamId;
using enum TPageId;

namespace {

bool Always() {
    return true;
}

template <P::TParamId... Ids> bool Has_Any() {
    return (Model_Has(Ids) || ...);
}

bool Has(std::optional<P::TParamId> id) {
    return id && Model_Has(*id);
}

// Page, tab sheet, caption, when the tab shows; the page's own parameter, and the one it is
// drawn for too: the relay page draws the control outputs as well, the partitions page the
// loops' partitions a model keeps with each loop ("yz") where it has no lists of its own
// ("zn"). A model with the lists draws the page by them, its tab shown or not.
// clang-format off
constexpr auto Page_Rows = std::to_array<TPageInfo>({
    {Common,  u"Tab_Common",  u"Общие",      Always,                                   {},             {}},
    {Mode,    u"Tab_Mode",    u"Режимы",     Has_Any<P::SIM_Mode>,                     {},             {}},
    {Indic,   u"Tab_Indic",   u"Индикация",  Always,                                   {},             {}},
    {Shleifs, u"Tab_Shleifs", u"Шлейфы",     Has_Any<P::Shleif_Mode>,                  P::Shleif_Mode, {}},
    {Parts,   u"Tab_Parts",   u"Разделы",    Has_Part_Delays,                          P::Part_Lists,  P::Shleif_Part},
    {Rele,    u"Tab_Rele",    u"Реле",       Has_Any<P::Rele, P::OK>,                  P::Rele,        P::OK},
    {Keys,    u"Tab_Keys",    u"Ключи",      Has_Any<P::Keys>,                         P::Keys,        {}},
    {SMS,     u"Tab_SMS",     u"SMS",        Has_Any<P::SMS>,                          P::SMS,         {}},
    {SMSK,    u"Tab_SMSK",    u"SMS-К",      Has_Any<P::SMS>,                          P::SMSK,        {}},
    {GSM,     u"Tab_GSM",     u"GSM-дозвон", Has_Any<P::GSM>,                          P::GSM,         {}},
    {PK4,     u"Tab_PK4",     u"IP/UDP",     Has_Any<P::PK4>,                          P::PK4,         {}},
    {GPRS,    u"Tab_GPRS",    u"GPRS",       Has_Any<P::GPRS>,                         P::GPRS,        {}},
    {LAN,     u"Tab_LAN",     u"Ethernet",   Has_Any<P::LAN>,                          P::LAN,         {}},
    {EXT,     u"Tab_EXT",     u"Расширения", Has_Any<P::EXT_485, P::EXT_Type, P::UpdateSW_Site>, {},   {}},
    {Logs,    u"tsLogs",      u"Логи",       Always,                                   {},             {}},
});

constexpr auto Create_Rows = std::to_array<TPageId>({
    Common, Mode, Indic, Parts, Rele, SMS, SMSK, GSM, PK4, GPRS, LAN, EXT, Keys, Shleifs, Logs,
});

constexpr auto Redraw_Rows = std::to_array<TPageId>({
    Common, Mode, Indic, Parts, Shleifs, Rele, Keys, SMS, SMSK, GSM, PK4, GPRS, LAN, EXT, Logs,
});

constexpr auto UnLoad_Rows = std::to_array<TPageId>({
    Mode, Indic, Shleifs, Rele, Keys, SMS, SMSK, GSM, PK4, GPRS, Common, LAN, EXT,
});
// clang-format on

// The pages the unload passes by, each with its reason.
constexpr auto Not_UnLoaded_Rows = std::to_array<TPageId>({
    Parts, // its cells are stored as they are edited
    Logs,  // nothing of it is in the document
});

constexpr bool Rows_In_Id_Order() {
    for (std::size_t i = 0; i < Page_Rows.size(); ++i)
        if (static_cast<std::size_t>(Page_Rows[i].Id) != i) return false;
    return true;
}

template <std::size_t N> constexpr bool Each_Page_Once(const std::array<TPageId, N>& order) {
    std::array<int, PageCount> seen{};
    for (const TPageId id : order)
        if (++seen[static_cast<std::size_t>(id)] > 1) return false;
    return true;
}

template <std::size_t N, std::size_t M>
constexpr bool Each_Page_Once(const std::array<TPageId, N>& one,
                              const std::array<TPageId, M>& other) {
    std::array<TPageId, N + M> both{};
    for (std::size_t i = 0; i < N; ++i)
        both[i] = one[i];
    for (std::size_t i = 0; i < M; ++i)
        both[N + i] = other[i];
    return Each_Page_Once(both);
}

static_assert(Page_Rows.size() == PageCount && Rows_In_Id_Order(),
              "Page_Rows holds one row per page, in the order of TPageId");
static_assert(Create_Rows.size() == PageCount && Each_Page_Once(Create_Rows),
              "Create_Rows names every page once");
static_assert(Redraw_Rows.size() == PageCount && Each_Page_Once(Redraw_Rows),
              "Redraw_Rows names every page once");
static_assert(UnLoad_Rows.size() + Not_UnLoaded_Rows.size() == PageCount &&
                  Each_Page_Once(UnLoad_Rows, Not_UnLoaded_Rows),
              "A page is unloaded (UnLoad_Rows) or named in Not_UnLoaded_Rows with the reason "
              "the unload passes it by: a page missing from both, or in both, stops here");

} // namespace

const std::array<TPageInfo, PageCount> Page_Table = Page_Rows;
const std::array<TPageId, PageCount> Create_Order = Create_Rows;
const std::array<TPageId, PageCount> Redraw_Order = Redraw_Rows;
const std::span<const TPageId> UnLoad_Order = UnLoad_Rows;

const TPageInfo& Page_Info(TPageId id) {
    return Page_Table[static_cast<std::size_t>(id)];
}

bool Is_Page_Shown(TPageId id) {
    return Page_Info(id).Shown();
}

QStringView Page_Caption(TPageId id) {
    if (id == TPageId::LAN && Model_Has(ParamId::WiFi)) return u"LAN";
    return Page_Info(id).Caption;
}

bool Is_Redrawn(TPageId id) {
    const TPageInfo& page = Page_Info(id);
    return !page.Key || Has(page.Key) || Has(page.Drawn_Also);
}

bool Is_Unloaded(TPageId id) {
    const TPageInfo& page = Page_Info(id);
    return !page.Key || Has(page.Key);
}
