/*
 * Draws one card of the build catalogue from its model. The card itself handles the title, the buy
 * button and the "new" mark, while its current state draws the rest: description, icon, building
 * time and price, plus either the reason for a lock or the amount allowed. Overrides call
 * WidgetWithStates first, so that the state part is handled before the card's own.
 */
#include "city/screens/build/zone_build_widget.h"

#include "city/simulation/resources/resource.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/buttons/buy_button.h"

namespace Velkaro::Kelm {

void ZoneBuildBaseState::Describe(Type<ZoneBuildBaseState>& type) {
    type.Field<&ZoneBuildBaseState::_descriptionLabel>("descriptionLabel");
    type.Field<&ZoneBuildBaseState::_icon>("icon");
    type.Field<&ZoneBuildBaseState::_buildingTime>("buildingTime");
    type.Field<&ZoneBuildBaseState::_priceLabel>("priceLabel");
}

void ZoneBuildBaseState::RefreshInternal() {
    _descriptionLabel->SetText(Model()->ShortDescription());
    _icon->SetSprite(Model()->Icon());
    _buildingTime->SetText(Model()->ReadableBuildingTime());
    _priceLabel->SetText(Model()->ReadablePrice());
}

void ZoneBuildLockedState::Describe(Type<ZoneBuildLockedState>& type) {
    type.Base<ZoneBuildBaseState>();
    type.Field<&ZoneBuildLockedState::_blockedLabel>("blockedLabel");
}

void ZoneBuildLockedState::RefreshInternal() {
    // The shared labels are filled in first; a locked card still shows its price and building
    // time.
    ZoneBuildBaseState::RefreshInternal();
    const ZoneBuildWidgetModel& model = *Model();
    _blockedLabel->Owner().SetActive(model.HasAnyLock());
    // One label serves all locks, so only the first that applies is named. A zone held back by
    // both the town hall and the population shows the town hall text until that lock is gone.
    if (model.IsBuildLockedByTownhall())
        _blockedLabel->SetText(model.BuildLockedByTownhallLabel());
    else if (model.IsCountLockedByTownhall())
        _blockedLabel->SetText(model.CountLockedByTownhallLabel());
    else if (model.IsLockedByPopulation())
        _blockedLabel->SetText(model.PopulationLockedLabel());
    else if (model.IsLockedByInnovation())
        _blockedLabel->SetText(model.InnovationLockedLabel());
    else if (model.IsBuildLockedByFeatures())
        _blockedLabel->SetText(model.BuildLockedByFeaturesLabel());
}

void ZoneBuildUnlockedState::Describe(Type<ZoneBuildUnlockedState>& type) {
    type.Base<ZoneBuildBaseState>();
    type.Field<&ZoneBuildUnlockedState::_maxAmountLabel>("maxAmountLabel");
}

void ZoneBuildUnlockedState::RefreshInternal() {
    ZoneBuildBaseState::RefreshInternal();
    // Added to the shared labels for cards that are not locked.
    _maxAmountLabel->SetText(Model()->MaxAmount());
}

void ZoneBuildWidget::Describe(Type<ZoneBuildWidget>& type) {
    type.Field<&ZoneBuildWidget::_title>("title");
    type.Field<&ZoneBuildWidget::_button>("button");
    type.Field<&ZoneBuildWidget::_newTab>("newTab");
}

void ZoneBuildWidget::InitializeInternal() {
    WidgetWithStates::InitializeInternal();
    // The card runs the button's life cycle by hand: it is initialised here, ticked in
    // TickInternal and disposed of in DisposeInternal.
    _button->Initialize();
}

void ZoneBuildWidget::DisposeInternal() {
    WidgetWithStates::DisposeInternal();
    _button->Dispose();
}

void ZoneBuildWidget::SubscribeToEventsInternal() {
    _button->onClick.Add({this, &ZoneBuildWidget::OnButtonClicked});
}

void ZoneBuildWidget::UnSubscribeToEventsInternal() {
    _button->onClick.Remove({this, &ZoneBuildWidget::OnButtonClicked});
}

void ZoneBuildWidget::TickInternal(float deltaTime) {
    WidgetWithStates::TickInternal(deltaTime);
    // The button's own tick tests the price.
    if (Model()->HasAnyLock())
        _button->SetInteractable(false);
    else
        _button->Tick(deltaTime);
}

void ZoneBuildWidget::RefreshInternal() {
    WidgetWithStates::RefreshInternal();
    _title->SetText(Model()->Name());
    _button->SetPrice(Model()->Prices());
    _newTab->SetActive(Model()->ShouldShowNew());
}

void ZoneBuildWidget::SetDataInternal(const std::shared_ptr<ZoneBuildWidgetModel>& model) {
    WidgetWithStates::SetDataInternal(model);
    // Tutorials point at it by this name.
    Owner().SetName("ZoneBuildWidget_" + model->TemplateId());
    // Comes last, since drawing reads Model(), and the base class has to receive the new model
    // before that.
    Refresh();
}

} // namespace Velkaro::Kelm
