/*
 * Builds one preview line from an adjacent bonus and folds related bonuses into its value. The
 * constructor fixes the resource, the neighbour kind and the way the value is written;
 * TryMergeBonus and ApplyModifier then change only the value and the list of merged ids. Both go
 * through ApplyBonusValue, so the result depends on the order of the calls. GetDescription formats
 * whatever value has been reached by then.
 */
#include "city/screens/placement/zone_adjacency_bonus_model.h"

#include "city/screens/kit/localization_utils.h"
#include "city/screens/placement/bonuses_ui_service.h"
#include "city/simulation/attributes/zone_bonus_static_model.h"
#include "city/simulation/features/feature_utils.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/zone_controller.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {
namespace {

using Bonus = ZoneBonusStaticModel;

double FirstValue(const Bonus& bonus) {
    return Core::ArrayUtils::SafeGet(bonus.modifierValues, 0);
}

/// A zone in its first construction stands on the map, but is not built yet.
double BuiltZonesOf(const IKelmZonesSystem& zones, const std::string& templateId) {
    return static_cast<double>(std::ranges::count_if(
        zones.FindAll(templateId), [](const ZoneController* zone) { return zone->Model().IsBuilt(); }));
}

} // namespace

ZoneAdjacencyBonusModel::ZoneAdjacencyBonusModel(const Bonus& bonus, const IKelmZonesSystem& zonesSystem,
                                                 const PopulationSystem& population)
    : _zonesSystem(&zonesSystem), _population(&population) {
    // After this early return the value stays 0, the resource NONE and the id list empty.
    if (!bonus.IsAdjacent()) {
        Log::Error("Bonus {} should not be treated as ZoneAdjacencyBonusModel", bonus.id);
        return;
    }
    affectedResource = ResourcesUtils::ToResourceFromAttributeId(bonus.attributeToModify);
    // The value for one neighbour, not multiplied by any count.
    value = FirstValue(bonus);
    modifierType = bonus.ModifierType();
    adjacencyElementType = bonus.bonusElementType;
    adjacencyElementSubtype = bonus.bonusElementSubtype;
    idsAffecting = {bonus.id};
}

// Matching needs the same resource and an id not merged before, so no bonus counts twice in a
// line. An any-zone bonus needs nothing more; others must also fit the line's element type and
// subtype.
bool ZoneAdjacencyBonusModel::MatchesBonus(const Bonus& bonus) const {
    if (std::ranges::count(idsAffecting, bonus.id) > 0 ||
        ResourcesUtils::ToResourceFromAttributeId(bonus.attributeToModify) != affectedResource)
        return false;
    if (bonus.zone == Bonus::ANY_ZONE)
        return true;
    // The wildcard works one way: a bonus without an element type fits any line, but a line
    // without one does not accept a bonus that names one.
    const auto fits = [](const std::string& theirs, const std::string& ours) {
        return theirs == ours || theirs == Bonus::NONE_BONUS_TYPE;
    };
    if (!fits(bonus.bonusElementType, adjacencyElementType) ||
        !fits(bonus.bonusElementSubtype, adjacencyElementSubtype))
        return false;
    // A bonus that names the element must also have a first-tier value exactly equal to the line's
    // current value, which earlier merges may have changed. A line at 2 takes such a bonus of 2,
    // but not one of 3.
    return bonus.bonusElementType == Bonus::NONE_BONUS_TYPE || value == FirstValue(bonus);
}

bool ZoneAdjacencyBonusModel::TryMergeBonus(const Bonus& bonus) {
    if (!MatchesBonus(bonus))
        return false;
    // The bonus's own modifier type decides how it is applied, while the line's `modifierType`
    // stays. A flat 0.1 per inhabitant in a city of 50 adds 5, so a line of 2 becomes 7.
    value = ApplyBonusValue(value, bonus.ModifierType(), GetExpectedBonusValue(bonus));
    idsAffecting.push_back(bonus.id);
    return true;
}

// Leaves no id behind, so nothing stops the same modifier from being applied twice.
void ZoneAdjacencyBonusModel::ApplyModifier(const IAttributeModifier& modifier) {
    value = ApplyBonusValue(value, modifier.Type(), modifier.Value());
}

std::string ZoneAdjacencyBonusModel::GetDescription() const {
    const std::string amount = ToModifierText(
        modifierType, value, [](double number) { return Core::PrettifierService::ToShortPrettyNumber(number, 2); });
    // The pattern's arguments are, in order, the amount, the resource icon with a space before it,
    // and the neighbour's name.
    return FormatPattern(Localization::Get(BASE_KEY, BASE_SHEET), amount,
                         " " + LocalizationUtils::GetResourceIconString(affectedResource), ElementText());
}

double ZoneAdjacencyBonusModel::GetExpectedBonusValue(const Bonus& bonus) const {
    // Only a general scope counts across the city. A value of 0.5 for a zone type with 4 built
    // zones gives 2; in any other scope it stays 0.5.
    if (bonus.bonusScopeType == Bonus::GENERAL_SCOPE) {
        if (bonus.bonusElementType == Bonus::POPULATION_BONUS_TYPE)
            return FirstValue(bonus) * _population->CurrentPopulation();
        if (bonus.bonusElementType == Bonus::ZONE_BONUS_TYPE)
            return FirstValue(bonus) * BuiltZonesOf(*_zonesSystem, bonus.bonusElementSubtype);
    }
    return FirstValue(bonus);
}

// Percentages are fractions, and the base variants are computed like the plain ones. From a base
// of 10 and an amount of 0.25, a multiplier gives 2.5, an added percentage 12.5, a subtracted one
// 7.5, and the flat types 10.25 and 9.75.
double ZoneAdjacencyBonusModel::ApplyBonusValue(double base, eAttributeModifierType type, double amount) {
    switch (type) {
        using enum eAttributeModifierType;
    case BASE_MULTIPLIER:
    case MULTIPLIER: return base * amount;
    case ADD_BASE_PERCENTAGE:
    case ADD_PERCENTAGE: return base * amount + base;
    case SUBSTRACT_BASE_PERCENTAGE:
    case SUBSTRACT_PERCENTAGE: return base - base * amount;
    case ADD_FLAT: return base + amount;
    case SUBSTRACT_FLAT: return base - amount;
    }
    // Reached only by a type that no case names; the base then stays unchanged.
    return base;
}

std::string ZoneAdjacencyBonusModel::ElementText() const {
    if (adjacencyElementType == Bonus::ZONE_BONUS_TYPE)
        return LocalizationUtils::GetZoneName(adjacencyElementSubtype);
    if (adjacencyElementType == Bonus::FEATURE_BONUS_TYPE)
        return LocalizationUtils::GetFeatureNameWithIcon(FeatureUtils::ToFeatureType(adjacencyElementSubtype));
    // Named as the innovations name it, so that the line does not end in "for each nearby" with nothing after it.
    if (adjacencyElementType == Bonus::CELL_BONUS_TYPE)
        return Localization::Get(Strings::ToUpper(adjacencyElementSubtype), "CELLS");
    // Other element types have no name to show, and the pattern gets an empty text.
    return {};
}

} // namespace Velkaro::Kelm
