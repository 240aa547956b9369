/*
 * Keeps one lazily made instance of each small window in a single static set of unique_ptrs. Each
 * getter goes through Get, which makes the window on the first request and registers Free_All with
 * qAddPostRoutine. Free_All resets the set, which destroys every window made so far. Show_Error,
 * Show_Notice and the reporting helpers fill the shared window, run it modally and pass its result
 * back.
 */
#include "forms.h"

#include "formabout.h"
#include "formdebug.h"
#include "formerror.h"
#include "formok.h"
#include "formopenas.h"
#include "formsetkeyconfig.h"
#include "readresult.h"

#include <QCoreApplication>

#include <memory>

namespace Forms {

namespace {

// Each slot stays empty until its getter is first called.
struct TFormsSet {
    std::unique_ptr<TFormErrorMessage> Error;
    std::unique_ptr<TFormOkMessage> Ok;
    std::unique_ptr<TFormDialogSetKeyConfig> SetKey;
    std::unique_ptr<TFormDebug> Debug;
    std::unique_ptr<TFormAbout> About;
    std::unique_ptr<TFormOpenAs> OpenAs;
};

TFormsSet& Set() {
    static TFormsSet set;
    return set;
}

// Widgets must go before the application object does; a post routine sees to it even
// when the windows were made on demand.
template <typename T> T& Get(std::unique_ptr<T>& slot) {
    // Each window type gets its own flag, so Free_All is registered once per type asked for.
    // Running it again on an emptied set only resets empty slots.
    static bool routineAdded = false;
    if (!routineAdded) {
        qAddPostRoutine(Free_All);
        routineAdded = true;
    }
    // The window is made with no parent, so only this slot owns it.
    if (!slot) slot = std::make_unique<T>();
    return *slot;
}

} // namespace

TFormErrorMessage& FormErrorMessage() {
    return Get(Set().Error);
}

TFormOkMessage& FormOkMessage() {
    return Get(Set().Ok);
}

TFormDialogSetKeyConfig& FormDialogSetKeyConfig() {
    return Get(Set().SetKey);
}

TFormDebug& FormDebug() {
    return Get(Set().Debug);
}

TFormAbout& FormAbout() {
    return Get(Set().About);
}

TFormOpenAs& FormOpenAs() {
    return Get(Set().OpenAs);
}

void Free_All() {
    // Assigning a fresh set destroys every held window. A later getter call makes a new one.
    Set() = TFormsSet{};
}

int Show_Error(const QString& message, const QString& recommendation, bool showContinue,
               bool showFix) {
    TFormErrorMessage& form = FormErrorMessage();
    form.SetMessages(message, recommendation, showContinue, showFix);
    return form.ShowModal();
}

void Show_Fault(const TFileFault& fault) {
    // File faults always show Fix and never Continue.
    Show_Error(fault.Message, fault.Recommendation, false, true);
}

bool Reported(const TFileResult<void>& result) {
    // The fault is shown only for a failed result. The return value is the result's own truth.
    if (!result) Show_Fault(result.Fault());
    return bool(result);
}

int Show_Notice(const QString& message, const QString& recommendation, int align, int continueTag,
                bool showCancel) {
    TFormOkMessage& form = FormOkMessage();
    form.SetMessages(message, recommendation, align, continueTag, showCancel);
    return form.ShowModal();
}

void Report_Settings_Not_Saved(const QString& location) {
    // The location is appended to the recommendation text.
    Show_Error(QStringLiteral("Ошибка записи настроек программы - настройки не сохранены"),
               QStringLiteral("Проверьте отсутствие запрета записи: ") + location, false, true);
}

} // namespace Forms
