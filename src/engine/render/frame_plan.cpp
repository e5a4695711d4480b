/*
 * Turns the scene into ordered draws for each camera. `Build` collects the draw lists, refreshes
 * the world, settles the light and the order of cameras, and then plans one view after another.
 * Groups and particles that pass culling are copied into one instance array shared by all views
 * and passes, and a draw is a run in it. Draws refer to that array by index, since it can move as
 * it grows. Shadows come last in a view, because their map is fitted to what the camera saw.
 */
#include "engine/render/frame_plan.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/physics/layers.h"
#include "engine/render/camera_rig.h"
#include "engine/render/model_baker.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Velkaro::Engine {

namespace {

constexpr Vec3 DefaultSunAngles{48, 50, 0};
/// How far towards the sun something can stand and still shade what is seen.
constexpr float ShadowReach = 60;

/// A group's material is see-through.
bool IsSeeThrough(const MeshGroup& group) {
    return group.material && group.material->color.a < 1;
}

/// A group's material takes the light, and so casts shadows, wherever its copies are solid.
bool IsShaded(const MeshGroup& group) {
    // A group without a material counts as lit and solid.
    return !group.material || !(group.material->shading != Shading::Lit || group.material->color.a < 1);
}

/// What a view still has to ask of each member of a group that it may see.
struct Sight {
    /// Those of the view's planes that some member may lie beyond; none when every member lies inside.
    std::array<Plane, 6> planes;
    std::size_t planeCount = 0;
    /// The layers that it sees; every layer when each member's is one of them.
    std::uint32_t layers;

    // Compares the signed distance of the member's sphere from each plane with its radius: a
    // centre 3 outside with a radius of 2 is gone, with a radius of 4 it stays.
    bool Sees(const MeshGroup::Member& member) const {
        if ((member.layer & layers) == 0)
            return false;
        for (const auto& [normal, distance] : std::span(planes).first(planeCount))
            if (normal.x * member.center.x + normal.y * member.center.y + normal.z * member.center.z + distance <
                -member.radius)
                return false;
        return true;
    }
};

/// Settles with the group's box and layers what it can for all of its members at once; none when it sees none.
std::optional<Sight> SightOf(const MeshGroup& group, const Frustum& frustum, LayerMask layers) {
    if ((group.layers & layers.bits) == 0)
        return std::nullopt;
    // One bit for each plane, all set at first, so a group without a box has its members tested
    // against all six.
    std::uint8_t across = 0x3f;
    if (group.boxed && frustum.Classify(group.min, group.max, &across) == Overlap::None)
        return std::nullopt;
    Sight sight{.layers = (group.layers & ~layers.bits) != 0 ? layers.bits : LayerMask::Everything().bits};
    for (std::size_t side = 0; side < frustum.planes.size(); ++side)
        if ((across >> side) & 1)
            sight.planes[sight.planeCount++] = frustum.planes[side];
    return sight;
}

LayerMask LayersOf(const Camera& camera) {
    return camera.cullingMask.empty() ? LayerMask::Everything() : Layers::Mask(camera.cullingMask);
}

} // namespace

// The mesh for particle systems that have none of their own, baked once for the life of the plan.
FramePlan::FramePlan() : _particleMesh(BakeShapes(Json::ParseYaml("[{sphere: 1, at: [0, -0.5, 0], sides: 6}]"))) {}

void FramePlan::Build() {
    _lists.Clear();
    // Listeners can run game code, so they are asked before the world is refreshed and before
    // pointers into the scene are taken.
    DrawListsWanted().ForEach([&](const auto& listener) { Guarded([&] { listener(_lists); }); });

    RenderWorld& world = RenderWorld::Current();
    world.Refresh();
    // The last light in the list wins; without one, default lighting comes from a fixed angle.
    const Light* light = world.lights.empty() ? nullptr : world.lights.back();
    _lighting = light ? Lighting(*light) : Lighting();
    _sunRotation = light ? light->GetTransform().Rotation() : FromEuler(DefaultSunAngles);

    OrderCameras(world);

    _instanceCount = 0;
    _viewCount = _cameras.size();
    // Never shrinks, so that the vectors inside each view keep their memory. After three cameras
    // and then one, three views remain and `Views` shows the first.
    _views.resize(std::max(_views.size(), _viewCount));
    for (std::size_t i = 0; i < _viewCount; ++i) {
        _views[i].camera = _cameras[i];
        Plan(_views[i], world);
    }
}

// Bases by depth, each followed by the overlays of its stack in their order.
void FramePlan::OrderCameras(const RenderWorld& world) {
    // A camera in a registered stack counts as an overlay even if the stack's base is not running.
    // It is then left out altogether rather than drawn as a base.
    const auto isOverlay = [&](const Camera* camera) {
        return std::ranges::any_of(world.cameraStacks, [&](const CameraStack* stack) {
            return stack->Base() != camera && stack->Contains(*camera);
        });
    };
    // False sorts before true, so a camera with a target texture and depth 10 still precedes one
    // without a texture at depth -5. Equal ranks keep the order of the world's list.
    const auto rank = [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); };
    _cameras.clear();
    for (const Camera* camera : world.cameras)
        if (!isOverlay(camera))
            _cameras.insert(std::ranges::upper_bound(_cameras, rank(camera), {}, rank), camera);

    const auto isRunning = [&](const Camera* camera) { return std::ranges::count(world.cameras, camera) > 0; };
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
        const auto* stack = _cameras[i]->GetComponent<CameraStack>();
        if (!stack || !stack->IsActiveAndEnabled())
            continue;
        // Moving `i` along with each insertion keeps the overlays in order and steps past them, so
        // their own stacks are not followed. For bases A and B, where A has overlays X and Y, the
        // result is A, X, Y, B, and the loop goes on at B.
        for (const Ref<Camera>& overlay : stack->Overlays())
            if (overlay != stack->Base() && isRunning(overlay.Get()))
                _cameras.insert(_cameras.begin() + static_cast<std::ptrdiff_t>(++i), overlay.Get());
    }
}

int FramePlan::DrawCalls() const {
    std::size_t calls = 0;
    // A view with 3 shadow, 5 solid and 2 see-through draws counts 3 + 5 + 4 = 12, before its
    // lists.
    for (const ViewPlan& view : Views()) {
        // A see-through mesh is drawn twice, its depth first.
        calls += view.shadows.size() + view.solid.size() + 2 * view.seeThrough.size();
        for (const DrawQueue::Entry& entry : _lists.InWorld())
            calls += view.camera->Sees(entry.layer) ? entry.list->Batches().size() : 0;
    }
    for (const DrawQueue::Entry& entry : _lists.OnScreen())
        calls += entry.list->Batches().size();
    return static_cast<int>(calls);
}

// Reserves nothing: the room is taken when the caller raises `_instanceCount`, and what it leaves
// unused goes to the next draw. The pointer holds until the next call, which may move the array.
MeshInstance* FramePlan::RoomFor(std::size_t count) {
    if (_instances.size() < _instanceCount + count)
        _instances.resize(_instanceCount + count);
    return _instances.data() + _instanceCount;
}

// Packs the wanted members into one run of instances. The filter is called exactly once for each
// member, in order, which lets `AddGroups` gather facts inside its own.
template <class Filter>
void FramePlan::AddDraw(std::vector<MeshDraw>& pass, const MeshGroup& group, Filter wanted) {
    MeshDraw draw{group.mesh.get(), group.material ? group.material.get() : &_plainMaterial,
                  static_cast<std::uint32_t>(_instanceCount)};
    MeshInstance* next = RoomFor(group.members.size());
    for (const MeshGroup::Member& member : group.members) {
        if (!wanted(member))
            continue;
        *next++ = member.instance;
        ++draw.instanceCount;
        // One mirrored copy makes the whole draw two-sided, as a single call draws them all.
        draw.twoSided |= member.mirrored;
    }
    _instanceCount += draw.instanceCount;
    if (draw.instanceCount > 0)
        pass.push_back(draw);
}

void FramePlan::Plan(ViewPlan& view, const RenderWorld& world) {
    const Camera& camera = *view.camera;
    view.worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix();
    view.shadows.clear();
    view.solid.clear();
    view.seeThrough.clear();

    const Frustum frustum = Frustum::Of(view.worldToClip);
    const float top = AddGroups(view, world, frustum);
    for (const ParticleSystem* system : world.particleSystems)
        if (!system->Particles().empty() && camera.Sees(system->Owner().Layer()))
            AddParticles(view, *system, frustum);

    const Vec3 eye = camera.GetTransform().Position();
    // A draw cannot be split, so its first copy stands for all of them in the sorting.
    for (MeshDraw& draw : view.seeThrough)
        draw.distance = glm::distance(eye, _instances[draw.firstInstance].Position());
    // Lower sorting orders come first, then the farther draw through the negated distance. The
    // first instance settles ties, which this sort would otherwise leave in no fixed order.
    std::ranges::sort(view.seeThrough, {}, [](const MeshDraw& draw) {
        return std::tuple(draw.sortingOrder, -draw.distance, draw.firstInstance);
    });
    // Water is dear to shade and mostly covered, so it comes when the depth of the rest is known.
    std::ranges::sort(view.solid, {}, [](const MeshDraw& draw) {
        return std::pair(draw.material->shading == Shading::Water, draw.firstInstance);
    });

    if (_lighting.shadowStrength <= 0 || view.solid.empty())
        return;
    FitShadowMap(view, top);
    const Frustum lit = Frustum::Of(view.worldToShadow);
    const LayerMask layers = LayersOf(camera);
    // Culled anew against the light's box rather than the camera's view, so that something out of
    // sight can still throw its shadow into the picture. The camera's layers still apply.
    for (const auto& group : world.Groups()) {
        if (!IsShaded(*group))
            continue;
        if (const std::optional<Sight> sight = SightOf(*group, lit, layers))
            AddDraw(view.shadows, *group, [&](const MeshGroup::Member& member) {
                return member.castsShadows && member.instance.tint.a == 255 && sight->Sees(member);
            });
    }
}

// Fills the solid pass first, and goes through a group again for the see-through pass only if the
// first round met such a member. Two rounds are needed because the copies of a draw must lie side
// by side in the instance array.
float FramePlan::AddGroups(ViewPlan& view, const RenderWorld& world, const Frustum& frustum) {
    const LayerMask layers = LayersOf(*view.camera);
    float top = 0;
    for (const auto& group : world.Groups()) {
        const std::optional<Sight> sight = SightOf(*group, frustum, layers);
        if (!sight)
            continue;
        const bool seeThrough = IsSeeThrough(*group);
        bool anySeeThrough = false;
        AddDraw(view.solid, *group, [&](const MeshGroup::Member& member) {
            if (!sight->Sees(member))
                return false;
            if (seeThrough || member.instance.tint.a < 255) {
                anySeeThrough = true;
                return false;
            }
            // Counts only members that are seen and solid. Starting from 0, the result never falls
            // below that height.
            top = member.castsShadows ? std::max(top, member.top) : top;
            return true;
        });
        if (anySeeThrough)
            AddDraw(view.seeThrough, *group, [&](const MeshGroup::Member& member) {
                return (seeThrough || member.instance.tint.a < 255) && sight->Sees(member);
            });
    }
    return top;
}

void FramePlan::AddParticles(ViewPlan& view, const ParticleSystem& system, const Frustum& frustum) {
    MeshDraw draw{.mesh = system.mesh ? system.mesh.get() : &_particleMesh,
                  .material = system.material ? system.material.get() : &_plainMaterial,
                  .firstInstance = static_cast<std::uint32_t>(_instanceCount),
                  .sortingOrder = system.sortingOrder};
    // Uses the full diagonal of the bounds, which reaches every corner from any point inside the
    // box, at the larger of the sizes before and after growth. A diagonal of 1.7 with a growth of
    // 2 gives 3.4, so a particle of size 0.5 is tested with a radius of 1.7.
    const float reach = glm::length(draw.mesh->GetBounds().size) * std::max(1.0f, system.growth);
    bool seeThrough = draw.material->color.a < 1;
    MeshInstance* next = RoomFor(system.Particles().size());
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        if (!frustum.Intersects(particle.position, particle.size * reach))
            continue;
        *next++ = MeshInstance(system.PoseOf(particle), particle.color);
        ++draw.instanceCount;
        // One see-through particle that is in view sends the whole system to that pass, since its
        // particles share a draw.
        seeThrough |= particle.color.a < 1;
    }
    _instanceCount += draw.instanceCount;
    if (draw.instanceCount > 0)
        (seeThrough ? view.seeThrough : view.solid).push_back(draw);
}

// Boxes in what the camera can see between the ground and the highest caster, along the axes of
// the light. The rays through the four corners of the view are cut at both heights, and the box
// around those points sets the map's width, place and depth.
void FramePlan::FitShadowMap(ViewPlan& view, float top) const {
    const Camera& camera = *view.camera;
    const Plane ground;
    // Rounded up, so a highest top of 3.2 puts the plane at 4, and small changes in height leave
    // the fit alone.
    const Plane canopy{AxisUp, -std::ceil(top)};
    const float farthest = ground.Raycast(camera.ViewportPointToRay({0.5f, 0})).value_or(0) + _lighting.shadowDistance;
    // The conjugate undoes the sun's rotation, so that afterwards z runs along the light.
    const Quat toSun = glm::conjugate(_sunRotation);

    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        // A ray that misses the canopy counts from its own start, and one that misses the ground,
        // as towards the horizon, ends at `farthest`. That limit also holds back hits far away,
        // which would stretch the map.
        for (const float distance : {canopy.Raycast(ray).value_or(0), ground.Raycast(ray).value_or(farthest)}) {
            const Vec3 point = toSun * ray.PointAt(std::min(distance, farthest));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }

    // The map grows in steps and moves by whole pixels, or the edges of shadows would crawl as the camera pans.
    const float needed = std::max({max.x - min.x, max.y - min.y, 1.0f}) * 1.15f;
    // Widths are powers of two in quarter steps: 20 has a logarithm of 4.32, which rises to 4.5
    // and gives 22.6. The 15 % added above leaves room for rounding the centre.
    const float width = std::exp2(std::ceil(std::log2(needed) * 4) / 4);
    view.shadowPixel = width / ShadowMapSize;
    // Rounds the centre to a whole number of shadow pixels and then goes back half the width to
    // the low corner. While the width stays the same, the map thus shifts by whole pixels.
    const Vec2 low = glm::round(Vec2(min + max) / 2.0f / view.shadowPixel) * view.shadowPixel - width / 2;
    // Light travels towards greater z, so taking `ShadowReach` from the near side takes in casters
    // that stand between the sun and the visible part.
    view.worldToShadow =
        glm::orthoLH_NO(low.x, low.x + width, low.y, low.y + width, min.z - ShadowReach, max.z + width) *
        glm::mat4_cast(toSun);
}

} // namespace Velkaro::Engine
