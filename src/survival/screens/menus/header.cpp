/*
 * Draws the player's money and lives in a strip and keeps them current. Showing it hooks up the
 * money button and the resource observer, hiding it undoes both, and ticks move the countdown on
 * between resource changes. Each redraw reads the systems again, so redraws can come in any order
 * and number.
 */
#include "survival/screens/menus/header.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/format/time_texts.h"
#include "modules/buttons/basic_button.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "server/clock/server_time_controller.h"
#include "survival/economy/resources/resource_type.h"
#include "survival/screens/menus/main_menu_service.h"
#include "survival/world/lives/lives_ports.h"

namespace Velkaro::Drovane {

void Header::Describe(Type<Header>& type) {
    type.Inject<&Header::_mainMenuService>();
    // The strip works without these four: money reads as 0, the lives are left undrawn, the clock
    // reads 0 and nothing is held back from the money.
    type.InjectOptional<&Header::_resourcesSystem>();
    type.InjectOptional<&Header::_livesSystem>();
    type.InjectOptional<&Header::_serverTimeController>();
    type.InjectOptional<&Header::_valueCache>();
    type.Field<&Header::_moneyLabel>("moneyLabel");
    type.Field<&Header::_moneyButton>("moneyButton");
    type.Field<&Header::_livesLabel>("livesLabel");
    type.Field<&Header::_livesTimeLabel>("livesTimeLabel");
    type.Field<&Header::_completedLivesLabel>("completedLivesLabel");
    type.Field<&Header::_livesButton>("livesButton");
}

void Header::Show() {
    if (_moneyButton)
        _moneyButton->onClick.Add({this, &Header::OnShopButtonClicked});
    // The labels are filled before the strip is activated, so that old values do not appear first.
    RefreshMoney();
    RefreshLives();
    Owner().SetActive(true);
    if (!_isObserving && _resourcesSystem) {
        _resourcesSystem->AddObserver(this);
        _isObserving = true;
    }
}

void Header::Hide() {
    // Needs no test for the resources system: the flag is set only where that system was found.
    if (_isObserving)
        _resourcesSystem->RemoveObserver(this);
    _isObserving = false;
    if (_moneyButton)
        _moneyButton->onClick.Remove({this, &Header::OnShopButtonClicked});
    Owner().SetActive(false);
}

void Header::Refresh() {
    RefreshMoney();
    RefreshLives();
}

void Header::Tick(float /*deltaTime*/) {
    if (_livesSystem && !_livesSystem->HasMaxLives() && !_livesSystem->HasInfiniteLives())
        RefreshLives();
}

void Header::OnResourceChanged(Prototype::IResourceController& /*resource*/, double /*delta*/) {
    RefreshMoney();
    RefreshLives();
}

// With 1250 owned and 200 in the value cache this gives 1050; once the cache holds 0 it gives
// 1250.
double Header::GetMoneyAmount() const {
    const Ref<Prototype::IResourceController> money =
        _resourcesSystem ? _resourcesSystem->Find(EnumName(eResource::money)) : nullptr;
    const double amount = money ? money->Amount() : 0;
    const double cached = _valueCache ? _valueCache->GetValue(EnumName(eResource::money)) : 0;
    Log::Message("#Debug# Money amount: {}, cachedAmount: {}, currentAmount: {}", amount, cached, amount - cached);
    return amount - cached;
}

void Header::RefreshMoney() {
    if (_moneyLabel)
        _moneyLabel->SetText(Core::PrettifierService::ToShortNumber(GetMoneyAmount(), 2, false));
}

void Header::RefreshLives() {
    if (!_livesSystem)
        return;
    const bool infinite = _livesSystem->HasInfiniteLives();
    if (_livesLabel)
        _livesLabel->SetText(infinite ? std::string(INFINITE_SYMBOL) : std::to_string(_livesSystem->Lives()));
    // Infinite lives end at a timestamp too, so they show the time even when the lives are full.
    // The time label and the completed label are opposites: just one of them is active.
    const bool countdown = !_livesSystem->HasMaxLives() || infinite;
    if (_livesTimeLabel)
        _livesTimeLabel->Owner().SetActive(countdown);
    if (_completedLivesLabel)
        _completedLivesLabel->Owner().SetActive(!countdown);
    if (!countdown || !_livesTimeLabel)
        return;
    // A target of 1000 at time 940 leaves 60; at time 1005 the difference is -5 and the text is
    // made from 0.
    const int target = infinite ? _livesSystem->InfiniteLivesTimestamp() : _livesSystem->NextLifeTimestamp();
    const int now = _serverTimeController ? _serverTimeController->Time() : 0;
    _livesTimeLabel->SetText(Core::ToShortReadableTime(std::max(0, target - now)));
}

void Header::OnShopButtonClicked() {
    _mainMenuService->OpenShopMenu();
}

} // namespace Velkaro::Drovane
