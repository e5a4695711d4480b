/*
 * Drives the main menu: its tabs, its two selectable consumables, the streak and airdrop display
 * and the start of a level. Button clicks change a selection flag or switch tabs, and Refresh
 * rebuilds most of the visible state from the game systems, also whenever a resource changes.
 * Gaining focus resets the selection and closes the play and streak tabs before refreshing.
 * Starting a level goes through Play, which turns to the lives tab when no life is left and
 * otherwise hands over the chosen consumables before loading.
 */
#include "survival/screens/menus/drovane_main_menu.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kernel/format/time_texts.h"
#include "modules/buttons/basic_button.h"
#include "modules/resources/resources_system.h"
#include "server/clock/server_time_controller.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/screens/menus/main_menu_service.h"
#include "survival/screens/widgets/chapter_widgets.h"
#include "survival/world/chapters/chapters.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/lives/lives_ports.h"
#include "survival/world/streak/streak_ports.h"
#include "survival/world/streak/streak_system.h"

namespace Velkaro::Drovane {
namespace {

// Both overloads accept an empty reference, so a menu layout may leave out a tab, icon or button
// without the callers having to test for it.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetActive(const Ref<Prototype::BasicButton>& button, bool active) {
    if (button)
        button->Owner().SetActive(active);
}

} // namespace

void DrovaneMainMenu::Describe(Type<DrovaneMainMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&DrovaneMainMenu::_mainMenuService>();
    type.Inject<&DrovaneMainMenu::_levelsSystem>();
    // The optional services may be absent, so the code tests each of them before use and falls
    // back to a hidden area, a zero or a skipped step.
    type.InjectOptional<&DrovaneMainMenu::_streakSystem>();
    type.InjectOptional<&DrovaneMainMenu::_resourcesSystem>();
    type.InjectOptional<&DrovaneMainMenu::_livesSystem>();
    type.InjectOptional<&DrovaneMainMenu::_consumables>();
    type.InjectOptional<&DrovaneMainMenu::_serverTimeController>();
    type.Field<&DrovaneMainMenu::_settingsButton>("settingsButton");
    type.Field<&DrovaneMainMenu::_playLabel>("playLabel");
    type.Field<&DrovaneMainMenu::_streakLabel>("streakLabel");
    type.Field<&DrovaneMainMenu::_shopButton>("shopButton");
    type.Field<&DrovaneMainMenu::_chapterWidget>("chapterWidget");
    type.Field<&DrovaneMainMenu::_playButton>("playButton");
    type.Field<&DrovaneMainMenu::_hasFinishedTab>("hasFinishedTab");
    type.Field<&DrovaneMainMenu::_playTab>("playTab");
    type.Field<&DrovaneMainMenu::_airdropArea>("airdropArea");
    type.Field<&DrovaneMainMenu::_powerUpsArea>("powerUpsArea");
    type.Field<&DrovaneMainMenu::_consumableInfoWidgets>("consumableInfoWidgets");
    type.Field<&DrovaneMainMenu::_consumableInfoButtons>("consumableInfoButtons");
    type.Field<&DrovaneMainMenu::_levelLabel>("levelLabel");
    type.Field<&DrovaneMainMenu::_airdropCurrentIcon>("airdropCurrentIcon");
    type.Field<&DrovaneMainMenu::_airdropTier1Icon>("airdropTier1Icon");
    type.Field<&DrovaneMainMenu::_airdropTier2Icon>("airdropTier2Icon");
    type.Field<&DrovaneMainMenu::_airdropTier3Icon>("airdropTier3Icon");
    type.Field<&DrovaneMainMenu::_streakTab>("streakTab");
    type.Field<&DrovaneMainMenu::_play2Button>("play2Button");
    type.Field<&DrovaneMainMenu::_airdropInfoWidgets>("airdropInfoWidgets");
    type.Field<&DrovaneMainMenu::_livesTab>("livesTab");
    type.Field<&DrovaneMainMenu::_livesTabTimeLabel>("livesTabTimeLabel");
    type.Field<&DrovaneMainMenu::_livesShopButton>("livesShopButton");
    type.Field<&DrovaneMainMenu::_openPlayTabButton>("openPlayTabButton");
    type.Field<&DrovaneMainMenu::_closePlayTabButton>("closePlayTabButton");
    type.Field<&DrovaneMainMenu::_openStreakTabButton>("openStreakTabButton");
    type.Field<&DrovaneMainMenu::_closeStreakTabButton>("closeStreakTabButton");
    type.Field<&DrovaneMainMenu::_openLivesTabButton>("openLivesTabButton");
    type.Field<&DrovaneMainMenu::_closeLivesTabButton>("closeLivesTabButton");
    type.Field<&DrovaneMainMenu::_closeLivesTab2Button>("closeLivesTab2Button");
}

// The buttons that are really present, for setting up and disposing alike. Empty references are
// dropped, including those ConsumableButton returns for an index past its list.
std::vector<Prototype::BasicButton*> DrovaneMainMenu::Buttons() const {
    std::vector<Prototype::BasicButton*> buttons;
    for (const Ref<Prototype::BasicButton>& button :
         {_settingsButton, _shopButton, _playButton, _play2Button, ConsumableButton(0), ConsumableButton(1),
          _openPlayTabButton, _closePlayTabButton, _openStreakTabButton, _closeStreakTabButton, _openLivesTabButton,
          _closeLivesTabButton, _closeLivesTab2Button})
        if (button)
            buttons.push_back(button.Get());
    return buttons;
}

void DrovaneMainMenu::InitializeInternal() {
    for (Prototype::BasicButton* button : Buttons())
        button->Initialize();
    if (_chapterWidget)
        _chapterWidget->Initialize();
    // Paired with RemoveObserver in DisposeInternal; in between, resource changes arrive at
    // OnResourceChanged.
    if (_resourcesSystem)
        _resourcesSystem->AddObserver(this);
}

void DrovaneMainMenu::DisposeInternal() {
    for (Prototype::BasicButton* button : Buttons())
        button->Dispose();
    if (_chapterWidget)
        _chapterWidget->Dispose();
    if (_resourcesSystem)
        _resourcesSystem->RemoveObserver(this);
}

// The single table of which button runs which method. Subscribing and unsubscribing both build it,
// so each handler added is removed with the same button and method pair. The two play buttons
// share one action, and so do the two buttons that close the lives tab.
std::vector<std::pair<Prototype::BasicButton*, void (DrovaneMainMenu::*)()>> DrovaneMainMenu::ButtonActions() const {
    std::vector<std::pair<Prototype::BasicButton*, void (DrovaneMainMenu::*)()>> actions{
        {_settingsButton.Get(), &DrovaneMainMenu::OnSettingsButtonClicked},
        {_shopButton.Get(), &DrovaneMainMenu::OnShopButtonClicked},
        {_playButton.Get(), &DrovaneMainMenu::OnPlayButtonClicked},
        {_play2Button.Get(), &DrovaneMainMenu::OnPlayButtonClicked},
        {ConsumableButton(0).Get(), &DrovaneMainMenu::OnConsumable1ButtonClicked},
        {ConsumableButton(1).Get(), &DrovaneMainMenu::OnConsumable2ButtonClicked},
        {_openPlayTabButton.Get(), &DrovaneMainMenu::OnShowPlayTabClicked},
        {_closePlayTabButton.Get(), &DrovaneMainMenu::OnHidePlayTabClicked},
        {_openStreakTabButton.Get(), &DrovaneMainMenu::OnShowStreakTabClicked},
        {_closeStreakTabButton.Get(), &DrovaneMainMenu::OnHideStreakTabClicked},
        {_openLivesTabButton.Get(), &DrovaneMainMenu::OnShowLivesTabClicked},
        {_closeLivesTabButton.Get(), &DrovaneMainMenu::OnHideLivesTabClicked},
        {_closeLivesTab2Button.Get(), &DrovaneMainMenu::OnHideLivesTabClicked},
    };
    // Absent buttons go out here because both callers use the pointer without testing it.
    std::erase_if(actions, [](const auto& action) { return action.first == nullptr; });
    return actions;
}

void DrovaneMainMenu::SubscribeToEventsInternal() {
    for (const auto& [button, action] : ButtonActions())
        button->onClick.Add({this, action});
}

void DrovaneMainMenu::UnSubscribeToEventsInternal() {
    for (const auto& [button, action] : ButtonActions())
        button->onClick.Remove({this, action});
}

void DrovaneMainMenu::PreShow() {
    // All three tabs start closed, whatever state the menu was left in.
    SetActive(_playTab, false);
    SetActive(_streakTab, false);
    SetActive(_livesTab, false);
}

void DrovaneMainMenu::GainFocusInternal() {
    // A selection lasts only until the menu gains focus again.
    _selectedConsumable1 = false;
    _selectedConsumable2 = false;
    if (_chapterWidget)
        _chapterWidget->SetData(_mainMenuService->GetChapterWidgetModel());
    // This turns the open-play button on unconditionally, so Refresh has to come afterwards to
    // hide it again when the game is finished. The lives tab is not touched here.
    OnHidePlayTabClicked();
    OnHideStreakTabClicked();
    Refresh();
}

void DrovaneMainMenu::TickInternal(float /*deltaTime*/) {
    // The countdown is only written while the player is out of lives; at other times the label
    // keeps its last text.
    if (!_livesSystem || _livesSystem->HasLives() || !_livesTabTimeLabel)
        return;
    const int now = _serverTimeController ? _serverTimeController->Time() : 0;
    // Clamped at zero so that a moment already past never shows as negative: with the next life at
    // 1300 and the clock at 1240 it formats 60, and at 1310 it formats 0.
    _livesTabTimeLabel->SetText("Next life in " +
                                Core::ToShortReadableTime(std::max(0, _livesSystem->NextLifeTimestamp() - now)));
}

void DrovaneMainMenu::OnResourceChanged(Prototype::IResourceController& /*resource*/, double /*delta*/) {
    // Which resource changed doesn't matter here, as the whole menu is rebuilt.
    Refresh();
}

bool DrovaneMainMenu::HasFinishedGame() const {
    const IChaptersStaticModel* chapters = _levelsSystem ? _levelsSystem->ChaptersStaticModel() : nullptr;
    // The last level still counts as playable: with 50 levels, level 50 is not finished and level
    // 51 is. Without chapter data the game never counts as finished.
    return chapters && _levelsSystem->CurrentLevel() > chapters->GetMaxLevels();
}

bool DrovaneMainMenu::HasToShowAirDropArea() const {
    // Asks whether streaks are unlocked, not whether one is running. Refresh shows the area itself
    // only for a streak above 0, so the play tab can open with that area hidden.
    return _streakSystem && _streakSystem->IsUnlocked();
}

bool DrovaneMainMenu::HasToShowPowerUpsArea() const {
    return _consumables &&
           (_consumables->IsUnlocked(FIRST_CONSUMABLE_OPTION) || _consumables->IsUnlocked(SECOND_CONSUMABLE_OPTION));
}

Ref<Prototype::BasicButton> DrovaneMainMenu::ConsumableButton(std::size_t index) const {
    // The lists may hold fewer than two entries; an index beyond the end gives an empty reference
    // instead of reading past it.
    return index < _consumableInfoButtons.size() ? _consumableInfoButtons[index] : nullptr;
}

ConsumableInfoWidget* DrovaneMainMenu::ConsumableWidget(std::size_t index) const {
    return index < _consumableInfoWidgets.size() ? _consumableInfoWidgets[index].Get() : nullptr;
}

void DrovaneMainMenu::OnConsumable1ButtonClicked() {
    // The flag flips only when the widget has data and allows selection. The refresh runs either
    // way and passes the flag into a new widget model, which is how the choice becomes visible.
    if (const ConsumableInfoWidget* widget = ConsumableWidget(0);
        widget && widget->HasModel() && widget->IsSelectable())
        _selectedConsumable1 = !_selectedConsumable1;
    Refresh();
}

void DrovaneMainMenu::OnConsumable2ButtonClicked() {
    if (const ConsumableInfoWidget* widget = ConsumableWidget(1);
        widget && widget->HasModel() && widget->IsSelectable())
        _selectedConsumable2 = !_selectedConsumable2;
    Refresh();
}

bool DrovaneMainMenu::ShouldHideOpenPlayTabButton() const {
    // The play tab must be active along with its parents to count as open.
    return (_playTab && _playTab->IsActiveInHierarchy()) || HasFinishedGame();
}

void DrovaneMainMenu::Refresh() {
    if (_chapterWidget)
        _chapterWidget->Refresh();
    const int streak = _streakSystem ? _streakSystem->StreakCount() : 0;
    // Without a streak system the count is 0, which hides the area and empties the label.
    SetActive(_airdropArea, streak > 0);
    if (_streakLabel)
        _streakLabel->SetText(streak > 0 ? fmt::format("Streak x{} C0MB0", streak) : std::string());
    if (_levelLabel)
        _levelLabel->SetText(fmt::format("DAY {}", _levelsSystem->CurrentLevel()));
    for (int tier = 0; tier < static_cast<int>(_airdropInfoWidgets.size()); ++tier)
        if (_airdropInfoWidgets[tier])
            _airdropInfoWidgets[tier]->SetData(_mainMenuService->GetAirdropInfoWidgetModel(tier));
    // The position in this array is also the index of the widget and button, so the first option
    // belongs to entry 0 of both lists.
    const std::pair<eConsumable, bool> options[] = {{FIRST_CONSUMABLE_OPTION, _selectedConsumable1},
                                                    {SECOND_CONSUMABLE_OPTION, _selectedConsumable2}};
    for (std::size_t i = 0; i < std::size(options); ++i) {
        ConsumableInfoWidget* widget = ConsumableWidget(i);
        const std::optional<ConsumableInfoUIModel> model =
            _mainMenuService->GetConsumableInfoWidgetModel(options[i].first, options[i].second);
        // With no model the widget keeps what it showed before, while the button below stops
        // reacting.
        if (widget && model)
            widget->SetData(*model);
        if (const Ref<Prototype::BasicButton> button = ConsumableButton(i)) {
            // Stock and unlocking are handled apart: an unlocked consumable with amount 0 stays
            // visible but can't be pressed, and a locked one is hidden altogether.
            button->SetInteractable(model && model->amount > 0);
            button->Owner().SetActive(_consumables && _consumables->IsUnlocked(options[i].first));
        }
    }
    SetActive(_powerUpsArea, HasToShowPowerUpsArea());
    // Tiers count from 0, and -1 means no streak system. The icons add up: tier 1 lights the first
    // two and leaves the third off, and -1 lights none.
    const int tier = _streakSystem ? _streakSystem->GetCurrentTier() : -1;
    if (const auto settings = StreakSettings::GetSettings(); settings && _airdropCurrentIcon)
        _airdropCurrentIcon->SetSprite(settings->GetTierSprite(tier));
    SetActive(_airdropTier1Icon, tier >= 0);
    SetActive(_airdropTier2Icon, tier >= 1);
    SetActive(_airdropTier3Icon, tier >= 2);
    SetActive(_openPlayTabButton, !ShouldHideOpenPlayTabButton());
    SetActive(_hasFinishedTab, HasFinishedGame());
}

void DrovaneMainMenu::OnPlayButtonClicked() {
    // Play is a coroutine, so it is handed to StartRoutine, which lets it wait for the level to
    // load.
    StartRoutine(Play());
}

Routine DrovaneMainMenu::Play() {
    // Checked before anything is queued, so turning to the lives tab leaves the selection as it
    // was and adds no consumable.
    if (_livesSystem && !_livesSystem->HasLives()) {
        OnShowLivesTabClicked();
        co_return;
    }
    // The consumables have to be queued before LoadLevel starts.
    if (_selectedConsumable1)
        _mainMenuService->AddConsumableToSpawn(FIRST_CONSUMABLE_OPTION);
    if (_selectedConsumable2)
        _mainMenuService->AddConsumableToSpawn(SECOND_CONSUMABLE_OPTION);
    co_await _mainMenuService->LoadLevel();
}

void DrovaneMainMenu::OnShowPlayTabClicked() {
    SetActive(_openPlayTabButton, false);
    // The tab opens only if it has something to offer, streaks or power-ups. Otherwise the click
    // goes straight on to starting the level, with the same check for lives.
    if (HasToShowAirDropArea() || HasToShowPowerUpsArea())
        SetActive(_playTab, true);
    else
        OnPlayButtonClicked();
}

void DrovaneMainMenu::OnHidePlayTabClicked() {
    // Shown without asking whether the game is finished; that condition is applied by Refresh.
    SetActive(_openPlayTabButton, true);
    SetActive(_playTab, false);
}

void DrovaneMainMenu::OnShowStreakTabClicked() {
    SetActive(_openPlayTabButton, false);
    SetActive(_streakTab, true);
}

void DrovaneMainMenu::OnHideStreakTabClicked() {
    SetActive(_streakTab, false);
}

void DrovaneMainMenu::OnShowLivesTabClicked() {
    // The tabs exclude each other here, so the lives tab never appears on top of the play or
    // streak tab.
    SetActive(_playTab, false);
    SetActive(_streakTab, false);
    SetActive(_livesTab, true);
}

void DrovaneMainMenu::OnHideLivesTabClicked() {
    // Play closes the play tab when it sends the player to the lives tab, and this brings it back.
    SetActive(_playTab, true);
    SetActive(_livesTab, false);
}

void DrovaneMainMenu::OnSettingsButtonClicked() {
    _mainMenuService->OpenSettingsMenu();
}

void DrovaneMainMenu::OnShopButtonClicked() {
    _mainMenuService->OpenShopMenu();
}

} // namespace Velkaro::Drovane
