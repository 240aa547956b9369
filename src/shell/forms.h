#pragma once

class TFormAbout;
class TFormDebug;
class TFormDialogSetKeyConfig;
class TFormErrorMessage;
class TFormOkMessage;
class TFormOpenAs;
class QString;
struct TFileFault;
template <typename T> class TFileResult;

// The program's single, long-lived instances of its small windows, each made the first time
// it is asked for (nothing shows them at start-up, and making them all would slow the first
// showing of the main window), so a page or a test can use them without the whole program.
namespace Forms {

TFormErrorMessage& FormErrorMessage();
TFormOkMessage& FormOkMessage();
TFormDialogSetKeyConfig& FormDialogSetKeyConfig();
TFormDebug& FormDebug();
TFormAbout& FormAbout();
TFormOpenAs& FormOpenAs();

// Frees them all (at the end of the run, before the application object goes).
void Free_All();

// The error window with Continue and Fix as asked; answers its result.
int Show_Error(const QString& message, const QString& recommendation, bool showContinue,
               bool showFix);
// A file that could not be read: the error window with Fix alone, as for every file error.
void Show_Fault(const TFileFault& fault);
// Shows the fault of a write (or a read done in place) that failed; true when it did not.
bool Reported(const TFileResult<void>& result);
// The notice window; answers its result.
int Show_Notice(const QString& message, const QString& recommendation, int align, int continueTag,
                bool showCancel);

// The settings could not be written to location (registry key or file).
void Report_Settings_Not_Saved(const QString& location);

} // namespace Forms
