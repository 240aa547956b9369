#include "install.h"

#include "focus.h"
#include "formmain.h"
#include "page_common.h"
#include "page_gprs.h"
#include "page_indic.h"
#include "page_lan.h"
#include "page_logs.h"
#include "page_mode.h"
#include "page_parts.h"
#include "page_pk4.h"
#include "page_shleifs.h"

#include <QTabWidget>

// Pages that place groups on another page, or call into it, get that page here.
void Install_Pages(TFormMain& Main) {
    auto* buttons = new TFocusTracker(nullptr, TFocusTracker::TSlot::None, &Main);
    buttons->Watch_Children(Main.pnl_ButtonMain);
    buttons->Watch_Children(Main.pnl_ButtonOpen);
    T_ComDevice_Config& doc = Main.Document();
    // One Install_Page per page, in tab order.
    auto* common = new TPageCommon(doc, Main.StaticTextStatus);
    Main.Install_Page(TPageId::Common, common);
    auto* mode = new TPageMode(doc, *common);
    Main.Install_Page(TPageId::Mode, mode);
    Main.Install_Page(TPageId::Indic, new TPageIndic(doc));
    Main.Install_Page(TPageId::Shleifs, new TPageShleifs(doc));
    Main.Install_Page(TPageId::Parts, new TPageParts(doc));
    Main.Install_Page(TPageId::PK4, new TPagePK4(doc));
    Main.Install_Page(TPageId::GPRS, new TPageGPRS(doc, *mode));
    auto* lan = new TPageLAN(doc, *mode);
    lan->Set_Tab_Caption = [tabs = Main.pgc_PagesParam_MS](const QString& caption) {
        tabs->setTabText(static_cast<int>(TPageId::LAN), caption);
    };
    Main.Install_Page(TPageId::LAN, lan);
    Main.Install_Page(TPageId::Logs, new TPageLogs(QString()));
}
