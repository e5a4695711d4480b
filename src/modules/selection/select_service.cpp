/*
 * Passes a tapped scene object to the game's listener if the name filter allows it. `Lock` and
 * `Unlock` change the filter here and in the input module together, so that the world and the
 * interface follow one rule. Taps come from the current gestures while the service is subscribed,
 * which `Initialize` starts and `Dispose` ends.
 */
#include "modules/selection/select_service.h"

#include "engine/input/event_system.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "modules/camera/camera_service.h"
#include "presentation/ui/filtered_input_module.h"

namespace Velkaro::Prototype {

void SelectService::Describe(Type<SelectService>& type) {
    type.Inject<&SelectService::_listener>();
    type.Inject<&SelectService::_filteredInputModule>();
    type.Inject<&SelectService::_cameraService>();
}

void SelectService::Initialize() {
    // A lock left from an earlier use is dropped before the first tap can arrive.
    Unlock();
    SubscribeToEvents();
}

void SelectService::Lock(const std::string& objectName) {
    _objectNameFilter = objectName;
    _filteredInputModule->clickableObject = objectName;
}

void SelectService::Unlock() {
    _objectNameFilter.clear();
    _filteredInputModule->Unlock();
}

bool SelectService::IsSubscribedToEvents() const {
    return Gestures::Current().simpleTap.Contains({this, &SelectService::OnSimpleTap});
}

void SelectService::SubscribeToEvents() {
    Gestures::Current().simpleTap.AddOnce({this, &SelectService::OnSimpleTap});
}

void SelectService::UnSubscribeToEvents() {
    Gestures::Current().simpleTap.Remove({this, &SelectService::OnSimpleTap});
}

void SelectService::OnSimpleTap(const Gesture& gesture) const {
    // A tap on the interface must not also select what lies behind it in the world.
    if (EventSystem::Current().IsPointerOverInterface())
        return;
    const Ray ray = _cameraService->GetCamera().ScreenPointToRay(gesture.position);
    const auto hit = Physics::Raycast(ray, Physics::Unlimited, Layers::Mask({LAYER_MASK_NAME}));
    // Only the one hit is tested: while locked to "A", a tap that hits "B" selects nothing, even
    // if "A" lies behind it.
    if (hit && (!IsFilterEnabled() || hit->collider->Name() == _objectNameFilter))
        _listener->OnSceneObjectSelected(hit->collider->Owner());
}

void SelectModuleInstaller::InstallBindings(Container& container) {
    container.Bind<SelectService>().As<ISelectService>();
}

} // namespace Velkaro::Prototype
