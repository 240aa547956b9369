#pragma once

#include "pageid.h"

#include <QStringView>
#include <QtGlobal>

#include <array>

// The parameter pages of the main window and the order in which they are built, drawn
// from the document and written back to it. Nothing here needs a widget.
inline constexpr int PageCount = 15;

struct TPageInfo {
    TPageId Id;
    QStringView Sheet_Name; // object name of the tab sheet
    QStringView Caption;
};

// In tab order.
extern const std::array<TPageInfo, PageCount> Page_Table;
const TPageInfo& Page_Info(TPageId id);

// Whether the page's tab is shown for the current device model.
bool Is_Page_Shown(TPageId id);
// The caption of the page's tab for the current device model: the Ethernet page's reads
// "LAN" on models with WiFi.
QStringView Page_Caption(TPageId id);

// Order of the page builders.
extern const std::array<TPageId, PageCount> Create_Order;

// One step of the document-to-controls or controls-to-document walk: the page takes part
// when the current model has any of the parameters named (none named: always).
struct TBindStep {
    TPageId Page;
    std::array<int, 2> Ids; // -1: unused
};
extern const std::array<TBindStep, 15> Redraw_Order;
extern const std::array<TBindStep, 13> UnLoad_Order;
bool Step_Runs(const TBindStep& step);
