/*
 * Puts zone bonuses into words. A bonus is found by id, its scope, element and zone choose a
 * localized sentence, and the placeholders in it are replaced by the zone, target, value and
 * currency. The value depends on the level and is signed or scaled by the modifier type. A
 * separate small model words a single bonus as an attribute with a coloured number, using the
 * first value only.
 */
#include "city/screens/placement/bonuses_ui_service.h"

#include "city/screens/kit/color_library.h"
#include "city/screens/kit/localization_utils.h"
#include "city/simulation/attributes/attribute_modifier.h"
#include "city/simulation/attributes/attribute_utils.h"
#include "city/simulation/attributes/zone_bonus_static_model.h"
#include "city/simulation/features/feature_utils.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/resources/resource.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"
#include "kernel/format/prettifier_service.h"

namespace Velkaro::Kelm {
namespace {

using Bonus = ZoneBonusStaticModel;

/// Empty for an element type that has no words.
std::string_view DescriptionKey(const Bonus& bonus) {
    // The general-scope cases are tried first, in order, and whatever they do not match falls
    // through to the wording below. For example, a general zone bonus for one named zone ends as
    // ZONE_GENERATION_BY_ADJACENT or ZONE_GENERATION_BY_GLOBAL_ZONE.
    const std::string& element = bonus.bonusElementType;
    const bool isForAnyZone = bonus.zone == Bonus::ANY_ZONE;
    if (bonus.bonusScopeType == Bonus::GENERAL_SCOPE) {
        if (element == Bonus::ZONE_BONUS_TYPE && isForAnyZone)
            return "ANY_ZONE_GENERATION_BY_GLOBAL_ZONE";
        if (element == Bonus::NONE_BONUS_TYPE && isForAnyZone)
            return "ANY_ZONE_GENERATION";
        // Reached only for a named zone, as the case above takes each bonus that has no element
        // and is for any zone.
        if (element == Bonus::NONE_BONUS_TYPE && bonus.attributeToModify == AttributeUtils::ADJACENCY_RANGE)
            return "ZONE_ADJACENCY_BONUS";
        if (element == Bonus::FEATURE_BONUS_TYPE)
            return "ANY_ZONE_GENERATION_BY_ADJACENT";
        if (element == Bonus::POPULATION_BONUS_TYPE)
            return "ANY_ZONE_GENERATION_BY_POPULATION";
    }
    if (element == Bonus::NONE_BONUS_TYPE)
        return "ZONE_GENERATION";
    if (element == Bonus::ZONE_BONUS_TYPE || element == Bonus::CELL_BONUS_TYPE ||
        element == Bonus::FEATURE_BONUS_TYPE || element == Bonus::POPULATION_BONUS_TYPE)
        return bonus.IsAdjacent() ? "ZONE_GENERATION_BY_ADJACENT" : "ZONE_GENERATION_BY_GLOBAL_ZONE";
    return {};
}

} // namespace

// The caller supplies how a bare number is written, and this adds the sign, factor or percent
// mark. Percentages are stored as fractions: 0.25 with ADD_PERCENTAGE is written as +25%, provided
// that write turns 25 into "25". The sign comes from the type, so values to subtract are expected
// to be positive.
std::string ToModifierText(eAttributeModifierType type, double value, std::string (*write)(double number)) {
    switch (type) {
        using enum eAttributeModifierType;
    case BASE_MULTIPLIER:
    case MULTIPLIER: return "x" + write(value);
    case ADD_BASE_PERCENTAGE:
    case ADD_PERCENTAGE: return "+" + write(value * 100) + "%";
    case SUBSTRACT_BASE_PERCENTAGE:
    case SUBSTRACT_PERCENTAGE: return "-" + write(value * 100) + "%";
    case ADD_FLAT: return "+" + write(value);
    case SUBSTRACT_FLAT: return "-" + write(value);
    }
    // Reached only by a value outside the listed types; the number then stands bare.
    return write(value);
}

void BonusesUIService::Describe(Type<BonusesUIService>& type) {
    type.Inject<&BonusesUIService::_gameStaticModel>();
}

std::string BonusesUIService::GetBonusDescription(std::string_view bonusId, int level) const {
    // Searches by the bonus's own id, not by the map key, so the cost grows with the number of
    // bonuses. The first match is used, and an unknown id throws.
    for (const auto& [key, bonus] : _gameStaticModel->zoneBonuses) {
        if (bonus->id != bonusId)
            continue;
        const std::string zone = bonus->zone == Bonus::ANY_ZONE ? "" : LocalizationUtils::GetZoneName(bonus->zone);
        // Placeholders are replaced one after another, and one that the sentence lacks changes
        // nothing. A bonus for any zone puts an empty name in place of {zone}. If the bonus has no
        // sentence, the result is empty.
        std::string text = Strings::Replace(GetDescriptionFormat(*bonus), "{zone}", zone);
        text = Strings::Replace(text, "{target}", GetTarget(*bonus));
        text = Strings::Replace(text, "{value}", GetModifierValue(*bonus, level));
        return Strings::Replace(text, "{currency}", GetCurrency(*bonus));
    }
    throw Error("There is no zone bonus {}", bonusId);
}

std::string BonusesUIService::GetModifierValue(const Bonus& bonus, int level) {
    const auto type = ParseEnum<eAttributeModifierType>(bonus.attributeModifierType);
    // A type name that matches no enumerator is an error in the game data, so it throws with the
    // bonus id rather than showing a wrong value.
    if (!type)
        throw Error("The zone bonus {} has the unknown modifier type {}", bonus.id, bonus.attributeModifierType);
    // The level is used as it stands, with no shift, and at() throws if there is no value for it.
    const double value = bonus.modifierValues.at(level);
    // Flat amounts can grow large and are shortened, while factors and percentages are written in
    // full. The lambdas capture nothing, which lets them convert to the plain function pointer
    // that ToModifierText takes.
    if (type == eAttributeModifierType::ADD_FLAT || type == eAttributeModifierType::SUBSTRACT_FLAT)
        return ToModifierText(*type, value,
                              [](double flat) { return Core::PrettifierService::ToShortNumber(flat, 2); });
    return ToModifierText(*type, value, [](double number) { return ToText(number); });
}

// The element type decides how the subtype is read: as a feature, a cell or a zone. Population
// needs no subtype, and an element without a target gives an empty text.
std::string BonusesUIService::GetTarget(const Bonus& bonus) {
    const std::string& element = bonus.bonusElementType;
    if (element == Bonus::FEATURE_BONUS_TYPE)
        return LocalizationUtils::GetFeatureIcon(FeatureUtils::ToFeatureType(bonus.bonusElementSubtype));
    if (element == Bonus::CELL_BONUS_TYPE)
        return Localization::Get(Strings::ToUpper(bonus.bonusElementSubtype), "CELLS");
    if (element == Bonus::ZONE_BONUS_TYPE)
        return LocalizationUtils::GetZoneName(bonus.bonusElementSubtype);
    if (element == Bonus::POPULATION_BONUS_TYPE)
        return Localization::Get("UI_VILLAGER", "UI");
    return {};
}

std::string BonusesUIService::GetCurrency(const Bonus& bonus) {
    // Finds the resource by looking for its enum name inside the attribute name, and the first
    // match in enum order wins. If one resource name were part of another, that order would
    // decide. An attribute that names no resource gives an empty text.
    for (const eResource resource : EnumValues<eResource>())
        if (Strings::Contains(bonus.attributeToModify, EnumName(resource)))
            return fmt::format("<sprite name=\"{}\">", ResourcesUtils::ToId(resource));
    return {};
}

std::string BonusesUIService::GetDescriptionFormat(const Bonus& bonus) {
    const std::string_view key = DescriptionKey(bonus);
    return key.empty() ? "" : Localization::Get(key, "BONUSES");
}

std::string BonusAttributeUIModel::AttributeName() const {
    return LocalizationUtils::GetAttributeName(_bonus->attributeToModify);
}

std::string BonusAttributeUIModel::Value() const {
    return GetFormattedValue(_bonus->modifierValues.at(0));
}

std::string BonusAttributeUIModel::Description() const {
    // The bonus id itself is the key of the sentence here, unlike in BonusesUIService, where the
    // key is derived from the kind of bonus.
    return FormatPattern(Localization::Get(_bonus->id, "BONUSES"), Value());
}

std::string BonusAttributeUIModel::GetFormattedValue(double value) const {
    return ColorLibrary::Get().ToColoredNumber(value);
}

} // namespace Velkaro::Kelm
