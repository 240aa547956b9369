#include "install.h"

#include "focus.h"
#include "formmain.h"
#include "page_common.h"
#include "page_ext.h"
#include "page_gprs.h"
#include "page_gsm.h"
#include "page_indic.h"
#include "page_keys.h"
#include "page_lan.h"
#include "page_logs.h"
#include "page_mode.h"
#include "page_parts.h"
#include "page_pk4.h"
#include "page_rele.h"
#include "page_shleifs.h"
#include "page_sms.h"
#include "page_smsk.h"
#include "showhint.h"

#include <QTabWidget>

namespace {

// The page of Id, made when it was not yet.
template <class TPage> TPage& Made(TFormMain& Main, TPageId Id) {
    return *static_cast<TPage*>(Main.Page(Id));
}

// The window is handed the reader before it installs the pages.
void Hook_Key_Reader(const TFormMain& Main, TPageCommon& Common) {
    Common.Load_Library = Main.Reader_Calls().Load_Library;
}

void Hook_Key_Reader(const TFormMain& Main, TPageKeys& Keys) {
    Keys.Code_Enter = Main.Reader_Calls().Code_Enter;
}

} // namespace

// One Install_Page per page, each page made when it is first needed. A page that places
// groups on another page, or calls into it, is given that page, which its maker makes
// first; so it is installed after it.
void Install_Pages(TFormMain& Main) {
    auto* buttons = new TFocusTracker(nullptr, TFocusTracker::TSlot::None, &Main);
    buttons->Watch_Children(Main.pnl_ButtonMain);
    buttons->Watch_Children(Main.pnl_ButtonOpen);
    new TShowHint(*Main.pgc_PagesParam_MS, &Main);
    T_ComDevice_Config& doc = Main.Document();
    TFormMain* main = &Main;
    Main.Install_Page(TPageId::Common, [main, &doc] {
        auto* common = new TPageCommon(doc, main->StaticTextStatus);
        Hook_Key_Reader(*main, *common);
        return common;
    });
    Main.Install_Page(TPageId::Mode, [main, &doc] {
        return new TPageMode(doc, Made<TPageCommon>(*main, TPageId::Common));
    });
    Main.Make_With(TPageId::Common, TPageId::Mode);
    Main.Install_Page(TPageId::Indic, [&doc] { return new TPageIndic(doc); });
    Main.Install_Page(TPageId::Shleifs, [&doc] { return new TPageShleifs(doc); });
    Main.Install_Page(TPageId::Parts, [&doc] { return new TPageParts(doc); });
    Main.Install_Page(TPageId::SMSK, [&doc] { return new TPageSMSK(doc); });
    Main.Install_Page(TPageId::Keys, [main, &doc] {
        auto* keys = new TPageKeys(doc);
        keys->Set_SMSK_Page(&Made<TPageSMSK>(*main, TPageId::SMSK));
        Hook_Key_Reader(*main, *keys);
        return keys;
    });
    Main.Install_Page(TPageId::Rele, [main, &doc] {
        auto* rele = new TPageRele(doc, Made<TPageIndic>(*main, TPageId::Indic));
        rele->Set_Keys_Page(&Made<TPageKeys>(*main, TPageId::Keys));
        return rele;
    });
    Main.Install_Page(TPageId::SMS, [&doc] { return new TPageSMS(doc); });
    Main.Install_Page(TPageId::GSM, [&doc] { return new TPageGSM(doc); });
    Main.Install_Page(TPageId::PK4, [&doc] { return new TPagePK4(doc); });
    Main.Install_Page(TPageId::GPRS, [main, &doc] {
        return new TPageGPRS(doc, Made<TPageMode>(*main, TPageId::Mode));
    });
    Main.Install_Page(TPageId::LAN, [main, &doc] {
        return new TPageLAN(doc, Made<TPageMode>(*main, TPageId::Mode));
    });
    Main.Install_Page(TPageId::EXT, [main, &doc] {
        return new TPageEXT(doc, Made<TPageShleifs>(*main, TPageId::Shleifs),
                            Made<TPageRele>(*main, TPageId::Rele));
    });
    Main.Install_Page(TPageId::Logs, [] { return new TPageLogs(QString()); });
}
