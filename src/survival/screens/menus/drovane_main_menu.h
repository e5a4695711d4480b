#pragma once

#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/menus/menu.h"
#include "modules/resources/resource_controller.h"
#include "survival/economy/consumables/consumable_type.h"

namespace Velkaro::Core {
class ServerTimeController;
}
namespace Velkaro::Prototype {
class BasicButton;
class IResourcesSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class AirdropInfoWidget;
class ChapterWidget;
class ConsumableInfoWidget;
class IConsumablesUseCases;
class ILevelsSystem;
class ILivesSystem;
class IMainMenuService;
class IStreakSystem;

/// The home screen between levels: the day, the chapter, the win streak, the lives tab and the buttons to the shop,
/// the settings and the next level. It is never stacked, and redraws at every resource change for its whole life.
class DrovaneMainMenu : public Prototype::Menu, public Prototype::IResourceObserver {
public:
    static void Describe(Type<DrovaneMainMenu>& type);

    /// The two consumables that may be taken into the next level.
    static constexpr eConsumable FIRST_CONSUMABLE_OPTION = eConsumable::ADDITIONAL_TIME;
    static constexpr eConsumable SECOND_CONSUMABLE_OPTION = eConsumable::XP_REWARD;

    void Refresh() override;
    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

    /// Every level of every chapter is won.
    bool HasFinishedGame() const;
    bool HasToShowAirDropArea() const;
    /// Either pre-level consumable is unlocked.
    bool HasToShowPowerUpsArea() const;
    bool HasToShowLevelInfo() const { return HasToShowAirDropArea() || HasToShowPowerUpsArea(); }
    bool ShouldHideOpenPlayTabButton() const;

    void OnPlayButtonClicked();
    void OnShowPlayTabClicked();
    void OnHidePlayTabClicked();
    void OnShowStreakTabClicked();
    void OnHideStreakTabClicked();
    void OnShowLivesTabClicked();
    void OnHideLivesTabClicked();
    /// Chooses or drops the consumable for the next level, when one is held.
    void OnConsumable1ButtonClicked();
    void OnConsumable2ButtonClicked();
    bool IsConsumable1Selected() const { return _selectedConsumable1; }
    bool IsConsumable2Selected() const { return _selectedConsumable2; }

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    /// Each button with what its click does, for hooking and unhooking alike.
    std::vector<std::pair<Prototype::BasicButton*, void (DrovaneMainMenu::*)()>> ButtonActions() const;
    void PreShow() override;
    void TickInternal(float deltaTime) override;
    void GainFocusInternal() override;
    void OnSettingsButtonClicked();
    void OnShopButtonClicked();
    Routine Play();
    /// The buttons that exist, each once.
    std::vector<Prototype::BasicButton*> Buttons() const;
    Ref<Prototype::BasicButton> ConsumableButton(std::size_t index) const;
    ConsumableInfoWidget* ConsumableWidget(std::size_t index) const;

    Injected<IMainMenuService> _mainMenuService;
    Injected<ILevelsSystem> _levelsSystem;
    Injected<IStreakSystem> _streakSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<ILivesSystem> _livesSystem;
    Injected<IConsumablesUseCases> _consumables;
    Injected<Core::ServerTimeController> _serverTimeController;
    Ref<Prototype::BasicButton> _settingsButton;
    Ref<Label> _playLabel;
    Ref<Label> _streakLabel;
    Ref<Prototype::BasicButton> _shopButton;
    Ref<ChapterWidget> _chapterWidget;
    Ref<Prototype::BasicButton> _playButton;
    Ref<SceneObject> _hasFinishedTab;
    Ref<SceneObject> _playTab;
    Ref<SceneObject> _airdropArea;
    Ref<SceneObject> _powerUpsArea;
    std::vector<Ref<ConsumableInfoWidget>> _consumableInfoWidgets;
    std::vector<Ref<Prototype::BasicButton>> _consumableInfoButtons;
    Ref<Label> _levelLabel;
    Ref<Image> _airdropCurrentIcon;
    Ref<SceneObject> _airdropTier1Icon;
    Ref<SceneObject> _airdropTier2Icon;
    Ref<SceneObject> _airdropTier3Icon;
    Ref<SceneObject> _streakTab;
    Ref<Prototype::BasicButton> _play2Button;
    std::vector<Ref<AirdropInfoWidget>> _airdropInfoWidgets;
    Ref<SceneObject> _livesTab;
    Ref<Label> _livesTabTimeLabel;
    Ref<Prototype::BasicButton> _livesShopButton;
    Ref<Prototype::BasicButton> _openPlayTabButton;
    Ref<Prototype::BasicButton> _closePlayTabButton;
    Ref<Prototype::BasicButton> _openStreakTabButton;
    Ref<Prototype::BasicButton> _closeStreakTabButton;
    Ref<Prototype::BasicButton> _openLivesTabButton;
    Ref<Prototype::BasicButton> _closeLivesTabButton;
    Ref<Prototype::BasicButton> _closeLivesTab2Button;
    bool _selectedConsumable1 = false;
    bool _selectedConsumable2 = false;
};

} // namespace Velkaro::Drovane
