/*
 * Binds the purchase systems into the container and, in a separate task, starts them one after
 * another. The task reaches them through the interfaces bound here, so the installer has to run
 * first.
 */
#include "services/purchases/in_app_startup.h"

#include "engine/reflect/type.h"
#include "services/purchases/in_app_system.h"
#include "services/purchases/in_game_system.h"

namespace Velkaro::Core {

void DIInAppInstaller::Describe(Type<DIInAppInstaller>& type) {
    type.Field<&DIInAppInstaller::_settings>("settings");
    type.Field<&DIInAppInstaller::_inAppSystem>("inAppSystem");
    type.Field<&DIInAppInstaller::_nativeInAppSystem>("nativeInAppSystem");
}

void DIInAppInstaller::InstallBindings(Container& container) {
    // Bound under two types: InAppSystem injects the class, the start-up task the interface, and
    // both get this one instance.
    container.BindInstance(_nativeInAppSystem).As<NativeInAppSystem, INativeInAppSystem>();
    container.BindInstance(_settings);
    container.BindInstance(_inAppSystem).As<IInAppSystem>();
    container.Bind<InGameSystem>().As<IInGameSystem>();
}

void TaskInitNativeInApps::Describe(Type<TaskInitNativeInApps>& type) {
    type.Base<Task>();
    type.Inject<&TaskInitNativeInApps::_nativeInAppSystem>();
    type.Inject<&TaskInitNativeInApps::_inAppSystem>();
    type.Inject<&TaskInitNativeInApps::_inGameSystem>();
}

Routine TaskInitNativeInApps::InitializeAll() {
    co_await _nativeInAppSystem->Initialize();
    _inAppSystem->Initialize();
    _inGameSystem->Initialize();
    // Not reached until the store's online services have answered, as the awaited step waits for
    // them.
    Complete();
}

} // namespace Velkaro::Core
