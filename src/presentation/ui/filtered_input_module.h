#pragma once

#include "engine/input/input_module.h"
#include "engine/scene/installer.h"

#include <optional>

namespace Velkaro::Core {

/// The scene's input module, with a filter by object name: while one is set, everything else on screen is dead.
/// The filter stays until somebody changes it.
class FilteredInputModule final : public InputModule {
public:
    /// Lets nothing through but `clickableWithoutCallbackObjects`.
    void Lock();
    /// Leaves the other names and the callbacks as they are.
    void Unlock();
    /// An empty name blocks, though it does not count as a filter here.
    bool IsFilterEnabled() const { return clickableObject && !clickableObject->empty(); }

    std::optional<std::string> clickableObject;
    std::vector<std::string> clickableWithoutCallbackObjects;
    /// After a click on `clickableObject`, or on anything while there is no filter.
    Action<> onTouchHandled;
    /// After a tap that would have clicked, but for the filter.
    Action<> onTouchUnhandled;

protected:
    bool Admits(const SceneObject& target) const override;
    void Click(SceneObject& target, PointerEvent& event, bool admitted) override;

private:
    /// What the filter said when it was last asked. A button may change the filter between its release and its click.
    mutable bool _admittedWithCallback = false;
};

/// Binds the scene's `FilteredInputModule`.
class DIEventSystemInstaller final : public Installer {
public:
    static void Describe(Type<DIEventSystemInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<FilteredInputModule> _inputModule;
};

} // namespace Velkaro::Core
