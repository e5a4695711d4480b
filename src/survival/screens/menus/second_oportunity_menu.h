#pragma once

#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/menus/menu.h"

namespace Velkaro::Core {
class IAnalyticsProvider;
}
namespace Velkaro::Prototype {
class BasicButton;
class IGlobalsSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class DrovaneUISystem;
class ICharactersSystem;
class IDrovaneResourcesUseCases;
class IGoalsService;
class ILevelEventsEmitter;
class ILevelsSystem;
class IMoneyCacheSystem;
class ISpecialCharacterUseCases;
class IStreakSystem;
class PlayerCharacterUseCases;
class SecondChanceWidget;
class YouWillLoseWidget;

/// The offer made at a lost level: pay to go on in place, or give the level up.
class ISecondOportunityMenuUIService {
public:
    virtual ~ISecondOportunityMenuUIService() = default;

    virtual bool HasDied() const = 0;
    /// 10 for the first continue of a level load, then 20, 30...
    virtual int GetContinueCost() const = 0;
    /// The seconds given back to the level's timer.
    virtual int GetReviveAddedTime() const = 0;
    virtual int GetGoldLost() const = 0;
    /// -1 for none.
    virtual int GetStreakTier() const = 0;
    virtual bool CanContinuePlaying() const = 0;
    /// Pays, and on success brings the player back where the level stopped; a refused payment ends in the failed menu.
    virtual void OnContinuePlaying() = 0;
    /// The player dies for good, and the failed menu follows.
    virtual void OnAcceptYouWillLose() = 0;
};

class SecondOportunityMenuUIService final : public Object, public ISecondOportunityMenuUIService {
public:
    static constexpr std::string_view REVIVE_ADDED_TIME_KEY = "REVIVE_ADDED_TIME";
    static constexpr float FAILED_MENU_DELAY = 0.8f;

    static void Describe(Type<SecondOportunityMenuUIService>& type);

    bool HasDied() const override;
    int GetContinueCost() const override;
    int GetReviveAddedTime() const override;
    int GetGoldLost() const override;
    int GetStreakTier() const override;
    bool CanContinuePlaying() const override;
    void OnContinuePlaying() override;
    void OnAcceptYouWillLose() override;

private:
    void Continue(bool success);

    Injected<ICharactersSystem> _charactersSystem;
    Injected<ILevelsSystem> _levelSystem;
    Injected<PlayerCharacterUseCases> _playerCharacterUseCases;
    Injected<ISpecialCharacterUseCases> _specialCharacterUseCases;
    Injected<IDrovaneResourcesUseCases> _resourcesUseCases;
    Injected<IGoalsService> _goalsService;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    Injected<DrovaneUISystem> _uiSystem;
    Injected<IMoneyCacheSystem> _moneyCacheSystem;
    Injected<IStreakSystem> _streakSystem;
    Injected<Core::IAnalyticsProvider> _analyticsProvider;
    Injected<ILevelEventsEmitter> _levelEventsEmitter;
};

/// Shown when a level is lost: first what paying gives, then, on the first close, what giving up costs.
class SecondOportunityMenu : public Prototype::Menu {
public:
    static void Describe(Type<SecondOportunityMenu>& type);

    void SetData(bool hasRanOutOfTime) { _hasRanOutOfTime = hasRanOutOfTime; }
    bool HasRanOutOfTime() const { return _hasRanOutOfTime; }

    /// The first press swaps to the stakes, the second gives up.
    void OnCloseButtonClicked() override;
    void OnContinueButtonClicked();

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    /// The offer is made once, here: money gained while it shows unlocks nothing until the next show.
    void PreShow() override;
    void PreHide() override;

    Injected<ISecondOportunityMenuUIService> _menuUIService;
    Injected<DrovaneUISystem> _uiSystem;
    Ref<SceneObject> _youDiedContent;
    Ref<SceneObject> _timeUpContent;
    Ref<SecondChanceWidget> _secondChanceWidget;
    Ref<YouWillLoseWidget> _youWillLoseWidget;
    Ref<Prototype::BasicButton> _continueButton;
    Ref<SceneObject> _continueButtonLocked;
    Ref<Label> _costLabel;
    bool _hasRanOutOfTime = false;
};

} // namespace Velkaro::Drovane
