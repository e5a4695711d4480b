#pragma once

// Holds a `Describe`, so include it from source files only.

#include "engine/reflect/type.h"
#include "engine/scene/installer.h"
#include "server/calls/call_factory.h"
#include "server/save/save_service_base.h"

namespace Velkaro::Core {

/// The save service of a game whose saved model is `T`.
template <std::derived_from<GamePersistentModelBase> T>
class SaveService : public SaveServiceBase {
public:
    static void Describe(Type<SaveService>& type) {
        type.template Base<SaveServiceBase>();
        type.template Inject<&SaveService::_persistentModelGenerator>();
    }

    /// The serializer sees the model as its base, and finds the table of `T` only once that has been made.
    SaveService() { TypeOf<T>(); }

private:
    Model GenerateModel() override { return _persistentModelGenerator->GeneratePersistentModel(); }
    Model CreateNewModel() override { return _persistentModelGenerator->CreateNewPersistentModel(); }
    Model CreateBlankModel() const override { return std::make_shared<T>(); }

    Injected<IPersistentModelGeneratorService<T>> _persistentModelGenerator;
};

/// Run by a game's save installer, which binds `SaveSettings`, `IPersistentModelGeneratorService<T>` and
/// `ILoadService`.
template <class T>
class SaveCoreInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<SaveService<T>>().template As<ISaveService, ISaveEventListener>();
        container.Bind<SaveRemoteServiceCore>().As<ISaveRemoteService>();
        container.Bind<SaveTimeReaderCore>().As<ISaveTimeReader>();
        container.Bind<GameSaveSerializerService>();
        container.Bind<SaveCoreAdapter>();
        BindCalls<CallSaveData, CallLoadData>(container);
    }
};

} // namespace Velkaro::Core
