#include "install.h"

#include "focus.h"
#include "formmain.h"
#include "keyreader.h"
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
#include "regdevice.h"
#include "showhint.h"

#include <QTabWidget>

namespace {

// The reader is looked up when it is needed: the window makes it after the pages.
void Hook_Key_Reader(TFormMain& Main, TPageCommon& Common, TPageKeys& Keys) {
    Common.Load_Library = [&Main] {
        if (T_KeyReader* reader = T_KeyReader::Of(Main))
            reader->Load_Library(Main.Settings().PortTM);
    };
    Keys.Code_Enter = [&Main](QWidget* Editor) {
        if (T_KeyReader* reader = T_KeyReader::Of(Main)) reader->KEY_SG_ME_Code_Enter(Editor);
    };
}

} // namespace

// Pages that place groups on another page, or call into it, get that page here.
void Install_Pages(TFormMain& Main) {
    auto* buttons = new TFocusTracker(nullptr, TFocusTracker::TSlot::None, &Main);
    buttons->Watch_Children(Main.pnl_ButtonMain);
    buttons->Watch_Children(Main.pnl_ButtonOpen);
    new TShowHint(*Main.pgc_PagesParam_MS, &Main);
    T_ComDevice_Config& doc = Main.Document();
    // One Install_Page per page, in tab order.
    auto* common = new TPageCommon(doc, Main.StaticTextStatus);
    Main.Install_Page(TPageId::Common, common);
    auto* mode = new TPageMode(doc, *common);
    Main.Install_Page(TPageId::Mode, mode);
    auto* indic = new TPageIndic(doc);
    Main.Install_Page(TPageId::Indic, indic);
    auto* shleifs = new TPageShleifs(doc);
    Main.Install_Page(TPageId::Shleifs, shleifs);
    Main.Install_Page(TPageId::Parts, new TPageParts(doc));
    auto* rele = new TPageRele(doc, *indic);
    Main.Install_Page(TPageId::Rele, rele);
    auto* keys = new TPageKeys(doc);
    Main.Install_Page(TPageId::Keys, keys);
    Main.Install_Page(TPageId::SMS, new TPageSMS(doc));
    auto* smsk = new TPageSMSK(doc);
    Main.Install_Page(TPageId::SMSK, smsk);
    Main.Install_Page(TPageId::GSM, new TPageGSM(doc));
    Main.Install_Page(TPageId::PK4, new TPagePK4(doc));
    Main.Install_Page(TPageId::GPRS, new TPageGPRS(doc, *mode));
    auto* lan = new TPageLAN(doc, *mode);
    lan->Set_Tab_Caption = [tabs = Main.pgc_PagesParam_MS](const QString& caption) {
        tabs->setTabText(static_cast<int>(TPageId::LAN), caption);
    };
    Main.Install_Page(TPageId::LAN, lan);
    Main.Install_Page(TPageId::EXT, new TPageEXT(doc, *shleifs, *rele));
    Main.Install_Page(TPageId::Logs, new TPageLogs(QString()));
    rele->Set_Keys_Page(keys);
    keys->Set_SMSK_Page(smsk);
    Hook_Key_Reader(Main, *common, *keys);
}
