#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>

#include <functional>

// Drives a modal window the way a user would, without blocking: the facade's test hook
// shows the window, this does one thing to it and reports what came back.
namespace DialogDriver {

inline constexpr int StillOpen = -1;

using TAction = std::function<void(QDialog&)>;

inline int Drive(QDialog& dialog, const TAction& action) {
    dialog.setResult(0);
    dialog.show();
    // The widget side learns of the activation a little after the window does.
    if (!QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }))
        return -100;
    action(dialog);
    if (dialog.isVisible()) {
        dialog.close(); // a plain hide() would leave the window system thinking it active
        return StillOpen;
    }
    return dialog.result();
}

// A key press as the keyboard sends it: to the widget that has the focus.
inline TAction Key(Qt::Key key) {
    return [key](QDialog& dialog) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : &dialog, key);
    };
}

inline TAction Close_Box() {
    return [](QDialog& dialog) { dialog.windowHandle()->close(); };
}

inline TAction Click(std::function<QWidget*()> button) {
    return [button](QDialog&) { QTest::mouseClick(button(), Qt::LeftButton); };
}

} // namespace DialogDriver
