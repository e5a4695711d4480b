/*
 * Three tasks around the log-in: the first gets the player registered or logged in and then
 * downloads pictures, the second stops the call engine, the third hands the user id to the crash
 * reporter. The last two finish within `DoStart`. The first waits for an answer from the call
 * controller: success posts `LoginOkEvent` and starts the download routine, whose end completes
 * the task, while failure only posts `LoginErrorEvent`.
 */
#include "server/login/login_tasks.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "engine/text/strings.h"
#include "kernel/bus/message_bus.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "model/game_variable_image_helper.h"
#include "model/records/game_variable_model.h"
#include "model/user_model.h"
#include "platform/crash_reporter.h"
#include "rules/error_codes.h"
#include "server/calls/call_base.h"
#include "server/calls/call_engine.h"
#include "server/login/call_user_controller.h"
#include "server/login/login_events.h"

namespace Velkaro::Core {

void TaskLoginOrRegister::Describe(Type<TaskLoginOrRegister>& type) {
    type.Base<Task>();
    type.Inject<&TaskLoginOrRegister::_container>();
    type.Inject<&TaskLoginOrRegister::_gameData>();
    type.Inject<&TaskLoginOrRegister::_dynamicModel>();
    type.Inject<&TaskLoginOrRegister::_callUserController>();
    type.Inject<&TaskLoginOrRegister::_messageBus>();
}

void TaskLoginOrRegister::DoStart() {
    const Action<> onOk(this, &TaskLoginOrRegister::OnOk);
    const ICallUserController::Failed onFail(this, &TaskLoginOrRegister::OnFail);
    // This branch and the next both need an empty user id, so the loss has to be tested first; the
    // other way round, a lost account would go straight to `Register`.
    if (_gameData->LocalUserId().empty() && Preferences::WasLost()) {
        // A new account now would leave the old one out of reach unnoticed. The player hears of it first, and the next
        // start opens a new one.
        Log::Error("The account of this device was lost with its damaged preferences");
        // With the mark gone, the next start with an empty id goes on to `Register` instead of
        // ending here again.
        Preferences::ForgetLoss();
        OnFail(CallBase::RESULT_FATAL_ERROR, ErrorCodes::UnableToLoadUser);
    } else if (_gameData->LocalUserId().empty()) {
        _callUserController->Register(onOk, onFail);
    } else {
        _callUserController->Login(onOk, onFail);
    }
}

void TaskLoginOrRegister::OnOk() {
    // The event goes out before the downloads start, so a subscriber cannot count on the pictures
    // being there.
    _messageBus->Notify(LoginOkEvent{});
    StartRoutine(DownloadVariableImages());
}

void TaskLoginOrRegister::OnFail(int result, int errorCode) {
    _messageBus->Notify(LoginErrorEvent{result, errorCode});
}

Routine TaskLoginOrRegister::DownloadVariableImages() {
    Ref<GameVariableImageHelper> helper = GetComponent<GameVariableImageHelper>();
    // A helper left by an earlier run is used again; only one added here still has to be passed to
    // the container for its injected fields.
    if (!helper) {
        helper = &Owner().AddComponent<GameVariableImageHelper>();
        _container->Inject(*helper);
    }

    // A copy, as a reply may add variables between two downloads.
    const RecordMap<GameVariableModel> variables = _dynamicModel->GetGameVariables();
    for (const auto& [name, variable] : variables) {
        if (!variable)
            continue;
        // The name outranks the type: a variable called `shop+ImageSprite` becomes an image, and
        // is downloaded, whatever its type was before.
        if (Strings::Contains(name, "+ImageSprite"))
            variable->type = GameVariableType::TYPE_IMAGE;
        if (variable->type == GameVariableType::TYPE_IMAGE)
            co_await helper->Download(variable);
    }
    // Reached after the last download, as they run one after another, and also when there is
    // nothing to download.
    Complete();
}

void TaskStopWebCallEngine::Describe(Type<TaskStopWebCallEngine>& type) {
    type.Base<Task>();
    type.Inject<&TaskStopWebCallEngine::_callEngine>();
}

void TaskStopWebCallEngine::DoStart() {
    _callEngine->Stop();
    Complete();
}

void TaskSetCrashlyticsUserID::Describe(Type<TaskSetCrashlyticsUserID>& type) {
    type.Base<Task>();
    type.Inject<&TaskSetCrashlyticsUserID::_userModel>();
    type.InjectOptional<&TaskSetCrashlyticsUserID::_crashReporter>();
}

void TaskSetCrashlyticsUserID::DoStart() {
    // The id is read once, here, so the user model must already hold it when this task runs.
    // Without a reporter the task still completes and holds nothing up.
    if (_crashReporter)
        _crashReporter->SetUserId(_userModel->id_user);
    Complete();
}

} // namespace Velkaro::Core
