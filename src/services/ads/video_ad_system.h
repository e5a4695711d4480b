#pragma once

#include "engine/scene/component.h"
#include "platform/fwd.h"
#include "services/ads/ad_types.h"

#include <vector>

namespace Velkaro::Core {

class IAnalyticsProvider;
class IGameStaticModel;
class ServerTimeController;
class UserModel;
class VideoAdProvider;

/// The one way to show an ad. It applies the server's switch and daily maximum, counts the rewarded videos and picks
/// the provider. A `context` names the place in the game, for analytics.
class VideoAdSystem : public Component {
public:
    static constexpr std::string_view KEY_WATCHED_VIDEOS = "VIDEO/WATCHED_VIDEOS_TODAY";
    static constexpr std::string_view KEY_TOTAL_WATCHED_VIDEOS = "VIDEO/WATCHED_VIDEOS_TOTAL";
    static constexpr std::string_view KEY_LAST_WATCHED_VIDEOS_RESET_DATE = "VideoAdSystem_lastWatchedVideosResetDate";

    static void Describe(Type<VideoAdSystem>& type);

    /// Needs the log-in. Only here does a new day, in UTC, start the daily count again.
    void Initialize();
    void Dispose();

    /// Answers true when the video closes after its reward, and before it is counted; false when it is refused (at
    /// once), skipped or cannot be shown. There is no answer while another video is showing.
    void ShowVideo(const std::string& context, AdCallback onVideoShown = {});
    /// Answers true when it closes. There is no answer while another is showing.
    void ShowInterstitial(const std::string& context, AdCallback onInterstitialShown = {});
    void ShowBanner(const std::string& context, EBannerPosition position, AdCallback onBannerShown = {});
    void HideBanner();

    // The daily maximum holds for all three, the server's switch for none.
    bool IsVideoAvailable() const { return IsAvailable(EAdType::Rewarded); }
    bool IsInterstitialAvailable() const { return IsAvailable(EAdType::Interstitial); }
    bool IsBannerAvailable() const { return IsAvailable(EAdType::Banner); }

    bool IsShowingVideo() const { return IsShowing(EAdType::Rewarded); }
    bool IsShowingInterstitial() const { return IsShowing(EAdType::Interstitial); }
    bool IsShowingBanner() const { return IsShowing(EAdType::Banner); }

    int VideosWatchedToday() const;
    void SetVideosWatchedToday(int count);
    int TotalVideosWatched() const;
    void SetTotalVideosWatched(int count);
    int MaxVideosPerDay() const;
    bool IsMaxWatchedVideosReached() const { return VideosWatchedToday() >= MaxVideosPerDay(); }
    /// The server time of the last reward, closed interstitial or `Initialize`.
    int LastVideoWatchedTimestamp() const { return _lastVideoWatchedTimestamp; }

    // The events services call these.
    void CheckAdProvidersTracked(bool videoReceived);
    void UpdateRewardedsWatched();
    void UpdateLastVideoWatchedTimestamp();

private:
    bool IsAvailable(EAdType type) const;
    bool IsShowing(EAdType type) const;
    void ResetDailyCountOnNewDay();
    void SendNextMilestone();
    /// The providers to offer a request to, in the server's order if it has one.
    std::vector<Ref<VideoAdProvider>> ProvidersInOrder(EAdType type) const;

    std::vector<Ref<VideoAdProvider>> _adProviders;
    Injected<UserModel> _userModel;
    Injected<IGameStaticModel> _gameStaticModel;
    Injected<ServerTimeController> _serverTime;
    Injected<IAnalyticsProvider> _analyticsProvider;
    Injected<Platform::IMobileAnalyticsService> _mobileAnalytics;
    Injected<Platform::ISocialEventsService> _socialEvents;
    Injected<Platform::IAttributionService> _attribution;

    std::vector<EProvider> _adProvidersOrder;
    std::size_t _adProviderReplies = 0;
    bool _adProviderTracked = false;
    int _lastVideoWatchedTimestamp = 0;
};

} // namespace Velkaro::Core
