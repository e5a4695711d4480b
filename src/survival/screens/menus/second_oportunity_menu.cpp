#include "survival/screens/menus/second_oportunity_menu.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "kernel/analytics/analytics_events.h"
#include "kernel/analytics/analytics_provider.h"
#include "modules/buttons/basic_button.h"
#include "modules/globals/globals.h"
#include "survival/characters/controllers/characters_events_emitter.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/characters/player/player_controls.h"
#include "survival/economy/money_cache/money_cache.h"
#include "survival/economy/resources/resources_ports.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/pause_menus.h"
#include "survival/screens/widgets/second_oportunity_widgets.h"
#include "survival/world/goals/goals_ports.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/streak/streak_ports.h"

#include <fmt/format.h>

namespace Velkaro::Drovane {

using Service = SecondOportunityMenuUIService;

// The optional systems have a fallback wherever they are used: no cost to show for the streak or
// the money, no added time, no revival step. The level system, the UI system, the analytics and
// the level events are used untested.
void SecondOportunityMenuUIService::Describe(Type<SecondOportunityMenuUIService>& type) {
    type.InjectOptional<&Service::_charactersSystem>();
    type.Inject<&Service::_levelSystem>();
    type.InjectOptional<&Service::_playerCharacterUseCases>();
    type.InjectOptional<&Service::_specialCharacterUseCases>();
    type.InjectOptional<&Service::_resourcesUseCases>();
    type.InjectOptional<&Service::_goalsService>();
    type.InjectOptional<&Service::_globalsSystem>();
    type.Inject<&Service::_uiSystem>();
    type.InjectOptional<&Service::_moneyCacheSystem>();
    type.InjectOptional<&Service::_streakSystem>();
    type.Inject<&Service::_analyticsProvider>();
    type.Inject<&Service::_levelEventsEmitter>();
}

// Dead only when there is a player with a brain that says so; with no characters system, no player
// or no brain the answer is false.
bool SecondOportunityMenuUIService::HasDied() const {
    const auto player = _charactersSystem ? _charactersSystem->GetPlayerCharacter() : nullptr;
    return player && player->Brain() && player->Brain()->IsDead();
}

int SecondOportunityMenuUIService::GetContinueCost() const {
    return _levelSystem->CurrentLevelRetryGold();
}

int SecondOportunityMenuUIService::GetReviveAddedTime() const {
    return _globalsSystem ? _globalsSystem->GetInt(REVIVE_ADDED_TIME_KEY) : 0;
}

int SecondOportunityMenuUIService::GetGoldLost() const {
    return _moneyCacheSystem ? _moneyCacheSystem->Cache() : 0;
}

int SecondOportunityMenuUIService::GetStreakTier() const {
    return _streakSystem ? _streakSystem->GetCurrentTier() : -1;
}

// False without the resources use cases, so the offer shows as locked. OnContinuePlaying relies on
// this too: it uses the pointer untested once this has returned true.
bool SecondOportunityMenuUIService::CanContinuePlaying() const {
    return _resourcesUseCases && _resourcesUseCases->HasEnough(eResource::money, GetContinueCost());
}

void SecondOportunityMenuUIService::OnContinuePlaying() {
    // Asked again at the click, because the balance may have changed since PreShow chose the
    // button.
    if (!CanContinuePlaying())
        return;
    // Nothing is revived here. Everything that follows depends on the result and waits in
    // Continue, so the menu stays up until the callback comes.
    _resourcesUseCases->Spend(eResource::money, GetContinueCost(), [this](bool success) { Continue(success); });
}

// The menu goes whichever way the spend ended. A failed spend doesn't return to the offer: it
// counts as the end of the level and opens the failed menu.
void SecondOportunityMenuUIService::Continue(bool success) {
    _uiSystem->HideMenu(eSurvivalMenu::SecondOportunity);
    if (!success) {
        _uiSystem->ShowMenu(eSurvivalMenu::LevelFailed);
        return;
    }
    // The others are pushed away before the revival, so that the player doesn't come back to life
    // in the middle of them.
    if (_specialCharacterUseCases)
        _specialCharacterUseCases->PushCharactersAwayFromPlayer();
    if (_playerCharacterUseCases)
        _playerCharacterUseCases->RevivePlayer();
    if (_goalsService) {
        // The time is added before the timer runs again, so that it restarts with the extra
        // seconds already in it. This happens after a death as well as after running out of time.
        _goalsService->AddGoalsTime(static_cast<float>(GetReviveAddedTime()));
        _goalsService->ResumeGoalsTimer();
    }
    // The level is continued before the event goes out, so listeners are told of a level that is
    // already running again.
    _levelSystem->ContinueLevel();
    _levelEventsEmitter->OnLevelContinued();
    _uiSystem->ShowMenu(eSurvivalMenu::Gameplay);
    // The level number is padded to four digits, which keeps the names in numeric order when
    // sorted as text: level 7 is sent as "Level 0007". A longer number keeps all its digits.
    _analyticsProvider->SendEvent(Core::DesignEvent(
        "RETRY_PURCHASED", {}, {"Progress", fmt::format("Level {:04}", _levelSystem->CurrentLevel())}));
}

void SecondOportunityMenuUIService::OnAcceptYouWillLose() {
    DrovaneCharacterPlayerBrain* brain =
        _playerCharacterUseCases ? _playerCharacterUseCases->GetPlayerBrain() : nullptr;
    // The steps run one after another: the menu hides, the player's death is played out through
    // the brain, the delay passes, and the failed menu opens. The sequence goes on without a brain
    // too; then only the death is left out.
    Tweens::NewSequence()
        .Append(_uiSystem->HideMenu(eSurvivalMenu::SecondOportunity))
        .AppendCallback({this,
                         [brain = Ref<DrovaneCharacterPlayerBrain>(brain)] {
                             // Tested when the callback runs and not when the sequence is built,
                             // since the hide lies in between. It doesn't ask how the level was
                             // lost, so OnDie is also called after running out of time.
                             if (brain)
                                 brain->OnDie();
                         }})
        .AppendInterval(FAILED_MENU_DELAY)
        .AppendCallback({this, [this] { _uiSystem->ShowMenu(eSurvivalMenu::LevelFailed); }});
}

void SecondOportunityMenu::Describe(Type<SecondOportunityMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&SecondOportunityMenu::_menuUIService>();
    type.Inject<&SecondOportunityMenu::_uiSystem>();
    type.Field<&SecondOportunityMenu::_youDiedContent>("youDiedContent");
    type.Field<&SecondOportunityMenu::_timeUpContent>("timeUpContent");
    type.Field<&SecondOportunityMenu::_secondChanceWidget>("secondChanceWidget");
    type.Field<&SecondOportunityMenu::_youWillLoseWidget>("youWillLoseWidget");
    type.Field<&SecondOportunityMenu::_continueButton>("continueButton");
    type.Field<&SecondOportunityMenu::_continueButtonLocked>("continueButtonLocked");
    type.Field<&SecondOportunityMenu::_costLabel>("costLabel");
}

void SecondOportunityMenu::InitializeInternal() {
    for (Prototype::BasicButton* button : {MenuCloseButton(closeButton), _continueButton.Get()})
        if (button)
            button->Initialize();
    // The two widgets are of different types, and the casts give the list one common type. A
    // missing widget stays null through the cast and is skipped.
    for (Prototype::BaseWidget* widget : {static_cast<Prototype::BaseWidget*>(_secondChanceWidget.Get()),
                                          static_cast<Prototype::BaseWidget*>(_youWillLoseWidget.Get())})
        if (widget)
            widget->Initialize();
}

void SecondOportunityMenu::DisposeInternal() {
    for (Prototype::BasicButton* button : {MenuCloseButton(closeButton), _continueButton.Get()})
        if (button)
            button->Dispose();
    for (Prototype::BaseWidget* widget : {static_cast<Prototype::BaseWidget*>(_secondChanceWidget.Get()),
                                          static_cast<Prototype::BaseWidget*>(_youWillLoseWidget.Get())})
        if (widget)
            widget->Dispose();
}

void SecondOportunityMenu::SubscribeToEventsInternal() {
    if (_continueButton)
        _continueButton->onClick.Add({this, &SecondOportunityMenu::OnContinueButtonClicked});
}

void SecondOportunityMenu::UnSubscribeToEventsInternal() {
    if (_continueButton)
        _continueButton->onClick.Remove({this, &SecondOportunityMenu::OnContinueButtonClicked});
}

// Everything shown depends on _hasRanOutOfTime, which therefore has to be set before the menu is
// shown. The figures are read once here and don't follow later changes while the menu is open.
void SecondOportunityMenu::PreShow() {
    if (_youDiedContent)
        _youDiedContent->SetActive(!_hasRanOutOfTime);
    if (_timeUpContent)
        _timeUpContent->SetActive(_hasRanOutOfTime);
    if (_costLabel)
        _costLabel->SetText(std::to_string(_menuUIService->GetContinueCost()));
    if (_secondChanceWidget)
        _secondChanceWidget->SetData(_hasRanOutOfTime, _menuUIService->GetReviveAddedTime());
    if (_youWillLoseWidget)
        _youWillLoseWidget->SetData(1, _menuUIService->GetGoldLost(), _menuUIService->GetStreakTier());
    // One answer drives both objects, so exactly one of them is on when both exist. With a cost of
    // 100 and a balance of 80, the button is off and the locked one is on.
    const bool canPay = _menuUIService->CanContinuePlaying();
    if (_continueButton)
        _continueButton->Owner().SetActive(canPay);
    if (_continueButtonLocked)
        _continueButtonLocked->SetActive(!canPay);
    // Back to the first step: the last visit may have ended on the losses, and
    // OnCloseButtonClicked reads the step from which widget is active.
    if (_secondChanceWidget)
        _secondChanceWidget->Owner().SetActive(true);
    if (_youWillLoseWidget)
        _youWillLoseWidget->Owner().SetActive(false);
    _uiSystem->ShowHeader();
}

// Undoes the ShowHeader of PreShow; the two have to stay paired, or the header would outlast the
// menu.
void SecondOportunityMenu::PreHide() {
    _uiSystem->HideHeader();
}

// The base's close is not called, because the first click must leave the menu open. On the second,
// the service hides it as the start of its own sequence.
void SecondOportunityMenu::OnCloseButtonClicked() {
    if (_secondChanceWidget && _secondChanceWidget->Owner().IsActiveSelf()) {
        _secondChanceWidget->Owner().SetActive(false);
        if (_youWillLoseWidget)
            _youWillLoseWidget->Owner().SetActive(true);
        return;
    }
    // The losses are on screen, so this click accepts them. A menu without that widget has nothing
    // to show in the second step, and the click after the offer has gone accepts directly.
    if (!_youWillLoseWidget || _youWillLoseWidget->Owner().IsActiveSelf())
        _menuUIService->OnAcceptYouWillLose();
}

void SecondOportunityMenu::OnContinueButtonClicked() {
    _menuUIService->OnContinuePlaying();
}

} // namespace Velkaro::Drovane
