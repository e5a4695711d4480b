#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"
#include "systems/store/store_systems.h"

namespace Velkaro::Core {

class InAppSystem;
class NativeInAppSystemStore;

class DIInAppInstaller : public Installer {
public:
    static void Describe(Type<DIInAppInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<InAppSettings> _settings;
    Ref<InAppSystem> _inAppSystem;
    Ref<NativeInAppSystemStore> _nativeInAppSystem;
};

/// Follows the log-in, as the store may deliver a purchase at once. It does not wait for the store's products.
class TaskInitNativeInApps : public Task {
public:
    static void Describe(Type<TaskInitNativeInApps>& type);

private:
    void DoStart() override { StartRoutine(InitializeAll()); }
    Routine InitializeAll();

    Injected<INativeInAppSystem> _nativeInAppSystem;
    Injected<IInAppSystem> _inAppSystem;
    Injected<IInGameSystem> _inGameSystem;
};

} // namespace Velkaro::Core
