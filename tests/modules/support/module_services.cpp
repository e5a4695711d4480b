/*
 * Supplies what the module tests share: an economy built from JSON and an engine with the module
 * types registered. One TestEconomy object acts as factory, capacity service and event emitter, so
 * the changes a test reads are those the resources system reported.
 */
#include "tests/modules/support/module_services.h"

#include "engine/reflect/type.h"
#include "engine/window/screen.h"
#include "modules/resources/premium_resource_controller.h"
#include "modules/resources/resources_module.h"
#include "modules/types.h"

namespace Velkaro::Testing {

void TestEconomy::Install(Container& container, std::string_view definitions) {
    Prototype::ResourcesModuleInstaller().InstallBindings(container);
    container.BindInstance(std::make_shared<TestEconomy>(container, definitions))
        .As<Prototype::IResourcesFactory, Prototype::IResourcesCapacityService, Prototype::IResourcesEventsEmitter>();
}

TestEconomy::TestEconomy(Container& container, std::string_view definitions) : _container(container) {
    Populate(_definitions, Json::Parse(definitions));
}

Prototype::ResourceControllers TestEconomy::CreateControllers() {
    Prototype::ResourceControllers controllers;
    for (const auto& definition : _definitions) {
        if (definition->premium)
            controllers.push_back(_container.Create<Prototype::PremiumResourceController>(definition));
        else
            controllers.push_back(_container.Create<Prototype::ResourceController>(definition));
    }
    return controllers;
}

double TestEconomy::GetCapacityForResource(std::string_view resource) const {
    // The system is looked up at the time of the call because it gets its controllers from this
    // same object. A maximum of 0 or less means no limit.
    const int limit = _container.Resolve<Prototype::IResourcesSystem>().Find(resource)->StaticModel().MaxAmount();
    return limit > 0 ? limit : std::numeric_limits<double>::max();
}

void TestEconomy::OnResourceChanged(Prototype::IResourceController& resource, double delta) {
    // The plus flag prints a sign for gains and zero too: "food +50", "food +0", "food -50". The
    // line is written before observers run, so changes they cause come after it.
    changes.push_back(fmt::format("{} {:+}", resource.Resource(), delta));
    _observers.Notify(&Prototype::IResourceObserver::OnResourceChanged, resource, delta);
}

ModulesEngine::ModulesEngine(Registration more) : KernelEngine({Prototype::RegisterModulesTypes, more}) {
    // Touch positions in the tests are pixels of this portrait screen.
    Screen::SetSize({1080, 1920});
    GetContainer().Bind<Core::TxtEventService>().As<Core::ITxtEventService>();
    Resolve<Core::ITxtEventService>().AddListener(scriptEvents);
}

} // namespace Velkaro::Testing
