#pragma once

#include "engine/container/injected.h"
#include "modules/menus/menu.h"
#include "modules/resources/resource_controller.h"
#include "survival/economy/consumables/consumable_type.h"

#include <memory>

namespace Velkaro::Prototype {
class BaseWidget;
class BasicButton;
class IResourcesSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class DrovaneUISystem;
class GoalsWidget;
class HealthFeedbackWidget;
class IExperienceWidgetUIModel;
class IConsumablesUseCases;
class IGoalsWidgetUIModel;
class IInventoryWidgetUIModel;
class IMarkersWidgetUIModel;
class IPlayerResourcesWidgetUIModel;
class IPlayerWidgetUIModel;
class PlayerResourcesWidget;
class PlayerWidget;

/// What the heads-up menu asks of the game: its widgets' models, each made anew, and the pause.
class IGameplayMenuUIService {
public:
    virtual ~IGameplayMenuUIService() = default;

    virtual std::shared_ptr<IPlayerWidgetUIModel> GetPlayerWidgetModel() = 0;
    virtual std::shared_ptr<IGoalsWidgetUIModel> GetGoalsWidgetModel() = 0;
    virtual std::shared_ptr<IExperienceWidgetUIModel> GetExperienceWidgetModel() = 0;
    virtual std::shared_ptr<IInventoryWidgetUIModel> GetInventoryWidgetModel() = 0;
    virtual std::shared_ptr<IMarkersWidgetUIModel> GetMarkersWidgetModel() = 0;
    virtual std::shared_ptr<IPlayerResourcesWidgetUIModel> GetPlayerResourcesWidgetModel() = 0;
    /// Spends one unit and applies it; nothing when none is held.
    virtual void TryUseConsumable(eConsumable consumableType) = 0;
    /// Only while the heads-up menu is the top menu: once a level is won or lost it has left the stack, and a pause
    /// then would let the exit take a life or leave a revive frozen.
    virtual void PauseGame() = 0;
};

class GameplayMenuUIService final : public IGameplayMenuUIService {
public:
    static void Describe(Type<GameplayMenuUIService>& type);

    std::shared_ptr<IPlayerWidgetUIModel> GetPlayerWidgetModel() override;
    std::shared_ptr<IGoalsWidgetUIModel> GetGoalsWidgetModel() override;
    std::shared_ptr<IExperienceWidgetUIModel> GetExperienceWidgetModel() override;
    std::shared_ptr<IInventoryWidgetUIModel> GetInventoryWidgetModel() override;
    std::shared_ptr<IMarkersWidgetUIModel> GetMarkersWidgetModel() override;
    std::shared_ptr<IPlayerResourcesWidgetUIModel> GetPlayerResourcesWidgetModel() override;
    void TryUseConsumable(eConsumable consumableType) override;
    void PauseGame() override;

private:
    Injected<DrovaneUISystem> _uiSystem;
    Injected<IConsumablesUseCases> _consumablesUseCases;
    Injected<Container> _container;
};

/// The heads-up display of a running level: the pause button, the player's health and experience, the goals, the
/// consumables, the markers, the carried resources and the low-health fade. It keeps nothing: each widget reads the
/// game when it refreshes, and each show gives the widgets fresh models.
class GameplayMenu : public Prototype::Menu, public Prototype::IResourceObserver {
public:
    static void Describe(Type<GameplayMenu>& type);

    // Accessors keep the names of the widgets they give; inside the class the widget types are written qualified.
    Drovane::PlayerWidget* PlayerWidget() const { return _playerWidget.Get(); }
    Drovane::GoalsWidget* GoalsWidget() const { return _goalsWidget.Get(); }
    Prototype::BaseWidget* InventoryWidget() const { return _inventoryWidget.Get(); }
    HealthFeedbackWidget* HealthFeedback() const { return _healthFeedbackWidget.Get(); }

    /// Nothing while hidden.
    void Refresh() override;
    /// While visible: the carried resources, the goals and the player.
    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostShow() override;
    void TickInternal(float deltaTime) override;
    void OnPauseButtonClicked();
    static void RefreshIfAny(Prototype::BaseWidget* widget);

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IGameplayMenuUIService> _menuUIService;
    Ref<Prototype::BasicButton> _pauseButton;
    Ref<Drovane::PlayerWidget> _playerWidget;
    Ref<Drovane::GoalsWidget> _goalsWidget;
    Ref<Prototype::BaseWidget> _inventoryWidget;
    Ref<Prototype::BaseWidget> _markersWidget;
    Ref<PlayerResourcesWidget> _playerResourcesWidget;
    Ref<HealthFeedbackWidget> _healthFeedbackWidget;
};

} // namespace Velkaro::Drovane
