/*
 * Declares the simulated ad service with the state its methods pass along: the load marks go from
 * Load to Show, and the ad on screen from Open through CountDown to Finish. The banner's position
 * and colour are only stored by their setters, and wait for ShowBanner to use them.
 */
#pragma once

#include "platform/ad_mediation.h"
#include "platform/desktop/desktop_sheet.h"
#include "platform/desktop/journal.h"

#include <map>

namespace Velkaro::Platform {

/// A full-screen ad is a countdown that can be skipped, and a banner is a strip.
class DesktopAds : public Object, public IAdMediationService {
public:
    void SetUserId(const std::string& userId) override;
    void Initialize(const std::vector<std::string>& adUnitIds) override;
    void Load(FullScreen format, const std::string& adUnitId) override;
    void Show(FullScreen format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void MoveBanner(const std::string&, BannerPosition position) override { _bannerPosition = position; }
    void SetBannerBackground(const std::string&, Color color) override { _bannerBackground = color; }
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

private:
    // The details are made once, in Open, so the events from displayed to hidden carry the same
    // ones.
    struct Showing {
        FullScreen format;
        AdDetails details;
        Ref<DesktopSheet> sheet;
        float secondsLeft;
    };

    void Open(FullScreen format, const std::string& adUnitId);
    void CountDown();
    void ShowTimeLeft();
    void Finish(bool watchedToEnd);

    Journal _journal{"ads"};
    // A format that was never loaded reads as false, since operator[] adds it that way.
    std::map<FullScreen, bool> _loaded;
    // Empty unless a full-screen ad is up.
    std::optional<Showing> _showing;
    Ref<DesktopSheet> _banner;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    Color _bannerBackground{0, 0, 0, 0};
};

} // namespace Velkaro::Platform
