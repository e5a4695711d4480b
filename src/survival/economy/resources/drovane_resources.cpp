/*
 * Turns the resources table of the game's static model into one controller per record and binds
 * the services around them. The factory asks the repository for the records and has the container
 * create a controller for each. The capacity service goes the other way, from a resource's name
 * through the resources system to the record its controller holds. Changes reach observers through
 * the emitter, whose list is emptied at Initialize as well as at Dispose, so an observer has to be
 * added after Initialize to be told.
 */
#include "survival/economy/resources/drovane_resources.h"

#include "engine/container/container.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "modules/resources/premium_resource_controller.h"
#include "modules/resources/proto_resource_static_model.h"
#include "modules/resources/resources_module.h"
#include "survival/economy/resources/resources_use_cases.h"
#include "survival/world/root/drovane_game_static_model.h"

#include <limits>

namespace Velkaro::Drovane {

using Prototype::ProtoResourceStaticModel;

void ResourcesRepository::Describe(Type<ResourcesRepository>& type) {
    type.Inject<&ResourcesRepository::_gameStaticModel>();
}

// The cast gives none for a null entry and equally for a record of another type. Neither is
// dropped here: the list keeps the table's length, and CreateControllers is what refuses them.
std::vector<std::shared_ptr<const ProtoResourceStaticModel>> ResourcesRepository::GetResourceStaticModels() const {
    std::vector<std::shared_ptr<const ProtoResourceStaticModel>> records;
    for (const auto& [id, record] : _gameStaticModel->resources)
        records.push_back(std::dynamic_pointer_cast<const ProtoResourceStaticModel>(record));
    return records;
}

std::shared_ptr<const ProtoResourceStaticModel> ResourcesRepository::GetResourceStaticModel(eResource resource) const {
    return _gameStaticModel->resources.FindAs<ProtoResourceStaticModel>(std::string(EnumName(resource)));
}

void ResourcesFactory::Describe(Type<ResourcesFactory>& type) {
    type.Inject<&ResourcesFactory::_resourcesRepository>();
    type.Inject<&ResourcesFactory::_container>();
}

Prototype::ResourceControllers ResourcesFactory::CreateControllers() {
    Prototype::ResourceControllers controllers;
    for (const std::shared_ptr<const ProtoResourceStaticModel>& record :
         _resourcesRepository->GetResourceStaticModels()) {
        // The throw discards the local list, so a caller gets controllers for the whole table or
        // none at all.
        if (!record) {
            Log::Error("#Resources# Invalid resource static model.");
            throw Error("A resource of the survival data has no record");
        }
        if (record->Premium())
            controllers.push_back(_container->Create<Prototype::PremiumResourceController>(record));
        else
            controllers.push_back(_container->Create<Prototype::ResourceController>(record));
    }
    return controllers;
}

void DrovaneResourcesCapacityService::Describe(Type<DrovaneResourcesCapacityService>& type) {
    type.Inject<&DrovaneResourcesCapacityService::_resourcesSystem>();
}

double DrovaneResourcesCapacityService::GetCapacityForResource(std::string_view resource) const {
    const eResource member = ResourcesUtils::ToResource(resource);
    const Ref<Prototype::IResourceController> controller = _resourcesSystem->Find(member);
    // ToResource turns an unknown name into `none`, so a misspelt id ends here too if the system
    // has no controller for `none`. The answer is then no limit rather than 0.
    if (!controller) {
        Log::Error("Unable to find controller for resource {}", EnumName(member));
        return std::numeric_limits<double>::max();
    }
    const int maxAmount = controller->StaticModel().MaxAmount();
    // A maximum of 50 gives 50.0, while 0 and -1 both give the largest double, which a caller can
    // compare with like any other limit.
    return maxAmount <= 0 ? std::numeric_limits<double>::max() : maxAmount;
}

void ResourcesEventsEmitter::OnResourceChanged(Prototype::IResourceController& resource, double delta) {
    _observers.Notify(&Prototype::IResourceObserver::OnResourceChanged, resource, delta);
}

void DrovaneResourcesModuleInstaller::InstallBindings(Container& container) {
    Prototype::ResourcesModuleInstaller().InstallBindings(container);
    container.Bind<ResourcesRepository>().As<IResourcesRepository>();
    container.Bind<ResourcesEventsEmitter>().As<Prototype::IResourcesEventsEmitter>();
    container.Bind<DrovaneResourcesCapacityService>().As<Prototype::IResourcesCapacityService>();
    container.Bind<ResourcesFactory>().As<Prototype::IResourcesFactory>();
    container.Bind<XpResourcesUseCases>().As<IXpResourcesUseCases>();
    container.Bind<DrovaneResourcesUseCases>().As<IDrovaneResourcesUseCases>();
}

} // namespace Velkaro::Drovane
