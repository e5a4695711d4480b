/*
 * Registers the fields of the character, leveling and player records with the reflection layer,
 * each under the name it goes by in data. The strings stand apart from the C++ members, so
 * renaming a member leaves the data format as it is, while changing a string alters it. The one
 * accessor here fills in a list that the data left out.
 */
#include "model/records/character_records.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void CharacterStaticModel::Describe(Type<CharacterStaticModel>& type) {
    type.Field<&CharacterStaticModel::id>("id");
    type.Field<&CharacterStaticModel::name>("name");
    type.Field<&CharacterStaticModel::view>("view");
    type.Field<&CharacterStaticModel::rarity>("rarity");
    type.Field<&CharacterStaticModel::max_level>("max_level");
    type.Field<&CharacterStaticModel::evolution_items>("evolution_items");
    type.Field<&CharacterStaticModel::evolution_quantity>("evolution_quantity");
    // The member is optional, which keeps a list that was never sent apart from one sent empty;
    // EvolutionResources() depends on that difference.
    type.Field<&CharacterStaticModel::evolution_resources>("evolution_resources");
    type.Field<&CharacterStaticModel::evolution_amounts>("evolution_amounts");
    type.Field<&CharacterStaticModel::evolution_target>("evolution_target");
    type.Field<&CharacterStaticModel::experience_required>("experience_required");
    type.Field<&CharacterStaticModel::exp_curve>("exp_curve");
    type.Field<&CharacterStaticModel::hp>("hp");
    type.Field<&CharacterStaticModel::hp_curve>("hp_curve");
}

void LevelingStaticModel::Describe(Type<LevelingStaticModel>& type) {
    type.Field<&LevelingStaticModel::id>("id");
    // The points run from 0 to 1, as shares of a range and not as amounts.
    type.Field<&LevelingStaticModel::curve>("curve");
}

void CharacterDynamicModel::Describe(Type<CharacterDynamicModel>& type) {
    type.Field<&CharacterDynamicModel::id>("id");
    type.Field<&CharacterDynamicModel::templateId>("templateId");
    // Level and xp are observables, unlike the plain fields around them, so other code can follow
    // their changes.
    type.Field<&CharacterDynamicModel::level>("level");
    type.Field<&CharacterDynamicModel::xp>("xp");
    type.Field<&CharacterDynamicModel::fragments>("fragments");
    type.Field<&CharacterDynamicModel::current_health>("current_health");
    type.Field<&CharacterDynamicModel::equipped_items>("equipped_items");
    type.Field<&CharacterDynamicModel::inventories>("inventories");
}

void PlayerDynamicModel::Describe(Type<PlayerDynamicModel>& type) {
    type.Field<&PlayerDynamicModel::ownedCharactersId>("ownedCharactersId");
    type.Field<&PlayerDynamicModel::ownedItemsId>("ownedItemsId");
    type.Field<&PlayerDynamicModel::ownedBuildingsId>("ownedBuildingsId");
}

// Returns a copy, so changing the result leaves the template untouched.
std::vector<std::string> CharacterStaticModel::EvolutionResources() const {
    // Only a missing list is replaced by ten empty strings. A list that was sent comes back at its
    // own length: three entries stay three, and an empty one stays empty, so check the size before
    // indexing.
    return evolution_resources.value_or(std::vector<std::string>(10));
}

} // namespace Velkaro::Core
