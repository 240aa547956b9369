#pragma once

class TFormAbout;
class TFormDebug;
class TFormDialogSetKeyConfig;
class TFormErrorMessage;
class TFormOkMessage;
class QString;

// The program's single, long-lived instances of its small windows. Start-up creates them
// in order; asking for one that does not exist yet creates it, so a page or a test can use
// them without the whole program.
namespace Forms {

TFormErrorMessage& FormErrorMessage();
TFormOkMessage& FormOkMessage();
TFormDialogSetKeyConfig& FormDialogSetKeyConfig();
TFormDebug& FormDebug();
TFormAbout& FormAbout();

// Creates the windows that do not exist yet, in start-up order.
void Create_All();
// Frees them all (at the end of the run, before the application object goes).
void Free_All();

// The error window with Continue and Fix as asked; answers its result.
int Show_Error(const QString& message, const QString& recommendation, bool showContinue,
               bool showFix);
// The notice window; answers its result.
int Show_Notice(const QString& message, const QString& recommendation, int align, int continueTag,
                bool showCancel);

// The settings could not be written to location (registry key or file).
void Report_Settings_Not_Saved(const QString& location);

} // namespace Forms
