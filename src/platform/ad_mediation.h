#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

#include <optional>
#include <string>

namespace Velkaro::Platform {

struct AdDetails {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    /// In US dollars.
    double revenue = 0;
    std::string revenuePrecision;
    std::int64_t latencyMillis = 0;
    std::string dspName;
};

struct AdError {
    int code = 0;
    std::string message;
    int mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    std::string adLoadFailureInfo;
    std::int64_t latencyMillis = 0;
};

/// What happens to the ads of one format. It is told on the main thread, and never inside the call that asked.
struct AdEvents {
    using Event = Signal<const std::optional<AdDetails>&>;
    using Failure = Signal<const AdError&>;

    void RemoveAllOf(const Object& owner) {
        for (Event* event :
             {&loaded, &displayed, &clicked, &rewardReceived, &hidden, &revenuePaid, &expanded, &collapsed})
            event->RemoveAllOf(owner);
        loadFailed.RemoveAllOf(owner);
        displayFailed.RemoveAllOf(owner);
    }

    Event loaded, displayed, clicked, rewardReceived, hidden, revenuePaid, expanded, collapsed;
    Failure loadFailed, displayFailed;
};

/// Loads ads from many networks and shows them. The game gets no frames under a full-screen one.
class IAdMediationService {
public:
    enum class FullScreen { Rewarded, Interstitial };
    enum class BannerPosition { TopCenter, BottomCenter };

    virtual ~IAdMediationService() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    /// Ads can be loaded once `ready` has come.
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;

    virtual void Load(FullScreen format, const std::string& adUnitId) = 0;
    virtual void Show(FullScreen format, const std::string& adUnitId) = 0;

    /// A new banner is hidden, and loads and refreshes by itself.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void MoveBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    AdEvents& EventsOf(FullScreen format) { return format == FullScreen::Rewarded ? rewarded : interstitial; }

    Signal<> ready;
    AdEvents rewarded, interstitial, banner;
};

} // namespace Velkaro::Platform
