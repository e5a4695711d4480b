/*
 * Drives rewarded, interstitial and banner ads through the mediation service. Requests go out by
 * `Load` and `ShowAd`, and their results come back as events, whose handlers update the flags,
 * answer the game's callback and report to the events service. Full-screen ads load the next one
 * as soon as a show ends and retry failed loads with a growing wait. `Initialize` must come before
 * any of this, as it is what subscribes the handlers, and `Dispose` takes them off again.
 */
#include "services/ads/ad_controllers.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "kernel/restart/restart_manager.h"

namespace Velkaro::Core {

namespace {

// Caps the wait at 1 << 6 = 64 seconds.
constexpr int MaxBackOffExponent = 6;

Platform::IAdMediationService::BannerPosition ToSdk(EBannerPosition position) {
    using enum Platform::IAdMediationService::BannerPosition;
    // Any value other than `TOP` ends up at the bottom.
    return position == EBannerPosition::TOP ? TopCenter : BottomCenter;
}

/// Forgets the callback first, as it may make the next request.
void AnswerOnce(AdCallback& callback, bool answer) {
    std::exchange(callback, {})(answer);
}

} // namespace

void MediatedAdController::Describe(Type<MediatedAdController>& type) {
    type.Inject<&MediatedAdController::_sdk>();
}

// A handler answers the game, which may restart in there and so drop the controller.
template <class Handler>
void MediatedAdController::Listen(Platform::AdEvents::Event& event, Handler handler) {
    event.Add({this, [this, handler](const std::optional<Platform::AdDetails>& details) {
                   // Throws `std::bad_weak_ptr` unless a `shared_ptr` owns the controller, so
                   // controllers have to be created through one.
                   const auto keepAlive = shared_from_this();
                   handler(AdInfo(details));
               }});
}

template <class Handler>
void MediatedAdController::Listen(Platform::AdEvents::Failure& event, Handler handler) {
    event.Add({this, [this, handler](const Platform::AdError& error) {
                   const auto keepAlive = shared_from_this();
                   handler(AdErrorInfo(error));
               }});
}

// Subscribes before loading, so that no event of the first load is missed. That load answers
// nobody, since the callback has just been emptied. Earlier handlers are not removed here, so call
// `Dispose` before initializing again.
void MediatedAdController::Initialize() {
    _isAdAvailable = _isShowingAd = false;
    _onAdLoaded = {};
    Subscribe(Events());
    Load();
}

void MediatedAdController::Dispose() {
    // Finds the handlers by their owner, the `this` that `Listen` passes along with each one.
    Events().RemoveAllOf(*this);
}

void MediatedAdController::LoadAd(AdCallback onAdLoaded) {
    // A callback still waiting from an earlier request is replaced without an answer.
    _onAdLoaded = std::move(onAdLoaded);
    Load();
}

void FullScreenAdController::Describe(Type<FullScreenAdController>& type) {
    type.Base<MediatedAdController>();
    type.Inject<&FullScreenAdController::_restartManager>();
}

void FullScreenAdController::Dispose() {
    // The handlers go first, so that no failed load can start a new wait after the last one is
    // stopped.
    MediatedAdController::Dispose();
    _delayedLoad.Stop();
}

// Does not check that an ad is ready; the caller asks `IsAdAvailable` first. Everything is stored
// before `Show`, so that the events find the context and the callback in place. The handlers that
// end the show turn the restart checks on again.
void FullScreenAdController::ShowAd(const std::string& context, AdCallback onAdShown) {
    _context = context;
    _onAdShown = std::move(onAdShown);
    _isShowingAd = true;
    SetRestartChecksDisabled(true);
    _sdk->Show(_format, _adUnitId);
}

void FullScreenAdController::Load() {
    _isAdAvailable = false;
    // Drops a waiting retry, so that a load asked for meanwhile is not followed by a second one.
    _delayedLoad.Stop();
    _sdk->Load(_format, _adUnitId);
}

void FullScreenAdController::RetryLater() {
    _isAdAvailable = false;
    _delayedLoad.Stop();
    // The counter is raised before use: the first failure waits 1 << 1 = 2 seconds, the second 4,
    // the sixth and all later ones 64. Only the exponent is capped; the counter goes on until a
    // load succeeds.
    _delayedLoad = StartRoutine(*this, LoadAfter(float(1 << std::min(++_retryAttempt, MaxBackOffExponent))));
}

Routine FullScreenAdController::LoadAfter(float seconds) {
    co_await Seconds(seconds);
    // Virtual, so the derived class's own steps run on a retry too.
    Load();
}

void FullScreenAdController::SetRestartChecksDisabled(bool disabled) {
    _restartManager->SetInactivityCheckDisabled(disabled);
    _restartManager->SetMinimizedCheckDisabled(disabled);
}

void AppLovinRewardedAdProviderController::Describe(Type<AppLovinRewardedAdProviderController>& type) {
    type.Base<FullScreenAdController>();
    type.Inject<&AppLovinRewardedAdProviderController::_eventsService>();
}

// Handlers that change state have methods of their own; the rest pass the event on with the
// context of the latest `ShowAd`, since the events do not carry it.
void AppLovinRewardedAdProviderController::Subscribe(Platform::AdEvents& events) {
    Listen(events.loaded, [this](const AdInfo& ad) { OnLoaded(ad); });
    Listen(events.loadFailed, [this](const AdErrorInfo& error) { OnLoadFailed(error); });
    Listen(events.displayed, [this](const AdInfo& ad) { _eventsService->OnVideoDisplayed(ad, _context); });
    Listen(events.displayFailed, [this](const AdErrorInfo& error) { OnDisplayFailed(error); });
    Listen(events.clicked, [this](const AdInfo& ad) { _eventsService->OnVideoClicked(ad, _context); });
    Listen(events.rewardReceived, [this](const AdInfo& ad) {
        // Only noted here. The game gets it as the answer in `OnHidden`.
        _rewarded = true;
        _eventsService->OnVideoRewardReceived(ad, _context);
    });
    Listen(events.hidden, [this](const AdInfo& ad) { OnHidden(ad); });
    Listen(events.revenuePaid, [this](const AdInfo& ad) { _eventsService->OnVideoAdRevenuePaid(ad, _context); });
}

void AppLovinRewardedAdProviderController::Load() {
    Log::Message("#Video# AppLovinMax loading rewarded video");
    FullScreenAdController::Load();
}

void AppLovinRewardedAdProviderController::ShowAd(const std::string& context, AdCallback onAdShown) {
    // Clears the mark of the previous video, which would otherwise count as a reward for this one.
    _rewarded = false;
    FullScreenAdController::ShowAd(context, std::move(onAdShown));
}

// The flags are settled before the answer, because the callback may show the ad at once and
// clearing `_isShowingAd` afterwards would undo that. With the counter back at 0, the next failure
// waits 2 seconds again.
void AppLovinRewardedAdProviderController::OnLoaded(const AdInfo& ad) {
    _isAdAvailable = true;
    _isShowingAd = false;
    _retryAttempt = 0;
    Log::Message("#Video# AppLovinMax loaded rewarded video");
    AnswerOnce(_onAdLoaded, true);
    _eventsService->OnVideoLoadSuccess(ad);
}

void AppLovinRewardedAdProviderController::OnLoadFailed(const AdErrorInfo& error) {
    // Scheduled before the answer, so that a callback that asks for a new load cancels this wait
    // instead of adding to it.
    RetryLater();
    // A failure during a show answers the show's callback and ends the show; otherwise it answers
    // the load's. With `_isShowingAd` true, `_onAdShown` gets false, the flag is cleared and
    // `_onAdLoaded` keeps waiting.
    AnswerOnce(std::exchange(_isShowingAd, false) ? _onAdShown : _onAdLoaded, false);
    _eventsService->OnVideoLoadFailed(error);
}

void AppLovinRewardedAdProviderController::OnHidden(const AdInfo& ad) {
    // The ad is used up, so a callback that asks for the next one is refused.
    _isShowingAd = _isAdAvailable = false;
    // The answer says whether the reward came, not whether the ad appeared: a video closed early
    // gives false.
    Guarded([&] { AnswerOnce(_onAdShown, _rewarded); });
    _eventsService->OnVideoHidden(ad, _context, _rewarded);
    Load();
    SetRestartChecksDisabled(false);
}

void AppLovinRewardedAdProviderController::OnDisplayFailed(const AdErrorInfo& error) {
    Log::Message("#Video# AppLovinMax Rewarded video play failed with error code {}", error.mediatedNetworkErrorCode);
    _isShowingAd = false;
    _eventsService->OnVideoDisplayFailed(error, _context);
    Load();
    // Comes before the answer, so that a callback that starts another show can turn the checks off
    // and have them stay off.
    SetRestartChecksDisabled(false);
    AnswerOnce(_onAdShown, false);
}

void AppLovinInterstitialAdProviderController::Describe(Type<AppLovinInterstitialAdProviderController>& type) {
    type.Base<FullScreenAdController>();
    type.Inject<&AppLovinInterstitialAdProviderController::_eventsService>();
}

void AppLovinInterstitialAdProviderController::Subscribe(Platform::AdEvents& events) {
    Listen(events.loaded, [this](const AdInfo& ad) {
        Log::Message("#Video# Interstitial loaded");
        _retryAttempt = 0;
        _isAdAvailable = true;
        // Stays stored after the call, unlike in the rewarded controller, so the automatic loads
        // after a show or a retry answer it too.
        _onAdLoaded(true);
        _eventsService->OnInterstitialLoaded(ad);
    });
    Listen(events.loadFailed, [this](const AdErrorInfo& error) {
        Log::Message("#Video# Failed to load interstitial{}", error.message);
        RetryLater();
        _onAdLoaded(false);
        _eventsService->OnInterstitialLoadFailed(error);
    });
    Listen(events.displayed, [this](const AdInfo& ad) {
        Log::Message("#Video# Interstitial displayed");
        // An ad counts as used up once it is on screen, not when it closes.
        _isAdAvailable = false;
        _isShowingAd = true;
        _eventsService->OnInterstitialDisplayed(ad);
    });
    Listen(events.clicked, [this](const AdInfo& ad) {
        Log::Message("#Video# Interstitial clicked");
        _eventsService->OnInterstitialClicked(ad);
    });
    Listen(events.hidden, [this](const AdInfo& ad) {
        Log::Message("#Video# Interstitial hidden");
        EndShow(true);
        _eventsService->OnInterstitialHidden(ad);
    });
    Listen(events.displayFailed, [this](const AdErrorInfo& error) {
        Log::Message("#Video# Interstitial failed to display");
        EndShow(false);
        _eventsService->OnInterstitialDisplayFailed(error);
    });
    Listen(events.revenuePaid, [this](const AdInfo& ad) { _eventsService->OnInterstitialRevenuePaid(ad); });
}

void AppLovinInterstitialAdProviderController::Load() {
    Log::Message("#Video# Loading Interstitial. Attempt: {}", _retryAttempt);
    // Ends the show as well: `EndShow` relies on this line to clear the flag.
    _isShowingAd = false;
    FullScreenAdController::Load();
}

// Answers last, so the callback finds the next load under way and the restart checks on. Here true
// means that the ad was shown, with no reward involved.
void AppLovinInterstitialAdProviderController::EndShow(bool shown) {
    Load();
    SetRestartChecksDisabled(false);
    _onAdShown(shown);
}

void AppLovinBannerAdProviderController::Describe(Type<AppLovinBannerAdProviderController>& type) {
    type.Base<MediatedAdController>();
    type.Inject<&AppLovinBannerAdProviderController::_eventsService>();
}

void AppLovinBannerAdProviderController::Subscribe(Platform::AdEvents& events) {
    Listen(events.loaded, [this](const AdInfo& ad) {
        Log::Message("#Video# Banner loaded");
        _isAdAvailable = true;
        _onAdLoaded(true);
        _eventsService->OnBannerLoaded(ad);
    });
    Listen(events.loadFailed, [this](const AdErrorInfo& error) {
        Log::Message("#Video# Banner load failed {}", error.message);
        // No retry is scheduled, unlike for full-screen ads, as the service tries again by itself.
        _isAdAvailable = false;
        _onAdLoaded(false);
        _eventsService->OnBannerLoadFailed(error);
    });
    Listen(events.clicked, [this](const AdInfo& ad) {
        Log::Message("#Video# Banner clicked");
        _eventsService->OnBannerClicked(ad);
    });
    Listen(events.expanded, [this](const AdInfo& ad) {
        Log::Message("#Video# Banner expanded");
        _isShowingAd = true;
        _eventsService->OnBannerExpanded(ad);
    });
    Listen(events.collapsed, [this](const AdInfo& ad) {
        Log::Message("#Video# Banner collapsed");
        // Leaves `_isShowingAd` alone: a collapsed banner is still on screen, and `HideBanner`
        // clears the flag.
        _eventsService->OnBannerCollapsed(ad);
    });
    Listen(events.revenuePaid, [this](const AdInfo& ad) { _eventsService->OnBannerRevenuePaid(ad); });
}

void AppLovinBannerAdProviderController::Load() {
    // Creating the banner is also what makes the service load it, so there is no separate load
    // call.
    _sdk->CreateBanner(_adUnitId, ToSdk(_defaultBannerPosition));
    _sdk->SetBannerExtraParameter(_adUnitId, "adaptive_banner", "true");
}

void AppLovinBannerAdProviderController::ShowAd(const std::string& context, AdCallback onAdShown) {
    ShowBanner(context, _defaultBannerPosition, std::move(onAdShown));
}

void AppLovinBannerAdProviderController::ShowBanner(const std::string&, EBannerPosition position,
                                                    AdCallback onBannerShown) {
    // The callback may drop the controller, and the lines after it still use its members.
    const auto keepAlive = shared_from_this();
    _isShowingAd = true;
    // Answered at once, without waiting for the service or checking that a banner has loaded.
    onBannerShown(true);
    _sdk->MoveBanner(_adUnitId, ToSdk(position));
    _sdk->SetBannerBackground(_adUnitId, {0, 0, 0, 1});
    _sdk->ShowBanner(_adUnitId);
}

void AppLovinBannerAdProviderController::HideBanner() {
    _isShowingAd = false;
    _sdk->HideBanner(_adUnitId);
}

} // namespace Velkaro::Core
