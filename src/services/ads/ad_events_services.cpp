/*
 * Turns what ad providers report about rewarded videos, interstitials and banners into analytics
 * events, bus messages, watch counts and revenue reports. One class handles each ad type, and each
 * of its callbacks does its own reporting first and ends by passing the notification on to an
 * emitter, if one is bound. Paid revenue of all three types goes through one shared class, which
 * feeds mobile analytics and attribution. The classes keep no state between calls: the counts and
 * the time of the last video live in VideoAdSystem, so the order of calls inside a callback
 * decides which counts its messages carry.
 */
#include "services/ads/ad_events_services.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/bus/message_bus.h"
#include "platform/analytics_services.h"
#include "server/analytics/bi_game_event_use_cases.h"
#include "server/social/progress_goals.h"
#include "services/ads/ad_events.h"
#include "services/ads/video_ad_provider.h"
#include "services/ads/video_ad_system.h"

namespace Velkaro::Core {

namespace {

using AdAction = VideoAdEvent::VIDEO_AD_EVENT_ACTION;
using AdKind = VideoAdEvent::VIDEO_AD_TYPE;

// Reports group by context, so an empty one gets a fixed label. A second pass changes nothing: ""
// becomes "NO CONTEXT", and "NO CONTEXT" stays as it is, so callers may apply it to a context that
// has already been through it.
std::string OrNoContext(const std::string& context) {
    return context.empty() ? "NO CONTEXT" : context;
}

// Calls a member function of the emitter, or does nothing when none was injected. The arguments
// are evaluated before that test, so an OrNoContext in the call runs in either case. Whatever the
// method returns is dropped.
template <class Emitter, class Method, class... Args>
void Forward(const Injected<Emitter>& emitter, Method method, const Args&... args) {
    // The emitters are registered with InjectOptional, so this test is what keeps a missing one
    // from being dereferenced.
    if (emitter)
        (emitter.Get()->*method)(args...);
}

/// Tells the outside services what an ad has earned.
class AdRevenueEventsService {
public:
    static void Describe(Type<AdRevenueEventsService>& type) {
        type.Inject<&AdRevenueEventsService::_mobileAnalytics>();
        type.Inject<&AdRevenueEventsService::_attribution>();
    }

    // Sends three reports for one paid ad: two analytics events, then the attribution record.
    // Callers need not test ignoreForAnalytics before calling.
    void LogRevenueEvents(const AdInfo& ad) {
        // Without details the AdInfo holds only default values, and reporting those would add an
        // ad without a real network, unit or revenue to the figures.
        if (ad.ignoreForAnalytics)
            return;
        Log::Message("#Video# Reporting the watched ad");
        // The value is the number itself and not RevenueText(), whose form depends on the culture
        // of the device.
        _mobileAnalytics->LogEvent("ad_watch", Json::MakeObject({{"currency", "USD"},
                                                                 {"value", ad.revenue},
                                                                 {"source", ad.revenuePrecision},
                                                                 {"aclid", ad.networkName}}));
        Log::Message("#Video# Reporting the impression");
        // Carries the same revenue as "ad_watch", so adding up the values of both events would
        // count each ad twice.
        _mobileAnalytics->LogEvent("ad_impression", Json::MakeObject({{"ad_platform", ad.adProviderId},
                                                                      {"ad_source", ad.networkName},
                                                                      {"ad_unit_name", ad.adUnitIdentifier},
                                                                      {"ad_format", ad.adFormat},
                                                                      {"currency", "USD"},
                                                                      {"value", ad.revenue}}));

        Log::Message("#Video# Reporting the revenue for attribution");
        using enum Platform::IAttributionService::MediationNetwork;
        // The AdInfo constructor sets adProviderId to AD_PROVIDER_ID, so the result is AdMediation
        // unless someone has assigned another id since; then it is Custom.
        _attribution->LogAdRevenue({ad.networkName,
                                    ad.adProviderId == VideoAdsConstants::AD_PROVIDER_ID ? AdMediation : Custom, "USD",
                                    ad.revenue},
                                   {{"country", "US"},
                                    {"ad_unit", ad.adUnitIdentifier},
                                    {"ad_type", ad.adFormat},
                                    {"placement", ad.placement}});
    }

private:
    Injected<Platform::IMobileAnalyticsService> _mobileAnalytics;
    Injected<Platform::IAttributionService> _attribution;
};

// Follows a rewarded video from loading to payment. Displaying, rewarding and hiding are separate
// notifications, and only the last one counts the video as watched. Unlike the other two classes,
// it also tells the message bus, so game code can react without knowing about ads.
class VideoAdRewardedEventsService : public IVideoAdRewardedEventsService {
    using Emitter = IVideoAdRewardedEventsEmitter;

public:
    static void Describe(Type<VideoAdRewardedEventsService>& type) {
        type.Inject<&VideoAdRewardedEventsService::_analyticsProvider>();
        type.Inject<&VideoAdRewardedEventsService::_videoAdSystem>();
        type.Inject<&VideoAdRewardedEventsService::_messageBus>();
        type.Inject<&VideoAdRewardedEventsService::_progressGoalsSystem>();
        type.Inject<&VideoAdRewardedEventsService::_revenueEventService>();
        type.Inject<&VideoAdRewardedEventsService::_biGameEventUseCases>();
        // The only optional dependency here. The others are used without a test and have to be
        // bound.
        type.InjectOptional<&VideoAdRewardedEventsService::_eventsEmitter>();
    }

    // VideoAdSystem hears the result before the emitter does, so a listener that asks the system
    // for its state finds this load already taken into account.
    void OnVideoLoadSuccess(const AdInfo& ad) override {
        _videoAdSystem->CheckAdProvidersTracked(true);
        Forward(_eventsEmitter, &Emitter::OnVideoReceived, ad);
    }

    void OnVideoLoadFailed(const AdErrorInfo& error) override {
        _videoAdSystem->CheckAdProvidersTracked(false);
        // A load belongs to no place in the game yet, so the empty context is reported as "NO
        // CONTEXT".
        ReportFailure(error, {});
        Forward(_eventsEmitter, &Emitter::OnVideoNotReceived, error);
    }

    // The analytics event gets the label for an empty context, while the emitter gets the context
    // as it came, so its listeners must cope with an empty string.
    void OnVideoDisplayFailed(const AdErrorInfo& error, const std::string& context) override {
        Log::Message("#Video# Video failed to be shown.");
        ReportFailure(error, context);
        Forward(_eventsEmitter, &Emitter::OnVideoDisplayFailed, error, context);
    }

    // Announces the start in analytics, then on the bus, then to the emitter.
    void OnVideoDisplayed(const AdInfo& ad, const std::string& context) override {
        ReportStep("Started", ad, context);
        _messageBus->Notify(StartedVideo{"Video"});
        // The counts do not include this video yet, because they are updated in OnVideoHidden.
        // Listeners that want the new totals have to wait for VideoPlaybackFinishedEvent.
        _messageBus->Notify(
            VideoPlaybackStartedEvent{_videoAdSystem->VideosWatchedToday(), _videoAdSystem->TotalVideosWatched()});
        Forward(_eventsEmitter, &Emitter::OnVideoDisplayed, ad, OrNoContext(context));
    }

    // Clicks are only passed on, with the context unchanged: no analytics event and no bus
    // message.
    void OnVideoClicked(const AdInfo& ad, const std::string& context) override {
        Forward(_eventsEmitter, &Emitter::OnVideoClicked, ad, context);
    }

    // Reports the reward but does not touch the counts. OnVideoHidden does that from its own
    // rewarded flag, so counting here as well would count a video twice.
    void OnVideoRewardReceived(const AdInfo& ad, const std::string& context) override {
        ReportStep("Rewarded", ad, context);
        _messageBus->Notify(RewardedVideo{});
        Forward(_eventsEmitter, &Emitter::OnVideoRewardReceived, ad, OrNoContext(context));
    }

    // Closes the playback. With a reward, the video is logged as seen, counted, timestamped and
    // queued for the BI events; without one, it is logged as cancelled and the counts and the
    // timestamp stay as they were. Both ways end with the same finished message and the emitter.
    void OnVideoHidden(const AdInfo& ad, const std::string& context, bool rewarded) override {
        // Resolved once, so that every report below names the same zone. ReportStep applies
        // OrNoContext again, which leaves a filled zone alone.
        const std::string zone = OrNoContext(context);
        Log::Message("#Video# Video has finished. Rewarded: {}", ToText(rewarded));
        ReportStep("Ended", ad, zone);
        _messageBus->Notify(EndedVideo{});
        if (rewarded) {
            _analyticsProvider->SendEvent(VideoAdEvent(AdAction::Saw, zone, ad.adProviderId, AdKind::Rewarded));
            _videoAdSystem->UpdateRewardedsWatched();
            // VideoAdProvider::ShowInterstitial reads the last watched time from the same system,
            // so a rewarded video holds back the next interstitial, while a cancelled one does
            // not.
            _videoAdSystem->UpdateLastVideoWatchedTimestamp();
            _biGameEventUseCases->EnqueueRewardedAdEvent(ad.revenue, {zone});
        } else {
            _analyticsProvider->SendEvent(VideoAdEvent(AdAction::Cancelled, zone, {}, AdKind::Rewarded));
        }
        // Has to come after the updates above, so that the message carries counts that include
        // this video. Sent earlier, it would repeat the numbers of the started message.
        _messageBus->Notify(VideoPlaybackFinishedEvent{rewarded, _videoAdSystem->VideosWatchedToday(),
                                                       _videoAdSystem->TotalVideosWatched()});
        Forward(_eventsEmitter, &Emitter::OnVideoFinished, ad, zone, rewarded);
    }

    // Payment comes as a notification of its own, so nothing here relies on the video having been
    // hidden or rewarded before.
    void OnVideoAdRevenuePaid(const AdInfo& ad, const std::string& context) override {
        Log::Message("#Video# Rewarded revenue paid: {}", ad.ToString());
        _revenueEventService->LogRevenueEvents(ad);
        // LogRevenueEvents makes the same test for itself; this one covers only the progress
        // goals. The emitter is told in both cases.
        if (!ad.ignoreForAnalytics) {
            const Json details = Json::MakeObject({{"provider", ad.adProviderId},
                                                   {"adUnit", ad.adUnitIdentifier},
                                                   {"adNetwork", ad.networkName},
                                                   {"revenue", ad.RevenueText()},
                                                   {"precision", ad.revenuePrecision}});
            // The revenue goes out twice: as a number for calculation, and inside the details as
            // text in the format of the device.
            _progressGoalsSystem->SendAdViewed(ad.revenue, details.Dump());
        }
        Forward(_eventsEmitter, &Emitter::OnVideoRevenuePaid, ad, OrNoContext(context));
    }

private:
    // Builds the design event for one step. With step "Started", provider P and no context, the
    // event is "Started" under Video, P, Rewarded Video, NO CONTEXT. The order of these parts is
    // the hierarchy that reports are grouped by, so changing it splits the series.
    void ReportStep(std::string step, const AdInfo& ad, const std::string& context) {
        _analyticsProvider->SendEvent(
            DesignEvent(std::move(step), {}, {"Video", ad.adProviderId, "Rewarded Video", OrNoContext(context)}));
    }

    // Shared by failed loads and failed displays. The code becomes part of the event name, so code
    // 7 gives "Error code: 7", and the extra "Failed" level keeps such events apart from the
    // normal steps.
    void ReportFailure(const AdErrorInfo& error, const std::string& context) {
        _analyticsProvider->SendEvent(
            DesignEvent(fmt::format("Error code: {}", error.mediatedNetworkErrorCode), {},
                        {"Video", error.adProviderId, "Rewarded Video", "Failed", OrNoContext(context)}));
        // The message has no content, so a listener on the bus cannot tell a failed load from a
        // failed display.
        _messageBus->Notify(FailedVideo{});
    }

    Injected<IAnalyticsProvider> _analyticsProvider;
    Injected<VideoAdSystem> _videoAdSystem;
    Injected<IMessageBus> _messageBus;
    Injected<IProgressGoalsSystem> _progressGoalsSystem;
    Injected<AdRevenueEventsService> _revenueEventService;
    Injected<BiGameEventUseCases> _biGameEventUseCases;
    Injected<Emitter> _eventsEmitter;
};

// Interstitials carry no context and earn no reward, so their reports have neither. Loading is
// only passed on; from display onwards each notification is also reported as a step. Nothing here
// goes to the message bus or changes the counts of watched videos.
class VideoAdInterstitialEventsService : public IVideoAdInterstitialEventsService {
    using Emitter = IVideoAdInterstitialEventsEmitter;

public:
    static void Describe(Type<VideoAdInterstitialEventsService>& type) {
        type.Inject<&VideoAdInterstitialEventsService::_videoAdSystem>();
        type.Inject<&VideoAdInterstitialEventsService::_revenueEventsService>();
        type.Inject<&VideoAdInterstitialEventsService::_analyticsProvider>();
        type.InjectOptional<&VideoAdInterstitialEventsService::_eventsEmitter>();
    }

    void OnInterstitialLoaded(const AdInfo& ad) override {
        Forward(_eventsEmitter, &Emitter::OnInterstitialLoaded, ad);
    }
    void OnInterstitialLoadFailed(const AdErrorInfo& error) override {
        Forward(_eventsEmitter, &Emitter::OnInterstitialLoadFailed, error);
    }

    // Sends two analytics events, the step and the general "Saw" event. An interstitial counts as
    // seen once it is displayed, whereas a rewarded video has to be hidden with its reward first.
    void OnInterstitialDisplayed(const AdInfo& ad) override {
        ReportStep("Displayed", ad.adProviderId);
        _analyticsProvider->SendEvent(
            VideoAdEvent(AdAction::Saw, "Interstitial", ad.adProviderId, AdKind::Interstitial));
        Forward(_eventsEmitter, &Emitter::OnInterstitialDisplayed, ad);
    }

    void OnInterstitialDisplayFailed(const AdErrorInfo& error) override {
        ReportStep("Displayed failed", error.adProviderId);
        Forward(_eventsEmitter, &Emitter::OnInterstitialDisplayFailed, error);
    }

    void OnInterstitialClicked(const AdInfo& ad) override {
        ReportStep("Clicked", ad.adProviderId);
        Forward(_eventsEmitter, &Emitter::OnInterstitialClicked, ad);
    }

    void OnInterstitialHidden(const AdInfo& ad) override {
        ReportStep("Hidden", ad.adProviderId);
        // Set when the ad closes and not when it opens, so the pause that ShowInterstitial
        // enforces is not used up while the ad is still on screen.
        _videoAdSystem->UpdateLastVideoWatchedTimestamp();
        Forward(_eventsEmitter, &Emitter::OnInterstitialHidden, ad);
    }

    // The step is sent even for an ad without details; only the revenue reports inside
    // LogRevenueEvents are skipped then.
    void OnInterstitialRevenuePaid(const AdInfo& ad) override {
        ReportStep("Revenue Paid", ad.adProviderId);
        Log::Message("#Video# Interstitial ad revenue paid: {}", ad.ToString());
        _revenueEventsService->LogRevenueEvents(ad);
        Forward(_eventsEmitter, &Emitter::OnInterstitialRevenuePaid, ad);
    }

private:
    // The category has three parts and no context, one fewer than that of a rewarded step.
    void ReportStep(std::string step, const std::string& provider) {
        _analyticsProvider->SendEvent(DesignEvent(std::move(step), {}, {"Video", provider, "Interstitial Video"}));
    }

    Injected<VideoAdSystem> _videoAdSystem;
    Injected<AdRevenueEventsService> _revenueEventsService;
    Injected<IAnalyticsProvider> _analyticsProvider;
    Injected<Emitter> _eventsEmitter;
};

// Banners are passed straight on to the emitter, and only their revenue is reported. Loads, clicks
// and size changes leave no trace in analytics, so anyone who needs them has to listen through the
// emitter.
class VideoAdBannerEventsService : public IVideoAdBannerEventsService {
    using Emitter = IVideoAdBannerEventsEmitter;

public:
    static void Describe(Type<VideoAdBannerEventsService>& type) {
        type.Inject<&VideoAdBannerEventsService::_revenueEventsService>();
        type.InjectOptional<&VideoAdBannerEventsService::_eventsEmitter>();
    }

    void OnBannerLoaded(const AdInfo& ad) override { Forward(_eventsEmitter, &Emitter::OnBannerLoaded, ad); }
    void OnBannerLoadFailed(const AdErrorInfo& error) override {
        Forward(_eventsEmitter, &Emitter::OnBannerLoadFailed, error);
    }
    void OnBannerClicked(const AdInfo& ad) override { Forward(_eventsEmitter, &Emitter::OnBannerClicked, ad); }
    void OnBannerExpanded(const AdInfo& ad) override { Forward(_eventsEmitter, &Emitter::OnBannerExpanded, ad); }
    void OnBannerCollapsed(const AdInfo& ad) override { Forward(_eventsEmitter, &Emitter::OnBannerCollapsed, ad); }

    // The log line is written for each payment, even when LogRevenueEvents then skips the ad for
    // lack of details.
    void OnBannerRevenuePaid(const AdInfo& ad) override {
        Log::Message("#Video# Banner revenue paid: {}", ad.ToString());
        _revenueEventsService->LogRevenueEvents(ad);
        Forward(_eventsEmitter, &Emitter::OnBannerRevenuePaid, ad);
    }

private:
    Injected<AdRevenueEventsService> _revenueEventsService;
    Injected<Emitter> _eventsEmitter;
};

} // namespace

// The classes are local to this source, so other code can reach the three services only through
// their interfaces. AdRevenueEventsService is bound under its own type, because the three inject
// it directly; without that binding they could not be built.
void BindAdEventsServices(Container& container) {
    container.Bind<VideoAdRewardedEventsService>().As<IVideoAdRewardedEventsService>();
    container.Bind<VideoAdInterstitialEventsService>().As<IVideoAdInterstitialEventsService>();
    container.Bind<VideoAdBannerEventsService>().As<IVideoAdBannerEventsService>();
    container.Bind<AdRevenueEventsService>();
}

} // namespace Velkaro::Core
