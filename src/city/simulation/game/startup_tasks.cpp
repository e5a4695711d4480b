/*
 * Runs the steps that bring the city from an initialised root to a running game. The tasks hand
 * the work to injected systems; those that open a menu pass `Complete` on as its callback, so that
 * startup waits for the player. They share the save service, the load service, whose outcome
 * decides whether saving may be switched on, and two stored preferences that carry a progress
 * reset and its unpaid gift from one start to the next. The root is paused by the first task and
 * released by the last.
 */
#include "city/simulation/game/startup_tasks.h"

#include "city/progression/quests/local_quests_system.h"
#include "city/screens/hud/header_widget.h"
#include "city/screens/hud/main_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/popups/welcome_back_menu.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/analytics/bi_game_event_model_provider.h"
#include "city/simulation/away/game_away_service.h"
#include "city/simulation/game/game_system.h"
#include "city/simulation/paths/pathfinding_service.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/prosperity/prosperity_use_cases.h"
#include "city/simulation/save/save_model.h"
#include "city/simulation/save/save_services.h"
#include "engine/core/call_stack.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"
#include "kernel/utils/preferences_x.h"
#include "modules/globals/globals.h"

namespace Velkaro::Kelm {

void TaskInitializeGame::Describe(Type<TaskInitializeGame>& type) {
    type.Base<Core::Task>();
    type.Inject<&TaskInitializeGame::_gameSystem>();
}

void TaskInitializeGame::DoStart() {
    Task::DoStart();
    // The root's ticks do nothing from here until `TaskResumeGame` calls `Resume`, so the tasks
    // between work on a city that stands still.
    _gameSystem->Initialize();
}

void TaskLoadPersistence::Describe(Type<TaskLoadPersistence>& type) {
    type.Base<Task>();
    type.Inject<&TaskLoadPersistence::_loadService>();
    type.Inject<&TaskLoadPersistence::_saveService>();
}

Routine TaskLoadPersistence::Load() {
    // A failure inside the awaited load is rethrown at the `co_await` and ends here. Without the
    // catch `Complete` would be skipped, and the task would never finish.
    try {
        co_await _loadService->Load(_saveService->PersistentModel());
    } catch (const std::exception& error) {
        Log::Error("#Load# Error while loading persistent data: {}\nStack Trace: {}", error.what(), CallStack());
    }
    Complete();
}

void TaskSetSaveEnabled::Describe(Type<TaskSetSaveEnabled>& type) {
    type.Base<Task>();
    // False unless the data sets it, so a task left at its default switches saving off.
    type.Field<&TaskSetSaveEnabled::_enableSave>("enableSave");
    type.Inject<&TaskSetSaveEnabled::_saveService>();
    type.Inject<&TaskSetSaveEnabled::_loadService>();
}

void TaskSetSaveEnabled::DoStart() {
    // Both conditions must hold. In the other cases saving is actively switched off, even if the
    // task was set to enable it.
    if (_enableSave && !_loadService->IsLoadUnfinished())
        _saveService->EnableSave();
    else
        _saveService->DisableSave();
    Complete();
}

void TaskSetKelmBiGameEventDataProvider::Describe(Type<TaskSetKelmBiGameEventDataProvider>& type) {
    type.Base<Task>();
    type.Inject<&TaskSetKelmBiGameEventDataProvider::_biGameEventSystem>();
    type.Inject<&TaskSetKelmBiGameEventDataProvider::_container>();
}

void TaskSetKelmBiGameEventDataProvider::DoStart() {
    // The event system is handed a raw pointer, so the member holds the provider for as long as
    // the task lives.
    _provider = _container->Create<KelmBiGameEventModelProvider>();
    _biGameEventSystem->SetDataProvider(_provider.get());
    Complete();
}

void TaskScanPathfinding::Describe(Type<TaskScanPathfinding>& type) {
    type.Base<Core::Task>();
    type.Inject<&TaskScanPathfinding::_pathfindingService>();
}

void TaskScanPathfinding::DoStart() {
    _pathfindingService->ScanAll();
    Complete();
}

void TaskSimulateAway::Describe(Type<TaskSimulateAway>& type) {
    type.Base<Task>();
    type.Inject<&TaskSimulateAway::_awayService>();
    type.Inject<&TaskSimulateAway::_globalsSystem>();
    type.Inject<&TaskSimulateAway::_uiSystem>();
    type.Inject<&TaskSimulateAway::_flyingRewardsService>();
}

void TaskSimulateAway::DoStart() {
    // The time away is played on every start. When the reset notice is due, the result is dropped
    // and no welcome-back menu opens.
    auto result = _awayService->SimulateAway();
    if (Core::PreferencesX::GetBool(USER_PROGRESS_RESET))
        return ShowResetNotice();
    // A quit with the notice open has saved the new city already, so this start is no reset; the gift it
    // announced is paid now.
    if (Core::PreferencesX::GetBool(RESET_GIFT_OWED))
        PayResetGift();
    // No result means nothing to show. Otherwise the task stays open until the menu calls
    // `Complete`.
    if (!result)
        return Complete();

    UISystem& ui = *_uiSystem;
    ui.welcomeBackMenu->SetData(std::move(result), {this, &TaskSimulateAway::Complete});
    ui.ShowMenu(*ui.welcomeBackMenu);
}

void TaskSimulateAway::ShowResetNotice() {
    const Action<> onClosed{this, &TaskSimulateAway::OnResetNoticeClosed};
    const std::string description = FormatPattern(Localization::Get("UI_RESET_USER_PROGRESS_DESCRIPTION", "UI"),
                                                  _globalsSystem->GetInt(GEMS_GIFT_KEY));
    // Noted before the menu opens, so that the debt is already on record however the notice ends.
    Core::PreferencesX::SetBool(RESET_GIFT_OWED, true);
    // The same callback goes in for both arguments, so either way out of the menu pays the gift
    // and completes the task.
    _uiSystem->ShowGenericMenu(description, Localization::Get("UI_RESET_USER_PROGRESS_TITLE", "UI"), onClosed,
                               onClosed);
}

void TaskSimulateAway::OnResetNoticeClosed() {
    Core::PreferencesX::SetBool(USER_PROGRESS_RESET, false);
    PayResetGift();
    Complete();
}

void TaskSimulateAway::PayResetGift() {
    // The debt is struck off before the gift is sent. The amount is read again here, so what is
    // paid follows the global at this moment, not the text of the notice.
    Core::PreferencesX::SetBool(RESET_GIFT_OWED, false);
    _flyingRewardsService->SendRewardFlyingFromUI(eResource::GEMS, _globalsSystem->GetInt(GEMS_GIFT_KEY), Vec2(0));
}

void TaskCheckShowProsperityRewardMenu::Describe(Type<TaskCheckShowProsperityRewardMenu>& type) {
    type.Base<Core::Task>();
    type.Inject<&TaskCheckShowProsperityRewardMenu::_prosperityUseCases>();
}

void TaskCheckShowProsperityRewardMenu::DoStart() {
    // `Complete` is reached only through this callback, so the use case must run it even when it
    // has no menu to show.
    _prosperityUseCases->TryShowProsperityRewardsMenu({this, &TaskCheckShowProsperityRewardMenu::Complete});
}

void TaskResumeGame::Describe(Type<TaskResumeGame>& type) {
    type.Base<Task>();
    type.Inject<&TaskResumeGame::_localQuestsSystem>();
    type.Inject<&TaskResumeGame::_gameSystem>();
    type.Inject<&TaskResumeGame::_populationSystem>();
    type.Inject<&TaskResumeGame::_uiSystem>();
}

void TaskResumeGame::DoStart() {
    Task::DoStart();
    _gameSystem->Resume();
    // Quests and population are refreshed before the main menu and the header, which then draw
    // with the new state in place.
    _localQuestsSystem->RefreshQuestGroups();
    _populationSystem->RefreshPopulation();

    UISystem& ui = *_uiSystem;
    ui.ShowMainMenu();
    ui.mainMenu->Refresh();
    ui.header->Refresh();
}

} // namespace Velkaro::Kelm
