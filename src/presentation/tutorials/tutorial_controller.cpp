/*
 * Carries one tutorial from its conditions through its start to its recorded completion. The base
 * class keeps the id, the event subscription and the link to the progress service, and leaves the
 * content to derived classes. The script-driven kind launches its text in the command engine,
 * whose callback asks the tutorials system to finish the active tutorial, and that leads back to
 * `Complete`. `Initialize` must run first, since without conditions both checks answer false.
 */
#include "presentation/tutorials/tutorial_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "presentation/scripts/txt_command_engine.h"
#include "presentation/scripts/txt_event_service.h"
#include "presentation/tutorials/tutorial_progress.h"
#include "presentation/tutorials/tutorials_system.h"

#include <cctype>

namespace Velkaro::Core {

void TutorialController::Describe(Type<TutorialController>& type) {
    type.Inject<&TutorialController::_progressService>();
    type.Field<&TutorialController::_disabledInEditor>("disabledInEditor");
}

const std::string& TutorialController::Id() const {
    // Built on first use and then kept; `Shop Intro-2` gives `ShopIntro2`. Bytes above 127 pass,
    // so UTF-8 letters survive, and the unsigned parameter keeps `isalnum` within its valid range.
    if (_id.empty())
        std::ranges::copy_if(Name(), std::back_inserter(_id),
                             [](unsigned char c) { return std::isalnum(c) || c == '_' || c > 127; });
    return _id;
}

bool TutorialController::IsCompleted() const {
    return _progressService->IsCompleted(Id());
}

void TutorialController::Initialize() {
    _conditions = GetComponent<TutorialConditions>();
    if (!_conditions)
        Log::Error("No tutorial conditions were found in tutorial: {}", Id());
}

void TutorialController::Dispose() {
    _conditions = nullptr;
}

void TutorialController::SubscribeToEvents() {
    // Drops an earlier subscription first, so repeated calls never double it.
    UnSubscribeToEvents();
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void TutorialController::UnSubscribeToEvents() {
    if (std::exchange(_isSubscribedToEvents, false))
        UnSubscribeToEventsInternal();
}

void TutorialController::StartTutorial() {
    // Subscribed before the start, so events raised while starting are heard.
    SubscribeToEvents();
    StartTutorialInternal();
}

void TutorialController::Complete() {
    // Also reached by tutorials that never started, where unsubscribing does nothing.
    UnSubscribeToEvents();
    _progressService->Complete(Id());
}

bool TutorialController::ShouldStart() const {
    return _conditions && _conditions->ShouldStart();
}

bool TutorialController::ShouldBeCompleted() const {
    return _conditions && _conditions->ShouldBeCompleted();
}

void TxtTutorialController::Describe(Type<TxtTutorialController>& type) {
    type.Base<TutorialController>();
    type.Field<&TxtTutorialController::_textAsset>("textAsset");
    type.Inject<&TxtTutorialController::_txtEventService>();
    type.Inject<&TxtTutorialController::_txtCommandEngine>();
    type.Inject<&TxtTutorialController::_tutorialsSystem>();
}

void TxtTutorialController::Event(std::string_view eventName) {
    _txtEventService->SendEvent(eventName);
}

void TxtTutorialController::StartTutorialInternal() {
    if (!_textAsset)
        throw Error("Tutorial {} has no script", Id());
    _txtCommandEngine->Launch(_textAsset->Text(), {this, [this] { _tutorialsSystem->CompleteActiveTutorial(); }}, Id());
}

} // namespace Velkaro::Core
