/*
 * Holds the game's resource controllers and passes observers on to the events emitter.
 * `Initialize` fills the list from the factory; until then lookups find nothing and saves are
 * empty. Loading and saving touch only a `ResourceController`, so other kinds of resource are
 * passed over.
 */
#include "modules/resources/resources_system.h"

#include "engine/reflect/type.h"
#include "engine/text/strings.h"

namespace Velkaro::Prototype {

void ResourcesSystem::Describe(Type<ResourcesSystem>& type) {
    type.Inject<&ResourcesSystem::_eventsEmitter>();
    type.Inject<&ResourcesSystem::_resourcesFactory>();
}

void ResourcesSystem::Initialize() {
    // The emitter comes first, so that it is ready before there is a controller to report through
    // it. `Dispose` goes the other way round.
    _eventsEmitter->Initialize();
    _resources = _resourcesFactory->CreateControllers();
}

void ResourcesSystem::Dispose() {
    _resources.clear();
    _eventsEmitter->Dispose();
}

void ResourcesSystem::AddObserver(Ref<IResourceObserver> observer) {
    _eventsEmitter->AddObserver(std::move(observer));
}

void ResourcesSystem::RemoveObserver(Ref<IResourceObserver> observer) {
    _eventsEmitter->RemoveObserver(std::move(observer));
}

Ref<IResourceController> ResourcesSystem::Find(std::string_view resource) const {
    for (const auto& controller : _resources)
        if (Strings::EqualsIgnoreCase(controller->Resource(), resource))
            return controller.get();
    return nullptr;
}

void ResourcesSystem::LoadPersistentModel(const std::optional<ResourcesSystemPersistentModel>& model) {
    if (!model)
        return;
    // A saved id without a controller is skipped, and a resource that the save lacks keeps the
    // amount it has.
    for (const auto& [id, saved] : model->resources)
        if (const auto ordinary = Find(id).As<ResourceController>())
            ordinary->LoadPersistentModel(saved);
}

ResourcesSystemPersistentModel ResourcesSystem::Save(bool global) const {
    ResourcesSystemPersistentModel model;
    for (const auto& controller : _resources) {
        const auto* ordinary = dynamic_cast<const ResourceController*>(controller.get());
        // The flag splits the ordinary resources, so that each lands in just one of the two saves.
        if (ordinary && ordinary->StaticModel().IsGlobal() == global)
            model.resources[ordinary->Resource()] = ordinary->GeneratePersistentModel();
    }
    return model;
}

} // namespace Velkaro::Prototype
