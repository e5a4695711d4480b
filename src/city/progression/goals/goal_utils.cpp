/*
 * Takes goal ids apart by trying constant forms in order, where the first that fits gives the
 * type, the subject and the number. Ids of the numbered zone forms also end in "_BUILT", so a list
 * must name those forms ahead of ZoneBuilt. The public functions differ in which forms they try
 * and which part of the reading they return. GetGoalDescription goes furthest: it turns the
 * reading into a key with parameters, and fills these into the localized text.
 */
#include "city/progression/goals/goal_utils.h"

#include "city/simulation/features/feature_type.h"
#include "city/simulation/resources/resource.h"
#include "engine/localization/localization.h"
#include "engine/text/strings.h"

namespace Velkaro::Kelm {
namespace {

/// What an id says about its goal, once its form is known.
struct Match {
    // A view into the goal id, as is the number, so the id's text must outlive the match.
    std::string_view subject;
    /// The digits of a level or a tier.
    std::string_view number;
};

/// One way to write a goal id: a subject, perhaps a marked number, and a suffix.
struct Form {
    std::optional<Match> Read(std::string_view goal) const {
        // The last occurrence counts. Where a tail is allowed, "MONEY_AMOUNT_DAILY" still gives
        // the head "MONEY".
        const std::size_t suffixAt = goal.rfind(suffix);
        if (suffixAt == goal.npos || (!allowsTail && !goal.ends_with(suffix)))
            return std::nullopt;
        const std::string_view head = goal.substr(0, suffixAt);
        if (numberMark.empty())
            return Match{head, {}};

        // Splits at the last mark: the head "HOUSING_LVL_3" gives the subject "HOUSING" and the
        // number "3".
        const std::size_t markAt = head.rfind(numberMark);
        if (markAt == head.npos)
            return std::nullopt;
        const std::string_view number = head.substr(markAt + numberMark.size());
        // Nothing but digits may stand between the mark and the suffix. "HOUSING_LVL_X_BUILT"
        // therefore fails here, and a list that goes on to ZoneBuilt reads it as a zone called
        // "HOUSING_LVL_X".
        if (number.empty() || number.find_first_not_of("0123456789") != number.npos)
            return std::nullopt;
        return Match{head.substr(0, markAt), number};
    }

    // Several constants below give their values by position and depend on this order of fields.
    eGoalType type;
    std::string_view suffix;
    /// Follows the subject in the key of the description.
    std::string_view keySuffix = suffix;
    std::string_view numberMark = {};
    /// Whether more text may follow the suffix.
    bool allowsTail = false;
};

using enum eGoalType;

constexpr Form ZoneAtLevelBuilt{ZONE_LVL_BUILT, "_BUILT", "_LVL_BUILT", "_LVL_"};
constexpr Form ZoneAtTierBuilt{ZONE_TIER_BUILT, "_BUILT", "_TIER_BUILT", "_TIER_"};
constexpr Form ZoneBuilt{ZONE_BUILT, "_BUILT"};
constexpr Form ResourceDelta{RESOURCE_DELTA, "_DELTA"};
// The one form without a number whose key differs from its id: the suffix "_AMOUNT" becomes
// "_ACCUMULATED".
constexpr Form ResourceAccumulate{
    .type = RESOURCE_AMOUNT, .suffix = "_AMOUNT", .keySuffix = "_ACCUMULATED", .allowsTail = true};
constexpr Form ResourceTotalEarned{.type = RESOURCE_TOTAL_EARNED, .suffix = "_TOTAL_EARNED", .allowsTail = true};
constexpr Form ResourceTotalSpent{.type = RESOURCE_TOTAL_SPENT, .suffix = "_TOTAL_SPENT", .allowsTail = true};
constexpr Form FeatureAccess{FEATURE_ACCESS, "_FEATURE_ACCESS"};

// Holds the form by value, because the list handed to ReadFirst is gone by the time the reading is
// used.
struct Reading {
    Form form;
    Match match;
};

std::optional<Reading> ReadFirst(std::string_view goal, std::initializer_list<Form> forms) {
    for (const Form& form : forms)
        if (const auto match = form.Read(goal))
            return Reading{form, *match};
    return std::nullopt;
}

std::optional<int> NumberOf(std::string_view goal, const Form& form) {
    const auto match = form.Read(goal);
    return match ? TryParseInt(match->number) : std::nullopt;
}

// The forms decide only whether the id qualifies. The result is cut at the first underscore and
// not at the suffix, so "DEER_FEATURE_ACCESS" gives "DEER", and "RARE_WOOD_DELTA" gives "RARE".
std::optional<std::string> FirstWordOf(const std::string& goal, std::initializer_list<Form> forms) {
    if (!ReadFirst(goal, forms))
        return std::nullopt;
    return goal.substr(0, goal.find('_'));
}

std::optional<GoalData> NumberedGoalData(const Reading& reading) {
    const auto number = TryParseInt(reading.match.number);
    if (!number)
        return std::nullopt;
    const std::string zoneId(reading.match.subject);
    // The number moves from the key to the parameters, so all levels of a zone share one text.
    // "HOUSING_LVL_3_BUILT" gives the key "HOUSING_LVL_BUILT" with the parameters 3 and "HOUSING".
    return GoalData{zoneId + std::string(reading.form.keySuffix), {*number, zoneId}};
}

template <class Subject>
std::optional<GoalData> NamedGoalData(const Reading& reading) {
    const auto subject = ParseEnum<Subject>(reading.match.subject, true);
    if (!subject)
        return std::nullopt;
    // Built from the enum's own name in upper case, so the key does not depend on how the id
    // spells it.
    return GoalData{Strings::ToUpper(EnumName(*subject)) + std::string(reading.form.keySuffix), {}};
}

} // namespace

eGoalType GoalUtils::GetGoalType(const std::string& goal) {
    const auto reading = ReadFirst(goal, {ZoneAtLevelBuilt, ZoneAtTierBuilt, ZoneBuilt, ResourceAccumulate,
                                          FeatureAccess, ResourceDelta, ResourceTotalEarned, ResourceTotalSpent});
    if (!reading)
        return NONE;
    // Ids about population fit the resource form as well and are told apart only here. The word
    // may stand anywhere in the id, even in the tail.
    if (reading->form.type == RESOURCE_AMOUNT && Strings::Contains(goal, "POPULATION"))
        return POPULATION_AMOUNT;
    return reading->form.type;
}

std::optional<std::string> GoalUtils::TryGetZoneID(const std::string& goal) {
    const auto reading = ReadFirst(goal, {ZoneAtLevelBuilt, ZoneAtTierBuilt, ZoneBuilt});
    return reading ? std::optional(std::string(reading->match.subject)) : std::nullopt;
}

std::optional<int> GoalUtils::TryGetZoneTargetLevel(const std::string& goal) {
    return NumberOf(goal, ZoneAtLevelBuilt);
}

std::optional<int> GoalUtils::TryGetZoneTargetTier(const std::string& goal) {
    return NumberOf(goal, ZoneAtTierBuilt);
}

std::optional<std::string> GoalUtils::TryGetFeatureID(const std::string& goal) {
    return FirstWordOf(goal, {FeatureAccess});
}

std::optional<std::string> GoalUtils::TryGetResourceID(const std::string& goal) {
    return FirstWordOf(goal, {ResourceAccumulate, ResourceDelta, ResourceTotalEarned, ResourceTotalSpent});
}

std::optional<GoalData> GoalUtils::GetGoalData(const std::string& goal) {
    // These two ids are their own keys. Further down they would be taken for resources, and could
    // at best get a key that ends in "_ACCUMULATED".
    if (goal == "POPULATION_AMOUNT" || goal == "MAX_POPULATION_AMOUNT")
        return GoalData{goal, {}};

    const auto reading = ReadFirst(goal, {ZoneAtLevelBuilt, ZoneAtTierBuilt, ZoneBuilt, ResourceDelta,
                                          ResourceAccumulate, ResourceTotalEarned, ResourceTotalSpent, FeatureAccess});
    if (!reading)
        return std::nullopt;
    switch (reading->form.type) {
    case ZONE_LVL_BUILT:
    case ZONE_TIER_BUILT: return NumberedGoalData(*reading);
    // The whole id serves as the key, without a check that such a zone exists.
    case ZONE_BUILT: return GoalData{goal, {}};
    case FEATURE_ACCESS: return NamedGoalData<eFeatureType>(*reading);
    // The four resource forms end up here, and a subject that eResource does not know gives no
    // data.
    default: return NamedGoalData<eResource>(*reading);
    }
}

std::string GoalUtils::GetGoalDescription(const std::string& goal) {
    const auto data = GetGoalData(goal);
    return data ? FillPattern(GetLocalizedString(data->key), data->parameters) : std::string();
}

std::string GoalUtils::GetLocalizedString(std::string_view key) {
    return Localization::Get(key, "QUESTS");
}

} // namespace Velkaro::Kelm
