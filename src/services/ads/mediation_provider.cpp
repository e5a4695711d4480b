/*
 * Shows ads through the mediation service. Initialize subscribes to the ready signal and starts
 * the service; only when that signal arrives does OnSdkReady create one controller for each
 * enabled ad type. Until then, and again after Dispose, the map of controllers is empty, so
 * availability checks answer false and show requests are refused. Showing, hiding and preloading
 * look up the controller of the type and hand the work to it.
 */
#include "services/ads/mediation_provider.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "model/user_model.h"

namespace Velkaro::Core {

void AppLovinMaxSettings::Describe(Type<AppLovinMaxSettings>& type) {
    type.Field<&AppLovinMaxSettings::sdkKey>("sdkKey");
    type.Field<&AppLovinMaxSettings::androidRewardAdUnitId>("androidRewardAdUnitId");
    type.Field<&AppLovinMaxSettings::iosRewardAdUnitId>("iosRewardAdUnitId");
    type.Field<&AppLovinMaxSettings::androidInterstitialAdUnitId>("androidInterstitialAdUnitId");
    type.Field<&AppLovinMaxSettings::iosInterstitialAdUnitId>("iosInterstitialAdUnitId");
    type.Field<&AppLovinMaxSettings::androidBannerAdUnitId>("androidBannerAdUnitId");
    type.Field<&AppLovinMaxSettings::iosBannerAdUnitId>("iosBannerAdUnitId");
    type.Field<&AppLovinMaxSettings::defaultBannerPosition>("defaultBannerPosition");
}

void AppLovinMaxAdProviderControllerFactory::Describe(Type<AppLovinMaxAdProviderControllerFactory>& type) {
    type.Inject<&AppLovinMaxAdProviderControllerFactory::_container>();
    type.Inject<&AppLovinMaxAdProviderControllerFactory::_settings>();
}

// Each controller is bound to one ad unit when it is created, so a later change of the settings
// does not reach it. OnSdkReady calls Initialize on the result without a test, so a new ad type
// needs its own case here before it is added there.
std::shared_ptr<IAdProviderController>
AppLovinMaxAdProviderControllerFactory::CreateProviderController(EAdType adType) {
    switch (adType) {
    case EAdType::Rewarded:
        return _container->Create<AppLovinRewardedAdProviderController>(_settings->RewardVideoAdUnitId());
    case EAdType::Interstitial:
        return _container->Create<AppLovinInterstitialAdProviderController>(_settings->InterstitialAdUnitId());
    case EAdType::Banner:
        return _container->Create<AppLovinBannerAdProviderController>(_settings->BannerAdUnitId(),
                                                                      _settings->defaultBannerPosition);
    }
    return nullptr;
}

void AppLovinMaxVideoProvider::Describe(Type<AppLovinMaxVideoProvider>& type) {
    type.Base<VideoAdProvider>();
    type.Inject<&AppLovinMaxVideoProvider::_sdk>();
    type.Inject<&AppLovinMaxVideoProvider::_userModel>();
    type.Inject<&AppLovinMaxVideoProvider::_settings>();
    type.Inject<&AppLovinMaxVideoProvider::_controllersFactory>();
}

void AppLovinMaxVideoProvider::SetUserId(const std::string& userId) {
    _sdk->SetUserId(userId);
}

// Starts the service once; a second call logs an error and changes nothing. After Dispose it may
// be called again.
void AppLovinMaxVideoProvider::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        Log::Error("#Video# AppLovinMaxVideoProvider is already initialized!!");
        return;
    }
    Log::Message("#Video# AppLovinMax initializing...");
    // Subscribed before the service is started, so that the signal cannot be missed even if it
    // comes during the call to Initialize.
    _sdk->ready.Add({this, &AppLovinMaxVideoProvider::OnSdkReady});
    _sdk->SetUserId(_userModel->id_user);

    // The rewarded unit is always included; banner and interstitial units only when their switches
    // are on. With both off, the list has one entry.
    std::vector<std::string> adUnitIds{_settings->RewardVideoAdUnitId()};
    if (IsBannerEnabled())
        adUnitIds.push_back(_settings->BannerAdUnitId());
    if (IsInterstitialEnabled())
        adUnitIds.push_back(_settings->InterstitialAdUnitId());
    _sdk->Initialize(adUnitIds);
}

void AppLovinMaxVideoProvider::OnSdkReady() {
    // A start that was given up may still report, beside this one.
    _sdk->ready.RemoveAllOf(*this);
    Log::Message("#Video# AppLovinMax initialization DONE.");

    // Assigning by type replaces an earlier controller, so there is never more than one for a
    // type.
    const auto add = [&](EAdType type) { _providerByType[type] = _controllersFactory->CreateProviderController(type); };
    add(EAdType::Rewarded);
    if (IsInterstitialEnabled())
        add(EAdType::Interstitial);
    if (IsBannerEnabled())
        add(EAdType::Banner);
    // All controllers are in the map before the first one is initialized, so a callback raised
    // during this loop can already look up any of them.
    for (const auto& [type, controller] : _providerByType)
        controller->Initialize();
}

// Undoes Initialize, also when the service never got ready: the subscription is removed and the
// loop has nothing to visit.
void AppLovinMaxVideoProvider::Dispose() {
    if (!std::exchange(_isInitialized, false)) {
        Log::Error("#Video# AppLovinMaxVideoProvider is not initialized!");
        return;
    }
    _sdk->ready.RemoveAllOf(*this);
    // The map is emptied before the controllers are disposed of. A query made during the loop
    // finds no controller, and the temporary map keeps them alive until the loop ends.
    for (const auto& [type, controller] : std::exchange(_providerByType, {}))
        controller->Dispose();
}

// False also when the type has no controller, either because it is switched off or because the
// service is not ready.
bool AppLovinMaxVideoProvider::IsAdAvailable(EAdType type) const {
    const IAdProviderController* controller = ControllerOf(type);
    return controller && controller->IsAdAvailable();
}

bool AppLovinMaxVideoProvider::IsShowingAd(EAdType type) const {
    const IAdProviderController* controller = ControllerOf(type);
    return controller && controller->IsShowingAd();
}

// Loads only when a controller exists and has no ad. Otherwise it answers at once: true when an ad
// is already waiting, false when there is no controller yet.
void AppLovinMaxVideoProvider::PreloadVideo(AdCallback onVideoReceived) {
    IAdProviderController* controller = ControllerOf(EAdType::Rewarded);
    if (controller && !controller->IsAdAvailable())
        controller->LoadAd(std::move(onVideoReceived));
    else
        onVideoReceived(controller != nullptr);
}

// When no ad is available it returns false without calling onVideoShown, so the caller has to act
// on the return value. Interstitials and banners call their callback with false as well.
bool AppLovinMaxVideoProvider::ShowVideo(const std::string& context, AdCallback onVideoShown) {
    Log::Message("#Video# AppLovinMax showing video.");
    if (!IsAdAvailable(EAdType::Rewarded)) {
        Log::Message("#Video# AppLovinMax no video available.");
        return false;
    }
    // ControllerOf cannot be null here, since IsAdAvailable is true only if the controller exists.
    ControllerOf(EAdType::Rewarded)->ShowAd(context, std::move(onVideoShown));
    return true;
}

bool AppLovinMaxVideoProvider::ShowInterstitialInternal(const std::string& context, AdCallback onInterstitialShown) {
    Log::Message("#Video# AppLovinMax showing interstitial.");
    if (!IsAdAvailable(EAdType::Interstitial)) {
        Log::Message("#Video# AppLovinMax no interstitial available.");
        onInterstitialShown(false);
        return false;
    }
    ControllerOf(EAdType::Interstitial)->ShowAd(context, std::move(onInterstitialShown));
    return true;
}

// Both ways of failing, no ad or a controller of the wrong kind, fall through to the shared
// refusal at the end. Success returns before it, so the callback that was moved away is not used
// again.
bool AppLovinMaxVideoProvider::ShowBannerInternal(const std::string& context, EBannerPosition position,
                                                  AdCallback onBannerShown) {
    Log::Message("#Video# AppLovinMax showing banner.");
    if (!IsAdAvailable(EAdType::Banner)) {
        Log::Message("#Video# AppLovinMax no banner available.");
    } else if (IBannerProviderController* banner = BannerController()) {
        banner->ShowBanner(context, position, std::move(onBannerShown));
        return true;
    }
    onBannerShown(false);
    return false;
}

void AppLovinMaxVideoProvider::HideBanner() {
    Log::Message("#Video# AppLovinMax hiding banner.");
    if (!IsShowingAd(EAdType::Banner))
        Log::Message("#Video# AppLovinMax no banner showing.");
    else if (IBannerProviderController* banner = BannerController())
        banner->HideBanner();
}

// A dynamic_cast of a null pointer gives null, so a missing controller is logged in the same way
// as one of the wrong type. Callers first check that a banner is available or showing, which rules
// out the missing one.
IBannerProviderController* AppLovinMaxVideoProvider::BannerController() const {
    auto* banner = dynamic_cast<IBannerProviderController*>(ControllerOf(EAdType::Banner));
    if (!banner)
        Log::Message("#Video# Provider is not correct type!");
    return banner;
}

} // namespace Velkaro::Core
