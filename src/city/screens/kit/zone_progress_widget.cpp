/*
 * Draws a zone's level, price and progress, and turns a click into a level-up. A refresh writes
 * the texts, tabs and bar from the zone model, while each tick only decides whether the button can
 * be pressed. A click goes to the use cases first and then to the listener, if there is one. The
 * click does not redraw the card itself.
 */
#include "city/screens/kit/zone_progress_widget.h"

#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "kernel/format/prettifier_service.h"

namespace Velkaro::Kelm {

void ZoneProgressWidget::Describe(Type<ZoneProgressWidget>& type) {
    type.Inject<&ZoneProgressWidget::_zonesUseCases>();
    type.Field<&ZoneProgressWidget::_title>("title");
    type.Field<&ZoneProgressWidget::_levelLabel>("levelLabel");
    type.Field<&ZoneProgressWidget::_levelUpButton>("levelUpButton");
    type.Field<&ZoneProgressWidget::_levelUpPriceLabel>("levelUpPriceLabel");
    type.Field<&ZoneProgressWidget::_progressBar>("progressBar");
    type.Field<&ZoneProgressWidget::_progressLabel>("progressLabel");
    type.Field<&ZoneProgressWidget::_unbuiltTab>("unbuiltTab");
    type.Field<&ZoneProgressWidget::_builtTab>("builtTab");
    type.Field<&ZoneProgressWidget::_maxTab>("maxTab");
}

void ZoneProgressWidget::OnLevelUpButtonClicked() {
    // A copy of the id is kept, so the listener gets the same id whatever the level-up does to the
    // model.
    const std::string zoneUniqueId = Model()->UniqueId();
    _zonesUseCases->LevelUp(zoneUniqueId);
    if (Listener())
        Listener()->OnZoneLevelUp(zoneUniqueId);
}

void ZoneProgressWidget::SubscribeToEventsInternal() {
    _levelUpButton->onClick.Add({this, &ZoneProgressWidget::OnLevelUpButtonClicked});
}

void ZoneProgressWidget::UnSubscribeToEventsInternal() {
    _levelUpButton->onClick.Remove({this, &ZoneProgressWidget::OnLevelUpButtonClicked});
}

void ZoneProgressWidget::TickInternal(float) {
    // Checked on each tick, since whether a level-up is possible can change without a refresh.
    // HasModel comes first because Model() is dereferenced after it; without a model the button is
    // simply disabled.
    _levelUpButton->SetInteractable(HasModel() && _zonesUseCases->CanLevelUp(*Model()));
}

void ZoneProgressWidget::RefreshInternal() {
    const KelmZoneModel& zone = Model()->KelmModel();
    const bool isAtMax = zone.IsAtMaxLevel();
    const double price = zone.LevelUpPrice();

    _title->SetText(zone.TemplateId());
    _unbuiltTab->SetActive(!zone.IsBuilt());
    _builtTab->SetActive(zone.IsBuilt());
    _levelUpPriceLabel->SetText(Core::PrettifierService::ToShortNumber(price, 2));
    _levelLabel->SetText(fmt::format("Level: {0}", zone.Level()));
    _levelUpButton->Owner().SetActive(!isAtMax);
    _maxTab->SetActive(isAtMax);
    // The casts keep the fraction: level 3 of 4 fills the bar to 0.75, where whole-number division
    // would give 0. At the maximum level the bar is set to 1 without dividing.
    _progressBar->SetValue(isAtMax ? 1 : static_cast<float>(zone.Level()) / static_cast<float>(zone.MaxLevel()));
    _progressLabel->SetText(isAtMax ? "MAX" : fmt::format("{}/{}", zone.Level(), zone.MaxLevel()));
}

} // namespace Velkaro::Kelm
