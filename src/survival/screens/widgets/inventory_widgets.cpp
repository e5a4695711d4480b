/*
 * Shows the consumables of the inventory as slots and the player's health as hearts. The inventory
 * model makes one model per consumable to show, and each of these asks the consumables use cases
 * afresh at each call. An inventory refresh rebuilds the slots, while a slot's own refresh picks
 * one of three states: active, locked or available. A click uses a consumable in stock or, when
 * none is left, asks through the shared popup whether to buy one. The game is paused for that
 * question, and the answers resume it through ClosePopupAndResume.
 */
#include "survival/screens/widgets/inventory_widgets.h"

#include "engine/animation/feedback_player.h"
#include "engine/container/container.h"
#include "engine/core/scratch_list.h"
#include "engine/core/slabs.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kernel/format/time_texts.h"
#include "modules/buttons/basic_button.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/economy/consumables/consumables_settings.h"
#include "survival/economy/resources/resources_ports.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/gameplay_menu.h"
#include "survival/screens/menus/popup_menus.h"
#include "survival/world/root/drovane_game_system.h"

#include <cmath>

namespace Velkaro::Drovane {
namespace {

// An area not set in the scene is skipped, so a slot may do without it.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void Play(const Ref<FeedbackPlayer>& feedback) {
    if (feedback)
        feedback->Play();
}

// The pattern comes from the localization sheet at run time, so the compiler cannot check it. A
// text that does not fit a single int makes fmt throw when it is shown.
std::string Localized(std::string_view key, int value) {
    return fmt::format(fmt::runtime(Localization::Get(key, ConsumableWidget::SHEET)), value);
}

} // namespace

void ConsumableWidgetUIModel::Describe(Type<ConsumableWidgetUIModel>& type) {
    type.Inject<&ConsumableWidgetUIModel::_consumablesUseCases>();
}

// The constructor sets no use cases. The model must be injected before its amount, time or state
// is read.
ConsumableWidgetUIModel::ConsumableWidgetUIModel(eConsumable consumableType, std::shared_ptr<Sprite> icon)
    : _consumableType(consumableType), _icon(std::move(icon)) {}

int ConsumableWidgetUIModel::Amount() const {
    return _consumablesUseCases->GetConsumableAmount(_consumableType);
}

float ConsumableWidgetUIModel::RemainingTimeProgress() const {
    return _consumablesUseCases->GetConsumableActiveProgress(_consumableType);
}

std::string ConsumableWidgetUIModel::ReadableRemainingTime() const {
    return Core::ToCronometer(_consumablesUseCases->GetRemainingActiveTime(_consumableType));
}

bool ConsumableWidgetUIModel::IsLocked() const {
    return !_consumablesUseCases->IsUnlocked(_consumableType);
}

bool ConsumableWidgetUIModel::IsActive() const {
    return _consumablesUseCases->IsConsumableActive(_consumableType);
}

int ConsumableWidgetUIModel::UnlockedLevel() const {
    return _consumablesUseCases->GetUnlockLevel(_consumableType);
}

int ConsumableWidgetUIModel::BuyCost() const {
    return _consumablesUseCases->GetConsumableBuyCost(_consumableType);
}

void InventoryWidgetUIModel::Describe(Type<InventoryWidgetUIModel>& type) {
    type.Inject<&InventoryWidgetUIModel::_charactersSystem>();
    type.Inject<&InventoryWidgetUIModel::_container>();
}

void InventoryWidgetUIModel::GetConsumableWidgets(std::vector<std::shared_ptr<IConsumableWidgetUIModel>>& models) {
    // Cleared before the first exit, so that without settings the caller gets an empty list and
    // not its old content.
    models.clear();
    const std::shared_ptr<ConsumablesSettings> settings = ConsumablesSettings::GetSettings();
    if (!settings)
        return;
    // An upper bound, as entries that are not shown in the inventory are left out below.
    models.reserve(settings->Consumables().size());
    for (const ConsumableSettings& entry : settings->Consumables()) {
        if (!entry.shouldShowOnInventory)
            continue;
        const ConsumableSettings* shown = settings->GetConsumableSettings(entry.id);
        // Made again at every refresh of the inventory, which an effect's start and end bring: from the slabs.
        auto model = std::allocate_shared<ConsumableWidgetUIModel>(Slabs::Allocator<ConsumableWidgetUIModel>(),
                                                                   entry.id, shown ? shown->icon : nullptr);
        // Injected before it joins the list, because the slot that receives it reads it straight
        // away.
        _container->Inject(*model);
        models.push_back(std::move(model));
    }
}

// Health is rounded down, so 2.7 gives 2 and 0.5 gives 0. Without a player character or its
// attributes the result is 0 too.
int InventoryWidgetUIModel::GetCurrentHP() const {
    const auto character = _charactersSystem->FindFirst(
        [](const ICharacterController& each) { return dynamic_cast<const PlayerCharacter*>(&each) != nullptr; });
    // The search returns the general character type, so the cast is needed again to reach the
    // attributes.
    if (const auto* player = dynamic_cast<const PlayerCharacter*>(character.get()); player && player->Attributes())
        return static_cast<int>(
            std::floor(player->Attributes()->GetAttributeValue(eCharacterAttributeType::CURRENT_HP)));
    return 0;
}

void ConsumableWidget::Describe(Type<ConsumableWidget>& type) {
    type.Inject<&ConsumableWidget::_menuUIService>();
    type.Inject<&ConsumableWidget::_uiSystem>();
    type.Inject<&ConsumableWidget::_resourcesUseCases>();
    type.Inject<&ConsumableWidget::_consumablesUseCases>();
    // Without a game system the purchase works the same but pauses and resumes nothing.
    type.InjectOptional<&ConsumableWidget::_drovaneGameSystem>();
    type.Field<&ConsumableWidget::_icon>("icon");
    type.Field<&ConsumableWidget::_amountLabel>("amountLabel");
    type.Field<&ConsumableWidget::_button>("button");
    type.Field<&ConsumableWidget::_activeArea>("activeArea");
    type.Field<&ConsumableWidget::_remainingTimeLabel>("remainingTimeLabel");
    type.Field<&ConsumableWidget::_activatedFeedback>("activatedFeedback");
    type.Field<&ConsumableWidget::_deactivatedFeedback>("deactivatedFeedback");
    type.Field<&ConsumableWidget::_unlockedMaterial>("unlockedMaterial");
    type.Field<&ConsumableWidget::_amountArea>("amountArea");
    type.Field<&ConsumableWidget::_lockedMaterial>("lockedMaterial");
    type.Field<&ConsumableWidget::_lockedArea>("lockedArea");
    type.Field<&ConsumableWidget::_lockedLabel>("lockedLabel");
}

void ConsumableWidget::InitializeInternal() {
    if (_button)
        _button->Initialize();
    // The slot starts as not active, so its first refresh with a running effect plays the
    // activation. Feedbacks still playing are stopped first.
    _isActive = false;
    for (const Ref<FeedbackPlayer>& feedback : {_activatedFeedback, _deactivatedFeedback})
        if (feedback)
            feedback->Stop();
}

void ConsumableWidget::DisposeInternal() {
    if (_button)
        _button->Dispose();
}

void ConsumableWidget::SubscribeToEventsInternal() {
    // UnSubscribeToEventsInternal has to name the same object and method to take this handler off
    // again.
    if (_button)
        _button->onClick.Add({this, &ConsumableWidget::OnConsumableButtonClicked});
}

void ConsumableWidget::UnSubscribeToEventsInternal() {
    if (_button)
        _button->onClick.Remove({this, &ConsumableWidget::OnConsumableButtonClicked});
}

void ConsumableWidget::SetDataInternal(const std::shared_ptr<IConsumableWidgetUIModel>& /*model*/) {
    Refresh();
}

void ConsumableWidget::Refresh() {
    if (!HasModel())
        return;
    BaseWidgetOf::Refresh();
    const IConsumableWidgetUIModel& model = *Model();
    if (_icon)
        _icon->SetSprite(model.Icon());
    if (_amountLabel)
        _amountLabel->SetText(std::to_string(model.Amount()));
    const bool active = model.IsActive();
    // An active effect goes before the lock, so exactly one of the three areas below is on.
    const bool locked = !active && model.IsLocked();
    SetActive(_activeArea, active);
    SetActive(_lockedArea, locked);
    SetActive(_amountArea, !active && !locked);
    if (_icon)
        _icon->SetMaterial(locked ? _lockedMaterial : _unlockedMaterial);
    // A slot with an amount of 0 stays pressable, since the click is also the way to buy.
    if (_button)
        _button->SetInteractable(!active && !locked);
    if (active && _remainingTimeLabel)
        _remainingTimeLabel->SetText(model.ReadableRemainingTime());
    // Comes after the amount was written above and replaces it with the level that unlocks the
    // consumable. Moved up, it would be overwritten.
    if (locked) {
        if (_amountLabel)
            _amountLabel->SetText(std::to_string(model.UnlockedLevel()));
        if (_lockedLabel)
            _lockedLabel->SetText(Localized("UI_LEVEL_SHORT_FORMAT", model.UnlockedLevel()));
    }
    // Compares with the state of the last refresh, so a feedback plays on a change alone. Over the
    // states off, on, on, off, the activation plays once and the deactivation once.
    if (!_isActive && active) {
        Play(_activatedFeedback);
        _isActive = true;
    } else if (_isActive && !active) {
        Play(_deactivatedFeedback);
        _isActive = false;
    }
}

void ConsumableWidget::TickInternal(float /*deltaTime*/) {
    // Keeps the countdown moving between refreshes, which write it just once. The end of the
    // effect is not handled here: the areas and the feedback change at the next refresh.
    if (HasModel() && Model()->IsActive() && _remainingTimeLabel)
        _remainingTimeLabel->SetText(
            Core::ToCronometer(_consumablesUseCases->GetRemainingActiveTime(Model()->ConsumableType())));
}

void ConsumableWidget::OnConsumableButtonClicked() {
    // Once a level is won or lost the heads-up display has left the stack: nothing may be used or bought then.
    if (!HasModel() || !_uiSystem->gameplayMenu || _uiSystem->TopMostMenu() != _uiSystem->gameplayMenu)
        return;
    const int cost = Model()->BuyCost();
    // Matters for buying alone, as stock is used whatever the money. With none in stock and a cost
    // of 50, a player with 30 sees nothing happen and one with 80 gets the popup.
    const bool affordable = _resourcesUseCases->HasEnough(eResource::money, cost);
    if (Model()->Amount() > 0)
        return _menuUIService->TryUseConsumable(Model()->ConsumableType());
    GenericPopupMenu* popup = _uiSystem->genericPopupMenu.Get();
    if (!affordable || !popup)
        return;
    const std::string description = Localized("UI_BUY_CONSUMABLE_DESCRIPTION", cost);
    // Paused only after the checks above have passed, as from here on an answer has to come to
    // resume the game.
    if (_drovaneGameSystem)
        _drovaneGameSystem->Pause();
    // Marks that this slot's question is open. The popup is shared, and the handlers below ignore
    // an answer while the flag is off.
    _isAsking = true;
    popup->Show({this, &ConsumableWidget::OnPurchase}, Localization::Get("UI_BUY", SHEET),
                {this, &ConsumableWidget::OnCancel}, Localization::Get("UI_CANCEL", SHEET),
                Localization::Get("UI_BUY_CONSUMABLE_TITLE", SHEET), description);
    // The popup's own close button answers as the cancel does, so that the game never stays paused under no menu.
    _uiSystem->ShowMenu(*popup).OnComplete({this, [this, popup = Ref(popup)] {
                                                // The question may be answered before the popup has
                                                // finished opening; the close button is then left as
                                                // it is.
                                                if (_isAsking && popup)
                                                    popup->onCloseButtonClicked = {this, &ConsumableWidget::OnCancel};
                                            }});
}

void ConsumableWidget::OnPurchase() {
    if (!_isAsking || !HasModel())
        return;
    // Read before the spending starts, because its answer may come when the slot already has
    // another model. The cost is read again here too, not kept from the click.
    const eConsumable consumable = Model()->ConsumableType();
    _resourcesUseCases->Spend(eResource::money, Model()->BuyCost(), [widget = Ref(this), consumable](bool success) {
        // The reference tells whether the widget still exists when the answer comes.
        if (!widget)
            return;
        // A bought consumable is put to use at once. If the spending fails nothing is used, but
        // the popup closes and the game resumes just the same.
        if (success)
            widget->_consumablesUseCases->UseConsumable(consumable);
        widget->ClosePopupAndResume();
    });
}

void ConsumableWidget::OnCancel() {
    // A close button handler left on the shared popup does nothing once the question is settled,
    // so the game is not resumed a second time.
    if (_isAsking)
        ClosePopupAndResume();
}

void ConsumableWidget::ClosePopupAndResume() {
    // Cleared before the popup is hidden, so that a cancel set off by the hiding finds no open
    // question.
    _isAsking = false;
    if (GenericPopupMenu* popup = _uiSystem->genericPopupMenu.Get())
        _uiSystem->HideMenu(*popup);
    if (_drovaneGameSystem)
        _drovaneGameSystem->Resume();
}

void InventoryWidget::Describe(Type<InventoryWidget>& type) {
    type.Field<&InventoryWidget::_heartImage>("heartImage");
    type.Field<&InventoryWidget::_consumableWidgetsPool>("consumableWidgetsPool");
}

void InventoryWidget::InitializeInternal() {
    if (_consumableWidgetsPool)
        _consumableWidgetsPool->Initialize();
}

void InventoryWidget::DisposeInternal() {
    if (_consumableWidgetsPool)
        _consumableWidgetsPool->Dispose();
}

void InventoryWidget::TickInternal(float deltaTime) {
    if (_consumableWidgetsPool)
        _consumableWidgetsPool->Tick(deltaTime);
}

std::vector<ConsumableWidget*> InventoryWidget::ConsumableWidgets() const {
    return _consumableWidgetsPool ? _consumableWidgetsPool->Widgets() : std::vector<ConsumableWidget*>{};
}

void InventoryWidget::Refresh() {
    BaseWidgetOf::Refresh();
    // Done before the model is checked, so that an inventory without a model shows no slots. Slots
    // are spawned anew at each refresh rather than matched to the old ones.
    if (_consumableWidgetsPool)
        _consumableWidgetsPool->DespawnWidgets();
    if (!HasModel())
        return;
    if (_consumableWidgetsPool) {
        ScratchList<std::shared_ptr<IConsumableWidgetUIModel>> models;
        // InventoryWidgetUIModel empties the list before filling it, so earlier content does not
        // matter.
        Model()->GetConsumableWidgets(*models);
        for (const std::shared_ptr<IConsumableWidgetUIModel>& model : *models)
            _consumableWidgetsPool->SpawnWidget(model);
    }
    const int hp = Model()->GetCurrentHP();
    // Heart i is white while i is below the health: with 3 hearts and 2 health the first two are
    // white and the last is black. Health above the number of hearts turns them all white, and
    // hearts not set in the scene are skipped.
    for (std::size_t i = 0; i < _heartImage.size(); ++i)
        if (_heartImage[i])
            _heartImage[i]->SetColor(static_cast<int>(i) < hp ? Color{1, 1, 1} : Color{0, 0, 0});
}

} // namespace Velkaro::Drovane
