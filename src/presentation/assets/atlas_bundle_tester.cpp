/*
 * Drives the asset providers from a scene: a timer requests a template and copies it, and two keys
 * trigger the two ways of releasing it. The list of copy names links the timer to the second key.
 */
#include "presentation/assets/atlas_bundle_tester.h"

#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "kernel/bus/message_bus.h"
#include "presentation/assets/asset_providers.h"

namespace Velkaro::Core {

void AtlasBundleTester::Describe(Type<AtlasBundleTester>& type) {
    type.Inject<&AtlasBundleTester::_assetProvider>();
    type.Inject<&AtlasBundleTester::_bus>();
    type.Field<&AtlasBundleTester::_maxTime>("maxTime");
    type.Field<&AtlasBundleTester::_parent>("parent");
    type.Field<&AtlasBundleTester::_asset>("asset");
}

void AtlasBundleTester::OnUpdate() {
    _time += Time::Delta();
    // The timer restarts from 0 and drops the excess: with a limit of 5, a frame that ends at 5.02
    // does not carry 0.02 over.
    if (_time > _maxTime) {
        _time = 0;
        const Ref<SceneObject> original =
            _assetProvider->ProvideResourceByName<SceneObject>(EnumName(_asset), false, CleanType::ON_EXIT_SCENE);
        _copyNames.push_back(Instantiate(*original, _parent.Get()).Name());
    }
    if (Input::WasKeyPressed(Key::Digit1))
        _bus->Notify(ExitSceneEvent());
    if (Input::WasKeyPressed(Key::Digit2) && !_copyNames.empty()) {
        // The copy's own name will do, since the bundle provider strips the copy marker.
        _assetProvider->UnloadResource(_copyNames.back());
        _copyNames.pop_back();
    }
}

} // namespace Velkaro::Core
