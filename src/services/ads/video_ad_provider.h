#pragma once

#include "engine/scene/component.h"
#include "services/ads/ad_types.h"

namespace Velkaro::Core {

class IGameDynamicModel;
class ServerTimeController;
class VideoAdSystem;

namespace VideoAdsConstants {

// Game variables.
inline constexpr const char* SHOW_BANNER_KEY = "SHOW_BANNER";
inline constexpr const char* SHOW_INTERSTITIAL_KEY = "SHOW_INTERSTITIAL";
inline constexpr const char* MIN_TIME_SINCE_VIDEO_FOR_INTERSTITIAL = "min_interstitial_time";
/// What analytics call the provider.
inline constexpr const char* AD_PROVIDER_ID = "applovin";

} // namespace VideoAdsConstants

/// A source of ads. Each `Show` says whether it took the request.
class IVideoAdProvider {
public:
    virtual ~IVideoAdProvider() = default;

    virtual EProvider AdProvider() const = 0;
    /// Ads become available later.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void PreloadVideo(AdCallback onVideoReceived) = 0;
    /// Does not answer a request that it did not take, which the other two do.
    virtual bool ShowVideo(const std::string& context, AdCallback onVideoShown) = 0;
    virtual bool ShowInterstitial(const std::string& context, AdCallback onInterstitialShown) = 0;
    virtual bool ShowBanner(const std::string& context, EBannerPosition position, AdCallback onBannerShown) = 0;
    virtual void HideBanner() = 0;
    /// 0 while none is showing.
    virtual float GetCurrentBannerHeight() const = 0;
    virtual bool IsAdAvailable(EAdType type) const = 0;
    virtual bool IsShowingAd(EAdType type) const = 0;
};

/// Applies the server's switches for banners and interstitials, and the quiet time before an interstitial.
class VideoAdProvider : public Component, public IVideoAdProvider {
public:
    static void Describe(Type<VideoAdProvider>& type);

    virtual void SetUserId(const std::string& userId) = 0;
    bool ShowInterstitial(const std::string& context, AdCallback onInterstitialShown) override;
    bool ShowBanner(const std::string& context, EBannerPosition position, AdCallback onBannerShown) override;
    float GetCurrentBannerHeight() const override;

protected:
    virtual bool ShowInterstitialInternal(const std::string& context, AdCallback onInterstitialShown) = 0;
    virtual bool ShowBannerInternal(const std::string& context, EBannerPosition position, AdCallback onBannerShown) = 0;
    virtual bool IsBannerEnabled() const;
    virtual bool IsInterstitialEnabled() const;
    virtual float GetCurrentBannerHeightInternal() const { return 170; }

private:
    int Variable(const std::string& name, int fallback) const;

    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<VideoAdSystem> _videoAdSystem;
    Injected<ServerTimeController> _timeController;
};

} // namespace Velkaro::Core
