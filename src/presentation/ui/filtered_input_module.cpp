/*
 * Decides by object name which clicks get through, and tells listeners what became of them. Admits
 * leaves its finding in a member that Click reads, so it has to be asked about a target before
 * that target is clicked.
 */
#include "presentation/ui/filtered_input_module.h"

#include "engine/reflect/type.h"
#include "presentation/ui/input_constants.h"

namespace Velkaro::Core {

void FilteredInputModule::Lock() {
    clickableObject = InputConstants::LOCK_ALL_FILTER;
}

void FilteredInputModule::Unlock() {
    clickableObject = InputConstants::NO_FILTER;
}

bool FilteredInputModule::Admits(const SceneObject& target) const {
    _admittedWithCallback = !clickableObject || *clickableObject == target.Name();
    return _admittedWithCallback || std::ranges::count(clickableWithoutCallbackObjects, target.Name()) > 0;
}

void FilteredInputModule::Click(SceneObject& target, PointerEvent& event, bool admitted) {
    // Copied before the base class handles the click, because a further call of Admits during it
    // would overwrite the member.
    const bool withCallback = _admittedWithCallback;
    InputModule::Click(target, event, admitted);
    // A target admitted only through clickableWithoutCallbackObjects raises neither action.
    if (!admitted)
        onTouchUnhandled();
    else if (withCallback)
        onTouchHandled();
}

void DIEventSystemInstaller::Describe(Type<DIEventSystemInstaller>& type) {
    type.Field<&DIEventSystemInstaller::_inputModule>("inputModule");
}

void DIEventSystemInstaller::InstallBindings(Container& container) {
    container.BindInstance(_inputModule);
}

} // namespace Velkaro::Core
