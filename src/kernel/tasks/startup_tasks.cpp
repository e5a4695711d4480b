/*
 * Implements a task that completes after a delay and one that picks and loads the language. `Task`
 * calls `DoStart` once the dependencies are complete, and each path here ends in `Complete`, which
 * waiting tasks look for.
 */
#include "kernel/tasks/startup_tasks.h"

#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "kernel/locale/culture.h"
#include "kernel/scenes/kernel_settings.h"

namespace Velkaro::Core {

void TaskWait::Describe(Type<TaskWait>& type) {
    type.Base<Task>();
    type.Field<&TaskWait::_secondsToWait>("secondsToWait");
}

Routine TaskWait::CompleteLater() {
    co_await Seconds(_secondsToWait);
    Complete();
}

void TaskInitLocale::Describe(Type<TaskInitLocale>& type) {
    type.Base<Task>();
    type.Inject<&TaskInitLocale::_kernelSettings>();
}

void TaskInitLocale::DoStart() {
    // Set before the work, so a later start goes straight from `TryStart` to `Complete`.
    DontRunAgain();
    try {
        if (!Localization::SwitchLanguage(ChooseLanguage()))
            Log::Error("Local localization loading failed");
        // Turkish casing pairs "i" with "İ" and "ı" with "I", so text cased under this culture can
        // differ from the same text under "en-US".
        if (Culture::Current().name == "tr-TR")
            Culture::SetCurrent(Culture::Named("en-US"));
    } catch (const std::exception& error) {
        Log::Error("Local localization loading exception: {}", error.what());
    }
    // Stands outside the `try`, since dependants would otherwise wait forever after a failed load.
    Complete();
}

std::string TaskInitLocale::ChooseLanguage() const {
    const KernelSettings::LANGUAGE_CODE forced = _kernelSettings->forcedLanguage;
    // A forced language counts only in development; elsewhere the device's language decides.
    if (forced != KernelSettings::LANGUAGE_CODE::DISABLED && Runtime::Current().IsDevelopment())
        return EnumName(forced);
    return LanguageUtil::GetLanguageCode(LanguageUtil::GetDeviceLanguage());
}

} // namespace Velkaro::Core
