#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace Velkaro::Engine {

class Camera;
class CameraStack;
class Light;
class ParticleSystem;

/// One copy of a mesh, as the graphics processor reads it.
struct MeshInstance {
    MeshInstance(const Mat4& toWorld, const Color& color);

    void Place(const Mat4& toWorld);
    Vec3 Position() const { return {rows[0].w, rows[1].w, rows[2].w}; }

    std::array<Vec4, 3> rows;
    PackedColor tint;
};

/// The enabled renderers of one mesh and material, side by side with all that a frame needs of them.
struct MeshGroup {
    struct Member {
        explicit Member(MeshRenderer& source);

        /// Catches up with a move of the transform; the renderer itself is listed anew at each change.
        void Place(const Bounds& meshBounds);

        MeshRenderer* renderer;
        const Transform* transform;
        std::uint32_t version;
        Vec3 center;
        float radius;
        float top;
        bool castsShadows;
        bool mirrored;
        MeshInstance instance;
    };

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<Member> members;
};

/// Everything that has a part in the picture. Components sign in while they are enabled.
class RenderWorld final : public Object {
public:
    static RenderWorld& Current();

    /// Also takes in a change to a renderer that is listed already.
    void List(MeshRenderer& renderer);
    void Unlist(MeshRenderer& renderer);
    /// Catches up with the renderers that moved. One that did not costs a comparison.
    void Refresh();

    const std::vector<std::unique_ptr<MeshGroup>>& Groups() const { return _groups; }

    std::vector<Camera*> cameras;
    /// Their overlays draw right after their base camera, and nowhere else.
    std::vector<const CameraStack*> cameraStacks;
    std::vector<const Light*> lights;
    std::vector<const ParticleSystem*> particleSystems;

private:
    std::vector<std::unique_ptr<MeshGroup>> _groups;
};

} // namespace Velkaro::Engine
