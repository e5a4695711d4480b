/*
 * Offers each request for a rewarded video, interstitial or banner to the providers in turn until
 * one takes it, and keeps the counts of watched videos in `Preferences`. `Initialize` comes first:
 * it settles the daily count, reads the provider order from the configuration and starts the
 * providers. Results come back through the public update methods: `CheckAdProvidersTracked` turns
 * the providers' replies into one analytics event, and `UpdateRewardedsWatched` raises both counts
 * and may report a milestone. The daily count then feeds the check that refuses further videos.
 */
#include "services/ads/video_ad_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/time/date_time_extensions.h"
#include "kernel/utils/string_extensions.h"
#include "model/game_static_model.h"
#include "model/records/configuration_records.h"
#include "model/user_model.h"
#include "platform/analytics_services.h"
#include "server/clock/server_time_controller.h"
#include "services/ads/video_ad_provider.h"

namespace Velkaro::Core {

namespace {

// Ascending order matters: `SendNextMilestone` takes the first goal that is reached and not yet
// reported.
constexpr int AD_WATCHED_GOAL[] = {5, 10, 20};
// The formatted text is both the event name and the preference key that marks it as sent. Goal 5
// gives "ad_watched_5". A changed pattern would lose the old marks, and players would report the
// same goals again.
constexpr std::string_view AD_WATCHED_REACH = "ad_watched_{0}";

VideoAdEvent RewardedEvent(VideoAdEvent::VIDEO_AD_EVENT_ACTION action, std::string zone = {}) {
    return {action, std::move(zone), {}, VideoAdEvent::VIDEO_AD_TYPE::Rewarded};
}

} // namespace

void VideoAdSystem::Describe(Type<VideoAdSystem>& type) {
    type.Field<&VideoAdSystem::_adProviders>("adProviders");
    type.Inject<&VideoAdSystem::_userModel>();
    type.Inject<&VideoAdSystem::_gameStaticModel>();
    type.Inject<&VideoAdSystem::_serverTime>();
    type.Inject<&VideoAdSystem::_analyticsProvider>();
    type.Inject<&VideoAdSystem::_mobileAnalytics>();
    type.Inject<&VideoAdSystem::_socialEvents>();
    type.Inject<&VideoAdSystem::_attribution>();
}

void VideoAdSystem::Initialize() {
    Log::Message("#Video# Video system initializating...");
    ResetDailyCountOnNewDay();

    // Cleared so that a second `Initialize` does not append the same order twice.
    _adProvidersOrder.clear();
    // A name that matches no provider becomes `MaxServiceId` and is dropped. If there is no
    // configuration, or no name is known, the list stays empty and `ProvidersInOrder` falls back
    // to the default order.
    if (const auto configuration = _gameStaticModel->GetConfiguration())
        for (const std::string& name : configuration->video_ad_providers_order)
            if (const EProvider id = ToEnum(name, EProvider::MaxServiceId); id != EProvider::MaxServiceId)
                _adProvidersOrder.push_back(id);

    // Reset before the loop, because a reply that arrived while a provider starts would otherwise
    // be wiped out.
    _adProviderReplies = 0;
    _adProviderTracked = false;
    for (const Ref<VideoAdProvider>& provider : _adProviders) {
        if (!provider)
            continue;
        // The user id goes in first, so the provider already has it when it starts.
        provider->SetUserId(_userModel->id_user);
        provider->Initialize();
    }
    // Without this the timestamp would stay at 0 until the first reward, and the time since the
    // last video would come out as the whole server clock.
    UpdateLastVideoWatchedTimestamp();
    Log::Message("#Video# Video system initialization DONE.");
}

// Compares calendar dates, not elapsed hours: a date saved at 23:50 and a start at 00:10 reset the
// count after twenty minutes. On the very first run the current time is stored, so the dates match
// and the count is left as it is.
void VideoAdSystem::ResetDailyCountOnNewDay() {
    const int now = _serverTime->Time();
    if (!Preferences::HasKey(KEY_LAST_WATCHED_VIDEOS_RESET_DATE))
        Preferences::SetInt(KEY_LAST_WATCHED_VIDEOS_RESET_DATE, now);
    if (ToDateTime(Preferences::GetInt(KEY_LAST_WATCHED_VIDEOS_RESET_DATE)).Date() == ToDateTime(now).Date())
        return;
    Preferences::SetInt(KEY_LAST_WATCHED_VIDEOS_RESET_DATE, now);
    SetVideosWatchedToday(0);
}

void VideoAdSystem::Dispose() {
    Log::Message("#Video# Video system disposing...");
    for (const Ref<VideoAdProvider>& provider : _adProviders)
        if (provider)
            provider->Dispose();
    Log::Message("#Video# Video system dispose DONE.");
}

// The refusals run from the general to the particular: configuration, daily maximum, video already
// on screen. After them the first provider that returns true owns the callback, and nothing here
// calls it again.
void VideoAdSystem::ShowVideo(const std::string& context, AdCallback onVideoShown) {
    Log::Message("#Video# Trying to show video");
    const auto configuration = _gameStaticModel->GetConfiguration();
    // A missing configuration counts as switched off.
    if (!configuration || !configuration->video_ads_enabled) {
        Log::Message("#Video# Canceling visualization. Video Ads are disabled in the config file.");
        return onVideoShown(false);
    }
    if (IsMaxWatchedVideosReached()) {
        Log::Message("#Video# Canceling visualization. Max videos reached as configured in the config file.");
        // Of the refusals here, this is the one that analytics hear about; the others are only
        // logged.
        _analyticsProvider->SendEvent(RewardedEvent(VideoAdEvent::VIDEO_AD_EVENT_ACTION::MaxVideos, context));
        return onVideoShown(false);
    }
    if (IsShowingVideo()) {
        Log::Message("#Video# Canceling visualization. Already showing a video.");
        return;
    }
    for (const Ref<VideoAdProvider>& provider : ProvidersInOrder(EAdType::Rewarded))
        if (provider->ShowVideo(context, onVideoShown))
            return;
    // Reached when no provider took the request. Providers do not answer a video they decline, so
    // this is the caller's answer.
    onVideoShown(false);
}

void VideoAdSystem::ShowInterstitial(const std::string& context, AdCallback onInterstitialShown) {
    if (IsShowingInterstitial()) {
        Log::Message("#Video# Canceling visualization. Already showing an interstitial.");
        return;
    }
    // No `false` follows this loop, because a provider answers an interstitial request even when
    // it does not take it. The same holds for banners.
    for (const Ref<VideoAdProvider>& provider : ProvidersInOrder(EAdType::Interstitial))
        if (provider->ShowInterstitial(context, onInterstitialShown))
            return;
}

void VideoAdSystem::ShowBanner(const std::string& context, EBannerPosition position, AdCallback onBannerShown) {
    if (IsShowingBanner()) {
        Log::Message("#Video# Canceling visualization. Already showing a banner.");
        // A banner that is already up counts as success, so the caller is answered, unlike with
        // the other two kinds.
        return onBannerShown(true);
    }
    for (const Ref<VideoAdProvider>& provider : ProvidersInOrder(EAdType::Banner))
        if (provider->ShowBanner(context, position, onBannerShown))
            return;
}

void VideoAdSystem::HideBanner() {
    for (const Ref<VideoAdProvider>& provider : _adProviders)
        if (provider && provider->IsShowingAd(EAdType::Banner))
            provider->HideBanner();
}

// Builds a fresh list without empty entries, so callers can use each provider unchecked. With a
// server order, providers it does not name are left out: order B, A with A and C present gives
// just A. `type` only appears in the log.
std::vector<Ref<VideoAdProvider>> VideoAdSystem::ProvidersInOrder(EAdType type) const {
    std::vector<Ref<VideoAdProvider>> present = _adProviders;
    std::erase_if(present, [](const Ref<VideoAdProvider>& provider) { return !provider; });
    if (_adProvidersOrder.empty()) {
        Log::Message("#Video# Showing video in default order.");
        return present;
    }

    Log::Message("#Video# Showing ad {} in server order.", EnumName(type));
    std::vector<Ref<VideoAdProvider>> ordered;
    for (const EProvider id : _adProvidersOrder)
        for (const Ref<VideoAdProvider>& provider : present)
            if (provider->AdProvider() == id)
                ordered.push_back(provider);
    return ordered;
}

bool VideoAdSystem::IsAvailable(EAdType type) const {
    // The providers come first: before the log-in there is no configuration to ask.
    return std::ranges::any_of(_adProviders,
                               [&](const auto& provider) { return provider && provider->IsAdAvailable(type); }) &&
           !IsMaxWatchedVideosReached();
}

bool VideoAdSystem::IsShowing(EAdType type) const {
    return std::ranges::any_of(_adProviders,
                               [&](const auto& provider) { return provider && provider->IsShowingAd(type); });
}

int VideoAdSystem::VideosWatchedToday() const {
    return Preferences::GetInt(KEY_WATCHED_VIDEOS);
}

void VideoAdSystem::SetVideosWatchedToday(int count) {
    Preferences::SetInt(KEY_WATCHED_VIDEOS, count);
}

int VideoAdSystem::TotalVideosWatched() const {
    return Preferences::GetInt(KEY_TOTAL_WATCHED_VIDEOS);
}

void VideoAdSystem::SetTotalVideosWatched(int count) {
    Preferences::SetInt(KEY_TOTAL_WATCHED_VIDEOS, count);
}

// Without a configuration the maximum is 0, and a count of 0 already reaches it, so
// `IsMaxWatchedVideosReached` is true. A configured 0 likewise means no videos, not unlimited
// ones.
int VideoAdSystem::MaxVideosPerDay() const {
    const auto configuration = _gameStaticModel->GetConfiguration();
    return configuration ? configuration->max_daily_video_ads : 0;
}

// Sends at most one event per `Initialize`: `Available` at the first positive reply, or `NoVideos`
// when the last reply is in and none was positive. With three providers, false then true sends
// `Available` at the second reply and the third is silent; three times false sends `NoVideos` at
// the third.
void VideoAdSystem::CheckAdProvidersTracked(bool videoReceived) {
    ++_adProviderReplies;
    // The exchange must stay on the right: it sets the flag only when an event is about to go out.
    // Placed first, an early negative reply would use up the one event.
    if ((!videoReceived && _adProviderReplies != _adProviders.size()) || std::exchange(_adProviderTracked, true))
        return;
    using enum VideoAdEvent::VIDEO_AD_EVENT_ACTION;
    _analyticsProvider->SendEvent(RewardedEvent(videoReceived ? Available : NoVideos));
}

void VideoAdSystem::UpdateRewardedsWatched() {
    SetVideosWatchedToday(VideosWatchedToday() + 1);
    SetTotalVideosWatched(TotalVideosWatched() + 1);
    // Comes after the total is stored, since it reads the total back to compare it with the goals.
    SendNextMilestone();
}

// Reports one goal per call, the lowest one due. With a total of 12 and nothing reported, this
// call sends "ad_watched_5" and the next reward sends "ad_watched_10".
void VideoAdSystem::SendNextMilestone() {
    for (const int goal : AD_WATCHED_GOAL) {
        const std::string key = fmt::format(AD_WATCHED_REACH, goal);
        if (Preferences::GetInt(key) == 1 || TotalVideosWatched() < goal)
            continue;
        _mobileAnalytics->LogEvent(key, {});
        _socialEvents->LogAppEvent(key, std::nullopt, {});
        _attribution->SendEvent(key, {});
        // Marked only after all three services have the event, so a run cut short before this
        // point repeats the goal instead of losing it.
        Preferences::SetInt(key, 1);
        return;
    }
}

void VideoAdSystem::UpdateLastVideoWatchedTimestamp() {
    _lastVideoWatchedTimestamp = _serverTime->Time();
}

} // namespace Velkaro::Core
