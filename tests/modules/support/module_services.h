#pragma once

#include "modules/resources/proto_resource_static_model.h"
#include "modules/resources/resources_system.h"
#include "presentation/scripts/txt_event_service.h"
#include "tests/kernel/support/kernel_engine.h"

namespace Velkaro::Testing {

/// Notes the events that scripts would hear.
struct ScriptEvents : Object, Core::ITxtEventReceiver {
    void OnEvent(std::string_view eventName) override { heard.emplace_back(eventName); }

    std::vector<std::string> heard;
};

/// A game's side of the resources module, made from a JSON array of definitions. It notes every change.
class TestEconomy : public Object,
                    public Prototype::IResourcesFactory,
                    public Prototype::IResourcesCapacityService,
                    public Prototype::IResourcesEventsEmitter {
public:
    /// Binds itself and the module.
    static void Install(Container& container, std::string_view definitions);

    TestEconomy(Container& container, std::string_view definitions);

    Prototype::ResourceControllers CreateControllers() override;
    double GetCapacityForResource(std::string_view resource) const override;

    void Initialize() override {}
    void Dispose() override { _observers.Clear(); }
    void AddObserver(Ref<Prototype::IResourceObserver> observer) override { _observers.Add(observer); }
    void RemoveObserver(Ref<Prototype::IResourceObserver> observer) override { _observers.Remove(observer); }
    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

    /// "money +5".
    std::vector<std::string> changes;

private:
    Container& _container;
    std::vector<std::shared_ptr<Prototype::ProtoResourceStaticModel>> _definitions;
    ObserverList<Prototype::IResourceObserver> _observers;
};

/// An engine that knows the modules' classes, with a screen of the design's size, so that a canvas unit is a pixel.
class ModulesEngine : public KernelEngine {
public:
    explicit ModulesEngine(Registration more = [](TypeRegistry&) {});

    ScriptEvents scriptEvents;
};

} // namespace Velkaro::Testing
