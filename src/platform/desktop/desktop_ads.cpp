/*
 * Plays simulated ads: loads and shows are answered from switches in DesktopSettings, and the
 * answers go out as events on a later frame. A full-screen ad passes from Load, which marks its
 * format as loaded, to Show, which uses that mark up, and on to Open, which raises a sheet and
 * suspends the game. CountDown then runs the time down until the sheet is answered, and Finish
 * resumes the game and reports the outcome. Banners have a sheet of their own and no countdown.
 */
#include "platform/desktop/desktop_ads.h"

#include "engine/core/log.h"
#include "engine/reflect/codec.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "platform/desktop/desktop_settings.h"

namespace Velkaro::Platform {

namespace {

AdDetails Simulated(const std::string& adUnitId, std::string format) {
    return {.adUnitIdentifier = adUnitId,
            .adFormat = std::move(format),
            .networkName = "Simulated",
            .revenue = 0.01,
            .revenuePrecision = "estimated"};
}

// Rewarded gives "REWARDED" and any other format "INTERSTITIAL"; Finish also writes this word in
// the journal as the ad's name.
AdDetails Simulated(const std::string& adUnitId, IAdMediationService::FullScreen format) {
    return Simulated(adUnitId, format == IAdMediationService::FullScreen::Rewarded ? "REWARDED" : "INTERSTITIAL");
}

// One code and one message fill both the mediation's fields and the network's. Code 1 goes with a
// failed load, code 2 with an ad that could not be shown.
AdError Failure(int code, const std::string& message) {
    return {.code = code, .message = message, .mediatedNetworkErrorCode = code, .mediatedNetworkErrorMessage = message};
}

AdError NoAdToLoad() {
    return Failure(1, "No ad to load");
}

} // namespace

void DesktopAds::SetUserId(const std::string& userId) {
    _journal.Write("user", {{"id", userId}});
}

void DesktopAds::Initialize(const std::vector<std::string>& adUnitIds) {
    _journal.Write("initialize", {{"units", ToJson(adUnitIds)}});
    // Of all phases, this one comes also while the game is suspended.
    Runtime::Current().On(Phase::Poll).AddOnce({this, &DesktopAds::CountDown});
    OnLaterFrame(*this, {this, [this] { ready.Emit(); }});
}

void DesktopAds::Load(FullScreen format, const std::string& adUnitId) {
    OnLaterFrame(*this, {this, [=, this] {
                             // The setting is read when the load ends, not when it is asked for. A
                             // failed load also clears the mark of an earlier good one. The mark
                             // belongs to the format, whatever the ad unit.
                             _loaded[format] = !DesktopSettings::Get()->failAdLoads;
                             if (_loaded[format])
                                 EventsOf(format).loaded.Emit(Simulated(adUnitId, format));
                             else
                                 EventsOf(format).loadFailed.Emit(NoAdToLoad());
                         }});
}

void DesktopAds::Show(FullScreen format, const std::string& adUnitId) {
    // Used up at the call, before the outcome is known, so even a failed display needs a new Load.
    const bool loaded = std::exchange(_loaded[format], false);
    OnLaterFrame(*this, {this, [=, this] {
                             // _showing is checked only now, since another ad may have opened
                             // after the call.
                             if (loaded && !_showing && !DesktopSettings::Get()->failAdDisplay)
                                 Open(format, adUnitId);
                             else
                                 EventsOf(format).displayFailed.Emit(Failure(2, "The ad cannot be shown"));
                         }});
}

void DesktopAds::Open(FullScreen format, const std::string& adUnitId) {
    DesktopSheet& sheet = DesktopSheet::Open("ad");
    sheet.Part("RewardHint").SetActive(format == FullScreen::Rewarded);
    sheet.answered.Add({this, &DesktopAds::Finish});
    // Has to be set before ShowTimeLeft, which reads it, and before displayed goes out with its
    // details.
    _showing = {format, Simulated(adUnitId, format), &sheet, DesktopSettings::Get()->adSeconds};
    ShowTimeLeft();
    Runtime::Current().SetSuspended(true);
    EventsOf(format).displayed.Emit(_showing->details);
}

void DesktopAds::CountDown() {
    if (!_showing)
        return;
    // The time that the app spent minimised was not spent watching.
    _showing->secondsLeft -= std::min(Time::UnscaledDelta(), Time::MaxDelta);
    // When no time is left, the sheet is answered with true, which Finish takes as watched to the
    // end.
    if (_showing->secondsLeft > 0)
        ShowTimeLeft();
    else
        _showing->sheet->Answer(true);
}

void DesktopAds::ShowTimeLeft() {
    DesktopSheet& sheet = *_showing->sheet;
    // Rounded up: 2.1 seconds left reads 3, and 0 does not appear while time remains.
    sheet.SetText("Countdown", std::to_string(CeilToInt(_showing->secondsLeft)));
    // The bar fills as time runs out: with 4 of 5 seconds left it stands at 1 - 4 / 5 = 0.2.
    Ref<Slider>(sheet.Part("Progress").GetComponent<Slider>())
        ->SetValue(1 - _showing->secondsLeft / DesktopSettings::Get()->adSeconds);
}

void DesktopAds::Finish(bool watchedToEnd) {
    // Needs an ad on screen. _showing is emptied before the events go out, so their handlers find
    // no ad showing, and the local copy keeps the details for them.
    const Showing shown = *std::exchange(_showing, std::nullopt);
    Runtime::Current().SetSuspended(false);
    _journal.Write(watchedToEnd ? "watched" : "skipped", {{"name", shown.details.adFormat}});

    const AdEvents& events = EventsOf(shown.format);
    // A skipped ad pays too, but the reward takes a rewarded ad watched to its end. hidden closes
    // the sequence.
    Guarded([&] { events.revenuePaid.Emit(shown.details); });
    if (watchedToEnd && shown.format == FullScreen::Rewarded)
        Guarded([&] { events.rewardReceived.Emit(shown.details); });
    events.hidden.Emit(shown.details);
}

// Opens no strip: it hides the old one, notes the position and reports the load. ShowBanner does
// the rest.
void DesktopAds::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    HideBanner(adUnitId);
    _bannerPosition = position;
    OnLaterFrame(*this, {this, [=, this] {
                             if (DesktopSettings::Get()->failAdLoads)
                                 banner.loadFailed.Emit(NoAdToLoad());
                             else
                                 banner.loaded.Emit(Simulated(adUnitId, "BANNER"));
                         }});
}

void DesktopAds::SetBannerExtraParameter(const std::string&, const std::string& key, const std::string& value) {
    _journal.Write("banner parameter", {{"name", key}, {"value", value}});
}

void DesktopAds::ShowBanner(const std::string& adUnitId) {
    HideBanner(adUnitId);
    // Position and colour are applied here, so a later change to either shows at the next
    // ShowBanner.
    _banner = &DesktopSheet::Open(_bannerPosition == BannerPosition::TopCenter ? "banner_top" : "banner");
    Ref<Image>(_banner->Part("Strip").GetComponent<Image>())->SetColor(_bannerBackground);
    OnLaterFrame(*this, {this, [=, this] { banner.revenuePaid.Emit(Simulated(adUnitId, "BANNER")); }});
}

void DesktopAds::HideBanner(const std::string&) {
    if (_banner)
        _banner->Close();
}

} // namespace Velkaro::Platform
