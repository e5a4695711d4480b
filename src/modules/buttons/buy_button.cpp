/*
 * Shows a price and keeps the button usable only while it can be paid, and lets one long press buy
 * repeatedly. SetPrice stores the amounts that TickInternal checks on each tick. For repeating,
 * StartClick resets the counters and OnUpdate raises the clicks while the button is held, with
 * effects and sounds thinned out by minimum delays of their own.
 */
#include "modules/buttons/buy_button.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"
#include "kernel/format/prettifier_service.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Prototype {
namespace {

/// Whether that long has passed since `last`, which then moves up to now.
bool TakeTurn(double& last, float minDelay) {
    // A refused try leaves `last` alone; otherwise clicks faster than `minDelay` would put the
    // feedback off for good.
    if (Time::Now() - last < minDelay)
        return false;
    last = Time::Now();
    return true;
}

} // namespace

void BuyButton::Describe(Type<BuyButton>& type) {
    type.Base<BasicButton>();
    type.Inject<&BuyButton::_resourcesSystem>();
    type.Field<&BuyButton::_priceLabel>("priceLabel");
}

void BuyButton::SetPrice(PriceList prices) {
    std::string text;
    for (const auto& [resource, price] : prices)
        if (price > 0)
            text += GetPriceText(resource, price) + "  ";
    _prices = std::move(prices);
    if (_priceLabel)
        _priceLabel->SetText(text);
}

std::string BuyButton::GetPriceText(std::string_view resource, double price) {
    const std::string name = Strings::ToLower(resource);
    return fmt::format("<sprite name=\"{}\"> {}", name == "money" ? "gold" : name,
                       Core::PrettifierService::ToShortNumber(price, 2, false));
}

void BuyButton::TickInternal(float) {
    if (!_prices)
        return;
    // An empty list counts as affordable. An amount of 0 or less passes before the lookup, so its
    // resource is not asked for.
    SetInteractable(std::all_of(_prices->begin(), _prices->end(), [&](const auto& price) {
        return price.second <= 0 || _resourcesSystem->Find(price.first)->HasEnough(price.second);
    }));
}

void BuyButtonRepeatable::Describe(Type<BuyButtonRepeatable>& type) {
    type.Base<BuyButton>();
    type.Field<&BuyButtonRepeatable::_secondClickDelay>("secondClickDelay");
    type.Field<&BuyButtonRepeatable::_startClicksDelay>("startClicksDelay");
    type.Field<&BuyButtonRepeatable::_finalClicksDelay>("finalClicksDelay");
    type.Field<&BuyButtonRepeatable::_clicksForFinalDelay>("clicksForFinalDelay");
    type.Field<&BuyButtonRepeatable::_clickFxMinDelay>("clickFxMinDelay");
    type.Field<&BuyButtonRepeatable::_clickSoundMinDelay>("clickSoundMinDelay");
}

void BuyButtonRepeatable::StartClick() {
    _clicksCount = 0;
    _timeLastClickFx = 0;
    _timeLastClickSound = 0;
    _clickDelay = _startClicksDelay;
    BuyButton::StartClick();
}

// The clicks come from OnUpdate and not from letting go, so it makes no difference here whether
// the release was valid.
void BuyButtonRepeatable::ReleaseClick(bool) {
    _isPressedDown = false;
    ShowClickReleasedAnimation();
}

void BuyButtonRepeatable::ShowClickFxFeedback() {
    if (TakeTurn(_timeLastClickFx, _clickFxMinDelay))
        BuyButton::ShowClickFxFeedback();
}

void BuyButtonRepeatable::PlaySound() {
    if (TakeTurn(_timeLastClickSound, _clickSoundMinDelay))
        BuyButton::PlaySound();
}

Sequence BuyButtonRepeatable::ShowClickDownAnimationInternal() {
    constexpr float Flashes = 2;
    return PressedLook(_clickDelay, Ease::Flash, Flashes);
}

void BuyButtonRepeatable::OnUpdate() {
    // Input can be shut off in the middle of a press, for instance once a click has used up the
    // money.
    if (_isPressedDown && !AcceptsInput())
        ReleaseClick(false);
    const bool isSecondClick = _clicksCount == 1;
    if (!IsHeld() || Time::Now() < TimeLastClick() + (isSecondClick ? _secondClickDelay : _clickDelay))
        return;

    ++_clicksCount;
    // With the defaults, click 1 is followed by the 0.5 s pause, click 2 by 0.2 s, click 3 by 0.2
    // - 0.15 * 3 / 25 = 0.182 s, and click 25 by 0.05 s.
    const float rampUp =
        isSecondClick ? 0 : static_cast<float>(_clicksCount) / static_cast<float>(_clicksForFinalDelay);
    _clickDelay = Lerp(_startClicksDelay, _finalClicksDelay, rampUp);
    OnClickDetected();
    ShowClickDownAnimation();
}

} // namespace Velkaro::Prototype
