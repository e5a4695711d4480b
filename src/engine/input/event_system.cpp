/*
 * Finds what lies under a screen point, keeps the selected object and passes the frame's touches
 * to one input module. Hit tests put interface elements before colliders. `Process` first notes
 * whether a finger is over the interface, then picks the module, switches to it if it is not the
 * active one, and lets it handle the touches and the wheel.
 */
#include "engine/input/event_system.h"

#include "engine/input/input_module.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas_system.h"

namespace Velkaro::Engine {

namespace {

std::vector<SceneObject*> ElementsAt(Vec2 screenPoint) {
    return Runtime::Get<CanvasSystem>().HitTest(screenPoint);
}

// Gives no hits without a main camera. The ray ends at the camera's far plane, and an empty
// culling mask stands for all layers.
std::vector<PointerHit> CollidersAt(Vec2 screenPoint) {
    std::vector<PointerHit> hits;
    if (const Camera* camera = Camera::Main())
        for (const RaycastHit& hit : Physics::RaycastAll(
                 camera->ScreenPointToRay(screenPoint), camera->farClip,
                 camera->cullingMask.empty() ? LayerMask::Everything() : Layers::Mask(camera->cullingMask)))
            hits.push_back({&hit.collider->Owner(), false, hit.point});
    return hits;
}

template <class... Handlers>
bool ReachesAny(SceneObject* object) {
    return (Events::FindHandler<Handlers>(object) || ...);
}

} // namespace

EventSystem::EventSystem() : _plainModule(std::make_unique<InputModule>()) {}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Current() {
    return Runtime::Get<EventSystem>();
}

std::vector<PointerHit> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<PointerHit> hits;
    for (SceneObject* element : ElementsAt(screenPoint))
        hits.push_back({element, true});
    std::ranges::move(CollidersAt(screenPoint), std::back_inserter(hits));
    return hits;
}

PointerHit EventSystem::Raycast(Vec2 screenPoint) const {
    // The front element wins even if it handles no pointer events, so it covers the colliders
    // behind it. A collider without a fitting handler is passed over instead, and the next one
    // gets its chance.
    if (const std::vector<SceneObject*> elements = ElementsAt(screenPoint); !elements.empty())
        return {elements.front(), true};
    for (const PointerHit& hit : CollidersAt(screenPoint))
        if (ReachesAny<IPointerDownHandler, IPointerClickHandler, IPointerEnterHandler, IDragHandler, IDropHandler>(
                hit.object.Get()))
            return hit;
    return {};
}

bool EventSystem::IsOverInterface(Vec2 screenPoint) const {
    return !ElementsAt(screenPoint).empty();
}

bool EventSystem::IsPointerOverInterface() const {
    return _touchOverInterface ? *_touchOverInterface : IsOverInterface(Input::PointerPosition());
}

void EventSystem::SetSelected(SceneObject* object) {
    if (_selected == object)
        return;
    InputEvent event;
    // `_selected` already names the new object while the old one hears `OnDeselect`.
    Events::Send(std::exchange(_selected, object).Get(), &ISelectionHandler::OnDeselect, event);
    Events::Send(_selected.Get(), &ISelectionHandler::OnSelect, event);
}

InputModule& EventSystem::Module() const {
    // Searched from the back, so the module added last wins among those that are supported; empty
    // references are skipped.
    for (const Ref<InputModule>& module : _modules | std::views::reverse)
        if (module && module->IsModuleSupported())
            return *module;
    return *_plainModule;
}

void EventSystem::Process(std::span<const Touch> touches, float wheel) {
    // Cleared each frame, so that without touches the question is answered by a fresh test at the
    // pointer. With several fingers, one over the interface is enough.
    _touchOverInterface.reset();
    if (!touches.empty())
        _touchOverInterface =
            std::ranges::any_of(touches, [this](const Touch& touch) { return IsOverInterface(touch.position); });

    InputModule& module = Module();
    module.UpdateModule();
    if (_active != &module) {
        // Until the new module is ready to take over, the old one stays active, but neither
        // processes this frame.
        if (!module.ShouldActivateModule())
            return;
        if (_active)
            _active->DeactivateModule();
        _active = &module;
        module.ActivateModule();
    }
    module.Process(touches, wheel);
}

} // namespace Velkaro::Engine
