#pragma once

#include "engine/audio/fwd.h"
#include "engine/container/injected.h"
#include "engine/routine/routine.h"
#include "modules/menus/menu.h"
#include "survival/economy/consumables/consumable_type.h"
#include "survival/screens/widgets/chapter_widgets.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velkaro::Core {
class IMusicService;
}
namespace Velkaro::Prototype {
class BasicButton;
class IResourcesSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class ICharactersSystem;
class IConsumablesUseCases;
class ILevelEventsEmitter;
class ILevelsSystem;
class ITaskStatsUIService;
class TaskStatWidgetsPool;

/// The way on from a won level: back to the main menu, where the money found flies to the header.
class ILevelCompletedMenuUIService {
public:
    virtual ~ILevelCompletedMenuUIService() = default;

    /// Once, and silence after it; nothing without a clip.
    virtual void PlayMenuSound(const std::shared_ptr<AudioClip>& clip) = 0;
    /// Starts the unload and does not wait for it.
    virtual void OnCloseLevelCompletedMenu() = 0;
};

class LevelCompletedMenuUIService final : public Object, public ILevelCompletedMenuUIService {
public:
    static void Describe(Type<LevelCompletedMenuUIService>& type);

    void PlayMenuSound(const std::shared_ptr<AudioClip>& clip) override;
    void OnCloseLevelCompletedMenu() override;

private:
    Injected<ILevelsSystem> _levelSystem;
    Injected<Core::IMusicService> _musicService;
};

/// The ways on from a lost level: leave it, or play it again with the chosen consumables.
class ILevelFailedMenuUIService {
public:
    virtual ~ILevelFailedMenuUIService() = default;

    virtual void PlayMenuSound(const std::shared_ptr<AudioClip>& clip) = 0;
    /// The level is left as lost (the money found, the streak and a life unless they are infinite) and unloaded; done
    /// once the main menu has been entered.
    virtual Routine ExitLevel() = 0;
    /// Costs what leaving costs, then loads the same level, whether a life is left or not.
    virtual Routine RetryLevel() = 0;
    /// None, with an error logged, when the consumable's resource is missing.
    virtual std::optional<ConsumableInfoUIModel> GetConsumableInfoWidgetModel(eConsumable consumableType,
                                                                              bool selected) const = 0;
    /// The chosen ones are queued for the start of the next level, which spends and applies them: dropped into the
    /// level being left they would go with it.
    virtual void SpawnConsumables(bool selectedConsumable1, bool selectedConsumable2) = 0;
};

class LevelFailedMenuUIService final : public Object, public ILevelFailedMenuUIService {
public:
    static constexpr eConsumable FIRST_CONSUMABLE_OPTION = eConsumable::ADDITIONAL_TIME;
    static constexpr eConsumable SECOND_CONSUMABLE_OPTION = eConsumable::XP_REWARD;

    static void Describe(Type<LevelFailedMenuUIService>& type);

    void PlayMenuSound(const std::shared_ptr<AudioClip>& clip) override;
    Routine ExitLevel() override;
    Routine RetryLevel() override;
    std::optional<ConsumableInfoUIModel> GetConsumableInfoWidgetModel(eConsumable consumableType,
                                                                      bool selected) const override;
    void SpawnConsumables(bool selectedConsumable1, bool selectedConsumable2) override;

private:
    Injected<Core::IMusicService> _musicService;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<ILevelsSystem> _levelSystem;
    Injected<ILevelEventsEmitter> _levelEventsEmitter;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IConsumablesUseCases> _consumablesUseCases;
};

/// Closes a won level with what the player did in it; its one button goes back to the main menu.
class LevelCompletedMenu : public Prototype::Menu {
public:
    static void Describe(Type<LevelCompletedMenu>& type);

    /// The level unloads while the menu hides.
    void OnCloseButtonClicked() override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;

    Injected<ILevelCompletedMenuUIService> _menuUIService;
    Injected<ITaskStatsUIService> _taskStatsUIService;
    Ref<TaskStatWidgetsPool> _taskStatWidgetsPool;
    Ref<Prototype::BasicButton> _continueButton;
    std::shared_ptr<AudioClip> _winStinger;
};

/// Closes a lost level with what the player did in it: leave, or retry with the two pre-level consumables chosen.
class LevelFailedMenu : public Prototype::Menu {
public:
    static constexpr eConsumable FIRST_CONSUMABLE_OPTION = LevelFailedMenuUIService::FIRST_CONSUMABLE_OPTION;
    static constexpr eConsumable SECOND_CONSUMABLE_OPTION = LevelFailedMenuUIService::SECOND_CONSUMABLE_OPTION;

    static void Describe(Type<LevelFailedMenu>& type);

    /// The exit: the level is left while the menu hides.
    void OnCloseButtonClicked() override;

    bool SelectedConsumable1() const { return _selectedConsumable1; }
    bool SelectedConsumable2() const { return _selectedConsumable2; }
    /// Either consumable is unlocked.
    bool HasToShowPowerUpsArea() const;
    void OnConsumable1ButtonClicked();
    void OnConsumable2ButtonClicked();
    void OnRetryButtonClicked();

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    /// Both cards with the current choices, and which of them can be chosen.
    void RefreshConsumables();
    std::vector<Prototype::BasicButton*> Buttons() const;
    ConsumableInfoWidget* InfoWidget(std::size_t index) const;
    Prototype::BasicButton* InfoButton(std::size_t index) const;

    Injected<ILevelFailedMenuUIService> _menuUIService;
    Injected<ITaskStatsUIService> _taskStatsUIService;
    Injected<IConsumablesUseCases> _consumablesUseCases;
    Ref<TaskStatWidgetsPool> _taskStatWidgetsPool;
    Ref<Prototype::BasicButton> _retryButton;
    Ref<Prototype::BasicButton> _exitButton;
    std::shared_ptr<AudioClip> _failStinger;
    Ref<SceneObject> _powerUpsArea;
    std::vector<Ref<ConsumableInfoWidget>> _consumableInfoWidgets;
    std::vector<Ref<Prototype::BasicButton>> _consumableInfoButtons;
    bool _selectedConsumable1 = false;
    bool _selectedConsumable2 = false;
};

} // namespace Velkaro::Drovane
