/*
 * Declares the settings, the controller factory and the provider that together show ads through
 * the mediation service. The provider reads the ad unit ids to start the service and asks the
 * factory for controllers, which get the same ids. It depends on the factory's interface only, so
 * other controllers can be supplied by another binding.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"
#include "services/ads/ad_controllers.h"
#include "services/ads/video_ad_provider.h"

namespace Velkaro::Core {

class UserModel;

/// The account and the ad units at the mediation service.
class AppLovinMaxSettings : public Asset {
public:
    static void Describe(Type<AppLovinMaxSettings>& type);

    // This getter and the next two are the one place that chooses an ad unit. The provider and the
    // factory both use them, so the units given to the service match those of the controllers. The
    // reference is valid only as long as the settings are.
    const std::string& RewardVideoAdUnitId() const { return androidRewardAdUnitId; }
    const std::string& InterstitialAdUnitId() const { return androidInterstitialAdUnitId; }
    const std::string& BannerAdUnitId() const { return androidBannerAdUnitId; }

    std::string sdkKey;
    std::string androidRewardAdUnitId;
    std::string iosRewardAdUnitId;
    std::string androidInterstitialAdUnitId;
    std::string iosInterstitialAdUnitId;
    std::string androidBannerAdUnitId;
    std::string iosBannerAdUnitId;
    // Handed to the banner controller when it is created; ShowBanner gets a position of its own
    // for each call.
    EBannerPosition defaultBannerPosition = EBannerPosition::BOTTOM;
};

// Keeps the provider free of the concrete controller classes.
class IAdProviderControllerFactory {
public:
    virtual ~IAdProviderControllerFactory() = default;

    // Called for each enabled type whenever the service gets ready. The provider keeps the
    // returned pointer in its map until it is disposed of.
    virtual std::shared_ptr<IAdProviderController> CreateProviderController(EAdType adType) = 0;
};

class AppLovinMaxAdProviderControllerFactory : public IAdProviderControllerFactory {
public:
    static void Describe(Type<AppLovinMaxAdProviderControllerFactory>& type);

    std::shared_ptr<IAdProviderController> CreateProviderController(EAdType adType) override;

private:
    // Controllers are created through the container and not with new, since they take the ad unit
    // as an argument on top of what the container provides.
    Injected<Container> _container;
    Injected<AppLovinMaxSettings> _settings;
};

/// Shows ads through the mediation service, with a controller for each type that is switched on when that gets ready.
class AppLovinMaxVideoProvider : public VideoAdProvider {
public:
    static void Describe(Type<AppLovinMaxVideoProvider>& type);

    EProvider AdProvider() const override { return EProvider::AppLovinMax; }
    // Replaces the id that Initialize took from the user model.
    void SetUserId(const std::string& userId) override;
    void Initialize() override;
    void Dispose() override;
    void PreloadVideo(AdCallback onVideoReceived) override;
    bool ShowVideo(const std::string& context, AdCallback onVideoShown) override;
    void HideBanner() override;
    bool IsAdAvailable(EAdType type) const override;
    bool IsShowingAd(EAdType type) const override;

private:
    // This and ShowBannerInternal are reached through the base class, which has already checked
    // the switch and, for interstitials, the time since the last video. Calling them directly
    // would bypass those checks.
    bool ShowInterstitialInternal(const std::string& context, AdCallback onInterstitialShown) override;
    bool ShowBannerInternal(const std::string& context, EBannerPosition position, AdCallback onBannerShown) override;
    void OnSdkReady();
    // Null when the type has no controller, so results need a test. The map keeps ownership, so
    // the pointer must not be held beyond Dispose.
    IAdProviderController* ControllerOf(EAdType type) const { return ValueOr(_providerByType, type).get(); }
    /// Null, after a line in the log, when the factory made something else for banners.
    IBannerProviderController* BannerController() const;

    Injected<Platform::IAdMediationService> _sdk;
    Injected<UserModel> _userModel;
    Injected<AppLovinMaxSettings> _settings;
    Injected<IAdProviderControllerFactory> _controllersFactory;
    /// Also while the service is still starting.
    bool _isInitialized = false;
    // Filled in OnSdkReady and emptied in Dispose. _isInitialized can therefore be true while this
    // is still empty.
    OrderedMap<EAdType, std::shared_ptr<IAdProviderController>> _providerByType;
};

} // namespace Velkaro::Core
