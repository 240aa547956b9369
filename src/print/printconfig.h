#pragma once

class T_ComDevice_Config;
class T_PrintPage;

namespace PrintForm {

// Prints the whole form of doc, section after section, on the page that Print_Setup
// prepared, starting a new page whenever the next section does not fit.
void Print_Configuration(T_PrintPage& page, const T_ComDevice_Config& doc);

} // namespace PrintForm
