#include "check_pages.h"

#include "analyz_write.h"
#include "comdeviceconfig.h"

// The expanders page: the update site, which must come back from the text as typed.

namespace Checks {

int Check_EXT_Count(const T_ComDevice_Config&) {
    return 1;
}

// An "я" at the end of the site is the byte FF, which the reader takes for flash the device
// never wrote, and drops.
TCheckResult Check_EXT(const T_ComDevice_Config& doc, const TCheckFacts&, int k) {
    const QString site = doc.Get_EXT_UpdateSW_Site();
    if (k != 1 || Analyz::Without_Unwritten_Tail(site) == site) return std::nullopt;
    return Failure({TControlId::E_EXT_UpdateSW_Site},
                   QStringLiteral("Недопустимый домен обновления ПО."),
                   QStringLiteral("Домен не может оканчиваться буквой \"я\": в конце строки "
                                  "файла конфигурации она не сохраняется"));
}

} // namespace Checks
