#pragma once

#include "engine/container/injected.h"
#include "engine/routine/routine.h"
#include "modules/menus/menu.h"

namespace Velkaro::Prototype {
class BasicButton;
}

namespace Velkaro::Drovane {

class DrovaneGameSystem;
class DrovaneUISystem;
class ICharactersSystem;
class ILevelFailedMenuUIService;
class IMoneyCacheSystem;
class IStreakSystem;
class YouWillLoseWidget;

/// The pause of a level: the survival root stops ticking and time stands still, while the menus still move.
class IPauseMenuUIService {
public:
    virtual ~IPauseMenuUIService() = default;

    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    /// The pause menu goes and the game runs on.
    virtual void ClosePauseMenu() = 0;
    virtual void OpenExitGameMenu() = 0;
    virtual void OpenSettingsMenu() = 0;
};

class PauseMenuUIService final : public IPauseMenuUIService {
public:
    static void Describe(Type<PauseMenuUIService>& type);

    void PauseGame() override;
    void ResumeGame() override;
    void ClosePauseMenu() override;
    void OpenExitGameMenu() override;
    void OpenSettingsMenu() override;

private:
    Injected<DrovaneGameSystem> _drovaneGameSystem;
    Injected<DrovaneUISystem> _uiSystem;
};

/// Opened from the heads-up display's pause: continue, the settings, or leave the level.
class PauseMenu : public Prototype::Menu {
public:
    static void Describe(Type<PauseMenu>& type);

    /// The stack's close, and the game runs on.
    void OnCloseButtonClicked() override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    /// The game stops as soon as the menu starts to open.
    void PreShow() override;
    void OnContinueButtonClicked();
    void OnExitButtonClicked();
    void OnSettingsButtonClicked();

    Injected<IPauseMenuUIService> _menuUIService;
    Ref<Prototype::BasicButton> _continueButton;
    Ref<Prototype::BasicButton> _exitButton;
    Ref<Prototype::BasicButton> _settingsButton;
};

/// What leaving a level from the pause costs, and leaving it: the same stakes and the same way out as a lost level.
class IExitGameMenuUIService {
public:
    virtual ~IExitGameMenuUIService() = default;

    /// The money found in the level and not yet paid out.
    virtual int MoneyLost() const = 0;
    virtual int LivesLost() const = 0;
    /// -1 for none.
    virtual int StreakTier() const = 0;
    /// Both the exit and the pause menu go, and the game runs on.
    virtual void ContinueGame() = 0;
    /// The menus go at once; the level is left as a lost one and unloaded.
    virtual Routine ExitGame() = 0;
};

class ExitGameMenuUIService final : public IExitGameMenuUIService {
public:
    static void Describe(Type<ExitGameMenuUIService>& type);

    int MoneyLost() const override;
    int LivesLost() const override { return 1; }
    int StreakTier() const override;
    void ContinueGame() override;
    Routine ExitGame() override;

private:
    Injected<DrovaneUISystem> _uiSystem;
    Injected<IPauseMenuUIService> _pauseMenuUIService;
    Injected<ILevelFailedMenuUIService> _levelFailedMenuUIService;
    Injected<IMoneyCacheSystem> _moneyCacheSystem;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<DrovaneGameSystem> _gameSystem;
    Injected<IStreakSystem> _streakSystem;
};

/// Asks before a level is left from the pause, showing what leaving costs.
class ExitGameMenu : public Prototype::Menu {
public:
    static void Describe(Type<ExitGameMenu>& type);

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void OnContinueButtonClicked();
    void OnExitButtonClicked();

    Injected<IExitGameMenuUIService> _menuUIService;
    Ref<YouWillLoseWidget> _youWillLoseWidget;
    Ref<Prototype::BasicButton> _continueButton;
    Ref<Prototype::BasicButton> _exitButton;
};

/// The menu's own close button, the one that the menu base hooks; none when it has a plain one or none.
Prototype::BasicButton* MenuCloseButton(const Ref<SceneObject>& closeButton);

} // namespace Velkaro::Drovane
