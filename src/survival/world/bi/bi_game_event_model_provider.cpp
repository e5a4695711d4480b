/*
 * Answers analytics questions from the live level, user and resource systems, and installs that
 * provider through a start-up task. Values are read at each call, so nothing here has to be
 * refreshed when the player advances.
 */
#include "survival/world/bi/bi_game_event_model_provider.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "model/user_model.h"
#include "modules/resources/resources_system.h"
#include "survival/economy/resources/resource_type.h"
#include "survival/world/levels/levels_ports.h"

#include <fmt/format.h>

namespace Velkaro::Drovane {

void DrovaneBiGameEventModelProvider::Describe(Type<DrovaneBiGameEventModelProvider>& type) {
    type.Inject<&DrovaneBiGameEventModelProvider::_player>();
    type.InjectOptional<&DrovaneBiGameEventModelProvider::_resourcesSystem>();
    type.Inject<&DrovaneBiGameEventModelProvider::_levelsSystem>();
}

std::string DrovaneBiGameEventModelProvider::GetCurrentGoal() const {
    // Pads to four digits but does not cut: level 7 gives "LEVEL_0007", level 12345 gives
    // "LEVEL_12345".
    return fmt::format("LEVEL_{:04}", _levelsSystem->CurrentLevel());
}

std::vector<std::string> DrovaneBiGameEventModelProvider::GetPlayerTags() const {
    return {_player->player_tag_1()};
}

OrderedMap<std::string, double> DrovaneBiGameEventModelProvider::GetCurrentResources() const {
    OrderedMap<std::string, double> resources;
    if (!_resourcesSystem || _resourcesSystem->Resources().empty())
        return resources;
    // A resource without a controller is left out, not reported as 0. The key is the controller's
    // own name for the resource.
    for (const eResource resource : {eResource::money, eResource::lives, eResource::xp})
        if (const Ref<Prototype::IResourceController> controller = _resourcesSystem->Find(resource))
            resources[controller->Resource()] = controller->Amount();
    return resources;
}

void TaskSetDrovaneBiGameEventDataProvider::Describe(Type<TaskSetDrovaneBiGameEventDataProvider>& type) {
    type.Base<Task>();
    type.Inject<&TaskSetDrovaneBiGameEventDataProvider::_biGameEventSystem>();
    type.Inject<&TaskSetDrovaneBiGameEventDataProvider::_container>();
}

void TaskSetDrovaneBiGameEventDataProvider::DoStart() {
    _provider = _container->Create<DrovaneBiGameEventModelProvider>();
    // The system receives a bare pointer, so the task keeps the provider in a member; a local
    // owner would let go of it when this method returns.
    _biGameEventSystem->SetDataProvider(_provider.get());
    Complete();
}

} // namespace Velkaro::Drovane
