#include "popups.h"

#include <QApplication>
#include <QWidget>

// Qt closes a pop-up on a click outside it; a command that comes without one (the window
// system's close, the session's end, a key) closes it here the same way. A pop-up that stays
// open after its close ends the walk rather than loop on it.
void Close_Popups() {
    for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;) {
        if (!popup->close()) return;
        QWidget* next = QApplication::activePopupWidget();
        if (next == popup) return;
        popup = next;
    }
}
