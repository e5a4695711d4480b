/*
 * Supplies the resources module with the city's own parts: the controllers, their capacities and
 * the spreading of changes. The installer binds each part to the module's interface, so the module
 * reaches them without knowing the city. The factory decides which resources exist, the capacity
 * service reads limits from their templates, and the emitter passes each change on to its
 * observers.
 */
#include "city/simulation/resources/resources_services.h"

#include "city/simulation/builders/builders_system.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/resources/resource.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "modules/resources/premium_resource_controller.h"
#include "modules/resources/proto_resource_static_model.h"
#include "modules/resources/resources_module.h"
#include "modules/statistics/statistics.h"

#include <limits>

namespace Velkaro::Kelm {

using Prototype::IResourceObserver;

void ResourcesFactory::Describe(Type<ResourcesFactory>& type) {
    type.Inject<&ResourcesFactory::_container>();
    type.Inject<&ResourcesFactory::_gameStaticModel>();
}

Prototype::ResourceControllers ResourcesFactory::CreateControllers() {
    Prototype::ResourceControllers controllers;
    for (const eResource resource : EnumValues<eResource>()) {
        if (resource == eResource::NONE)
            continue;
        // The game data is looked up by the lower-case name, so `GEMS` needs a row with the id
        // "gems".
        const std::string id = ResourcesUtils::ToId(resource);
        const auto definition = _gameStaticModel->resources.FindAs<Prototype::ProtoResourceStaticModel>(id);
        // A resource without a definition is logged and left out, and the others are still
        // created.
        if (!definition)
            Log::Error("#Resources# No Resource {} found", id);
        else if (definition->Premium())
            controllers.push_back(_container->Create<Prototype::PremiumResourceController>(definition));
        else
            controllers.push_back(_container->Create<Prototype::ResourceController>(definition));
    }
    return controllers;
}

void ResourcesCapacityService::Describe(Type<ResourcesCapacityService>& type) {
    type.Inject<&ResourcesCapacityService::_resourcesSystem>();
    type.Inject<&ResourcesCapacityService::_buildersSystem>();
}

// `resource` has to name one that the resources system holds, since its template is read at once.
double ResourcesCapacityService::GetCapacityForResource(std::string_view resource) const {
    const int maxAmount = _resourcesSystem->Find(resource)->StaticModel().MaxAmount();
    // A maximum of 0 or less stands for no limit. This returns before the extra builders are
    // added, as they would make no difference.
    if (maxAmount <= 0)
        return std::numeric_limits<double>::max();
    const bool isBuilder = ResourcesUtils::ToResource(resource) == eResource::BUILDER;
    // For builders, a maximum of 2 with 1 additional builder gives 3. Other resources keep the
    // template's number.
    return maxAmount + (isBuilder ? _buildersSystem->AdditionalBuilders() : 0);
}

void ResourcesEventsEmitter::Describe(Type<ResourcesEventsEmitter>& type) {
    type.Inject<&ResourcesEventsEmitter::_container>();
}

void ResourcesEventsEmitter::Initialize() {
    // Observers added before this call are dropped, so they have to register after it.
    _observersPerResource.Clear();
    _resourcesObserver = _container->Create<Prototype::ResourcesStatisticsObserver>();
    // The list gets a reference, while the shared pointer in the member owns the observer and
    // keeps it alive.
    AddObserver(_resourcesObserver.get());
}

void ResourcesEventsEmitter::Dispose() {
    // Emptied first, so that the list holds no reference to the statistics observer when that is
    // released.
    _observersPerResource.Clear();
    _resourcesObserver.reset();
}

void ResourcesEventsEmitter::AddObserver(Ref<IResourceObserver> observer) {
    _observersPerResource.Add(std::move(observer));
}

void ResourcesEventsEmitter::RemoveObserver(Ref<IResourceObserver> observer) {
    _observersPerResource.Remove(observer);
}

void ResourcesEventsEmitter::OnResourceChanged(Prototype::IResourceController& resource, double delta) {
    _observersPerResource.Notify(&IResourceObserver::OnResourceChanged, resource, delta);
}

void KelmResourcesModuleInstaller::InstallBindings(Container& container) {
    Prototype::ResourcesModuleInstaller().InstallBindings(container);
    container.Bind<ResourcesEventsEmitter>().As<Prototype::IResourcesEventsEmitter>();
    container.Bind<ResourcesCapacityService>().As<Prototype::IResourcesCapacityService>();
    container.Bind<ResourcesFactory>().As<Prototype::IResourcesFactory>();
}

} // namespace Velkaro::Kelm
