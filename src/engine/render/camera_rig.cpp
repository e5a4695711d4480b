/*
 * Moves a follower towards its target in each late update, and keeps the ordered overlay cameras
 * of a stack. `Snap` and the late update aim at the same sum of target and offset, and `CatchUp`
 * decides how much of the way an update covers. A stack drops dead handles whenever its list is
 * read, and is registered with the render world from enable to disable.
 */
#include "engine/render/camera_rig.h"

#include "engine/core/error.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace Velkaro::Engine {

namespace {

/// The share of the way that a damped follower covers in a step: 95 % of it in `damping` seconds.
float CatchUp(float damping, float seconds) {
    // With a damping of 0.5, one step of 0.5 s covers 1 - e^-3, about 0.95. Two steps of 0.25 s
    // leave e^-1.5 twice over, which is the same rest, so the frame rate hardly matters for a
    // still target. Zero or less never reaches the division.
    return damping > 0 ? 1 - std::exp(-3 * seconds / damping) : 1;
}

} // namespace

void FollowCamera::Describe(Type<FollowCamera>& type) {
    type.Field<&FollowCamera::target>("target");
    type.Field<&FollowCamera::offset>("offset");
    type.Field<&FollowCamera::damping>("damping");
    type.Operation<&FollowCamera::Snap>("Snap");
}

void FollowCamera::Snap() {
    if (target)
        GetTransform().SetPosition(target->Position() + offset);
}

void FollowCamera::OnLateUpdate() {
    if (!target)
        return;
    Transform& transform = GetTransform();
    const Vec3 wanted = target->Position() + offset;
    transform.SetPosition(LerpUnclamped(transform.Position(), wanted, CatchUp(damping, Time::Delta())));
}

void CameraStack::Describe(Type<CameraStack>& type) {
    type.Field<&CameraStack::_overlays>("overlays");
}

Camera* CameraStack::Base() const {
    return GetComponent<Camera>();
}

const std::vector<Ref<Camera>>& CameraStack::Overlays() const {
    std::erase(_overlays, nullptr);
    return _overlays;
}

void CameraStack::Insert(std::size_t index, Camera& overlay) {
    // Counted after dead handles are gone, so the index refers to living overlays and one equal to
    // the count appends.
    const std::size_t count = Overlays().size();
    if (index > count)
        throw Error("The camera stack of {} has {} overlays, so {} cannot go in at {}", Owner().Path(), count,
                    overlay.Owner().Path(), index);
    if (&overlay == Base())
        throw Error("The camera of {} is the base of its own stack, not an overlay", Owner().Path());
    if (Contains(overlay))
        throw Error("The camera stack of {} holds {} already", Owner().Path(), overlay.Owner().Path());
    _overlays.insert(_overlays.begin() + static_cast<std::ptrdiff_t>(index), &overlay);
}

void CameraStack::Remove(Camera& overlay) {
    std::erase(_overlays, &overlay);
}

bool CameraStack::Contains(const Camera& overlay) const {
    return std::ranges::any_of(Overlays(), [&](const Ref<Camera>& camera) { return camera.Get() == &overlay; });
}

void CameraStack::OnEnable() {
    RenderWorld::Current().cameraStacks.push_back(this);
}

void CameraStack::OnDisable() {
    std::erase(RenderWorld::Current().cameraStacks, this);
}

} // namespace Velkaro::Engine
