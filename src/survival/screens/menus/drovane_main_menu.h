#pragma once

#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/menus/menu.h"
#include "modules/resources/resource_controller.h"

namespace Velkaro::Core {
class ServerTimeController;
}
namespace Velkaro::Prototype {
class BasicButton;
class IResourcesSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class ChapterWidget;
class ILevelsSystem;
class ILivesSystem;
class IMainMenuService;
class IStreakSystem;

/// The home screen between levels: the day, the chapter, the win streak, the lives tab and the buttons to the shop,
/// the settings and the next level. It is never stacked, and redraws at every resource change for its whole life.
class DrovaneMainMenu : public Prototype::Menu, public Prototype::IResourceObserver {
public:
    static void Describe(Type<DrovaneMainMenu>& type);

    void Refresh() override;
    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

    /// Every level of every chapter is won.
    bool HasFinishedGame() const;
    bool HasToShowAirDropArea() const;
    bool ShouldHideOpenPlayTabButton() const;

    void OnPlayButtonClicked();
    void OnShowPlayTabClicked();
    void OnHidePlayTabClicked();
    void OnShowStreakTabClicked();
    void OnHideStreakTabClicked();
    void OnShowLivesTabClicked();
    void OnHideLivesTabClicked();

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

    Injected<IMainMenuService> _mainMenuService;
    Injected<ILevelsSystem> _levelsSystem;
    Injected<IStreakSystem> _streakSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<ILivesSystem> _livesSystem;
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
    Ref<Label> _levelLabel;
    Ref<Image> _airdropCurrentIcon;
    Ref<SceneObject> _airdropTier1Icon;
    Ref<SceneObject> _airdropTier2Icon;
    Ref<SceneObject> _airdropTier3Icon;
    Ref<SceneObject> _streakTab;
    Ref<Prototype::BasicButton> _play2Button;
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
};

} // namespace Velkaro::Drovane
