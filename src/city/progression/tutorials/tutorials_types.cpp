/*
 * Registers the tutorial controller and its eight condition classes with the type registry; a
 * further condition class would need its own entry here.
 */
#include "city/types.h"

#include "city/progression/tutorials/tutorial_conditions.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterTutorialsTypes(TypeRegistry& types) {
    types.Add<KelmTutorialController, InitialTutorialConditions, BerriesTutorialConditions>();
    types.Add<HousingsTutorialConditions, InnovationsTutorialConditions, LevelUpTutorialConditions>();
    types.Add<QuestsTutorialConditions, RankUpTutorialConditions, RegionsTutorialConditions>();
}

} // namespace Velkaro::Kelm
