/*
 * Shows one innovation category and lets the player buy its next innovation. SetData builds a new
 * model for the category and Refresh draws the whole menu from it, so SetData has to come before a
 * refresh, a tick or a click. The model keeps its list of innovations but asks for their locked or
 * unlocked state at each call, which is why a purchase is followed by Refresh alone and not by a
 * new model. Two widget pools split that list into bought and unbought.
 */
#include "city/screens/innovations/innovation_category_menu.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/screens/innovations/innovations_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/placement/bonuses_ui_service.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/buttons/buy_button.h"

namespace Velkaro::Kelm {

// Members are initialised in the order of their declaration, so _id is filled before OfCategory
// reads it; the parameter has been moved from by then. OfCategory throws for an empty category, so
// a finished model holds at least one innovation. The use cases are kept by reference and must
// outlive the model.
InnovationCategoryMenuModel::InnovationCategoryMenuModel(const InnovationsSystem& system,
                                                         const InnovationsUseCases& useCases, std::string categoryId)
    : _useCases(useCases), _id(std::move(categoryId)), _innovations(InnovationUIModel::OfCategory(system, _id)) {}

std::string InnovationCategoryMenuModel::Name() const {
    return Localization::Get(_id + "_NAME", INNOVATIONS_SHEET);
}

std::string InnovationCategoryMenuModel::Description() const {
    return Localization::Get(_id + "_DESC", INNOVATIONS_SHEET);
}

bool InnovationCategoryMenuModel::IsUnlocked() const {
    return _useCases.IsCategoryUnlocked(_id);
}

bool InnovationCategoryMenuModel::IsAtMax() const {
    return std::ranges::all_of(_innovations, &InnovationUIModel::IsUnlocked);
}

// With two of four unlocked in order this gives the third. With all four unlocked it gives the
// fourth, which is already bought, so ask IsAtMax before taking the result as something to buy.
// The reference points into the model and ends when SetData replaces it.
const InnovationUIModel& InnovationCategoryMenuModel::NextInnovation() const {
    const auto next = std::ranges::find_if_not(_innovations, &InnovationUIModel::IsUnlocked);
    return next == _innovations.end() ? _innovations.back() : *next;
}

// Works on a copy and keeps the category's order, so the first of the locked list is the same
// innovation that NextInnovation returns.
std::vector<InnovationUIModel> InnovationCategoryMenuModel::Select(bool unlocked) const {
    std::vector<InnovationUIModel> selected = _innovations;
    std::erase_if(selected, [unlocked](const InnovationUIModel& one) { return one.IsUnlocked() != unlocked; });
    return selected;
}

void InnovationInfoWidget::Describe(Type<InnovationInfoWidget>& type) {
    type.Field<&InnovationInfoWidget::_orderLabel>("orderLabel");
    type.Field<&InnovationInfoWidget::_description>("description");
    type.Field<&InnovationInfoWidget::_selectedFrame>("selectedFrame");
    type.Field<&InnovationInfoWidget::_unlockFx>("unlockFx");
    type.Inject<&InnovationInfoWidget::_bonuses>();
}

// The frame and the effect start switched off, whatever state their objects were set up in.
void InnovationInfoWidget::InitializeInternal() {
    SetSelected(false);
    if (_unlockFx)
        _unlockFx->SetActive(false);
}

void InnovationInfoWidget::SetDataInternal(const InnovationUIModel& model) {
    _description->SetText(model.Description(*_bonuses));
    _orderLabel->SetText(model.OrderLabel());
}

void InnovationInfoWidget::SetSelected(bool selected) {
    if (_selectedFrame)
        _selectedFrame->SetActive(selected);
}

void InnovationInfoWidget::PlayUnlockFX() {
    if (_unlockFx)
        _unlockFx->SetActive(true);
}

void InnovationCategoryMenu::Describe(Type<InnovationCategoryMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Field<&InnovationCategoryMenu::_title>("title");
    type.Field<&InnovationCategoryMenu::_description>("description");
    type.Field<&InnovationCategoryMenu::_icon>("icon");
    type.Field<&InnovationCategoryMenu::_lockedIcon>("lockedIcon");
    type.Field<&InnovationCategoryMenu::_buyButton>("buyButton");
    type.Field<&InnovationCategoryMenu::_maxTab>("maxTab");
    type.Field<&InnovationCategoryMenu::_unlockedInnovations>("unlockedInnovations");
    type.Field<&InnovationCategoryMenu::_lockedInnovations>("lockedInnovations");
    type.Inject<&InnovationCategoryMenu::_innovationsUseCases>();
    type.Inject<&InnovationCategoryMenu::_uiSystem>();
    type.Inject<&InnovationCategoryMenu::_innovationsSystem>();
    type.Inject<&InnovationCategoryMenu::_icons>();
}

void InnovationCategoryMenu::InitializeInternal() {
    _unlockedInnovations->Initialize();
    _lockedInnovations->Initialize();
    _buyButton->Initialize();
}

void InnovationCategoryMenu::DisposeInternal() {
    _unlockedInnovations->Dispose();
    _lockedInnovations->Dispose();
    _buyButton->Dispose();
}

void InnovationCategoryMenu::SubscribeToEventsInternal() {
    _unlockedInnovations->SubscribeToEvents();
    _lockedInnovations->SubscribeToEvents();
    _buyButton->onClick.Add({this, &InnovationCategoryMenu::OnBuyClicked});
}

void InnovationCategoryMenu::UnSubscribeToEventsInternal() {
    _unlockedInnovations->UnSubscribeToEvents();
    _lockedInnovations->UnSubscribeToEvents();
    _buyButton->onClick.Remove({this, &InnovationCategoryMenu::OnBuyClicked});
}

void InnovationCategoryMenu::SetData(std::string categoryId) {
    _model.emplace(*_innovationsSystem, *_innovationsUseCases, std::move(categoryId));
    Refresh();
}

void InnovationCategoryMenu::Refresh() {
    const InnovationCategoryMenuModel& model = Model();
    const bool isAtMax = model.IsAtMax();

    _icon->SetSprite(model.CurrentUnlockedInnovation().Icon(*_icons));
    _lockedIcon->SetSprite(_icon->GetSprite());
    // Both images carry the same sprite, and exactly one of them is shown.
    _icon->Owner().SetActive(model.IsUnlocked());
    _lockedIcon->Owner().SetActive(!model.IsUnlocked());
    _title->SetText(model.Name());
    _description->SetText(model.Description());
    // At the maximum this is the price of the last, already bought innovation; it goes unseen
    // because the button is hidden next.
    _buyButton->SetPrice(model.NextInnovation().Price());
    _buyButton->Owner().SetActive(!isAtMax);

    _unlockedInnovations->DespawnWidgets();
    _unlockedInnovations->SpawnWidgets(model.UnlockedInnovations());
    _lockedInnovations->DespawnWidgets();
    _lockedInnovations->SpawnWidgets(model.LockedInnovations());
    _lockedInnovations->Owner().SetActive(!isAtMax);
    // Below the maximum at least one innovation is locked, so there is a front widget to mark; at
    // the maximum the list is empty and front would have nothing to return.
    if (!isAtMax)
        _lockedInnovations->Widgets().front()->SetSelected(true);
    _maxTab->SetActive(isAtMax);
}

void InnovationCategoryMenu::TickInternal(float deltaTime) {
    _buyButton->Tick(deltaTime);
    // Comes after the button's own tick, so that a locked category has the last word on whether
    // the button reacts.
    if (!Model().IsUnlocked())
        _buyButton->SetInteractable(false);
}

void InnovationCategoryMenu::OnBuyClicked() {
    // Copied before the purchase: once it is unlocked, NextInnovation moves on to the following
    // one.
    const std::string innovationId = Model().NextInnovation().Id();
    _innovationsUseCases->UnlockInnovation(innovationId);
    // Has to run before the effect, since only the respawned unlocked pool has a widget for the
    // innovation just bought.
    Refresh();
    _uiSystem->innovationsMenu->Refresh();
    PlayUnlockFX(innovationId);
}

void InnovationCategoryMenu::PlayUnlockFX(std::string_view innovationId) {
    for (InnovationInfoWidget* widget : _unlockedInnovations->Widgets())
        if (widget->Model().Id() == innovationId)
            return widget->PlayUnlockFX();
}

} // namespace Velkaro::Kelm
