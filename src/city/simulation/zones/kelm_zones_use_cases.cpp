/*
 * Decides whether a zone may be built, levelled up or moved, charges for it and carries it out on
 * the zones system and the grid. A purchase runs along one chain: `AddZoneToCell` finds the cell,
 * `CreateZone` checks and pays, `DoCreateZone` spawns the object, `Enlist` gives it its model and
 * services, and `DoAddZoneToCell` places it with the bonuses of the cell's feature. The lock
 * checks only read, and their callers combine them. Between calls it keeps just a cache of
 * resource controllers and the set of zones whose gem payment is still open.
 */
#include "city/simulation/zones/kelm_zones_use_cases.h"

#include "city/progression/innovations/innovations_system.h"
#include "city/progression/innovations/innovations_use_cases.h"
#include "city/screens/kit/localization_utils.h"
#include "city/simulation/attributes/attribute_utils.h"
#include "city/simulation/attributes/cell_modifiers.h"
#include "city/simulation/builders/builders_system.h"
#include "city/simulation/builders/buildings_events_emitter.h"
#include "city/simulation/features/feature_controller.h"
#include "city/simulation/features/features_use_cases.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/restrictions/build_restrictions_service.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/zones_settings.h"
#include "engine/container/container.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"
#include "kernel/pools/global_pool_system.h"
#include "kernel/utils/array_utils.h"
#include "modules/globals/globals.h"
#include "modules/resources/resources_module.h"
#include "modules/resources/resources_system.h"

#include <cmath>

namespace Velkaro::Kelm {

using Core::ArrayUtils::SafeGet;

namespace {

bool IsTownHall(std::string_view templateId) {
    // Looked up on the first call and then kept, since `TownHallController` asks this of one zone
    // after another.
    static const std::string townHall = EnumName(eZoneType::TOWNHALL);
    return templateId == townHall;
}

// What is not a finite number above 0 counts as no reach. -1, infinity and NaN, for which `value >
// 0` is false, all give 0 before the conversion to int, which could not hold the last two.
int ToRange(double value) {
    return value > 0 && std::isfinite(value) ? ToInt(value) : 0;
}

std::shared_ptr<Attribute> RangeAttributeOf(const KelmZoneController& zone) {
    return zone.Attributes().GetAttribute(std::string(AttributeUtils::ADJACENCY_RANGE));
}

} // namespace

void KelmZonesUseCases::Describe(Type<KelmZonesUseCases>& type) {
    type.Inject<&KelmZonesUseCases::_container>();
    type.Inject<&KelmZonesUseCases::_staticModelsProvider>();
    type.Inject<&KelmZonesUseCases::_resourcesSystem>();
    type.Inject<&KelmZonesUseCases::_resourcesUseCases>();
    type.Inject<&KelmZonesUseCases::_globalsSystem>();
    type.Inject<&KelmZonesUseCases::_zonesSystem>();
    type.Inject<&KelmZonesUseCases::_gridSystem>();
    type.Inject<&KelmZonesUseCases::_populationUseCases>();
    type.Inject<&KelmZonesUseCases::_buildRestrictionsService>();
    type.Inject<&KelmZonesUseCases::_featuresUseCases>();
    type.Inject<&KelmZonesUseCases::_innovationsUseCases>();
    type.Inject<&KelmZonesUseCases::_buildersSystem>();
    type.Inject<&KelmZonesUseCases::_buildingsEventsEmitter>();
    type.Inject<&KelmZonesUseCases::_globalPoolSystem>();
    type.Inject<&KelmZonesUseCases::_localizationUtils>();
}

// Searched anew at each call, so there is no stored pointer to reset when the town hall comes or
// goes. Should there be several, the first in the system's order counts.
KelmZoneController* KelmZonesUseCases::TownHallController() const {
    for (KelmZoneController* zone : _zonesSystem->KelmZones())
        if (IsTownHall(zone->TemplateId()))
            return zone;
    return nullptr;
}

KelmZoneController* KelmZonesUseCases::GetBuildingInCell(Vec2Int cellIndex) const {
    const CellController* cell = _gridSystem->GetCell(cellIndex);
    return cell ? cell->ZoneInCell() : nullptr;
}

int KelmZonesUseCases::GetMaxCountByTownhall(const KelmZoneStaticModel& staticModel) const {
    const KelmZoneController* townHall = TownHallController();
    // Without a town hall, or with an empty list, there is no limit. The largest int stands for
    // that, so that `IsCountLockedByTownhall` needs no special case.
    if (!townHall || staticModel.maxPerTownhallTier.empty())
        return std::numeric_limits<int>::max();
    return SafeGet(staticModel.maxPerTownhallTier, townHall->Model().Level() - 1);
}

// The count is of zones that exist already, hence `>=`: with a limit of 3, a third zone passes at
// a count of 2 and a fourth is refused at 3. Zones still under construction count too, because
// `Enlist` adds them before their build starts.
bool KelmZonesUseCases::IsCountLockedByTownhall(const KelmZoneStaticModel& staticModel) const {
    return _zonesSystem->Count(staticModel.templateId) >= GetMaxCountByTownhall(staticModel);
}

bool KelmZonesUseCases::PopulationIsBelow(int required) const {
    return !_populationUseCases->DoesItReachTargetPopulation(required);
}

CellController* KelmZonesUseCases::FindFreeCellFor(const std::string& templateId, Vec2Int cellIndex) const {
    const bool fits = _buildRestrictionsService->CanBeBuiltOnCell(templateId, cellIndex);
    return fits ? _gridSystem->GetCell(cellIndex) : nullptr;
}

// A new zone is measured by entry 0 of the lists by tier, here and in the next two checks.
// Tier-ups ask the zone's model for the figures of its next tier instead.
bool KelmZonesUseCases::IsBuildLockedByPopulation(const KelmZoneStaticModel& staticModel) const {
    return PopulationIsBelow(SafeGet(staticModel.requiredPopulationByTier, 0));
}

bool KelmZonesUseCases::IsBuildLockedByTownhall(const KelmZoneStaticModel& staticModel) const {
    // The rank is 0 without a town hall, so a requirement of 1 already locks the template then,
    // while a requirement of 0 never does.
    return TownHallRank() < SafeGet(staticModel.requiredTownhallTierByTier, 0);
}

bool KelmZonesUseCases::IsBuildLockedByFeatures(const KelmZoneStaticModel& staticModel) const {
    return !HaveEnoughFeatures(SafeGet(staticModel.FeaturesRequiredByTier(), 0));
}

bool KelmZonesUseCases::HaveEnoughFeatures(const FeatureCounts& required) const {
    // An empty list of requirements is met. Otherwise each feature must reach its own number, and
    // a surplus of one does not make up for a lack of another.
    return std::ranges::all_of(required, [this](const auto& feature) {
        return _featuresUseCases->GetFeaturesAccesAmount(feature.first) >= feature.second;
    });
}

bool KelmZonesUseCases::HasZoneAnyLock(const std::string& templateId) const {
    // Fetched first, so an unknown id throws here before any lock is looked at. Builders and
    // prices are not part of the answer: a template without locks can still fail `CanBeBuilt`.
    const KelmZoneStaticModel& staticModel = RequireTemplate(templateId);
    return _innovationsUseCases->IsZoneBuildLockedByInnovation(templateId) || IsBuildLockedByPopulation(staticModel) ||
           IsBuildLockedByTownhall(staticModel) || IsCountLockedByTownhall(staticModel) ||
           IsBuildLockedByFeatures(staticModel);
}

bool KelmZonesUseCases::IsRuinsZone(const std::string& templateId) const {
    const auto staticModel = _zonesSystem->FindStaticModel(templateId);
    return staticModel && staticModel->category == eZoneCategory::Ruins;
}

bool KelmZonesUseCases::CanBeBuilt(const std::string& templateId) const {
    // These refusals come before the template is required, so while no builder is available even
    // an unknown id gives false and does not throw. The town hall and ruins are refused whatever
    // the player owns.
    if (!_buildersSystem->CanStartBuilding() || IsTownHall(templateId) || IsRuinsZone(templateId))
        return false;
    const KelmZoneStaticModel& staticModel = RequireTemplate(templateId);
    return CanAfford(GetBuildPrices(templateId)) && !IsCountLockedByTownhall(staticModel) &&
           !IsBuildLockedByFeatures(staticModel) && !_innovationsUseCases->IsZoneBuildLockedByInnovation(templateId);
}

bool KelmZonesUseCases::CanBuildAnyZone() const {
    return std::ranges::any_of(_staticModelsProvider->StaticModels(), [this](const auto& zone) {
        // Both questions are needed. `HasZoneAnyLock` covers population and the town hall's tier,
        // which `CanBeBuilt` leaves out, and `CanBeBuilt` adds the builders, the prices and the
        // templates that are never for sale. The search stops at the first template that passes
        // both.
        return !HasZoneAnyLock(zone->templateId) && CanBeBuilt(zone->templateId);
    });
}

ZonePrices KelmZonesUseCases::GetBuildPrices(const std::string& templateId) const {
    // Those of the next zone of the template, which no model is made for: the id that it would get costs a search.
    const auto staticModel = _zonesSystem->FindKelmStaticModel(templateId);
    if (!staticModel)
        throw Error("The game data has no zone {}", templateId);
    // The count serves as the instance index of the next zone, as indexes start at 0: with two
    // zones of the template standing, the third has index 2. For a model that has not been built
    // yet, the price of levelling up is the price of building.
    return KelmZoneModel(staticModel, _zonesSystem->Count(templateId)).LevelUpPrices();
}

void KelmZonesUseCases::AddZoneToCell(Vec2Int cellIndex, const std::string& templateId) {
    // The cell comes first, because `CreateZone` takes the payment. A cell that does not fit thus
    // ends the call before anything is spent.
    CellController* cell = FindFreeCellFor(templateId, cellIndex);
    KelmZoneController* zone = cell ? CreateZone(templateId) : nullptr;
    if (!zone)
        return;
    DoAddZoneToCell(*cell, *zone);
    // Sent last, so that listeners find the zone already on its cell.
    _buildingsEventsEmitter->OnBuildingAdded(*zone, *cell);
}

KelmZoneController* KelmZonesUseCases::CreateZone(const std::string& templateId) {
    if (!CanBeBuilt(templateId))
        return nullptr;
    // The prices depend on how many zones of the template exist, so they must be taken before
    // `DoCreateZone` adds another. With two standing, this charges for index 2; after the creation
    // it would charge for index 3.
    Pay(GetBuildPrices(templateId));
    KelmZoneController& zone = DoCreateZone(templateId, {});
    zone.StartBuilding();
    return &zone;
}

KelmZoneController& KelmZonesUseCases::DoCreateZone(const std::string& templateId, std::string uniqueId) {
    // Made before the object, because the id, which may only be generated here, is needed for the
    // spawn and for the object's name.
    std::shared_ptr<ZoneModel> model = _zonesSystem->CreateModel(templateId, std::move(uniqueId));
    const Ref<SceneObject> object =
        _globalPoolSystem->Spawn(ZonesSettings::Require().GetZone(templateId), model->UniqueId());
    KelmZoneController* zone = object ? object->GetComponent<KelmZoneController>() : nullptr;
    if (!zone)
        throw Error("The zones settings have no city zone object for {}", templateId);
    // Zones share one object template, and scripts tell them apart by name.
    object->SetName(model->UniqueId());
    // Has to follow the last use of `model`, which is empty once it has been moved.
    Enlist(*zone, std::move(model));
    return *zone;
}

KelmZoneController& KelmZonesUseCases::ForceCreateZone(const std::string& templateId, std::string uniqueId) {
    return DoCreateZone(templateId, std::move(uniqueId));
}

// Each placement goes through here, whether the zone is bought, moved or brought by the scene, so
// that a zone on a cell also has the bonuses of the cell's feature. Whoever takes a zone off its
// cell has to undo both halves, as `MoveZoneToCell` does.
void KelmZonesUseCases::DoAddZoneToCell(CellController& cell, KelmZoneController& zone) {
    cell.AddZoneToCell(zone);
    AddMofiersFromFeature(cell, zone);
}

void KelmZonesUseCases::InstantlyAddZone(KelmZoneController& zone, Vec2Int cellIndex, std::string zoneUniqueId) {
    // Checked before `Enlist`, so a missing cell throws while the zone is still unknown to the
    // zones system. The object exists already, which is why nothing is spawned and the template id
    // is read from the zone itself.
    CellController* cell = _gridSystem->GetCell(cellIndex);
    if (!cell)
        throw Error("No cell {} for the zone {}", GridUtils::ToText(cellIndex), zoneUniqueId);
    Enlist(zone, _zonesSystem->CreateModel(zone.TemplateId(), std::move(zoneUniqueId)));
    zone.Owner().SetName(zone.UniqueId());
    // With the bonuses of its feature, which it will also have after every load.
    DoAddZoneToCell(*cell, zone);
    zone.StartBuilding();
    // A build that takes no time ends with the next tick.
    if (zone.Model().TotalBuildingTime() > 0)
        zone.EndBuilding();
}

bool KelmZonesUseCases::CanLevelUp(const std::string& zoneUniqueId) const {
    return CanLevelUp(RequireZone(zoneUniqueId));
}

// Innovations are asked about the level that the zone would reach, not the one it has: at level 4
// the question is about level 5.
bool KelmZonesUseCases::CanLevelUp(const KelmZoneController& zone) const {
    const KelmZoneModel& model = zone.KelmModel();
    if (!zone.CanLevelUp() || !Resource(eResource::MONEY).HasEnough(model.LevelUpPrice()) ||
        _innovationsUseCases->IsZoneLevelLockedByInnovation(model.TemplateId(), model.Level() + 1))
        return false;
    // The requirements of a tier matter only for the step that enters it. Between two levels of
    // the same tier, a population that has since dropped does not stop the zone.
    return !model.NextLevelIsTierUp() ||
           !(IsTierUpLockedByPopulation(model) || IsTierUpLockedByTownhall(model) || IsTierUpLockedByFeatures(model));
}

void KelmZonesUseCases::LevelUp(const std::string& zoneUniqueId) {
    // An unknown id throws, whereas a zone that may not level up now is passed over in silence,
    // with nothing paid.
    KelmZoneController& zone = RequireZone(zoneUniqueId);
    // Paying for a running build again would buy nothing, and lose a builder for good.
    if (zone.Model().IsBuilding() || !CanLevelUp(zone))
        return;
    Pay(zone.KelmModel().LevelUpPrices());
    zone.StartBuilding();
}

bool KelmZonesUseCases::IsTierUpLockedByPopulation(const KelmZoneModel& model) const {
    return PopulationIsBelow(model.RequiredPopulationByNextTier());
}

bool KelmZonesUseCases::IsTierUpLockedByTownhall(const KelmZoneModel& model) const {
    return TownHallRank() < model.RequiredTownhallTierByNextTier();
}

bool KelmZonesUseCases::IsTierUpLockedByFeatures(const KelmZoneModel& model) const {
    return !HaveEnoughFeatures(model.RequiredFeaturesByNextTier());
}

// The order of the branches decides which lock the player reads about when several hold:
// innovation, features, population, then town hall. The text is rewritten on each path, so nothing
// from an earlier call stays in it. Prices are not looked at, so false does not mean that
// `CanLevelUp` is true.
bool KelmZonesUseCases::IsZoneRankUpLocked(const KelmZoneController& zone, std::string& localizedDescription) const {
    const KelmZoneModel& model = zone.KelmModel();
    if (const auto innovation =
            _innovationsUseCases->GetInnovationLockingLevelUp(model.TemplateId(), model.Level() + 1)) {
        localizedDescription = FormatPattern(Localization::Get("UI_ZONE_LOCKED_BY_INNOVATION", "UI"), innovation->Id());
    } else if (IsTierUpLockedByFeatures(model)) {
        localizedDescription = _localizationUtils->GetZoneTierUpLockedByFeatures(model);
    } else if (IsTierUpLockedByPopulation(model)) {
        localizedDescription =
            LocalizationUtils::GetBuildingLockedByPopulationLabel(model.RequiredPopulationByNextTier());
    } else if (IsTierUpLockedByTownhall(model)) {
        localizedDescription = LocalizationUtils::GetZoneTierUpLockedByTownhallLabel(model);
    } else {
        localizedDescription.clear();
        return false;
    }
    return true;
}

void KelmZonesUseCases::AccelerateBuildingProcess(const std::string& zoneUniqueId) {
    const Ref<ZoneController> zone = _zonesSystem->Find(zoneUniqueId);
    if (!zone || !zone->Model().IsBuilding() || _pendingAccelerations.contains(zoneUniqueId))
        return;
    const Ref<Prototype::IResourceController> gems = _resourcesSystem->Find(eResource::GEMS);
    // Priced by the time left at the moment of the call. What passes until the answer arrives no
    // longer changes the cost.
    const double cost = _resourcesUseCases->TimeToGemsCost(zone->Model().RemainingBuildingTime());

    // Entered before the spending starts, so that the callback finds the entry to erase even if it
    // runs at once. While the entry stands, another call for the same zone returns early and the
    // gems are not asked for twice.
    _pendingAccelerations.insert(zoneUniqueId);
    gems->Spend(cost, {this, [this, zone, zoneUniqueId, level = zone->Model().Level()](bool spent) {
                           _pendingAccelerations.erase(zoneUniqueId);
                           // That build may have ended meanwhile, and the next one begun.
                           if (spent && zone && zone->Model().IsBuilding() && zone->Model().Level() == level)
                               zone->EndBuilding();
                       }});
}

// Two global lists can hold a zone in place: one of template ids, one of category names. A global
// that is not defined reads as an empty list and locks nothing.
bool KelmZonesUseCases::CanMoveZone(const ZoneStaticModel& staticModel) const {
    const auto listed = [this](std::string_view global) {
        return _globalsSystem->GetStringArray(global).value_or(std::vector<std::string>());
    };
    const auto isItsCategory = [&](const std::string& name) {
        return ParseEnum<eZoneCategory>(name, true).value_or(eZoneCategory::None) == staticModel.category;
    };
    return std::ranges::count(listed("MOVE_LOCKED_ZONE"), staticModel.templateId) == 0 &&
           std::ranges::none_of(listed("MOVE_LOCKED_CATEGORY"), isItsCategory);
}

void KelmZonesUseCases::MoveZoneToCell(Vec2Int cellIndex, const std::string& zoneUniqueId,
                                       const std::string& zoneTemplateId) {
    // Settled before the zone leaves its old cell, so that a refused target changes nothing.
    // Whether such a zone may be moved at all is not asked here; that is for the caller to learn
    // from `CanMoveZone`.
    CellController* target = FindFreeCellFor(zoneTemplateId, cellIndex);
    if (!target)
        return;
    KelmZoneController& zone = RequireZone(zoneUniqueId);
    if (CellController* oldCell = zone.CurrentCell()) {
        oldCell->RemoveZoneFromCell();
        // Must happen before the zone gets the bonuses of its new cell. Modifier ids name the
        // attribute and the feature type but not the cell, so between two cells with the same type
        // of feature a later removal would hit the new bonuses.
        RemoveModifiersFromFeature(*oldCell, zone);
    }
    DoAddZoneToCell(*target, zone);
    // All zones, not just the moved one: those around the old cell lose a neighbour and those
    // around the new cell gain one.
    RefreshAllAttributes();
    _buildingsEventsEmitter->OnBuildingMoved(zone, *target);
}

void KelmZonesUseCases::RefreshAllAttributes() {
    for (KelmZoneController* zone : _zonesSystem->KelmZones())
        zone->Attributes().Refresh();
}

void KelmZonesUseCases::AddMofiersFromFeature(const CellController& cell, KelmZoneController& zone) {
    FeatureController* feature = cell.Feature();
    if (!feature || !feature->StaticModel())
        return;
    // Each bonus becomes a flat addition under an id that can be worked out again later, so no
    // list of the added modifiers is kept. A cell without a feature adds nothing.
    for (const auto& [attributeId, value] : feature->StaticModel()->BonusesDictionary())
        zone.Attributes().AddModifier(attributeId,
                                      std::make_shared<FeatureFromCellAttributeModifier>(
                                          GetFeatureModifierId(attributeId, feature->Type()),
                                          eAttributeModifierType::ADD_FLAT, value, feature->Type(), cell.Index()));
}

void KelmZonesUseCases::RemoveModifiersFromFeature(const CellController& cell, KelmZoneController& zone) {
    FeatureController* feature = cell.Feature();
    if (!feature || !feature->StaticModel())
        return;
    // Rebuilds the ids from the feature instead of remembering them. It therefore finds only what
    // was added while the feature had the same type and the same attributes in its dictionary.
    for (const auto& [attributeId, value] : feature->StaticModel()->BonusesDictionary())
        zone.Attributes().RemoveModifier(attributeId, GetFeatureModifierId(attributeId, feature->Type()));
}

std::string KelmZonesUseCases::GetFeatureModifierId(std::string_view attributeId, eFeatureType featureType) {
    // Only the feature type is put in upper case. An attribute `speed` on a type named `Lake`
    // would give `speed_LAKE_MODIFIER`.
    return fmt::format(FEATURE_MODIFIER_ID_FORMAT, attributeId, Strings::ToUpper(EnumName(featureType)));
}

int KelmZonesUseCases::GetZoneRange(const KelmZoneController& zone) {
    return ToRange(RangeAttributeOf(zone)->Value());
}

int KelmZonesUseCases::GetZoneRangeNextValue(const KelmZoneController& zone) {
    return ToRange(RangeAttributeOf(zone)->NextValue());
}

int KelmZonesUseCases::GetZoneRangeWithUniqueId(const std::string& zoneUniqueId) const {
    return GetZoneRange(RequireZone(zoneUniqueId));
}

int KelmZonesUseCases::GetZoneRange(const std::string& zoneTemplateId) const {
    // The template's own figure, since there is no zone yet whose attribute could carry modifiers.
    // A standing zone may therefore reach further than this.
    return ToRange(RequireTemplate(zoneTemplateId).GetAttributeValue(AttributeUtils::ADJACENCY_RANGE));
}

const KelmZoneStaticModel& KelmZonesUseCases::RequireTemplate(const std::string& templateId) const {
    const auto staticModel = _zonesSystem->FindKelmStaticModel(templateId);
    if (!staticModel)
        throw Error("The game data has no zone {}", templateId);
    return *staticModel;
}

KelmZoneController& KelmZonesUseCases::RequireZone(const std::string& zoneUniqueId) const {
    KelmZoneController* zone = _zonesSystem->Find<KelmZoneController>(zoneUniqueId);
    if (!zone)
        throw Error("The city has no zone {}", zoneUniqueId);
    return *zone;
}

int KelmZonesUseCases::TownHallRank() const {
    const KelmZoneController* townHall = TownHallController();
    // Tiers count from 0, so a town hall of the first tier has rank 1. The shift keeps 0 free for
    // a city without one, and required tiers are compared on the same scale.
    return townHall ? townHall->Model().Tier() + 1 : 0;
}

bool KelmZonesUseCases::CanAfford(const ZonePrices& prices) const {
    // Each resource has to cover its own price. An empty list of prices is affordable.
    return std::ranges::all_of(prices,
                               [this](const auto& price) { return Resource(price.first).HasEnough(price.second); });
}

// Checks nothing itself. `CreateZone` calls it only after `CanBeBuilt` has tested the same prices.
void KelmZonesUseCases::Pay(const ZonePrices& prices) {
    for (const auto& [resource, amount] : prices)
        Resource(resource).Spend(amount);
}

Prototype::IResourceController& KelmZonesUseCases::Resource(eResource resource) const {
    const auto index = static_cast<std::size_t>(resource);
    // Grows to the highest resource asked for: if the first has the value 5, six entries are made,
    // and the other five stay null until they are needed. Callers get the controller and not the
    // entry, so a later resize does not invalidate their reference.
    if (index >= _resources.size())
        _resources.resize(index + 1);
    // A controller that is gone reads as none, and its successor is looked up.
    Ref<Prototype::IResourceController>& controller = _resources[index];
    if (!controller)
        controller = _resourcesSystem->Find(resource);
    return *controller;
}

// The order matters. The model brings the unique id by which the system finds the zone, so it is
// set before `Add`, and `Initialize` comes last because it may use both the model and the injected
// services.
void KelmZonesUseCases::Enlist(KelmZoneController& zone, std::shared_ptr<ZoneModel> model) {
    zone.SetModel(std::move(model));
    _zonesSystem->Add(zone);
    _container->Inject(zone);
    zone.Initialize();
}

} // namespace Velkaro::Kelm
