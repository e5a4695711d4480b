/*
 * Groups the enabled mesh renderers by mesh and material, and keeps a member for each with its
 * placement, bounding sphere and layer. `List` and `Unlist` file renderers as they come, change
 * and go, and each renderer remembers its group and slot. `Moved` only queues a transform;
 * `Refresh` later places the queued ones anew and encloses the changed groups, so a moved
 * renderer's member is out of date until then.
 */
#include "engine/render/render_world.h"

#include "engine/core/error.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"

namespace Velkaro::Engine {

MeshInstance::MeshInstance(const Mat4& toWorld, const Color& color) : tint(Pack(color)) {
    Place(toWorld);
}

void MeshInstance::Place(const Mat4& toWorld) {
    // The matrix is indexed by column first, so this gathers its rows. The fourth is left out, as
    // it is 0, 0, 0, 1 for any placement.
    for (int row = 0; row < 3; ++row)
        rows[row] = {toWorld[0][row], toWorld[1][row], toWorld[2][row], toWorld[3][row]};
}

MeshGroup::Member::Member(MeshRenderer& source)
    : renderer(&source), transform(&source.GetTransform()), layer(source.Owner().LayerBit()),
      castsShadows(source.CastsShadows()), instance(transform->WorldMatrix(), source.Tint()) {
    Place(source.GetMesh()->GetBounds());
}

void MeshGroup::Member::Place(const Bounds& meshBounds) {
    const Mat4& toWorld = transform->WorldMatrix();
    version = transform->Version();
    // A negative determinant means a mirror image, in which the triangles wind the other way.
    mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    instance.Place(toWorld);
    const Bounds bounds = Transformed(meshBounds, toWorld);
    center = bounds.center;
    // Half the diagonal, so the sphere holds the whole world box: 2 by 2 by 1 gives 1.5.
    radius = glm::length(bounds.size) / 2;
    top = bounds.Max().y;
}

RenderWorld::RenderWorld() {
    _current = this;
}

RenderWorld::~RenderWorld() {
    _current = nullptr;
}

RenderWorld& RenderWorld::Current() {
    return Runtime::Get<RenderWorld>();
}

void RenderWorld::List(MeshRenderer& renderer) {
    const auto fits = [&](const MeshGroup& group) {
        return group.mesh == renderer._mesh && group.material == renderer._material;
    };
    // With mesh and material unchanged, the member is rebuilt in its slot, which takes up a new
    // tint, shadow setting or layer.
    if (renderer._group && fits(*renderer._group)) {
        renderer._group->members[renderer._slot] = MeshGroup::Member(renderer);
        renderer._group->changed = true;
        return;
    }

    Unlist(renderer);
    if (!renderer._mesh)
        return;
    auto group = std::ranges::find_if(_groups, [&](const auto& candidate) { return fits(*candidate); });
    if (group == _groups.end()) {
        std::unique_ptr<MeshGroup> fresh;
        if (_emptied.empty()) {
            fresh = std::make_unique<MeshGroup>();
        } else {
            // An emptied group is used again for the room of its member list; its other fields go
            // back to their defaults.
            fresh = std::move(_emptied.back());
            _emptied.pop_back();
            *fresh = MeshGroup{.members = std::move(fresh->members)};
        }
        fresh->mesh = renderer._mesh;
        fresh->material = renderer._material;
        group = _groups.insert(group, std::move(fresh));
    }
    renderer._group = group->get();
    renderer._slot = (*group)->members.size();
    Transform& transform = renderer.GetTransform();
    // Names the renderer only if the transform was not shown yet. Null makes `Refresh` go through
    // all components instead. `_shown` has to be read before `Show` is called.
    transform._renderer = transform._shown ? nullptr : &renderer;
    transform.Show();
    (*group)->members.emplace_back(renderer);
    (*group)->changed = true;
}

void RenderWorld::Unlist(MeshRenderer& renderer) {
    MeshGroup* group = std::exchange(renderer._group, nullptr);
    if (!group)
        return;
    // The last member fills the gap, so its renderer has to learn its new slot. This also holds
    // when the one removed is itself the last.
    group->members.back().renderer->_slot = renderer._slot;
    group->members[renderer._slot] = group->members.back();
    group->members.pop_back();
    group->changed = true;
    if (Transform& transform = renderer.GetTransform(); std::ranges::none_of(renderer.Owner().Components(), Listed)) {
        // Left in the queue, the transform would lead `Refresh` to a renderer that has no group.
        if (transform._shown & Transform::Queued)
            std::erase(_moved, &transform);
        transform.Unshow();
        transform._renderer = nullptr;
    }
    if (group->members.empty()) {
        // Kept with the room of its list for the next group, as the rounds of a fight come and go all the time.
        const auto place = std::ranges::find(_groups, group, &std::unique_ptr<MeshGroup>::get);
        // Let go here, so that an emptied group does not keep its assets alive.
        group->mesh.reset();
        group->material.reset();
        _emptied.push_back(std::move(*place));
        _groups.erase(place);
    }
}

void RenderWorld::Enclose(MeshGroup& group) {
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max(std::numeric_limits<float>::lowest());
    std::uint32_t layers = 0;
    bool finite = true;
    for (const MeshGroup::Member& member : group.members) {
        min = glm::min(min, member.center - member.radius);
        max = glm::max(max, member.center + member.radius);
        layers |= member.layer;
        // One infinity or NaN is enough to spoil the sum, and the group then counts as not boxed.
        finite = finite && std::isfinite(member.center.x + member.center.y + member.center.z + member.radius);
    }
    group.boxed = finite;
    group.min = min;
    group.max = max;
    group.layers = layers;
}

void RenderWorld::Relayered(SceneObject& object) {
    // Listing again in the same group rebuilds the member, which reads the layer anew.
    for (Component* component : object.Components())
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component); renderer && renderer->_group)
            Current().List(*renderer);
}

void RenderWorld::Moved(Transform& transform) {
    _current->_moved.push_back(&transform);
}

void RenderWorld::Refresh() {
    const auto place = [](MeshRenderer& renderer) {
        MeshGroup& group = *renderer._group;
        group.members[renderer._slot].Place(group.mesh->GetBounds());
        group.changed = true;
    };
    for (Transform* transform : _moved) {
        // Drops the queued mark, as the queue is emptied below.
        transform->_shown = Transform::Shown;
        if (transform->_renderer) {
            place(*transform->_renderer);
            continue;
        }
        for (Component* component : transform->Owner().Components())
            if (MeshRenderer* renderer = Listed(component))
                place(*renderer);
    }
    _moved.clear();
    // However many of its members changed, a group is enclosed once.
    for (const auto& group : _groups)
        if (std::exchange(group->changed, false))
            Enclose(*group);
#ifndef NDEBUG
    // Debug builds make sure that no listed transform has changed without being queued.
    for (const auto& group : _groups)
        for (const MeshGroup::Member& member : group->members)
            if (member.version != member.transform->Version())
                throw Error("{} moved without a word to the render world", member.transform->Owner().Path());
#endif
}

} // namespace Velkaro::Engine
