/*
 * Asks for a store review in two steps, getting a request from the store and later launching it,
 * with a fallback for when the launch fails. `ReviewSystem` only chooses between the two: it tries
 * the controller first, and turns to the fallback if that returns false and no review is recorded
 * in the preferences. A launch needs an earlier preparation that succeeded; without one the
 * controller returns false at once.
 */
#include "services/review/review_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "kernel/settings/game_settings.h"

namespace Velkaro::Core {

using Platform::ReviewError;

void ReviewAndroidController::Describe(Type<ReviewAndroidController>& type) {
    type.Inject<&ReviewAndroidController::_store>();
}

void ReviewAndroidController::PrepareReview(Action<bool> onReviewReady) {
    _store->RequestReviewFlow({this, [this, onReviewReady](ReviewError error, const std::string& request) {
                                   // A failed preparation leaves `_request` as it was, so one from
                                   // an earlier success stays in place.
                                   if (error == ReviewError::NoError)
                                       _request = request;
                                   onReviewReady(error == ReviewError::NoError);
                                   Log::Message("#Review# Request review completed: {}", EnumName(error));
                               }});
}

bool ReviewAndroidController::RequestReview() {
    if (!_request)
        return false;
    const auto log = [](ReviewError error) { Log::Message("#Review# OnReviewFlowCompleted: {}", EnumName(error)); };
    // An empty optional counts as launched. The result covers only the start of the flow: an error
    // that reaches `log` is logged and changes nothing here.
    return _store->LaunchReviewFlow(*_request, {this, log}).value_or(ReviewError::NoError) == ReviewError::NoError;
}

void ReviewFallback::Describe(Type<ReviewFallback>& type) {
    type.Inject<&ReviewFallback::_gameSettings>();
    type.Inject<&ReviewFallback::_store>();
}

bool ReviewFallback::ShouldShowReview() const {
    // Only a stored 1, as `ReviewShown` writes it, turns the fallback off.
    return Preferences::GetInt(ReviewedKey) != 1;
}

void ReviewFallback::RequestReview() {
    Log::Message("#Review# Showing in-game menu to ask review because native review failed");
}

void ReviewFallback::ReviewShown() {
    Preferences::SetInt(ReviewedKey, 1);
}

void ReviewFallback::OpenStoreURL() {
    _store->OpenStorePage(_gameSettings->URL_GOOGLE_PLAY);
}

void ReviewSystem::Describe(Type<ReviewSystem>& type) {
    type.Inject<&ReviewSystem::_reviewController>();
    type.Inject<&ReviewSystem::_reviewFallback>();
}

void ReviewSystem::RequestReview() {
    // The order matters: once the store's review is launched, the fallback is not even consulted.
    if (!_reviewController->RequestReview() && _reviewFallback->ShouldShowReview())
        _reviewFallback->RequestReview();
}

void ReviewModuleInstaller::InstallBindings(Container& container) {
    container.Bind<ReviewFallback>().As<IReviewFallback>();
    // This binding picks the store. With `ReviewEditorController` here, every request would go to
    // the fallback.
    container.Bind<ReviewAndroidController>().As<IReviewController>();
    container.Bind<ReviewSystem>().As<IReviewSystem>();
}

} // namespace Velkaro::Core
