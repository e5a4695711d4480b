#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_world.h"

namespace Velkaro::Engine {

/// The copies of one mesh that one call draws.
struct MeshDraw {
    const Mesh* mesh;
    const Material* material;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
    /// Some copy is a mirror image, whose triangles run the other way round.
    bool twoSided = false;
    int sortingOrder = 0;
    float distance = 0;
};

/// What one camera draws, pass by pass.
struct ViewPlan {
    const Camera* camera = nullptr;
    Mat4 worldToClip{1};
    Mat4 worldToShadow{1};
    /// The width of a pixel of the shadow map, in the world.
    float shadowPixel = 0;
    std::vector<MeshDraw> shadows;
    std::vector<MeshDraw> solid;
    /// Back to front.
    std::vector<MeshDraw> seeThrough;
};

/// All that a picture is made of, culled, grouped and ordered, without a word to the graphics processor. Building it
/// again reuses its memory. It points into the scene, so it holds until game code runs.
class FramePlan {
public:
    static constexpr int ShadowMapSize = 2048;

    FramePlan();

    void Build();

    /// In the order of drawing: those with a target texture come first.
    std::span<const ViewPlan> Views() const { return {_views.data(), _viewCount}; }
    std::span<const MeshInstance> Instances() const { return {_instances.data(), _instanceCount}; }
    const DrawQueue& Lists() const { return _lists; }
    const Lighting& GetLighting() const { return _lighting; }
    /// The way that the sunlight travels.
    Vec3 SunDirection() const { return _sunRotation * AxisForward; }

    /// For meshes and lists; copying a finished picture is not counted.
    int DrawCalls() const;

private:
    void OrderCameras(const RenderWorld& world);
    void Plan(ViewPlan& view, const RenderWorld& world);
    /// Returns the height of the highest thing that casts a shadow.
    float AddGroups(ViewPlan& view, const RenderWorld& world, const Frustum& frustum);
    void AddParticles(ViewPlan& view, const ParticleSystem& system, const Frustum& frustum);
    void FitShadowMap(ViewPlan& view, float top) const;
    template <class Filter>
    void AddDraw(std::vector<MeshDraw>& pass, const MeshGroup& group, Filter wanted);
    /// Where the next `count` instances at most can be written.
    MeshInstance* RoomFor(std::size_t count);

    std::vector<ViewPlan> _views;
    std::size_t _viewCount = 0;
    std::vector<const Camera*> _cameras;
    /// Keeps the length that it once had, so that a frame writes into it without growing it; the first
    /// `_instanceCount` hold this picture.
    std::vector<MeshInstance> _instances;
    std::size_t _instanceCount = 0;
    DrawQueue _lists;
    Lighting _lighting;
    Quat _sunRotation;
    Material _plainMaterial;
    Mesh _particleMesh;
};

} // namespace Velkaro::Engine
