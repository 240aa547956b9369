#pragma once

#include <QApplication>

// The program's application object: the Fusion style with the program's hint timing,
// and one place where an error that escapes an event handler is reported.
class TApplication final : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // An exception that leaves a handler is shown in the error window; the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;
};

// Sets the Fusion style with the program's hint pause and password character, Qt's own
// texts in Russian, Russian dates and numbers whatever the system's locale, the hint
// behaviour, and Enter pressing the focused push button; TApplication does this itself,
// tests may call it on a plain QApplication.
void Apply_Program_Style(QApplication& app);

// Qt's own dialogs (open, save, print, message boxes) speak Russian like the rest of the
// program. The translation comes with Qt, or lies beside the program (or in its
// "translations" folder) where a Windows build ships it. False when none was found.
bool Install_Qt_Translation(QCoreApplication& app);

// Shows an unexpected error in the program's own error window.
void Report_Unexpected_Error(const QString& what);
