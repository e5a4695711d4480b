/*
 * Declares the controllers that sit between the game and the ad mediation service, one class for
 * each type of ad. The game works through the two interfaces, while the shared bases hold the
 * flags, the callbacks, the event subscription and the retries. A derived class supplies the set
 * of events to listen to, the handlers and the way to load. The order is `Initialize`, then any
 * number of loads and shows, then `Dispose`.
 */
#pragma once

#include "engine/container/injected.h"
#include "engine/routine/routine.h"
#include "services/ads/ad_events.h"
#include "services/ads/ad_types.h"

namespace Velkaro::Core {

class RestartManager;

/// Loads and shows the ads of one type.
class IAdProviderController {
public:
    virtual ~IAdProviderController() = default;

    virtual EAdType AdTypeControlled() const = 0;
    virtual bool IsAdAvailable() const = 0;
    virtual bool IsShowingAd() const = 0;
    /// Also starts the first load.
    virtual void Initialize() = 0;
    // Stops listening, so callbacks still waiting get no answer from later events.
    virtual void Dispose() = 0;
    // Answers true once an ad has loaded and false when the load fails.
    virtual void LoadAd(AdCallback onAdLoaded) = 0;
    // What the answer means depends on the type: a rewarded ad tells whether the reward was
    // earned, an interstitial whether it was shown, and a banner says true at once.
    virtual void ShowAd(const std::string& context, AdCallback onAdShown) = 0;
};

class IBannerProviderController {
public:
    virtual ~IBannerProviderController() = default;

    // The position holds for this call only; `ShowAd` goes back to the default one.
    virtual void ShowBanner(const std::string& context, EBannerPosition position, AdCallback onBannerShown) = 0;
    virtual void HideBanner() = 0;
};

/// One ad unit of the mediation service.
class MediatedAdController : public Object,
                             public IAdProviderController,
                             public std::enable_shared_from_this<MediatedAdController> {
public:
    static void Describe(Type<MediatedAdController>& type);

    bool IsAdAvailable() const override { return _isAdAvailable; }
    bool IsShowingAd() const override { return _isShowingAd; }
    void Initialize() override;
    void Dispose() override;
    void LoadAd(AdCallback onAdLoaded) override;

protected:
    explicit MediatedAdController(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

    // Asked for both when subscribing and when disposing, so it must return the same set each
    // time.
    virtual Platform::AdEvents& Events() = 0;
    // Handlers should be added through `Listen`, which ties them to this object for `Dispose` to
    // remove and keeps the controller alive while they run.
    virtual void Subscribe(Platform::AdEvents& events) = 0;
    // Reached from `Initialize` and `LoadAd`, and in full-screen ads also from the retry and the
    // end of a show.
    virtual void Load() = 0;

    // Defined in the .cpp file, so only code there can use it.
    template <class Handler>
    void Listen(Platform::AdEvents::Event& event, Handler handler);
    template <class Handler>
    void Listen(Platform::AdEvents::Failure& event, Handler handler);

    Injected<Platform::IAdMediationService> _sdk;
    const std::string _adUnitId;
    // Empty until the first `LoadAd`, and emptied again by `Initialize`.
    AdCallback _onAdLoaded;
    bool _isAdAvailable = false;
    bool _isShowingAd = false;
};

/// An ad that covers the game. The restart checks are off while it shows, and a failed load is tried again after
/// 2, 4, ... 64 seconds.
class FullScreenAdController : public MediatedAdController {
public:
    static void Describe(Type<FullScreenAdController>& type);

    void Dispose() override;
    void ShowAd(const std::string& context, AdCallback onAdShown) override;

protected:
    using Format = Platform::IAdMediationService::FullScreen;

    FullScreenAdController(std::string adUnitId, Format format)
        : MediatedAdController(std::move(adUnitId)), _format(format) {}

    // Picked by format alone; the ad unit plays no part.
    Platform::AdEvents& Events() override { return _sdk->EventsOf(_format); }
    void Load() override;
    // Marks the ad as unavailable and replaces any wait already running.
    void RetryLater();
    // Switches the inactivity check and the minimized check together, as an ad can set off either
    // while the player is only watching.
    void SetRestartChecksDisabled(bool disabled);

    // Kept from `ShowAd` for the reports, and not cleared when the show ends.
    std::string _context;
    AdCallback _onAdShown;
    /// The loads that have failed in a row.
    int _retryAttempt = 0;

private:
    Routine LoadAfter(float seconds);

    Injected<RestartManager> _restartManager;
    Format _format;
    // Kept so that a new load, a new retry or `Dispose` can stop the wait; at most one is pending.
    RoutineHandle _delayedLoad;
};

class AppLovinRewardedAdProviderController : public FullScreenAdController {
public:
    static void Describe(Type<AppLovinRewardedAdProviderController>& type);
    explicit AppLovinRewardedAdProviderController(std::string adUnitId)
        : FullScreenAdController(std::move(adUnitId), Format::Rewarded) {}

    EAdType AdTypeControlled() const override { return EAdType::Rewarded; }
    void ShowAd(const std::string& context, AdCallback onAdShown) override;

private:
    void Subscribe(Platform::AdEvents& events) override;
    void Load() override;
    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const AdErrorInfo& error);
    void OnHidden(const AdInfo& ad);
    void OnDisplayFailed(const AdErrorInfo& error);

    Injected<IVideoAdRewardedEventsService> _eventsService;
    // Cleared by `ShowAd`, set by the reward event and read when the ad is hidden.
    bool _rewarded = false;
};

class AppLovinInterstitialAdProviderController : public FullScreenAdController {
public:
    static void Describe(Type<AppLovinInterstitialAdProviderController>& type);
    explicit AppLovinInterstitialAdProviderController(std::string adUnitId)
        : FullScreenAdController(std::move(adUnitId), Format::Interstitial) {}

    EAdType AdTypeControlled() const override { return EAdType::Interstitial; }

private:
    void Subscribe(Platform::AdEvents& events) override;
    void Load() override;
    // The common end of a show, whether the ad was closed or failed to display.
    void EndShow(bool shown);

    Injected<IVideoAdInterstitialEventsService> _eventsService;
};

/// The service loads and refreshes a banner by itself.
class AppLovinBannerAdProviderController : public MediatedAdController, public IBannerProviderController {
public:
    static void Describe(Type<AppLovinBannerAdProviderController>& type);
    AppLovinBannerAdProviderController(std::string adUnitId, EBannerPosition defaultPosition)
        : MediatedAdController(std::move(adUnitId)), _defaultBannerPosition(defaultPosition) {}

    EAdType AdTypeControlled() const override { return EAdType::Banner; }
    void ShowAd(const std::string& context, AdCallback onAdShown) override;
    void ShowBanner(const std::string& context, EBannerPosition position, AdCallback onBannerShown) override;
    void HideBanner() override;

private:
    Platform::AdEvents& Events() override { return _sdk->banner; }
    void Subscribe(Platform::AdEvents& events) override;
    void Load() override;

    Injected<IVideoAdBannerEventsService> _eventsService;
    // Used when the banner is created and whenever `ShowAd` is called, as that takes no position.
    EBannerPosition _defaultBannerPosition;
};

} // namespace Velkaro::Core
