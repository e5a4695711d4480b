/*
 * Holds the rules that every ad provider shares and leaves the showing to its subclass.
 * ShowInterstitial and ShowBanner check the switches, and for interstitials the time since the
 * last video, before they call the Internal method of the subclass. Switches and the minimum time
 * come from game variables, which are read anew at each call, so a changed value counts from the
 * next request.
 */
#include "services/ads/video_ad_provider.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "model/game_dynamic_model.h"
#include "server/clock/server_time_controller.h"
#include "services/ads/video_ad_system.h"

namespace Velkaro::Core {

namespace {

/// In seconds.
constexpr int DEFAULT_MIN_INTERSTITIAL_TIME = 45;
// Zero means off: without a variable, neither interstitials nor banners are shown.
constexpr int DEFAULT_INTERSTITIAL_ENABLED = 0;
constexpr int DEFAULT_BANNER_ENABLED = 0;

} // namespace

void VideoAdProvider::Describe(Type<VideoAdProvider>& type) {
    type.Inject<&VideoAdProvider::_gameDynamicModel>();
    type.Inject<&VideoAdProvider::_videoAdSystem>();
    type.Inject<&VideoAdProvider::_timeController>();
}

// A refusal both calls the callback with false and returns false. Otherwise callback and result
// are left to the subclass.
bool VideoAdProvider::ShowInterstitial(const std::string& context, AdCallback onInterstitialShown) {
    if (!IsInterstitialEnabled()) {
        Log::Warning("#Video# Interstitials not enabled!");
        onInterstitialShown(false);
        return false;
    }
    const int minimum =
        Variable(VideoAdsConstants::MIN_TIME_SINCE_VIDEO_FOR_INTERSTITIAL, DEFAULT_MIN_INTERSTITIAL_TIME);
    // Both times must be in seconds on the same clock. With the last video at 1000 and a minimum
    // of 45, a request at 1030 gives 30 and is refused, while one at 1045 gives 45 and passes,
    // since the limit itself counts as enough.
    const int elapsed = _timeController->Time() - _videoAdSystem->LastVideoWatchedTimestamp();
    if (elapsed >= minimum)
        return ShowInterstitialInternal(context, std::move(onInterstitialShown));

    Log::Warning("#Video# Not enough time has passed since last video watched! Cancelling interstitial visualization "
                 "from {}. Time passed: {} < min time: {}",
                 context, elapsed, minimum);
    onInterstitialShown(false);
    return false;
}

bool VideoAdProvider::ShowBanner(const std::string& context, EBannerPosition position, AdCallback onBannerShown) {
    if (IsBannerEnabled())
        return ShowBannerInternal(context, position, std::move(onBannerShown));
    Log::Warning("#Video# Banners not enabled!");
    onBannerShown(false);
    return false;
}

// Zero whenever no banner is on screen, so a layout can subtract the result without asking first.
float VideoAdProvider::GetCurrentBannerHeight() const {
    return IsBannerEnabled() && IsShowingAd(EAdType::Banner) ? GetCurrentBannerHeightInternal() : 0;
}

bool VideoAdProvider::IsBannerEnabled() const {
    return Variable(VideoAdsConstants::SHOW_BANNER_KEY, DEFAULT_BANNER_ENABLED) != 0;
}

bool VideoAdProvider::IsInterstitialEnabled() const {
    return Variable(VideoAdsConstants::SHOW_INTERSTITIAL_KEY, DEFAULT_INTERSTITIAL_ENABLED) != 0;
}

// The value is read as a long and narrowed to int, so a variable used here has to fit into an int.
int VideoAdProvider::Variable(const std::string& name, int fallback) const {
    return static_cast<int>(_gameDynamicModel->GetVariableLong(name, fallback));
}

} // namespace Velkaro::Core
