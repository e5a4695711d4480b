/*
 * Prices a skipped wait, lets a developer change a resource by its name, and binds the module's
 * services.
 */
#include "modules/resources/resources_module.h"

#include "engine/reflect/type.h"
#include "modules/globals/globals.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Prototype {

void ResourcesUseCases::Describe(Type<ResourcesUseCases>& type) {
    type.Inject<&ResourcesUseCases::_globalsSystem>();
}

double ResourcesUseCases::TimeToGemsCost(float seconds) const {
    // The first branch makes a wait of 0 count as one minute, where rounding up would give 0. 60
    // seconds are 1 minute and 61 are 2, so at a rate of 3 they cost 3 and 6.
    const int minutes = seconds < 60 ? 1 : CeilToInt(seconds / 60);
    return _globalsSystem->GetFloat("GEMS_PER_MINUTE") * static_cast<float>(minutes);
}

void ResourcesHacks::Describe(Type<ResourcesHacks>& type) {
    type.Inject<&ResourcesHacks::_resourcesSystem>();
    type.Field<&ResourcesHacks::amount>("amount");
    type.Field<&ResourcesHacks::resource>("resource");
    type.Operation<&ResourcesHacks::AddResource>("AddResource");
    type.Operation<&ResourcesHacks::SpendResource>("SpendResource");
}

void ResourcesHacks::AddResource() {
    // `Find` ignores letter case, so "MONEY" matches a controller that reports "money". For an
    // unknown name nothing happens.
    if (const auto controller = _resourcesSystem->Find(resource))
        controller->Add(amount);
}

void ResourcesHacks::SpendResource() {
    if (const auto controller = _resourcesSystem->Find(resource))
        controller->Spend(amount);
}

void ResourcesModuleInstaller::InstallBindings(Container& container) {
    container.Bind<ResourcesSystem>().As<IResourcesSystem>();
    container.Bind<ResourcesUseCases>();
}

} // namespace Velkaro::Prototype
