#include "city/simulation/attributes/zone_attributes_sub_controller.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/simulation/attributes/attribute_utils.h"
#include "city/simulation/attributes/surroundings_modifiers.h"
#include "city/simulation/features/feature_controller.h"
#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "kernel/utils/array_utils.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {

using Core::ArrayUtils::SafeGet;

void ZoneAttributesSubController::Describe(Type<ZoneAttributesSubController>& type) {
    type.Inject<&ZoneAttributesSubController::_zonesSystem>();
    type.Inject<&ZoneAttributesSubController::_resourcesSystem>();
    type.Inject<&ZoneAttributesSubController::_innovationsUseCases>();
    type.Inject<&ZoneAttributesSubController::_resourcesGenerationSystem>();
    type.Inject<&ZoneAttributesSubController::_buildingsEvents>();
    type.Inject<&ZoneAttributesSubController::_gridSystem>();
    type.Inject<&ZoneAttributesSubController::_gridUseCases>();
    type.Inject<&ZoneAttributesSubController::_populationSystem>();
}

ZoneAttributesSubController::~ZoneAttributesSubController() {
    ClearYields();
}

void ZoneAttributesSubController::InitializeAttributes() {
    ClearYields();
    for (const auto& [id, attribute] : std::exchange(_attributes, {}))
        attribute->Dispose();

    const std::vector<std::string>& ids = _zone.KelmModel().KelmStaticModel().attributes;
    const std::vector<std::vector<double>>& values = _zone.KelmModel().KelmStaticModel().attributeBaseValues;
    if (ids.empty() || values.empty())
        return;
    if (ids.size() != values.size()) {
        Log::Error("#ZoneAttributes# Ids array is not same length as values array");
        return;
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (!ids[i].empty())
            Store(std::make_shared<ZoneTierAttribute>(ids[i], SafeGet(values[i], 0), _zone, values[i]));
}

void ZoneAttributesSubController::Refresh() {
    for (const auto& bonus : _zone.KelmModel().KelmStaticModel().bonuses)
        if (!_innovationsUseCases->IsBonusLocked(bonus->id))
            RefreshBonus(bonus);

    // After the bonuses, which may have added attributes.
    const std::shared_ptr<IAttributeModifier> level = GetLevelProductionModifier();
    const std::shared_ptr<IAttributeModifier> tier = GetTierProductionModifier();
    for (const auto& [id, attribute] : _attributes) {
        if (AttributeUtils::IsResourceAttribute(*attribute)) {
            attribute->AddModifier(level);
            attribute->AddModifier(tier);
        }
    }
}

std::shared_ptr<Attribute> ZoneAttributesSubController::GetAttribute(const std::string& id) const {
    const auto found = _attributes.find(id);
    return found != _attributes.end() ? found->second : std::make_shared<ZoneAttribute>(id, 0, _zone);
}

void ZoneAttributesSubController::AddAttribute(const std::string& id, double baseValue) {
    if (!id.empty() && !HasAttribute(id))
        Store(std::make_shared<ZoneAttribute>(id, baseValue, _zone));
}

void ZoneAttributesSubController::AddModifier(const std::string& attributeId,
                                              std::shared_ptr<IAttributeModifier> modifier) {
    AddAttribute(attributeId, 0);
    GetAttribute(attributeId)->AddModifier(std::move(modifier));
}

void ZoneAttributesSubController::RemoveModifier(const std::string& attributeId, std::string_view modifierId) {
    GetAttribute(attributeId)->RemoveModifier(modifierId);
}

std::shared_ptr<IAttributeModifier> ZoneAttributesSubController::GetLevelProductionModifier() const {
    return std::make_shared<ZoneLevelScalableAttributeModifier>(_zone, "LEVEL_PRODUCTION",
                                                                eAttributeModifierType::ADD_PERCENTAGE);
}

std::shared_ptr<IAttributeModifier> ZoneAttributesSubController::GetTierProductionModifier() const {
    return std::make_shared<ZoneTierProductionMultiplierModifier>(_zone, "TIER_PRODUCTION");
}

int ZoneAttributesSubController::GetCellCountWithFeatureBonus(eFeatureType featureType) const {
    const std::string name = Strings::ToUpper(EnumName(featureType));
    std::set<std::pair<int, int>> cells;
    for (const auto& [id, attribute] : _attributes) {
        for (const std::shared_ptr<IAttributeModifier>& modifier : attribute->Modifiers()) {
            const auto* feature = dynamic_cast<const FeatureModifier*>(modifier.get());
            if (feature && feature->FeatureRaw() == name)
                for (const Vec2Int& index : feature->CurrentCellsWithBonuses())
                    cells.emplace(index.x, index.y);
        }
    }
    return static_cast<int>(cells.size());
}

void ZoneAttributesSubController::ClearYields() {
    for (const std::shared_ptr<ZoneResourceDeltaElement>& element : _elements)
        element->SetYield(nullptr);
}

void ZoneAttributesSubController::Store(std::shared_ptr<Attribute> attribute) {
    const eResource resource = ResourcesUtils::ToResourceFromAttributeId(attribute->Id());
    if (resource != eResource::NONE) {
        auto element = std::ranges::find(_elements, resource, &ZoneResourceDeltaElement::Resource);
        if (element == _elements.end()) {
            element = _elements.insert(_elements.end(), std::make_shared<ZoneResourceDeltaElement>(_zone, resource));
            _resourcesGenerationSystem->AddElement(*element);
        }
        // Every element of a resource would read the same attribute, so there is one at most.
        if (attribute->Id() == (*element)->AttributeId())
            (*element)->SetYield(attribute.get());
    }
    _attributes.insert_or_assign(attribute->Id(), attribute);
}

void ZoneAttributesSubController::RefreshBonus(const std::shared_ptr<const ZoneBonusStaticModel>& bonus) {
    std::string modifierId = fmt::format(ATTRIBUTE_MODIFIER_ID_FORMAT, bonus->id, bonus->attributeToModify);
    RemoveModifier(bonus->attributeToModify, modifierId);
    if (std::shared_ptr<IAttributeModifier> modifier = CreateBonusModifier(bonus, std::move(modifierId)))
        AddModifier(bonus->attributeToModify, std::move(modifier));
}

std::shared_ptr<IAttributeModifier>
ZoneAttributesSubController::CreateBonusModifier(const std::shared_ptr<const ZoneBonusStaticModel>& bonus,
                                                 std::string modifierId) const {
    const std::string& element = bonus->bonusElementType;
    const eAttributeModifierType type = bonus->ModifierType();
    if (element == ZoneBonusStaticModel::ZONE_BONUS_TYPE)
        return std::make_shared<ZoneModifier>(_zone, bonus, std::move(modifierId), type, *_zonesSystem,
                                              *_buildingsEvents);
    if (element == ZoneBonusStaticModel::CELL_BONUS_TYPE)
        return std::make_shared<EmptyCellModifier>(_zone, bonus, std::move(modifierId), type, *_buildingsEvents,
                                                   *_gridSystem, *_gridUseCases);
    if (element == ZoneBonusStaticModel::FEATURE_BONUS_TYPE)
        return std::make_shared<FeatureModifier>(_zone, bonus, std::move(modifierId), type, *_gridSystem,
                                                 *_gridUseCases);
    if (element == ZoneBonusStaticModel::POPULATION_BONUS_TYPE)
        return std::make_shared<CurrentPopulationModifier>(_zone, bonus->modifierValues, std::move(modifierId), type,
                                                           *_populationSystem);
    if (element == ZoneBonusStaticModel::NONE_BONUS_TYPE)
        return std::make_shared<AttributeModifier>(bonus->id, type, SafeGet(bonus->modifierValues, 0));
    if (element != ZoneBonusStaticModel::RESOURCE_BONUS_TYPE)
        return nullptr;

    const Ref<Prototype::IResourceController> resource = _resourcesSystem->Find(bonus->bonusElementSubtype);
    if (!resource)
        Log::Warning("#ZoneAttributes# Bonus {} counts the unknown resource {}", bonus->id, bonus->bonusElementSubtype);
    return std::make_shared<ResourceModifier>(_zone, bonus->modifierValues, std::move(modifierId), type, resource);
}

} // namespace Velkaro::Kelm
