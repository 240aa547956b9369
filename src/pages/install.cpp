#include "install.h"

#include "focus.h"
#include "formmain.h"
#include "page_logs.h"
#include "page_shleifs.h"

void Install_Pages(TFormMain& Main) {
    auto* buttons = new TFocusTracker(nullptr, TFocusTracker::TSlot::None, &Main);
    buttons->Watch_Children(Main.pnl_ButtonMain);
    buttons->Watch_Children(Main.pnl_ButtonOpen);
    // One Install_Page per page, in tab order.
    Main.Install_Page(TPageId::Shleifs, new TPageShleifs(Main.Document()));
    Main.Install_Page(TPageId::Logs, new TPageLogs(QString()));
}
