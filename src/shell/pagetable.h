#pragma once

#include "pageid.h"
#include "paramid.h"

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

// The parameter pages of the main window, one row each, and the orders in which they are
// built, drawn from the document and written back to it. Nothing here needs a widget.
inline constexpr int PageCount = static_cast<int>(TPageId::Logs) + 1;

struct TPageInfo {
    TPageId Id;
    QStringView Sheet_Name; // object name of the tab sheet
    QStringView Caption;
    bool (*Shown)(); // whether the tab is shown for the current model
    // The page's own parameter: the page is drawn from the document and written back to it
    // only when the model has it (none named: always). Drawn_Also draws the page too.
    std::optional<ParamId::TParamId> Key;
    std::optional<ParamId::TParamId> Drawn_Also;
};

// In tab order, a row's place is its id.
extern const std::array<TPageInfo, PageCount> Page_Table;
const TPageInfo& Page_Info(TPageId id);

// Whether the page's tab is shown for the current device model.
bool Is_Page_Shown(TPageId id);
// The caption of the page's tab for the current device model: the Ethernet page's reads
// "LAN" on models with WiFi.
QStringView Page_Caption(TPageId id);
// Whether the walks from the document to the controls and back take the page in.
bool Is_Redrawn(TPageId id);
bool Is_Unloaded(TPageId id);

// Order of the page builders and of the redraw: every page.
extern const std::array<TPageId, PageCount> Create_Order;
extern const std::array<TPageId, PageCount> Redraw_Order;
// Order of the unload: every page but the partitions page, whose cells are stored as they are
// edited, and the log page, which has nothing in the document.
extern const std::span<const TPageId> UnLoad_Order;
