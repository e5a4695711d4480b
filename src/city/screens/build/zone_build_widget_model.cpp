/*
 * Answers what one zone template's card shows by asking the zones, innovations and resources
 * services on every call. Nothing is cached, so a later read can differ once the city has changed.
 * State() folds five lock checks and one price check into three states, and the same locks also
 * decide which icon variant the time and price texts use. The constructor supplies only the static
 * template, so the injected services must be in place before state, count or price is read.
 */
#include "city/screens/build/zone_build_widget_model.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/screens/kit/localization_utils.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "engine/ui/sprite.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/format/time_texts.h"
#include "kernel/utils/array_utils.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {

// The static template is not listed because the constructor supplies it; each injected member has
// to be.
void ZoneBuildWidgetModel::Describe(Type<ZoneBuildWidgetModel>& type) {
    type.Inject<&ZoneBuildWidgetModel::_resourcesSystem>();
    type.Inject<&ZoneBuildWidgetModel::_zonesSystem>();
    type.Inject<&ZoneBuildWidgetModel::_zonesUseCases>();
    type.Inject<&ZoneBuildWidgetModel::_innovationsUseCases>();
    type.Inject<&ZoneBuildWidgetModel::_localizationUtils>();
}

// Locks win over money: a zone that is both locked and too expensive reports LOCKED, so
// NOTENOUGHMONEY also tells the caller that no lock applies.
ZoneBuildWidgetModel::eState ZoneBuildWidgetModel::State() const {
    if (HasAnyLock())
        return eState::LOCKED;
    return CanPurchase() ? eState::AVAILABLE : eState::NOTENOUGHMONEY;
}

// The template id is lower-cased before the lookup, so an id such as "Farm" asks for the sprite
// "zone_farm".
std::shared_ptr<Sprite> ZoneBuildWidgetModel::Icon() const {
    return Sprite::Find("zone_" + Strings::ToLower(TemplateId()));
}

std::string ZoneBuildWidgetModel::Name() const {
    return LocalizationUtils::GetZoneName(TemplateId());
}

std::string ZoneBuildWidgetModel::Description() const {
    return LocalizationUtils::GetZoneDescription(TemplateId());
}

std::string ZoneBuildWidgetModel::ShortDescription() const {
    return LocalizationUtils::GetZoneShortDescription(TemplateId());
}

ZonePrices ZoneBuildWidgetModel::Prices() const {
    return _zonesUseCases->GetBuildPrices(TemplateId());
}

// Without a per-tier list there is no cap to print, so the text stays empty and the count is not
// asked for.
std::string ZoneBuildWidgetModel::MaxAmount() const {
    if (_staticModel->maxPerTownhallTier.empty())
        return {};
    return fmt::format("{}/{}", HowManyBuilt(), _zonesUseCases->GetMaxCountByTownhall(*_staticModel));
}

// Only entry 0 of the list counts here; later entries do not change the time on the card.
int ZoneBuildWidgetModel::BuildingTimeRequired() const {
    return Core::ArrayUtils::SafeGet(_staticModel->buildProduction, 0);
}

std::string ZoneBuildWidgetModel::ReadableBuildingTime() const {
    return IconTag("timer") + Core::ToShortReadableTime(BuildingTimeRequired(), 2);
}

// Shows the money part alone, while CanPurchase() checks all prices. A zone that also costs
// another resource can therefore be unaffordable although the city has the gold shown.
std::string ZoneBuildWidgetModel::ReadablePrice() const {
    return IconTag("gold") + Core::PrettifierService::ToShortNumber(Prices()[eResource::MONEY], 2);
}

bool ZoneBuildWidgetModel::IsLockedByInnovation() const {
    return _innovationsUseCases->IsZoneBuildLockedByInnovation(TemplateId());
}

bool ZoneBuildWidgetModel::IsLockedByPopulation() const {
    return _zonesUseCases->IsBuildLockedByPopulation(*_staticModel);
}

bool ZoneBuildWidgetModel::IsCountLockedByTownhall() const {
    return _zonesUseCases->IsCountLockedByTownhall(*_staticModel);
}

bool ZoneBuildWidgetModel::IsBuildLockedByTownhall() const {
    return _zonesUseCases->IsBuildLockedByTownhall(*_staticModel);
}

bool ZoneBuildWidgetModel::IsBuildLockedByFeatures() const {
    return _zonesUseCases->IsBuildLockedByFeatures(*_staticModel);
}

std::string ZoneBuildWidgetModel::InnovationLockedLabel() const {
    return LocalizationUtils::GetBuildingLockedByInnovationLabel();
}

std::string ZoneBuildWidgetModel::PopulationLockedLabel() const {
    return LocalizationUtils::GetBuildingLockedByPopulationLabel(GetPopulationRequiredToBuild());
}

std::string ZoneBuildWidgetModel::CountLockedByTownhallLabel() const {
    return _localizationUtils->GetZoneCountLockedByTownhallLabel(*_staticModel);
}

std::string ZoneBuildWidgetModel::BuildLockedByTownhallLabel() const {
    return LocalizationUtils::GetZoneBuildLockedByTownhallLabel(*_staticModel);
}

std::string ZoneBuildWidgetModel::BuildLockedByFeaturesLabel() const {
    return _localizationUtils->GetZoneBuildLockedByFeatures(*_staticModel);
}

// Evaluation stops at the first lock that holds. A new kind of lock has to be added here to reach
// both State() and the icons.
bool ZoneBuildWidgetModel::HasAnyLock() const {
    return IsLockedByInnovation() || IsBuildLockedByTownhall() || IsCountLockedByTownhall() || IsLockedByPopulation() ||
           IsBuildLockedByFeatures();
}

int ZoneBuildWidgetModel::HowManyBuilt() const {
    return _zonesSystem->Count(TemplateId());
}

int ZoneBuildWidgetModel::GetPopulationRequiredToBuild() const {
    return Core::ArrayUtils::SafeGet(_staticModel->requiredPopulationByTier, 0);
}

// One shortage in any resource is enough to fail. An empty price list passes, because all_of is
// true for an empty range, so a free zone counts as affordable.
bool ZoneBuildWidgetModel::CanPurchase() const {
    return std::ranges::all_of(
        Prices(), [this](const auto& price) { return _resourcesSystem->Find(price.first)->HasEnough(price.second); });
}

// For "gold" this names the sprite "gold", or "gold_disabled" while any lock holds, so an icon
// used here needs both sprites.
std::string ZoneBuildWidgetModel::IconTag(std::string_view name) const {
    return fmt::format("<sprite name=\"{}{}\">", name, HasAnyLock() ? "_disabled" : "");
}

} // namespace Velkaro::Kelm
