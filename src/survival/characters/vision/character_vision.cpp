/*
 * Keeps a list of the objects in sight and reports the changes. Each refresh asks physics for
 * colliders around the pivot, filters them by IsOnVisionRange, and compares the result with the
 * previous list. Objects no longer seen are removed first, then new ones are added, each with its
 * event, and the list is sorted by distance. The hit, new and lost buffers are members reused from
 * one refresh to the next. Refreshes come from the timer in OnUpdate or from a direct call.
 */
#include "survival/characters/vision/character_vision.h"

#include "engine/core/small_sort.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace Velkaro::Drovane {
namespace {

/// Zero for a vector not longer than 1e-5.
Vec2 Direction(Vec2 vector) {
    const float length = glm::length(vector);
    // The threshold avoids dividing by zero; callers then get a zero direction, whose dot product
    // with anything is 0.
    return length > 0.00001f ? vector / length : Vec2(0);
}

} // namespace

void CharacterVision::Describe(Type<CharacterVision>& type) {
    type.Field<&CharacterVision::Range>("Range");
    type.Field<&CharacterVision::Angle>("Angle");
    type.Field<&CharacterVision::CloseRange>("CloseRange");
    type.Field<&CharacterVision::LimitToRendererObjects>("LimitToRendererObjects");
    type.Field<&CharacterVision::AutoRefresh>("AutoRefresh");
    type.Field<&CharacterVision::MinRefreshDelay>("MinRefreshDelay");
    type.Field<&CharacterVision::MaxRefreshDelay>("MaxRefreshDelay");
    type.Field<&CharacterVision::layerMask>("layerMask");
    type.Field<&CharacterVision::obstaclesLayerMask>("obstaclesLayerMask");
    type.Field<&CharacterVision::_useCustomPivot>("useCustomPivot");
    type.Field<&CharacterVision::_customPivot>("customPivot");
    type.Field<&CharacterVision::_hasVisual>("hasVisual");
    type.Field<&CharacterVision::_display>("display");
    type.Field<&CharacterVision::_scaleFactor>("scaleFactor");
    type.Field<&CharacterVision::_onObjectEntersVision>("onObjectEntersVision");
    type.Field<&CharacterVision::_onObjectLeavesVision>("onObjectLeavesVision");
}

Transform& CharacterVision::Pivot() const {
    return _useCustomPivot && _customPivot ? *_customPivot : GetTransform();
}

void CharacterVision::OnEnable() {
    _objectsInVision.clear();
    _objectsInVision.reserve(MAX_HITS);
    _newObjectsCache.clear();
    _newObjectsCache.reserve(MAX_HITS);
    _lostObjectsCache.clear();
    _lostObjectsCache.reserve(MAX_HITS);
    _timeSinceLastRefresh = 0;
    // Both ends included.
    _refreshDelay = MinRefreshDelay + (MaxRefreshDelay - MinRefreshDelay) * static_cast<float>(Random().NextDouble());
    // The main camera is taken once per enabling; a later change of camera is not noticed until
    // the next one.
    _gameplayCamera = Camera::Main();
}

void CharacterVision::OnUpdate() {
    if (!AutoRefresh)
        return;
    _timeSinceLastRefresh += Time::Delta();
    if (_timeSinceLastRefresh > _refreshDelay)
        Refresh();
}

bool CharacterVision::Holds(const Engine::SceneObject& object) const {
    return std::ranges::any_of(_objectsInVision,
                               [&object](const Ref<Engine::SceneObject>& each) { return each.Get() == &object; });
}

void CharacterVision::Refresh() {
    // Everything seen so far counts as lost until the query finds it again. With A and B in the
    // list and hits on B and C, A stays in the lost list and C becomes new: A leaves, C enters,
    // and B causes no event.
    _lostObjectsCache.assign(_objectsInVision.begin(), _objectsInVision.end());
    const int hits = Physics::OverlapSphere(Pivot().Position(), Range, layerMask, _hitsCache);
    for (int i = 0; i < hits; ++i) {
        Engine::SceneObject& object = _hitsCache[i]->Owner();
        if (!IsOnVisionRange(object))
            continue;
        std::erase_if(_lostObjectsCache, [&object](const Ref<Engine::SceneObject>& each) { return each == &object; });
        // An object with several colliders can be hit more than once, so the new list is searched
        // as well.
        if (!Holds(object) && std::ranges::find(_newObjectsCache, &object) == _newObjectsCache.end())
            _newObjectsCache.emplace_back(&object);
    }
    for (const Ref<Engine::SceneObject>& lost : _lostObjectsCache)
        if (lost)
            RemoveFromVision(*lost);
    _lostObjectsCache.clear();
    for (const Ref<Engine::SceneObject>& added : _newObjectsCache)
        if (added)
            AddToVision(*added);
    SortObjectsInListByDistance();
    _newObjectsCache.clear();
    RefreshDisplay();
    // Also restarts the wait after a refresh called from outside, which puts off the next
    // automatic one.
    _timeSinceLastRefresh = 0;
}

bool CharacterVision::IsOnVisionRange(const Engine::SceneObject& object) const {
    const Transform& pivot = Pivot();
    const Vec3 origin = pivot.Position();
    const Vec3 target = object.GetTransform().Position();
    // Height is left out. An offset of 3 by 4 gives 25, which is still within a Range of 5, as
    // only a greater value is refused.
    const Vec2 offset(target.x - origin.x, target.z - origin.z);
    const float squared = glm::dot(offset, offset);
    if (squared > Range * Range)
        return false;
    if (squared < CloseRange * CloseRange)
        return true;
    const Vec3 forward = pivot.Forward();
    const Vec2 facing = Direction(Vec2(forward.x, forward.z));
    const Vec2 towards = Direction(offset);
    // Half the angle lies on either side of the facing. At 90 degrees the limit is cos 45°, about
    // 0.707: a target 40° off gives 0.766 and passes, one 50° off gives 0.643 and fails.
    if (glm::dot(facing, towards) < std::cos(glm::radians(Angle / 2)))
        return false;
    // The ray runs level at the pivot's height and as far as the ground distance, so obstacles are
    // tested at eye level whatever the target's height.
    const Ray ray{origin, Vec3(towards.x, 0, towards.y)};
    if (Physics::Raycast(ray, std::sqrt(squared), obstaclesLayerMask))
        return false;
    if (LimitToRendererObjects) {
        const auto* renderer = object.GetComponentInChildren<MeshRenderer>();
        // With the limit on, an object without a mesh renderer is never seen beyond the close
        // range, and nothing is while there is no camera.
        if (!renderer || !IsVisibleInCamera(renderer, _gameplayCamera.Get()))
            return false;
    }
    return true;
}

void CharacterVision::RemoveFromVision(Engine::SceneObject& object) {
    const auto found = std::ranges::find(_objectsInVision, &object);
    if (found == _objectsInVision.end())
        return;
    // Taken out before the event, so handlers already find the list without it. An object that was
    // not listed causes no event.
    _objectsInVision.erase(found);
    _onObjectLeavesVision.Emit(object);
}

void CharacterVision::AddToVision(Engine::SceneObject& object) {
    if (Holds(object))
        return;
    _objectsInVision.emplace_back(&object);
    _onObjectEntersVision.Emit(object);
}

void CharacterVision::SortObjectsInListByDistance() {
    // Must come before the sort, whose key dereferences every entry.
    std::erase_if(_objectsInVision, [](const Ref<Engine::SceneObject>& each) { return !each; });
    const Vec3 own = GetTransform().Position();
    // At most a query's hits: sorted in place, as a stable sort would ask the heap for a buffer at every refresh.
    SmallStableSort(_objectsInVision, {}, [own](const Ref<Engine::SceneObject>& each) {
        const Vec3 offset = each->GetTransform().Position() - own;
        return glm::dot(offset, offset);
    });
}

void CharacterVision::RefreshDisplay() {
    // The scale is the diameter: a Range of 5 gives 10 with a scale factor of 1, and 5 with a
    // factor of 2.
    if (_hasVisual && _display)
        _display->GetTransform().SetLocalScale(Vec3(2 * Range / _scaleFactor));
}

bool CharacterVision::IsVisibleInCamera(const Engine::MeshRenderer* renderer, const Engine::Camera* camera) {
    if (!renderer || !camera)
        return false;
    return camera->GetFrustum().Intersects(renderer->WorldBounds());
}

} // namespace Velkaro::Drovane
