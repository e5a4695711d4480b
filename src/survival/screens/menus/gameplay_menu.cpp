/*
 * Runs the heads-up display shown during a level, through a menu that owns the widgets and a
 * service that stands between it and the game. Before each show the menu takes new models from the
 * service and hands them to its widgets, which are then redrawn by refreshes and resource changes
 * and moved on by ticks. The menu observes resources from initialization to disposal, not from
 * show to hide, so its handlers check visibility first. Widgets may be unset in the scene, so each
 * use tests for them. A pause click goes from the button through the service to the UI system.
 */
#include "survival/screens/menus/gameplay_menu.h"

#include "engine/reflect/type.h"
#include "modules/buttons/basic_button.h"
#include "modules/resources/resources_system.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/widgets/experience_widget.h"
#include "survival/screens/widgets/goal_widgets.h"
#include "survival/screens/widgets/inventory_widgets.h"
#include "survival/screens/widgets/markers_widgets.h"
#include "survival/screens/widgets/player_widgets.h"

namespace Velkaro::Drovane {

void GameplayMenuUIService::Describe(Type<GameplayMenuUIService>& type) {
    type.Inject<&GameplayMenuUIService::_uiSystem>();
    type.InjectOptional<&GameplayMenuUIService::_consumablesUseCases>();
    type.Inject<&GameplayMenuUIService::_container>();
}

std::shared_ptr<IPlayerWidgetUIModel> GameplayMenuUIService::GetPlayerWidgetModel() {
    return _container->Create<PlayerWidgetUIModel>();
}

std::shared_ptr<IGoalsWidgetUIModel> GameplayMenuUIService::GetGoalsWidgetModel() {
    return _container->Create<GoalsWidgetUIModel>();
}

std::shared_ptr<IExperienceWidgetUIModel> GameplayMenuUIService::GetExperienceWidgetModel() {
    return _container->Create<ExperienceWidgetUIModel>();
}

std::shared_ptr<IMarkersWidgetUIModel> GameplayMenuUIService::GetMarkersWidgetModel() {
    return _container->Create<MarkersWidgetUIModel>();
}

std::shared_ptr<IPlayerResourcesWidgetUIModel> GameplayMenuUIService::GetPlayerResourcesWidgetModel() {
    return _container->Create<PlayerResourcesWidgetUIModel>();
}

std::shared_ptr<IInventoryWidgetUIModel> GameplayMenuUIService::GetInventoryWidgetModel() {
    return _container->Create<InventoryWidgetUIModel>();
}

// The caller gets no answer: without a consumables system, or when the check turns the request
// down, the call simply ends.
void GameplayMenuUIService::TryUseConsumable(eConsumable consumableType) {
    if (_consumablesUseCases && _consumablesUseCases->CanSpendConsumable(consumableType))
        _consumablesUseCases->TrySpendConsumable(consumableType);
}

void GameplayMenuUIService::PauseGame() {
    // The test for a top menu matters: if there were none and the scene had no gameplay menu set,
    // the two empty references would compare equal and the pause menu would open.
    const Ref<Prototype::Menu> top = _uiSystem->TopMostMenu();
    if (top && top == _uiSystem->gameplayMenu)
        _uiSystem->ShowPauseMenu();
}

void GameplayMenu::Describe(Type<GameplayMenu>& type) {
    type.Base<Prototype::Menu>();
    type.InjectOptional<&GameplayMenu::_resourcesSystem>();
    type.Inject<&GameplayMenu::_menuUIService>();
    type.Field<&GameplayMenu::_pauseButton>("pauseButton");
    type.Field<&GameplayMenu::_playerWidget>("playerWidget");
    type.Field<&GameplayMenu::_goalsWidget>("goalsWidget");
    type.Field<&GameplayMenu::_inventoryWidget>("inventoryWidget");
    type.Field<&GameplayMenu::_markersWidget>("markersWidget");
    type.Field<&GameplayMenu::_playerResourcesWidget>("playerResourcesWidget");
    type.Field<&GameplayMenu::_healthFeedbackWidget>("healthFeedbackWidget");
}

// Takes the base pointer so that callers can pass any widget's `Get()`, unset ones included,
// without testing it first.
void GameplayMenu::RefreshIfAny(Prototype::BaseWidget* widget) {
    if (widget)
        widget->Refresh();
}

// The goals widget is not part of this pass; it is redrawn by `PostShow` and `OnResourceChanged`.
void GameplayMenu::Refresh() {
    if (!IsVisible())
        return;
    Menu::Refresh();
    RefreshIfAny(_playerWidget.Get());
    RefreshIfAny(_inventoryWidget.Get());
    RefreshIfAny(_markersWidget.Get());
    RefreshIfAny(_playerResourcesWidget.Get());
    // An effect that heals ends in a refresh too.
    RefreshIfAny(_healthFeedbackWidget.Get());
}

// Which resource changed, and by how much, is not looked at: the three widgets that depend on
// resources are redrawn whole.
void GameplayMenu::OnResourceChanged(Prototype::IResourceController& /*resource*/, double /*delta*/) {
    if (!IsVisible())
        return;
    RefreshIfAny(_playerResourcesWidget.Get());
    RefreshIfAny(_goalsWidget.Get());
    RefreshIfAny(_playerWidget.Get());
}

void GameplayMenu::InitializeInternal() {
    // A braced list in a range-for needs elements of one type, hence the casts to the base; the
    // inventory and markers references already hold base widgets.
    for (Prototype::BaseWidget* widget :
         {static_cast<Prototype::BaseWidget*>(_pauseButton.Get()),
          static_cast<Prototype::BaseWidget*>(_playerWidget.Get()),
          static_cast<Prototype::BaseWidget*>(_goalsWidget.Get()), _inventoryWidget.Get(), _markersWidget.Get(),
          static_cast<Prototype::BaseWidget*>(_playerResourcesWidget.Get()),
          static_cast<Prototype::BaseWidget*>(_healthFeedbackWidget.Get())})
        if (widget)
            widget->Initialize();
    // Observing starts after the widgets are initialized, so no notification can reach one that is
    // not ready.
    if (_resourcesSystem)
        _resourcesSystem->AddObserver(this);
}

void GameplayMenu::DisposeInternal() {
    for (Prototype::BaseWidget* widget :
         {static_cast<Prototype::BaseWidget*>(_pauseButton.Get()),
          static_cast<Prototype::BaseWidget*>(_playerWidget.Get()),
          static_cast<Prototype::BaseWidget*>(_goalsWidget.Get()), _inventoryWidget.Get(), _markersWidget.Get(),
          static_cast<Prototype::BaseWidget*>(_playerResourcesWidget.Get()),
          static_cast<Prototype::BaseWidget*>(_healthFeedbackWidget.Get())})
        if (widget)
            widget->Dispose();
    // The observer was registered as a plain pointer to this menu, so it has to be taken back
    // before the menu goes away.
    if (_resourcesSystem)
        _resourcesSystem->RemoveObserver(this);
}

void GameplayMenu::SubscribeToEventsInternal() {
    if (_pauseButton)
        _pauseButton->onClick.Add({this, &GameplayMenu::OnPauseButtonClicked});
}

// Must name the same object and method pair that was added, or the handler stays on the button.
void GameplayMenu::UnSubscribeToEventsInternal() {
    if (_pauseButton)
        _pauseButton->onClick.Remove({this, &GameplayMenu::OnPauseButtonClicked});
}

void GameplayMenu::PreShow() {
    if (_playerWidget)
        _playerWidget->SetData(_menuUIService->GetPlayerWidgetModel());
    if (_goalsWidget)
        _goalsWidget->SetData(_menuUIService->GetGoalsWidgetModel());
    // The field holds a plain base widget, so the cast finds out whether it can take a model; an
    // unset widget or one of another type is passed over. The type is qualified because the
    // accessor of the same name hides it here.
    if (auto* inventory = dynamic_cast<Drovane::InventoryWidget*>(_inventoryWidget.Get()))
        inventory->SetData(_menuUIService->GetInventoryWidgetModel());
    if (auto* markers = dynamic_cast<MarkersWidget*>(_markersWidget.Get()))
        markers->SetData(_menuUIService->GetMarkersWidgetModel());
    if (_playerResourcesWidget)
        _playerResourcesWidget->SetData(_menuUIService->GetPlayerResourcesWidgetModel());
    // Clears a fade left by an earlier show, so that the display does not open with it.
    if (_healthFeedbackWidget)
        _healthFeedbackWidget->SetFade(0);
    RefreshIfAny(_playerWidget.Get());
    RefreshIfAny(_inventoryWidget.Get());
    RefreshIfAny(_markersWidget.Get());
    RefreshIfAny(_playerResourcesWidget.Get());
}

// The goals received their model in `PreShow` but are first redrawn here; the inventory and the
// player are drawn a second time.
void GameplayMenu::PostShow() {
    RefreshIfAny(_goalsWidget.Get());
    RefreshIfAny(_inventoryWidget.Get());
    RefreshIfAny(_playerWidget.Get());
}

void GameplayMenu::TickInternal(float deltaTime) {
    // The pause button and the health feedback are initialized and disposed with the others but
    // get no ticks.
    for (Prototype::BaseWidget* widget :
         {static_cast<Prototype::BaseWidget*>(_playerWidget.Get()),
          static_cast<Prototype::BaseWidget*>(_goalsWidget.Get()), _inventoryWidget.Get(), _markersWidget.Get(),
          static_cast<Prototype::BaseWidget*>(_playerResourcesWidget.Get())})
        if (widget)
            widget->Tick(deltaTime);
}

void GameplayMenu::OnPauseButtonClicked() {
    _menuUIService->PauseGame();
}

} // namespace Velkaro::Drovane
