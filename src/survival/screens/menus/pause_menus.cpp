/*
 * Runs the pause of a level and the question asked before leaving it. The pause menu stops the
 * game as it starts to show, and each way back into play has to resume it explicitly. The exit
 * menu opens over the pause menu, and both of its answers hide the topmost menu twice, which
 * relies on those two lying on top of the stack in that order. Leaving is handed to the failed
 * level's service, so it costs the same as losing. The menus hold only their widgets, and the work
 * is done in the services they call.
 */
#include "survival/screens/menus/pause_menus.h"

#include "engine/reflect/type.h"
#include "modules/buttons/basic_button.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/money_cache/money_cache.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/gameplay_menu.h"
#include "survival/screens/menus/level_end_menus.h"
#include "survival/screens/widgets/second_oportunity_widgets.h"
#include "survival/world/root/drovane_game_system.h"
#include "survival/world/streak/streak_ports.h"

namespace Velkaro::Drovane {

Prototype::BasicButton* MenuCloseButton(const Ref<SceneObject>& closeButton) {
    return closeButton ? closeButton->GetComponent<Prototype::BasicButton>() : nullptr;
}

void PauseMenuUIService::Describe(Type<PauseMenuUIService>& type) {
    type.Inject<&PauseMenuUIService::_drovaneGameSystem>();
    type.Inject<&PauseMenuUIService::_uiSystem>();
}

void PauseMenuUIService::PauseGame() {
    _drovaneGameSystem->Pause();
}

void PauseMenuUIService::ResumeGame() {
    _drovaneGameSystem->Resume();
}

// The hide is only started here: the game resumes in the same call and doesn't wait for the menu
// to be gone.
void PauseMenuUIService::ClosePauseMenu() {
    _uiSystem->HideTopMostMenu();
    _drovaneGameSystem->Resume();
}

void PauseMenuUIService::OpenExitGameMenu() {
    _uiSystem->ShowExitGameMenu();
}

void PauseMenuUIService::OpenSettingsMenu() {
    _uiSystem->ShowSettingsMenu();
}

void PauseMenu::Describe(Type<PauseMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&PauseMenu::_menuUIService>();
    type.Field<&PauseMenu::_continueButton>("continueButton");
    type.Field<&PauseMenu::_exitButton>("exitButton");
    type.Field<&PauseMenu::_settingsButton>("settingsButton");
}

// The base does the closing; the resume is added because the game was paused in PreShow. An
// override that skipped either half would leave the menu open or the game stopped.
void PauseMenu::OnCloseButtonClicked() {
    Menu::OnCloseButtonClicked();
    _menuUIService->ResumeGame();
}

void PauseMenu::InitializeInternal() {
    // Buttons that the menu lacks come through as null and are skipped, so a layout without
    // settings, for example, still works. DisposeInternal goes through the same list, and a new
    // button belongs in both.
    for (Prototype::BasicButton* button :
         {MenuCloseButton(closeButton), _continueButton.Get(), _exitButton.Get(), _settingsButton.Get()})
        if (button)
            button->Initialize();
}

void PauseMenu::DisposeInternal() {
    for (Prototype::BasicButton* button :
         {MenuCloseButton(closeButton), _continueButton.Get(), _exitButton.Get(), _settingsButton.Get()})
        if (button)
            button->Dispose();
}

// The close button is initialized with the others but not hooked here: the menu base does that,
// and its click arrives in OnCloseButtonClicked. Hooking it again would handle one click twice.
void PauseMenu::SubscribeToEventsInternal() {
    if (_continueButton)
        _continueButton->onClick.Add({this, &PauseMenu::OnContinueButtonClicked});
    if (_exitButton)
        _exitButton->onClick.Add({this, &PauseMenu::OnExitButtonClicked});
    if (_settingsButton)
        _settingsButton->onClick.Add({this, &PauseMenu::OnSettingsButtonClicked});
}

// Mirrors the subscription pair by pair, with the same object and method for each button. A
// handler added above needs its counterpart here, or it stays on the button after the menu has
// unsubscribed.
void PauseMenu::UnSubscribeToEventsInternal() {
    if (_continueButton)
        _continueButton->onClick.Remove({this, &PauseMenu::OnContinueButtonClicked});
    if (_exitButton)
        _exitButton->onClick.Remove({this, &PauseMenu::OnExitButtonClicked});
    if (_settingsButton)
        _settingsButton->onClick.Remove({this, &PauseMenu::OnSettingsButtonClicked});
}

void PauseMenu::PreShow() {
    _menuUIService->PauseGame();
}

void PauseMenu::OnContinueButtonClicked() {
    _menuUIService->ClosePauseMenu();
}

void PauseMenu::OnExitButtonClicked() {
    _menuUIService->OpenExitGameMenu();
}

void PauseMenu::OnSettingsButtonClicked() {
    _menuUIService->OpenSettingsMenu();
}

// The money cache, the characters and the streak are optional, and the methods below have an
// answer for their absence: no money, no player to stop, no streak tier. The others are needed for
// either answer to work.
void ExitGameMenuUIService::Describe(Type<ExitGameMenuUIService>& type) {
    type.Inject<&ExitGameMenuUIService::_uiSystem>();
    type.Inject<&ExitGameMenuUIService::_pauseMenuUIService>();
    type.Inject<&ExitGameMenuUIService::_levelFailedMenuUIService>();
    type.InjectOptional<&ExitGameMenuUIService::_moneyCacheSystem>();
    type.InjectOptional<&ExitGameMenuUIService::_charactersSystem>();
    type.Inject<&ExitGameMenuUIService::_gameSystem>();
    type.InjectOptional<&ExitGameMenuUIService::_streakSystem>();
}

int ExitGameMenuUIService::MoneyLost() const {
    return _moneyCacheSystem ? _moneyCacheSystem->Cache() : 0;
}

int ExitGameMenuUIService::StreakTier() const {
    return _streakSystem ? _streakSystem->GetCurrentTier() : -1;
}

// The first hide takes the exit menu and the second the pause menu under it. With a third menu in
// between, the pause menu would stay up over a running game.
void ExitGameMenuUIService::ContinueGame() {
    _uiSystem->HideTopMostMenu();
    _uiSystem->HideTopMostMenu();
    _pauseMenuUIService->ResumeGame();
}

Routine ExitGameMenuUIService::ExitGame() {
    // The player stops interacting with other characters before anything else, as the game is
    // about to run again while the level is being left. The cast gives null when there is no
    // player or when it is another kind of controller, and the step is then skipped.
    if (_charactersSystem)
        if (auto* player = dynamic_cast<IDrovaneCharacterController*>(_charactersSystem->GetPlayerCharacter().get()))
            player->SetCharactersInteraction(false);
    _uiSystem->HideTopMostMenu();
    _uiSystem->HideTopMostMenu();
    // The heads-up display is no part of the two hides above, so it is hidden by name.
    if (_uiSystem->gameplayMenu)
        _uiSystem->HideMenu(*_uiSystem->gameplayMenu);
    // The pause ends before the wait, so that leaving the level doesn't run with the game stopped.
    // Control comes back from the wait only when ExitLevel is done.
    _gameSystem->Resume();
    co_await _levelFailedMenuUIService->ExitLevel();
}

void ExitGameMenu::Describe(Type<ExitGameMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&ExitGameMenu::_menuUIService>();
    type.Field<&ExitGameMenu::_youWillLoseWidget>("youWillLoseWidget");
    type.Field<&ExitGameMenu::_continueButton>("continueButton");
    type.Field<&ExitGameMenu::_exitButton>("exitButton");
}

void ExitGameMenu::InitializeInternal() {
    for (Prototype::BasicButton* button : {MenuCloseButton(closeButton), _continueButton.Get(), _exitButton.Get()})
        if (button)
            button->Initialize();
    if (_youWillLoseWidget)
        _youWillLoseWidget->Initialize();
}

void ExitGameMenu::DisposeInternal() {
    for (Prototype::BasicButton* button : {MenuCloseButton(closeButton), _continueButton.Get(), _exitButton.Get()})
        if (button)
            button->Dispose();
    if (_youWillLoseWidget)
        _youWillLoseWidget->Dispose();
}

void ExitGameMenu::SubscribeToEventsInternal() {
    if (_continueButton)
        _continueButton->onClick.Add({this, &ExitGameMenu::OnContinueButtonClicked});
    if (_exitButton)
        _exitButton->onClick.Add({this, &ExitGameMenu::OnExitButtonClicked});
}

void ExitGameMenu::UnSubscribeToEventsInternal() {
    if (_continueButton)
        _continueButton->onClick.Remove({this, &ExitGameMenu::OnContinueButtonClicked});
    if (_exitButton)
        _exitButton->onClick.Remove({this, &ExitGameMenu::OnExitButtonClicked});
}

// The stakes are read at each show, so money found since the last time is counted. With 120 in the
// cache and no streak system, the widget gets 1, 120 and -1.
void ExitGameMenu::PreShow() {
    if (_youWillLoseWidget)
        _youWillLoseWidget->SetData(_menuUIService->LivesLost(), _menuUIService->MoneyLost(),
                                    _menuUIService->StreakTier());
}

void ExitGameMenu::OnContinueButtonClicked() {
    _menuUIService->ContinueGame();
}

void ExitGameMenu::OnExitButtonClicked() {
    // On the menu as an object: the hide that follows deactivates it, which would stop a routine of its own.
    Engine::StartRoutine(*this, _menuUIService->ExitGame());
}

} // namespace Velkaro::Drovane
