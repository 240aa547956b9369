#pragma once

#include <QObject>

class QApplication;

// Pop-up hints: they appear after a second, stay until the mouse leaves their control,
// and can be switched off for the whole program (the "HideHint" setting).
namespace Hints {

inline constexpr int Hint_Pause_Ms = 1000;

// Installs the hint behaviour on the application (once).
void Install(QApplication& app);
// The application-wide hint switch.
void Set_Show_Hint(bool show);
bool Show_Hint();

} // namespace Hints
