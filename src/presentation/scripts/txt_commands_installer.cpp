/*
 * Binds what scripts run on: the engine, the target and event services, a command class for each
 * keyword, and two adapters that carry the script ports over to the screen pointer and the input
 * module. The adapters inject `IScreenPointerService` and `FilteredInputModule`, which are not
 * bound here and have to come from another binding. The camera port is not bound here either; the
 * click and filter commands take it as optional.
 */
#include "presentation/scripts/txt_commands_installer.h"

#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "presentation/pointers/screen_pointer_service.h"
#include "presentation/scripts/targetable.h"
#include "presentation/scripts/touch_commands.h"
#include "presentation/scripts/txt_command_engine.h"
#include "presentation/scripts/txt_command_ports.h"
#include "presentation/scripts/wait_commands.h"
#include "presentation/scripts/world_commands.h"
#include "presentation/ui/filtered_input_module.h"

namespace Velkaro::Core {

namespace {

class TxtCommandPointerService final : public ITxtCommandPointerService {
public:
    static void Describe(Type<TxtCommandPointerService>& type) {
        type.Inject<&TxtCommandPointerService::_screenPointer>();
    }

    void PointToInterface(Transform& target, Vec2 offset, int type, Action<> onShown) override {
        // Type 0 passes false, for the moving hand, and 1 or 2 passes true, for the still one.
        _screenPointer->ShowScreenPointer(&OwnerOf(target), offset, type != 0, std::move(onShown));
    }
    void PointToWorld(Transform& target, Vec3 offset, int type, Action<> onShown) override {
        // World and interface targets share one path, which takes a `Vec2`, so the z of the offset
        // is not used.
        PointToInterface(target, offset, type, std::move(onShown));
    }
    void FollowWorldObject(SceneObject& worldObject, Vec3 offset, Action<> onShown) override {
        // Passes the same flag as type 0, so a followed object gets the moving hand.
        _screenPointer->ShowScreenPointer(&worldObject, offset, false, std::move(onShown));
    }
    void HidePointers(Action<> onHidden) override { _screenPointer->HideScreenPointer(std::move(onHidden)); }

private:
    Injected<IScreenPointerService> _screenPointer;
};

class InterfaceSelectService final : public ITxtCommandsSelectService {
public:
    static void Describe(Type<InterfaceSelectService>& type) { type.Inject<&InterfaceSelectService::_inputModule>(); }

    // There is one name at a time and locks do not nest: a second `Lock` replaces the first, and
    // no earlier name comes back.
    void Lock(const std::string& name) override { _inputModule->clickableObject = name; }
    void UnLock() override { _inputModule->Unlock(); }

private:
    Injected<FilteredInputModule> _inputModule;
};

} // namespace

void TxtCommandsModuleInstaller::Describe(Type<TxtCommandsModuleInstaller>& type) {
    type.Field<&TxtCommandsModuleInstaller::_txtCommandEngine>("txtCommandEngine");
}

void TxtCommandsModuleInstaller::InstallBindings(Container& container) {
    // The engine is the component set in the scene's field, not a new object.
    container.BindInstance(_txtCommandEngine).As<ITxtCommandEngine>();
    container.Bind<TargetableService>().As<ITargetableService>();
    TxtEventServiceInstaller().InstallBindings(container);

    // The keywords must be in upper case, because `TextProcessor` converts a line's first token
    // before it asks the container. A keyword without a binding is logged and its line skipped.
    BindTxtCommand<TxtCommandCamera>(container, "CAMERA");
    BindTxtCommand<TxtCommandWait>(container, "WAIT");
    BindTxtCommand<TxtCommandWaitEvent>(container, "WAIT_EVENT");
    BindTxtCommand<TxtCommandParticle>(container, "PARTICLE");
    BindTxtCommand<TxtCommandClick>(container, "CLICK");
    BindTxtCommand<TxtCommandFilterInput>(container, "FILTER");
    BindTxtCommand<TxtCommandFilterInputByComponent>(container, "FILTER_FINDABLE");
    BindTxtCommand<TxtCommandPoint>(container, "POINT");
    BindTxtCommand<TxtCommandWaitMultipleEvents>(container, "WAIT_MULTI_EVENT");
    BindTxtCommand<TxtCommandScroll>(container, "SCROLL");
    BindTxtCommand<TxtCommandReleaseButton>(container, "RELEASE_BUTTON");

    container.Bind<TxtCommandPointerService>().As<ITxtCommandPointerService>();
    container.Bind<InterfaceSelectService>().As<ITxtCommandsSelectService>();
}

// Kept apart from the commands, so the event service can also be installed without them.
void TxtEventServiceInstaller::InstallBindings(Container& container) {
    container.Bind<TxtEventService>().As<ITxtEventService>();
}

} // namespace Velkaro::Core
