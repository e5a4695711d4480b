/*
 * Defines the messages about rewarded videos that travel on the bus and the interfaces through
 * which ad events are reported. The controllers call the service interface for their type of ad,
 * mostly after they have updated their own state. The emitter interfaces mirror those services, so
 * that a game can receive the same notifications in its own class.
 */
#pragma once

#include "services/ads/ad_info.h"

namespace Velkaro::Core {

// On the bus, for rewarded videos only.

struct StartedVideo {
    std::string type;
};
// Carries no data; its type alone is the message.
struct RewardedVideo {};
struct EndedVideo {};
struct FailedVideo {};

// No provider of today tells these two from the start and the end.
struct OpenedVideo {};
struct ClosedVideo {
    std::string type;
};

struct VideoPlaybackStartedEvent {
    int videoCountToday = 0;
    int videoCountTotal = 0;
};

/// The counts include this video.
struct VideoPlaybackFinishedEvent {
    bool success = false;
    int videoCountToday = 0;
    int videoCountTotal = 0;
};

// What the controllers report to.

class IVideoAdRewardedEventsService {
public:
    virtual ~IVideoAdRewardedEventsService() = default;

    // The two load reports have no context, because an ad is loaded before `ShowAd` names one.
    virtual void OnVideoLoadSuccess(const AdInfo& adInfo) = 0;
    virtual void OnVideoLoadFailed(const AdErrorInfo& errorInfo) = 0;
    virtual void OnVideoDisplayFailed(const AdErrorInfo& errorInfo, const std::string& context) = 0;
    virtual void OnVideoDisplayed(const AdInfo& adInfo, const std::string& context) = 0;
    virtual void OnVideoClicked(const AdInfo& adInfo, const std::string& context) = 0;
    virtual void OnVideoRewardReceived(const AdInfo& adInfo, const std::string& context) = 0;
    // `videoWasRewarded` comes from the same flag as the answer to the show's callback, and is
    // false for a video closed before its reward.
    virtual void OnVideoHidden(const AdInfo& adInfo, const std::string& context, bool videoWasRewarded) = 0;
    virtual void OnVideoAdRevenuePaid(const AdInfo& adInfo, const std::string& context) = 0;
};

class IVideoAdInterstitialEventsService {
public:
    virtual ~IVideoAdInterstitialEventsService() = default;

    // None of the interstitial reports carries a context, although `ShowAd` is given one. This one
    // is sent after the load callback has been answered.
    virtual void OnInterstitialLoaded(const AdInfo& adInfo) = 0;
    virtual void OnInterstitialLoadFailed(const AdErrorInfo& errorInfo) = 0;
    virtual void OnInterstitialDisplayed(const AdInfo& adInfo) = 0;
    virtual void OnInterstitialDisplayFailed(const AdErrorInfo& errorInfo) = 0;
    virtual void OnInterstitialClicked(const AdInfo& adInfo) = 0;
    virtual void OnInterstitialHidden(const AdInfo& adInfo) = 0;
    virtual void OnInterstitialRevenuePaid(const AdInfo& adInfo) = 0;
};

class IVideoAdBannerEventsService {
public:
    virtual ~IVideoAdBannerEventsService() = default;

    virtual void OnBannerLoaded(const AdInfo& adInfo) = 0;
    virtual void OnBannerLoadFailed(const AdErrorInfo& errorInfo) = 0;
    virtual void OnBannerClicked(const AdInfo& adInfo) = 0;
    // The banner controller also marks the ad as showing at this point, while a collapse changes
    // nothing in its state.
    virtual void OnBannerExpanded(const AdInfo& adInfo) = 0;
    virtual void OnBannerCollapsed(const AdInfo& adInfo) = 0;
    virtual void OnBannerRevenuePaid(const AdInfo& adInfo) = 0;
};

// A game that wants to hear every notification too binds these in its project.

class IVideoAdRewardedEventsEmitter {
public:
    virtual ~IVideoAdRewardedEventsEmitter() = default;

    // The eight methods match those of `IVideoAdRewardedEventsService` in order and parameters,
    // but four have other names: this one, `OnVideoNotReceived`, `OnVideoFinished` and
    // `OnVideoRevenuePaid`. A change to one interface usually needs its twin changed too.
    virtual void OnVideoReceived(const AdInfo& adInfo) = 0;
    virtual void OnVideoNotReceived(const AdErrorInfo& errorInfo) = 0;
    virtual void OnVideoDisplayFailed(const AdErrorInfo& errorInfo, const std::string& context) = 0;
    virtual void OnVideoDisplayed(const AdInfo& adInfo, const std::string& context) = 0;
    virtual void OnVideoClicked(const AdInfo& adInfo, const std::string& context) = 0;
    virtual void OnVideoRewardReceived(const AdInfo& adInfo, const std::string& context) = 0;
    virtual void OnVideoFinished(const AdInfo& adInfo, const std::string& context, bool videoWasRewarded) = 0;
    virtual void OnVideoRevenuePaid(const AdInfo& adInfo, const std::string& context) = 0;
};

// Adds no methods. Being a type of its own lets the container bind the game's listener apart from
// the service that the controllers report to.
class IVideoAdInterstitialEventsEmitter : public IVideoAdInterstitialEventsService {};
// Gets each new method of the banner service by inheritance, so a game's implementation must then
// add it as well.
class IVideoAdBannerEventsEmitter : public IVideoAdBannerEventsService {};

} // namespace Velkaro::Core
