/*
 * Runs the two menus that end a level, one for a win and one for a failure. Each menu handles its
 * widgets and clicks, while its service plays the sound and drives the level system. Before a
 * show, a menu plays its stinger and rebuilds the task stats; the failure menu also clears the
 * consumable picks and redraws both options. Leaving starts a routine that unloads the level, and
 * loads it again for a retry, and the menu closes in the same call without waiting for that
 * routine.
 */
#include "survival/screens/menus/level_end_menus.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "kernel/audio/music_service.h"
#include "modules/buttons/basic_button.h"
#include "modules/resources/resources_system.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/screens/menus/pause_menus.h"
#include "survival/screens/widgets/task_stat_widgets.h"
#include "survival/world/levels/levels_ports.h"

#include <cmath>

namespace Velkaro::Drovane {
namespace {

// The old rows go first, because the same menu can be shown again and its rows would otherwise add
// up.
void RebuildStats(TaskStatWidgetsPool* pool, const ITaskStatsUIService& stats) {
    if (!pool)
        return;
    pool->DespawnWidgets();
    pool->SpawnWidgets(stats.GetTaskStatModels());
}

void PlayOnce(Core::IMusicService& music, const std::shared_ptr<AudioClip>& clip) {
    if (clip)
        music.PlayMusicOneShot(clip, true);
}

} // namespace

void LevelCompletedMenuUIService::Describe(Type<LevelCompletedMenuUIService>& type) {
    type.Inject<&LevelCompletedMenuUIService::_levelSystem>();
    type.Inject<&LevelCompletedMenuUIService::_musicService>();
}

void LevelCompletedMenuUIService::PlayMenuSound(const std::shared_ptr<AudioClip>& clip) {
    PlayOnce(*_musicService, clip);
}

void LevelCompletedMenuUIService::OnCloseLevelCompletedMenu() {
    // The routine is started on this service and not on the menu, which begins to close as soon as
    // this call returns.
    StartRoutine(*this, _levelSystem->UnloadLevel());
}

void LevelFailedMenuUIService::Describe(Type<LevelFailedMenuUIService>& type) {
    type.Inject<&LevelFailedMenuUIService::_musicService>();
    type.InjectOptional<&LevelFailedMenuUIService::_charactersSystem>();
    type.Inject<&LevelFailedMenuUIService::_levelSystem>();
    type.Inject<&LevelFailedMenuUIService::_levelEventsEmitter>();
    type.InjectOptional<&LevelFailedMenuUIService::_resourcesSystem>();
    type.InjectOptional<&LevelFailedMenuUIService::_consumablesUseCases>();
}

void LevelFailedMenuUIService::PlayMenuSound(const std::shared_ptr<AudioClip>& clip) {
    PlayOnce(*_musicService, clip);
}

Routine LevelFailedMenuUIService::ExitLevel() {
    // Listeners are told before the unload begins, so they hear of the exit while the level is
    // still there.
    _levelEventsEmitter->OnLevelExitOnFailure();
    co_await _levelSystem->UnloadLevel();
}

// A retry passes through the whole exit, so it is also reported as an exit on failure. The load
// waits for the unload to finish, which keeps the old level and the new one from overlapping.
Routine LevelFailedMenuUIService::RetryLevel() {
    co_await ExitLevel();
    co_await _levelSystem->LoadLevel();
}

std::optional<ConsumableInfoUIModel> LevelFailedMenuUIService::GetConsumableInfoWidgetModel(eConsumable consumableType,
                                                                                            bool selected) const {
    // Controllers are found by resource name, so the consumable is first mapped to its resource
    // and then to that resource's name. A missing resources system ends in the same error and
    // empty result as an unknown resource.
    const std::string resource = EnumName(ConsumableTypes::ToResource(consumableType));
    const Ref<Prototype::IResourceController> controller =
        _resourcesSystem ? _resourcesSystem->Find(resource) : nullptr;
    if (!controller) {
        Log::Error("Unable to find controller for resource {} for consumable {}", resource, EnumName(consumableType));
        return std::nullopt;
    }
    ConsumableInfoUIModel model;
    model.icon = _consumablesUseCases ? _consumablesUseCases->GetConsumableIcon(consumableType) : nullptr;
    // Amounts are fractional but only whole units can be used: 2.9 shows as 2, and 0.9 as 0, which
    // leaves the option's button disabled.
    model.amount = static_cast<int>(std::trunc(controller->Amount()));
    model.selected = selected;
    return model;
}

// Hands the picks over for the next start and loads nothing itself, so it has to be called before
// the retry begins. The two picks are independent: none, one or both may be set.
void LevelFailedMenuUIService::SpawnConsumables(bool selectedConsumable1, bool selectedConsumable2) {
    if (!_consumablesUseCases)
        return;
    if (selectedConsumable1)
        _consumablesUseCases->AddToStartConsumables(FIRST_CONSUMABLE_OPTION);
    if (selectedConsumable2)
        _consumablesUseCases->AddToStartConsumables(SECOND_CONSUMABLE_OPTION);
}

void LevelCompletedMenu::Describe(Type<LevelCompletedMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&LevelCompletedMenu::_menuUIService>();
    type.Inject<&LevelCompletedMenu::_taskStatsUIService>();
    type.Field<&LevelCompletedMenu::_taskStatWidgetsPool>("taskStatWidgetsPool");
    type.Field<&LevelCompletedMenu::_continueButton>("continueButton");
    type.Field<&LevelCompletedMenu::_winStinger>("winStinger");
}

// The continue button leads here. The unload is started first, then the base closes the menu.
void LevelCompletedMenu::OnCloseButtonClicked() {
    _menuUIService->OnCloseLevelCompletedMenu();
    Menu::OnCloseButtonClicked();
}

void LevelCompletedMenu::InitializeInternal() {
    if (_taskStatWidgetsPool)
        _taskStatWidgetsPool->Initialize();
    if (_continueButton)
        _continueButton->Initialize();
}

void LevelCompletedMenu::DisposeInternal() {
    if (_taskStatWidgetsPool)
        _taskStatWidgetsPool->Dispose();
    if (_continueButton)
        _continueButton->Dispose();
}

void LevelCompletedMenu::SubscribeToEventsInternal() {
    if (_continueButton)
        _continueButton->onClick.Add({this, &LevelCompletedMenu::OnCloseButtonClicked});
}

void LevelCompletedMenu::UnSubscribeToEventsInternal() {
    if (_continueButton)
        _continueButton->onClick.Remove({this, &LevelCompletedMenu::OnCloseButtonClicked});
}

void LevelCompletedMenu::PreShow() {
    _menuUIService->PlayMenuSound(_winStinger);
    RebuildStats(_taskStatWidgetsPool.Get(), *_taskStatsUIService);
}

void LevelFailedMenu::Describe(Type<LevelFailedMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&LevelFailedMenu::_menuUIService>();
    type.Inject<&LevelFailedMenu::_taskStatsUIService>();
    // The menu asks this system only which options are unlocked; amounts and icons come through
    // its service. Without it the power-ups area and both option buttons are hidden.
    type.InjectOptional<&LevelFailedMenu::_consumablesUseCases>();
    type.Field<&LevelFailedMenu::_taskStatWidgetsPool>("taskStatWidgetsPool");
    type.Field<&LevelFailedMenu::_retryButton>("retryButton");
    type.Field<&LevelFailedMenu::_exitButton>("exitButton");
    type.Field<&LevelFailedMenu::_failStinger>("failStinger");
    type.Field<&LevelFailedMenu::_powerUpsArea>("powerUpsArea");
    // This list and the next are matched by position: entry 0 of each belongs to the first
    // consumable option, entry 1 to the second.
    type.Field<&LevelFailedMenu::_consumableInfoWidgets>("consumableInfoWidgets");
    type.Field<&LevelFailedMenu::_consumableInfoButtons>("consumableInfoButtons");
}

// The scene decides how long the list is, so an index past its end gives null just as an unset
// entry does, and callers need a single test.
ConsumableInfoWidget* LevelFailedMenu::InfoWidget(std::size_t index) const {
    return index < _consumableInfoWidgets.size() ? _consumableInfoWidgets[index].Get() : nullptr;
}

Prototype::BasicButton* LevelFailedMenu::InfoButton(std::size_t index) const {
    return index < _consumableInfoButtons.size() ? _consumableInfoButtons[index].Get() : nullptr;
}

// Leaves out unset buttons, so callers can use each pointer untested. A scene with a retry button,
// no exit button and one option button gives two entries. Initialization and disposal both go
// through this list and so cover the same buttons.
std::vector<Prototype::BasicButton*> LevelFailedMenu::Buttons() const {
    std::vector<Prototype::BasicButton*> buttons;
    for (Prototype::BasicButton* button : {_retryButton.Get(), _exitButton.Get(), InfoButton(0), InfoButton(1)})
        if (button)
            buttons.push_back(button);
    return buttons;
}

void LevelFailedMenu::InitializeInternal() {
    if (_taskStatWidgetsPool)
        _taskStatWidgetsPool->Initialize();
    for (Prototype::BasicButton* button : Buttons())
        button->Initialize();
    for (const Ref<ConsumableInfoWidget>& widget : _consumableInfoWidgets)
        if (widget)
            widget->Initialize();
}

void LevelFailedMenu::DisposeInternal() {
    if (_taskStatWidgetsPool)
        _taskStatWidgetsPool->Dispose();
    for (Prototype::BasicButton* button : Buttons())
        button->Dispose();
    for (const Ref<ConsumableInfoWidget>& widget : _consumableInfoWidgets)
        if (widget)
            widget->Dispose();
}

void LevelFailedMenu::SubscribeToEventsInternal() {
    if (_retryButton)
        _retryButton->onClick.Add({this, &LevelFailedMenu::OnRetryButtonClicked});
    if (_exitButton)
        _exitButton->onClick.Add({this, &LevelFailedMenu::OnCloseButtonClicked});
    // The click handlers take no index, so each option button has a method of its own.
    if (Prototype::BasicButton* button = InfoButton(0))
        button->onClick.Add({this, &LevelFailedMenu::OnConsumable1ButtonClicked});
    if (Prototype::BasicButton* button = InfoButton(1))
        button->onClick.Add({this, &LevelFailedMenu::OnConsumable2ButtonClicked});
}

void LevelFailedMenu::UnSubscribeToEventsInternal() {
    if (_retryButton)
        _retryButton->onClick.Remove({this, &LevelFailedMenu::OnRetryButtonClicked});
    if (_exitButton)
        _exitButton->onClick.Remove({this, &LevelFailedMenu::OnCloseButtonClicked});
    if (Prototype::BasicButton* button = InfoButton(0))
        button->onClick.Remove({this, &LevelFailedMenu::OnConsumable1ButtonClicked});
    if (Prototype::BasicButton* button = InfoButton(1))
        button->onClick.Remove({this, &LevelFailedMenu::OnConsumable2ButtonClicked});
}

// One unlocked option is enough to show the area; `RefreshConsumables` then hides the button of
// the one still locked.
bool LevelFailedMenu::HasToShowPowerUpsArea() const {
    return _consumablesUseCases && (_consumablesUseCases->IsUnlocked(FIRST_CONSUMABLE_OPTION) ||
                                    _consumablesUseCases->IsUnlocked(SECOND_CONSUMABLE_OPTION));
}

// Redraws both options from the current picks and amounts. An unlocked option with an amount of 0
// keeps its button visible but disabled; a locked one has its button hidden whatever the amount.
void LevelFailedMenu::RefreshConsumables() {
    const std::pair<eConsumable, bool> options[] = {{FIRST_CONSUMABLE_OPTION, _selectedConsumable1},
                                                    {SECOND_CONSUMABLE_OPTION, _selectedConsumable2}};
    for (std::size_t index = 0; index < 2; ++index) {
        ConsumableInfoWidget* widget = InfoWidget(index);
        const auto model = _menuUIService->GetConsumableInfoWidgetModel(options[index].first, options[index].second);
        // Has to come before the button is set up, which reads the amount back from the widget.
        // When no model could be made, the widget keeps the one it had, if any.
        if (widget && model)
            widget->SetData(*model);
        if (Prototype::BasicButton* button = InfoButton(index)) {
            button->SetInteractable(widget && widget->HasModel() && widget->Model().amount > 0);
            button->Owner().SetActive(_consumablesUseCases && _consumablesUseCases->IsUnlocked(options[index].first));
        }
    }
}

void LevelFailedMenu::PreShow() {
    _menuUIService->PlayMenuSound(_failStinger);
    RebuildStats(_taskStatWidgetsPool.Get(), *_taskStatsUIService);
    // The picks belong to a single show. They are cleared before the redraw, or an option picked
    // after an earlier failure would appear selected again.
    _selectedConsumable1 = _selectedConsumable2 = false;
    RefreshConsumables();
    if (_powerUpsArea)
        _powerUpsArea->SetActive(HasToShowPowerUpsArea());
}

void LevelFailedMenu::OnConsumable1ButtonClicked() {
    // A second click takes the pick back, and picking one option leaves the other as it is. The
    // redraw below runs even when the option cannot be selected.
    if (const ConsumableInfoWidget* widget = InfoWidget(0); widget && widget->IsSelectable())
        _selectedConsumable1 = !_selectedConsumable1;
    RefreshConsumables();
}

void LevelFailedMenu::OnConsumable2ButtonClicked() {
    if (const ConsumableInfoWidget* widget = InfoWidget(1); widget && widget->IsSelectable())
        _selectedConsumable2 = !_selectedConsumable2;
    RefreshConsumables();
}

void LevelFailedMenu::OnRetryButtonClicked() {
    // The picks are handed over before the retry routine starts, so they are in place by the time
    // the level loads.
    if (_selectedConsumable1 || _selectedConsumable2)
        _menuUIService->SpawnConsumables(_selectedConsumable1, _selectedConsumable2);
    // On the menu as an object: the hide that follows deactivates it, which would stop a routine of its own.
    Engine::StartRoutine(*this, _menuUIService->RetryLevel());
    // Calls the base version by name: this class's own override would start `ExitLevel` as well,
    // and the level would be unloaded a second time beside the retry.
    Menu::OnCloseButtonClicked();
}

// The exit button leads here. Picks are not handed over on this path, and the next `PreShow`
// clears them.
void LevelFailedMenu::OnCloseButtonClicked() {
    // On the menu as an object: the hide that follows deactivates it, which would stop a routine of its own.
    Engine::StartRoutine(*this, _menuUIService->ExitLevel());
    Menu::OnCloseButtonClicked();
}

} // namespace Velkaro::Drovane
