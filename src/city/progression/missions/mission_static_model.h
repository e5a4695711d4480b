#pragma once

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"

namespace Velkaro::Kelm {

enum class eAttributeModifierType;

/// A crisis has a time limit, and running out of it ends the game.
VELKARO_ENUM(eMissionType, PETITION, CRISIS);
VELKARO_ENUM(eOperator, LESS, LESS_OR_EQUAL, EQUAL, NOT_EQUAL, GREATER, GREATER_OR_EQUAL);

struct MissionGoalStaticModel {
    std::string id;
    std::string scope;
    int value = 0;
};

/// A comparison that a statistic has to pass before its mission is offered.
struct MissionRequirementStaticModel {
    std::string id;
    eOperator comparison = eOperator::LESS;
    int value = 0;
};

/// A row of the table "missions". The data comes as parallel arrays, which are paired up once it is read.
struct MissionStaticModel {
    static void Describe(Type<MissionStaticModel>& type);

    /// Amounts by resource id.
    using RewardMap = OrderedMap<std::string, int>;

    /// None unless `type` is an exact name.
    std::optional<eMissionType> GetType() const { return ParseEnum<eMissionType>(type); }
    const OrderedMap<std::string, MissionGoalStaticModel>& Goals() const { return _goals; }
    const OrderedMap<std::string, MissionRequirementStaticModel>& Requirements() const { return _requirements; }
    const RewardMap& Rewards() const { return _rewards; }

    std::string id;
    /// Seconds; 0 or less for no limit.
    int duration = 0;
    std::string type;
    std::vector<std::string> requirements;
    std::vector<std::string> requirements_operators;
    std::vector<int> requirements_values;
    std::vector<std::string> goals;
    std::vector<std::string> goals_scope;
    std::vector<int> goals_values;
    std::vector<std::string> rewards;
    std::vector<int> rewards_amounts;
    std::vector<std::string> effects;
    std::vector<float> effectValues;
    /// The key of its story in the sheet "MISSIONS".
    std::string localization;

private:
    void PairArrays();

    OrderedMap<std::string, MissionGoalStaticModel> _goals;
    OrderedMap<std::string, MissionRequirementStaticModel> _requirements;
    RewardMap _rewards;
};

/// A row of the table "missionEffects".
struct MissionEffectStaticModel {
    static void Describe(Type<MissionEffectStaticModel>& type);

    std::string id;
    /// "ZONE", "RESOURCE" or "DELTA".
    std::string affectedType;
    /// A zone's template id for "ZONE", else a resource id.
    std::string affectedElement;
    eAttributeModifierType applicationMode{};
};

} // namespace Velkaro::Kelm
