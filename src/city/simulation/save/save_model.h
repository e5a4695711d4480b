#pragma once

#include "city/progression/innovations/innovations_system.h"
#include "city/progression/quests/local_quests_save_model.h"
#include "city/simulation/builders/builders_system.h"
#include "city/simulation/maps/maps_system.h"
#include "city/simulation/prosperity/prosperity_system.h"
#include "presentation/tutorials/tutorial_progress.h"
#include "server/save/save_service.h"

namespace Velkaro::Kelm {

/// The whole saved city. A new one holds an empty record for each module; a save may hold null in its place, but for
/// the maps: without them it would load as a new city.
struct KelmSavePersistentModel : Core::GamePersistentModelBase {
    static void Describe(Type<KelmSavePersistentModel>& type);
    bool IsWhole() const override { return maps.has_value(); }

    std::optional<std::string> gameVersion;
    std::optional<MapsPersistentModel> maps{std::in_place};
    std::optional<ProsperityPersistentModel> prosperity{std::in_place};
    std::optional<Prototype::ResourcesSystemPersistentModel> globalResources{std::in_place};
    std::optional<InnovationsPersistentModel> innovations{std::in_place};
    std::optional<Prototype::StatisticsPersistentModel> globalStatistics{std::in_place};
    std::optional<BuildersSystemPersistentModel> builders{std::in_place};
    std::optional<LocalQuestsSystemSaveModel> localQuests{std::in_place};
    std::optional<Core::TutorialsPersistentData> tutorials{std::in_place};
};

} // namespace Velkaro::Kelm
