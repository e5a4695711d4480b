#pragma once

#include "engine/core/observable.h"

#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Core {

/// The template of a character.
struct CharacterStaticModel {
    static void Describe(Type<CharacterStaticModel>& type);

    std::string id;
    std::string name;
    std::string view;
    int rarity = 0;
    int max_level = 0;
    std::vector<std::string> evolution_items;
    std::vector<int> evolution_quantity;
    std::optional<std::vector<std::string>> evolution_resources;
    std::vector<int> evolution_amounts;
    std::string evolution_target;
    std::vector<int> experience_required;
    /// A leveling id, as is `hp_curve`.
    std::string exp_curve;
    /// The least and the most hit points.
    std::vector<int> hp;
    std::string hp_curve;

    /// Ten empty entries when the game data names none.
    std::vector<std::string> EvolutionResources() const;
};

/// How a value grows from its least (0) to its most (1) over a character's levels.
struct LevelingStaticModel {
    static void Describe(Type<LevelingStaticModel>& type);

    std::string id;
    std::vector<float> curve;
};

/// One character of the player.
struct CharacterDynamicModel {
    static void Describe(Type<CharacterDynamicModel>& type);

    std::string id;
    std::string templateId;
    Observable<int> level;
    Observable<int> xp;
    int fragments = 0;
    int current_health = 0;
    std::vector<std::string> equipped_items;
    std::vector<std::string> inventories;
};

/// What one player owns, by id.
struct PlayerDynamicModel {
    static void Describe(Type<PlayerDynamicModel>& type);

    std::vector<std::string> ownedCharactersId;
    std::vector<std::string> ownedItemsId;
    std::vector<std::string> ownedBuildingsId;
};

} // namespace Velkaro::Core
